/*
 * Checks copying of channel records inside a clone image and moving them when the 240 regular
 * channels are split anew between VHF and UHF. The helpers build an image whose records can be
 * told apart, work out the wanted result from an untouched copy, and name the first byte that
 * differs. The channel area holds the VHF channels, ten VHF PMS channels, the UHF channels and ten
 * UHF PMS channels, in that order, so a new split shifts what lies between the first and the last
 * group. Further tests cover refused splits and the report of lost and created channels.
 */
#include "image/channel_records.h"
#include "image/record_codec.h"

#include <QtTest>

// The record moves and the re-partition of the channel area, checked byte
// for byte against where each channel must end up.

namespace {
constexpr int kRecordSize = 26;

// Records count from 1: record 1 starts at 800 and record 260 at 800 + 259 * 26 = 7534, so the
// area ends before byte 7560.
int recordOffset(int record) {
    return 800 + (record - 1) * kRecordSize;
}

QByteArray record(const CloneImage &image, int index) {
    return image.bytes(recordOffset(index), kRecordSize);
}

// Every byte tells where it came from: the channel records carry their
// record number in their first two bytes, the VFO slots have every status,
// skip and tag bit set, and the bytes around the channel area a pattern.
CloneImage filled(int vhfCount) {
    CloneImage image;
    // The pattern covers the whole image first; the records, the two VFO status bytes and the
    // split words then overwrite their parts of it. Filling it in later would destroy them.
    for (int offset = 0; offset < CloneImage::kSize; ++offset)
        image.setByte(offset, quint8(offset * 7 + 3));
    for (int r = 1; r <= 260; ++r) {
        // One byte cannot number 260 records: 1 and 257 share the low byte 0x01 and differ in the
        // second, 0x00 against 0x01.
        for (int i = 0; i < kRecordSize; ++i)
            image.setByte(recordOffset(r) + i, quint8(i < 2 ? r >> (8 * i) : r * 13 + i));
    }
    image.setByte(576, 0xFF);
    image.setByte(608, 0xE7);
    SetMemoryDivide(image, vhfCount, 240 - vhfCount);
    return image;
}

// A new channel: the VFO slot's first 26 bytes, Open, no scan skip, no tag.
QByteArray fromVfo(const CloneImage &image, Band band) {
    QByteArray bytes = image.bytes(band == Band::Vhf ? 576 : 608, kRecordSize);
    // The mask 0x1D clears bits 7, 6, 5 and 1 and keeps the others: 0xFF becomes 0x1D and 0xE7
    // becomes 0x05.
    bytes[0] = char(quint8(bytes[0]) & 0x1D);
    return bytes;
}

// Where every channel of `before` lands under a split of `vhfCount`, built
// channel by channel: the channels that fit keep their data, the PMS
// channels keep theirs, the added ones come from the VFO.
CloneImage expectedAfter(const CloneImage &before, int vhfCount) {
    const MemoryDivide old = GetMemoryDivide(before);
    const int uhfCount = 240 - vhfCount;
    // Starting from a copy means that any byte not placed below is expected to stay as it was,
    // which includes everything outside the channel area.
    CloneImage expected = before;
    SetMemoryDivide(expected, vhfCount, uhfCount);
    // Writes go to the expected image while reads come from `before`, so overlapping source and
    // destination records cannot disturb each other here.
    const auto place = [&expected](int newRecord, const QByteArray &bytes) {
        expected.setBytes(recordOffset(newRecord), bytes);
    };
    for (int c = 1; c <= vhfCount; ++c)
        place(c, c <= old.vhf ? record(before, c) : fromVfo(before, Band::Vhf));
    // The VHF PMS channels follow directly on the last regular VHF channel, so they shift by the
    // change in the VHF count: from 120 to 130, record 121 goes to 131.
    for (int k = 1; k <= 10; ++k)
        place(vhfCount + k, record(before, old.vhf + k));
    for (int c = 1; c <= uhfCount; ++c)
        place(vhfCount + 10 + c,
              c <= old.uhf ? record(before, old.vhf + 10 + c) : fromVfo(before, Band::Uhf));
    // The UHF PMS channels need no step of their own: the counts add up to 240, so with the ten
    // VHF PMS channels before them they stay in records 251 to 260 under every split.
    return expected;
}

// Returns a null string when the images match, so comparing with QString() prints the differing
// byte on failure. Record 0 in the text means that the byte lies outside the channel area.
QString firstDifference(const CloneImage &actual, const CloneImage &expected) {
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        if (actual.byte(offset) != expected.byte(offset))
            return QStringLiteral("byte %1 (record %2) is %3, expected %4")
                .arg(offset)
                .arg(offset >= 800 && offset < 7560 ? (offset - 800) / kRecordSize + 1 : 0)
                .arg(actual.byte(offset))
                .arg(expected.byte(offset));
    }
    return QString();
}

// Records A, B, C as 1, 2, 3 and what a copy of two records leaves there.
QString copied(void (*copy)(CloneImage &, int, int, int), int source, int destination, int count) {
    // The image needs no valid split, because the copy functions take plain record numbers.
    CloneImage image;
    for (int r = 1; r <= 3; ++r)
        image.setBytes(recordOffset(r), QByteArray(kRecordSize, char('A' + r - 1)));
    copy(image, source, destination, count);
    QString letters;
    for (int r = 1; r <= 3; ++r)
        letters += QChar(record(image, r).at(0));
    return letters;
}
}  // namespace

class TestChannelRecords : public QObject {
    Q_OBJECT
private slots:
    void copyOrder_data();
    void copyOrder();
    void reDivide_data();
    void reDivide();
    void growingVhfByTen();
    void shrinkingVhfByTwenty();
    void newChannelsFromTheVfo();
    void refusesInvalidSplits_data();
    void refusesInvalidSplits();
    void effect_data();
    void effect();
};

void TestChannelRecords::copyOrder_data() {
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("records");
    QTest::newRow("forward down") << false << 2 << 1 << 2 << "BCC";
    // Record 1 goes to 2 first, and that copy then goes on to 3, so B is lost. Moving up over an
    // overlap needs the backward copy, which gives AAB; moving down needs the forward copy.
    QTest::newRow("forward up repeats the first record") << false << 1 << 2 << 2 << "AAA";
    QTest::newRow("backward up") << true << 1 << 2 << 2 << "AAB";
    QTest::newRow("backward down repeats the last record") << true << 2 << 1 << 2 << "CCC";
    QTest::newRow("forward, count 0") << false << 1 << 2 << 0 << "ABC";
    QTest::newRow("backward, count 0") << true << 1 << 2 << 0 << "ABC";
    QTest::newRow("forward onto itself") << false << 1 << 1 << 3 << "ABC";
    QTest::newRow("backward onto itself") << true << 1 << 1 << 3 << "ABC";
}

void TestChannelRecords::copyOrder() {
    QFETCH(bool, backward);
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(int, count);
    QFETCH(QString, records);
    QCOMPARE(
        copied(backward ? CopyRecordsBackward : CopyRecordsForward, source, destination, count),
        records);
}

void TestChannelRecords::reDivide_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("120 to 130") << 120 << 130;
    QTest::newRow("120 to 100") << 120 << 100;
    QTest::newRow("unchanged") << 120 << 120;
    QTest::newRow("by one up") << 100 << 101;
    QTest::newRow("by one down") << 101 << 100;
    // The extremes move the ten VHF PMS channels across nearly the whole area: from records 2 to
    // 11 up to 240 to 249, and back in the next row.
    QTest::newRow("1 to 239") << 1 << 239;
    QTest::newRow("239 to 1") << 239 << 1;
    QTest::newRow("239 to 238") << 239 << 238;
    QTest::newRow("2 to 1") << 2 << 1;
}

void TestChannelRecords::reDivide() {
    QFETCH(int, from);
    QFETCH(int, to);
    const CloneImage before = filled(from);
    CloneImage image = before;
    QVERIFY(ReDivideMemory(image, to, 240 - to));
    QCOMPARE(firstDifference(image, expectedAfter(before, to)), QString());
    QVERIFY(IsValidMemoryDivide(image));
}

void TestChannelRecords::growingVhfByTen() {
    const CloneImage before = filled(120);
    CloneImage image = before;
    QVERIFY(ReDivideMemory(image, 130, 110));
    // Five little-endian words: 130 VHF channels, 140 as the last VHF record, 110 UHF channels,
    // 120 with the UHF PMS channels, and 140 again.
    QCOMPARE(image.bytes(256, 10), QByteArray::fromHex("82008c006e0078008c00"));
    for (int r = 1; r <= 120; ++r)
        QCOMPARE(record(image, r), record(before, r));
    for (int r = 121; r <= 130; ++r)
        QCOMPARE(record(image, r), fromVfo(before, Band::Vhf));
    for (int r = 131; r <= 140; ++r)  // the VHF PMS channels
        QCOMPARE(record(image, r), record(before, r - 10));
    for (int r = 141; r <= 250; ++r)  // UHF channels 1..110; 111..120 are gone
        QCOMPARE(record(image, r), record(before, r - 10));
    // The 260 bytes are the ten UHF PMS records, 251 to 260, which stay in place.
    QCOMPARE(image.bytes(recordOffset(251), 260), before.bytes(recordOffset(251), 260));
}

void TestChannelRecords::shrinkingVhfByTwenty() {
    const CloneImage before = filled(120);
    CloneImage image = before;
    QVERIFY(ReDivideMemory(image, 100, 140));
    QCOMPARE(image.bytes(256, 10), QByteArray::fromHex("64006e008c0096006e00"));
    for (int r = 101; r <= 110; ++r)  // the VHF PMS channels; 101..120 are gone
        QCOMPARE(record(image, r), record(before, r + 20));
    // UHF channel 1 moves from record 131 to 111, since the VHF part in front of it is 20 records
    // shorter.
    for (int r = 111; r <= 230; ++r)  // UHF channels 1..120
        QCOMPARE(record(image, r), record(before, r + 20));
    for (int r = 231; r <= 250; ++r)
        QCOMPARE(record(image, r), fromVfo(before, Band::Uhf));
    QCOMPARE(image.bytes(recordOffset(251), 260), before.bytes(recordOffset(251), 260));
}

void TestChannelRecords::newChannelsFromTheVfo() {
    CloneImage image = filled(120);
    RecordValues vfo;
    vfo.rxFrequency = vfo.txFrequency = 145000000;
    WriteRecord(image, VfoRecord(Band::Vhf), vfo);
    // Set after WriteRecord so that the status byte is exactly 0xE3, whatever the write left
    // there. Masked with 0x1D it gives the 0x01 expected below.
    image.setByte(576, 0xE3);  // status bits, skip and tag display all set
    image.setBytes(576 + 18, "VFO   ");
    QVERIFY(ReDivideMemory(image, 121, 119));
    // VHF channel 121 takes record 121, which held the first VHF PMS channel under the old split;
    // that one has to be moved away before the new channel is written.
    const RecordRef created = ChannelRecord(image, Band::Vhf, 121);
    QCOMPARE(GetChannelStatus(image, created), ChannelStatusCode::Open);
    QCOMPARE(GetScanSkip(image, created), 0);
    QCOMPARE(GetTagDisplay(image, created), 0);
    QCOMPARE(image.byte(created.base), quint8(0x01));
    QCOMPARE(GetRxFrequency(image, created), qint64(145000000));
    // The tag comes along with the rest of the slot's first 26 bytes.
    QCOMPARE(GetTag(image, created), QString("VFO   "));
    QCOMPARE(image.bytes(created.base + 17, 9), image.bytes(576 + 17, 9));
}

void TestChannelRecords::refusesInvalidSplits_data() {
    QTest::addColumn<int>("oldVhf");
    QTest::addColumn<int>("oldUhf");
    QTest::addColumn<int>("newVhf");
    QTest::addColumn<int>("newUhf");
    QTest::newRow("old counts beyond 240") << 200 << 140 << 120 << 120;
    QTest::newRow("old VHF count 0") << 0 << 240 << 120 << 120;
    QTest::newRow("new VHF count 0") << 120 << 120 << 0 << 240;
    QTest::newRow("new VHF count 240") << 120 << 120 << 240 << 0;
    QTest::newRow("new counts short of 240") << 120 << 120 << 120 << 119;
}

void TestChannelRecords::refusesInvalidSplits() {
    QFETCH(int, oldVhf);
    QFETCH(int, oldUhf);
    QFETCH(int, newVhf);
    QFETCH(int, newUhf);
    CloneImage image = filled(120);
    // Replaces just the split words, so the stored counts can be invalid while the records stay
    // intact. The copy is taken afterwards, because a refused split must leave these bad words
    // alone too.
    SetMemoryDivide(image, oldVhf, oldUhf);
    const CloneImage before = image;
    QVERIFY(!ReDivideMemory(image, newVhf, newUhf));
    QCOMPARE(firstDifference(image, before), QString());
}

void TestChannelRecords::effect_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QString>("created");
    QTest::newRow("VHF grows") << 120 << 130 << "UHF 111-120"
                               << "VHF 121-130";
    QTest::newRow("VHF shrinks") << 120 << 100 << "VHF 101-120"
                                 << "UHF 121-140";
    QTest::newRow("unchanged") << 120 << 120 << ""
                               << "";
    // A single channel is a span with equal ends. UHF grows from 1 to 2 channels, so the created
    // one is UHF 2.
    QTest::newRow("by one") << 239 << 238 << "VHF 239-239"
                            << "UHF 2-2";
}

void TestChannelRecords::effect() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, lost);
    QFETCH(QString, created);
    const auto text = [](const ChannelSpan &span) {
        return span.isEmpty() ? QString()
                              : QStringLiteral("%1 %2-%3")
                                    .arg(QLatin1String(BandName(span.band)))
                                    .arg(span.first)
                                    .arg(span.last);
    };
    // Works from the two splits alone, without an image, so the effect can be told before anything
    // is moved.
    const DivideEffect effect = MemoryDivideEffect({from, 240 - from}, {to, 240 - to});
    QCOMPARE(text(effect.lost), lost);
    QCOMPARE(text(effect.created), created);
}

QTEST_GUILESS_MAIN(TestChannelRecords)
#include "tst_channel_records.moc"
