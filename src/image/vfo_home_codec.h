#pragma once

#include "image/band.h"
#include "image/clone_image.h"

// The four VFO and Home records: the fields they share with channel records,
// under the channel codec's names. They have no status, scan-skip or tag fields.
enum class VfoHomeRecord { VhfVfo, UhfVfo, VhfHome, UhfHome };

Band RecordBand(VfoHomeRecord record);
int RecordBase(VfoHomeRecord record);

// VFO records never report the split flag (0..2); Home records do (0..3).
int GetOffsetDirection(const CloneImage &image, VfoHomeRecord record);
void SetOffsetDirection(CloneImage &image, VfoHomeRecord record, int direction);
qint64 GetRxFrequency(const CloneImage &image, VfoHomeRecord record);
void SetRxFrequency(CloneImage &image, VfoHomeRecord record, qint64 hertz);
qint64 GetTxFrequency(const CloneImage &image, VfoHomeRecord record);
void SetTxFrequency(CloneImage &image, VfoHomeRecord record, qint64 hertz);
qint64 GetRepeaterOffset(const CloneImage &image, VfoHomeRecord record);
void SetRepeaterOffset(CloneImage &image, VfoHomeRecord record, qint64 hertz);
int GetRxStep(const CloneImage &image, VfoHomeRecord record);
void SetRxStep(CloneImage &image, VfoHomeRecord record, int code);
int GetTxStep(const CloneImage &image, VfoHomeRecord record);
void SetTxStep(CloneImage &image, VfoHomeRecord record, int code);
int GetToneMode(const CloneImage &image, VfoHomeRecord record);
void SetToneMode(CloneImage &image, VfoHomeRecord record, int mode);
int GetCtcssIndex(const CloneImage &image, VfoHomeRecord record);
void SetCtcssIndex(CloneImage &image, VfoHomeRecord record, int index);
int GetDcsIndex(const CloneImage &image, VfoHomeRecord record);
void SetDcsIndex(CloneImage &image, VfoHomeRecord record, int index);
// Only the VHF records hold the AM receive bit, only the UHF ones the
// 800 MHz flag; on the other band these read 0 and write nothing.
int GetAmReceive(const CloneImage &image, VfoHomeRecord record);
void SetAmReceive(CloneImage &image, VfoHomeRecord record, int am);
void Set800MHzFlag(CloneImage &image, VfoHomeRecord record, int flag);
int GetPacketSpeed(const CloneImage &image, VfoHomeRecord record);
void SetPacketSpeed(CloneImage &image, VfoHomeRecord record, int speed);
int GetTxPower(const CloneImage &image, VfoHomeRecord record);
void SetTxPower(CloneImage &image, VfoHomeRecord record, int power);
