/*
 * Checks the text lines ImageDifferences gives for two radio images. The tests that make a change
 * start from radio(), edit a copy through the codec setters or by raw bytes, and pass both images
 * in. Where the edit is small the whole list must match, order included, so an extra line fails as
 * much as a missing one. After a new memory split, chosen lines are looked for instead.
 */
#include "image/dtmf_codec.h"
#include "image/record_codec.h"
#include "image/record_codes.h"
#include "image/settings_codec.h"
#include "text/field_catalogue.h"
#include "text/image_diff.h"

#include <QtTest>

namespace {
CloneImage radio() {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    RecordValues values;
    values.rxFrequency = values.txFrequency = 145500000;
    values.tag = "ABC";
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 12), values);
    SetDtmfMemory(image, "12", 2);
    return image;
}

int channelByte(const CloneImage &image, Band band, int channel, int byte) {
    return ChannelRecord(image, band, channel).base + byte;
}
}  // namespace

class TestImageDiff : public QObject {
    Q_OBJECT
private slots:
    void equalImagesHaveNoDifferences();
    void fieldsByName_data();
    void fieldsByName();
    void bytesNoFieldCovers();
    void aNewSplitComparesChannelsByLabel();
};

void TestImageDiff::equalImagesHaveNoDifferences() {
    QVERIFY(ImageDifferences(radio(), radio()).isEmpty());
}

void TestImageDiff::fieldsByName_data() {
    // The number picks the edit in the switch of fieldsByName(), so a new row needs a case of its
    // own. Without one the two images stay equal and the expected lines do not come.
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("channel frequency")
        << 0 << QStringList{"VHF Ch 12 Rx Frequency: 145.5000 -> 145.5250"};
    QTest::newRow("setting") << 1 << QStringList{"Common APO: OFF -> 1.0H"};
    QTest::newRow("DTMF memory") << 2 << QStringList{"DTMF CH-03: 12 -> 12AB"};
    QTest::newRow("per-band setting") << 3 << QStringList{"UHF RF SQL: OFF -> S-5"};
    // The tag is empty before the edit, which leaves two spaces in front of the arrow.
    QTest::newRow("PMS tag, without its padding") << 4 << QStringList{"UHF PMS5H Tag:  -> ??"};
    QTest::newRow("two fields of a VFO")
        << 5 << QStringList{"VHF VFO Tone Mode: OFF -> DCS", "VHF VFO DCS: 023 -> 754"};
    QTest::newRow("names as the windows show them")
        << 6
        << QStringList{"VHF Ch 12 Tag: ABC -> XY", "VHF Ch 12 Offset Direction: None -> Minus",
                       "VHF Ch 12 AM: OFF -> ON", "VHF Ch 12 Tx Power: LOW -> HIGH"};
}

void TestImageDiff::fieldsByName() {
    QFETCH(int, change);
    QFETCH(QStringList, lines);
    const CloneImage before = radio();
    CloneImage after = before;
    switch (change) {
        case 0:
            SetRxFrequency(after, ChannelRecord(after, Band::Vhf, 12), 145525000);
            break;
        case 1:
            SetApo(after, 2);
            break;
        case 2:
            // Index 2 counts from zero, hence CH-03 in the row, and the small letters are expected
            // back as capitals.
            SetDtmfMemory(after, "12ab", 2);
            break;
        case 3:
            SetRfSql(after, Band::Uhf, 2);
            break;
        case 4:
            // With 140 UHF channels in radio(), number 150 is the tenth past them, which the row
            // expects as PMS5H. Another split there would change this label.
            SetTag(after, ChannelRecord(after, Band::Uhf, 150), "??");
            break;
        case 5:
            SetToneMode(after, VfoRecord(Band::Vhf), ToneModeCode::Dcs);
            // The value is an index and not the code itself: the row expects 103 to read as 754.
            SetDcsIndex(after, VfoRecord(Band::Vhf), 103);
            break;
        case 6: {
            const RecordRef channel = ChannelRecord(after, Band::Vhf, 12);
            SetTag(after, channel, "XY");
            SetOffsetDirection(after, channel, OffsetDirectionCode::Minus);
            SetAmReceive(after, channel, 1);
            SetTxPower(after, channel, TxPowerCode::High);
            break;
        }
    }
    QCOMPARE(ImageDifferences(before, after), lines);
}

void TestImageDiff::bytesNoFieldCovers() {
    const CloneImage before = radio();
    CloneImage after = before;
    after.setByte(0x01A3, 0x34);  // nothing lives there
    // Byte 17 of a channel record is not used; its tag reads to the first
    // byte outside the tag characters, so the bytes after that are no field's.
    after.setByte(channelByte(after, Band::Vhf, 12, 17), 0xAB);
    // The second address is worked out from the record's base, then written as four capital hex
    // digits with leading zeros, the form the list is expected to use.
    QCOMPARE(ImageDifferences(before, after),
             (QStringList{"byte 0x01A3: 00 -> 34",
                          QStringLiteral("byte 0x%1: 00 -> AB")
                              .arg(QString::number(channelByte(after, Band::Vhf, 12, 17), 16)
                                       .toUpper()
                                       .rightJustified(4, '0'))}));
}

void TestImageDiff::aNewSplitComparesChannelsByLabel() {
    const CloneImage before = radio();
    CloneImage after = before;
    SetMemoryDivide(after, 101, 139);
    const QStringList lines = ImageDifferences(before, after);
    // One channel changes sides: VHF grows from 100 to 101 and UHF shrinks from 140 to 139. VHF
    // 101 therefore exists only after the edit and UHF 140 only before it, and the side without
    // the channel reads "none".
    QVERIFY(lines.contains("Memory Divide VHF channels: 100 -> 101"));
    QVERIFY(lines.contains("VHF Ch 101 Status: none -> Open"));
    QVERIFY(lines.contains("UHF Ch 140 Rx Frequency: 0.0000 -> none"));
    QVERIFY(!lines.contains("VHF Ch 12 Rx Frequency: 145.5000 -> 145.5000"));
}

QTEST_GUILESS_MAIN(TestImageDiff)
#include "tst_image_diff.moc"
