/*
 * Finds a column's description by its English title in a fixed table and translates it at the
 * moment of the call, so the answer follows the language installed then.
 */
#include "ui/column_descriptions.h"

#include <QCoreApplication>

namespace {
struct Column {
    const char *title;
    const char *description;
};

// The macro only marks the descriptions for the translators. The titles stay unmarked because they
// are lookup keys: a caller's title has to equal one of them exactly, case included.
const Column kColumns[] = {
    {"Ch", QT_TRANSLATE_NOOP("ChannelColumns",
                             "Channel number; PMS1L to PMS5H are the programmable scan limits")},
    {"Tag", QT_TRANSLATE_NOOP("ChannelColumns", "Channel name the radio can show")},
    {"Freq", QT_TRANSLATE_NOOP("ChannelColumns", "Receive frequency in MHz")},
    {"Shift", QT_TRANSLATE_NOOP("ChannelColumns",
                                "Repeater shift in MHz, or the transmit frequency of a split "
                                "channel")},
    {"Step", QT_TRANSLATE_NOOP("ChannelColumns", "Channel step")},
    {"Tone", QT_TRANSLATE_NOOP("ChannelColumns", "Tone squelch mode")},
    {"CTCSS", QT_TRANSLATE_NOOP("ChannelColumns", "CTCSS tone in Hz")},
    {"DCS", QT_TRANSLATE_NOOP("ChannelColumns", "DCS code")},
    {"TxPwr", QT_TRANSLATE_NOOP("ChannelColumns", "Transmit power")},
    {"Skip", QT_TRANSLATE_NOOP("ChannelColumns", "Whether memory scan passes over the channel")},
    {"Packet", QT_TRANSLATE_NOOP("ChannelColumns", "Packet data speed")},
};
}  // namespace

QString ColumnDescription(const QString &title) {
    for (const Column &column : kColumns) {
        if (title == QLatin1String(column.title))
            return QCoreApplication::translate("ChannelColumns", column.description);
    }
    // No match yields a null string, which tells a caller that there is nothing to add to the
    // title.
    return QString();
}
