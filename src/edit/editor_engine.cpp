/*
 * Turns the user's input on one record editor into new control states, and those states back into
 * a record. Input runs inside event(): a click or a pick from a field list is first tested against
 * the control's availability, then ends the entry in progress through leaveFocus(), and then
 * applies its change and the rules that go with it. Typing is taken only by the box held in
 * m_focus. values() reads the controls as they stand, so focusOut() has to come before store(),
 * and a channel editor needs loadChannel() before record() has a channel to point at.
 */
#include "edit/editor_engine.h"

#include "edit/controls.h"
#include "edit/editor_captions.h"
#include "edit/key_filters.h"
#include "edit/text_entry.h"
#include "freq/frequency_text.h"

#include <QCoreApplication>

namespace {
// Gives tr() the context "Editing". The QT_TRANSLATE_NOOP marks in unavailable() must name the
// same context, or their texts are not found at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};

constexpr int kFrequencyLength = 8;
constexpr int kOffsetLength = 5;
constexpr int kTagLength = 6;

// The check box fields state where they exist in terms of record kinds, so has() needs the
// editor's kind translated.
RecordKind recordKind(EditorKind kind) {
    switch (kind) {
        case EditorKind::Vfo:
            return RecordKind::Vfo;
        case EditorKind::Home:
            return RecordKind::Home;
        case EditorKind::Channel:
            break;
    }
    return RecordKind::Channel;
}

// The tag box types an accepted small letter as its capital.
const KeyRule kTagKeys{TagKeyFilter, true};
const KeyRule kFrequencyKeys{FreqKeyFilter, false};
}  // namespace

// Leaves the texts and the two step lists empty: the step lists depend on frequencies, so they are
// built by the load that has to follow.
EditorEngine::EditorEngine(const CloneImage &image, EditorKind kind, Band band)
    : m_image(image),
      m_kind(kind),
      m_band(band),
      m_checks(kAllCheckBoxes.size()),
      m_caption(EditorCaption(kind, band)) {
    textBox(TextBox::txtRxFreq).maxLength = kFrequencyLength;
    textBox(TextBox::txtTxFreq).maxLength = kFrequencyLength;
    textBox(TextBox::txtRptSftFreq).maxLength = kOffsetLength;
    textBox(TextBox::txtTag).maxLength = kTagLength;
    resetFixedLists();
}

bool EditorEngine::has(TextBox box) const {
    return box != TextBox::txtTag || m_kind == EditorKind::Channel;
}

bool EditorEngine::has(CheckBox box) const {
    return CheckBoxField(box).holdsIn(recordKind(m_kind), m_band);
}

bool EditorEngine::inFieldFrame() const {
    return m_fieldFrame.enabled && m_fieldFrame.visible;
}

bool EditorEngine::isAvailable(TextBox box) const {
    return !availability(box).refused();
}

bool EditorEngine::isAvailable(List list) const {
    return !availability(list).refused();
}

bool EditorEngine::isAvailable(CheckBox box) const {
    return !availability(box).refused();
}

// Absence is reported before hiding, and hiding before disabling, so the user reads the most basic
// reason. The chosen text is only marked for translation here and is translated by tr() below.
Outcome EditorEngine::unavailable(bool absent, bool hidden) const {
    const char *reason = absent   ? QT_TRANSLATE_NOOP("Editing", "the editor has no such field")
                         : hidden ? QT_TRANSLATE_NOOP("Editing", "the field is hidden")
                                  : QT_TRANSLATE_NOOP("Editing", "the field is disabled");
    return {Outcome::Refusal::Unavailable, Texts::tr(reason), false};
}

Outcome EditorEngine::availability(TextBox box) const {
    const TextBoxState &state = text(box);
    if (has(box) && state.enabled && state.visible && inFieldFrame())
        return {};
    // A hidden frame counts as a hidden field even if the box itself is visible; what is left
    // over, a disabled box or frame, reads as disabled.
    return unavailable(!has(box), !state.visible || !m_fieldFrame.visible);
}

Outcome EditorEngine::availability(List list) const {
    const ListState &state = this->list(list);
    if (state.enabled && state.visible && inFieldFrame())
        return {};
    return unavailable(false, !state.visible || !m_fieldFrame.visible);
}

Outcome EditorEngine::availability(CheckBox box) const {
    const CheckBoxState &state = check(box);
    if (has(box) && state.enabled && state.visible && inFieldFrame())
        return {};
    return unavailable(!has(box), !state.visible || !m_fieldFrame.visible);
}

void EditorEngine::loadRecord() {
    event([this] {
        // The text in progress is about to be replaced, so the focus is dropped without the entry
        // check that leaveFocus() would run on it.
        m_focus.reset();
        loadFields(ReadRecord(m_image, record()));
        return Outcome{};
    });
}

Outcome EditorEngine::focusIn(TextBox box) {
    return event([this, box] {
        // A repeated focus event must not pass through leaveFocus(), which would judge an entry
        // the user is still typing.
        if (m_focus == box)
            return Outcome{};
        // The old box is left before the new one is tested, because its entry check can change the
        // state that the test reads. If the new box then turns out to be unavailable, no box has
        // the focus.
        Outcome outcome = leaveFocus();
        const Outcome available = availability(box);
        if (available.refused()) {
            outcome.add(available);
            return outcome;
        }
        m_focus = box;
        SelectOnFocus(box);
        return outcome;
    });
}

Outcome EditorEngine::typeKey(TextBox box, QChar key) {
    return event([this, box, key] {
        if (m_focus != box)
            return NotFocused();
        return TypeKey(textBox(box), key, box == TextBox::txtTag ? kTagKeys : kFrequencyKeys);
    });
}

Outcome EditorEngine::selectText(TextBox box, int start, int length) {
    return event([this, box, start, length] {
        if (m_focus != box)
            return NotFocused();
        SelectText(textBox(box), start, length);
        return Outcome{};
    });
}

// A frequency or offset box judges whatever it holds when the focus leaves
// it; the tag has no such check, so what it takes passes its key filter here.
Outcome EditorEngine::editText(TextBox box, const QString &text) {
    return event([this, box, &text] {
        if (m_focus != box)
            return NotFocused();
        if (box == TextBox::txtTag)
            return TakeText(textBox(box), text, kTagKeys);
        TextBoxState &state = textBox(box);
        // Cuts the text to what the box holds and puts the cursor at its end: pasting 144.00000,
        // nine characters, into an eight-character frequency box leaves 144.0000.
        state.text = text.left(state.maxLength);
        state.selectionStart = int(state.text.size());
        state.selectionLength = 0;
        return Outcome{};
    });
}

Outcome EditorEngine::focusOut() {
    return event([this] { return leaveFocus(); });
}

// Ends the entry in progress; with no box focused it does nothing, so callers need not test first.
// The focus is cleared before the entry check runs, so the check already sees an editor without a
// focused box.
Outcome EditorEngine::leaveFocus() {
    if (!m_focus)
        return {};
    const TextBox box = *m_focus;
    m_focus.reset();
    TextBoxState &state = textBox(box);
    state.selectionStart = int(state.text.size());
    state.selectionLength = 0;
    // Compares with the text the box had when it received the focus, so a digit typed and deleted
    // again sets off no frequency check. The offset box is checked either way.
    const bool changed = state.text != state.remembered;
    switch (box) {
        case TextBox::txtRxFreq:
            return changed ? RxFreqLostFocus() : Outcome{};
        case TextBox::txtTxFreq:
            return changed ? TxFreqLostFocus() : Outcome{};
        case TextBox::txtRptSftFreq:
            return OffsetLostFocus();
        case TextBox::txtTag:
            break;
    }
    return {};
}

Outcome EditorEngine::enter(TextBox box, const QString &typed) {
    // A refusal here may also come from the box that was left, and it too ends the entry before a
    // key is typed.
    Outcome outcome = focusIn(box);
    if (outcome.refused())
        return outcome;
    for (QChar key : EntryKeys(typed)) {
        const Outcome typedKey = typeKey(box, key);
        if (typedKey.refused())
            return typedKey;
    }
    return focusOut();
}

// A pick on an unavailable list or outside its items is turned down before leaveFocus(), so the
// entry in progress goes on undisturbed.
Outcome EditorEngine::select(List list, int index) {
    return event([this, list, index] {
        Outcome outcome = availability(list);
        if (outcome.refused())
            return outcome;
        if (index < 0 || index >= this->list(list).items.size())
            return Outcome{Outcome::Refusal::Item, Texts::tr("the list has no such item"), false};
        // The entry ends before the selection is compared or changed, so the rules below read its
        // finished text. If the entry is refused, the pick still goes ahead and the caller
        // receives that refusal.
        outcome = leaveFocus();
        if (index == this->list(list).selected)
            return outcome;
        listBox(list).selected = index;
        switch (list) {
            case List::cmbTxOffset:
                // The same order as in loadFields(): the offset mode is applied first, then the
                // transmit frequency is brought into line.
                ApplyOffsetMode();
                TxFollowsRx();
                break;
            case List::cmbToneMode:
                ApplyToneMode();
                break;
            case List::cmbRxStep:
                RxStepChanged();
                break;
            case List::cmbTxStep:
                TxStepChanged();
                break;
            // The remaining lists have no rule beyond their new selection.
            default:
                break;
        }
        return outcome;
    });
}

Outcome EditorEngine::click(CheckBox box) {
    return event([this, box] {
        Outcome outcome = availability(box);
        if (outcome.refused())
            return outcome;
        outcome = leaveFocus();
        CheckBoxState &state = checkBox(box);
        state.value = state.value ? 0 : 1;
        if (box == CheckBox::chkTag)
            ApplyTagCheck();
        return outcome;
    });
}

Outcome EditorEngine::clickStatus(ChannelStatusCode status) {
    const int button = int(status);
    return event([this, status, button] {
        // Tested first because the number indexes buttonEnabled in the next check. On channel 1
        // only button 0 is enabled, so a click on 1 or 2 is refused there.
        if (!hasStatusButtons() || button >= kChannelStatusCount)
            return unavailable(true, false);
        if (!m_status.buttonEnabled[button])
            return unavailable(false, false);
        Outcome outcome = leaveFocus();
        // Clicking the button already selected changes nothing: it must not
        // re-apply a status (which would free channel 1's scan-skip box) or
        // reset an Open channel from the VFO.
        if (button == m_status.selected)
            return outcome;
        m_status.selected = button;
        ChannelStatusChanged(status);
        return outcome;
    });
}

// Rows count from 0 and channels from 1. With channel 5 shown, row 4 returns early without storing
// or reloading, which keeps the edits on screen, while row 5 stores channel 5 and then loads
// channel 6.
Outcome EditorEngine::pickChannel(int index, const std::function<void()> &storeShown) {
    return event([this, index, &storeShown] {
        if (m_kind != EditorKind::Channel || index < 0 || index >= m_channelEntries.size())
            return Outcome{Outcome::Refusal::Item, Texts::tr("the list has no such channel"),
                           false};
        Outcome outcome = leaveFocus();
        if (index + 1 == m_channel)
            return outcome;
        // Must run after leaveFocus(), to store the finished entry, and before the load, which
        // moves m_channel on: a store() made later would write to the picked channel.
        storeShown();
        loadChannelFields(index + 1);
        return outcome;
    });
}

// The channel is not range-checked here, so the caller must keep to 1..n+10. Dropping the focus is
// left to loadChannelFields().
void EditorEngine::loadChannel(int channel) {
    event([this, channel] {
        loadChannelFields(channel);
        return Outcome{};
    });
}

qint64 EditorEngine::frequencyOf(TextBox box) const {
    // A text that does not parse, such as an empty one, counts as frequency 0.
    return ParseMegahertz(text(box).text).value_or(0);
}

StepCode EditorEngine::stepOf(List list) const {
    return StepCode(this->list(list).code());
}

// Collects the record from the controls. Lists contribute the code of their selected item rather
// than its row.
RecordValues EditorEngine::values() const {
    RecordValues values;
    // VFO and Home editors never select a status button, so their -1 is stored as Used.
    values.status =
        m_status.selected < 0 ? ChannelStatusCode::Used : ChannelStatusCode(m_status.selected);
    values.tag = text(TextBox::txtTag).text;
    values.offsetDirection = OffsetDirectionCode(list(List::cmbTxOffset).code());
    values.rxFrequency = frequencyOf(TextBox::txtRxFreq);
    values.txFrequency = frequencyOf(TextBox::txtTxFreq);
    values.repeaterOffset = frequencyOf(TextBox::txtRptSftFreq);
    values.rxStep = stepOf(List::cmbRxStep);
    values.txStep = stepOf(List::cmbTxStep);
    values.toneMode = ToneModeCode(list(List::cmbToneMode).code());
    values.ctcssIndex = list(List::cmbTSQFreq).code();
    values.dcsIndex = list(List::cmbDCSCode).code();
    values.packetSpeed = PacketSpeedCode(list(List::cmbPacketSpeed).code());
    values.txPower = TxPowerCode(list(List::cmbTxPower).code());
    for (CheckBox box : kAllCheckBoxes) {
        // Fields this record does not have keep the default from RecordValues instead of the value
        // of an unused box.
        if (has(box))
            CheckBoxField(box).assign(values, check(box).value);
    }
    return values;
}

RecordRef EditorEngine::record() const {
    switch (m_kind) {
        case EditorKind::Vfo:
            return VfoRecord(m_band);
        case EditorKind::Home:
            return HomeRecord(m_band);
        case EditorKind::Channel:
            break;
    }
    return ChannelRecord(m_image, m_band, m_channel);
}

// The target may be another object than m_image, so a channel's place is looked up in the image
// being written. VFO and Home places need no image, and record() serves for them.
void EditorEngine::store(CloneImage &image) const {
    const RecordRef where =
        m_kind == EditorKind::Channel ? ChannelRecord(image, m_band, m_channel) : record();
    WriteRecord(image, where, values());
}

QString EditorEngine::storeLabel() const {
    // simplified() reduces the caption's double space, so "VHF Channel  12" gives "Edit VHF
    // Channel 12".
    return Texts::tr("Edit %1").arg(m_caption.simplified());
}
