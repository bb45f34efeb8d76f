/*
 * Builds one image per table row, opens the same channel in an EditorEngine and in a ChannelDraft,
 * and applies the row's actions to both in step. After each action the two refusals must agree; at
 * the end so must the record values and the whole images both sides store. The engine is the
 * reference, so a row states only the expected refusal and leaves the resulting record to that
 * comparison.
 */
#include "edit/channel_draft.h"
#include "edit/editor_engine.h"
#include "freq/frequency_text.h"
#include "radio_fixture.h"
#include "schema/record_fields.h"

#include <QtTest>

// A channel draft is the channel editor over values: the same changes must
// leave the same record, and the same refusal, as the keystroke engine.

namespace {
enum class Change { Rx, Tx, Offset, Direction, RxStep, TxStep, Status, Skip, Tag };

struct Action {
    Change change;
    // Skip and Tag leave it unread, since they flip the present state. For Direction, the steps
    // and Status it is the code itself, not a position in a list.
    qint64 value;  // hertz, or a code
};

// Both bands get the stored record at the same channel number, so a row can choose either band.
// The VFOs get known records inside their bands because one row brings an Open channel into use,
// which starts from the VFO.
CloneImage radioWith(const QString &config, const RecordValues &stored, int channel) {
    CloneImage image = Radio(config);
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(145000000));
    WriteRecord(image, VfoRecord(Band::Uhf), Tuned(435000000));
    WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), stored);
    WriteRecord(image, ChannelRecord(image, Band::Uhf, channel), stored);
    return image;
}

// The change as a user makes it in the window; the refusal's words.
QString inEngine(EditorEngine &engine, const Action &action) {
    const auto type = [&engine](TextBox box, const QString &text) {
        return engine.enter(box, text);
    };
    const auto pick = [&engine](List list, int code) {
        // The engine selects by position, so the code is first looked up in the list as it stands
        // at this moment. A code the list lacks still goes to select, whose refusal the row "a
        // step the list lacks" expects.
        return engine.select(list, engine.list(list).indexOfCode(code));
    };
    Outcome outcome;
    switch (action.change) {
        case Change::Rx:
            outcome = type(TextBox::txtRxFreq, FormatFrequency(action.value));
            break;
        case Change::Tx:
            outcome = type(TextBox::txtTxFreq, FormatFrequency(action.value));
            break;
        case Change::Offset:
            outcome = type(TextBox::txtRptSftFreq, FormatOffset(action.value));
            break;
        case Change::Direction:
            outcome = pick(List::cmbTxOffset, int(action.value));
            break;
        case Change::RxStep:
            outcome = pick(List::cmbRxStep, int(action.value));
            break;
        case Change::TxStep:
            outcome = pick(List::cmbTxStep, int(action.value));
            break;
        case Change::Status:
            outcome = engine.clickStatus(ChannelStatusCode(action.value));
            break;
        case Change::Skip:
            outcome = engine.click(CheckBox::chkScanSkip);
            break;
        case Change::Tag:
            outcome = engine.click(CheckBox::chkTag);
            break;
    }
    engine.focusOut();
    return outcome.reason;
}

QString inDraft(ChannelDraft &draft, const Action &action) {
    // An empty check means the change was taken. The draft receives numbers, so the text its
    // message quotes is made here with the formatters used for typing into the engine: 150000000
    // Hz is quoted as "150.0000".
    ValueCheck refusal;
    QString written;
    switch (action.change) {
        case Change::Rx:
            written = FormatFrequency(action.value);
            refusal = draft.enterRx(action.value);
            break;
        case Change::Tx:
            written = FormatFrequency(action.value);
            refusal = draft.enterTx(action.value);
            break;
        case Change::Offset:
            written = FormatOffset(action.value);
            refusal = draft.enterOffset(action.value);
            break;
        case Change::Direction:
            refusal = draft.pick(RecordField::OffsetDirection, int(action.value));
            break;
        case Change::RxStep:
            refusal = draft.pick(RecordField::RxStep, int(action.value));
            break;
        case Change::TxStep:
            refusal = draft.pick(RecordField::TxStep, int(action.value));
            break;
        case Change::Status:
            refusal = draft.setStatus(ChannelStatusCode(action.value));
            break;
        case Change::Skip:
            // The engine's click flips the box, whereas tick takes the wanted value, so the
            // opposite of the current one is passed.
            refusal = draft.tick(RecordField::ScanSkip, draft.values().scanSkip ? 0 : 1);
            break;
        case Change::Tag:
            refusal = draft.tick(RecordField::TagDisplay, draft.values().tagDisplay ? 0 : 1);
            break;
    }
    return refusal ? refusal->said(written) : QString();
}
}  // namespace

// QTest columns need their types known to Qt's meta-type system. The macro specialises a Qt
// template, so it must stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Band)
Q_DECLARE_METATYPE(RecordValues)
Q_DECLARE_METATYPE(QList<Action>)

class TestChannelDraft : public QObject {
    Q_OBJECT
private slots:
    void sameRecordAsTheWindow_data();
    void sameRecordAsTheWindow();
};

void TestChannelDraft::sameRecordAsTheWindow_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<Band>("band");
    QTest::addColumn<RecordValues>("stored");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<QString>("refusal");
    const QString vhf6 = "vhf-plan=6 uhf-plan=3";
    RecordValues open = Tuned(146000000);
    open.status = ChannelStatusCode::Open;
    // The two sides differ in both frequency and step, 146.0 MHz with step code 5 against 147.01
    // MHz with 10 kHz, so a change applied to the wrong side shows.
    RecordValues split = Tuned(146000000, 5, 3);
    split.txFrequency = 147010000;
    split.txStep = StepCode::k10kHz;
    RecordValues off = Tuned(145012500, 5);  // 25 kHz, whose grid is 12.5 kHz

    QTest::newRow("a step that keeps the frequency")
        << vhf6 << Band::Vhf << Tuned(145000000, 4) << 5 << QList<Action>{{Change::Rx, 145012500}}
        << QString();
    QTest::newRow("rounded to the step") << vhf6 << Band::Vhf << Tuned(145000000, 1) << 5
                                         << QList<Action>{{Change::Rx, 145013300}} << QString();
    // The three changes build on each other: each works on the record the previous one left,
    // starting from a split one.
    QTest::newRow("repeater shift, then Transmit and back")
        << vhf6 + " vhf-ars=1" << Band::Vhf << split << 5
        << QList<Action>{{Change::Rx, 146940000}, {Change::Direction, 3}, {Change::Direction, 1}}
        << QString();
    QTest::newRow("AM switched on for the airband")
        << "vhf-wide=1 am=2" << Band::Vhf << Tuned(145000000) << 5
        << QList<Action>{{Change::Rx, 118000000}, {Change::Rx, 145000000}} << QString();
    QTest::newRow("810 MHz with 5 kHz") << "uhf-plan=3 800=1" << Band::Uhf << Tuned(435000000, 0)
                                        << 5 << QList<Action>{{Change::Rx, 810000000}} << QString();
    QTest::newRow("a step that rounds")
        << vhf6 << Band::Vhf << off << 5 << QList<Action>{{Change::RxStep, 4}} << QString();
    QTest::newRow("a step the list lacks")
        << "uhf-plan=3 800=1" << Band::Uhf << Tuned(850000000) << 5
        << QList<Action>{{Change::RxStep, 0}} << "the list has no such item";
    QTest::newRow("split transmit side fitted")
        << vhf6 << Band::Vhf << split << 5
        << QList<Action>{{Change::TxStep, 4}, {Change::Tx, 147012500}} << QString();
    QTest::newRow("offset rounded down") << vhf6 << Band::Vhf << Tuned(145000000, 1, 1) << 5
                                         << QList<Action>{{Change::Offset, 630000}} << QString();
    QTest::newRow("offset past 99.95 MHz") << vhf6 << Band::Vhf << Tuned(145000000, 1, 1) << 5
                                           << QList<Action>{{Change::Offset, 99960000}}
                                           << "99.96 is outside the offsets 0.0 – 99.95 MHz";
    QTest::newRow("out of band") << vhf6 << Band::Vhf << Tuned(145000000) << 5
                                 << QList<Action>{{Change::Rx, 150000000}}
                                 << "150.0000 is outside the VHF band 144.0 – 148.0 MHz";
    QTest::newRow("excluded block")
        << "uhf-plan=3 800=1 cell=2" << Band::Uhf << Tuned(435000000) << 5
        << QList<Action>{{Change::Rx, 830000000}}
        << "830.0000 lies in 823.0 – 850.0 MHz, which this radio excludes";
    // The stored record is at 146 MHz and the VHF VFO at 145 MHz, so a side that kept the stored
    // record would differ from one that took the VFO's.
    QTest::newRow("an open channel starts from the VFO")
        << vhf6 << Band::Vhf << open << 5 << QList<Action>{{Change::Status, 0}} << QString();
    // Masking the channel is accepted; only the frequency that follows is refused, so the expected
    // message belongs to the second action.
    QTest::newRow("a masked channel takes no frequency")
        << vhf6 << Band::Vhf << Tuned(145000000) << 5
        << QList<Action>{{Change::Status, 1}, {Change::Rx, 146000000}} << "the field is disabled";
    QTest::newRow("an open channel's fields are hidden")
        << vhf6 << Band::Vhf << open << 5 << QList<Action>{{Change::Tag, 0}}
        << "the field is hidden";
    QTest::newRow("channel 1 stays Used")
        << vhf6 << Band::Vhf << Tuned(145000000) << 1 << QList<Action>{{Change::Status, 2}}
        << "the field is disabled";
    QTest::newRow("channel 1's scan skip stays")
        << vhf6 << Band::Vhf << Tuned(145000000) << 1 << QList<Action>{{Change::Skip, 1}}
        << "the field is disabled";
}

void TestChannelDraft::sameRecordAsTheWindow() {
    QFETCH(QString, radio);
    QFETCH(Band, band);
    QFETCH(RecordValues, stored);
    QFETCH(int, channel);
    QFETCH(QList<Action>, actions);
    QFETCH(QString, refusal);
    const CloneImage image = radioWith(radio, stored, channel);
    EditorEngine engine(image, EditorKind::Channel, band);
    engine.loadChannel(channel);
    ChannelDraft draft(image, band, channel);
    QString engineRefusal;
    QString draftRefusal;
    for (const Action &action : actions) {
        engineRefusal = inEngine(engine, action);
        draftRefusal = inDraft(draft, action);
        // Comparing after each action, not just at the end, pins a disagreement on the action that
        // caused it.
        QCOMPARE(draftRefusal, engineRefusal);
        // A later accepted action would replace the refusal with an empty string, and the check
        // against the row's refusal after the loop would then fail.
        if (!engineRefusal.isEmpty())
            break;
    }
    QCOMPARE(draftRefusal, refusal);
    // This runs for refused rows too, so a refusal must leave both sides holding equal values.
    QCOMPARE(draft.values(), engine.values());
    // Each side stores into its own copy of the starting image. Whole images are compared, so a
    // write outside the channel's record by just one side fails the test.
    CloneImage byEngine = image;
    engine.store(byEngine);
    CloneImage byDraft = image;
    draft.store(byDraft);
    QVERIFY(byDraft == byEngine);
}

QTEST_GUILESS_MAIN(TestChannelDraft)
#include "tst_channel_draft.moc"
