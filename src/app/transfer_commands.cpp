/*
 * Runs a download or an upload between the radio and the application's image, from the first
 * refusals to the outcome given back. Both commands check everything that can stop them first,
 * then hand the link, a message observer and a new gauge to the transfer. Afterwards they enable
 * the main window before a missing port is dealt with. The image in the state changes through two
 * helpers only, one for each direction.
 */
#include "app/transfer_commands.h"

#include "app/messages.h"
#include "app/missing_port.h"
#include "image/upload_fixup.h"
#include "link/port_device.h"
#include "link/transfers.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TransferCommands)
};

QString portDevice(const AppState &state) {
    return PortDeviceName(state.portNumber(), state.portName());
}

// The one place where a download replaces the application's image: one
// step that Undo takes back, to the image (and the edits) in hand before.
void putDownloadedImage(AppState &state, const CloneImage &image) {
    ImageDocument &document = state.document();
    document.replaceUndoably(Texts::tr("Download"), image, QString());
    // Runs only when no image was present before, so a later download leaves the commands as they
    // are.
    if (!document.imagePresent()) {
        document.setImagePresent(true);
        state.EnableImageCommands();
    }
}

// The one place where the pre-upload fix-up changes the application's image:
// an edit that can be undone, but no change of the user's.
CloneImage prepareApplicationImage(AppState &state) {
    state.document().edit(Texts::tr("Prepare upload"), PrepareUpload,
                          ImageDocument::MarkChanged::No);
    return state.image();
}
}  // namespace

TransferOutcome DownloadCommand(AppState &state, Dialogs &dialogs, CommLink &link,
                                const GaugeFactory &makeGauge, const TransferBackup &backup) {
    if (CheckAllClosed(state, dialogs))
        return TransferOutcome::NotStarted;
    // The question comes up only for unsaved changes; the left operand skips it otherwise.
    if (state.document().dataChanged() &&
        ShowMsg(dialogs, MsgDownloadWithoutSaving) == Dialogs::Cancel)
        return TransferOutcome::NotStarted;
    MissingPortObserver observer(dialogs, state, link);
    // The image in hand goes in as an argument and the result comes back separately, so a transfer
    // without a result leaves the state's image alone.
    const std::optional<CloneImage> image =
        DownloadImage(link, portDevice(state), state.image(), observer, *makeGauge());
    if (image) {
        putDownloadedImage(state, *image);
        if (backup)
            backup(*image, QStringLiteral("download"));
    }
    state.setMainWindowEnabled(true);
    if (observer.portMissing())
        OfferPortList(state, dialogs, portDevice(state));
    if (image)
        return TransferOutcome::Completed;
    // No image came back, so the link's cancel flag alone separates a cancelled transfer from a
    // failed one.
    return link.cancelFlag() ? TransferOutcome::Cancelled : TransferOutcome::Failed;
}

bool UploadCommand(AppState &state, Dialogs &dialogs, CommLink &link, const GaugeFactory &makeGauge,
                   const TransferBackup &backup, const UploadCheck &beforeUpload) {
    if (CheckUploadClosed(state, dialogs))
        return false;
    if (!IsValidMemoryDivide(state.image())) {
        ShowInvalidDivideMsg(dialogs);
        return false;
    }
    if (beforeUpload && !beforeUpload(state.image()))
        return false;
    MissingPortObserver observer(dialogs, state, link);
    // Passed as a callback, not called here, so that the fix-up and the backup wait until the
    // transfer asks for the image. Backup and radio get the same prepared copy.
    const auto prepared = [&state, &backup] {
        const CloneImage image = prepareApplicationImage(state);
        if (backup)
            backup(image, QStringLiteral("upload"));
        return image;
    };
    const bool sent = UploadImage(link, portDevice(state), prepared, observer, *makeGauge());
    state.setMainWindowEnabled(true);
    if (observer.portMissing())
        OfferPortList(state, dialogs, portDevice(state));
    return sent;
}
