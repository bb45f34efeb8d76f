#pragma once

#include "../edit/radio_fixture.h"
#include "exchange/channel_csv.h"
#include "image/record_codes.h"

#include <QStringList>

// The radio the channel list tests import into, and their small helpers.

// VHF 108-180 MHz with the AM box, UHF 430-450 MHz and the 800 MHz range;
// both VFOs at a plain simplex frequency, every channel open and zeroed.
inline CloneImage blankRadio() {
    CloneImage image = Radio("vhf-plan=3 vhf-wide=1 uhf-plan=3 800=1");
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(145000000));
    WriteRecord(image, VfoRecord(Band::Uhf), Tuned(435000000));
    RecordValues open;
    open.status = ChannelStatusCode::Open;
    for (Band band : {Band::Vhf, Band::Uhf}) {
        const int last = (band == Band::Vhf ? 100 : 140) + 10;
        for (int channel = 1; channel <= last; ++channel)
            WriteRecord(image, ChannelRecord(image, band, channel), open);
    }
    return image;
}

inline QString csv(const QStringList &lines) {
    return lines.join('\n') + '\n';
}

inline QStringList refusalTexts(const ImportResult &result) {
    QStringList texts;
    for (const ImportRefusal &refusal : result.refusals)
        texts << refusal.text();
    return texts;
}
