/*
 * Converts between bytes and hexadecimal text, checking the text before decoding it.
 */
#include "link/hex_text.h"

namespace {
bool isHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}
}  // namespace

QString TextToHex(const QString &text) {
    return BytesToHex(text.toLatin1());
}

QString BytesToHex(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}

std::optional<QByteArray> HexToBytes(const QString &hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    for (QChar c : hex) {
        // QByteArray::fromHex skips invalid characters instead of failing, so they must be caught
        // here. Empty text passes and gives an empty array, not nullopt.
        if (!isHexDigit(c))
            return std::nullopt;
    }
    return QByteArray::fromHex(hex.toLatin1());
}
