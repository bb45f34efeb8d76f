/*
 * Tests the DTMF editing core against images built in memory. The tests seed sixteen-byte
 * memories, build a DtmfCore from the image, drive it by focus, keys, whole-text entry or paste,
 * and check the box state, the returned Outcome or the bytes that store writes. A key reaches a
 * box only while that box has the focus, so focusIn comes before typeKey. A byte above 15 ends a
 * memory's text, and store fills what follows the text with 0xFF.
 */
#include "edit/dtmf_core.h"

#include <QtTest>

// The DTMF memories dialog: sixteen boxes loaded from the image, typed as
// hexadecimal digits in capitals, and stored all at once.

namespace {
// Sixteen memories of sixteen bytes run from 7584 to 7839; memory 5, for example, starts at 7584 +
// 80 = 7664.
constexpr int kArea = 7584;

QByteArray memoryBytes(const CloneImage &image, int memory) {
    return image.bytes(kArea + 16 * memory, 16);
}

// Takes at most sixteen bytes of hexadecimal and fills up with 0xFF, the form that store writes:
// "0102" gives 01 02 and fourteen 0xFF bytes, and an empty string gives an unused memory.
QByteArray padded(const QByteArray &hex) {
    QByteArray bytes = QByteArray::fromHex(hex);
    return bytes + QByteArray(16 - bytes.size(), char(0xFF));
}
}  // namespace

class TestDtmfCore : public QObject {
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void typing();
    void refusedKeys_data();
    void refusedKeys();
    void okWritesAllSixteen();
    void paste_data();
    void paste();
    void focus();
    void labels();
};

void TestDtmfCore::load_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits and letters") << padded("0102030a0e0f") << "123AEF";
    QTest::newRow("unused") << padded("") << "";
    // Valid digits follow the bad first byte, but reading stops there, so the box stays empty.
    QTest::newRow("first byte 16")
        << QByteArray::fromHex("1001020304050607080900010203040506") << "";
    QTest::newRow("sixteen digits")
        << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f") << "0123456789ABCDEF";
    QTest::newRow("ends at the first byte above 15") << padded("0102200304") << "12";
}

void TestDtmfCore::load() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    CloneImage image;
    image.setBytes(kArea + 16 * 5, bytes.left(16));
    const DtmfCore core(image);
    QCOMPARE(core.box(5).text, text);
    QCOMPARE(core.box(5).maxLength, 16);
    // A new image holds zeros and 0 is a digit, so an untouched memory reads as a full box, not an
    // empty one.
    QCOMPARE(core.box(4).text, QString(16, QChar(0x30)));  // sixteen zero bytes
}

void TestDtmfCore::typing() {
    CloneImage image;
    image.setBytes(kArea, padded(""));
    DtmfCore core(image);
    QVERIFY(!core.focusIn(0).refused());
    for (QChar key : QString("12ab"))
        QVERIFY(!core.typeKey(0, key).refused());
    QCOMPARE(core.box(0).text, QString("12AB"));
    core.focusOut();
    core.store(image);
    QCOMPARE(memoryBytes(image, 0), padded("01020a0b"));

    QVERIFY(!core.enter(0, "0123456789abcdef").refused());
    core.focusIn(0);
    // The caret goes behind the last digit with nothing selected; with the text still selected
    // from focusIn, the key would have room and not meet the limit.
    core.selectText(0, 16, 0);
    const Outcome full = core.typeKey(0, '1');
    QCOMPARE(full.refusal, Outcome::Refusal::Full);
    QVERIFY(full.beep);
    QCOMPARE(core.box(0).text, QString("0123456789ABCDEF"));
    core.focusOut();

    QVERIFY(!core.enter(0, "").refused());
    core.store(image);
    QCOMPARE(memoryBytes(image, 0), padded(""));
}

void TestDtmfCore::refusedKeys_data() {
    QTest::addColumn<QChar>("key");
    QTest::newRow("star") << QChar('*');
    QTest::newRow("hash") << QChar('#');
    QTest::newRow("Enter") << QChar('\r');
    QTest::newRow("g") << QChar('g');
    QTest::newRow("space") << QChar(' ');
}

void TestDtmfCore::refusedKeys() {
    QFETCH(QChar, key);
    CloneImage image;
    image.setBytes(kArea + 16 * 15, padded("0102"));
    DtmfCore core(image);
    core.focusIn(15);
    const Outcome outcome = core.typeKey(15, key);
    QCOMPARE(outcome.refusal, Outcome::Refusal::Key);
    QVERIFY(outcome.beep);
    QCOMPARE(core.box(15).text, QString("12"));
    // The refused key also leaves the selection that focusIn made over both digits.
    QCOMPARE(core.box(15).selectionLength, 2);
}

void TestDtmfCore::okWritesAllSixteen() {
    CloneImage image;
    // The fill bytes 0x20 to 0x2F are all above 15, so these memories read as empty.
    for (int memory = 0; memory < 16; ++memory)
        image.setBytes(kArea + 16 * memory, QByteArray(16, char(0x20 + memory)));
    // Reads as "98": 0xEE ends the text, so the valid digits 01 02 behind it are not kept by the
    // store.
    image.setBytes(kArea + 16 * 3, QByteArray::fromHex("0908ee0102"));
    const DtmfCore core(image);
    CloneImage stored = image;
    core.store(stored);
    // Whatever followed the end of a memory becomes 0xFF; nothing else moves.
    for (int memory = 0; memory < 16; ++memory)
        QCOMPARE(memoryBytes(stored, memory), memory == 3 ? padded("0908") : padded(""));
    QCOMPARE(stored.bytes(0, kArea), image.bytes(0, kArea));
    // The memories end at 7584 + 256 = 7840, which leaves 352 bytes up to 8192.
    QCOMPARE(stored.bytes(kArea + 256, 8192 - kArea - 256),
             image.bytes(kArea + 256, 8192 - kArea - 256));
}

void TestDtmfCore::paste_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("beep");
    QTest::newRow("digits in small letters") << "12ab"
                                             << "12AB" << false;
    QTest::newRow("other characters dropped") << "1-2 *a#"
                                              << "12A" << true;
    QTest::newRow("nothing left") << "**"
                                  << "" << true;
    QTest::newRow("cut at sixteen") << "0123456789abcdef01"
                                    << "0123456789ABCDEF" << true;
    QTest::newRow("control characters dropped") << "1\b2\r"
                                                << "12" << true;
}

void TestDtmfCore::paste() {
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(bool, beep);
    DtmfCore core{CloneImage()};
    core.focusIn(7);
    const Outcome outcome = core.editText(7, pasted);
    // Dropped or cut characters cause a beep but no refusal, even if nothing is left of the text.
    // Box 7 started with sixteen zeros, so the result also shows that editText replaces the
    // content.
    QVERIFY(!outcome.refused());
    QCOMPARE(outcome.beep, beep);
    QCOMPARE(core.box(7).text, text);
}

void TestDtmfCore::focus() {
    DtmfCore core{CloneImage()};
    QCOMPARE(core.typeKey(2, '1').refusal, Outcome::Refusal::Unavailable);
    core.focusIn(2);
    QCOMPARE(core.focus(), std::optional<int>(2));
    QCOMPARE(core.typeKey(3, '1').refusal, Outcome::Refusal::Unavailable);
    // Focus passes from box 2 to box 3 without focusOut, and box 2 must lose its selection by this
    // alone.
    core.focusIn(3);
    QCOMPARE(core.focus(), std::optional<int>(3));
    QCOMPARE(core.box(2).selectionLength, 0);
    QCOMPARE(core.focusIn(16).refusal, Outcome::Refusal::Unavailable);
    QCOMPARE(core.focusIn(-1).refusal, Outcome::Refusal::Unavailable);
    core.typeKey(3, 'a');
    // A box carries the revision of its last change, so after the key box 3 is level with the core
    // and box 2 lies behind.
    QCOMPARE(core.box(3).revision, core.revision());
    QVERIFY(core.box(2).revision < core.revision());
}

void TestDtmfCore::labels() {
    QCOMPARE(DtmfLabel(0), QString("CH-01"));
    QCOMPARE(DtmfLabel(8), QString("CH-09"));
    QCOMPARE(DtmfLabel(15), QString("CH-16"));
}

QTEST_GUILESS_MAIN(TestDtmfCore)
#include "tst_dtmf_core.moc"
