/*
 * Runs "divide" on an image file and compares the file it leaves with an image divided in memory
 * by the editor's own code, MemoryDivideCore or ReDivideMemory. Each test starts from a fresh
 * image split 120 to 120, since a run without -o rewrites its input. Digits out of range and an
 * image with a bad split are refused with exit code 1, while a count that is not plain digits is a
 * usage error with code 2. In all these cases the input must keep its bytes.
 */
#include "cli_run.h"
#include "edit/memory_divide_core.h"
#include "image/channel_records.h"
#include "test_files.h"

#include <QtTest>

// qx2480-cli divide re-partitions as the memory divide dialog's OK does
// after the count is typed into its box.

namespace {
// Fills the image with varied bytes, so that a channel moved to the wrong place shows. The second
// term keeps the pattern from repeating every 256 bytes: offset 0 gives 0, while offset 256 gives
// 2816 + 9, which is 9 as a byte. The split is set last because the loop writes over the whole
// image.
CloneImage split120() {
    CloneImage image;
    for (int offset = 0; offset < CloneImage::kSize; ++offset)
        image.setByte(offset, quint8(offset * 11 + offset / 26));
    SetMemoryDivide(image, 120, 120);
    return image;
}
}  // namespace

class TestCliDivide : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dividesAsTheDialog_data();
    void dividesAsTheDialog();
    void outputFile();
    void countWithLeadingZeros();
    void refusals_data();
    void refusals();
    void invalidSplit();
    void usageErrors_data();
    void usageErrors();
    void help();

private:
    ImageFileFixture m_radio;
};

// QtTest calls this before each test and each data row, so a file divided in place by one row does
// not reach the next.
void TestCliDivide::init() {
    m_radio.write(split120());
}

// Both bands share 240 channels, so one grows by what the other loses. At 130 the UHF band keeps
// 240 - 130 = 110: its channels 111 to 120 are lost, and VHF 121 to 130 are new. A single channel
// is named in the singular, and an unchanged count prints the first line alone.
void TestCliDivide::dividesAsTheDialog_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("out");
    QTest::newRow("VHF grows") << "130"
                               << QStringList{"VHF 120 -> 130 channels, UHF 120 -> 110 channels",
                                              "lost: UHF channels 111 to 120",
                                              "created from the VHF VFO: VHF channels 121 to 130"};
    QTest::newRow("VHF shrinks") << "100"
                                 << QStringList{
                                        "VHF 120 -> 100 channels, UHF 120 -> 140 channels",
                                        "lost: VHF channels 101 to 120",
                                        "created from the UHF VFO: UHF channels 121 to 140"};
    QTest::newRow("by one") << "121"
                            << QStringList{"VHF 120 -> 121 channels, UHF 120 -> 119 channels",
                                           "lost: UHF channel 120",
                                           "created from the VHF VFO: VHF channel 121"};
    QTest::newRow("unchanged") << "120"
                               << QStringList{"VHF 120 -> 120 channels, UHF 120 -> 120 channels"};
}

void TestCliDivide::dividesAsTheDialog() {
    QFETCH(QString, count);
    QFETCH(QStringList, out);
    CloneImage expected = split120();
    // The core takes the count as typed text, as the tool does, and store() below writes its
    // result into the expected image.
    MemoryDivideCore core(expected);
    QVERIFY(!core.enter(count).refused());
    const CliRun run = runCli({"divide", m_radio.file, count});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines(run.out), out);
    core.store(expected);
    // If the file cannot be read, a blank image takes its place and the comparison fails, as the
    // expected one is filled.
    QVERIFY(ReadImage(m_radio.file).value_or(CloneImage()) == expected);
}

void TestCliDivide::outputFile() {
    const QString out = m_radio.out;
    // The smallest count leaves UHF the largest share, 240 - 1 = 239. With -o the input must stay
    // as it was.
    const CliRun run = runCli({"divide", m_radio.file, "1", "-o", out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
    CloneImage expected = split120();
    QVERIFY(ReDivideMemory(expected, 1, 239));
    QVERIFY(ReadImage(out).value_or(CloneImage()) == expected);
}

// The count is a number: 0120 is 120, whatever the box would take.
void TestCliDivide::countWithLeadingZeros() {
    const QString out = m_radio.out;
    const CliRun run = runCli({"divide", m_radio.file, "00000130", "-o", out});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // value(0) gives an empty string if nothing was printed, so the comparison fails instead of an
    // index running past the list.
    QCOMPARE(lines(run.out).value(0),
             QStringLiteral("VHF 120 -> 130 channels, UHF 120 -> 110 channels"));
    CloneImage expected = split120();
    QVERIFY(ReDivideMemory(expected, 130, 110));
    QVERIFY(ReadImage(out).value_or(CloneImage()) == expected);
}

// The message shows the number without its leading zeros, so "000" is reported as 0. The row of 23
// digits does not fit into 64 bits, yet it must be printed in full and refused like any other
// count out of range.
void TestCliDivide::refusals_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("err");
    QTest::newRow("240") << "240"
                         << "VHF_COUNT: 240 is not a count of VHF channels from 1 to 239";
    QTest::newRow("0") << "0"
                       << "VHF_COUNT: 0 is not a count of VHF channels from 1 to 239";
    QTest::newRow("0 with leading zeros")
        << "000"
        << "VHF_COUNT: 0 is not a count of VHF channels from 1 to 239";
    // The box's three characters are no limit of a number on the command line.
    QTest::newRow("four digits") << "1000"
                                 << "VHF_COUNT: 1000 is not a count of VHF channels from 1 to 239";
    QTest::newRow("more digits than any number holds")
        << "99999999999999999999999"
        << "VHF_COUNT: 99999999999999999999999 is not a count of VHF channels from 1 to 239";
}

void TestCliDivide::refusals() {
    QFETCH(QString, count);
    QFETCH(QString, err);
    const QString out = m_radio.out;
    const CliRun run = runCli({"divide", m_radio.file, count, "-o", out});
    QCOMPARE(run.err, err + '\n');
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // A refused count must not leave an output file behind.
    QVERIFY(!QFile::exists(out));
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
}

void TestCliDivide::invalidSplit() {
    CloneImage image = split120();
    // Spoils the split that split120 has just set. The count 120 is in range, so it is the image
    // that gets refused.
    image.setWord(264, 100);
    m_radio.write(image);
    const CliRun run = runCli({"divide", m_radio.file, "120"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QString("Memory Divide Data Error\n"));
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
}

void TestCliDivide::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no count") << QStringList{"divide", "radio.eep"};
    QTest::newRow("two counts") << QStringList{"divide", "radio.eep", "100", "140"};
    QTest::newRow("unknown option") << QStringList{"divide", "radio.eep", "100", "-x"};
    QTest::newRow("output without path") << QStringList{"divide", "radio.eep", "100", "-o"};
    QTest::newRow("empty count") << QStringList{"divide", "radio.eep", ""};
    QTest::newRow("letters") << QStringList{"divide", "radio.eep", "1a"};
    QTest::newRow("plus sign") << QStringList{"divide", "radio.eep", "+120"};
    QTest::newRow("space") << QStringList{"divide", "radio.eep", " 120"};
    // These are the Arabic-Indic digits for 120. Unicode counts them as digits, but the tool takes
    // only 0 to 9.
    QTest::newRow("other digits") << QStringList{"divide", "radio.eep", "\u0661\u0662\u0660"};
    // A script's unset variable: the input must not be written instead.
    QTest::newRow("empty output") << QStringList{"divide", "radio.eep", "120", "-o", ""};
    QTest::newRow("empty --output") << QStringList{"divide", "radio.eep", "120", "--output", ""};
}

void TestCliDivide::usageErrors() {
    QFETCH(QStringList, arguments);
    // The rows name a placeholder, which becomes the real path here. The file exists and is
    // readable, so only the arguments can be at fault.
    arguments.replaceInStrings(QStringLiteral("radio.eep"), m_radio.file);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.startsWith("Usage: qx2480-cli divide"));
    QCOMPARE(run.out, QString());
    QCOMPARE(fileBytes(m_radio.file), m_radio.original);
}

void TestCliDivide::help() {
    const CliRun run = runCli({"divide", "--help"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("VHF_COUNT (1 to 239)"));
    // The command also has to appear in the general help, not just in its own.
    QVERIFY(runCli({"--help"}).out.contains("divide FILE.eep VHF_COUNT [-o OUT.eep]"));
}

QTEST_GUILESS_MAIN(TestCliDivide)
#include "tst_cli_divide.moc"
