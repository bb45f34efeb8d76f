/*
 * Holds the state and rules of the common settings dialog from the opened image to the OK that
 * writes it back. boundSettings() matches the setting table to lists, check boxes and the dimmer
 * once, and both the constructor and store() walk that result, so a setting is loaded into and
 * stored from the same control. User events run inside event(), test whether the control can take
 * the input, settle the CW ID box through leaveFocus() where focus moves away, and then change the
 * state. The window must send focusOut() before store().
 */
#include "edit/common_settings_core.h"

#include "edit/key_filters.h"
#include "edit/text_entry.h"
#include "image/radio_config.h"
#include "image/settings_codec.h"
#include "schema/setting_fields.h"
#include "text/settings_texts.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};

constexpr int kCwIdLength = 6;
constexpr int kDarkestPosition = kDimmerPositions - 1;
// Codes up to 8 have a slider position: 8 is shown, and stored back, as 0.
constexpr int kLastPlacedDimmer = kDimmerPositions;

const KeyRule kCwIdKeys{CwIdKeyFilter, true};

// clang-format off
const CommonControl kListInfo[kCommonLists] = {
    {"cmbComAPO", -1, QT_TRANSLATE_NOOP("CommonSettings", "APO"), CommonTab::Common},
    {"cmbComDspMode", -1, QT_TRANSLATE_NOOP("CommonSettings", "Display Mode"), CommonTab::Common},
    {"cmbComDTMFDly", -1, QT_TRANSLATE_NOOP("CommonSettings", "DTMF Delay"), CommonTab::Common},
    {"cmbComDTMFSp", -1, QT_TRANSLATE_NOOP("CommonSettings", "DTMF Speed"), CommonTab::Common},
    {"cmbComTlkMode", -1, QT_TRANSLATE_NOOP("CommonSettings", "Tx Lock Mode"), CommonTab::Common},
    {"cmbComMicSel", -1, QT_TRANSLATE_NOOP("CommonSettings", "Mic Select"), CommonTab::Common},
    {"cmbComMute", -1, QT_TRANSLATE_NOOP("CommonSettings", "Mute Mode select"), CommonTab::Common},
    {"cmbComSpeacker", -1, QT_TRANSLATE_NOOP("CommonSettings", "Speaker Control"), CommonTab::Common},
    {"cmbComTOT", -1, QT_TRANSLATE_NOOP("CommonSettings", "T.O.T Time"), CommonTab::Common},
    {"cmbComPKey", 0, QT_TRANSLATE_NOOP("CommonSettings", "[P1]"), CommonTab::Common},
    {"cmbComPKey", 1, QT_TRANSLATE_NOOP("CommonSettings", "[P2]"), CommonTab::Common},
    {"cmbComPKey", 2, QT_TRANSLATE_NOOP("CommonSettings", "[P3]"), CommonTab::Common},
    {"cmbComPKey", 3, QT_TRANSLATE_NOOP("CommonSettings", "[P4]"), CommonTab::Common},
    {"cmbRFSQL", 0, QT_TRANSLATE_NOOP("CommonSettings", "RF SQL"), CommonTab::Vhf},
    {"cmbRFSQL", 1, QT_TRANSLATE_NOOP("CommonSettings", "RF SQL"), CommonTab::Uhf},
    {"cmbScanMode", 0, QT_TRANSLATE_NOOP("CommonSettings", "Scan Mode"), CommonTab::Vhf},
    {"cmbScanMode", 1, QT_TRANSLATE_NOOP("CommonSettings", "Scan Mode"), CommonTab::Uhf},
    {"cmbDCSRev", 0, QT_TRANSLATE_NOOP("CommonSettings", "DCS Reverse"), CommonTab::Vhf},
    {"cmbDCSRev", 1, QT_TRANSLATE_NOOP("CommonSettings", "DCS Reverse"), CommonTab::Uhf},
    {"cmbAMControl", -1, QT_TRANSLATE_NOOP("CommonSettings", "AM Control"), CommonTab::Vhf},
};

// Rows stand in the order of CommonCheck, because Control() and m_checks both use the enum's
// number as a position: chkARS1 is 5, the second chkARS row here. A row moved here must be moved
// in the enum too.
const CommonControl kCheckInfo[kCommonChecks] = {
    {"chkComLkMode", -1, QT_TRANSLATE_NOOP("CommonSettings", "Lock Mode"), CommonTab::Common},
    {"chkComVFOTrack", -1, QT_TRANSLATE_NOOP("CommonSettings", "VFO Tracking"), CommonTab::Common},
    {"chkComBeep", -1, QT_TRANSLATE_NOOP("CommonSettings", "Beep"), CommonTab::Common},
    {"chkCWID", -1, QT_TRANSLATE_NOOP("CommonSettings", "CW ID"), CommonTab::Common},
    {"chkARS", 0, QT_TRANSLATE_NOOP("CommonSettings", "ARS"), CommonTab::Vhf},
    {"chkARS", 1, QT_TRANSLATE_NOOP("CommonSettings", "ARS"), CommonTab::Uhf},
    {"chkTxNarrow", 0, QT_TRANSLATE_NOOP("CommonSettings", "Tx Narrow"), CommonTab::Vhf},
    {"chkTxNarrow", 1, QT_TRANSLATE_NOOP("CommonSettings", "Tx Narrow"), CommonTab::Uhf},
};
// clang-format on

enum class Kind { List, Check, Dimmer };

// A setting bound to its control in this dialog; a band setting once for
// each band.
struct BoundSetting {
    // Points into the table SettingFields() returns, so that table must stay in place for as long
    // as the bindings are used.
    const SettingSpec *setting;
    Band band;
    Kind kind;
    int control;  // a CommonList or a CommonCheck

    int get(const CloneImage &image) const { return setting->get(image, band); }
    void set(CloneImage &image, int code) const { setting->set(image, band, code); }
};

// Compares the object name and the array index together, since the controls of one array share a
// name: cmbRFSQL with index 1 stops at row 14, which is CommonList::cmbRFSQL1. The -1 sends
// boundSettings() on to the check boxes.
int listOf(const SettingSpec &setting, Band band) {
    for (int i = 0; i < kCommonLists; ++i) {
        const CommonControl &control = kListInfo[i];
        if (qstrcmp(control.name, setting.control) == 0 &&
            control.index == setting.controlIndex(band))
            return i;
    }
    return -1;
}

int checkOf(const SettingSpec &setting, Band band) {
    for (int i = 0; i < kCommonChecks; ++i) {
        if (qstrcmp(kCheckInfo[i].name, setting.control) == 0 &&
            kCheckInfo[i].index == setting.controlIndex(band))
            return i;
    }
    return -1;
}

// Every setting the dialog shows, in the order OK stores them. The load
// reads them in the same order; the rules that depend on loaded controls
// (the CW ID box's availability, the AM Control list's visibility) run
// after it.
const QList<BoundSetting> &boundSettings() {
    // Built on the first call and then kept, as the bindings depend on the tables and not on an
    // image.
    static const QList<BoundSetting> bound = [] {
        QList<BoundSetting> settings;
        for (const SettingSpec &setting : SettingFields()) {
            for (Band band : {Band::Vhf, Band::Uhf}) {
                // A radio-wide setting stops after its Vhf pass, so it gets at most one binding,
                // and Band::Vhf is the band handed to its get() and set().
                if (band == Band::Uhf && !setting.perBand)
                    break;
                // A setting that matches none of the three kinds gets no binding, so the loops in
                // the constructor and store() pass it by.
                if (const int list = listOf(setting, band); list >= 0)
                    settings.append({&setting, band, Kind::List, list});
                else if (const int box = checkOf(setting, band); box >= 0)
                    settings.append({&setting, band, Kind::Check, box});
                else if (qstrcmp(setting.control, kDimmerName) == 0)
                    settings.append({&setting, band, Kind::Dimmer, 0});
            }
        }
        return settings;
    }();
    return bound;
}
}  // namespace

QString CommonTabText(CommonTab tab) {
    static const char *const kTexts[kCommonTabs] = {QT_TRANSLATE_NOOP("CommonSettings", "Common"),
                                                    "VHF", "UHF"};
    return QCoreApplication::translate("CommonSettings", kTexts[int(tab)]);
}

const CommonControl &Control(CommonList list) {
    // The enum's number is the row in kListInfo, so the two must keep the same order.
    return kListInfo[int(list)];
}

const CommonControl &Control(CommonCheck box) {
    return kCheckInfo[int(box)];
}

// Positions 0 to 6 lie one below their level, so 2 gives 3, while 7 gives 0. The range is not
// checked here; moveSlider() refuses other positions first.
int DimmerLevel(int position) {
    return position == kDarkestPosition ? 0 : position + 1;
}

// Undoes DimmerLevel() for levels 0 to 7. Level 8 also comes out as 7, the position of level 0,
// and loadDimmer() relies on that. Higher codes must be kept away, as 9 would give 8, past the
// slider's end.
int DimmerPosition(int level) {
    return level == 0 ? kDarkestPosition : level - 1;
}

CommonSettingsCore::CommonSettingsCore(const CloneImage &image) {
    m_cwId.maxLength = kCwIdLength;
    m_dimmer.maximum = kDarkestPosition;
    for (const BoundSetting &setting : boundSettings()) {
        switch (setting.kind) {
            case Kind::List:
                // The items must be there before SelectCode(), which searches them and appends one
                // for a code it does not find.
                m_lists[setting.control].items = ListItems(SettingItemTexts(setting.setting->text));
                SelectCode(m_lists[setting.control], setting.get(image));
                break;
            case Kind::Check:
                // Kept as read, not reduced to 0 or 1, so an odd code survives a store until the
                // box is clicked.
                m_checks[setting.control].value = setting.get(image);
                break;
            case Kind::Dimmer:
                loadDimmer(setting.get(image));
                break;
        }
    }
    ShowText(m_cwId, GetCwIdText(image));
    ApplyTagCheck();
    ListState &amControl = listBox(CommonList::cmbAMControl);
    // The list keeps the selection loaded above even while it is hidden, and store() still writes
    // it back.
    const bool wide = GetVhfWideReceive(image) == 1;
    amControl.enabled = amControl.visible = m_amLabel.visible = wide;
}

// A list that is both hidden and disabled is reported as hidden.
Outcome CommonSettingsCore::availability(CommonList list) const {
    const ListState &state = this->list(list);
    if (state.enabled && state.visible)
        return {};
    return Unavailable(!state.visible);
}

Outcome CommonSettingsCore::cwIdAvailability() const {
    return m_cwId.enabled ? Outcome{} : Unavailable(false);
}

// Does nothing without focus, so the other events can call it without asking first.
void CommonSettingsCore::leaveFocus() {
    if (!m_focused)
        return;
    m_focused = false;
    ShowText(m_cwId, m_cwId.text);
}

Outcome CommonSettingsCore::focusIn() {
    return event([this] {
        // A repeated focus event ends here and does not disturb the selection the user has made
        // since.
        if (m_focused)
            return Outcome{};
        const Outcome available = cwIdAvailability();
        if (available.refused())
            return available;
        m_focused = true;
        SelectOnFocus(m_cwId);
        return Outcome{};
    });
}

Outcome CommonSettingsCore::typeKey(QChar key) {
    return event(
        [this, key] { return m_focused ? TypeKey(m_cwId, key, kCwIdKeys) : NotFocused(); });
}

Outcome CommonSettingsCore::selectText(int start, int length) {
    return event([this, start, length] {
        if (!m_focused)
            return NotFocused();
        SelectText(m_cwId, start, length);
        return Outcome{};
    });
}

Outcome CommonSettingsCore::editText(const QString &text) {
    return event(
        [this, &text] { return m_focused ? TakeText(m_cwId, text, kCwIdKeys) : NotFocused(); });
}

Outcome CommonSettingsCore::focusOut() {
    return event([this] {
        leaveFocus();
        return Outcome{};
    });
}

// Runs as a series of separate events, not as one. After a refused key, the keys accepted before
// it stay in the box, since nothing here takes them back.
Outcome CommonSettingsCore::enter(const QString &typed) {
    Outcome outcome = focusIn();
    if (outcome.refused())
        return outcome;
    for (QChar key : EntryKeys(typed)) {
        outcome = typeKey(key);
        if (outcome.refused())
            return outcome;
    }
    return focusOut();
}

Outcome CommonSettingsCore::select(CommonList list, int index) {
    return event([this, list, index] {
        // Both tests come before leaveFocus(), so a refused pick leaves the CW ID box focused.
        const Outcome available = availability(list);
        if (available.refused())
            return available;
        if (index < 0 || index >= this->list(list).items.size())
            return Outcome{Outcome::Refusal::Item, Texts::tr("the list has no such item"), false};
        leaveFocus();
        listBox(list).selected = index;
        return Outcome{};
    });
}

// A box that holds a code other than 0 and 1 becomes ticked.
Outcome CommonSettingsCore::click(CommonCheck box) {
    return event([this, box] {
        // The CW ID box must give up focus before its tick can go. Otherwise it would be disabled
        // with m_focused still true, and typeKey(), which tests that flag alone, would go on
        // taking keys.
        leaveFocus();
        CheckBoxState &state = checkBox(box);
        state.value = state.value == 1 ? 0 : 1;
        if (box == CommonCheck::chkCWID)
            ApplyTagCheck();
        return Outcome{};
    });
}

// A move makes the slider's level the one stored, even onto the position it
// had: a code no position stands for is gone once the user works the slider.
Outcome CommonSettingsCore::moveSlider(int position) {
    return event([this, position] {
        if (position < m_dimmer.minimum || position > m_dimmer.maximum)
            return Outcome{Outcome::Refusal::Item,
                           Texts::tr("the slider has the positions %1 to %2")
                               .arg(m_dimmer.minimum)
                               .arg(m_dimmer.maximum),
                           false};
        leaveFocus();
        // store() prefers this code to the slider's position, so leaving it set would write the
        // old code over the user's choice.
        m_unlistedDimmer.reset();
        m_dimmer.value = position;
        showDimmerLevel(DimmerLevel(position));
        return Outcome{};
    });
}

Outcome CommonSettingsCore::selectTab(CommonTab tab) {
    return event([this, tab] {
        leaveFocus();
        m_tabs.current = int(tab);
        return Outcome{};
    });
}

void CommonSettingsCore::ApplyTagCheck() {
    // A value other than 1, odd codes included, disables the box. Its text stays, and store()
    // writes it whether the box is enabled or not.
    const bool ticked = check(CommonCheck::chkCWID).value == 1;
    m_cwId.enabled = ticked;
    m_cwId.colour = ticked ? Colour::Window : Colour::Inactive;
}

void CommonSettingsCore::loadDimmer(int level) {
    // Code 9 puts the slider at position 7 but keeps 9 for the tooltip and for store(). Code 8
    // passes this test and is placed below.
    if (level > kLastPlacedDimmer) {
        m_unlistedDimmer = level;
        m_dimmer.value = kDarkestPosition;
        showDimmerLevel(level);
        return;
    }
    m_dimmer.value = DimmerPosition(level);
    // Goes back through the position, so a loaded 8 becomes position 7 and is described as level
    // 0, the level store() will write.
    showDimmerLevel(DimmerLevel(m_dimmer.value));
}

void CommonSettingsCore::showDimmerLevel(int level) {
    m_dimmer.toolTip = DimmerLevelText(level);
}

void CommonSettingsCore::store(CloneImage &image) const {
    for (const BoundSetting &setting : boundSettings()) {
        switch (setting.kind) {
            case Kind::List:
                setting.set(image, m_lists[setting.control].code());
                break;
            case Kind::Check:
                setting.set(image, m_checks[setting.control].value);
                break;
            case Kind::Dimmer:
                // After loading 9 this writes 9; once the slider has been moved to position 7 it
                // writes 0.
                setting.set(image, m_unlistedDimmer.value_or(DimmerLevel(m_dimmer.value)));
                break;
        }
    }
    SetCwIdText(image, m_cwId.text);
}

QString CommonSettingsCore::storeLabel() const {
    return Texts::tr("Edit Common");
}
