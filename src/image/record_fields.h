#pragma once

#include "image/clone_image.h"

#include <QtGlobal>

// The field layout that channel records share with the VFO and Home slots
// (their bytes 0..16), addressed by the record's base offset, so that one
// codec serves all three kinds of record.
namespace RecordFields {

// A field of whole bits inside one byte of a record.
struct BitField {
    int byte;
    quint8 mask;
};

constexpr BitField kSplitFlag{0, 0x01};
constexpr BitField kStatus{0, 0xC0};
constexpr BitField kScanSkip{0, 0x20};
constexpr BitField kTagDisplay{0, 0x02};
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

constexpr qint64 kMaxStoredFrequency = 0xFFFFFFFFLL;
constexpr qint64 kOffsetUnit = 10000;

int Bits(const CloneImage &image, int base, BitField field);
// A value wider than the field is cut to the field's width: it never spills
// into the neighbouring bits.
void SetBits(CloneImage &image, int base, BitField field, int value);

qint64 Frequency(const CloneImage &image, int at);
// Clamped to 0..4294967295 Hz: a 32-bit field must never wrap round to an
// unrelated frequency.
void SetFrequency(CloneImage &image, int at, qint64 hertz);

qint64 RepeaterOffset(const CloneImage &image, int base);
// Whole 10 kHz units, rounded down and clamped to what 16 bits hold.
void SetRepeaterOffset(CloneImage &image, int base, qint64 hertz);

// Channel and Home records report the split flag (code 3); VFO records never do.
int OffsetDirection(const CloneImage &image, int base, bool withSplitFlag);
void SetOffsetDirection(CloneImage &image, int base, int code);

}  // namespace RecordFields
