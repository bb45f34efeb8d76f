#pragma once

#include "schema/setting_fields.h"

#include <QStringList>

// The items of the common settings dialog's lists, in code order: a list's
// selected index is the code its setting stores.
QStringList ApoTexts();          // "OFF", "0.5H" .. "12.0H"
QStringList DisplayModeTexts();  // "FREQ", "OFF", "DC IN", "CW ID"
QStringList DtmfDelayTexts();    // "50ms" .. "1000ms"
QStringList DtmfSpeedTexts();    // "50ms", "75ms", "100ms"
QStringList BandChoiceTexts();   // Tx Lock Mode and Speaker Control
QStringList MicSelectTexts();    // "TP-61", "TP-83"
QStringList MuteModeTexts();     // "OFF", "Auto"
QStringList TotTimeTexts();      // "OFF", "1M" .. "30M"
QStringList ProgramKeyTexts();   // "LOW" .. "PRI"
QStringList RfSqlTexts();        // "OFF", "S-1" .. "S-Full"
QStringList ScanModeTexts();     // "BUSY", "TIME"
QStringList DcsReverseTexts();   // "TRX Normal" .. "TRX Reverse"
QStringList AmControlTexts();    // "Inhibit", "AM", "Auto"

// The level a dimmer code stands for, as the slider's tooltip shows it: the
// level in decimal for 0..7, "?9" for a code outside them.
QString DimmerLevelText(int level);

// The items a setting's list offers, in code order; empty for a setting
// that is no list (an on/off box, the dimmer).
QStringList SettingItemTexts(SettingText text);
// A setting's code in words, as the image compare lists it: the item, "ON"
// or "OFF", the dimmer's level; "?" and the number for a code without one.
QString SettingValueText(const SettingSpec &setting, int code);
