#include "freq/frequency_text.h"

namespace {
constexpr int kMegahertzDecimals = 6;
// Keeps the whole part far enough below the 64-bit limit to take six decimals.
constexpr qint64 kMaxWholeMegahertz = 1000000000000LL;

// The value in units of `unit` hertz, shown with `decimals` digits after the
// point. An exact half (a frequency ending in 50 Hz, an offset ending in
// 5 kHz) rounds away from zero, as the radio's own display does.
QString formatScaled(qint64 hertz, qint64 unit, int decimals) {
    const quint64 magnitude = hertz < 0 ? 0 - quint64(hertz) : quint64(hertz);
    const quint64 units = (magnitude + quint64(unit) / 2) / quint64(unit);
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const QString text = QStringLiteral("%1.%2")
                             .arg(units / scale)
                             .arg(units % scale, decimals, 10, QLatin1Char('0'));
    return hertz < 0 && units != 0 ? QLatin1Char('-') + text : text;
}
}  // namespace

QString FormatFrequency(qint64 hertz) {
    return formatScaled(hertz, 100, 4);
}

QString FormatOffset(qint64 hertz) {
    return formatScaled(hertz, 10 * kKHz, 2);
}

QString ShortMegahertz(qint64 hertz) {
    QString text = formatScaled(hertz, 1, kMegahertzDecimals);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

QString FrequencyRangeText(qint64 lower, qint64 upper) {
    return ShortMegahertz(lower) + QStringLiteral(" \u2013 ") + ShortMegahertz(upper) +
           QStringLiteral(" MHz");
}

std::optional<qint64> ParseMegahertz(const QString &text) {
    int i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        ++i;
    qint64 whole = 0;
    qint64 fraction = 0;  // the first six decimals, in hertz once scaled
    int decimals = 0;
    bool roundUp = false;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int value = c - u'0';
        digit = true;
        if (!point) {
            whole = whole * 10 + value;
            if (whole > kMaxWholeMegahertz)
                return std::nullopt;
        } else if (decimals < kMegahertzDecimals) {
            fraction = fraction * 10 + value;
            ++decimals;
        } else if (decimals == kMegahertzDecimals) {
            roundUp = value >= 5;  // the seventh decimal decides; ties away from zero
            ++decimals;
        }
    }
    if (!digit)
        return std::nullopt;
    for (; decimals < kMegahertzDecimals; ++decimals)
        fraction *= 10;
    const qint64 hertz = whole * kMHz + fraction + (roundUp ? 1 : 0);
    return negative ? -hertz : hertz;
}
