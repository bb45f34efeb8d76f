/*
 * Tests the table model that shows one band's channels of an image document: its labels, headers,
 * cell texts and refresh signals. Each test prepares m_image, hands it to m_document with
 * replace() and then builds the ChannelListModel it reads. Later changes go through
 * m_document.edit() or the undo stack, so that the model has to follow them by itself. Signal
 * spies then show how much of the table was refreshed.
 */
#include "app/channel_list_model.h"
#include "app/image_document.h"
#include "image/record_codec.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {
// A Used VHF channel with a bit of everything set.
void storeExampleChannel(CloneImage &image, Band band, int channel) {
    const RecordRef record = ChannelRecord(image, band, channel);
    SetChannelStatus(image, record, ChannelStatusCode::Used);
    // Read back through the model this comes out as "ABC   ", padded to six characters, which is
    // what the expected texts hold.
    SetTag(image, record, QStringLiteral("ABC"));
    SetTagDisplay(image, record, 1);
    // Frequencies and offsets are in Hz here. The table shows them in MHz: 145500000 becomes
    // "145.5000", and 600000 with the Minus direction becomes "-0.60".
    SetRxFrequency(image, record, 145500000);
    SetOffsetDirection(image, record, OffsetDirectionCode::Minus);
    SetRepeaterOffset(image, record, 600000);
    SetRxStep(image, record, StepCode::k25kHz);
    SetToneMode(image, record, ToneModeCode::EncDec);
    // CTCSS and DCS are stored as indexes into tables, not as tones: index 12 is shown as "100.0"
    // and DCS index 0 as "023".
    SetCtcssIndex(image, record, 12);
    SetDcsIndex(image, record, 0);
    SetTxPower(image, record, TxPowerCode::High);
    SetScanSkip(image, record, 0);
    SetPacketSpeed(image, record, PacketSpeedCode::Bps1200);
}

// The label, then the data texts.
QStringList rowTexts(const ChannelListModel &model, int channel) {
    // The label comes from the vertical header, not from a cell, so every column sits one place
    // further on in the result: column 1, Freq, is at(2).
    QStringList texts = {model.headerData(model.rowOf(channel), Qt::Vertical).toString()};
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(model.rowOf(channel), column).data().toString();
    return texts;
}
}  // namespace

class TestChannelListModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rowsAndLabels_data();
    void rowsAndLabels();
    void headersAndAlignment();
    void rowTextsFollowTheRecord_data();
    void rowTextsFollowTheRecord();
    void editRefreshesOnlyItsRows();
    void editOutsideTheChannelsRefreshesNothing();
    void undoneDivideRebuildsTheTable();

private:
    // The image as the test builds it; the document shows it to the model.
    CloneImage m_image;
    // Shared by all the tests. init() leaves it alone, so it still holds the previous test's image
    // until a test calls replace().
    ImageDocument m_document;
};

// QtTest runs this before each test and each data row, so changes one row makes to m_image do not
// reach the next. The 100/140 split fixes the numbers used below: UHF channel 12 is an ordinary
// channel, and UHF 141 is the first one after the ordinary channels.
void TestChannelListModel::init() {
    m_image = CloneImage();
    SetMemoryDivide(m_image, 100, 140);
}

void TestChannelListModel::rowsAndLabels_data() {
    QTest::addColumn<int>("vhfCount");
    QTest::addColumn<bool>("uhf");
    QTest::addColumn<QStringList>("labels");
    QStringList vhf100;
    for (int c = 1; c <= 100; ++c)
        vhf100 << QString::number(c);
    const QStringList pms = {"PMS1L", "PMS1H", "PMS2L", "PMS2H", "PMS3L",
                             "PMS3H", "PMS4L", "PMS4H", "PMS5L", "PMS5H"};
    // The ten PMS rows follow the ordinary channels, so this table has 110 rows and the next one
    // 11.
    QTest::newRow("VHF 100") << 100 << false << vhf100 + pms;
    QTest::newRow("UHF 1") << 239 << true << QStringList{"1"} + pms;
}

void TestChannelListModel::rowsAndLabels() {
    QFETCH(int, vhfCount);
    QFETCH(bool, uhf);
    QFETCH(QStringList, labels);
    // The two bands share 240 channels, so 239 for VHF leaves the single UHF channel of the second
    // row.
    SetMemoryDivide(m_image, vhfCount, 240 - vhfCount);
    m_document.replace(m_image);
    ChannelListModel model(m_document, uhf ? Band::Uhf : Band::Vhf);
    // The tester checks the model's consistency when it is attached and on the signals the model
    // sends. In QtTest mode what it finds counts as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), labels.size());
    QCOMPARE(model.columnCount(), 10);
    for (int row = 0; row < labels.size(); ++row)
        QCOMPARE(model.headerData(row, Qt::Vertical).toString(), labels[row]);
    // The rows count from 0, so labels.size() is the first row past the end and must give an
    // invalid value, not an empty label.
    QVERIFY(!model.headerData(labels.size(), Qt::Vertical).isValid());
}

void TestChannelListModel::headersAndAlignment() {
    m_document.replace(m_image);
    ChannelListModel model(m_document, Band::Vhf);
    // The label column is the vertical header and has no horizontal section, so its title is asked
    // for separately and put in front of the ten column headers.
    QStringList headers = {ChannelListModel::labelTitle()};
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Ch", "Tag", "Freq", "Shift", "Step", "Tone", "CTCSS", "DCS",
                                   "TxPwr", "Skip", "Packet"}));
    QCOMPARE(model.index(5, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.headerData(5, Qt::Vertical, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignCenter));
}

void TestChannelListModel::rowTextsFollowTheRecord_data() {
    QTest::addColumn<bool>("uhf");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("texts");
    // One text for each of the ten columns, without the label. The variants below copy this list
    // and change just the cells their case affects.
    const QStringList example = {"ABC   ", "145.5000", "-0.60", "25kHz", "ENC+DEC",
                                 "100.0",  "023",      "HIGH",  "OFF",   "1200bps"};
    // An Open channel shows dashes in all ten columns, although its record still holds the
    // example's values.
    const QStringList open(10, QStringLiteral("---"));
    QStringList noTag = example;
    noTag[0] = QString();
    QStringList split = example;
    // Index 2 is the Shift column. With the Split direction it shows the transmit frequency in
    // place of the signed offset.
    split[2] = QStringLiteral("435.0000");
    QStringList unknown = example;
    // A code with no entry in its table is shown as a question mark and the raw number, so the
    // user still sees what the record holds.
    unknown[4] = QStringLiteral("?9");
    unknown[6] = QStringLiteral("?200");
    QTest::newRow("used") << false << 37 << "" << 0 << QStringList{"37"} + example;
    QTest::newRow("tag hidden") << false << 37 << "notag" << 0 << QStringList{"37"} + noTag;
    // Masked leaves the texts as they are. The difference shows only in the status role, which is
    // 1 here, 0 for Used and 2 for Open.
    QTest::newRow("masked") << false << 37 << "masked" << 1 << QStringList{"37"} + example;
    QTest::newRow("open") << false << 37 << "open" << 2 << QStringList{"37"} + open;
    QTest::newRow("split") << true << 5 << "split" << 0 << QStringList{"5"} + split;
    // UHF has 140 ordinary channels under the split from init(), so channel 141 is the first PMS
    // row.
    QTest::newRow("out of table") << true << 141 << "unknown" << 0
                                  << QStringList{"PMS1L"} + unknown;
}

void TestChannelListModel::rowTextsFollowTheRecord() {
    QFETCH(bool, uhf);
    QFETCH(int, channel);
    QFETCH(QString, change);
    QFETCH(int, status);
    QFETCH(QStringList, texts);
    const Band band = uhf ? Band::Uhf : Band::Vhf;
    // Each row starts from the full example, and the change named in the row is then laid over it.
    // The changes must be made before replace(), which hands the image to the document.
    storeExampleChannel(m_image, band, channel);
    const RecordRef record = ChannelRecord(m_image, band, channel);
    if (change == "notag")
        SetTagDisplay(m_image, record, 0);
    if (change == "masked")
        SetChannelStatus(m_image, record, ChannelStatusCode::Masked);
    if (change == "open")
        SetChannelStatus(m_image, record, ChannelStatusCode::Open);
    if (change == "split") {
        SetOffsetDirection(m_image, record, OffsetDirectionCode::Split);
        SetTxFrequency(m_image, record, 435000000);
    }
    if (change == "unknown") {
        // The cast makes a tone mode outside the named codes, as a damaged or foreign image could
        // hold.
        SetToneMode(m_image, record, ToneModeCode(9));
        SetDcsIndex(m_image, record, 200);
    }
    m_document.replace(m_image);
    ChannelListModel model(m_document, band);
    QCOMPARE(rowTexts(model, channel), texts);
    // The status is read through a cell of the row, here column 3, by a role of the model's own.
    QCOMPARE(model.index(model.rowOf(channel), 3).data(ChannelListModel::ChannelStatusRole).toInt(),
             status);
}

void TestChannelListModel::editRefreshesOnlyItsRows() {
    m_document.replace(m_image);
    ChannelListModel model(m_document, Band::Uhf);
    // The spy is attached after the model is built, so it counts only what the edit and the undo
    // cause.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    m_document.edit(
        QStringLiteral("Edit UHF channel 12"),
        [](CloneImage &image) { storeExampleChannel(image, Band::Uhf, 12); },
        ImageDocument::MarkChanged::Yes);
    // storeExampleChannel() makes many separate changes, yet the edit must reach the view as one
    // signal. It spans row 11, which is channel 12, from column 0 to column 9.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), model.index(11, 0));
    QCOMPARE(changed[0][1].toModelIndex(), model.index(11, 9));
    QCOMPARE(rowTexts(model, 12).at(2), QStringLiteral("145.5000"));

    // Undo must refresh the row as the edit did. The channel returns to its state in the blank
    // image, which is shown as dashes.
    m_document.undoStack()->undo();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(rowTexts(model, 12).at(2), QStringLiteral("---"));
}

void TestChannelListModel::editOutsideTheChannelsRefreshesNothing() {
    m_document.replace(m_image);
    ChannelListModel model(m_document, Band::Vhf);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // A channel of the other band has no row in this VHF table, so the model must stay silent.
    m_document.edit(
        QStringLiteral("Edit UHF channel 1"),
        [](CloneImage &image) { storeExampleChannel(image, Band::Uhf, 1); },
        ImageDocument::MarkChanged::Yes);
    // The VFO record belongs to the same band but is no channel, so it has no row either.
    m_document.edit(
        QStringLiteral("Edit VHF VFO"),
        [](CloneImage &image) { SetRxFrequency(image, VfoRecord(Band::Vhf), 145000000); },
        ImageDocument::MarkChanged::Yes);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 0);
}

void TestChannelListModel::undoneDivideRebuildsTheTable() {
    m_document.replace(m_image);
    // The divide is edited before the model is built, so the model starts with 110 + 10 = 120 rows
    // and first meets the 100/140 split through the undo.
    m_document.edit(
        QStringLiteral("Memory Divide"),
        [](CloneImage &image) { SetMemoryDivide(image, 130, 110); },
        ImageDocument::MarkChanged::Yes);
    ChannelListModel model(m_document, Band::Uhf);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 120);
    // Undo brings back 140 UHF channels, so the table grows to 140 + 10 = 150 rows. Row 149 is
    // then the last one, PMS5H.
    m_document.undoStack()->undo();
    QCOMPARE(model.rowCount(), 150);
    QCOMPARE(model.headerData(149, Qt::Vertical).toString(), QStringLiteral("PMS5H"));
}

// Runs the tests without a GUI application, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestChannelListModel)
#include "tst_channel_list_model.moc"
