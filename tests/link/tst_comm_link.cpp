/*
 * Exercises the serial link over pseudo-terminals: PtyEnd plays the radio on the master side while
 * a CommLink opens the slave side by name. PtyEnd's scripted answers and the timers run in the
 * same thread as the link, so they happen while the link's waits run the event loop. The tests of
 * the primitives run twice, once for each serial line that makeLine can build. The port access
 * tests cover device names, lock files, ports held by others and the texts for a failed open. One
 * main runs all three test objects and adds up their failures.
 */
#include "link/comm_link.h"
#include "link/port_device.h"
#include "link/port_lock.h"
#include "link/posix_serial_line.h"
#include "link/qt_serial_line.h"
#include "link/serial_trace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {
// The far end of a pseudo-terminal, played by the test itself.
class PtyEnd {
public:
    // The slave side cannot be opened before grantpt and unlockpt have run. Raw mode keeps the
    // terminal layer from acting on the data: in the usual line mode 0x15, the NAK of these tests,
    // would erase the input line, and the terminal would add an echo of its own to the one
    // playRadio sends.
    PtyEnd() {
        m_fd = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(m_fd);
        unlockpt(m_fd);
        termios settings{};
        tcgetattr(m_fd, &settings);
        cfmakeraw(&settings);
        tcsetattr(m_fd, TCSANOW, &settings);
    }
    ~PtyEnd() { hangUp(); }
    // ptsname returns a buffer that a later call may overwrite, so the name is copied into a
    // QString at once.
    QString device() const { return QString::fromLocal8Bit(ptsname(m_fd)); }
    // A failed QCOMPARE leaves just this helper; the test is marked as failed but runs on to its
    // next check.
    void write(const QByteArray &bytes) {
        QCOMPARE(::write(m_fd, bytes.data(), bytes.size()), bytes.size());
    }
    // Plays the pulled cable: closing the master hangs up the slave. The notifier goes first
    // because it must not watch a closed descriptor. Setting m_fd to -1 lets the destructor call
    // this again after a test already has, without closing a descriptor number that may by then
    // belong to something else.
    void hangUp() {
        m_notifier.reset();
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }
    // Answers every byte the editor sends: its echo, then after each
    // complete block of `blockSize` bytes `answer` (nothing when empty).
    void playRadio(int blockSize, const QByteArray &answer) {
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this, blockSize, answer] {
            char buffer[64];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            // Nothing was read, as on Linux when the slave side is closed; there is nothing to
            // echo.
            if (n <= 0)
                return;
            m_received.append(buffer, int(n));
            QByteArray reply(buffer, int(n));
            // A block may arrive in pieces, so its bytes are counted across reads. With blockSize
            // 4, reads of 3 and 1 bytes give an echo of 3, then an echo of 1 followed by the
            // answer. Clearing the buffer starts the count for the next block; bytes read beyond
            // the block are echoed but not counted towards it.
            if (m_received.size() >= blockSize) {
                m_received.clear();
                reply += answer;
            }
            [[maybe_unused]] const ssize_t written = ::write(m_fd, reply.data(), reply.size());
        });
    }

private:
    int m_fd = -1;
    // Bytes of the block that is not yet complete.
    QByteArray m_received;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Processor time used by the whole process. It stands still while the process sleeps, which is how
// a sleeping wait is told from a spinning one.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Asks PortLock for both the name and the folder, so a lock file planted by a test lies where the
// link will look for it.
QString lockFilePath(const QString &device) {
    const QString name = PortLock::fileNameFor(device);
    return QDir(PortLock::folderFor(name)).filePath(name);
}

// Replaces what the file held. The QFile is destroyed on return, which flushes and closes it, so
// the content is on disk before the caller opens the port.
bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

enum class LineKind { Posix, Qt };

std::unique_ptr<SerialLine> makeLine(LineKind kind) {
    if (kind == LineKind::Posix)
        return std::make_unique<PosixSerialLine>();
    return std::make_unique<QtSerialLine>();
}
}  // namespace

// The primitives, run once over each serial line: the editor's own on Unix
// and Qt's serial port, which Windows uses.
class TestCommLink : public QObject {
    Q_OBJECT
public:
    // The kind is fixed per object, so main can run the same tests over both lines.
    explicit TestCommLink(LineKind kind) : m_kind(kind) {}

private slots:
    void recvTakesOnlyWhatWasAskedFor();
    void untimedWaitEndsOnlyOnCancelAndIdles();
    void sendBlockWaitAck_data();
    void sendBlockWaitAck();
    void staleTimeoutEndsNoLaterWait();
    void completeBlockWinsOverLateTimeout();
    void portErrorEndsWaitAtOnce();
    void openFailureNamesReasonAndPort();
    void sendNeedsAnOpenPort();
    void traceRecordsEveryBurst();

private:
    std::unique_ptr<SerialLine> line() const { return makeLine(m_kind); }
    LineKind m_kind;
};

void TestCommLink::recvTakesOnlyWhatWasAskedFor() {
    PtyEnd radio;
    CommLink link(line());
    QVERIFY(link.CommOpen(radio.device()));
    // Both bytes are sent before the first receive. The one not asked for has to be kept for the
    // next call, not dropped.
    radio.write(QByteArray("\x56\x41"));
    QByteArray bytes;
    QVERIFY(link.CommRecv(bytes, 1));
    QCOMPARE(bytes, QByteArray("\x56"));
    QVERIFY(link.CommRecv(bytes, 1));
    QCOMPARE(bytes, QByteArray("\x41"));
    QVERIFY(link.CommClose());
    QVERIFY(!link.isOpen());
}

// An untimed wait sleeps instead of spinning, and only Cancel ends it.
void TestCommLink::untimedWaitEndsOnlyOnCancelAndIdles() {
    PtyEnd radio;
    CommLink link(line());
    QVERIFY(link.CommOpen(radio.device()));
    QTimer::singleShot(300, &link, &CommLink::cancel);
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = processCpuSeconds();
    // Filled beforehand so that the check below shows a failed receive empties the caller's
    // buffer.
    QByteArray bytes("junk");
    QVERIFY(!link.CommRecv(bytes, 1));
    const double cpu = processCpuSeconds() - cpuBefore;
    // Allows the 300 ms timer to be a little early.
    QVERIFY(wall.elapsed() >= 290);
    QCOMPARE(bytes, QByteArray());
    QVERIFY(link.cancelFlag());
    QVERIFY(link.cancelPressedFlag());
    // Polling in a loop for 300 ms would use up to 0.3 s of processor time; a sleeping wait stays
    // far below 0.05 s.
    QVERIFY2(cpu < 0.05, qPrintable(QStringLiteral("%1 s of processor time").arg(cpu)));
}

void TestCommLink::sendBlockWaitAck_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ACK") << QByteArray("\x06") << true;
    QTest::newRow("NAK") << QByteArray("\x15") << false;
    QTest::newRow("no answer") << QByteArray() << false;
}

void TestCommLink::sendBlockWaitAck() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    PtyEnd radio;
    radio.playRadio(4, answer);
    CommLink link(line());
    QVERIFY(link.CommOpen(radio.device()));
    QElapsedTimer wall;
    wall.start();
    // The bytes come from a C string, which ends at the first zero byte, so a test block written
    // this way cannot contain 0x00. Its length has to match the 4 given to playRadio, or the
    // answer would not come after the last byte.
    QCOMPARE(link.SendBlockWaitAck(QByteArray("\x01\x02\xA0\xFF")), accepted);
    if (answer.isEmpty())
        QVERIFY(wall.elapsed() >= 95 && wall.elapsed() < 1000);
    // The timer must be off after ACK, NAK and silence alike, or it could run out during a later
    // wait.
    QVERIFY(!link.recvTimer()->isActive());
    QCOMPARE(link.recvTimer()->objectName(), QStringLiteral("tmrRecvCheck"));
}

// A timeout belongs to the wait that armed the timer.
void TestCommLink::staleTimeoutEndsNoLaterWait() {
    PtyEnd radio;
    CommLink link(line());
    QVERIFY(link.CommOpen(radio.device()));
    link.enableRecvTimer();
    QByteArray bytes;
    // The radio is silent, so this wait ends by the timeout and leaves the flag set for the next
    // part.
    QVERIFY(!link.CommRecv(bytes, 1));
    QVERIFY(link.timeoutFlag());
    link.disableRecvTimer();

    // The second wait runs without a timer and its byte comes after 150 ms. If the old timeout
    // still counted, CommRecv would give up before the byte is there.
    QTimer::singleShot(150, &link, [&radio] { radio.write("\x42"); });
    QVERIFY(link.CommRecv(bytes, 1));
    QCOMPARE(bytes, QByteArray("\x42"));

    link.enableRecvTimer();
    // Arming the timer has to start with the flag down, otherwise the new wait would look expired
    // from the beginning.
    QVERIFY(!link.timeoutFlag());
    link.disableRecvTimer();
}

// An editor that gets to look late (a busy computer, a stopped process)
// finds the receive timer run out and the block complete in the driver:
// the block counts.
void TestCommLink::completeBlockWinsOverLateTimeout() {
    PtyEnd radio;
    CommLink link(line());
    QVERIFY(link.CommOpen(radio.device()));
    // 32 data bytes and one more behind them, fetched by two receives under the same timer, as the
    // 33 bytes are already waiting.
    const QByteArray block = QByteArray(32, '\x5A') + QByteArray("\x01");
    link.enableRecvTimer();
    radio.write(block);
    // Sleeping blocks the event loop, so neither the timeout nor the arrived bytes are handled
    // until CommRecv runs. It then finds both at once and must look for data before giving up.
    QThread::msleep(250);
    QByteArray bytes;
    QVERIFY(link.CommRecv(bytes, 32));
    QCOMPARE(bytes, block.left(32));
    QVERIFY(link.CommRecv(bytes, 1));
    QCOMPARE(bytes, QByteArray("\x01"));
    link.disableRecvTimer();
}

// The cable pulled ends the wait at once, without waiting for Cancel.
void TestCommLink::portErrorEndsWaitAtOnce() {
    PtyEnd radio;
    CommLink link(line());
    QVERIFY(link.CommOpen(radio.device()));
    QTimer::singleShot(50, &link, [&radio] { radio.hangUp(); });
    QElapsedTimer wall;
    wall.start();
    QByteArray bytes;
    // No receive timer is armed, so only the hang-up can end this wait; the cancel flag checked
    // below confirms that it was not taken for a Cancel.
    QVERIFY(!link.CommRecv(bytes, 32));
    QVERIFY(wall.elapsed() < 2000);
    QVERIFY(!link.cancelFlag());
    // Closing reports the port's failure with false but still closes the link, so false here does
    // not mean that the port is still open.
    QVERIFY(!link.CommClose());
    QVERIFY(!link.isOpen());
}

void TestCommLink::openFailureNamesReasonAndPort() {
    CommLink link(line());
    const QString device = QStringLiteral("/dev/qx2480-no-such-port");
    QVERIFY(!link.CommOpen(device));
    // The detail starts with a line break so that it can be put straight behind a message.
    QVERIFY(link.openFailureDetail().startsWith('\n'));
    QVERIFY(link.openFailureDetail().contains(device));
    // The line break and the 24 characters of the device name make 25. Requiring more than 28
    // makes sure that a reason is given as well.
    QVERIFY(link.openFailureDetail().size() > device.size() + 4);

    PtyEnd radio;
    // The same link opens a port after a failed attempt, so the failure must leave it usable. A
    // second open while it is open is refused, and the successful close afterwards shows that the
    // refusal did not disturb the open port.
    QVERIFY(link.CommOpen(radio.device()));
    QVERIFY(!link.CommOpen(radio.device()));
    QVERIFY(link.CommClose());
}

void TestCommLink::sendNeedsAnOpenPort() {
    PtyEnd radio;
    CommLink link(line());
    QVERIFY(!link.CommSend(QByteArray("\x06")));
    QVERIFY(link.CommOpen(radio.device()));
    // No radio is played here, so nothing is echoed: CommSend has to succeed without waiting for
    // an echo.
    QVERIFY(link.CommSend(QByteArray("\x06")));
}

void TestCommLink::traceRecordsEveryBurst() {
    QTemporaryDir dir;
    const QString path = dir.filePath("trace.txt");
    QVERIFY(writeFile(path, "earlier trace\n"));
    SerialTrace trace;
    QVERIFY(trace.open(path, SerialTrace::Mode::Append));
    PtyEnd radio;
    // Two bytes complete a block, so the radio sends the echo of 06 15 and then the five bytes of
    // its answer.
    radio.playRadio(2, QByteArray("M-Map"));
    CommLink link(line());
    // Set before the port is opened, since the trace is expected to record the opening too.
    link.setTrace(&trace);
    QVERIFY(link.CommOpen(radio.device()));
    QByteArray sent("\x06\x15");
    // CommSendEcho takes the two echoed bytes off the line; otherwise the receive below would
    // begin with them instead of M-Map.
    QVERIFY(link.CommSendEcho(sent));
    QByteArray answer;
    QVERIFY(link.CommRecv(answer, 5));
    QCOMPARE(answer, QByteArray("M-Map"));
    QVERIFY(link.CommClose());
    // Closed before reading, so that the file is complete.
    trace.close();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(file.readLine(), QByteArray("earlier trace\n"));
    QVERIFY(file.readLine().startsWith("# " + radio.device().toLocal8Bit() + " opened "));
    const QRegularExpression burst(QStringLiteral("^ *(\\d+\\.\\d{3}) (TX|RX) ([0-9A-F ]+)$"));
    QStringList directions;
    QString bytes;
    double last = 0;
    // Reads may split the incoming bytes anywhere, so the number of RX lines is not fixed. The
    // loop joins the bytes of all lines and notes a direction just when it changes. The lines
    // after the opening one must all be bursts, so a new kind of trace line would fail here.
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).chopped(1);
        const QRegularExpressionMatch match = burst.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QVERIFY(match.captured(1).toDouble() >= last);
        last = match.captured(1).toDouble();
        // On the empty list the index is -1 and value() gives an empty string, so the first
        // direction is added as well.
        if (directions.value(directions.size() - 1) != match.captured(2))
            directions.append(match.captured(2));
        bytes += match.captured(3) + QLatin1Char(' ');
    }
    QCOMPARE(directions, (QStringList{"TX", "RX"}));
    // TX 06 15, then RX with the echo 06 15 and 4D 2D 4D 61 70, which is M-Map.
    QCOMPARE(bytes.simplified(), QStringLiteral("06 15 06 15 4D 2D 4D 61 70"));
}

// Who may open a port, and what the user is told when the editor may not.
class TestPortAccess : public QObject {
    Q_OBJECT
private slots:
    void portDevice_data();
    void portDevice();
    void lockFileConvention();
    void portHeldElsewhere_data();
    void portHeldElsewhere();
    void staleLockIsTakenOver();
    void describeOpenFailure_data();
    void describeOpenFailure();
};

void TestPortAccess::portDevice_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    // COM numbers start at 1 and the device numbers at 0, so COM4 is ttyS3. The number counts just
    // while no device name is given.
    QTest::newRow("COM1") << 1 << ""
                          << "/dev/ttyS0";
    QTest::newRow("COM4") << 4 << ""
                          << "/dev/ttyS3";
    QTest::newRow("named device wins") << 2 << "/dev/ttyUSB0"
                                       << "/dev/ttyUSB0";
}

void TestPortAccess::portDevice() {
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, device);
    QCOMPARE(PortDeviceName(number, name), device);
}

// What other serial programs look for: "LCK..name" with the owner's process
// id in ten characters, gone again when the port closes.
void TestPortAccess::lockFileConvention() {
    QCOMPARE(PortLock::fileNameFor("/dev/ttyUSB0"), QStringLiteral("LCK..ttyUSB0"));
    // Slashes after /dev/ become underscores, as a file name cannot hold them.
    QCOMPARE(PortLock::fileNameFor("/dev/pts/7"), QStringLiteral("LCK..pts_7"));
    PtyEnd radio;
    CommLink link;
    QVERIFY(link.CommOpen(radio.device()));
    QFile lock(lockFilePath(radio.device()));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    // Process 4242, for example, gives six spaces, 4242 and a line break: 11 bytes.
    QCOMPARE(lock.readAll(), QByteArray::number(QCoreApplication::applicationPid())
                                 .rightJustified(10, ' ')
                                 .append('\n'));
    QVERIFY(link.CommClose());
    QVERIFY(!QFile::exists(lock.fileName()));
}

void TestPortAccess::portHeldElsewhere_data() {
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("named");
    // The %1 stands for the holder's process id, filled in by the test. An empty text means that
    // the holder is not known by name, as with a bare advisory lock.
    QTest::newRow("another editor") << "editor"
                                    << "(tst_comm_link, process %1)";
    QTest::newRow("a Qt program's lock") << "qt lock"
                                         << "(sleep, process %1)";
    QTest::newRow("an advisory lock on the device") << "flock"
                                                    << "";
}

// A port that another program holds is reported as in use, naming the
// holder, not as a permission problem with advice to join a group.
void TestPortAccess::portHeldElsewhere() {
    QFETCH(QString, holder);
    QFETCH(QString, named);
    PtyEnd radio;
    CommLink editor;
    QProcess sleeper;
    // In the first case the holder is a second CommLink in this same process, so the expected id
    // is the test's own.
    qint64 pid = QCoreApplication::applicationPid();
    int fd = -1;
    if (holder == "editor") {
        QVERIFY(editor.CommOpen(radio.device()));
    } else if (holder == "qt lock") {
        // The process named in the lock has to be alive while the port is tried, or the lock would
        // count as left over.
        sleeper.start("sleep", {"30"});
        QVERIFY(sleeper.waitForStarted());
        pid = sleeper.processId();
        // Process id, program name and host name on a line each, the layout of Qt's QLockFile,
        // rather than the ten-character id of the usual convention.
        QVERIFY(writeFile(
            lockFilePath(radio.device()),
            QByteArray::number(pid) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    } else {
        // A lock on the device itself leaves no lock file. The descriptor must stay open until the
        // link has been refused, because closing it releases the lock.
        fd = ::open(radio.device().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        QCOMPARE(flock(fd, LOCK_EX | LOCK_NB), 0);
    }

    CommLink link;
    QVERIFY(!link.CommOpen(radio.device()));
    const QString detail = link.openFailureDetail();
    QVERIFY2(detail.startsWith('\n' + radio.device() + " is in use by another program"),
             qPrintable(detail));
    if (!named.isEmpty())
        QVERIFY2(detail.contains(named.arg(pid)), qPrintable(detail));
    QVERIFY2(!detail.contains("group"), qPrintable(detail));
    QVERIFY(!link.isOpen());

    if (fd >= 0)
        ::close(fd);
    if (holder == "qt lock") {
        sleeper.kill();
        sleeper.waitForFinished();
        // The planted file belongs to no CommLink, so the test has to remove it.
        QFile::remove(lockFilePath(radio.device()));
    }
}

void TestPortAccess::staleLockIsTakenOver() {
    QProcess gone;
    gone.start("true");
    QVERIFY(gone.waitForFinished());
    PtyEnd radio;
    const QString lock = lockFilePath(radio.device());
    // Planted before the link tries the port. The link must open the port in spite of the file,
    // put its own lock in place and remove it on closing.
    QVERIFY(writeFile(lock, QByteArray::number(gone.processId()).rightJustified(10) + "\n"));
    CommLink link;
    QVERIFY(link.CommOpen(radio.device()));
    QVERIFY(link.CommClose());
    QVERIFY(!QFile::exists(lock));
}

void TestPortAccess::describeOpenFailure_data() {
    using Kind = OpenFailure::Kind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in use, owner known")
        << int(Kind::InUse) << qint64(4242) << "minicom"
        << ""
        << "\n/dev/ttyUSB0 is in use by another program (minicom, process 4242). Close it, or "
           "choose another port.";
    // A process id of 0 and an empty name mean an unknown owner; the brackets are left out
    // altogether.
    QTest::newRow("in use, owner unknown")
        << int(Kind::InUse) << qint64(0) << ""
        << ""
        << "\n/dev/ttyUSB0 is in use by another program. Close it, or choose another port.";
    QTest::newRow("permission, group may use it")
        << int(Kind::Permission) << qint64(0) << ""
        << "dialout"
        << "\n/dev/ttyUSB0: Permission denied\nTo get access, add your user to the group "
           "\"dialout\" that owns the port (sudo usermod -aG dialout $USER), then log out and "
           "in again.";
    // An empty group means that joining one would not help, so the text ends after the reason.
    QTest::newRow("permission, no group may use it") << int(Kind::Permission) << qint64(0) << ""
                                                     << ""
                                                     << "\n/dev/ttyUSB0: Permission denied";
    QTest::newRow("no such device") << int(Kind::NoDevice) << qint64(0) << ""
                                    << ""
                                    << "\n/dev/ttyUSB0: No such file or directory";
}

void TestPortAccess::describeOpenFailure() {
    QFETCH(int, kind);
    QFETCH(qint64, pid);
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(QString, expected);
    OpenFailure failure;
    failure.kind = OpenFailure::Kind(kind);
    failure.device = QStringLiteral("/dev/ttyUSB0");
    // The rows for a port in use get a reason too, and their expected texts leave it out: for them
    // the owner counts, not the system's error text.
    failure.reason = failure.kind == OpenFailure::Kind::Permission
                         ? QStringLiteral("Permission denied")
                         : QStringLiteral("No such file or directory");
    failure.ownerPid = pid;
    failure.ownerName = name;
    failure.group = group;
    QCOMPARE(DescribeOpenFailure(failure), expected);
}

// Qt's ready-made test main runs a single object, so the three are run by hand under one
// application object. Both serial lines are covered in one run, and the exit code is the sum of
// the failures.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    TestCommLink posixLine(LineKind::Posix);
    TestCommLink qtLine(LineKind::Qt);
    TestPortAccess access;
    int failures = QTest::qExec(&posixLine, argc, argv);
    failures += QTest::qExec(&qtLine, argc, argv);
    failures += QTest::qExec(&access, argc, argv);
    return failures;
}

#include "tst_comm_link.moc"
