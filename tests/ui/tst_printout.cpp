#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "ui/printout.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Style = Printout::Style;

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
    masked.status = ChannelStatusCode::Masked;
    masked.tag = "HIDDEN";
    WriteRecord(image, ChannelRecord(image, Band::Uhf, 3), masked);
    RecordValues open = used;
    open.status = ChannelStatusCode::Open;
    open.tag = "GONE";
    for (int channel = 1; channel <= 130; ++channel) {
        if (channel != 3)
            WriteRecord(image, ChannelRecord(image, Band::Uhf, channel), open);
    }
    SetApo(image, 2);
    SetRfSql(image, Band::Uhf, 4);
    return image;
}

// `radio()` with every UHF channel used too: the UHF table ends far down a
// page.
CloneImage fullRadio() {
    CloneImage image = radio();
    RecordValues used;
    used.rxFrequency = used.txFrequency = 435000000;
    for (int channel = 1; channel <= 130; ++channel)
        WriteRecord(image, ChannelRecord(image, Band::Uhf, channel), used);
    return image;
}

// Ten VHF channels and one UHF channel: everything fits on one page.
CloneImage fewChannels() {
    CloneImage image = radio();
    RecordValues open;
    open.status = ChannelStatusCode::Open;
    for (int channel = 11; channel <= 130; ++channel)
        WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), open);
    return image;
}

// The page that holds the first (or last) item with the text `text`, and
// the item.
struct Found {
    int page = -1;
    Printout::Item item;
};

Found find(const Printout &printout, const QString &text, bool last = false) {
    Found found;
    for (int page = 0; page < printout.pages().size(); ++page) {
        for (const Printout::Item &item : printout.pages()[page]) {
            if (item.text == text && (last || found.page < 0))
                found = {page, item};
        }
    }
    return found;
}

// The texts of the table row whose first cell reads `first`, from left to
// right: the cells that adjoin it and each other.
QStringList rowOf(const Printout &printout, const QString &first) {
    const Found start = find(printout, first);
    QStringList cells{first};
    qreal right = start.item.box.right();
    for (const Printout::Item &item : printout.pages().value(start.page)) {
        if (item.box.top() == start.item.box.top() && qAbs(item.box.left() - right) < 0.01) {
            cells << item.text;
            right = item.box.right();
        }
    }
    return cells;
}

void setA4(QPdfWriter &writer, QPageSize::PageSizeId size = QPageSize::A4) {
    writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}
}  // namespace

class TestPrintout : public QObject {
    Q_OBJECT
private slots:
    void showsUsedAndMaskedChannelsAndTheSettings();
    void fitsThePage_data();
    void fitsThePage();
    void settingsFollowTheLastTable_data();
    void settingsFollowTheLastTable();
    void blackOnWhiteUnderADarkPalette();
    void pdfFileIsWrittenWholeOrNotAtAll();
};

void TestPrintout::showsUsedAndMaskedChannelsAndTheSettings() {
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("out.pdf"));
    setA4(writer);
    const Printout printout(radio(), "radio.eep", writer);
    QStringList texts;
    for (const Printout::Page &page : printout.pages()) {
        for (const Printout::Item &item : page)
            texts << item.text.trimmed();  // tags keep their padding
    }
    QCOMPARE(texts.first(), QStringLiteral("radio.eep"));
    QCOMPARE(texts.count("USED"), 130);
    QVERIFY(texts.contains("PMS5H"));
    QVERIFY(!texts.contains("GONE"));
    QCOMPARE(find(printout, "HIDDEN").item.style, Style::MaskedCell);
    QCOMPARE(find(printout, "USED  ").item.style, Style::Cell);
    QVERIFY(texts.contains("Common settings"));
    QCOMPARE(rowOf(printout, "APO"), (QStringList{"APO", "1.0H"}));
    QCOMPARE(rowOf(printout, "RF SQL"), (QStringList{"RF SQL", "OFF", "S-Full"}));
    QVERIFY(texts.contains("CH-16"));
}

void TestPrintout::fitsThePage_data() {
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::newRow("A4") << QPageSize::A4;
    QTest::newRow("Letter") << QPageSize::Letter;
}

// Everything stays within the page above its foot; the text keeps a
// readable size and the cells a little room around it; every page of a
// channel table starts with its header row.
void TestPrintout::fitsThePage() {
    QFETCH(QPageSize::PageSizeId, size);
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("out.pdf"));
    setA4(writer, size);
    const Printout printout(radio(), "radio.eep", writer);
    QVERIFY(printout.pages().size() >= 3);
    QCOMPARE(Printout::kPointSize, 8.5);
    const qreal padding = printout.cellPadding();
    QVERIFY(padding >= writer.resolution() / 72.0);  // at least a point
    QFont cellFont = QGuiApplication::font();
    cellFont.setPointSizeF(Printout::kPointSize);
    const QFontMetricsF metrics(cellFont, &writer);
    for (const Printout::Page &page : printout.pages()) {
        bool headerSeen = false;
        bool settings = false;  // the settings tables have no header row
        for (const Printout::Item &item : page) {
            QVERIFY(item.box.left() >= 0 && item.box.right() <= writer.width() + 0.01);
            QVERIFY(item.box.top() >= 0 && item.box.bottom() <= printout.bodyHeight() + 0.01);
            QVERIFY2(!item.text.endsWith(QChar(0x2026)), qPrintable(item.text));  // not cut
            headerSeen = headerSeen || item.style == Style::Header;
            settings = settings || item.text == QStringLiteral("Common settings");
            if (item.style != Style::Cell)
                continue;
            QVERIFY2(headerSeen || settings, qPrintable(item.text));
            QVERIFY(item.box.width() >= metrics.horizontalAdvance(item.text) + 2 * padding - 0.01);
            QVERIFY(item.box.height() >= metrics.height() + 2 * padding - 0.01);
        }
    }
    // Page 2 continues the VHF table under the header row, at the top.
    const Printout::Page &second = printout.pages()[1];
    QCOMPARE(second.first().style, Style::Header);
    QCOMPARE(second.first().text, QStringLiteral("Ch"));
    QCOMPARE(second.first().box.top(), 0.0);
    QCOMPARE(second[1].text, QStringLiteral("Tag"));
    QCOMPARE(second[8].text, QStringLiteral("TxPwr"));
}

void TestPrintout::settingsFollowTheLastTable_data() {
    QTest::addColumn<int>("fixture");
    QTest::newRow("few channels") << 0;
    QTest::newRow("every VHF channel, one UHF channel") << 1;
    QTest::newRow("every channel") << 2;
}

// The settings come right after the last table when they fit on its page,
// else at the top of the next; they are never split.
void TestPrintout::settingsFollowTheLastTable() {
    QFETCH(int, fixture);
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("out.pdf"));
    setA4(writer);
    const CloneImage images[] = {fewChannels(), radio(), fullRadio()};
    const Printout printout(images[fixture], "radio.eep", writer);
    const Found settings = find(printout, "Common settings");
    const Found lastTable = find(printout, "Masked channels are grey and slanted.", true);
    QVERIFY(settings.page >= 0 && lastTable.page >= 0);
    const int lastPage = int(printout.pages().size()) - 1;
    QCOMPARE(settings.page, lastPage);
    QCOMPARE(find(printout, "CH-16").page, lastPage);
    QVERIFY(settings.page == lastTable.page ||
            printout.pages()[settings.page].first().text == QStringLiteral("Common settings"));
    if (fixture == 0) {
        QCOMPARE(printout.pages().size(), 1);
        // Side by side, under headings of their own.
        QCOMPARE(find(printout, "DTMF memories").item.box.top(), settings.item.box.top());
        QVERIFY(find(printout, "DTMF memories").item.box.left() > settings.item.box.right());
    }
}

// A dark desktop theme must not reach the paper: the text is black on
// white whatever the application's palette says.
void TestPrintout::blackOnWhiteUnderADarkPalette() {
    const QPalette saved = QApplication::palette();
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    QApplication::setPalette(dark);

    QImage paper(794, 1123, QImage::Format_RGB32);  // A4 at 96 dpi
    paper.setDotsPerMeterX(3780);
    paper.setDotsPerMeterY(3780);
    paper.fill(Qt::white);
    const Printout printout(radio(), "radio.eep", paper);
    {
        QPainter painter(&paper);
        printout.paintPage(painter, 0);
    }
    QApplication::setPalette(saved);
    // Inside its frame, every cell with a text shows dark ink.
    int cells = 0;
    int inked = 0;
    for (const Printout::Item &item : printout.pages()[0]) {
        if (item.style != Style::Cell || item.text.isEmpty())
            continue;
        ++cells;
        const QRect inside = item.box.adjusted(2, 2, -2, -2).toRect();
        bool ink = false;
        for (int y = inside.top(); y <= inside.bottom() && !ink; ++y) {
            for (int x = inside.left(); x <= inside.right() && !ink; ++x)
                ink = qGray(paper.pixel(x, y)) < 96;
        }
        inked += ink ? 1 : 0;
    }
    QVERIFY(cells > 100);
    QCOMPARE(inked, cells);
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
