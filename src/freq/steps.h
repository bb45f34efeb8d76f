#pragma once

#include "image/record_codes.h"

#include <QList>
#include <QtGlobal>

// The spacing a frequency is rounded to for a step code; 0 for a code that
// has no step, which the rounding functions then leave alone.
qint64 StepGrid(StepCode code, qint64 frequency);

// Rounds down to the grid, but never below the band's lower limit.
qint64 RoundToStep(qint64 frequency, StepCode code, qint64 lower);

struct SteppedFrequency {
    qint64 frequency;
    StepCode code;
};

// Keeps a typed frequency whenever some step represents it exactly, changing
// the step instead; only otherwise is the frequency rounded.
SteppedFrequency FitToStep(qint64 frequency, StepCode code, qint64 lower);

// The step codes a step list offers at this frequency, in list order.
QList<StepCode> OfferedSteps(qint64 frequency);
