/*
 * Drives a MemoryDivideCore through the calls a window would make and checks its box texts, slider
 * and split after them. The VHF and UHF counts add up to 240 throughout, so an accepted VHF count
 * also fixes the UHF one. Keys go through focusIn, typeKey and focusOut, while enter makes a whole
 * entry in one call. The image is passed to store to write the chosen split, and to lossQuestion
 * to learn which channels that split would cost.
 */
#include "edit/memory_divide_core.h"
#include "image/channel_records.h"
#include "radio_fixture.h"

#include <QtTest>

// The memory divide dialog: the slider and the two count boxes, the checks
// on leaving the VHF box or pressing Enter in it, and OK.

namespace {
// A 120/120 split whose records are all different.
CloneImage split120() {
    CloneImage image;
    // The value is cut to its low 8 bits, so offset 800 gets 30 + 800 = 830, stored as 62. Without
    // the offset / 26 term the pattern would repeat every 256 bytes, and a record moved by such a
    // distance would go unnoticed.
    for (int offset = 800; offset < 7560; ++offset)
        image.setByte(offset, quint8(offset / 26 + offset));
    image.setByte(576, 0xA3);
    SetMemoryDivide(image, 120, 120);
    return image;
}
}  // namespace

class TestMemoryDivideCore : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheImagesSplit();
    void sliderMoves();
    void refusedCounts_data();
    void refusedCounts();
    void enterChecksWithoutLeaving();
    void refusedKeys();
    void pastedText();
    void okRepartitions_data();
    void okRepartitions();
    void okWithTheSplitUnchanged();
    void lossQuestion_data();
    void lossQuestion();
};

void TestMemoryDivideCore::opensOnTheImagesSplit() {
    // With no settings the fixture's image is split 100 / 140, and the tests below that start from
    // Radio("") count on this.
    const MemoryDivideCore core(Radio(""));
    QCOMPARE(core.box(MemoryDivideCore::kVhfBox).text, QString("100"));
    QCOMPARE(core.box(MemoryDivideCore::kUhfBox).text, QString("140"));
    QCOMPARE(core.box(MemoryDivideCore::kVhfBox).maxLength, 3);
    QCOMPARE(core.slider().value, 100);
    // The limits 1 and 239 leave at least one channel to each band.
    QCOMPARE(core.slider().minimum, 1);
    QCOMPARE(core.slider().maximum, 239);
    QCOMPARE(core.split().vhf, 100);
    QCOMPARE(core.split().uhf, 140);
}

void TestMemoryDivideCore::sliderMoves() {
    MemoryDivideCore core(Radio(""));
    QVERIFY(!core.moveSlider(200).refused());
    QCOMPARE(core.box(0).text, QString("200"));
    QCOMPARE(core.box(1).text, QString("40"));
    // A move of the slider rewrites the box, so the box must carry the core's newest revision
    // number.
    QCOMPARE(core.box(0).revision, core.revision());
    // The slider's value is what a refused entry brings back.
    core.enter("0");
    // Without the earlier move this would be 100, so the test tells the slider's value apart from
    // the text the dialog opened with.
    QCOMPARE(core.box(0).text, QString("200"));
    // 240 would leave UHF without a channel and 0 would leave VHF without one. Both are refused as
    // an item out of range, and the slider stays at 200.
    QCOMPARE(core.moveSlider(240).refusal, Outcome::Refusal::Item);
    QCOMPARE(core.moveSlider(0).refusal, Outcome::Refusal::Item);
    QCOMPARE(core.slider().value, 200);
}

void TestMemoryDivideCore::refusedCounts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("240") << "240"
                         << "240 is not a count of VHF channels from 1 to 239";
    QTest::newRow("0") << "0"
                       << "0 is not a count of VHF channels from 1 to 239";
    // An empty entry is spelled out in words, since quoting it would leave a gap at the start of
    // the message.
    QTest::newRow("nothing") << ""
                             << "the empty text is not a count of VHF channels from 1 to 239";
    QTest::newRow("999") << "999"
                         << "999 is not a count of VHF channels from 1 to 239";
}

void TestMemoryDivideCore::refusedCounts() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    MemoryDivideCore core(Radio(""));
    const Outcome outcome = core.enter(typed);
    QCOMPARE(outcome.refusal, Outcome::Refusal::Entry);
    QCOMPARE(outcome.reason, reason);
    QVERIFY(outcome.beep);
    QCOMPARE(core.box(0).text, QString("100"));
    QCOMPARE(core.box(1).text, QString("140"));
    QCOMPARE(core.slider().value, 100);
    // A refused entry does not hold the user in the box: the old count is back and the focus is
    // gone. Enter behaves differently, as the next test shows.
    QVERIFY(!core.vhfBoxHasFocus());
}

void TestMemoryDivideCore::enterChecksWithoutLeaving() {
    MemoryDivideCore core(Radio(""));
    // Keys are taken only while the box has the focus, and gaining it selects the whole text. The
    // '5' therefore replaces "100" instead of being refused by a full box.
    core.focusIn();
    QVERIFY(!core.typeKey('5').refused());
    // Enter is reported as a refused key, with a beep, although the check it starts accepts the
    // count: the slider goes to 5 and the UHF box to 240 - 5 = 235.
    const Outcome enter = core.typeKey('\r');
    QCOMPARE(enter.refusal, Outcome::Refusal::Key);
    QVERIFY(enter.beep);
    QCOMPARE(core.slider().value, 5);
    QCOMPARE(core.box(0).text, QString("5"));
    QCOMPARE(core.box(1).text, QString("235"));
    QVERIFY(core.vhfBoxHasFocus());
    // A count the check refuses on Enter comes back at once, focus kept.
    core.typeKey('\b');
    // The backspace has emptied the box, so this Enter is refused as an entry, not as a key, and
    // the text returns to the slider's 5.
    const Outcome empty = core.typeKey('\r');
    QCOMPARE(empty.refusal, Outcome::Refusal::Entry);
    QCOMPARE(core.box(0).text, QString("5"));
    QVERIFY(core.vhfBoxHasFocus());
}

void TestMemoryDivideCore::refusedKeys() {
    MemoryDivideCore core(Radio(""));
    QCOMPARE(core.typeKey('1').refusal, Outcome::Refusal::Unavailable);
    core.focusIn();
    QCOMPARE(core.box(0).selectionLength, 3);
    const Outcome letter = core.typeKey('a');
    QCOMPARE(letter.refusal, Outcome::Refusal::Key);
    QVERIFY(letter.beep);
    QCOMPARE(core.box(0).text, QString("100"));
    // The '1' replaces the selected "100" and the next two digits fill the box to its maximum
    // length of 3, so the '4' that follows finds no room.
    for (QChar key : QString("123"))
        core.typeKey(key);
    QCOMPARE(core.typeKey('4').refusal, Outcome::Refusal::Full);
    // Leaving the box is what applies the typed text: the slider follows to 123 and UHF gets 240 -
    // 123 = 117.
    QVERIFY(!core.focusOut().refused());
    QCOMPARE(core.slider().value, 123);
    QCOMPARE(core.box(1).text, QString("117"));
}

void TestMemoryDivideCore::pastedText() {
    MemoryDivideCore core(Radio(""));
    core.focusIn();
    // Pasted text is filtered, not refused as a whole: the letter is dropped with a beep and the
    // digits "12" stay.
    const Outcome outcome = core.editText("1a2");
    QVERIFY(outcome.beep);
    QCOMPARE(core.box(0).text, QString("12"));
    core.focusOut();
    QCOMPARE(core.split().vhf, 12);
    QCOMPARE(core.split().uhf, 228);
}

void TestMemoryDivideCore::okRepartitions_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("vhf");
    QTest::newRow("120 to 130") << "130" << 130;
    QTest::newRow("120 to 100") << "100" << 100;
    QTest::newRow("leading zeros") << "007" << 7;
}

void TestMemoryDivideCore::okRepartitions() {
    QFETCH(QString, typed);
    QFETCH(int, vhf);
    CloneImage image = split120();
    CloneImage expected = image;
    // The expected image comes from calling ReDivideMemory directly on a copy, so the test proves
    // that OK does exactly this and changes no other byte. The copy must be taken before store
    // writes to the image.
    QVERIFY(ReDivideMemory(expected, vhf, 240 - vhf));
    MemoryDivideCore core(image);
    QVERIFY(!core.enter(typed).refused());
    core.store(image);
    QVERIFY(image == expected);
}

void TestMemoryDivideCore::okWithTheSplitUnchanged() {
    CloneImage image = split120();
    const CloneImage before = image;
    MemoryDivideCore core(image);
    // Moving away and back leaves the split at the image's own 120 / 120, and OK must then leave
    // all bytes alone.
    core.moveSlider(150);
    core.moveSlider(120);
    core.store(image);
    QVERIFY(image == before);
}

void TestMemoryDivideCore::lossQuestion_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("question");
    const QString anyway = QStringLiteral(".\n\nApply the new split anyway?");
    // With 92 VHF channels, 93 to 100 go. The Open ones, 94, 95 and 97, are not counted, which
    // leaves five, and the run of three is written as "98 to 100".
    QTest::newRow("VHF shrinks over used and masked channels")
        << "92"
        << "5 VHF channels that hold data (Used or Masked) would be lost: "
           "93, 96 and 98 to 100" +
               anyway;
    // 110 VHF channels leave 130 for UHF, so UHF 131 to 140 go and 131 alone holds data.
    QTest::newRow("UHF shrinks over one masked channel")
        << "110"
        << "1 UHF channel that holds data (Used or Masked) would be lost: 131" + anyway;
    // 105 leaves 135 for UHF. Channels 136 to 140 are Open, so the question is empty and there is
    // nothing to ask.
    QTest::newRow("only open channels lost") << "105" << QString();
    QTest::newRow("nothing lost") << "100" << QString();
}

// Channels 93, 96, 98, 99 and 100 (VHF) and 131 (UHF) hold data, 98 and 131
// masked; every other channel is Open.
void TestMemoryDivideCore::lossQuestion() {
    QFETCH(QString, typed);
    QFETCH(QString, question);
    CloneImage image = Radio("");
    for (Band band : {Band::Vhf, Band::Uhf}) {
        // Each channel is opened first so that statuses already in the fixture's image cannot add
        // to the count.
        for (int channel = 1; channel <= (band == Band::Vhf ? 100 : 140); ++channel)
            SetChannelStatus(image, ChannelRecord(image, band, channel), ChannelStatusCode::Open);
    }
    // Changes nothing but the status, which shows that the status alone decides whether a channel
    // counts as holding data.
    const auto hold = [&image](Band band, int channel, ChannelStatusCode status) {
        SetChannelStatus(image, ChannelRecord(image, band, channel), status);
    };
    hold(Band::Vhf, 93, ChannelStatusCode::Used);
    hold(Band::Vhf, 96, ChannelStatusCode::Used);
    hold(Band::Vhf, 98, ChannelStatusCode::Masked);
    hold(Band::Vhf, 99, ChannelStatusCode::Used);
    hold(Band::Vhf, 100, ChannelStatusCode::Used);
    hold(Band::Uhf, 131, ChannelStatusCode::Masked);
    MemoryDivideCore core(image);
    QVERIFY(!core.enter(typed).refused());
    QCOMPARE(core.lossQuestion(image), question);
}

QTEST_GUILESS_MAIN(TestMemoryDivideCore)
#include "tst_memory_divide_core.moc"
