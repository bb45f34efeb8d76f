#include "ui/backup_list_dialog.h"
#include "ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {
// Plays the user on the file dialog once it is up: types `name` (unless
// null) and accepts, or cancels. What the dialog was asked to do is noted.
struct FileDialogUser {
    QString name;
    bool accept = true;
    QString shownFolder;

    void actWhenShown() {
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
    void backupList();
};

void TestQtDialogs::fileDialogs_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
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
        box->button(QMessageBox::Ok)->click();
    });
    const int answer =
        dialogs.message("QX_2480", "Data Send Error", Dialogs::Buttons::Ok,
                        Dialogs::Icon::Exclamation, "The upload was cancelled at data block 3.");
    QCOMPARE(answer, int(Dialogs::Ok));
    QCOMPARE(text, QStringLiteral("Data Send Error"));
    QCOMPARE(informative, QStringLiteral("The upload was cancelled at data block 3."));
}

// Every copy with its full time, purpose and differences; the newest that
// opens comes first; Enter opens the selected one, "Other File..." what
// the file dialog gives.
void TestQtDialogs::backupList() {
    const QDateTime time(QDate(2026, 12, 16), QTime(14, 46, 53, 123));
    QList<BackupListing> backups = {
        {"/b/broken.eep", time.addDays(1), QString(), false, -1},
        {"/b/2026-12-16_14-46-53-123_upload.eep", time, "upload", true, 3},
        {"/b/2026-12-15_09-00-00-000_download.eep", time.addDays(-1), "download", true, 0},
        {"/b/one.eep", time.addDays(-2), QString(), true, 1},
    };
    const QStringList ways = {"Enter", "second row", "other file", "cancel"};
    for (const QString &way : ways) {
        QString asked;
        BackupListDialog dialog("/b", backups, [&asked] {
            asked = QStringLiteral("asked");
            return QStringLiteral("/elsewhere/radio.eep");
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTreeWidget *list = dialog.list();
        QCOMPARE(list->topLevelItemCount(), 4);
        const auto row = [list](int index) {
            QStringList texts;
            for (int column = 0; column < 4; ++column)
                texts << list->topLevelItem(index)->text(column);
            return texts.join(QLatin1Char('|'));
        };
        QCOMPARE(row(0), QStringLiteral("2026-12-17 14:46:53||not an image file|broken.eep"));
        QCOMPARE(row(1), QStringLiteral("2026-12-16 14:46:53|Upload|3 differences|"
                                        "2026-12-16_14-46-53-123_upload.eep"));
        QCOMPARE(row(2), QStringLiteral("2026-12-15 14:46:53|Download|same as in hand|"
                                        "2026-12-15_09-00-00-000_download.eep"));
        QCOMPARE(row(3), QStringLiteral("2026-12-14 14:46:53||1 difference|one.eep"));
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        auto *open = dialog.findChild<QPushButton *>(QStringLiteral("cmdOpenBackup"));
        if (way == QLatin1String("Enter")) {
            QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.chosenPath(), backups[1].path);
        } else if (way == QLatin1String("second row")) {
            // The file that is no image cannot be chosen.
            list->setCurrentItem(list->topLevelItem(0));
            QVERIFY(list->currentItem() != list->topLevelItem(0));
            list->setCurrentItem(list->topLevelItem(2));
            QVERIFY(open->isEnabled());
            open->click();
            QCOMPARE(dialog.chosenPath(), backups[2].path);
        } else if (way == QLatin1String("other file")) {
            dialog.findChild<QPushButton *>(QStringLiteral("cmdOtherFile"))->click();
            QCOMPARE(asked, QStringLiteral("asked"));
            QCOMPARE(dialog.chosenPath(), QStringLiteral("/elsewhere/radio.eep"));
        } else {
            QTest::keyClick(list, Qt::Key_Escape);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(dialog.chosenPath().isEmpty());
        }
        QVERIFY(!dialog.isVisible());
    }
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"
