/*
 * Drives the common settings, DTMF and memory divide dialogs and compares what they show, refuse
 * and write to the image. Each test starts an Editor on the fixture image, opens a dialog by its
 * menu action or toolbar button and finds controls by object name and index. Helpers then click,
 * type, paste and slide with simulated events, so focus rules and key filters take part. OK writes
 * to the shared document, where the tests look for bytes, undo steps and the changed mark; Cancel
 * must leave all three alone. The last test feeds the same inputs to the command line tool and
 * compares the two images.
 */
#include "access_keys.h"
#include "app/app_state.h"
#include "cli_run.h"
#include "editor_fixture.h"
#include "image/channel_records.h"
#include "image/dtmf_codec.h"
#include "image/image_file_format.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "scripted_dialogs.h"
#include "ui/channel_list_window.h"
#include "ui/edit_selected_dialog.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The common settings, DTMF and memory divide dialogs as a user drives them:
// from the menu and the toolbar, by mouse and keyboard.

namespace {
// Offset of the first DTMF memory in the image; memory n starts 16 * n bytes further on.
constexpr int kDtmfArea = 7584;

// Split 120/120 with every channel record different; a radio with VHF wide
// receive, so that AM Control shows; some settings away from 0; DTMF
// memories 1 and 2 hold digits, the others nothing.
CloneImage fixture(bool vhfWide = true) {
    CloneImage image;
    // The quotient grows by one every 26 bytes, which shifts the pattern from one record to the
    // next. Offset 800 gives 30 + 800 = 830, stored as 62 in a byte. The range ends before the
    // DTMF memories and starts behind the split at 256 and the CW ID at 352, so it overwrites
    // neither.
    for (int offset = 800; offset < 7560; ++offset)
        image.setByte(offset, quint8(offset / 26 + offset));
    SetMemoryDivide(image, 120, 120);
    // This byte decides whether the Common dialog shows AM Control; the tests without wide receive
    // pass false.
    image.setByte(37, vhfWide ? 0x04 : 0x00);
    SetApo(image, 3);
    SetTotTime(image, 10);
    // Keys count from 0, so this sets P2. The settings here differ from 0 so that a control that
    // was not loaded from the image can be told from one that was.
    SetProgramKey(image, 1, 4);
    SetCwIdSend(image, 1);
    SetCwIdText(image, "AB12");
    SetDimmer(image, 5);
    SetRfSql(image, Band::Uhf, 2);
    SetArs(image, Band::Vhf, 1);
    SetAmControl(image, 2);
    // An empty text is written to the other memories explicitly, since a new image need not hold
    // the bytes that stand for an empty memory.
    for (int memory = 0; memory < kDtmfMemories; ++memory)
        SetDtmfMemory(image, memory < 2 ? "123AEF" : "", memory);
    return image;
}

// Comparing its result with -1 makes a failed test print the offset of the first differing byte,
// which a plain comparison of two images would not.
int firstDifference(const CloneImage &a, const CloneImage &b) {
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        if (a.byte(offset) != b.byte(offset))
            return offset;
    }
    return -1;
}

// A started editor holding an image, its main window active.
struct Editor : EditorFixture {
    // The default argument is evaluated per call, so each Editor gets a fresh image and a test can
    // compare with a new fixture() afterwards.
    explicit Editor(const CloneImage &image = fixture()) : EditorFixture(image) {}

    // The open window of that name; a closed one waits for its deletion,
    // hidden.
    QMdiSubWindow *child(const QString &name) const {
        // Right after a close and a reopen two windows can carry the same name. Taking the visible
        // one keeps a test from driving the closed dialog.
        for (QMdiSubWindow *child : window->findChildren<QMdiSubWindow *>(name)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }
    bool isOpen(const QString &name) const { return child(name) != nullptr; }
    // Returns null if the action was refused or disabled, because no visible window of that name
    // exists then.
    QMdiSubWindow *open(const QString &command, const QString &name) {
        action(command)->trigger();
        return child(name);
    }
};

// Several controls may share one object name and differ in their "index" property, as the two
// cmbRFSQL do for VHF and UHF. With index -1 a control without the property is wanted; otherwise
// the property has to be there and match, so index 0 does not pick up a control that has none.
template <typename T = QWidget>
T *control(QWidget *window, const QString &name, int index = -1) {
    for (T *found : window->findChildren<T *>(name)) {
        const QVariant property = found->property("index");
        if (index < 0 ? !property.isValid() : property.isValid() && property.toInt() == index)
            return found;
    }
    // The warning names the control, which the failure in the caller often cannot do.
    qWarning("no control %s(%d)", qPrintable(name), index);
    return nullptr;
}

QLineEdit *box(QWidget *window, const QString &name, int index = -1) {
    return control<QLineEdit>(window, name, index);
}

// Clicks near the left edge rather than in the centre: a check box answers on its box and text,
// and the centre of a wide one may lie beyond both. A QVERIFY in a helper leaves just the helper,
// and the test that called it goes on.
void click(QAbstractButton *button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Brings the tab that holds `widget` to the front with a click on the tab.
void showTabOf(QWidget *widget) {
    // Climbs from the widget to the window. The page is held by a stack inside the tab widget, so
    // parents of other kinds are passed over. In a dialog without tabs nothing happens, which lets
    // the slider helper serve Memory Divide too.
    for (QWidget *parent = widget; parent; parent = parent->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(parent);
        if (!tabs)
            continue;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(widget)) {
                QTabBar *bar = tabs->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
                QCOMPARE(tabs->currentIndex(), tab);
            }
        }
    }
}

// A user clicks the list open, moves to the item and takes it with Enter.
void pick(QComboBox *combo, const QString &text) {
    QVERIFY(combo);
    showTabOf(combo);
    // findText gives -1 for a text that is not in the list, and the message then names both the
    // list and the text.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(combo->objectName() + QStringLiteral(" has no ") + text));
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *view = combo->view();
    // The open list is a window of its own. Keys sent before it is on the screen could be lost.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // The list may close a little after the key, so this waits for it instead of looking once.
    QTRY_VERIFY(!view->window()->isVisible());
}

// A user tabs into the box, types over its text and tabs on.
void enter(QLineEdit *edit, const QString &text) {
    QVERIFY(edit);
    // Focus by Tab selects the whole text of a line edit, so what is typed replaces it. With any
    // other reason the text could be added to the old one.
    edit->setFocus(Qt::TabFocusReason);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    // Leaving the box is part of the input: the Memory Divide box checks its count at that moment.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Home, then Page Up and the arrow key up to the position.
void slideTo(QSlider *slider, int position) {
    QVERIFY(slider);
    showTabOf(slider);
    QTest::keyClick(slider, Qt::Key_Home);
    // A page is taken only if it does not pass the goal, and single steps do the rest. With pages
    // of 10 and a start at 1, the goal 200 takes 19 pages to 191 and then nine steps. Both loops
    // end at once if the goal is below the minimum, and the comparison at the end reports it.
    while (slider->value() + slider->pageStep() <= position)
        QTest::keyClick(slider, Qt::Key_PageUp);
    while (slider->value() < position)
        QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), position);
}

// Replaces the box's whole text by a paste.
void paste(QLineEdit *edit, const QString &text) {
    // Ctrl+A makes the paste replace the old text whatever was selected before. The text goes
    // through the application's clipboard, so what was there is lost.
    edit->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// One NAME=VALUE as qx2480-cli set common takes it, done in the dialog.
void applyCommon(QWidget *dialog, const QString &assignment) {
    // Maps a setting name of the command line to the control that holds it. The index is -1 for a
    // control that exists once, 0 or 1 for VHF or UHF, and 0 to 3 for the keys P1 to P4. A setting
    // added to the tool needs an entry here before a test can use it.
    static const QHash<QString, QPair<QString, int>> kControls = {
        {"apo", {"cmbComAPO", -1}},
        {"display-mode", {"cmbComDspMode", -1}},
        {"dtmf-delay", {"cmbComDTMFDly", -1}},
        {"dtmf-speed", {"cmbComDTMFSp", -1}},
        {"tx-lock-mode", {"cmbComTlkMode", -1}},
        {"mic-select", {"cmbComMicSel", -1}},
        {"mute", {"cmbComMute", -1}},
        {"speaker", {"cmbComSpeacker", -1}},
        {"tot", {"cmbComTOT", -1}},
        {"lock-mode", {"chkComLkMode", -1}},
        {"vfo-tracking", {"chkComVFOTrack", -1}},
        {"beep", {"chkComBeep", -1}},
        {"cw-id", {"chkCWID", -1}},
        {"cw-id-text", {"txtCWID", -1}},
        {"p1", {"cmbComPKey", 0}},
        {"p2", {"cmbComPKey", 1}},
        {"p3", {"cmbComPKey", 2}},
        {"p4", {"cmbComPKey", 3}},
        {"dimmer", {"sldComDim", -1}},
        {"vhf-rf-sql", {"cmbRFSQL", 0}},
        {"uhf-rf-sql", {"cmbRFSQL", 1}},
        {"vhf-scan-mode", {"cmbScanMode", 0}},
        {"uhf-scan-mode", {"cmbScanMode", 1}},
        {"vhf-dcs-reverse", {"cmbDCSRev", 0}},
        {"uhf-dcs-reverse", {"cmbDCSRev", 1}},
        {"am-control", {"cmbAMControl", -1}},
        {"vhf-ars", {"chkARS", 0}},
        {"uhf-ars", {"chkARS", 1}},
        {"vhf-tx-narrow", {"chkTxNarrow", 0}},
        {"uhf-tx-narrow", {"chkTxNarrow", 1}},
    };
    const QString name = assignment.section('=', 0, 0);
    // Takes everything behind the first equals sign, so a value may contain further ones. An empty
    // value is possible too.
    const QString value = assignment.section('=', 1);
    QVERIFY2(kControls.contains(name), qPrintable(name));
    const auto [controlName, index] = kControls.value(name);
    // The prefix of the control name selects the way of entering the value: a list takes its item
    // text, a check box 0 or 1, a box typed text. What is left is the dimmer slider.
    if (controlName.startsWith(QLatin1String("cmb"))) {
        pick(control<QComboBox>(dialog, controlName, index), value);
    } else if (controlName.startsWith(QLatin1String("chk"))) {
        auto *check = control<QCheckBox>(dialog, controlName, index);
        showTabOf(check);
        // A click toggles, so it is sent only when the box is not yet in the wanted state. Any
        // value but 1 counts as off.
        if (check->isChecked() != (value == QLatin1String("1")))
            click(check);
    } else if (controlName.startsWith(QLatin1String("txt"))) {
        showTabOf(box(dialog, controlName));
        enter(box(dialog, controlName), value);
    } else {
        const int level = value.toInt();
        // The slider runs from brightest to darkest while the codes start with the darkest: code 0
        // is position 7 and codes 1 to 7 are positions 0 to 6. Level 3, for example, goes to
        // position 2.
        slideTo(control<QSlider>(dialog, controlName), level == 0 ? 7 : level - 1);
    }
}

// Every named control lies wholly inside the widget that holds it (a
// control on a tab, inside the page shown), and its text fits in it.
void verifyNothingClipped(QMdiSubWindow *dialog) {
    // Null in the dialogs without tabs, where each control is measured against its parent alone.
    auto *tabs = dialog->findChild<QTabWidget *>();
    for (QWidget *widget : dialog->widget()->findChildren<QWidget *>()) {
        // Limits the check to the dialog's own controls. Qt's inner parts, such as the view of a
        // list, carry other names or none.
        static const QRegularExpression kNamed(QStringLiteral("^(txt|cmb|chk|lbl|sld|fra|cmd)"));
        if (!kNamed.match(widget->objectName()).hasMatch())
            continue;
        QWidget *parent = widget->parentWidget();
        QRect room = parent->rect();
        // A page that has not been shown may not have its final size yet, so the size of the page
        // in front is used for the controls of all pages.
        if (tabs && tabs->indexOf(parent) >= 0)
            room = QRect(QPoint(0, 0), tabs->currentWidget()->size());
        QVERIFY2(room.contains(widget->geometry()),
                 qPrintable(widget->objectName() + QStringLiteral(" is clipped")));
        // Only these kinds need their full hint as width. A line edit scrolls a text that is too
        // long for it.
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QCheckBox *>(widget) ||
            qobject_cast<QComboBox *>(widget))
            QVERIFY2(widget->sizeHint().width() <= widget->width(),
                     qPrintable(widget->objectName() + QStringLiteral(" cuts its text")));
    }
}
}  // namespace

// Each private slot is one test and starts its own Editor or dialog, so no state passes from one
// to the next and the order does not matter.
class TestDialogWindows : public QObject {
    Q_OBJECT
private slots:
    void dialogsAsDrawn_data();
    void dialogsAsDrawn();
    void settingsDialogsLockTheBandViews();
    void dtmfDialogLocksNothing();
    void commonControls();
    void commonLoadsTheImage();
    void cwIdBox();
    void dimmerSlider_data();
    void dimmerSlider();
    void amControlOnlyWithWideReceive();
    void dtmfBoxes();
    void divideSliderAndBoxes();
    void divideRefusesAnInvalidSplit();
    void okMarksChangedAndCancelStoresNothing_data();
    void okMarksChangedAndCancelStoresNothing();
    void enterAndEscAnswerForOkAndCancel_data();
    void enterAndEscAnswerForOkAndCancel();
    void editSelectedAnswersEnterAndEsc();
    void accessKeysReachEveryControl_data();
    void accessKeysReachEveryControl();
    void commonTabsTurnWithCtrlKeys();
    void sameBytesAsTheCommandLine_data();
    void sameBytesAsTheCommandLine();
};

// One row per dialog: its menu action, its toolbar button, the object name and caption of the
// window, and the names of its OK and Cancel buttons. The names have to match the code of the
// dialogs letter for letter.
void TestDialogWindows::dialogsAsDrawn_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Common") << "mnuViewCommon"
                            << "tlbkeyCommon"
                            << "frmCommon"
                            << "Common"
                            << "cmdComOk"
                            << "cmdComCanncel";
    QTest::newRow("DTMF") << "mnuViewDTMF"
                          << "tlbkeyDTMF"
                          << "frmDTMF"
                          << "DTMF"
                          << "cmdOk"
                          << "cmdCancel";
    QTest::newRow("Memory Divide") << "mnuViewDevide"
                                   << "tlbkeyDevide"
                                   << "frmMemoryDevide"
                                   << "Memory Divide"
                                   << "cmdDevOk"
                                   << "cmdDevCancel";
}

void TestDialogWindows::dialogsAsDrawn() {
    QFETCH(QString, command);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    Editor editor;
    // Earlier edits to undo and redo, which wait while the dialog is open.
    for (int apo : {4, 5}) {
        editor.state.document().edit(
            QStringLiteral("Edit Common"), [apo](CloneImage &image) { SetApo(image, apo); },
            ImageDocument::MarkChanged::No);
    }
    editor.state.document().undoStack()->undo();
    const CloneImage before = editor.state.image();
    // Adds two bools: 2 means that both Undo and Redo are enabled, 0 that neither is, and 1 would
    // match no expectation.
    const auto undoRedoEnabled = [&editor] {
        return editor.action("mnuEditUndo")->isEnabled() +
               editor.action("mnuEditRedo")->isEnabled();
    };
    QCOMPARE(undoRedoEnabled(), 2);
    // The toolbar button opens the dialog here and the menu action is used further down, so both
    // ways in are covered.
    editor.button(key)->click();
    QMdiSubWindow *dialog = editor.child(name);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(undoRedoEnabled(), 0);
    QCOMPARE(dialog->windowTitle(), caption);
    // Equal limits make the size fixed, which goes with the missing minimise and maximise buttons.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->font().family(), CourierNewFont().family());
    QCOMPARE(control<QPushButton>(dialog, ok)->text(), QStringLiteral("OK"));
    QCOMPARE(control<QPushButton>(dialog, cancel)->text(), QStringLiteral("Cancel"));
    verifyNothingClipped(dialog);

    // The menu item brings the open dialog to the front.
    editor.action(command)->trigger();
    QCOMPARE(editor.window->mdiArea()->activeSubWindow(), dialog);
    // Counts hidden windows as well, so a second dialog that was made and put away would be found.
    QCOMPARE(editor.window->findChildren<QMdiSubWindow *>(name).size(), 1);

    // The close box stores nothing and gives the flag and the lock back.
    dialog->close();
    QVERIFY(!editor.state.isOpen(ChildWindow::Common) && !editor.state.isOpen(ChildWindow::Dtmf) &&
            !editor.state.isOpen(ChildWindow::Divide));
    QVERIFY(editor.state.isEnabled(Command::MemoryVhf));
    QCOMPARE(undoRedoEnabled(), 2);
    QVERIFY(editor.state.image() == before);
    // Closing by the close box equals Cancel: the image is the one from before and the data count
    // as unchanged, although there were edits earlier.
    QVERIFY(!editor.state.document().dataChanged());
    editor.action(command)->trigger();
    QMdiSubWindow *reopened = editor.window->mdiArea()->activeSubWindow();
    // The closed dialog is deleted later, so it still occupies its address and a new window must
    // have another pointer.
    QVERIFY(reopened && reopened != dialog && reopened->objectName() == name);
}

// Common and Memory Divide keep the list, VFO and Home windows shut while
// either is open, and the other way round.
void TestDialogWindows::settingsDialogsLockTheBandViews() {
    Editor editor;
    const QStringList bandViews = {"mnuMemoryVHF", "mnuMemoryUHF", "mnuVFOVHF",
                                   "mnuVFOUHF",    "mnuHomeVHF",   "mnuHomeUHF"};
    const QStringList bandButtons = {"tlbkeyMemoryVHF", "tlbkeyMemoryUHF", "tlbkeyVFOVHF",
                                     "tlbkeyVFOUHF",    "tlbkeyHomeVHF",   "tlbkeyHomeUHF"};
    // Counts over six menu actions and their six toolbar buttons: 12 when all are free, 0 when all
    // are locked. A number in between points to a command whose two faces disagree.
    const auto bandViewsEnabled = [&] {
        int enabled = 0;
        for (const QString &name : bandViews)
            enabled += editor.action(name)->isEnabled();
        for (const QString &key : bandButtons)
            enabled += editor.button(key)->isEnabled();
        return enabled;
    };
    QMdiSubWindow *common = editor.open("mnuViewCommon", "frmCommon");
    QVERIFY(editor.state.isOpen(ChildWindow::Common));
    QCOMPARE(bandViewsEnabled(), 0);
    // Common and Memory Divide do not lock each other, so the second can open while the first is
    // up.
    QVERIFY(editor.action("mnuViewDevide")->isEnabled());
    QMdiSubWindow *divide = editor.open("mnuViewDevide", "frmMemoryDevide");
    QVERIFY(editor.state.isOpen(ChildWindow::Divide));
    click(control<QPushButton>(common, "cmdComCanncel"));
    QVERIFY(!editor.state.isOpen(ChildWindow::Common));
    // One of the two is still open. The lock must hold until both are closed, or a list could be
    // opened beside the divide dialog.
    QCOMPARE(bandViewsEnabled(), 0);
    click(control<QPushButton>(divide, "cmdDevCancel"));
    QVERIFY(!editor.state.isOpen(ChildWindow::Divide));
    QCOMPARE(bandViewsEnabled(), 12);

    // A list open: Common and Memory Divide wait until it closes.
    editor.action("mnuMemoryVHF")->trigger();
    // The menu action stands for one dialog and the toolbar button for the other.
    QVERIFY(!editor.action("mnuViewCommon")->isEnabled());
    QVERIFY(!editor.button("tlbkeyDevide")->isEnabled());
    editor.window->channelList(Band::Vhf)->close();
    QVERIFY(editor.action("mnuViewCommon")->isEnabled());
    QVERIFY(editor.button("tlbkeyDevide")->isEnabled());
}

// The DTMF dialog opens beside any window and changes no command (the
// Window menu's own follow the number of windows); the image is not
// replaced under it.
void TestDialogWindows::dtmfDialogLocksNothing() {
    Editor editor;
    QList<QAction *> actions = editor.window->findChildren<QAction *>();
    // These actions change with the number of windows, so they would differ after the dialog opens
    // without any lock being involved.
    actions.removeIf([](const QAction *action) {
        return action->objectName().startsWith(QLatin1String("mnuWindow"));
    });
    const auto enabledStates = [&actions] {
        QList<bool> states;
        for (QAction *action : actions)
            states << action->isEnabled();
        return states;
    };
    // A list is opened before the snapshot, so the states compared include commands that it has
    // already locked. A DTMF dialog that released or added a lock would change the snapshot.
    editor.action("mnuMemoryVHF")->trigger();
    const QList<bool> before = enabledStates();
    QMdiSubWindow *dtmf = editor.open("mnuViewDTMF", "frmDTMF");
    QVERIFY(dtmf && editor.state.isOpen(ChildWindow::Dtmf));
    QCOMPARE(enabledStates(), before);
    editor.window->channelList(Band::Vhf)->close();
    // With the list closed, the DTMF dialog alone stands in the way of opening a file. The button
    // stays enabled, and the refusal comes as a message.
    editor.button("tlbkeyFileOpen")->click();
    QCOMPARE(editor.dialogs.texts(), QStringList{QStringLiteral("Prease Close the Subwindow")});
    QMdiSubWindow *common = editor.open("mnuViewCommon", "frmCommon");
    QVERIFY(common);
    common->close();
    dtmf->close();
    QVERIFY(!editor.state.isOpen(ChildWindow::Dtmf));
    QVERIFY(editor.action("mnuMemoryVHF")->isEnabled());
}

void TestDialogWindows::commonControls() {
    Editor editor;
    QMdiSubWindow *dialog = editor.open("mnuViewCommon", "frmCommon");
    auto *tabs = control<QTabWidget>(dialog, "sstCommon");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Common"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("VHF"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("UHF"));
    QCOMPARE(tabs->currentIndex(), 0);

    // One expected control: its object name and index, the text beside or on it, and the tab that
    // holds it. The position in the list counts as well, because the layout checks further down
    // address rows by number.
    struct Row {
        const char *name;
        int index;
        const char *label;
        int tab;
    };
    // Each tab's controls top to bottom; on "Common" the left column with
    // its check boxes in a row under it, then the frames of the right
    // column.
    const QList<Row> lists = {
        {"cmbComAPO", -1, "APO", 0},
        {"cmbComDspMode", -1, "Display Mode", 0},
        {"cmbComDTMFDly", -1, "DTMF Delay", 0},
        {"cmbComDTMFSp", -1, "DTMF Speed", 0},
        {"cmbComTlkMode", -1, "Tx Lock Mode", 0},
        {"cmbComMicSel", -1, "Mic Select", 0},
        {"cmbComMute", -1, "Mute Mode select", 0},
        {"cmbComSpeacker", -1, "Speaker Control", 0},
        {"cmbComTOT", -1, "T.O.T Time", 0},
        {"chkComLkMode", -1, "Lock Mode", 0},
        {"chkComVFOTrack", -1, "VFO Tracking", 0},
        {"chkComBeep", -1, "Beep", 0},
        {"fraCWID", -1, "", 0},
        {"fraComPKey", -1, "Programable Key", 0},
        {"fraComDim", -1, "Dimmer", 0},
        {"cmbRFSQL", 0, "RF SQL", 1},
        {"cmbScanMode", 0, "Scan Mode", 1},
        {"cmbDCSRev", 0, "DCS Reverse", 1},
        {"cmbAMControl", -1, "AM Control", 1},
        {"chkARS", 0, "ARS", 1},
        {"chkTxNarrow", 0, "Tx Narrow", 1},
        {"cmbRFSQL", 1, "RF SQL", 2},
        {"cmbScanMode", 1, "Scan Mode", 2},
        {"cmbDCSRev", 1, "DCS Reverse", 2},
        {"chkARS", 1, "ARS", 2},
        {"chkTxNarrow", 1, "Tx Narrow", 2},
    };
    for (const Row &row : lists) {
        const QString name = QLatin1String(row.name);
        QWidget *widget = control(dialog, name, row.index);
        QVERIFY2(widget, row.name);
        QVERIFY2(tabs->widget(row.tab)->isAncestorOf(widget), row.name);
        // The kind of the widget decides where its text is: a list has a label of its own, a check
        // box carries the text, and a frame has it as title.
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // The label's name is derived from the list's: cmbComAPO belongs to lblComAPO, with
            // the same index. ShownText is compared because the raw text may carry the mark of an
            // access key.
            auto *label = control<QLabel>(dialog, QStringLiteral("lbl") + name.mid(3), row.index);
            QCOMPARE(ShownText(label->text()), QLatin1String(row.label));
            QCOMPARE(label->y(), combo->y());
            QVERIFY(label->geometry().right() < combo->x());
            QVERIFY(!combo->isEditable());
        } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            QCOMPARE(ShownText(check->text()), QLatin1String(row.label));
        } else {
            QCOMPARE(qobject_cast<QGroupBox *>(widget)->title(), QLatin1String(row.label));
        }
    }
    // Columns top to bottom, each row starting with its label or box.
    const auto rowStart = [dialog](const Row &row) {
        QWidget *widget = control(dialog, QLatin1String(row.name), row.index);
        if (QLatin1String(row.name).startsWith(QLatin1String("cmb")))
            widget =
                control(dialog, QStringLiteral("lbl") + QLatin1String(row.name).mid(3), row.index);
        return widget->geometry();
    };
    // First and last row of each column, both included, as positions in the list above: the left
    // column with its first check box, the frames to its right, then the VHF and the UHF tab. A
    // control inserted above shifts these numbers and the 9 to 12 used below.
    const QList<QPair<int, int>> columns = {{0, 9}, {12, 14}, {15, 20}, {21, 25}};
    for (const auto &[first, last] : columns) {
        for (int i = first + 1; i <= last; ++i) {
            QCOMPARE(rowStart(lists[i]).x(), rowStart(lists[first]).x());
            QVERIFY2(rowStart(lists[i]).y() > rowStart(lists[i - 1]).bottom(), lists[i].name);
        }
    }
    // Rows 10 and 11 are the check boxes beside row 9, on the same height and each to the right of
    // the one before. They are therefore left out of the column check.
    for (int i = 10; i <= 11; ++i) {
        QCOMPARE(rowStart(lists[i]).y(), rowStart(lists[9]).y());
        QVERIFY2(rowStart(lists[i]).x() > rowStart(lists[i - 1]).right(), lists[i].name);
    }
    // Row 12, the CW ID frame, begins to the right of the last check box, which keeps the right
    // column clear of everything on the left.
    QVERIFY(rowStart(lists[12]).x() > rowStart(lists[11]).right());
    auto *cwId = control<QGroupBox>(dialog, "fraCWID");
    QVERIFY(cwId->isAncestorOf(control(dialog, "chkCWID")));
    QCOMPARE(ShownText(control<QCheckBox>(dialog, "chkCWID")->text()), QStringLiteral("CW ID"));
    QVERIFY(cwId->isAncestorOf(box(dialog, "txtCWID")));
    for (int key = 0; key < 4; ++key) {
        QWidget *list = control(dialog, "cmbComPKey", key);
        QVERIFY(control(dialog, "fraComPKey")->isAncestorOf(list));
        QCOMPARE(ShownText(control<QLabel>(dialog, "lblComPKey", key)->text()),
                 QStringLiteral("[P%1]").arg(key + 1));
        if (key > 0)
            QVERIFY(list->y() > control(dialog, "cmbComPKey", key - 1)->y());
    }
    auto *dimmer = control<QSlider>(dialog, "sldComDim");
    auto *dimmerLabel = control<QLabel>(dialog, "lblComDim");
    QVERIFY(control(dialog, "fraComDim")->isAncestorOf(dimmer));
    QCOMPARE(ShownText(dimmerLabel->text()), QStringLiteral("Brightest  Darkest"));
    QVERIFY(dimmerLabel->geometry().bottom() < dimmer->y());
    QCOMPARE(dimmer->minimum(), 0);
    // Eight positions, 0 to 7, for the dimmer codes 0 to 7.
    QCOMPARE(dimmer->maximum(), 7);
    QCOMPARE(dimmer->singleStep(), 1);

    // The lists hold the setting texts in code order.
    const auto items = [dialog](const char *name, int index = -1) {
        QStringList texts;
        auto *combo = control<QComboBox>(dialog, name, index);
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
            // Each item has to carry its own position as its code. A wrong one adds an extra text,
            // so the comparison with the expected texts or their number fails and shows the code.
            if (combo->itemData(i).toInt() != i)
                texts << QStringLiteral("code %1").arg(combo->itemData(i).toInt());
        }
        return texts;
    };
    QCOMPARE(items("cmbComMicSel"), QStringList({"TP-61", "TP-83"}));
    QCOMPARE(items("cmbComDspMode"), QStringList({"FREQ", "OFF", "DC IN", "CW ID"}));
    // Codes 0 to 24, half an hour apart: code 3 is 1.5H and code 24 is 12.0H.
    QCOMPARE(items("cmbComAPO").size(), 25);
    QCOMPARE(items("cmbComAPO").last(), QStringLiteral("12.0H"));
    // Codes 0 to 30; in the loading test code 10 reads 10M.
    QCOMPARE(items("cmbComTOT").size(), 31);
    QCOMPARE(items("cmbComPKey", 3).last(), QStringLiteral("PRI"));
    QCOMPARE(items("cmbRFSQL", 1), QStringList({"OFF", "S-1", "S-5", "S-9", "S-Full"}));
    QCOMPARE(items("cmbDCSRev", 0),
             QStringList({"TRX Normal", "RX Reverse", "TX Reverse", "TRX Reverse"}));
    QCOMPARE(items("cmbAMControl"), QStringList({"Inhibit", "AM", "Auto"}));
    QCOMPARE(items("cmbComTlkMode"), QStringList({"OFF", "Band A", "Band B", "Both"}));

    // Each tab shows its controls whole.
    for (int tab : {1, 2}) {
        tabs->setCurrentIndex(tab);
        verifyNothingClipped(dialog);
    }
}

void TestDialogWindows::commonLoadsTheImage() {
    Editor editor;
    QMdiSubWindow *dialog = editor.open("mnuViewCommon", "frmCommon");
    // The fixture holds code 3. The further texts follow from its other settings in the same way,
    // such as RF SQL code 2 for UHF, which is S-5, while VHF was left at 0 and reads OFF.
    QCOMPARE(control<QComboBox>(dialog, "cmbComAPO")->currentText(), QStringLiteral("1.5H"));
    QCOMPARE(control<QComboBox>(dialog, "cmbComTOT")->currentText(), QStringLiteral("10M"));
    QCOMPARE(control<QComboBox>(dialog, "cmbComPKey", 1)->currentText(), QStringLiteral("HOME"));
    QCOMPARE(control<QComboBox>(dialog, "cmbComPKey", 0)->currentText(), QStringLiteral("LOW"));
    QCOMPARE(control<QComboBox>(dialog, "cmbRFSQL", 1)->currentText(), QStringLiteral("S-5"));
    QCOMPARE(control<QComboBox>(dialog, "cmbRFSQL", 0)->currentText(), QStringLiteral("OFF"));
    QCOMPARE(control<QComboBox>(dialog, "cmbAMControl")->currentText(), QStringLiteral("Auto"));
    QVERIFY(control<QCheckBox>(dialog, "chkARS", 0)->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "chkARS", 1)->isChecked());
    QVERIFY(control<QCheckBox>(dialog, "chkCWID")->isChecked());
    QCOMPARE(box(dialog, "txtCWID")->text(), QStringLiteral("AB12"));
    QVERIFY(box(dialog, "txtCWID")->isEnabled());
    // Code 5 sits at position 4, one less than the code, and the tooltip gives the code and not
    // the position.
    QCOMPARE(control<QSlider>(dialog, "sldComDim")->value(), 4);
    QCOMPARE(control<QSlider>(dialog, "sldComDim")->toolTip(), QStringLiteral("5"));
}

void TestDialogWindows::cwIdBox() {
    Editor editor;
    QMdiSubWindow *dialog = editor.open("mnuViewCommon", "frmCommon");
    QLineEdit *cwId = box(dialog, "txtCWID");
    cwId->setFocus(Qt::TabFocusReason);
    // The box selects its text on focus, so the typing that follows replaces AB12 instead of
    // adding to it.
    QCOMPARE(cwId->selectedText(), QStringLiteral("AB12"));
    QTest::keyClicks(cwId, "ja1");
    QCOMPARE(cwId->text(), QStringLiteral("JA1"));
    QTest::keyClicks(cwId, " -/");
    // One beep for each refused key: the space, the hyphen and the slash. The text stays as it
    // was.
    QCOMPARE(editor.dialogs.beeps, 3);
    QCOMPARE(cwId->text(), QStringLiteral("JA1"));
    QTest::keyClicks(cwId, "xyzq");
    // Six characters fill the box. JA1 and xyz fit, and the q is refused with the fourth beep.
    QCOMPARE(cwId->text(), QStringLiteral("JA1XYZ"));
    QCOMPARE(editor.dialogs.beeps, 4);
    // A paste keeps the letters and digits, in capitals, and beeps once.
    paste(cwId, "k-9 a");
    QCOMPARE(cwId->text(), QStringLiteral("K9A"));
    // Two characters were dropped from the pasted text, yet the count rises by one. The next paste
    // has nothing to drop and is silent, though its letters are turned into capitals.
    QCOMPARE(editor.dialogs.beeps, 5);
    paste(cwId, "ja1");
    QCOMPARE(cwId->text(), QStringLiteral("JA1"));
    QCOMPARE(editor.dialogs.beeps, 5);

    // Unticked, the box is greyed and takes no input; OK still writes it.
    auto *send = control<QCheckBox>(dialog, "chkCWID");
    click(send);
    QVERIFY(!cwId->isEnabled());
    // The box takes the dialog's background colour while it is disabled and the normal base colour
    // once it is ticked again.
    QCOMPARE(cwId->palette().color(QPalette::Base),
             dialog->palette().color(QPalette::Active, QPalette::Window));
    click(send);
    QVERIFY(cwId->isEnabled());
    QCOMPARE(cwId->palette().color(QPalette::Base),
             dialog->palette().color(QPalette::Active, QPalette::Base));
    // The third click leaves the box unticked, the state in which OK is pressed.
    click(send);
    click(control<QPushButton>(dialog, "cmdComOk"));
    QVERIFY(!editor.isOpen("frmCommon"));
    // The letters and the digit in ASCII, padded with spaces to the six bytes of the field. The
    // text is stored although the send flag below is 0, so unticking does not lose it.
    QCOMPARE(editor.state.image().bytes(352, 6), QByteArray::fromHex("4a4131202020"));
    QCOMPARE(GetCwIdSend(editor.state.image()), 0);
    QCOMPARE(editor.dialogs.beeps, 5);
}

// Each row gives the stored code, the position and tooltip on opening, a key and how often it is
// pressed, then the new position and tooltip and the code that OK writes. With 0 presses the key
// is not used.
void TestDialogWindows::dimmerSlider_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("openingTip");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("moved");
    QTest::addColumn<QString>("movedTip");
    QTest::addColumn<int>("written");
    QTest::newRow("darkest, untouched") << 0 << 7 << "0" << 0 << 0 << 7 << "0" << 0;
    // Code 1 opens at position 0. Three steps lead to position 3, which is code 4.
    QTest::newRow("brightest, three to the right")
        << 1 << 0 << "1" << int(Qt::Key_Right) << 3 << 3 << "4" << 4;
    QTest::newRow("to the darkest end") << 5 << 4 << "5" << int(Qt::Key_End) << 1 << 7 << "0" << 0;
    QTest::newRow("from the darkest end")
        << 0 << 7 << "0" << int(Qt::Key_Left) << 1 << 6 << "7" << 7;
    // Code 8 is shown and written as 0 even if the slider is left alone, so opening and confirming
    // changes the image in this case.
    QTest::newRow("code 8 goes back as 0") << 8 << 7 << "0" << 0 << 0 << 7 << "0" << 0;
    // A code the slider cannot show parks it at the dark end with a question mark in the tooltip.
    // The stored code survives OK until the slider moves, and after Home it is replaced by code 1.
    QTest::newRow("code 12 stays until moved") << 12 << 7 << "?12" << 0 << 0 << 7 << "?12" << 12;
    QTest::newRow("code 12 moved") << 12 << 7 << "?12" << int(Qt::Key_Home) << 1 << 0 << "1" << 1;
}

void TestDialogWindows::dimmerSlider() {
    QFETCH(int, stored);
    QFETCH(int, opening);
    QFETCH(QString, openingTip);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, moved);
    QFETCH(QString, movedTip);
    QFETCH(int, written);
    CloneImage image = fixture();
    SetDimmer(image, stored);
    Editor editor(image);
    QMdiSubWindow *dialog = editor.open("mnuViewCommon", "frmCommon");
    auto *slider = control<QSlider>(dialog, "sldComDim");
    QCOMPARE(slider->value(), opening);
    QCOMPARE(slider->toolTip(), openingTip);
    slider->setFocus(Qt::TabFocusReason);
    // Keys are pressed instead of setting the value, since a code outside the scale is replaced
    // only when the user moves the slider.
    for (int press = 0; press < presses; ++press)
        QTest::keyClick(slider, Qt::Key(key));
    QCOMPARE(slider->value(), moved);
    QCOMPARE(slider->toolTip(), movedTip);
    click(control<QPushButton>(dialog, "cmdComOk"));
    QCOMPARE(GetDimmer(editor.state.image()), written);
}

void TestDialogWindows::amControlOnlyWithWideReceive() {
    Editor editor(fixture(false));
    QMdiSubWindow *dialog = editor.open("mnuViewCommon", "frmCommon");
    auto *amControl = control<QComboBox>(dialog, "cmbAMControl");
    // The VHF tab is brought forward first. On a page behind, every control is invisible and the
    // two checks below would prove nothing; the DCS list serves as the visible counterpart.
    showTabOf(amControl);
    QVERIFY(control(dialog, "cmbDCSRev", 0)->isVisible());
    QVERIFY(!amControl->isVisible());
    QVERIFY(!control(dialog, "lblAMControl")->isVisible());
    applyCommon(dialog, "vhf-ars=0");
    click(control<QPushButton>(dialog, "cmdComOk"));
    // OK keeps the stored AM Control although its list was hidden, while the ARS setting changed
    // in the same dialog arrives.
    QCOMPARE(GetAmControl(editor.state.image()), 2);
    QCOMPARE(GetArs(editor.state.image(), Band::Vhf), 0);
}

void TestDialogWindows::dtmfBoxes() {
    Editor editor;
    QMdiSubWindow *dialog = editor.open("mnuViewDTMF", "frmDTMF");
    for (int memory = 0; memory < 16; ++memory) {
        QLineEdit *edit = box(dialog, "txtDTMFMemory", memory);
        QVERIFY(edit);
        auto *label = control<QLabel>(dialog, "lblDTMFMemory", memory);
        // The number is padded to two digits with a zero: memory 0 is CH-01 and memory 15 is
        // CH-16.
        QCOMPARE(ShownText(label->text()),
                 QStringLiteral("CH-%1").arg(memory + 1, 2, 10, QLatin1Char('0')));
        QCOMPARE(label->y(), edit->y());
        QVERIFY(label->geometry().right() < edit->x());
        // Two columns of eight. Boxes 0 and 8 head a column and have none above them; every other
        // box stands under the one before it.
        if (memory % 8 > 0) {
            QLineEdit *above = box(dialog, "txtDTMFMemory", memory - 1);
            QCOMPARE(edit->x(), above->x());
            QVERIFY(edit->y() > above->y());
        }
        // The right column: box 8 is level with box 0, box 9 with box 1 and so on.
        if (memory >= 8) {
            QLineEdit *left = box(dialog, "txtDTMFMemory", memory - 8);
            QCOMPARE(edit->y(), left->y());
            QVERIFY(edit->x() > left->geometry().right());
        }
        QCOMPARE(edit->text(), memory < 2 ? QStringLiteral("123AEF") : QString());
    }

    QLineEdit *third = box(dialog, "txtDTMFMemory", 2);
    third->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(third, "12ab");
    QCOMPARE(third->text(), QStringLiteral("12AB"));
    QTest::keyClicks(third, "*#g");
    QCOMPARE(third->text(), QStringLiteral("12AB"));
    // The star, the hash and the g are refused with a beep each, while the lower case a and b
    // before them were accepted as capitals.
    QCOMPARE(editor.dialogs.beeps, 3);
    QTest::keyClick(third, Qt::Key_Tab);
    QLineEdit *fourth = box(dialog, "txtDTMFMemory", 3);
    // Tab goes to the next memory, so the boxes can be filled in a row without the mouse.
    QCOMPARE(QApplication::focusWidget(), fourth);
    QTest::keyClicks(fourth, "0123456789abcdef1");
    QCOMPARE(fourth->text(), QStringLiteral("0123456789ABCDEF"));
    // Sixteen digits fill a memory. The seventeenth key, the final 1, is refused and beeps.
    QCOMPARE(editor.dialogs.beeps, 4);
    QLineEdit *second = box(dialog, "txtDTMFMemory", 1);
    paste(second, "1-2x3 ");
    QCOMPARE(second->text(), QStringLiteral("123"));
    // The hyphen, the x and the space are dropped from the paste with a single beep.
    QCOMPARE(editor.dialogs.beeps, 5);
    QLineEdit *first = box(dialog, "txtDTMFMemory", 0);
    first->setFocus(Qt::TabFocusReason);
    // The focus selected the whole text, so one Backspace empties the box.
    QTest::keyClick(first, Qt::Key_Backspace);

    click(control<QPushButton>(dialog, "cmdOk"));
    QVERIFY(!editor.isOpen("frmDTMF"));
    const CloneImage &image = editor.state.image();
    // The raw 16 bytes of a memory, read at the fixed offset and not through the codec, so that an
    // error made alike in reading and writing would still be seen.
    const auto memory = [&image](int index) { return image.bytes(kDtmfArea + 16 * index, 16); };
    // An empty memory is 16 bytes of FF. A shorter one has one byte per digit with the digit's
    // value, A being 0a, and FF in the rest; a full one has no filler at all.
    QCOMPARE(memory(0), QByteArray(16, char(0xFF)));
    QCOMPARE(memory(1), QByteArray::fromHex("010203") + QByteArray(13, char(0xFF)));
    QCOMPARE(memory(2), QByteArray::fromHex("01020a0b") + QByteArray(12, char(0xFF)));
    QCOMPARE(memory(3), QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
    QCOMPARE(memory(15), QByteArray(16, char(0xFF)));
    QVERIFY(editor.state.document().dataChanged());
    // Four memories changed, and all of them go into one undo step.
    QCOMPARE(editor.state.document().undoStack()->count(), 1);
    QCOMPARE(editor.state.document().undoStack()->undoText(), QStringLiteral("Edit DTMF"));
    QCOMPARE(editor.dialogs.beeps, 5);
}

void TestDialogWindows::divideSliderAndBoxes() {
    Editor editor;
    QMdiSubWindow *dialog = editor.open("mnuViewDevide", "frmMemoryDevide");
    auto *slider = control<QSlider>(dialog, "sldMemDevide");
    QLineEdit *vhf = box(dialog, "txtMemDevide", 0);
    QLineEdit *uhf = box(dialog, "txtMemDevide", 1);
    QCOMPARE(slider->minimum(), 1);
    // The two counts add up to 240 and neither band can be left without a channel, so the slider
    // runs from 1 to 239.
    QCOMPARE(slider->maximum(), 239);
    QCOMPARE(slider->value(), 120);
    QCOMPARE(vhf->text(), QStringLiteral("120"));
    QCOMPARE(uhf->text(), QStringLiteral("120"));
    auto *leftEnd = control<QLabel>(dialog, "lblSldVHF");
    auto *rightEnd = control<QLabel>(dialog, "lblSldUHF");
    QCOMPARE(ShownText(leftEnd->text()), QStringLiteral("VHF"));
    QCOMPARE(ShownText(rightEnd->text()), QStringLiteral("UHF"));
    QVERIFY(leftEnd->geometry().bottom() < slider->y());
    QVERIFY(rightEnd->geometry().bottom() < slider->y());
    QCOMPARE(leftEnd->x(), slider->x());
    QCOMPARE(rightEnd->geometry().right(), slider->geometry().right());
    QVERIFY(rightEnd->alignment() & Qt::AlignRight);
    for (int index : {0, 1}) {
        auto *label = control<QLabel>(dialog, "lblMemDevide", index);
        QCOMPARE(ShownText(label->text()),
                 index == 0 ? QStringLiteral("VHF") : QStringLiteral("UHF"));
        QCOMPARE(label->y(), box(dialog, "txtMemDevide", index)->y());
        QVERIFY(label->geometry().right() < box(dialog, "txtMemDevide", index)->x());
    }
    // The UHF count follows from the VHF count. It is for display, so it takes neither text nor
    // focus.
    QVERIFY(uhf->isReadOnly());
    QCOMPARE(uhf->focusPolicy(), Qt::NoFocus);

    slideTo(slider, 200);
    QCOMPARE(vhf->text(), QStringLiteral("200"));
    // 240 less 200.
    QCOMPARE(uhf->text(), QStringLiteral("40"));

    // Enter checks the count at once; the focus stays, and the key beeps.
    vhf->setFocus(Qt::TabFocusReason);
    QCOMPARE(vhf->selectedText(), QStringLiteral("200"));
    QTest::keyClicks(vhf, "5");
    QTest::keyClick(vhf, Qt::Key_Return);
    QCOMPARE(slider->value(), 5);
    QCOMPARE(uhf->text(), QStringLiteral("235"));
    QCOMPARE(QApplication::focusWidget(), vhf);
    QCOMPARE(editor.dialogs.beeps, 1);
    // The beep comes from the key itself and not from a refusal: the count was taken, and there is
    // no message.
    QVERIFY(editor.window->statusBar()->currentMessage().isEmpty());
    QTest::keyClicks(vhf, "a");
    QCOMPARE(vhf->text(), QStringLiteral("5"));
    QCOMPARE(editor.dialogs.beeps, 2);
    QTest::keyClick(vhf, Qt::Key_Tab);
    // The count was applied at Enter already, so leaving the box has nothing to complain about and
    // the number of beeps stays.
    QCOMPARE(editor.dialogs.beeps, 2);

    // Counts out of 1..239 beep when the box is left and bring its text back.
    // The status bar says why; the tooltip says what the box takes.
    QCOMPARE(vhf->toolTip(), QStringLiteral("Accepted: 1 \u2013 239"));
    for (const QString &typed : {QStringLiteral("240"), QStringLiteral("0"), QString()}) {
        // Read afresh in each round, so that every refused count has to add exactly one beep.
        const int beeps = editor.dialogs.beeps;
        enter(vhf, typed);
        QCOMPARE(editor.dialogs.beeps, beeps + 1);
        QCOMPARE(editor.window->statusBar()->currentMessage(),
                 (typed.isEmpty() ? QStringLiteral("the empty text") : typed) +
                     QStringLiteral(" is not a count of VHF channels from 1 to 239"));
        // The text goes back to the last accepted count, and the UHF box and the slider still
        // agree with it.
        QCOMPARE(vhf->text(), QStringLiteral("5"));
        QCOMPARE(uhf->text(), QStringLiteral("235"));
        QCOMPARE(slider->value(), 5);
    }
    enter(vhf, "130");
    QCOMPARE(slider->value(), 130);
    QCOMPARE(uhf->text(), QStringLiteral("110"));

    // UHF channels 111 to 120 go; those that hold data are named first.
    const CloneImage before = fixture();
    QStringList holdingData;
    // Going from 120 to 110 UHF channels drops the last ten. Their status comes from the bytes of
    // the fixture, so the test works out which of them hold data instead of listing them.
    for (int channel = 111; channel <= 120; ++channel) {
        if (GetChannelStatus(before, ChannelRecord(before, Band::Uhf, channel)) !=
            ChannelStatusCode::Open)
            holdingData << QString::number(channel);
    }
    // With nothing at stake there would be no question, and the checks that follow would test the
    // wrong case.
    QVERIFY(!holdingData.isEmpty());
    editor.dialogs.shown.clear();
    // The answer is queued before the click, because the question is asked and answered while the
    // click is handled.
    editor.dialogs.answers << Dialogs::Cancel;
    click(control<QPushButton>(dialog, "cmdDevOk"));
    // Cancel at the question goes back to the dialog with the typed count intact and stores
    // nothing.
    QVERIFY(editor.isOpen("frmMemoryDevide"));
    QVERIFY(editor.state.image() == before);
    QCOMPARE(editor.dialogs.shown.size(), 1);
    QCOMPARE(editor.dialogs.shown[0].buttons, Dialogs::Buttons::OkCancel);
    QVERIFY(editor.dialogs.shown[0].text.startsWith(
        QString::number(holdingData.size()) + QStringLiteral(" UHF channels that hold data")));
    QVERIFY(editor.dialogs.shown[0].text.contains(holdingData.first()));
    QCOMPARE(vhf->text(), QStringLiteral("130"));

    editor.dialogs.answers << Dialogs::Ok;
    click(control<QPushButton>(dialog, "cmdDevOk"));
    QCOMPARE(editor.dialogs.shown.size(), 2);
    QVERIFY(!editor.isOpen("frmMemoryDevide"));
    CloneImage expected = fixture();
    // The expected image is made by the same function that divides the memory elsewhere, so this
    // shows that the dialog passes it the right counts.
    QVERIFY(ReDivideMemory(expected, 130, 110));
    QCOMPARE(firstDifference(editor.state.image(), expected), -1);
    // The words have the low byte first: 82 00 is 130 and 6e 00 is 110, the two new counts.
    QCOMPARE(editor.state.image().bytes(256, 10), QByteArray::fromHex("82008c006e0078008c00"));
    QCOMPARE(editor.state.document().undoStack()->count(), 1);
    QCOMPARE(editor.state.document().undoStack()->undoText(), QStringLiteral("Memory Divide"));
    QVERIFY(editor.state.document().dataChanged());
    editor.state.document().undoStack()->undo();
    // One undo brings everything back, including the channels that were dropped.
    QVERIFY(editor.state.image() == fixture());
}

void TestDialogWindows::divideRefusesAnInvalidSplit() {
    CloneImage image = fixture();
    // 130 and 130 make 260, more than the 240 channels there are, so the split is invalid.
    SetMemoryDivide(image, 130, 130);
    Editor editor(image);
    editor.button("tlbkeyDevide")->click();
    QCOMPARE(editor.dialogs.texts(), QStringList{QStringLiteral("Memory Divide Data Error")});
    QVERIFY(!editor.isOpen("frmMemoryDevide"));
    // The refusal comes before the dialog is registered, so the band windows are not left locked
    // by a dialog that does not exist.
    QVERIFY(!editor.state.isOpen(ChildWindow::Divide));
    QVERIFY(editor.action("mnuVFOVHF")->isEnabled());
    QVERIFY(editor.state.image() == image);
}

// Each row names the control that has the focus, the text typed into it and the key pressed, then
// whether the dialog stays open and whether the data count as changed afterwards.
void TestDialogWindows::enterAndEscAnswerForOkAndCancel_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<bool>("stored");
    QTest::newRow("DTMF Enter") << "mnuViewDTMF"
                                << "frmDTMF"
                                << "txtDTMFMemory" << 2 << "12" << int(Qt::Key_Return) << false
                                << true;
    QTest::newRow("DTMF Esc") << "mnuViewDTMF"
                              << "frmDTMF"
                              << "txtDTMFMemory" << 2 << "12" << int(Qt::Key_Escape) << false
                              << false;
    // Enter on a closed list must reach the dialog. Nothing is typed, so OK writes the same bytes
    // and still marks the data changed.
    QTest::newRow("Common keypad Enter on a list")
        << "mnuViewCommon"
        << "frmCommon"
        << "cmbComAPO" << -1 << "" << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Common Esc on the CW ID")
        << "mnuViewCommon"
        << "frmCommon"
        << "txtCWID" << -1 << "ja1" << int(Qt::Key_Escape) << false << false;
    // The VHF box applies its count on Enter itself (and beeps at the key).
    QTest::newRow("Divide Enter in the VHF box")
        << "mnuViewDevide"
        << "frmMemoryDevide"
        << "txtMemDevide" << 0 << "100" << int(Qt::Key_Return) << true << false;
    // Beside the VHF box, Enter means OK also in this dialog. The split is unchanged, so no
    // question comes up.
    QTest::newRow("Divide Enter on the slider")
        << "mnuViewDevide"
        << "frmMemoryDevide"
        << "sldMemDevide" << -1 << "" << int(Qt::Key_Return) << false << true;
    QTest::newRow("Divide Esc in the VHF box")
        << "mnuViewDevide"
        << "frmMemoryDevide"
        << "txtMemDevide" << 0 << "100" << int(Qt::Key_Escape) << false << false;
}

void TestDialogWindows::enterAndEscAnswerForOkAndCancel() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, focus);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, stillOpen);
    QFETCH(bool, stored);
    Editor editor;
    const CloneImage before = editor.state.image();
    QMdiSubWindow *dialog = editor.open(command, name);
    QWidget *target = control(dialog, focus, index);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(target, typed);
    // The Enter key of the keypad arrives with its own modifier, unlike Return.
    const Qt::KeyboardModifiers keypad =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::KeyboardModifiers();
    QTest::keyClick(target, Qt::Key(key), keypad);
    QCOMPARE(editor.isOpen(name), stillOpen);
    QCOMPARE(editor.state.document().dataChanged(), stored);
    // The bytes stay equal if nothing was stored, and also if OK was given without any input.
    QCOMPARE(editor.state.image() == before, !stored || typed.isEmpty());
    // The one case left open is Enter in the VHF box: the focus remains there, and the slider
    // shows that the count of 100 was taken over.
    if (stillOpen) {
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(control<QSlider>(dialog, "sldMemDevide")->value(), typed.toInt());
    }
}

// A dialog box of Qt's own: Enter takes the default button, Esc rejects.
void TestDialogWindows::editSelectedAnswersEnterAndEsc() {
    // A new dialog for each key, since each of the three closes the one it is sent to.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        EditSelectedDialog dialog(fixture(), Band::Vhf, 1);
        dialog.show();
        // The dialog has to be the active window before one of its controls can hold the focus.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *value = dialog.findChild<QComboBox *>(QStringLiteral("cmbValue"));
        value->setFocus(Qt::TabFocusReason);
        QTest::keyClick(value, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        // The focus is on a list in all three rounds, so this also shows that the list does not
        // keep the key to itself.
        QCOMPARE(dialog.result(), key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted);
    }
}

// The last column lists the controls that may be without an access key, by their text or object
// name. A control that loses its key and is not named there makes the check fail.
void TestDialogWindows::accessKeysReachEveryControl_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("keyless");
    const QStringList buttons = {"OK", "Cancel"};
    QTest::newRow("Common") << "mnuViewCommon"
                            << "frmCommon" << buttons;
    // The labels CH-11 to CH-16 have no letter or digit left.
    QTest::newRow("DTMF") << "mnuViewDTMF"
                          << "frmDTMF" << buttons + QStringList{"CH-11", "CH-12", "CH-13",
                                                                "CH-14", "CH-15", "CH-16"};
    // The slider's left label and the display-only UHF count need no key.
    QTest::newRow("Memory Divide")
        << "mnuViewDevide"
        << "frmMemoryDevide" << buttons + QStringList{"lblSldVHF", "UHF"};
    // Qt's own buttons, keyed or not as the platform has them.
    QTest::newRow("Edit Selected") << ""
                                   << "frmEditSelected" << buttons;
}

// On every tab, for the Common dialog.
void TestDialogWindows::accessKeysReachEveryControl() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QStringList, keyless);
    // An empty command marks the dialog that is built directly from an image and needs no main
    // window.
    if (command.isEmpty()) {
        EditSelectedDialog dialog(fixture(), Band::Vhf, 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *field = dialog.findChild<QComboBox *>(QStringLiteral("cmbField"));
        field->setCurrentIndex(field->findText(QStringLiteral("Tone Mode")));
        auto *value = dialog.findChild<QComboBox *>(QStringLiteral("cmbValue"));
        value->setCurrentIndex(value->findText(QStringLiteral("ENC")));
        CheckAccessKeys(&dialog, keyless);
        return;
    }
    Editor editor;
    QMdiSubWindow *dialog = editor.open(command, name);
    auto *tabs = dialog->findChild<QTabWidget *>();
    // Runs once for a dialog without tabs. Otherwise each page is brought to the front first, as
    // its keys work only while it is shown.
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
        if (tabs)
            showTabOf(tabs->widget(tab));
        CheckAccessKeys(dialog, keyless);
    }
}

// Ctrl+Tab and Ctrl+Page Down on, Ctrl+Shift+Tab and Ctrl+Page Up back,
// round the ends, wherever the focus is in the dialog; the list that has the
// focus keeps its item, and the DTMF dialog beside stays behind.
void TestDialogWindows::commonTabsTurnWithCtrlKeys() {
    Editor editor;
    // The DTMF dialog is opened first and therefore lies behind. Ctrl+Tab is also a key for
    // changing windows in a QMdiArea, so a second window is needed to see that the dialog keeps
    // the key for its tabs.
    editor.open("mnuViewDTMF", "frmDTMF");
    QMdiSubWindow *dialog = editor.open("mnuViewCommon", "frmCommon");
    auto *tabs = control<QTabWidget>(dialog, "sstCommon");
    auto *apo = control<QComboBox>(dialog, "cmbComAPO");
    // The focus starts on a list because a list uses Page Up and Page Down itself. With Ctrl these
    // keys have to turn the tab and leave its item alone.
    apo->setFocus(Qt::TabFocusReason);
    const int apoItem = apo->currentIndex();
    // The expected tab after each press, starting from tab 0: 1, 2, round to 0, back round to 2,
    // then 1 and 0. Shift+Tab reaches a widget as Backtab, so that key is sent.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab;
    } presses[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, 0},
    };
    for (const auto &press : presses) {
        // Turning the tab moves the focus to the new page, so the next key goes to whichever
        // control has it now.
        QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
        QCOMPARE(tabs->currentIndex(), press.tab);
        QVERIFY(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(editor.window->mdiArea()->activeSubWindow(), dialog);
    }
    // The last press leads back to the first tab, where the list must still show the item it
    // started with.
    QCOMPARE(apo->currentIndex(), apoItem);
    QVERIFY(editor.state.image() == fixture());
}

void TestDialogWindows::okMarksChangedAndCancelStoresNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("boxName");
    QTest::newRow("Common") << "mnuViewCommon"
                            << "frmCommon"
                            << "cmdComOk"
                            << "cmdComCanncel"
                            << "txtCWID";
    QTest::newRow("DTMF") << "mnuViewDTMF"
                          << "frmDTMF"
                          << "cmdOk"
                          << "cmdCancel"
                          << "txtDTMFMemory";
    QTest::newRow("Memory Divide") << "mnuViewDevide"
                                   << "frmMemoryDevide"
                                   << "cmdDevOk"
                                   << "cmdDevCancel"
                                   << "txtMemDevide";
}

// Cancel discards what was typed; OK with nothing changed writes the same
// bytes, leaves nothing to undo, and still marks the data changed.
void TestDialogWindows::okMarksChangedAndCancelStoresNothing() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(QString, boxName);
    Editor editor;
    QMdiSubWindow *dialog = editor.open(command, name);
    // The CW ID box exists once and has no index. For the other two dialogs the first box of the
    // series is taken.
    QLineEdit *edit = box(dialog, boxName, name == QLatin1String("frmCommon") ? -1 : 0);
    edit->setFocus(Qt::TabFocusReason);
    // These two digits are accepted by every one of the three boxes, so the count of beeps at the
    // end can be 0.
    QTest::keyClicks(edit, "12");
    click(control<QPushButton>(dialog, cancel));
    QVERIFY(!editor.isOpen(name));
    QVERIFY(editor.state.image() == fixture());
    QVERIFY(!editor.state.document().dataChanged());
    // A cancelled dialog leaves no step behind, not even an empty one.
    QCOMPARE(editor.state.document().undoStack()->count(), 0);

    dialog = editor.open(command, name);
    click(control<QPushButton>(dialog, ok));
    QVERIFY(!editor.isOpen(name));
    QVERIFY(editor.state.image() == fixture());
    QVERIFY(editor.state.document().dataChanged());
    // An edit that changes no byte adds no undo step, so the changed mark cannot be derived from
    // the length of the undo stack.
    QCOMPARE(editor.state.document().undoStack()->count(), 0);
    QVERIFY(!editor.state.isOpen(ChildWindow::Common) && !editor.state.isOpen(ChildWindow::Dtmf) &&
            !editor.state.isOpen(ChildWindow::Divide));
    QCOMPARE(editor.dialogs.beeps, 0);
}

// Inputs are written as the command line takes them, and the test translates them into actions in
// the dialog.
void TestDialogWindows::sameBytesAsTheCommandLine_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("common, every tab") << "common" << QStringList{"apo=1.0H",
                                                                  "beep=1",
                                                                  "cw-id-text=ja1",
                                                                  "dimmer=3",
                                                                  "tx-lock-mode=Band A",
                                                                  "p4=PRI",
                                                                  "uhf-rf-sql=S-1",
                                                                  "vhf-scan-mode=TIME",
                                                                  "am-control=AM",
                                                                  "uhf-ars=1",
                                                                  "vhf-tx-narrow=1",
                                                                  "lock-mode=1"};
    QTest::newRow("common, CW ID off")
        << "common"
        << QStringList{"cw-id=0",          "dimmer=0",     "vhf-dcs-reverse=TRX Reverse",
                       "mic-select=TP-83", "speaker=Both", "tot=30M"};
    // One memory emptied, one filled to its last digit in lower case and one short entry in the
    // last memory.
    QTest::newRow("dtmf") << "dtmf" << QStringList{"CH-01=", "CH-03=0123456789abcdef", "CH-16=a1"};
    QTest::newRow("divide to 130") << "divide" << QStringList{"130"};
    // Leading zeros are accepted on both sides and mean 7.
    QTest::newRow("divide to 007") << "divide" << QStringList{"007"};
    QTest::newRow("divide to 239") << "divide" << QStringList{"239"};
}

// The dialog and qx2480-cli, given the same inputs on the same image, store
// the same bytes.
void TestDialogWindows::sameBytesAsTheCommandLine() {
    QFETCH(QString, target);
    QFETCH(QStringList, inputs);
    Editor editor;
    QMdiSubWindow *dialog = nullptr;
    QString ok;
    if (target == QLatin1String("common")) {
        dialog = editor.open("mnuViewCommon", "frmCommon");
        for (const QString &input : inputs)
            applyCommon(dialog, input);
        ok = QStringLiteral("cmdComOk");
    } else if (target == QLatin1String("dtmf")) {
        dialog = editor.open("mnuViewDTMF", "frmDTMF");
        for (const QString &input : inputs) {
            // CH-03 without its first three characters is 03, which is memory 2 when counted from
            // 0.
            const int memory = input.section('=', 0, 0).mid(3).toInt() - 1;
            enter(box(dialog, "txtDTMFMemory", memory), input.section('=', 1));
        }
        ok = QStringLiteral("cmdOk");
    } else {
        dialog = editor.open("mnuViewDevide", "frmMemoryDevide");
        enter(box(dialog, "txtMemDevide", 0), inputs.first());
        ok = QStringLiteral("cmdDevOk");
        editor.dialogs.answers << Dialogs::Ok;  // channels that hold data may go
    }
    QVERIFY(dialog);
    click(control<QPushButton>(dialog, ok));
    // The closed dialog is deleted later, so its name can still be read here.
    QVERIFY(!editor.isOpen(dialog->objectName()));
    QCOMPARE(editor.dialogs.beeps, 0);
    // All inputs of a row are stored by one OK and make one undo step, however many controls they
    // went through.
    QCOMPARE(editor.state.document().undoStack()->count(), 1);

    QTemporaryDir dir;
    const QString file = dir.filePath("radio.eep");
    const QString out = dir.filePath("out.eep");
    QFile original(file);
    QVERIFY(original.open(QIODevice::WriteOnly));
    original.write(EncodeImageFile(fixture()));
    // Closed before the tool starts, so that all bytes are in the file when it reads them.
    original.close();
    // Dividing is a command of its own and takes the count behind the file. The other two are
    // targets of set, with the assignments behind them.
    const QStringList command = target == QLatin1String("divide")
                                    ? QStringList{"divide", file}
                                    : QStringList{"set", file, target};
    // The result goes to a second file, and the input file stays as it was written.
    const CliRun run = runCli(command + inputs + QStringList{"-o", out});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Empty if the tool wrote something that is no image file, which is checked before the
    // comparison uses the value.
    const std::optional<CloneImage> cli = DecodeImageFile(written.readAll());
    QVERIFY(cli);
    QCOMPARE(firstDifference(editor.state.image(), *cli), -1);
    // Guards against a match in which both ways did nothing: the inputs must have changed the
    // fixture.
    QVERIFY(editor.state.image() != fixture());
}

// Supplies main and the QApplication that widgets, focus and clipboard need. The moc output is
// included behind it because the test class is declared in this source file.
QTEST_MAIN(TestDialogWindows)
#include "tst_dialog_windows.moc"
