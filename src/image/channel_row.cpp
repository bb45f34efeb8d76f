/*
 * Turns one stored channel into the texts of a table row, and a channel number into its label.
 * ChannelRowTexts looks at the status first, then passes each stored code through the matching
 * text function; nothing is written to the image. The order of the returned texts is the column
 * order, so a change there must be matched by whoever shows the row.
 */
#include "image/channel_row.h"

#include "freq/frequency_text.h"
#include "image/channel_codec.h"
#include "image/code_texts.h"
#include "image/offset_direction.h"

// PMS channels come in L/H pairs: 1 gives "PMS1L", 2 gives "PMS1H" and 10 gives "PMS5H".
QString PmsLabel(int pmsChannel) {
    const QChar limit = pmsChannel % 2 ? QLatin1Char('L') : QLatin1Char('H');
    return QStringLiteral("PMS%1%2").arg((pmsChannel + 1) / 2).arg(limit);
}

QString ChannelLabel(int regularCount, int channel) {
    return channel <= regularCount ? QString::number(channel) : PmsLabel(channel - regularCount);
}

// Only the value that the direction uses is shown: the offset for Plus and Minus, the Tx frequency
// for Split. An unknown code gives an empty text.
QString ShiftText(int direction, qint64 repeaterOffset, qint64 txFrequency) {
    switch (direction) {
        case OffsetDirectionCode::None:
            return QStringLiteral("None");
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

QStringList ChannelRowTexts(const CloneImage &image, Band band, int channel) {
    if (GetChannelStatus(image, band, channel) == ChannelStatus::Open)
        return QStringList(kChannelRowTexts, QStringLiteral("---"));
    // With tag display off the column stays blank, even if the record holds a tag.
    const QString tag =
        GetTagDisplay(image, band, channel) ? GetTag(image, band, channel) : QString();
    return {
        tag,
        FormatFrequency(GetRxFrequency(image, band, channel)),
        ShiftText(GetOffsetDirection(image, band, channel), GetRepeaterOffset(image, band, channel),
                  GetTxFrequency(image, band, channel)),
        StepText(GetRxStep(image, band, channel)),
        ToneModeText(GetToneMode(image, band, channel)),
        CtcssText(GetCtcssIndex(image, band, channel)),
        DcsText(GetDcsIndex(image, band, channel)),
        TxPowerText(GetTxPower(image, band, channel)),
        SkipText(GetScanSkip(image, band, channel)),
        PacketText(GetPacketSpeed(image, band, channel)),
    };
}
