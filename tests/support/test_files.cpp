/*
 * Reads and writes files for tests, as raw bytes or through the image file code, and prepares the
 * image file that a command works on.
 */
#include "test_files.h"

#include "image/image_file.h"
#include "image/image_file_format.h"

#include <QFile>
#include <QtTest>

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write counts as a failure too.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

bool WriteImage(const QString &path, const CloneImage &image) {
    return SaveImageFile(path, image).ok();
}

std::optional<CloneImage> ReadImage(const QString &path) {
    return LoadImageFile(path).image;
}

void ImageFileFixture::write(const CloneImage &image) {
    QFile::remove(out);
    QFile::remove(file);  // a test may have left it read-only
    // The same encoded bytes go to the file and stay in memory, so a later comparison shows any
    // change.
    original = EncodeImageFile(image);
    writeFile(file, original);
}
