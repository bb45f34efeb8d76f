#pragma once

#include "image/band.h"
#include "image/clone_image.h"

#include <QString>

// The set-mode settings: one whole byte each, a code of the setting's list
// or 0/1. Getters return the byte as stored (0..255); setters write it whole.
// Per-band settings take the band; the others live in the VHF block only.
int GetApo(const CloneImage &image);
void SetApo(CloneImage &image, int code);
int GetArs(const CloneImage &image, Band band);
void SetArs(CloneImage &image, Band band, int on);
int GetBeep(const CloneImage &image);
void SetBeep(CloneImage &image, int on);
int GetCwIdSend(const CloneImage &image);
void SetCwIdSend(CloneImage &image, int on);
// 1 brightest .. 7, then 0 darkest.
int GetDimmer(const CloneImage &image);
void SetDimmer(CloneImage &image, int level);
int GetDcsReverse(const CloneImage &image, Band band);
void SetDcsReverse(CloneImage &image, Band band, int code);
int GetDisplayMode(const CloneImage &image);
void SetDisplayMode(CloneImage &image, int code);
int GetDtmfDelay(const CloneImage &image);
void SetDtmfDelay(CloneImage &image, int code);
int GetDtmfSpeed(const CloneImage &image);
void SetDtmfSpeed(CloneImage &image, int code);
int GetLockMode(const CloneImage &image);
void SetLockMode(CloneImage &image, int on);
int GetTxLockMode(const CloneImage &image);
void SetTxLockMode(CloneImage &image, int code);
int GetMicSelect(const CloneImage &image);
void SetMicSelect(CloneImage &image, int code);
int GetMuteMode(const CloneImage &image);
void SetMuteMode(CloneImage &image, int code);
// The programmable keys [P1]..[P4] by index 0..3.
int GetProgramKey(const CloneImage &image, int key);
void SetProgramKey(CloneImage &image, int key, int code);
int GetRfSql(const CloneImage &image, Band band);
void SetRfSql(CloneImage &image, Band band, int code);
int GetScanMode(const CloneImage &image, Band band);
void SetScanMode(CloneImage &image, Band band, int code);
int GetSpeakerControl(const CloneImage &image);
void SetSpeakerControl(CloneImage &image, int code);
int GetTotTime(const CloneImage &image);
void SetTotTime(CloneImage &image, int code);
int GetTxNarrow(const CloneImage &image, Band band);
void SetTxNarrow(CloneImage &image, Band band, int on);
int GetVfoTracking(const CloneImage &image);
void SetVfoTracking(CloneImage &image, int on);
int GetAmControl(const CloneImage &image);
void SetAmControl(CloneImage &image, int code);

constexpr int kProgramKeys = 4;

// The six-character CW ID. Reading stops at the first byte outside "0".."Z"
// or at "@"; writing fills up with spaces and keeps the first six characters.
QString GetCwIdText(const CloneImage &image);
void SetCwIdText(CloneImage &image, const QString &text);
