#pragma once

#include "image/clone_image.h"

#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The image on paper: the Used and Masked channels of both bands as tables
// with the channel lists' columns (Masked ones in grey italics) and their
// header row on every page, then the common settings with the CW ID, the
// band settings and the DTMF memories side by side, on the last table's page
// when they fit there. Paper is white: the printout is black on white
// whatever colours the screen has.
//
// Laid out once for a device's page size and resolution, then painted page
// by page straight onto the device.
class Printout {
public:
    static constexpr qreal kPointSize = 8.5;

    enum class Style { Title, Heading, Subheading, Note, Header, Cell, MaskedCell };
    // One text on a page, in device units. A table cell's box holds its
    // padding and is framed.
    struct Item {
        QRectF box;
        QString text;
        Style style;
    };
    using Page = QList<Item>;

    Printout(const CloneImage &image, const QString &title, QPaintDevice &device);

    const QList<Page> &pages() const { return m_pages; }
    // The space around a cell's text, in device units.
    qreal cellPadding() const { return m_padding; }
    // The height of the page above its foot.
    qreal bodyHeight() const { return m_bodyHeight; }

    // Draws page `index` with "title - page n of m" at its foot.
    void paintPage(QPainter &painter, int index) const;

private:
    class Layout;

    QString m_title;
    qreal m_padding = 0;
    qreal m_bodyHeight = 0;
    qreal m_pageWidth = 0;
    qreal m_footerHeight = 0;
    qreal m_lineWidth = 0;
    QList<Page> m_pages;
};

// Lays the printout out for the device's page and paints it page by page.
// Returns the number of pages.
int PaintPrintout(const CloneImage &image, const QString &title, QPagedPaintDevice &device);

// The paper size of the user's country: Letter where inches are the rule, else A4.
QPageSize LocalPageSize();

// The printout as a PDF file of `pageSize` pages, written whole or not at all.
bool WritePrintoutPdf(const CloneImage &image, const QString &title, const QString &path,
                      const QPageSize &pageSize = LocalPageSize());
