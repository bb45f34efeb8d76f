#pragma once

#include "freq/steps.h"
#include "image/band.h"
#include "image/clone_image.h"
#include "image/record_codes.h"

#include <QString>

#include <optional>

// The rules that decide which values a channel can hold, over values rather
// than typed text: the band limits and excluded blocks, the fit to a step,
// the repeater offset's range, the tag's characters and length, and the
// channel 1 rules. The editing engine judges its boxes with them; import and
// paste judge whole records with them, through ChannelDraft.

struct ValueRefusal {
    enum class Reason {
        OutsideBand,     // outside the band limits (and the 800 MHz range)
        Excluded,        // inside an excluded UHF block
        OutsideOffsets,  // a repeater offset below 0 or above 99.95 MHz
        TooLong,         // more characters than the field takes
        Key,             // a character the field's key filter refuses
        NotOffered,      // a step or item the list does not hold
        Unavailable,     // the field takes no input now (status, channel 1, mode)
    };
    Reason reason;
    // The words that follow the value as written: "is outside the VHF band
    // 144.0 – 148.0 MHz", "the key '{' is refused", "the field is disabled".
    QString text;

    // The refusal with the value in front, as a user reads it: "500 is
    // outside the VHF band ...", "A{B cannot be typed: the key '{' is
    // refused", "S cannot be set: the field is disabled".
    QString sentence(const QString &value) const;
    // As the editor's own refusal says it: the value only where the words
    // are about it.
    QString said(const QString &value) const;
};

using ValueCheck = std::optional<ValueRefusal>;

// The frequencies a band's boxes take: "430.0 – 450.0 MHz and 810.0 MHz to
// below 1000.0 MHz".
QString BandRangeText(const CloneImage &image, Band band);
// Inside the band limits or, on UHF, the enabled 800 MHz range.
ValueCheck CheckBandFrequency(const CloneImage &image, Band band, qint64 hertz);
ValueCheck CheckExcluded(const CloneImage &image, Band band, qint64 hertz);

// A frequency entered with a step, as a frequency box takes it when it is
// left: checked, shown to 100 Hz, fitted to the step (keeping the frequency
// when another step holds it), checked again and kept out of the excluded
// blocks. `refusal` set means nothing was taken.
struct FrequencyFit {
    SteppedFrequency value{0, StepCode::k5kHz};
    ValueCheck refusal;
};
FrequencyFit FitFrequency(const CloneImage &image, Band band, qint64 hertz, StepCode stepCode);

// The frequency `hertz` rounded to the step `code` as choosing that step
// rounds the box: never below the band (or the 800 MHz range) it lies in.
qint64 RoundFrequencyToStep(const CloneImage &image, Band band, qint64 hertz, StepCode code);

// 0 .. 99.95 MHz.
ValueCheck CheckOffset(qint64 hertz);

// The field's most characters, for values written rather than typed.
ValueCheck CheckLength(const QString &text, int most);

// The tag as its box takes it key by key: small letters become capitals;
// the first character the key filter refuses, or one past the sixth, is
// refused.
struct TagEntry {
    QString tag;
    ValueCheck refusal;
};
TagEntry EnterTag(const QString &typed);

// Channel 1 of a band is always Used and scanned as stored.
ValueCheck CheckChannelStatus(int channel, ChannelStatusCode status);
ValueCheck CheckScanSkip(int channel, int skip, int stored);

ValueRefusal FieldUnavailable(bool hidden);

// A list's item texts as a refusal names them: a long list as its first
// three items and its last.
QString ItemListText(QStringList texts);
