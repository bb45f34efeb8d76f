#pragma once

// The codes the channel, VFO and Home records store. Getters hand them back
// as stored, so a code outside these (from an image made elsewhere) still
// reaches the views, which show it as "?" and the number.

namespace ChannelStatus {
constexpr int Used = 0;
constexpr int Masked = 1;
constexpr int Open = 2;
}  // namespace ChannelStatus

// Split means the Tx frequency is set on its own (shown as "Transmit" by the
// editors).
namespace OffsetDirectionCode {
constexpr int None = 0;
constexpr int Plus = 1;
constexpr int Minus = 2;
constexpr int Split = 3;
constexpr int kCount = 4;
}  // namespace OffsetDirectionCode

namespace ToneModeCode {
constexpr int Off = 0;
constexpr int Enc = 1;
constexpr int EncDec = 2;
constexpr int Bell = 3;
constexpr int Dcs = 4;

// The modes that send or listen for a CTCSS tone, and the one for a DCS code.
constexpr bool UsesCtcss(int mode) {
    return mode >= Enc && mode <= Bell;
}
constexpr bool UsesDcs(int mode) {
    return mode == Dcs;
}
}  // namespace ToneModeCode
