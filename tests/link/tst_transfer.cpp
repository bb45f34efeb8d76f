#include "app/app_state.h"
#include "link/clone_stream.h"
#include "link/transfer_commands.h"
#include "recording_gauge.h"
#include "scripted_dialogs.h"
#include "simulated_radio.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace CloneStream;

namespace {
const QString kSimulator = QStringLiteral(QX2480_SIM);
constexpr int kDataEnd = kDataOffset + kDataBlocks * kDataBlockSize;  // 8160

bool isStreamed(int offset) {
    return (offset >= kHeaderOffset && offset < kHeaderOffset + kHeaderSize) ||
           (offset >= kDataOffset && offset < kDataEnd);
}

// The image an upload should deliver: the prepared image on the streamed
// offsets; the simulated radio leaves the others zero.
CloneImage streamedPart(const CloneImage &image) {
    CloneImage result;
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        if (isStreamed(offset))
            result.setByte(offset, image.byte(offset));
    }
    return result;
}

struct Editor {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    RecordingGauge gauge;

    explicit Editor(const QString &device) { state.setPort(1, device); }
};

void cancelAfter(CommLink &link, int ms) {
    QTimer::singleShot(ms, &link, &CommLink::cancel);
}
}  // namespace

class TestTransfer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanDownload_data();
    void cleanDownload();
    void failedDownloadLeavesImage_data();
    void failedDownloadLeavesImage();
    void cancelWhileWaitingForRadio();
    void radioStartedLongBeforeTheEditor();
    void cleanUpload();
    void failedUpload_data();
    void failedUpload();
    void cancelBeforeOkNeverOpensPort();
    void unopenablePort();
    void secondTransferAfterFailedOne();
    void prepareUpload_data();
    void prepareUpload();
    void commandsFollowTheWindows();

private:
    QTemporaryDir m_dir;
    QString m_radioFile;
    CloneImage m_radio = PatternImage(11);
    CloneImage m_before = PatternImage(200);
};

void TestTransfer::initTestCase() {
    m_radioFile = m_dir.filePath("radio.eep");
    QVERIFY(WriteImage(m_radioFile, m_radio));
}

void TestTransfer::cleanDownload_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::newRow("clean") << QStringList{};
    QTest::newRow("stray bytes before the identification") << QStringList{"--stray", "7"};
}

void TestTransfer::cleanDownload() {
    QFETCH(QStringList, faults);
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start(QStringList{"send", m_radioFile} + faults));
    editor.state.document().replace(m_before);
    editor.state.document().setDataChanged(true);
    editor.state.document().setFileLoaded(true);

    QVERIFY(DownloadImage(editor.state, editor.dialogs, editor.link, editor.gauge));
    QCOMPARE(radio.finish(), 0);
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        const quint8 expected = isStreamed(offset) ? m_radio.byte(offset) : m_before.byte(offset);
        QCOMPARE(editor.state.image().byte(offset), expected);
    }
    QCOMPARE(editor.dialogs.texts(), QStringList{"Data Receive Completed"});
    QCOMPARE(editor.gauge.max, 247);
    QCOMPARE(editor.gauge.min, 0);
    QCOMPARE(editor.gauge.value, 247);
    QCOMPARE(editor.gauge.messages.value(4), QStringLiteral("Now...Reading Data from QX-2480M"));
    QCOMPARE(editor.gauge.shown, 1);
    QVERIFY(editor.gauge.closed >= 1);
    QVERIFY(editor.state.mainWindowEnabled());
    QVERIFY(editor.state.document().dataChanged());
    QVERIFY(editor.state.document().fileLoaded());
    QVERIFY(!editor.link.isOpen());
}

void TestTransfer::failedDownloadLeavesImage_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("cancelAfterMs");  // 0: no Cancel
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("wrong identification")
        << QStringList{"--bad-id"} << 0 << QStringList{"ID3 Missmacth!"};
    QTest::newRow("silent after block 99")
        << QStringList{"--stop-after", "100"} << 0 << QStringList{"Receive Data Error"};
    QTest::newRow("block 5 late") << QStringList{"--slow-block", "5"} << 0
                                  << QStringList{"Receive Data Error"};
    QTest::newRow("cable pulled") << QStringList{"--hang-up-after", "20"} << 0
                                  << QStringList{"Receive Data Error"};
    QTest::newRow("no echo, then Cancel") << QStringList{"--no-echo"} << 300 << QStringList{};
}

void TestTransfer::failedDownloadLeavesImage() {
    QFETCH(QStringList, faults);
    QFETCH(int, cancelAfterMs);
    QFETCH(QStringList, messages);
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start(QStringList{"send", m_radioFile} + faults));
    editor.state.document().replace(m_before);
    if (cancelAfterMs > 0)
        cancelAfter(editor.link, cancelAfterMs);

    QElapsedTimer wall;
    wall.start();
    QVERIFY(!DownloadImage(editor.state, editor.dialogs, editor.link, editor.gauge));
    QVERIFY(wall.elapsed() < 3000);  // a port error never waits for Cancel
    QCOMPARE(editor.dialogs.texts(), messages);
    QVERIFY(editor.state.image() == m_before);
    QVERIFY(!editor.state.document().imagePresent());
    QVERIFY(editor.state.mainWindowEnabled());
    QVERIFY(editor.gauge.closed >= 1);
    QVERIFY(!editor.link.isOpen());
    QVERIFY(radio.finish() != 0);
    if (faults.contains("--bad-id"))
        QVERIFY(radio.errors().contains("the editor answered NAK"));
}

void TestTransfer::cancelWhileWaitingForRadio() {
    // A radio in receive mode never sends: the download waits for it.
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start({"receive", m_dir.filePath("unused.eep")}));
    editor.state.document().replace(m_before);
    cancelAfter(editor.link, 200);
    QVERIFY(!DownloadImage(editor.state, editor.dialogs, editor.link, editor.gauge));
    QCOMPARE(editor.dialogs.texts(), QStringList{});
    QVERIFY(editor.state.image() == m_before);
    QVERIFY(editor.gauge.messages.isEmpty());
    QVERIFY(!editor.link.isOpen());
}

// An owner starts the simulated radio, then takes a while to choose its port:
// the radio must wait for the editor instead of sending into the void.
void TestTransfer::radioStartedLongBeforeTheEditor() {
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start({"send", m_radioFile}));
    QTest::qWait(2500);  // longer than the radio waits for an answer
    QVERIFY(DownloadImage(editor.state, editor.dialogs, editor.link, editor.gauge));
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(editor.state.image().byte(kDataOffset), m_radio.byte(kDataOffset));
}

void TestTransfer::cleanUpload() {
    const QString received = m_dir.filePath("received.eep");
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start({"receive", received}));
    editor.state.document().replace(m_before);
    editor.gauge.onShow = [&editor] { editor.link.start(); };

    QVERIFY(UploadImage(editor.state, editor.dialogs, editor.link, editor.gauge));
    QCOMPARE(radio.finish(), 0);
    CloneImage prepared = m_before;
    PrepareUpload(prepared);
    QVERIFY(editor.state.image() == prepared);
    const std::optional<CloneImage> inRadio = ReadImage(received);
    QVERIFY(inRadio);
    QVERIFY(*inRadio == streamedPart(prepared));
    QCOMPARE(editor.dialogs.texts(), QStringList{"Data Send Completed"});
    QCOMPARE(editor.gauge.value, 247);
    QCOMPARE(editor.gauge.messages.value(5), QStringLiteral("Now...Writing Data to QX-2480M"));
    QVERIFY(editor.state.mainWindowEnabled());
    QVERIFY(!editor.state.document().dataChanged());
    QVERIFY(!editor.link.isOpen());
}

void TestTransfer::failedUpload_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("cancelAfterMs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("headerAcknowledged");
    QTest::newRow("identification refused")
        << QStringList{"--nak-id"} << 0 << "Communication Error" << false;
    QTest::newRow("data block refused")
        << QStringList{"--nak-block", "7"} << 0 << "Data Send Error" << true;
    QTest::newRow("silent after block 99")
        << QStringList{"--stop-after", "100"} << 0 << "Data Send Error" << true;
    QTest::newRow("cable pulled") << QStringList{"--hang-up-after", "20"} << 0 << "Data Send Error"
                                  << true;
    QTest::newRow("no echo, then Cancel")
        << QStringList{"--no-echo"} << 300 << "Communication Error" << false;
}

void TestTransfer::failedUpload() {
    QFETCH(QStringList, faults);
    QFETCH(int, cancelAfterMs);
    QFETCH(QString, message);
    QFETCH(bool, headerAcknowledged);
    const QString received = m_dir.filePath("refused.eep");
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start(QStringList{"receive", received} + faults));
    editor.state.document().replace(m_before);
    editor.gauge.onShow = [&editor] { editor.link.start(); };
    if (cancelAfterMs > 0)
        cancelAfter(editor.link, cancelAfterMs);

    QVERIFY(!UploadImage(editor.state, editor.dialogs, editor.link, editor.gauge));
    QCOMPARE(editor.dialogs.texts(), QStringList{message});
    QCOMPARE(editor.gauge.messages.contains(5), headerAcknowledged);
    CloneImage prepared = m_before;
    PrepareUpload(prepared);
    QVERIFY(editor.state.image() == prepared);  // the fix-up stays
    QVERIFY(editor.state.mainWindowEnabled());
    QVERIFY(!editor.link.isOpen());
    QVERIFY(radio.finish() != 0);
    QVERIFY(!QFile::exists(received));
}

void TestTransfer::cancelBeforeOkNeverOpensPort() {
    // A port that cannot be opened would show "Communication Port Error".
    Editor editor(m_dir.filePath("no-such-port"));
    editor.state.document().replace(m_before);
    editor.gauge.onShow = [&editor] { editor.link.cancel(); };
    QVERIFY(!UploadImage(editor.state, editor.dialogs, editor.link, editor.gauge));
    QCOMPARE(editor.dialogs.texts(), QStringList{});
    QVERIFY(editor.state.image() == m_before);
    QVERIFY(editor.gauge.closed >= 1);
    QVERIFY(editor.state.mainWindowEnabled());
}

void TestTransfer::unopenablePort() {
    const QString device = m_dir.filePath("no-such-port");
    Editor editor(device);
    editor.state.document().replace(m_before);
    QVERIFY(!DownloadImage(editor.state, editor.dialogs, editor.link, editor.gauge));
    QCOMPARE(editor.dialogs.shown.size(), 1);
    const QStringList lines = editor.dialogs.texts().constFirst().split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("Communication Port Error"));
    QVERIFY(lines.value(1).contains(device));
    QVERIFY(editor.state.image() == m_before);
    QVERIFY(editor.gauge.closed >= 1);
}

void TestTransfer::secondTransferAfterFailedOne() {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    {
        SimulatedRadio radio(kSimulator);
        state.setPort(1, radio.start({"send", m_radioFile, "--stop-after", "3"}));
        RecordingGauge gauge;
        QVERIFY(!DownloadImage(state, dialogs, link, gauge));
        QCOMPARE(gauge.value, 2);
    }
    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start({"send", m_radioFile}));
    RecordingGauge gauge;
    QVERIFY(DownloadImage(state, dialogs, link, gauge));
    QCOMPARE(dialogs.texts(), (QStringList{"Receive Data Error", "Data Receive Completed"}));
    QVERIFY(!link.timeoutFlag() && !link.cancelFlag() && !link.startFlag());
    QCOMPARE(state.image().bytes(kDataOffset, 64), m_radio.bytes(kDataOffset, 64));
}

void TestTransfer::prepareUpload_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint8>("before");
    QTest::addColumn<quint8>("after");
    QTest::newRow("290 all set") << 290 << quint8(0xFF) << quint8(0xA1);
    QTest::newRow("290 clear") << 290 << quint8(0x00) << quint8(0x21);
    QTest::newRow("291 bit 7 kept") << 291 << quint8(0x9E) << quint8(0xA1);
    QTest::newRow("266") << 266 << quint8(0x55) << quint8(0);
    QTest::newRow("267") << 267 << quint8(0x55) << quint8(0);
    QTest::newRow("296 word low") << 296 << quint8(0x77) << quint8(1);
    QTest::newRow("303 word high") << 303 << quint8(0x77) << quint8(0);
    QTest::newRow("387") << 387 << quint8(0x33) << quint8(0);
    QTest::newRow("451") << 451 << quint8(0x33) << quint8(0);
    QTest::newRow("288 untouched") << 288 << quint8(0x5A) << quint8(0x5A);
}

void TestTransfer::prepareUpload() {
    QFETCH(int, offset);
    QFETCH(quint8, before);
    QFETCH(quint8, after);
    CloneImage image = PatternImage(3);
    image.setByte(offset, before);
    PrepareUpload(image);
    QCOMPARE(image.byte(offset), after);
    QCOMPARE(image.bytes(512, 32), image.bytes(576, 32));
    QCOMPARE(image.bytes(704, 32), image.bytes(576, 32));
    QCOMPARE(image.bytes(544, 32), image.bytes(608, 32));
    QCOMPARE(image.bytes(736, 32), image.bytes(608, 32));
    for (int word = 298; word < 304; word += 2)
        QCOMPARE(image.word(word), quint16(1));
}

void TestTransfer::commandsFollowTheWindows() {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    int gauges = 0;
    const GaugeFactory factory = [&gauges] {
        ++gauges;
        auto gauge = std::make_unique<RecordingGauge>();
        return gauge;
    };
    state.DisableImageCommands();
    state.setWindowOpen(VhfListWindow, true);
    QVERIFY(!DownloadCommand(state, dialogs, link, factory));
    QCOMPARE(dialogs.texts(), QStringList{"Prease Close the Subwindow"});
    QCOMPARE(gauges, 0);
    state.setWindowOpen(VhfListWindow, false);

    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start({"send", m_radioFile}));
    QVERIFY(DownloadCommand(state, dialogs, link, factory));
    QVERIFY(state.document().imagePresent());
    QVERIFY(state.isEnabled(Command::RadioSend));
    QVERIFY(state.mainWindowEnabled());

    // The upload runs with a channel list open, not with an editor open.
    state.setWindowOpen(VhfVfoWindow, true);
    dialogs.shown.clear();
    QVERIFY(!UploadCommand(state, dialogs, link, factory));
    QCOMPARE(dialogs.texts(), QStringList{"Prease Close the Subwindow"});
    state.setWindowOpen(VhfVfoWindow, false);
    state.setWindowOpen(UhfListWindow, true);
    SimulatedRadio receiver(kSimulator);
    state.setPort(1, receiver.start({"receive", m_dir.filePath("command.eep")}));
    const GaugeFactory pressOk = [&link] {
        auto gauge = std::make_unique<RecordingGauge>();
        gauge->onShow = [&link] { link.start(); };
        return gauge;
    };
    QVERIFY(UploadCommand(state, dialogs, link, pressOk));
    QCOMPARE(receiver.finish(), 0);
    QCOMPARE(gauges, 1);
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
