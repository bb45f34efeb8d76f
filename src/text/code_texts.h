#pragma once

#include "image/record_codes.h"

#include <QString>

// The texts that lists and editors show for stored codes, in code order.
// A code with no entry shows as "?" and the code in decimal ("?9"), so an
// image from another source still shows what it holds.
constexpr int kToneModeCount = 5;
constexpr int kCtcssToneCount = 50;
constexpr int kDcsCodeCount = 104;

QString StepText(int code);
// "None", "Plus", "Minus", "Transmit" (the split).
QString OffsetDirectionText(int code);
QString ToneModeText(int code);
QString CtcssText(int index);
QString DcsText(int index);
QString TxPowerText(int code);
QString SkipText(int code);
QString PacketText(int code);
QString ChannelStatusText(int status);
// A flag: "OFF", "ON".
QString OnOffText(int value);

// A code's text as the windows show it: its words in the interface's
// language. The texts above stay as they are, for they are also what CSV
// files, qx2480-cli and the lists' cell entries read and write; units and
// numbers have no translation and show unchanged.
QString ShownCodeText(const QString &text);
