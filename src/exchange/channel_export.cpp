/*
 * Turns the channels of one band of a clone image into generic channel CSV text. The band's Common
 * settings are read once, then each channel from 1 to the last is decoded, and those in use become
 * rows. For a row, each field that has a column and a value reader writes its text into cells
 * keyed by column name. The cells are read out in header order at the end, so the order of the
 * fields does not decide the order of the columns.
 */
#include "exchange/channel_csv.h"
#include "exchange/channel_csv_format.h"
#include "exchange/csv_flag_columns.h"
#include "exchange/csv_text.h"
#include "image/record_codec.h"
#include "image/record_codes.h"
#include "image/settings_codec.h"
#include "schema/record_fields.h"
#include "text/code_texts.h"

#include <QHash>

namespace {
// Bell shares TSQL with EncDec; the Bell column that writeField adds tells the two apart on
// import. A code outside the five gives "?" and its number, a text the import refuses as a tone
// mode.
QString toneText(ToneModeCode mode) {
    switch (mode) {
        case ToneModeCode::Off:
            return QString();
        case ToneModeCode::Enc:
            return QStringLiteral("Tone");
        case ToneModeCode::EncDec:
        case ToneModeCode::Bell:
            return QStringLiteral("TSQL");
        case ToneModeCode::Dcs:
            return QStringLiteral("DTCS");
        default:
            return QLatin1Char('?') + QString::number(int(mode));
    }
}

// Empty means simplex. RowPlan::readFrequencies looks up these same four texts, so a change here
// needs one there.
QString duplexText(OffsetDirectionCode direction) {
    switch (direction) {
        case OffsetDirectionCode::None:
            return QString();
        case OffsetDirectionCode::Plus:
            return QStringLiteral("+");
        case OffsetDirectionCode::Minus:
            return QStringLiteral("-");
        default:
            return QStringLiteral("split");
    }
}

// What the band's Common settings say about every channel of it.
struct BandWays {
    // Decides whether the AM flag of a record counts, see modeText.
    Band band;
    bool narrow;       // Tx Narrow: FM is written NFM
    QString polarity;  // DCS Reverse
    // The wattage table behind the Power column; PowerLevel does not depend on it.
    PowerWatts watts;
};

// AM is asked first: a VHF record with its AM flag set says AM even when the band is narrow. On
// UHF the flag is ignored and the row says FM or NFM.
QString modeText(const RecordValues &record, const BandWays &ways) {
    if (ways.band == Band::Vhf && record.amReceive)
        return QStringLiteral("AM");
    return ways.narrow ? QStringLiteral("NFM") : QStringLiteral("FM");
}

// One row's cells by column name; a column nothing writes stays empty.
class RowCells {
public:
    // A second write to the same column replaces the first.
    void set(const char *column, const QString &text) {
        m_cells.insert(QLatin1String(column), text);
    }
    // A column without a cell yields an empty text, so a row has exactly as many cells as the
    // header and none of them shifts.
    QStringList in(const QStringList &columns) const {
        QStringList row;
        for (const QString &column : columns)
            row << m_cells.value(column);
        return row;
    }

private:
    QHash<QString, QString> m_cells;
};

// A field's value as the format writes its kind of value.
QString plainCell(const RecordFieldSpec &field, const RecordValues &record) {
    const QVariant value = field.value(record);
    switch (field.text) {
        case FieldText::Status:
            // Only Masked is spelled out. A Used channel leaves the cell empty, which the import
            // reads back as Used.
            return ChannelStatusCode(value.toInt()) == ChannelStatusCode::Masked
                       ? ChannelStatusText(value.toInt())
                       : QString();
        case FieldText::Skip:
            return value.toInt() ? QStringLiteral("S") : QString();
        case FieldText::Tag: {
            QString tag = value.toString();
            // Drops only the padding at the end, "ABC   " to "ABC"; spaces inside the tag stay.
            while (tag.endsWith(QLatin1Char(' ')))
                tag.chop(1);
            return tag;
        }
        case FieldText::Direction:
            return duplexText(OffsetDirectionCode(value.toInt()));
        case FieldText::Frequency:
        case FieldText::Offset:
            return CsvMegahertz(value.toLongLong());
        case FieldText::Step:
            return CsvStepText(StepCode(value.toInt()));
        case FieldText::ToneMode:
            return toneText(ToneModeCode(value.toInt()));
        case FieldText::Ctcss:
            return CtcssText(value.toInt());
        case FieldText::Dcs:
            return DcsText(value.toInt());
        case FieldText::Packet:
            return PacketText(value.toInt());
        case FieldText::Power:
            return CsvPowerText(TxPowerCode(value.toInt()));
        case FieldText::OnOff:
        case FieldText::Bit:
            break;
    }
    // The on/off and single-bit kinds end here: zero is "0", anything else "1".
    return value.toInt() ? QStringLiteral("1") : QStringLiteral("0");
}

// Writes a field into its declared column, and where the format says it in
// other words or in more columns than one, there too.
void writeField(const RecordFieldSpec &field, const RecordValues &record, const BandWays &ways,
                RowCells &cells) {
    // On a split channel two fields compete for the format's Offset: the transmit frequency takes
    // it and the repeater offset moves to its own column. With transmit 146 MHz and a shift of 0.6
    // MHz, Offset says 146.000000 and RepeaterOffset 0.600000.
    const bool split = record.offsetDirection == OffsetDirectionCode::Split;
    const QString cell = plainCell(field, record);
    switch (field.field) {
        case RecordField::TxFrequency:  // the format's Offset of a split channel
            if (split)
                cells.set(field.csv, cell);
            return;
        case RecordField::RepeaterOffset:
            cells.set(split ? "RepeaterOffset" : field.csv, cell);
            return;
        // Left empty when both steps agree; the import then uses the receive step for transmit
        // too.
        case RecordField::TxStep:
            if (record.txStep != record.rxStep)
                cells.set(field.csv, cell);
            return;
        case RecordField::ToneMode:
            if (record.toneMode == ToneModeCode::Bell)
                cells.set("Bell", QStringLiteral("1"));
            break;
        case RecordField::Ctcss:
            // The tone goes into both tone columns, because the import reads cToneFreq for TSQL
            // and Bell but rToneFreq for the other modes.
            cells.set("cToneFreq", cell);
            break;
        case RecordField::Dcs:
            cells.set("RxDtcsCode", cell);
            break;
        case RecordField::Am:
            cells.set(field.csv, modeText(record, ways));
            return;
        case RecordField::TxPower:
            // The level's name goes beside the watts. The import prefers PowerLevel, so another
            // wattage table there does not change the level.
            cells.set("PowerLevel", cell);
            cells.set(field.csv, CsvWattsText(ways.watts, record.txPower));
            return;
        default:
            break;
    }
    cells.set(field.csv, cell);
}

QStringList row(int channel, const RecordValues &record, const BandWays &ways,
                const QStringList &columns) {
    RowCells cells;
    cells.set("Location", QString::number(channel));
    cells.set("DtcsPolarity", ways.polarity);
    cells.set("CrossMode", QStringLiteral("Tone->Tone"));
    for (const RecordFieldSpec &field : RecordFields()) {
        // A field with no column or no reader has no place in the CSV.
        if (field.csv && field.value)
            writeField(field, record, ways, cells);
    }
    return cells.in(columns);
}
}  // namespace

QStringList ChannelCsvColumns() {
    QStringList columns;
    for (const char *column : kCsvColumns)
        columns << QLatin1String(column);
    for (const RecordFieldSpec *flag : CsvFlagFields())
        columns << QLatin1String(flag->csv);
    return columns;
}

// Lines end in CRLF, as the channel-list tools write them.
QString ExportChannelsCsv(const CloneImage &image, Band band, const PowerWatts &watts,
                          QChar separator) {
    const BandWays ways{band, GetTxNarrow(image, band) == 1,
                        CsvDtcsPolarity(GetDcsReverse(image, band)), watts};
    const QString end = QStringLiteral("\r\n");
    const QStringList columns = ChannelCsvColumns();
    QString text = CsvLine(columns, separator) + end;
    for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
        const RecordValues record = ReadRecord(image, ChannelRecord(image, band, channel));
        // Channels of any other status are skipped, so the rows can have gaps: with 1 and 3 in
        // use, the Locations are 1 and 3. With none in use the text is the header line alone.
        if (record.status == ChannelStatusCode::Used || record.status == ChannelStatusCode::Masked)
            text += CsvLine(row(channel, record, ways, columns), separator) + end;
    }
    return text;
}
