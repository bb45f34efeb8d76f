#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;

// The Window menu, before Help: the child windows of the area closed,
// tiled, cascaded and stepped through, then each open one by its title
// with a mark on the active one, as a multiple-document program has them.
class WindowMenu : public QObject {
    Q_OBJECT
public:
    WindowMenu(QMainWindow *window, QMdiArea *area);

    QMenu *menu() const { return m_menu; }

private:
    QAction *addCommand(const char *name, const char *caption, void (QMdiArea::*command)());
    void updateCommands();
    void listWindows();

    QMdiArea *m_area;
    QMenu *m_menu;
    QList<QAction *> m_commands;
    QAction *m_next = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_listStart = nullptr;
};
