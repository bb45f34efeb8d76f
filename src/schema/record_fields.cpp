#include "schema/record_fields.h"

namespace {
template <typename T, T RecordValues::*member>
QVariant read(const RecordValues &values) {
    return QVariant::fromValue(values.*member);
}

const QList<RecordFieldSpec> kFields = {
    {RecordField::Status, "Status", "ChannelStatus", FieldScope::Channels,
     read<int, &RecordValues::status>},
    {RecordField::ScanSkip, "Scan Skip", "ScanSkip", FieldScope::Channels,
     read<int, &RecordValues::scanSkip>},
    {RecordField::TagDisplay, "Tag Display", "TagDisplay", FieldScope::Channels,
     read<int, &RecordValues::tagDisplay>},
    {RecordField::Tag, "Tag", "Tag", FieldScope::Channels, read<QString, &RecordValues::tag>},
    {RecordField::OffsetDirection, "Offset Direction", "OffsetDirection", FieldScope::Records,
     read<int, &RecordValues::offsetDirection>},
    {RecordField::RxFrequency, "Rx Frequency", "RxFrequency", FieldScope::Records,
     read<qint64, &RecordValues::rxFrequency>},
    {RecordField::TxFrequency, "Tx Frequency", "TxFrequency", FieldScope::Records,
     read<qint64, &RecordValues::txFrequency>},
    {RecordField::RepeaterOffset, "Offset Frequency", "RepeaterOffset", FieldScope::Records,
     read<qint64, &RecordValues::repeaterOffset>},
    {RecordField::RxStep, "Rx Step", "RxStep", FieldScope::Records,
     read<int, &RecordValues::rxStep>},
    {RecordField::TxStep, "Tx Step", "TxStep", FieldScope::Records,
     read<int, &RecordValues::txStep>},
    {RecordField::ToneMode, "Tone Mode", "ToneMode", FieldScope::Records,
     read<int, &RecordValues::toneMode>},
    {RecordField::Ctcss, "CTCSS", "CtcssIndex", FieldScope::Records,
     read<int, &RecordValues::ctcssIndex>},
    {RecordField::Dcs, "DCS", "DcsIndex", FieldScope::Records, read<int, &RecordValues::dcsIndex>},
    {RecordField::Am, "AM", "AmReceive", FieldScope::Vhf, read<int, &RecordValues::amReceive>},
    // Written from the Rx frequency, never read by the radio's tools.
    {RecordField::Flag800MHz, "800 MHz Flag", nullptr, FieldScope::Records, nullptr},
    {RecordField::PacketSpeed, "Packet Speed", "PacketSpeed", FieldScope::Records,
     read<int, &RecordValues::packetSpeed>},
    {RecordField::TxPower, "Tx Power", "TxPower", FieldScope::Records,
     read<int, &RecordValues::txPower>},
};
}  // namespace

bool RecordFieldSpec::holdsIn(RecordKind kind, Band band) const {
    switch (scope) {
        case FieldScope::Channels:
            return kind == RecordKind::Channel;
        case FieldScope::Vhf:
            return band == Band::Vhf;
        case FieldScope::Records:
            break;
    }
    return true;
}

const QList<RecordFieldSpec> &RecordFields() {
    return kFields;
}

const RecordFieldSpec &RecordFieldSpecOf(RecordField field) {
    return kFields[int(field)];
}

QString RecordFieldName(RecordField field) {
    return QString::fromLatin1(RecordFieldSpecOf(field).name);
}

bool operator==(const RecordValues &a, const RecordValues &b) {
    for (const RecordFieldSpec &field : kFields) {
        if (field.value && field.value(a) != field.value(b))
            return false;
    }
    return true;
}

bool operator!=(const RecordValues &a, const RecordValues &b) {
    return !(a == b);
}
