/*
 * Runs the command line tool against a simulated radio and checks exit codes, messages and files
 * after good, failed, cancelled and disturbed transfers. A test starts the simulator in sending or
 * receiving mode, passes the device name it returns to the tool, and then compares images or
 * traces. Exit code 0 means that the transfer succeeded, 1 that it failed and 2 that the arguments
 * were wrong. Tests that must act while the tool is running start it with QProcess, others use
 * runCli. They share one temporary folder and the radio's image file, which initTestCase writes
 * once.
 */
#include "app/backup_store.h"
#include "app/settings.h"
#include "cli_run.h"
#include "file_size_limit.h"
#include "image/upload_fixup.h"
#include "link/clone_stream.h"
#include "link/port_lock.h"
#include "simulated_radio.h"
#include "test_files.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>
#include <time.h>

using namespace CloneStream;

namespace {
// Paths of the two programs, given by the build. They have to be string literals, as
// QStringLiteral does not take a variable.
const QString kSimulator = QStringLiteral(QX2480_SIM);
const QString kCli = QStringLiteral(QX2480_CLI);

// A transfer holds the port once its lock file is there: from then on
// Ctrl+C cancels it and another program finds the port in use, however
// slowly the transfer started.
bool waitForPortLock(const QString &device) {
    const QString name = PortLock::fileNameFor(device);
    return QTest::qWaitFor(
        [&name] {
            // Asked for again on each poll, and an empty answer counts as not yet locked. After
            // ten seconds the wait gives up and returns false.
            const QString folder = PortLock::folderFor(name);
            return !folder.isEmpty() && QFile::exists(QDir(folder).filePath(name));
        },
        10000);
}

// Blocks without running the event loop, unlike QTest::qWait. The nanosecond field must stay below
// one second, hence the split: 150 ms becomes 0 s and 150000000 ns, 1000 ms becomes 1 s and 0 ns.
void sleepMs(int ms) {
    const timespec pause{ms / 1000, long(ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

QStringList linesOf(const QString &path) {
    QFile file(path);
    // A trace that cannot be opened gives no lines, and the tests then fail on their counts.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The bursts of one direction ("TX" or "RX") in a trace.
QList<QStringList> bursts(const QStringList &lines, const QString &direction) {
    QList<QStringList> result;
    for (const QString &line : lines) {
        // A line holds one leading field, the direction, and then one field for each byte, so a
        // line ending in "TX 06 15" gives the burst 06, 15. value(1) is an empty string on a line
        // that is too short, which matches no direction.
        const QStringList fields = line.simplified().split(' ');
        if (!line.startsWith('#') && fields.value(1) == direction)
            result.append(fields.mid(2));
    }
    return result;
}

// Adds up the burst lengths, so it does not matter how the bytes were divided: bursts of 2 and 3
// bytes count as 5.
int tracedBytes(const QStringList &lines, const QString &direction) {
    int count = 0;
    for (const QStringList &burst : bursts(lines, direction))
        count += int(burst.size());
    return count;
}
}  // namespace

class TestCliTransfer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void download_data();
    void download();
    void failedDownloadKeepsOutput();
    void fullDiskKeepsOutput();
    void upload();
    void failedUpload();
    void usageErrors_data();
    void usageErrors();
    void interruptCancelsCleanly();
    void downloadSurvivesAStalledEditor_data();
    void downloadSurvivesAStalledEditor();
    void traceOfEveryByte();
    void unwritableTraceSendsNothing();
    void specialTraceFileSendsNothing_data();
    void specialTraceFileSendsNothing();
    void traceCutShortIsToldOnce();
    void portInUseNamesItsHolder();
    void invalidDivideIsNeverSent();
    void transfersKeepBackups_data();
    void transfersKeepBackups();

private:
    QTemporaryDir m_dir;
    QString m_radioFile;
    // The content of the sending radio and of the uploaded files. Files that exist before a
    // download use other pattern numbers, so old data can be told from data that came from the
    // radio.
    CloneImage m_radio = PatternImage(5);
};

void TestCliTransfer::initTestCase() {
    // Moves the standard locations of this process to test folders. transfersKeepBackups deletes
    // the settings file and the backup folder it finds there, which must not be the user's own.
    QStandardPaths::setTestModeEnabled(true);
    m_radioFile = m_dir.filePath("radio.eep");
    QVERIFY(WriteImage(m_radioFile, m_radio));
}

void TestCliTransfer::download_data() {
    // The stream does not cover the whole image. The rows differ in where the remaining bytes come
    // from: zeros, or the file given with --base.
    QTest::addColumn<bool>("withBase");
    QTest::newRow("outside the stream zero") << false;
    QTest::newRow("outside the stream from --base") << true;
}

void TestCliTransfer::download() {
    QFETCH(bool, withBase);
    const CloneImage base = PatternImage(99);
    const QString baseFile = m_dir.filePath("base.eep");
    QVERIFY(WriteImage(baseFile, base));
    const QString out = m_dir.filePath("out.eep");
    // Otherwise the second row could pass on the file that the first one left.
    QFile::remove(out);

    SimulatedRadio radio(kSimulator);
    // start() launches the radio and returns the name of its device, so it has to run before the
    // tool does.
    QStringList arguments{"download", "--port", radio.start({"send", m_radioFile}), "-o", out};
    if (withBase)
        arguments << "--base" << baseFile;
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Data Receive Completed\n"));
    QCOMPARE(run.err, QString());  // no progress when not on a terminal
    // The exit code of the simulator, which shows that the radio's side of the transfer ended well
    // too.
    QCOMPARE(radio.finish(), 0);
    const std::optional<CloneImage> got = ReadImage(out);
    QVERIFY(got);
    // Only the header and the data blocks travel. These two ranges come from the radio, and
    // everything around them must equal the base.
    CloneImage expected = withBase ? base : CloneImage();
    expected.setBytes(kHeaderOffset, m_radio.bytes(kHeaderOffset, kHeaderSize));
    expected.setBytes(kDataOffset, m_radio.bytes(kDataOffset, kDataBlocks * kDataBlockSize));
    QVERIFY(*got == expected);
}

void TestCliTransfer::failedDownloadKeepsOutput() {
    const QString out = m_dir.filePath("kept.eep");
    const CloneImage earlier = PatternImage(42);
    QVERIFY(WriteImage(out, earlier));
    SimulatedRadio radio(kSimulator);
    // The radio identifies itself wrongly, so the download fails after the port was opened and
    // while OUT.eep already exists.
    const QString device = radio.start({"send", m_radioFile, "--bad-id"});
    const CliRun run = runCli({"download", "--port", device, "-o", out});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("ID3 Missmacth!\n"));
    QVERIFY(ReadImage(out) == earlier);
    // Hidden files count too. Only kept.eep itself may match, so a temporary file left beside it
    // fails the test.
    QCOMPARE(QDir(m_dir.path()).entryList({"kept.eep*"}, QDir::Files | QDir::Hidden).size(), 1);
}

// The download completes, but OUT.eep cannot take it: the old file stays
// and the exit code says the image was not saved.
void TestCliTransfer::fullDiskKeepsOutput() {
    const QString out = m_dir.filePath("full.eep");
    QVERIFY(WriteImage(out, PatternImage(42)));
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start({"send", m_radioFile});
    CliRun run{};
    {
        // An image has 8192 bytes, so writing it fails halfway. The limit ends with this block,
        // and the radio is started before it so that the radio does not run under it. --no-backup
        // leaves OUT.eep as the only image to be written.
        const FileSizeLimit full(4096);
        run = runCli({"download", "--port", device, "-o", out, "--no-backup"});
    }
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith("File Write Error: " + out + ": "));
    QVERIFY(ReadImage(out) == PatternImage(42));
    // As above, no half-written temporary file may stay beside the old image.
    QCOMPARE(QDir(m_dir.path()).entryList({"full.eep*"}, QDir::Files | QDir::Hidden).size(), 1);
}

void TestCliTransfer::upload() {
    const QString in = m_dir.filePath("upload.eep");
    QVERIFY(WriteImage(in, m_radio));
    const QString received = m_dir.filePath("in-radio.eep");
    SimulatedRadio radio(kSimulator);
    const CliRun run = runCli({"upload", "--port", radio.start({"receive", received}), in});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Data Send Completed\n"));
    QCOMPARE(radio.finish(), 0);
    QVERIFY(ReadImage(in) == m_radio);  // the file itself is not changed
    // The tool sends an adjusted copy of the image, so the expected bytes are made by running the
    // same PrepareUpload on the test's own image.
    CloneImage prepared = m_radio;
    PrepareUpload(prepared);
    const std::optional<CloneImage> got = ReadImage(received);
    QVERIFY(got);
    // Only the two streamed ranges are compared, since the radio gets nothing of the rest of the
    // image.
    QCOMPARE(got->bytes(kDataOffset, kDataBlocks * kDataBlockSize),
             prepared.bytes(kDataOffset, kDataBlocks * kDataBlockSize));
    QCOMPARE(got->bytes(kHeaderOffset, kHeaderSize), prepared.bytes(kHeaderOffset, kHeaderSize));
}

void TestCliTransfer::failedUpload() {
    const QString in = m_dir.filePath("upload.eep");
    QVERIFY(WriteImage(in, m_radio));
    SimulatedRadio radio(kSimulator);
    // --nak-block counts from 0 and the message from 1, so refusing block 0 is reported as block 1
    // of 248.
    const QString device = radio.start({"receive", m_dir.filePath("x.eep"), "--nak-block", "0"});
    const CliRun run = runCli({"upload", "--port", device, in});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("Data Send Error\nThe radio did not acknowledge data block 1 "
                                     "of 248. The radio now holds a partly written memory: "
                                     "upload the whole image again before you use the radio.\n"));

    // No device has this name. The message must contain the path, so that the user sees which port
    // could not be opened.
    const CliRun noPort = runCli({"upload", "--port", m_dir.filePath("no-port"), in});
    QCOMPARE(noPort.exitCode, 1);
    QVERIFY(noPort.err.startsWith("Communication Port Error\n"));
    QVERIFY(noPort.err.contains(m_dir.filePath("no-port")));
}

void TestCliTransfer::usageErrors_data() {
    // The ports and files named here need not exist. Wrong arguments must be found before anything
    // is opened, or the tool would end with 1 for a failed transfer instead of 2.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("download without port") << QStringList{"download", "-o", "x.eep"};
    QTest::newRow("download without output") << QStringList{"download", "--port", "/dev/null"};
    QTest::newRow("download with a stray file")
        << QStringList{"download", "--port", "p", "-o", "x.eep", "y.eep"};
    QTest::newRow("upload without file") << QStringList{"upload", "--port", "p"};
    QTest::newRow("upload with unknown option")
        << QStringList{"upload", "--port", "p", "--fast", "x.eep"};
    QTest::newRow("preview and verify") << QStringList{"upload", "--preview", "--verify", "x.eep"};
    QTest::newRow("preview without file") << QStringList{"upload", "--preview"};
    QTest::newRow("cable test without port") << QStringList{"cable-test"};
    QTest::newRow("cable test with a file") << QStringList{"cable-test", "--port", "p", "x.eep"};
    QTest::newRow("ports with an argument") << QStringList{"ports", "all"};
}

void TestCliTransfer::usageErrors() {
    QFETCH(QStringList, arguments);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("Usage"));
}

void TestCliTransfer::interruptCancelsCleanly() {
    // A radio in receive mode never sends: the download waits until Ctrl+C.
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start({"receive", m_dir.filePath("unused.eep")});
    const QString out = m_dir.filePath("interrupted.eep");
    QProcess cli;
    cli.start(kCli, {"download", "--port", device, "-o", out});
    QVERIFY(cli.waitForStarted());
    // A SIGINT that arrives before the tool handles it would kill it, and the exit status would be
    // CrashExit instead of NormalExit. The lock file shows that the tool is ready for the signal.
    QVERIFY(waitForPortLock(device));
    QCOMPARE(cli.state(), QProcess::Running);
    kill(pid_t(cli.processId()), SIGINT);
    QVERIFY(cli.waitForFinished(3000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(cli.readAllStandardError()), QStringLiteral("Cancelled\n"));
    // Neither OUT.eep nor a temporary file, hidden or not, may be left by a cancelled download.
    QVERIFY(QDir(m_dir.path()).entryList({"interrupted*"}, QDir::Files | QDir::Hidden).isEmpty());
}

void TestCliTransfer::downloadSurvivesAStalledEditor_data() {
    QTest::addColumn<int>("stallMs");
    QTest::newRow("150 ms") << 150;
    QTest::newRow("1 s") << 1000;
}

// Stopped for a moment while a block is on the wire (as on a busy computer),
// the editor finds the receive timer run out and the block complete: the
// block counts and the download completes.
void TestCliTransfer::downloadSurvivesAStalledEditor() {
    QFETCH(int, stallMs);
    const QString out = m_dir.filePath("stalled.eep");
    SimulatedRadio radio(kSimulator);
    // The second argument sets the line speed. At this speed the transfer lasts long enough to be
    // stopped several times.
    const QString device = radio.start({"send", m_radioFile}, 19200);  // 4.7 s on the wire
    QProcess cli;
    cli.start(kCli, {"download", "--port", device, "-o", out});
    QVERIFY(cli.waitForStarted());
    // The tool is stopped after 1500, 2400 and 3300 ms of its own running time: 600 ms here and
    // 900 ms before each stop. The line needs 4.7 s, so the download is still under way at each of
    // them.
    QTest::qWait(600);
    // Each stall alone hit the fault in about three downloads of four.
    for (int stall = 0; stall < 3; ++stall) {
        QTest::qWait(900);
        QVERIFY2(cli.state() == QProcess::Running, cli.readAllStandardError().constData());
        // SIGSTOP cannot be caught, so the tool gets no chance to prepare. The radio is not
        // stopped and can go on sending into the port until SIGCONT lets the tool read again.
        kill(pid_t(cli.processId()), SIGSTOP);
        sleepMs(stallMs);
        kill(pid_t(cli.processId()), SIGCONT);
    }
    // Leaves ample room for the 4.7 s on the wire and for the stalls, which add 3 s at most.
    QVERIFY(cli.waitForFinished(20000));
    QCOMPARE(QString::fromLocal8Bit(cli.readAllStandardError()), QString());
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(radio.finish(), 0);
    const std::optional<CloneImage> got = ReadImage(out);
    QVERIFY(got);
    QCOMPARE(got->bytes(kDataOffset, kDataBlocks * kDataBlockSize),
             m_radio.bytes(kDataOffset, kDataBlocks * kDataBlockSize));
}

void TestCliTransfer::traceOfEveryByte() {
    const QString downloadTrace = m_dir.filePath("download-trace.txt");
    const QString image = m_dir.filePath("traced.eep");
    SimulatedRadio sender(kSimulator);
    QCOMPARE(runCli({"download", "--port", sender.start({"send", m_radioFile}), "-o", image,
                     "--trace", downloadTrace})
                 .exitCode,
             0);
    const QStringList download = linesOf(downloadTrace);
    // A trace opens with a comment line, so its first burst is at index 1.
    QVERIFY(download.value(0).startsWith("# "));
    // 250 acknowledgements; the radio's blocks and the acknowledgements' echo.
    QCOMPARE(tracedBytes(download, "TX"), 250);
    // The line echoes what the tool sends, so each acknowledgement is traced twice, once as TX and
    // once among the RX bytes. Together these are 8234 received bytes.
    QCOMPARE(tracedBytes(download, "RX"), 7984 + 250);

    const QString uploadTrace = m_dir.filePath("upload-trace.txt");
    SimulatedRadio receiver(kSimulator);
    QCOMPARE(runCli({"upload", "--port", receiver.start({"receive", m_dir.filePath("r.eep")}),
                     image, "--trace", uploadTrace})
                 .exitCode,
             0);
    const QStringList upload = linesOf(uploadTrace);
    // The 248 data blocks and two more blocks, the first of which is the identification checked
    // below.
    QCOMPARE(bursts(upload, "TX").size(), 250);  // each block in one burst
    QCOMPARE(tracedBytes(upload, "TX"), 7984);
    // In an upload the echo is the larger part: the 7984 sent bytes come back, and the radio adds
    // its 250 acknowledgements.
    QCOMPARE(tracedBytes(upload, "RX"), 7984 + 250);
    QVERIFY(upload.value(1).contains(" TX 51 75 6F 72 76 65 6C"));  // "Quorvel"
}

void TestCliTransfer::unwritableTraceSendsNothing() {
    const QString in = m_dir.filePath("upload.eep");
    QVERIFY(WriteImage(in, m_radio));
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start({"receive", m_dir.filePath("untraced.eep")});
    // The folder does not exist, so the trace cannot be created. The tool must notice this before
    // it sends, because an upload that stops midway leaves the radio with a partly written memory.
    const QString trace = m_dir.filePath("no-such-folder/trace.txt");
    const CliRun run = runCli({"upload", "--port", device, in, "--trace", trace});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "File Write Error: " + trace + "\n");
    QVERIFY(radio.running());  // still waiting for an identification
}

void TestCliTransfer::specialTraceFileSendsNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "device";
}

// A FIFO used to hold the program before the radio was asked for anything
// (until a reader came), and a device such as /dev/full took the trace and
// lost it unseen.
void TestCliTransfer::specialTraceFileSendsNothing() {
    QFETCH(QString, kind);
    const QString in = m_dir.filePath("upload.eep");
    QVERIFY(WriteImage(in, m_radio));
    QString trace = QStringLiteral("/dev/full");
    if (kind == "fifo") {
        trace = m_dir.filePath("trace-fifo");
        // mkfifo fails on a name that already exists.
        QFile::remove(trace);
        QCOMPARE(mkfifo(QFile::encodeName(trace).constData(), 0600), 0);
    }
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start({"receive", m_dir.filePath("untraced.eep")});
    // Started here and not through runCli, so that a tool stuck on opening the FIFO costs five
    // seconds and a failed test instead of an endless wait.
    QProcess cli;
    cli.start(kCli, {"upload", "--port", device, in, "--trace", trace, "--no-backup"});
    const bool finished = cli.waitForFinished(5000);
    // Killed before the check, because a failing QVERIFY leaves the function at once.
    if (!finished)
        cli.kill();
    QVERIFY(finished);
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(cli.readAllStandardError()),
             "File Write Error: " + trace + "\n");
    QVERIFY(radio.running());  // still waiting for an identification
}

// A full disk cuts the trace, not the transfer: the upload completes and
// the lost trace is told once, at the end.
void TestCliTransfer::traceCutShortIsToldOnce() {
    const QString in = m_dir.filePath("upload.eep");
    QVERIFY(WriteImage(in, m_radio));
    const QString trace = m_dir.filePath("cut-trace.txt");
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start({"receive", m_dir.filePath("in-radio.eep")});
    CliRun run{};
    {
        // The trace needs far more than 4096 bytes: the 7984 sent bytes alone take 15968 hex
        // digits. The radio saves an image of 8192 bytes as well, so it is started before the
        // limit applies.
        const FileSizeLimit full(4096);
        run = runCli({"upload", "--port", device, in, "--trace", trace, "--no-backup"});
    }
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Data Send Completed\n"));
    // Compared in full, so a second report of the lost trace, or one for each failed write, would
    // fail the test.
    QCOMPARE(run.err, "Serial trace failed: " + trace + ": File too large\n");
}

// A port that another program holds is reported as in use, naming the
// holder, not as a permission problem.
void TestCliTransfer::portInUseNamesItsHolder() {
    SimulatedRadio radio(kSimulator);  // receiving: it never sends
    const QString device = radio.start({"receive", m_dir.filePath("unused.eep")});
    QProcess holder;
    holder.start(kCli, {"download", "--port", device, "-o", m_dir.filePath("held.eep")});
    QVERIFY(holder.waitForStarted());
    // Without this wait the upload below could take the port first, and the two programs would
    // swap roles.
    QVERIFY(waitForPortLock(device));
    QCOMPARE(holder.state(), QProcess::Running);

    const QString in = m_dir.filePath("upload.eep");
    QVERIFY(WriteImage(in, m_radio));
    const CliRun run = runCli({"upload", "--port", device, in});
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.err.split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("Communication Port Error"));
    // The line must begin with the device, the program and the process number of the holder. More
    // text may follow, so only the start is compared.
    QVERIFY2(lines.value(1).startsWith(device +
                                       " is in use by another program (qx2480-cli, "
                                       "process " +
                                       QString::number(holder.processId()) + ")"),
             qPrintable(run.err));
    // Advice about groups belongs to a missing permission and would mislead a user whose port is
    // merely in use.
    QVERIFY2(!run.err.contains("group"), qPrintable(run.err));

    // The radio sends nothing, so the holder would wait on and has to be ended here.
    kill(pid_t(holder.processId()), SIGINT);
    QVERIFY(holder.waitForFinished(3000));
}

// An image whose channel split does not add up is never sent to the radio,
// just as the lists refuse to show it.
void TestCliTransfer::invalidDivideIsNeverSent() {
    CloneImage image = m_radio;
    // The two counts must add up to 240, and these give 260. SetMemoryDivide stores them all the
    // same, which is how the test gets its faulty file.
    SetMemoryDivide(image, 130, 130);
    const QString in = m_dir.filePath("bad-divide.eep");
    QVERIFY(WriteImage(in, image));
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start({"receive", m_dir.filePath("bad.eep")});
    const CliRun run = runCli({"upload", "--port", device, in});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("Memory Divide Data Error\n"));
    QVERIFY(radio.running());  // still waiting for an identification
}

void TestCliTransfer::transfersKeepBackups_data() {
    QTest::addColumn<bool>("download");
    // The one option used is --no-backup. The test takes an empty list to mean that a backup is
    // expected, so a row with another option would need a new condition there.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<QString>("keep");  // the settings file's [Backup] Keep=, if any
    QTest::newRow("download") << true << QStringList{} << false << QString();
    QTest::newRow("download, --no-backup")
        << true << QStringList{"--no-backup"} << false << QString();
    QTest::newRow("upload") << false << QStringList{} << false << QString();
    QTest::newRow("upload, --no-backup")
        << false << QStringList{"--no-backup"} << false << QString();
    QTest::newRow("download, folder blocked") << true << QStringList{} << true << QString();
    QTest::newRow("upload, folder blocked") << false << QStringList{} << true << QString();
    // A word and a negative number are handled alike: both count as no number and lead to the
    // default of 50.
    QTest::newRow("download, Keep=abc") << true << QStringList{} << false << "abc";
    QTest::newRow("upload, Keep=-5") << false << QStringList{} << false << "-5";
}

// A download keeps the image it saved, an upload the image the radio got;
// a copy that cannot be made is reported and the transfer still succeeds.
void TestCliTransfer::transfersKeepBackups() {
    QFETCH(bool, download);
    QFETCH(QStringList, options);
    QFETCH(bool, folderBlocked);
    QFETCH(QString, keep);
    // The Keep rows work only if the tool reads this very file. It is removed first, so that a row
    // without Keep runs on the defaults.
    const QString settings =
        DefaultSettingsLocation(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .path;
    QFile::remove(settings);
    if (!keep.isEmpty()) {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Backup]\nKeep=" + keep.toUtf8() + "\n");
    }
    const QString folder = BackupStore::defaultFolder();
    // The first call clears a real folder and the second a blocking file left by a row that failed
    // early. Each does nothing to the other kind.
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    if (folderBlocked) {
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QVERIFY(WriteImage(folder, CloneImage()));  // a file where the folder belongs
    }
    const QString file = m_dir.filePath("transferred.eep");
    QFile::remove(file);
    SimulatedRadio radio(kSimulator);
    QStringList arguments;
    if (download) {
        arguments << "download"
                  << "--port" << radio.start({"send", m_radioFile}) << "-o" << file;
    } else {
        // An upload needs its file beforehand, while a download must create it, which is why the
        // file was removed above.
        QVERIFY(WriteImage(file, m_radio));
        arguments << "upload"
                  << "--port" << radio.start({"receive", m_dir.filePath("in-radio.eep")}) << file;
    }
    const CliRun run = runCli(arguments + options);
    QCOMPARE(radio.finish(), 0);
    // Takes away a blocking file, but fails on a real folder, so the backups stay there to be read
    // below. Both files go before the checks on the run, so that a failing check does not leave
    // them to the next row.
    QFile::remove(folder);
    QFile::remove(settings);
    QCOMPARE(run.exitCode, 0);
    // Works in both directions: with the folder free, the output must not begin with this message.
    QCOMPARE(run.err.startsWith("Backup failed: "), folderBlocked);
    // A Keep= that says no number counts as the default, and says so once.
    if (!keep.isEmpty())
        QCOMPARE(run.err, "Keep=" + keep + " is no number: 50 backups kept\n");

    const QStringList kept = BackupStore(folder, BackupStore::kDefaultLimit).files();
    // The condition is (no option and not blocked) ? 1 : 0, so the rows with --no-backup or a
    // blocked folder expect no backup.
    QCOMPARE(kept.size(), options.isEmpty() && !folderBlocked ? 1 : 0);
    if (kept.isEmpty())
        return;
    QVERIFY(kept[0].endsWith(download ? "_download.eep" : "_upload.eep"));
    // For an upload the file on disk cannot serve as the expected image, because it lacks the
    // changes that PrepareUpload makes before sending.
    CloneImage expected = download ? *ReadImage(file) : m_radio;
    if (!download)
        PrepareUpload(expected);
    QVERIFY(ReadImage(kept[0]) == expected);
}

QTEST_GUILESS_MAIN(TestCliTransfer)
#include "tst_cli_transfer.moc"
