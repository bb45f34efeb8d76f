#pragma once

// Offset direction codes of channel, VFO and Home records. Split means the
// Tx frequency is set on its own (shown as "Transmit" by the editors).
namespace OffsetDirectionCode {
constexpr int None = 0;
constexpr int Plus = 1;
constexpr int Minus = 2;
constexpr int Split = 3;
}  // namespace OffsetDirectionCode
