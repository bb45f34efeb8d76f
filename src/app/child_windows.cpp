#include "app/child_windows.h"

#include "app/app_state.h"

namespace {
LockKind lockKindOf(ChildWindow window) {
    switch (window) {
        case ChildWindow::Common:
            return LockKind::CommonDialog;
        case ChildWindow::Dtmf:
            return LockKind::DtmfDialog;
        case ChildWindow::Divide:
            return LockKind::DivideDialog;
        default:
            return LockKind::ChannelWindow;
    }
}

WindowBit bitOf(ChildWindow window) {
    switch (window) {
        case ChildWindow::VhfList:
            return VhfListWindow;
        case ChildWindow::UhfList:
            return UhfListWindow;
        case ChildWindow::VhfChannel:
            return VhfChannelWindow;
        case ChildWindow::UhfChannel:
            return UhfChannelWindow;
        case ChildWindow::VhfVfo:
            return VhfVfoWindow;
        case ChildWindow::UhfVfo:
            return UhfVfoWindow;
        case ChildWindow::VhfHome:
            return VhfHomeWindow;
        default:
            return UhfHomeWindow;
    }
}

void markOpen(AppState &state, ChildWindow window, bool open) {
    switch (window) {
        case ChildWindow::Common:
            state.setCommonOpen(open);
            break;
        case ChildWindow::Dtmf:
            state.setDtmfOpen(open);
            break;
        case ChildWindow::Divide:
            state.setDivideOpen(open);
            break;
        default:
            state.setWindowOpen(bitOf(window), open);
    }
}
}  // namespace

WindowRegistration::WindowRegistration(AppState &state, ChildWindow window)
    : m_state(state), m_window(window) {
    markOpen(m_state, m_window, true);
    m_state.LockCommands(lockKindOf(m_window));
}

WindowRegistration::~WindowRegistration() {
    release();
}

void WindowRegistration::release() {
    if (!m_open)
        return;
    m_open = false;
    markOpen(m_state, m_window, false);
    m_state.UnlockCommands(lockKindOf(m_window));
}
