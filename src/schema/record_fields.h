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

// How a field's value reads as words; the words of each code are written
// once, in the text floor.
enum class FieldText {
    Status,
    Skip,
    OnOff,
    Tag,
    Direction,
    Frequency,
    Offset,
    Step,
    ToneMode,
    Ctcss,
    Dcs,
    Bit,
    Packet,
    Power,
};

// A field's column in a channel list (and the printout and `channels`,
// which show the same columns).
struct ListColumn {
    int position;       // counted from 0 after the labels; -1: not in the list
    const char *title;  // English; the windows show it translated ("ChannelList")
    int twips;          // the column's width at first
};

struct RecordFieldSpec {
    RecordField field;
    const char *name;
    const char *key;  // show's key; null for a bit RecordValues does not carry
    FieldScope scope;
    FieldText text;
    QVariant (*value)(const RecordValues &);           // null where `key` is
    void (*assign)(RecordValues &, const QVariant &);  // null where `value` is
    // Its column in the channel CSV (where a field spreads over two, the
    // first); null when none holds it.
    const char *csv;
    // The field in a record of an image, as the codec reads it.
    QVariant (*read)(const CloneImage &, const RecordRef &);
    // Writes the field's widest value (every bit it may hold) or zero:
    // where the field lies is found by what this changes.
    void (*fill)(CloneImage &, const RecordRef &, bool widest);
    ListColumn list;
    // Its name in qx2480-cli set and the list's cell editing, the values
    // it takes as set --help names them, and the editor's control that
    // enters it (null for the status, which its buttons enter); `entry` is
    // null when nothing enters the field. A control the editors do not know
    // as one of their text boxes or lists is an on/off box: declaring an
    // on/off field with one gives the channel editor the box, qx2480-cli set
    // the entry and the channel CSV a column of its own.
    const char *entry;
    const char *help;
    const char *control;

    bool holdsIn(RecordKind kind, Band band) const;
};

// In the order of the record's bytes.
const QList<RecordFieldSpec> &RecordFields();
const RecordFieldSpec &RecordFieldSpecOf(RecordField field);
// In the interface's language.
QString RecordFieldName(RecordField field);
// The fields a channel list shows, in the order of its columns.
QList<const RecordFieldSpec *> ListColumnFields();

// Equal when every declared field holds the same value.
bool operator==(const RecordValues &a, const RecordValues &b);
bool operator!=(const RecordValues &a, const RecordValues &b);
