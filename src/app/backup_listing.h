#pragma once

#include "image/clone_image.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One image file of the backup folder, as File > Open Backup lists it.
struct BackupListing {
    QString path;
    // When the copy was made, as its name says; the file's last change for a
    // file named otherwise.
    QDateTime time;
    // What it was kept for ("download", "upload"), as its name says; empty
    // for a file named otherwise.
    QString purpose;
    bool readable = false;  // an image file the editor can open
    // How many differences a compare with the image in hand lists; -1
    // without an image in hand, or for a file that is no image file.
    int differences = -1;
};

// Every image file (*.eep) in `folder`, newest first. A backup's name
// carries its time and purpose ("2026-12-16_14-46-53-123_download.eep",
// with or without the milliseconds, and with a "-2" when two copies share
// a time); other names are listed too, by their file times.
QList<BackupListing> ListBackups(const QString &folder, const CloneImage *inHand);
