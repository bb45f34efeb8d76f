#include "link/comm_link.h"

#include "link/hex_text.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

struct CommLink::Port {
    QSerialPort serial;
    bool failed = false;  // an error since the port was opened
    int wakeCount = 0;    // the driver's current report threshold; 0: not set yet

    void wakeAfter(qint64 count);
    QSocketNotifier *readNotifier() const;
};

// Asks the terminal driver to report data only once `count` bytes wait, so
// a block that arrives byte by byte wakes the editor once, not per byte.
void CommLink::Port::wakeAfter(qint64 count) {
#ifdef Q_OS_UNIX
    const int threshold = int(qBound(qint64(1), count, qint64(255)));
    termios settings{};
    const int fd = int(serial.handle());
    if (threshold == wakeCount || fd < 0 || tcgetattr(fd, &settings) != 0)
        return;
    settings.c_cc[VMIN] = cc_t(threshold);
    settings.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &settings) == 0)
        wakeCount = threshold;
#else
    Q_UNUSED(count);
#endif
}

// The notifier through which the serial port learns of arriving data, where
// the platform has one (not on Windows).
QSocketNotifier *CommLink::Port::readNotifier() const {
    for (QSocketNotifier *notifier : serial.findChildren<QSocketNotifier *>()) {
        if (notifier->type() == QSocketNotifier::Read && notifier->socket() == serial.handle())
            return notifier;
    }
    return nullptr;
}

namespace {
constexpr qint64 kReceiveBuffer = 1024;

bool isFailure(QSerialPort::SerialPortError error) {
    return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

QString permissionHint(const QString &device) {
#ifdef Q_OS_LINUX
    // A port chosen from the system's list is named without its folder.
    const QString path = device.startsWith(QLatin1Char('/')) ? device : "/dev/" + device;
    const QString group = QFileInfo(QFileInfo(path).canonicalFilePath()).group();
    if (group.isEmpty())
        return QString();
    return QStringLiteral(
               "\nTo get access, add your user to the group \"%1\" that owns the port "
               "(sudo usermod -aG %1 $USER), then log out and in again.")
        .arg(group);
#else
    Q_UNUSED(device);
    return QString();
#endif
}

QString failureDetail(const QSerialPort &serial, const QString &device) {
    QString detail = QStringLiteral("\n%1 (%2)").arg(serial.errorString(), device);
    if (serial.error() == QSerialPort::PermissionError)
        detail += permissionHint(device);
    return detail;
}

// Common clone cables draw their power from DTR and RTS. Pseudo-terminals
// and some adapters have no modem lines; that is no reason to give up.
void powerTheCable(QSerialPort &serial) {
    serial.setDataTerminalReady(true);
    serial.setRequestToSend(true);
    serial.clearError();
}
}  // namespace

CommLink::CommLink(QObject *parent)
    : QObject(parent), m_port(std::make_unique<Port>()), m_recvTimer(new QTimer(this)) {
    m_recvTimer->setObjectName(QStringLiteral("tmrRecvCheck"));
    m_recvTimer->setInterval(kRecvTimerInterval);
    m_recvTimer->setTimerType(Qt::PreciseTimer);
    connect(m_recvTimer, &QTimer::timeout, this, [this] {
        m_timeout = true;
        wake();
    });
    QSerialPort &serial = m_port->serial;
    serial.setReadBufferSize(kReceiveBuffer);
    connect(&serial, &QSerialPort::readyRead, this, &CommLink::wake);
    connect(&serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (isFailure(error) && m_port->serial.isOpen()) {
            m_port->failed = true;
            wake();
        }
    });
}

CommLink::~CommLink() = default;

bool CommLink::CommOpen(const QString &device) {
    QSerialPort &serial = m_port->serial;
    m_openFailureDetail.clear();
    if (serial.isOpen()) {
        m_openFailureDetail = QStringLiteral("\nThe port is already open (%1)").arg(device);
        return false;
    }
    serial.setPortName(device);
    serial.setBaudRate(QSerialPort::Baud9600);
    serial.setDataBits(QSerialPort::Data8);
    serial.setParity(QSerialPort::NoParity);
    serial.setStopBits(QSerialPort::TwoStop);
    serial.setFlowControl(QSerialPort::NoFlowControl);
    if (!serial.open(QIODevice::ReadWrite)) {
        m_openFailureDetail = failureDetail(serial, device);
        serial.clearError();
        return false;
    }
    powerTheCable(serial);
    m_port->failed = false;
    m_port->wakeCount = 0;
    return true;
}

bool CommLink::CommClose() {
    QSerialPort &serial = m_port->serial;
    const bool ok = !m_port->failed;
    if (serial.isOpen())
        serial.close();
    serial.clearError();
    m_port->failed = false;
    return ok;
}

bool CommLink::isOpen() const {
    return m_port->serial.isOpen();
}

bool CommLink::portFailed() const {
    return m_port->failed || !m_port->serial.isOpen();
}

bool CommLink::CommSend(const QString &hex) {
    QSerialPort &serial = m_port->serial;
    const std::optional<QByteArray> bytes = HexToBytes(hex);
    if (portFailed() || !bytes)
        return false;
    // A byte from the radio that was not read by now is stale: it must not
    // be taken for the answer to what follows.
    serial.clear(QSerialPort::Input);
    serial.clear(QSerialPort::Output);
    if (serial.write(*bytes) != bytes->size())
        return false;
    serial.flush();
    return !portFailed();
}

bool CommLink::CommRecv(QString &hex, int count) {
    QSerialPort &serial = m_port->serial;
    hex.clear();
    bool rested = false;
    for (;;) {
        const qint64 waiting = serial.bytesAvailable();
        // Data that is already complete wins over a flag or an error that
        // came after it (a radio may drop the line after its last answer).
        if (waiting >= count) {
            hex = BytesToHex(serial.read(count));
            return hex.size() == 2 * count;
        }
        if (portFailed() || m_timeout || m_cancel)
            return false;
        const qint64 missing = count - waiting;
        if (waiting > 0 && missing > 1 && !rested) {
            rested = true;
            restWhileOnTheWire(missing - 1);
            continue;
        }
        m_port->wakeAfter(waiting > 0 ? missing : 1);
        wait();
    }
}

// Once a block has begun to arrive, the rest follows at the line rate. The
// driver would wake the editor for every byte even when told to report only
// a complete block, so nothing watches the port until the bytes can be there;
// the receive timer, Cancel and OK still end the rest at once.
void CommLink::restWhileOnTheWire(qint64 bytes) {
    QSocketNotifier *notifier = m_port->readNotifier();
    if (!notifier)
        return;
    QTimer rest;
    rest.setSingleShot(true);
    rest.setTimerType(Qt::PreciseTimer);
    connect(&rest, &QTimer::timeout, this, &CommLink::wake);
    rest.start(int(bytes * kByteMicroseconds / 1000));
    notifier->setEnabled(false);
    wait();
    notifier->setEnabled(true);
}

bool CommLink::CommSendEcho(QString &hex) {
    CommSend(hex);
    const int count = int(hex.size() / 2);
    return CommRecv(hex, count);
}

void CommLink::SendAck() {
    QString hex = QStringLiteral("06");
    CommSendEcho(hex);
}

void CommLink::SendNak() {
    QString hex = QStringLiteral("15");
    CommSendEcho(hex);
}

bool CommLink::SendBlockWaitAck(const QString &hex) {
    QString echo = hex;
    if (!CommSendEcho(echo))
        return false;
    enableRecvTimer();
    QString answer;
    const bool received = CommRecv(answer, 1);
    disableRecvTimer();
    return received && answer == QLatin1String("06");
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
