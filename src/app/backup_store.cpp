#include "app/backup_store.h"

#include "image/image_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");

const QRegularExpression &backupName() {
    static const QRegularExpression name(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d-\\d{3}_[a-z]+\\.eep$"));
    return name;
}
}  // namespace

QString BackupStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("backups"));
}

QStringList BackupStore::files() const {
    const QDir folder(m_folder);
    // The names sort as the times they carry.
    QStringList names = folder.entryList({QStringLiteral("*.eep")}, QDir::Files, QDir::Name);
    QStringList paths;
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (backupName().match(*name).hasMatch())
            paths << folder.filePath(*name);
    }
    return paths;
}

FileResult BackupStore::keep(const CloneImage &image, const QString &reason,
                             const QDateTime &when) const {
    if (m_limit <= 0)
        return {};
    const QStringList kept = files();
    if (!kept.isEmpty()) {
        const LoadedImage newest = LoadImageFile(kept.first());
        if (newest.image && *newest.image == image)
            return {};
    }
    if (!QDir().mkpath(m_folder))
        return {FileError::CannotOpen, QStringLiteral("the folder cannot be made")};
    const auto nameAt = [&reason](const QDateTime &time) {
        return time.toString(kStampFormat) + QLatin1Char('_') + reason + QStringLiteral(".eep");
    };
    // Two copies within a millisecond, or a clock set back: the new copy
    // must still sort after the newest.
    QDateTime stamp = when;
    if (!kept.isEmpty()) {
        const QString newest = QFileInfo(kept.first()).fileName();
        if (nameAt(stamp) <= newest)
            stamp =
                QDateTime::fromString(newest.left(kStampFormat.size()), kStampFormat).addMSecs(1);
    }
    const FileResult saved = SaveImageFile(QDir(m_folder).filePath(nameAt(stamp)), image);
    if (saved.ok())
        prune();
    return saved;
}

void BackupStore::prune() const {
    const QStringList kept = files();
    for (const QString &path : kept.mid(m_limit))
        QFile::remove(path);
}

int ReadBackupLimit(const SettingsLocation &settings) {
    return GetIniInt(QStringLiteral("Backup"), QStringLiteral("Keep"), BackupStore::kDefaultLimit,
                     settings);
}

QString BackupFailureText(const BackupStore &store, const FileResult &result) {
    QString text = QStringLiteral("Backup failed: ") + QDir::toNativeSeparators(store.folder());
    if (!result.reason.isEmpty())
        text += QStringLiteral(": ") + result.reason;
    return text;
}

QString KeepTransferBackup(const CloneImage &image, const QString &reason,
                           const SettingsLocation &settings) {
    const BackupStore store(BackupStore::defaultFolder(), ReadBackupLimit(settings));
    const FileResult result = store.keep(image, reason);
    return result.ok() ? QString() : BackupFailureText(store, result);
}
