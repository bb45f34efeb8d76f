/*
 * Checks that a lock file keeps the editor to one running instance, and that a lock left by a
 * killed process does not block the next start. The tests launch the built editor as a child
 * process, wait for its lock file to appear, and then challenge it with a second process or with
 * SingleInstance objects in the test itself.
 */
#include "app/single_instance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real editor, on the offscreen platform and with its own
// runtime folder, so that the lock it takes is this test's alone.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void secondEditorEndsAtOnce();
    void lockOfACrashedEditorIsTakenOver();

private:
    void start(QProcess &editor);
    QString lockPath() const { return m_runtime.filePath(QStringLiteral("qx2480-editor.lock")); }

    QTemporaryDir m_runtime;
};

void TestSingleInstance::initTestCase() {
    QVERIFY(m_runtime.isValid());
}

// Returns once the process runs, which may be before the lock exists, so a caller that needs the
// lock waits for the file itself.
void TestSingleInstance::start(QProcess &editor) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(QX_EDITOR_PATH), {});
    QVERIFY(editor.waitForStarted());
}

void TestSingleInstance::secondEditorEndsAtOnce() {
    QProcess first;
    start(first);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockPath()), 20000);

    QProcess second;
    start(second);
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    QVERIFY(first.waitForFinished());
}

void TestSingleInstance::lockOfACrashedEditorIsTakenOver() {
    QProcess crashed;
    start(crashed);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockPath()), 20000);
    crashed.kill();  // no chance to remove its lock
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFile::exists(lockPath()));

    // `next` stays alive while `another` tries, so the refusal comes from a lock held by a live
    // process, this one.
    SingleInstance next(lockPath());
    QVERIFY(next.tryLock());
    SingleInstance another(lockPath());
    QVERIFY(!another.tryLock());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
