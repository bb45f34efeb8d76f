#pragma once

class AppState;
class QObject;

// The child windows of the main window. Each exists at most once. The lists
// and the band editors come before the three dialogs.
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

// Marks a child window open, as `object`, for as long as the window lives.
class WindowRegistration {
public:
    WindowRegistration(AppState &state, ChildWindow window, QObject *object = nullptr);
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
