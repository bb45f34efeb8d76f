/*
 * Keeps the editor's controls consistent with one another after a change. The offset direction
 * decides which transmit and offset controls are open, the receive frequency and step carry over
 * to transmit outside split, the tone mode opens its code lists, and the channel status shows,
 * greys or hides the field group. The rules read their input from the control states and write
 * results back there, so the caller has to set the new selection or text first. The enabled flags
 * that the offset rule leaves behind are later input to the status rule, which picks colours from
 * them.
 */
#include "edit/editor_engine.h"
#include "edit/text_entry.h"
#include "edit/value_rules.h"
#include "freq/frequency_text.h"
#include "freq/steps.h"
#include "image/record_codes.h"
#include "text/code_texts.h"

// What happens when a field control changes, apart from the entry checks of
// the frequency and offset boxes. None of it touches the image.

namespace {
// From here on a UHF step list lacks the 5 kHz and 15 kHz steps.
constexpr qint64 kUpperStepsFrom = 800 * kMHz;

// The fields that the channel status greys or brings back as a group.
constexpr TextBox kStatusTexts[] = {TextBox::txtRxFreq, TextBox::txtTxFreq, TextBox::txtRptSftFreq};
constexpr List kStatusLists[] = {List::cmbTxOffset, List::cmbRxStep,  List::cmbTxStep,
                                 List::cmbToneMode, List::cmbTSQFreq, List::cmbDCSCode};
}  // namespace

void EditorEngine::setLook(TextBox box, bool enabled, Colour colour) {
    textBox(box).enabled = enabled;
    textBox(box).colour = colour;
}

void EditorEngine::setLook(List list, bool enabled, Colour colour) {
    listBox(list).enabled = enabled;
    listBox(list).colour = colour;
}

void EditorEngine::SelectOnFocus(TextBox box) {
    ::SelectOnFocus(textBox(box));
}

// Looks at the selected direction alone, so it must run after the list selection has been changed.
// A code outside the four cases leaves the three controls as they are.
void EditorEngine::ApplyOffsetMode() {
    switch (OffsetDirectionCode(list(List::cmbTxOffset).code())) {
        case OffsetDirectionCode::None:
            setLook(TextBox::txtTxFreq, false, Colour::Inactive);
            setLook(List::cmbTxStep, false, Colour::Inactive);
            setLook(TextBox::txtRptSftFreq, false, Colour::Inactive);
            break;
        case OffsetDirectionCode::Plus:
        case OffsetDirectionCode::Minus:
            setLook(TextBox::txtTxFreq, false, Colour::Inactive);
            setLook(List::cmbTxStep, false, Colour::Inactive);
            setLook(TextBox::txtRptSftFreq, true, Colour::Window);
            break;
        case OffsetDirectionCode::Split:
            setLook(TextBox::txtTxFreq, true, Colour::Window);
            setLook(List::cmbTxStep, true, Colour::Window);
            setLook(TextBox::txtRptSftFreq, false, Colour::Inactive);
            break;
        default:
            break;
    }
}

void EditorEngine::TxFollowsRx() {
    if (OffsetDirectionCode(list(List::cmbTxOffset).code()) == OffsetDirectionCode::Split)
        return;
    // The text goes first because SetStepList reads the frequency in the box to decide which steps
    // to offer.
    setText(TextBox::txtTxFreq, text(TextBox::txtRxFreq).text);
    SetStepList(TextBox::txtTxFreq, List::cmbTxStep, stepOf(List::cmbRxStep));
}

// Sets the enabled flags and no colours; the colours of both code lists come from the channel
// status.
void EditorEngine::ApplyToneMode() {
    const ToneModeCode mode = ToneModeCode(list(List::cmbToneMode).code());
    listBox(List::cmbTSQFreq).enabled = UsesCtcss(mode);
    listBox(List::cmbDCSCode).enabled = UsesDcs(mode);
}

// Rebuilding a list selects without running the list's change rule, so it
// never rounds the frequency.
void EditorEngine::SetStepList(TextBox box, List list, StepCode code) {
    ListState &state = listBox(list);
    state.items.clear();
    for (StepCode offered : OfferedSteps(frequencyOf(box)))
        state.items.append({StepText(int(offered)), int(offered)});
    // A step that this frequency does not offer falls back to the first item, so the selection is
    // not negative.
    state.selected = qMax(0, state.indexOfCode(int(code)));
}

QString EditorEngine::RoundTextToStep(TextBox box, List list) const {
    return FormatFrequency(RoundFrequencyToStep(m_image, m_band, frequencyOf(box), stepOf(list)));
}

void EditorEngine::RxStepChanged() {
    ListState &steps = listBox(List::cmbRxStep);
    const StepCode step = stepOf(List::cmbRxStep);
    // Replaces the selection before rounding, since RoundTextToStep reads the step from the list
    // again. With 850 MHz in the box and 15 kHz selected, the frequency is rounded to 10 kHz.
    if (m_band == Band::Uhf && frequencyOf(TextBox::txtRxFreq) >= kUpperStepsFrom &&
        (step == StepCode::k5kHz || step == StepCode::k15kHz)) {
        steps.selected = steps.indexOfCode(int(StepCode::k10kHz));
    }
    setText(TextBox::txtRxFreq, RoundTextToStep(TextBox::txtRxFreq, List::cmbRxStep));
    TxFollowsRx();
}

void EditorEngine::TxStepChanged() {
    setText(TextBox::txtTxFreq, RoundTextToStep(TextBox::txtTxFreq, List::cmbTxStep));
}

void EditorEngine::ApplyTagCheck() {
    if (check(CheckBox::chkTag).value == 1)
        setLook(TextBox::txtTag, true, Colour::Window);
    else
        setLook(TextBox::txtTag, false, Colour::Inactive);
}

// An Open channel hides the frame and leaves the controls inside as they were. Otherwise the group
// is first painted in one colour, then a Used channel gets its exceptions back.
void EditorEngine::ApplyChannelStatus(ChannelStatusCode status) {
    const bool vhf = m_band == Band::Vhf;
    if (status == ChannelStatusCode::Open) {
        m_fieldFrame.visible = false;
        return;
    }
    const bool used = status == ChannelStatusCode::Used;
    const Colour colour = used ? Colour::Window : Colour::Inactive;
    m_fieldFrame.visible = true;
    m_fieldFrame.enabled = used;
    for (TextBox box : kStatusTexts)
        textBox(box).colour = colour;
    for (List list : kStatusLists)
        listBox(list).colour = colour;
    checkBox(CheckBox::chkTag).enabled = used;
    listBox(List::cmbTxPower).colour = colour;
    listBox(List::cmbPacketSpeed).colour = colour;
    checkBox(CheckBox::chkScanSkip).enabled = used;
    if (vhf)
        checkBox(CheckBox::chkAMRx).enabled = used;
    if (!used) {
        textBox(TextBox::txtTag).colour = Colour::Inactive;
        return;
    }
    ApplyTagCheck();
    listBox(List::cmbRxStep).enabled = true;
    // The loops above changed colours but not the enabled flags of the text boxes, so those flags
    // still tell what the offset mode allows. In Plus mode, for example, the transmit box was just
    // painted as open and is greyed again here, while the offset box keeps the window colour.
    if (text(TextBox::txtTxFreq).enabled) {
        listBox(List::cmbTxStep).enabled = true;
    } else {
        textBox(TextBox::txtTxFreq).colour = Colour::Inactive;
        listBox(List::cmbTxStep).colour = Colour::Inactive;
    }
    if (!text(TextBox::txtRptSftFreq).enabled)
        textBox(TextBox::txtRptSftFreq).colour = Colour::Inactive;
}

void EditorEngine::ChannelStatusChanged(ChannelStatusCode status) {
    // Without a remembered status the change is ignored altogether.
    if (!m_rememberedStatus)
        return;
    // A channel coming from Open gets default values first, because ApplyChannelStatus reads the
    // tag check and the enabled flags. The remembered status is still the old one at this point
    // and is replaced last.
    if (*m_rememberedStatus == ChannelStatusCode::Open)
        SetFormItemDefoult();
    ApplyChannelStatus(status);
    m_rememberedStatus = status;
}
