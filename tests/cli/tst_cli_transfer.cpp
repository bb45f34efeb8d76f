#include "cli_run.h"
#include "file_size_limit.h"
#include "link/clone_stream.h"
#include "link/transfer_commands.h"
#include "simulated_radio.h"

#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

using namespace CloneStream;

namespace {
const QString kSimulator = QStringLiteral(QX2480_SIM);
const QString kCli = QStringLiteral(QX2480_CLI);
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

private:
    QTemporaryDir m_dir;
    QString m_radioFile;
    CloneImage m_radio = PatternImage(5);
};

void TestCliTransfer::initTestCase() {
    m_radioFile = m_dir.filePath("radio.eep");
    QVERIFY(WriteImage(m_radioFile, m_radio));
}

void TestCliTransfer::download_data() {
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
    QFile::remove(out);

    SimulatedRadio radio(kSimulator);
    QStringList arguments{"download", "--port", radio.start({"send", m_radioFile}), "-o", out};
    if (withBase)
        arguments << "--base" << baseFile;
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Data Receive Completed\n"));
    QCOMPARE(run.err, QString());  // no progress when not on a terminal
    QCOMPARE(radio.finish(), 0);
    const std::optional<CloneImage> got = ReadImage(out);
    QVERIFY(got);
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
    const QString device = radio.start({"send", m_radioFile, "--bad-id"});
    const CliRun run = runCli({"download", "--port", device, "-o", out});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("ID3 Missmacth!\n"));
    QVERIFY(ReadImage(out) == earlier);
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
        const FileSizeLimit full(4096);
        run = runCli({"download", "--port", device, "-o", out});
    }
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith("File Write Error: " + out + ": "));
    QVERIFY(ReadImage(out) == PatternImage(42));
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
    CloneImage prepared = m_radio;
    PrepareUpload(prepared);
    const std::optional<CloneImage> got = ReadImage(received);
    QVERIFY(got);
    QCOMPARE(got->bytes(kDataOffset, kDataBlocks * kDataBlockSize),
             prepared.bytes(kDataOffset, kDataBlocks * kDataBlockSize));
    QCOMPARE(got->bytes(kHeaderOffset, kHeaderSize), prepared.bytes(kHeaderOffset, kHeaderSize));
}

void TestCliTransfer::failedUpload() {
    const QString in = m_dir.filePath("upload.eep");
    QVERIFY(WriteImage(in, m_radio));
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start({"receive", m_dir.filePath("x.eep"), "--nak-block", "0"});
    const CliRun run = runCli({"upload", "--port", device, in});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("Data Send Error\n"));

    const CliRun noPort = runCli({"upload", "--port", m_dir.filePath("no-port"), in});
    QCOMPARE(noPort.exitCode, 1);
    QVERIFY(noPort.err.startsWith("Communication Port Error\n"));
    QVERIFY(noPort.err.contains(m_dir.filePath("no-port")));
}

void TestCliTransfer::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("download without port") << QStringList{"download", "-o", "x.eep"};
    QTest::newRow("download without output") << QStringList{"download", "--port", "/dev/null"};
    QTest::newRow("download with a stray file")
        << QStringList{"download", "--port", "p", "-o", "x.eep", "y.eep"};
    QTest::newRow("upload without file") << QStringList{"upload", "--port", "p"};
    QTest::newRow("upload with unknown option")
        << QStringList{"upload", "--port", "p", "--fast", "x.eep"};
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
    QTest::qWait(300);
    QCOMPARE(cli.state(), QProcess::Running);
    kill(pid_t(cli.processId()), SIGINT);
    QVERIFY(cli.waitForFinished(3000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(cli.readAllStandardError()), QStringLiteral("Cancelled\n"));
    QVERIFY(QDir(m_dir.path()).entryList({"interrupted*"}, QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliTransfer)
#include "tst_cli_transfer.moc"
