/*
 * Turns one channel of a clone image into the texts of a list row, and supplies the matching
 * header and row labels. The columns come from ListColumnFields(), which the header, the cell
 * count and the cells all walk, so the three stay in step when a column is declared or moved. The
 * header has one entry more than a row, because its first title stands over the channel label,
 * which callers get separately.
 */
#include "text/channel_row.h"

#include "freq/frequency_text.h"
#include "image/record_codec.h"
#include "image/record_codes.h"
#include "text/code_texts.h"
#include "text/record_field_text.h"

#include <QCoreApplication>

QString PmsLabel(int pmsChannel) {
    // Odd numbers are the lower limit of a pair and even ones the upper. Channel 3 gives (3 + 1) /
    // 2 = 2 and L, so PMS2L; channel 4 gives 5 / 2 = 2 and H, so PMS2H.
    const QChar limit = pmsChannel % 2 ? QLatin1Char('L') : QLatin1Char('H');
    return QStringLiteral("PMS%1%2").arg((pmsChannel + 1) / 2).arg(limit);
}

QString ChannelLabel(int regularCount, int channel) {
    // With 100 regular channels, channel 100 shows as "100" and channel 103 becomes PMS channel 3,
    // "PMS2L".
    return channel <= regularCount ? QString::number(channel) : PmsLabel(channel - regularCount);
}

QString ShiftText(OffsetDirectionCode direction, qint64 repeaterOffset, qint64 txFrequency) {
    switch (direction) {
        case OffsetDirectionCode::None:
            return ShownCodeText(OffsetDirectionText(int(direction)));
        case OffsetDirectionCode::Plus:
            return QLatin1Char('+') + FormatOffset(repeaterOffset);
        case OffsetDirectionCode::Minus:
            return QLatin1Char('-') + FormatOffset(repeaterOffset);
        case OffsetDirectionCode::Split:
            return FormatFrequency(txFrequency);
        default:
            return QString();
    }
}

QStringList ChannelListTitles() {
    QStringList titles = {QLatin1String(QT_TRANSLATE_NOOP("ChannelList", "Ch"))};
    for (const RecordFieldSpec *field : ListColumnFields())
        titles << QLatin1String(field->list.title);
    return titles;
}

namespace {
// A Tag shows only while the channel shows it; a Shift is the direction with
// the offset or, for a split, the Tx frequency.
QString cellText(const RecordFieldSpec &field, const RecordValues &record) {
    // Fields left to the default branch are read through their value function, so one with a list
    // column must have it set.
    switch (field.field) {
        case RecordField::Tag:
            return record.tagDisplay ? record.tag : QString();
        case RecordField::OffsetDirection:
            return ShiftText(record.offsetDirection, record.repeaterOffset, record.txFrequency);
        default:
            return RecordFieldText(field, field.value(record));
    }
}
}  // namespace

int ChannelRowTextCount() {
    return int(ListColumnFields().size());
}

QStringList ChannelRowTexts(const CloneImage &image, Band band, int channel) {
    const RecordValues record = ReadRecord(image, ChannelRecord(image, band, channel));
    // Returns as many cells as a filled row has, so the columns still line up with the header.
    if (record.status == ChannelStatusCode::Open)
        return QStringList(ChannelRowTextCount(), QStringLiteral("---"));
    QStringList texts;
    for (const RecordFieldSpec *field : ListColumnFields())
        texts << cellText(*field, record);
    return texts;
}
