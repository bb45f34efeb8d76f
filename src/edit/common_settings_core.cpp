#include "edit/common_settings_core.h"

#include "edit/key_filters.h"
#include "edit/text_entry.h"
#include "image/radio_config.h"
#include "image/settings_codec.h"
#include "text/settings_texts.h"

namespace {
constexpr int kCwIdLength = 6;
constexpr int kDarkestPosition = kDimmerPositions - 1;
// Codes up to 8 have a slider position: 8 is shown, and stored back, as 0.
constexpr int kLastPlacedDimmer = kDimmerPositions;

const KeyRule kCwIdKeys{CwIdKeyFilter, true};

struct ListInfo {
    CommonControl control;
    QStringList (*items)();
};

// clang-format off
const ListInfo kListInfo[kCommonLists] = {
    {{"cmbComAPO", -1, "APO", CommonTab::Common}, ApoTexts},
    {{"cmbComDspMode", -1, "Display Mode", CommonTab::Common}, DisplayModeTexts},
    {{"cmbComDTMFDly", -1, "DTMF Delay", CommonTab::Common}, DtmfDelayTexts},
    {{"cmbComDTMFSp", -1, "DTMF Speed", CommonTab::Common}, DtmfSpeedTexts},
    {{"cmbComTlkMode", -1, "Tx Lock Mode", CommonTab::Common}, BandChoiceTexts},
    {{"cmbComMicSel", -1, "Mic Select", CommonTab::Common}, MicSelectTexts},
    {{"cmbComMute", -1, "Mute Mode select", CommonTab::Common}, MuteModeTexts},
    {{"cmbComSpeacker", -1, "Speaker Control", CommonTab::Common}, BandChoiceTexts},
    {{"cmbComTOT", -1, "T.O.T Time", CommonTab::Common}, TotTimeTexts},
    {{"cmbComPKey", 0, "[P1]", CommonTab::Common}, ProgramKeyTexts},
    {{"cmbComPKey", 1, "[P2]", CommonTab::Common}, ProgramKeyTexts},
    {{"cmbComPKey", 2, "[P3]", CommonTab::Common}, ProgramKeyTexts},
    {{"cmbComPKey", 3, "[P4]", CommonTab::Common}, ProgramKeyTexts},
    {{"cmbRFSQL", 0, "RF SQL", CommonTab::Vhf}, RfSqlTexts},
    {{"cmbRFSQL", 1, "RF SQL", CommonTab::Uhf}, RfSqlTexts},
    {{"cmbScanMode", 0, "Scan Mode", CommonTab::Vhf}, ScanModeTexts},
    {{"cmbScanMode", 1, "Scan Mode", CommonTab::Uhf}, ScanModeTexts},
    {{"cmbDCSRev", 0, "DCS Reverse", CommonTab::Vhf}, DcsReverseTexts},
    {{"cmbDCSRev", 1, "DCS Reverse", CommonTab::Uhf}, DcsReverseTexts},
    {{"cmbAMControl", -1, "AM Control", CommonTab::Vhf}, AmControlTexts},
};

const CommonControl kCheckInfo[kCommonChecks] = {
    {"chkComLkMode", -1, "Lock Mode", CommonTab::Common},
    {"chkComVFOTrack", -1, "VFO Tracking", CommonTab::Common},
    {"chkComBeep", -1, "Beep", CommonTab::Common},
    {"chkCWID", -1, "CW ID", CommonTab::Common},
    {"chkARS", 0, "ARS", CommonTab::Vhf},
    {"chkARS", 1, "ARS", CommonTab::Uhf},
    {"chkTxNarrow", 0, "Tx Narrow", CommonTab::Vhf},
    {"chkTxNarrow", 1, "Tx Narrow", CommonTab::Uhf},
};
// clang-format on

template <int (*Get)(const CloneImage &, Band), Band B>
int ofBand(const CloneImage &image) {
    return Get(image, B);
}

template <void (*Set)(CloneImage &, Band, int), Band B>
void toBand(CloneImage &image, int code) {
    Set(image, B, code);
}

template <int Key>
int programKey(const CloneImage &image) {
    return GetProgramKey(image, Key);
}

template <int Key>
void toProgramKey(CloneImage &image, int code) {
    SetProgramKey(image, Key, code);
}

enum class Kind { List, Check, CwIdText, Dimmer };

struct Setting {
    Kind kind;
    int control;  // a CommonList or a CommonCheck
    int (*get)(const CloneImage &);
    void (*set)(CloneImage &, int);
};

constexpr int list(CommonList list) {
    return int(list);
}

constexpr int check(CommonCheck box) {
    return int(box);
}

// Every setting of the dialog in the order OK stores them. The load reads
// them in the same order; the rules that depend on loaded controls (the CW
// ID box's availability, the AM Control list's visibility) run after it.
const Setting kSettings[] = {
    {Kind::List, list(CommonList::cmbComAPO), GetApo, SetApo},
    {Kind::List, list(CommonList::cmbComDspMode), GetDisplayMode, SetDisplayMode},
    {Kind::List, list(CommonList::cmbComDTMFDly), GetDtmfDelay, SetDtmfDelay},
    {Kind::List, list(CommonList::cmbComDTMFSp), GetDtmfSpeed, SetDtmfSpeed},
    {Kind::List, list(CommonList::cmbComTlkMode), GetTxLockMode, SetTxLockMode},
    {Kind::List, list(CommonList::cmbComMicSel), GetMicSelect, SetMicSelect},
    {Kind::List, list(CommonList::cmbComMute), GetMuteMode, SetMuteMode},
    {Kind::List, list(CommonList::cmbComSpeacker), GetSpeakerControl, SetSpeakerControl},
    {Kind::List, list(CommonList::cmbComTOT), GetTotTime, SetTotTime},
    {Kind::List, list(CommonList::cmbComPKey0), programKey<0>, toProgramKey<0>},
    {Kind::List, list(CommonList::cmbComPKey1), programKey<1>, toProgramKey<1>},
    {Kind::List, list(CommonList::cmbComPKey2), programKey<2>, toProgramKey<2>},
    {Kind::List, list(CommonList::cmbComPKey3), programKey<3>, toProgramKey<3>},
    {Kind::Check, check(CommonCheck::chkCWID), GetCwIdSend, SetCwIdSend},
    {Kind::CwIdText, 0, nullptr, nullptr},
    {Kind::Check, check(CommonCheck::chkComVFOTrack), GetVfoTracking, SetVfoTracking},
    {Kind::Check, check(CommonCheck::chkComLkMode), GetLockMode, SetLockMode},
    {Kind::Check, check(CommonCheck::chkComBeep), GetBeep, SetBeep},
    {Kind::Dimmer, 0, GetDimmer, SetDimmer},
    {Kind::List, list(CommonList::cmbRFSQL0), ofBand<GetRfSql, Band::Vhf>,
     toBand<SetRfSql, Band::Vhf>},
    {Kind::List, list(CommonList::cmbRFSQL1), ofBand<GetRfSql, Band::Uhf>,
     toBand<SetRfSql, Band::Uhf>},
    {Kind::List, list(CommonList::cmbScanMode0), ofBand<GetScanMode, Band::Vhf>,
     toBand<SetScanMode, Band::Vhf>},
    {Kind::List, list(CommonList::cmbScanMode1), ofBand<GetScanMode, Band::Uhf>,
     toBand<SetScanMode, Band::Uhf>},
    {Kind::List, list(CommonList::cmbAMControl), GetAmControl, SetAmControl},
    {Kind::Check, check(CommonCheck::chkARS0), ofBand<GetArs, Band::Vhf>,
     toBand<SetArs, Band::Vhf>},
    {Kind::Check, check(CommonCheck::chkARS1), ofBand<GetArs, Band::Uhf>,
     toBand<SetArs, Band::Uhf>},
    {Kind::List, list(CommonList::cmbDCSRev0), ofBand<GetDcsReverse, Band::Vhf>,
     toBand<SetDcsReverse, Band::Vhf>},
    {Kind::List, list(CommonList::cmbDCSRev1), ofBand<GetDcsReverse, Band::Uhf>,
     toBand<SetDcsReverse, Band::Uhf>},
    {Kind::Check, check(CommonCheck::chkTxNarrow0), ofBand<GetTxNarrow, Band::Vhf>,
     toBand<SetTxNarrow, Band::Vhf>},
    {Kind::Check, check(CommonCheck::chkTxNarrow1), ofBand<GetTxNarrow, Band::Uhf>,
     toBand<SetTxNarrow, Band::Uhf>},
};
}  // namespace

QString CommonTabText(CommonTab tab) {
    static const char *const kTexts[kCommonTabs] = {"Common", "VHF", "UHF"};
    return QString::fromLatin1(kTexts[int(tab)]);
}

const CommonControl &Control(CommonList list) {
    return kListInfo[int(list)].control;
}

const CommonControl &Control(CommonCheck box) {
    return kCheckInfo[int(box)];
}

int DimmerLevel(int position) {
    return position == kDarkestPosition ? 0 : position + 1;
}

int DimmerPosition(int level) {
    return level == 0 ? kDarkestPosition : level - 1;
}

CommonSettingsCore::CommonSettingsCore(const CloneImage &image) {
    for (int i = 0; i < kCommonLists; ++i)
        m_lists[i].items = ListItems(kListInfo[i].items());
    m_cwId.maxLength = kCwIdLength;
    m_dimmer.maximum = kDarkestPosition;
    for (const Setting &setting : kSettings) {
        switch (setting.kind) {
            case Kind::List:
                SelectCode(m_lists[setting.control], setting.get(image));
                break;
            case Kind::Check:
                m_checks[setting.control].value = setting.get(image);
                break;
            case Kind::CwIdText:
                ShowText(m_cwId, GetCwIdText(image));
                break;
            case Kind::Dimmer:
                loadDimmer(setting.get(image));
                break;
        }
    }
    ApplyTagCheck();
    ListState &amControl = listBox(CommonList::cmbAMControl);
    const bool wide = GetVhfWideReceive(image) == 1;
    amControl.enabled = amControl.visible = m_amLabel.visible = wide;
}

Outcome CommonSettingsCore::availability(CommonList list) const {
    const ListState &state = this->list(list);
    if (state.enabled && state.visible)
        return {};
    return Unavailable(!state.visible);
}

Outcome CommonSettingsCore::cwIdAvailability() const {
    return m_cwId.enabled ? Outcome{} : Unavailable(false);
}

void CommonSettingsCore::leaveFocus() {
    if (!m_focused)
        return;
    m_focused = false;
    ShowText(m_cwId, m_cwId.text);
}

Outcome CommonSettingsCore::focusIn() {
    return event([this] {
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
        const Outcome available = availability(list);
        if (available.refused())
            return available;
        if (index < 0 || index >= this->list(list).items.size())
            return Outcome{Outcome::Refusal::Item, QStringLiteral("the list has no such item"),
                           false};
        leaveFocus();
        listBox(list).selected = index;
        return Outcome{};
    });
}

// A box that holds a code other than 0 and 1 becomes ticked.
Outcome CommonSettingsCore::click(CommonCheck box) {
    return event([this, box] {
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
                           QStringLiteral("the slider has the positions %1 to %2")
                               .arg(m_dimmer.minimum)
                               .arg(m_dimmer.maximum),
                           false};
        leaveFocus();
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
    const bool ticked = check(CommonCheck::chkCWID).value == 1;
    m_cwId.enabled = ticked;
    m_cwId.colour = ticked ? Colour::Window : Colour::Inactive;
}

void CommonSettingsCore::loadDimmer(int level) {
    if (level > kLastPlacedDimmer) {
        m_unlistedDimmer = level;
        m_dimmer.value = kDarkestPosition;
        showDimmerLevel(level);
        return;
    }
    m_dimmer.value = DimmerPosition(level);
    showDimmerLevel(DimmerLevel(m_dimmer.value));
}

void CommonSettingsCore::showDimmerLevel(int level) {
    m_dimmer.toolTip = DimmerLevelText(level);
}

void CommonSettingsCore::store(CloneImage &image) const {
    for (const Setting &setting : kSettings) {
        switch (setting.kind) {
            case Kind::List:
                setting.set(image, m_lists[setting.control].code());
                break;
            case Kind::Check:
                setting.set(image, m_checks[setting.control].value);
                break;
            case Kind::CwIdText:
                SetCwIdText(image, m_cwId.text);
                break;
            case Kind::Dimmer:
                setting.set(image, m_unlistedDimmer.value_or(DimmerLevel(m_dimmer.value)));
                break;
        }
    }
}

QString CommonSettingsCore::storeLabel() const {
    return QStringLiteral("Edit Common");
}
