#pragma once

#include "image/band.h"
#include "image/clone_image.h"

#include <QList>

// How a setting's code reads as words; the words themselves are written
// once, in the text floor.
enum class SettingText {
    OnOff,
    Apo,
    DisplayMode,
    DtmfDelay,
    DtmfSpeed,
    BandChoice,
    MicSelect,
    MuteMode,
    TotTime,
    ProgramKey,
    Dimmer,
    RfSql,
    ScanMode,
    DcsReverse,
    AmControl,
};

// The settings of the Common dialog (all but the CW ID text), each declared
// once: its label, which is also its name in qx2480-cli show and in the
// image compare, how its code reads, the codec's getter and setter, and the
// dialog's control. A band setting is held once per band; the others take
// no notice of the band they are given.
struct SettingSpec {
    const char *name;
    SettingText text;
    bool perBand;
    int (*get)(const CloneImage &, Band);
    void (*set)(CloneImage &, Band, int);
    // The control's object name and its index in a control array: -1 for a
    // single control, the band (VHF 0, UHF 1) for a band setting's.
    const char *control;
    int index;

    int controlIndex(Band band) const { return perBand ? int(band) : index; }
};

// The settings held once by the radio, then those held per band.
const QList<SettingSpec> &SettingFields();

// The read-only version bits of the radio's configuration, by the names the
// compare and qx2480-cli show give them, with the byte that holds each.
struct ConfigFlagSpec {
    const char *name;
    int (*get)(const CloneImage &);
    int byte;
};

const QList<ConfigFlagSpec> &ConfigFlags();
