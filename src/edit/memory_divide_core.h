#pragma once

#include "edit/controls.h"
#include "edit/editor_state.h"
#include "edit/form_core.h"
#include "image/clone_image.h"

#include <array>
#include <functional>

// The memory divide dialog `frmMemoryDevide` without its widgets: the slider
// `sldMemDevide` (1..239, the VHF count) and the boxes `txtMemDevide`(0), the
// VHF count as typed, and `txtMemDevide`(1), the UHF count, display only.
//
// The dialog opens only on an image whose divide words hold a valid split
// (IsValidMemoryDivide); on any other the window shows the invalid divide
// message instead, as every window that addresses channels does.
//
// Binding a window: forward box 0's events to the methods below (focus
// received, key typed, the Enter key included, cursor moved, any edit that
// typed no key as editText(), focus lost) and the slider's value changes to
// moveSlider(); box 1 is read-only and takes no focus. Beep when the outcome
// says so and show every control whose revision is newer than the last one
// shown, with the widgets' signals blocked. OK is focusOut(), then the
// lossQuestion(), if any, with OK and Cancel (Cancel keeps the dialog open
// and stores nothing), then a document edit named storeLabel() that calls
// store(), marking the data changed. Cancel stores nothing.

constexpr char kDivideSliderName[] = "sldMemDevide";
constexpr char kDivideBoxName[] = "txtMemDevide";

// Why box 0 does not take `typed` as the VHF count: "240 is not a count of
// VHF channels from 1 to 239".
QString DivideCountRefusal(const QString &typed);

class MemoryDivideCore : public FormCore<MemoryDivideCore> {
public:
    static constexpr int kVhfBox = 0;
    static constexpr int kUhfBox = 1;

    explicit MemoryDivideCore(const CloneImage &image);

    const SliderState &slider() const { return m_slider; }
    const TextBoxState &box(int index) const { return m_boxes[index]; }
    bool vhfBoxHasFocus() const { return m_focused; }

    // Events of box 0. Enter (code 13) checks the count as leaving the box
    // does, without leaving it, and then beeps like any key the box refuses.
    Outcome focusIn();
    Outcome typeKey(QChar key);
    Outcome selectText(int start, int length);
    Outcome editText(const QString &text);
    // Box 0 loses the focus: a count of 1 to 239 moves the slider, anything
    // else beeps and brings back the box's remembered text.
    Outcome focusOut();
    // A whole count as a user types it: the focus, the keys over the
    // selected old text, the focus leaves. Stops at the first refused key.
    Outcome enter(const QString &typed);

    // The slider moved to `value` (mouse or keyboard); the focus leaves box 0.
    Outcome moveSlider(int value);

    // The split OK applies: the counts of the two boxes.
    MemoryDivide split() const;
    // Re-partitions the channel area for split(). Call after focusOut().
    void store(CloneImage &image) const;
    // What OK asks before it applies split() to `image` when channels that
    // hold data (Used or Masked) would be lost: their count and numbers.
    // Empty when only Open channels, or none, are lost.
    QString lossQuestion(const CloneImage &image) const;
    QString storeLabel() const;

private:
    friend class FormCore<MemoryDivideCore>;
    auto controls() { return std::tie(m_slider, m_boxes); }
    Outcome leaveFocus();
    Outcome checkEntry();
    void sliderChanged(int value);

    SliderState m_slider;
    std::array<TextBoxState, 2> m_boxes;
    bool m_focused = false;
};
