/*
 * Reports a child window to the shared AppState as open on construction, and as closed once, by
 * release or else the destructor.
 */
#include "app/child_windows.h"

#include "app/app_state.h"

WindowRegistration::WindowRegistration(AppState &state, ChildWindow window, QObject *object)
    : m_state(state), m_window(window) {
    m_state.setWindowOpen(m_window, true, object);
}

WindowRegistration::~WindowRegistration() {
    release();
}

void WindowRegistration::release() {
    if (!m_open)
        return;
    m_open = false;
    m_state.setWindowOpen(m_window, false);
}
