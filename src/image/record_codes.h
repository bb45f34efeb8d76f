#pragma once

#include <QtGlobal>

// The codes the channel, VFO and Home records store. Getters hand them back
// as stored, so a code outside these (from an image made elsewhere) still
// reaches the views, which show it as "?" and the number: the code types
// hold any value of their width, never only the named ones.

enum class ChannelStatusCode : quint8 { Used = 0, Masked = 1, Open = 2 };
constexpr int kChannelStatusCount = 3;

// Split means the Tx frequency is set on its own (shown as "Transmit" by the
// editors).
enum class OffsetDirectionCode : quint8 { None = 0, Plus = 1, Minus = 2, Split = 3 };
constexpr int kOffsetDirectionCount = 4;

// The channel steps 5, 10, 12.5, 15, 20, 25 and 50 kHz.
enum class StepCode : quint8 {
    k5kHz = 0,
    k10kHz = 1,
    k12_5kHz = 2,
    k15kHz = 3,
    k20kHz = 4,
    k25kHz = 5,
    k50kHz = 6
};
constexpr int kStepCount = 7;

enum class TxPowerCode : quint8 { Low = 0, Mid2 = 1, Mid1 = 2, High = 3 };
constexpr int kTxPowerCount = 4;

enum class PacketSpeedCode : quint8 { Bps1200 = 0, Bps9600 = 1 };
constexpr int kPacketSpeedCount = 2;

enum class ToneModeCode : quint8 { Off = 0, Enc = 1, EncDec = 2, Bell = 3, Dcs = 4 };

// The modes that send or listen for a CTCSS tone, and the one for a DCS code.
constexpr bool UsesCtcss(ToneModeCode mode) {
    return mode >= ToneModeCode::Enc && mode <= ToneModeCode::Bell;
}
constexpr bool UsesDcs(ToneModeCode mode) {
    return mode == ToneModeCode::Dcs;
}
