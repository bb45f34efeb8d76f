#include "app/cable_report.h"

#include "app/messages.h"

namespace {
QString ofSent(int count, const CableTestResult &result) {
    return QStringLiteral("%1 of %2 bytes").arg(count).arg(result.sent);
}
}  // namespace

QStringList CableVerdictLines(const CableTestResult &result) {
    using Verdict = CableTestResult::Verdict;
    switch (result.verdict) {
        case Verdict::Echoes:
            return {QStringLiteral("The cable echoes correctly: %1 came back in order.")
                        .arg(ofSent(result.returned, result)),
                    QStringLiteral("Round trip: %1 ms for %2 bytes, %3 ms of it on the wire.")
                        .arg(result.roundTripMs)
                        .arg(kCableTestBurst)
                        .arg(result.wireMs),
                    QStringLiteral("If a transfer still fails, look at the radio: clone mode, "
                                   "and the keys its steps name.")};
        case Verdict::Nothing:
            return {QStringLiteral("Nothing comes back."),
                    QStringLiteral("The cable is not plugged into the radio's DATA jack, this is "
                                   "the wrong port, or a wire is broken. The echo works with the "
                                   "radio off too, so nothing at all means the cable or the "
                                   "port.")};
        case Verdict::Garbled:
            return {result.changed > 0
                        ? QStringLiteral("Garbled bytes: %1 came back changed.")
                              .arg(ofSent(result.changed, result))
                        : QStringLiteral("Garbled bytes: %1 came back, not as they were sent.")
                              .arg(ofSent(result.returned, result)),
                    QStringLiteral("The port runs at the wrong speed, or the adapter is noisy or "
                                   "a copied chip; the port list under Radio > Other Port... "
                                   "names the adapter.")};
        case Verdict::Lost:
            return {QStringLiteral("Some bytes were lost: %1 came back.")
                        .arg(ofSent(result.returned, result)),
                    QStringLiteral("A loose plug or a weak adapter: push the plugs home, and try "
                                   "a USB socket of the computer itself rather than a hub.")};
        case Verdict::PortError:
            return (CatalogueMessage(MsgCommPortError).text + result.portDetail)
                .split(QLatin1Char('\n'));
        case Verdict::Cancelled:
            return {QStringLiteral("Cancelled")};
    }
    return {};
}
