/*
 * Checks the in-memory clone image of 8192 bytes and what is built on it: word access, the memory
 * split, channel offsets, byte copies, the file encoding and the hex dump. Most tests start from a
 * blank image, write a few bytes through one function and read them back through another, so the
 * expected bytes fix the layout itself. The tests share no image.
 */
#include "image/clone_image.h"
#include "image/image_dump.h"
#include "image/image_file_format.h"

#include <QtTest>

class TestCloneImage : public QObject {
    Q_OBJECT
private slots:
    void wordsAreLittleEndian();
    void divideWordsForHundredAndForty();
    void channelRecordOffset_data();
    void channelRecordOffset();
    void validDivide_data();
    void validDivide();
    void accessOutsideTheImageIsHarmless();
    void copyRunsInAscendingOrder();
    void fileFormatComplementsEveryByte();
    void fileFormatRefusesWrongLengths_data();
    void fileFormatRefusesWrongLengths();
    void dumpLines();
};

void TestCloneImage::wordsAreLittleEndian() {
    CloneImage image;
    image.setWord(10, 0x1234);
    image.setDword(20, 145000000);
    QCOMPARE(image.bytes(10, 2), QByteArray::fromHex("3412"));
    // 145000000 is 0x08A48640, stored lowest byte first.
    QCOMPARE(image.bytes(20, 4), QByteArray::fromHex("4086a408"));
    QCOMPARE(image.word(10), quint16(0x1234));
    QCOMPARE(image.dword(20), quint32(145000000));
}

void TestCloneImage::divideWordsForHundredAndForty() {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    // As little-endian words: 100, 110, 140, 150, 110. The second and fifth both hold the VHF
    // count plus its ten PMS channels.
    QCOMPARE(image.bytes(256, 10), QByteArray::fromHex("64006e008c0096006e00"));
    QCOMPARE(GetMemoryDivide(image).vhf, 100);
    QCOMPARE(GetMemoryDivide(image).uhf, 140);
    QCOMPARE(RegularChannels(image, Band::Vhf), 100);
    QCOMPARE(RegularChannels(image, Band::Uhf), 140);
    // The last channel counts the ten PMS channels, numbered on from the regular ones of the same
    // band: VHF 101 to 110 and UHF 141 to 150 here.
    QCOMPARE(LastChannel(image, Band::Vhf), 110);
    QCOMPARE(LastChannel(image, Band::Uhf), 150);
}

void TestCloneImage::channelRecordOffset_data() {
    QTest::addColumn<int>("vhfCount");
    QTest::addColumn<bool>("uhf");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("offset");
    QTest::newRow("100/140 VHF 1") << 100 << false << 1 << 800;
    QTest::newRow("100/140 VHF 100") << 100 << false << 100 << 3374;
    QTest::newRow("100/140 VHF PMS1L") << 100 << false << 101 << 3400;
    QTest::newRow("100/140 VHF PMS5H") << 100 << false << 110 << 3634;
    // UHF 1 follows 100 regular and ten PMS channels of VHF, so it is record 111, at 800 + 110 *
    // 26 = 3660.
    QTest::newRow("100/140 UHF 1") << 100 << true << 1 << 3660;
    QTest::newRow("100/140 UHF 140") << 100 << true << 140 << 7274;
    QTest::newRow("100/140 UHF PMS5H") << 100 << true << 150 << 7534;
    QTest::newRow("1/239 VHF PMS1L") << 1 << false << 2 << 826;
    QTest::newRow("1/239 UHF 1") << 1 << true << 1 << 1086;
    QTest::newRow("239/1 VHF PMS1L") << 239 << false << 240 << 7014;
    QTest::newRow("239/1 UHF 1") << 239 << true << 1 << 7274;
    QTest::newRow("239/1 UHF PMS1L") << 239 << true << 2 << 7300;
}

void TestCloneImage::channelRecordOffset() {
    QFETCH(int, vhfCount);
    QFETCH(bool, uhf);
    QFETCH(int, channel);
    QFETCH(int, offset);
    CloneImage image;
    SetMemoryDivide(image, vhfCount, 240 - vhfCount);
    QCOMPARE(ChannelRecordOffset(image, uhf ? Band::Uhf : Band::Vhf, channel), offset);
}

void TestCloneImage::validDivide_data() {
    QTest::addColumn<int>("vhf");
    QTest::addColumn<int>("uhf");
    QTest::addColumn<int>("lastVhfRecord");
    QTest::addColumn<bool>("valid");
    QTest::newRow("120/120") << 120 << 120 << 130 << true;
    QTest::newRow("1/239") << 1 << 239 << 11 << true;
    QTest::newRow("239/1") << 239 << 1 << 249 << true;
    QTest::newRow("blank image") << 0 << 0 << 0 << false;
    // The sum is 240 and the last record matches, so the zero count alone makes this split
    // invalid. Both bands need at least one regular channel.
    QTest::newRow("0/240") << 0 << 240 << 10 << false;
    QTest::newRow("240/0") << 240 << 0 << 250 << false;
    QTest::newRow("sum 241") << 120 << 121 << 130 << false;
    // The counts are fine, but 120 VHF channels and ten PMS channels must end at record 130.
    QTest::newRow("last record disagrees") << 120 << 120 << 131 << false;
    QTest::newRow("huge counts") << 0xFFFF << 0xFFFF << 0xFFFF << false;
}

void TestCloneImage::validDivide() {
    QFETCH(int, vhf);
    QFETCH(int, uhf);
    QFETCH(int, lastVhfRecord);
    QFETCH(bool, valid);
    CloneImage image;
    SetMemoryDivide(image, vhf, uhf);
    // Written after SetMemoryDivide, which stores a matching last record itself; the other order
    // would hide the disagreement.
    image.setWord(MemoryMap::kDivideLastVhfRecord, quint16(lastVhfRecord));
    QCOMPARE(IsValidMemoryDivide(image), valid);
}

void TestCloneImage::accessOutsideTheImageIsHarmless() {
    CloneImage image;
    image.setWord(MemoryMap::kDivideLastVhfRecord, 0xFFFF);
    const int offset = ChannelRecordOffset(image, Band::Uhf, 0xFFFF);
    // The offset is not clamped to the image, so the range checks have to sit in the accessors
    // tested below.
    QVERIFY(offset >= CloneImage::kSize);
    const CloneImage before = image;
    image.setDword(offset, 0xFFFFFFFF);
    // Two of the eight bytes fall inside the image and are stored; the other six are dropped.
    image.setBytes(CloneImage::kSize - 2, QByteArray(8, 'x'));
    QCOMPARE(image.dword(offset), quint32(0));
    QCOMPARE(image.byte(-1), quint8(0));
    // Reading across the end pads with zeros up to the wanted length. The explicit 4 is needed
    // because the literal contains null bytes.
    QCOMPARE(image.bytes(CloneImage::kSize - 2, 4), QByteArray("xx\0\0", 4));
    // Puts the two stored bytes back, so the comparison shows that no other byte was touched.
    image.setBytes(CloneImage::kSize - 2, before.bytes(CloneImage::kSize - 2, 2));
    QVERIFY(image == before);
}

void TestCloneImage::copyRunsInAscendingOrder() {
    CloneImage image;
    image.setBytes(100, QByteArray::fromHex("0102030405"));
    // Byte 100 goes to 101, which is then read for 102, and so on. A copy that allowed for the
    // overlap would give 0101020304.
    CopyImageBytes(image, 100, 101, 4);  // overlapping: the first byte spreads
    QCOMPARE(image.bytes(100, 5), QByteArray::fromHex("0101010101"));
    CopyImageBytes(image, 100, 200, 0);
    QCOMPARE(image.byte(200), quint8(0));
}

void TestCloneImage::fileFormatComplementsEveryByte() {
    CloneImage image;
    image.setBytes(0, QByteArray::fromHex("0012ff"));
    image.setByte(8191, 0x5A);
    const QByteArray file = EncodeImageFile(image);
    QCOMPARE(file.size(), 8192);
    QCOMPARE(file.left(3), QByteArray::fromHex("ffed00"));
    QCOMPARE(quint8(file[8191]), quint8(0xA5));
    QVERIFY(DecodeImageFile(file) == image);
    // A file full of 0xFF decodes to a blank image, since the complement of 0xFF is 0.
    QVERIFY(*DecodeImageFile(QByteArray(8192, char(0xFF))) == CloneImage());
}

void TestCloneImage::fileFormatRefusesWrongLengths_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("8191") << 8191;
    QTest::newRow("8193") << 8193;
}

void TestCloneImage::fileFormatRefusesWrongLengths() {
    QFETCH(int, size);
    QVERIFY(!DecodeImageFile(QByteArray(size, '\0')));
}

void TestCloneImage::dumpLines() {
    CloneImage image;
    image.setByte(0x21, 10);
    image.setByte(8191, 0xAB);
    const QStringList lines = ImageDumpLines(image);
    // 8192 bytes at 16 per line make 512 lines, the last one starting at 0x1FF0, or 8176.
    QCOMPARE(lines.size(), 512);
    QCOMPARE(lines[0], QStringLiteral("0000 : 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    QCOMPARE(lines[2], QStringLiteral("0020 : 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    QCOMPARE(lines[511], QStringLiteral("1FF0 : 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 AB"));
}

QTEST_GUILESS_MAIN(TestCloneImage)
#include "tst_clone_image.moc"
