/*
 * Runs the check of an upload for the window: download, offer of another port if needed, backup,
 * report. The observer holds back the completion message and notes a missing port, so the dialogs
 * for these come after the download has returned.
 */
#include "app/radio_check.h"

#include "app/missing_port.h"
#include "link/port_device.h"

namespace {
// A download's messages, without its completion: the comparison follows.
class CheckObserver : public MissingPortObserver {
public:
    using MissingPortObserver::MissingPortObserver;
    void showMessage(TransferMessage message, const QString &extra) override {
        if (message != TransferMessage::ReceiveCompleted)
            MissingPortObserver::showMessage(message, extra);
    }
};
}  // namespace

bool RadioCheckCommand(AppState &state, Dialogs &dialogs, CommLink &link, const CloneImage &sent,
                       const GaugeFactory &makeGauge, const TransferBackup &backup) {
    // Taken before the transfer, so the message names the port that was tried.
    const QString device = PortDeviceName(state.portNumber(), state.portName());
    CheckObserver observer(dialogs, state, link);
    CloneImage received;
    const std::optional<QStringList> differences =
        CheckRadio(link, device, sent, observer, *makeGauge(), &received);
    // Comes before the early return, so the window is usable again after a failed download too.
    state.setMainWindowEnabled(true);
    if (observer.portMissing())
        OfferPortList(state, dialogs, device);
    // No value means no comparison took place; an empty list means a match. `received` is filled
    // just in the second case, so the backup must wait until here.
    if (!differences)
        return false;
    if (backup)
        backup(received, QStringLiteral("download"));
    dialogs.report(RadioCheckTitle(), RadioCheckSummary(*differences), *differences);
    return differences->isEmpty();
}
