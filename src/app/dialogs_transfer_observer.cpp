/*
 * Shows a transfer's outcome as message boxes. The message's value is itself the catalogue number,
 * so both show methods pass it on with a plain cast. For a failure, TransferFailureNote first
 * builds a line of advice from the message and from where and how the transfer stopped, and
 * ShowMsg gets it as its last argument.
 */
#include "app/dialogs_transfer_observer.h"

#include "app/messages.h"
#include "link/clone_stream.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TransferNotes)
};

// The casts in the show methods rely on these equalities; a renumbering on one side stops the
// build here instead of showing another message's text.
static_assert(int(TransferMessage::CommPortError) == MsgCommPortError);
static_assert(int(TransferMessage::IdMismatch) == MsgIdMismatch);
static_assert(int(TransferMessage::ReceiveDataError) == MsgReceiveDataError);
static_assert(int(TransferMessage::ReceiveCompleted) == MsgReceiveCompleted);
static_assert(int(TransferMessage::CommunicationError) == MsgCommunicationError);
static_assert(int(TransferMessage::DataSendError) == MsgDataSendError);
static_assert(int(TransferMessage::SendCompleted) == MsgSendCompleted);

// Only marked for translation here and translated when a note is built. The context must equal the
// one in Texts, or the lookup misses it.
const char kPartlyWritten[] =
    QT_TRANSLATE_NOOP("TransferNotes",
                      "The radio now holds a partly written memory: upload the whole image again "
                      "before you use the radio.");
}  // namespace

QString TransferFailureNote(TransferMessage message, const TransferStop &stop) {
    // The index counts from 0 and the text from 1, so a stop at index 0 reads "data block 1".
    const QString block = QString::number(stop.dataBlock + 1);
    switch (message) {
        case TransferMessage::ReceiveDataError:
            // A negative index means that not even the first block arrived, so this text names no
            // block.
            if (stop.dataBlock < 0)
                return Texts::tr(
                    "No memory data came from the radio. Check that the clone cable sits in the "
                    "radio's DATA jack and in this computer, that the Radio menu names the "
                    "cable's port, and that the radio is in clone mode with [TONE] pressed. The "
                    "image in the editor is unchanged.");
            return Texts::tr(
                       "The radio stopped sending at data block %1 of %2. The image in "
                       "the editor is unchanged; check that the cable sits firmly and "
                       "download again from step 1.")
                .arg(block)
                .arg(CloneStream::kDataBlocks);
        case TransferMessage::CommunicationError:
            if (stop.cancelled)
                return Texts::tr("The upload was cancelled before any data block was sent.");
            return Texts::tr(
                "The radio did not take the start of the upload, so no data block was sent. Check "
                "the clone cable and the port, and that the radio waits in clone mode with [REV] "
                "pressed.");
        case TransferMessage::DataSendError:
            // Cancelled or not acknowledged, the upload had already reached the data blocks, so
            // both texts end with the warning.
            return (stop.cancelled
                        ? Texts::tr("The upload was cancelled at data block %1 of %2.")
                        : Texts::tr("The radio did not acknowledge data block %1 of %2."))
                       .arg(block)
                       .arg(CloneStream::kDataBlocks) +
                   QLatin1Char(' ') + Texts::tr(kPartlyWritten);
        // An empty note leaves the message without advice.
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
