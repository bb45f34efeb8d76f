/*
 * Turns the result of a cable test into translated lines of text, a headline first and advice
 * after it where there is any. The verdict alone selects the branch, and the counts and times only
 * fill in the sentences. Nothing is measured or shown here.
 */
#include "app/cable_report.h"

#include "app/messages.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CableReport)
};

// The total is always result.sent, so callers pick only the count that suits their sentence:
// returned or changed.
QString ofSent(int count, const CableTestResult &result) {
    return Texts::tr("%1 of %2 bytes").arg(count).arg(result.sent);
}
}  // namespace

QStringList CableVerdictLines(const CableTestResult &result) {
    using Verdict = CableTestResult::Verdict;
    switch (result.verdict) {
        case Verdict::Echoes:
            // The round trip line names the fixed burst size, not result.sent, as the bytes its
            // time refers to.
            return {Texts::tr("The cable echoes correctly: %1 came back in order.")
                        .arg(ofSent(result.returned, result)),
                    Texts::tr("Round trip: %1 ms for %2 bytes, %3 ms of it on the wire.")
                        .arg(result.roundTripMs)
                        .arg(kCableTestBurst)
                        .arg(result.wireMs),
                    Texts::tr("If a transfer still fails, look at the radio: clone mode, "
                              "and the keys its steps name.")};
        case Verdict::Nothing:
            return {Texts::tr("Nothing comes back."),
                    Texts::tr("The cable is not plugged into the radio's DATA jack, this is "
                              "the wrong port, or a wire is broken. The echo works with the "
                              "radio off too, so nothing at all means the cable or the "
                              "port.")};
        case Verdict::Garbled:
            // With 64 bytes sent and 3 changed, the headline says "3 of 64 bytes" came back
            // changed. With none counted as changed, the returned count is given instead.
            return {result.changed > 0
                        ? Texts::tr("Garbled bytes: %1 came back changed.")
                              .arg(ofSent(result.changed, result))
                        : Texts::tr("Garbled bytes: %1 came back, not as they were sent.")
                              .arg(ofSent(result.returned, result)),
                    Texts::tr("The port runs at the wrong speed, or the adapter is noisy or "
                              "a copied chip; the port list under Radio > Other Port... "
                              "names the adapter.")};
        case Verdict::Lost:
            return {Texts::tr("Some bytes were lost: %1 came back.")
                        .arg(ofSent(result.returned, result)),
                    Texts::tr("A loose plug or a weak adapter: push the plugs home, and try "
                              "a USB socket of the computer itself rather than a hub.")};
        case Verdict::PortError:
            // The catalogue text and the port's detail are joined first and split afterwards, so a
            // line break in either one starts a new line of the report.
            return (CatalogueMessage(MsgCommPortError).text + result.portDetail)
                .split(QLatin1Char('\n'));
        case Verdict::Cancelled:
            return {Texts::tr("Cancelled")};
    }
    // Reached only by a value outside the cases above; the switch has no default, so compilers
    // that check enum switches can point out a missing verdict.
    return {};
}
