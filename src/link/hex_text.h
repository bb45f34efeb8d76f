#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The clone link passes data as text of two uppercase hexadecimal digits per
// byte, with no separators ("0615" is the bytes 6 and 21).
QString TextToHex(const QString &text);
QString BytesToHex(const QByteArray &bytes);
// Digits are read case-insensitively; empty when the text is not hex pairs.
std::optional<QByteArray> HexToBytes(const QString &hex);
