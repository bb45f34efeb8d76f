/*
 * Runs qx2480-cli through runCli and pins its contract with scripts: the exit code and the stream
 * that gets the text. The code is 0 for success, 1 for an image file that cannot be read, and 2
 * for a wrong command line, which also brings the usage text.
 */
#include "cli_run.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void dumpPrintsEveryLine();
    void invalidImageFile_data();
    void invalidImageFile();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();

private:
    QTemporaryDir m_dir;
};

void TestCli::dumpPrintsEveryLine() {
    CloneImage image;
    // The first and the last byte are set, so both ends of the dump are checked.
    image.setByte(0, 0x0A);
    image.setByte(8191, 0xFF);
    const QString file = m_dir.filePath("radio.eep");
    QVERIFY(WriteImage(file, image));

    const CliRun run = runCli({"dump", file});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split('\n');
    QCOMPARE(lines.size(), 513);  // 512 lines, each ended by LF
    QVERIFY(lines[0].startsWith("0000 : 0A 00"));
    QCOMPARE(lines[511], QStringLiteral("1FF0 : 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF"));
    QVERIFY(!run.out.contains('\r'));
}

void TestCli::invalidImageFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("short") << "short"
                           << "Not 8192 bytes long";
    QTest::newRow("missing") << "missing"
                             << "No such file";
    QTest::newRow("FIFO") << "fifo"
                          << "Not a regular file";  // reading it would wait for ever
}

// The kind names the file and chooses how it is made; for "missing" nothing is created. The short
// file has 8191 bytes, one less than an image.
void TestCli::invalidImageFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(kind + ".eep");
    if (kind == "short") {
        writeFile(path, QByteArray(8191, '\0'));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const CliRun run = runCli({"dump", path});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY(run.err.startsWith("File Read Error: " + path));
    QVERIFY(run.err.contains(reason));
}

void TestCli::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"frobnicate"};
    QTest::newRow("dump without file") << QStringList{"dump"};
    QTest::newRow("dump with an option") << QStringList{"dump", "--bogus"};
}

// Code 2 keeps a mistyped command apart from a file that failed, which gives 1.
void TestCli::usageErrors() {
    QFETCH(QStringList, arguments);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("Usage"));
}

void TestCli::helpAndVersion() {
    const CliRun help = runCli({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("dump FILE.eep"));
    const CliRun version = runCli({"--version"});
    QCOMPARE(version.exitCode, 0);
    // Compared whole, so a new version number has to be changed here too.
    QCOMPARE(version.out, QStringLiteral("qx2480-cli 1.1\n"));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
