#include "edit/editor_captions.h"

#include "image/memory_map.h"
#include "text/channel_row.h"

namespace {
QString bandPrefix(Band band) {
    return QString::fromLatin1(BandName(band)) + QLatin1Char(' ');
}
}  // namespace

QString EditorCaption(EditorKind kind, Band band) {
    switch (kind) {
        case EditorKind::Vfo:
            return bandPrefix(band) + QStringLiteral("VFO");
        case EditorKind::Home:
            return bandPrefix(band) + QStringLiteral("Home");
        case EditorKind::Channel:
            break;
    }
    return bandPrefix(band) + QStringLiteral("Channel");
}

QString ChannelEditorCaption(Band band, int regularCount, int channel) {
    if (channel <= regularCount)
        return bandPrefix(band) + QStringLiteral("Channel  ") + QString::number(channel);
    return bandPrefix(band) + PmsLabel(channel - regularCount);
}

QStringList ChannelEntryTexts(int regularCount) {
    QStringList entries;
    for (int channel = 1; channel <= regularCount; ++channel)
        entries << QStringLiteral("Ch ") + QString::number(channel);
    for (int pms = 1; pms <= MemoryMap::kPmsChannels; ++pms)
        entries << QStringLiteral("PMS ") + PmsLabel(pms).mid(3);
    return entries;
}
