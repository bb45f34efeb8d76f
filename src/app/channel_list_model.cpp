#include "app/channel_list_model.h"

#include "image/record_codec.h"
#include "text/channel_row.h"

#include <array>

namespace {
const std::array<const char *, ChannelListModel::kColumns> kHeaders = {
    "Ch", "Tag", "Freq", "Shift", "Step", "Tone", "CTCSS", "DCS", "TxPwr", "Skip", "Packet"};

int regularCount(const CloneImage &image, Band band) {
    const MemoryDivide divide = GetMemoryDivide(image);
    return band == Band::Vhf ? divide.vhf : divide.uhf;
}
}  // namespace

ChannelListModel::ChannelListModel(const CloneImage &image, Band band, QObject *parent)
    : QAbstractTableModel(parent),
      m_image(image),
      m_band(band),
      m_regularCount(regularCount(image, band)) {}

void ChannelListModel::RefreshChannelRow(int channel) {
    const int row = rowOf(channel);
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 1), index(row, kColumns - 1));
}

int ChannelListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_regularCount + MemoryMap::kPmsChannels;
}

int ChannelListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ChannelListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int channel = channelAt(index.row());
    switch (role) {
        case Qt::DisplayRole:
            if (index.column() == 0)
                return ChannelLabel(m_regularCount, channel);
            return ChannelRowTexts(m_image, m_band, channel).at(index.column() - 1);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignHCenter | Qt::AlignTop);
        case ChannelStatusRole:
            return GetChannelStatus(m_image, ChannelRecord(m_image, m_band, channel));
        default:
            return {};
    }
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kHeaders[size_t(section)]);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignTop);
    return {};
}
