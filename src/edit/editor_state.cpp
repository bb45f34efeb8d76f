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

const char *ObjectName(CheckBox box) {
    switch (box) {
        case CheckBox::chkAMRx:
            return "chkAMRx";
        case CheckBox::chkScanSkip:
            return "chkScanSkip";
        case CheckBox::chkTag:
            break;
    }
    return "chkTag";
}

namespace {
template <typename Control, std::size_t N>
int indexNamed(const std::array<Control, N> &controls, const char *name) {
    for (Control control : controls) {
        if (qstrcmp(ObjectName(control), name) == 0)
            return int(control);
    }
    return -1;
}
}  // namespace

std::optional<NamedControl> ControlNamed(const char *name) {
    const NamedControl controls[] = {
        {NamedControl::Text, indexNamed(kAllTextBoxes, name)},
        {NamedControl::List, indexNamed(kAllLists, name)},
        {NamedControl::Check, indexNamed(kAllCheckBoxes, name)},
    };
    for (const NamedControl &control : controls) {
        if (control.id >= 0)
            return control;
    }
    return std::nullopt;
}

int ListState::indexOfCode(int code) const {
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].code == code)
            return i;
    }
    return -1;
}

void Outcome::add(const Outcome &other) {
    if (!refused() && other.refused()) {
        refusal = other.refusal;
        reason = other.reason;
    }
    beep = beep || other.beep;
}
