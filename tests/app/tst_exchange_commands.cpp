/*
 * Tests the commands that export and import channel lists, compare the image with a file and open
 * a backup copy. Each test queues the user's answers in m_dialogs, runs a command on m_state, and
 * then checks the returned message, the recorded dialogs, the image and the files written. init()
 * renews the image, the document's flags and the dialogs before each test. The temporary folder
 * and the rest of m_state last for the whole run, so a test has to take back any other state it
 * sets.
 */
#include "app/backup_listing.h"
#include "app/exchange_commands.h"
#include "image/image_file.h"
#include "image/record_codec.h"
#include "scripted_dialogs.h"
#include "test_files.h"
#include "text/image_diff.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {
// Split 100/140 with VHF 144-148 MHz; VHF channel 2 used, the rest open.
CloneImage radio() {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    image.setByte(36, 0x03);
    RecordValues open;
    open.status = ChannelStatusCode::Open;
    // With 100 VHF channels the numbers 101 to 110 are the PMS records, so those are opened as
    // well. Channel 1 keeps what the blank image holds.
    for (int channel = 2; channel <= 110; ++channel)
        WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), open);
    RecordValues used;
    // Receive and transmit frequency are the same, so the channel is simplex. No tag is set.
    used.rxFrequency = used.txFrequency = 145500000;
    used.rxStep = used.txStep = StepCode::k10kHz;
    WriteRecord(image, ChannelRecord(image, Band::Vhf, 2), used);
    return image;
}
}  // namespace

class TestExchangeCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void exportAsksForTheBandAndWritesTheList();
    void importReportsRefusedRowsAndIsOneUndoStep();
    void importStartsAtTheGivenChannel();
    void importWaitsForEditorsToClose();
    void compareListsTheDifferences();
    void openBackupListsTheCopies();

private:
    QTemporaryDir m_dir;
    AppState m_state;
    ScriptedDialogs m_dialogs;
};

void TestExchangeCommands::init() {
    // The fresh image replaces what the last test left. The import test expects exactly one undo
    // step afterwards, so this must leave none of its own.
    m_state.document().replace(radio());
    m_state.document().setImagePresent(true);
    m_state.document().setDataChanged(false);
    // The export takes its suggested file name from this path: radio.eep becomes radio-vhf.csv in
    // the same folder.
    m_state.document().setRememberedFilePath(m_dir.filePath("radio.eep"));
    // A new object drops unused answers and recorded dialogs, so the counts in each test start
    // from zero.
    m_dialogs = ScriptedDialogs();
}

void TestExchangeCommands::exportAsksForTheBandAndWritesTheList() {
    // A choice of -1 means that the band question was cancelled. The command then returns an empty
    // message and must not go on to ask for a file.
    m_dialogs.choices.enqueue(-1);
    QCOMPARE(ExportChannelsCommand(m_state, m_dialogs, std::nullopt), QString());
    QVERIFY(m_dialogs.fileRequests.isEmpty());

    const QString csv = m_dir.filePath("out.csv");
    // Choice 0 is the VHF band. The question is asked at all because the command gets std::nullopt
    // in place of a band.
    m_dialogs.choices.enqueue(0);
    m_dialogs.fileNames.enqueue(csv);
    QCOMPARE(ExportChannelsCommand(m_state, m_dialogs, std::nullopt),
             "Exported 1 VHF channel to out.csv in " + QDir::toNativeSeparators(m_dir.path()));
    QCOMPARE(m_dialogs.choicePrompts, (QStringList{"Band:", "Band:"}));
    QCOMPARE(m_dialogs.fileRequests.last().presetPath, m_dir.filePath("radio-vhf.csv"));
    const QStringList lines = QString::fromUtf8(fileBytes(csv)).split('\n', Qt::SkipEmptyParts);
    // One header line and one channel: the Open channels are left out of the list.
    QCOMPARE(lines.size(), 2);
    // The second field is empty, and 145500000 Hz is written in MHz with six decimals.
    QVERIFY(lines[1].startsWith("2,,145.500000,"));
}

void TestExchangeCommands::importReportsRefusedRowsAndIsOneUndoStep() {
    const QString csv = m_dir.filePath("in.csv");
    writeFile(csv, "Location,Frequency,Name\n3,146.52,A\n4,440.0,B\n5,147.0,C\n");
    m_dialogs.fileNames.enqueue(csv);
    const CloneImage before = m_state.image();
    QCOMPARE(ImportChannelsCommand(m_state, m_dialogs, Band::Vhf),
             QStringLiteral("Imported 2 rows of in.csv into the VHF channels"));
    QCOMPARE(m_dialogs.reports.size(), 1);
    QCOMPARE(m_dialogs.reports[0].summary, "2 rows stored in the VHF channels, 1 row refused.");
    QCOMPARE(m_dialogs.reports[0].lines,
             QStringList{"line 3, Frequency: 440.0 is outside the VHF band 144.0 – 148.0 MHz"});
    const CloneImage &image = m_state.image();
    // The row after the refused one is still stored, and the refused row leaves channel 4 Open.
    QCOMPARE(GetTag(image, ChannelRecord(image, Band::Vhf, 5)), "C     ");
    QCOMPARE(GetChannelStatus(image, ChannelRecord(image, Band::Vhf, 4)), ChannelStatusCode::Open);
    QVERIFY(m_state.document().dataChanged());
    // Both stored rows make one undo step, so a single undo must give back the image copied before
    // the import.
    QCOMPARE(m_state.document().undoStack()->count(), 1);
    QCOMPARE(m_state.document().undoStack()->undoText(), "Import VHF channels");
    m_state.document().undoStack()->undo();
    QVERIFY(m_state.image() == before);
}

void TestExchangeCommands::importStartsAtTheGivenChannel() {
    const QString csv = m_dir.filePath("in.csv");
    // Without a Location column the rows are numbered from the start channel given to the command:
    // 146.52 goes to channel 40 and 146.55 to channel 41.
    writeFile(csv, "Frequency\n146.52\n146.55\n");
    m_dialogs.fileNames.enqueue(csv);
    ImportChannelsCommand(m_state, m_dialogs, Band::Vhf, 40);
    const CloneImage &image = m_state.image();
    QCOMPARE(GetRxFrequency(image, ChannelRecord(image, Band::Vhf, 41)), 146550000);
    QCOMPARE(m_dialogs.reports[0].lines, QStringList());
}

void TestExchangeCommands::importWaitsForEditorsToClose() {
    m_state.setWindowOpen(ChildWindow::VhfChannel, true);
    ImportChannelsCommand(m_state, m_dialogs, Band::Vhf);
    QCOMPARE(m_dialogs.texts(), QStringList{"Prease Close the Subwindow"});
    QVERIFY(m_dialogs.fileRequests.isEmpty());
    // init() does not reset the open windows, so without this line the commands of the later tests
    // could be held back too.
    m_state.setWindowOpen(ChildWindow::VhfChannel, false);
}

void TestExchangeCommands::compareListsTheDifferences() {
    const QString file = m_dir.filePath("backup.eep");
    // The file is written from the image in hand, so the first comparison must find no difference.
    QVERIFY(SaveImageFile(file, m_state.image()).ok());
    m_dialogs.fileNames.enqueue(file);
    CompareWithCommand(m_state, m_dialogs, m_dir.path());
    QCOMPARE(m_dialogs.reports.last().summary, "backup.eep and the image in hand are the same.");

    // A single byte is changed, after the file was saved. The report therefore gives the file's 00
    // on the left and the new 12 on the right.
    m_state.document().edit(
        "change", [](CloneImage &image) { image.setByte(0x1F00, 0x12); },
        ImageDocument::MarkChanged::Yes);
    m_dialogs.fileNames.enqueue(file);
    CompareWithCommand(m_state, m_dialogs, m_dir.path());
    QCOMPARE(m_dialogs.reports.last().summary,
             "1 difference from backup.eep (left) to the image in hand (right):");
    QCOMPARE(m_dialogs.reports.last().lines, QStringList{"byte 0x1F00: 00 -> 12"});
    QCOMPARE(m_dialogs.fileRequests.last().initialFolder, m_dir.path());
}

// The copies are listed newest first with what their names say, their
// differences from the image in hand counted as Compare With counts them;
// a name of another pattern or a file that is no image is listed too.
void TestExchangeCommands::openBackupListsTheCopies() {
    const QString folder = m_dir.filePath("backups");
    // The folder does not exist yet: the command creates it and still shows the list, which is
    // empty. No choice is queued, so the dialog counts as cancelled.
    OpenBackupCommand(m_state, m_dialogs, folder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(m_dialogs.backupLists.size(), 1);
    QCOMPARE(m_dialogs.backupLists[0].folder, folder);
    QVERIFY(m_dialogs.backupLists[0].backups.isEmpty());

    // Differs from the image in hand in one plain byte and in a channel's frequency, so the count
    // covers both kinds of change.
    CloneImage changed = m_state.image();
    changed.setByte(0x1F00, 0x12);
    SetRxFrequency(changed, ChannelRecord(changed, Band::Vhf, 2), 146000000);
    // QVERIFY returns from the function it stands in, so a failure here leaves only the lambda. It
    // is recorded, but the test runs on.
    const auto keep = [&folder](const QString &name, const CloneImage &image) {
        QVERIFY(SaveImageFile(QDir(folder).filePath(name), image).ok());
    };
    keep("2026-01-02_10-00-00-000_download.eep", m_state.image());
    keep("2026-03-04_05-06-07-089_upload.eep", changed);
    // Has the same time in its name as the copy above. The -2 marks the later one, so it must be
    // listed first.
    keep("2026-03-04_05-06-07-089_upload-2.eep", m_state.image());
    // A name without milliseconds is read too, and its time then ends in .000.
    keep("2026-02-01_08-09-10_download.eep", changed);
    keep("kept by hand.eep", changed);
    writeFile(QDir(folder).filePath("broken.eep"), "junk");
    writeFile(QDir(folder).filePath("notes.txt"), "not listed");
    // Names without a time are dated by the file's modification time. It is set by hand, after the
    // contents are written, because writing would change it again.
    const QDateTime handTime(QDate(2025, 6, 1), QTime(12, 0));
    QFile hand(QDir(folder).filePath("kept by hand.eep"));
    // Opened for reading and writing, since setFileTime() needs an open file and WriteOnly alone
    // would empty it.
    QVERIFY(hand.open(QIODevice::ReadWrite));
    QVERIFY(hand.setFileTime(handTime, QFileDevice::FileModificationTime));
    hand.close();
    QFile broken(QDir(folder).filePath("broken.eep"));
    QVERIFY(broken.open(QIODevice::ReadWrite));
    QVERIFY(broken.setFileTime(handTime.addDays(-1), QFileDevice::FileModificationTime));
    broken.close();

    m_dialogs.backupChoices.enqueue(QDir(folder).filePath("2026-03-04_05-06-07-089_upload.eep"));
    OpenBackupCommand(m_state, m_dialogs, folder);
    const QList<BackupListing> listed = m_dialogs.backupLists.last().backups;
    // Counted by the same function for the same pair of images: radio() equals the image in hand
    // while the list is made. The check for more than 1 keeps the count distinct from the 0 of the
    // equal copies.
    const QString apart = QString::number(ImageDifferences(changed, radio()).size());
    QVERIFY(apart.toInt() > 1);
    QStringList rows;
    for (const BackupListing &backup : listed) {
        // The three texts are filled in by one arg() call, so a percent sign in a name could not
        // be taken for a later place mark. The bool becomes 1 or 0.
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(QFileInfo(backup.path).fileName(),
                         backup.time.toString("yyyy-MM-dd HH:mm:ss.zzz"), backup.purpose)
                    .arg(backup.readable)
                    .arg(backup.differences);
    }
    // The hand-named copies have no purpose, hence the two spaces. The broken file is not readable
    // and gets -1 for its differences, as 0 would mean that it equals the image.
    QCOMPARE(rows,
             QStringList({
                 "2026-03-04_05-06-07-089_upload-2.eep 2026-03-04 05:06:07.089 upload 1 0",
                 "2026-03-04_05-06-07-089_upload.eep 2026-03-04 05:06:07.089 upload 1 " + apart,
                 "2026-02-01_08-09-10_download.eep 2026-02-01 08:09:10.000 download 1 " + apart,
                 "2026-01-02_10-00-00-000_download.eep 2026-01-02 10:00:00.000 download 1 0",
                 "kept by hand.eep 2025-06-01 12:00:00.000  1 " + apart,
                 "broken.eep 2025-05-31 12:00:00.000  0 -1",
             }));
    QVERIFY(m_state.image() == changed);
    QCOMPARE(m_state.document().sourceFile(),
             QDir(folder).filePath("2026-03-04_05-06-07-089_upload.eep"));

    // Cancelled: nothing changes. Without an image in hand no difference is counted.
    OpenBackupCommand(m_state, m_dialogs, folder);
    QVERIFY(m_state.image() == changed);
    // The first entry is a readable copy, so its -1 comes from the null image alone.
    QCOMPARE(ListBackups(folder, nullptr).first().differences, -1);
    QVERIFY(m_dialogs.fileRequests.isEmpty());
}

// Runs without a GUI: the scripted dialogs take the place of windows.
QTEST_GUILESS_MAIN(TestExchangeCommands)
#include "tst_exchange_commands.moc"
