#include "app/backup_store.h"
#include "image/image_file.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
CloneImage imageWith(quint8 marker) {
    CloneImage image;
    image.setByte(1000, marker);
    return image;
}

QDateTime at(int second, int millisecond = 0) {
    return QDateTime(QDate(2026, 12, 16), QTime(14, 46, second, millisecond));
}

QStringList names(const QStringList &paths) {
    QStringList result;
    for (const QString &path : paths)
        result << QFileInfo(path).fileName();
    return result;
}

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
    void onlyTheNewestAreKept();
    void sameMillisecondOrClockSetBack();
    void otherFilesAreLeftAlone();
    void unwritableFolderIsReportedAndChangesNothing();
    void limitFromTheSettingsFile();
};

void TestBackupStore::keepsTimestampedCopiesNewestFirst() {
    QTemporaryDir dir;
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
    QVERIFY(store.keep(imageWith(1), "upload", at(2)).ok());
    QCOMPARE(store.files().size(), 1);
    QVERIFY(store.keep(imageWith(2), "download", at(3)).ok());
    QVERIFY(store.keep(imageWith(1), "upload", at(4)).ok());
    QCOMPARE(store.files().size(), 3);
}

void TestBackupStore::onlyTheNewestAreKept() {
    QTemporaryDir dir;
    const BackupStore store(dir.path(), 3);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(store.keep(imageWith(quint8(i)), "download", at(i)).ok());
    const QStringList kept = store.files();
    QCOMPARE(kept.size(), 3);
    QVERIFY(loaded(kept.last()) == imageWith(3));
    QVERIFY(BackupStore(dir.path(), 0).keep(imageWith(9), "download", at(9)).ok());
    QCOMPARE(store.files(), kept);
}

void TestBackupStore::sameMillisecondOrClockSetBack() {
    QTemporaryDir dir;
    const BackupStore store(dir.path(), 50);
    QVERIFY(store.keep(imageWith(1), "upload", at(30)).ok());
    QVERIFY(store.keep(imageWith(2), "download", at(30)).ok());
    QVERIFY(store.keep(imageWith(3), "download", at(10)).ok());
    QCOMPARE(names(store.files()), (QStringList{"2026-12-16_14-46-30-002_download.eep",
                                                "2026-12-16_14-46-30-001_download.eep",
                                                "2026-12-16_14-46-30-000_upload.eep"}));
    QVERIFY(loaded(store.files().first()) == imageWith(3));
}

void TestBackupStore::otherFilesAreLeftAlone() {
    QTemporaryDir dir;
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
    QFile blocker(dir.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BackupStore store(dir.filePath("file/backups"), 50);
    const FileResult result = store.keep(imageWith(1), "download", at(1));
    QVERIFY(!result.ok());
    QVERIFY(BackupFailureText(store, result).startsWith("Backup failed: " + store.folder()));
    QVERIFY(store.files().isEmpty());
}

void TestBackupStore::limitFromTheSettingsFile() {
    QTemporaryDir dir;
    const QString ini = dir.filePath("QX2480.INI");
    QCOMPARE(ReadBackupLimit(ini), 50);
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Main]\nPort=1\n[Backup]\nKeep=7\n");
    file.close();
    QCOMPARE(ReadBackupLimit(ini), 7);
}

QTEST_GUILESS_MAIN(TestBackupStore)
#include "tst_backup_store.moc"
