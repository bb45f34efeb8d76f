/*
 * Links the editors' controls to their object names and to the record fields they enter. Text
 * boxes and lists have fixed names, while the check boxes are derived from the RecordFields()
 * declarations: checkBoxFields() sorts these into one list, and a CheckBox is simply an index into
 * it. kAllCheckBoxes, CheckBoxField() and ControlNamed() all rest on that numbering.
 */
#include "edit/editor_state.h"

const char *ObjectName(TextBox box) {
    switch (box) {
        case TextBox::txtRxFreq:
            return "txtRxFreq";
        case TextBox::txtTxFreq:
            return "txtTxFreq";
        case TextBox::txtRptSftFreq:
            return "txtRptSftFreq";
        case TextBox::txtTag:
            break;
    }
    return "txtTag";
}

const char *ObjectName(List list) {
    switch (list) {
        case List::cmbTxOffset:
            return "cmbTxOffset";
        case List::cmbRxStep:
            return "cmbRxStep";
        case List::cmbTxStep:
            return "cmbTxStep";
        case List::cmbToneMode:
            return "cmbToneMode";
        case List::cmbTSQFreq:
            return "cmbTSQFreq";
        case List::cmbDCSCode:
            return "cmbDCSCode";
        case List::cmbTxPower:
            return "cmbTxPower";
        case List::cmbPacketSpeed:
            break;
    }
    return "cmbPacketSpeed";
}

namespace {
// Returns the enumerator's value, or -1 if no control has the name.
template <typename Control, std::size_t N>
int indexNamed(const std::array<Control, N> &controls, const char *name) {
    for (Control control : controls) {
        if (qstrcmp(ObjectName(control), name) == 0)
            return int(control);
    }
    return -1;
}

bool isTextOrList(const char *name) {
    return indexNamed(kAllTextBoxes, name) >= 0 || indexNamed(kAllLists, name) >= 0;
}

// The fields of the check boxes by CheckBox: the named ones first.
const QList<const RecordFieldSpec *> &checkBoxFields() {
    // Built on first use, so the initialiser of kAllCheckBoxes can already call it. The list keeps
    // addresses and compares them, so RecordFields() must hand out the same lasting objects on
    // each call.
    static const QList<const RecordFieldSpec *> fields = [] {
        // Must stay in the order of the CheckBox enumerators, since the position becomes the
        // value: chkTag is 2 and the first unnamed box 3. A name without exactly one field would
        // shift the numbers after it.
        constexpr const char *named[] = {"chkAMRx", "chkScanSkip", "chkTag"};
        QList<const RecordFieldSpec *> boxes;
        for (const char *name : named) {
            for (const RecordFieldSpec &field : RecordFields()) {
                if (qstrcmp(field.control, name) == 0)
                    boxes << &field;
            }
        }
        for (const RecordFieldSpec &field : RecordFields()) {
            // A field without a control has a null name and must be passed over here, or it would
            // be given a box.
            if (field.control && !isTextOrList(field.control) && !boxes.contains(&field))
                boxes << &field;
        }
        return boxes;
    }();
    return fields;
}

int checkBoxNamed(const char *name) {
    const QList<const RecordFieldSpec *> &fields = checkBoxFields();
    for (int box = 0; box < fields.size(); ++box) {
        if (qstrcmp(fields[box]->control, name) == 0)
            return box;
    }
    return -1;
}
}  // namespace

const QList<CheckBox> kAllCheckBoxes = [] {
    QList<CheckBox> boxes;
    for (int box = 0; box < checkBoxFields().size(); ++box)
        boxes << CheckBox(box);
    return boxes;
}();

// There is no range check, so the box must come from kAllCheckBoxes or ControlNamed().
const RecordFieldSpec &CheckBoxField(CheckBox box) {
    return *checkBoxFields()[int(box)];
}

const char *ObjectName(CheckBox box) {
    return CheckBoxField(box).control;
}

std::optional<NamedControl> ControlNamed(const char *name) {
    // Looks the name up among all three kinds; a kind that lacks it yields id -1 and is skipped
    // below.
    const NamedControl controls[] = {
        {NamedControl::Text, indexNamed(kAllTextBoxes, name)},
        {NamedControl::List, indexNamed(kAllLists, name)},
        {NamedControl::Check, checkBoxNamed(name)},
    };
    for (const NamedControl &control : controls) {
        if (control.id >= 0)
            return control;
    }
    return std::nullopt;
}

// Returns the row, not the code, and the first one if a code occurs twice.
int ListState::indexOfCode(int code) const {
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].code == code)
            return i;
    }
    return -1;
}

void Outcome::add(const Outcome &other) {
    // The reason travels with its refusal, so a second refusal replaces neither.
    if (!refused() && other.refused()) {
        refusal = other.refusal;
        reason = other.reason;
    }
    beep = beep || other.beep;
}
