/*
 * Answers which frequencies a band accepts, from flags and codes read out of the clone image. The
 * main VHF and UHF limits come from a wide-receive range or a table row per band plan, the 800 MHz
 * range is a separate switch, and the cellular blocks are cut out on top. The functions keep no
 * state, so a changed image shows in the next call.
 */
#include "freq/band_rules.h"

#include "freq/frequency_text.h"
#include "image/radio_config.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kBandPlans = 8;

constexpr FrequencyLimits kVhfWide{108 * kMHz, 180 * kMHz};
// Indexed directly by the band plan code, so the order of rows matters and a code must lie in 0 to
// 7.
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

constexpr FrequencyLimits kCellularAlways[] = {{823 * kMHz, 850 * kMHz}, {868 * kMHz, 895 * kMHz}};
constexpr FrequencyLimits kCellularVariant1[] = {{914 * kMHz, 940 * kMHz},
                                                 {959 * kMHz, 985 * kMHz}};
constexpr FrequencyLimits kCellularVariant0[] = {{941 * kMHz, 967 * kMHz},
                                                 {986 * kMHz, 1000 * kMHz}};
}  // namespace

FrequencyLimits GetVhfLimits(const CloneImage &image) {
    // Wide receive wins over the band plan, which is then not even read.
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

QList<FrequencyLimits> ExcludedUhfBlocks(const CloneImage &image) {
    if (GetCellularCode(image) != kCellularBlocksExcluded)
        return {};
    // Two blocks apply in both variants; the variant flag chooses the other two, so an excluding
    // image yields four.
    const auto &variant = GetCellularVariant(image) ? kCellularVariant1 : kCellularVariant0;
    QList<FrequencyLimits> blocks(std::begin(kCellularAlways), std::end(kCellularAlways));
    blocks.append(QList<FrequencyLimits>(std::begin(variant), std::end(variant)));
    return blocks;
}

bool IsExcludedUhf(const CloneImage &image, qint64 frequency) {
    const QList<FrequencyLimits> blocks = ExcludedUhfBlocks(image);
    return std::any_of(blocks.cbegin(), blocks.cend(), [frequency](const FrequencyLimits &block) {
        // Both ends stay usable: 850 MHz is accepted, one hertz below it is not.
        return frequency > block.lower && frequency < block.upper;
    });
}
