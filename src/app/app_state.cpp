/*
 * Decides which main window commands are enabled, from four inputs: the undo history, the open
 * child windows, the image command switch and the main window flag. A change to any of the first
 * three emits commandsChanged, so a listener can ask isEnabled again. The main window flag has its
 * own signal, and since Undo and Redo depend on it too, a listener needs both. The free functions
 * at the end read the same state to refuse or confirm an action through a dialog.
 */
#include "app/app_state.h"

#include "app/messages.h"

#include <QUndoStack>

#include <algorithm>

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

bool isList(ChildWindow window) {
    return window == ChildWindow::VhfList || window == ChildWindow::UhfList;
}

// Relies on the declaration order of ChildWindow: an enumerator placed before Common counts as a
// band window and so locks Common and Divide.
bool isBandWindow(ChildWindow window) {
    return window < ChildWindow::Common;
}

bool anyOpen(const AppState &state, bool (*kind)(ChildWindow)) {
    const QList<ChildWindow> open = state.openWindows();
    return std::any_of(open.begin(), open.end(), kind);
}

bool notAList(ChildWindow window) {
    return !isList(window);
}

bool refuse(bool childOpen, Dialogs &dialogs) {
    if (childOpen)
        ShowMsg(dialogs, MsgCloseSubwindow);
    return childOpen;
}
}  // namespace

// The text signals are needed beside the two flags: a second edit leaves canUndo true but can
// change the text of the command to undo.
AppState::AppState(QObject *parent) : QObject(parent) {
    QUndoStack *history = m_document.undoStack();
    connect(history, &QUndoStack::canUndoChanged, this, &AppState::commandsChanged);
    connect(history, &QUndoStack::canRedoChanged, this, &AppState::commandsChanged);
    connect(history, &QUndoStack::undoTextChanged, this, &AppState::commandsChanged);
    connect(history, &QUndoStack::redoTextChanged, this, &AppState::commandsChanged);
}

// The key in the map marks the window as open, not the object. An object destroyed without a
// closing call leaves a null pointer behind while isOpen still returns true.
void AppState::setWindowOpen(ChildWindow window, bool open, QObject *object) {
    if (open)
        m_openWindows.insert(window, object);
    else
        m_openWindows.remove(window);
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
        // They would change the image under a window's working copy.
        return possible && m_mainWindowEnabled && !anyOpen(*this, notAList);
    }
    // Commands outside isImageCommand, such as FileOpen and RadioGet, pass this test without an
    // image. Example: with the switch on and only the Common dialog open, MemoryVhf is refused
    // below, while Dtmf stays enabled.
    if (isImageCommand(command) && !m_imageCommandsEnabled)
        return false;
    if ((command == Command::Common || command == Command::Divide) && anyOpen(*this, isBandWindow))
        return false;
    const bool settingsDialogOpen = isOpen(ChildWindow::Common) || isOpen(ChildWindow::Divide);
    return !(isBandView(command) && settingsDialogOpen);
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
    return refuse(!state.openWindows().isEmpty(), dialogs);
}

bool CheckUploadClosed(const AppState &state, Dialogs &dialogs) {
    return refuse(anyOpen(state, notAList), dialogs);
}

bool ConfirmQuit(const AppState &state, Dialogs &dialogs) {
    // Asked after a download too: an edit is an edit, wherever the image came from.
    return !state.document().dataChanged() ||
           ShowMsg(dialogs, MsgQuitWithoutSaving) != Dialogs::Cancel;
}
