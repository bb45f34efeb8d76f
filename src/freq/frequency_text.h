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

// A decimal number of megahertz with "." as the point (an optional sign,
// digits with at most one point, at least one digit), rounded to the nearest
// hertz. Read digit by digit, so "145.0125" is exactly 145012500 Hz.
// Empty for anything else, or for a value too large to hold.
std::optional<qint64> ParseMegahertz(const QString &text);
