/*
 * Maps each set-mode setting to one byte of the clone image. The accessors pass a position to get
 * or set, which add the start of the VHF or UHF settings block through at. The programmable keys
 * add an index check to this path, while the CW ID text bypasses it because it has an address of
 * its own. Values are not checked against a setting's list, so callers must pass codes that are
 * valid.
 */
#include "image/settings_codec.h"

namespace {
using MemoryMap::kCwIdText;
constexpr int kVhfBlock = MemoryMap::kVhfSettingsBlock;
constexpr int kUhfBlock = MemoryMap::kUhfSettingsBlock;

// Positions inside a settings block.
constexpr int kApo = 1;
// Positions count from the start of a block, and both blocks use the same ones: a per-band setting
// has its byte at the same position in each.
constexpr int kArs = 2;
constexpr int kBeep = 4;
constexpr int kCwIdSend = 5;
constexpr int kDimmer = 7;
constexpr int kDcsReverse = 10;
constexpr int kDisplayMode = 11;
constexpr int kDtmfDelay = 12;
constexpr int kDtmfSpeed = 13;
constexpr int kLockMode = 15;
constexpr int kTxLockMode = 16;
constexpr int kMicSelect = 17;
constexpr int kMuteMode = 18;
// The four keys take positions 20 to 23, directly before kRfSql at 24.
constexpr int kFirstProgramKey = 20;
constexpr int kRfSql = 24;
constexpr int kScanMode = 25;
constexpr int kSpeakerControl = 28;
constexpr int kTotTime = 31;
constexpr int kTxNarrow = 32;
constexpr int kVfoTracking = 33;
constexpr int kAmControl = 34;

constexpr int kCwIdLength = 6;

// The default band puts settings without a band in the VHF block. A per-band accessor must
// therefore pass its band on: leaving it out still compiles, but reaches the VHF byte for both
// bands.
int at(int position, Band band = Band::Vhf) {
    return (band == Band::Vhf ? kVhfBlock : kUhfBlock) + position;
}

int get(const CloneImage &image, int position, Band band = Band::Vhf) {
    return image.byte(at(position, band));
}

// The cast keeps the low eight bits, so 256 is stored as 0 and -1 as 255.
void set(CloneImage &image, int position, int value, Band band = Band::Vhf) {
    image.setByte(at(position, band), quint8(value));
}

// The range follows character code order, so the signs between "9" and "A", such as ":" and "?",
// count as well as digits and capitals. A space lies below "0" and does not.
bool isCwIdCharacter(int code) {
    return code >= '0' && code <= 'Z' && code != '@';
}
}  // namespace

// clang-format off
int GetApo(const CloneImage &image) { return get(image, kApo); }
void SetApo(CloneImage &image, int code) { set(image, kApo, code); }
// This and the other accessors with a band parameter keep separate values for VHF and UHF; writing
// one band leaves the other as it was.
int GetArs(const CloneImage &image, Band band) { return get(image, kArs, band); }
void SetArs(CloneImage &image, Band band, int on) { set(image, kArs, on, band); }
int GetBeep(const CloneImage &image) { return get(image, kBeep); }
void SetBeep(CloneImage &image, int on) { set(image, kBeep, on); }
int GetCwIdSend(const CloneImage &image) { return get(image, kCwIdSend); }
void SetCwIdSend(CloneImage &image, int on) { set(image, kCwIdSend, on); }
int GetDimmer(const CloneImage &image) { return get(image, kDimmer); }
void SetDimmer(CloneImage &image, int level) { set(image, kDimmer, level); }
int GetDcsReverse(const CloneImage &image, Band band) { return get(image, kDcsReverse, band); }
void SetDcsReverse(CloneImage &image, Band band, int code) { set(image, kDcsReverse, code, band); }
int GetDisplayMode(const CloneImage &image) { return get(image, kDisplayMode); }
void SetDisplayMode(CloneImage &image, int code) { set(image, kDisplayMode, code); }
int GetDtmfDelay(const CloneImage &image) { return get(image, kDtmfDelay); }
void SetDtmfDelay(CloneImage &image, int code) { set(image, kDtmfDelay, code); }
int GetDtmfSpeed(const CloneImage &image) { return get(image, kDtmfSpeed); }
void SetDtmfSpeed(CloneImage &image, int code) { set(image, kDtmfSpeed, code); }
int GetLockMode(const CloneImage &image) { return get(image, kLockMode); }
void SetLockMode(CloneImage &image, int on) { set(image, kLockMode, on); }
int GetTxLockMode(const CloneImage &image) { return get(image, kTxLockMode); }
void SetTxLockMode(CloneImage &image, int code) { set(image, kTxLockMode, code); }
int GetMicSelect(const CloneImage &image) { return get(image, kMicSelect); }
void SetMicSelect(CloneImage &image, int code) { set(image, kMicSelect, code); }
int GetMuteMode(const CloneImage &image) { return get(image, kMuteMode); }
void SetMuteMode(CloneImage &image, int code) { set(image, kMuteMode, code); }
int GetRfSql(const CloneImage &image, Band band) { return get(image, kRfSql, band); }
void SetRfSql(CloneImage &image, Band band, int code) { set(image, kRfSql, code, band); }
int GetScanMode(const CloneImage &image, Band band) { return get(image, kScanMode, band); }
void SetScanMode(CloneImage &image, Band band, int code) { set(image, kScanMode, code, band); }
int GetSpeakerControl(const CloneImage &image) { return get(image, kSpeakerControl); }
void SetSpeakerControl(CloneImage &image, int code) { set(image, kSpeakerControl, code); }
int GetTotTime(const CloneImage &image) { return get(image, kTotTime); }
void SetTotTime(CloneImage &image, int code) { set(image, kTotTime, code); }
int GetTxNarrow(const CloneImage &image, Band band) { return get(image, kTxNarrow, band); }
void SetTxNarrow(CloneImage &image, Band band, int on) { set(image, kTxNarrow, on, band); }
int GetVfoTracking(const CloneImage &image) { return get(image, kVfoTracking); }
void SetVfoTracking(CloneImage &image, int on) { set(image, kVfoTracking, on); }
int GetAmControl(const CloneImage &image) { return get(image, kAmControl); }
void SetAmControl(CloneImage &image, int code) { set(image, kAmControl, code); }
// clang-format on

// A key index outside 0..3 would land on another setting's byte.
int GetProgramKey(const CloneImage &image, int key) {
    // Index 4 would read position 24, the RF squelch byte. A bad index gives 0, which the caller
    // cannot tell from a stored 0.
    return key >= 0 && key < kProgramKeys ? get(image, kFirstProgramKey + key) : 0;
}

void SetProgramKey(CloneImage &image, int key, int code) {
    // A bad index is ignored without a report, so the image stays unchanged.
    if (key >= 0 && key < kProgramKeys)
        set(image, kFirstProgramKey + key, code);
}

QString GetCwIdText(const CloneImage &image) {
    QString text;
    for (int i = 0; i < kCwIdLength; ++i) {
        const int code = image.byte(kCwIdText + i);
        // The padding spaces end the text here, so a stored "AB1" with three spaces comes back as
        // "AB1". A space inside the text ends it too: "AB 1" reads back as "AB".
        if (!isCwIdCharacter(code))
            break;
        text += QChar(code);
    }
    return text;
}

void SetCwIdText(CloneImage &image, const QString &text) {
    // Cutting comes before padding, and Latin-1 gives one byte per character, so exactly six bytes
    // are written. A shorter text thus overwrites the whole of a longer old one, and an empty text
    // stores six spaces.
    const QByteArray codes = text.left(kCwIdLength).leftJustified(kCwIdLength).toLatin1();
    image.setBytes(kCwIdText, codes);
}
