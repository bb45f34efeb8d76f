#pragma once

#include "app/dialogs.h"
#include "link/transfer_observer.h"

// What a failed transfer did and what to do next, as a line under its
// message: where it stopped; after a broken upload, that the radio holds a
// partly written memory.
QString TransferFailureNote(TransferMessage message, const TransferStop &stop);

// Shows a transfer's messages from the catalogue through `dialogs`; there is
// no main window to enable (the windows' transfers make it follow).
class DialogsTransferObserver : public TransferObserver {
public:
    explicit DialogsTransferObserver(Dialogs &dialogs) : m_dialogs(dialogs) {}
    void showMessage(TransferMessage message, const QString &extra) override;
    // The catalogue's text, with what happened and what to do under it.
    void showFailure(TransferMessage message, const TransferStop &stop) override;
    void setMainWindowEnabled(bool) override {}

private:
    Dialogs &m_dialogs;
};
