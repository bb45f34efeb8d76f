/*
 * Checks saving and loading of image files on a real file system, above all that a failed save
 * leaves the old file intact. Before every test function and data row, init makes a fresh
 * temporary folder in which the test lays out its files. Scoped objects limit the file size or
 * switch to an ordinary user around the save alone, and the checks then run with normal rights.
 * Two ways of saving are covered: in a folder that can be written, and over an existing file in a
 * folder that cannot.
 */
#include "file_size_limit.h"
#include "image/image_file.h"
#include "image/image_file_format.h"
#include "ordinary_user.h"
#include "simulated_radio.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/stat.h>

namespace {
// A file that cannot be opened reads as empty, which then fails the comparison with the expected
// content.
QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file of `size` bytes that costs no disk.
bool makeSparseFile(const QString &path, qint64 size) {
    // Resizing sets the length without writing data, so the 1 GiB case is quick on file systems
    // that support holes.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

bool isFifo(const QString &path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}
}  // namespace

class TestImageFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void saveThenLoad();
    void loadRefuses_data();
    void loadRefuses();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void writableFileInReadOnlyFolder();
    void readOnlyFolderLeavesOldOrNew_data();
    void readOnlyFolderLeavesOldOrNew();
    void specialFileIsNeverWritten();

private:
    // Resolved against the current folder, so a path must not be kept from one row to the next.
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    QString fileInReadOnlyFolder(const QByteArray &bytes);
    void unlockFolder();
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestImageFile::init() {
    // Assigning the new folder destroys the previous object, which removes the old folder and its
    // contents.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestImageFile::saveThenLoad() {
    // The old file is longer than an image, so the save must also get rid of the bytes past 8192.
    QVERIFY(writeBytes(path("radio.eep"), QByteArray(9000, 'x')));
    const FileResult saved = SaveImageFile(path("radio.eep"), PatternImage(3));
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QCOMPARE(readBytes(path("radio.eep")), EncodeImageFile(PatternImage(3)));
    const LoadedImage loaded = LoadImageFile(path("radio.eep"));
    QVERIFY(loaded.result.ok());
    QVERIFY(loaded.image == PatternImage(3));
}

void TestImageFile::loadRefuses_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileError>("error");
    QTest::newRow("missing") << "missing" << FileError::Missing;
    QTest::newRow("folder") << "folder" << FileError::NotRegularFile;
    // Opening a FIFO for reading normally blocks until a writer appears, so a load that did so
    // would hang here instead of reporting an error.
    QTest::newRow("FIFO") << "fifo" << FileError::NotRegularFile;
    QTest::newRow("device") << "device" << FileError::NotRegularFile;
    QTest::newRow("empty") << "0" << FileError::WrongSize;
    QTest::newRow("8191 bytes") << "8191" << FileError::WrongSize;
    QTest::newRow("8193 bytes") << "8193" << FileError::WrongSize;
    QTest::newRow("1 GiB") << "1073741824" << FileError::WrongSize;
}

void TestImageFile::loadRefuses() {
    QFETCH(QString, kind);
    QFETCH(FileError, error);
    QString file = path("image.eep");
    // Sizes are passed as text: a kind that is none of the words becomes the length of the file to
    // make. For "missing" nothing is created.
    if (kind == "folder")
        file = m_dir->path();
    else if (kind == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (kind == "device")
        file = QStringLiteral("/dev/zero");
    else if (kind != "missing")
        QVERIFY(makeSparseFile(file, kind.toLongLong()));

    const LoadedImage loaded = LoadImageFile(file);
    QCOMPARE(loaded.result.error, error);
    QVERIFY(!loaded.result.reason.isEmpty());
    QVERIFY(!loaded.image);
}

void TestImageFile::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("room");
    QTest::newRow("no room") << 0;
    QTest::newRow("room for half") << 4096;
    QTest::newRow("one byte short") << 8191;
}

void TestImageFile::fullDiskKeepsTheOldFile() {
    QFETCH(int, room);
    QVERIFY(SaveImageFile(path("radio.eep"), PatternImage(1)).ok());
    FileResult saved;
    {
        // Writing past the limit fails much as on a full disk. The limit ends with the block,
        // before the checks run.
        const FileSizeLimit full(room);
        saved = SaveImageFile(path("radio.eep"), PatternImage(2));
    }
    QCOMPARE(saved.error, FileError::WriteFailed);
    QVERIFY(!saved.reason.isEmpty());
    QCOMPARE(readBytes(path("radio.eep")), EncodeImageFile(PatternImage(1)));
    // Hidden files are listed as well, because a temporary file could have a name starting with a
    // dot.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"radio.eep"});  // no temporary file left behind
}

// A file open to an ordinary user, in a folder that user cannot write.
QString TestImageFile::fileInReadOnlyFolder(const QByteArray &bytes) {
    const QString folder = path("read-only");
    const QString file = folder + QStringLiteral("/radio.eep");
    // The order matters: the file is created while its folder can still be written, and the folder
    // is locked last. The temporary folder gets execute permission for others, without which the
    // ordinary user could not reach the file inside. The first step that fails stops the chain and
    // gives an empty path.
    const bool made =
        QDir().mkdir(folder) && writeBytes(file, bytes) &&
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ExeOther |
                                                 QFile::WriteOwner) &&
        QFile::setPermissions(
            file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther) &&
        QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    return made ? file : QString();
}

void TestImageFile::unlockFolder() {
    // Gives the owner write permission again, without which an ordinary owner could not delete the
    // file when the temporary folder is removed.
    QFile::setPermissions(path("read-only"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestImageFile::writableFileInReadOnlyFolder() {
    const QString file = fileInReadOnlyFolder(EncodeImageFile(PatternImage(1)));
    QVERIFY(!file.isEmpty());
    FileResult saved;
    {
        // Root may write to a folder whatever its permission bits say, so the save has to run as
        // another user for the lock to count. The block ends before unlockFolder, which needs the
        // owner's rights.
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("cannot run as an ordinary user");
        saved = SaveImageFile(file, PatternImage(2));
    }
    unlockFolder();
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QCOMPARE(readBytes(file), EncodeImageFile(PatternImage(2)));
}

void TestImageFile::readOnlyFolderLeavesOldOrNew_data() {
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("room");  // -1: no limit
    QTest::newRow("shorter file, saved") << 100 << -1;
    QTest::newRow("longer file, saved") << 9000 << -1;
    QTest::newRow("image, no room") << 8192 << 0;
    QTest::newRow("image, room for half") << 8192 << 4096;
    QTest::newRow("image, one byte short") << 8192 << 8191;
    // The file may have grown from 100 to 4096 bytes when the write fails, so it must be cut back
    // to 100.
    QTest::newRow("shorter file, room for half") << 100 << 4096;
    // Old bytes past 4096 cannot be rewritten under this limit, so shortening the file before the
    // new image is complete would lose them.
    QTest::newRow("longer file, room for half") << 9000 << 4096;
}

// In place, the old file is overwritten: a write that fails half-way must
// put every old byte back and leave the file its old length.
void TestImageFile::readOnlyFolderLeavesOldOrNew() {
    QFETCH(int, oldSize);
    QFETCH(int, room);
    // Cuts the encoded image to 100 bytes or pads it with 'x' to 9000; a size of 8192 leaves it
    // unchanged.
    const QByteArray old = EncodeImageFile(PatternImage(1)).leftJustified(oldSize, 'x', true);
    const QString file = fileInReadOnlyFolder(old);
    QVERIFY(!file.isEmpty());
    FileResult saved;
    {
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("cannot run as an ordinary user");
        // Declared after the user, so the limit is lifted first when the block ends. Without a
        // limit in the row it stays empty.
        std::optional<FileSizeLimit> full;
        if (room >= 0)
            full.emplace(rlim_t(room));
        saved = SaveImageFile(file, PatternImage(2));
    }
    unlockFolder();
    if (room < 0) {
        QVERIFY2(saved.ok(), qPrintable(saved.reason));
        QCOMPARE(readBytes(file), EncodeImageFile(PatternImage(2)));
        return;
    }
    QCOMPARE(saved.error, FileError::WriteFailed);
    // The reason must be that of the write that failed, not of the restoring that follows it.
    QCOMPARE(saved.reason, QStringLiteral("File too large"));
    QCOMPARE(readBytes(file), old);
}

void TestImageFile::specialFileIsNeverWritten() {
    const QString fifo = path("fifo.eep");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FileResult saved = SaveImageFile(fifo, PatternImage(1));
    QCOMPARE(saved.error, FileError::NotRegularFile);
    // A save that renamed a new file over the path would have replaced the FIFO, so its type is
    // checked as well as the error.
    QVERIFY(isFifo(fifo));
    QCOMPARE(SaveImageFile(m_dir->path(), PatternImage(1)).error, FileError::NotRegularFile);
}

QTEST_GUILESS_MAIN(TestImageFile)
#include "tst_image_file.moc"
