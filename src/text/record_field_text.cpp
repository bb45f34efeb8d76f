/*
 * Turns a record field's stored value into text, by the kind of text its spec names. Most kinds
 * read the value as an integer code, frequencies and offsets as a 64-bit number, and tags as a
 * string.
 */
#include "text/record_field_text.h"

#include "freq/frequency_text.h"
#include "text/code_texts.h"

namespace {
// Only spaces at the end go: "  AB  " becomes "  AB", and a tag of spaces alone becomes empty.
QString withoutPadding(QString tag) {
    while (tag.endsWith(QLatin1Char(' ')))
        tag.chop(1);
    return tag;
}
}  // namespace

QString RecordFieldText(const RecordFieldSpec &field, const QVariant &value) {
    const int code = value.toInt();
    switch (field.text) {
        case FieldText::Status:
            return ShownCodeText(ChannelStatusText(code));
        case FieldText::Skip:
            return ShownCodeText(SkipText(code));
        case FieldText::OnOff:
            return ShownCodeText(OnOffText(code));
        case FieldText::Tag:
            return withoutPadding(value.toString());
        case FieldText::Direction:
            return ShownCodeText(OffsetDirectionText(code));
        case FieldText::Frequency:
            return FormatFrequency(value.toLongLong());
        case FieldText::Offset:
            return FormatOffset(value.toLongLong());
        case FieldText::Step:
            return StepText(code);
        case FieldText::ToneMode:
            return ShownCodeText(ToneModeText(code));
        case FieldText::Ctcss:
            return CtcssText(code);
        case FieldText::Dcs:
            return DcsText(code);
        case FieldText::Bit:
            return QString::number(code);
        case FieldText::Packet:
            return PacketText(code);
        case FieldText::Power:
            // Power leaves the switch for the return below it, so the function returns a text on
            // every path.
            break;
    }
    return TxPowerText(code);
}
