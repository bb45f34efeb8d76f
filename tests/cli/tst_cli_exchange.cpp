/*
 * Runs the command-line tool's export, import, diff, show, dump and channels commands on small
 * image files and checks exit code, both output streams and the bytes left on disk. Before each
 * test function, and each data row of one, init() writes the same known image again, so a row that
 * stores something can't affect the next. The tests then call runCli() and compare its result with
 * literal text. Where a command must store nothing, the file's bytes are read before the call and
 * compared after it.
 */
#include "cli_run.h"
#include "file_size_limit.h"
#include "image/image_file.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "test_files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Split 100/140, VHF 144-148 MHz, UHF 430-450 MHz; VHF channels 1 and 5
// used, UHF channel 2 used, everything else open.
CloneImage fixture() {
    // The split is set before the first ChannelRecord() call, since that lookup is given the
    // image.
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    image.setByte(36, 0x03);
    image.setByte(38, 0x03);
    RecordValues vfo;
    vfo.rxFrequency = vfo.txFrequency = 145000000;
    vfo.rxStep = vfo.txStep = StepCode::k10kHz;
    WriteRecord(image, VfoRecord(Band::Vhf), vfo);
    RecordValues open;
    open.status = ChannelStatusCode::Open;
    // Runs ten numbers past the split of 100, as the UHF loop below does past 140, so that these
    // records also start as open.
    for (int channel = 1; channel <= 110; ++channel)
        WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), open);
    for (int channel = 1; channel <= 150; ++channel)
        WriteRecord(image, ChannelRecord(image, Band::Uhf, channel), open);
    // Starts as a copy of the VFO values, so both steps stay at 10 kHz. The same object is then
    // changed and written three times, and what isn't set again carries over: UHF channel 2 gets
    // the tag CLUB and the power Mid1 from VHF channel 5.
    RecordValues used = vfo;
    used.tag = "HOME  ";
    used.tagDisplay = 1;
    used.rxFrequency = used.txFrequency = 145500000;
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 1), used);
    used.tag = "CLUB  ";
    used.rxFrequency = used.txFrequency = 146520000;
    // diffExitCodes() relies on this value: it expects "MID1 -> MID2" for this channel.
    used.txPower = TxPowerCode::Mid1;
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 5), used);
    used.rxFrequency = used.txFrequency = 433500000;
    WriteRecord(image, ChannelRecord(image, Band::Uhf, 2), used);
    return image;
}
}  // namespace

class TestCliExchange : public QObject {
    Q_OBJECT
private slots:
    void init();
    void exportedListImportsBackIntoEmptiedChannels();
    void refusedRows_data();
    void refusedRows();
    void usageAndFileErrors_data();
    void usageAndFileErrors();
    void fullDiskStoresNothing();
    void diffExitCodes();
    void severalFilesInOneCall_data();
    void severalFilesInOneCall();
    void showSeveralFilesGivesOneDocumentPerLine();

private:
    ImageFileFixture m_radio;
    // Must stay below m_radio: members are initialised in the order of their declaration, and this
    // one asks m_radio for its folder.
    QString m_csv = m_radio.dir.filePath("list.csv");
};

// Qt Test calls this before each test function and each data row. Only the main image is written
// again; other files in the folder stay until a test overwrites them.
void TestCliExchange::init() {
    QVERIFY(m_radio.dir.isValid());
    m_radio.write(fixture());
}

// A round trip: export the VHF channels, open one of them in a copy, import the list there, and
// expect the copy to equal the source byte for byte.
void TestCliExchange::exportedListImportsBackIntoEmptiedChannels() {
    const CliRun exported = runCli({"export", m_radio.file, "--band", "vhf", "-o", m_csv});
    QCOMPARE(exported.err, QString());
    QCOMPARE(exported.exitCode, 0);
    // The header line and one line each for channels 1 and 5; open channels are not listed.
    QCOMPARE(lines(QString::fromUtf8(fileBytes(m_csv))).size(), 3);

    CloneImage emptied = fixture();
    // Only channel 5 is opened. Channel 1 is still in place, so its row also shows that importing
    // a channel over itself changes nothing.
    SetChannelStatus(emptied, ChannelRecord(emptied, Band::Vhf, 5), ChannelStatusCode::Open);
    const QString target = m_radio.dir.filePath("emptied.eep");
    QVERIFY(WriteImage(target, emptied));
    const CliRun imported = runCli({"import", target, m_csv, "--band", "vhf"});
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, "rows: 2 stored, 0 refused\n");
    QCOMPARE(imported.exitCode, 0);
    // Compares whole files, so a byte changed outside the two channels would fail too.
    QCOMPARE(fileBytes(target), fileBytes(m_radio.file));
}

// The column "stored" says whether the image file may differ afterwards. Only --partial without
// --dry-run stores the good row; with both options the dry run wins.
void TestCliExchange::refusedRows_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("summary");
    QTest::newRow("all or nothing")
        << QStringList() << false << "rows: 1 taken but none stored, 1 refused";
    QTest::newRow("partial") << QStringList{"--partial"} << true << "rows: 1 stored, 1 refused";
    QTest::newRow("dry run") << QStringList{"--dry-run"} << false
                             << "rows: 1 taken but none stored, 1 refused";
    QTest::newRow("partial dry run") << QStringList{"--partial", "--dry-run"} << false
                                     << "rows: 1 taken but none stored, 1 refused";
}

void TestCliExchange::refusedRows() {
    QFETCH(QStringList, options);
    QFETCH(bool, stored);
    QFETCH(QString, summary);
    writeFile(m_csv, "Location,Frequency,Name\n7,146.55,SIMPLX\n8,440.0,WRONG\n");
    const QByteArray before = fileBytes(m_radio.file);
    const CliRun run =
        runCli(QStringList{"import", m_radio.file, m_csv, "--band", "vhf"} + options);
    // One refused row gives exit code 1 even when --partial stores the other.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, m_csv +
                          ": line 3, Frequency: 440.0 is outside the VHF band "
                          "144.0 – 148.0 MHz\n");
    QCOMPARE(run.out, summary + "\n");
    const LoadedImage after = LoadImageFile(m_radio.file);
    QVERIFY(after.image);
    // Channel 7 is open in the fixture, so storing it must change the bytes. Equal bytes therefore
    // mean that nothing was stored.
    QCOMPARE(fileBytes(m_radio.file) != before, stored);
    if (stored) {
        const RecordRef channel7 = ChannelRecord(*after.image, Band::Vhf, 7);
        QCOMPARE(GetRxFrequency(*after.image, channel7), 146550000);
        QCOMPARE(GetTag(*after.image, channel7), "SIMPLX");
        // The refused row must leave its channel as open as the fixture made it.
        const RecordRef channel8 = ChannelRecord(*after.image, Band::Vhf, 8);
        QCOMPARE(GetChannelStatus(*after.image, channel8), ChannelStatusCode::Open);
    }
}

// IMAGE, CSV and MISSING stand for paths that usageAndFileErrors() fills in. Wrong arguments give
// exit code 2 and the usage text; a list that can't be read or has no Frequency column gives 1.
void TestCliExchange::usageAndFileErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    const QString usage =
        "Usage: qx2480-cli import FILE.eep IN.csv --band vhf|uhf [--partial] "
        "[--dry-run] [-o OUT.eep]\n";
    QTest::newRow("no band") << QStringList{"import", "IMAGE", "CSV"} << 2 << usage;
    QTest::newRow("no such band") << QStringList{"import", "IMAGE", "CSV", "--band", "hf"} << 2
                                  << usage;
    QTest::newRow("one file") << QStringList{"import", "IMAGE", "--band", "vhf"} << 2 << usage;
    QTest::newRow("no list") << QStringList{"import", "IMAGE", "MISSING", "--band", "vhf"} << 1
                             << "File Read Error: MISSING";
    QTest::newRow("no channel list") << QStringList{"import", "IMAGE", "CSV", "--band", "vhf"} << 1
                                     << "CSV: the first line names no Frequency column";
    // A script's unset variable: the input must not be written instead.
    QTest::newRow("empty output") << QStringList{"import", "IMAGE", "CSV", "--band",
                                                 "vhf",    "-o",    ""}
                                  << 2 << usage;
    QTest::newRow("empty --output")
        << QStringList{"import", "IMAGE", "CSV", "--band", "vhf", "--output", ""} << 2 << usage;
    QTest::newRow("export to an empty name")
        << QStringList{"export", "IMAGE", "--band", "vhf", "-o", ""} << 2
        << "Usage: qx2480-cli export FILE.eep... --band vhf|uhf [-o OUT.csv]\n";
}

void TestCliExchange::usageAndFileErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    // This list has no Frequency column, so even the row with correct arguments ends in an error.
    writeFile(m_csv, "Name,Location\nA,1\n");
    const QString missing = m_radio.dir.filePath("missing.csv");
    // The replacing is case sensitive, so the ".csv" at the end of a path already filled in isn't
    // taken for the word CSV.
    for (QString &argument : arguments)
        argument.replace("IMAGE", m_radio.file).replace("MISSING", missing).replace("CSV", m_csv);
    error.replace("MISSING", missing).replace("CSV", m_csv);
    const QByteArray before = fileBytes(m_radio.file);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Only the beginning is compared, because more text may follow it, such as the reason why a
    // file could not be read.
    QVERIFY2(run.err.startsWith(error), qPrintable(run.err));
    QCOMPARE(fileBytes(m_radio.file), before);
}

// The summary used to say "stored" before the save failed.
void TestCliExchange::fullDiskStoresNothing() {
    // A row that would be taken, so that the only thing left to fail is the save.
    writeFile(m_csv, "Location,Frequency,Name\n7,146.55,SIMPLX\n");
    const QByteArray before = fileBytes(m_radio.file);
    // Declared outside the block so that the result outlives the limit, which is gone before the
    // checks below read files.
    CliRun run{};
    {
        const FileSizeLimit full(4096);
        run = runCli({"import", m_radio.file, m_csv, "--band", "vhf"});
    }
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "File Write Error: " + m_radio.file + ": File too large\n");
    // The row still counts as taken, but the summary must not claim that it was stored.
    QCOMPARE(run.out, QStringLiteral("rows: 1 taken but none stored, 0 refused\n"));
    // The failed save must leave the old file whole, not cut short or empty.
    QCOMPARE(fileBytes(m_radio.file), before);
}

// Here 0 means equal, 1 means different and 2 means an error. An unreadable file thus gives 2,
// where import gives 1, so a script can tell it from a difference.
void TestCliExchange::diffExitCodes() {
    const QString other = m_radio.dir.filePath("other.eep");
    QVERIFY(WriteImage(other, fixture()));
    const CliRun same = runCli({"diff", m_radio.file, other});
    QCOMPARE(same.exitCode, 0);
    QCOMPARE(same.out, QString());

    // One change for each kind of line: two fields of a channel, a common setting, and a byte that
    // is reported by its address only. The whole list is compared, so its order counts and an
    // extra line would fail.
    CloneImage changed = fixture();
    // Only the receive frequency moves, by 5 kHz from 146520000 Hz, so no line for the transmit
    // frequency is expected.
    SetRxFrequency(changed, ChannelRecord(changed, Band::Vhf, 5), 146525000);
    SetTxPower(changed, ChannelRecord(changed, Band::Vhf, 5), TxPowerCode::Mid2);
    SetApo(changed, 2);
    changed.setByte(0x1F00, 0x12);
    QVERIFY(WriteImage(other, changed));
    const CliRun different = runCli({"diff", m_radio.file, other});
    QCOMPARE(different.exitCode, 1);
    QCOMPARE(lines(different.out),
             (QStringList{"VHF Ch 5 Rx Frequency: 146.5200 -> 146.5250",
                          "VHF Ch 5 Tx Power: MID1 -> MID2", "Common APO: OFF -> 1.0H",
                          "byte 0x1F00: 00 -> 12"}));
    const CliRun missing = runCli({"diff", m_radio.file, m_radio.dir.filePath("missing.eep")});
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(missing.err.startsWith("File Read Error"));
    QCOMPARE(runCli({"diff", m_radio.file}).exitCode, 2);
}

void TestCliExchange::severalFilesInOneCall_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("firstLineAfterHeader");
    QTest::newRow("dump") << QStringList{"dump"} << "0000 :";
    QTest::newRow("channels") << QStringList{"channels", "--band", "uhf"} << "Band\tCh\tTag";
    QTest::newRow("export") << QStringList{"export", "--band", "vhf"} << "Location,Name";
}

// Each file's part begins with its name; a file that cannot be read is
// reported and the others are still shown.
void TestCliExchange::severalFilesInOneCall() {
    QFETCH(QStringList, command);
    QFETCH(QString, firstLineAfterHeader);
    const QString second = m_radio.dir.filePath("second.eep");
    const QString missing = m_radio.dir.filePath("missing.eep");
    QVERIFY(WriteImage(second, fixture()));
    // The missing file stands in the middle, so the third one shows that the command goes on after
    // an error.
    const CliRun run = runCli(command + QStringList{m_radio.file, missing, second});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith("File Read Error: " + missing));
    const QStringList out = lines(run.out);
    const QStringList headers = out.filter("==> ");
    // The missing file gets its header too, although nothing follows it.
    QCOMPARE(headers, (QStringList{"==> " + m_radio.file + " <==", "==> " + missing + " <==",
                                   "==> " + second + " <=="}));
    QVERIFY2(out.value(1).startsWith(firstLineAfterHeader), qPrintable(out.value(1)));
    // Both readable files hold the same image, so their parts must match. With 3 lines per part
    // the headers are at 0, 4 and 5: secondAt is 5, mid(1, 3) is the first part and mid(6) the
    // last.
    const int secondAt = int(out.indexOf(headers[2]));
    QCOMPARE(out.mid(secondAt + 1), out.mid(1, secondAt - 2));
}

void TestCliExchange::showSeveralFilesGivesOneDocumentPerLine() {
    const QString second = m_radio.dir.filePath("second.eep");
    CloneImage other = fixture();
    SetApo(other, 3);
    // Characters JSON must escape, as a damaged image may hold them.
    SetTag(other, ChannelRecord(other, Band::Vhf, 2), QStringLiteral("A\"\\B12"));
    QVERIFY(WriteImage(second, other));
    const CliRun run = runCli({"show", m_radio.file, second});
    QCOMPARE(run.exitCode, 0);
    const QStringList documents = lines(run.out);
    QCOMPARE(documents.size(), 2);
    // QJsonObject keeps its keys sorted, so the comparison with Qt's text below also fixes the
    // order of the keys.
    const QJsonObject first = QJsonDocument::fromJson(documents[0].toUtf8()).object();
    const QJsonObject last = QJsonDocument::fromJson(documents[1].toUtf8()).object();
    // Each line is exactly the compact text Qt writes for that document.
    QCOMPARE(documents[0].toUtf8(), QJsonDocument(first).toJson(QJsonDocument::Compact));
    QCOMPARE(documents[1].toUtf8(), QJsonDocument(last).toJson(QJsonDocument::Compact));
    // Index 1 is channel 2, as the array begins with channel 1. That channel is open in the
    // fixture, and its tag is shown all the same.
    QCOMPARE(last["channels"]["VHF"][1]["Tag"].toString(), QStringLiteral("A\"\\B12"));
    QCOMPARE(first["file"].toString(), m_radio.file);
    QCOMPARE(last["file"].toString(), second);
    // JSON gives the setting as its number, not as the text that diff prints.
    QCOMPARE(last["settings"].toObject()["APO"].toInt(), 3);
    // With a single file the document has no "file" key, but its settings are the same as in the
    // call with two files.
    const QJsonObject single =
        QJsonDocument::fromJson(runCli({"show", m_radio.file}).out.toUtf8()).object();
    QVERIFY(!single.contains("file"));
    QCOMPARE(single["settings"], first["settings"]);
}

QTEST_GUILESS_MAIN(TestCliExchange)
#include "tst_cli_exchange.moc"
