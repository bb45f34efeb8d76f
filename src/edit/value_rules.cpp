/*
 * Judges frequencies in hertz, offsets, tags and channel 1 settings, and answers with nothing when
 * the value is allowed or with a ValueRefusal when it is not. The checks word a refusal without
 * the value, and sentence() or said() adds it when the message is shown. Limits are read from the
 * given image on each call, so a changed image takes effect at once. FitFrequency chains the
 * checks around the step fitting, and its order matters.
 */
#include "edit/value_rules.h"

#include "edit/key_filters.h"
#include "freq/band_rules.h"
#include "freq/frequency_text.h"
#include "freq/repeater_shift.h"
#include "image/record_codes.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};

using Reason = ValueRefusal::Reason;

// Above this a UHF frequency rounds against the 800 MHz range's lower limit.
constexpr qint64 kUpperRangeAbove = 810 * kMHz;
constexpr int kTagLength = 6;
constexpr quint16 kBackspace = 8;

ValueRefusal refusal(Reason reason, const QString &text) {
    return ValueRefusal{reason, text};
}

QString keyName(QChar key) {
    if (key.isPrint())
        return QStringLiteral("'%1'").arg(key);
    return Texts::tr("with code %1").arg(key.unicode());
}

QString excludedBlockOf(const CloneImage &image, qint64 frequency) {
    for (const FrequencyLimits &block : ExcludedUhfBlocks(image)) {
        // Both ends of a block are outside it, so a frequency exactly on an edge finds no block
        // here.
        if (frequency > block.lower && frequency < block.upper)
            return FrequencyRangeText(block.lower, block.upper);
    }
    return QString();
}
}  // namespace

QString ValueRefusal::sentence(const QString &value) const {
    switch (reason) {
        case Reason::Key:
            return Texts::tr("%1 cannot be typed: %2").arg(value, text);
        case Reason::TooLong:
            return Texts::tr("%1 is too long: %2").arg(value, text);
        case Reason::Unavailable:
            return Texts::tr("%1 cannot be set: %2").arg(value, text);
        default:
            break;
    }
    // The remaining reasons have words that start with a verb, such as "is outside ...", so the
    // value becomes the subject of the sentence.
    return value + QLatin1Char(' ') + text;
}

QString ValueRefusal::said(const QString &value) const {
    switch (reason) {
        // Both the value and the stored words are left out for this reason; sentence() keeps them.
        case Reason::NotOffered:
            return Texts::tr("the list has no such item");
        case Reason::Key:
        case Reason::TooLong:
        case Reason::Unavailable:
            return text;
        default:
            break;
    }
    return value + QLatin1Char(' ') + text;
}

QString BandRangeText(const CloneImage &image, Band band) {
    const FrequencyLimits limits = band == Band::Vhf ? GetVhfLimits(image) : GetUhfLimits(image);
    QString text = FrequencyRangeText(limits.lower, limits.upper);
    const Range800 range800 = Get800Limits(image);
    if (band == Band::Uhf && range800.enabled) {
        text =
            Texts::tr("%1 and %2 MHz to below %3 MHz")
                .arg(text, ShortMegahertz(range800.lower), ShortMegahertz(range800.upperExclusive));
    }
    return text;
}

// CheckVhfEntry and CheckUhfEntry, on the value read from the box.
ValueCheck CheckBandFrequency(const CloneImage &image, Band band, qint64 hertz) {
    const bool vhf = band == Band::Vhf;
    const FrequencyLimits limits = vhf ? GetVhfLimits(image) : GetUhfLimits(image);
    const Range800 range800 = Get800Limits(image);
    // Both band limits belong to the band: with limits of 144 and 148 MHz, exactly 148 MHz passes.
    const bool inBand = limits.lower <= hertz && hertz <= limits.upper;
    // The 800 MHz range excludes its upper end, unlike the band limits.
    const bool in800 =
        !vhf && range800.enabled && range800.lower <= hertz && hertz < range800.upperExclusive;
    if (inBand || in800)
        return std::nullopt;
    return refusal(Reason::OutsideBand,
                   Texts::tr("is outside the %1 band %2")
                       .arg(QLatin1String(BandName(band)), BandRangeText(image, band)));
}

ValueCheck CheckExcluded(const CloneImage &image, Band band, qint64 hertz) {
    if (band == Band::Vhf ? !IsExcludedVhf(hertz) : !IsExcludedUhf(image, hertz))
        return std::nullopt;
    return refusal(
        Reason::Excluded,
        Texts::tr("lies in %1, which this radio excludes").arg(excludedBlockOf(image, hertz)));
}

FrequencyFit FitFrequency(const CloneImage &image, Band band, qint64 hertz, StepCode stepCode) {
    FrequencyFit fit;
    fit.refusal = CheckBandFrequency(image, band, hertz);
    if (fit.refusal)
        return fit;
    // Going through the displayed text drops the digits the box does not show, so the fit starts
    // from the number a user would see.
    const qint64 shown = ParseMegahertz(FormatFrequency(hertz)).value_or(0);
    const qint64 lower = band == Band::Vhf ? GetVhfLimits(image).lower : GetUhfLimits(image).lower;
    fit.value = FitToStep(shown, stepCode, lower);
    fit.value.frequency = ParseMegahertz(FormatFrequency(fit.value.frequency)).value_or(0);
    // Fitting can move a frequency that passed the first check across a band edge or into an
    // excluded block, so the result is judged again. When this refuses, `value` already holds the
    // fitted frequency, so callers must look at `refusal` first.
    fit.refusal = CheckBandFrequency(image, band, fit.value.frequency);
    if (!fit.refusal)
        fit.refusal = CheckExcluded(image, band, fit.value.frequency);
    return fit;
}

qint64 RoundFrequencyToStep(const CloneImage &image, Band band, qint64 hertz, StepCode code) {
    qint64 lower = GetVhfLimits(image).lower;
    if (band == Band::Uhf) {
        lower = hertz > kUpperRangeAbove ? Get800Limits(image).lower : GetUhfLimits(image).lower;
    }
    // Only rounds: neither the band limits nor the excluded blocks are checked here, so a caller
    // that needs them must check the result itself.
    return RoundToStep(hertz, code, lower);
}

ValueCheck CheckOffset(qint64 hertz) {
    if (IsValidOffset(hertz))
        return std::nullopt;
    return refusal(
        Reason::OutsideOffsets,
        Texts::tr("is outside the offsets %1").arg(FrequencyRangeText(0, kMaxRepeaterOffset)));
}

ValueCheck CheckLength(const QString &text, int most) {
    // A text of exactly `most` characters passes; the size counts UTF-16 units.
    if (text.size() <= most)
        return std::nullopt;
    return refusal(Reason::TooLong, Texts::tr("the field takes at most %1 characters").arg(most));
}

TagEntry EnterTag(const QString &typed) {
    TagEntry entry;
    for (QChar key : typed) {
        quint16 code = key.unicode();
        // Backspace is carried out rather than filtered: "AB", Backspace, "C" gives "AC". On an
        // empty tag it does nothing.
        if (code == kBackspace) {
            entry.tag.chop(1);
            continue;
        }
        if (!TagKeyFilter(code)) {
            // The tag typed so far stays in the entry beside the refusal, so a set `refusal` does
            // not mean an empty `tag`.
            entry.refusal =
                refusal(Reason::Key, Texts::tr("the key %1 is refused").arg(keyName(key)));
            return entry;
        }
        // Tested before appending, so the tag never grows past six. The seven characters handed to
        // CheckLength make it return the refusal, and a Backspace later in the text cannot undo
        // it.
        if (entry.tag.size() == kTagLength) {
            entry.refusal = CheckLength(entry.tag + key, kTagLength);
            return entry;
        }
        entry.tag += key.toUpper();
    }
    return entry;
}

ValueCheck CheckChannelStatus(int channel, ChannelStatusCode status) {
    // Only a change away from Used is refused on channel 1, so writing Used there again passes.
    if (channel != 1 || status == ChannelStatusCode::Used)
        return std::nullopt;
    return FieldUnavailable(false);
}

ValueCheck CheckScanSkip(int channel, int skip, int stored) {
    // For channel 1 the stored value itself is accepted, so a whole record can be entered again
    // unchanged: stored 0 takes 0 and refuses 1.
    if (channel != 1 || skip == stored)
        return std::nullopt;
    return FieldUnavailable(false);
}

ValueRefusal FieldUnavailable(bool hidden) {
    return refusal(Reason::Unavailable,
                   hidden ? Texts::tr("the field is hidden") : Texts::tr("the field is disabled"));
}

QString ItemListText(QStringList texts) {
    for (QString &text : texts) {
        // The items are joined by spaces, so an item that holds a space needs quotes to be read as
        // one.
        if (text.contains(QLatin1Char(' ')))
            text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    constexpr int kShownInFull = 12;
    // Twelve items are shown in full; thirteen shrink to five entries: the first three, the dots
    // and the last. The list is a copy, so the caller's stays whole.
    if (texts.size() > kShownInFull)
        texts = texts.mid(0, 3) + QStringList{QStringLiteral("..."), texts.last()};
    return texts.join(QLatin1Char(' '));
}
