/*
 * Reads and writes single record fields in the clone image, at a base offset the caller supplies
 * and must have right. Bit fields pass through Bits and SetBits, which derive the shift from the
 * mask, so a byte and a mask describe a field completely.
 */
#include "image/record_fields.h"

#include "image/offset_direction.h"

namespace RecordFields {
namespace {
// The mask needs a set bit, or the loop finds no end; 0xC0 gives 6.
int lowestBit(quint8 mask) {
    int shift = 0;
    while (!(mask & (1 << shift)))
        ++shift;
    return shift;
}
}  // namespace

int Bits(const CloneImage &image, int base, BitField field) {
    return (image.byte(base + field.byte) & field.mask) >> lowestBit(field.mask);
}

void SetBits(CloneImage &image, int base, BitField field, int value) {
    const int at = base + field.byte;
    // Status 2 under mask 0xC0 becomes 0x80; 5 is cut to 0x40 and reads back as 1.
    const unsigned bits = (unsigned(value) << lowestBit(field.mask)) & field.mask;
    image.setByte(at, quint8((image.byte(at) & ~field.mask) | bits));
}

qint64 Frequency(const CloneImage &image, int at) {
    return image.dword(at);
}

void SetFrequency(CloneImage &image, int at, qint64 hertz) {
    image.setDword(at, quint32(qBound(qint64(0), hertz, kMaxStoredFrequency)));
}

qint64 RepeaterOffset(const CloneImage &image, int base) {
    return image.word(base + kRepeaterOffset) * kOffsetUnit;
}

void SetRepeaterOffset(CloneImage &image, int base, qint64 hertz) {
    // 25000 Hz gives 2 units, read back as 20000; negative offsets become 0.
    const qint64 units = qBound(qint64(0), hertz / kOffsetUnit, qint64(0xFFFF));
    image.setWord(base + kRepeaterOffset, quint16(units));
}

int OffsetDirection(const CloneImage &image, int base, bool withSplitFlag) {
    // Split is tested first and minus before plus, which settles records with several flags set.
    if (withSplitFlag && Bits(image, base, kSplitFlag))
        return OffsetDirectionCode::Split;
    if (Bits(image, base, kOffsetMinus))
        return OffsetDirectionCode::Minus;
    if (Bits(image, base, kOffsetPlus))
        return OffsetDirectionCode::Plus;
    return OffsetDirectionCode::None;
}

void SetOffsetDirection(CloneImage &image, int base, int code) {
    SetBits(image, base, kSplitFlag, code == OffsetDirectionCode::Split);
    SetBits(image, base, kOffsetMinus, code == OffsetDirectionCode::Minus);
    SetBits(image, base, kOffsetPlus, code == OffsetDirectionCode::Plus);
}

}  // namespace RecordFields
