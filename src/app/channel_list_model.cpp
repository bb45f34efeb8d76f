/*
 * Presents the channels of one band as a table whose cells are read from the document's image on
 * request, so no cell text is stored. The one cached value is the number of regular channels,
 * which fixes the row count and must follow the memory division. Document changes arrive as byte
 * ranges and are turned into a model reset or a span of changed rows. Rows can also be dragged:
 * mimeData packs their channel numbers, and draggedChannels unpacks them for the receiver.
 */
#include "app/channel_list_model.h"

#include "app/image_document.h"

#include "image/record_codec.h"
#include "text/channel_row.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>

namespace {
// Centred both ways, texts and labels alike.
constexpr Qt::Alignment kAlignment = Qt::AlignCenter;

constexpr int kLastDivideByte = MemoryMap::kDivideLastVhfRecord + 1;

// The titles are declared in English; the list shows them in the interface
// language, qx2480-cli and the CSV files keep them English.
QString shownTitle(const QString &title) {
    return QCoreApplication::translate("ChannelList", title.toLatin1().constData());
}
}  // namespace

QString ChannelListModel::labelTitle() {
    return shownTitle(ChannelListTitles().first());
}

// The document is held by reference and must outlive the model.
ChannelListModel::ChannelListModel(const ImageDocument &document, Band band, QObject *parent)
    : QAbstractTableModel(parent),
      m_document(document),
      m_band(band),
      m_regularCount(RegularChannels(document.image(), band)) {
    connect(&document, &ImageDocument::imageChanged, this, &ChannelListModel::imageChanged);
}

void ChannelListModel::imageChanged(int first, int count) {
    const CloneImage &image = m_document.image();
    const int last = first + count - 1;
    // A change to the division bytes can alter the number of rows, which dataChanged cannot
    // express, so the model is reset. The count is replaced between begin and end, as views may
    // ask for rowCount right after.
    if (first <= kLastDivideByte && last >= MemoryMap::kDivideVhfCount) {
        beginResetModel();
        m_regularCount = RegularChannels(image, m_band);
        endResetModel();
        return;
    }
    int firstRow = -1;
    int lastRow = -1;
    for (int row = 0; row < rowCount(); ++row) {
        const int base = ChannelRecordOffset(image, m_band, channelAt(row));
        // Tests whether the record and the changed bytes overlap. With first 40 and count 8, last
        // is 47: a record starting at 47 matches, while one starting at 48 or ending at byte 39
        // does not.
        if (base <= last && base + MemoryMap::kChannelRecordSize > first) {
            firstRow = firstRow < 0 ? row : firstRow;
            lastRow = row;
        }
    }
    // One signal covers the whole span, so unchanged rows between the first and last match are
    // repainted too.
    if (firstRow >= 0)
        emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1));
}

void ChannelListModel::RefreshChannelRow(int channel) {
    const int row = rowOf(channel);
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int ChannelListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_regularCount + MemoryMap::kPmsChannels;
}

int ChannelListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ChannelRowTextCount();
}

QVariant ChannelListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int channel = channelAt(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return ChannelRowTexts(m_document.image(), m_band, channel).at(index.column());
        case Qt::TextAlignmentRole:
            return int(kAlignment);
        case ChannelStatusRole:
            return int(GetChannelStatus(m_document.image(),
                                        ChannelRecord(m_document.image(), m_band, channel)));
        default:
            return {};
    }
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount()))
        return {};
    // Only the English titles are cached; shownTitle translates on each call. Entry 0 titles the
    // row labels, hence section + 1 for the columns.
    static const QStringList titles = ChannelListTitles();
    if (role == Qt::DisplayRole)
        return horizontal ? shownTitle(titles[section + 1])
                          : ChannelLabel(m_regularCount, channelAt(section));
    if (role == Qt::TextAlignmentRole)
        return int(kAlignment);
    return {};
}

namespace {
const char kRowsMimeType[] = "application/x-qx2480-list-rows";
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The PMS rows follow the regular ones and cannot be dragged.
    if (index.isValid() && index.row() < m_regularCount)
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList ChannelListModel::mimeTypes() const {
    return {QLatin1String(kRowsMimeType)};
}

QMimeData *ChannelListModel::mimeData(const QModelIndexList &indexes) const {
    QList<int> channels;
    // A selection holds an index for each cell, so a row can turn up several times; each channel
    // is taken once, then sorted so that the order of selection does not matter.
    for (const QModelIndex &index : indexes) {
        if (!channels.contains(channelAt(index.row())))
            channels << channelAt(index.row());
    }
    std::sort(channels.begin(), channels.end());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // draggedChannels reads these values back in the same order and types, so both must change
    // together.
    out << qint64(QCoreApplication::applicationPid()) << int(m_band) << channels;
    auto *data = new QMimeData;
    data->setData(QLatin1String(kRowsMimeType), bytes);
    return data;
}

QList<int> ChannelListModel::draggedChannels(const QMimeData *data, Band band) {
    if (!data || !data->hasFormat(QLatin1String(kRowsMimeType)))
        return {};
    QDataStream in(data->data(QLatin1String(kRowsMimeType)));
    qint64 pid = 0;
    int from = -1;
    QList<int> channels;
    in >> pid >> from >> channels;
    // A process id or band that differs yields an empty list, as does damaged data: channel
    // numbers mean something only within the same program and band.
    if (in.status() != QDataStream::Ok || pid != QCoreApplication::applicationPid() ||
        from != int(band))
        return {};
    return channels;
}
