#pragma once

#include <QString>

// The fields of the channel, VFO and Home records by the names a user reads
// wherever the editor names a field in words of its own: Compare With,
// qx2480-cli diff, Edit Selected. One name per field, so the same field is
// never "TxPower" in one place and "Tx Power" in another. The windows keep
// their own captions letter for letter ("TxPower", "AM Rx", the list's
// "TxPwr").
enum class RecordField {
    Status,
    ScanSkip,
    TagDisplay,
    Tag,
    OffsetDirection,
    RxFrequency,
    TxFrequency,
    RepeaterOffset,
    RxStep,
    TxStep,
    ToneMode,
    Ctcss,
    Dcs,
    Am,
    Flag800MHz,
    PacketSpeed,
    TxPower,
};

QString RecordFieldName(RecordField field);
