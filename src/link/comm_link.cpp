#include "link/comm_link.h"

#include "link/clone_stream.h"
#include "link/serial_line.h"
#include "link/serial_trace.h"

#include <QEventLoop>
#include <QTimer>

CommLink::CommLink(QObject *parent) : CommLink(CreateSerialLine(), parent) {}

CommLink::CommLink(std::unique_ptr<SerialLine> line, QObject *parent)
    : QObject(parent), m_line(std::move(line)), m_recvTimer(new QTimer(this)) {
    m_recvTimer->setObjectName(QStringLiteral("tmrRecvCheck"));
    m_recvTimer->setInterval(kRecvTimerInterval);
    m_recvTimer->setTimerType(Qt::PreciseTimer);
    connect(m_recvTimer, &QTimer::timeout, this, [this] {
        m_timeout = true;
        wake();
    });
    // Reading at once keeps the line from reporting the same data again
    // and records each burst when it arrives.
    connect(m_line.get(), &SerialLine::readyRead, this, [this] {
        pump();
        wake();
    });
}

CommLink::~CommLink() {
    CommClose();
}

bool CommLink::CommOpen(const QString &device) {
    if (!m_line->open(device))
        return false;
    m_received.clear();
    if (m_trace)
        m_trace->begin(device);
    return true;
}

bool CommLink::CommClose() {
    const bool ok = !m_line->failed();
    if (m_line->isOpen()) {
        m_line->close();
        if (m_trace)
            m_trace->end();
    }
    m_received.clear();
    return ok;
}

bool CommLink::isOpen() const {
    return m_line->isOpen();
}

QString CommLink::openFailureDetail() const {
    return DescribeOpenFailure(m_line->openFailure());
}

const OpenFailure &CommLink::openFailure() const {
    return m_line->openFailure();
}

bool CommLink::portFailed() const {
    return m_line->failed() || !m_line->isOpen();
}

void CommLink::pump() {
    const QByteArray bytes = m_line->readAvailable();
    if (bytes.isEmpty())
        return;
    m_received.append(bytes);
    if (m_trace)
        m_trace->received(bytes);
}

bool CommLink::CommSend(const QByteArray &bytes) {
    if (portFailed())
        return false;
    // A byte from the radio that was not taken by now is stale: it must not
    // be taken for the answer to what follows. It still goes to the trace.
    pump();
    m_received.clear();
    m_line->discardBuffers();
    if (!m_line->write(bytes))
        return false;
    if (m_trace)
        m_trace->sent(bytes);
    return true;
}

bool CommLink::CommRecv(QByteArray &bytes, int count) {
    bytes.clear();
    for (;;) {
        // Data that is complete wins over a flag or an error that came after
        // it (a late look, or a radio that drops the line after its answer).
        pump();
        if (m_received.size() >= count) {
            bytes = m_received.left(count);
            m_received.remove(0, count);
            return true;
        }
        if (portFailed() || m_timeout || m_cancel)
            return false;
        m_line->notifyAfter(count - int(m_received.size()));
        wait();
    }
}

bool CommLink::CommSendEcho(QByteArray &bytes) {
    CommSend(bytes);
    const int count = int(bytes.size());
    return CommRecv(bytes, count);
}

void CommLink::SendAck() {
    QByteArray ack(1, CloneStream::kAck);
    CommSendEcho(ack);
}

void CommLink::SendNak() {
    QByteArray nak(1, CloneStream::kNak);
    CommSendEcho(nak);
}

bool CommLink::SendBlockWaitAck(const QByteArray &block) {
    QByteArray echo = block;
    if (!CommSendEcho(echo))
        return false;
    enableRecvTimer();
    QByteArray answer;
    const bool received = CommRecv(answer, 1);
    disableRecvTimer();
    return received && answer.at(0) == CloneStream::kAck;
}

void CommLink::clearTransferFlags() {
    clearStartFlags();
    m_timeout = false;
}

void CommLink::clearStartFlags() {
    m_cancel = false;
    m_cancelPressed = false;
    m_start = false;
}

void CommLink::cancel() {
    m_cancel = true;
    m_cancelPressed = true;
    disableRecvTimer();
    wake();
}

void CommLink::start() {
    m_start = true;
    wake();
}

void CommLink::enableRecvTimer() {
    m_timeout = false;
    m_recvTimer->start();
}

// A timeout belongs to the wait that armed the timer; clearing it here keeps
// it from ending the untimed waits that follow (the echo of an ACK, say).
void CommLink::disableRecvTimer() {
    m_recvTimer->stop();
    m_timeout = false;
}

bool CommLink::waitForStart() {
    while (!m_start) {
        if (m_cancelPressed)
            return false;
        wait();
    }
    return true;
}

void CommLink::wait() {
    QEventLoop loop;
    m_waitLoop = &loop;
    loop.exec();
    m_waitLoop = nullptr;
}

void CommLink::wake() {
    if (m_waitLoop)
        m_waitLoop->quit();
}
