#include "app/transfer_commands.h"

#include "app/messages.h"
#include "app/missing_port.h"
#include "image/upload_fixup.h"
#include "link/clone_stream.h"
#include "link/port_device.h"
#include "link/transfers.h"

namespace {
static_assert(int(TransferMessage::CommPortError) == MsgCommPortError);
static_assert(int(TransferMessage::IdMismatch) == MsgIdMismatch);
static_assert(int(TransferMessage::ReceiveDataError) == MsgReceiveDataError);
static_assert(int(TransferMessage::ReceiveCompleted) == MsgReceiveCompleted);
static_assert(int(TransferMessage::CommunicationError) == MsgCommunicationError);
static_assert(int(TransferMessage::DataSendError) == MsgDataSendError);
static_assert(int(TransferMessage::SendCompleted) == MsgSendCompleted);

const QString kPartlyWritten = QStringLiteral(
    "The radio now holds a partly written memory: upload the whole image again "
    "before you use the radio.");

QString portDevice(const AppState &state) {
    return PortDeviceName(state.portNumber(), state.portName());
}

// The one place where a download replaces the application's image: one
// step that Undo takes back, to the image (and the edits) in hand before.
void putDownloadedImage(AppState &state, const CloneImage &image) {
    ImageDocument &document = state.document();
    document.replaceUndoably(QStringLiteral("Download"), image, QString());
    if (!document.imagePresent()) {
        document.setImagePresent(true);
        state.EnableImageCommands();
    }
}

// The one place where the pre-upload fix-up changes the application's image:
// an edit that can be undone, but no change of the user's.
CloneImage prepareApplicationImage(AppState &state) {
    state.document().edit(QStringLiteral("Prepare upload"), PrepareUpload,
                          ImageDocument::MarkChanged::No);
    return state.image();
}
}  // namespace

QString TransferFailureNote(TransferMessage message, const TransferStop &stop) {
    const QString block = QString::number(stop.dataBlock + 1);
    switch (message) {
        case TransferMessage::ReceiveDataError:
            if (stop.dataBlock < 0)
                return QStringLiteral(
                    "No memory data came from the radio. Check that the clone cable sits in the "
                    "radio's DATA jack and in this computer, that the Radio menu names the "
                    "cable's port, and that the radio is in clone mode with [TONE] pressed. The "
                    "image in the editor is unchanged.");
            return QStringLiteral(
                       "The radio stopped sending at data block %1 of %2. The image in "
                       "the editor is unchanged; check that the cable sits firmly and "
                       "download again from step 1.")
                .arg(block)
                .arg(CloneStream::kDataBlocks);
        case TransferMessage::CommunicationError:
            if (stop.cancelled)
                return QStringLiteral("The upload was cancelled before any data block was sent.");
            return QStringLiteral(
                "The radio did not take the start of the upload, so no data block was sent. Check "
                "the clone cable and the port, and that the radio waits in clone mode with [REV] "
                "pressed.");
        case TransferMessage::DataSendError:
            return (stop.cancelled
                        ? QStringLiteral("The upload was cancelled at data block %1 of %2.")
                        : QStringLiteral("The radio did not acknowledge data block %1 of %2."))
                       .arg(block)
                       .arg(CloneStream::kDataBlocks) +
                   QLatin1Char(' ') + kPartlyWritten;
        default:
            return QString();
    }
}

void DialogsTransferObserver::showMessage(TransferMessage message, const QString &extra) {
    ShowMsg(m_dialogs, int(message), extra);
}

void DialogsTransferObserver::showFailure(TransferMessage message, const TransferStop &stop) {
    ShowMsg(m_dialogs, int(message), QString(), TransferFailureNote(message, stop));
}

void DialogsTransferObserver::setMainWindowEnabled(bool enabled) {
    if (m_state)
        m_state->setMainWindowEnabled(enabled);
}

TransferOutcome DownloadCommand(AppState &state, Dialogs &dialogs, CommLink &link,
                                const GaugeFactory &makeGauge, const TransferBackup &backup) {
    if (CheckAllClosed(state, dialogs))
        return TransferOutcome::NotStarted;
    if (state.document().dataChanged() &&
        ShowMsg(dialogs, MsgDownloadWithoutSaving) == Dialogs::Cancel)
        return TransferOutcome::NotStarted;
    MissingPortObserver observer(dialogs, state, link);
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
