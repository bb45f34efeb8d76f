/*
 * Builds the translated captions and channel-list entries of the editor windows, treating the
 * channel numbers that follow a band's regular ones as its PMS channels.
 */
#include "edit/editor_captions.h"

#include "image/memory_map.h"
#include "text/channel_row.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditorCaptions)
};

QString bandName(Band band) {
    return QString::fromLatin1(BandName(band));
}
}  // namespace

QString EditorCaption(EditorKind kind, Band band) {
    switch (kind) {
        case EditorKind::Vfo:
            return Texts::tr("%1 VFO").arg(bandName(band));
        case EditorKind::Home:
            return Texts::tr("%1 Home").arg(bandName(band));
        case EditorKind::Channel:
            break;
    }
    return Texts::tr("%1 Channel").arg(bandName(band));
}

QString ChannelEditorCaption(Band band, int regularCount, int channel) {
    if (channel <= regularCount)
        return Texts::tr("%1 Channel  %2").arg(bandName(band)).arg(channel);
    // PMS numbers restart at 1 after the regular channels: with 100 of those, channel 101 asks for
    // PmsLabel(1).
    return bandName(band) + QLatin1Char(' ') + PmsLabel(channel - regularCount);
}

QStringList ChannelEntryTexts(int regularCount) {
    QStringList entries;
    for (int channel = 1; channel <= regularCount; ++channel)
        entries << Texts::tr("Ch %1").arg(channel);
    // The PMS entries follow the regular ones so that a row stays its channel number minus one.
    // mid(3) drops the label's own prefix, so PMS1L is listed as PMS 1L.
    for (int pms = 1; pms <= MemoryMap::kPmsChannels; ++pms)
        entries << QStringLiteral("PMS ") + PmsLabel(pms).mid(3);
    return entries;
}
