/*
 * Checks how BackupStore names, orders, prunes and skips copies of an image, and how
 * ReadBackupLimit reads their number from a settings file. Each test works in its own
 * QTemporaryDir, removed with its contents when the test ends. The tests pass the time to keep
 * themselves, so file names can be compared in full, and a marker byte in the image tells which
 * copy a file holds.
 */
#include "app/backup_store.h"
#include "image/image_file.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {
// Images from the same marker are equal; those from different markers differ in byte 1000 alone.
CloneImage imageWith(quint8 marker) {
    CloneImage image;
    image.setByte(1000, marker);
    return image;
}

// One fixed day and minute; the tests vary only the second and millisecond, the part of the name
// after 14-46.
QDateTime at(int second, int millisecond = 0) {
    return QDateTime(QDate(2026, 12, 16), QTime(14, 46, second, millisecond));
}

QStringList names(const QStringList &paths) {
    QStringList result;
    for (const QString &path : paths)
        result << QFileInfo(path).fileName();
    return result;
}

// A file that gives no image yields a default one, so the callers can compare at once.
CloneImage loaded(const QString &path) {
    const LoadedImage image = LoadImageFile(path);
    return image.image.value_or(CloneImage());
}
}  // namespace

class TestBackupStore : public QObject {
    Q_OBJECT
private slots:
    void keepsTimestampedCopiesNewestFirst();
    void anIdenticalCopyInARowIsNotKept();
    void aDownloadOfTheUploadedImageIsKept();
    void onlyTheNewestAreKept();
    void sameMillisecondGetsNumbers();
    void clockSetBackKeepsTheNewCopy();
    void strayNamesChangeNothing();
    void otherFilesAreLeftAlone();
    void unwritableFolderIsReportedAndChangesNothing();
    void limitFromTheSettingsFile_data();
    void limitFromTheSettingsFile();
};

void TestBackupStore::keepsTimestampedCopiesNewestFirst() {
    QTemporaryDir dir;
    // The folder does not exist yet, so keep has to create it. Milliseconds are padded to three
    // digits in the name: 1 s 5 ms becomes 01-005.
    const BackupStore store(dir.filePath("backups"), 50);
    QVERIFY(store.keep(imageWith(1), "download", at(1, 5)).ok());
    QVERIFY(store.keep(imageWith(2), "upload", at(2)).ok());
    QCOMPARE(names(store.files()), (QStringList{"2026-12-16_14-46-02-000_upload.eep",
                                                "2026-12-16_14-46-01-005_download.eep"}));
    QVERIFY(loaded(store.files().first()) == imageWith(2));
}

void TestBackupStore::anIdenticalCopyInARowIsNotKept() {
    QTemporaryDir dir;
    const BackupStore store(dir.path(), 50);
    QVERIFY(store.keep(imageWith(1), "download", at(1)).ok());
    // ok() is true although no file is added: skipping a repeat is a success. Only the newest copy
    // counts for the comparison, so image 1 at second 4, after image 2, is kept again, which makes
    // 3 files.
    QVERIFY(store.keep(imageWith(1), "upload", at(2)).ok());
    QCOMPARE(store.files().size(), 1);
    QVERIFY(store.keep(imageWith(2), "download", at(3)).ok());
    QVERIFY(store.keep(imageWith(1), "upload", at(4)).ok());
    QCOMPARE(store.files().size(), 3);
}

// Downloaded to check an upload, the radio's memory is news even when it is
// the image just uploaded: the next upload's preview compares with it.
void TestBackupStore::aDownloadOfTheUploadedImageIsKept() {
    QTemporaryDir dir;
    const BackupStore store(dir.path(), 50);
    QVERIFY(store.keep(imageWith(1), "upload", at(1)).ok());
    QVERIFY(store.keep(imageWith(1), "download", at(2)).ok());
    QCOMPARE(names(store.files()), (QStringList{"2026-12-16_14-46-02-000_download.eep",
                                                "2026-12-16_14-46-01-000_upload.eep"}));
    // Now the newest copy is a download of image 1, so neither another download nor an upload of
    // it adds a file, and the count stays 2.
    QVERIFY(store.keep(imageWith(1), "download", at(3)).ok());
    QVERIFY(store.keep(imageWith(1), "upload", at(4)).ok());
    QCOMPARE(store.files().size(), 2);
}

void TestBackupStore::onlyTheNewestAreKept() {
    QTemporaryDir dir;
    const BackupStore store(dir.path(), 3);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(store.keep(imageWith(quint8(i)), "download", at(i)).ok());
    // Seconds 1 and 2 are pruned, leaving images 5, 4 and 3, so the last one listed is 3.
    const QStringList kept = store.files();
    QCOMPARE(kept.size(), 3);
    QVERIFY(loaded(kept.last()) == imageWith(3));
    // A limit of 0 adds nothing and prunes nothing: the copies already there stay, and keep still
    // reports success.
    QVERIFY(BackupStore(dir.path(), 0).keep(imageWith(9), "download", at(9)).ok());
    QCOMPARE(store.files(), kept);
}

// Two copies in one millisecond used to share a name, the second replacing
// the first.
void TestBackupStore::sameMillisecondGetsNumbers() {
    QTemporaryDir dir;
    const BackupStore store(dir.path(), 50);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(store.keep(imageWith(quint8(i)), "download", at(30)).ok());
    // Numbers are given per time and label, so the upload takes none. In the list the number
    // counts before the label: -3 and -2 come ahead of the upload, though that was written last.
    QVERIFY(store.keep(imageWith(4), "upload", at(30)).ok());
    QCOMPARE(names(store.files()),
             (QStringList{
                 "2026-12-16_14-46-30-000_download-3.eep", "2026-12-16_14-46-30-000_download-2.eep",
                 "2026-12-16_14-46-30-000_upload.eep", "2026-12-16_14-46-30-000_download.eep"}));
    QVERIFY(loaded(store.files()[0]) == imageWith(3));
    QVERIFY(loaded(store.files()[3]) == imageWith(1));
}

// Named by its own time, the copy made after the clock went back sorts
// before the others, and still is not the one pruned.
void TestBackupStore::clockSetBackKeepsTheNewCopy() {
    QTemporaryDir dir;
    const BackupStore store(dir.path(), 2);
    QVERIFY(store.keep(imageWith(1), "download", at(30)).ok());
    QVERIFY(store.keep(imageWith(2), "download", at(40)).ok());
    // That makes three copies for a limit of two, and the one at second 30 goes, not the new one
    // at second 10.
    QVERIFY(store.keep(imageWith(3), "download", at(10)).ok());
    QCOMPARE(names(store.files()), (QStringList{"2026-12-16_14-46-40-000_download.eep",
                                                "2026-12-16_14-46-10-000_download.eep"}));
    QVERIFY(loaded(store.files().last()) == imageWith(3));
}

// Files whose names look like copies but hold no real time, or a time far
// ahead, used to make every later copy take one and the same name.
void TestBackupStore::strayNamesChangeNothing() {
    QTemporaryDir dir;
    // Day 99 is no date, so the first is left out of the list; the second is a valid date and
    // heads it; the third already has the name the first copy would take, which therefore gets -2.
    // All three hold image 9, so a replaced file would show.
    const QStringList strays{"2026-12-99_14-46-00-000_download.eep",
                             "9999-12-31_23-59-59-999_download.eep",
                             "2026-12-16_14-46-01-000_download.eep"};
    for (const QString &stray : strays)
        QVERIFY(SaveImageFile(dir.filePath(stray), imageWith(9)).ok());
    const BackupStore store(dir.path(), 50);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(store.keep(imageWith(quint8(i)), "download", at(i)).ok());
    QCOMPARE(names(store.files()),
             (QStringList{
                 "9999-12-31_23-59-59-999_download.eep", "2026-12-16_14-46-03-000_download.eep",
                 "2026-12-16_14-46-02-000_download.eep", "2026-12-16_14-46-01-000_download-2.eep",
                 "2026-12-16_14-46-01-000_download.eep"}));
    for (const QString &stray : strays)
        QVERIFY(loaded(dir.filePath(stray)) == imageWith(9));
    QVERIFY(loaded(store.files()[1]) == imageWith(3));
    QVERIFY(loaded(store.files()[3]) == imageWith(1));
}

void TestBackupStore::otherFilesAreLeftAlone() {
    QTemporaryDir dir;
    // Shares the extension but not the name pattern of a copy, so it must be neither listed nor
    // pruned under the limit of 1.
    QFile mine(dir.filePath("my radio.eep"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.close();
    const BackupStore store(dir.path(), 1);
    QVERIFY(store.keep(imageWith(1), "download", at(1)).ok());
    QVERIFY(store.keep(imageWith(2), "download", at(2)).ok());
    QCOMPARE(store.files().size(), 1);
    QVERIFY(mine.exists());
}

void TestBackupStore::unwritableFolderIsReportedAndChangesNothing() {
    QTemporaryDir dir;
    // A plain file stands where the parent folder would be, so the backup folder cannot be
    // created, whatever rights the user has.
    QFile blocker(dir.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BackupStore store(dir.filePath("file/backups"), 50);
    const FileResult result = store.keep(imageWith(1), "download", at(1));
    QVERIFY(!result.ok());
    QVERIFY(BackupFailureText(store, result).startsWith("Backup failed: " + store.folder()));
    QVERIFY(store.files().isEmpty());
}

void TestBackupStore::limitFromTheSettingsFile_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("noted");
    // A missing file or key gives 50 without a note; the note is for a Keep that is there but
    // holds no plain number, an empty one included.
    QTest::newRow("no file") << QByteArray() << 50 << false;
    QTest::newRow("no Keep") << QByteArray("[Main]\nPort=1\n") << 50 << false;
    QTest::newRow("7") << QByteArray("[Main]\nPort=1\n[Backup]\nKeep=7\n") << 7 << false;
    QTest::newRow("0: none kept") << QByteArray("[Backup]\nKeep=0\n") << 0 << false;
    QTest::newRow("leading zeros") << QByteArray("[Backup]\nKeep=007\n") << 7 << false;
    // Digits too large for an int are capped at its maximum, not refused.
    QTest::newRow("past any int") << QByteArray("[Backup]\nKeep=99999999999\n")
                                  << std::numeric_limits<int>::max() << false;
    // Each of these used to read as 0 and turn the backups off unseen.
    QTest::newRow("-5") << QByteArray("[Backup]\nKeep=-5\n") << 50 << true;
    QTest::newRow("abc") << QByteArray("[Backup]\nKeep=abc\n") << 50 << true;
    QTest::newRow("+4") << QByteArray("[Backup]\nKeep=+4\n") << 50 << true;
    QTest::newRow("empty") << QByteArray("[Backup]\nKeep=\n") << 50 << true;
    QTest::newRow("4 copies") << QByteArray("[Backup]\nKeep=4 copies\n") << 50 << true;
}

void TestBackupStore::limitFromTheSettingsFile() {
    QFETCH(QByteArray, settings);
    QFETCH(int, copies);
    QFETCH(bool, noted);
    QTemporaryDir dir;
    const QString ini = dir.filePath("QX2480.INI");
    // Empty settings leave the file unwritten, which makes the row for a missing one.
    if (!settings.isEmpty()) {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    const BackupLimit limit = ReadBackupLimit(ini);
    QCOMPARE(limit.copies, copies);
    if (noted) {
        // Takes all after the first equals sign, which is Keep's own because the noted rows have
        // no other key: -5 gives "Keep=-5 is no number: 50 backups kept".
        const QString value = QString::fromUtf8(settings).section('=', 1).trimmed();
        QCOMPARE(limit.note, "Keep=" + value + " is no number: 50 backups kept");
    } else {
        QCOMPARE(limit.note, QString());
    }
}

QTEST_GUILESS_MAIN(TestBackupStore)
#include "tst_backup_store.moc"
