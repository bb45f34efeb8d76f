#pragma once

#include "image/clone_image.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// The bytes of the file at `path`; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
// Makes `bytes` the whole file at `path`; a test failure when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

// Image files as the editor saves and opens them.
bool WriteImage(const QString &path, const CloneImage &image);
std::optional<CloneImage> ReadImage(const QString &path);

// The image file a qx2480-cli command reads or edits: "radio.eep" in a
// folder of its own, with the bytes it was last written with, to tell a file
// the command left as it was; "out.eep" beside it for a command told to save
// elsewhere.
struct ImageFileFixture {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("radio.eep"));
    QString out = dir.filePath(QStringLiteral("out.eep"));
    QByteArray original;

    // Makes `image` the file's image and removes the output file of an
    // earlier test; a test failure when it cannot.
    void write(const CloneImage &image);
};
