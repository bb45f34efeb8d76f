#pragma once

#include "app/child_windows.h"
#include "app/dialogs.h"
#include "app/image_document.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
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

// The application-wide state: the image document, which child windows are
// open, and the commands that follow from both.
class AppState : public QObject {
    Q_OBJECT
public:
    explicit AppState(QObject *parent = nullptr);

    ImageDocument &document() { return m_document; }
    const ImageDocument &document() const { return m_document; }
    const CloneImage &image() const { return m_document.image(); }

    // The open child windows, in the order of ChildWindow. The command locks
    // follow from them: a list or band editor turns Common and Memory Divide
    // off, the Common or divide dialog the band views; Undo and Redo wait for
    // any window but the lists.
    QList<ChildWindow> openWindows() const { return m_openWindows.keys(); }
    bool isOpen(ChildWindow window) const { return m_openWindows.contains(window); }
    // The window that opened as `window`, while it is open; or null.
    QObject *openWindow(ChildWindow window) const { return m_openWindows.value(window); }
    void setWindowOpen(ChildWindow window, bool open, QObject *object = nullptr);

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
    ImageDocument m_document;
    QMap<ChildWindow, QPointer<QObject>> m_openWindows;
    bool m_imageCommandsEnabled = false;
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
