/*
 * Converts between DTMF digit strings and fixed 16-byte memories, one digit value per byte. Both
 * directions use the position in kDigits as the stored value, so its order must not change. An
 * index outside the memories reads as an empty text and writes nothing.
 */
#include "image/dtmf_codec.h"

namespace {
using MemoryMap::kDtmfArea;
constexpr int kDtmfLength = 16;
constexpr quint8 kUnused = 0xFF;
constexpr int kLastDigit = 15;
const QString kDigits = QStringLiteral("0123456789ABCDEF");

// A memory index outside 0..15 would address bytes that are no DTMF memory.
bool isMemory(int memory) {
    return memory >= 0 && memory < kDtmfMemories;
}
}  // namespace

QString GetDtmfMemory(const CloneImage &image, int memory) {
    QString text;
    if (!isMemory(memory))
        return text;
    for (int i = 0; i < kDtmfLength; ++i) {
        const int value = image.byte(kDtmfArea + memory * kDtmfLength + i);
        if (value > kLastDigit)
            break;
        text += kDigits[value];
    }
    return text;
}

void SetDtmfMemory(CloneImage &image, const QString &text, int memory) {
    if (!isMemory(memory))
        return;
    // Once set, this stays set, so valid digits after a bad character are not stored: "12G4"
    // becomes 1, 2 and fourteen 0xFF bytes.
    bool ended = false;
    for (int i = 0; i < kDtmfLength; ++i) {
        const int value = i < text.size() ? kDigits.indexOf(text[i].toUpper()) : -1;
        ended = ended || value < 0;
        image.setByte(kDtmfArea + memory * kDtmfLength + i, ended ? kUnused : quint8(value));
    }
}
