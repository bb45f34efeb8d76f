/*
 * Finds the automatic repeater shift for a receive frequency and holds the limits for offsets.
 * Each Apply function first checks its band's ARS setting, then turns the version bytes into a
 * one-bit selector, and applyArs() looks for a table row that carries this bit and contains the
 * frequency. Without such a row the caller's shift comes back as it was.
 */
#include "freq/repeater_shift.h"

#include "freq/frequency_text.h"
#include "image/radio_config.h"
#include "image/record_codes.h"
#include "image/settings_codec.h"

#include <initializer_list>

namespace {
constexpr OffsetDirectionCode Plus = OffsetDirectionCode::Plus;
constexpr OffsetDirectionCode Minus = OffsetDirectionCode::Minus;
constexpr qint64 kOffsetRounding = 50 * kKHz;

enum Edge { Open, Closed };

// Which ranges apply: a set of band-plan codes, or the variant ranges.
constexpr int plans(std::initializer_list<int> codes) {
    // Sets one bit per band plan code: codes 2, 4 and 5 give 4 + 16 + 32 = 52.
    int mask = 0;
    for (int code : codes)
        mask |= 1 << code;
    return mask;
}
// Bit 8 lies above the bits of plan codes 0 to 7, so a variant row can't match a plan selector.
constexpr int kVariant = 1 << 8;

struct ArsRange {
    int appliesTo;
    Edge lowerEdge;
    qint64 lower;
    qint64 upper;
    Edge upperEdge;
    OffsetDirectionCode direction;
    qint64 offset;

    bool contains(qint64 f) const {
        return (lowerEdge == Closed ? f >= lower : f > lower) &&
               (upperEdge == Closed ? f <= upper : f < upper);
    }
};

constexpr qint64 kVhfOffset = 600 * kKHz;
// The edges decide exact hits: 147.000 MHz shifts down in plan 3, whose lower row is closed there,
// but up in plan 6. Plans 0, 1 and 7 have no row, so they keep the current shift.
constexpr ArsRange kVhfRanges[] = {
    {kVariant, Open, 145300 * kKHz, 145450 * kKHz, Open, Minus, kVhfOffset},
    {kVariant, Closed, 145600 * kKHz, 145800 * kKHz, Closed, Minus, kVhfOffset},
    {plans({2, 4, 5}), Closed, 145600 * kKHz, 145800 * kKHz, Closed, Minus, kVhfOffset},
    {plans({3}), Open, 146600 * kKHz, 147000 * kKHz, Closed, Minus, kVhfOffset},
    {plans({3}), Open, 147000 * kKHz, 147400 * kKHz, Open, Plus, kVhfOffset},
    {plans({6}), Closed, 145100 * kKHz, 145500 * kKHz, Open, Minus, kVhfOffset},
    {plans({6}), Closed, 146000 * kKHz, 146400 * kKHz, Open, Plus, kVhfOffset},
    {plans({6}), Closed, 146600 * kKHz, 147000 * kKHz, Open, Minus, kVhfOffset},
    {plans({6}), Closed, 147000 * kKHz, 147400 * kKHz, Open, Plus, kVhfOffset},
    {plans({6}), Closed, 147600 * kKHz, 148000 * kKHz, Open, Minus, kVhfOffset},
};

// Where two open edges meet, the frequency itself gets no shift: in plan 6, exactly 445 or 446 MHz
// keeps the current one.
constexpr ArsRange kUhfRanges[] = {
    {kVariant, Open, 431600 * kKHz, 432000 * kKHz, Open, Minus, 1600 * kKHz},
    {plans({2, 5}), Closed, 433000 * kKHz, 433400 * kKHz, Open, Plus, 1600 * kKHz},
    {plans({2, 5}), Closed, 434600 * kKHz, 435000 * kKHz, Open, Minus, 1600 * kKHz},
    {plans({3}), Open, 438000 * kKHz, 438750 * kKHz, Open, Minus, 5 * kMHz},
    {plans({3}), Open, 439250 * kKHz, 440000 * kKHz, Open, Minus, 5 * kMHz},
    {plans({4}), Closed, 438200 * kKHz, 439450 * kKHz, Open, Minus, 7600 * kKHz},
    {plans({6}), Closed, 440025 * kKHz, 445000 * kKHz, Open, Plus, 5 * kMHz},
    {plans({6}), Open, 445000 * kKHz, 446000 * kKHz, Open, Minus, 5 * kMHz},
    {plans({6}), Open, 446000 * kKHz, 450000 * kKHz, Open, Minus, 5 * kMHz},
    {plans({7}), Closed, 439000 * kKHz, 440000 * kKHz, Open, Minus, 5 * kMHz},
};

constexpr int kArsOn = 1;

template <std::size_t N>
RepeaterShift applyArs(const ArsRange (&ranges)[N], int selector, qint64 f, RepeaterShift current) {
    for (const ArsRange &range : ranges) {
        // The first match wins; rows sharing a selector bit don't overlap, so their order has no
        // effect now. A new overlapping row would make it matter.
        if ((range.appliesTo & selector) && range.contains(f))
            return {range.direction, range.offset};
    }
    return current;
}
}  // namespace

RepeaterShift ApplyVhfArs(const CloneImage &image, qint64 rxFrequency, RepeaterShift current) {
    if (GetArs(image, Band::Vhf) != kArsOn)
        return current;
    // The variant replaces the band plan rather than adding to it, so only variant rows can match
    // then.
    const int selector = GetVhfArsVariant(image) ? kVariant : 1 << GetVhfBandPlan(image);
    return applyArs(kVhfRanges, selector, rxFrequency, current);
}

RepeaterShift ApplyUhfArs(const CloneImage &image, qint64 rxFrequency, RepeaterShift current) {
    if (GetArs(image, Band::Uhf) != kArsOn)
        return current;
    const int selector = GetUhfArsVariant(image) ? kVariant : 1 << GetUhfBandPlan(image);
    return applyArs(kUhfRanges, selector, rxFrequency, current);
}

bool IsValidOffset(qint64 offset) {
    return offset >= 0 && offset <= kMaxRepeaterOffset;
}

qint64 RoundOffset(qint64 offset) {
    // The remainder is cut off, not rounded to the nearest: 640 kHz becomes 600 kHz.
    return offset - offset % kOffsetRounding;
}
