/*
 * Turns hertz and the radio's codes into the cell texts of the channel CSV, and reads steps, watts
 * and power levels back. A code beyond its table is written as "?" and its number, while a text
 * that cannot be read gives no value, which leaves the decision to the caller.
 */
#include "exchange/channel_csv_format.h"

#include "freq/frequency_text.h"
#include "freq/steps.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {
// The position is the StepCode, both for writing and for reading, so the order must follow that
// enum.
constexpr std::array<qint64, kStepCount> kStepHertz = {5000,  10000, 12500, 15000,
                                                       20000, 25000, 50000};
constexpr std::array<const char *, 4> kPowerTexts = {"Low", "Mid2", "Mid1", "High"};

QString unknown(int code) {
    return QLatin1Char('?') + QString::number(code);
}
}  // namespace

QString CsvMegahertz(qint64 hertz) {
    // The remainder is padded to six digits, without which 145005000 would read "145.5000" instead
    // of "145.005000". Expects hertz that are not negative.
    return QStringLiteral("%1.%2").arg(hertz / kMHz).arg(hertz % kMHz, 6, 10, QLatin1Char('0'));
}

QString CsvStepText(StepCode step) {
    const int code = int(step);
    if (code >= kStepCount)
        return unknown(code);
    const qint64 hertz = kStepHertz[code];
    // The rest below 1 kHz is cut to two decimals: 12500 gives 12 and 500 / 10 = 50, so "12.50".
    return QStringLiteral("%1.%2")
        .arg(hertz / kKHz)
        .arg(hertz % kKHz / 10, 2, 10, QLatin1Char('0'));
}

std::optional<StepCode> CsvStepCode(const QString &text) {
    // kHz read exactly as if they were MHz: the step in hertz times 1000.
    const std::optional<qint64> scaled = ParseMegahertz(text.trimmed());
    for (int code = 0; scaled && code < kStepCount; ++code) {
        // "12.5" is read as 12500000, which equals 12500 * 1000. The match is exact, so a step
        // between two entries gives none.
        if (*scaled == kStepHertz[code] * kKHz)
            return StepCode(code);
    }
    return std::nullopt;
}

QString CsvPowerText(TxPowerCode power) {
    const int code = int(power);
    if (code >= int(kPowerTexts.size()))
        return unknown(code);
    return QLatin1String(kPowerTexts[code]);
}

QString CsvWattsText(const PowerWatts &table, TxPowerCode power) {
    const int code = int(power);
    if (code >= int(table.watts.size()))
        return unknown(code);
    return QString::number(table.watts[code]) + QLatin1Char('W');
}

std::optional<double> CsvWatts(const QString &text) {
    // The unit is required and may follow spaces: "50W" and "8.0 w" match, a bare "50" does not.
    static const QRegularExpression watts(QStringLiteral("^(\\d+(\\.\\d*)?)\\s*W$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = watts.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

TxPowerCode NearestPowerLevel(const PowerWatts &table, double watts) {
    int nearest = 0;
    for (int code = 1; code < int(table.watts.size()); ++code) {
        // The strict comparison keeps the lower code on a tie: between levels of 10 and 20 W, 15 W
        // takes the one listed first.
        if (std::abs(table.watts[code] - watts) < std::abs(table.watts[nearest] - watts))
            nearest = code;
    }
    return TxPowerCode(nearest);
}

std::optional<TxPowerCode> CsvPowerLevel(const QString &text) {
    // "Mid" alone is not in the table, so it is settled first. The text is not trimmed here, so
    // spaces around it prevent a match.
    if (text.compare(QLatin1String("Mid"), Qt::CaseInsensitive) == 0)
        return TxPowerCode::Mid1;
    for (int code = 0; code < int(kPowerTexts.size()); ++code) {
        if (text.compare(QLatin1String(kPowerTexts[code]), Qt::CaseInsensitive) == 0)
            return TxPowerCode(code);
    }
    return std::nullopt;
}

QString CsvDtcsPolarity(int dcsReverse) {
    const bool rx = dcsReverse == 1 || dcsReverse == 3;
    const bool tx = dcsReverse == 2 || dcsReverse == 3;
    // The transmit letter comes first: 1 gives "NR", 2 gives "RN", 3 gives "RR" and other values
    // give "NN".
    return QString(tx ? QLatin1Char('R') : QLatin1Char('N')) +
           (rx ? QLatin1Char('R') : QLatin1Char('N'));
}
