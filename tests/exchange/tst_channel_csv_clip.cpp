/*
 * Checks that channels copied as CSV text paste back at a chosen row, within the band, into the
 * other band and from text written elsewhere. CopyChannelsCsv turns a list of channel numbers into
 * text, and PasteChannelsCsv takes that text with the first target channel and returns a new
 * image, the channels it filled and its refusals. The Location values in the text do not decide
 * where rows land. Most tests share the image from radio() and read single VHF channels back
 * through valuesOf.
 */
#include "../edit/radio_fixture.h"
#include "exchange/channel_csv_clip.h"
#include "exchange/csv_text.h"
#include "schema/record_fields.h"

#include <QtTest>

// The lists' clipboard as CSV text: copied rows paste back where the user
// points, in this band or, through the editor's checks, the other.

namespace {
// VHF 144-148 MHz, UHF 430-450 MHz; VHF 1 Used, 2 Masked, 3 Used, the rest Open.
CloneImage radio() {
    CloneImage image = Radio(QStringLiteral("vhf-plan=3 uhf-plan=3"));
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(145000000));
    RecordValues open;
    open.status = ChannelStatusCode::Open;
    // Opens the 100 ordinary and the ten extra VHF channels, so the targets from 20 on start out
    // empty. UHF channels stay as the fixture made them.
    for (int channel = 1; channel <= 110; ++channel)
        WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), open);
    RecordValues repeater = Tuned(145650000, 5, 2);
    repeater.tag = QStringLiteral("RPT   ");
    repeater.tagDisplay = 1;
    repeater.toneMode = ToneModeCode::Enc;
    repeater.ctcssIndex = 8;
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 1), repeater);
    RecordValues masked = Tuned(144012500, 2);
    masked.status = ChannelStatusCode::Masked;
    masked.scanSkip = 1;
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 2), masked);
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 3), Tuned(146000000));
    return image;
}

// Reads VHF channels only; a test that pastes into UHF compares whole images instead.
RecordValues valuesOf(const CloneImage &image, int channel) {
    return ReadRecord(image, ChannelRecord(image, Band::Vhf, channel));
}
}  // namespace

class TestChannelCsvClip : public QObject {
    Q_OBJECT
private slots:
    void copiedRowsPasteWhereThePointerIs();
    void pastedIntoTheOtherBandAreChecked();
    void foreignTextPastes();
    void spreadsheetCells_data();
    void spreadsheetCells();
    void copiedCellsPasteBack();
    void refusedCellsNameTheirLine();
};

void TestChannelCsvClip::copiedRowsPasteWhereThePointerIs() {
    const CloneImage image = radio();
    // Channel 4 is Open and is asked for on purpose, to show that it adds no row to the text.
    const QString csv = CopyChannelsCsv(image, Band::Vhf, {1, 2, 4});
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);  // the header, then channels 1 and 2; Open 4 has no row
    QVERIFY2(lines[1].startsWith(QLatin1String("1,RPT")), qPrintable(lines[1]));

    const ImportResult pasted = PasteChannelsCsv(image, Band::Vhf, csv, 20);
    QVERIFY2(!pasted.refused(), qPrintable(pasted.error));
    // The rows came from 1 and 2, yet they fill 20 and 21 in turn. The full record comparison that
    // follows covers tone, masking and scan skip as well as the frequency.
    QCOMPARE(pasted.channels, QList<int>({20, 21}));
    QCOMPARE(valuesOf(pasted.image, 20), valuesOf(image, 1));
    QCOMPARE(valuesOf(pasted.image, 21), valuesOf(image, 2));
}

void TestChannelCsvClip::pastedIntoTheOtherBandAreChecked() {
    const CloneImage image = radio();
    // VHF 3 is at 146 MHz, outside the UHF range of 430 to 450 MHz. The row is refused and the
    // image must stay exactly as it was, with no half-written channel 5.
    const ImportResult pasted =
        PasteChannelsCsv(image, Band::Uhf, CopyChannelsCsv(image, Band::Vhf, {3}), 5);
    QCOMPARE(pasted.refusals.size(), 1);
    QVERIFY2(pasted.refusals.first().reason.contains(QLatin1String("outside the UHF band")),
             qPrintable(pasted.refusals.first().text()));
    QVERIFY(pasted.image == image);
}

void TestChannelCsvClip::foreignTextPastes() {
    const CloneImage image = radio();
    const ImportResult pasted = PasteChannelsCsv(
        image, Band::Vhf, QStringLiteral("Location,Frequency\n7,145.500000\n9,146.500000\n"), 30);
    // The gap between Locations 7 and 9 is closed: the rows take 30 and 31, not 30 and 32.
    QCOMPARE(pasted.channels, QList<int>({30, 31}));
    QCOMPARE(valuesOf(pasted.image, 31).rxFrequency, 146500000);
}

void TestChannelCsvClip::spreadsheetCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint64>>("frequencies");
    QTest::newRow("with a header") << "Name\tFrequency\r\nA\t145.5\r\nB\t146.5\r\n"
                                   << QList<qint64>{145500000, 146500000};
    // Without a header the cells are read in the export's own column order: Location, Name,
    // Frequency.
    QTest::newRow("in the export's order, no header") << "1\tA\t145.500000\r\n2\tB\t146.500000\r\n"
                                                      << QList<qint64>{145500000, 146500000};
    // A comma inside a cell must not split it when tabs separate the cells. Otherwise "B" would be
    // read as the frequency.
    QTest::newRow("a name with a comma") << "9\tA,B\t147.000000\n" << QList<qint64>{147000000};
}

// Cells copied from a spreadsheet are tab-separated, with or without a
// header row; they paste as channels from the selected row.
void TestChannelCsvClip::spreadsheetCells() {
    QFETCH(QString, text);
    QFETCH(QList<qint64>, frequencies);
    const ImportResult pasted = PasteChannelsCsv(radio(), Band::Vhf, text, 30);
    QVERIFY2(!pasted.refused(), qPrintable(pasted.error));
    // The sizes are compared first, so the loop cannot pass with a row missing or one too many.
    QCOMPARE(pasted.channels.size(), frequencies.size());
    for (int i = 0; i < frequencies.size(); ++i)
        QCOMPARE(valuesOf(pasted.image, 30 + i).rxFrequency, frequencies[i]);
}

// A refused row of cells without a header is named by its own line.
void TestChannelCsvClip::refusedCellsNameTheirLine() {
    const ImportResult pasted =
        PasteChannelsCsv(radio(), Band::Vhf, "1\tA\t145.5\r\n2\tB\t433.0\r\n", 30);
    QCOMPARE(pasted.refusals.size(), 1);
    QCOMPARE(pasted.refusals.first().line, 2);
    // The row before the refused one is still pasted.
    QCOMPARE(pasted.channels, QList<int>{30});
}

// Copied as cells for a spreadsheet, the rows paste back as they were.
void TestChannelCsvClip::copiedCellsPasteBack() {
    const CloneImage image = radio();
    const QString cells = CopyChannelsCsv(image, Band::Vhf, {1, 2}, kCsvTab);
    // Cells are copied with a header row, which lets the paste find the columns by name.
    QVERIFY2(cells.startsWith("Location\tName\tFrequency\t"), qPrintable(cells));
    const ImportResult pasted = PasteChannelsCsv(image, Band::Vhf, cells, 20);
    QCOMPARE(pasted.channels, QList<int>({20, 21}));
    QCOMPARE(valuesOf(pasted.image, 20), valuesOf(image, 1));
    QCOMPARE(valuesOf(pasted.image, 21), valuesOf(image, 2));
}

QTEST_GUILESS_MAIN(TestChannelCsvClip)
#include "tst_channel_csv_clip.moc"
