#include "link/cable_test.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {
constexpr int kPatternSize = 256;  // every byte value once
constexpr int kBurstSize = kCableTestBurst;
constexpr int kByteMicroseconds = 11 * 1000000 / 9600;  // start, 8 data, 2 stop bits

QByteArray pattern() {
    QByteArray bytes(kPatternSize, '\0');
    // Alternating ends of the range, so that a stuck bit or a wrong speed
    // shows on the first burst.
    for (int i = 0; i < kPatternSize; ++i)
        bytes[i] = char(i % 2 ? 255 - i / 2 : i / 2);
    return bytes;
}

// Whether `back` is `sent` with some bytes left out, in the same order.
bool isInOrderPart(const QByteArray &back, const QByteArray &sent) {
    qsizetype from = 0;
    for (char byte : back) {
        from = sent.indexOf(byte, from);
        if (from < 0)
            return false;
        ++from;
    }
    return true;
}

// The echo of one burst, as much of it as comes back in time.
QByteArray echoOf(CommLink &link) {
    QByteArray back;
    link.enableRecvTimer();
    while (back.size() < kBurstSize) {
        QByteArray byte;
        if (!link.CommRecv(byte, 1))
            break;
        back += byte;
    }
    link.disableRecvTimer();
    return back;
}

CableTestResult::Verdict judge(const QByteArray &sent, const QByteArray &back, bool firstBurst) {
    using Verdict = CableTestResult::Verdict;
    if (back == sent)
        return Verdict::Echoes;
    if (back.isEmpty())
        return firstBurst ? Verdict::Nothing : Verdict::Lost;
    if (back.size() < sent.size() && isInOrderPart(back, sent))
        return Verdict::Lost;
    return Verdict::Garbled;
}

int changedBytes(const QByteArray &sent, const QByteArray &back) {
    int changed = 0;
    for (qsizetype i = 0; i < sent.size(); ++i)
        changed += back[i] != sent[i] ? 1 : 0;
    return changed;
}
}  // namespace

CableTestResult TestCable(CommLink &link, const QString &device) {
    using Verdict = CableTestResult::Verdict;
    CableTestResult result;
    link.clearTransferFlags();
    link.disableRecvTimer();
    if (!link.CommOpen(device)) {
        result.openFailure = link.openFailure();
        result.portDetail = link.openFailureDetail();
        return result;
    }
    const QByteArray bytes = pattern();
    result.verdict = Verdict::Echoes;
    for (int from = 0; from < kPatternSize && result.verdict == Verdict::Echoes;
         from += kBurstSize) {
        const QByteArray sent = bytes.mid(from, kBurstSize);
        QElapsedTimer clock;
        clock.start();
        if (!link.CommSend(sent)) {
            result.verdict = Verdict::PortError;
            break;
        }
        result.sent += int(sent.size());
        const QByteArray back = echoOf(link);
        if (link.cancelFlag()) {
            result.verdict = Verdict::Cancelled;
            break;
        }
        result.returned += int(back.size());
        result.verdict = judge(sent, back, from == 0);
        if (result.verdict == Verdict::Garbled && back.size() == sent.size())
            result.changed += changedBytes(sent, back);
        if (back.size() == sent.size())
            result.roundTripMs = std::max(result.roundTripMs, int(clock.elapsed()));
    }
    result.wireMs = kBurstSize * kByteMicroseconds / 1000;
    // A line that failed on the way (an adapter pulled out) is no verdict
    // on the cable.
    if (!link.CommClose() && result.verdict != Verdict::Cancelled)
        result.verdict = Verdict::PortError;
    return result;
}
