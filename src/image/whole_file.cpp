#include "image/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
FileResult failure(FileError error, const QString &reason) {
    return {error, reason};
}

const QString kNotRegular = QStringLiteral("Not a regular file");

// Opening a FIFO waits for a writer and reading a device may never end, so
// only a regular file is opened at all.
FileResult checkReadable(const QFileInfo &info) {
    if (!info.exists())
        return failure(FileError::Missing, QStringLiteral("No such file"));
    if (!info.isFile())
        return failure(FileError::NotRegularFile, kNotRegular);
    return {};
}

FileResult tooLarge(qint64 maxSize) {
    return failure(FileError::WrongSize,
                   QStringLiteral("Larger than %1 bytes").arg(QString::number(maxSize)));
}

// A short write says nothing of its cause; the next write then fails with
// the system's reason (a full disk, a file-size limit). `written` counts the
// bytes that reached the file.
bool writeAll(QFileDevice &file, const QByteArray &data, qint64 &written) {
    written = 0;
    while (written < data.size()) {
        const qint64 chunk = file.write(data.constData() + written, data.size() - written);
        if (chunk <= 0)
            return false;
        written += chunk;
    }
    return file.flush();
}

// Beyond this an old file is not held in memory to be put back.
constexpr qint64 kMaxInPlaceSize = 64 * 1024 * 1024;

// Puts back what a failed in-place write changed: only bytes it wrote are
// written again (the same places, so a file-size limit or a full disk that
// let them through lets them through again), and any growth is cut off.
void restore(QFile &file, const QByteArray &old, qint64 overwritten) {
    qint64 ignored = 0;
    if (file.seek(0))
        writeAll(file, old.left(qMin(overwritten, qint64(old.size()))), ignored);
    file.resize(old.size());
}

// A writable file in a folder that takes no temporary file. It is
// overwritten, not truncated first, with its old bytes kept in memory: any
// failure puts them back, so it is left whole, old or new, never cut.
FileResult writeInPlace(const QString &path, const QByteArray &data) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failure(FileError::CannotOpen, file.errorString());
    if (file.size() > kMaxInPlaceSize)
        return failure(FileError::CannotOpen,
                       QStringLiteral("the folder is read-only, so this file cannot be replaced "
                                      "safely: save elsewhere"));
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failure(FileError::ReadFailed, file.errorString());
    qint64 written = 0;
    if (file.seek(0) && writeAll(file, data, written) && file.resize(data.size()))
        return {};
    const QString reason = file.errorString();
    restore(file, old, written);
    return failure(FileError::WriteFailed, reason);
}
}  // namespace

FileContents ReadWholeFile(const QString &path, qint64 maxSize) {
    const QFileInfo info(path);
    if (const FileResult refused = checkReadable(info); !refused.ok())
        return {refused, {}};
    if (info.size() > maxSize)
        return {tooLarge(maxSize), {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {failure(FileError::CannotOpen, file.errorString()), {}};
    // One byte more than wanted tells a file that grew since it was looked at.
    QByteArray data = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {failure(FileError::ReadFailed, file.errorString()), {}};
    if (data.size() > maxSize)
        return {tooLarge(maxSize), {}};
    return {{}, data};
}

FileResult WriteWholeFile(const QString &path, const QByteArray &data) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return failure(FileError::NotRegularFile, kNotRegular);
    QSaveFile file(path);
    // Unbuffered, so every write reports its own failure; a buffered one
    // would fail only in commit()'s flush, which does not count it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // No temporary file can be made beside it: the only way left to save
        // a writable file in a read-only folder is in place.
        if (info.exists())
            return writeInPlace(path, data);
        return failure(FileError::CannotOpen, file.errorString());
    }
    // Returning without commit() drops the temporary file, so the old file
    // stays as it was.
    qint64 written = 0;
    if (!writeAll(file, data, written))
        return failure(FileError::WriteFailed, file.errorString());
    if (!file.commit())
        return failure(FileError::WriteFailed, file.errorString());
    return {};
}

FileResult CheckWritable(const QString &path) {
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile())
            return failure(FileError::NotRegularFile, kNotRegular);
        if (!info.isWritable())
            return failure(FileError::CannotOpen, QStringLiteral("Permission denied"));
        return {};
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return failure(FileError::CannotOpen, QStringLiteral("No such folder"));
    if (!folder.isWritable())
        return failure(FileError::CannotOpen, QStringLiteral("Permission denied"));
    return {};
}
