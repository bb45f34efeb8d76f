#include "ui/printout.h"

#include "image/record_codec.h"
#include "text/channel_row.h"
#include "text/field_catalogue.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {
constexpr Band kBands[] = {Band::Vhf, Band::Uhf};
constexpr qreal kPointSize = 8.5;

QString cell(const QString &text, const char *tag = "td") {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

QString channelTable(const CloneImage &image, Band band) {
    const QString bandName = QLatin1String(BandName(band));
    QString html = QStringLiteral("<h2>%1 channels</h2>").arg(bandName);
    if (!IsValidMemoryDivide(image))
        return html + QStringLiteral("<p>The memory divide words hold no valid split.</p>");
    html += QStringLiteral("<table cellspacing=0 cellpadding=2 border=1 width=100%><tr>");
    for (const char *header :
         {"Ch", "Tag", "Freq", "Shift", "Step", "Tone", "CTCSS", "DCS", "TxPwr", "Skip", "Packet"})
        html += cell(QLatin1String(header), "th");
    html += QStringLiteral("</tr>");
    const MemoryDivide divide = GetMemoryDivide(image);
    const int regular = band == Band::Vhf ? divide.vhf : divide.uhf;
    int printed = 0;
    for (int channel = 1; channel <= regular + MemoryMap::kPmsChannels; ++channel) {
        const int status = GetChannelStatus(image, ChannelRecord(image, band, channel));
        if (status == ChannelStatus::Open)
            continue;
        ++printed;
        html += status == ChannelStatus::Masked
                    ? QStringLiteral("<tr style=\"color:#808080; font-style:italic\">")
                    : QStringLiteral("<tr>");
        html += cell(ChannelLabel(regular, channel));
        for (const QString &text : ChannelRowTexts(image, band, channel))
            html += cell(text);
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    if (printed == 0)
        return QStringLiteral("<h2>%1 channels</h2><p>No channel in use.</p>").arg(bandName);
    return html + QStringLiteral("<p><i>Masked channels are grey and slanted.</i></p>");
}

QString settingsTable(const CloneImage &image) {
    const QList<CatalogueField> fields = FieldCatalogue(image);
    QString common;
    QString perBand;
    QString dtmf;
    for (const CatalogueField &field : fields) {
        const QString row = QStringLiteral("<tr>") + cell(field.label);
        if (field.group == QLatin1String("Common")) {
            common += row + cell(field.text) + QStringLiteral("</tr>");
        } else if (field.group == QLatin1String("DTMF")) {
            dtmf += row + cell(field.text) + QStringLiteral("</tr>");
        } else if (field.group == QLatin1String("VHF")) {
            // The UHF value of the same setting follows in the catalogue.
            for (const CatalogueField &uhf : fields) {
                if (uhf.group == QLatin1String("UHF") && uhf.label == field.label)
                    perBand += row + cell(field.text) + cell(uhf.text) + QStringLiteral("</tr>");
            }
        }
    }
    const QString table = QStringLiteral("<table cellspacing=0 cellpadding=2 border=1>");
    return QStringLiteral("<h2 style=\"page-break-before: always\">Common settings</h2>") + table +
           common + QStringLiteral("</table><h3>Band settings</h3>") + table +
           QStringLiteral("<tr><th></th><th>VHF</th><th>UHF</th></tr>") + perBand +
           QStringLiteral("</table><h3>DTMF memories</h3>") + table + dtmf +
           QStringLiteral("</table>");
}
}  // namespace

std::unique_ptr<QTextDocument> BuildPrintout(const CloneImage &image, const QString &title) {
    auto document = std::make_unique<QTextDocument>();
    QFont font = document->defaultFont();
    font.setPointSizeF(kPointSize);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    QString html = QStringLiteral("<h1>%1</h1>").arg(title.toHtmlEscaped());
    for (Band band : kBands)
        html += channelTable(image, band);
    html += settingsTable(image);
    document->setHtml(html);
    return document;
}

int PaintPrintout(QTextDocument &printout, const QString &title, QPagedPaintDevice &device) {
    // Laid out in the device's own resolution, the text keeps its point size.
    printout.documentLayout()->setPaintDevice(&device);
    QPainter painter(&device);
    const qreal footer = painter.fontMetrics().height() * 2.0;
    const QSizeF body(device.width(), device.height() - footer);
    printout.setPageSize(body);
    const int pages = printout.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            device.newPage();
        painter.save();
        const QRectF clip(0, index * body.height(), body.width(), body.height());
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        printout.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignCenter,
                         QStringLiteral("%1 - page %2 of %3").arg(title).arg(index + 1).arg(pages));
    }
    return pages;
}

QPageSize LocalPageSize() {
    const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageSize(inches ? QPageSize::Letter : QPageSize::A4);
}

bool WritePrintoutPdf(const CloneImage &image, const QString &title, const QString &path,
                      const QPageSize &pageSize) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QX-2480"));
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        const std::unique_ptr<QTextDocument> printout = BuildPrintout(image, title);
        PaintPrintout(*printout, title, writer);
    }
    return file.commit();
}
