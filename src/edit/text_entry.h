#pragma once

#include "edit/editor_state.h"

#include <QChar>
#include <QString>

// The typing rules that every text box of the editors and dialogs shares:
// the focus selects the whole text, a typed key passes the box's key filter
// or beeps, an accepted key replaces the selection, the box takes no more
// than its maximum length. The editing engine and the dialog cores keep the
// box state; these functions change it.

// A box's key filter, and whether it types an accepted small letter as its
// capital.
struct KeyRule {
    bool (*filter)(quint16 &keyCode);
    bool upperCase;
};

// The box received the focus: the whole text is selected and remembered.
void SelectOnFocus(TextBoxState &box);
// Shows `text` with the cursor after it.
void ShowText(TextBoxState &box, const QString &text);
// A key typed into the focused box. Backspace removes the selection, or the
// character before the cursor; an accepted key replaces the selection.
Outcome TypeKey(TextBoxState &box, QChar key, const KeyRule &rule);
// The user moved the cursor or the selection; clamped to the text.
void SelectText(TextBoxState &box, int start, int length);
// The text the box holds after an edit that typed no key (paste, drop,
// Delete, cut). Only characters the key filter accepts are kept, cased as
// typing would case them, and no more than the box takes; the box beeps once
// when anything was dropped.
Outcome TakeText(TextBoxState &box, const QString &text, const KeyRule &rule);
// The keys a user presses to make a box hold `typed` once its whole text is
// selected: the text itself, or Backspace for the empty text.
QString EntryKeys(const QString &typed);
// The refusal of an input for a box that does not have the focus.
Outcome NotFocused();
