#pragma once

#include "image/record_codec.h"

#include <QList>
#include <QString>
#include <QVariant>

// The fields of the channel, VFO and Home records, each declared once: the
// name a user reads wherever the editor names a field in words of its own
// (Compare With, qx2480-cli diff, Edit Selected), its key in qx2480-cli
// show, which records hold it and how its value is read from RecordValues.
// One name per field, so the same field is never "TxPower" in one place and
// "Tx Power" in another. The windows keep their own captions letter for
// letter ("TxPower", "AM Rx", the list's "TxPwr").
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

// Which records hold a field.
enum class FieldScope { Records, Channels, Vhf };

struct RecordFieldSpec {
    RecordField field;
    const char *name;
    const char *key;  // show's key; null for a bit RecordValues does not carry
    FieldScope scope;
    QVariant (*value)(const RecordValues &);  // null where `key` is

    bool holdsIn(RecordKind kind, Band band) const;
};

// In the order of the record's bytes.
const QList<RecordFieldSpec> &RecordFields();
const RecordFieldSpec &RecordFieldSpecOf(RecordField field);
QString RecordFieldName(RecordField field);

// Equal when every declared field holds the same value.
bool operator==(const RecordValues &a, const RecordValues &b);
bool operator!=(const RecordValues &a, const RecordValues &b);
