#include "edit/editor_engine.h"
#include "freq/am_rule.h"
#include "freq/band_rules.h"
#include "freq/frequency_text.h"
#include "freq/repeater_shift.h"
#include "freq/steps.h"

// The judgement of a frequency or offset box when it loses the focus: a
// refused text beeps and brings back the text the box had when it received
// the focus; an accepted one is fitted to the step and rewritten, and a new
// receive frequency brings its repeater shift, AM reception and step lists.

namespace {
bool HasDigit(const QString &text) {
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    }
    return false;
}

// Text with a digit that is still no decimal number (two points, as the key
// filter lets through) is refused like text without a digit.
std::optional<qint64> readEntry(const QString &text) {
    if (!HasDigit(text))
        return std::nullopt;
    return ParseMegahertz(text);
}

QString shown(const QString &text) {
    return text.isEmpty() ? QStringLiteral("the empty text") : text;
}

// What the band's frequency boxes take, outside the excluded blocks:
// "430.0 – 450.0 MHz and 810.0 MHz to below 1000.0 MHz".
QString bandRange(const CloneImage &image, Band band) {
    const FrequencyLimits limits = band == Band::Vhf ? GetVhfLimits(image) : GetUhfLimits(image);
    QString text = FrequencyRangeText(limits.lower, limits.upper);
    const Range800 range800 = Get800Limits(image);
    if (band == Band::Uhf && range800.enabled) {
        text += QStringLiteral(" and ") + ShortMegahertz(range800.lower) +
                QStringLiteral(" MHz to below ") + ShortMegahertz(range800.upperExclusive) +
                QStringLiteral(" MHz");
    }
    return text;
}

// "823.0 – 850.0 MHz", the excluded UHF block that holds `frequency`.
QString excludedBlockOf(const CloneImage &image, qint64 frequency) {
    for (const FrequencyLimits &block : ExcludedUhfBlocks(image)) {
        if (frequency > block.lower && frequency < block.upper)
            return FrequencyRangeText(block.lower, block.upper);
    }
    return QString();
}

QString offsetRange() {
    return FrequencyRangeText(0, kMaxRepeaterOffset);
}
}  // namespace

QString EditorEngine::acceptedRange(TextBox box) const {
    if (box == TextBox::txtRptSftFreq)
        return offsetRange();
    if (box == TextBox::txtTag)
        return QString();
    QString text = bandRange(m_image, m_band);
    const QList<FrequencyLimits> excluded =
        m_band == Band::Uhf ? ExcludedUhfBlocks(m_image) : QList<FrequencyLimits>();
    for (int i = 0; i < excluded.size(); ++i) {
        text += (i == 0 ? QStringLiteral(", except ") : QStringLiteral(", ")) +
                FrequencyRangeText(excluded[i].lower, excluded[i].upper);
    }
    return text;
}

Outcome EditorEngine::refuseEntry(TextBox box, const QString &reason) {
    setText(box, text(box).remembered);
    return {Outcome::Refusal::Entry, reason, true};
}

// CheckVhfEntry and CheckUhfEntry.
bool EditorEngine::CheckEntry(TextBox box, Outcome &outcome) {
    const QString typed = text(box).text;
    const std::optional<qint64> frequency = readEntry(typed);
    if (!frequency) {
        outcome = refuseEntry(box, shown(typed) + QStringLiteral(" is not a frequency"));
        return false;
    }
    const bool vhf = m_band == Band::Vhf;
    const FrequencyLimits limits = vhf ? GetVhfLimits(m_image) : GetUhfLimits(m_image);
    const Range800 range800 = Get800Limits(m_image);
    const bool inBand = limits.lower <= *frequency && *frequency <= limits.upper;
    // The 800 MHz range excludes its upper end, unlike the band limits.
    const bool in800 = !vhf && range800.enabled && range800.lower <= *frequency &&
                       *frequency < range800.upperExclusive;
    if (inBand || in800) {
        setText(box, FormatFrequency(*frequency));
        return true;
    }
    const QString reason = typed + QStringLiteral(" is outside the ") +
                           QLatin1String(BandName(m_band)) + QStringLiteral(" band ") +
                           bandRange(m_image, m_band);
    outcome = refuseEntry(box, reason);
    return false;
}

// Steps 1 to 7 of the receive and transmit sequences: the check, the fit to
// the step, the check again and the excluded ranges.
std::optional<SteppedFrequency> EditorEngine::FitEntry(TextBox box, List stepList,
                                                       Outcome &outcome) {
    const QString typed = text(box).text;
    if (!CheckEntry(box, outcome))
        return std::nullopt;
    const qint64 lower =
        m_band == Band::Vhf ? GetVhfLimits(m_image).lower : GetUhfLimits(m_image).lower;
    const SteppedFrequency fitted = FitToStep(frequencyOf(box), list(stepList).code(), lower);
    setText(box, FormatFrequency(fitted.frequency));
    if (!CheckEntry(box, outcome))
        return std::nullopt;
    const qint64 frequency = frequencyOf(box);
    const bool excluded =
        m_band == Band::Vhf ? IsExcludedVhf(frequency) : IsExcludedUhf(m_image, frequency);
    if (excluded) {
        outcome = refuseEntry(box, typed + QStringLiteral(" lies in ") +
                                       excludedBlockOf(m_image, frequency) +
                                       QStringLiteral(", which this radio excludes"));
        return std::nullopt;
    }
    return SteppedFrequency{frequency, fitted.code};
}

Outcome EditorEngine::RxFreqLostFocus() {
    Outcome outcome;
    const std::optional<SteppedFrequency> entry =
        FitEntry(TextBox::txtRxFreq, List::cmbRxStep, outcome);
    if (!entry)
        return outcome;

    RepeaterShift shift{list(List::cmbTxOffset).code(), frequencyOf(TextBox::txtRptSftFreq)};
    shift = m_band == Band::Vhf ? ApplyVhfArs(m_image, entry->frequency, shift)
                                : ApplyUhfArs(m_image, entry->frequency, shift);
    ListState &offsetModes = listBox(List::cmbTxOffset);
    offsetModes.selected = offsetModes.indexOfCode(shift.direction);
    ApplyOffsetMode();
    TxFollowsRx();
    setText(TextBox::txtRptSftFreq, FormatOffset(shift.offset));

    if (m_band == Band::Vhf) {
        CheckBoxState &am = checkBox(CheckBox::chkAMRx);
        am.value = AmReceiveFor(m_image, entry->frequency, am.value);
    }
    SetStepList(TextBox::txtRxFreq, List::cmbRxStep, entry->code);
    TxFollowsRx();
    return outcome;
}

Outcome EditorEngine::TxFreqLostFocus() {
    Outcome outcome;
    const std::optional<SteppedFrequency> entry =
        FitEntry(TextBox::txtTxFreq, List::cmbTxStep, outcome);
    if (entry)
        SetStepList(TextBox::txtTxFreq, List::cmbTxStep, entry->code);
    return outcome;
}

Outcome EditorEngine::OffsetLostFocus() {
    const QString typed = text(TextBox::txtRptSftFreq).text;
    const std::optional<qint64> offset = readEntry(typed);
    if (!offset)
        return refuseEntry(TextBox::txtRptSftFreq,
                           shown(typed) + QStringLiteral(" is not an offset"));
    if (!IsValidOffset(*offset)) {
        return refuseEntry(TextBox::txtRptSftFreq,
                           typed + QStringLiteral(" is outside the offsets ") + offsetRange());
    }
    setText(TextBox::txtRptSftFreq, FormatOffset(RoundOffset(*offset)));
    return {};
}
