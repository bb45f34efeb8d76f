#include "edit/editor_engine.h"
#include "edit/value_rules.h"
#include "freq/am_rule.h"
#include "freq/band_rules.h"
#include "freq/frequency_text.h"
#include "freq/repeater_shift.h"
#include "freq/steps.h"

#include <QCoreApplication>

// The judgement of a frequency or offset box when it loses the focus: a
// refused text beeps and brings back the text the box had when it received
// the focus; an accepted one is fitted to the step and rewritten, and a new
// receive frequency brings its repeater shift, AM reception and step lists.

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};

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
    return text.isEmpty() ? Texts::tr("the empty text") : text;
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
    QString text = BandRangeText(m_image, m_band);
    const QList<FrequencyLimits> excluded =
        m_band == Band::Uhf ? ExcludedUhfBlocks(m_image) : QList<FrequencyLimits>();
    for (int i = 0; i < excluded.size(); ++i) {
        text += (i == 0 ? Texts::tr(", except ") : QStringLiteral(", ")) +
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
        outcome = refuseEntry(box, Texts::tr("%1 is not a frequency").arg(shown(typed)));
        return false;
    }
    const ValueCheck refusal = CheckBandFrequency(m_image, m_band, *frequency);
    if (!refusal) {
        setText(box, FormatFrequency(*frequency));
        return true;
    }
    outcome = refuseEntry(box, refusal->said(typed));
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
    const SteppedFrequency fitted = FitToStep(frequencyOf(box), stepOf(stepList), lower);
    setText(box, FormatFrequency(fitted.frequency));
    if (!CheckEntry(box, outcome))
        return std::nullopt;
    const qint64 frequency = frequencyOf(box);
    if (const ValueCheck excluded = CheckExcluded(m_image, m_band, frequency)) {
        outcome = refuseEntry(box, excluded->said(typed));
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

    RepeaterShift shift{OffsetDirectionCode(list(List::cmbTxOffset).code()),
                        frequencyOf(TextBox::txtRptSftFreq)};
    shift = m_band == Band::Vhf ? ApplyVhfArs(m_image, entry->frequency, shift)
                                : ApplyUhfArs(m_image, entry->frequency, shift);
    ListState &offsetModes = listBox(List::cmbTxOffset);
    offsetModes.selected = offsetModes.indexOfCode(int(shift.direction));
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
                           Texts::tr("%1 is not an offset").arg(shown(typed)));
    if (const ValueCheck refusal = CheckOffset(*offset))
        return refuseEntry(TextBox::txtRptSftFreq, refusal->said(typed));
    setText(TextBox::txtRptSftFreq, FormatOffset(RoundOffset(*offset)));
    return {};
}
