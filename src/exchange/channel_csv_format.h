#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The columns of the generic channel CSV and the text forms of its values,
// shared by the export and the import.

constexpr const char *kCsvColumns[] = {
    "Location",  "Name",      "Frequency",      "Duplex",       "Offset",     "Tone",
    "rToneFreq", "cToneFreq", "DtcsCode",       "DtcsPolarity", "RxDtcsCode", "CrossMode",
    "Mode",      "TStep",     "Skip",           "Power",        "Comment",    "URCALL",
    "RPT1CALL",  "RPT2CALL",  "DVCODE",         "Status",       "TagDisplay", "PacketSpeed",
    "Bell",      "TxStep",    "RepeaterOffset",
};

// Megahertz with six decimals, "145.500000".
QString CsvMegahertz(qint64 hertz);
// The step in kHz with two decimals, "12.50"; "?9" for a code with no step.
QString CsvStepText(int code);
// The step code of a kHz text ("12.5", "12.50"); empty when no step has it.
std::optional<int> CsvStepCode(const QString &text);
// "Low", "Mid2", "Mid1", "High"; "?9" for a code with no level.
QString CsvPowerText(int code);
