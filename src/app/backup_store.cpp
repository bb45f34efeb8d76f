#include "app/backup_store.h"

#include "app/ini_file.h"
#include "image/image_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BackupStore)
};

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
// More copies in one millisecond for one reason than this is no backup.
constexpr int kMaxNumber = 1000;

// "STAMP_REASON.eep", or "STAMP_REASON-N.eep" for the Nth copy of the same
// millisecond.
const QRegularExpression &backupName() {
    static const QRegularExpression name(QStringLiteral(
        "^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d-\\d{3})_[a-z]+(?:-([1-9]\\d{0,3}))?\\.eep$"));
    return name;
}

struct BackupName {
    QString stamp;
    int number = 1;
    QString name;

    bool operator<(const BackupName &other) const {
        return std::tie(stamp, number, name) < std::tie(other.stamp, other.number, other.name);
    }
};

// A name of that form without a real time in it is no copy of ours.
std::optional<BackupName> parseBackupName(const QString &name) {
    const QRegularExpressionMatch match = backupName().match(name);
    if (!match.hasMatch() || !QDateTime::fromString(match.captured(1), kStampFormat).isValid())
        return std::nullopt;
    const QString number = match.captured(2);
    return BackupName{match.captured(1), number.isEmpty() ? 1 : number.toInt(), name};
}

// "upload" for "..._upload.eep" and "..._upload-2.eep".
QString purposeOf(const QString &path) {
    return QFileInfo(path)
        .completeBaseName()
        .section(QLatin1Char('_'), -1)
        .section(QLatin1Char('-'), 0, 0);
}

QString numbered(const QString &base, int number) {
    return base + (number > 1 ? QStringLiteral("-%1").arg(number) : QString()) +
           QStringLiteral(".eep");
}
}  // namespace

QString BackupStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("backups"));
}

QStringList BackupStore::files() const {
    const QDir folder(m_folder);
    QList<BackupName> names;
    for (const QString &name : folder.entryList({QStringLiteral("*.eep")}, QDir::Files)) {
        if (const std::optional<BackupName> parsed = parseBackupName(name))
            names << *parsed;
    }
    std::sort(names.begin(), names.end());
    QStringList paths;
    for (auto name = names.crbegin(); name != names.crend(); ++name)
        paths << folder.filePath(name->name);
    return paths;
}

FileResult BackupStore::keep(const CloneImage &image, const QString &reason,
                             const QDateTime &when) const {
    if (m_limit <= 0)
        return {};
    const QStringList kept = files();
    // A download that brings back the image just uploaded is news all the
    // same: the radio holds it.
    if (!kept.isEmpty() && !(reason == QLatin1String("download") &&
                             purposeOf(kept.first()) == QLatin1String("upload"))) {
        const LoadedImage newest = LoadImageFile(kept.first());
        if (newest.image && *newest.image == image)
            return {};
    }
    if (!QDir().mkpath(m_folder))
        return {FileError::CannotOpen, Texts::tr("the folder cannot be made")};
    // Named by its own time alone, whatever the other names say; a name is
    // claimed by creating it, so no copy ever replaces another, even one
    // made in the same millisecond by another program.
    const QString base = when.toString(kStampFormat) + QLatin1Char('_') + reason;
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString path = QDir(m_folder).filePath(numbered(base, number));
        QFile claim(path);
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo taken(path);
            if (taken.exists() || taken.isSymLink())
                continue;
            return {FileError::CannotOpen, claim.errorString()};
        }
        claim.close();
        const FileResult saved = SaveImageFile(path, image);
        if (!saved.ok()) {
            QFile::remove(path);
            return saved;
        }
        prune(path);
        return saved;
    }
    return {FileError::CannotOpen, Texts::tr("no free name for ") + base};
}

// The copy just made stays even when a clock set back dates it before the
// others.
void BackupStore::prune(const QString &newest) const {
    QStringList others = files();
    others.removeAll(newest);
    for (const QString &path : others.mid(m_limit - 1))
        QFile::remove(path);
}

BackupLimit ReadBackupLimit(const SettingsLocation &settings) {
    const std::optional<QString> value =
        IniFile(settings.path, settings.fallback)
            .value(QStringLiteral("Backup"), QStringLiteral("Keep"));
    if (!value)
        return {BackupStore::kDefaultLimit, QString()};
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Read as the other numbers are, "-5", "abc" or an empty value would be 0
    // and turn the backups off unseen.
    if (value->isEmpty() || !std::all_of(value->begin(), value->end(), digit))
        return {BackupStore::kDefaultLimit, Texts::tr("Keep=%1 is no number: %2 backups kept")
                                                .arg(*value)
                                                .arg(BackupStore::kDefaultLimit)};
    bool fits = false;
    const int copies = value->toInt(&fits);
    return {fits ? copies : std::numeric_limits<int>::max(), QString()};
}

QString BackupFailureText(const BackupStore &store, const FileResult &result) {
    QString text = Texts::tr("Backup failed: ") + QDir::toNativeSeparators(store.folder());
    if (!result.reason.isEmpty())
        text += QStringLiteral(": ") + result.reason;
    return text;
}

QString KeepTransferBackup(const CloneImage &image, const QString &reason,
                           const SettingsLocation &settings) {
    const BackupStore store(BackupStore::defaultFolder(), ReadBackupLimit(settings).copies);
    const FileResult result = store.keep(image, reason);
    return result.ok() ? QString() : BackupFailureText(store, result);
}
