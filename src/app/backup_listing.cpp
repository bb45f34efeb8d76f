/*
 * Builds the backup list by taking time, purpose and repeat counter from each file name, then
 * loading each file to learn whether it is readable and how far it differs from the image in hand.
 * The counter lives only in Found, because it is needed for sorting but is no part of the result.
 */
#include "app/backup_listing.h"

#include "image/image_file.h"
#include "text/image_diff.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {
struct Found {
    BackupListing listing;
    int copy = 0;  // the counter of a repeated name: 2 for "-2"
};

// Time, purpose and the counter of a repeated name, read from the name.
void readName(const QFileInfo &file, Found &found) {
    // For "2026-12-16_14-46-53-123_download-2" the groups are the time to the second, 123,
    // "download" and 2. Milliseconds and counter are optional; a missing one is captured as empty
    // text, which toInt turns into 0.
    static const QRegularExpression name(QStringLiteral(
        "^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(?:-(\\d{3}))?_([A-Za-z]+)(?:-(\\d+))?$"));
    const QRegularExpressionMatch match = name.match(file.completeBaseName());
    QDateTime time;
    if (match.hasMatch()) {
        time = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
        time = time.addMSecs(match.captured(2).toInt());
    }
    BackupListing &listing = found.listing;
    // Digits can fit the pattern and still be no date, such as month 13. The time is then invalid,
    // and the file is treated like one with a foreign name.
    listing.time = time.isValid() ? time : file.lastModified();
    listing.purpose = time.isValid() ? match.captured(3).toLower() : QString();
    found.copy = time.isValid() ? match.captured(4).toInt() : 0;
}
}  // namespace

QList<BackupListing> ListBackups(const QString &folder, const CloneImage *inHand) {
    QList<Found> found;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.eep")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        Found one;
        one.listing.path = file.filePath();
        readName(file, one);
        const LoadedImage loaded = LoadImageFile(one.listing.path);
        one.listing.readable = loaded.image.has_value();
        if (loaded.image && inHand)
            one.listing.differences = int(ImageDifferences(*loaded.image, *inHand).size());
        found << one;
    }
    // Of two copies made at one time, the repeated name is the later.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.listing.time != b.listing.time ? a.listing.time > b.listing.time : a.copy > b.copy;
    });
    QList<BackupListing> listings;
    for (const Found &one : found)
        listings << one.listing;
    return listings;
}
