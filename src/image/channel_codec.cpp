/*
 * Reads and writes the fields of one channel's record inside the clone image. Each function finds
 * the record through base() and then applies a field description or helper from RecordFields,
 * while the tag is handled byte by byte. Setters change the image in place, and most pass their
 * code on as given, so choosing a valid one is up to the caller. Status is translated between
 * stored bits and status values, and the AM and 800 MHz flags are each tied to one band.
 */
#include "image/channel_codec.h"

#include "image/record_fields.h"

using namespace RecordFields;

namespace {
int base(const CloneImage &image, Band band, int channel) {
    return ChannelRecordOffset(image, band, channel);
}

// Tag characters run from the space, 32, to the underscore, 95, which leaves out lower-case
// letters.
constexpr int kFirstTagCode = 32;
constexpr int kLastTagCode = 95;
}  // namespace

int GetChannelStatus(const CloneImage &image, Band band, int channel) {
    // Patterns other than 0b10 and 0b11 read as open, so the exact bits of an open channel are not
    // reported.
    switch (Bits(image, base(image, band, channel), kStatus)) {
        case 0b10:
            return ChannelStatus::Used;
        case 0b11:
            return ChannelStatus::Masked;
        default:
            return ChannelStatus::Open;
    }
}

void SetChannelStatus(CloneImage &image, Band band, int channel, int status) {
    // Any status other than used or masked is stored as 0, which GetChannelStatus() reads as open.
    const int bits = status == ChannelStatus::Used     ? 0b10
                     : status == ChannelStatus::Masked ? 0b11
                                                       : 0;
    SetBits(image, base(image, band, channel), kStatus, bits);
}

int GetScanSkip(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kScanSkip);
}

void SetScanSkip(CloneImage &image, Band band, int channel, int skip) {
    SetBits(image, base(image, band, channel), kScanSkip, skip);
}

int GetTagDisplay(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kTagDisplay);
}

void SetTagDisplay(CloneImage &image, Band band, int channel, int display) {
    SetBits(image, base(image, band, channel), kTagDisplay, display);
}

int GetOffsetDirection(const CloneImage &image, Band band, int channel) {
    return OffsetDirection(image, base(image, band, channel), true);
}

void SetOffsetDirection(CloneImage &image, Band band, int channel, int direction) {
    // The qualified name picks the record-level function, which takes the record's offset in place
    // of band and channel.
    RecordFields::SetOffsetDirection(image, base(image, band, channel), direction);
}

qint64 GetRxFrequency(const CloneImage &image, Band band, int channel) {
    // Frequency() wants the address of the field itself, so the field's place is added to the
    // record's start; the bit fields take the bare start instead.
    return Frequency(image, base(image, band, channel) + kRxFrequency);
}

void SetRxFrequency(CloneImage &image, Band band, int channel, qint64 hertz) {
    SetFrequency(image, base(image, band, channel) + kRxFrequency, hertz);
}

qint64 GetTxFrequency(const CloneImage &image, Band band, int channel) {
    return Frequency(image, base(image, band, channel) + kTxFrequency);
}

void SetTxFrequency(CloneImage &image, Band band, int channel, qint64 hertz) {
    SetFrequency(image, base(image, band, channel) + kTxFrequency, hertz);
}

qint64 GetRepeaterOffset(const CloneImage &image, Band band, int channel) {
    // Unlike the frequencies, the helper gets the start of the record and finds the offset's place
    // within it by itself.
    return RepeaterOffset(image, base(image, band, channel));
}

void SetRepeaterOffset(CloneImage &image, Band band, int channel, qint64 hertz) {
    RecordFields::SetRepeaterOffset(image, base(image, band, channel), hertz);
}

int GetRxStep(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kRxStep);
}

void SetRxStep(CloneImage &image, Band band, int channel, int code) {
    SetBits(image, base(image, band, channel), kRxStep, code);
}

int GetTxStep(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kTxStep);
}

void SetTxStep(CloneImage &image, Band band, int channel, int code) {
    SetBits(image, base(image, band, channel), kTxStep, code);
}

int GetToneMode(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kToneMode);
}

void SetToneMode(CloneImage &image, Band band, int channel, int mode) {
    SetBits(image, base(image, band, channel), kToneMode, mode);
}

int GetCtcssIndex(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kCtcssIndex);
}

void SetCtcssIndex(CloneImage &image, Band band, int channel, int index) {
    SetBits(image, base(image, band, channel), kCtcssIndex, index);
}

int GetDcsIndex(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kDcsIndex);
}

void SetDcsIndex(CloneImage &image, Band band, int channel, int index) {
    SetBits(image, base(image, band, channel), kDcsIndex, index);
}

int GetAmReceive(const CloneImage &image, Band band, int channel) {
    // A UHF channel reports 0 without its record being looked at.
    return band == Band::Vhf ? Bits(image, base(image, band, channel), kAmReceive) : 0;
}

void SetAmReceive(CloneImage &image, Band band, int channel, int am) {
    // For UHF the call does nothing, so callers can set the state for either band without changing
    // a UHF record.
    if (band == Band::Vhf)
        SetBits(image, base(image, band, channel), kAmReceive, am);
}

void Set800MHzFlag(CloneImage &image, Band band, int channel, int flag) {
    // The reverse of the AM flag: here a VHF record is left untouched.
    if (band == Band::Uhf)
        SetBits(image, base(image, band, channel), k800MHzFlag, flag);
}

int GetPacketSpeed(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kPacketSpeed);
}

void SetPacketSpeed(CloneImage &image, Band band, int channel, int speed) {
    SetBits(image, base(image, band, channel), kPacketSpeed, speed);
}

int GetTxPower(const CloneImage &image, Band band, int channel) {
    return Bits(image, base(image, band, channel), kTxPower);
}

void SetTxPower(CloneImage &image, Band band, int channel, int power) {
    SetBits(image, base(image, band, channel), kTxPower, power);
}

QString GetTag(const CloneImage &image, Band band, int channel) {
    const int at = base(image, band, channel) + kTag;
    QString tag;
    for (int i = 0; i < kTagLength; ++i) {
        const int code = image.byte(at + i);
        // The first code outside the range ends the tag, even if valid characters follow. Spaces
        // are in the range, so the padding SetTag() writes comes back as trailing spaces.
        if (code < kFirstTagCode || code > kLastTagCode)
            break;
        tag += QChar(code);
    }
    return tag;
}

void SetTag(CloneImage &image, Band band, int channel, const QString &tag) {
    const int at = base(image, band, channel) + kTag;
    // Longer tags are cut to kTagLength, which keeps the loop below from writing past the field.
    const QByteArray codes = tag.left(kTagLength).toLatin1();
    for (int i = 0; i < kTagLength; ++i) {
        // Writing the full length with spaces clears what a longer old tag left behind: "AB" over
        // "HOME" must not read as "ABME".
        char code = i < codes.size() ? codes[i] : ' ';
        // Lower-case letters lie above the last tag code, and GetTag() would stop at the first
        // one. Raised to capitals they fit: 'a', 97, becomes 'A', 65.
        if (code >= 'a' && code <= 'z')
            code = char(code - 'a' + 'A');
        image.setByte(at + i, quint8(code));
    }
}
