#pragma once

#include "app/dialogs.h"
#include "app/image_document.h"

#include <QObject>
#include <QString>

// Commands of the main window whose enabled state the application decides.
enum class Command {
    FileOpen,
    FileSave,
    ExportChannels,
    ImportChannels,
    OpenBackup,
    CompareWith,
    Print,
    ExportPdf,
    Exit,
    ViewMenu,
    MemoryVhf,
    MemoryUhf,
    VfoVhf,
    VfoUhf,
    HomeVhf,
    HomeUhf,
    Common,
    Dtmf,
    Divide,
    RadioGet,
    RadioSend,
    ComPort,
    HelpVersion,
    HelpHelp,
    Undo,
    Redo,
};

// One bit per list or editor window in the open-window mask.
enum WindowBit : quint8 {
    VhfListWindow = 0x01,
    VhfChannelWindow = 0x02,
    VhfHomeWindow = 0x04,
    VhfVfoWindow = 0x08,
    UhfListWindow = 0x10,
    UhfChannelWindow = 0x20,
    UhfHomeWindow = 0x40,
    UhfVfoWindow = 0x80,
};

// Which command lock a child window engages while it is open.
enum class LockKind {
    ChannelWindow = 1,  // lists, channel, VFO and Home editors
    CommonDialog = 2,
    DtmfDialog = 3,
    DivideDialog = 4,
};

// The application-wide state: the image document, which child windows are
// open, and the commands that follow from both.
class AppState : public QObject {
    Q_OBJECT
public:
    explicit AppState(QObject *parent = nullptr);

    ImageDocument &document() { return m_document; }
    const ImageDocument &document() const { return m_document; }
    const CloneImage &image() const { return m_document.image(); }

    quint8 openWindows() const { return m_openWindows; }
    void setWindowOpen(WindowBit window, bool open);
    bool commonOpen() const { return m_commonOpen; }
    void setCommonOpen(bool open) { m_commonOpen = open; }
    bool dtmfOpen() const { return m_dtmfOpen; }
    void setDtmfOpen(bool open) { m_dtmfOpen = open; }
    bool divideOpen() const { return m_divideOpen; }
    void setDivideOpen(bool open) { m_divideOpen = open; }

    void LockCommands(LockKind kind);
    void UnlockCommands(LockKind kind);
    void EnableImageCommands();
    void DisableImageCommands();
    bool isEnabled(Command command) const;

    // Disabled while a transfer runs; the window binds to it, and Undo and
    // Redo follow it.
    bool mainWindowEnabled() const { return m_mainWindowEnabled; }
    void setMainWindowEnabled(bool enabled);

    QString programFolder() const { return m_programFolder; }
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

    // The serial port: COM1..COM4 by number, or a device chosen by name
    // (a non-empty name wins over the number).
    int portNumber() const { return m_portNumber; }
    QString portName() const { return m_portName; }
    void setPort(int number, const QString &name = QString());

signals:
    void commandsChanged();
    void mainWindowEnabledChanged(bool enabled);
    void portChanged();

private:
    // Undo and redo would change the image under a window's working copy.
    bool editorOrDialogOpen() const;

    ImageDocument m_document;
    quint8 m_openWindows = 0;
    bool m_commonOpen = false;
    bool m_dtmfOpen = false;
    bool m_divideOpen = false;
    bool m_imageCommandsEnabled = false;
    bool m_channelWindowLock = false;   // Common and Memory Divide off
    bool m_settingsDialogLock = false;  // Memory, VFO and Home views off
    bool m_mainWindowEnabled = true;
    QString m_programFolder;
    int m_portNumber = 1;
    QString m_portName;
};

// True (refused) when a child window is open; then "Prease Close the
// Subwindow" has been shown. The upload variant ignores the two lists.
bool CheckAllClosed(const AppState &state, Dialogs &dialogs);
bool CheckUploadClosed(const AppState &state, Dialogs &dialogs);

// Asks before unsaved edits would be lost; true when the editor may quit.
bool ConfirmQuit(const AppState &state, Dialogs &dialogs);
