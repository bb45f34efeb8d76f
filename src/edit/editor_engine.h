#pragma once

#include "edit/editor_state.h"
#include "edit/form_core.h"
#include "freq/steps.h"
#include "image/band.h"
#include "image/clone_image.h"
#include "image/record_codec.h"

#include <QStringList>

#include <functional>
#include <optional>

// The working copy of one VFO, Home or channel editor: the state of its
// controls, and the rules that run when the user focuses, types, leaves a
// box, picks an item or clicks. Windows and qx2480-cli set feed it the same
// events, so both treat every input alike.
//
// It reads the band rules (limits, ARS, AM control, wide-receive flag) from
// the image at each event, and writes the image only through store(), which
// the caller makes one edit of its document.
//
// Binding a window: forward each widget's event to the method of the same
// name (focus received, key typed, cursor moved, focus lost, item picked,
// clicked; a focus that only leaves the window is no focus change), beep
// when the outcome says so, then show every control whose revision is newer
// than the last one shown, with the widget's signals blocked: the engine has
// already run every rule the change calls for. OK is focusOut(), then a
// document edit named storeLabel() that calls store().
class EditorEngine : public FormCore<EditorEngine> {
public:
    EditorEngine(const CloneImage &image, EditorKind kind, Band band);

    EditorKind kind() const { return m_kind; }
    Band band() const { return m_band; }

    // Controls the editor has: the AM box only on VHF; the status buttons,
    // scan skip and the tag only in channel editors.
    bool has(TextBox box) const;
    bool has(CheckBox box) const;
    bool hasStatusButtons() const { return m_kind == EditorKind::Channel; }
    // Absent, disabled or hidden controls, or those in a disabled or hidden
    // frame, take no input.
    bool isAvailable(TextBox box) const;
    bool isAvailable(List list) const;
    bool isAvailable(CheckBox box) const;

    // VFO and Home editors: fill the controls from the band's record.
    void loadRecord();
    // Channel editors: fill the controls from channel 1..n+10 of the band.
    void loadChannel(int channel);

    // Events. Each returns what the window must do besides showing the new
    // state; a refused event changes nothing but what its refusal restores.
    Outcome focusIn(TextBox box);
    Outcome typeKey(TextBox box, QChar key);
    // The user moved the cursor or the selection in the focused box.
    Outcome selectText(TextBox box, int start, int length);
    // An edit that typed no key (Delete, cut, paste): the new text as the
    // widget holds it, judged like typed text when the box loses the focus.
    Outcome editText(TextBox box, const QString &text);
    // The focused box loses the focus: to another control, or to OK, Cancel
    // or the channel list, whose actions then see the texts it leaves.
    Outcome focusOut();
    Outcome select(List list, int index);
    Outcome click(CheckBox box);
    Outcome clickStatus(ChannelStatusCode status);
    // A whole entry as a user makes it: the box receives the focus, the
    // text is typed key by key over the selected old text (an empty text is
    // a Backspace that clears it), and the focus leaves. Stops at the first
    // refused key, with the box still focused.
    Outcome enter(TextBox box, const QString &typed);
    // `cmbChNo` picked entry `index`: the entry in progress ends, `storeShown`
    // stores the shown channel (the caller's edit, which leaves the
    // data-changed flag alone), then the picked channel is loaded.
    Outcome pickChannel(int index, const std::function<void()> &storeShown);

    const TextBoxState &text(TextBox box) const { return m_texts[int(box)]; }
    const ListState &list(List list) const { return m_lists[int(list)]; }
    const CheckBoxState &check(CheckBox box) const { return m_checks[int(box)]; }
    const StatusButtonsState &statusButtons() const { return m_status; }
    const ControlState &fieldFrame() const { return m_fieldFrame; }
    std::optional<TextBox> focus() const { return m_focus; }

    // The window's caption; for channel editors also the channel shown and
    // the entries of `cmbChNo`.
    QString caption() const { return m_caption; }
    int channel() const { return m_channel; }
    QStringList channelEntries() const { return m_channelEntries; }

    // What a frequency box takes ("144.0 – 148.0 MHz", with the 800 MHz
    // range and the excluded blocks of a UHF radio that has them) or the
    // offset box takes; empty for the tag. The refusals name it in the same
    // words.
    QString acceptedRange(TextBox box) const;

    // The record as OK stores it. Call after focusOut(), so that no entry is
    // half done.
    RecordValues values() const;
    RecordRef record() const;
    void store(CloneImage &image) const;
    // The name of the document edit a store makes, "Edit VHF VFO".
    QString storeLabel() const;

private:
    friend class FormCore<EditorEngine>;
    auto controls() { return std::tie(m_texts, m_lists, m_checks, m_status, m_fieldFrame); }

    TextBoxState &textBox(TextBox box) { return m_texts[int(box)]; }
    ListState &listBox(List list) { return m_lists[int(list)]; }
    CheckBoxState &checkBox(CheckBox box) { return m_checks[int(box)]; }
    Outcome unavailable(bool absent, bool hidden) const;
    Outcome availability(TextBox box) const;
    Outcome availability(List list) const;
    Outcome availability(CheckBox box) const;
    bool inFieldFrame() const;
    Outcome leaveFocus();

    // Loading (editor_load.cpp).
    void resetFixedLists();
    void selectCode(List list, int code);
    void loadChannelFields(int channel);
    void loadVfoToForm();
    void setText(TextBox box, const QString &text);
    void loadFields(const RecordValues &values);
    void SetFormItemDefoult();

    // The shared field rules (field_rules.cpp).
    void SelectOnFocus(TextBox box);
    void ApplyOffsetMode();
    void TxFollowsRx();
    void ApplyToneMode();
    void SetStepList(TextBox box, List list, StepCode code);
    QString RoundTextToStep(TextBox box, List list) const;
    void RxStepChanged();
    void TxStepChanged();
    void ApplyTagCheck();
    void ApplyChannelStatus(ChannelStatusCode status);
    void ChannelStatusChanged(ChannelStatusCode status);
    void setLook(TextBox box, bool enabled, Colour colour);
    void setLook(List list, bool enabled, Colour colour);

    // The entry checks of the frequency and offset boxes (entry_checks.cpp).
    bool CheckEntry(TextBox box, Outcome &outcome);
    Outcome refuseEntry(TextBox box, const QString &reason);
    std::optional<SteppedFrequency> FitEntry(TextBox box, List stepList, Outcome &outcome);
    Outcome RxFreqLostFocus();
    Outcome TxFreqLostFocus();
    Outcome OffsetLostFocus();
    qint64 frequencyOf(TextBox box) const;
    StepCode stepOf(List list) const;

    const CloneImage &m_image;
    EditorKind m_kind;
    Band m_band;
    std::array<TextBoxState, kTextBoxes> m_texts;
    std::array<ListState, kLists> m_lists;
    QList<CheckBoxState> m_checks;
    StatusButtonsState m_status;
    ControlState m_fieldFrame;
    std::optional<TextBox> m_focus;
    std::optional<ChannelStatusCode> m_rememberedStatus;
    QString m_caption;
    int m_channel = 0;
    QStringList m_channelEntries;
};
