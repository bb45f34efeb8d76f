#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/dialogs_transfer_observer.h"
#include "link/comm_link.h"
#include "link/transfer_gauge.h"

#include <functional>
#include <memory>

// A transfer's messages through the dialogs, and the main window following
// the transfer's enabling.
class StateTransferObserver : public DialogsTransferObserver {
public:
    StateTransferObserver(Dialogs &dialogs, AppState &state)
        : DialogsTransferObserver(dialogs), m_state(state) {}
    void setMainWindowEnabled(bool enabled) override { m_state.setMainWindowEnabled(enabled); }

private:
    AppState &m_state;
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
