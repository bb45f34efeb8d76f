#include "text/channel_row.h"

#include "freq/frequency_text.h"
#include "image/record_codec.h"
#include "image/record_codes.h"
#include "text/code_texts.h"

QString PmsLabel(int pmsChannel) {
    const QChar limit = pmsChannel % 2 ? QLatin1Char('L') : QLatin1Char('H');
    return QStringLiteral("PMS%1%2").arg((pmsChannel + 1) / 2).arg(limit);
}

QString ChannelLabel(int regularCount, int channel) {
    return channel <= regularCount ? QString::number(channel) : PmsLabel(channel - regularCount);
}

QString ShiftText(int direction, qint64 repeaterOffset, qint64 txFrequency) {
    switch (direction) {
        case OffsetDirectionCode::None:
            return OffsetDirectionText(direction);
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
    return {"Ch",    "Tag", "Freq",  "Shift", "Step",  "Tone",
            "CTCSS", "DCS", "TxPwr", "Skip",  "Packet"};
}

QStringList ChannelRowTexts(const CloneImage &image, Band band, int channel) {
    const RecordValues record = ReadRecord(image, ChannelRecord(image, band, channel));
    if (record.status == ChannelStatus::Open)
        return QStringList(kChannelRowTexts, QStringLiteral("---"));
    return {
        record.tagDisplay ? record.tag : QString(),
        FormatFrequency(record.rxFrequency),
        ShiftText(record.offsetDirection, record.repeaterOffset, record.txFrequency),
        StepText(record.rxStep),
        ToneModeText(record.toneMode),
        CtcssText(record.ctcssIndex),
        DcsText(record.dcsIndex),
        TxPowerText(record.txPower),
        SkipText(record.scanSkip),
        PacketText(record.packetSpeed),
    };
}
