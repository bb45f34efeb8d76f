#include "link/comm_link.h"
#include "link/hex_text.h"
#include "link/port_device.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {
// The far end of a pseudo-terminal, played by the test itself.
class PtyEnd {
public:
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
    QString device() const { return QString::fromLocal8Bit(ptsname(m_fd)); }
    void write(const QByteArray &bytes) {
        QCOMPARE(::write(m_fd, bytes.data(), bytes.size()), bytes.size());
    }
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
            if (n <= 0)
                return;
            m_received.append(buffer, int(n));
            QByteArray reply(buffer, int(n));
            if (m_received.size() >= blockSize) {
                m_received.clear();
                reply += answer;
            }
            [[maybe_unused]] const ssize_t written = ::write(m_fd, reply.data(), reply.size());
        });
    }

private:
    int m_fd = -1;
    QByteArray m_received;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
}  // namespace

class TestCommLink : public QObject {
    Q_OBJECT
private slots:
    void hexText_data();
    void hexText();
    void portDevice_data();
    void portDevice();
    void recvTakesOnlyWhatWasAskedFor();
    void untimedWaitEndsOnlyOnCancelAndIdles();
    void sendBlockWaitAck_data();
    void sendBlockWaitAck();
    void staleTimeoutEndsNoLaterWait();
    void portErrorEndsWaitAtOnce();
    void openFailureNamesReasonAndPort();
    void sendRefusesBadHex();
};

void TestCommLink::hexText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::newRow("identification tail") << "M-Map"
                                         << "4D2D4D6170";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("control characters") << QString::fromLatin1("\x06\x15") << "0615";
}

void TestCommLink::hexText() {
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QCOMPARE(TextToHex(text), hex);
    QCOMPARE(HexToBytes(hex.toLower()), std::optional<QByteArray>(text.toLatin1()));
}

void TestCommLink::portDevice_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
#ifdef Q_OS_WIN
    QTest::newRow("COM1") << 1 << ""
                          << "COM1";
    QTest::newRow("COM4") << 4 << ""
                          << "COM4";
#else
    QTest::newRow("COM1") << 1 << ""
                          << "/dev/ttyS0";
    QTest::newRow("COM4") << 4 << ""
                          << "/dev/ttyS3";
#endif
    QTest::newRow("named device wins") << 2 << "/dev/ttyUSB0"
                                       << "/dev/ttyUSB0";
}

void TestCommLink::portDevice() {
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, device);
    QCOMPARE(PortDeviceName(number, name), device);
}

void TestCommLink::recvTakesOnlyWhatWasAskedFor() {
    PtyEnd radio;
    CommLink link;
    QVERIFY(link.CommOpen(radio.device()));
    radio.write(QByteArray("\x56\x41"));
    QString hex;
    QVERIFY(link.CommRecv(hex, 1));
    QCOMPARE(hex, QStringLiteral("56"));
    QVERIFY(link.CommRecv(hex, 1));
    QCOMPARE(hex, QStringLiteral("41"));
    QVERIFY(link.CommClose());
    QVERIFY(!link.isOpen());
}

// Mended: the wait sleeps instead of spinning, and only Cancel ends it.
void TestCommLink::untimedWaitEndsOnlyOnCancelAndIdles() {
    PtyEnd radio;
    CommLink link;
    QVERIFY(link.CommOpen(radio.device()));
    QTimer::singleShot(300, &link, &CommLink::cancel);
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = processCpuSeconds();
    QString hex = QStringLiteral("junk");
    QVERIFY(!link.CommRecv(hex, 1));
    const double cpu = processCpuSeconds() - cpuBefore;
    QVERIFY(wall.elapsed() >= 290);
    QCOMPARE(hex, QString());
    QVERIFY(link.cancelFlag());
    QVERIFY(link.cancelPressedFlag());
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
    CommLink link;
    QVERIFY(link.CommOpen(radio.device()));
    QElapsedTimer wall;
    wall.start();
    QCOMPARE(link.SendBlockWaitAck(QStringLiteral("0102A0FF")), accepted);
    if (answer.isEmpty())
        QVERIFY(wall.elapsed() >= 95 && wall.elapsed() < 1000);
    QVERIFY(!link.recvTimer()->isActive());
    QCOMPARE(link.recvTimer()->objectName(), QStringLiteral("tmrRecvCheck"));
}

// Mended: a timeout belongs to the wait that armed the timer.
void TestCommLink::staleTimeoutEndsNoLaterWait() {
    PtyEnd radio;
    CommLink link;
    QVERIFY(link.CommOpen(radio.device()));
    link.enableRecvTimer();
    QString hex;
    QVERIFY(!link.CommRecv(hex, 1));
    QVERIFY(link.timeoutFlag());
    link.disableRecvTimer();

    QTimer::singleShot(150, &link, [&radio] { radio.write("\x42"); });
    QVERIFY(link.CommRecv(hex, 1));
    QCOMPARE(hex, QStringLiteral("42"));

    link.enableRecvTimer();
    QVERIFY(!link.timeoutFlag());
    link.disableRecvTimer();
}

// Mended: the cable pulled ends the wait at once instead of waiting for Cancel.
void TestCommLink::portErrorEndsWaitAtOnce() {
    PtyEnd radio;
    CommLink link;
    QVERIFY(link.CommOpen(radio.device()));
    QTimer::singleShot(50, &link, [&radio] { radio.hangUp(); });
    QElapsedTimer wall;
    wall.start();
    QString hex;
    QVERIFY(!link.CommRecv(hex, 1));
    QVERIFY(wall.elapsed() < 2000);
    QVERIFY(!link.cancelFlag());
    QVERIFY(!link.CommClose());
    QVERIFY(!link.isOpen());
}

void TestCommLink::openFailureNamesReasonAndPort() {
    CommLink link;
    const QString device = QStringLiteral("/dev/qx2480-no-such-port");
    QVERIFY(!link.CommOpen(device));
    QVERIFY(link.openFailureDetail().startsWith('\n'));
    QVERIFY(link.openFailureDetail().contains(device));
    QVERIFY(link.openFailureDetail().size() > device.size() + 4);

    PtyEnd radio;
    QVERIFY(link.CommOpen(radio.device()));
    QVERIFY(!link.CommOpen(radio.device()));
    QVERIFY(link.CommClose());
}

void TestCommLink::sendRefusesBadHex() {
    PtyEnd radio;
    CommLink link;
    QVERIFY(!link.CommSend(QStringLiteral("06")));  // not open
    QVERIFY(link.CommOpen(radio.device()));
    QVERIFY(!link.CommSend(QStringLiteral("0G")));
    QVERIFY(!link.CommSend(QStringLiteral("061")));
    QVERIFY(link.CommSend(QStringLiteral("06")));
}

QTEST_GUILESS_MAIN(TestCommLink)
#include "tst_comm_link.moc"
