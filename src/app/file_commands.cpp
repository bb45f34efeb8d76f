/*
 * Opens and saves image files, with the dialogs, the retry questions and the document's flags
 * around them. Both commands stop early when CheckAllClosed objects. Opening then asks about
 * unsaved changes, gets a path from the chooser or the file dialog, and puts the loaded image into
 * the document. Saving updates the document's path and flags only after a successful write.
 */
#include "app/file_commands.h"

#include "app/messages.h"
#include "image/image_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)
};
}  // namespace

// Image files beside the program, as always; where the program lies in a
// folder the user cannot write (installed under /usr), the user's documents.
QString FirstDialogFolder(const AppState &state) {
    const QString program = state.programFolder();
    if (!program.isEmpty() && QFileInfo(program).isWritable())
        return program;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString FileInFolder(const QString &path) {
    const QFileInfo file(path);
    return Texts::tr("%1 in %2").arg(file.fileName(), QDir::toNativeSeparators(file.path()));
}

namespace {
// Shared by open and save. The folder counts only while no file is remembered, since a preset path
// takes precedence.
Dialogs::FileRequest fileRequest(const AppState &state, const QString &title) {
    return {title, Texts::tr("EEPROM File(*.eep)"), state.document().rememberedFilePath(),
            FirstDialogFolder(state), QStringLiteral("eep")};
}

enum class ReadResult { Accepted, Refused, Unopenable };

ReadResult readInto(AppState &state, const QString &path) {
    const LoadedImage loaded = LoadImageFile(path);
    if (loaded.image) {
        state.document().replaceUndoably(Texts::tr("Open"), *loaded.image, path);
        return ReadResult::Accepted;
    }
    // A file that is gone or locked ends the command quietly; anything that
    // is there but is no image file is named to the user.
    const FileError error = loaded.result.error;
    return error == FileError::Missing || error == FileError::CannotOpen ? ReadResult::Unopenable
                                                                         : ReadResult::Refused;
}
}  // namespace

// A chooser, when given, replaces the file dialog; an empty path from either means cancelled.
bool ReadImageFile(AppState &state, Dialogs &dialogs, const ImageFileChooser &choose) {
    const QString path =
        choose ? choose() : dialogs.openFileName(fileRequest(state, Texts::tr("File Open")));
    if (path.isEmpty())
        return false;
    // Remembered before the read, so the next dialog offers this path even if the file is refused.
    state.document().setRememberedFilePath(path);
    for (;;) {
        switch (readInto(state, path)) {
            case ReadResult::Accepted:
                return true;
            case ReadResult::Unopenable:
                return false;
            case ReadResult::Refused:
                // Retry leaves the switch and the loop reads the same path again, without a second
                // file dialog.
                if (ShowMsg(dialogs, MsgFileReadError, path) != Dialogs::Retry)
                    return false;
        }
    }
}

bool WriteImageFile(AppState &state, Dialogs &dialogs) {
    const QString path = dialogs.saveFileName(fileRequest(state, Texts::tr("File Save")));
    if (path.isEmpty())
        return false;
    while (!SaveImageFile(path, state.image()).ok()) {
        if (ShowMsg(dialogs, MsgFileWriteError, path) != Dialogs::Retry)
            return false;
    }
    // Reached only after a successful write; a cancelled or abandoned save keeps the data-changed
    // flag as it was.
    state.document().setFileLoaded(false);
    state.document().setDataChanged(false);
    state.document().setRememberedFilePath(path);
    state.document().setSourceFile(path);
    return true;
}

void OpenImageFileCommand(AppState &state, Dialogs &dialogs, const ImageFileChooser &choose) {
    if (CheckAllClosed(state, dialogs))
        return;
    // The question appears only when there are unsaved changes, and only Cancel stops the command.
    if (state.document().dataChanged() && ShowMsg(dialogs, MsgReadWithoutSaving) == Dialogs::Cancel)
        return;
    if (ReadImageFile(state, dialogs, choose)) {
        // The flag is set after the read because replaceUndoably tests it: set earlier, it would
        // leave an undo step back to an image nobody opened.
        if (!state.document().imagePresent()) {
            state.document().setImagePresent(true);
            state.EnableImageCommands();
        }
        state.document().setFileLoaded(true);
        // Edits made before the open may have left this set, but the image now in hand equals its
        // file.
        state.document().setDataChanged(false);
    } else if (!state.document().imagePresent()) {
        // A failed or cancelled open with no image in hand keeps the image commands off. With one
        // in hand, that image and its flags stay.
        state.DisableImageCommands();
        state.document().setFileLoaded(false);
    }
}

bool SaveImageFileCommand(AppState &state, Dialogs &dialogs) {
    if (CheckAllClosed(state, dialogs))
        return false;
    return WriteImageFile(state, dialogs);
}
