#pragma once

#include "image/band.h"

class ImageDocument;
class QMimeData;

#include <QAbstractTableModel>
#include <QList>

// One band's channels as a read-only table: the ten data texts, with the
// channel labels as the vertical header, so that a view keeps them in sight
// while its data scroll. Rows are channels 1..n+10, so row r is channel r + 1.
// It follows the document: an edit refreshes the rows whose records it
// touched, and a change of the split (say, an undone memory divide) rebuilds
// the table.
class ChannelListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { ChannelStatusRole = Qt::UserRole + 1 };
    // The title over the labels ("Ch"): the header of the vertical header.
    static QString labelTitle();

    ChannelListModel(const ImageDocument &document, Band band, QObject *parent = nullptr);

    Band band() const { return m_band; }
    int channelAt(int row) const { return row + 1; }
    int rowOf(int channel) const { return channel - 1; }

    // Brings one channel's row up to date with its record.
    void RefreshChannelRow(int channel);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Regular rows can be dragged within their list to move them; the drag
    // carries the band and the channels, for this program only.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    // The channels dragged from a list of `band` in this program, sorted;
    // empty for any other data.
    static QList<int> draggedChannels(const QMimeData *data, Band band);

private:
    void imageChanged(int first, int count);

    const ImageDocument &m_document;
    Band m_band;
    int m_regularCount;
};
