#pragma once

class AppState;

// The child windows of the main window. Each exists at most once.
enum class ChildWindow {
    VhfList,
    UhfList,
    VhfChannel,
    UhfChannel,
    VhfVfo,
    UhfVfo,
    VhfHome,
    UhfHome,
    Common,
    Dtmf,
    Divide,
};

// Marks a child window open for as long as the window lives: its bit of the
// open-window mask (or its dialog flag) is set first, then its command lock
// engaged; on release the mark is cleared first, then the lock released, so
// the lock sees the window already gone.
class WindowRegistration {
public:
    WindowRegistration(AppState &state, ChildWindow window);
    ~WindowRegistration();
    WindowRegistration(const WindowRegistration &) = delete;
    WindowRegistration &operator=(const WindowRegistration &) = delete;

    // Once, when the window closes; the destructor does it otherwise.
    void release();

private:
    AppState &m_state;
    const ChildWindow m_window;
    bool m_open = true;
};
