/*
 * Extracts single fields from the version bytes by masking, with no check on whether a value is
 * known. VHF and UHF use the same bit positions in their own bytes.
 */
#include "image/radio_config.h"

using namespace MemoryMap;

namespace {
constexpr quint8 kRangeFlagMask = 0x01;
constexpr quint8 kBandPlanMask = 0x07;
constexpr quint8 kArsVariantMask = 0x08;
constexpr quint8 kWideReceiveMask = 0x04;
constexpr quint8 kCellularVariantMask = 0x01;

// Reduces the masked bit to 0 or 1, whatever its position.
int flag(const CloneImage &image, int offset, quint8 mask) {
    return (image.byte(offset) & mask) ? 1 : 0;
}
}  // namespace

int Get800MHzRangeFlag(const CloneImage &image) {
    return flag(image, k800MHzRangeByte, kRangeFlagMask);
}

// The plan shares its byte with the ARS variant: 0x0B gives plan 3 here and variant 1 in
// GetVhfArsVariant.
int GetVhfBandPlan(const CloneImage &image) {
    return image.byte(kVhfPlanByte) & kBandPlanMask;
}

int GetVhfArsVariant(const CloneImage &image) {
    return flag(image, kVhfPlanByte, kArsVariantMask);
}

int GetVhfWideReceive(const CloneImage &image) {
    return flag(image, kVhfWideByte, kWideReceiveMask);
}

int GetUhfBandPlan(const CloneImage &image) {
    return image.byte(kUhfPlanByte) & kBandPlanMask;
}

int GetUhfArsVariant(const CloneImage &image) {
    return flag(image, kUhfPlanByte, kArsVariantMask);
}

int GetUhfWideReceive(const CloneImage &image) {
    return flag(image, kUhfWideByte, kWideReceiveMask);
}

// This bit lies in the same byte as the UHF wide receive bit.
int GetCellularVariant(const CloneImage &image) {
    return flag(image, kUhfWideByte, kCellularVariantMask);
}

int GetCellularCode(const CloneImage &image) {
    return image.byte(kCellularCodeByte);
}
