#pragma once

#include "link/short_time_slices.h"

#include <QByteArray>

#include <sys/types.h>

#include <chrono>
#include <optional>

// The single-wire clone cable, seen from the radio's end of a
// pseudo-terminal: every byte the editor sends comes back to it as its echo,
// and every byte on the wire, the editor's and the radio's, takes 11 bit
// times (8N2). Deadlines are absolute, so pacing never drifts.
class Wire {
public:
    using Clock = std::chrono::steady_clock;

    // baud 0: no pacing.
    Wire(int baud, bool echo);
    ~Wire();

    bool open();  // creates the pseudo-terminal
    const char *deviceName() const;

    // Blocks until the editor has opened its end.
    void waitForEditor();
    // Blocks until the editor has closed its end, reading what it sends.
    void waitForHangUp();
    void hangUp();

    bool send(const QByteArray &bytes);
    // The editor's next `count` bytes, each echoed once it has crossed the
    // wire; empty when the editor went away or `timeout` passed (none: wait
    // for ever).
    std::optional<QByteArray> receive(int count, std::optional<std::chrono::milliseconds> timeout);

    void delay(std::chrono::milliseconds pause);

    // A poor cable or adapter: every `garbleEvery`th byte of the echo comes
    // back changed, every `dropEvery`th not at all (0: never).
    void setEchoFaults(int garbleEvery, int dropEvery) {
        m_garbleEvery = garbleEvery;
        m_dropEvery = dropEvery;
    }

    // From the start of the first byte on the wire, in either direction, to
    // the end of the last; zero before any byte.
    Clock::duration busyTime() const { return m_lastByteDone - m_firstByteStart; }

private:
    void noteTraffic(Clock::time_point start, Clock::time_point done);
    Clock::time_point nextByteDone(Clock::time_point readyAt);
    void sleepUntil(Clock::time_point deadline);
    bool echo(const char *bytes, ssize_t count);
    QByteArray echoOf(const char *bytes, ssize_t count);

    int m_master = -1;
    Clock::duration m_byteTime{0};
    Clock::time_point m_wireFree;
    ShortTimeSlices m_prompt;  // a radio answers at once, however busy the computer
    Clock::time_point m_firstByteStart{};
    Clock::time_point m_lastByteDone{};
    bool m_echo;
    int m_garbleEvery = 0;
    int m_dropEvery = 0;
    qint64 m_echoed = 0;  // bytes the echo has passed on or lost, for the faults
};
