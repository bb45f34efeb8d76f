#include "app/radio_comparison.h"

#include "link/transfers.h"
#include "text/image_diff.h"

#include <QEventLoop>
#include <QTimer>

const QString kRadioCheckTitle = QStringLiteral("Check the Radio");

namespace {
// The radio must see the line let go after the upload before the editor
// takes it again; a person switching the radio off and on takes longer.
constexpr int kSettleMs = 300;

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
    gauge.SetGaugeTitle(kRadioCheckTitle);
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
    return dialogs.ask(kRadioCheckTitle,
                       QStringLiteral("The upload is complete. Check the radio: it sends its "
                                      "memory back and the editor compares it with what was "
                                      "uploaded."),
                       {}, {QStringLiteral("&Check the Radio"), QStringLiteral("Not Now")}) == 0;
}
