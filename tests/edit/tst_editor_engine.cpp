/*
 * Drives EditorEngine as a dialog would, for VFO, Home and channel records on both bands. The
 * tests write a record into a fixture image, load it, pick list items, type or click, and check
 * the control state shown and the record that store writes back. The engine reads the image again
 * at each load, so the image must outlive it and a changed image shows after the next load. Edits
 * stay in the engine until store, and a box with the focus takes its typed text when the focus
 * leaves.
 */
#include "edit/editor_captions.h"
#include "edit/editor_engine.h"
#include "edit/record_entries.h"
#include "freq/frequency_text.h"
#include "radio_fixture.h"
#include "schema/record_fields.h"

#include <QtTest>

// The rules of the shared field controls, the loads and stores of the VFO,
// Home and channel editors, and the channel status buttons.

namespace {
// Finds an item by its exact text, capitals included: the lists spell "5KHz" but "10kHz". A text
// without an item gives -1.
int indexOf(const ListState &list, const QString &text) {
    for (int i = 0; i < list.items.size(); ++i) {
        if (list.items[i].text == text)
            return i;
    }
    return -1;
}

// Selects by the text shown, since the index of an item depends on the list's present content; the
// range of the frequency, for instance, changes the step list.
Outcome pick(EditorEngine &engine, List list, const QString &text) {
    return engine.select(list, indexOf(engine.list(list), text));
}

// A used channel with every field set apart from the VFO's.
RecordValues usedChannel() {
    RecordValues values = Tuned(146520000, 2, 2, 1000000);
    values.tag = "ABC   ";
    values.tagDisplay = 1;
    values.scanSkip = 1;
    values.toneMode = ToneModeCode::EncDec;
    values.ctcssIndex = 12;
    values.txPower = TxPowerCode::Mid2;
    return values;
}

// Differs from usedChannel in frequency, step, shift, tone and power, so a channel that was reset
// from the VFO can be told from one that kept its own values.
RecordValues vfo() {
    RecordValues values = Tuned(145500000, 5, 1, 600000);
    values.toneMode = ToneModeCode::Dcs;
    values.dcsIndex = 3;
    values.txPower = TxPowerCode::High;
    values.packetSpeed = PacketSpeedCode::Bps9600;
    return values;
}

// VHF plan 6 with channel 2 in `status`, channel 1 used, and the VFO set.
CloneImage channels(ChannelStatusCode status) {
    CloneImage image = Radio("vhf-plan=6");
    WriteRecord(image, VfoRecord(Band::Vhf), vfo());
    RecordValues values = usedChannel();
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 1), values);
    // Channel 2 has the same values as channel 1 even if it is Open, so tests can see whether
    // hidden values are kept or replaced.
    values.status = status;
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 2), values);
    return image;
}
}  // namespace

class TestEditorEngine : public QObject {
    Q_OBJECT
private slots:
    void offsetModes_data();
    void offsetModes();
    void transmitFrequencyLostWhenModeLeavesTransmit();
    void toneModes_data();
    void toneModes();
    void stepChanges_data();
    void stepChanges();
    void upperRangeStepList();
    void loadNeverRounds();
    void vfoLoadAndStore();
    void homeSplit();
    void codesWithoutAnItem();
    void amBoxHiddenWithoutWideReceive();
    void uhf800MHzFlag_data();
    void uhf800MHzFlag();
    void maskedAndOpen();
    void leavingOpenResetsFromTheVfo_data();
    void leavingOpenResetsFromTheVfo();
    void maskedToUsedKeepsValues();
    void firstChannel();
    void firstChannelAfterAnOpenChannel();
    void clickOnTheSelectedStatusChangesNothing();
    void channelLoadShowsReceiveOnTransmitSide();
    void pickChannelStoresTheShownOne();
    void captions();
    void tagCheck();
    void pastedTagPassesTheKeyFilter();
    void revisionsMarkWhatChanged();
    void everyOnOffFieldHasItsBox_data();
    void everyOnOffFieldHasItsBox();
};

void TestEditorEngine::offsetModes_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("tx");
    QTest::addColumn<bool>("offset");
    QTest::newRow("None") << "None" << false << false;
    QTest::newRow("Plus") << "Plus" << false << true;
    QTest::newRow("Minus") << "Minus" << false << true;
    QTest::newRow("Transmit") << "Transmit" << true << false;
}

void TestEditorEngine::offsetModes() {
    QFETCH(QString, mode);
    QFETCH(bool, tx);
    QFETCH(bool, offset);
    CloneImage image = Radio("vhf-plan=6");
    // Starts in a mode other than the one picked, so that each row makes a real change: Plus
    // starts from Minus, the others from Plus.
    WriteRecord(image, HomeRecord(Band::Vhf), Tuned(145000000, 1, mode == "Plus" ? 2 : 1));
    EditorEngine engine(image, EditorKind::Home, Band::Vhf);
    engine.loadRecord();
    QVERIFY(!pick(engine, List::cmbTxOffset, mode).refused());
    const auto colour = [](bool on) { return on ? Colour::Window : Colour::Inactive; };
    // Availability and colour go together here: a transmit or shift box that can't be used is
    // drawn in the inactive colour.
    QCOMPARE(engine.isAvailable(TextBox::txtTxFreq), tx);
    QCOMPARE(engine.text(TextBox::txtTxFreq).colour, colour(tx));
    QCOMPARE(engine.isAvailable(List::cmbTxStep), tx);
    QCOMPARE(engine.list(List::cmbTxStep).colour, colour(tx));
    QCOMPARE(engine.isAvailable(TextBox::txtRptSftFreq), offset);
    QCOMPARE(engine.text(TextBox::txtRptSftFreq).colour, colour(offset));
}

void TestEditorEngine::transmitFrequencyLostWhenModeLeavesTransmit() {
    CloneImage image = Radio("vhf-plan=6");
    WriteRecord(image, HomeRecord(Band::Vhf), Tuned(145000000, 1));
    EditorEngine engine(image, EditorKind::Home, Band::Vhf);
    engine.loadRecord();
    QVERIFY(!pick(engine, List::cmbTxOffset, "Transmit").refused());
    // Entering Transmit starts the transmit side from the receive frequency; only afterwards can
    // the two differ.
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("145.0000"));
    QVERIFY(!engine.enter(TextBox::txtTxFreq, "146.5").refused());
    QVERIFY(!pick(engine, List::cmbTxStep, "25kHz").refused());
    // In Transmit mode the steps are separate, so the 25 kHz picked for transmit leaves the
    // receive step at 10 kHz.
    QCOMPARE(engine.list(List::cmbRxStep).selectedText(), QString("10kHz"));

    // Leaving Transmit copies the receive side over the transmit side, and the 146.5 MHz typed
    // before is gone. The store below must write the copied values, not just show them.
    QVERIFY(!pick(engine, List::cmbTxOffset, "Plus").refused());
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("145.0000"));
    QCOMPARE(engine.list(List::cmbTxStep).selectedText(), QString("10kHz"));
    engine.store(image);
    const RecordValues stored = ReadRecord(image, HomeRecord(Band::Vhf));
    QCOMPARE(stored.offsetDirection, OffsetDirectionCode::Plus);
    QCOMPARE(stored.txFrequency, qint64(145000000));
    QCOMPARE(stored.txStep, StepCode::k10kHz);
}

void TestEditorEngine::toneModes_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("ctcss");
    QTest::addColumn<bool>("dcs");
    QTest::newRow("OFF") << "OFF" << false << false;
    QTest::newRow("ENC") << "ENC" << true << false;
    QTest::newRow("ENC+DEC") << "ENC+DEC" << true << false;
    QTest::newRow("BELL") << "BELL" << true << false;
    QTest::newRow("DCS") << "DCS" << false << true;
}

void TestEditorEngine::toneModes() {
    QFETCH(QString, mode);
    QFETCH(bool, ctcss);
    QFETCH(bool, dcs);
    CloneImage image = Radio("vhf-plan=6");
    RecordValues values = Tuned(145000000);
    // Starts from a mode other than the one picked, so that picking OFF is a change as well.
    values.toneMode = mode == "OFF" ? ToneModeCode::Enc : ToneModeCode::Off;
    values.ctcssIndex = 12;
    values.dcsIndex = 7;
    WriteRecord(image, VfoRecord(Band::Vhf), values);
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    QVERIFY(!pick(engine, List::cmbToneMode, mode).refused());
    QCOMPARE(engine.isAvailable(List::cmbTSQFreq), ctcss);
    QCOMPARE(engine.isAvailable(List::cmbDCSCode), dcs);
    // Both lists keep their selection whatever the mode: CTCSS index 12 still shows 100.0 and DCS
    // index 7 still shows 047 while the list can't be used.
    QCOMPARE(engine.list(List::cmbTSQFreq).selectedText(), QString("100.0"));
    QCOMPARE(engine.list(List::cmbDCSCode).selectedText(), QString("047"));
    // Unlike the offset fields, the tone list keeps the window colour even when the mode makes it
    // unavailable.
    QCOMPARE(engine.list(List::cmbTSQFreq).colour, Colour::Window);
}

void TestEditorEngine::stepChanges_data() {
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<qint64>("rx");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("rxText");
    // The grid is half the step: 145.0125 goes down to 145.0100, which is a multiple of 10 kHz but
    // not of 20 kHz.
    QTest::newRow("20 kHz rounds to its 10 kHz grid")
        << "VHF"
        << "vhf-plan=6" << qint64(145012500) << "20kHz"
        << "145.0100";
    // 145.0125 MHz is 11601 * 12.5 kHz, so it lies on the half-step grid and stays.
    QTest::newRow("25 kHz keeps a 12.5 kHz multiple")
        << "VHF"
        << "vhf-plan=6" << qint64(145012500) << "25kHz"
        << "145.0125";
    // 430.0000 MHz is no multiple of 15 kHz. The multiple below, 429.9900, would leave the band,
    // so the result is the next one, 28667 * 15 kHz = 430.0050.
    QTest::newRow("never below the band's lower limit")
        << "UHF"
        << "uhf-plan=3" << qint64(430000000) << "15kHz"
        << "430.0050";
    // From 810 MHz the distance is 2345 kHz, which holds 93 whole steps of 25 kHz, or 2325 kHz.
    // Rounding goes down to 812.3250 even though 812.3500 is nearer.
    QTest::newRow("800 MHz range rounds against 810 MHz")
        << "UHF"
        << "uhf-plan=3 800=1" << qint64(812345000) << "50kHz"
        << "812.3250";
}

void TestEditorEngine::stepChanges() {
    QFETCH(QString, band);
    QFETCH(QString, radio);
    QFETCH(qint64, rx);
    QFETCH(QString, step);
    QFETCH(QString, rxText);
    const Band b = band == "UHF" ? Band::Uhf : Band::Vhf;
    CloneImage image = Radio(radio);
    WriteRecord(image, HomeRecord(b), Tuned(rx, 2));
    EditorEngine engine(image, EditorKind::Home, b);
    engine.loadRecord();
    QVERIFY(!pick(engine, List::cmbRxStep, step).refused());
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, rxText);
    // Outside Transmit mode the transmit side follows the receive side in frequency and step.
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, rxText);
    QCOMPARE(engine.list(List::cmbTxStep).selectedText(), step);

    // The transmit step rounds the transmit side only.
    QVERIFY(!pick(engine, List::cmbTxOffset, "Transmit").refused());
    // One row already has 50 kHz on the transmit side, so 12.5 kHz is picked first to make the
    // next pick a real change.
    QVERIFY(!pick(engine, List::cmbTxStep, "12.5kHz").refused());
    QVERIFY(!pick(engine, List::cmbTxStep, "50kHz").refused());
    const qint64 tx = ParseMegahertz(engine.text(TextBox::txtTxFreq).text).value();
    // With a 50 kHz step the grid is 25 kHz, so the transmit frequency must divide by 25000 Hz.
    QCOMPARE(tx % 25000, 0);
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, rxText);
    QCOMPARE(engine.list(List::cmbRxStep).selectedText(), step);
}

void TestEditorEngine::upperRangeStepList() {
    CloneImage image = Radio("uhf-plan=2 800=1");
    // Step code 3 has no item in the shorter list for the upper range.
    WriteRecord(image, VfoRecord(Band::Uhf), Tuned(850000000, 3));
    EditorEngine engine(image, EditorKind::Vfo, Band::Uhf);
    engine.loadRecord();
    const ListState &steps = engine.list(List::cmbRxStep);
    QCOMPARE(steps.items.size(), 5);
    QCOMPARE(steps.items[0].text, QString("10kHz"));
    QCOMPARE(steps.selectedText(), QString("10kHz"));
    // The load falls back to the first item, and storing writes that step into the record even
    // though the user picked nothing.
    engine.store(image);
    QCOMPARE(GetRxStep(image, VfoRecord(Band::Uhf)), StepCode::k10kHz);
}

void TestEditorEngine::loadNeverRounds() {
    CloneImage image = Radio("vhf-plan=6");
    // 145.0130 MHz is off the 10 kHz grid that goes with a 20 kHz step. Rounding belongs to
    // picking a step, so a load must show the frequency as stored.
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(145013000, 4));
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("145.0130"));
    QCOMPARE(engine.list(List::cmbRxStep).selectedText(), QString("20kHz"));
}

void TestEditorEngine::vfoLoadAndStore() {
    CloneImage image = Radio("vhf-plan=6");
    RecordValues values = vfo();
    // A VFO has no transmit side of its own, so these two values must give way to the receive side
    // on load.
    values.txFrequency = 147000000;
    values.txStep = StepCode::k5kHz;
    values.rxFrequency = 145500050;  // not a whole 100 Hz
    const RecordRef record = VfoRecord(Band::Vhf);
    WriteRecord(image, record, values);
    image.setByte(record.base, 0x01);  // a split flag no VFO reports
    // A byte that no field of this test accounts for; it must come through the store unchanged.
    image.setByte(record.base + 20, 0x5A);
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    QCOMPARE(engine.caption(), QString("VHF VFO"));
    // None, Plus and Minus; a VFO offers no Transmit item.
    QCOMPARE(engine.list(List::cmbTxOffset).items.size(), 3);
    // The text has four decimals, that is 100 Hz, so 145.50005 shows as 145.5001. The store takes
    // the frequency from the text and therefore writes 145500100 Hz.
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("145.5001"));

    engine.store(image);
    const RecordValues stored = ReadRecord(image, record);
    QCOMPARE(stored.rxFrequency, qint64(145500100));
    QCOMPARE(stored.txFrequency, qint64(145500100));
    QCOMPARE(stored.txStep, StepCode::k25kHz);
    QCOMPARE(stored.offsetDirection, OffsetDirectionCode::Plus);
    QCOMPARE(stored.toneMode, ToneModeCode::Dcs);
    QCOMPARE(stored.dcsIndex, 3);
    QCOMPARE(stored.packetSpeed, PacketSpeedCode::Bps9600);
    // The store clears the split flag set above, while byte 20 of the record keeps its value.
    QCOMPARE(image.byte(record.base) & 0x01, 0);
    QCOMPARE(image.byte(record.base + 20), quint8(0x5A));
    QCOMPARE(engine.storeLabel(), QString("Edit VHF VFO"));
}

void TestEditorEngine::homeSplit() {
    CloneImage image = Radio("uhf-plan=3");
    RecordValues values = Tuned(435000000, 1, 3);
    values.txFrequency = 445000000;
    values.txStep = StepCode::k25kHz;
    WriteRecord(image, HomeRecord(Band::Uhf), values);
    EditorEngine engine(image, EditorKind::Home, Band::Uhf);
    engine.loadRecord();
    QCOMPARE(engine.caption(), QString("UHF Home"));
    QCOMPARE(engine.list(List::cmbTxOffset).selectedText(), QString("Transmit"));
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("445.0000"));
    QCOMPARE(engine.list(List::cmbTxStep).selectedText(), QString("25kHz"));
    QVERIFY(engine.isAvailable(TextBox::txtTxFreq));
    QVERIFY(engine.isAvailable(List::cmbTxStep));
    QVERIFY(!engine.isAvailable(TextBox::txtRptSftFreq));
    QVERIFY(!engine.has(CheckBox::chkAMRx));
    engine.store(image);
    // A split Home record passes through load and store without a change, its own transmit
    // frequency and step included.
    QCOMPARE(ReadRecord(image, HomeRecord(Band::Uhf)), values);
}

void TestEditorEngine::codesWithoutAnItem() {
    CloneImage image = Radio("vhf-plan=6");
    RecordValues values = Tuned(145000000);
    // None of these codes has an item in its list.
    values.toneMode = ToneModeCode(9);
    values.ctcssIndex = 60;
    values.dcsIndex = 200;
    values.txPower = TxPowerCode(7);
    values.rxStep = StepCode(12);
    const RecordRef record = ChannelRecord(image, Band::Vhf, 5);
    WriteRecord(image, record, values);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(5);
    // An unknown code gets an extra item, "?" with its number, which is selected. Without it the
    // list would have to show some other code, and the store would overwrite the record with that.
    QCOMPARE(engine.list(List::cmbToneMode).selectedText(), QString("?9"));
    // The five regular modes and the extra "?9".
    QCOMPARE(engine.list(List::cmbToneMode).items.size(), 6);
    QCOMPARE(engine.list(List::cmbTSQFreq).selectedText(), QString("?60"));
    QCOMPARE(engine.list(List::cmbDCSCode).selectedText(), QString("?200"));
    QCOMPARE(engine.list(List::cmbTxPower).selectedText(), QString("?7"));
    // A tone mode no item stands for uses neither list.
    QVERIFY(!engine.isAvailable(List::cmbTSQFreq));
    QVERIFY(!engine.isAvailable(List::cmbDCSCode));
    // A step no list offers falls back to the first item.
    QCOMPARE(engine.list(List::cmbRxStep).selectedText(), QString("5KHz"));

    // Only the steps may differ after the store: the fallback puts 5 kHz into the receive step,
    // and the transmit step follows it. The unknown codes are written back as they were.
    RecordValues expected = ReadRecord(image, record);
    expected.rxStep = expected.txStep = StepCode::k5kHz;
    engine.store(image);
    QCOMPARE(ReadRecord(image, record), expected);

    // Once the user picks a regular item, the unknown code is replaced like any other value.
    QVERIFY(!pick(engine, List::cmbTxPower, "HIGH").refused());
    engine.store(image);
    QCOMPARE(GetTxPower(image, record), TxPowerCode::High);

    // The next load lists only the codes the next record needs.
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 6), Tuned(145000000));
    // The extra items belong to one load; if they stayed, the user could pick a code for channel 6
    // that came from channel 5.
    engine.loadChannel(6);
    QCOMPARE(engine.list(List::cmbToneMode).items.size(), 5);
    QCOMPARE(engine.list(List::cmbTxPower).items.size(), 4);
}

void TestEditorEngine::amBoxHiddenWithoutWideReceive() {
    CloneImage image = Radio("vhf-plan=6");
    RecordValues values = Tuned(145000000);
    values.amReceive = 1;
    WriteRecord(image, VfoRecord(Band::Vhf), values);
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    QVERIFY(!engine.check(CheckBox::chkAMRx).visible);
    QVERIFY(!engine.isAvailable(CheckBox::chkAMRx));
    QCOMPARE(engine.click(CheckBox::chkAMRx).reason, QString("the field is hidden"));
    // The hidden box keeps its loaded value, so the store must not clear a flag that the user
    // couldn't see.
    engine.store(image);
    QCOMPARE(GetAmReceive(image, VfoRecord(Band::Vhf)), 1);

    // Changes the image under the running engine; the box shows up only because loadRecord reads
    // the image again.
    image.setByte(37, 0x04);
    engine.loadRecord();
    QVERIFY(engine.isAvailable(CheckBox::chkAMRx));
    QVERIFY(!engine.click(CheckBox::chkAMRx).refused());
    engine.store(image);
    QCOMPARE(GetAmReceive(image, VfoRecord(Band::Vhf)), 0);
}

void TestEditorEngine::uhf800MHzFlag_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("flag");
    QTest::newRow("810 MHz") << "810" << 1;
    QTest::newRow("439 MHz") << "439" << 0;
}

void TestEditorEngine::uhf800MHzFlag() {
    QFETCH(QString, typed);
    QFETCH(int, flag);
    CloneImage image = Radio("uhf-plan=3 800=1");
    const RecordRef record = ChannelRecord(image, Band::Uhf, 3);
    WriteRecord(image, record, Tuned(433000000));
    // For 439 MHz bit 6 is set beforehand, so the store has to clear it; for 810 MHz it is left as
    // WriteRecord wrote it and has to end up set.
    image.setByte(record.base + 16, quint8(image.byte(record.base + 16) | (flag ? 0 : 0x40)));
    EditorEngine engine(image, EditorKind::Channel, Band::Uhf);
    engine.loadChannel(3);
    QVERIFY(!engine.enter(TextBox::txtRxFreq, typed).refused());
    engine.store(image);
    QCOMPARE((image.byte(record.base + 16) >> 6) & 1, flag);
}

void TestEditorEngine::maskedAndOpen() {
    const CloneImage image = channels(ChannelStatusCode::Used);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    QVERIFY(!engine.clickStatus(ChannelStatusCode::Masked).refused());
    QCOMPARE(engine.statusButtons().selected, int(ChannelStatusCode::Masked));
    // Masked leaves the fields visible but disables the whole frame, whereas Open hides it. The
    // two states therefore refuse input with different reasons.
    QVERIFY(engine.fieldFrame().visible);
    QVERIFY(!engine.fieldFrame().enabled);
    for (TextBox box : kAllTextBoxes)
        QVERIFY(!engine.isAvailable(box));
    for (List list : kAllLists)
        QVERIFY(!engine.isAvailable(list));
    for (CheckBox box : kAllCheckBoxes)
        QVERIFY(!engine.isAvailable(box));
    QCOMPARE(engine.text(TextBox::txtRxFreq).colour, Colour::Inactive);
    QCOMPARE(engine.list(List::cmbDCSCode).colour, Colour::Inactive);
    QCOMPARE(engine.list(List::cmbPacketSpeed).colour, Colour::Inactive);
    QCOMPARE(engine.text(TextBox::txtTag).colour, Colour::Inactive);
    QCOMPARE(engine.focusIn(TextBox::txtRxFreq).reason, QString("the field is disabled"));

    QVERIFY(!engine.clickStatus(ChannelStatusCode::Open).refused());
    QVERIFY(!engine.fieldFrame().visible);
    // Hidden is the reason given here, not disabled, although the channel was Masked just before.
    QCOMPARE(engine.select(List::cmbTxPower, 0).reason, QString("the field is hidden"));
}

void TestEditorEngine::leavingOpenResetsFromTheVfo_data() {
    QTest::addColumn<ChannelStatusCode>("status");
    QTest::newRow("to Used") << ChannelStatusCode::Used;
    QTest::newRow("to Masked") << ChannelStatusCode::Masked;
}

void TestEditorEngine::leavingOpenResetsFromTheVfo() {
    QFETCH(ChannelStatusCode, status);
    CloneImage image = channels(ChannelStatusCode::Open);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    QVERIFY(!engine.fieldFrame().visible);
    QVERIFY(!engine.clickStatus(status).refused());
    QVERIFY(engine.fieldFrame().visible);
    QCOMPARE(engine.fieldFrame().enabled, status == ChannelStatusCode::Used);
    engine.store(image);
    // The values channel 2 had in the image are dropped for those of the VFO, with a tag of six
    // blanks. This holds for Masked as well as for Used.
    RecordValues expected = vfo();
    expected.status = status;
    expected.tag = "      ";
    QCOMPARE(ReadRecord(image, ChannelRecord(image, Band::Vhf, 2)), expected);
}

void TestEditorEngine::maskedToUsedKeepsValues() {
    CloneImage image = channels(ChannelStatusCode::Masked);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    QVERIFY(!engine.clickStatus(ChannelStatusCode::Used).refused());
    QVERIFY(engine.isAvailable(TextBox::txtRxFreq));
    QVERIFY(engine.isAvailable(TextBox::txtTag));
    QVERIFY(engine.isAvailable(CheckBox::chkScanSkip));
    // Enabling the frame does not enable every field: the mode is Minus, so the shift box opens up
    // and the transmit frequency stays closed.
    QVERIFY(!engine.isAvailable(TextBox::txtTxFreq));
    QCOMPARE(engine.text(TextBox::txtTxFreq).colour, Colour::Inactive);
    QCOMPARE(engine.text(TextBox::txtRptSftFreq).colour, Colour::Window);
    engine.store(image);
    // Only the status changes; going from Masked to Used must not reset from the VFO as leaving
    // Open does.
    RecordValues expected = usedChannel();
    QCOMPARE(ReadRecord(image, ChannelRecord(image, Band::Vhf, 2)), expected);
}

void TestEditorEngine::firstChannel() {
    CloneImage image = channels(ChannelStatusCode::Used);
    // Channel 1 can only be Used. An image that says otherwise is shown as Used, and the store
    // writes that status back.
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 1), ChannelStatusCode::Masked);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(1);
    QCOMPARE(engine.statusButtons().selected, int(ChannelStatusCode::Used));
    QVERIFY(!engine.statusButtons().buttonEnabled[int(ChannelStatusCode::Masked)]);
    QVERIFY(!engine.statusButtons().buttonEnabled[int(ChannelStatusCode::Open)]);
    QVERIFY(engine.clickStatus(ChannelStatusCode::Open).refused());
    QVERIFY(!engine.isAvailable(CheckBox::chkScanSkip));
    QVERIFY(engine.isAvailable(TextBox::txtRxFreq));
    engine.store(image);
    // The scan skip of 1 in these values survives the store although its box is unavailable on
    // channel 1.
    RecordValues expected = usedChannel();
    QCOMPARE(ReadRecord(image, ChannelRecord(image, Band::Vhf, 1)), expected);
}

void TestEditorEngine::firstChannelAfterAnOpenChannel() {
    CloneImage image = channels(ChannelStatusCode::Open);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    // The Open status of channel 2 must not carry over. If it did, the click below would count as
    // leaving Open and fill channel 1 with the VFO's 145.5000.
    engine.loadChannel(1);
    QVERIFY(!engine.clickStatus(ChannelStatusCode::Used).refused());
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("146.5200"));
    QVERIFY(!engine.isAvailable(CheckBox::chkScanSkip));
    engine.store(image);
    QCOMPARE(ReadRecord(image, ChannelRecord(image, Band::Vhf, 1)), usedChannel());
}

void TestEditorEngine::clickOnTheSelectedStatusChangesNothing() {
    CloneImage image = channels(ChannelStatusCode::Open);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    // Controls that change later get a higher revision than this one, so "at most shown" means
    // untouched.
    const int shown = engine.revision();
    QVERIFY(!engine.clickStatus(ChannelStatusCode::Open).refused());
    for (TextBox box : kAllTextBoxes)
        QVERIFY(engine.text(box).revision <= shown);
    // An Open channel's hidden values go back into the record as they were loaded, with no reset
    // from the VFO.
    engine.store(image);
    RecordValues expected = usedChannel();
    expected.status = ChannelStatusCode::Open;
    QCOMPARE(ReadRecord(image, ChannelRecord(image, Band::Vhf, 2)), expected);
}

void TestEditorEngine::channelLoadShowsReceiveOnTransmitSide() {
    CloneImage image = channels(ChannelStatusCode::Used);
    const RecordRef record = ChannelRecord(image, Band::Vhf, 2);
    // Gives the record a transmit side that disagrees with its Minus offset.
    SetTxFrequency(image, record, 147000000);
    SetTxStep(image, record, StepCode::k50kHz);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    QCOMPARE(engine.list(List::cmbTxOffset).selectedText(), QString("Minus"));
    QCOMPARE(engine.text(TextBox::txtTxFreq).text, QString("146.5200"));
    QCOMPARE(engine.list(List::cmbTxStep).selectedText(), QString("12.5kHz"));
    // The disagreeing values are lost even though nothing was edited, because the load replaced
    // them with the receive side.
    engine.store(image);
    QCOMPARE(GetTxFrequency(image, record), qint64(146520000));
    QCOMPARE(GetTxStep(image, record), StepCode::k12_5kHz);
}

void TestEditorEngine::pickChannelStoresTheShownOne() {
    CloneImage image = channels(ChannelStatusCode::Used);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    engine.focusIn(TextBox::txtRxFreq);
    // The focus is left in the box on purpose, so the typed 145.8 is not yet taken over when the
    // channel is picked.
    for (QChar key : QString("145.8"))
        engine.typeKey(TextBox::txtRxFreq, key);

    int stores = 0;
    // The picker's index counts from 0, so 0 is channel 1. The callback has to run after the focus
    // has ended and before the channel changes; otherwise the store would miss the typed text or
    // write to the wrong record.
    const Outcome outcome = engine.pickChannel(0, [&] {
        ++stores;
        // A failed check returns from the lambda only, so the rest of the test still runs, but
        // without this store.
        QCOMPARE(engine.channel(), 2);
        QVERIFY(!engine.focus());
        engine.store(image);
    });
    QVERIFY(!outcome.refused());
    QCOMPARE(stores, 1);
    QCOMPARE(engine.channel(), 1);
    QCOMPARE(GetRxFrequency(image, ChannelRecord(image, Band::Vhf, 2)), qint64(145800000));
    QCOMPARE(engine.text(TextBox::txtRxFreq).text, QString("146.5200"));

    // Picking the channel shown stores nothing.
    engine.pickChannel(0, [&] { ++stores; });
    QCOMPARE(stores, 1);
}

void TestEditorEngine::captions() {
    CloneImage image = Radio("");
    SetMemoryDivide(image, 100, 140);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    QCOMPARE(engine.caption(), QString("VHF Channel"));
    engine.loadChannel(12);
    QCOMPARE(engine.caption(), QString("VHF Channel  12"));
    QCOMPARE(engine.storeLabel(), QString("Edit VHF Channel 12"));
    const QStringList entries = engine.channelEntries();
    // 100 memory channels and ten PMS entries, 1L to 5H. Entry index 100 is therefore channel 101,
    // the first PMS channel.
    QCOMPARE(entries.size(), 110);
    QCOMPARE(entries[99], QString("Ch 100"));
    QCOMPARE(entries[100], QString("PMS 1L"));
    QCOMPARE(entries[109], QString("PMS 5H"));
    engine.loadChannel(101);
    // The caption writes PMS1L without the blank that the list entry has.
    QCOMPARE(engine.caption(), QString("VHF PMS1L"));
    engine.loadChannel(110);
    QCOMPARE(engine.caption(), QString("VHF PMS5H"));

    // Now UHF has 50 channels, so its PMS channels start at 51 and the list has 60 entries.
    SetMemoryDivide(image, 190, 50);
    EditorEngine uhf(image, EditorKind::Channel, Band::Uhf);
    uhf.loadChannel(51);
    QCOMPARE(uhf.caption(), QString("UHF PMS1L"));
    QCOMPARE(uhf.channelEntries().size(), 60);
}

void TestEditorEngine::tagCheck() {
    CloneImage image = channels(ChannelStatusCode::Used);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    QVERIFY(engine.isAvailable(TextBox::txtTag));
    QVERIFY(!engine.click(CheckBox::chkTag).refused());
    QVERIFY(!engine.isAvailable(TextBox::txtTag));
    QCOMPARE(engine.text(TextBox::txtTag).colour, Colour::Inactive);
    // Switching the tag off closes the box but keeps its text, so it is still there when the tag
    // is switched on again.
    QCOMPARE(engine.text(TextBox::txtTag).text, QString("ABC   "));
    engine.store(image);
    QCOMPARE(GetTagDisplay(image, ChannelRecord(image, Band::Vhf, 2)), 0);
}

// A character outside the tag's codes would be stored and cut the tag when
// it is read back: pasted text keeps only what typing would let through.
void TestEditorEngine::pastedTagPassesTheKeyFilter() {
    CloneImage image = channels(ChannelStatusCode::Used);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    engine.focusIn(TextBox::txtTag);
    const Outcome pasted = engine.editText(TextBox::txtTag, QStringLiteral("ab{c`d"));
    // The brace and the backquote are dropped with a beep, and the remaining letters become
    // capitals.
    QVERIFY(pasted.beep);
    QCOMPARE(engine.text(TextBox::txtTag).text, QString("ABCD"));
    engine.focusOut();
    engine.store(image);
    // Stored tags have six characters, so four letters come back with two blanks.
    QCOMPARE(GetTag(image, ChannelRecord(image, Band::Vhf, 2)), QString("ABCD  "));
}

void TestEditorEngine::revisionsMarkWhatChanged() {
    CloneImage image = Radio("vhf-plan=6");
    WriteRecord(image, VfoRecord(Band::Vhf), Tuned(145000000));
    EditorEngine engine(image, EditorKind::Vfo, Band::Vhf);
    engine.loadRecord();
    const int shown = engine.revision();
    QVERIFY(!pick(engine, List::cmbToneMode, "DCS").refused());
    // One action raises the revision once, however many controls it touches: the mode list and the
    // DCS list that it opens share the new number.
    QCOMPARE(engine.revision(), shown + 1);
    QCOMPARE(engine.list(List::cmbToneMode).revision, shown + 1);
    QCOMPARE(engine.list(List::cmbDCSCode).revision, shown + 1);
    // The CTCSS list looks the same as before, so it must not be marked as changed.
    QVERIFY(engine.list(List::cmbTSQFreq).revision <= shown);
    for (TextBox box : kAllTextBoxes)
        QVERIFY(engine.text(box).revision <= shown);
}

void TestEditorEngine::everyOnOffFieldHasItsBox_data() {
    QTest::addColumn<int>("box");
    for (CheckBox box : kAllCheckBoxes)
        QTest::newRow(ObjectName(box)) << int(box);
}

// Each box found by its name, loaded from its field alone, and stored into
// it alone; the set entry of the same name reaches it.
void TestEditorEngine::everyOnOffFieldHasItsBox() {
    QFETCH(int, box);
    QCOMPARE(ObjectName(CheckBox::chkAMRx), "chkAMRx");
    QCOMPARE(ObjectName(CheckBox::chkScanSkip), "chkScanSkip");
    QCOMPARE(ObjectName(CheckBox::chkTag), "chkTag");
    const CheckBox ticked = CheckBox(box);
    const RecordFieldSpec &field = CheckBoxField(ticked);
    const std::optional<NamedControl> named = ControlNamed(field.control);
    QVERIFY(named && named->kind == NamedControl::Check && named->id == box);
    // Compares addresses, so CheckBoxField has to hand out the very entry that the list of entered
    // fields points to, not a copy.
    QVERIFY(EnteredFields().contains(&field));

    // Wide receive is on because the AM box is hidden without it.
    CloneImage image = Radio("vhf-plan=6 vhf-wide=1");
    RecordValues values = Tuned(145500000);
    // Just one field is set, so a box tied to the wrong field would show up in the checks of the
    // others.
    for (CheckBox other : kAllCheckBoxes)
        CheckBoxField(other).assign(values, other == ticked ? 1 : 0);
    // Channel 2, because channel 1 has no scan skip to click.
    const RecordRef record = ChannelRecord(image, Band::Vhf, 2);
    WriteRecord(image, record, values);
    EditorEngine engine(image, EditorKind::Channel, Band::Vhf);
    engine.loadChannel(2);
    QVERIFY(engine.has(ticked));
    for (CheckBox other : kAllCheckBoxes)
        QCOMPARE(engine.check(other).value, other == ticked ? 1 : 0);

    // Stores into a fresh copy each time, so the image keeps its first values and every call shows
    // only what the engine holds.
    const auto stored = [&] {
        CloneImage copy = image;
        engine.store(copy);
        return ReadRecord(copy, record);
    };
    // The box was loaded ticked: the first click clears the field and the second sets it again.
    QVERIFY(!engine.click(ticked).refused());
    QCOMPARE(field.value(stored()).toInt(), 0);
    QVERIFY(!engine.click(ticked).refused());
    for (CheckBox other : kAllCheckBoxes)
        QCOMPARE(CheckBoxField(other).value(stored()).toInt(), other == ticked ? 1 : 0);

    // Enters the value under the field's entry name, the way that bypasses the box, and it must
    // still end up in the same field.
    const EntryResult cleared = EnterRecordFields(engine, {{QLatin1String(field.entry), "0"}});
    QVERIFY2(cleared.ok(), qPrintable(cleared.reason));
    QCOMPARE(field.value(stored()).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestEditorEngine)
#include "tst_editor_engine.moc"
