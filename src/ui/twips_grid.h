#pragma once

#include <QList>
#include <QSize>

class QGridLayout;
class QLayout;
class QWidget;

// A form drawn in twips, laid out by a grid: each column and row keeps the
// place it was drawn with as its least size, the gaps between them stay as
// drawn, and a column or row grows where a text or a font needs more room,
// pushing the others aside rather than cutting the text.
class TwipsGrid {
public:
    // Where a column or row starts, from the holder's edge, and its size.
    struct Span {
        int start;
        int size;
    };

    // Lays out `holder`, drawn `drawn` large, in `columns` and `rows`. A
    // group box's caption and frame count in the margins drawn round the
    // grid.
    TwipsGrid(QWidget *holder, const QSize &drawn, const QList<Span> &columns,
              const QList<Span> &rows);

    // Places `control` over the cells from (`row`, `column`), at least as
    // large as they were drawn; `width`, when given, is the width it was
    // drawn with at the cells' left.
    void add(QWidget *control, int row, int column, int rowSpan = 1, int columnSpan = 1,
             int width = 0);
    // Places `layout` over the cells with `alignment`.
    void add(QLayout *layout, int row, int column, int rowSpan, int columnSpan,
             Qt::Alignment alignment);

    QGridLayout *layout() const { return m_grid; }

private:
    // The drawn extent of `span` spans from `first`.
    static int extent(const QList<Span> &spans, int first, int span);

    QWidget *m_holder;
    QGridLayout *m_grid;
    QList<Span> m_columns;
    QList<Span> m_rows;
};
