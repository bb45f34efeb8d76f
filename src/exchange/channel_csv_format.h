#pragma once

#include "image/record_codes.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// The columns of the generic channel CSV and the text forms of its values,
// shared by the export and the import.

constexpr const char *kCsvColumns[] = {
    "Location",  "Name",      "Frequency",      "Duplex",       "Offset",     "Tone",
    "rToneFreq", "cToneFreq", "DtcsCode",       "DtcsPolarity", "RxDtcsCode", "CrossMode",
    "Mode",      "TStep",     "Skip",           "Power",        "Comment",    "URCALL",
    "RPT1CALL",  "RPT2CALL",  "DVCODE",         "Status",       "TagDisplay", "PacketSpeed",
    "Bell",      "TxStep",    "RepeaterOffset", "PowerLevel",
};

// Megahertz with six decimals, "145.500000".
QString CsvMegahertz(qint64 hertz);
// The step in kHz with two decimals, "12.50"; "?9" for a code with no step.
QString CsvStepText(StepCode code);
// The step code of a kHz text ("12.5", "12.50"); empty when no step has it.
std::optional<StepCode> CsvStepCode(const QString &text);
// "Low", "Mid2", "Mid1", "High"; "?9" for a code with no level.
QString CsvPowerText(TxPowerCode code);

// The nominal output of each Tx power level in watts, LOW, MID2, MID1, HIGH:
// the Power column of other tools says watts.
struct PowerWatts {
    std::array<double, 4> watts{5, 10, 20, 50};
};
// "50W", "0.5W"; "?9" for a code with no level.
QString CsvWattsText(const PowerWatts &table, TxPowerCode code);
// The watts of "5.0W", "50 W", "0.5w"; empty for any other text.
std::optional<double> CsvWatts(const QString &text);
// The level whose nominal output is nearest; the lower of two as near.
TxPowerCode NearestPowerLevel(const PowerWatts &table, double watts);
// The level of "High", "Mid1", "Mid2", "Low" or "Mid" (MID1), in any case.
std::optional<TxPowerCode> CsvPowerLevel(const QString &text);

// "NN", "NR", "RN", "RR": the DCS polarity, transmit then receive, of a DCS
// Reverse setting of the Common settings (0 "TRX Normal" .. 3 "TRX Reverse").
QString CsvDtcsPolarity(int dcsReverse);
