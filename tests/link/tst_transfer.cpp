/*
 * Runs whole downloads and uploads against the simulated radio, with faults chosen by its
 * arguments. An Editor bundles what a transfer needs: the image held, the link, and recorders for
 * the progress gauge and the messages. The tests then compare the returned or received image, the
 * messages, the gauge and the state of the link. An upload waits after showing its gauge, so
 * upload tests hook the gauge's show event to start or cancel it. Failed transfers must leave the
 * link closed and the main window enabled.
 */
#include "image/upload_fixup.h"
#include "link/clone_stream.h"
#include "link/transfers.h"
#include "recording_gauge.h"
#include "recording_observer.h"
#include "simulated_radio.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace CloneStream;

namespace {
const QString kSimulator = QStringLiteral(QX2480_SIM);
constexpr int kDataEnd = kDataOffset + kDataBlocks * kDataBlockSize;  // 8160

// Both ranges include their start and exclude their end: offset 8159 is streamed, 8160 is not.
// Bytes outside them never cross the cable.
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

using Msg = TransferMessage;

// The editor's side of one transfer: the image it holds, the port it uses,
// and what it was told.
struct Editor {
    QString device;
    // The image the editor holds. A download returns its result separately, so tests can check
    // that a failed one left this untouched.
    CloneImage image;
    RecordingObserver observer;
    CommLink link;
    RecordingGauge gauge;
    int imageRequests = 0;

    explicit Editor(const QString &port) : device(port) {}
    std::optional<CloneImage> download() {
        return DownloadImage(link, device, image, observer, gauge);
    }
    // As the application does: the fix-up goes into the image it holds.
    bool upload() {
        // UploadImage calls this when it needs the image, not before. It changes the held image
        // and returns it, so the count tells whether the fix-up was made, and that it was made
        // once.
        const auto prepared = [this] {
            ++imageRequests;
            PrepareUpload(image);
            return image;
        };
        return UploadImage(link, device, prepared, observer, gauge);
    }
};

// A stop somewhere among the data blocks, where it falls depends on timing.
constexpr int kAnyBlock = -2;

void cancelAfter(CommLink &link, int ms) {
    // The timer fires while the transfer's waits run the event loop. With the link as its context
    // it is dropped if the link is destroyed first.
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

private:
    QTemporaryDir m_dir;
    QString m_radioFile;
    // Two different patterns, so that a compared byte shows whether it came from the radio or from
    // the image held before.
    CloneImage m_radio = PatternImage(11);
    CloneImage m_before = PatternImage(200);
};

// Qt Test runs this once before the other tests; they share the radio's image file and only read
// it.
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
    editor.image = m_before;

    const std::optional<CloneImage> got = editor.download();
    QVERIFY(got);
    QCOMPARE(radio.finish(), 0);
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        // A download fills in the streamed offsets and keeps the others from the image the editor
        // already held.
        const quint8 expected = isStreamed(offset) ? m_radio.byte(offset) : m_before.byte(offset);
        QCOMPARE(got->byte(offset), expected);
    }
    // One message in all: a second one, or an error beside it, would fail the comparison.
    QCOMPARE(editor.observer.messages(), QList<Msg>{Msg::ReceiveCompleted});
    QCOMPARE(editor.gauge.max, 247);
    QCOMPARE(editor.gauge.min, 0);
    QCOMPARE(editor.gauge.value, 247);
    QCOMPARE(editor.gauge.messages.value(4), QStringLiteral("Now...Reading Data from QX-2480M"));
    QCOMPARE(editor.gauge.shown, 1);
    QVERIFY(editor.gauge.closed >= 1);
    // The main window must have been disabled during the transfer and be enabled again at its end.
    QVERIFY(editor.observer.disabled >= 1);
    QVERIFY(editor.observer.mainWindowEnabled);
    QVERIFY(!editor.link.isOpen());
}

void TestTransfer::failedDownloadLeavesImage_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("cancelAfterMs");  // 0: no Cancel
    QTest::addColumn<QList<Msg>>("messages");
    QTest::addColumn<int>("stopBlock");  // the data block it stopped at; -1 before the first
    QTest::newRow("wrong identification")
        << QStringList{"--bad-id"} << 0 << QList<Msg>{Msg::IdMismatch} << -1;
    // Blocks count from 0: after 100 blocks, 0 to 99, the radio falls silent and the download
    // stops at block 100.
    QTest::newRow("silent after block 99")
        << QStringList{"--stop-after", "100"} << 0 << QList<Msg>{Msg::ReceiveDataError} << 100;
    QTest::newRow("block 5 late") << QStringList{"--slow-block", "5"} << 0
                                  << QList<Msg>{Msg::ReceiveDataError} << 5;
    QTest::newRow("cable pulled") << QStringList{"--hang-up-after", "20"} << 0
                                  << QList<Msg>{Msg::ReceiveDataError} << 20;
    // Cancel is the owner's own act, so a download ended by it shows no message. The loop over the
    // messages then has nothing to check, and the -1 is not used.
    QTest::newRow("no echo, then Cancel") << QStringList{"--no-echo"} << 300 << QList<Msg>{} << -1;
}

void TestTransfer::failedDownloadLeavesImage() {
    QFETCH(QStringList, faults);
    QFETCH(int, cancelAfterMs);
    QFETCH(QList<Msg>, messages);
    QFETCH(int, stopBlock);
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start(QStringList{"send", m_radioFile} + faults));
    editor.image = m_before;
    if (cancelAfterMs > 0)
        cancelAfter(editor.link, cancelAfterMs);

    QElapsedTimer wall;
    wall.start();
    QVERIFY(!editor.download());
    QVERIFY(wall.elapsed() < 3000);  // a port error never waits for Cancel
    QCOMPARE(editor.observer.messages(), messages);
    for (const RecordingObserver::Shown &shown : std::as_const(editor.observer.shown)) {
        QCOMPARE(shown.stop.dataBlock, stopBlock);
        // In the rows with a message the radio or the cable ended the transfer, so it must not be
        // marked as cancelled.
        QVERIFY(!shown.stop.cancelled);
    }
    // The held image must be untouched even when 100 blocks had already arrived.
    QVERIFY(editor.image == m_before);
    QVERIFY(editor.observer.mainWindowEnabled);
    QVERIFY(editor.gauge.closed >= 1);
    QVERIFY(!editor.link.isOpen());
    QVERIFY(radio.finish() != 0);
    // Not just the editor notices the wrong identification: it also has to tell the radio with a
    // NAK.
    if (faults.contains("--bad-id"))
        QVERIFY(radio.errors().contains("the editor answered NAK"));
}

void TestTransfer::cancelWhileWaitingForRadio() {
    // A radio in receive mode never sends: the download waits for it.
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start({"receive", m_dir.filePath("unused.eep")}));
    editor.image = m_before;
    cancelAfter(editor.link, 200);
    QVERIFY(!editor.download());
    QCOMPARE(editor.observer.messages(), QList<Msg>{});
    // No progress text may appear before the radio has been heard.
    QVERIFY(editor.gauge.messages.isEmpty());
    QVERIFY(!editor.link.isOpen());
}

// An owner starts the simulated radio, then takes a while to choose its port:
// the radio must wait for the editor instead of sending into the void.
void TestTransfer::radioStartedLongBeforeTheEditor() {
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start({"send", m_radioFile}));
    QTest::qWait(2500);  // longer than the radio waits for an answer
    const std::optional<CloneImage> got = editor.download();
    QVERIFY(got);
    QCOMPARE(radio.finish(), 0);
    // One byte is enough to show that real data came; cleanDownload compares the whole image.
    QCOMPARE(got->byte(kDataOffset), m_radio.byte(kDataOffset));
}

void TestTransfer::cleanUpload() {
    const QString received = m_dir.filePath("received.eep");
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start({"receive", received}));
    editor.image = m_before;
    // Stands in for the owner's OK. The upload waits for it once the gauge is shown, and does not
    // begin without it.
    editor.gauge.onShow = [&editor] { editor.link.start(); };

    QVERIFY(editor.upload());
    QCOMPARE(radio.finish(), 0);
    // The expected image is worked out apart from the editor's, from the same starting image with
    // one fix-up. Comparing just the streamed part matches the zeros that the radio leaves
    // elsewhere.
    CloneImage prepared = m_before;
    PrepareUpload(prepared);
    QCOMPARE(editor.imageRequests, 1);
    const std::optional<CloneImage> inRadio = ReadImage(received);
    QVERIFY(inRadio);
    QVERIFY(*inRadio == streamedPart(prepared));
    QCOMPARE(editor.observer.messages(), QList<Msg>{Msg::SendCompleted});
    QCOMPARE(editor.gauge.value, 247);
    QCOMPARE(editor.gauge.messages.value(5), QStringLiteral("Now...Writing Data to QX-2480M"));
    QVERIFY(editor.observer.mainWindowEnabled);
    QVERIFY(!editor.link.isOpen());
}

void TestTransfer::failedUpload_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("cancelAfterMs");
    QTest::addColumn<Msg>("message");
    QTest::addColumn<bool>("headerAcknowledged");
    QTest::addColumn<int>("stopBlock");  // -1: before the first data block; kAnyBlock: one of them
    QTest::addColumn<int>("baud");       // 0: unpaced
    // The message depends on how far the upload came: up to the header it is CommunicationError,
    // among the data blocks DataSendError.
    QTest::newRow("identification refused")
        << QStringList{"--nak-id"} << 0 << Msg::CommunicationError << false << -1 << 0;
    QTest::newRow("data block refused")
        << QStringList{"--nak-block", "7"} << 0 << Msg::DataSendError << true << 7 << 0;
    QTest::newRow("silent after block 99")
        << QStringList{"--stop-after", "100"} << 0 << Msg::DataSendError << true << 100 << 0;
    QTest::newRow("cable pulled") << QStringList{"--hang-up-after", "20"} << 0 << Msg::DataSendError
                                  << true << 20 << 0;
    // The pace makes sure that Cancel falls among the data blocks. At 9600 baud no more than 1200
    // bytes pass in a second, so 1500 ms carry at most 1800, well short of an upload whose data
    // runs to offset 8160. An unpaced transfer could be over by then.
    QTest::newRow("Cancel while sending")
        << QStringList{} << 1500 << Msg::DataSendError << true << kAnyBlock << 9600;
    QTest::newRow("no echo, then Cancel")
        << QStringList{"--no-echo"} << 300 << Msg::CommunicationError << false << -1 << 0;
}

void TestTransfer::failedUpload() {
    QFETCH(QStringList, faults);
    QFETCH(int, cancelAfterMs);
    QFETCH(Msg, message);
    QFETCH(bool, headerAcknowledged);
    QFETCH(int, stopBlock);
    QFETCH(int, baud);
    const QString received = m_dir.filePath("refused.eep");
    SimulatedRadio radio(kSimulator);
    Editor editor(radio.start(QStringList{"receive", received} + faults, baud));
    editor.image = m_before;
    editor.gauge.onShow = [&editor] { editor.link.start(); };
    if (cancelAfterMs > 0)
        cancelAfter(editor.link, cancelAfterMs);

    QVERIFY(!editor.upload());
    QCOMPARE(editor.observer.messages(), QList<Msg>{message});
    // The comparison above leaves the test unless there is exactly one message, so entry 0 exists.
    const TransferStop stop = editor.observer.shown[0].stop;
    // Unlike a download, a cancelled upload does show a message; this flag tells it from a
    // failure.
    QCOMPARE(stop.cancelled, cancelAfterMs > 0);
    if (stopBlock == kAnyBlock)
        QVERIFY(stop.dataBlock > 0 && stop.dataBlock < 247);
    else
        QCOMPARE(stop.dataBlock, stopBlock);
    // Message 5 announces the writing of data, so it may appear only after the radio has
    // acknowledged the header.
    QCOMPARE(editor.gauge.messages.contains(5), headerAcknowledged);
    QCOMPARE(editor.imageRequests, 1);  // the fix-up is made once the port is open
    QVERIFY(editor.observer.mainWindowEnabled);
    QVERIFY(!editor.link.isOpen());
    QVERIFY(radio.finish() != 0);
    // A broken upload must not leave a file that looks like a received image.
    QVERIFY(!QFile::exists(received));
}

void TestTransfer::cancelBeforeOkNeverOpensPort() {
    // A port that cannot be opened would report "Communication Port Error".
    Editor editor(m_dir.filePath("no-such-port"));
    editor.image = m_before;
    // Cancels at the moment the upload would wait for the owner's OK.
    editor.gauge.onShow = [&editor] { editor.link.cancel(); };
    QVERIFY(!editor.upload());
    QCOMPARE(editor.observer.messages(), QList<Msg>{});
    QCOMPARE(editor.imageRequests, 0);
    // The fix-up goes into the held image, so asking for it too early would change the owner's
    // data for an upload that never took place.
    QVERIFY(editor.image == m_before);
    QVERIFY(editor.gauge.closed >= 1);
    QVERIFY(editor.observer.mainWindowEnabled);
}

void TestTransfer::unopenablePort() {
    const QString device = m_dir.filePath("no-such-port");
    Editor editor(device);
    // Needed for the upload, which waits for the start; without it the port would never be tried.
    editor.gauge.onShow = [&editor] { editor.link.start(); };
    QVERIFY(!editor.download());
    QVERIFY(!editor.upload());
    // One error for the download and one for the upload, on the same link.
    QCOMPARE(editor.observer.messages(), (QList<Msg>{Msg::CommPortError, Msg::CommPortError}));
    for (const RecordingObserver::Shown &shown : std::as_const(editor.observer.shown)) {
        QVERIFY(shown.extra.startsWith('\n'));
        QVERIFY(shown.extra.contains(device));
    }
    QCOMPARE(editor.imageRequests, 0);
    QVERIFY(editor.gauge.closed >= 2);
}

void TestTransfer::secondTransferAfterFailedOne() {
    // The observer and the link outlive both transfers, so anything the failed one leaves behind
    // in the link meets the second. The inner block ends the first radio before the second starts.
    RecordingObserver observer;
    CommLink link;
    {
        SimulatedRadio radio(kSimulator);
        RecordingGauge gauge;
        const QString device = radio.start({"send", m_radioFile, "--stop-after", "3"});
        QVERIFY(!DownloadImage(link, device, m_before, observer, gauge));
        // Three blocks arrived, numbers 0 to 2, and the gauge stays at the last one.
        QCOMPARE(gauge.value, 2);
    }
    SimulatedRadio radio(kSimulator);
    RecordingGauge gauge;
    const std::optional<CloneImage> got =
        DownloadImage(link, radio.start({"send", m_radioFile}), m_before, observer, gauge);
    QVERIFY(got);
    QCOMPARE(observer.messages(), (QList<Msg>{Msg::ReceiveDataError, Msg::ReceiveCompleted}));
    // The first transfer ended on a timeout; none of the flags may be left set after the second.
    QVERIFY(!link.timeoutFlag() && !link.cancelFlag() && !link.startFlag());
    QCOMPARE(got->bytes(kDataOffset, 64), m_radio.bytes(kDataOffset, 64));
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
