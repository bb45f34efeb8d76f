#include "ui/fields/control_views.h"

#include "text/code_texts.h"
#include "ui/fields/field_line_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>

namespace {
bool sameItems(const QComboBox &combo, const QList<ListItem> &items) {
    if (combo.count() != items.size())
        return false;
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i) != ShownCodeText(items[i].text) ||
            combo.itemData(i).toInt() != items[i].code)
            return false;
    }
    return true;
}
}  // namespace

void ShowTextBox(FieldLineEdit &edit, const TextBoxState &state, const QPalette &scheme) {
    const QSignalBlocker blocker(&edit);
    edit.setCharacters(state.maxLength);
    if (edit.text() != state.text)
        edit.setText(state.text);
    if (edit.selectionFrom() != state.selectionStart ||
        edit.selectionLength() != state.selectionLength) {
        if (state.selectionLength > 0)
            edit.setSelection(state.selectionStart, state.selectionLength);
        else
            edit.setCursorPosition(state.selectionStart);
    }
    ShowLook(edit, state, scheme);
}

void ShowList(QComboBox &combo, const ListState &state, const QPalette &scheme) {
    const QSignalBlocker blocker(&combo);
    if (!sameItems(combo, state.items)) {
        combo.clear();
        for (const ListItem &item : state.items)
            combo.addItem(ShownCodeText(item.text), item.code);
    }
    combo.setCurrentIndex(state.selected);
    ShowLook(combo, state, scheme);
}

void ShowCheck(QCheckBox &check, const CheckBoxState &state) {
    const QSignalBlocker blocker(&check);
    const bool partly = state.value != 0 && state.value != 1;
    // A click on a partly ticked box reaches the core like any other click,
    // which decides the state it shows next.
    check.setTristate(partly);
    check.setCheckState(partly             ? Qt::PartiallyChecked
                        : state.value == 1 ? Qt::Checked
                                           : Qt::Unchecked);
    check.setEnabled(state.enabled);
    check.setVisible(state.visible);
}

void ShowSlider(QSlider &slider, const SliderState &state) {
    const QSignalBlocker blocker(&slider);
    slider.setRange(state.minimum, state.maximum);
    slider.setValue(state.value);
    slider.setToolTip(state.toolTip);
    slider.setEnabled(state.enabled);
    slider.setVisible(state.visible);
}

void ShowLook(QWidget &control, const ControlState &state, const QPalette &scheme) {
    control.setEnabled(state.enabled);
    control.setVisible(state.visible);
    ShowColour(control, state.colour, scheme);
}

// The window colour is the palette's field colour; the inactive colour its
// background grey, which the platform keeps readable under its disabled
// text in light and dark schemes alike. Both come from the active group and
// are set for every group, so a disabled frame or window keeps them.
void ShowColour(QWidget &control, Colour colour, const QPalette &scheme) {
    const QColor shown = scheme.color(QPalette::Active,
                                      colour == Colour::Window ? QPalette::Base : QPalette::Window);
    QPalette own;
    own.setColor(QPalette::Base, shown);
    // A drop-down list without free text is drawn as a button.
    own.setColor(QPalette::Button, shown);
    control.setPalette(own);
}
