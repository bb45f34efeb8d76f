/*
 * Gives a record field its English label, by a switch with one case for each enumerator of
 * RecordField. The labels are plain literals that are not translated here, so callers get the same
 * text in every interface language.
 */
#include "text/field_names.h"

QString RecordFieldName(RecordField field) {
    switch (field) {
        case RecordField::Status:
            return QStringLiteral("Status");
        case RecordField::ScanSkip:
            return QStringLiteral("Scan Skip");
        case RecordField::TagDisplay:
            return QStringLiteral("Tag Display");
        case RecordField::Tag:
            return QStringLiteral("Tag");
        case RecordField::OffsetDirection:
            return QStringLiteral("Offset Direction");
        case RecordField::RxFrequency:
            return QStringLiteral("Rx Frequency");
        case RecordField::TxFrequency:
            return QStringLiteral("Tx Frequency");
        // The label differs from the enumerator's name here, so labels cannot be derived from the
        // enumerators.
        case RecordField::RepeaterOffset:
            return QStringLiteral("Offset Frequency");
        case RecordField::RxStep:
            return QStringLiteral("Rx Step");
        case RecordField::TxStep:
            return QStringLiteral("Tx Step");
        case RecordField::ToneMode:
            return QStringLiteral("Tone Mode");
        case RecordField::Ctcss:
            return QStringLiteral("CTCSS");
        case RecordField::Dcs:
            return QStringLiteral("DCS");
        case RecordField::Am:
            return QStringLiteral("AM");
        case RecordField::Flag800MHz:
            return QStringLiteral("800 MHz Flag");
        case RecordField::PacketSpeed:
            return QStringLiteral("Packet Speed");
        case RecordField::TxPower:
            return QStringLiteral("Tx Power");
    }
    // Reached only by a value outside the enumerators, which gets a null string. The switch has no
    // default, so a compiler that warns of unhandled enumerators can point here when one is added.
    return QString();
}
