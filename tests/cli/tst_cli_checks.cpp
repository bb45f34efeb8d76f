/*
 * Runs the command line tool against a simulated cable or radio, and compares exit code, standard
 * output and standard error. The simulator is started first, because the device name it returns
 * goes into the tool's arguments, and its own exit code is checked after the run. Expected upload
 * results are worked out here with PrepareUpload and ImageDifferences. The preview test needs no
 * simulator, only a backup folder that it empties before and after.
 */
#include "app/backup_store.h"
#include "cli_run.h"
#include "image/upload_fixup.h"
#include "simulated_radio.h"
#include "test_files.h"
#include "text/image_diff.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// qx2480-cli's help around a transfer: the cable test, the preview of an
// upload and the check after it.

namespace {
const QString kSimulator = QStringLiteral(QX2480_SIM);
}  // namespace

class TestCliChecks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cableTest_data();
    void cableTest();
    void uploadPreview();
    void uploadVerify_data();
    void uploadVerify();

private:
    QTemporaryDir m_dir;
    // Kept without the fix-up: each upload test prepares a copy of its own.
    CloneImage m_radio = PatternImage(5);
};

void TestCliChecks::initTestCase() {
    // Has to come before the first use of a standard location. uploadPreview deletes the default
    // backup folder with all it holds, and in test mode QStandardPaths points away from the user's
    // real data.
    QStandardPaths::setTestModeEnabled(true);
}

// The counts follow from the faults: garbling with 3 changes 16 / 3 = 5 bytes of 16, and dropping
// with 4 loses 16 / 4 = 4, which leaves 12. The faulty rows report on 16 bytes, the good one on
// 256.
void TestCliChecks::cableTest_data() {
    QTest::addColumn<QStringList>("cable");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("echoes") << QStringList{} << 0
                            << "The cable echoes correctly: 256 of 256 bytes came back in order.";
    QTest::newRow("nothing") << QStringList{"--no-echo"} << 1 << "Nothing comes back.";
    QTest::newRow("garbled") << QStringList{"--garble", "3"} << 1
                             << "Garbled bytes: 5 of 16 bytes came back changed.";
    QTest::newRow("lost") << QStringList{"--drop", "4"} << 1
                          << "Some bytes were lost: 12 of 16 bytes came back.";
}

// The verdict on standard output when the cable is good, on standard error
// when it is not; the exit code says which.
void TestCliChecks::cableTest() {
    QFETCH(QStringList, cable);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start(QStringList{"cable"} + cable, 9600);
    const CliRun run = runCli({"cable-test", "--port", device});
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(run.exitCode, exitCode);
    const QString shown = exitCode == 0 ? run.out : run.err;
    // Only the first line is the verdict; advice may follow it.
    QCOMPARE(shown.section('\n', 0, 0), firstLine);
    QCOMPARE((exitCode == 0 ? run.err : run.out), QString());

    // A port that does not exist is told apart from a bad cable. The system's reason in the middle
    // of the message is left open, and only its start and its end are checked.
    const CliRun gone = runCli({"cable-test", "--port", m_dir.filePath("ttyUSB9")});
    QCOMPARE(gone.exitCode, 1);
    QVERIFY(gone.err.startsWith("Communication Port Error\n" + m_dir.filePath("ttyUSB9") + ": "));
    QVERIFY(gone.err.endsWith("qx2480-cli ports lists the serial ports.\n"));
}

// The lines the editor shows before an upload, against the newest download
// backup; nothing goes to the port, which need not even be there.
void TestCliChecks::uploadPreview() {
    const QString folder = BackupStore::defaultFolder();
    // A backup left by an earlier run would spoil the first preview, which expects none.
    QDir(folder).removeRecursively();
    CloneImage radio = m_radio;
    PrepareUpload(radio);
    const QDateTime when(QDate(2026, 12, 16), QTime(14, 46, 53, 123));
    const QString in = m_dir.filePath("preview.eep");
    // The edit starts from the prepared image, so the fix-up adds no difference and byte 5000 is
    // the only one.
    CloneImage edited = radio;
    edited.setByte(5000, quint8(radio.byte(5000) + 1));
    QVERIFY(WriteImage(in, edited));

    const CliRun none = runCli({"upload", "--preview", in});
    QCOMPARE(none.exitCode, 0);
    QCOMPARE(none.out, QStringLiteral("No download backup to compare with: what the upload "
                                      "changes on the radio is not known.\n"));

    QVERIFY(BackupStore(folder, 50).keep(radio, "download", when).ok());
    const CliRun run = runCli({"upload", "--preview", in, "--port", m_dir.filePath("no-port")});
    // Cleaned up before the comparisons, because a failing QCOMPARE returns from the test at once.
    QDir(folder).removeRecursively();
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = ImageDifferences(radio, edited);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(run.out, "Compared with the download of 2026-12-16 14:46: 1 change on the radio.\n" +
                          lines[0] + "\n");
}

void TestCliChecks::uploadVerify_data() {
    QTest::addColumn<QStringList>("radioFaults");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the radio holds the upload") << QStringList{} << 0;
    QTest::newRow("the radio sends a byte changed") << QStringList{"--change-byte", "4000"} << 1;
}

// upload --verify: after the upload the radio sends its memory back, and
// that is compared with the prepared copy that was sent.
void TestCliChecks::uploadVerify() {
    QFETCH(QStringList, radioFaults);
    QFETCH(int, exitCode);
    const QString in = m_dir.filePath("verified.eep");
    // The file holds the image before the fix-up; the tool has to prepare it itself to match the
    // copy made below.
    QVERIFY(WriteImage(in, m_radio));
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start(
        QStringList{"receive", m_dir.filePath("in-radio.eep"), "--send-back"} + radioFaults);
    // The check downloads the radio's memory, and --no-backup keeps this run from adding to the
    // backups.
    const CliRun run = runCli({"upload", "--port", device, in, "--verify", "--no-backup"});
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith("Check the radio: "), qPrintable(run.err));
    CloneImage sent = m_radio;
    PrepareUpload(sent);
    CloneImage inRadio = sent;
    if (exitCode != 0)
        inRadio.setByte(4000, quint8(sent.byte(4000) ^ 0x01));
    const QStringList differences = ImageDifferences(sent, inRadio);
    // The exit code doubles as the expected number of lines: 0 when the radio matches, 1 for the
    // one changed byte.
    QCOMPARE(differences.size(), exitCode);
    QString expected = "Data Send Completed\n";
    // Only the chosen branch is evaluated, so differences[0] is not touched when the list is
    // empty. Both verdicts belong on standard output, after the message that the upload itself was
    // completed.
    expected += exitCode == 0 ? "The radio holds exactly what was uploaded.\n"
                              : "The radio holds something else than was uploaded: 1 difference "
                                "(uploaded on the left, the radio's on the right):\n" +
                                    differences[0] + "\n";
    QCOMPARE(run.out, expected);
}

QTEST_GUILESS_MAIN(TestCliChecks)
#include "tst_cli_checks.moc"
