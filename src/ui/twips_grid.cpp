/*
 * Turns a form drawn in twips into a QGridLayout on its holder. The constructor converts the drawn
 * spans to least column widths, row heights and margins, once, at the DPI the holder has then;
 * both add overloads translate drawn row and column numbers to grid cells. The spans are kept so
 * that a control's least size can be worked out from the cells it covers.
 */
#include "ui/twips_grid.h"

#include "ui/twips.h"

#include <QGridLayout>
#include <QWidget>

// Each drawn column or row is a cell of the grid, each gap between two a
// cell of its own that keeps the gap's width; the grid itself has no
// spacing.
TwipsGrid::TwipsGrid(QWidget *holder, const QSize &drawn, const QList<Span> &columns,
                     const QList<Span> &rows)
    : m_holder(holder), m_grid(new QGridLayout(holder)), m_columns(columns), m_rows(rows) {
    m_grid->setSpacing(0);
    const int dpiX = holder->logicalDpiX();
    const int dpiY = holder->logicalDpiY();
    const auto gap = [](const Span &before, const Span &after) {
        return after.start - before.start - before.size;
    };
    for (int i = 0; i < columns.size(); ++i) {
        // Drawn column i is cell 2i, the gap before it 2i - 1. Columns {120, 600} and {840, 480}
        // leave 840 - 120 - 600 = 120 twips, so cell 1 is 8 pixels wide at 96 DPI.
        m_grid->setColumnMinimumWidth(2 * i, TwipsToPixels(columns[i].size, dpiX));
        if (i > 0)
            m_grid->setColumnMinimumWidth(2 * i - 1,
                                          TwipsToPixels(gap(columns[i - 1], columns[i]), dpiX));
    }
    for (int i = 0; i < rows.size(); ++i) {
        m_grid->setRowMinimumHeight(2 * i, TwipsToPixels(rows[i].size, dpiY));
        if (i > 0)
            m_grid->setRowMinimumHeight(2 * i - 1, TwipsToPixels(gap(rows[i - 1], rows[i]), dpiY));
    }
    // A group box's contents start below its caption, which the drawn
    // margins already hold.
    const QMargins frame = holder->contentsMargins();
    // Both lists need at least one span, as first() and last() require.
    const Span &lastColumn = columns.last();
    const Span &lastRow = rows.last();
    const auto margin = [](int twips, int dpi, int taken) {
        return qMax(0, TwipsToPixels(twips, dpi) - taken);
    };
    m_grid->setContentsMargins(
        margin(columns.first().start, dpiX, frame.left()),
        margin(rows.first().start, dpiY, frame.top()),
        margin(drawn.width() - lastColumn.start - lastColumn.size, dpiX, frame.right()),
        margin(drawn.height() - lastRow.start - lastRow.size, dpiY, frame.bottom()));
}

int TwipsGrid::extent(const QList<Span> &spans, int first, int span) {
    const Span &last = spans[first + span - 1];
    return last.start + last.size - spans[first].start;
}

// A span of n drawn columns also covers the n - 1 gaps between them: 2 columns take 2 * 2 - 1 = 3
// grid cells. A given width replaces the drawn extent and aligns the control left, so it is not
// stretched over the cells.
void TwipsGrid::add(QWidget *control, int row, int column, int rowSpan, int columnSpan, int width) {
    const QSize drawn(width > 0 ? width : extent(m_columns, column, columnSpan),
                      extent(m_rows, row, rowSpan));
    control->setMinimumSize(TwipsToPixels(drawn, m_holder));
    m_grid->addWidget(control, 2 * row, 2 * column, 2 * rowSpan - 1, 2 * columnSpan - 1,
                      width > 0 ? Qt::AlignLeft : Qt::Alignment());
}

void TwipsGrid::add(QLayout *layout, int row, int column, int rowSpan, int columnSpan,
                    Qt::Alignment alignment) {
    m_grid->addLayout(layout, 2 * row, 2 * column, 2 * rowSpan - 1, 2 * columnSpan - 1, alignment);
}
