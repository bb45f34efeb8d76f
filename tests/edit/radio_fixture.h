#pragma once

#include "image/clone_image.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"

#include <QStringList>

// An image whose version bytes and settings are given as words such as
// "vhf-plan=6 vhf-ars=1 am=2": vhf-plan, vhf-variant, vhf-wide, uhf-plan,
// uhf-variant, uhf-wide, 800, cell, cell-variant, vhf-ars, uhf-ars, am.
// The split is 100 VHF / 140 UHF channels.
inline CloneImage Radio(const QString &config) {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    const auto orByte = [&image](int offset, int bits) {
        image.setByte(offset, quint8(image.byte(offset) | bits));
    };
    for (const QString &word : config.split(' ', Qt::SkipEmptyParts)) {
        const QString key = word.section('=', 0, 0);
        const int value = word.section('=', 1).toInt();
        if (key == "vhf-plan")
            orByte(36, value);
        else if (key == "vhf-variant")
            orByte(36, value << 3);
        else if (key == "vhf-wide")
            orByte(37, value << 2);
        else if (key == "uhf-plan")
            orByte(38, value);
        else if (key == "uhf-variant")
            orByte(38, value << 3);
        else if (key == "uhf-wide")
            orByte(39, value << 2);
        else if (key == "800")
            orByte(34, value);
        else if (key == "cell")
            image.setByte(45, quint8(value));
        else if (key == "cell-variant")
            orByte(39, value);
        else if (key == "vhf-ars")
            SetArs(image, Band::Vhf, value);
        else if (key == "uhf-ars")
            SetArs(image, Band::Uhf, value);
        else if (key == "am")
            SetAmControl(image, value);
        else
            qFatal("unknown radio setting %s", qPrintable(word));
    }
    return image;
}

// A record of frequencies in hertz with the given step and offset direction.
inline RecordValues Tuned(qint64 rx, int step = 1, int direction = 0, qint64 offset = 600000) {
    RecordValues values;
    values.rxFrequency = rx;
    values.txFrequency = rx;
    values.rxStep = StepCode(step);
    values.txStep = StepCode(step);
    values.offsetDirection = OffsetDirectionCode(direction);
    values.repeaterOffset = offset;
    return values;
}
