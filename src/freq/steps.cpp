#include "freq/steps.h"

#include "freq/frequency_text.h"

namespace {
// Above this the 10 kHz step rounds to its own spacing instead of 5 kHz.
constexpr qint64 kCoarseTenAbove = 800 * kMHz;
// From here on the 5 kHz and 15 kHz steps do not exist.
constexpr qint64 kNoFiveStepsFrom = 810 * kMHz;
// From here on the step lists offer only the steps of the upper range.
constexpr qint64 kUpperStepListFrom = 800 * kMHz;

constexpr qint64 kFiveKHz = 5 * kKHz;
constexpr qint64 kTenKHz = 10 * kKHz;
constexpr qint64 kTwelveAndHalfKHz = 12500;

bool isMultiple(qint64 frequency, qint64 grid) {
    return frequency % grid == 0;
}
}  // namespace

qint64 StepGrid(StepCode code, qint64 frequency) {
    switch (code) {
        case StepCode::k5kHz:
            return kFiveKHz;
        case StepCode::k10kHz:
            return frequency > kCoarseTenAbove ? kTenKHz : kFiveKHz;
        case StepCode::k12_5kHz:
            return kTwelveAndHalfKHz;
        case StepCode::k15kHz:
            return 15 * kKHz;
        case StepCode::k20kHz:
            return kTenKHz;
        case StepCode::k25kHz:
            return kTwelveAndHalfKHz;
        case StepCode::k50kHz:
            return 25 * kKHz;
        default:
            return 0;
    }
}

qint64 RoundToStep(qint64 frequency, StepCode code, qint64 lower) {
    const qint64 grid = StepGrid(code, frequency);
    if (grid == 0)
        return frequency;
    const qint64 rounded = frequency - frequency % grid;
    return rounded < lower ? rounded + grid : rounded;
}

SteppedFrequency FitToStep(qint64 frequency, StepCode code, qint64 lower) {
    const bool upperRange = frequency >= kNoFiveStepsFrom;
    if (upperRange && (code == StepCode::k5kHz || code == StepCode::k15kHz))
        code = StepCode::k10kHz;
    if (RoundToStep(frequency, code, lower) == frequency)
        return {frequency, code};

    // The finest step of the range that is a multiple of 5 kHz.
    const StepCode fineCode = upperRange ? StepCode::k10kHz : StepCode::k5kHz;
    const qint64 fineGrid = upperRange ? kTenKHz : kFiveKHz;
    const bool onFine = isMultiple(frequency, fineGrid);
    const bool onTwelveAndHalf = isMultiple(frequency, kTwelveAndHalfKHz);
    // Each family of steps tries its own grid first: that order is the tie-break.
    if (code == StepCode::k5kHz || code == StepCode::k10kHz || code == StepCode::k15kHz ||
        code == StepCode::k20kHz) {
        if (onFine)
            return {frequency, fineCode};
        if (onTwelveAndHalf)
            return {frequency, StepCode::k12_5kHz};
    } else if (code == StepCode::k12_5kHz || code == StepCode::k25kHz || code == StepCode::k50kHz) {
        if (onTwelveAndHalf)
            return {frequency, StepCode::k12_5kHz};
        if (onFine)
            return {frequency, fineCode};
    }
    return {RoundToStep(frequency, code, lower), code};
}

QList<StepCode> OfferedSteps(qint64 frequency) {
    if (frequency < kUpperStepListFrom)
        return {StepCode::k5kHz,  StepCode::k10kHz, StepCode::k12_5kHz, StepCode::k15kHz,
                StepCode::k20kHz, StepCode::k25kHz, StepCode::k50kHz};
    return {StepCode::k10kHz, StepCode::k12_5kHz, StepCode::k20kHz, StepCode::k25kHz,
            StepCode::k50kHz};
}
