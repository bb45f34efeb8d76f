#include "simulated_radio.h"
#include "test_files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

// qx2480-cli as a shell runs it: its standard output a file or a device,
// under the limits a shell sets, with the signals as a shell leaves them.

namespace {
const QString kCli = QStringLiteral(QX2480_CLI);

struct ProgramRun {
    int exitCode = -1;
    bool crashed = true;
    QString err;
};

// Runs the program with its standard output into `outFile`; with `room`
// zero or more, writing any file past that many bytes fails (the shell's
// ulimit -f), and SIGXFSZ does what it does by default.
ProgramRun runProgram(const QStringList &arguments, const QString &outFile, int room = -1) {
    QProcess program;
    program.setStandardOutputFile(outFile);
    program.setChildProcessModifier([room] {
        std::signal(SIGXFSZ, SIG_DFL);
        if (room < 0)
            return;
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(room);
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    program.start(kCli, arguments);
    if (!program.waitForFinished(20000))
        return {};
    return {program.exitCode(), program.exitStatus() == QProcess::CrashExit,
            QString::fromLocal8Bit(program.readAllStandardError())};
}
}  // namespace

class TestCliProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unwritableStandardOutput_data();
    void unwritableStandardOutput();
    void fileSizeLimitIsReported_data();
    void fileSizeLimitIsReported();

private:
    QTemporaryDir m_dir;
    QString m_first;
    QString m_second;
};

void TestCliProgram::initTestCase() {
    m_first = m_dir.filePath("first.eep");
    m_second = m_dir.filePath("second.eep");
    QVERIFY(WriteImage(m_first, PatternImage(1)));
    QVERIFY(WriteImage(m_second, PatternImage(2)));
}

void TestCliProgram::unwritableStandardOutput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fullDevice");  // else a file past the size limit
    const QList<QPair<const char *, QStringList>> commands{
        {"dump", {"dump", m_first}},           {"channels", {"channels", m_first}},
        {"show", {"show", m_first}},           {"export", {"export", m_first, "--band", "vhf"}},
        {"diff", {"diff", m_first, m_second}},
    };
    for (const auto &[name, arguments] : commands) {
        QTest::addRow("%s into /dev/full", name) << arguments << true;
        QTest::addRow("%s past the file-size limit", name) << arguments << false;
    }
}

// A listing cut short must not pass for a whole one.
void TestCliProgram::unwritableStandardOutput() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, fullDevice);
    const QString listing = m_dir.filePath("listing.txt");
    QFile::remove(listing);
    const int room = 4096;
    const ProgramRun run = fullDevice ? runProgram(arguments, QStringLiteral("/dev/full"))
                                      : runProgram(arguments, listing, room);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("cannot write standard output: ") +
                          (fullDevice ? "No space left on device" : "File too large") + '\n');
    if (!fullDevice)
        QCOMPARE(fileBytes(listing).size(), room);
}

void TestCliProgram::fileSizeLimitIsReported_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("set") << "set" << QStringList{"vhf-vfo", "rx=146.52"};
    QTest::newRow("divide") << "divide" << QStringList{"1"};
}

// ulimit -f 4: the signal used to end the program with no word and exit
// 153; the write must fail and be reported as any other.
void TestCliProgram::fileSizeLimitIsReported() {
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    const QString file = m_dir.filePath("limited.eep");
    QFile::remove(file);
    QVERIFY(WriteImage(file, PatternImage(3)));
    const QByteArray before = fileBytes(file);
    const ProgramRun run =
        runProgram(QStringList{command, file} + arguments, m_dir.filePath("out.txt"), 4096);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "File Write Error: " + file + ": File too large\n");
    QCOMPARE(fileBytes(file), before);
}

QTEST_GUILESS_MAIN(TestCliProgram)
#include "tst_cli_program.moc"
