#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QEventLoop;
class QTimer;

// The serial line to the radio's clone cable: 9600 bit/s, 8 data bits, no
// parity, 2 stop bits, no flow control, open only for one transfer. It also
// holds the four transfer flags and the receive timer `tmrRecvCheck`.
//
// Waits sleep in an event loop that wakes on arriving data, the receive
// timer, Cancel, OK and port errors, so the user interface stays responsive
// and the processor idle while the radio takes its time.
class CommLink : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecvTimerInterval = 100;  // ms
    // 11 bit times at 9600 bit/s: start bit, 8 data bits, 2 stop bits.
    static constexpr qint64 kByteMicroseconds = 11 * 1000000 / 9600;

    explicit CommLink(QObject *parent = nullptr);
    ~CommLink() override;

    bool CommOpen(const QString &device);
    bool CommClose();
    bool CommSend(const QString &hex);
    bool CommRecv(QString &hex, int count);
    bool CommSendEcho(QString &hex);
    void SendAck();
    void SendNak();
    bool SendBlockWaitAck(const QString &hex);

    bool isOpen() const;
    // Why the last CommOpen failed, as a second line for "Communication
    // Port Error": the system's reason and the device, and for a refused
    // permission the way to get access.
    QString openFailureDetail() const { return m_openFailureDetail; }

    bool cancelFlag() const { return m_cancel; }
    bool cancelPressedFlag() const { return m_cancelPressed; }
    bool startFlag() const { return m_start; }
    bool timeoutFlag() const { return m_timeout; }
    // All four flags, as a transfer dialog clears them when it loads.
    void clearTransferFlags();
    // The cancel, cancel-pressed and start flags, at the start of a transfer.
    void clearStartFlags();

    // What the dialogs' buttons report.
    void cancel();
    void start();

    // Arming the timer starts a fresh 100 ms interval and clears the timeout
    // flag, so a wait is never ended by an earlier wait's timer.
    void enableRecvTimer();
    void disableRecvTimer();
    QTimer *recvTimer() const { return m_recvTimer; }

    // Sleeps until the start flag or the cancel-pressed flag is set; true
    // when the user asked the transfer to begin.
    bool waitForStart();

private:
    struct Port;

    void wait();
    void wake();
    void restWhileOnTheWire(qint64 bytes);
    bool portFailed() const;

    std::unique_ptr<Port> m_port;
    QTimer *m_recvTimer;
    QEventLoop *m_waitLoop = nullptr;
    QString m_openFailureDetail;
    bool m_cancel = false;
    bool m_cancelPressed = false;
    bool m_start = false;
    bool m_timeout = false;
};
