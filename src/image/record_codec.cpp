/*
 * Maps the fields of channel, VFO and Home records to bits and bytes of the image. A RecordRef
 * carries the kind, band and start offset; the accessors add a field position to that start and
 * use kind and band to decide whether the field exists in the record. ReadRecord and WriteRecord
 * run those accessors over a whole record. Nothing is cached: each read or write goes straight to
 * the image, so a channel's RecordRef is good only while the divide words stay as they were when
 * it was made.
 */
#include "image/record_codec.h"

#include "image/record_codes.h"

using namespace MemoryMap;

namespace {
// A field of whole bits inside one byte of a record.
struct BitField {
    // Counted from the start of the record.
    int byte;
    // Needs at least one set bit, and its bits must be adjacent, because the value is shifted as
    // one block.
    quint8 mask;
};

// Four fields share byte 0, so a write to one must keep the bits of the others.
constexpr BitField kSplitFlag{0, 0x01};
constexpr BitField kStatus{0, 0xC0};
constexpr BitField kScanSkip{0, 0x20};
constexpr BitField kTagDisplay{0, 0x02};
// The frequencies are 32-bit numbers in hertz, at bytes 2..5 and 6..9; the repeater offset is a
// 16-bit number at bytes 10..11.
constexpr int kRxFrequency = 2;
constexpr int kTxFrequency = 6;
constexpr int kRepeaterOffset = 10;
constexpr BitField kRxStep{12, 0x0F};
constexpr BitField kTxStep{12, 0xF0};
constexpr BitField kOffsetMinus{13, 0x20};
constexpr BitField kOffsetPlus{13, 0x10};
constexpr BitField kToneMode{13, 0x0F};
constexpr BitField kCtcssIndex{14, 0xFF};
constexpr BitField kDcsIndex{15, 0xFF};
constexpr BitField kAmReceive{16, 0x80};
constexpr BitField k800MHzFlag{16, 0x40};
constexpr BitField kPacketSpeed{16, 0x10};
constexpr BitField kTxPower{16, 0x0F};
constexpr int kTag = 18;
constexpr int kTagLength = 6;
// Tag characters run from space (32) to underscore (95), a range that has no lower-case letters.
constexpr int kFirstTagCode = 32;
constexpr int kLastTagCode = 95;

// The status bits: 10 Used, 11 Masked, anything with bit 7 clear Open.
constexpr int kUsedBits = 0b10;
constexpr int kMaskedBits = 0b11;

// The largest value four bytes can hold, used to clamp a frequency before it is narrowed.
constexpr qint64 kMaxStoredFrequency = 0xFFFFFFFFLL;
// The repeater offset is stored in steps of 10 kHz: 600000 Hz is stored as 60.
constexpr qint64 kOffsetUnit = 10000;
constexpr qint64 k800MHz = 800000000;

// Gives the distance between a field's place in its byte and its plain value: 0xF0 gives 4. A zero
// mask would keep the loop from finding its end.
int lowestBit(quint8 mask) {
    int shift = 0;
    while (!(mask & (1 << shift)))
        ++shift;
    return shift;
}

// For the status field, a byte of 0xE2 is masked to 0xC0 and shifted by 6, which gives 3.
int bits(const CloneImage &image, const RecordRef &record, BitField field) {
    return (image.byte(record.base + field.byte) & field.mask) >> lowestBit(field.mask);
}

// A value wider than the field is cut to the field's width: it never spills
// into the neighbouring bits.
void setBits(CloneImage &image, const RecordRef &record, BitField field, int value) {
    const int at = record.base + field.byte;
    // Writing 3 to the Tx step turns a byte 0x52 into 0x32, and the Rx step in the low half stays
    // 2. For a one-bit field only the lowest bit of `value` counts, so 2 would clear it.
    const unsigned shifted = (unsigned(value) << lowestBit(field.mask)) & field.mask;
    image.setByte(at, quint8((image.byte(at) & ~field.mask) | shifted));
}

bool isChannel(const RecordRef &record) {
    return record.kind == RecordKind::Channel;
}

bool isVhf(const RecordRef &record) {
    return record.band == Band::Vhf;
}

// Status, scan skip and tag display belong to channels only. For VFO and Home records they read as
// 0, whatever the bytes hold, and the setter below leaves the bytes alone.
int channelBits(const CloneImage &image, const RecordRef &record, BitField field) {
    return isChannel(record) ? bits(image, record, field) : 0;
}

void setChannelBits(CloneImage &image, const RecordRef &record, BitField field, int value) {
    if (isChannel(record))
        setBits(image, record, field, value);
}
}  // namespace

// The offset is worked out once from the current divide words. After a re-partition a reference
// must be made anew, or it can point at another channel's record.
RecordRef ChannelRecord(const CloneImage &image, Band band, int channel) {
    return {RecordKind::Channel, band, ChannelRecordOffset(image, band, channel)};
}

// VFO and Home slots have fixed addresses, so these references do not depend on the divide words.
RecordRef VfoRecord(Band band) {
    return {RecordKind::Vfo, band, band == Band::Vhf ? kVhfVfo : kUhfVfo};
}

RecordRef HomeRecord(Band band) {
    return {RecordKind::Home, band, band == Band::Vhf ? kVhfHome : kUhfHome};
}

// A VFO or Home record comes out as Open here, since its channel bits read as 0; ReadRecord
// replaces that with Used.
ChannelStatusCode GetChannelStatus(const CloneImage &image, const RecordRef &record) {
    switch (channelBits(image, record, kStatus)) {
        case kUsedBits:
            return ChannelStatusCode::Used;
        case kMaskedBits:
            return ChannelStatusCode::Masked;
        default:
            return ChannelStatusCode::Open;
    }
}

// Open is written as 00, so a stored 01, which also reads as Open, does not survive being written
// back.
void SetChannelStatus(CloneImage &image, const RecordRef &record, ChannelStatusCode status) {
    const int statusBits = status == ChannelStatusCode::Used     ? kUsedBits
                           : status == ChannelStatusCode::Masked ? kMaskedBits
                                                                 : 0;
    setChannelBits(image, record, kStatus, statusBits);
}

int GetScanSkip(const CloneImage &image, const RecordRef &record) {
    return channelBits(image, record, kScanSkip);
}

void SetScanSkip(CloneImage &image, const RecordRef &record, int skip) {
    setChannelBits(image, record, kScanSkip, skip);
}

int GetTagDisplay(const CloneImage &image, const RecordRef &record) {
    return channelBits(image, record, kTagDisplay);
}

void SetTagDisplay(CloneImage &image, const RecordRef &record, int display) {
    setChannelBits(image, record, kTagDisplay, display);
}

// If several bits are set, Split wins over Minus and Minus over Plus. The split bit is ignored for
// a VFO.
OffsetDirectionCode GetOffsetDirection(const CloneImage &image, const RecordRef &record) {
    if (record.kind != RecordKind::Vfo && bits(image, record, kSplitFlag))
        return OffsetDirectionCode::Split;
    if (bits(image, record, kOffsetMinus))
        return OffsetDirectionCode::Minus;
    if (bits(image, record, kOffsetPlus))
        return OffsetDirectionCode::Plus;
    return OffsetDirectionCode::None;
}

// All three bits are rewritten so that no bit of the former direction remains beside the new one.
void SetOffsetDirection(CloneImage &image, const RecordRef &record, OffsetDirectionCode direction) {
    setBits(image, record, kSplitFlag, direction == OffsetDirectionCode::Split);
    setBits(image, record, kOffsetMinus, direction == OffsetDirectionCode::Minus);
    setBits(image, record, kOffsetPlus, direction == OffsetDirectionCode::Plus);
}

qint64 GetRxFrequency(const CloneImage &image, const RecordRef &record) {
    return image.dword(record.base + kRxFrequency);
}

// Clamping comes before the narrowing cast: a negative value is stored as 0 and one past 32 bits
// as the maximum, instead of wrapping to an unrelated frequency.
void SetRxFrequency(CloneImage &image, const RecordRef &record, qint64 hertz) {
    image.setDword(record.base + kRxFrequency,
                   quint32(qBound(qint64(0), hertz, kMaxStoredFrequency)));
}

qint64 GetTxFrequency(const CloneImage &image, const RecordRef &record) {
    return image.dword(record.base + kTxFrequency);
}

void SetTxFrequency(CloneImage &image, const RecordRef &record, qint64 hertz) {
    image.setDword(record.base + kTxFrequency,
                   quint32(qBound(qint64(0), hertz, kMaxStoredFrequency)));
}

// The 64-bit unit makes the product 64-bit as well; the largest result is 65535 * 10000 =
// 655350000 Hz.
qint64 GetRepeaterOffset(const CloneImage &image, const RecordRef &record) {
    return image.word(record.base + kRepeaterOffset) * kOffsetUnit;
}

void SetRepeaterOffset(CloneImage &image, const RecordRef &record, qint64 hertz) {
    // The division drops any part below 10 kHz: 605000 Hz becomes 60 units and reads back as
    // 600000. Negative offsets end up as 0, since the sign is kept in the direction bits.
    const qint64 units = qBound(qint64(0), hertz / kOffsetUnit, qint64(0xFFFF));
    image.setWord(record.base + kRepeaterOffset, quint16(units));
}

// The cast does not check the code: any value 0..15 is passed on, so code that switches over it
// needs a default case.
StepCode GetRxStep(const CloneImage &image, const RecordRef &record) {
    return StepCode(bits(image, record, kRxStep));
}

void SetRxStep(CloneImage &image, const RecordRef &record, StepCode code) {
    setBits(image, record, kRxStep, int(code));
}

StepCode GetTxStep(const CloneImage &image, const RecordRef &record) {
    return StepCode(bits(image, record, kTxStep));
}

void SetTxStep(CloneImage &image, const RecordRef &record, StepCode code) {
    setBits(image, record, kTxStep, int(code));
}

ToneModeCode GetToneMode(const CloneImage &image, const RecordRef &record) {
    return ToneModeCode(bits(image, record, kToneMode));
}

void SetToneMode(CloneImage &image, const RecordRef &record, ToneModeCode mode) {
    setBits(image, record, kToneMode, int(mode));
}

int GetCtcssIndex(const CloneImage &image, const RecordRef &record) {
    return bits(image, record, kCtcssIndex);
}

void SetCtcssIndex(CloneImage &image, const RecordRef &record, int index) {
    setBits(image, record, kCtcssIndex, index);
}

int GetDcsIndex(const CloneImage &image, const RecordRef &record) {
    return bits(image, record, kDcsIndex);
}

void SetDcsIndex(CloneImage &image, const RecordRef &record, int index) {
    setBits(image, record, kDcsIndex, index);
}

// The band decides here, not the kind, so VHF VFO and Home records have this bit too.
int GetAmReceive(const CloneImage &image, const RecordRef &record) {
    return isVhf(record) ? bits(image, record, kAmReceive) : 0;
}

void SetAmReceive(CloneImage &image, const RecordRef &record, int am) {
    if (isVhf(record))
        setBits(image, record, kAmReceive, am);
}

// The opposite of the AM bit: a VHF record is left untouched.
void Set800MHzFlag(CloneImage &image, const RecordRef &record, int flag) {
    if (!isVhf(record))
        setBits(image, record, k800MHzFlag, flag);
}

PacketSpeedCode GetPacketSpeed(const CloneImage &image, const RecordRef &record) {
    return PacketSpeedCode(bits(image, record, kPacketSpeed));
}

void SetPacketSpeed(CloneImage &image, const RecordRef &record, PacketSpeedCode speed) {
    setBits(image, record, kPacketSpeed, int(speed));
}

TxPowerCode GetTxPower(const CloneImage &image, const RecordRef &record) {
    return TxPowerCode(bits(image, record, kTxPower));
}

void SetTxPower(CloneImage &image, const RecordRef &record, TxPowerCode power) {
    setBits(image, record, kTxPower, int(power));
}

// Reading ends at the first byte outside the tag range, so a record that begins with such a byte
// has an empty tag.
QString GetTag(const CloneImage &image, const RecordRef &record) {
    QString tag;
    if (!isChannel(record))
        return tag;
    for (int i = 0; i < kTagLength; ++i) {
        const int code = image.byte(record.base + kTag + i);
        if (code < kFirstTagCode || code > kLastTagCode)
            break;
        tag += QChar(code);
    }
    return tag;
}

void SetTag(CloneImage &image, const RecordRef &record, const QString &tag) {
    if (!isChannel(record))
        return;
    // Cut to six characters before conversion, so the loop can write exactly the six tag bytes and
    // no more.
    const QByteArray codes = tag.left(kTagLength).toLatin1();
    for (int i = 0; i < kTagLength; ++i) {
        // A short tag is padded to overwrite what the former tag left behind: "Ab1" is stored as
        // "AB1" and three spaces.
        char code = i < codes.size() ? codes[i] : ' ';
        if (code >= 'a' && code <= 'z')
            code = char(code - 'a' + 'A');
        image.setByte(record.base + kTag + i, quint8(code));
    }
}

RecordValues ReadRecord(const CloneImage &image, const RecordRef &record) {
    RecordValues values;
    // VFO and Home records have no status bits of their own and count as in use.
    values.status = isChannel(record) ? GetChannelStatus(image, record) : ChannelStatusCode::Used;
    values.scanSkip = GetScanSkip(image, record);
    values.tagDisplay = GetTagDisplay(image, record);
    values.tag = GetTag(image, record);
    values.offsetDirection = GetOffsetDirection(image, record);
    values.rxFrequency = GetRxFrequency(image, record);
    values.txFrequency = GetTxFrequency(image, record);
    values.repeaterOffset = GetRepeaterOffset(image, record);
    values.rxStep = GetRxStep(image, record);
    values.txStep = GetTxStep(image, record);
    values.toneMode = GetToneMode(image, record);
    values.ctcssIndex = GetCtcssIndex(image, record);
    values.dcsIndex = GetDcsIndex(image, record);
    values.amReceive = GetAmReceive(image, record);
    values.packetSpeed = GetPacketSpeed(image, record);
    values.txPower = GetTxPower(image, record);
    return values;
}

// Decodes a record held outside an image by placing it in a scratch image, so the normal accessors
// can read it. Bytes past the 26th are ignored, and missing ones read as 0. The band must be given
// because the bytes do not tell it and the AM bit depends on it.
RecordValues ReadChannelBytes(const QByteArray &bytes, Band band) {
    CloneImage scratch;
    scratch.setBytes(kChannelArea, bytes.left(kChannelRecordSize));
    return ReadRecord(scratch, {RecordKind::Channel, band, kChannelArea});
}

// Changes only the bits that have a setter; the record's other bits keep their content, so writing
// to a reused record does not clear it. For VFO and Home records the status, scan skip, tag and
// tag display calls do nothing.
void WriteRecord(CloneImage &image, const RecordRef &record, const RecordValues &values) {
    SetChannelStatus(image, record, values.status);
    SetScanSkip(image, record, values.scanSkip);
    SetTag(image, record, values.tag);
    SetRxFrequency(image, record, values.rxFrequency);
    SetTxFrequency(image, record, values.txFrequency);
    SetRepeaterOffset(image, record, values.repeaterOffset);
    SetRxStep(image, record, values.rxStep);
    SetTxStep(image, record, values.txStep);
    SetOffsetDirection(image, record, values.offsetDirection);
    SetToneMode(image, record, values.toneMode);
    SetCtcssIndex(image, record, values.ctcssIndex);
    SetDcsIndex(image, record, values.dcsIndex);
    SetAmReceive(image, record, values.amReceive);
    // This flag is not part of RecordValues but follows from the Rx frequency: exactly 800000000
    // Hz sets it, and 799999999 Hz clears it. Code that calls SetRxFrequency alone must update the
    // flag itself.
    Set800MHzFlag(image, record, values.rxFrequency >= k800MHz);
    SetTxPower(image, record, values.txPower);
    SetPacketSpeed(image, record, values.packetSpeed);
    SetTagDisplay(image, record, values.tagDisplay);
}
