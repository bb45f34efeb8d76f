/*
 * Checks the texts of a channel row from the parts up: single code values, the shift column,
 * channel labels, and finally the ten cells of a whole row. Each _data function fills a table that
 * QtTest feeds, row by row, to the test of the same name. The last test stores its values in an
 * image through the codec's setters and reads them back as text, so it covers the codec and the
 * texts together.
 */
#include "image/record_codec.h"
#include "text/channel_row.h"
#include "text/code_texts.h"

#include <QtTest>

namespace {
using TextOf = QString (*)(int);
}  // namespace

// QtTest keeps column values in variants, so the pointer type has to be registered, and the macro
// must stand outside any namespace.
Q_DECLARE_METATYPE(TextOf)

class TestChannelRow : public QObject {
    Q_OBJECT
private slots:
    void codeTexts_data();
    void codeTexts();
    void shiftText_data();
    void shiftText();
    void labels_data();
    void labels();
    void rowTexts_data();
    void rowTexts();
};

void TestChannelRow::codeTexts_data() {
    QTest::addColumn<TextOf>("textOf");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The cast gives the value exactly the column's type; a bare function name would not match it.
    // This is the one step text expected with a capital K.
    QTest::newRow("step 0, capital K") << TextOf(StepText) << 0 << "5KHz";
    QTest::newRow("step 2") << TextOf(StepText) << 2 << "12.5kHz";
    QTest::newRow("step 6") << TextOf(StepText) << 6 << "50kHz";
    // A code beyond the known ones is shown as a question mark and its number, so a damaged image
    // still yields readable text.
    QTest::newRow("step 7") << TextOf(StepText) << 7 << "?7";
    QTest::newRow("step 15") << TextOf(StepText) << 15 << "?15";
    QTest::newRow("tone 0") << TextOf(ToneModeText) << 0 << "OFF";
    QTest::newRow("tone 2") << TextOf(ToneModeText) << 2 << "ENC+DEC";
    QTest::newRow("tone 4") << TextOf(ToneModeText) << 4 << "DCS";
    QTest::newRow("tone 9") << TextOf(ToneModeText) << 9 << "?9";
    QTest::newRow("CTCSS 0") << TextOf(CtcssText) << 0 << "67.0";
    QTest::newRow("CTCSS 12") << TextOf(CtcssText) << 12 << "100.0";
    QTest::newRow("CTCSS 43") << TextOf(CtcssText) << 43 << "218.1";
    // Entries near the middle and at both ends of the table would reveal a missing or swapped
    // tone.
    QTest::newRow("CTCSS 49") << TextOf(CtcssText) << 49 << "254.1";
    QTest::newRow("CTCSS 50") << TextOf(CtcssText) << 50 << "?50";
    QTest::newRow("DCS 0") << TextOf(DcsText) << 0 << "023";
    QTest::newRow("DCS 51") << TextOf(DcsText) << 51 << "306";
    QTest::newRow("DCS 103") << TextOf(DcsText) << 103 << "754";
    QTest::newRow("DCS 104") << TextOf(DcsText) << 104 << "?104";
    QTest::newRow("DCS 200") << TextOf(DcsText) << 200 << "?200";
    QTest::newRow("power 1") << TextOf(TxPowerText) << 1 << "MID2";
    QTest::newRow("power 3") << TextOf(TxPowerText) << 3 << "HIGH";
    QTest::newRow("power 4") << TextOf(TxPowerText) << 4 << "?4";
    QTest::newRow("skip 0") << TextOf(SkipText) << 0 << "OFF";
    QTest::newRow("skip 1") << TextOf(SkipText) << 1 << "Skip";
    QTest::newRow("packet 0") << TextOf(PacketText) << 0 << "1200bps";
    QTest::newRow("packet 1") << TextOf(PacketText) << 1 << "9600bps";
    QTest::newRow("packet 2") << TextOf(PacketText) << 2 << "?2";
    QTest::newRow("status 1") << TextOf(ChannelStatusText) << 1 << "Masked";
    // A negative code must take the unknown path too, not index before the table.
    QTest::newRow("negative code") << TextOf(StepText) << -1 << "?-1";
}

void TestChannelRow::codeTexts() {
    QFETCH(TextOf, textOf);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(textOf(code), text);
}

void TestChannelRow::shiftText_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("text");
    // The column is qint64 and QtTest wants the exact type, so a plain int would be rejected. With
    // no shift the stored offset is ignored.
    QTest::newRow("none") << 0 << qint64(600000) << "None";
    QTest::newRow("plus 600 kHz") << 1 << qint64(600000) << "+0.60";
    QTest::newRow("minus 5 MHz") << 2 << qint64(5000000) << "-5.00";
    QTest::newRow("split shows Tx") << 3 << qint64(600000) << "435.0000";
    // Unlike the code texts above, an unknown direction gives an empty text, not a question mark.
    QTest::newRow("unknown code") << 4 << qint64(600000) << "";
}

void TestChannelRow::shiftText() {
    QFETCH(int, direction);
    QFETCH(qint64, offset);
    QFETCH(QString, text);
    // The Tx frequency is the same for every row, so it may show up only in the split one.
    QCOMPARE(ShiftText(OffsetDirectionCode(direction), offset, 435000000), text);
}

void TestChannelRow::labels_data() {
    QTest::addColumn<int>("regular");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("label");
    QTest::newRow("first") << 100 << 1 << "1";
    QTest::newRow("last regular") << 100 << 100 << "100";
    QTest::newRow("PMS1L") << 100 << 101 << "PMS1L";
    QTest::newRow("PMS1H") << 100 << 102 << "PMS1H";
    // Beyond the regular channels the labels run in pairs, L before H. With 1 regular channel,
    // channel 6 is the fifth beyond, which makes it the L of the third pair.
    QTest::newRow("PMS3L") << 1 << 6 << "PMS3L";
    // With 239 regular channels, channel 247 is the eighth beyond, the H of the fourth pair.
    QTest::newRow("PMS4H") << 239 << 247 << "PMS4H";
    QTest::newRow("PMS5H") << 100 << 110 << "PMS5H";
}

void TestChannelRow::labels() {
    QFETCH(int, regular);
    QFETCH(int, channel);
    QFETCH(QString, label);
    QCOMPARE(ChannelLabel(regular, channel), label);
}

void TestChannelRow::rowTexts_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("tagDisplay");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("texts");
    // The tag is stored below as "abc" but expected in capitals and padded to six characters. Skip
    // and packet speed are not set by the test, so "OFF" and "1200bps" come from a fresh image.
    const QStringList used{"ABC   ", "145.5000", "-0.60", "25kHz", "ENC+DEC",
                           "100.0",  "023",      "HIGH",  "OFF",   "1200bps"};
    QStringList hidden = used;
    // Turning the tag display off empties the first cell only.
    hidden[0] = QString();
    QStringList split = used;
    split[2] = QStringLiteral("435.0000");
    QTest::newRow("used") << 0 << 1 << 2 << used;
    // A masked channel keeps the same texts as a used one.
    QTest::newRow("masked") << 1 << 1 << 2 << used;
    QTest::newRow("tag hidden") << 0 << 0 << 2 << hidden;
    QTest::newRow("split") << 0 << 1 << 3 << split;
    // An open channel shows dashes in all ten cells, although its record holds the same values as
    // the others.
    QTest::newRow("open") << 2 << 1 << 2 << QStringList(10, "---");
}

void TestChannelRow::rowTexts() {
    QFETCH(int, status);
    QFETCH(int, tagDisplay);
    QFETCH(int, direction);
    QFETCH(QStringList, texts);
    CloneImage image;
    // The divide is set before the record is looked up, since ChannelRecord takes the image as
    // well as the band and channel.
    SetMemoryDivide(image, 100, 140);
    const Band band = Band::Uhf;
    // Channel 150 is the tenth beyond the band's 140 regular channels, so the row is also tested
    // outside the regular range.
    const int channel = 150;
    const RecordRef record = ChannelRecord(image, band, channel);
    SetChannelStatus(image, record, ChannelStatusCode(status));
    SetTag(image, record, "abc");
    SetTagDisplay(image, record, tagDisplay);
    SetRxFrequency(image, record, 145500000);
    // Differs from the Rx frequency, so a mix-up of the two would show.
    SetTxFrequency(image, record, 435000000);
    SetOffsetDirection(image, record, OffsetDirectionCode(direction));
    SetRepeaterOffset(image, record, 600000);
    SetRxStep(image, record, StepCode::k25kHz);
    // Differs from the Rx step as well: the row must show 25kHz, not this one.
    SetTxStep(image, record, StepCode::k10kHz);
    SetToneMode(image, record, ToneModeCode::EncDec);
    SetCtcssIndex(image, record, 12);
    SetDcsIndex(image, record, 0);
    SetTxPower(image, record, TxPowerCode::High);
    QCOMPARE(ChannelRowTexts(image, band, channel), texts);
}

QTEST_GUILESS_MAIN(TestChannelRow)
#include "tst_channel_row.moc"
