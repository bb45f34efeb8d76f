#pragma once

#include "app/child_windows.h"
#include "app/settings.h"
#include "image/band.h"

#include <QMdiSubWindow>

class AppState;
class ChannelFilter;
class ChannelListModel;
class ChannelListOperations;
class ImageDocument;
class QTableView;

// `frmVHF` / `frmUHF`: every channel of one band, one row each, in the grid
// `msgVHF` / `msgUHF`. While open it is registered as an open child window,
// which locks the commands it conflicts with; it keeps its size in the
// settings file.
class ChannelListWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    ChannelListWindow(AppState &state, Band band, const SettingsLocation &settings,
                      QWidget *parent = nullptr);

    Band band() const { return m_band; }
    QTableView *grid() const { return m_grid; }
    // The commands on the list's rows, once they are attached; or null.
    ChannelListOperations *operations() const { return m_operations; }
    void setOperations(ChannelListOperations *operations) { m_operations = operations; }

    // The outer size of the band's list window as it first opens when no
    // size of its own is stored: wide enough to show every column.
    static QSize sizeForAllColumns(const SettingsLocation &settings, Band band);

    // Called after the band's channel editor stored `channel`.
    void RefreshChannelRow(int channel);
    // Selects the channel's row and scrolls to it, as the band's channel
    // editor steps to the channel.
    void showChannel(int channel);
    // View > Go to Channel: the channel of that number or PMS name (say
    // "L1"), shown even where the filter hid it; false when the band has none.
    bool goToChannel(const QString &name);

signals:
    // Double-click, Enter or "Edit..." on a row: open the band's channel
    // editor on that channel, or bring an open one to the front.
    void channelEditorRequested(Band band, int channel);
    // A cell edited in place was refused: the reason, or an empty text for
    // a key its box does not take.
    void cellRefused(const QString &reason);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QSize firstSize() const;
    void setupGrid();
    QWidget *withFilterBox();
    void setupHeaders();
    void addEditAction();
    void requestEditor(int row);

    const Band m_band;
    WindowRegistration m_registration;
    const SettingsLocation m_settings;
    ImageDocument &m_document;
    ChannelListModel *m_model;
    QTableView *m_grid;
    ChannelListOperations *m_operations = nullptr;
    ChannelFilter *m_filter = nullptr;
    QSize m_normalSize;
    bool m_sizeStored = false;
    bool m_sizeFitted = false;
};
