#include "app/radio_check.h"

#include "app/missing_port.h"
#include "link/port_device.h"
#include "link/transfers.h"
#include "text/image_diff.h"

#include <QEventLoop>
#include <QTimer>

namespace {
const QString kTitle = QStringLiteral("Check the Radio");
// The radio must see the line let go after the upload before the editor
// takes it again; a person switching the radio off and on takes longer.
constexpr int kSettleMs = 300;

// A download's messages, without its completion: the comparison follows.
class CheckObserver : public MissingPortObserver {
public:
    using MissingPortObserver::MissingPortObserver;
    void showMessage(TransferMessage message, const QString &extra) override {
        if (message != TransferMessage::ReceiveCompleted)
            MissingPortObserver::showMessage(message, extra);
    }
};

void settle() {
    QEventLoop loop;
    QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

std::optional<QStringList> CheckRadio(CommLink &link, const QString &device, const CloneImage &sent,
                                      TransferObserver &observer, TransferGauge &gauge,
                                      CloneImage *received) {
    settle();
    gauge.SetGaugeTitle(kTitle);
    const std::optional<CloneImage> image = DownloadImage(link, device, sent, observer, gauge);
    if (!image)
        return std::nullopt;
    if (received)
        *received = *image;
    return ImageDifferences(sent, *image);
}

QString RadioCheckSummary(const QStringList &differences) {
    if (differences.isEmpty())
        return QStringLiteral("The radio holds exactly what was uploaded.");
    return QStringLiteral(
               "The radio holds something else than was uploaded: %1 (uploaded on "
               "the left, the radio's on the right):")
        .arg(differences.size() == 1 ? QStringLiteral("1 difference")
                                     : QStringLiteral("%1 differences").arg(differences.size()));
}

bool OfferRadioCheck(Dialogs &dialogs) {
    return dialogs.ask(kTitle,
                       QStringLiteral("The upload is complete. Check the radio: it sends its "
                                      "memory back and the editor compares it with what was "
                                      "uploaded."),
                       {}, {QStringLiteral("&Check the Radio"), QStringLiteral("Not Now")}) == 0;
}

bool RadioCheckCommand(AppState &state, Dialogs &dialogs, CommLink &link, const CloneImage &sent,
                       const GaugeFactory &makeGauge, const TransferBackup &backup) {
    const QString device = PortDeviceName(state.portNumber(), state.portName());
    CheckObserver observer(dialogs, state, link);
    CloneImage received;
    const std::optional<QStringList> differences =
        CheckRadio(link, device, sent, observer, *makeGauge(), &received);
    state.setMainWindowEnabled(true);
    if (observer.portMissing())
        OfferPortList(state, dialogs, device);
    if (!differences)
        return false;
    if (backup)
        backup(received, QStringLiteral("download"));
    dialogs.report(kTitle, RadioCheckSummary(*differences), *differences);
    return differences->isEmpty();
}
