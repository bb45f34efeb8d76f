#pragma once

#include <QByteArray>
#include <QString>

// The editor's files (images, settings) are small and always read and
// written whole. These two do it so that nothing can hang or fool them: a
// FIFO or a device is refused before it is opened, a file is never read
// past the size its caller can use, and a write counts only when every byte
// reached the disk.

enum class FileError {
    None,
    Missing,
    CannotOpen,
    NotRegularFile,
    WrongSize,  // larger than the reader takes, or not an image's length
    ReadFailed,
    WriteFailed,
};

struct FileResult {
    FileError error = FileError::None;
    QString reason;  // the system's words where it gave any, else ours

    bool ok() const { return error == FileError::None; }
};

struct FileContents {
    FileResult result;
    QByteArray data;
};

// Reads the whole file when it is a regular file of at most `maxSize` bytes.
FileContents ReadWholeFile(const QString &path, qint64 maxSize);

// Replaces the file with `data`, atomically where the folder lets a
// temporary file be made beside it; a writable file in a read-only folder is
// written in place, and a failure there puts its old bytes back. Either way
// a failed write leaves the old file as it was. Anything at the path that is
// not a regular file is left alone.
FileResult WriteWholeFile(const QString &path, const QByteArray &data);

// Whether WriteWholeFile can be expected to succeed, without touching
// anything: for checks before a long task whose result must not be lost.
FileResult CheckWritable(const QString &path);
