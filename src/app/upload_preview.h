#pragma once

#include "app/dialogs.h"
#include "app/settings.h"
#include "image/clone_image.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

// What an upload will change on the radio. The radio's memory is known from
// the newest download backup; the upload replaces the streamed bytes of it
// with those of the image as it is sent (after the pre-upload fix-up), and
// the lines are those of Compare With between the two.
struct UploadPreview {
    std::optional<QDateTime> downloadTime;  // none: no download backup
    QStringList lines;
    // "Compared with the download of 2026-12-16 14:46: 3 changes on the
    // radio.", or that there is no download to compare with.
    QString summary;
};
UploadPreview PreviewUpload(const CloneImage &image, const QString &backupFolder);

// Whether the editor shows the preview before an upload: "UPLOAD_PREVIEW"
// in the settings file's "Main" section, on unless 0.
bool UploadPreviewEnabled(const SettingsLocation &settings);

// Shows the preview's lines with Upload and Cancel; true for Upload. Without
// a download backup there is nothing to show and the upload goes on.
bool ConfirmUpload(Dialogs &dialogs, const UploadPreview &preview);
