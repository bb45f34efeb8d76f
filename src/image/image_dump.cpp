#include "image/image_dump.h"

namespace {
constexpr int kBytesPerLine = 16;

QString hex(uint value, int digits) {
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}
}  // namespace

QStringList ImageDumpLines(const CloneImage &image) {
    QStringList lines;
    for (int address = 0; address < CloneImage::kSize; address += kBytesPerLine) {
        QString line = hex(uint(address), 4) + QStringLiteral(" :");
        for (int column = 0; column < kBytesPerLine; ++column)
            line += QLatin1Char(' ') + hex(image.byte(address + column), 2);
        lines.append(line);
    }
    return lines;
}
