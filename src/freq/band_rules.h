#pragma once

#include "image/clone_image.h"

#include <QList>
#include <QtGlobal>

// Which frequencies each band accepts, as the radio's version bytes select.
struct FrequencyLimits {
    qint64 lower;  // inclusive
    qint64 upper;  // inclusive
};

FrequencyLimits GetVhfLimits(const CloneImage &image);
FrequencyLimits GetUhfLimits(const CloneImage &image);

// The extra UHF range 810 MHz up to, not including, 1000 MHz; 0 and 0 when disabled.
struct Range800 {
    bool enabled;
    qint64 lower;           // inclusive
    qint64 upperExclusive;  // exclusive
};

Range800 Get800Limits(const CloneImage &image);

bool IsExcludedVhf(qint64 frequency);
// The cellular blocks that the image's version bytes exclude from UHF, each
// strictly between its ends; none on most radios.
QList<FrequencyLimits> ExcludedUhfBlocks(const CloneImage &image);
// Strictly inside one of those blocks.
bool IsExcludedUhf(const CloneImage &image, qint64 frequency);
