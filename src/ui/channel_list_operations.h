#pragma once

#include "edit/channel_operations.h"
#include "image/band.h"

#include <QList>
#include <QObject>

#include <functional>

class AppState;
class ChannelListWindow;
class Dialogs;
class QAction;
class QDropEvent;
class QMdiArea;
class QMenu;
class QTableView;

// The channel operations of one list window: row selection, the commands
// in the list's context menu (and in the main Edit menu while the list is
// the active window) with their keys, and the clipboard. Each command is one
// document edit named after what it did; the commands that change channels
// wait while a channel editor is open, since it holds a working copy.
// Selected regular rows dragged onto another regular row move there; while
// they are dragged, a frame shows the rows they would fill.
class ChannelListOperations : public QObject {
    Q_OBJECT
public:
    ChannelListOperations(AppState &state, Dialogs &dialogs, ChannelListWindow *list);

    QList<QAction *> actions() const { return m_actions; }
    QList<int> selectedChannels() const;
    void selectChannels(const QList<int> &channels);

    // The active list's commands join `menu` whenever a list becomes the
    // active window, and leave it when another window does.
    static void attachToMenu(QMenu *menu, QMdiArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Operation = std::function<OperationResult(CloneImage &, bool confirmed)>;

    QAction *addAction(const char *name, const char *caption, const QKeySequence &key,
                       void (ChannelListOperations::*handler)());
    void updateEnabled();
    void run(const QString &verb, const Operation &operation);
    bool canChange() const;
    void showMessage(const QString &text);

    void copy();
    void cut();
    void paste();
    void pasteCsv(const QList<int> &channels);
    void deleteChannels();
    void insertOpen();
    void remove();
    void moveUp();
    void moveDown();
    void sort();
    void editSelected();
    void addStatusMenu();
    bool dragOver(QDropEvent *event);
    void markLanding(const QDropEvent *drag);
    void scrollNearEdge(const QPoint &position);
    void drop(QDropEvent *event);

    AppState &m_state;
    Dialogs &m_dialogs;
    Band m_band;
    QTableView *m_grid;
    QObject *m_viewport;
    QWidget *m_dropMarker;
    QList<QAction *> m_actions;
    QList<QAction *> m_changing;  // the commands that change channels
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_moveUp = nullptr;
    QAction *m_moveDown = nullptr;
    QList<QAction *> m_moving;  // regular channels only
};
