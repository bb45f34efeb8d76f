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
// the system's reason (a full disk, a file-size limit).
bool writeAll(QSaveFile &file, const QByteArray &data) {
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.flush();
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
    // Without a temporary file beside it the target is written in place:
    // the only way to save a writable file in a read-only folder.
    file.setDirectWriteFallback(true);
    // Unbuffered, so every write reports its own failure; a buffered one
    // would fail only in commit()'s flush, which does not count it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(FileError::CannotOpen, file.errorString());
    // Returning without commit() drops the temporary file, so the old file
    // stays as it was.
    if (!writeAll(file, data))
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
