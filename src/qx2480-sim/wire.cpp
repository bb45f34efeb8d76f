#include "wire.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace {
constexpr int kBitsPerByte = 11;  // start bit, 8 data bits, 2 stop bits
constexpr int kPollStepMs = 2;

bool editorPresent(int master) {
    pollfd fd{master, POLLIN, 0};
    return poll(&fd, 1, 0) >= 0 && !(fd.revents & POLLHUP);
}
}  // namespace

Wire::Wire(int baud, bool echo) : m_wireFree(Clock::now()), m_echo(echo) {
    if (baud > 0)
        m_byteTime = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(double(kBitsPerByte) / baud));
#ifdef PR_SET_TIMERSLACK
    // The system may otherwise let each paced byte oversleep by 50 us, which
    // would make the line look slower than it is.
    prctl(PR_SET_TIMERSLACK, 1UL);
#endif
    m_prompt.request();
}

Wire::~Wire() {
    hangUp();
}

bool Wire::open() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return false;
    // Raw from the first byte, so no line discipline echoes or rewrites
    // anything before the editor configures its end.
    termios settings{};
    if (tcgetattr(m_master, &settings) != 0)
        return false;
    cfmakeraw(&settings);
    if (tcsetattr(m_master, TCSANOW, &settings) != 0)
        return false;
    // A master whose slave was never opened reports no hang-up, so the
    // radio would think the editor is there from the start. Opening and
    // closing the slave once makes the master report a hang-up until the
    // editor really opens its end.
    const int slave = ::open(ptsname(m_master), O_RDWR | O_NOCTTY);
    if (slave < 0)
        return false;
    ::close(slave);
    return true;
}

const char *Wire::deviceName() const {
    return ptsname(m_master);
}

void Wire::waitForEditor() {
    // Until the editor opens its end the master reports a hang-up; there is
    // no event for the opening, so look again every few milliseconds.
    while (!editorPresent(m_master))
        usleep(kPollStepMs * 1000);
}

void Wire::waitForHangUp() {
    while (m_master >= 0 && editorPresent(m_master)) {
        char scratch[64];
        pollfd fd{m_master, POLLIN, -1};
        if (poll(&fd, 1, 100) > 0 && (fd.revents & POLLIN) && read(m_master, scratch, 64) <= 0)
            return;
    }
}

void Wire::hangUp() {
    if (m_master >= 0)
        close(m_master);
    m_master = -1;
}

// A byte ready at `readyAt` starts when the wire is free. Bytes of one
// burst share their readiness time, so an oversleep on one byte is never
// passed on to the next.
Wire::Clock::time_point Wire::nextByteDone(Clock::time_point readyAt) {
    m_wireFree = std::max(m_wireFree, readyAt) + m_byteTime;
    return m_wireFree;
}

void Wire::sleepUntil(Clock::time_point deadline) {
    const auto since = deadline.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds);
    timespec when{time_t(seconds.count()), long(nanoseconds.count())};
    // steady_clock is CLOCK_MONOTONIC on the systems this runs on.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
    }
}

bool Wire::send(const QByteArray &bytes) {
    const Clock::time_point readyAt = Clock::now();
    if (m_byteTime == Clock::duration::zero()) {
        noteTraffic(readyAt, readyAt);
        return write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    for (char byte : bytes) {
        const Clock::time_point done = nextByteDone(readyAt);
        sleepUntil(done);
        if (write(m_master, &byte, 1) != 1)
            return false;
        noteTraffic(done - m_byteTime, Clock::now());
    }
    return true;
}

// A byte the editor writes starts on the wire when it reaches the radio's
// end; the radio's own bytes start a byte time before they are complete.
void Wire::noteTraffic(Clock::time_point start, Clock::time_point done) {
    if (m_firstByteStart == Clock::time_point{})
        m_firstByteStart = start;
    m_lastByteDone = done;
}

std::optional<QByteArray> Wire::receive(int count,
                                        std::optional<std::chrono::milliseconds> timeout) {
    const auto giveUp = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    QByteArray received;
    while (received.size() < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
        if (timeout && left.count() <= 0)
            return std::nullopt;
        pollfd fd{m_master, POLLIN, 0};
        if (poll(&fd, 1, timeout ? int(left.count()) : -1) < 0 && errno != EINTR)
            return std::nullopt;
        if (fd.revents & POLLHUP)
            return std::nullopt;
        if (!(fd.revents & POLLIN))
            continue;
        char buffer[64];
        const ssize_t n = read(m_master, buffer, size_t(qMin(64, count - int(received.size()))));
        if (n <= 0)
            return std::nullopt;
        noteTraffic(Clock::now(), Clock::now());
        received.append(buffer, int(n));
        if (m_echo && !echo(buffer, n))
            return std::nullopt;
    }
    return received;
}

// Each byte returns to the editor once it has crossed the wire.
bool Wire::echo(const char *bytes, ssize_t count) {
    const QByteArray back = echoOf(bytes, count);
    if (m_byteTime == Clock::duration::zero())
        return write(m_master, back.constData(), size_t(back.size())) == back.size();
    const Clock::time_point readyAt = Clock::now();
    for (char byte : back) {
        sleepUntil(nextByteDone(readyAt));
        if (write(m_master, &byte, 1) != 1)
            return false;
        noteTraffic(m_firstByteStart, Clock::now());
    }
    return true;
}

QByteArray Wire::echoOf(const char *bytes, ssize_t count) {
    QByteArray back;
    for (ssize_t i = 0; i < count; ++i) {
        ++m_echoed;
        if (m_dropEvery > 0 && m_echoed % m_dropEvery == 0)
            continue;
        const bool garble = m_garbleEvery > 0 && m_echoed % m_garbleEvery == 0;
        back.append(garble ? char(bytes[i] ^ 0x55) : bytes[i]);
    }
    return back;
}

void Wire::delay(std::chrono::milliseconds pause) {
    sleepUntil(Clock::now() + pause);
}
