#include "app/app_state.h"

#include "app/messages.h"

#include <QUndoStack>

namespace {
bool isImageCommand(Command command) {
    switch (command) {
        case Command::FileSave:
        case Command::ExportChannels:
        case Command::ImportChannels:
        case Command::CompareWith:
        case Command::Print:
        case Command::ExportPdf:
        case Command::ViewMenu:
        case Command::MemoryVhf:
        case Command::MemoryUhf:
        case Command::VfoVhf:
        case Command::VfoUhf:
        case Command::HomeVhf:
        case Command::HomeUhf:
        case Command::Common:
        case Command::Dtmf:
        case Command::Divide:
        case Command::RadioSend:
            return true;
        default:
            return false;
    }
}

bool isBandView(Command command) {
    switch (command) {
        case Command::MemoryVhf:
        case Command::MemoryUhf:
        case Command::VfoVhf:
        case Command::VfoUhf:
        case Command::HomeVhf:
        case Command::HomeUhf:
            return true;
        default:
            return false;
    }
}

constexpr quint8 kListWindows = VhfListWindow | UhfListWindow;

bool anyChildOpen(const AppState &state, quint8 ignoredWindows) {
    return (state.openWindows() & ~ignoredWindows) != 0 || state.commonOpen() || state.dtmfOpen() ||
           state.divideOpen();
}

bool refuse(bool childOpen, Dialogs &dialogs) {
    if (childOpen)
        ShowMsg(dialogs, MsgCloseSubwindow);
    return childOpen;
}
}  // namespace

AppState::AppState(QObject *parent) : QObject(parent) {
    QUndoStack *history = m_document.undoStack();
    connect(history, &QUndoStack::canUndoChanged, this, &AppState::commandsChanged);
    connect(history, &QUndoStack::canRedoChanged, this, &AppState::commandsChanged);
    connect(history, &QUndoStack::undoTextChanged, this, &AppState::commandsChanged);
    connect(history, &QUndoStack::redoTextChanged, this, &AppState::commandsChanged);
}

void AppState::setWindowOpen(WindowBit window, bool open) {
    m_openWindows = open ? quint8(m_openWindows | window) : quint8(m_openWindows & ~window);
}

bool AppState::editorOrDialogOpen() const {
    return anyChildOpen(*this, kListWindows);
}

void AppState::LockCommands(LockKind kind) {
    switch (kind) {
        case LockKind::ChannelWindow:
            m_channelWindowLock = true;
            break;
        case LockKind::CommonDialog:
        case LockKind::DivideDialog:
            m_settingsDialogLock = true;
            break;
        case LockKind::DtmfDialog:
            break;
    }
    emit commandsChanged();
}

// Each closing window has already cleared its own bit or flag, so a lock is
// released only when no other window of the same side still needs it.
void AppState::UnlockCommands(LockKind kind) {
    switch (kind) {
        case LockKind::ChannelWindow:
            if (m_openWindows == 0)
                m_channelWindowLock = false;
            break;
        case LockKind::CommonDialog:
            if (!m_divideOpen)
                m_settingsDialogLock = false;
            break;
        case LockKind::DivideDialog:
            if (!m_commonOpen)
                m_settingsDialogLock = false;
            break;
        case LockKind::DtmfDialog:
            break;
    }
    emit commandsChanged();
}

void AppState::EnableImageCommands() {
    m_imageCommandsEnabled = true;
    emit commandsChanged();
    setMainWindowEnabled(true);
}

void AppState::DisableImageCommands() {
    m_imageCommandsEnabled = false;
    emit commandsChanged();
}

bool AppState::isEnabled(Command command) const {
    if (command == Command::Undo || command == Command::Redo) {
        const QUndoStack *history = m_document.undoStack();
        const bool possible = command == Command::Undo ? history->canUndo() : history->canRedo();
        return possible && m_mainWindowEnabled && !editorOrDialogOpen();
    }
    if (isImageCommand(command) && !m_imageCommandsEnabled)
        return false;
    if ((command == Command::Common || command == Command::Divide) && m_channelWindowLock)
        return false;
    return !(isBandView(command) && m_settingsDialogLock);
}

void AppState::setMainWindowEnabled(bool enabled) {
    if (m_mainWindowEnabled == enabled)
        return;
    m_mainWindowEnabled = enabled;
    emit mainWindowEnabledChanged(enabled);
}

void AppState::setPort(int number, const QString &name) {
    m_portNumber = number;
    m_portName = name;
    emit portChanged();
}

bool CheckAllClosed(const AppState &state, Dialogs &dialogs) {
    return refuse(anyChildOpen(state, 0), dialogs);
}

bool CheckUploadClosed(const AppState &state, Dialogs &dialogs) {
    return refuse(anyChildOpen(state, kListWindows), dialogs);
}

bool ConfirmQuit(const AppState &state, Dialogs &dialogs) {
    // Asked after a download too: an edit is an edit, wherever the image came from.
    return !state.document().dataChanged() ||
           ShowMsg(dialogs, MsgQuitWithoutSaving) != Dialogs::Cancel;
}
