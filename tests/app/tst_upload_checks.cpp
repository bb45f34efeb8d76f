/*
 * Exercises what surrounds a transfer in the editor: the preview before an upload, the check of
 * the radio after it, and the port list offered when the port is gone. The commands run on a real
 * AppState and CommLink, while ScriptedDialogs supplies the user's answers and records what was
 * shown, and SimulatedRadio stands at the other end of the port. Expected images are built here
 * from PatternImage and PrepareUpload, and expected difference lines come from ImageDifferences,
 * so texts and images are compared exactly. A backup folder or a file in a temporary directory
 * carries the state that a case needs.
 */
#include "app/app_state.h"
#include "app/backup_store.h"
#include "app/radio_check.h"
#include "app/transfer_commands.h"
#include "app/upload_preview.h"
#include "image/upload_fixup.h"
#include "recording_gauge.h"
#include "scripted_dialogs.h"
#include "simulated_radio.h"
#include "text/image_diff.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {
// QX2480_SIM has to be defined by the build as a string literal, or this line does not compile.
const QString kSimulator = QStringLiteral(QX2480_SIM);

// Backups in a test differ only in the minute. Seconds and milliseconds are not zero, so a store
// that dropped them would fail the comparison of downloadTime: at(46) is 14:46:53.123, though the
// summary shows 14:46.
QDateTime at(int minute) {
    return QDateTime(QDate(2026, 12, 16), QTime(14, minute, 53, 123));
}

// The memory of a radio the editor programmed before: its fix-up bytes are
// those an upload sets.
CloneImage radioMemory(int seed) {
    CloneImage image = PatternImage(seed);
    // Without this step the backup could differ from the image to be sent in the fix-up bytes
    // alone, and an untouched image would show changes.
    PrepareUpload(image);
    return image;
}

// The factory holds the link by reference, so the link must outlive it and the gauges it makes.
// With pressOk the gauge starts the link as soon as it is shown, in place of the user's click; the
// upload cases use that, while the download and the check pass false.
GaugeFactory gaugesFor(CommLink &link, bool pressOk) {
    return [&link, pressOk] {
        auto gauge = std::make_unique<RecordingGauge>();
        if (pressOk)
            gauge->onShow = [&link] { link.start(); };
        return gauge;
    };
}

using Edit = std::function<void(CloneImage &)>;
}  // namespace

// QTest carries an Edit in a data column only if its type is known to Qt's meta-type system. The
// macro specialises a Qt template, so it has to stand outside the anonymous namespace and before
// the first addColumn.
Q_DECLARE_METATYPE(Edit)

class TestUploadChecks : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the private slots as tests, and a slot ending in _data fills the rows for the
    // slot of the same name.
    void previewAgainstTheNewestDownload_data();
    void previewAgainstTheNewestDownload();
    void previewWithoutADownload();
    void previewSwitch_data();
    void previewSwitch();
    void previewCallsTheUploadOff();
    void checkAfterUpload_data();
    void checkAfterUpload();
    void missingPortOffersTheList_data();
    void missingPortOffersTheList();

private:
    // One directory for all tests of this object, removed with it. Files stay behind from one test
    // or row to the next, so each test picks its own file name.
    QTemporaryDir m_dir;
};

void TestUploadChecks::previewAgainstTheNewestDownload_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("changes");
    QTest::newRow("as downloaded") << Edit([](CloneImage &) {}) << false;
    // An exclusive or with 0x40 changes the byte whatever the pattern put there; the row for the
    // header gets the same from adding 1, since the cast wraps 255 to 0.
    QTest::newRow("a channel byte edited")
        << Edit([](CloneImage &image) { image.setByte(2000, quint8(image.byte(2000) ^ 0x40)); })
        << true;
    QTest::newRow("the header edited")
        << Edit([](CloneImage &image) { image.setByte(40, quint8(image.byte(40) + 1)); }) << true;
    // The radio keeps what is never sent.
    QTest::newRow("outside the stream") << Edit([](CloneImage &image) {
        // Three places apart from each other: before the edited header byte 40, between it and the
        // channel byte 2000, and 22 bytes before the end of the 8192.
        image.setByte(10, 0x5A);
        image.setByte(100, 0x5A);
        image.setByte(8170, 0x5A);
    }) << false;
    // The fix-up puts the flags back before the image is sent.
    QTest::newRow("a byte the fix-up sets")
        << Edit([](CloneImage &image) { image.setByte(290, quint8(image.byte(290) ^ 0x01)); })
        << false;
}

// What the upload changes on the radio: the lines Compare With shows
// between the newest download and the image in hand, as it will be sent.
void TestUploadChecks::previewAgainstTheNewestDownload() {
    QFETCH(Edit, edit);
    QFETCH(bool, changes);
    QTemporaryDir folder;
    const BackupStore store(folder.path(), 50);
    const CloneImage radio = radioMemory(7);
    // Two decoys surround the right backup. Taking the oldest download would give minute 40, and
    // taking the newest backup of either kind would give the upload of minute 47; only the newest
    // download gives minute 46 and seed 7.
    QVERIFY(store.keep(radioMemory(1), "download", at(40)).ok());
    QVERIFY(store.keep(radio, "download", at(46)).ok());
    QVERIFY(store.keep(radioMemory(2), "upload", at(47)).ok());  // not what the radio holds
    CloneImage image = radio;
    edit(image);

    const UploadPreview preview = PreviewUpload(image, folder.path());
    QCOMPARE(preview.downloadTime, std::optional<QDateTime>(at(46)));
    const QString compared = QStringLiteral("Compared with the download of 2026-12-16 14:46: ");
    if (!changes) {
        QCOMPARE(preview.lines, QStringList());
        QCOMPARE(preview.summary, compared + "the radio holds this image already.");
        return;
    }
    // The edited image can serve as the copy to be sent: it started out prepared, and the rows
    // that reach this line touch only byte 2000 or byte 40.
    QCOMPARE(preview.lines, ImageDifferences(radio, image));
    // Two empty lists would be equal too, so the comparison above proves nothing without this.
    QVERIFY(!preview.lines.isEmpty());
    QCOMPARE(preview.summary, compared + QStringLiteral("%1 change%2 on the radio.")
                                             .arg(preview.lines.size())
                                             .arg(preview.lines.size() == 1 ? "" : "s"));

    ScriptedDialogs dialogs;
    // The answers are button indexes, used up in order: 0 is &Upload and lets the first call
    // return true, 1 is Cancel and makes the second return false.
    dialogs.askAnswers << 0 << 1;
    QVERIFY(ConfirmUpload(dialogs, preview));
    QVERIFY(!ConfirmUpload(dialogs, preview));
    QCOMPARE(dialogs.questions.size(), 2);
    QCOMPARE(dialogs.questions[0].text, preview.summary);
    QCOMPARE(dialogs.questions[0].lines, preview.lines);
    QCOMPARE(dialogs.questions[0].buttons, (QStringList{"&Upload", "Cancel"}));
}

// An upload backup alone does not count as knowledge of the radio, so downloadTime stays empty.
// ConfirmUpload then agrees without a question; no answer is queued for it.
void TestUploadChecks::previewWithoutADownload() {
    QTemporaryDir folder;
    QVERIFY(BackupStore(folder.path(), 50).keep(radioMemory(2), "upload", at(47)).ok());
    const UploadPreview preview = PreviewUpload(radioMemory(3), folder.path());
    QVERIFY(!preview.downloadTime);
    QCOMPARE(preview.summary, QStringLiteral("No download backup to compare with: what the "
                                             "upload changes on the radio is not known."));
    ScriptedDialogs dialogs;
    QVERIFY(ConfirmUpload(dialogs, preview));  // goes on as before
    QVERIFY(dialogs.questions.isEmpty());
}

// Empty settings mean that no file is written at all, which pins the default: the preview is on
// unless the file turns it off.
void TestUploadChecks::previewSwitch_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("off") << QByteArray("[Main]\nUPLOAD_PREVIEW=0\n") << false;
    QTest::newRow("on") << QByteArray("[Main]\nUPLOAD_PREVIEW=1\n") << true;
}

void TestUploadChecks::previewSwitch() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, enabled);
    const QString path = m_dir.filePath("PREVIEW.INI");
    // The rows share this path, so what an earlier row wrote has to go first.
    QFile::remove(path);
    if (!settings.isEmpty()) {
        // The file lives only in this block: its destructor flushes and closes it before
        // UploadPreviewEnabled reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    QCOMPARE(UploadPreviewEnabled(path), enabled);
}

// Cancel in the preview ends the upload before its dialog opens: nothing
// is prepared, nothing sent.
void TestUploadChecks::previewCallsTheUploadOff() {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    const CloneImage image = PatternImage(4);
    state.document().replace(image);
    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start({"receive", m_dir.filePath("never.eep")}));
    int gauges = 0;
    // The count shows whether a transfer dialog was ever made, which the absence of messages alone
    // would not prove.
    const GaugeFactory counted = [&gauges] {
        ++gauges;
        return std::make_unique<RecordingGauge>();
    };
    QList<CloneImage> seen;
    QVERIFY(!UploadCommand(state, dialogs, link, counted, {}, [&seen](const CloneImage &shown) {
        seen << shown;
        return false;
    }));
    // The callback gets the document's image before the fix-up: it equals the bare pattern, not a
    // prepared copy.
    QCOMPARE(seen, QList<CloneImage>{image});
    QCOMPARE(gauges, 0);
    QVERIFY(state.image() == image);
    QVERIFY(radio.running());
}

void TestUploadChecks::checkAfterUpload_data() {
    QTest::addColumn<int>("changedOffset");  // -1: the radio sends back what it got
    // The radio that holds the upload: in the window's test and qx2480-cli's
    // (each row costs an upload and a download on the wire).
    QTest::newRow("a byte the fix-up set differs") << 290;
}

// Upload, then the radio sends its memory back: the comparison is with the
// prepared copy that was sent, over the streamed bytes.
void TestUploadChecks::checkAfterUpload() {
    QFETCH(int, changedOffset);
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    const CloneImage image = PatternImage(9);
    state.document().replace(image);
    QStringList simulator{"receive", m_dir.filePath("checked.eep"), "--send-back"};
    if (changedOffset >= 0)
        simulator << "--change-byte" << QString::number(changedOffset);
    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start(simulator));
    QVERIFY(UploadCommand(state, dialogs, link, gaugesFor(link, true)));
    // A finished upload leaves the prepared copy in the document. The expected one is made
    // separately from the untouched pattern, so the comparison does not lean on the state.
    const CloneImage sent = state.image();
    CloneImage expectedSent = image;
    PrepareUpload(expectedSent);
    QVERIFY(sent == expectedSent);

    QList<QPair<CloneImage, QString>> backups;
    // The same link serves a second transfer here, now from the radio. The callback stands in for
    // the backup and records the image together with its reason.
    const bool same = RadioCheckCommand(state, dialogs, link, sent, gaugesFor(link, false),
                                        [&backups](const CloneImage &kept, const QString &reason) {
                                            backups.append({kept, reason});
                                        });
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(same, changedOffset < 0);
    QCOMPARE(dialogs.texts(), QStringList{"Data Send Completed"});  // no "Data Receive Completed"
    QCOMPARE(dialogs.reports.size(), 1);
    QCOMPARE(dialogs.reports[0].title, QStringLiteral("Check the Radio"));
    // The simulator flips the lowest bit of the chosen byte when it sends back, so the radio's
    // image is rebuilt as the sent one with that bit flipped.
    CloneImage inRadio = sent;
    if (changedOffset >= 0)
        inRadio.setByte(changedOffset, quint8(sent.byte(changedOffset) ^ 0x01));
    const QStringList differences = ImageDifferences(sent, inRadio);
    QCOMPARE(dialogs.reports[0].lines, differences);
    // Guards against an empty report passing as correct: a changed byte must yield at least one
    // line.
    QVERIFY(!differences.isEmpty() || changedOffset < 0);
    const qsizetype count = differences.size();
    QCOMPARE(dialogs.reports[0].summary,
             changedOffset < 0 ? QStringLiteral("The radio holds exactly what was uploaded.")
                               : QStringLiteral("The radio holds something else than was "
                                                "uploaded: %1 difference%2 (uploaded on the "
                                                "left, the radio's on the right):")
                                     .arg(count)
                                     .arg(count == 1 ? "" : "s"));
    // What came back is kept once as a download, even though it differs from the upload.
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups[0].second, QStringLiteral("download"));
    QVERIFY(backups[0].first == inRadio);
    QVERIFY(state.image() == sent);  // the check replaces nothing
    QVERIFY(state.mainWindowEnabled());
}

// Linux counts ttyS from 0, so ttyS3 becomes COM4 with an empty name. An adapter is stored as port
// 1 with its name, here with the spaces around it removed. The name "gone" marks the rows where
// the old device path must remain.
void TestUploadChecks::missingPortOffersTheList_data() {
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("portNumber");
    QTest::addColumn<QString>("portName");
    QTest::newRow("download, COM4 chosen") << false << "ttyS3" << 4 << QString();
    QTest::newRow("upload, an adapter chosen") << true << " ttyUSB1 " << 1 << "ttyUSB1";
    QTest::newRow("download, list cancelled") << false << QString() << 1 << "gone";
}

// An adapter unplugged since the port was chosen: the editor says so and
// offers the port list, not "Communication Port Error".
void TestUploadChecks::missingPortOffersTheList() {
    QFETCH(bool, upload);
    QFETCH(QString, chosen);
    QFETCH(int, portNumber);
    QFETCH(QString, portName);
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    state.document().replace(PatternImage(1));
    const QString device = m_dir.filePath("gone");
    state.setPort(1, device);
    // With nothing queued the port list counts as cancelled, and the port stays as it was.
    if (!chosen.isEmpty())
        dialogs.typedTexts.enqueue(chosen);
    const bool done = upload ? UploadCommand(state, dialogs, link, gaugesFor(link, true))
                             : DownloadCommand(state, dialogs, link, gaugesFor(link, false)) ==
                                   TransferOutcome::Completed;
    // A new choice does not resume the transfer: the command fails in every row, and the user has
    // to start it again.
    QVERIFY(!done);
    QCOMPARE(dialogs.texts(),
             QStringList{"The port " + device +
                         " is not there: the cable's adapter may be unplugged. Plug it in, or "
                         "choose the port it has now."});
    QCOMPARE(dialogs.textPrompts.size(), 1);
    QCOMPARE(state.portNumber(), portNumber);
    QCOMPARE(state.portName(), portName == "gone" ? device : portName);
    QVERIFY(state.mainWindowEnabled());
}

// The guiless main makes only a QCoreApplication, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestUploadChecks)
#include "tst_upload_checks.moc"
