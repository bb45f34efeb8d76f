/*
 * Holds the values of one memory channel while it is edited, apart from the image, and makes the
 * follow-up changes that each entry brings with it. The constructor reads the stored record, the
 * entry methods change m_values, and store() writes them to an image. Apart from setStatus, an
 * entry method first asks takes() whether the field is open now, then checks the value where it
 * has limits, and assigns last. It returns a refusal, or nullopt when the entry stands. The
 * receive side and the offset direction drive the transmit side through txFollowsRx().
 */
#include "edit/channel_draft.h"

#include "edit/editor_state.h"
#include "freq/am_rule.h"
#include "freq/frequency_text.h"
#include "freq/repeater_shift.h"
#include "freq/steps.h"
#include "image/radio_config.h"
#include "image/record_codes.h"
#include "text/code_texts.h"

#include <QCoreApplication>

namespace {

// What a frequency or offset box shows of a value, read back.
qint64 shownFrequency(qint64 hertz) {
    // Going through the text drops any digits the box does not show, so the draft holds what the
    // user sees. A text that does not parse gives 0.
    return ParseMegahertz(FormatFrequency(hertz)).value_or(0);
}

qint64 shownOffset(qint64 hertz) {
    return ParseMegahertz(FormatOffset(hertz)).value_or(0);
}

// The step a rebuilt step list selects: the code when offered, else the first.
StepCode shownStep(qint64 frequency, StepCode code) {
    // first() needs a list that is not empty, so OfferedSteps has to offer a step for every
    // frequency that can get here, 0 included.
    const QList<StepCode> offered = OfferedSteps(frequency);
    return offered.contains(code) ? code : offered.first();
}

struct FixedList {
    RecordField field;
    int count;
    QString (*text)(int);
};

// The lists whose codes run from 0 to count - 1 whatever the other values are. The two step fields
// are missing because their lists depend on the frequency.
const FixedList kFixedLists[] = {
    {RecordField::OffsetDirection, kOffsetDirectionCount, OffsetDirectionText},
    {RecordField::ToneMode, kToneModeCount, ToneModeText},
    {RecordField::Ctcss, kCtcssToneCount, CtcssText},
    {RecordField::Dcs, kDcsCodeCount, DcsText},
    {RecordField::TxPower, kTxPowerCount, TxPowerText},
    {RecordField::PacketSpeed, kPacketSpeedCount, PacketText},
};

const FixedList *fixedList(RecordField field) {
    for (const FixedList &list : kFixedLists) {
        if (list.field == field)
            return &list;
    }
    return nullptr;
}
}  // namespace

ChannelDraft::ChannelDraft(const CloneImage &image, Band band, int channel)
    : m_image(image), m_band(band), m_channel(channel) {
    const RecordValues stored = ReadRecord(image, ChannelRecord(image, band, channel));
    // Status and tag are set apart from this call, because setFormItemDefoult uses loadFields too,
    // with the VFO's record, and there the status must stay as chosen.
    loadFields(stored);
    // The first channel of a band is always in use.
    m_values.status = channel == 1 ? ChannelStatusCode::Used : stored.status;
    m_values.tag = stored.tag;
    m_rememberedStatus = m_values.status;
}

void ChannelDraft::loadFields(const RecordValues &values) {
    m_extraItems.clear();
    m_values.rxFrequency = shownFrequency(values.rxFrequency);
    m_values.txFrequency = shownFrequency(values.txFrequency);
    m_values.repeaterOffset = shownOffset(values.repeaterOffset);
    // The steps come after the frequencies, since the frequency decides which steps are offered.
    m_values.rxStep = shownStep(m_values.rxFrequency, values.rxStep);
    m_values.txStep = shownStep(m_values.txFrequency, values.txStep);
    m_values.offsetDirection = values.offsetDirection;
    m_values.toneMode = values.toneMode;
    m_values.ctcssIndex = values.ctcssIndex;
    m_values.dcsIndex = values.dcsIndex;
    m_values.txPower = values.txPower;
    m_values.packetSpeed = values.packetSpeed;
    // A stored code outside its list is kept as an extra item rather than replaced, so storing the
    // channel untouched does not change it. In a list of 3 items, code 5 is shown as "?5".
    for (const FixedList &list : kFixedLists) {
        const int code = shown(list.field);
        if (code < 0 || code >= list.count)
            m_extraItems.insert(list.field, code);
    }
    // Has to wait until the offset direction is loaded: for any direction but Split it replaces
    // the transmit values just read.
    txFollowsRx();
    // The boxes; a UHF record reads no AM.
    for (CheckBox box : kAllCheckBoxes) {
        const RecordFieldSpec &field = CheckBoxField(box);
        field.assign(m_values, field.value(values));
    }
}

// Fills the draft from the band's VFO record, then clears what a new channel should not inherit.
// The status is left to setStatus, which has already set it.
void ChannelDraft::setFormItemDefoult() {
    loadFields(ReadRecord(m_image, VfoRecord(m_band)));
    m_values.scanSkip = 0;
    m_values.tagDisplay = 0;
    m_values.tag.clear();
}

// Outside Split the transmit frequency is a copy of the receive frequency, without the offset:
// receiving on 145.6 MHz with Minus and 0.6 MHz still gives 145.6 here. In Split the two sides are
// independent and nothing is copied.
void ChannelDraft::txFollowsRx() {
    if (m_values.offsetDirection == OffsetDirectionCode::Split)
        return;
    m_values.txFrequency = m_values.rxFrequency;
    m_values.txStep = shownStep(m_values.txFrequency, m_values.rxStep);
}

int ChannelDraft::shown(RecordField field) const {
    return RecordFieldSpecOf(field).value(m_values).toInt();
}

bool ChannelDraft::takes(RecordField field) const {
    const bool inUse = m_values.status == ChannelStatusCode::Used;
    const OffsetDirectionCode direction = m_values.offsetDirection;
    switch (field) {
        // Open in every state, or a channel not in use could never be put in use.
        case RecordField::Status:
            return true;
        // Split opens the transmit fields and closes the offset, Plus or Minus does the reverse,
        // and any other direction closes both.
        case RecordField::TxFrequency:
        case RecordField::TxStep:
            return inUse && direction == OffsetDirectionCode::Split;
        case RecordField::RepeaterOffset:
            return inUse && (direction == OffsetDirectionCode::Plus ||
                             direction == OffsetDirectionCode::Minus);
        case RecordField::Am:
            return inUse && m_band == Band::Vhf && GetVhfWideReceive(m_image) == 1;
        case RecordField::ScanSkip:
            return inUse && m_channel != 1;
        default:
            break;
    }
    return inUse;
}

// Meant for a field that takes() has turned down; it only tells whether that field counts as
// hidden or merely as disabled.
ValueRefusal ChannelDraft::unavailable(RecordField field) const {
    const bool hidden = m_values.status == ChannelStatusCode::Open ||
                        (field == RecordField::Am && GetVhfWideReceive(m_image) != 1);
    return FieldUnavailable(hidden);
}

bool ChannelDraft::offers(RecordField field, int code) const {
    // The step lists follow the frequency now in the draft, so they are worked out at each call.
    if (field == RecordField::RxStep)
        return OfferedSteps(m_values.rxFrequency).contains(StepCode(code));
    if (field == RecordField::TxStep)
        return OfferedSteps(m_values.txFrequency).contains(StepCode(code));
    const FixedList *list = fixedList(field);
    if (!list)
        return false;
    // The extra code found on loading stays on offer, so it can be picked again after another item
    // was chosen.
    return (code >= 0 && code < list->count) || m_extraItems.value(field, -1) == code;
}

QStringList ChannelDraft::itemTexts(RecordField field) const {
    QStringList texts;
    if (field == RecordField::RxStep || field == RecordField::TxStep) {
        const qint64 frequency =
            field == RecordField::RxStep ? m_values.rxFrequency : m_values.txFrequency;
        for (StepCode code : OfferedSteps(frequency))
            texts << StepText(int(code));
        return texts;
    }
    if (const FixedList *list = fixedList(field)) {
        for (int code = 0; code < list->count; ++code)
            texts << list->text(code);
        // The extra item comes last, so for the items before it the position is also the code.
        if (m_extraItems.contains(field))
            texts << QLatin1Char('?') + QString::number(m_extraItems.value(field));
    }
    return texts;
}

ValueCheck ChannelDraft::setStatus(ChannelStatusCode status) {
    if (const ValueCheck refusal = CheckChannelStatus(m_channel, status))
        return refusal;
    if (status == m_values.status)
        return std::nullopt;
    m_values.status = status;
    // A channel leaving Open starts from the VFO, as in the window.
    if (m_rememberedStatus == ChannelStatusCode::Open)
        setFormItemDefoult();
    // Updated last, because the test above needs the status the channel had before this call.
    m_rememberedStatus = status;
    return std::nullopt;
}

// RxFreqLostFocus.
ValueCheck ChannelDraft::enterRx(qint64 hertz) {
    if (!takes(RecordField::RxFrequency))
        return unavailable(RecordField::RxFrequency);
    // The fit may change both the frequency and the step. Nothing has been assigned yet, so a
    // refusal leaves the draft as it was.
    const FrequencyFit fit = FitFrequency(m_image, m_band, hertz, m_values.rxStep);
    if (fit.refusal)
        return fit.refusal;
    const qint64 rx = fit.value.frequency;
    m_values.rxFrequency = rx;
    // Direction and offset go in and come back together, as the band's rule may change either for
    // the new frequency.
    RepeaterShift shift{m_values.offsetDirection, m_values.repeaterOffset};
    shift = m_band == Band::Vhf ? ApplyVhfArs(m_image, rx, shift) : ApplyUhfArs(m_image, rx, shift);
    m_values.offsetDirection = shift.direction;
    txFollowsRx();
    m_values.repeaterOffset = shownOffset(shift.offset);
    if (m_band == Band::Vhf)
        m_values.amReceive = AmReceiveFor(m_image, rx, m_values.amReceive);
    m_values.rxStep = shownStep(rx, fit.value.code);
    // Needed a second time: the call above still copied the old receive step, which has only now
    // been replaced.
    txFollowsRx();
    return std::nullopt;
}

// The new step goes in first, because enterRx(hertz) fits the frequency to the step in the draft.
// On a refusal the old step is put back, so a refused pair changes nothing.
ValueCheck ChannelDraft::enterRx(qint64 hertz, StepCode stepCode) {
    if (!takes(RecordField::RxFrequency))
        return unavailable(RecordField::RxFrequency);
    const StepCode step = m_values.rxStep;
    m_values.rxStep = stepCode;
    const ValueCheck refusal = enterRx(hertz);
    if (refusal)
        m_values.rxStep = step;
    return refusal;
}

// Works as the receive pair does, with the transmit step put back on a refusal.
ValueCheck ChannelDraft::enterTx(qint64 hertz, StepCode stepCode) {
    if (!takes(RecordField::TxFrequency))
        return unavailable(RecordField::TxFrequency);
    const StepCode step = m_values.txStep;
    m_values.txStep = stepCode;
    const ValueCheck refusal = enterTx(hertz);
    if (refusal)
        m_values.txStep = step;
    return refusal;
}

// TxFreqLostFocus.
ValueCheck ChannelDraft::enterTx(qint64 hertz) {
    // Passes only in Split, so the value entered is not one that txFollowsRx() would overwrite.
    if (!takes(RecordField::TxFrequency))
        return unavailable(RecordField::TxFrequency);
    const FrequencyFit fit = FitFrequency(m_image, m_band, hertz, m_values.txStep);
    if (fit.refusal)
        return fit.refusal;
    m_values.txFrequency = fit.value.frequency;
    m_values.txStep = shownStep(fit.value.frequency, fit.value.code);
    return std::nullopt;
}

// OffsetLostFocus.
ValueCheck ChannelDraft::enterOffset(qint64 hertz) {
    if (!takes(RecordField::RepeaterOffset))
        return unavailable(RecordField::RepeaterOffset);
    // The limits apply to the offset as typed; rounding comes after.
    if (const ValueCheck refusal = CheckOffset(hertz))
        return refusal;
    m_values.repeaterOffset = shownOffset(RoundOffset(hertz));
    return std::nullopt;
}

ValueCheck ChannelDraft::pick(RecordField field, int code) {
    if (!takes(field))
        return unavailable(field);
    if (!offers(field, code)) {
        return ValueRefusal{
            ValueRefusal::Reason::NotOffered,
            QCoreApplication::translate("Editing", "is not an item of the list (%1)")
                .arg(ItemListText(itemTexts(field)))};
    }
    // Picking the selected item again ends here, so the frequency is not rounded a second time.
    if (shown(field) == code)
        return std::nullopt;
    // Assigned before the follow-ups, since txFollowsRx() reads the direction and the step from
    // m_values.
    RecordFieldSpecOf(field).assign(m_values, code);
    switch (field) {
        // Leaving Split replaces the transmit frequency with the receive one; entering it keeps
        // the present values as a starting point.
        case RecordField::OffsetDirection:
            txFollowsRx();
            break;
        case RecordField::RxStep:
            // The frequency has to move to the new step before the transmit side copies it.
            m_values.rxFrequency = shownFrequency(
                RoundFrequencyToStep(m_image, m_band, m_values.rxFrequency, StepCode(code)));
            txFollowsRx();
            break;
        case RecordField::TxStep:
            m_values.txFrequency = shownFrequency(
                RoundFrequencyToStep(m_image, m_band, m_values.txFrequency, StepCode(code)));
            break;
        default:
            break;
    }
    return std::nullopt;
}

ValueCheck ChannelDraft::tick(RecordField field, int value) {
    if (!takes(field))
        return unavailable(field);
    // Any value other than 0 is stored as 1.
    RecordFieldSpecOf(field).assign(m_values, value ? 1 : 0);
    return std::nullopt;
}

ValueCheck ChannelDraft::setTag(const QString &typed) {
    if (!takes(RecordField::Tag))
        return unavailable(RecordField::Tag);
    const TagEntry entry = EnterTag(typed);
    if (entry.refusal)
        return entry.refusal;
    m_values.tag = entry.tag;
    return std::nullopt;
}

// Writes the draft's record into the image given, which need not be the one it was read from. The
// record's place is looked up in that image.
void ChannelDraft::store(CloneImage &image) const {
    WriteRecord(image, ChannelRecord(image, m_band, m_channel), m_values);
}
