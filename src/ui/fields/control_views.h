#pragma once

#include "edit/controls.h"
#include "edit/editor_state.h"

class FieldLineEdit;
class QCheckBox;
class QComboBox;
class QPalette;
class QSlider;
class QWidget;

// Draws the state of a control onto its widget, with the widget's signals
// blocked, so that drawing never reads as the user's input. `scheme` is the
// palette of the window, whose colours the window and inactive colours are.

void ShowTextBox(FieldLineEdit &edit, const TextBoxState &state, const QPalette &scheme);
void ShowList(QComboBox &combo, const ListState &state, const QPalette &scheme);
// A value other than 0 and 1 shows partly ticked.
void ShowCheck(QCheckBox &check, const CheckBoxState &state);
// Its range, position and tooltip.
void ShowSlider(QSlider &slider, const SliderState &state);
// Enabled, visible and the colour.
void ShowLook(QWidget &control, const ControlState &state, const QPalette &scheme);
void ShowColour(QWidget &control, Colour colour, const QPalette &scheme);
