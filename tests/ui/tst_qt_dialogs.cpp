/*
 * Runs the file dialogs and the message box behind QtDialogs for real and checks what comes back
 * to the caller. Each call under test blocks in the dialog's own event loop, so a test first
 * queues a zero timer that plays the user from inside that loop, and only then makes the call. The
 * player notes what the dialog showed in variables of the test, which compares them once the call
 * has returned. Each file row works in a fresh temporary folder.
 */
#include "ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {
// Plays the user on the file dialog once it is up: types `name` (unless
// null) and accepts, or cancels. What the dialog was asked to do is noted.
struct FileDialogUser {
    // Null leaves the name the dialog was given; the preset rows rely on this to get that name
    // back.
    QString name;
    bool accept = true;
    QString shownFolder;

    void actWhenShown() {
        // The timer fires on a coming turn of the event loop, perhaps before the dialog is up; the
        // step then queues itself again until a file dialog is the active modal widget. The object
        // must outlive the wait, since the lambda holds `this`.
        QTimer::singleShot(0, qApp, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                actWhenShown();
                return;
            }
            shownFolder = dialog->directory().absolutePath();
            if (!name.isNull())
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            if (accept)
                static_cast<QDialog *>(dialog)->accept();  // as the Open or Save button does
            else
                dialog->reject();
        });
    }
};
}  // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void fileDialogs_data();
    void fileDialogs();
    void messageKeepsItsTextAndExplainsBelow();
};

void TestQtDialogs::fileDialogs_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    // Empty stands for a cancelled dialog, from which an empty path is expected.
    QTest::addColumn<QString>("chosen");
    QTest::newRow("save: the suffix is added") << true << ""
                                               << "copy" << true << "copy.eep";
    QTest::newRow("save: a typed suffix stays") << true << ""
                                                << "copy.bin" << true << "copy.bin";
    QTest::newRow("save: preset file") << true << "radio.eep" << QString() << true << "radio.eep";
    QTest::newRow("open: preset file") << false << "radio.eep" << QString() << true << "radio.eep";
    QTest::newRow("open: cancelled") << false << "radio.eep" << QString() << false << "";
}

void TestQtDialogs::fileDialogs() {
    QFETCH(bool, save);
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("radio.eep")));
    // Opening for writing creates the empty file, which gives the open rows something to choose.
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    // Over an existing file, a save asks first; these rows choose new files.
    if (save && !preset.isEmpty())
        QVERIFY(existing.remove());

    QtDialogs dialogs;
    const Dialogs::FileRequest request{
        QStringLiteral("File Save"), QStringLiteral("EEPROM File(*.eep)"),
        preset.isEmpty() ? QString() : dir.filePath(preset), dir.path(), QStringLiteral("eep")};
    FileDialogUser user;
    user.name = typed;
    user.accept = accept;
    user.actWhenShown();
    const QString path = save ? dialogs.saveFileName(request) : dialogs.openFileName(request);
    QCOMPARE(user.shownFolder, QDir(dir.path()).absolutePath());
    QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
}

// The catalogue's text stays the box's text; the explanation is a line of
// its own under it.
void TestQtDialogs::messageKeepsItsTextAndExplainsBelow() {
    QtDialogs dialogs;
    QString text;
    QString informative;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        informative = box->informativeText();
        // The click ends the box's loop, so both texts are read before it; message() then returns
        // with the answer.
        box->button(QMessageBox::Ok)->click();
    });
    const int answer =
        dialogs.message("QX_2480", "Data Send Error", Dialogs::Buttons::Ok,
                        Dialogs::Icon::Exclamation, "The upload was cancelled at data block 3.");
    QCOMPARE(answer, int(Dialogs::Ok));
    QCOMPARE(text, QStringLiteral("Data Send Error"));
    QCOMPARE(informative, QStringLiteral("The upload was cancelled at data block 3."));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"
