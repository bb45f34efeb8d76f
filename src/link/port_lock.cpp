#include "link/port_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {
// The folders serial programs use for these files, in the order Qt's serial
// port tries them, so that each finds the other's lock.
QStringList lockFolders() {
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock"),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

// The first line of a lock file is the owner's process id, padded with
// spaces in the ten-digit form and bare in Qt's form.
qint64 readOwner(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = file.readLine(64).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

bool isRunning(qint64 pid) {
    return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool createLock(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    char content[16];
    const int size = std::snprintf(content, sizeof content, "%10ld\n", long(getpid()));
    const bool written = ::write(fd, content, size_t(size)) == size;
    ::close(fd);
    if (!written)
        unlink(QFile::encodeName(path).constData());
    return written;
}
}  // namespace

QString PortLock::fileNameFor(const QString &devicePath) {
    QString name = devicePath;
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    return QStringLiteral("LCK..") + name.replace(QLatin1Char('/'), QLatin1Char('_'));
}

QString PortLock::folderFor(const QString &fileName) {
    for (const QString &folder : lockFolders()) {
        const QFileInfo info(folder);
        if (info.isDir() && info.isReadable() &&
            (info.isWritable() || QFile::exists(QDir(folder).filePath(fileName))))
            return folder;
    }
    return QString();
}

bool PortLock::acquire(const QString &devicePath) {
    release();
    m_ownerPid = 0;
    const QString fileName = fileNameFor(devicePath);
    const QString folder = folderFor(fileName);
    if (folder.isEmpty())
        return true;
    const QString path = QDir(folder).filePath(fileName);
    // Two tries: the second after a stale lock was removed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (createLock(path)) {
            m_path = path;
            return true;
        }
        if (errno != EEXIST)
            return true;  // a folder we may read but not write: nothing to honour
        const qint64 owner = readOwner(path);
        if (owner > 0 && isRunning(owner)) {
            m_ownerPid = owner;
            return false;
        }
        unlink(QFile::encodeName(path).constData());
    }
    return false;
}

void PortLock::release() {
    if (m_path.isEmpty())
        return;
    if (readOwner(m_path) == getpid())
        unlink(QFile::encodeName(m_path).constData());
    m_path.clear();
}

QString ProcessName(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}
