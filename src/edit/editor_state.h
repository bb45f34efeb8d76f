#pragma once

#include "schema/record_fields.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What one editor window shows, control by control, without any widget.
// The enumerators carry the controls' object names, so a window finds the
// widget for each state by the same name (ObjectName).

enum class EditorKind { Vfo, Home, Channel };

enum class TextBox { txtRxFreq, txtTxFreq, txtRptSftFreq, txtTag };
enum class List {
    cmbTxOffset,
    cmbRxStep,
    cmbTxStep,
    cmbToneMode,
    cmbTSQFreq,
    cmbDCSCode,
    cmbTxPower,
    cmbPacketSpeed,
};
// The check boxes that the editors' rules name; every other on/off field
// the records declare gets a box of its own, numbered on from these in the
// order of the declarations, with no rules beyond its value.
enum class CheckBox { chkAMRx, chkScanSkip, chkTag };

constexpr int kTextBoxes = 4;
constexpr int kLists = 8;
constexpr std::array<TextBox, kTextBoxes> kAllTextBoxes = {TextBox::txtRxFreq, TextBox::txtTxFreq,
                                                           TextBox::txtRptSftFreq, TextBox::txtTag};
constexpr std::array<List, kLists> kAllLists = {
    List::cmbTxOffset, List::cmbRxStep,  List::cmbTxStep,  List::cmbToneMode,
    List::cmbTSQFreq,  List::cmbDCSCode, List::cmbTxPower, List::cmbPacketSpeed};
extern const QList<CheckBox> kAllCheckBoxes;

const char *ObjectName(TextBox box);
const char *ObjectName(List list);
const char *ObjectName(CheckBox box);
// The record field a check box enters.
const RecordFieldSpec &CheckBoxField(CheckBox box);

// The control of the record editors whose object name is `name`: a box, a
// list or a check box, and which one of its kind.
struct NamedControl {
    enum Kind { Text, List, Check } kind;
    int id;  // a TextBox, List or CheckBox
};
std::optional<NamedControl> ControlNamed(const char *name);

// The option buttons `optUsed`(0..2) in the frame `fraUsed`, and the frame
// `fraNoUsed` that holds every field control but them.
constexpr char kStatusButtonsName[] = "optUsed";
constexpr char kFieldFrameName[] = "fraNoUsed";

// Editable fields have the window colour; fields that cannot be edited are
// greyed with the inactive colour. Disabling a control does not grey it:
// the rules set both explicitly.
enum class Colour { Window, Inactive };

struct ControlState {
    bool enabled = true;
    bool visible = true;
    Colour colour = Colour::Window;
    // The engine's revision() at the event that last changed this control,
    // so a window redraws only what an event changed.
    int revision = 0;

    bool sameLook(const ControlState &other) const {
        return enabled == other.enabled && visible == other.visible && colour == other.colour;
    }
};

struct TextBoxState : ControlState {
    int maxLength = 0;
    QString text;
    QString remembered;  // the text when the box last received the focus
    int selectionStart = 0;
    int selectionLength = 0;  // the cursor stands at the selection's end

    int cursor() const { return selectionStart + selectionLength; }
    bool sameAs(const TextBoxState &other) const {
        return sameLook(other) && text == other.text && remembered == other.remembered &&
               selectionStart == other.selectionStart && selectionLength == other.selectionLength;
    }
};

struct ListItem {
    QString text;
    int code;  // the value the record stores for this item

    bool operator==(const ListItem &other) const {
        return text == other.text && code == other.code;
    }
};

struct ListState : ControlState {
    QList<ListItem> items;
    int selected = -1;

    // The code of the selected item, -1 when nothing is selected.
    int code() const { return selected < 0 ? -1 : items[selected].code; }
    QString selectedText() const { return selected < 0 ? QString() : items[selected].text; }
    int indexOfCode(int code) const;
    bool sameAs(const ListState &other) const {
        return sameLook(other) && items == other.items && selected == other.selected;
    }
};

struct CheckBoxState : ControlState {
    int value = 0;  // 1 ticked

    bool sameAs(const CheckBoxState &other) const {
        return sameLook(other) && value == other.value;
    }
};

// The channel status buttons "Used", "Masked", "Open" (status 0..2).
struct StatusButtonsState : ControlState {
    int selected = -1;
    std::array<bool, kChannelStatusCount> buttonEnabled{true, true, true};

    bool sameAs(const StatusButtonsState &other) const {
        return sameLook(other) && selected == other.selected &&
               buttonEnabled == other.buttonEnabled;
    }
};

// What an event did besides changing the state: whether the window beeps,
// and, when the event was refused, why in plain words.
struct Outcome {
    enum class Refusal {
        None,
        Unavailable,  // the control is absent, disabled or hidden
        Key,          // the box's key filter refused the key
        Full,         // the box holds as many characters as it takes
        Entry,        // the entry check refused the box's text when it lost the focus
        Item,         // no such item in the list
    };
    Refusal refusal = Refusal::None;
    QString reason;
    bool beep = false;

    bool refused() const { return refusal != Refusal::None; }
    // Keeps the first refusal; a beep of either counts.
    void add(const Outcome &other);
};
