#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Frequencies and repeater offsets are exact whole hertz (qint64) everywhere.
constexpr qint64 kKHz = 1000;
constexpr qint64 kMHz = 1000 * kKHz;

// "##0.0000" MHz, e.g. 145.5000.
QString FormatFrequency(qint64 hertz);
// "#0.00" MHz, e.g. 0.60.
QString FormatOffset(qint64 hertz);

// A range of frequencies or offsets as the user reads it: both ends in
// megahertz with as many decimals as they need and at least one, joined by
// a dash, "146.5 – 148.0 MHz".
QString FrequencyRangeText(qint64 lower, qint64 upper);
// One end of such a range, "146.5".
QString ShortMegahertz(qint64 hertz);

// A decimal number of megahertz with "." as the point (an optional sign,
// digits with at most one point, at least one digit), rounded to the nearest
// hertz. Read digit by digit, so "145.0125" is exactly 145012500 Hz.
// Empty for anything else, or for a value too large to hold.
std::optional<qint64> ParseMegahertz(const QString &text);
