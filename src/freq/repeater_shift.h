#pragma once

#include "freq/frequency_text.h"
#include "image/clone_image.h"
#include "image/record_codes.h"

#include <QtGlobal>

struct RepeaterShift {
    OffsetDirectionCode direction;
    qint64 offset;
};

// The automatic repeater shift: when the band's ARS setting is on and the
// receive frequency lies in one of the ranges the version bytes select, the
// range's direction and offset replace `current` (even a split); otherwise
// `current` comes back unchanged.
RepeaterShift ApplyVhfArs(const CloneImage &image, qint64 rxFrequency, RepeaterShift current);
RepeaterShift ApplyUhfArs(const CloneImage &image, qint64 rxFrequency, RepeaterShift current);

constexpr qint64 kMaxRepeaterOffset = 99950 * kKHz;

// 0 up to kMaxRepeaterOffset, 99.95 MHz.
bool IsValidOffset(qint64 offset);
// Down to a multiple of 50 kHz.
qint64 RoundOffset(qint64 offset);
