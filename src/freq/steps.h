#pragma once

#include <QList>
#include <QtGlobal>

// Step codes of channel, VFO and Home records.
namespace StepCode {
constexpr int k5kHz = 0;
constexpr int k10kHz = 1;
constexpr int k12_5kHz = 2;
constexpr int k15kHz = 3;
constexpr int k20kHz = 4;
constexpr int k25kHz = 5;
constexpr int k50kHz = 6;
constexpr int kCount = 7;
}  // namespace StepCode

// The spacing a frequency is rounded to for a step code; 0 for a code that
// has no step, which the rounding functions then leave alone.
qint64 StepGrid(int code, qint64 frequency);

// Rounds down to the grid, but never below the band's lower limit.
qint64 RoundToStep(qint64 frequency, int code, qint64 lower);

struct SteppedFrequency {
    qint64 frequency;
    int code;
};

// Keeps a typed frequency whenever some step represents it exactly, changing
// the step instead; only otherwise is the frequency rounded.
SteppedFrequency FitToStep(qint64 frequency, int code, qint64 lower);

// The step codes a step list offers at this frequency, in list order.
QList<int> OfferedSteps(qint64 frequency);
