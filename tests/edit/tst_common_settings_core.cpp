/*
 * Exercises the common settings model without widgets. The usual path is that codec setters fill a
 * CloneImage, a CommonSettingsCore is built from it, user actions are played on the core, and
 * store() writes the result to an image that is read back through getters or raw bytes. Each image
 * is prepared before the core that loads it is built, and edits are looked for in an image only
 * after store(). One rule recurs: a list code that no item stands for survives load and store
 * until the user picks another item.
 */
#include "edit/common_settings_core.h"
#include "image/settings_codec.h"
#include "radio_fixture.h"

#include <QtTest>

// The common settings dialog's load, store and control rules, driven as a
// user works the dialog.

namespace {
// Every setting at a code other than 0, most at the last item of their list.
CloneImage configured() {
    // Wide receive on VHF makes the AM control list visible and enabled, so the AM code set below
    // belongs to a control the user could reach.
    CloneImage image = Radio("vhf-wide=1");
    SetApo(image, 24);
    SetDisplayMode(image, 3);
    SetDtmfDelay(image, 4);
    SetDtmfSpeed(image, 2);
    SetTxLockMode(image, 3);
    SetMicSelect(image, 1);
    SetMuteMode(image, 1);
    SetSpeakerControl(image, 2);
    SetTotTime(image, 30);
    // Keys 0 to 3 get codes 7 to 10, so each key differs and a mix-up between keys shows. Key 0
    // reads "SQL OFF" (7) and key 3 reads "PRI" (10), the last item.
    for (int key = 0; key < kProgramKeys; ++key)
        SetProgramKey(image, key, 7 + key);
    SetCwIdSend(image, 1);
    SetCwIdText(image, "JA1XYZ");
    SetVfoTracking(image, 1);
    SetLockMode(image, 1);
    SetBeep(image, 1);
    SetDimmer(image, 5);
    // From here the per-band settings get different codes for VHF and UHF, some by leaving one
    // band unset, so a load or store that swaps the bands fails a comparison.
    SetRfSql(image, Band::Vhf, 4);
    SetRfSql(image, Band::Uhf, 2);
    SetScanMode(image, Band::Vhf, 1);
    SetDcsReverse(image, Band::Vhf, 1);
    SetDcsReverse(image, Band::Uhf, 3);
    SetAmControl(image, 1);
    SetArs(image, Band::Uhf, 1);
    SetTxNarrow(image, Band::Vhf, 1);
    return image;
}

// The bytes the dialog writes: the CW ID text and the two settings blocks.
QByteArray settingsBytes(const CloneImage &image) {
    // Offsets 352 to 357 hold the text and 384 to 511 the settings. Both ranges together cover
    // every offset that okWritesEverySettingChangedOrNot lists as written.
    return image.bytes(352, 6) + image.bytes(384, 128);
}

QString shown(const CommonSettingsCore &core, CommonList list) {
    return core.list(list).selectedText();
}

// Focuses the box and types the keys one by one, returning the text it then holds. Focusing
// selects the old text, so the first accepted key replaces it. The focus is left in the box, so
// callers can go on typing or must call focusOut() themselves.
QString typed(CommonSettingsCore &core, const QString &keys, bool *beeped = nullptr) {
    core.focusIn();
    for (QChar key : keys) {
        const Outcome outcome = core.typeKey(key);
        // Beeps are OR-ed into the caller's flag, which is never reset here, so the caller must
        // start it at false.
        if (beeped)
            *beeped = *beeped || outcome.beep;
    }
    return core.cwIdText().text;
}
}  // namespace

// QtTest runs the private slots as tests and pairs each slot with the one of the same name ending
// in _data, which supplies its rows. Renaming one of a pair without the other breaks that link. As
// Q_OBJECT stands in a .cpp file, the generated .moc file has to be included after the class, at
// the end of the file.
class TestCommonSettingsCore : public QObject {
    Q_OBJECT
private slots:
    void loadShowsEverySetting();
    void okWritesEverySettingChangedOrNot();
    void listItems_data();
    void listItems();
    void dimmerLoad_data();
    void dimmerLoad();
    void dimmerMoves_data();
    void dimmerMoves();
    void cwIdTyping();
    void cwIdPaste();
    void cwIdCheck();
    void amControlOnlyWithWideReceive();
    void codesOutsideTheLists();
    void controlsAndTheirLabels();
    void revisionsMarkWhatChanged();
};

void TestCommonSettingsCore::loadShowsEverySetting() {
    const CommonSettingsCore core(configured());
    QCOMPARE(shown(core, CommonList::cmbComAPO), QString("12.0H"));
    QCOMPARE(shown(core, CommonList::cmbComDspMode), QString("CW ID"));
    QCOMPARE(shown(core, CommonList::cmbComDTMFDly), QString("1000ms"));
    QCOMPARE(shown(core, CommonList::cmbComDTMFSp), QString("100ms"));
    QCOMPARE(shown(core, CommonList::cmbComTlkMode), QString("Both"));
    QCOMPARE(shown(core, CommonList::cmbComMicSel), QString("TP-83"));
    QCOMPARE(shown(core, CommonList::cmbComMute), QString("Auto"));
    QCOMPARE(shown(core, CommonList::cmbComSpeacker), QString("Band B"));
    QCOMPARE(shown(core, CommonList::cmbComTOT), QString("30M"));
    QCOMPARE(shown(core, CommonList::cmbComPKey0), QString("SQL OFF"));
    QCOMPARE(shown(core, CommonList::cmbComPKey3), QString("PRI"));
    QCOMPARE(shown(core, CommonList::cmbRFSQL0), QString("S-Full"));
    QCOMPARE(shown(core, CommonList::cmbRFSQL1), QString("S-5"));
    QCOMPARE(shown(core, CommonList::cmbScanMode0), QString("TIME"));
    QCOMPARE(shown(core, CommonList::cmbScanMode1), QString("BUSY"));
    QCOMPARE(shown(core, CommonList::cmbDCSRev0), QString("RX Reverse"));
    QCOMPARE(shown(core, CommonList::cmbDCSRev1), QString("TRX Reverse"));
    QCOMPARE(shown(core, CommonList::cmbAMControl), QString("AM"));
    QCOMPARE(core.cwIdText().text, QString("JA1XYZ"));
    QCOMPARE(core.check(CommonCheck::chkCWID).value, 1);
    QCOMPARE(core.check(CommonCheck::chkARS0).value, 0);
    QCOMPARE(core.check(CommonCheck::chkARS1).value, 1);
    QCOMPARE(core.check(CommonCheck::chkTxNarrow0).value, 1);
    // Slider positions run one behind the levels: level 5 sits at position 4.
    QCOMPARE(core.dimmer().value, 4);
    // The dialog opens on the Common tab, whatever the image holds in this setup.
    QCOMPARE(core.tabs().current, int(CommonTab::Common));
}

void TestCommonSettingsCore::okWritesEverySettingChangedOrNot() {
    const CloneImage source = configured();
    const CommonSettingsCore core(source);
    // Storing into another image brings every setting over, and only them.
    CloneImage other;
    // The background differs from byte to byte, so a stray write is likely to show. The cast keeps
    // the low eight bits: offset 50 gets 251 and offset 51 wraps from 256 to 0.
    for (int offset = 0; offset < CloneImage::kSize; ++offset)
        other.setByte(offset, quint8(offset * 5 + 1));
    const CloneImage before = other;
    // The core was never edited, so this shows that store() writes all settings and not just
    // changed ones.
    core.store(other);
    QCOMPARE(GetApo(other), 24);
    QCOMPARE(GetTotTime(other), 30);
    QCOMPARE(GetProgramKey(other, 2), 9);
    QCOMPARE(GetCwIdText(other), QString("JA1XYZ"));
    QCOMPARE(GetDimmer(other), 5);
    QCOMPARE(GetAmControl(other), 1);
    // A setting at 0 is written as well, not skipped as a default.
    QCOMPARE(GetTxNarrow(other, Band::Uhf), 0);
    // The six text bytes come first, then 29 single-byte settings. A new setting in the dialog
    // needs its offset added here, or the loop below reports its byte as a stray write.
    const QList<int> written = {352, 353, 354, 355, 356, 357, 385, 386, 388, 389, 391, 394,
                                395, 396, 397, 399, 400, 401, 402, 404, 405, 406, 407, 408,
                                409, 412, 415, 416, 417, 418, 450, 458, 472, 473, 480};
    // Whole bytes are compared: a listed offset must equal the source byte exactly, and any other
    // offset must keep its background value. The failure message names the first offset that
    // differs.
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        const quint8 expected =
            written.contains(offset) ? source.byte(offset) : before.byte(offset);
        if (other.byte(offset) != expected)
            QFAIL(qPrintable(QStringLiteral("byte %1 is %2").arg(offset).arg(other.byte(offset))));
    }
    // An untouched dialog stores the image as it was.
    CloneImage same = source;
    core.store(same);
    QCOMPARE(settingsBytes(same), settingsBytes(source));
}

void TestCommonSettingsCore::listItems_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("items");
    // The enum travels as an int because the column is declared as int, and listItems() casts it
    // back.
    const auto row = [](const char *name, CommonList list, const QStringList &items) {
        QTest::newRow(name) << int(list) << items;
    };
    // The position in the list is the code, in steps of half an hour: code 1 is "0.5H" and code 24
    // is "12.0H".
    QStringList apo{"OFF"};
    for (const char *hours :
         {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0",  "4.5",  "5.0",  "5.5",  "6.0",
          "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10.0", "10.5", "11.0", "11.5", "12.0"})
        apo << QString(hours) + 'H';
    // Here the code equals the minutes, with 0 for "OFF", so code 30 is "30M".
    QStringList tot{"OFF"};
    for (int minutes = 1; minutes <= 30; ++minutes)
        tot << QString::number(minutes) + 'M';
    const QStringList band{"OFF", "Band A", "Band B", "Both"};
    row("APO", CommonList::cmbComAPO, apo);
    row("Display Mode", CommonList::cmbComDspMode, {"FREQ", "OFF", "DC IN", "CW ID"});
    row("DTMF Delay", CommonList::cmbComDTMFDly, {"50ms", "250ms", "450ms", "750ms", "1000ms"});
    row("DTMF Speed", CommonList::cmbComDTMFSp, {"50ms", "75ms", "100ms"});
    row("Tx Lock Mode", CommonList::cmbComTlkMode, band);
    row("Mic Select", CommonList::cmbComMicSel, {"TP-61", "TP-83"});
    row("Mute Mode select", CommonList::cmbComMute, {"OFF", "Auto"});
    row("Speaker Control", CommonList::cmbComSpeacker, band);
    row("T.O.T Time", CommonList::cmbComTOT, tot);
    row("[P4]", CommonList::cmbComPKey3,
        {"LOW", "TONE", "MHz", "REV", "HOME", "BAND", "VFO/MR", "SQL OFF", "T.CALL", "RPTR",
         "PRI"});
    row("UHF RF SQL", CommonList::cmbRFSQL1, {"OFF", "S-1", "S-5", "S-9", "S-Full"});
    row("UHF Scan Mode", CommonList::cmbScanMode1, {"BUSY", "TIME"});
    row("VHF DCS Reverse", CommonList::cmbDCSRev0,
        {"TRX Normal", "RX Reverse", "TX Reverse", "TRX Reverse"});
    row("AM Control", CommonList::cmbAMControl, {"Inhibit", "AM", "Auto"});
}

void TestCommonSettingsCore::listItems() {
    QFETCH(int, list);
    QFETCH(QStringList, items);
    // The braces matter: with round brackets, CommonSettingsCore core(CloneImage()) would declare
    // a function. The blank image must hold only listed codes, since an unlisted one would add a
    // "?" item to its list.
    const CommonSettingsCore core{CloneImage()};
    QStringList texts;
    for (const ListItem &item : core.list(CommonList(list)).items) {
        // Before the append, the size of texts is the index of the current item, so this requires
        // codes to run 0, 1, 2 without gaps.
        QCOMPARE(item.code, int(texts.size()));
        texts << item.text;
    }
    QCOMPARE(texts, items);
}

// Levels 1 to 7 map to positions 0 to 6, and level 0, the darkest, goes to the far end at position
// 7. Level 8 loads as 0 and is stored as 0. Higher levels also rest at position 7 but keep their
// code, which the tool tip shows after a question mark.
void TestCommonSettingsCore::dimmerLoad_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 darkest") << 0 << 7 << "0" << 0;
    QTest::newRow("1 brightest") << 1 << 0 << "1" << 1;
    QTest::newRow("4") << 4 << 3 << "4" << 4;
    QTest::newRow("7") << 7 << 6 << "7" << 7;
    QTest::newRow("8 is taken as 0") << 8 << 7 << "0" << 0;
    QTest::newRow("9 is kept") << 9 << 7 << "?9" << 9;
    QTest::newRow("255 is kept") << 255 << 7 << "?255" << 255;
}

void TestCommonSettingsCore::dimmerLoad() {
    QFETCH(int, level);
    QFETCH(int, position);
    QFETCH(QString, toolTip);
    QFETCH(int, stored);
    CloneImage image;
    SetDimmer(image, level);
    const CommonSettingsCore core(image);
    QCOMPARE(core.dimmer().value, position);
    QCOMPARE(core.dimmer().minimum, 0);
    QCOMPARE(core.dimmer().maximum, 7);
    QCOMPARE(core.dimmer().toolTip, toolTip);
    // Storing over the same image shows whether the load changed the level: 8 comes back as 0,
    // while 9 and 255 come back untouched.
    core.store(image);
    QCOMPARE(GetDimmer(image), stored);
}

// A move runs the mapping backwards: position 3 gives level 4, position 0 gives level 1 and
// position 7 wraps to level 0.
void TestCommonSettingsCore::dimmerMoves_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("stored");
    QTest::newRow("to 3") << 0 << 3 << "4" << 4;
    QTest::newRow("to 7") << 1 << 7 << "0" << 0;
    QTest::newRow("to 0") << 0 << 0 << "1" << 1;
    // Level 9 already rests at position 7, so the slider does not travel, yet the move still
    // counts as a choice and replaces the kept 9 with 0.
    QTest::newRow("onto its position from a kept code") << 9 << 7 << "0" << 0;
}

void TestCommonSettingsCore::dimmerMoves() {
    QFETCH(int, level);
    QFETCH(int, position);
    QFETCH(QString, toolTip);
    QFETCH(int, stored);
    CloneImage image;
    SetDimmer(image, level);
    CommonSettingsCore core(image);
    QVERIFY(!core.moveSlider(position).refused());
    QCOMPARE(core.dimmer().toolTip, toolTip);
    core.store(image);
    QCOMPARE(GetDimmer(image), stored);
    // Position 8 is one past the maximum. The move is refused and the slider stays where the
    // accepted move put it.
    QCOMPARE(core.moveSlider(8).refusal, Outcome::Refusal::Item);
    QCOMPARE(core.dimmer().value, position);
    // The two conversion functions must undo each other for the positions tried here.
    QCOMPARE(DimmerPosition(DimmerLevel(position)), position);
}

void TestCommonSettingsCore::cwIdTyping() {
    CloneImage image;
    // The box must be ticked before loading, otherwise the text field is disabled and focusIn() is
    // refused.
    SetCwIdSend(image, 1);
    SetCwIdText(image, "OLD");
    CommonSettingsCore core(image);
    QVERIFY(!core.focusIn().refused());
    // Focusing selects all of "OLD", which is why typing "ja1" next gives "JA1" and not "OLDJA1".
    QCOMPARE(core.cwIdText().selectionLength, 3);
    for (QChar key : QString("ja1"))
        QCOMPARE(core.typeKey(key).beep, false);
    QCOMPARE(core.cwIdText().text, QString("JA1"));
    // Space, hyphen, slash and Return are each refused with a beep and leave the text alone. A
    // space is no valid key even though spaces fill the unused end of the stored text.
    for (QChar key : QString(" -/\r")) {
        const Outcome refused = core.typeKey(key);
        QCOMPARE(refused.refusal, Outcome::Refusal::Key);
        QVERIFY(refused.beep);
    }
    QCOMPARE(core.cwIdText().text, QString("JA1"));
    core.focusOut();
    core.store(image);
    // The text takes six bytes in the image: "JA1" in ASCII, then three spaces (0x20) as padding.
    QCOMPARE(image.bytes(352, 6), QByteArray::fromHex("4a4131202020"));

    bool beeped = false;
    // The earlier "JA1" is selected again on focus, so all six letters fit without a beep.
    QCOMPARE(typed(core, "abcdef", &beeped), QString("ABCDEF"));
    QVERIFY(!beeped);
    // The seventh character is refused as Full rather than as a bad key. Backspace still has to
    // work in a full field, as the next check shows.
    const Outcome full = core.typeKey('g');
    QCOMPARE(full.refusal, Outcome::Refusal::Full);
    QVERIFY(full.beep);
    QVERIFY(!core.typeKey('\b').refused());
    QCOMPARE(core.cwIdText().text, QString("ABCDE"));
    core.focusOut();
    // enter() works here without focus and replaces the whole text, so an empty string clears the
    // field.
    QVERIFY(!core.enter("").refused());
    QCOMPARE(core.cwIdText().text, QString());
}

void TestCommonSettingsCore::cwIdPaste() {
    CloneImage image;
    SetCwIdSend(image, 1);
    CommonSettingsCore core(image);
    // Unlike enter(), editText() needs the focus: the field is enabled here, but the edit is
    // refused until focusIn() is called.
    QCOMPARE(core.editText("x").refusal, Outcome::Refusal::Unavailable);
    core.focusIn();
    // A paste is cleaned, not refused: the hyphen and the space are dropped, the rest becomes
    // "JA1B", and the beep tells the user that something was lost.
    const Outcome dropped = core.editText("ja-1 b");
    QVERIFY(dropped.beep);
    QVERIFY(!dropped.refused());
    QCOMPARE(core.cwIdText().text, QString("JA1B"));
    // Text that is too long is cut to six characters with a beep. The argument stands for the
    // field's whole new content, so "q7" afterwards replaces "ABCDEF" instead of adding to it.
    QCOMPARE(core.editText("abcdefgh").beep, true);
    QCOMPARE(core.cwIdText().text, QString("ABCDEF"));
    QCOMPARE(core.editText("q7").beep, false);
    QCOMPARE(core.cwIdText().text, QString("Q7"));
}

void TestCommonSettingsCore::cwIdCheck() {
    CloneImage image;
    SetCwIdText(image, "AB");
    CommonSettingsCore core(image);
    QCOMPARE(core.check(CommonCheck::chkCWID).value, 0);
    QVERIFY(!core.cwIdText().enabled);
    QCOMPARE(core.cwIdText().colour, Colour::Inactive);
    QCOMPARE(core.focusIn().reason, QString("the field is disabled"));
    QVERIFY(!core.isCwIdAvailable());

    core.click(CommonCheck::chkCWID);
    QVERIFY(core.cwIdText().enabled);
    QCOMPARE(core.cwIdText().colour, Colour::Window);
    QVERIFY(!core.enter("k1").refused());
    // Unticking disables the field but keeps its text, so "K1" is still there to be stored below.
    core.click(CommonCheck::chkCWID);
    QVERIFY(!core.cwIdText().enabled);
    QCOMPARE(core.cwIdText().text, QString("K1"));
    // OK writes the text of the disabled box.
    core.store(image);
    QCOMPARE(GetCwIdSend(image), 0);
    QCOMPARE(image.bytes(352, 6), QByteArray("K1    "));
}

void TestCommonSettingsCore::amControlOnlyWithWideReceive() {
    CloneImage narrow = Radio("am=2");
    CommonSettingsCore hidden(narrow);
    QVERIFY(!hidden.list(CommonList::cmbAMControl).visible);
    QVERIFY(!hidden.list(CommonList::cmbAMControl).enabled);
    QVERIFY(!hidden.amControlLabel().visible);
    // Hidden is given as the reason although the list is disabled too.
    QCOMPARE(hidden.select(CommonList::cmbAMControl, 0).reason, QString("the field is hidden"));
    SetAmControl(narrow, 7);  // a code no item stands for goes back too
    CommonSettingsCore unlisted(narrow);
    // A fresh image receives the store, so the 7 read back can only have come through the core,
    // even though its list was hidden.
    CloneImage stored;
    unlisted.store(stored);
    QCOMPARE(GetAmControl(stored), 7);

    const CommonSettingsCore shownCore(Radio("vhf-wide=1 am=2"));
    QVERIFY(shownCore.list(CommonList::cmbAMControl).visible);
    QVERIFY(shownCore.list(CommonList::cmbAMControl).enabled);
    QVERIFY(shownCore.amControlLabel().visible);
}

void TestCommonSettingsCore::codesOutsideTheLists() {
    CloneImage image;
    SetApo(image, 30);
    SetRfSql(image, Band::Uhf, 200);
    SetBeep(image, 5);
    SetCwIdSend(image, 2);
    CommonSettingsCore core(image);
    QCOMPARE(shown(core, CommonList::cmbComAPO), QString("?30"));
    // The list has 25 items, codes 0 to 24. The unlisted 30 adds one of its own, "?30", which
    // makes 26 and lets the list show what the image holds.
    QCOMPARE(core.list(CommonList::cmbComAPO).items.size(), 26);
    QCOMPARE(shown(core, CommonList::cmbRFSQL1), QString("?200"));
    QCOMPARE(core.check(CommonCheck::chkComBeep).value, 5);
    QVERIFY(!core.cwIdText().enabled);  // only a ticked box lets the text be typed

    // First store: nothing was touched, so all four odd codes must reach the new image unchanged.
    CloneImage kept;
    core.store(kept);
    QCOMPARE(GetApo(kept), 30);
    QCOMPARE(GetRfSql(kept, Band::Uhf), 200);
    QCOMPARE(GetBeep(kept), 5);
    QCOMPARE(GetCwIdSend(kept), 2);

    // Once the user acts, the odd codes go: the picked item stores 2, and a click turns check
    // values 5 and 2 into 1, as if the boxes had been clear. The RF squelch list is not touched,
    // so its 200 stays.
    core.select(CommonList::cmbComAPO, 2);
    core.click(CommonCheck::chkComBeep);
    core.click(CommonCheck::chkCWID);
    QVERIFY(core.cwIdText().enabled);
    core.store(kept);
    QCOMPARE(GetApo(kept), 2);
    QCOMPARE(GetBeep(kept), 1);
    QCOMPARE(GetCwIdSend(kept), 1);
    QCOMPARE(GetRfSql(kept, Band::Uhf), 200);
}

void TestCommonSettingsCore::controlsAndTheirLabels() {
    // Controls that form an array share one name and are told apart by index, so cmbComPKey2 is
    // "cmbComPKey" at index 2. Its caption counts from one, hence "[P3]". A control outside an
    // array has index -1.
    QCOMPARE(QString(Control(CommonList::cmbComPKey2).name), QString("cmbComPKey"));
    QCOMPARE(Control(CommonList::cmbComPKey2).index, 2);
    QCOMPARE(QString(Control(CommonList::cmbComPKey2).caption), QString("[P3]"));
    QCOMPARE(Control(CommonList::cmbRFSQL1).index, 1);
    // For band settings the index also goes with the tab: index 1 of cmbRFSQL is on the UHF tab.
    QCOMPARE(Control(CommonList::cmbRFSQL1).tab, CommonTab::Uhf);
    QCOMPARE(QString(Control(CommonList::cmbComMute).caption), QString("Mute Mode select"));
    QCOMPARE(Control(CommonList::cmbComSpeacker).index, -1);
    QCOMPARE(QString(Control(CommonList::cmbComTOT).caption), QString("T.O.T Time"));
    QCOMPARE(QString(Control(CommonList::cmbAMControl).name), QString("cmbAMControl"));
    QCOMPARE(Control(CommonList::cmbAMControl).tab, CommonTab::Vhf);
    QCOMPARE(QString(Control(CommonCheck::chkTxNarrow0).name), QString("chkTxNarrow"));
    QCOMPARE(QString(Control(CommonCheck::chkComVFOTrack).caption), QString("VFO Tracking"));
    QCOMPARE(CommonTabText(CommonTab::Common), QString("Common"));
    QCOMPARE(CommonTabText(CommonTab::Uhf), QString("UHF"));
}

void TestCommonSettingsCore::revisionsMarkWhatChanged() {
    CommonSettingsCore core{CloneImage()};
    core.click(CommonCheck::chkCWID);
    // The click also enables the text field, so the check box and the text must both carry this
    // revision, while a list that did not change stays at 0.
    const int click = core.revision();
    QCOMPARE(core.check(CommonCheck::chkCWID).revision, click);
    QCOMPARE(core.cwIdText().revision, click);
    QCOMPARE(core.list(CommonList::cmbComAPO).revision, 0);
    core.selectTab(CommonTab::Uhf);
    QCOMPARE(core.tabs().current, int(CommonTab::Uhf));
    QCOMPARE(core.tabs().revision, core.revision());
    // Changing tabs must not mark the check box again, so a view comparing revisions can skip it.
    QCOMPARE(core.check(CommonCheck::chkCWID).revision, click);
}

// Runs the tests under a QCoreApplication, so no display is needed. This holds only while the core
// and these tests use no widgets.
QTEST_GUILESS_MAIN(TestCommonSettingsCore)
#include "tst_common_settings_core.moc"
