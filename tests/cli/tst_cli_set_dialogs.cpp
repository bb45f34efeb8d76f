/*
 * Runs the command line tool on a small radio image and compares the file it leaves with an image
 * built in the test. For accepted entries the expected image comes from the dialog cores, driven
 * click by click and key by key, or from the codec setters. Whole images are compared, so a stray
 * change anywhere shows. The refusal tests demand one exact message, exit code 1 and an untouched
 * input file. The image is written afresh before each test, so no test depends on the entries of
 * another.
 */
#include "cli_run.h"
#include "edit/common_settings_core.h"
#include "edit/dtmf_core.h"
#include "image/settings_codec.h"
#include "test_files.h"

#include <QtTest>

// qx2480-cli set common and set dtmf store what their dialogs store when a
// user makes the same entries.

namespace {
// A radio without wide receive (no AM Control), CW ID off with a text, and
// two DTMF memories.
CloneImage fixture() {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    SetAmControl(image, 2);
    SetCwIdText(image, "OLD");
    // Neither 0 nor 4, so both tests that set the dimmer make a real change.
    SetDimmer(image, 3);
    // A memory is empty when its 16 bytes are 0xFF. Memories count from 0 here and start at 7584 +
    // 16 * n, so memory 9, which the user knows as CH-10, starts at 7728.
    for (int memory = 0; memory < 16; ++memory)
        image.setBytes(7584 + 16 * memory, QByteArray(16, char(0xFF)));
    image.setBytes(7584, QByteArray::fromHex("0102"));
    image.setBytes(7584 + 16 * 9, QByteArray::fromHex("0a0b0c"));
    // Lies behind the DTMF memories, which end at 7839. An entry that clears or overwrites it is
    // noticed when the whole images are compared.
    image.setByte(8000, 0x77);
    return image;
}

// The match is exact, case included, so the tests must spell an item as the list does. Gives -1
// when no item matches.
int indexOf(const ListState &list, const QString &text) {
    for (int i = 0; i < list.items.size(); ++i) {
        if (list.items[i].text == text)
            return i;
    }
    return -1;
}
}  // namespace

class TestCliSetDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void commonStoresWhatTheDialogStores();
    void commonKnownBytes();
    void commonRefusals_data();
    void commonRefusals();
    void dtmfStoresWhatTheDialogStores();
    void dtmfRefusals_data();
    void dtmfRefusals();
    void help();

private:
    ImageFileFixture m_radio;
};

// Qt Test calls this before each data row as well, so every refusal starts from the same file.
void TestCliSetDialogs::init() {
    m_radio.write(fixture());
}

void TestCliSetDialogs::commonStoresWhatTheDialogStores() {
    // Several values differ in case from the list items, such as 12.0h for 12.0H, because the
    // command must ignore case. cw-id=1 has to come before cw-id-text: the text field is disabled
    // while CW ID is off.
    const CliRun run = runCli({"set", m_radio.file, "common", "apo=12.0h", "tot=30M", "p3=vfo/mr",
                               "tx-lock-mode=band a", "cw-id=1", "cw-id-text=ja1", "dimmer=0",
                               "beep=1", "uhf-dcs-reverse=TRX Reverse", "vhf-ars=1",
                               "uhf-tx-narrow=1", "vhf-rf-sql=s-full"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());

    CloneImage expected = fixture();
    CommonSettingsCore core(expected);
    // A failing QVERIFY returns from this lambda only: the test is marked as failed, but the lines
    // after the call still run.
    const auto pick = [&core](CommonList list, const QString &text) {
        QVERIFY(!core.select(list, indexOf(core.list(list), text)).refused());
    };
    pick(CommonList::cmbComAPO, "12.0H");
    pick(CommonList::cmbComTOT, "30M");
    // The list and check names count from 0: cmbComPKey2 is p3, and the endings 0 and 1 further
    // down stand for VHF and UHF.
    pick(CommonList::cmbComPKey2, "VFO/MR");
    pick(CommonList::cmbComTlkMode, "Band A");
    // A click toggles, so a box clicked here must be off in the fixture to end up on. This click
    // comes before the typing because it enables the text field.
    core.click(CommonCheck::chkCWID);
    core.focusIn();
    for (QChar key : QString("ja1"))
        core.typeKey(key);
    core.focusOut();
    // The slider runs against the level: position 7 stores dimmer level 0.
    core.moveSlider(7);
    core.click(CommonCheck::chkComBeep);
    pick(CommonList::cmbDCSRev1, "TRX Reverse");
    core.click(CommonCheck::chkARS0);
    core.click(CommonCheck::chkTxNarrow1);
    pick(CommonList::cmbRFSQL0, "S-Full");
    core.store(expected);
    // A file that cannot be read counts as a blank image, which differs from expected and so fails
    // the comparison.
    QVERIFY(ReadImage(m_radio.file).value_or(CloneImage()) == expected);
}

void TestCliSetDialogs::commonKnownBytes() {
    const QString out = m_radio.out;
    // Entries are applied from left to right: the text is accepted while CW ID is on, and it stays
    // stored after CW ID is switched off again.
    const CliRun run = runCli({"set", m_radio.file, "common", "cw-id=1", "cw-id-text=ab", "cw-id=0",
                               "dimmer=4", "-o", out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
    const CloneImage written = ReadImage(out).value_or(CloneImage());
    // The text is stored in upper case and filled with spaces to six characters: ab becomes AB and
    // four spaces.
    QCOMPARE(written.bytes(352, 6), QByteArray("AB    "));
    QCOMPARE(GetCwIdSend(written), 0);
    QCOMPARE(GetDimmer(written), 4);
    QCOMPARE(GetAmControl(written), 2);  // hidden, written back unchanged
    CloneImage expected = fixture();
    SetCwIdText(expected, "AB");
    SetDimmer(expected, 4);
    QVERIFY(written == expected);
}

void TestCliSetDialogs::commonRefusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::newRow("no such item") << QStringList{"apo=13H"}
                                  << "apo: 13H is not an item of the list (see set --help)";
    // A short list is spelled out in the message, while a long one such as apo refers to the help.
    QTest::newRow("no such short item")
        << QStringList{"mute=ON"} << "mute: ON is not an item of the list (OFF Auto)";
    QTest::newRow("check value") << QStringList{"beep=2"} << "beep: 2 is neither 0 nor 1";
    QTest::newRow("text of a disabled box")
        << QStringList{"cw-id-text=AB"} << "cw-id-text: AB cannot be set: the field is disabled";
    QTest::newRow("refused key") << QStringList{"cw-id=1", "cw-id-text=a-b"}
                                 << "cw-id-text: a-b cannot be typed: the key '-' is refused";
    // Seven characters against a limit of six.
    QTest::newRow("too long")
        << QStringList{"cw-id=1", "cw-id-text=abcdefg"}
        << "cw-id-text: abcdefg is too long: the field takes at most 6 characters";
    QTest::newRow("dimmer level") << QStringList{"dimmer=8"}
                                  << "dimmer: 8 is not a level from 0 to 7";
    QTest::newRow("hidden AM Control")
        << QStringList{"am-control=AM"} << "am-control: AM cannot be set: the field is hidden";
    QTest::newRow("no such name") << QStringList{"colour=red"}
                                  << "colour: no such name (see set --help)";
    QTest::newRow("record name") << QStringList{"rx=145"} << "rx: no such name (see set --help)";
    // beep=1 is valid by itself, but nothing may be stored when a later entry is refused.
    QTest::newRow("later refusal") << QStringList{"beep=1", "tot=31M"}
                                   << "tot: 31M is not an item of the list (see set --help)";
}

void TestCliSetDialogs::commonRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    const QString out = m_radio.out;
    const CliRun run =
        runCli(QStringList{"set", m_radio.file, "common"} + arguments + QStringList{"-o", out});
    QCOMPARE(run.err, err + '\n');
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // No output file may appear at all. commonKnownBytes writes to this output as well, so the
    // check relies on init leaving none behind.
    QVERIFY(!QFile::exists(out));
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
}

void TestCliSetDialogs::dtmfStoresWhatTheDialogStores() {
    // Section and memory names ignore case too, and an empty value clears the memory.
    const CliRun run = runCli({"set", m_radio.file, "DTMF", "CH-01=123a", "ch-16=0", "CH-10="});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    CloneImage expected = fixture();
    DtmfCore core(expected);
    // Typing after focusIn replaces what the field held: the fixture's 12 becomes 123A, not
    // 12123A. Fields count from 0, so CH-16 is field 15.
    core.focusIn(0);
    for (QChar key : QString("123a"))
        core.typeKey(0, key);
    core.focusIn(15);
    core.typeKey(15, '0');
    core.focusIn(9);
    // One backspace right after focusIn empties the whole field, here the three digits of CH-10.
    core.typeKey(9, '\b');
    core.focusOut();
    core.store(expected);
    const CloneImage written = ReadImage(m_radio.file).value_or(CloneImage());
    QVERIFY(written == expected);
    // Each key is stored as one byte with its value, so 123a gives 01 02 03 0a, and 0xFF fills the
    // other twelve bytes.
    QCOMPARE(written.bytes(7584, 16), QByteArray::fromHex("0102030a") + QByteArray(12, char(0xFF)));
    QCOMPARE(written.bytes(7584 + 16 * 9, 16), QByteArray(16, char(0xFF)));
}

void TestCliSetDialogs::dtmfRefusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::newRow("no such memory")
        << QStringList{"CH-17=1"} << "CH-17: no such name (see set --help)";
    QTest::newRow("refused key") << QStringList{"CH-02=12*"}
                                 << "CH-02: 12* cannot be typed: the key '*' is refused";
    // 17 characters, one more than a memory holds.
    QTest::newRow("too long")
        << QStringList{"CH-03=0123456789abcdef0"}
        << "CH-03: 0123456789abcdef0 is too long: the field takes at most 16 characters";
}

void TestCliSetDialogs::dtmfRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    // Without -o the command writes to its input file, so the unchanged bytes below show that
    // nothing was stored.
    const CliRun run = runCli(QStringList{"set", m_radio.file, "dtmf"} + arguments);
    QCOMPARE(run.err, err + '\n');
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
}

void TestCliSetDialogs::help() {
    const CliRun run = runCli({"set", "--help"});
    QCOMPARE(run.exitCode, 0);
    // Long lists are shortened with dots, and items that contain a space stand in quotes. The
    // refusal messages send the user to this text, so the names and a sample of the items must be
    // found in it.
    for (const char *word : {"common",
                             "dtmf",
                             "apo",
                             "OFF 0.5H 1.0H ... 12.0H",
                             "OFF 1M 2M ... 30M",
                             "display-mode",
                             "\"DC IN\"",
                             "dtmf-delay",
                             "dtmf-speed",
                             "tx-lock-mode",
                             "mic-select",
                             "TP-61",
                             "mute",
                             "speaker",
                             "tot",
                             "p1",
                             "p4",
                             "VFO/MR",
                             "lock-mode",
                             "vfo-tracking",
                             "beep",
                             "cw-id",
                             "cw-id-text",
                             "dimmer",
                             "vhf-rf-sql",
                             "uhf-rf-sql",
                             "S-Full",
                             "vhf-scan-mode",
                             "uhf-scan-mode",
                             "vhf-dcs-reverse",
                             "uhf-dcs-reverse",
                             "\"TRX Normal\"",
                             "vhf-ars",
                             "uhf-ars",
                             "vhf-tx-narrow",
                             "uhf-tx-narrow",
                             "am-control",
                             "Inhibit",
                             "CH-01",
                             "CH-16"})
        QVERIFY2(run.out.contains(QLatin1String(word)), word);
}

// Needs no display, as only a QCoreApplication is made. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCliSetDialogs)
#include "tst_cli_set_dialogs.moc"
