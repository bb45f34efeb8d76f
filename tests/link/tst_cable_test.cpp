/*
 * Checks the cable test against a simulated cable, and the adapter texts against fixed port
 * descriptions. A verdict row names the cable's faults; the test starts the simulator with them,
 * runs TestCable on the device name it gets back, and compares the verdict and the byte counts.
 * TestCable has to leave the link closed, which is checked before the simulator is asked to
 * finish. The adapter rows need no port: they go straight through AdapterAdvice and
 * PortListingLines.
 */
#include "link/cable_test.h"
#include "link/serial_ports.h"
#include "simulated_radio.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
const QString kSimulator = QStringLiteral(QX2480_SIM);
using Verdict = CableTestResult::Verdict;
}  // namespace

class TestCableTest : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
    void cancelEndsTheTest();
    void missingPort();
    void adapters_data();
    void adapters();
};

void TestCableTest::verdicts_data() {
    QTest::addColumn<QStringList>("cable");
    // Verdicts travel as int, which Qt's meta-type system knows without a declaration; the test
    // casts the result the same way before comparing.
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("returned");
    QTest::addColumn<int>("changed");
    // 256 bytes are sixteen bursts of 16. The faulty rows expect 16 sent, since the first bad
    // burst already settles the verdict.
    QTest::newRow("echoes") << QStringList{} << int(Verdict::Echoes) << 256 << 256 << 0;
    // The first silent burst ends the test: the verdict comes at once.
    QTest::newRow("nothing comes back")
        << QStringList{"--no-echo"} << int(Verdict::Nothing) << 16 << 0 << 0;
    // Of 16 bytes the 7th and the 14th are changed, hence 2.
    QTest::newRow("every 7th byte changed")
        << QStringList{"--garble", "7"} << int(Verdict::Garbled) << 16 << 16 << 2;
    QTest::newRow("every byte changed")
        << QStringList{"--garble", "1"} << int(Verdict::Garbled) << 16 << 16 << 16;
    // The 5th, 10th and 15th bytes are lost, so 16 - 3 = 13 return.
    QTest::newRow("every 5th byte lost")
        << QStringList{"--drop", "5"} << int(Verdict::Lost) << 16 << 13 << 0;
    // Lost and changed at once is no clean loss.
    QTest::newRow("lost and changed")
        << QStringList{"--drop", "5", "--garble", "4"} << int(Verdict::Garbled) << 16 << 13 << 0;
}

// The cable with the radio off, at the line's speed, as the simulator plays
// it; the port is free again afterwards and the simulator sees it let go.
void TestCableTest::verdicts() {
    QFETCH(QStringList, cable);
    QFETCH(int, verdict);
    QFETCH(int, sent);
    QFETCH(int, returned);
    QFETCH(int, changed);
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start(QStringList{"cable"} + cable, 9600);
    QVERIFY(!device.isEmpty());
    CommLink link;
    const CableTestResult result = TestCable(link, device);
    QCOMPARE(int(result.verdict), verdict);
    QCOMPARE(result.sent, sent);
    QCOMPARE(result.returned, returned);
    QCOMPARE(result.changed, changed);
    // An echo cannot be back sooner than the line can carry it, so wireMs is the lower bound of
    // the measured round trip. wireMs itself must come to exactly 18 at this speed, while the
    // measured time may be longer on a busy computer.
    if (result.verdict == Verdict::Echoes)
        QVERIFY2(result.roundTripMs >= result.wireMs && result.wireMs == 18,
                 qPrintable(QString::number(result.roundTripMs)));
    QVERIFY(!link.isOpen());
    QCOMPARE(radio.finish(), 0);
}

void TestCableTest::cancelEndsTheTest() {
    SimulatedRadio radio(kSimulator);
    const QString device = radio.start({"cable", "--no-echo"}, 9600);
    CommLink link;
    // The cancel arrives through the event loop, so TestCable must run one while it waits. The 20
    // ms must stay shorter than the wait for a silent burst, or the verdict would be Nothing.
    QTimer::singleShot(20, &link, &CommLink::cancel);
    const CableTestResult result = TestCable(link, device);
    QCOMPARE(int(result.verdict), int(Verdict::Cancelled));
    QVERIFY(!link.isOpen());
    QCOMPARE(radio.finish(), 0);
}

void TestCableTest::missingPort() {
    QTemporaryDir dir;
    // The directory is new and empty, so the port is missing whatever adapters are plugged in.
    const QString device = dir.filePath("ttyUSB9");
    CommLink link;
    const CableTestResult result = TestCable(link, device);
    QCOMPARE(int(result.verdict), int(Verdict::PortError));
    QCOMPARE(result.openFailure.kind, OpenFailure::Kind::NoDevice);
    QCOMPARE(result.sent, 0);
    QVERIFY(result.portDetail.contains(device));
}

void TestCableTest::adapters_data() {
    QTest::addColumn<SerialPortDetails>("port");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("advice");  // its start
    QTest::newRow("PL2303")
        << SerialPortDetails{"ttyUSB0", "/dev/ttyUSB0", "USB-Serial Controller",
                             "Prolific Technology Inc.", "A1B2", quint16(0x067B), quint16(0x2303)}
        << QStringList{"/dev/ttyUSB0  USB-Serial Controller, Prolific Technology Inc., USB "
                       "067B:2303, serial number A1B2"}
        << "Prolific PL2303: ";
    // Product and maker are the same text here, and the listing shows it once. The ids are printed
    // in upper case: 0x1a86 becomes 1A86.
    QTest::newRow("CH340, maker in the product")
        << SerialPortDetails{"ttyUSB1", "/dev/ttyUSB1",  "USB2.0-Serial", "USB2.0-Serial",
                             QString(), quint16(0x1a86), quint16(0x7523)}
        << QStringList{"/dev/ttyUSB1  USB2.0-Serial, USB 1A86:7523"} << "WCH CH340: ";
    // A product id of zero is still an id: it is listed as four digits, 0000, unlike the absent
    // ids of the built-in port.
    QTest::newRow("FTDI whose id was erased")
        << SerialPortDetails{"COM7",    "\\\\.\\COM7",   "USB Serial Port", "FTDI",
                             QString(), quint16(0x0403), quint16(0x0000)}
        << QStringList{"\\\\.\\COM7  USB Serial Port, FTDI, USB 0403:0000"} << "FTDI with ";
    QTest::newRow("CP2102: nothing to warn of")
        << SerialPortDetails{"ttyUSB2", "/dev/ttyUSB2", "CP2102 USB to UART Bridge Controller",
                             "Silicon Labs", "0001", quint16(0x10C4), quint16(0xEA60)}
        << QStringList{"/dev/ttyUSB2  CP2102 USB to UART Bridge Controller, Silicon Labs, USB "
                       "10C4:EA60, serial number 0001"}
        << QString();
    // With no ids and no texts the line is the bare device name, without separators for the empty
    // fields.
    QTest::newRow("built-in port")
        << SerialPortDetails{"ttyS0",   "/dev/ttyS0", QString(),   QString(),
                             QString(), std::nullopt, std::nullopt}
        << QStringList{"/dev/ttyS0"} << QString();
}

void TestCableTest::adapters() {
    QFETCH(SerialPortDetails, port);
    QFETCH(QStringList, lines);
    QFETCH(QString, advice);
    QStringList expected = lines;
    const QString given = AdapterAdvice(port);
    if (advice.isEmpty()) {
        QCOMPARE(given, QString());
    } else {
        QVERIFY2(given.startsWith(advice), qPrintable(given));
        // Advice is listed as one more line, indented by two spaces. The row holds just its start,
        // so the full text comes from AdapterAdvice, and the two functions have to agree on it.
        expected << "  " + given;
    }
    QCOMPARE(PortListingLines(port), expected);
}

Q_DECLARE_METATYPE(SerialPortDetails)

QTEST_GUILESS_MAIN(TestCableTest)
#include "tst_cable_test.moc"
