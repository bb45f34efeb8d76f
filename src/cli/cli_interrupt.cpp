/*
 * Turns Ctrl+C into a cancel of the link for as long as a CancelOnInterrupt lives. The interrupt
 * arrives where the link must not be called directly, so it is passed to an event loop, by a
 * queued call on Windows and by a byte through a pipe elsewhere. The state is file-wide, so only
 * one such object may live at a time.
 */
#include "cli/cli_interrupt.h"

#include "link/comm_link.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {
CommLink *s_link = nullptr;

BOOL WINAPI onConsoleControl(DWORD type) {
    // FALSE hands other events, such as closing the console, to the next handler.
    if (type != CTRL_C_EVENT || !s_link)
        return FALSE;
    // Runs on a thread of its own: hand the cancel to the link's thread.
    QMetaObject::invokeMethod(s_link, &CommLink::cancel, Qt::QueuedConnection);
    return TRUE;
}
}  // namespace

struct CancelOnInterrupt::Hook {};

CancelOnInterrupt::CancelOnInterrupt(CommLink &link) : m_hook(std::make_unique<Hook>()) {
    s_link = &link;
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

CancelOnInterrupt::~CancelOnInterrupt() {
    SetConsoleCtrlHandler(onConsoleControl, FALSE);
    s_link = nullptr;
}

#else
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

namespace {
// A signal handler may only write to a pipe; the event loop reads it.
int s_pipe[2] = {-1, -1};

void onInterrupt(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(s_pipe[1], &byte, 1);
}
}  // namespace

struct CancelOnInterrupt::Hook {
    struct sigaction previous {};
    std::unique_ptr<QSocketNotifier> notifier;
};

CancelOnInterrupt::CancelOnInterrupt(CommLink &link) : m_hook(std::make_unique<Hook>()) {
    if (pipe(s_pipe) != 0)
        return;
    // A full pipe must not block the handler; the bytes already waiting trigger the cancel.
    fcntl(s_pipe[1], F_SETFL, O_NONBLOCK);
    m_hook->notifier = std::make_unique<QSocketNotifier>(s_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_hook->notifier.get(), &QSocketNotifier::activated, &link, [&link] {
        char byte;
        [[maybe_unused]] const ssize_t got = read(s_pipe[0], &byte, 1);
        link.cancel();
    });
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_hook->previous);
}

CancelOnInterrupt::~CancelOnInterrupt() {
    if (!m_hook->notifier)
        return;
    // The old handler returns before the pipe is closed, so no signal writes to a closed
    // descriptor.
    sigaction(SIGINT, &m_hook->previous, nullptr);
    m_hook->notifier.reset();
    close(s_pipe[0]);
    close(s_pipe[1]);
}
#endif
