/*
 * Works out what an upload would alter on the radio and asks the user to go on. The latest
 * readable download backup stands in for the radio's memory. The image is prepared as for a real
 * upload, its streamed bytes are laid over that backup, and the two states are compared. The
 * result carries the lines and a summary to the confirmation.
 */
#include "app/upload_preview.h"

#include "app/backup_store.h"
#include "image/image_file.h"
#include "image/upload_fixup.h"
#include "link/clone_stream.h"
#include "text/image_diff.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UploadPreview)
};

struct KeptDownload {
    QDateTime time;
    CloneImage image;
};

// The newest copy a download left that can still be read, by the time in
// its name ("2026-12-16_14-46-53-123_download.eep").
std::optional<KeptDownload> newestDownload(const QString &folder) {
    // The first group takes the time alone; an optional number such as "-2" after "_download"
    // still matches but stays out of the time. Upload backups don't match.
    static const QRegularExpression name(QStringLiteral(
        "^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d-\\d{3})_download(-\\d+)?\\.eep$"));
    for (const QString &path : BackupStore(folder, BackupStore::kDefaultLimit).files()) {
        const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
        if (!match.hasMatch())
            continue;
        // A copy that fails to load is passed over and the next one tried. The first that loads
        // ends the search, so the result depends on files() listing the newest first.
        const LoadedImage loaded = LoadImageFile(path);
        if (loaded.image)
            return KeptDownload{
                QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz")),
                *loaded.image};
    }
    return std::nullopt;
}

QString changesText(qsizetype count) {
    return count == 1 ? Texts::tr("1 change") : Texts::tr("%1 changes").arg(count);
}
}  // namespace

UploadPreview PreviewUpload(const CloneImage &image, const QString &backupFolder) {
    const std::optional<KeptDownload> download = newestDownload(backupFolder);
    if (!download)
        return {std::nullopt,
                {},
                Texts::tr("No download backup to compare with: what the upload changes "
                          "on the radio is not known.")};
    // The fix-up changes its argument, so it works on a copy and the caller's image stays as it
    // was.
    CloneImage sent = image;
    PrepareUpload(sent);
    // Starting from the download keeps the bytes outside the stream equal on both sides, so they
    // can't show up as changes.
    CloneImage onRadio = download->image;
    CloneStream::copyStreamedBytes(sent, onRadio);
    UploadPreview preview{download->time, ImageDifferences(download->image, onRadio), QString()};
    const QString compared = Texts::tr("Compared with the download of %1")
                                 .arg(download->time.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    preview.summary =
        preview.lines.isEmpty()
            ? compared + Texts::tr(": the radio holds this image already.")
            : compared + Texts::tr(": %1 on the radio.").arg(changesText(preview.lines.size()));
    return preview;
}

bool UploadPreviewEnabled(const SettingsLocation &settings) {
    return GetIniInt(QStringLiteral("Main"), QStringLiteral("UPLOAD_PREVIEW"), 1, settings) != 0;
}

bool ConfirmUpload(Dialogs &dialogs, const UploadPreview &preview) {
    if (!preview.downloadTime)
        return true;
    // The answer is the button's index: 0 is Upload, and any other value calls the upload off.
    return dialogs.ask(Texts::tr("Upload"), preview.summary, preview.lines,
                       {Texts::tr("&Upload"), Texts::tr("Cancel")}) == 0;
}
