#pragma once

#include "edit/controls.h"
#include "edit/editor_state.h"
#include "edit/form_core.h"
#include "image/clone_image.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The common settings dialog `frmCommon` without its widgets: the state of
// its controls, the rules that run when the user works them, and the load
// and store of every radio-wide and per-band setting, the CW ID and the
// dimmer.
//
// Binding a window: as for the record editors' EditorEngine. Build each
// control from Control() (object name, index in its control array, label,
// tab) and fill it from the state; forward each widget's event to the method
// of the same name (txtCWID's focus received, key typed, cursor moved, any
// edit that typed no key as editText(), focus lost; a list item picked; a
// box clicked; the slider moved; a tab chosen), beep when the outcome says
// so, then show every control whose revision is newer than the last one
// shown, with the widget's signals blocked. A check box whose value is
// neither 0 nor 1 holds a code no state stands for and shows partly ticked.
// OK is focusOut(), then a document edit named storeLabel() that calls
// store(), marking the data changed. Cancel stores nothing.

// The lists, tab by tab ("Common", "VHF", "UHF"), top to bottom. Controls of
// one control array (`cmbComPKey`(0..3), `cmbRFSQL`(0..1), ...) end in
// their index here and share one object name.
enum class CommonList {
    cmbComAPO,
    cmbComDspMode,
    cmbComDTMFDly,
    cmbComDTMFSp,
    cmbComTlkMode,
    cmbComMicSel,
    cmbComMute,
    cmbComSpeacker,
    cmbComTOT,
    cmbComPKey0,
    cmbComPKey1,
    cmbComPKey2,
    cmbComPKey3,
    cmbRFSQL0,
    cmbRFSQL1,
    cmbScanMode0,
    cmbScanMode1,
    cmbDCSRev0,
    cmbDCSRev1,
    cmbAMControl,
};
constexpr int kCommonLists = 20;

enum class CommonCheck {
    chkComLkMode,
    chkComVFOTrack,
    chkComBeep,
    chkCWID,
    chkARS0,
    chkARS1,
    chkTxNarrow0,
    chkTxNarrow1,
};
constexpr int kCommonChecks = 8;

// The tabs of `sstCommon`.
enum class CommonTab { Common, Vhf, Uhf };
constexpr int kCommonTabs = 3;
// In the interface's language.
QString CommonTabText(CommonTab tab);

// What a window needs to build a control.
struct CommonControl {
    const char *name;  // object name
    int index;         // index in its control array, -1 for a single control
    // The text of a list's label, whose object name is the list's with
    // "lbl" for "cmb" (`lblComAPO`, `lblRFSQL`(1)); a check box's caption.
    // In English, translated in the context "CommonSettings".
    const char *caption;
    CommonTab tab;
};

const CommonControl &Control(CommonList list);
const CommonControl &Control(CommonCheck box);

constexpr char kCwIdTextName[] = "txtCWID";
constexpr char kDimmerName[] = "sldComDim";
constexpr char kTabsName[] = "sstCommon";
constexpr int kDimmerPositions = 8;

// The dimmer slider runs from the brightest level, 1 at position 0, to 7 at
// position 6, and then the darkest, 0, at position 7.
int DimmerLevel(int position);
// The position of a level 0..7.
int DimmerPosition(int level);

class CommonSettingsCore : public FormCore<CommonSettingsCore> {
public:
    // Loads every control from the image, as the dialog does when it opens.
    explicit CommonSettingsCore(const CloneImage &image);

    const ListState &list(CommonList list) const { return m_lists[int(list)]; }
    const CheckBoxState &check(CommonCheck box) const { return m_checks[int(box)]; }
    const TextBoxState &cwIdText() const { return m_cwId; }
    const SliderState &dimmer() const { return m_dimmer; }
    const TabState &tabs() const { return m_tabs; }
    // `lblAMControl`, hidden with its list on radios without wide receive.
    const ControlState &amControlLabel() const { return m_amLabel; }
    bool cwIdHasFocus() const { return m_focused; }

    bool isAvailable(CommonList list) const { return !availability(list).refused(); }
    bool isCwIdAvailable() const { return !cwIdAvailability().refused(); }

    // Events of `txtCWID`: the focus received, a key typed, the cursor moved,
    // an edit that typed no key (the new text as the widget holds it), the
    // focus lost.
    Outcome focusIn();
    Outcome typeKey(QChar key);
    Outcome selectText(int start, int length);
    Outcome editText(const QString &text);
    Outcome focusOut();
    // A whole CW ID text as a user types it: the focus, the keys over the
    // selected old text (Backspace for the empty text), the focus leaves.
    // Stops at the first refused key, with the box still focused.
    Outcome enter(const QString &typed);

    Outcome select(CommonList list, int index);
    Outcome click(CommonCheck box);
    Outcome moveSlider(int position);
    Outcome selectTab(CommonTab tab);

    // Writes every setting, changed or not. Call after focusOut().
    void store(CloneImage &image) const;
    // The name of the document edit a store makes.
    QString storeLabel() const;

private:
    friend class FormCore<CommonSettingsCore>;
    auto controls() { return std::tie(m_lists, m_checks, m_cwId, m_dimmer, m_tabs, m_amLabel); }
    Outcome availability(CommonList list) const;
    Outcome cwIdAvailability() const;
    void leaveFocus();
    void ApplyTagCheck();
    void loadDimmer(int level);
    void showDimmerLevel(int level);

    ListState &listBox(CommonList list) { return m_lists[int(list)]; }
    CheckBoxState &checkBox(CommonCheck box) { return m_checks[int(box)]; }

    std::array<ListState, kCommonLists> m_lists;
    std::array<CheckBoxState, kCommonChecks> m_checks;
    TextBoxState m_cwId;
    SliderState m_dimmer;
    TabState m_tabs;
    ControlState m_amLabel;
    // A stored dimmer code above 8, which no slider position stands for: it
    // is written back until the slider is moved.
    std::optional<int> m_unlistedDimmer;
    bool m_focused = false;
};
