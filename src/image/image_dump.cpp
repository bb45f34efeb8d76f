/*
 * Formats the image as a hexadecimal listing by growing the buffer once and filling it through a
 * raw pointer. The line length constant must match exactly what the loop writes, or the text would
 * overrun the buffer or leave unwritten bytes in it.
 */
#include "image/image_dump.h"

namespace {
constexpr int kBytesPerLine = 16;
constexpr int kLines = CloneImage::kSize / kBytesPerLine;
// "AAAA :", then " BB" per byte, then the line feed.
constexpr int kLineLength = 6 + 3 * kBytesPerLine + 1;

// Uppercase, with leading zeros.
char *putHex(char *at, uint value, int digits) {
    // Digits go out from the highest: 0x01A0 with four digits uses shifts 12, 8, 4 and 0.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        *at++ = kDigits[(value >> shift) & 0xF];
    return at;
}
}  // namespace

void AppendImageDump(QByteArray &text, const CloneImage &image) {
    const qsizetype start = text.size();
    text.resize(start + kLines * kLineLength);
    char *at = text.data() + start;
    for (int address = 0; address < CloneImage::kSize; address += kBytesPerLine) {
        at = putHex(at, uint(address), 4);
        *at++ = ' ';
        *at++ = ':';
        for (int column = 0; column < kBytesPerLine; ++column) {
            *at++ = ' ';
            at = putHex(at, image.byte(address + column), 2);
        }
        *at++ = '\n';
    }
}

QStringList ImageDumpLines(const CloneImage &image) {
    QByteArray text;
    AppendImageDump(text, image);
    // The final line feed would otherwise add an empty last entry.
    return QString::fromLatin1(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
