/*
 * Gives the VFO and Home records typed access to their fields. Each accessor turns the record into
 * a base offset with RecordBase and leaves the bit, word or frequency work to the RecordFields
 * helpers. RecordBand decides which records hold the band-specific bits, and isVfo whether the
 * split flag is reported.
 */
#include "image/vfo_home_codec.h"

#include "image/record_fields.h"

using namespace RecordFields;

namespace {
// The four records start 32 bytes apart. PrepareUpload copies the VFO records from the same two
// offsets, so both places must agree.
constexpr int kVhfVfoBase = 576;
constexpr int kUhfVfoBase = 608;
constexpr int kVhfHomeBase = 640;
constexpr int kUhfHomeBase = 672;

bool isVfo(VfoHomeRecord record) {
    return record == VfoHomeRecord::VhfVfo || record == VfoHomeRecord::UhfVfo;
}
}  // namespace

Band RecordBand(VfoHomeRecord record) {
    return record == VfoHomeRecord::VhfVfo || record == VfoHomeRecord::VhfHome ? Band::Vhf
                                                                               : Band::Uhf;
}

// UhfHome leaves the switch by break and shares the final return, so every path yields a base.
int RecordBase(VfoHomeRecord record) {
    switch (record) {
        case VfoHomeRecord::VhfVfo:
            return kVhfVfoBase;
        case VfoHomeRecord::UhfVfo:
            return kUhfVfoBase;
        case VfoHomeRecord::VhfHome:
            return kVhfHomeBase;
        case VfoHomeRecord::UhfHome:
            break;
    }
    return kUhfHomeBase;
}

// A VFO record with its split flag set reports the plus or minus bit instead, or none if both are
// clear.
int GetOffsetDirection(const CloneImage &image, VfoHomeRecord record) {
    return OffsetDirection(image, RecordBase(record), !isVfo(record));
}

// The split flag is written for VFO records too, although their getter passes over it: code 3
// stored in a VFO record reads back as 0.
void SetOffsetDirection(CloneImage &image, VfoHomeRecord record, int direction) {
    RecordFields::SetOffsetDirection(image, RecordBase(record), direction);
}

qint64 GetRxFrequency(const CloneImage &image, VfoHomeRecord record) {
    return Frequency(image, RecordBase(record) + kRxFrequency);
}

// Changes the frequency alone. A UHF record's 800 MHz flag does not follow, so the caller has to
// set it with Set800MHzFlag.
void SetRxFrequency(CloneImage &image, VfoHomeRecord record, qint64 hertz) {
    SetFrequency(image, RecordBase(record) + kRxFrequency, hertz);
}

// Returns the stored value whether or not the record is set to split.
qint64 GetTxFrequency(const CloneImage &image, VfoHomeRecord record) {
    return Frequency(image, RecordBase(record) + kTxFrequency);
}

void SetTxFrequency(CloneImage &image, VfoHomeRecord record, qint64 hertz) {
    SetFrequency(image, RecordBase(record) + kTxFrequency, hertz);
}

qint64 GetRepeaterOffset(const CloneImage &image, VfoHomeRecord record) {
    return RepeaterOffset(image, RecordBase(record));
}

void SetRepeaterOffset(CloneImage &image, VfoHomeRecord record, qint64 hertz) {
    RecordFields::SetRepeaterOffset(image, RecordBase(record), hertz);
}

int GetRxStep(const CloneImage &image, VfoHomeRecord record) {
    return Bits(image, RecordBase(record), kRxStep);
}

// Both steps share byte 12, Rx in the low half and Tx in the high half: Rx code 2 with Tx code 5
// makes 0x52.
void SetRxStep(CloneImage &image, VfoHomeRecord record, int code) {
    SetBits(image, RecordBase(record), kRxStep, code);
}

int GetTxStep(const CloneImage &image, VfoHomeRecord record) {
    return Bits(image, RecordBase(record), kTxStep);
}

void SetTxStep(CloneImage &image, VfoHomeRecord record, int code) {
    SetBits(image, RecordBase(record), kTxStep, code);
}

int GetToneMode(const CloneImage &image, VfoHomeRecord record) {
    return Bits(image, RecordBase(record), kToneMode);
}

// The mode shares byte 13 with the plus and minus bits, which SetBits preserves.
void SetToneMode(CloneImage &image, VfoHomeRecord record, int mode) {
    SetBits(image, RecordBase(record), kToneMode, mode);
}

int GetCtcssIndex(const CloneImage &image, VfoHomeRecord record) {
    return Bits(image, RecordBase(record), kCtcssIndex);
}

// The index fills a whole byte, so 256 would be stored as 0.
void SetCtcssIndex(CloneImage &image, VfoHomeRecord record, int index) {
    SetBits(image, RecordBase(record), kCtcssIndex, index);
}

int GetDcsIndex(const CloneImage &image, VfoHomeRecord record) {
    return Bits(image, RecordBase(record), kDcsIndex);
}

void SetDcsIndex(CloneImage &image, VfoHomeRecord record, int index) {
    SetBits(image, RecordBase(record), kDcsIndex, index);
}

int GetAmReceive(const CloneImage &image, VfoHomeRecord record) {
    return RecordBand(record) == Band::Vhf ? Bits(image, RecordBase(record), kAmReceive) : 0;
}

// One bit wide, so only the lowest bit of am counts: 1 sets it, 2 would clear it.
void SetAmReceive(CloneImage &image, VfoHomeRecord record, int am) {
    if (RecordBand(record) == Band::Vhf)
        SetBits(image, RecordBase(record), kAmReceive, am);
}

// The flag is taken as given; nothing here compares it with the stored Rx frequency.
void Set800MHzFlag(CloneImage &image, VfoHomeRecord record, int flag) {
    if (RecordBand(record) == Band::Uhf)
        SetBits(image, RecordBase(record), k800MHzFlag, flag);
}

int GetPacketSpeed(const CloneImage &image, VfoHomeRecord record) {
    return Bits(image, RecordBase(record), kPacketSpeed);
}

void SetPacketSpeed(CloneImage &image, VfoHomeRecord record, int speed) {
    SetBits(image, RecordBase(record), kPacketSpeed, speed);
}

int GetTxPower(const CloneImage &image, VfoHomeRecord record) {
    return Bits(image, RecordBase(record), kTxPower);
}

// Power takes the low four bits of byte 16, below the packet speed, 800 MHz and AM bits, which
// stay as they are.
void SetTxPower(CloneImage &image, VfoHomeRecord record, int power) {
    SetBits(image, RecordBase(record), kTxPower, power);
}
