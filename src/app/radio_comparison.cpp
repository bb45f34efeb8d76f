/*
 * Compares the radio's memory with an uploaded image and words the dialogs around it. CheckRadio()
 * waits, downloads and returns the list of differences, which RadioCheckSummary() turns into a
 * sentence. Showing the result is left to the caller.
 */
#include "app/radio_comparison.h"

#include "link/transfers.h"
#include "text/image_diff.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RadioComparison)
};

// The radio must see the line let go after the upload before the editor
// takes it again; a person switching the radio off and on takes longer.
constexpr int kSettleMs = 300;

// Waits in a local event loop, so the windows go on repainting and reacting; a plain sleep would
// freeze them.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

QString RadioCheckTitle() {
    return Texts::tr("Check the Radio");
}

std::optional<QStringList> CheckRadio(CommLink &link, const QString &device, const CloneImage &sent,
                                      TransferObserver &observer, TransferGauge &gauge,
                                      CloneImage *received) {
    settle();
    gauge.SetGaugeTitle(RadioCheckTitle());
    // `sent` goes in as the base of the download: bytes the radio does not send keep its values
    // and so cannot show up as differences.
    const std::optional<CloneImage> image = DownloadImage(link, device, sent, observer, gauge);
    if (!image)
        return std::nullopt;
    // Stays untouched when the download fails.
    if (received)
        *received = *image;
    return ImageDifferences(sent, *image);
}

QString RadioCheckSummary(const QStringList &differences) {
    if (differences.isEmpty())
        return Texts::tr("The radio holds exactly what was uploaded.");
    // The inner text is filled in first and then put in place of %1: one entry gives "1
    // difference", three give "3 differences".
    return Texts::tr(
               "The radio holds something else than was uploaded: %1 (uploaded on "
               "the left, the radio's on the right):")
        .arg(differences.size() == 1 ? Texts::tr("1 difference")
                                     : Texts::tr("%1 differences").arg(differences.size()));
}

// Button 0 is "Check the Radio"; any other answer counts as no.
bool OfferRadioCheck(Dialogs &dialogs) {
    return dialogs.ask(RadioCheckTitle(),
                       Texts::tr("The upload is complete. Check the radio: it sends its "
                                 "memory back and the editor compares it with what was "
                                 "uploaded."),
                       {}, {Texts::tr("&Check the Radio"), Texts::tr("Not Now")}) == 0;
}
