/*
 * Checks how PrepareUpload changes a clone image: each row sets one byte and tells what it must
 * become, and all rows also check the copied 32-byte blocks and the words from 298 to 302.
 */
#include "image/upload_fixup.h"

#include <QtTest>

class TestUploadFixup : public QObject {
    Q_OBJECT
private slots:
    void prepareUpload_data();
    void prepareUpload();
};

void TestUploadFixup::prepareUpload_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint8>("before");
    QTest::addColumn<quint8>("after");
    // In bytes 290 and 291 bit 7 is kept and the lower seven become 0x21: 0xFF gives 0x80 | 0x21 =
    // 0xA1.
    QTest::newRow("290 all set") << 290 << quint8(0xFF) << quint8(0xA1);
    QTest::newRow("290 clear") << 290 << quint8(0x00) << quint8(0x21);
    QTest::newRow("291 bit 7 kept") << 291 << quint8(0x9E) << quint8(0xA1);
    QTest::newRow("266") << 266 << quint8(0x55) << quint8(0);
    QTest::newRow("267") << 267 << quint8(0x55) << quint8(0);
    QTest::newRow("296 word low") << 296 << quint8(0x77) << quint8(1);
    QTest::newRow("303 word high") << 303 << quint8(0x77) << quint8(0);
    QTest::newRow("387") << 387 << quint8(0x33) << quint8(0);
    QTest::newRow("451") << 451 << quint8(0x33) << quint8(0);
    QTest::newRow("288 untouched") << 288 << quint8(0x5A) << quint8(0x5A);
}
void TestUploadFixup::prepareUpload() {
    QFETCH(int, offset);
    QFETCH(quint8, before);
    QFETCH(quint8, after);
    CloneImage image;
    for (int i = 0; i < CloneImage::kSize; ++i)
        image.setByte(i, quint8(i * 7 + i / 256 + 3));
    // Set after the fill, which would overwrite it.
    image.setByte(offset, before);
    PrepareUpload(image);
    QCOMPARE(image.byte(offset), after);
    // The fill makes the two blocks of each comparison differ beforehand, so equality has to come
    // from PrepareUpload.
    QCOMPARE(image.bytes(512, 32), image.bytes(576, 32));
    QCOMPARE(image.bytes(704, 32), image.bytes(576, 32));
    QCOMPARE(image.bytes(544, 32), image.bytes(608, 32));
    QCOMPARE(image.bytes(736, 32), image.bytes(608, 32));
    for (int word = 298; word < 304; word += 2)
        QCOMPARE(image.word(word), quint16(1));
}

QTEST_GUILESS_MAIN(TestUploadFixup)
#include "tst_upload_fixup.moc"
