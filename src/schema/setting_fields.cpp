/*
 * Builds two constant tables, one of editable settings and one of read-only configuration flags,
 * and hands out references to them. The codec's radio-wide and program-key functions take other
 * parameters than SettingSpec's function pointers do, so small templates adapt them; the per-band
 * getters and setters go into the table directly. Names are stored in English and only marked for
 * translation, so code that shows one must translate it with the same context, "CommonSettings" or
 * "FieldCatalogue". Both tables are filled during static initialisation, so a global's initialiser
 * in another source file must not count on them being ready.
 */
#include "schema/setting_fields.h"

#include "image/memory_map.h"
#include "image/radio_config.h"
#include "image/settings_codec.h"

#include <QCoreApplication>

namespace {
// Turns a getter that knows no band into one with the signature of SettingSpec::get. The getter is
// a template argument, not a captured value, because the table holds plain function pointers and a
// capturing lambda does not convert to one. The band is dropped, so both bands read the same code.
template <int (*Get)(const CloneImage &)>
int radioWide(const CloneImage &image, Band) {
    return Get(image);
}

// The writing counterpart of radioWide. Setting the code for one band sets it for the whole radio,
// so a caller that loops over both bands writes the same place twice.
template <void (*Set)(CloneImage &, int)>
void toRadio(CloneImage &image, Band, int code) {
    Set(image, code);
}

// Fixes the key number at compile time, so that each program key gets a function of its own to
// point to: programKey<2> reads key 2, the one the table labels [P3].
template <int Key>
int programKey(const CloneImage &image, Band) {
    return GetProgramKey(image, Key);
}

// Must be used with the same number as programKey in a table row. The row's last value, the index
// in the control array, is that number too: [P3] has 2 in all three places.
template <int Key>
void toProgramKey(CloneImage &image, Band, int code) {
    SetProgramKey(image, Key, code);
}

// In the order the image compare lists them.
const QList<SettingSpec> kSettings = {
    {QT_TRANSLATE_NOOP("CommonSettings", "APO"), SettingText::Apo, false, radioWide<GetApo>,
     toRadio<SetApo>, "cmbComAPO", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "Beep"), SettingText::OnOff, false, radioWide<GetBeep>,
     toRadio<SetBeep>, "chkComBeep", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "CW ID"), SettingText::OnOff, false,
     radioWide<GetCwIdSend>, toRadio<SetCwIdSend>, "chkCWID", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "Display Mode"), SettingText::DisplayMode, false,
     radioWide<GetDisplayMode>, toRadio<SetDisplayMode>, "cmbComDspMode", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "DTMF Delay"), SettingText::DtmfDelay, false,
     radioWide<GetDtmfDelay>, toRadio<SetDtmfDelay>, "cmbComDTMFDly", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "DTMF Speed"), SettingText::DtmfSpeed, false,
     radioWide<GetDtmfSpeed>, toRadio<SetDtmfSpeed>, "cmbComDTMFSp", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "Lock Mode"), SettingText::OnOff, false,
     radioWide<GetLockMode>, toRadio<SetLockMode>, "chkComLkMode", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "Tx Lock Mode"), SettingText::BandChoice, false,
     radioWide<GetTxLockMode>, toRadio<SetTxLockMode>, "cmbComTlkMode", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "Mic Select"), SettingText::MicSelect, false,
     radioWide<GetMicSelect>, toRadio<SetMicSelect>, "cmbComMicSel", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "Mute Mode select"), SettingText::MuteMode, false,
     radioWide<GetMuteMode>, toRadio<SetMuteMode>, "cmbComMute", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "Speaker Control"), SettingText::BandChoice, false,
     radioWide<GetSpeakerControl>, toRadio<SetSpeakerControl>, "cmbComSpeacker", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "T.O.T Time"), SettingText::TotTime, false,
     radioWide<GetTotTime>, toRadio<SetTotTime>, "cmbComTOT", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "VFO Tracking"), SettingText::OnOff, false,
     radioWide<GetVfoTracking>, toRadio<SetVfoTracking>, "chkComVFOTrack", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "AM Control"), SettingText::AmControl, false,
     radioWide<GetAmControl>, toRadio<SetAmControl>, "cmbAMControl", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "Dimmer"), SettingText::Dimmer, false,
     radioWide<GetDimmer>, toRadio<SetDimmer>, "sldComDim", -1},
    {QT_TRANSLATE_NOOP("CommonSettings", "[P1]"), SettingText::ProgramKey, false, programKey<0>,
     toProgramKey<0>, "cmbComPKey", 0},
    {QT_TRANSLATE_NOOP("CommonSettings", "[P2]"), SettingText::ProgramKey, false, programKey<1>,
     toProgramKey<1>, "cmbComPKey", 1},
    {QT_TRANSLATE_NOOP("CommonSettings", "[P3]"), SettingText::ProgramKey, false, programKey<2>,
     toProgramKey<2>, "cmbComPKey", 2},
    {QT_TRANSLATE_NOOP("CommonSettings", "[P4]"), SettingText::ProgramKey, false, programKey<3>,
     toProgramKey<3>, "cmbComPKey", 3},
    {QT_TRANSLATE_NOOP("CommonSettings", "ARS"), SettingText::OnOff, true, GetArs, SetArs, "chkARS",
     0},
    {QT_TRANSLATE_NOOP("CommonSettings", "DCS Reverse"), SettingText::DcsReverse, true,
     GetDcsReverse, SetDcsReverse, "cmbDCSRev", 0},
    {QT_TRANSLATE_NOOP("CommonSettings", "RF SQL"), SettingText::RfSql, true, GetRfSql, SetRfSql,
     "cmbRFSQL", 0},
    {QT_TRANSLATE_NOOP("CommonSettings", "Scan Mode"), SettingText::ScanMode, true, GetScanMode,
     SetScanMode, "cmbScanMode", 0},
    {QT_TRANSLATE_NOOP("CommonSettings", "Tx Narrow"), SettingText::OnOff, true, GetTxNarrow,
     SetTxNarrow, "chkTxNarrow", 0},
};

// Each row's byte must be the one its getter reads, because the field catalogue sets bits in that
// byte alone to find which of them belong to the flag. Two flags may share a byte, as the VHF
// band-plan code and the VHF ARS variant flag do; their getters then tell them apart.
const QList<ConfigFlagSpec> kConfigFlags = {
    {QT_TRANSLATE_NOOP("FieldCatalogue", "800 MHz range flag"), Get800MHzRangeFlag,
     MemoryMap::k800MHzRangeByte},
    {QT_TRANSLATE_NOOP("FieldCatalogue", "VHF band-plan code"), GetVhfBandPlan,
     MemoryMap::kVhfPlanByte},
    {QT_TRANSLATE_NOOP("FieldCatalogue", "VHF ARS variant flag"), GetVhfArsVariant,
     MemoryMap::kVhfPlanByte},
    {QT_TRANSLATE_NOOP("FieldCatalogue", "VHF wide-receive flag"), GetVhfWideReceive,
     MemoryMap::kVhfWideByte},
    {QT_TRANSLATE_NOOP("FieldCatalogue", "UHF band-plan code"), GetUhfBandPlan,
     MemoryMap::kUhfPlanByte},
    {QT_TRANSLATE_NOOP("FieldCatalogue", "UHF ARS variant flag"), GetUhfArsVariant,
     MemoryMap::kUhfPlanByte},
    {QT_TRANSLATE_NOOP("FieldCatalogue", "UHF wide-receive flag"), GetUhfWideReceive,
     MemoryMap::kUhfWideByte},
    {QT_TRANSLATE_NOOP("FieldCatalogue", "cellular-block variant flag"), GetCellularVariant,
     MemoryMap::kUhfWideByte},
    {QT_TRANSLATE_NOOP("FieldCatalogue", "cellular-block code"), GetCellularCode,
     MemoryMap::kCellularCodeByte},
};
}  // namespace

// The list lives as long as the program, so callers may keep references to its rows.
const QList<ConfigFlagSpec> &ConfigFlags() {
    return kConfigFlags;
}

// Callers that walk this list tell the two kinds of setting apart by perBand, not by position, but
// within a kind the table's order is the order they list.
const QList<SettingSpec> &SettingFields() {
    return kSettings;
}
