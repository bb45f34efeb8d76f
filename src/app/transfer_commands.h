#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "link/comm_link.h"
#include "link/transfer_gauge.h"
#include "link/transfer_observer.h"

#include <functional>
#include <memory>

// Shows a transfer's messages from the catalogue through `dialogs`; with a
// `state`, the main window follows the transfer's enabling too.
class DialogsTransferObserver : public TransferObserver {
public:
    explicit DialogsTransferObserver(Dialogs &dialogs, AppState *state = nullptr)
        : m_dialogs(dialogs), m_state(state) {}
    void showMessage(TransferMessage message, const QString &extra) override;
    // The catalogue's text, with what happened and what to do under it.
    void showFailure(TransferMessage message, const TransferStop &stop) override;
    void setMainWindowEnabled(bool enabled) override;

private:
    Dialogs &m_dialogs;
    AppState *m_state;
};

// Radio > Download and Radio > Upload on the port that `state` names:
// refused while a conflicting child window is open, a fresh gauge for each
// transfer, and the main window enabled at the end (the window then takes
// the focus).
//
// A download over unsaved changes asks first, and Cancel ends it there. A
// complete download replaces the streamed bytes of the clone image as one
// undo step, "Download"; a failed or cancelled one leaves it byte for byte
// as it was.
// An upload is refused, before anything is sent, for an image whose memory
// divide words describe no split the radio could hold. Once the user pressed
// OK and the port is open, the pre-upload fix-up is made to the clone image
// and stays there whatever the outcome.
//
// `backup`, when given, gets the image of a completed download ("download")
// and the prepared image an upload is about to send ("upload"), to keep a
// copy of. `beforeUpload`, when given, sees the image before the upload
// dialog opens and may call the upload off (false).
//
// A port that is not there (an adapter unplugged) is told as such, with
// the port list to choose another, instead of "Communication Port Error".

// What a failed transfer did and what to do next, as a line under its
// message: where it stopped; after a broken upload, that the radio holds a
// partly written memory.
QString TransferFailureNote(TransferMessage message, const TransferStop &stop);

enum class TransferOutcome {
    NotStarted,  // refused, or the user answered Cancel to a question
    Completed,
    Cancelled,
    Failed,
};

using GaugeFactory = std::function<std::unique_ptr<TransferGauge>()>;
using TransferBackup = std::function<void(const CloneImage &image, const QString &reason)>;
using UploadCheck = std::function<bool(const CloneImage &image)>;
TransferOutcome DownloadCommand(AppState &state, Dialogs &dialogs, CommLink &link,
                                const GaugeFactory &makeGauge, const TransferBackup &backup = {});
bool UploadCommand(AppState &state, Dialogs &dialogs, CommLink &link, const GaugeFactory &makeGauge,
                   const TransferBackup &backup = {}, const UploadCheck &beforeUpload = {});
