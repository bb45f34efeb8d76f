/*
 * Runs the download and upload commands from end to end against a simulated radio, with scripted
 * dialogs and recorded progress gauges in place of the user. The usual order is to fill the
 * AppState, start the simulator and give its port to the state, run the command, and then check
 * outcome, dialogs, backups and image. finish() waits for the simulator's exit code and comes
 * before its output file is read. Many tests end by checking that the main window is enabled
 * again, after failure and cancel as well as success.
 */
#include "app/app_state.h"
#include "app/transfer_commands.h"
#include "image/upload_fixup.h"
#include "link/clone_stream.h"
#include "recording_gauge.h"
#include "scripted_dialogs.h"
#include "simulated_radio.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace CloneStream;

namespace {
// The macro comes from the build and must expand to a string literal, or QStringLiteral does not
// compile.
const QString kSimulator = QStringLiteral(QX2480_SIM);

// Both ranges leave out their upper end. Bytes outside them are not part of a download, so the
// image keeps its old ones there.
bool isStreamed(int offset) {
    return (offset >= kHeaderOffset && offset < kHeaderOffset + kHeaderSize) ||
           (offset >= kDataOffset && offset < kDataOffset + kDataBlocks * kDataBlockSize);
}

// Counts the gauges made; `pressOk` plays the user who clicks OK at once.
struct Gauges {
    int made = 0;
    // The returned factory holds this object and the link by reference, so both must outlive the
    // command that uses it. The downloads here pass false for pressOk and start without a click,
    // while the uploads pass true.
    GaugeFactory factory(CommLink &link, bool pressOk) {
        return [this, &link, pressOk] {
            ++made;
            auto gauge = std::make_unique<RecordingGauge>();
            // Starting from onShow means that the link is started only once the gauge is up, as a
            // real click would do it.
            if (pressOk)
                gauge->onShow = [&link] { link.start(); };
            return gauge;
        };
    }
};

struct Backup {
    CloneImage image;
    QString reason;
};

// Stores a copy of the image at the moment of the call, so later changes to the document do not
// alter what the tests compare. The list must outlive the callback.
TransferBackup recorder(QList<Backup> &backups) {
    return [&backups](const CloneImage &image, const QString &reason) {
        backups.append({image, reason});
    };
}
}  // namespace

class TestTransferCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void downloadReplacesTheStreamedBytes();
    void failedDownloadChangesNothing();
    void downloadOverUnsavedChanges_data();
    void downloadOverUnsavedChanges();
    void fixUpStaysInTheImage_data();
    void fixUpStaysInTheImage();
    void cancelBeforeOkChangesNothing();
    void invalidDivideIsNeverSent();
    void commandsFollowTheWindows();

private:
    QTemporaryDir m_dir;
    QString m_radioFile;
    // The two images are made from different arguments, so that a byte tells whether it came from
    // the radio or was there before.
    CloneImage m_radio = PatternImage(11);
    CloneImage m_before = PatternImage(200);
};

// Runs once before all tests; the file is what the simulator sends in its "send" mode.
void TestTransferCommands::initTestCase() {
    m_radioFile = m_dir.filePath("radio.eep");
    QVERIFY(WriteImage(m_radioFile, m_radio));
}

void TestTransferCommands::downloadReplacesTheStreamedBytes() {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    Gauges gauges;
    state.document().replace(m_before);
    state.document().setDataChanged(true);
    state.document().setFileLoaded(true);
    SimulatedRadio radio(kSimulator);
    // start() returns the port to use, so the simulator has to run before the command opens
    // anything.
    state.setPort(1, radio.start({"send", m_radioFile}));

    QList<Backup> backups;
    // One answer is for the question about unsaved data, the other for the closing message.
    dialogs.answers << Dialogs::Ok << Dialogs::Ok;
    QCOMPARE(DownloadCommand(state, dialogs, link, gauges.factory(link, false), recorder(backups)),
             TransferOutcome::Completed);
    QCOMPARE(radio.finish(), 0);
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        const quint8 expected = isStreamed(offset) ? m_radio.byte(offset) : m_before.byte(offset);
        QCOMPARE(state.image().byte(offset), expected);
    }
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups[0].reason, "download");
    // The backup is made after the transfer: it holds the merged image, not the one that was
    // replaced.
    QVERIFY(backups[0].image == state.image());
    QCOMPARE(dialogs.texts(), (QStringList{"Data Changed, Continue to Download Without Saving?",
                                           "Data Receive Completed"}));
    QVERIFY(state.document().imagePresent());
    // The flags set before the download survive it: unsaved stays unsaved, and a loaded file still
    // counts as loaded.
    QVERIFY(state.document().dataChanged());
    QVERIFY(state.document().fileLoaded());
    QVERIFY(state.mainWindowEnabled());
}

void TestTransferCommands::failedDownloadChangesNothing() {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    Gauges gauges;
    state.document().replace(m_before);
    SimulatedRadio radio(kSimulator);
    // The radio goes silent after 100 whole blocks, so the message must name the next one, 101.
    state.setPort(1, radio.start({"send", m_radioFile, "--stop-after", "100"}));

    QList<Backup> backups;
    QCOMPARE(DownloadCommand(state, dialogs, link, gauges.factory(link, false), recorder(backups)),
             TransferOutcome::Failed);
    QCOMPARE(dialogs.texts(), QStringList{"Receive Data Error"});
    // The message stays as it is; where it stopped and what to do go under it.
    QVERIFY(dialogs.shown[0].informative.startsWith(
        "The radio stopped sending at data block 101 of 248. The image in the editor is "
        "unchanged"));
    QVERIFY(backups.isEmpty());
    QVERIFY(state.image() == m_before);
    // replace() alone does not mark an image as present, and a failed download must not do so
    // either.
    QVERIFY(!state.document().imagePresent());
    QVERIFY(state.mainWindowEnabled());
}

void TestTransferCommands::downloadOverUnsavedChanges_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("downloaded");
    // No question is asked in this row, so its answer of 0 is never handed to the dialogs.
    QTest::newRow("nothing unsaved: no question") << false << 0 << true;
    QTest::newRow("unsaved, OK") << true << int(Dialogs::Ok) << true;
    QTest::newRow("unsaved, Cancel") << true << int(Dialogs::Cancel) << false;
}

// The question comes before the radio is listened to; Cancel ends the
// command there. A download that runs is one undo step, and Undo brings
// back the image in hand before it with the file it came from.
void TestTransferCommands::downloadOverUnsavedChanges() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, downloaded);
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    Gauges gauges;
    ImageDocument &document = state.document();
    document.replace(m_before);
    document.setImagePresent(true);
    document.setSourceFile(m_dir.filePath("c.eep"));
    document.edit(
        QStringLiteral("Edit VHF channel 1"), [](CloneImage &image) { image.setByte(900, 0x42); },
        ImageDocument::MarkChanged::Yes);
    // Overrides the flag that the edit has just set. The undo step exists in all rows, so only the
    // flag decides whether the question comes.
    document.setDataChanged(edited);
    const CloneImage inHand = state.image();
    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start({"send", m_radioFile}));
    if (edited)
        dialogs.answers << answer;

    QCOMPARE(DownloadCommand(state, dialogs, link, gauges.factory(link, false)),
             downloaded ? TransferOutcome::Completed : TransferOutcome::NotStarted);
    const QString question = QStringLiteral("Data Changed, Continue to Download Without Saving?");
    QCOMPARE(dialogs.texts().contains(question), edited);
    // Without a gauge the command ended before any transfer was set up.
    QCOMPARE(gauges.made, downloaded ? 1 : 0);
    QUndoStack *history = document.undoStack();
    if (!downloaded) {
        QVERIFY(state.image() == inHand);
        // A refused download adds no step; the edit is still the next one to undo.
        QCOMPARE(history->undoText(), QStringLiteral("Edit VHF channel 1"));
        return;
    }
    QCOMPARE(radio.finish(), 0);
    QVERIFY(state.image() != inHand);
    QCOMPARE(document.sourceFile(), QString());
    QCOMPARE(history->undoText(), QStringLiteral("Download"));
    QVERIFY(state.isEnabled(Command::Undo));

    history->undo();
    QVERIFY(state.image() == inHand);
    QCOMPARE(document.sourceFile(), m_dir.filePath("c.eep"));
    // This holds in the row that began with nothing unsaved too: going back over a download always
    // leaves the document changed.
    QVERIFY(document.dataChanged());
    QCOMPARE(history->undoText(), QStringLiteral("Edit VHF channel 1"));
}

void TestTransferCommands::fixUpStaysInTheImage_data() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("informative");
    QTest::newRow("accepted") << QStringList{} << "Data Send Completed" << QString();
    QTest::newRow("identification refused")
        << QStringList{"--nak-id"} << "Communication Error"
        << "The radio did not take the start of the upload, so no data block was sent. Check the "
           "clone cable and the port, and that the radio waits in clone mode with [REV] pressed.";
    // The simulator counts blocks from 0 and the message from 1, so --nak-block 7 is reported as
    // block 8.
    QTest::newRow("data block refused")
        << QStringList{"--nak-block", "7"} << "Data Send Error"
        << "The radio did not acknowledge data block 8 of 248. The radio now holds a partly "
           "written memory: upload the whole image again before you use the radio.";
}

void TestTransferCommands::fixUpStaysInTheImage() {
    QFETCH(QStringList, faults);
    QFETCH(QString, message);
    QFETCH(QString, informative);
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    Gauges gauges;
    state.document().replace(m_before);
    const QString received = m_dir.filePath("received.eep");
    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start(QStringList{"receive", received} + faults));

    QList<Backup> backups;
    // The upload reports success as a bool, true only in the row without faults.
    QCOMPARE(UploadCommand(state, dialogs, link, gauges.factory(link, true), recorder(backups)),
             faults.isEmpty());
    QCOMPARE(dialogs.texts(), QStringList{message});
    QCOMPARE(dialogs.shown[0].informative, informative);
    // The expected image comes from the same fix-up, applied to a copy. It must stay in the
    // document even when the radio refuses the data.
    CloneImage prepared = m_before;
    PrepareUpload(prepared);
    QVERIFY(state.image() == prepared);
    // The copy is the image about to be sent, whether the radio takes it or not.
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups[0].reason, "upload");
    QVERIFY(backups[0].image == prepared);
    // The fix-up changes the image without marking it as unsaved, so it causes no question later.
    QVERIFY(!state.document().dataChanged());
    QVERIFY(state.mainWindowEnabled());
    if (faults.isEmpty()) {
        QCOMPARE(radio.finish(), 0);
        // The simulator writes this file, so it is read only after finish() has seen it exit with
        // 0.
        const std::optional<CloneImage> inRadio = ReadImage(received);
        QVERIFY(inRadio);
        // Only the data blocks are compared; the header is left out.
        QCOMPARE(inRadio->bytes(kDataOffset, kDataBlocks * kDataBlockSize),
                 prepared.bytes(kDataOffset, kDataBlocks * kDataBlockSize));
    }
}

void TestTransferCommands::cancelBeforeOkChangesNothing() {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    state.document().replace(m_before);
    // A port that cannot be opened would show "Communication Port Error".
    state.setPort(1, m_dir.filePath("no-such-port"));
    const GaugeFactory cancelAtOnce = [&link] {
        auto gauge = std::make_unique<RecordingGauge>();
        // Takes the place of the click on OK: the link is cancelled as soon as the gauge shows.
        gauge->onShow = [&link] { link.cancel(); };
        return gauge;
    };
    QVERIFY(!UploadCommand(state, dialogs, link, cancelAtOnce));
    QCOMPARE(dialogs.texts(), QStringList{});
    // Compared with the untouched image, not a prepared one, because the fix-up belongs after OK.
    QVERIFY(state.image() == m_before);
    QVERIFY(state.mainWindowEnabled());
}

// An image whose channel split does not add up is never sent to the radio,
// just as the lists refuse to show it.
void TestTransferCommands::invalidDivideIsNeverSent() {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    Gauges gauges;
    CloneImage image = m_before;
    SetMemoryDivide(image, 200, 100);
    state.document().replace(image);
    SimulatedRadio radio(kSimulator);
    // The radio is ready to receive, so a missing file afterwards means that nothing was sent, not
    // that nobody listened.
    state.setPort(1, radio.start({"receive", m_dir.filePath("never.eep")}));

    QVERIFY(!UploadCommand(state, dialogs, link, gauges.factory(link, true)));
    QCOMPARE(dialogs.texts(), QStringList{"Memory Divide Data Error"});
    // The split is checked before a gauge is made and before the link is opened.
    QCOMPARE(gauges.made, 0);
    QVERIFY(state.image() == image);
    QVERIFY(!link.isOpen());
    QVERIFY(state.mainWindowEnabled());
    QVERIFY(!QFile::exists(m_dir.filePath("never.eep")));
}

void TestTransferCommands::commandsFollowTheWindows() {
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;
    Gauges gauges;
    // Puts the commands in the state without an image, so that RadioSend can be enabled below only
    // by the download.
    state.DisableImageCommands();
    state.setWindowOpen(ChildWindow::VhfList, true);
    QCOMPARE(DownloadCommand(state, dialogs, link, gauges.factory(link, false)),
             TransferOutcome::NotStarted);
    // An open list stops the download with message 10, although the same kind of window does not
    // stop an upload.
    QCOMPARE(dialogs.texts(), QStringList{"Prease Close the Subwindow"});
    QCOMPARE(gauges.made, 0);
    state.setWindowOpen(ChildWindow::VhfList, false);

    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start({"send", m_radioFile}));
    QCOMPARE(DownloadCommand(state, dialogs, link, gauges.factory(link, false)),
             TransferOutcome::Completed);
    QVERIFY(state.document().imagePresent());
    QVERIFY(state.isEnabled(Command::RadioSend));
    QVERIFY(state.mainWindowEnabled());

    // The upload runs with a channel list open, not with an editor open.
    state.setWindowOpen(ChildWindow::VhfVfo, true);
    // Drops the messages of the download, so that texts() below holds just the refusal.
    dialogs.shown.clear();
    QVERIFY(!UploadCommand(state, dialogs, link, gauges.factory(link, true)));
    QCOMPARE(dialogs.texts(), QStringList{"Prease Close the Subwindow"});
    state.setWindowOpen(ChildWindow::VhfVfo, false);
    state.setWindowOpen(ChildWindow::UhfList, true);
    SimulatedRadio receiver(kSimulator);
    state.setPort(1, receiver.start({"receive", m_dir.filePath("command.eep")}));
    QVERIFY(UploadCommand(state, dialogs, link, gauges.factory(link, true)));
    QCOMPARE(receiver.finish(), 0);
    // One gauge is from the finished download and one from the last upload; the two refused
    // commands made none.
    QCOMPARE(gauges.made, 2);
}

QTEST_GUILESS_MAIN(TestTransferCommands)
#include "tst_transfer_commands.moc"
