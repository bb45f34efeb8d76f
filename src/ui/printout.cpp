/*
 * Turns an image into pages of positioned texts and draws those pages on paper or into a PDF.
 * Layout does the measuring: it runs a cursor down the last page, breaks pages against the
 * device's real size, and leaves its items and a few measurements in the Printout. paintPage then
 * draws from those alone, without going back to the image. Both halves take their fonts from
 * fontFor, which keeps the measured widths true to the drawn text. PaintPrintout runs the two
 * halves in that order, and WritePrintoutPdf puts a page layout and a file around it.
 */
#include "ui/printout.h"

#include "image/record_codec.h"
#include "text/channel_row.h"
#include "text/field_catalogue.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <array>
#include <vector>

// The tables are laid out cell by cell and drawn with QPainter: a rich-text
// document of a full image took most of a second to lay out, and it drew
// its text in the screen's colours, white on white under a dark theme.

namespace {
// Gives the functions here a tr() in the "Printout" context, since none of them belongs to a
// QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Printout)
};

using Style = Printout::Style;

constexpr Band kBands[] = {Band::Vhf, Band::Uhf};
// Counted from the last enumerator, so MaskedCell has to stay last in Style: the metrics and the
// width caches are indexed by style up to this number.
constexpr int kStyles = int(Style::MaskedCell) + 1;
constexpr qreal kPaddingPoints = 2.0;
constexpr qreal kLinePoints = 0.5;
// Widths are sums of measured widths; rounding must not elide a text that fits.
constexpr qreal kSlack = 0.01;
const QColor kInk(Qt::black);
const QColor kMaskedInk(0x80, 0x80, 0x80);

// The styles that paintPage frames and insets by the padding; the others start flush at the corner
// of their box.
bool isCell(Style style) {
    return style == Style::Header || style == Style::Cell || style == Style::MaskedCell;
}

// Keeps the application's font family but sets its own size and weight. From kPointSize 8.5 a
// title comes to 8.5 * 1.6 = 13.6 points and a heading to 11.05. Layout and paintPage must both
// use this function, or texts would be drawn wider or narrower than they were measured.
QFont fontFor(Style style) {
    QFont font = QGuiApplication::font();
    qreal scale = 1.0;
    switch (style) {
        case Style::Title:
            scale = 1.6;
            break;
        case Style::Heading:
            scale = 1.3;
            break;
        case Style::Subheading:
            scale = 1.1;
            break;
        case Style::Note:
        case Style::MaskedCell:
            font.setItalic(true);
            break;
        case Style::Header:
        case Style::Cell:
            break;
    }
    font.setBold(style == Style::Title || style == Style::Heading || style == Style::Subheading ||
                 style == Style::Header);
    font.setPointSizeF(Printout::kPointSize * scale);
    return font;
}

// One style holds for the whole row, so a masked channel is grey and slanted in every column.
struct TableRow {
    QStringList cells;
    Style style;
};

// A table under a heading of its own.
struct Section {
    QString heading;
    QStringList header;  // empty: no header row
    QList<TableRow> rows;
};

// The settings as the printout shows them: the common ones, the per-band
// ones with VHF beside UHF, the DTMF memories.
QList<Section> settingsSections(const CloneImage &image) {
    const QList<CatalogueField> fields = FieldCatalogue(image);
    // The UHF texts are gathered first so that the second pass can set them beside the VHF field
    // with the same label, wherever the two stand in the catalogue.
    QHash<QString, QString> uhf;
    for (const CatalogueField &field : fields) {
        if (field.group == QLatin1String("UHF"))
            uhf.insert(field.label, field.text);
    }
    Section common{Texts::tr("Common settings"), {}, {}};
    Section perBand{
        Texts::tr("Band settings"), {QString(), QStringLiteral("VHF"), QStringLiteral("UHF")}, {}};
    Section dtmf{Texts::tr("DTMF memories"), {}, {}};
    // Rows keep the catalogue's order. A VHF or UHF field without a partner of the same label gets
    // no row, nor does a field of a group not named here.
    for (const CatalogueField &field : fields) {
        if (field.group == QLatin1String("Common"))
            common.rows.append({{field.label, field.text}, Style::Cell});
        else if (field.group == QLatin1String("DTMF"))
            dtmf.rows.append({{field.label, field.text}, Style::Cell});
        else if (field.group == QLatin1String("VHF") && uhf.contains(field.label))
            perBand.rows.append({{field.label, field.text, uhf.value(field.label)}, Style::Cell});
    }
    return {common, perBand, dtmf};
}
}  // namespace

// Places the items page by page, top to bottom.
class Printout::Layout {
public:
    // The device must already have its final page size and resolution: fonts are measured against
    // it, and the sizes read here decide the page breaks.
    Layout(Printout &printout, QPaintDevice &device) : m_printout(printout) {
        for (int style = 0; style < kStyles; ++style)
            m_metrics.push_back(QFontMetricsF(fontFor(Style(style)), &device));
        const qreal dotsPerPoint = device.logicalDpiY() / 72.0;
        m_padding = kPaddingPoints * dotsPerPoint;
        m_width = device.width();
        // The tallest of the three cell fonts sets one height for all rows, which lets tableHeight
        // simply multiply.
        m_rowHeight = 2 * m_padding;
        for (Style style : {Style::Header, Style::Cell, Style::MaskedCell})
            m_rowHeight = qMax(m_rowHeight, metrics(style).height() + 2 * m_padding);
        m_footer = 2 * metrics(Style::Cell).height();
        m_sectionGap = 2 * metrics(Style::Cell).height();
        // Page breaks compare against this height, which leaves the strip below it free for the
        // footer that paintPage draws.
        m_body = device.height() - m_footer;
        m_printout.m_padding = m_padding;
        m_printout.m_bodyHeight = m_body;
        m_printout.m_pageWidth = m_width;
        m_printout.m_footerHeight = m_footer;
        m_printout.m_lineWidth = kLinePoints * dotsPerPoint;
        // Starts with one empty page because place() appends to the last page and needs one to
        // exist.
        m_printout.m_pages = {Page()};
    }

    void title(const QString &text) { block(text, Style::Title); }

    void channels(const CloneImage &image, Band band) {
        const QString heading = Texts::tr("%1 channels").arg(QLatin1String(BandName(band)));
        // Checked before the channel counts are asked for, so no table is built from a split that
        // failed the test.
        if (!IsValidMemoryDivide(image)) {
            headed(heading, 1,
                   [&] { note(Texts::tr("The memory divide words hold no valid split.")); });
            return;
        }
        const int regular = RegularChannels(image, band);
        QList<TableRow> rows;
        // Channel numbers start at 1 and run through LastChannel; open ones leave no row, so the
        // printed numbers can have gaps.
        for (int channel = 1; channel <= LastChannel(image, band); ++channel) {
            const ChannelStatusCode status =
                GetChannelStatus(image, ChannelRecord(image, band, channel));
            if (status == ChannelStatusCode::Open)
                continue;
            rows.append({QStringList{ChannelLabel(regular, channel)} +
                             ChannelRowTexts(image, band, channel),
                         status == ChannelStatusCode::Masked ? Style::MaskedCell : Style::Cell});
        }
        if (rows.isEmpty()) {
            headed(heading, 1, [&] { note(Texts::tr("No channel in use.")); });
            return;
        }
        // Two rows, the header and the first channel, must fit under the heading, so it is not
        // stranded at the foot of a page.
        headed(heading, 2, [&] { table(ChannelListTitles(), rows, true); });
        note(Texts::tr("Masked channels are grey and slanted."));
    }

    // The sections side by side, on what is left of this page when they fit
    // there, else at the top of the next; one under the other where the page
    // is too narrow for that.
    void settings(const QList<Section> &sections) {
        QList<QList<qreal>> widths;
        qreal total = m_sectionGap * qreal(sections.size() - 1);
        qreal tallest = 0;
        for (const Section &section : sections) {
            widths.append(columnWidths(section.header, section.rows, false));
            for (qreal width : widths.last())
                total += width;
            tallest = qMax(tallest,
                           tableHeight(section.rows.size() + (section.header.isEmpty() ? 0 : 1)));
        }
        // The height of the whole group, set by its tallest table. A group too wide or too tall
        // for even an empty page is stacked instead, where table() can break it across pages.
        const qreal height = headingHeight(Style::Subheading) + tallest;
        if (total > m_width || height > m_body) {
            for (const Section &section : sections) {
                headed(
                    section.heading, 2, [&] { table(section.header, section.rows, false); },
                    Style::Subheading);
            }
            return;
        }
        // On a fresh page the test above has already shown that the group fits, so a break there
        // would just leave a blank page.
        if (m_y > 0 && m_y + height > m_body)
            newPage();
        const qreal top = m_y > 0 ? m_y + spaceAbove(Style::Subheading) : 0;
        const qreal headingLine = metrics(Style::Subheading).height();
        qreal left = 0;
        for (qsizetype index = 0; index < sections.size(); ++index) {
            const Section &section = sections[index];
            qreal width = 0;
            for (qreal column : widths[index])
                width += column;
            place(QRectF(left, top, width, headingLine), section.heading, Style::Subheading);
            // row() moves the cursor down, so it is set back to the same line for each section;
            // otherwise the tables would form a staircase.
            m_y = top + headingLine + gapBelowHeading();
            if (!section.header.isEmpty())
                row(widths[index], section.header, Style::Header, left);
            for (const TableRow &cells : section.rows)
                row(widths[index], cells.cells, cells.style, left);
            left += width + m_sectionGap;
        }
        // The last section need not be the tallest, so the cursor is set from the group's height.
        // That height includes the space above the headings, which `top` has already covered,
        // hence the subtraction.
        m_y = top + height - spaceAbove(Style::Subheading);
    }

private:
    const QFontMetricsF &metrics(Style style) const { return m_metrics[size_t(style)]; }

    // Measures a text once per style and remembers the width, as cell texts repeat a lot and row()
    // asks again for what columnWidths has measured.
    qreal textWidth(Style style, const QString &text) {
        QHash<QString, qreal> &widths = m_widths[size_t(style)];
        auto found = widths.constFind(text);
        if (found == widths.constEnd())
            found = widths.insert(text, metrics(style).horizontalAdvance(text));
        return *found;
    }

    // The space above a heading or note, so that it stands apart from what
    // precedes it; none at the top of a page.
    qreal spaceAbove(Style style) const {
        switch (style) {
            case Style::Heading:
                return metrics(style).height();
            case Style::Subheading:
                return 0.6 * metrics(style).height();
            default:
                return 0.3 * metrics(style).height();
        }
    }
    qreal headingHeight(Style style) const {
        return spaceAbove(style) + metrics(style).height() + gapBelowHeading();
    }
    qreal gapBelowHeading() const { return 0.3 * metrics(Style::Cell).height(); }
    qreal tableHeight(qsizetype rows) const { return qreal(rows) * m_rowHeight; }

    void newPage() {
        m_printout.m_pages.append(Page());
        m_y = 0;
    }

    void place(const QRectF &box, const QString &text, Style style) {
        m_printout.m_pages.last().append({box, text, style});
    }

    // Places one line across the full page width and moves the cursor below it. The space above
    // counts towards the fit, but is dropped if the line opens a new page, which is why m_y is
    // tested again after the break.
    void block(const QString &text, Style style) {
        const qreal height = metrics(style).height();
        const qreal space = m_y > 0 ? spaceAbove(style) : 0;
        if (m_y + space + height > m_body)
            newPage();
        m_y += m_y > 0 ? space : 0;
        place(QRectF(0, m_y, m_width, height), text, style);
        m_y += height;
    }

    void note(const QString &text) { block(text, Style::Note); }

    // A heading kept on one page with the first `rows` rows under it.
    template <typename Body>
    void headed(const QString &heading, int rows, Body body, Style style = Style::Heading) {
        // Reserves the heading, the gap and the rows together. This asks for more room than
        // block() does, so block() will not break the page a second time.
        if (m_y > 0 && m_y + headingHeight(style) + tableHeight(rows) > m_body)
            newPage();
        block(heading, style);
        m_y += gapBelowHeading();
        body();
    }

    // Each column as wide as its widest text; the channel tables take the
    // page's width. A table wider than the page is narrowed to it.
    QList<qreal> columnWidths(const QStringList &header, const QList<TableRow> &rows,
                              bool fullWidth) {
        // Without a header the first row gives the number of columns, so `rows` must not be empty
        // in that case.
        const qsizetype columns = header.isEmpty() ? rows.first().cells.size() : header.size();
        QList<qreal> widths(columns, 0.0);
        for (qsizetype column = 0; column < header.size(); ++column)
            widths[column] = textWidth(Style::Header, header[column]);
        // Measured in the row's own style, since slanted text can be wider than upright. A row
        // with too few cells counts as having empty ones.
        for (const TableRow &row : rows) {
            for (qsizetype column = 0; column < columns; ++column)
                widths[column] =
                    qMax(widths[column], textWidth(row.style, row.cells.value(column)));
        }
        qreal total = 0;
        for (qreal &width : widths) {
            width += 2 * m_padding;
            total += width;
        }
        // On a page 500 wide, four columns totalling 400 leave 100 spare, so each gains 25 at full
        // width. Columns totalling 600 are scaled by 500/600, which turns one of 90 into 75.
        const qreal spare = m_width - total;
        for (qreal &width : widths)
            width = spare < 0 ? width * m_width / total
                              : width + (fullWidth ? spare / qreal(columns) : 0.0);
        return widths;
    }

    // Places one row of boxes edge to edge from `left` and moves the cursor down by one row. It
    // does no page check; the caller has to make sure the row fits.
    void row(const QList<qreal> &widths, const QStringList &cells, Style style, qreal left = 0) {
        for (qsizetype column = 0; column < widths.size(); ++column) {
            const QRectF box(left, m_y, widths[column], m_rowHeight);
            QString text = cells.value(column);
            const qreal room = box.width() - 2 * m_padding;
            // Texts are cut with an ellipsis when their column was narrowed. Elsewhere the column
            // is at least as wide as the text, give or take the rounding that kSlack absorbs.
            if (textWidth(style, text) > room + kSlack)
                text = metrics(style).elidedText(text, Qt::ElideRight, room);
            place(box, text, style);
            left += widths[column];
        }
        m_y += m_rowHeight;
    }

    // The header row, when there is one, heads the table on every page.
    void table(const QStringList &header, const QList<TableRow> &rows, bool fullWidth) {
        const QList<qreal> widths = columnWidths(header, rows, fullWidth);
        if (!header.isEmpty())
            row(widths, header, Style::Header);
        for (const TableRow &cells : rows) {
            // The break comes before the row is placed, so a row is not split between pages and no
            // empty page follows the last one.
            if (m_y + m_rowHeight > m_body) {
                newPage();
                if (!header.isEmpty())
                    row(widths, header, Style::Header);
            }
            row(widths, cells.cells, cells.style);
        }
    }

    Printout &m_printout;
    // Indexed by Style, in the order the constructor fills it.
    std::vector<QFontMetricsF> m_metrics;
    // One cache per style, because the same text has another width in another font.
    std::array<QHash<QString, qreal>, kStyles> m_widths;
    qreal m_padding = 0;
    qreal m_width = 0;
    qreal m_rowHeight = 0;
    qreal m_footer = 0;
    qreal m_sectionGap = 0;  // between tables side by side
    qreal m_body = 0;
    // The next free position on the last page. Zero means nothing is on that page yet, which the
    // spacing and the page breaks rely on.
    qreal m_y = 0;
};

// The order of these calls is the order on paper, since they share one cursor. The Layout is
// dropped at the end; its results stay in the members it filled.
Printout::Printout(const CloneImage &image, const QString &title, QPaintDevice &device)
    : m_title(title) {
    Layout layout(*this, device);
    layout.title(title);
    for (Band band : kBands)
        layout.channels(image, band);
    layout.settings(settingsSections(image));
}

// `index` counts from 0 and must be below pages().size(). The painter has to be on a device with
// the size and resolution that the layout was made for.
void Printout::paintPage(QPainter &painter, int index) const {
    const Page &page = m_pages[index];
    painter.save();
    // drawRects would fill the frames with whatever brush the caller had set.
    painter.setBrush(Qt::NoBrush);
    QList<QRectF> frames;
    for (const Item &item : page) {
        if (isCell(item.style))
            frames.append(item.box);
    }
    painter.setPen(QPen(kInk, m_lineWidth));
    painter.drawRects(frames.constData(), int(frames.size()));
    // One font at a time: switching fonts costs more than the pass.
    for (int style = 0; style < kStyles; ++style) {
        painter.setFont(fontFor(Style(style)));
        painter.setPen(Style(style) == Style::MaskedCell ? kMaskedInk : kInk);
        // drawText at a point takes the baseline, while the boxes are kept by their top edge, so
        // the ascent is added.
        const qreal ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
        for (const Item &item : page) {
            if (item.style != Style(style))
                continue;
            const qreal inset = isCell(item.style) ? m_padding : 0;
            painter.drawText(QPointF(item.box.left() + inset, item.box.top() + inset + ascent),
                             item.text);
        }
    }
    painter.setFont(fontFor(Style::Cell));
    painter.setPen(kInk);
    painter.drawText(
        QRectF(0, m_bodyHeight, m_pageWidth, m_footerHeight), Qt::AlignCenter,
        Texts::tr("%1 - page %2 of %3").arg(m_title).arg(index + 1).arg(m_pages.size()));
    painter.restore();
}

// The painter opens the device on its first page, so newPage() is called just between pages: three
// pages take two calls.
int PaintPrintout(const CloneImage &image, const QString &title, QPagedPaintDevice &device) {
    const Printout printout(image, title, device);
    QPainter painter(&device);
    const int pages = int(printout.pages().size());
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            device.newPage();
        printout.paintPage(painter, index);
    }
    return pages;
}

// A locale with the British imperial system also gets A4, as the test is for the US system alone.
QPageSize LocalPageSize() {
    const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageSize(inches ? QPageSize::Letter : QPageSize::A4);
}

bool WritePrintoutPdf(const CloneImage &image, const QString &title, const QString &path,
                      const QPageSize &pageSize) {
    // QSaveFile writes to a temporary file and puts it in place of `path` on commit, so a failure
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The inner scope ends the writer before commit(), which closes the file and reports
        // earlier write errors too.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QX-2480"));
        // Has to come before PaintPrintout, which reads the page size from the writer. The margins
        // are in millimetres, so A4 leaves 210 - 30 = 180 mm for the tables.
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        PaintPrintout(image, title, writer);
    }
    return file.commit();
}
