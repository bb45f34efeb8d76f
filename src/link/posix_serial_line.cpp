#include "link/posix_serial_line.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr int kMaxNotifyCount = 255;  // VMIN is one byte
constexpr int kWriteStallMs = 1000;
// 11 bit times at 9600 bit/s: start bit, 8 data bits, 2 stop bits.
constexpr int kByteMicroseconds = 11 * 1000000 / 9600;

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A port from the system's list is named without its folder.
QString devicePath(const QString &device) {
    return device.startsWith(QLatin1Char('/')) ? device : QStringLiteral("/dev/") + device;
}

OpenFailure::Kind kindOf(int error) {
    switch (error) {
        case ENOENT:
        case ENXIO:
        case ENODEV:
        case ENOTDIR:
            return OpenFailure::Kind::NoDevice;
        case EACCES:
        case EPERM:
            return OpenFailure::Kind::Permission;
        case EBUSY:
            return OpenFailure::Kind::InUse;
        default:
            return OpenFailure::Kind::Other;
    }
}

// The group that may use the device, when its members may read and write it.
QString accessGroup(const QString &path) {
    const QFileInfo device(QFileInfo(path).canonicalFilePath());
    const QFile::Permissions groupRw = QFile::ReadGroup | QFile::WriteGroup;
    if (!device.exists() || (device.permissions() & groupRw) != groupRw)
        return QString();
    return device.group();
}
}  // namespace

PosixSerialLine::PosixSerialLine() : m_onTheWire(new QTimer(this)) {
    m_onTheWire->setSingleShot(true);
    m_onTheWire->setTimerType(Qt::PreciseTimer);
    connect(m_onTheWire, &QTimer::timeout, this, [this] {
        if (m_notifier && !m_failed)
            m_notifier->setEnabled(true);
    });
}

PosixSerialLine::~PosixSerialLine() {
    close();
}

bool PosixSerialLine::open(const QString &device) {
    m_openFailure = OpenFailure{};
    m_openFailure.device = device;
    if (isOpen()) {
        m_openFailure.kind = OpenFailure::Kind::AlreadyOpen;
        return false;
    }
    const QString path = devicePath(device);
    if (!m_lock.acquire(path)) {
        m_openFailure.kind = OpenFailure::Kind::InUse;
        m_openFailure.ownerPid = m_lock.ownerPid();
        m_openFailure.ownerName = ProcessName(m_lock.ownerPid());
        return false;
    }
    if (!openDevice(path) || !configure()) {
        close();
        return false;
    }
    m_failed = false;
    m_notifyCount = 1;
    m_prompt.request();
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SerialLine::readyRead);
    return true;
}

bool PosixSerialLine::openDevice(const QString &path) {
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        m_openFailure.kind = kindOf(error);
        m_openFailure.reason = systemText(error);
        if (m_openFailure.kind == OpenFailure::Kind::Permission)
            m_openFailure.group = accessGroup(path);
        return false;
    }
    // A program that opened the device by another name, or that ignores
    // lock files, still holds this lock.
    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        m_openFailure.kind =
            error == EWOULDBLOCK ? OpenFailure::Kind::InUse : OpenFailure::Kind::Other;
        m_openFailure.reason = systemText(error);
        return false;
    }
    ioctl(m_fd, TIOCEXCL);
    return true;
}

bool PosixSerialLine::configure() {
    termios &settings = m_settings;
    if (tcgetattr(m_fd, &settings) != 0) {
        m_openFailure.kind = OpenFailure::Kind::Other;
        m_openFailure.reason = systemText(errno);
        return false;
    }
    cfmakeraw(&settings);
    settings.c_cflag &= ~tcflag_t(CSIZE | PARENB | CRTSCTS);
    settings.c_cflag |= CS8 | CSTOPB | CLOCAL | CREAD;
    settings.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    if (tcsetattr(m_fd, TCSANOW, &settings) != 0) {
        m_openFailure.kind = OpenFailure::Kind::Other;
        m_openFailure.reason = systemText(errno);
        return false;
    }
    // Pseudo-terminals and some adapters have no modem lines; that is no
    // reason to give up.
    const int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(m_fd, TIOCMBIS, &lines);
    return true;
}

void PosixSerialLine::close() {
    m_onTheWire->stop();
    m_notifier.reset();
    if (m_fd >= 0) {
        // The exclusive mode outlives this descriptor on a pseudo-terminal
        // whose other end stays open; the next program must get in.
        ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
    }
    m_prompt.release();
    m_fd = -1;
    m_lock.release();
}

bool PosixSerialLine::write(const QByteArray &bytes) {
    if (!isOpen() || m_failed)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The driver's queue is full only when the line does not drain.
        pollfd writable{m_fd, POLLOUT, 0};
        if (n < 0 && errno == EAGAIN && poll(&writable, 1, kWriteStallMs) > 0)
            continue;
        fail();
        return false;
    }
    return true;
}

QByteArray PosixSerialLine::readAvailable() {
    QByteArray bytes;
    if (!isOpen() || m_failed)
        return bytes;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, qsizetype(n));
            if (size_t(n) < sizeof buffer)
                return bytes;  // the driver gave all it had
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // With VMIN above zero an empty read means the line hung up.
        if (n == 0 || errno != EAGAIN)
            fail();
        return bytes;
    }
}

void PosixSerialLine::discardBuffers() {
    if (isOpen())
        tcflush(m_fd, TCIOFLUSH);
}

void PosixSerialLine::notifyAfter(int count) {
    if (!isOpen() || m_failed)
        return;
    const int wanted = qBound(1, count, kMaxNotifyCount);
    setMinimumRead(wanted);
    // A single byte wakes the editor once anyway. Whole milliseconds,
    // rounded down: the rest never outlasts the bytes.
    const int restMs = wanted * kByteMicroseconds / 1000;
    const bool rest = wanted > 1 && restMs > 0;
    m_notifier->setEnabled(!rest);
    if (rest)
        m_onTheWire->start(restMs);
    else
        m_onTheWire->stop();
}

void PosixSerialLine::setMinimumRead(int count) {
    if (count == m_notifyCount)
        return;
    m_settings.c_cc[VMIN] = cc_t(count);
    if (tcsetattr(m_fd, TCSANOW, &m_settings) == 0)
        m_notifyCount = count;
}

// A failed line would report itself readable for ever; it stays quiet until
// it is closed.
void PosixSerialLine::fail() {
    m_failed = true;
    m_onTheWire->stop();
    if (m_notifier)
        m_notifier->setEnabled(false);
}
