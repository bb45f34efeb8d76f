#include "freq/band_rules.h"

#include "freq/frequency_text.h"
#include "image/radio_config.h"

namespace {
constexpr int kBandPlans = 8;

constexpr FrequencyLimits kVhfWide{108 * kMHz, 180 * kMHz};
constexpr FrequencyLimits kVhfPlanLimits[kBandPlans] = {
    {50 * kMHz, 230 * kMHz},  {50 * kMHz, 230 * kMHz},  {144 * kMHz, 146 * kMHz},
    {144 * kMHz, 148 * kMHz}, {144 * kMHz, 146 * kMHz}, {144 * kMHz, 146 * kMHz},
    {144 * kMHz, 148 * kMHz}, {144 * kMHz, 146 * kMHz},
};

constexpr FrequencyLimits kUhfWide{320 * kMHz, 480 * kMHz};
constexpr FrequencyLimits kUhfPlanLimits[kBandPlans] = {
    {320 * kMHz, 480 * kMHz}, {320 * kMHz, 480 * kMHz}, {432 * kMHz, 438 * kMHz},
    {430 * kMHz, 450 * kMHz}, {430 * kMHz, 440 * kMHz}, {430 * kMHz, 440 * kMHz},
    {430 * kMHz, 450 * kMHz}, {430 * kMHz, 440 * kMHz},
};

constexpr Range800 k800Range{true, 810 * kMHz, 1000 * kMHz};

constexpr int kCellularBlocksExcluded = 2;

struct OpenInterval {
    qint64 lower;
    qint64 upper;
    bool contains(qint64 f) const { return f > lower && f < upper; }
};

constexpr OpenInterval kCellularAlways[] = {{823 * kMHz, 850 * kMHz}, {868 * kMHz, 895 * kMHz}};
constexpr OpenInterval kCellularVariant1[] = {{914 * kMHz, 940 * kMHz}, {959 * kMHz, 985 * kMHz}};
constexpr OpenInterval kCellularVariant0[] = {{941 * kMHz, 967 * kMHz}, {986 * kMHz, 1000 * kMHz}};

template <std::size_t N>
bool inAny(const OpenInterval (&intervals)[N], qint64 f) {
    for (const OpenInterval &interval : intervals) {
        if (interval.contains(f))
            return true;
    }
    return false;
}
}  // namespace

FrequencyLimits GetVhfLimits(const CloneImage &image) {
    return GetVhfWideReceive(image) ? kVhfWide : kVhfPlanLimits[GetVhfBandPlan(image)];
}

FrequencyLimits GetUhfLimits(const CloneImage &image) {
    return GetUhfWideReceive(image) ? kUhfWide : kUhfPlanLimits[GetUhfBandPlan(image)];
}

Range800 Get800Limits(const CloneImage &image) {
    return Get800MHzRangeFlag(image) ? k800Range : Range800{false, 0, 0};
}

bool IsExcludedVhf(qint64) {
    return false;
}

bool IsExcludedUhf(const CloneImage &image, qint64 frequency) {
    if (GetCellularCode(image) != kCellularBlocksExcluded)
        return false;
    if (inAny(kCellularAlways, frequency))
        return true;
    return GetCellularVariant(image) ? inAny(kCellularVariant1, frequency)
                                     : inAny(kCellularVariant0, frequency);
}
