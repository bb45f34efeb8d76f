#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QEventLoop;
class QTimer;
class SerialLine;
struct OpenFailure;
class SerialTrace;

// The serial primitives of the clone link over one serial line, open only
// for one transfer. It also holds the four transfer flags and the receive
// timer `tmrRecvCheck`.
//
// Waits sleep in an event loop that wakes on arriving data, the receive
// timer, Cancel, OK and port errors, so the user interface stays responsive
// and the processor idle while the radio takes its time. Whatever has
// arrived is read before a wait looks at its flags: a block that is
// complete is received, however late the editor gets to look.
class CommLink : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecvTimerInterval = 100;  // ms

    // On the platform's serial line.
    explicit CommLink(QObject *parent = nullptr);
    CommLink(std::unique_ptr<SerialLine> line, QObject *parent = nullptr);
    ~CommLink() override;

    bool CommOpen(const QString &device);
    bool CommClose();
    bool CommSend(const QByteArray &bytes);
    bool CommRecv(QByteArray &bytes, int count);
    bool CommSendEcho(QByteArray &bytes);
    void SendAck();
    void SendNak();
    bool SendBlockWaitAck(const QByteArray &block);

    bool isOpen() const;
    // Why the last CommOpen failed, as a second line for "Communication
    // Port Error": the device and the reason; who holds a busy port; for a
    // refused permission the way to get access.
    QString openFailureDetail() const;
    const OpenFailure &openFailure() const;

    // Every byte of the following openings goes to `trace` too (none: null).
    void setTrace(SerialTrace *trace) { m_trace = trace; }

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
    void pump();
    bool portFailed() const;
    void wait();
    void wake();

    std::unique_ptr<SerialLine> m_line;
    QTimer *m_recvTimer;
    QEventLoop *m_waitLoop = nullptr;
    SerialTrace *m_trace = nullptr;
    QByteArray m_received;  // read from the line, not yet taken
    bool m_cancel = false;
    bool m_cancelPressed = false;
    bool m_start = false;
    bool m_timeout = false;
};
