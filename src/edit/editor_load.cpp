#include "edit/controls.h"
#include "edit/editor_captions.h"
#include "edit/editor_engine.h"
#include "edit/text_entry.h"
#include "freq/frequency_text.h"
#include "image/radio_config.h"
#include "image/record_codes.h"
#include "text/code_texts.h"

namespace {

QList<ListItem> items(int count, QString (*text)(int)) {
    QList<ListItem> result;
    for (int code = 0; code < count; ++code)
        result.append({text(code), code});
    return result;
}
}  // namespace

void EditorEngine::resetFixedLists() {
    // Only the Home and channel editors offer the split ("Transmit").
    const int offsetModes =
        m_kind == EditorKind::Vfo ? int(OffsetDirectionCode::Split) : kOffsetDirectionCount;
    listBox(List::cmbTxOffset).items = items(offsetModes, OffsetDirectionText);
    listBox(List::cmbToneMode).items = items(kToneModeCount, ToneModeText);
    listBox(List::cmbTSQFreq).items = items(kCtcssToneCount, CtcssText);
    listBox(List::cmbDCSCode).items = items(kDcsCodeCount, DcsText);
    listBox(List::cmbTxPower).items = items(kTxPowerCount, TxPowerText);
    listBox(List::cmbPacketSpeed).items = items(kPacketSpeedCount, PacketText);
}

void EditorEngine::selectCode(List list, int code) {
    SelectCode(listBox(list), code);
}

void EditorEngine::setText(TextBox box, const QString &text) {
    ShowText(textBox(box), text);
}

// The VFO editor's LoadVfoToForm and the Home editor's load, in their order:
// the step lists are built for the frequencies already shown, and the rules
// that a selection runs read the fields set before it.
void EditorEngine::loadFields(const RecordValues &values) {
    resetFixedLists();
    setText(TextBox::txtRxFreq, FormatFrequency(values.rxFrequency));
    setText(TextBox::txtTxFreq, FormatFrequency(values.txFrequency));
    setText(TextBox::txtRptSftFreq, FormatOffset(values.repeaterOffset));
    SetStepList(TextBox::txtRxFreq, List::cmbRxStep, values.rxStep);
    SetStepList(TextBox::txtTxFreq, List::cmbTxStep, values.txStep);
    selectCode(List::cmbTxOffset, int(values.offsetDirection));
    ApplyOffsetMode();
    TxFollowsRx();
    selectCode(List::cmbToneMode, int(values.toneMode));
    ApplyToneMode();
    selectCode(List::cmbTSQFreq, values.ctcssIndex);
    selectCode(List::cmbDCSCode, values.dcsIndex);
    for (CheckBox box : kAllCheckBoxes) {
        if (has(box))
            checkBox(box).value = CheckBoxField(box).value(values).toInt();
    }
    if (m_band == Band::Vhf) {
        CheckBoxState &am = checkBox(CheckBox::chkAMRx);
        am.enabled = am.visible = GetVhfWideReceive(m_image) == 1;
    }
    selectCode(List::cmbTxPower, int(values.txPower));
    selectCode(List::cmbPacketSpeed, int(values.packetSpeed));
}

void EditorEngine::loadVfoToForm() {
    loadFields(ReadRecord(m_image, VfoRecord(m_band)));
}

// LoadChannel.
void EditorEngine::loadChannelFields(int channel) {
    m_focus.reset();
    const int regular = RegularChannels(m_image, m_band);
    m_channel = channel;
    m_caption = ChannelEditorCaption(m_band, regular, channel);
    m_channelEntries = ChannelEntryTexts(regular);
    const RecordValues values = ReadRecord(m_image, record());

    // The first channel of a band is always in use and always scanned as
    // stored. Its status is remembered like any other, so that a click on
    // "Used" after a switch from an Open channel does not reset it.
    const bool first = channel == 1;
    const ChannelStatusCode status = first ? ChannelStatusCode::Used : values.status;
    m_status.buttonEnabled = {true, !first, !first};
    checkBox(CheckBox::chkScanSkip).enabled = true;
    m_rememberedStatus = ChannelStatusCode::Used;
    m_status.selected = int(status);
    ApplyChannelStatus(status);
    m_rememberedStatus = status;
    if (first)
        checkBox(CheckBox::chkScanSkip).enabled = false;

    setText(TextBox::txtTag, values.tag);
    loadFields(values);
    ApplyTagCheck();
}

void EditorEngine::SetFormItemDefoult() {
    loadVfoToForm();
    checkBox(CheckBox::chkScanSkip).value = 0;
    checkBox(CheckBox::chkTag).value = 0;
    setText(TextBox::txtTag, QString());
    ApplyTagCheck();
}
