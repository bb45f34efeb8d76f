/*
 * Works out the AM receive state for a receive frequency from the AM control setting; nothing is
 * written to the image.
 */
#include "freq/am_rule.h"

#include "freq/frequency_text.h"
#include "image/settings_codec.h"

namespace {
constexpr qint64 kAirbandLower = 108 * kMHz;
constexpr qint64 kAirbandUpperExclusive = 136 * kMHz;

constexpr int kAmControlAm = 1;
constexpr int kAmControlAuto = 2;
}  // namespace

bool IsAirband(qint64 frequency) {
    return frequency >= kAirbandLower && frequency < kAirbandUpperExclusive;
}

int AmReceiveFor(const CloneImage &image, qint64 rxFrequency, int current) {
    switch (GetAmControl(image)) {
        case kAmControlAm:
            return 1;
        case kAmControlAuto:
            // In Auto, 135.9 MHz gives 1, while 136 MHz leaves the current state alone.
            return IsAirband(rxFrequency) ? 1 : current;
        default:
            return current;
    }
}
