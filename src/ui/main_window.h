#pragma once

#include "app/child_windows.h"
#include "app/settings.h"
#include "app/transfer_commands.h"
#include "image/band.h"
#include "ui/gauge_dialog.h"
#include "ui/main_actions.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class AppState;
class ChannelListWindow;
class Dialogs;
class DumpWindow;
class HelpWindow;
class PortMenu;
class QLabel;
class SerialTrace;
class QMdiArea;
class QMdiSubWindow;

// The editor's frame (`mdiMain`): menus, toolbar and status bar around the
// area that holds the child windows. It runs the commands; what they may do
// and when they are enabled is decided by the application state.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppState &state, Dialogs &dialogs, const SettingsLocation &settings,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }
    // The band's open channel list, or null.
    ChannelListWindow *channelList(Band band) const;
    // The hidden debug command: the whole image as hexadecimal text.
    void showImageDump();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildStatusBar();
    void connectCommands();
    void applySettings();
    QSize smallestUsableSize() const;
    QSize roomForAList() const;
    void writeSettings();
    void updateCommands();
    void updatePortPanel();
    void updateTitle();
    void updateClock();

    void openFile();
    void saveFile();
    void notify(const QString &text);
    // The File menu's channel lists, backups, compare and printing.
    void exportChannels();
    void importChannels();
    void openBackup();
    void compareWith();
    void printImage();
    void exportPdf();
    // The band of the channel list in front, if one is; its current row.
    ChannelListWindow *activeList() const;
    QString imageName() const;
    void download();
    void upload();
    // Radio > Test Cable, what an upload will change, and the check after it.
    void buildCableTestItem();
    void testCable();
    bool previewUpload(const CloneImage &image);
    void checkRadio(const CloneImage &sent);
    TransferBackup transferBackup();
    GaugeFactory transferGauges(GaugeDialog::Direction direction);
    // Opens a child window once; later calls only bring it to the front.
    // `create` may refuse (return null), and then nothing opens.
    void showSingle(ChildWindow which, const std::function<QMdiSubWindow *()> &create);
    // False, after the invalid divide message, when the image's divide words
    // hold no valid split.
    bool hasValidDivide();
    void buildSerialTraceItem();
    void buildGoToChannelItem();
    void goToChannel();
    void noticeRefusal(const QString &reason);
    void switchSerialTrace(bool on);
    void startSerialTrace(SerialTrace &trace);
    void finishSerialTrace(SerialTrace &trace);
    void showMemoryList(Band band);
    void showMemoryDivide();
    void showVfoEditor(Band band);
    void showHomeEditor(Band band);
    // Opens the band's channel editor on `channel`; an open one comes to
    // the front and keeps the channel it shows.
    void showChannelEditor(Band band, int channel);
    void showAbout();
    void showHelp();

    AppState &m_state;
    Dialogs &m_dialogs;
    const SettingsLocation m_settings;
    QMdiArea *m_mdiArea;
    MainActions m_actions;
    PortMenu *m_portMenu;
    CommLink *m_link;  // the serial port and the receive timer of the transfers
    QAction *m_serialTraceItem = nullptr;
    TraceSettings m_serialTrace;
    QLabel *m_portPanel = nullptr;
    QLabel *m_datePanel = nullptr;
    QLabel *m_timePanel = nullptr;
    QPointer<HelpWindow> m_help;
    QPointer<DumpWindow> m_dump;
    QPointer<QDialog> m_cableTest;
};
