/*
 * Tests the commands that open and save image files, using real files in a temporary folder and
 * scripted answers in place of dialogs. Most tests put a known pattern image into the document,
 * queue file names and button answers in the order the command will ask for them, and run the
 * command. They then check the boxes shown, the image, the document's flags and the bytes on disk.
 * init() makes a new AppState and new dialogs for each test, but the folder and its files stay, so
 * a test may meet what an earlier one left there. Some tests act as an ordinary user, because file
 * permissions do not hold back a privileged one.
 */
#include "app/file_commands.h"
#include "file_size_limit.h"
#include "image/image_file_format.h"
#include "ordinary_user.h"
#include "scripted_dialogs.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Gives each seed its own image, as the seed shifts every byte. The value wraps at 256: with seed
// 3, offset 0 holds 3, offset 36 holds 255 and offset 37 holds 6.
CloneImage patternImage(quint8 seed) {
    CloneImage image;
    for (int offset = 0; offset < CloneImage::kSize; ++offset)
        image.setByte(offset, quint8(offset * 7 + seed));
    return image;
}

// Creates the file or empties an existing one first. A fixture that cannot be written ends the
// whole run, since the tests would otherwise check the wrong file.
void writeFile(const QString &path, const QByteArray &data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write the fixture");
}

// A file that cannot be opened gives an empty array, which never equals an encoded image, so the
// comparisons fail as they should.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void openReadsAndComplements();
    void saveThenOpenRoundTrip();
    void refusedFileKeepsThePreviousImage_data();
    void refusedFileKeepsThePreviousImage();
    void refusedFileWithoutImageLeavesNoImage();
    void retryReadsTheSamePathAgain();
    void unopenableFileChangesNothing_data();
    void unopenableFileChangesNothing();
    void specialFileIsRefusedWithItsPath_data();
    void specialFileIsRefusedWithItsPath();
    void cancelledOpenDialog();
    void saveOverLongerFile();
    void failedSaveKeepsFlagsAndOffersRetry();
    void fullDiskKeepsTheFileAndTheFlags();
    void writableFileInReadOnlyFolderIsSaved();
    void fullDiskInReadOnlyFolderKeepsTheFile();
    void dataChangedQuestion_data();
    void dataChangedQuestion();
    void childWindowsBlockOpenAndSave();
    void dialogsArePresetWithTheLastFile();
    void firstDialogStartsInAWritableFolder_data();
    void firstDialogStartsInAWritableFolder();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void openImage(const CloneImage &image, const QString &file);
    QString fileInReadOnlyFolder(const CloneImage &image);
    void unlockFolder();

    QTemporaryDir m_dir;
    // A pointer, because init() replaces the whole state and does not reset it piece by piece. The
    // test object is its parent and frees the last one.
    AppState *m_state = nullptr;
    ScriptedDialogs m_dialogs;
};

// Also called in the middle of a test to begin again with no image while keeping the files on
// disk. The first call deletes a null pointer, which does nothing.
void TestFileCommands::init() {
    delete m_state;
    m_state = new AppState(this);
    // The dialogs start in this folder as long as no file is remembered.
    m_state->setProgramFolder(m_dir.path());
    m_state->DisableImageCommands();
    m_dialogs = ScriptedDialogs();
}

// Loads the image through the real command, so the loaded flag, the remembered path and the
// enabled commands are set as after a user's Open. Callers set dataChanged afterwards, because the
// question it brings up would need an answer of its own.
void TestFileCommands::openImage(const CloneImage &image, const QString &file) {
    writeFile(file, EncodeImageFile(image));
    m_dialogs.fileNames.enqueue(file);
    OpenImageFileCommand(*m_state, m_dialogs);
}

void TestFileCommands::openReadsAndComplements() {
    // The file holds the complement of each image byte: FF is read as 00, ED as 12 and 00 as FF.
    // The first four bytes must therefore come out as 00 12 ff 00.
    QByteArray data(8192, char(0xFF));
    data[0] = char(0xFF);
    data[1] = char(0xED);
    data[2] = char(0x00);
    writeFile(path("radio.eep"), data);
    m_state->document().setDataChanged(false);
    m_dialogs.fileNames.enqueue(path("radio.eep"));
    OpenImageFileCommand(*m_state, m_dialogs);

    QCOMPARE(m_state->image().bytes(0, 4), QByteArray::fromHex("0012ff00"));
    QVERIFY(m_state->document().imagePresent());
    QVERIFY(m_state->document().fileLoaded());
    QVERIFY(!m_state->document().dataChanged());
    QVERIFY(m_state->isEnabled(Command::ViewMenu));
    QCOMPARE(m_state->document().rememberedFilePath(), path("radio.eep"));
    QVERIFY(m_dialogs.shown.isEmpty());
}

void TestFileCommands::saveThenOpenRoundTrip() {
    m_state->document().replace(patternImage(3));
    m_state->document().setImagePresent(true);
    // Both flags are set beforehand so that the checks below show the save clearing them.
    m_state->document().setFileLoaded(true);
    m_state->document().setDataChanged(true);
    m_dialogs.fileNames.enqueue(path("saved.eep"));
    SaveImageFileCommand(*m_state, m_dialogs);
    QVERIFY(!m_state->document().fileLoaded());
    QVERIFY(!m_state->document().dataChanged());
    QCOMPARE(m_state->document().rememberedFilePath(), path("saved.eep"));
    QCOMPARE(readFile(path("saved.eep")), EncodeImageFile(patternImage(3)));

    // A fresh state without an image, so the pattern found afterwards can only have come from the
    // saved file.
    init();
    m_dialogs.fileNames.enqueue(path("saved.eep"));
    OpenImageFileCommand(*m_state, m_dialogs);
    QVERIFY(m_state->image() == patternImage(3));
}

// An image file has exactly 8192 bytes. The rows try one byte less, one byte more and nothing at
// all.
void TestFileCommands::refusedFileKeepsThePreviousImage_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("8191 bytes") << 8191;
    QTest::newRow("8193 bytes") << 8193;
}

void TestFileCommands::refusedFileKeepsThePreviousImage() {
    QFETCH(int, size);
    openImage(patternImage(1), path("good.eep"));
    m_state->document().setDataChanged(true);
    // The answers are used in the order of the boxes: this one goes to the question about unsaved
    // changes, and the Cancel below to the read error.
    m_dialogs.answers.enqueue(Dialogs::Ok);  // read on without saving

    writeFile(path("bad.eep"), QByteArray(size, '\x55'));
    m_dialogs.fileNames.enqueue(path("bad.eep"));
    m_dialogs.answers.enqueue(Dialogs::Cancel);
    OpenImageFileCommand(*m_state, m_dialogs);

    QCOMPARE(m_dialogs.texts().last(), "File Read Error" + path("bad.eep"));
    QCOMPARE(m_dialogs.shown.last().buttons, Dialogs::Buttons::RetryCancel);
    // The file is refused before anything of the image in hand is touched, so the image and its
    // flags, the unsaved change included, stay as they were.
    QVERIFY(m_state->image() == patternImage(1));
    QVERIFY(m_state->document().imagePresent());
    QVERIFY(m_state->document().fileLoaded());
    QVERIFY(m_state->document().dataChanged());
    QVERIFY(m_state->isEnabled(Command::FileSave));
    // The remembered path does move to the refused file, unlike after a failed save, which keeps
    // the old one.
    QCOMPARE(m_state->document().rememberedFilePath(), path("bad.eep"));
}

void TestFileCommands::refusedFileWithoutImageLeavesNoImage() {
    writeFile(path("short.eep"), QByteArray(8191, '\0'));
    m_dialogs.fileNames.enqueue(path("short.eep"));
    m_dialogs.answers.enqueue(Dialogs::Cancel);
    OpenImageFileCommand(*m_state, m_dialogs);
    // With no earlier image to fall back on, the state stays as init() left it: the image commands
    // are off and the image is blank.
    QVERIFY(!m_state->document().imagePresent());
    QVERIFY(!m_state->document().fileLoaded());
    QVERIFY(!m_state->isEnabled(Command::ViewMenu));
    QVERIFY(!m_state->isEnabled(Command::FileSave));
    QVERIFY(!m_state->isEnabled(Command::RadioSend));
    QVERIFY(m_state->image() == CloneImage());
}

void TestFileCommands::retryReadsTheSamePathAgain() {
    // The owner mends the file while the second box is up, then presses Retry.
    struct MendingDialogs : ScriptedDialogs {
        QString file;
        int message(const QString &title, const QString &text, Buttons buttons, Icon icon,
                    const QString &informative) override {
            // The base class records the box only in the call below, so a size of 1 here means
            // that the second box is coming up.
            if (shown.size() == 1)
                writeFile(file, EncodeImageFile(patternImage(9)));
            return ScriptedDialogs::message(title, text, buttons, icon, informative);
        }
    } dialogs;
    dialogs.file = path("growing.eep");
    writeFile(dialogs.file, QByteArray(100, '\0'));
    dialogs.fileNames.enqueue(dialogs.file);
    // The first Retry reads the short file again and fails. The second finds the mended file.
    dialogs.answers << Dialogs::Retry << Dialogs::Retry;
    OpenImageFileCommand(*m_state, dialogs);

    QCOMPARE(dialogs.shown.size(), 2);
    // Retry goes back to the path already chosen and does not open the file dialog again.
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QVERIFY(m_state->image() == patternImage(9));
    QVERIFY(m_state->document().imagePresent());
}

void TestFileCommands::unopenableFileChangesNothing_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("gone since it was chosen") << false;
    QTest::newRow("not readable") << true;
}

void TestFileCommands::unopenableFileChangesNothing() {
    QFETCH(bool, exists);
    openImage(patternImage(2), path("good.eep"));
    const QString file = path("locked.eep");
    // The folder is shared by the rows and tests, so a file left there would spoil the row in
    // which it must not exist.
    QFile::remove(file);
    if (exists) {
        writeFile(file, EncodeImageFile(patternImage(3)));
        // Only the owner's write bit is set, so nobody else may read the file.
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
    }
    // Others may pass through the folder but not list it. The open then fails because of the file
    // itself and not because of the folder.
    QVERIFY(QFile::setPermissions(
        m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
    m_dialogs.fileNames.enqueue(file);
    {
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("cannot run as an ordinary user");
        OpenImageFileCommand(*m_state, m_dialogs);
    }
    // A file that cannot be opened is passed over without any box, while one that opens but has
    // the wrong size brings up the read error.
    QVERIFY(m_dialogs.shown.isEmpty());
    QVERIFY(m_state->image() == patternImage(2));
    QVERIFY(m_state->document().fileLoaded());
}

void TestFileCommands::specialFileIsRefusedWithItsPath_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
}

// Opening a FIFO would wait for a writer and freeze the window.
void TestFileCommands::specialFileIsRefusedWithItsPath() {
    QFETCH(QString, kind);
    openImage(patternImage(2), path("good.eep"));
    // The folder row uses the temporary folder itself. The other two kinds replace this path.
    QString file = m_dir.path();
    if (kind == "fifo") {
        file = path("pipe.eep");
        // mkfifo() fails if the name exists already, so a leftover has to go first.
        QFile::remove(file);
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == "device") {
        // This device never reaches an end, so reading until the end would not finish.
        file = QStringLiteral("/dev/zero");
    }
    m_dialogs.fileNames.enqueue(file);
    // The Retry shows that the second attempt refuses the file in the same way, with its path in
    // the text again.
    m_dialogs.answers << Dialogs::Retry << Dialogs::Cancel;
    OpenImageFileCommand(*m_state, m_dialogs);
    QCOMPARE(m_dialogs.texts(), QStringList({"File Read Error" + file, "File Read Error" + file}));
    QVERIFY(m_state->image() == patternImage(2));
    QVERIFY(m_state->document().imagePresent());
}

void TestFileCommands::cancelledOpenDialog() {
    // No file name is queued, which the scripted dialog treats as a cancelled choice.
    OpenImageFileCommand(*m_state, m_dialogs);
    QVERIFY(!m_state->document().imagePresent());
    QVERIFY(!m_state->isEnabled(Command::FileSave));

    openImage(patternImage(4), path("good.eep"));
    m_state->document().setDataChanged(true);
    // The user agrees to give up the changes but then picks no file. The agreement alone must not
    // clear dataChanged or drop the image.
    m_dialogs.answers.enqueue(Dialogs::Ok);
    OpenImageFileCommand(*m_state, m_dialogs);
    QVERIFY(m_state->document().fileLoaded());
    QVERIFY(m_state->document().dataChanged());
    QVERIFY(m_state->image() == patternImage(4));
    QCOMPARE(m_state->document().rememberedFilePath(), path("good.eep"));
}

void TestFileCommands::saveOverLongerFile() {
    // Longer than the 8192 bytes to be written, so a save that did not cut the file would leave
    // old bytes at the end.
    writeFile(path("long.eep"), QByteArray(9000, 'x'));
    m_state->document().replace(patternImage(5));
    m_dialogs.fileNames.enqueue(path("long.eep"));
    QVERIFY(WriteImageFile(*m_state, m_dialogs));
    QCOMPARE(readFile(path("long.eep")), EncodeImageFile(patternImage(5)));
}

void TestFileCommands::failedSaveKeepsFlagsAndOffersRetry() {
    openImage(patternImage(6), path("good.eep"));
    m_state->document().setDataChanged(true);
    const QString unwritable = m_dir.filePath(QStringLiteral("no/such/folder/x.eep"));
    m_dialogs.fileNames.enqueue(unwritable);
    // The folder is still missing on the second attempt, so the same box appears twice before
    // Cancel ends the save.
    m_dialogs.answers << Dialogs::Retry << Dialogs::Cancel;
    SaveImageFileCommand(*m_state, m_dialogs);

    QCOMPARE(m_dialogs.texts(),
             QStringList({"File Write Error" + unwritable, "File Write Error" + unwritable}));
    QCOMPARE(m_dialogs.shown[0].buttons, Dialogs::Buttons::RetryCancel);
    QVERIFY(m_state->document().dataChanged());
    QVERIFY(m_state->document().fileLoaded());
    // A failed save does not change the remembered path, so the next dialog still offers the last
    // good file.
    QCOMPARE(m_state->document().rememberedFilePath(), path("good.eep"));
    QCOMPARE(readFile(path("good.eep")), EncodeImageFile(patternImage(6)));
}

// A full disk used to be found only by the flush inside commit(), which
// still put the truncated temporary file in place of the old one.
void TestFileCommands::fullDiskKeepsTheFileAndTheFlags() {
    openImage(patternImage(6), path("good.eep"));
    // The new image differs from the one on disk, so the check of the file below can tell an
    // untouched file from a rewritten one.
    m_state->document().replace(patternImage(7));
    m_state->document().setDataChanged(true);
    m_dialogs.fileNames.enqueue(path("good.eep"));
    m_dialogs.answers << Dialogs::Retry << Dialogs::Cancel;
    {
        // Half the 8192 bytes of an image file, so the write begins and then fails partway. The
        // limit covers the Retry as well and ends with the block.
        const FileSizeLimit full(4096);
        SaveImageFileCommand(*m_state, m_dialogs);
    }
    QCOMPARE(m_dialogs.texts(), QStringList({"File Write Error" + path("good.eep"),
                                             "File Write Error" + path("good.eep")}));
    QCOMPARE(m_dialogs.shown[0].buttons, Dialogs::Buttons::RetryCancel);
    QCOMPARE(readFile(path("good.eep")), EncodeImageFile(patternImage(6)));
    QVERIFY(m_state->document().dataChanged());
    QVERIFY(m_state->document().fileLoaded());
}

// An image file open to an ordinary user, in a folder that user cannot
// write, and an edited image to save there.
QString TestFileCommands::fileInReadOnlyFolder(const CloneImage &image) {
    const QString folder = path("read-only");
    const QString file = folder + QStringLiteral("/radio.eep");
    QDir().mkdir(folder);
    writeFile(file, EncodeImageFile(image));
    // Reading and entering, but no writing, for the owner and for others. The folder gets this
    // last, after the file has been put into it.
    const auto everyone = QFile::ReadOwner | QFile::ReadOther | QFile::ExeOwner | QFile::ExeOther;
    if (!QFile::setPermissions(m_dir.path(), everyone | QFile::WriteOwner) ||
        !QFile::setPermissions(
            file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther) ||
        !QFile::setPermissions(folder, everyone))
        return QString();
    m_state->document().replace(patternImage(5));
    m_state->document().setImagePresent(true);
    m_state->document().setDataChanged(true);
    m_dialogs.fileNames.enqueue(file);
    return file;
}

// Gives the owner back the right to write, so that the temporary folder can be emptied at the end.
void TestFileCommands::unlockFolder() {
    QFile::setPermissions(path("read-only"), QFile::ReadOwner | QFile::ReadOther | QFile::ExeOwner |
                                                 QFile::ExeOther | QFile::WriteOwner);
}

void TestFileCommands::writableFileInReadOnlyFolderIsSaved() {
    const QString file = fileInReadOnlyFolder(patternImage(1));
    QVERIFY(!file.isEmpty());
    {
        // This user may write the file but cannot create another one beside it, so the save cannot
        // go through a temporary file and has to write in place.
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("cannot run as an ordinary user");
        SaveImageFileCommand(*m_state, m_dialogs);
    }
    // Done before the checks, because a failing check leaves the test at once and would skip it.
    unlockFolder();
    QVERIFY(m_dialogs.shown.isEmpty());
    QCOMPARE(readFile(file), EncodeImageFile(patternImage(5)));
    QVERIFY(!m_state->document().dataChanged());
}

// Written in place, a save cut short by a full disk used to leave the file
// cut; it must keep the old image and say so, as any failed save does.
void TestFileCommands::fullDiskInReadOnlyFolderKeepsTheFile() {
    const QString file = fileInReadOnlyFolder(patternImage(1));
    QVERIFY(!file.isEmpty());
    m_dialogs.answers << Dialogs::Retry << Dialogs::Cancel;
    {
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("cannot run as an ordinary user");
        // Set after the change of user, so both conditions hold together: no temporary file beside
        // the target, and room for just half of the image.
        const FileSizeLimit full(4096);
        SaveImageFileCommand(*m_state, m_dialogs);
    }
    unlockFolder();
    QCOMPARE(m_dialogs.texts(),
             QStringList({"File Write Error" + file, "File Write Error" + file}));
    // The old contents must be back in full although the save wrote into this very file.
    QCOMPARE(readFile(file), EncodeImageFile(patternImage(1)));
    QVERIFY(m_state->document().dataChanged());
}

void TestFileCommands::dataChangedQuestion_data() {
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("read");
    // The answer 0 is not used in this row, as no question is expected.
    QTest::newRow("file, unchanged") << true << false << 0 << false << true;
    QTest::newRow("file, edited, OK") << true << true << int(Dialogs::Ok) << true << true;
    QTest::newRow("file, edited, Cancel") << true << true << int(Dialogs::Cancel) << true << false;
    // An image that did not come from a file is asked about as well: the edit decides, not the
    // source.
    QTest::newRow("download or save, edited")
        << false << true << int(Dialogs::Cancel) << true << false;
}

void TestFileCommands::dataChangedQuestion() {
    QFETCH(bool, fromFile);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, read);
    openImage(patternImage(7), path("first.eep"));
    // Set after openImage(), whose command sets these flags itself.
    m_state->document().setFileLoaded(fromFile);
    m_state->document().setDataChanged(edited);
    writeFile(path("second.eep"), EncodeImageFile(patternImage(8)));
    m_dialogs.fileNames.enqueue(path("second.eep"));
    // Queued only when a question is expected, so a row without one leaves no stray answer behind.
    if (asked)
        m_dialogs.answers.enqueue(answer);
    OpenImageFileCommand(*m_state, m_dialogs);

    const QStringList expected =
        asked ? QStringList{"Data Changed, Continue to Read other File Without Saving?"}
              : QStringList{};
    QCOMPARE(m_dialogs.texts(), expected);
    QVERIFY(m_state->image() == (read ? patternImage(8) : patternImage(7)));
    // Reading the second file clears the flag. If the user cancels, the edit is still unsaved and
    // the flag stays.
    QCOMPARE(m_state->document().dataChanged(), !read && edited);
    // The file read over the first is one step, which Undo takes back to
    // the first file's image and name.
    QUndoStack *history = m_state->document().undoStack();
    // Opening first.eep with no image in hand leaves nothing to undo, so a step exists only if the
    // second file was read.
    QCOMPARE(history->canUndo(), read);
    if (read) {
        QCOMPARE(history->undoText(), QStringLiteral("Open"));
        history->undo();
        QVERIFY(m_state->image() == patternImage(7));
        QCOMPARE(m_state->document().sourceFile(), path("first.eep"));
        QCOMPARE(m_state->document().rememberedFilePath(), path("first.eep"));
        // Holds for the unchanged row too: after an undo the image counts as changed even if it
        // was not before the second file was opened.
        QVERIFY(m_state->document().dataChanged());
    }
}

void TestFileCommands::childWindowsBlockOpenAndSave() {
    openImage(patternImage(1), path("good.eep"));
    // Drops the dialogs recorded by openImage(), so the checks below see only the two blocked
    // commands.
    m_dialogs = ScriptedDialogs();
    m_state->setWindowOpen(ChildWindow::VhfList, true);
    // Names are ready for both commands, so an empty list of file requests shows that the dialogs
    // were never reached.
    m_dialogs.fileNames << path("good.eep") << path("good.eep");
    OpenImageFileCommand(*m_state, m_dialogs);
    SaveImageFileCommand(*m_state, m_dialogs);
    QCOMPARE(m_dialogs.texts(),
             QStringList({"Prease Close the Subwindow", "Prease Close the Subwindow"}));
    QVERIFY(m_dialogs.fileRequests.isEmpty());
}

void TestFileCommands::dialogsArePresetWithTheLastFile() {
    OpenImageFileCommand(*m_state, m_dialogs);
    QCOMPARE(m_dialogs.fileRequests[0].title, QStringLiteral("File Open"));
    QCOMPARE(m_dialogs.fileRequests[0].filter, QStringLiteral("EEPROM File(*.eep)"));
    QCOMPARE(m_dialogs.fileRequests[0].presetPath, QString());
    QCOMPARE(m_dialogs.fileRequests[0].initialFolder, m_dir.path());
    QCOMPARE(m_dialogs.fileRequests[0].defaultSuffix, QStringLiteral("eep"));

    m_state->document().setImagePresent(true);
    // One name for two dialogs: the save takes it, and the open after it gets none and is
    // cancelled. Its request is still recorded and must suggest the file just saved.
    m_dialogs.fileNames.enqueue(path("a.eep"));
    WriteImageFile(*m_state, m_dialogs);
    OpenImageFileCommand(*m_state, m_dialogs);
    QCOMPARE(m_dialogs.fileRequests[1].title, QStringLiteral("File Save"));
    QCOMPARE(m_dialogs.fileRequests[1].defaultSuffix, QStringLiteral("eep"));
    QCOMPARE(m_dialogs.fileRequests[2].presetPath, path("a.eep"));
}

void TestFileCommands::firstDialogStartsInAWritableFolder_data() {
    QTest::addColumn<bool>("writable");
    QTest::newRow("program folder writable") << true;
    QTest::newRow("program folder read-only, as under /usr") << false;
}

// Without a remembered file the dialogs start beside the program, unless
// the user cannot save there; then in the user's documents.
void TestFileCommands::firstDialogStartsInAWritableFolder() {
    QFETCH(bool, writable);
    const QString program = path("bin");
    QDir().mkdir(program);
    const auto everyone = QFile::ReadOwner | QFile::ReadOther | QFile::ExeOwner | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(m_dir.path(), everyone | QFile::WriteOwner));
    // The ordinary user does not own this folder, so the right to write in it has to come from the
    // bits for others.
    QVERIFY(QFile::setPermissions(program, writable ? everyone | QFile::WriteOther : everyone));
    m_state->setProgramFolder(program);
    QString documents;
    {
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("cannot run as an ordinary user");
        // Looked up while acting as the ordinary user, since the documents folder depends on the
        // user and the command looks for it in the same block.
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // No file name is queued, so the dialog is cancelled. Only the folder it was asked to
        // start in matters here.
        OpenImageFileCommand(*m_state, m_dialogs);
    }
    QFile::setPermissions(program, everyone | QFile::WriteOwner);
    QCOMPARE(m_dialogs.fileRequests.size(), 1);
    QCOMPARE(m_dialogs.fileRequests[0].initialFolder, writable ? program : documents);
    // Keeps the comparison above from passing merely because both paths are empty.
    QVERIFY(!documents.isEmpty());
}

// The commands reach the user only through the Dialogs object they are given, so no GUI
// application is needed.
QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
