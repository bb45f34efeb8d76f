#pragma once

#include "app/settings.h"
#include "image/clone_image.h"
#include "image/whole_file.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Copies of every image that came from the radio or went to it, kept as
// image files named by the time they were made and what they were for:
// "2026-12-16_14-46-53-123_download.eep", with "-2", "-3"... before ".eep"
// for further copies of the same millisecond. Only the newest `limit` copies
// stay, and an image equal to the newest copy is not kept twice in a row.
class BackupStore {
public:
    static constexpr int kDefaultLimit = 50;

    BackupStore(const QString &folder, int limit) : m_folder(folder), m_limit(limit) {}

    // "backups" in the user's data folder, shared by the window and qx2480-cli.
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    int limit() const { return m_limit; }

    // Keeps `image` for `reason` ("download", "upload"); with a limit of 0
    // nothing is kept. On failure the store is as it was.
    FileResult keep(const CloneImage &image, const QString &reason,
                    const QDateTime &when = QDateTime::currentDateTime()) const;
    // The copies, newest first, as full paths.
    QStringList files() const;

private:
    void prune(const QString &newest) const;

    QString m_folder;
    int m_limit;
};

// The number of copies kept: "Keep" in the settings file's "Backup"
// section, 50 when it is not set. A value that is not a plain number of
// copies counts as 50 too, with `note` saying so, for the user to be told
// once.
struct BackupLimit {
    int copies = BackupStore::kDefaultLimit;
    QString note;
};
BackupLimit ReadBackupLimit(const SettingsLocation &settings);

// "Backup failed: FOLDER: reason", for the status bar or standard error.
QString BackupFailureText(const BackupStore &store, const FileResult &result);

// Keeps a copy of an image that came from the radio ("download") or goes to
// it ("upload", as the radio gets it) in the default folder, as many as
// `settings` says. Returns what to tell the user when the
// copy could not be made, else an empty text: a backup never stops a transfer.
QString KeepTransferBackup(const CloneImage &image, const QString &reason,
                           const SettingsLocation &settings);
