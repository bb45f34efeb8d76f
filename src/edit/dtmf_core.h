#pragma once

#include "edit/controls.h"
#include "edit/editor_state.h"
#include "edit/form_core.h"
#include "image/clone_image.h"
#include "image/dtmf_codec.h"
#include "schema/dtmf_fields.h"

#include <array>
#include <functional>
#include <optional>

// The DTMF memories dialog `frmDTMF` without its widgets: sixteen boxes
// `txtDTMFMemory`(0..15) of at most 16 hexadecimal digits, typed in capitals.
//
// Binding a window: box i carries the object name kDtmfBoxName and index i,
// behind the label `lblDTMFMemory`(i) with DtmfLabel(i); "CH-01".."CH-08"
// stand in the left column, "CH-09".."CH-16" in the right one. Forward each
// box's events to the method of the same name (focus received, key typed,
// cursor moved, any edit that typed no key, such as a paste, as editText()
// with the new text, focus lost), beep when the outcome says so, and show
// every box whose revision is newer than the last one shown. OK is
// focusOut(), then a document edit named storeLabel() that calls store(),
// marking the data changed. Cancel stores nothing.

class DtmfCore : public FormCore<DtmfCore> {
public:
    // Fills box i with DTMF memory i, as the dialog does when it opens.
    explicit DtmfCore(const CloneImage &image);

    const TextBoxState &box(int memory) const { return m_boxes[memory]; }
    std::optional<int> focus() const { return m_focus; }

    // A box index outside 0..15 is refused as a field the dialog lacks.
    Outcome focusIn(int memory);
    Outcome typeKey(int memory, QChar key);
    Outcome selectText(int memory, int start, int length);
    // Keeps only the hexadecimal digits, in capitals, and beeps once when it
    // drops anything.
    Outcome editText(int memory, const QString &text);
    Outcome focusOut();
    // A whole memory as a user types it: the focus, the keys over the
    // selected old text (Backspace for the empty text), the focus leaves.
    // Stops at the first refused key, with the box still focused.
    Outcome enter(int memory, const QString &typed);

    // Writes all sixteen memories, changed or not. Call after focusOut().
    void store(CloneImage &image) const;
    QString storeLabel() const;

private:
    friend class FormCore<DtmfCore>;
    auto controls() { return std::tie(m_boxes); }
    Outcome focused(int memory) const;
    void leaveFocus();

    std::array<TextBoxState, kDtmfMemories> m_boxes;
    std::optional<int> m_focus;
};
