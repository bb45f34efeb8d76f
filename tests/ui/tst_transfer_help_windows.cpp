/*
 * Drives the port chooser, the question dialog, the cable test and a whole upload through their
 * widgets, found by object name. Ports are made-up details handed to PortDialog by a callback, or
 * a simulator whose port is put into AppState before a menu action is triggered. EditorFixture
 * supplies the state, the main window and scripted dialogs: answers are queued in them before the
 * action that asks, and what they recorded is compared afterwards. A click that runs the cable
 * test returns when it is over, so whatever must happen meanwhile is set on a timer first.
 */
#include "app/app_state.h"
#include "app/backup_store.h"
#include "editor_fixture.h"
#include "image/upload_fixup.h"
#include "link/clone_stream.h"
#include "scripted_dialogs.h"
#include "simulated_radio.h"
#include "text/image_diff.h"
#include "ui/main_window.h"
#include "ui/port_dialog.h"
#include "ui/question_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString kSimulator = QStringLiteral(QX2480_SIM);

SerialPortDetails prolific() {
    return {"ttyUSB0", "/dev/ttyUSB0",  "USB-Serial Controller", "Prolific Technology Inc.",
            "A1B2",    quint16(0x067B), quint16(0x2303)};
}

// A port with no USB ids and no descriptions: its row in the list is a name and three empty cells,
// `ttyS0|||`.
SerialPortDetails builtIn() {
    return {"ttyS0", "/dev/ttyS0", QString(), QString(), QString(), std::nullopt, std::nullopt};
}

SerialPortDetails ch340() {
    return {"ttyUSB3", "/dev/ttyUSB3",  "USB2.0-Serial", QString(),
            QString(), quint16(0x1A86), quint16(0x7523)};
}

// One string for each row, its cells joined by `|`, so that empty cells still count and a whole
// list compares in one step.
QStringList rowTexts(const QTreeWidget *list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << item->text(column);
        rows << cells.join('|');
    }
    return rows;
}

// Null when no descendant has both this name and the type T; questionWithLines() uses that to show
// that a box is absent.
template <typename T>
T *child(QWidget *window, const char *name) {
    return window->findChild<T *>(QLatin1String(name));
}

// Top-level widgets include hidden ones, hence the test for visibility. Null means not on screen,
// whether hidden or gone.
QWidget *visibleWindow(const char *name) {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

// The user who clicks OK in the upload dialog as soon as it shows.
void pressOkWhenUploadShows() {
    // The upload is started by a call that the test waits in, so the click has to come from a
    // timer set beforehand. It looks every 20 ms, does nothing until the window is visible, and
    // goes away after clicking. Its parent is qApp because it must outlive this function.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        if (QWidget *gauge = visibleWindow("frmGaugeU")) {
            child<QPushButton>(gauge, "cmdOK")->click();
            poll->deleteLater();
        }
    });
    poll->start(20);
}
}  // namespace

class TestTransferHelpWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void portListShowsAdapters();
    void findMyCable();
    void questionWithLines();
    void testCableFromTheRadioMenu_data();
    void testCableFromTheRadioMenu();
    void testCableOnAPortThatIsGone();
    void cancelStopsTheCableTest();
    void uploadWithPreviewAndCheck();

private:
    QTemporaryDir m_dir;
};

void TestTransferHelpWindows::initTestCase() {
    // In test mode QStandardPaths gives out folders set apart for tests, so code that asks it for
    // a place keeps off the user's own data. It has to be on before a test asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
}

void TestTransferHelpWindows::portListShowsAdapters() {
    PortDialog dialog({"QX_2480", "Serial port device:", "/dev/ttyUSB0", [] {
                           return QList<SerialPortDetails>{builtIn(), prolific()};
                       }});
    auto *list = child<QTreeWidget>(&dialog, "lstPorts");
    QCOMPARE(rowTexts(list), (QStringList{"ttyS0|||",
                                          "ttyUSB0|USB-Serial Controller (Prolific "
                                          "Technology Inc.)|067B:2303|A1B2"}));
    // The port in use is chosen, with its chip's advice.
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    QVERIFY(child<QLabel>(&dialog, "lblAdvice")->text().startsWith("Prolific PL2303: "));
    QCOMPARE(dialog.device(), QStringLiteral("/dev/ttyUSB0"));

    // After a row is chosen device() gives the port's short name, while a typed device comes back
    // with the spaces around it trimmed. A port without USB ids gets no advice.
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(child<QLabel>(&dialog, "lblAdvice")->text(), QString());
    QCOMPARE(dialog.device(), QStringLiteral("ttyS0"));
    child<QLineEdit>(&dialog, "txtDevice")->setText(" /dev/rfcomm0 ");
    QCOMPARE(dialog.device(), QStringLiteral("/dev/rfcomm0"));

    // A port in use that the system does not list keeps its name.
    PortDialog unlisted({"QX_2480", "Serial port device:", "/dev/pts/7", [] {
                             return QList<SerialPortDetails>{builtIn(), prolific()};
                         }});
    QCOMPARE(child<QTreeWidget>(&unlisted, "lstPorts")->currentItem(), nullptr);
    QCOMPARE(unlisted.device(), QStringLiteral("/dev/pts/7"));
}

// Unplug, Next, plug in: the port that appeared is chosen.
void TestTransferHelpWindows::findMyCable() {
    QList<SerialPortDetails> ports{builtIn(), prolific()};
    // The callback reads `ports` by reference, so assigning to that list later is how the test
    // pulls and plugs the cable.
    PortDialog dialog({"QX_2480", "Serial port device:", QString(), [&ports] { return ports; }});
    auto *find = child<QPushButton>(&dialog, "cmdFindCable");
    auto *status = child<QLabel>(&dialog, "lblFindCable");
    auto *timer = child<QTimer>(&dialog, "tmrFindCable");
    find->click();
    QVERIFY(status->text().startsWith("Unplug the clone cable"));
    QCOMPARE(find->text(), QStringLiteral("&Next"));
    QVERIFY(!timer->isActive());

    ports = {builtIn()};  // the user pulls the plug
    find->click();
    QVERIFY(status->text().startsWith("Now plug the cable in again"));
    QVERIFY(timer->isActive());
    // Emitting the signal by name runs one poll at once, without waiting for the timer's interval.
    // The list is still the one seen at Next, so the search goes on.
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(timer->isActive());  // nothing new yet

    ports = {ch340(), builtIn()};  // plugged into another socket: another name
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(!timer->isActive());
    // The cable is the port missing from the list taken at Next: {ttyS0} against {ttyUSB3, ttyS0}
    // leaves ttyUSB3. Neither the old name nor the old chip is needed, as a CH340 appears here
    // where a PL2303 was pulled.
    QCOMPARE(dialog.device(), QStringLiteral("ttyUSB3"));
    QCOMPARE(child<QTreeWidget>(&dialog, "lstPorts")->currentItem()->text(0),
             QStringLiteral("ttyUSB3"));
    QCOMPARE(status->text(), QStringLiteral("Found the cable on ttyUSB3: USB2.0-Serial, USB "
                                            "1A86:7523."));
    QVERIFY(child<QLabel>(&dialog, "lblAdvice")->text().startsWith("WCH CH340: "));
}

void TestTransferHelpWindows::questionWithLines() {
    QuestionDialog dialog("Upload", "Compared with the download of ...", {"a -> b", "c -> d"},
                          {"&Upload", "Cancel"});
    QCOMPARE(child<QPlainTextEdit>(&dialog, "txtLines")->toPlainText(),
             QStringLiteral("a -> b\nc -> d"));
    QVERIFY(child<QPushButton>(&dialog, "cmdAnswer0")->isDefault());
    // -1 means that no button was pressed yet; afterwards the answer is the pressed button's
    // index, counted from 0 in the order the labels were given.
    QCOMPARE(dialog.answer(), -1);
    child<QPushButton>(&dialog, "cmdAnswer1")->click();
    QCOMPARE(dialog.answer(), 1);

    QuestionDialog plain("Check the Radio", "Check?", {}, {"&Check the Radio", "Not Now"});
    QVERIFY(!child<QPlainTextEdit>(&plain, "txtLines"));
    child<QPushButton>(&plain, "cmdAnswer0")->click();
    QCOMPARE(plain.answer(), 0);
}

void TestTransferHelpWindows::testCableFromTheRadioMenu_data() {
    QTest::addColumn<QStringList>("cable");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("good cable") << QStringList{} << "The cable echoes correctly";
    QTest::newRow("dead port") << QStringList{"--no-echo"} << "Nothing comes back.";
}

void TestTransferHelpWindows::testCableFromTheRadioMenu() {
    QFETCH(QStringList, cable);
    QFETCH(QString, verdict);
    EditorFixture editor;
    AppState &state = editor.state;
    ScriptedDialogs &dialogs = editor.dialogs;
    MainWindow &window = *editor.window;
    window.show();
    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start(QStringList{"cable"} + cable, 9600));
    window.findChild<QAction *>("mnuRadioTestCable")->trigger();
    QWidget *test = visibleWindow("frmCableTest");
    QVERIFY(test);
    QVERIFY(child<QLabel>(test, "lblSteps")->text().contains(state.portName()));
    child<QPushButton>(test, "cmdStart")->click();
    // The verdict can be read straight away because click() returns only when the test on the port
    // has ended.
    QVERIFY2(child<QLabel>(test, "lblVerdict")->text().startsWith(verdict),
             qPrintable(child<QLabel>(test, "lblVerdict")->text()));
    QVERIFY(window.isEnabled());
    QCOMPARE(radio.finish(), 0);
    QVERIFY(dialogs.shown.isEmpty());
    child<QPushButton>(test, "cmdCancel")->click();  // closes it
    QVERIFY(!visibleWindow("frmCableTest"));
}

void TestTransferHelpWindows::testCableOnAPortThatIsGone() {
    EditorFixture editor;
    AppState &state = editor.state;
    ScriptedDialogs &dialogs = editor.dialogs;
    MainWindow &window = *editor.window;
    // A path in the temporary folder that no test creates serves as the port that is gone.
    const QString device = m_dir.filePath("ttyUSB0");
    state.setPort(1, device);
    window.findChild<QAction *>("mnuRadioTestCable")->trigger();
    QWidget *test = visibleWindow("frmCableTest");
    // A transfer takes the port and the window with it; no test meanwhile.
    state.setMainWindowEnabled(false);
    QVERIFY(!test->isEnabled());
    state.setMainWindowEnabled(true);
    // The missing port makes Start ask for another, and this is the name the scripted dialog will
    // give. That click only takes the new port over; the verdict label then invites another click.
    dialogs.typedTexts.enqueue("ttyUSB5");
    child<QPushButton>(test, "cmdStart")->click();
    QCOMPARE(dialogs.texts(), QStringList{"The port " + device +
                                          " is not there: the cable's adapter may be unplugged. "
                                          "Plug it in, or choose the port it has now."});
    QCOMPARE(state.portName(), QStringLiteral("ttyUSB5"));
    QVERIFY(child<QLabel>(test, "lblSteps")->text().contains(" ttyUSB5 "));
    QCOMPARE(child<QLabel>(test, "lblVerdict")->text(),
             QStringLiteral("Click Start to test the cable on the port chosen."));
    test->close();
}

void TestTransferHelpWindows::cancelStopsTheCableTest() {
    EditorFixture editor;
    AppState &state = editor.state;
    MainWindow &window = *editor.window;
    SimulatedRadio radio(kSimulator);
    state.setPort(1, radio.start({"cable", "--no-echo"}, 9600));
    window.findChild<QAction *>("mnuRadioTestCable")->trigger();
    QWidget *test = visibleWindow("frmCableTest");
    // Set before the click, which does not return until the cable test stops. While it runs the
    // main window is disabled but the test window is not, or the user could not reach Cancel.
    QTimer::singleShot(20, test, [test] {
        QVERIFY(test->isEnabled());
        QVERIFY(!test->parentWidget()->isEnabled());
        test->close();  // the close box acts as Cancel while the test runs
    });
    child<QPushButton>(test, "cmdStart")->click();
    QCOMPARE(child<QLabel>(test, "lblVerdict")->text(), QStringLiteral("Cancelled"));
    // The first close only stopped the test, so the window is still there; the close at the end,
    // with no test running, is the one meant to shut it.
    QVERIFY(visibleWindow("frmCableTest"));
    QVERIFY(window.isEnabled());
    QCOMPARE(radio.finish(), 0);
    test->close();
}

// Edit, upload: the preview lists the edit against the download backup;
// after the upload the radio is checked and holds what was sent.
void TestTransferHelpWindows::uploadWithPreviewAndCheck() {
    QDir(BackupStore::defaultFolder()).removeRecursively();
    EditorFixture editor;
    AppState &state = editor.state;
    ScriptedDialogs &dialogs = editor.dialogs;
    MainWindow &window = *editor.window;
    window.show();
    // What the last download brought from the radio.
    CloneImage downloaded = PatternImage(21);
    // Applying the upload's fix-up before the image is backed up and loaded leaves the one edit as
    // the difference to preview, and the upload itself then has nothing further to alter.
    PrepareUpload(downloaded);
    QVERIFY(BackupStore(BackupStore::defaultFolder(), 50).keep(downloaded, "download").ok());
    state.document().replace(downloaded);
    state.document().setImagePresent(true);
    state.EnableImageCommands();

    state.document().edit(
        "Edit", [](CloneImage &image) { image.setByte(3000, 0x42); },
        ImageDocument::MarkChanged::Yes);
    const CloneImage edited = state.image();
    SimulatedRadio receiver(kSimulator);
    state.setPort(1, receiver.start({"receive", m_dir.filePath("got.eep"), "--send-back"}));
    // Each answer is a button index, queued in the order the two questions will be asked.
    dialogs.askAnswers << 0 << 0;  // Upload, then Check the Radio
    pressOkWhenUploadShows();
    window.findChild<QAction *>("mnuRadioSend")->trigger();
    QCOMPARE(receiver.finish(), 0);

    QCOMPARE(dialogs.questions.size(), 2);
    QCOMPARE(dialogs.questions[0].title, QStringLiteral("Upload"));
    QVERIFY(dialogs.questions[0].text.startsWith("Compared with the download of "));
    QCOMPARE(dialogs.questions[0].lines, ImageDifferences(downloaded, edited));
    QVERIFY(!dialogs.questions[0].lines.isEmpty());
    QCOMPARE(dialogs.questions[1].title, QStringLiteral("Check the Radio"));
    QCOMPARE(dialogs.texts(), QStringList{"Data Send Completed"});
    QCOMPARE(dialogs.reports.size(), 1);
    QCOMPARE(dialogs.reports[0].summary,
             QStringLiteral("The radio holds exactly what was uploaded."));
    QVERIFY(state.image() == edited);  // the fix-up leaves nothing to change here
    QVERIFY(window.isEnabled());
    // The check is the newest download: the next preview compares with it.
    const QStringList kept = BackupStore(BackupStore::defaultFolder(), 50).files();
    QVERIFY(kept.value(0).endsWith("_download.eep"));
    QVERIFY(kept.value(1).endsWith("_upload.eep"));
}

QTEST_MAIN(TestTransferHelpWindows)
#include "tst_transfer_help_windows.moc"
