/*
 * Drives EditorEngine through typed edits and checks what each edit leaves in the text boxes,
 * lists and check boxes. A test builds a CloneImage from a settings string, usually writes a
 * record into it, and loads that into an engine of the matching kind and band. Loading comes after
 * the writes, so the loaded values are the known state that a refused entry must fall back to.
 * Edits then go in through enter, or through focusIn, typeKey, selectText or editText followed by
 * focusOut, which gives the verdict. Tests share no state: image and engine are locals, built anew
 * for each function and each data row.
 */
#include "edit/editor_engine.h"
#include "radio_fixture.h"

#include <QtTest>

// The judgement of a typed frequency or offset when its box loses the focus,
// driven as a user types: focus, keys, focus leaves.

namespace {
// Only the exact text "UHF" gives Band::Uhf; a row with any other band text runs on VHF.
Band bandNamed(const QString &name) {
    return name == "UHF" ? Band::Uhf : Band::Vhf;
}
}  // namespace

// Qt Test finds the private slots by itself. A slot ending in _data fills the table for the slot
// of the same name without that ending, which then runs once per row. The two names must stay
// paired, or the test runs without its rows.
class TestEntryChecks : public QObject {
    Q_OBJECT
private slots:
    void receiveEntry_data();
    void receiveEntry();
    void amAutoNeverSwitchesOff();
    void transmitModeLeftByRepeaterShift();
    void transmitEntry();
    void offsetEntry_data();
    void offsetEntry();
    void unchangedTextRunsNothing();
    void focusSelectsTheWholeLoadedText_data();
    void focusSelectsTheWholeLoadedText();
    void okAfterARefusedEntryStoresThePreviousValue();
    void refusedKeys_data();
    void refusedKeys();
    void tagKeys();
    void editsThatTypeNoKey();
};

// The first four columns describe the state before the entry, with rx in hertz and step as the
// number handed to Tuned; typed is in megahertz. The columns after typed are what must be seen
// afterwards. In refused rows these repeat the loaded values, because a refusal has to put back
// the text and leave step, mode and offset alone.
void TestEntryChecks::receiveEntry_data() {
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<qint64>("rx");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rxText");
    QTest::addColumn<QString>("stepText");
    // Number of items in the step list after the entry: 5 where the accepted frequency lies in the
    // 800 MHz range, 7 in the other rows. A refused 800 MHz entry stays at 7, as the box is back
    // at 433 MHz.
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<int>("am");

    const QString plan6 = "vhf-plan=6";
    const QString ars6 = "vhf-plan=6 vhf-ars=1";
    // Typed as qint64 to match the rx column. Qt Test compares the type of each value with its
    // column, so a plain int literal here would stop the run.
    const qint64 f145 = 145000000;
    // Band limits and the text forms that are no number.
    QTest::newRow("in band") << "VHF" << plan6 << f145 << 1 << "145.5"
                             << "145.5000"
                             << "10kHz" << 7 << false << "None"
                             << "0.60" << 0;
    QTest::newRow("out of band") << "VHF" << plan6 << f145 << 1 << "150"
                                 << "145.0000"
                                 << "10kHz" << 7 << true << "None"
                                 << "0.60" << 0;
    // Both band limits belong to the band: 144 and 148 are accepted as typed, while 148.005 in the
    // row after them is refused.
    QTest::newRow("lower limit") << "VHF" << plan6 << f145 << 1 << "144"
                                 << "144.0000"
                                 << "10kHz" << 7 << false << "None"
                                 << "0.60" << 0;
    QTest::newRow("upper limit") << "VHF" << plan6 << f145 << 1 << "148"
                                 << "148.0000"
                                 << "10kHz" << 7 << false << "None"
                                 << "0.60" << 0;
    QTest::newRow("above the upper limit") << "VHF" << plan6 << f145 << 1 << "148.005"
                                           << "145.0000"
                                           << "10kHz" << 7 << true << "None"
                                           << "0.60" << 0;
    QTest::newRow("wide receive") << "VHF"
                                  << "vhf-plan=6 vhf-wide=1" << f145 << 1 << "108"
                                  << "108.0000"
                                  << "10kHz" << 7 << false << "None"
                                  << "0.60" << 0;
    // An empty box counts as a refused entry, not as zero and not as "leave it as it was": the old
    // text returns, but with a beep.
    QTest::newRow("empty") << "VHF" << plan6 << f145 << 1 << ""
                           << "145.0000"
                           << "10kHz" << 7 << true << "None"
                           << "0.60" << 0;
    QTest::newRow("a lone point") << "VHF" << plan6 << f145 << 1 << "."
                                  << "145.0000"
                                  << "10kHz" << 7 << true << "None"
                                  << "0.60" << 0;
    QTest::newRow("two points") << "VHF" << plan6 << f145 << 1 << "145.5.1"
                                << "145.0000"
                                << "10kHz" << 7 << true << "None"
                                << "0.60" << 0;
    // Starts at 146 MHz instead of 145, so that 145.0000 can only come from the accepted entry.
    // From 145 MHz a refusal would show the same text.
    QTest::newRow("trailing point") << "VHF" << plan6 << qint64(146000000) << 1 << "145."
                                    << "145.0000"
                                    << "10kHz" << 7 << false << "None"
                                    << "0.60" << 0;
    // Fitting to the step changes the step where another step holds the
    // frequency exactly; the tie-break follows the current step's family.
    QTest::newRow("12.5 kHz fits a 20 kHz entry") << "VHF" << plan6 << f145 << 4 << "145.0125"
                                                  << "145.0125"
                                                  << "12.5kHz" << 7 << false << "None"
                                                  << "0.60" << 0;
    // No step holds 145.0133 exactly, so the current 10 kHz step stays and the frequency gives
    // way, becoming 145.0100.
    QTest::newRow("off every grid is rounded") << "VHF" << plan6 << f145 << 1 << "145.0133"
                                               << "145.0100"
                                               << "10kHz" << 7 << false << "None"
                                               << "0.60" << 0;
    // 145.025 MHz is 29005 steps of 5 kHz and also 11602 steps of 12.5 kHz, but no whole number of
    // 20 kHz steps. Coming from 20 kHz, the 5 kHz step must win.
    QTest::newRow("tie goes to 5 kHz from 20 kHz") << "VHF" << plan6 << f145 << 4 << "145.025"
                                                   << "145.0250"
                                                   << "5KHz" << 7 << false << "None"
                                                   << "0.60" << 0;
    // 145.005 MHz is 29001 steps of 5 kHz but no multiple of 12.5 or 50 kHz, so there is no tie to
    // break here.
    QTest::newRow("5 kHz fits a 50 kHz entry") << "VHF" << plan6 << f145 << 6 << "145.005"
                                               << "145.0050"
                                               << "5KHz" << 7 << false << "None"
                                               << "0.60" << 0;
    // 145.005 MHz is no whole multiple of 10 kHz, yet it must count as fitting that step: neither
    // the text nor the step may change. Compare the row before, where the same entry moves a 50
    // kHz step to 5 kHz.
    QTest::newRow("on the 10 kHz grid keeps 10 kHz") << "VHF" << plan6 << f145 << 1 << "145.005"
                                                     << "145.0050"
                                                     << "10kHz" << 7 << false << "None"
                                                     << "0.60" << 0;
    // Automatic repeater shift by band plan.
    QTest::newRow("ARS plan 6 minus") << "VHF" << ars6 << f145 << 1 << "146.94"
                                      << "146.9400"
                                      << "10kHz" << 7 << false << "Minus"
                                      << "0.60" << 0;
    // Lies inside the band but in no repeater range of plan 6, so the mode stays "None" although
    // the automatic shift is on.
    QTest::newRow("ARS plan 6 outside") << "VHF" << ars6 << f145 << 1 << "146.52"
                                        << "146.5200"
                                        << "10kHz" << 7 << false << "None"
                                        << "0.60" << 0;
    QTest::newRow("ARS plan 6 at 147") << "VHF" << ars6 << f145 << 1 << "147"
                                       << "147.0000"
                                       << "10kHz" << 7 << false << "Plus"
                                       << "0.60" << 0;
    // The direction depends on the plan as well as the frequency: the same 147 MHz gives "Plus"
    // under plan 6 and "Minus" under plan 3.
    QTest::newRow("ARS plan 3 at 147") << "VHF"
                                       << "vhf-plan=3 vhf-ars=1" << f145 << 1 << "147"
                                       << "147.0000"
                                       << "10kHz" << 7 << false << "Minus"
                                       << "0.60" << 0;
    QTest::newRow("ARS plan 6 at 147.4") << "VHF" << ars6 << f145 << 1 << "147.4"
                                         << "147.4000"
                                         << "10kHz" << 7 << false << "None"
                                         << "0.60" << 0;
    // Same entry as the first repeater row but without vhf-ars=1. The mode stays "None", which
    // shows that the setting and not the frequency alone causes the shift.
    QTest::newRow("ARS off") << "VHF" << plan6 << f145 << 1 << "146.94"
                             << "146.9400"
                             << "10kHz" << 7 << false << "None"
                             << "0.60" << 0;
    QTest::newRow("ARS variant") << "VHF"
                                 << "vhf-plan=0 vhf-variant=1 vhf-ars=1" << f145 << 1 << "145.35"
                                 << "145.3500"
                                 << "10kHz" << 7 << false << "Minus"
                                 << "0.60" << 0;
    // The shift sets the offset too, not just the direction: the box goes to 7.60, while the next
    // row, past the end of the range, keeps 0.60.
    QTest::newRow("UHF ARS plan 4") << "UHF"
                                    << "uhf-plan=4 uhf-ars=1" << qint64(435000000) << 1 << "438.2"
                                    << "438.2000"
                                    << "10kHz" << 7 << false << "Minus"
                                    << "7.60" << 0;
    QTest::newRow("UHF ARS plan 4 end")
        << "UHF"
        << "uhf-plan=4 uhf-ars=1" << qint64(435000000) << 1 << "439.45"
        << "439.4500"
        << "10kHz" << 7 << false << "None"
        << "0.60" << 0;
    // Automatic AM reception.
    QTest::newRow("AM auto on airband") << "VHF"
                                        << "vhf-wide=1 am=2" << f145 << 1 << "118"
                                        << "118.0000"
                                        << "10kHz" << 7 << false << "None"
                                        << "0.60" << 1;
    // Counterpart of the 118 MHz row: with am=2 the box is ticked by frequency, and 136 MHz no
    // longer qualifies, so it stays clear.
    QTest::newRow("AM auto elsewhere") << "VHF"
                                       << "vhf-wide=1 am=2" << f145 << 1 << "136"
                                       << "136.0000"
                                       << "10kHz" << 7 << false << "None"
                                       << "0.60" << 0;
    QTest::newRow("AM always") << "VHF"
                               << "vhf-plan=6 am=1" << f145 << 1 << "145.5"
                               << "145.5000"
                               << "10kHz" << 7 << false << "None"
                               << "0.60" << 1;
    // With am=0 the box stays clear even at 118 MHz, where am=2 ticks it. With am=1, in the row
    // before, it is ticked at 145.5 MHz as well.
    QTest::newRow("AM inhibited") << "VHF"
                                  << "vhf-wide=1 am=0" << f145 << 1 << "118"
                                  << "118.0000"
                                  << "10kHz" << 7 << false << "None"
                                  << "0.60" << 0;
    // The 800 MHz range and the excluded cellular blocks.
    const QString cells = "uhf-plan=2 800=1 cell=2";
    const qint64 f433 = 433000000;
    QTest::newRow("UHF in band") << "UHF" << cells << f433 << 1 << "437.5"
                                 << "437.5000"
                                 << "10kHz" << 7 << false << "None"
                                 << "0.60" << 0;
    QTest::newRow("UHF out of band") << "UHF" << cells << f433 << 1 << "439"
                                     << "433.0000"
                                     << "10kHz" << 7 << true << "None"
                                     << "0.60" << 0;
    // The end of an excluded block is itself allowed: 850 is accepted, while 830 in the next row
    // falls inside a block and is refused.
    QTest::newRow("850 ends a block") << "UHF" << cells << f433 << 1 << "850"
                                      << "850.0000"
                                      << "10kHz" << 5 << false << "None"
                                      << "0.60" << 0;
    QTest::newRow("830 inside a block") << "UHF" << cells << f433 << 1 << "830"
                                        << "433.0000"
                                        << "10kHz" << 7 << true << "None"
                                        << "0.60" << 0;
    QTest::newRow("999.995 variant 0") << "UHF" << cells << f433 << 1 << "999.995"
                                       << "433.0000"
                                       << "10kHz" << 7 << true << "None"
                                       << "0.60" << 0;
    // cell-variant=1 lets in 999.995, which the row before refuses. The value is rounded down to
    // the 10 kHz step, giving 999.9900; rounding up would reach 1000, which stays refused even
    // with this variant.
    QTest::newRow("999.995 variant 1")
        << "UHF" << cells + " cell-variant=1" << f433 << 1 << "999.995"
        << "999.9900"
        << "10kHz" << 5 << false << "None"
        << "0.60" << 0;
    QTest::newRow("1000 never") << "UHF" << cells + " cell-variant=1" << f433 << 1 << "1000"
                                << "433.0000"
                                << "10kHz" << 7 << true << "None"
                                << "0.60" << 0;
    // Without 800=1 the same 850 that ends a block above is simply out of band.
    QTest::newRow("850 without the range") << "UHF"
                                           << "uhf-plan=2" << f433 << 1 << "850"
                                           << "433.0000"
                                           << "10kHz" << 7 << true << "None"
                                           << "0.60" << 0;
    // 810 MHz is a multiple of 5 kHz, yet the step must move to 10 kHz: the shorter step list of
    // this range does not keep the 5 kHz step.
    QTest::newRow("810 from 5 kHz") << "UHF" << cells << f433 << 0 << "810"
                                    << "810.0000"
                                    << "10kHz" << 5 << false << "None"
                                    << "0.60" << 0;
    // 850.0125 MHz is 68001 steps of 12.5 kHz and no multiple of 10 kHz, so 12.5 kHz is chosen.
    QTest::newRow("850.0125 from 5 kHz") << "UHF" << cells << f433 << 0 << "850.0125"
                                         << "850.0125"
                                         << "12.5kHz" << 5 << false << "None"
                                         << "0.60" << 0;
    // 850.015 MHz is a multiple of 5 kHz but of neither 10 nor 12.5 kHz. With 5 kHz gone, the step
    // becomes 10 kHz and the frequency is rounded down to 850.0100.
    QTest::newRow("850.015 from 5 kHz") << "UHF" << cells << f433 << 0 << "850.015"
                                        << "850.0100"
                                        << "10kHz" << 5 << false << "None"
                                        << "0.60" << 0;
}

// Runs one row against a home record. QFETCH looks a column up by the variable's name and type, so
// both must agree with the addColumn calls.
void TestEntryChecks::receiveEntry() {
    QFETCH(QString, band);
    QFETCH(QString, radio);
    QFETCH(qint64, rx);
    QFETCH(int, step);
    QFETCH(QString, typed);
    QFETCH(QString, rxText);
    QFETCH(QString, stepText);
    QFETCH(int, steps);
    QFETCH(bool, beep);
    QFETCH(QString, mode);
    QFETCH(QString, offset);
    QFETCH(int, am);

    CloneImage image = Radio(radio);
    const Band b = bandNamed(band);
    // The record must be in the image before loadRecord, and its band must be the one given to the
    // engine, or the entry would start from other values than the row states.
    WriteRecord(image, HomeRecord(b), Tuned(rx, step));
    EditorEngine engine(image, EditorKind::Home, b);
    engine.loadRecord();

    const Outcome outcome = engine.enter(TextBox::txtRxFreq, typed);
    QCOMPARE(outcome.beep, beep);
    QCOMPARE(outcome.refusal, beep ? Outcome::Refusal::Entry : Outcome::Refusal::None);
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, rxText);
    QCOMPARE(engine.list(List::cmbRxStep).selectedText(), stepText);
    QCOMPARE(engine.list(List::cmbRxStep).items.size(), steps);
    QCOMPARE(engine.list(List::cmbTxOffset).selectedText(), mode);
    QCOMPARE(engine.text(TextBox::txtRptSftFreq).text, offset);
    // The AM expectation is compared for VHF only; the am column of UHF rows is not looked at.
    if (b == Band::Vhf)
        QCOMPARE(engine.check(CheckBox::chkAMRx).value, am);
    // Unless the mode is "Transmit", the transmit side follows.
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, rxText);
    // Holds for refused rows as well: both sides then show the loaded frequency and step.
    QCOMPARE(engine.list(List::cmbTxStep).selectedText(), stepText);
}

// Needs two entries on one engine, which the table cannot express because each row starts from a
// fresh record. Entering 118 ticks the box, and moving on to 145 must leave it ticked.
void TestEntryChecks::amAutoNeverSwitchesOff() {
    const CloneImage image = Radio("vhf-wide=1 am=2");
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    QVERIFY(!engine.enter(TextBox::txtRxFreq, "118").refused());
    QCOMPARE(engine.check(CheckBox::chkAMRx).value, 1);
    QVERIFY(!engine.enter(TextBox::txtRxFreq, "145").refused());
    QCOMPARE(engine.check(CheckBox::chkAMRx).value, 1);
}

// Mode 3 is "Transmit", where the transmit frequency is a value of its own. A receive entry inside
// a repeater range has to replace that mode and give up the separate frequency.
void TestEntryChecks::transmitModeLeftByRepeaterShift() {
    CloneImage image = Radio("vhf-plan=6 vhf-ars=1");
    RecordValues split = Tuned(145000000, 1, 3);
    split.txFrequency = 147500000;
    WriteRecord(image, HomeRecord(Band::Vhf), split);
    EditorEngine engine(image, EditorKind::Home, Band::Vhf);
    engine.loadRecord();
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("147.5000"));

    QVERIFY(!engine.enter(TextBox::txtRxFreq, "146.94").refused());
    QCOMPARE(engine.list(List::cmbTxOffset).selectedText(), QString("Minus"));
    // The box shows the receive frequency itself, not the shifted one: 146.9400 and not 146.3400,
    // which a 0.60 offset would give.
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("146.9400"));
    QVERIFY(!engine.isAvailable(TextBox::txtTxFreq));
    QCOMPARE(engine.text(TextBox::txtTxFreq).colour, Colour::Inactive);
    // The two boxes change places: a shift mode uses the offset and makes the transmit frequency
    // unavailable.
    QVERIFY(engine.isAvailable(TextBox::txtRptSftFreq));
}

// The transmit step is set to 25 kHz, unlike the receive step of 10 kHz, so that a mix-up of the
// two sides would show in the step lists.
void TestEntryChecks::transmitEntry() {
    CloneImage image = Radio("uhf-plan=3 uhf-ars=1");
    RecordValues split = Tuned(435000000, 1, 3);
    split.txFrequency = 436000000;
    split.txStep = StepCode::k25kHz;
    WriteRecord(image, HomeRecord(Band::Uhf), split);
    EditorEngine engine(image, EditorKind::Home, Band::Uhf);
    engine.loadRecord();

    // Fitted to its own step; no repeater shift, the receive side untouched.
    QVERIFY(!engine.enter(TextBox::txtTxFreq, "438.105").refused());
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("438.1050"));
    // 438.105 MHz is no multiple of 25 kHz but is 87621 steps of 5 kHz, so the transmit step
    // changes.
    QCOMPARE(engine.list(List::cmbTxStep).selectedText(), QString("5KHz"));
    QCOMPARE(engine.list(List::cmbTxOffset).selectedText(), QString("Transmit"));
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("435.0000"));
    QCOMPARE(engine.list(List::cmbRxStep).selectedText(), QString("10kHz"));

    const Outcome refused = engine.enter(TextBox::txtTxFreq, "451");
    QVERIFY(refused.beep);
    QCOMPARE(refused.reason, QString("451 is outside the UHF band 430.0 – 450.0 MHz"));
    // The value put back is the last accepted entry, not the 436.0000 that was loaded.
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("438.1050"));
}

void TestEntryChecks::offsetEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<bool>("beep");
    // Rounding goes down, not to the nearest step: 0.63 is closer to 0.65 but must become 0.60.
    QTest::newRow("rounded down to 50 kHz") << "0.63"
                                            << "0.60" << false;
    QTest::newRow("whole megahertz") << "5"
                                     << "5.00" << false;
    QTest::newRow("largest") << "99.95"
                             << "99.95" << false;
    // The limit applies to the number as typed. Rounded down first, 99.96 would become the
    // permitted 99.95, but it must be refused.
    QTest::newRow("above the largest") << "99.96"
                                       << "7.60" << true;
    QTest::newRow("100") << "100"
                         << "7.60" << true;
    // Zero is a valid offset, unlike the empty text two lines on, which is refused.
    QTest::newRow("zero") << "0"
                          << "0.00" << false;
    QTest::newRow("empty") << ""
                           << "7.60" << true;
    QTest::newRow("two points") << "1.2.3"
                                << "7.60" << true;
}

void TestEntryChecks::offsetEntry() {
    QFETCH(QString, typed);
    QFETCH(QString, offset);
    QFETCH(bool, beep);
    CloneImage image = Radio("vhf-plan=6");
    // The stored offset of 7.6 MHz matches no typed value in the table, so 7.60 in the box can
    // only mean that the old text came back.
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(145000000, 1, 1, 7600000));
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    const Outcome outcome = engine.enter(TextBox::txtRptSftFreq, typed);
    QCOMPARE(outcome.beep, beep);
    QCOMPARE(engine.text(TextBox::txtRptSftFreq).text, offset);
}

void TestEntryChecks::unchangedTextRunsNothing() {
    // Off the step's grid and inside an ARS range: any run of the entry
    // sequence would round it or shift the repeater.
    CloneImage image = Radio("vhf-plan=6 vhf-ars=1");
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(146945000, 4));
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("146.9450"));
    // Taken after loading as a baseline: a list with a later revision has been touched since. This
    // also covers a change that ends on the same item, which comparing texts alone would miss.
    const int shown = engine.revision();

    // Two ways to leave the text as it was: typing the identical characters, and taking and losing
    // the focus without a key.
    QCOMPARE(engine.enter(TextBox::txtRxFreq, "146.9450").beep, false);
    engine.focusIn(TextBox::txtRxFreq);
    QCOMPARE(engine.focusOut().beep, false);
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("146.9450"));
    QCOMPARE(engine.list(List::cmbTxOffset).selectedText(), QString("None"));
    QVERIFY(engine.list(List::cmbRxStep).revision <= shown);
    QVERIFY(engine.list(List::cmbTxOffset).revision <= shown);

    // The same frequency in other words is a change.
    QVERIFY(!engine.enter(TextBox::txtRxFreq, "146.945").refused());
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("146.9450"));
    QCOMPARE(engine.list(List::cmbRxStep).selectedText(), QString("5KHz"));
    // Both effects held back above now appear. The comparison is therefore by text and not by
    // value: "146.945" and "146.9450" are the same frequency, but the dropped zero is enough to
    // run the checks.
    QCOMPARE(engine.list(List::cmbTxOffset).selectedText(), QString("Minus"));
}

void TestEntryChecks::focusSelectsTheWholeLoadedText_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    // The box travels as an int and is cast back in the test, which spares making TextBox known to
    // Qt's meta-type system.
    QTest::newRow("frequency of 1000 MHz or more") << int(TextBox::txtRxFreq) << "145.5";
    QTest::newRow("offset of 100 MHz or more") << int(TextBox::txtRptSftFreq) << "5";
}

void TestEntryChecks::focusSelectsTheWholeLoadedText() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    CloneImage image = Radio("vhf-plan=0");
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(1304751600, 1, 1, 123450000));
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    const TextBox textBox = TextBox(box);
    // Precondition of the test: the loaded text must be longer than a user could type. If it
    // fitted, a selection cut off at maxLength would go unnoticed.
    QVERIFY(engine.text(textBox).text.size() > engine.text(textBox).maxLength);

    engine.focusIn(textBox);
    for (QChar key : typed)
        QVERIFY(!engine.typeKey(textBox, key).refused());
    // Read before the focus leaves, so no check has tidied the text. A selection that missed the
    // end of the loaded text would leave its last characters behind the typed ones.
    QCOMPARE(engine.text(textBox).text, typed);
}

void TestEntryChecks::okAfterARefusedEntryStoresThePreviousValue() {
    CloneImage image = Radio("vhf-plan=6");
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(145500000));
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    engine.focusIn(TextBox::txtRxFreq);
    // The keys pass one by one, since 150 is made of valid characters; the band is judged only
    // when the focus leaves.
    for (QChar key : QString("150"))
        engine.typeKey(TextBox::txtRxFreq, key);

    // OK takes the focus first; the store sees the text the check left.
    const Outcome outcome = engine.focusOut();
    QVERIFY(outcome.beep);
    QCOMPARE(outcome.reason, QString("150 is outside the VHF band 144.0 – 148.0 MHz"));
    // Must follow focusOut. Only then is the box back at 145.5 MHz, the value expected in the
    // image.
    engine.store(image);
    QCOMPARE(GetRxFrequency(image, VfoRecord(Band::Vhf)), qint64(145500000));
}

void TestEntryChecks::refusedKeys_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("keys");
    QTest::newRow("minus") << int(TextBox::txtRxFreq) << "-";
    QTest::newRow("comma") << int(TextBox::txtRxFreq) << ",";
    QTest::newRow("letter") << int(TextBox::txtRxFreq) << "a";
    QTest::newRow("Enter") << int(TextBox::txtRxFreq) << "\r";
    QTest::newRow("Enter in the offset") << int(TextBox::txtRptSftFreq) << "\r";
    QTest::newRow("Enter in the tag") << int(TextBox::txtTag) << "\r";
    // The grave accent and the left brace are the direct neighbours of a and z in ASCII. The tag
    // box accepts lower-case letters, so these two catch a range check that is off by one.
    QTest::newRow("grave accent") << int(TextBox::txtTag) << "`";
    QTest::newRow("left brace") << int(TextBox::txtTag) << "{";
}

void TestEntryChecks::refusedKeys() {
    QFETCH(int, box);
    QFETCH(QString, keys);
    CloneImage image = Radio("vhf-plan=6");
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 2), Tuned(145000000, 1, 1));
    // The tag display is switched on for the rows that type into the tag box, which has to accept
    // the focus below.
    SetTagDisplay(image, ChannelRecord(image, Band::Vhf, 2), 1);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    const TextBox textBox = TextBox(box);
    const QString before = engine.text(textBox).text;
    // Makes sure the box takes the focus, so that the refusal that follows is due to the key and
    // not to the box.
    QVERIFY(!engine.focusIn(textBox).refused());
    const Outcome outcome = engine.typeKey(textBox, keys[0]);
    QCOMPARE(outcome.refusal, Outcome::Refusal::Key);
    QVERIFY(outcome.beep);
    // Focus selects the whole text, and an accepted key would replace it. A refused key must not
    // delete the selection either.
    QCOMPARE(engine.text(textBox).text, before);
}

void TestEntryChecks::tagKeys() {
    CloneImage image = Radio("vhf-plan=6");
    SetTagDisplay(image, ChannelRecord(image, Band::Vhf, 2), 1);
    SetTag(image, ChannelRecord(image, Band::Vhf, 2), "OLD");
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 2), ChannelStatusCode::Used);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    // Lower-case letters are accepted and turned into capitals; other permitted characters stay as
    // they are.
    QVERIFY(!engine.enter(TextBox::txtTag, "a_?b").refused());
    QCOMPARE(engine.text(TextBox::txtTag).text, QString("A_?B"));

    engine.focusIn(TextBox::txtTag);
    for (QChar key : QString("abcdef"))
        QVERIFY(!engine.typeKey(TextBox::txtTag, key).refused());
    const Outcome full = engine.typeKey(TextBox::txtTag, 'g');
    // The tag holds six characters. The seventh is refused as Full and not as Key, because the
    // character itself is valid.
    QCOMPARE(full.refusal, Outcome::Refusal::Full);
    QCOMPARE(engine.text(TextBox::txtTag).text, QString("ABCDEF"));
    // Backspace arrives as an ordinary key and must get through even when the box is full.
    QVERIFY(!engine.typeKey(TextBox::txtTag, '\b').refused());
    QCOMPARE(engine.text(TextBox::txtTag).text, QString("ABCDE"));

    // An empty entry clears the selected text.
    engine.focusOut();
    // Unlike a frequency or an offset, a tag may be empty, so this entry is accepted.
    QVERIFY(!engine.enter(TextBox::txtTag, "").refused());
    QCOMPARE(engine.text(TextBox::txtTag).text, QString());
}

void TestEntryChecks::editsThatTypeNoKey() {
    CloneImage image = Radio("vhf-plan=6");
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(145000000));
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();

    // A cursor moved into the text: keys go where the cursor stands.
    engine.focusIn(TextBox::txtRxFreq);
    // Has to come after focusIn, which selects the whole text. Position 2, length 1 picks the 5 of
    // "145.0000"; typing 6 replaces it and leaves the cursor behind it at 3.
    QVERIFY(!engine.selectText(TextBox::txtRxFreq, 2, 1).refused());
    engine.typeKey(TextBox::txtRxFreq, '6');
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("146.0000"));
    QCOMPARE(engine.text(TextBox::txtRxFreq).cursor(), 3);
    // Accepting 146.0000 here makes it the value that the refused paste below falls back to, in
    // place of the loaded 145.0000.
    QVERIFY(!engine.focusOut().refused());

    // Pasted text passes no key filter; leaving the box judges it.
    engine.focusIn(TextBox::txtRxFreq);
    // The x could not be typed, as the letter row of refusedKeys shows, so only a whole-text edit
    // can bring the check on leaving to this case.
    engine.editText(TextBox::txtRxFreq, "14x.5");
    const Outcome outcome = engine.focusOut();
    QVERIFY(outcome.beep);
    QCOMPARE(outcome.reason, QString("14x.5 is not a frequency"));
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("146.0000"));
}

// Supplies a main function with a QCoreApplication, so the tests run without a display. The moc
// include after it is needed because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestEntryChecks)
#include "tst_entry_checks.moc"
