#pragma once

#include "image/band.h"

#include <QStyledItemDelegate>

class ImageDocument;
class QTableView;

// The cells of a channel list, drawn with their padding trimmed and edited in
// place: F2 or a typed character opens the cell with the control its field
// has in the channel editor (a text box with the same keys and length, or a
// list with the same items). A committed cell is one entry in the channel's
// editing engine, made as qx2480-cli set makes it, and one document edit
// ("Edit VHF Channel 12 Freq"); a refused entry leaves the channel as it was
// and says why through refused(). Cells of channels not in use, and of
// fields the channel editor disables, are not edited.
//
// While a cell is edited, Tab and Shift+Tab commit it and open the next or
// previous editable cell of the row, Enter commits it and moves down, Esc
// cancels it.
class ChannelCellEditing : public QStyledItemDelegate {
    Q_OBJECT
public:
    ChannelCellEditing(ImageDocument &document, Band band, QTableView *grid);

    bool isEditable(const QModelIndex &index) const;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

signals:
    void refused(const QString &reason) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveAfterCommit(QWidget *editor, int rowStep, int columnStep);

    ImageDocument &m_document;
    const Band m_band;
    QTableView *m_grid;
};
