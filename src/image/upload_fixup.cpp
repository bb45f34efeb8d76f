/*
 * Brings an image into its upload state by overwriting fixed offsets in place, so the caller's
 * image itself changes; running it twice gives the same bytes as once.
 */
#include "image/upload_fixup.h"

namespace {
constexpr int kResetWord = 266;
constexpr int kFlagBytes[] = {290, 291};
constexpr quint8 kFlagKeep = 0x80;
constexpr quint8 kFlagSet = 0x21;
constexpr int kOneWords = 296;
constexpr int kOneWordCount = 4;
constexpr int kSettingsByte3[] = {387, 451};
constexpr int kVhfVfo = 576;
constexpr int kUhfVfo = 608;
// Each pair is source, then target.
constexpr int kVfoCopies[][2] = {{kVhfVfo, 512}, {kUhfVfo, 544}, {kVhfVfo, 704}, {kUhfVfo, 736}};
constexpr int kVfoSlotSize = 32;
}  // namespace

void PrepareUpload(CloneImage &image) {
    image.setWord(kResetWord, 0);
    // Only bit 7 survives: 0x9F becomes 0xA1.
    for (int offset : kFlagBytes)
        image.setByte(offset, quint8((image.byte(offset) & kFlagKeep) | kFlagSet));
    // Words are two bytes wide, hence offsets 296, 298, 300 and 302.
    for (int i = 0; i < kOneWordCount; ++i)
        image.setWord(kOneWords + 2 * i, 1);
    for (int offset : kSettingsByte3)
        image.setByte(offset, 0);
    for (const auto &copy : kVfoCopies)
        CopyImageBytes(image, copy[0], copy[1], kVfoSlotSize);
}
