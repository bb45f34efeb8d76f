#include "app/file_commands.h"

#include "app/messages.h"
#include "image/image_file_format.h"

#include <QFile>
#include <QSaveFile>

namespace {
Dialogs::FileRequest fileRequest(const AppState &state, const QString &title) {
    return {title, QStringLiteral("EEPROM File(*.eep)"), state.document().rememberedFilePath(),
            state.programFolder()};
}

enum class ReadResult { Accepted, Refused, Unopenable };

ReadResult readInto(AppState &state, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unopenable;
    // Read at most one byte more than an image, so a huge file is refused cheaply.
    const QByteArray data = file.read(kImageFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Refused;
    const std::optional<CloneImage> image = DecodeImageFile(data);
    if (!image)
        return ReadResult::Refused;
    state.document().replace(*image);
    return ReadResult::Accepted;
}

}  // namespace

bool SaveImageTo(const QString &path, const CloneImage &image) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(EncodeImageFile(image)) == kImageFileSize && file.commit();
}

bool ReadImageFile(AppState &state, Dialogs &dialogs) {
    const QString path = dialogs.openFileName(fileRequest(state, QStringLiteral("File Open")));
    if (path.isEmpty())
        return false;
    state.document().setRememberedFilePath(path);
    for (;;) {
        switch (readInto(state, path)) {
            case ReadResult::Accepted:
                return true;
            case ReadResult::Unopenable:
                return false;
            case ReadResult::Refused:
                if (ShowMsg(dialogs, MsgFileReadError, path) != Dialogs::Retry)
                    return false;
        }
    }
}

bool WriteImageFile(AppState &state, Dialogs &dialogs) {
    const QString path = dialogs.saveFileName(fileRequest(state, QStringLiteral("File Save")));
    if (path.isEmpty())
        return false;
    while (!SaveImageTo(path, state.image())) {
        if (ShowMsg(dialogs, MsgFileWriteError, path) != Dialogs::Retry)
            return false;
    }
    state.document().setFileLoaded(false);
    state.document().setDataChanged(false);
    state.document().setRememberedFilePath(path);
    return true;
}

void OpenImageFileCommand(AppState &state, Dialogs &dialogs) {
    if (CheckAllClosed(state, dialogs))
        return;
    if (state.document().dataChanged() && ShowMsg(dialogs, MsgReadWithoutSaving) == Dialogs::Cancel)
        return;
    if (ReadImageFile(state, dialogs)) {
        if (!state.document().imagePresent()) {
            state.document().setImagePresent(true);
            state.EnableImageCommands();
        }
        state.document().setFileLoaded(true);
        state.document().setDataChanged(false);
    } else if (!state.document().imagePresent()) {
        state.DisableImageCommands();
        state.document().setFileLoaded(false);
    }
}

void SaveImageFileCommand(AppState &state, Dialogs &dialogs) {
    if (CheckAllClosed(state, dialogs))
        return;
    WriteImageFile(state, dialogs);
}
