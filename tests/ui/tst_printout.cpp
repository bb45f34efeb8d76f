#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "ui/printout.h"

#include <QAbstractTextDocumentLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {
// Every VHF channel used (a full list over several pages), UHF channel 3
// masked, UHF channel 4 open with a tag the printout must not show.
CloneImage radio() {
    CloneImage image;
    SetMemoryDivide(image, 120, 120);
    RecordValues used;
    used.rxFrequency = used.txFrequency = 145500000;
    used.tag = "USED";
    used.tagDisplay = 1;
    for (int channel = 1; channel <= 130; ++channel)
        WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), used);
    RecordValues masked = used;
    masked.status = ChannelStatus::Masked;
    masked.tag = "HIDDEN";
    WriteRecord(image, ChannelRecord(image, Band::Uhf, 3), masked);
    RecordValues open = used;
    open.status = ChannelStatus::Open;
    open.tag = "GONE";
    for (int channel = 1; channel <= 130; ++channel) {
        if (channel != 3)
            WriteRecord(image, ChannelRecord(image, Band::Uhf, channel), open);
    }
    SetApo(image, 2);
    SetRfSql(image, Band::Uhf, 4);
    return image;
}

// The page of the printout that holds the text `text` begins with.
int pageOf(const QTextDocument &document, const QString &text) {
    const QTextBlock block = document.find(text).block();
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    return int(box.top() / document.pageSize().height());
}
}  // namespace

class TestPrintout : public QObject {
    Q_OBJECT
private slots:
    void showsUsedAndMaskedChannelsAndTheSettings();
    void fitsThePage_data();
    void fitsThePage();
    void pdfFileIsWrittenWholeOrNotAtAll();
};

void TestPrintout::showsUsedAndMaskedChannelsAndTheSettings() {
    const std::unique_ptr<QTextDocument> printout = BuildPrintout(radio(), "radio.eep");
    const QString text = printout->toPlainText();
    QVERIFY(text.startsWith("radio.eep"));
    QCOMPARE(text.count("USED"), 130);
    QVERIFY(text.contains("PMS5H"));
    QVERIFY(text.contains("HIDDEN"));
    QVERIFY(!text.contains("GONE"));
    QVERIFY(text.contains("Common settings"));
    QVERIFY(text.contains("APO\n1.0H"));
    QVERIFY(text.contains("RF SQL\nOFF\nS-Full"));
    QVERIFY(text.contains("CH-16"));
    const QString html = printout->toHtml();
    QVERIFY(html.contains("font-style:italic"));
}

void TestPrintout::fitsThePage_data() {
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::newRow("A4") << QPageSize::A4;
    QTest::newRow("Letter") << QPageSize::Letter;
}

// The tables stay within the page width, text keeps a readable size, and
// the settings share one page of their own.
void TestPrintout::fitsThePage() {
    QFETCH(QPageSize::PageSizeId, size);
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("out.pdf"));
    writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const std::unique_ptr<QTextDocument> printout = BuildPrintout(radio(), "radio.eep");
    const int pages = PaintPrintout(*printout, "radio.eep", writer);
    QVERIFY(pages >= 3);
    QVERIFY(printout->documentLayout()->documentSize().width() <= writer.width());
    QCOMPARE(printout->defaultFont().pointSizeF(), 8.5);
    const int settings = pageOf(*printout, "Common settings");
    QCOMPARE(settings, pages - 1);
    QCOMPARE(pageOf(*printout, "CH-16"), settings);
    QVERIFY(pageOf(*printout, "UHF channels") < settings);
}

void TestPrintout::pdfFileIsWrittenWholeOrNotAtAll() {
    QTemporaryDir dir;
    const QString path = dir.filePath("radio.pdf");
    QVERIFY(WritePrintoutPdf(radio(), "radio.eep", path, QPageSize(QPageSize::A4)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>") >=
            3);
    QVERIFY(!WritePrintoutPdf(radio(), "radio.eep", dir.filePath("missing/radio.pdf")));
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
}

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
