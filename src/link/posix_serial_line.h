#pragma once

#include "link/port_lock.h"
#include "link/serial_line.h"
#include "link/short_time_slices.h"

#include <termios.h>

#include <memory>

class QSocketNotifier;
class QTimer;

// The line on Linux and macOS: the device opened and configured here with
// termios. Exclusive three ways, for the three ways other programs look:
// the lock file, an advisory lock on the device and the terminal's own
// exclusive mode.
//
// The driver's minimum read count (VMIN) makes the descriptor readable only
// once a whole block waits. Linux still wakes a process that watches it for
// every byte the driver takes in, only to find it not yet readable; so the
// line does not watch it until the bytes asked for can have crossed the
// wire at 9600 bit/s. Whoever waits reads what arrived before giving up.
class PosixSerialLine : public SerialLine {
    Q_OBJECT
public:
    PosixSerialLine();
    ~PosixSerialLine() override;

    bool open(const QString &device) override;
    void close() override;
    bool isOpen() const override { return m_fd >= 0; }
    bool write(const QByteArray &bytes) override;
    QByteArray readAvailable() override;
    void discardBuffers() override;
    void notifyAfter(int count) override;
    bool failed() const override { return m_failed; }

private:
    bool openDevice(const QString &path);
    bool configure();
    void setMinimumRead(int count);
    void fail();

    int m_fd = -1;
    termios m_settings{};
    int m_notifyCount = 0;
    bool m_failed = false;
    PortLock m_lock;
    ShortTimeSlices m_prompt;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer *m_onTheWire;  // runs while the awaited bytes cannot all be here yet
};
