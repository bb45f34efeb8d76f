#pragma once

#include "image/band.h"
#include "image/clone_image.h"
#include "image/record_codes.h"

#include <QString>

// Channel records and the four VFO and Home slots share the layout of their
// bytes 0..16, so one getter and one setter per field serve all of them,
// addressed by a record reference. Getters return stored codes as they are,
// even codes no list knows; setters change only their own field's bits.
// A field the record lacks (a channel's status in a VFO slot, AM receive in
// a UHF record) reads 0 and is never written.

enum class RecordKind { Channel, Vfo, Home };

struct RecordRef {
    RecordKind kind;
    Band band;
    int base;  // offset of the record's first byte in the clone image
};

// Channel numbers 1..n+10 of the band (regular, then PMS), under the split
// the image holds now.
RecordRef ChannelRecord(const CloneImage &image, Band band, int channel);
RecordRef VfoRecord(Band band);
RecordRef HomeRecord(Band band);

ChannelStatusCode GetChannelStatus(const CloneImage &image, const RecordRef &record);
void SetChannelStatus(CloneImage &image, const RecordRef &record, ChannelStatusCode status);
int GetScanSkip(const CloneImage &image, const RecordRef &record);
void SetScanSkip(CloneImage &image, const RecordRef &record, int skip);
int GetTagDisplay(const CloneImage &image, const RecordRef &record);
void SetTagDisplay(CloneImage &image, const RecordRef &record, int display);
// Channel and Home records report the split flag (code 3); VFO records never do.
OffsetDirectionCode GetOffsetDirection(const CloneImage &image, const RecordRef &record);
void SetOffsetDirection(CloneImage &image, const RecordRef &record, OffsetDirectionCode direction);
qint64 GetRxFrequency(const CloneImage &image, const RecordRef &record);
// Clamped to 0..4294967295 Hz: a 32-bit field must never wrap round to an
// unrelated frequency.
void SetRxFrequency(CloneImage &image, const RecordRef &record, qint64 hertz);
qint64 GetTxFrequency(const CloneImage &image, const RecordRef &record);
void SetTxFrequency(CloneImage &image, const RecordRef &record, qint64 hertz);
qint64 GetRepeaterOffset(const CloneImage &image, const RecordRef &record);
// Whole 10 kHz units, rounded down and clamped to what 16 bits hold.
void SetRepeaterOffset(CloneImage &image, const RecordRef &record, qint64 hertz);
StepCode GetRxStep(const CloneImage &image, const RecordRef &record);
void SetRxStep(CloneImage &image, const RecordRef &record, StepCode code);
StepCode GetTxStep(const CloneImage &image, const RecordRef &record);
void SetTxStep(CloneImage &image, const RecordRef &record, StepCode code);
ToneModeCode GetToneMode(const CloneImage &image, const RecordRef &record);
void SetToneMode(CloneImage &image, const RecordRef &record, ToneModeCode mode);
int GetCtcssIndex(const CloneImage &image, const RecordRef &record);
void SetCtcssIndex(CloneImage &image, const RecordRef &record, int index);
int GetDcsIndex(const CloneImage &image, const RecordRef &record);
void SetDcsIndex(CloneImage &image, const RecordRef &record, int index);
int GetAmReceive(const CloneImage &image, const RecordRef &record);
void SetAmReceive(CloneImage &image, const RecordRef &record, int am);
// Written from the Rx frequency, never read; only UHF records hold it.
void Set800MHzFlag(CloneImage &image, const RecordRef &record, int flag);
PacketSpeedCode GetPacketSpeed(const CloneImage &image, const RecordRef &record);
void SetPacketSpeed(CloneImage &image, const RecordRef &record, PacketSpeedCode speed);
TxPowerCode GetTxPower(const CloneImage &image, const RecordRef &record);
void SetTxPower(CloneImage &image, const RecordRef &record, TxPowerCode power);
// Up to six characters, trailing spaces included.
QString GetTag(const CloneImage &image, const RecordRef &record);
// Stored in upper case, filled up with spaces; characters past the sixth are
// dropped so that the record's other bytes stay intact.
void SetTag(CloneImage &image, const RecordRef &record, const QString &tag);

// Every field of a record at once, for the editors, the views and exchange.
// The field schema compares them, field by declared field.
struct RecordValues {
    ChannelStatusCode status = ChannelStatusCode::Used;  // channel records only
    int scanSkip = 0;                                    // channel records only
    int tagDisplay = 0;                                  // channel records only
    QString tag;                                         // channel records only
    OffsetDirectionCode offsetDirection = OffsetDirectionCode::None;
    qint64 rxFrequency = 0;
    qint64 txFrequency = 0;
    qint64 repeaterOffset = 0;
    StepCode rxStep = StepCode::k5kHz;
    StepCode txStep = StepCode::k5kHz;
    ToneModeCode toneMode = ToneModeCode::Off;
    int ctcssIndex = 0;
    int dcsIndex = 0;
    int amReceive = 0;  // VHF records only
    PacketSpeedCode packetSpeed = PacketSpeedCode::Bps1200;
    TxPowerCode txPower = TxPowerCode::Low;
};

RecordValues ReadRecord(const CloneImage &image, const RecordRef &record);
// One channel record's own 26 bytes (as a channel list's clip carries them),
// read as a channel of `band`.
RecordValues ReadChannelBytes(const QByteArray &bytes, Band band);
// Writes every field the record has. A UHF record also gets its 800 MHz flag,
// set when the Rx frequency is 800 MHz or more, as every store of the radio's
// own editors does.
void WriteRecord(CloneImage &image, const RecordRef &record, const RecordValues &values);
