#pragma once

#include "image/band.h"
#include "image/clone_image.h"

#include <QString>

// One getter and one setter per field of a channel record, addressed by band
// and channel number (1..n+10). Getters return stored codes as they are,
// even codes no list knows.
namespace ChannelStatus {
constexpr int Used = 0;
constexpr int Masked = 1;
constexpr int Open = 2;
}  // namespace ChannelStatus

int GetChannelStatus(const CloneImage &image, Band band, int channel);
void SetChannelStatus(CloneImage &image, Band band, int channel, int status);
int GetScanSkip(const CloneImage &image, Band band, int channel);
void SetScanSkip(CloneImage &image, Band band, int channel, int skip);
int GetTagDisplay(const CloneImage &image, Band band, int channel);
void SetTagDisplay(CloneImage &image, Band band, int channel, int display);
int GetOffsetDirection(const CloneImage &image, Band band, int channel);
void SetOffsetDirection(CloneImage &image, Band band, int channel, int direction);
qint64 GetRxFrequency(const CloneImage &image, Band band, int channel);
void SetRxFrequency(CloneImage &image, Band band, int channel, qint64 hertz);
qint64 GetTxFrequency(const CloneImage &image, Band band, int channel);
void SetTxFrequency(CloneImage &image, Band band, int channel, qint64 hertz);
qint64 GetRepeaterOffset(const CloneImage &image, Band band, int channel);
void SetRepeaterOffset(CloneImage &image, Band band, int channel, qint64 hertz);
int GetRxStep(const CloneImage &image, Band band, int channel);
void SetRxStep(CloneImage &image, Band band, int channel, int code);
int GetTxStep(const CloneImage &image, Band band, int channel);
void SetTxStep(CloneImage &image, Band band, int channel, int code);
int GetToneMode(const CloneImage &image, Band band, int channel);
void SetToneMode(CloneImage &image, Band band, int channel, int mode);
int GetCtcssIndex(const CloneImage &image, Band band, int channel);
void SetCtcssIndex(CloneImage &image, Band band, int channel, int index);
int GetDcsIndex(const CloneImage &image, Band band, int channel);
void SetDcsIndex(CloneImage &image, Band band, int channel, int index);
// A UHF record has no AM receive bit: it reads as 0 and is never written.
int GetAmReceive(const CloneImage &image, Band band, int channel);
void SetAmReceive(CloneImage &image, Band band, int channel, int am);
// Written from the Rx frequency, never read; only UHF records hold it.
void Set800MHzFlag(CloneImage &image, Band band, int channel, int flag);
int GetPacketSpeed(const CloneImage &image, Band band, int channel);
void SetPacketSpeed(CloneImage &image, Band band, int channel, int speed);
int GetTxPower(const CloneImage &image, Band band, int channel);
void SetTxPower(CloneImage &image, Band band, int channel, int power);
// Up to six characters, trailing spaces included.
QString GetTag(const CloneImage &image, Band band, int channel);
// Stored in upper case, filled up with spaces; characters past the sixth
// are dropped so that the record's other bytes stay intact.
void SetTag(CloneImage &image, Band band, int channel, const QString &tag);
