/*
 * Tests the transfer dialog on its own and then under the download and upload commands, with a
 * simulated radio at the other end of the port and scripted answers in place of message boxes. A
 * command does not return until its transfer is over, so a test that acts on the dialog first
 * schedules the action on a timer and then calls the command. The action runs in the event loop
 * under the command, and what it finds is checked afterwards. The last tests take the same path
 * from the main window's Radio menu, including the serial trace.
 */
#include "app/app_state.h"
#include "app/ini_file.h"
#include "app/settings.h"
#include "app/transfer_commands.h"
#include "editor_fixture.h"
#include "file_size_limit.h"
#include "link/clone_stream.h"
#include "scripted_dialogs.h"
#include "simulated_radio.h"
#include "test_files.h"
#include "ui/gauge_dialog.h"
#include "ui/main_window.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using Direction = GaugeDialog::Direction;

namespace {
const QString kSimulator = QStringLiteral(QX2480_SIM);

// The instruction lines and the status line share one object name and differ in their index
// property, which counts from 1. A label without the property reads as 0 and so is not mistaken
// for a line. The result is null when no label has the index.
QLabel *messageLabel(QWidget *dialog, int index) {
    for (QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("lblMessage"))) {
        if (label->property("index").toInt() == index)
            return label;
    }
    return nullptr;
}

// The dialog has the main window as its parent but is still a top-level widget, so it can be found
// here without a pointer from the command. Hidden dialogs are skipped, which lets the tests see
// after a transfer that the dialog is gone.
GaugeDialog *openGauge(const QString &name) {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<GaugeDialog *>(widget);
    }
    return nullptr;
}

// Plays the user on the open transfer dialog once the event loop runs.
void actOnGauge(const QString &name, int afterMs, std::function<void(GaugeDialog *)> act) {
    // The name and the action are copied into the lambda because this function returns before the
    // timer fires. If no such dialog is visible at that moment the action is skipped without a
    // failure, so the caller has to check a flag set by the action or the outcome of the transfer.
    QTimer::singleShot(afterMs, qApp, [name, act] {
        if (GaugeDialog *dialog = openGauge(name))
            act(dialog);
    });
}

void clickButton(GaugeDialog *dialog, const char *name) {
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
}

// The editor as the main window will run it: the window follows the
// state's enabled flag and each transfer gets a fresh dialog over it.
struct Editor {
    QWidget mainWindow;
    AppState state;
    ScriptedDialogs dialogs;
    CommLink link;

    Editor() {
        QObject::connect(&state, &AppState::mainWindowEnabledChanged, &mainWindow,
                         &QWidget::setEnabled);
        mainWindow.resize(600, 400);
        mainWindow.show();
    }
    // The command calls the factory when it wants its dialog. The factory keeps a pointer to this
    // Editor and hands its link and window to the dialog, so it must not be used after the Editor
    // is gone.
    GaugeFactory gauges(Direction direction) {
        return [this, direction] {
            return std::make_unique<GaugeDialog>(direction, link, &mainWindow);
        };
    }
};
}  // namespace

class TestGaugeDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void widerFontWidensWhatSpansTheDialog_data();
    void widerFontWidensWhatSpansTheDialog();
    void buttonsOnlySetFlags();
    void downloadThroughTheDialog();
    void uploadStartsWithOk();
    void cancelWhileDownloadWaits_data();
    void cancelWhileDownloadWaits();
    void cancelBeforeOkNeverOpensPort();
    void radioCommandsOfTheMainWindow();
    void serialTraceFromTheRadioMenu();
    void serialTraceCutShortIsTold();

private:
    // Lives as long as the test object, so files left by one test are still there for the next.
    // Output that gets checked needs a file name of its own.
    QTemporaryDir m_dir;
    QString m_radioFile;
    CloneImage m_radio = PatternImage(77);
};

void TestGaugeDialogs::initTestCase() {
    m_radioFile = m_dir.filePath("radio.eep");
    QVERIFY(WriteImage(m_radioFile, m_radio));
}

void TestGaugeDialogs::layout_data() {
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("frameCaption");
    QTest::addColumn<QStringList>("steps");
    // In twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel, so 3540 are 236
    // pixels and 3840 are 256; the upload dialog is taller because it has one more instruction.
    QTest::addColumn<int>("clientHeight");
    const QString step1 = "1.Turn on QX-2480M while pressing the [REV] and [TONE] keys.";
    const QString step2 = "2.Insert the Clone Cable into the DATA jack of QX-2480M.";
    QTest::newRow("download")
        << Direction::Download << "frmGaugeD"
        << "Download"
        << "Reading Data from QX-2480M."
        << QStringList{step1, step2, "3.Press the QX-2480M [TONE] key; download will start."}
        << 3540;
    QTest::newRow("upload") << Direction::Upload << "frmGaugeU"
                            << "Upload"
                            << "Sending Data to QX-2480M."
                            << QStringList{step1, step2, "3.Press the QX-2480M [REV] key.",
                                           "4.Click the [OK] button; upload will start."}
                            << 3840;
}

void TestGaugeDialogs::layout() {
    QFETCH(Direction, direction);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, frameCaption);
    QFETCH(QStringList, steps);
    QFETCH(int, clientHeight);
    CommLink link;
    GaugeDialog dialog(direction, link);
    QCOMPARE(dialog.objectName(), name);
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(dialog.font().pointSize(), 9);
    const double pixelsPerTwip = dialog.logicalDpiX() / 1440.0;
    // The drawn width, grown only where the installed font needs more room.
    QVERIFY(dialog.width() >= qRound(7005 * pixelsPerTwip));
    QCOMPARE(dialog.height(), qRound(clientHeight * dialog.logicalDpiY() / 1440.0));

    auto *frame = dialog.findChild<QGroupBox *>(QStringLiteral("frameMsg"));
    QVERIFY(frame);
    QCOMPARE(frame->title(), frameCaption);
    for (int i = 0; i < steps.size(); ++i) {
        QLabel *label = messageLabel(&dialog, i + 1);
        QVERIFY(label);
        QCOMPARE(label->text(), steps[i]);
        QCOMPARE(label->parentWidget(), frame);
        QCOMPARE(label->x(), qRound(240 * pixelsPerTwip));
        QVERIFY2(label->width() >= label->sizeHint().width(), "the instruction is cut");
        QVERIFY(label->geometry().right() < frame->width());
        QVERIFY(frame->geometry().right() < dialog.width());
    }
    // The status line takes the index after the last instruction: 4 for download, 5 for upload. It
    // starts empty and sits on the dialog itself, outside the frame.
    QLabel *status = messageLabel(&dialog, int(steps.size()) + 1);
    QVERIFY(status);
    QCOMPARE(status->text(), QString());
    QCOMPARE(status->parentWidget(), &dialog);
    QCOMPARE(dialog.findChild<QPushButton *>("cmdCancel")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(dialog.findChild<QPushButton *>("cmdOK") != nullptr, direction == Direction::Upload);

    dialog.SetBarStatus(247, 0);
    dialog.SetBarValue(119);
    dialog.SetBarValue(120);
    dialog.SetGaugeMessage(int(steps.size()) + 1, "busy");
    dialog.SetGaugeTitle("Other");
    auto *bar = dialog.findChild<QProgressBar *>("prbAccess");
    QCOMPARE(bar->maximum(), 247);
    // The bar takes the latest value a moment later, not in the middle of a
    // block exchange.
    QCOMPARE(bar->value(), 0);
    QTRY_COMPARE(bar->value(), 120);
    QCOMPARE(status->text(), QStringLiteral("busy"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Other"));
}

void TestGaugeDialogs::widerFontWidensWhatSpansTheDialog_data() {
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QStringList>("tabOrder");
    QTest::addColumn<QList<int>>("buttonLefts");  // in twips, as drawn
    QTest::newRow("download") << Direction::Download << QStringList{"cmdCancel"}
                              << QList<int>{2760};
    QTest::newRow("upload") << Direction::Upload << QStringList{"cmdOK", "cmdCancel"}
                            << QList<int>{1320, 3480};
}

// An instruction in a wider font widens the dialog; the frame, the status
// line and the bar widen with it and the buttons move by half (an odd pixel
// goes to their left), so nothing
// stops short of the new edge or sits off the middle. Tab goes left to right.
void TestGaugeDialogs::widerFontWidensWhatSpansTheDialog() {
    QFETCH(Direction, direction);
    QFETCH(QStringList, tabOrder);
    QFETCH(QList<int>, buttonLefts);
    CommLink link;
    GaugeDialog dialog(direction, link);
    QFont wider = dialog.font();
    wider.setPointSize(wider.pointSize() + 4);
    // The sizes are read straight after this call with no event loop in between, so the dialog has
    // to lay itself out again before setFont returns.
    dialog.setFont(wider);
    const auto pixels = [&dialog](int twips) { return TwipsToPixels(twips, dialog.logicalDpiX()); };
    // What the font added to the drawn width; the widgets that span the dialog must grow by
    // exactly this much. With 0 the checks below would prove nothing about widening, so that is
    // ruled out first.
    const int extra = dialog.width() - pixels(7005);
    QVERIFY(extra > 0);

    auto *frame = dialog.findChild<QGroupBox *>(QStringLiteral("frameMsg"));
    // The margin to the right of the frame stays as drawn: 467 - 8 - 449 = 10 pixels at 96 dots
    // per inch.
    QCOMPARE(dialog.width() - frame->x() - frame->width(),
             pixels(7005) - pixels(120) - pixels(6735));
    int widest = 0;
    for (QLabel *step : frame->findChildren<QLabel *>()) {
        QVERIFY2(step->width() >= step->sizeHint().width(), "the instruction is cut");
        widest = qMax(widest, step->geometry().right());
    }
    // The widest instruction keeps its drawn distance from the frame's edge, 449 - 16 - 417 = 16
    // pixels at 96 dots per inch. The 1 comes off because right() is the last pixel inside the
    // label, not the first one after it.
    QCOMPARE(frame->width() - widest - 1, pixels(6735) - pixels(240) - pixels(6255));
    // The lines are numbered from 1 without gaps, so the number of labels is also the index of the
    // last one, the status line.
    const int lines = dialog.findChildren<QLabel *>(QStringLiteral("lblMessage")).size();
    QCOMPARE(messageLabel(&dialog, lines)->width(), pixels(6255) + extra);
    QCOMPARE(dialog.findChild<QProgressBar *>("prbAccess")->width(), pixels(6255) + extra);

    QStringList tabbed;
    // The focus chain is a ring that leads back to the dialog, which ends the loop. Widgets in it
    // that Tab does not stop at are left out.
    for (QWidget *widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            tabbed.append(widget->objectName());
    }
    QCOMPARE(tabbed, tabOrder);
    for (int i = 0; i < tabOrder.size(); ++i) {
        auto *button = dialog.findChild<QPushButton *>(tabOrder[i]);
        // Half of the extra width, rounded up: 7 extra pixels move a button by 4, and so do 8.
        QCOMPARE(button->x(), pixels(buttonLefts[i]) + (extra + 1) / 2);
    }
}

// The dialog does not run the transfer: its buttons set flags on the link for the transfer to act
// on. No transfer runs here, so the flags can be read one after the other and nothing else closes
// the dialog.
void TestGaugeDialogs::buttonsOnlySetFlags() {
    CommLink link;
    GaugeDialog dialog(Direction::Upload, link);
    dialog.showGauge();
    clickButton(&dialog, "cmdOK");
    QVERIFY(link.startFlag());
    QVERIFY(!link.cancelFlag());

    link.enableRecvTimer();
    clickButton(&dialog, "cmdCancel");
    QVERIFY(link.cancelFlag() && link.cancelPressedFlag());
    QVERIFY(!link.recvTimer()->isActive());
    QVERIFY(dialog.isVisible());  // the transfer closes it

    // The close box and Esc must do the same as the Cancel button and leave the dialog open. The
    // lambdas are wrapped in std::function because each has a type of its own and the list needs a
    // single one.
    for (auto user :
         {std::function<void()>([&dialog] { dialog.close(); }),
          std::function<void()>([&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); })}) {
        // Without this the flags left by the round before would satisfy the check.
        link.clearTransferFlags();
        user();
        QVERIFY(link.cancelFlag() && link.cancelPressedFlag());
        QVERIFY(dialog.isVisible());
    }
    dialog.closeGauge();
    QVERIFY(!dialog.isVisible());
}

void TestGaugeDialogs::downloadThroughTheDialog() {
    Editor editor;
    SimulatedRadio radio(kSimulator);
    // Paced, so the transfer lasts long enough for the bar to be redrawn.
    editor.state.setPort(1, radio.start({"send", m_radioFile}, 1000000));
    bool dialogUsable = false;
    bool mainWindowDisabled = false;
    QString status;
    // Look at the dialog halfway through the data blocks.
    actOnGauge("frmGaugeD", 0, [&](GaugeDialog *dialog) {
        auto *bar = dialog->findChild<QProgressBar *>("prbAccess");
        // This lambda outlives the callback around it, so it needs its own copy of the dialog
        // pointer. What it holds by reference are locals of the test, which stay alive while
        // DownloadCommand runs. With the dialog as context, the connection ends when the dialog is
        // destroyed.
        QObject::connect(bar, &QProgressBar::valueChanged, dialog, [&, dialog](int value) {
            // The bar may skip values, so the first one from 100 up is taken, and a filled status
            // marks the sample as done.
            if (value < 100 || !status.isNull())
                return;
            dialogUsable =
                dialog->isVisible() && dialog->findChild<QPushButton *>("cmdCancel")->isEnabled();
            mainWindowDisabled = !editor.mainWindow.isEnabled();
            status = messageLabel(dialog, 4)->text();
        });
    });
    QCOMPARE(DownloadCommand(editor.state, editor.dialogs, editor.link,
                             editor.gauges(Direction::Download)),
             TransferOutcome::Completed);
    QVERIFY(dialogUsable);
    QVERIFY(mainWindowDisabled);
    QCOMPARE(status, QStringLiteral("Now...Reading Data from QX-2480M"));
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(editor.dialogs.texts(), QStringList{"Data Receive Completed"});
    QCOMPARE(editor.state.image().bytes(224, 7936), m_radio.bytes(224, 7936));
    QVERIFY(editor.state.document().imagePresent());
    QVERIFY(editor.mainWindow.isEnabled());
    QVERIFY(!openGauge("frmGaugeD"));
}

void TestGaugeDialogs::uploadStartsWithOk() {
    Editor editor;
    const QString received = m_dir.filePath("received.eep");
    SimulatedRadio radio(kSimulator);
    editor.state.setPort(1, radio.start({"receive", received}));
    editor.state.document().replace(m_radio);
    bool waitedForOk = false;
    // The pause gives the command time to go ahead if it did not wait for OK; an empty status line
    // and a closed port then show that it is waiting. The dialog is a child of the disabled main
    // window, so its own enabled state is checked as well.
    actOnGauge("frmGaugeU", 150, [&](GaugeDialog *dialog) {
        waitedForOk = messageLabel(dialog, 5)->text().isEmpty() && !editor.link.isOpen() &&
                      !editor.mainWindow.isEnabled() && dialog->isEnabled();
        clickButton(dialog, "cmdOK");
    });
    QVERIFY(
        UploadCommand(editor.state, editor.dialogs, editor.link, editor.gauges(Direction::Upload)));
    QVERIFY(waitedForOk);
    QCOMPARE(radio.finish(), 0);
    QCOMPARE(editor.dialogs.texts(), QStringList{"Data Send Completed"});
    QVERIFY(ReadImage(received));
    QVERIFY(editor.mainWindow.isEnabled());
    QVERIFY(!openGauge("frmGaugeU"));
}

void TestGaugeDialogs::cancelWhileDownloadWaits_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("close box") << true;
}

void TestGaugeDialogs::cancelWhileDownloadWaits() {
    QFETCH(bool, closeBox);
    Editor editor;
    SimulatedRadio radio(kSimulator);  // receiving: it never sends
    editor.state.setPort(1, radio.start({"receive", m_dir.filePath("unused.eep")}));
    const CloneImage before = PatternImage(1);
    // A cancelled download must leave this image as it was and must not report an image as
    // present.
    editor.state.document().replace(before);
    actOnGauge("frmGaugeD", 150, [closeBox](GaugeDialog *dialog) {
        if (closeBox)
            dialog->close();
        else
            clickButton(dialog, "cmdCancel");
    });
    QCOMPARE(DownloadCommand(editor.state, editor.dialogs, editor.link,
                             editor.gauges(Direction::Download)),
             TransferOutcome::Cancelled);
    QCOMPARE(editor.dialogs.texts(), QStringList{});
    QVERIFY(editor.state.image() == before);
    QVERIFY(!editor.state.document().imagePresent());
    QVERIFY(editor.mainWindow.isEnabled());
    QVERIFY(!editor.link.isOpen());
    QVERIFY(!openGauge("frmGaugeD"));
}

void TestGaugeDialogs::cancelBeforeOkNeverOpensPort() {
    Editor editor;
    editor.state.document().replace(m_radio);
    // Opening this port would show "Communication Port Error".
    editor.state.setPort(1, m_dir.filePath("no-such-port"));
    actOnGauge("frmGaugeU", 100, [](GaugeDialog *dialog) { clickButton(dialog, "cmdCancel"); });
    QVERIFY(!UploadCommand(editor.state, editor.dialogs, editor.link,
                           editor.gauges(Direction::Upload)));
    // A text in this list would mean that the port was tried before OK.
    QCOMPARE(editor.dialogs.texts(), QStringList{});
    QVERIFY(!openGauge("frmGaugeU"));
}

// As a new user tries it: the simulated radio's device under Other Port...,
// Radio > Download, then Radio > Upload to a receiving radio.
void TestGaugeDialogs::radioCommandsOfTheMainWindow() {
    EditorFixture editor;
    AppState &state = editor.state;
    ScriptedDialogs &dialogs = editor.dialogs;
    MainWindow &window = *editor.window;
    window.show();
    const auto trigger = [&window](const char *name) {
        window.findChild<QAction *>(QLatin1String(name))->trigger();
    };
    QVERIFY(window.findChild<QTimer *>("tmrRecvCheck"));

    // Cancelled while it waits for the radio: no box, but the status bar says
    // what became of it.
    SimulatedRadio silent(kSimulator);
    // Other Port asks for its text while the trigger runs, so the simulated device's path is
    // queued beforehand. Each simulated radio gives its own path, which is why the port is chosen
    // again before each transfer.
    dialogs.typedTexts.enqueue(silent.start({"receive", m_dir.filePath("unused.eep")}));
    trigger("mnuRadioOtherPort");
    actOnGauge("frmGaugeD", 150, [](GaugeDialog *dialog) { clickButton(dialog, "cmdCancel"); });
    trigger("mnuRadioGet");
    QCOMPARE(dialogs.texts(), QStringList{});
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Download cancelled; the image is unchanged."));

    SimulatedRadio sender(kSimulator);
    dialogs.typedTexts.enqueue(sender.start({"send", m_radioFile}));
    trigger("mnuRadioOtherPort");
    trigger("mnuRadioGet");
    QCOMPARE(sender.finish(), 0);
    QCOMPARE(dialogs.texts(), QStringList{"Data Receive Completed"});
    QCOMPARE(state.image().bytes(224, 7936), m_radio.bytes(224, 7936));
    QVERIFY(state.document().imagePresent());
    QVERIFY(window.findChild<QAction *>("mnuRadioSend")->isEnabled());
    QVERIFY(window.isEnabled());

    const QString received = m_dir.filePath("uploaded.eep");
    SimulatedRadio receiver(kSimulator);
    dialogs.typedTexts.enqueue(receiver.start({"receive", received}));
    trigger("mnuRadioOtherPort");
    actOnGauge("frmGaugeU", 50, [](GaugeDialog *dialog) { clickButton(dialog, "cmdOK"); });
    dialogs.askAnswers.enqueue(0);  // Upload, after what it changes against the download
    trigger("mnuRadioSend");
    QCOMPARE(receiver.finish(), 0);
    QCOMPARE(dialogs.questions.value(0).title, QStringLiteral("Upload"));
    QCOMPARE(dialogs.texts().last(), QStringLiteral("Data Send Completed"));
    const std::optional<CloneImage> inRadio = ReadImage(received);
    QVERIFY(inRadio);
    // The image in the editor came from the sending radio, so this closes a round trip: what was
    // downloaded is what the receiving radio got.
    QCOMPARE(inRadio->bytes(224, 7936), state.image().bytes(224, 7936));
    QVERIFY(window.isEnabled());
}

// Radio > Serial trace: off at first; switching it on asks where the trace
// goes; the transfers then add their bytes to it; the choice is kept.
void TestGaugeDialogs::serialTraceFromTheRadioMenu() {
    const QString settings = m_dir.filePath("TRACE.INI");
    const QString tracePath = m_dir.filePath("cable.txt");
    AppState state;
    ScriptedDialogs dialogs;
    {
        // The inner scope destroys this window before its trace is read and before a second window
        // starts from the same settings file. The state and the dialogs are declared outside
        // because both windows use them.
        MainWindow window(state, dialogs, settings);
        auto *item = window.findChild<QAction *>("mnuRadioSerialTrace");
        QVERIFY(item && item->isCheckable() && !item->isChecked());
        QCOMPARE(item->text(), QStringLiteral("Serial &trace"));
        QCOMPARE(window.findChild<QMenu *>("mnuRadio")->actions().last(), item);

        // No file name is queued, which the scripted dialog reports as a cancel. Triggering a
        // checkable item ticks it, so the window has to take the tick off again.
        item->trigger();  // the file dialog cancelled
        QVERIFY(!item->isChecked());
        QCOMPARE(dialogs.fileRequests.last().presetPath, DefaultTracePath());
        dialogs.fileNames.enqueue(tracePath);
        item->trigger();
        QVERIFY(item->isChecked());

        SimulatedRadio sender(kSimulator);
        dialogs.typedTexts.enqueue(sender.start({"send", m_radioFile}));
        window.findChild<QAction *>("mnuRadioOtherPort")->trigger();
        window.findChild<QAction *>("mnuRadioGet")->trigger();
        QCOMPARE(sender.finish(), 0);
        QCOMPARE(dialogs.texts(), QStringList{"Data Receive Completed"});
    }
    QFile trace(tracePath);
    QVERIFY(trace.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(trace.readAll()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.value(0).startsWith("# "));
    QCOMPARE(lines.filter(" TX 06").size(), 250);

    MainWindow restarted(state, dialogs, settings);
    QVERIFY(restarted.findChild<QAction *>("mnuRadioSerialTrace")->isChecked());
    QCOMPARE(IniFile(settings).value("Main", "TRACE_FILE"), std::optional<QString>(tracePath));
    // Switching the trace off reaches the settings file at once, without the window being closed.
    restarted.findChild<QAction *>("mnuRadioSerialTrace")->trigger();
    QCOMPARE(IniFile(settings).value("Main", "SERIAL_TRACE"), std::optional<QString>("0"));
}

// A full disk cuts the trace, not the download: the image arrives and the
// status bar tells that the trace is incomplete.
void TestGaugeDialogs::serialTraceCutShortIsTold() {
    const QString settings = m_dir.filePath("CUT.INI");
    const QString tracePath = m_dir.filePath("cut-trace.txt");
    // With the settings prepared in the file, the trace is on when the window starts and no file
    // dialog is needed. Keeping no backups leaves the trace as the file that meets the limit set
    // below.
    IniFile ini(settings);
    ini.setValue("Main", "SERIAL_TRACE", "1");
    ini.setValue("Main", "TRACE_FILE", tracePath);
    ini.setValue("Backup", "Keep", "0");
    QVERIFY(ini.save());
    AppState state;
    ScriptedDialogs dialogs;
    MainWindow window(state, dialogs, settings);
    SimulatedRadio sender(kSimulator);
    dialogs.typedTexts.enqueue(sender.start({"send", m_radioFile}));
    window.findChild<QAction *>("mnuRadioOtherPort")->trigger();
    {
        // The limit object lives for the download alone and is gone before the checks. The trace
        // of a whole download is longer than 4096 bytes, so its writing stops partway.
        const FileSizeLimit full(4096);
        window.findChild<QAction *>("mnuRadioGet")->trigger();
    }
    QCOMPARE(sender.finish(), 0);
    QCOMPARE(dialogs.texts(), QStringList{"Data Receive Completed"});
    QCOMPARE(state.image().bytes(224, 7936), m_radio.bytes(224, 7936));
    QCOMPARE(window.statusBar()->currentMessage(),
             "Serial trace failed: " + tracePath + ": File too large");
}

// The macro supplies a main() with the QApplication that widgets need. The class with Q_OBJECT is
// declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestGaugeDialogs)
#include "tst_gauge_dialogs.moc"
