#include "exchange/channel_csv.h"
#include "exchange/channel_csv_format.h"
#include "exchange/csv_flag_columns.h"
#include "exchange/csv_text.h"
#include "image/record_codec.h"
#include "image/record_codes.h"
#include "image/settings_codec.h"
#include "text/code_texts.h"

namespace {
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

QString flag(int value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// What the band's Common settings say about every channel of it.
struct BandWays {
    Band band;
    bool narrow;       // Tx Narrow: FM is written NFM
    QString polarity;  // DCS Reverse
    PowerWatts watts;
};

QString modeText(const RecordValues &record, const BandWays &ways) {
    if (ways.band == Band::Vhf && record.amReceive)
        return QStringLiteral("AM");
    return ways.narrow ? QStringLiteral("NFM") : QStringLiteral("FM");
}

QStringList row(int channel, const RecordValues &record, const BandWays &ways) {
    const bool split = record.offsetDirection == OffsetDirectionCode::Split;
    const QString tone = CtcssText(record.ctcssIndex);
    const QString dcs = DcsText(record.dcsIndex);
    QString tag = record.tag;
    while (tag.endsWith(QLatin1Char(' ')))
        tag.chop(1);
    return {
        QString::number(channel),
        tag,
        CsvMegahertz(record.rxFrequency),
        duplexText(record.offsetDirection),
        CsvMegahertz(split ? record.txFrequency : record.repeaterOffset),
        toneText(record.toneMode),
        tone,
        tone,
        dcs,
        ways.polarity,
        dcs,
        QStringLiteral("Tone->Tone"),
        modeText(record, ways),
        CsvStepText(record.rxStep),
        record.scanSkip ? QStringLiteral("S") : QString(),
        CsvWattsText(ways.watts, record.txPower),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        record.status == ChannelStatus::Masked ? QStringLiteral("Masked") : QString(),
        flag(record.tagDisplay),
        PacketText(record.packetSpeed),
        record.toneMode == ToneModeCode::Bell ? QStringLiteral("1") : QString(),
        record.txStep != record.rxStep ? CsvStepText(record.txStep) : QString(),
        split ? CsvMegahertz(record.repeaterOffset) : QString(),
        CsvPowerText(record.txPower),
    };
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
    QString text = CsvLine(ChannelCsvColumns(), separator) + end;
    for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
        const RecordValues record = ReadRecord(image, ChannelRecord(image, band, channel));
        if (record.status == ChannelStatus::Used || record.status == ChannelStatus::Masked)
            text += CsvLine(row(channel, record, ways) + CsvFlagCells(record), separator) + end;
    }
    return text;
}
