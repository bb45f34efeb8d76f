/*
 * Tests the main window by triggering its menu items, tool buttons and keys and then reading back
 * its titles, status bar, child windows and settings file. Each test starts its own editor with a
 * settings file in a temporary directory. Answers to dialogs come from queues, which have to be
 * filled before the command that asks. A command that blocks in a dialog of its own is handled by
 * a timer set beforehand, which acts from inside that dialog's event loop. A second window on the
 * same settings file stands for the next start.
 */
#include "app/app_state.h"
#include "app/backup_store.h"
#include "app/child_windows.h"
#include "app/ini_file.h"
#include "app/settings.h"
#include "captured_stderr.h"
#include "editor_fixture.h"
#include "image/image_file_format.h"
#include "link/comm_link.h"
#include "scripted_dialogs.h"
#include "ui/main_window.h"
#include "ui/port_menu.h"
#include "ui/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
// Registers and locks like a channel list window does, and undoes both on close.
class RegisteredListWindow : public QMdiSubWindow {
public:
    // The registration is a member, so the state counts the VHF list as open from construction on,
    // before the window is shown or added to the area. Once added, the window belongs to the area
    // and deletes itself when closed.
    explicit RegisteredListWindow(AppState &state) : m_registration(state, ChildWindow::VhfList) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(new QWidget);
    }

protected:
    void closeEvent(QCloseEvent *event) override {
        // The deletion asked for by WA_DeleteOnClose comes later, from the event loop. Releasing
        // here lets the state see the list as closed as soon as close() returns, which the tests
        // check without running events.
        m_registration.release();
        QMdiSubWindow::closeEvent(event);
    }

private:
    WindowRegistration m_registration;
};

// A freshly started editor with its own settings file.
struct Editor : EditorFixture {
    using EditorFixture::EditorFixture;

    QString panel(int number) const {
        return window->findChild<QLabel *>(QStringLiteral("staPanel%1").arg(number))->text();
    }
    QList<QAction *> portItems() const {
        return window->findChildren<QAction *>(QStringLiteral("mnuRadioComPort"));
    }
    // The COM items share one object name and are told apart by their index property, which counts
    // from 1. The result is null for an index that no item has.
    QAction *portItem(int index) const {
        for (QAction *item : portItems()) {
            if (item->property("index").toInt() == index)
                return item;
        }
        return nullptr;
    }
    // Looks through the whole Radio menu and not just the COM items, so a mark on a system port or
    // on Other Port is found too. The ports are a single choice, so the tests expect exactly one
    // entry.
    QList<QAction *> checkedPortItems() const {
        QList<QAction *> checked;
        for (QAction *item : window->findChild<QMenu *>(QStringLiteral("mnuRadio"))->actions()) {
            if (item->isChecked())
                checked.append(item);
        }
        return checked;
    }
    // Goes the way a user does: the file name is queued for the file dialog and the Open button is
    // clicked. A QVERIFY that fails in here leaves this helper but not the calling test, which
    // runs on with the failure recorded.
    void openImageFile() {
        const QString path = dir.filePath(QStringLiteral("radio.eep"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        CloneImage image;
        SetMemoryDivide(image, 120, 120);  // an image a radio could hold
        file.write(EncodeImageFile(image));
        file.close();
        dialogs.fileNames.enqueue(path);
        button(QStringLiteral("tlbkeyFileOpen"))->click();
        QVERIFY(state.document().imagePresent());
    }
    // The entries that change are refreshed when the menu is about to show; sending the signal
    // does that without a popup on the screen.
    void openMenu(const char *name) {
        emit window->findChild<QMenu *>(QLatin1String(name))->aboutToShow();
    }
    // A missing key gives "-", so a test can tell it from a key that was written with an empty
    // value.
    QString setting(const QString &key) const {
        return IniFile(settingsPath)
            .value(QStringLiteral("Main"), key)
            .value_or(QStringLiteral("-"));
    }
};
}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void everyCommand_data();
    void everyCommand();
    void viewMenuFollowsTheImage();
    void exchangeCommandsOfTheFileMenu();
    void channelWindowLocksCommonAndDivide();
    void undoAndRedoFromTheEditMenu();
    void keysCloseChildWindowsAndQuit_data();
    void keysCloseChildWindowsAndQuit();
    void windowMenu();
    void titleNamesTheImageAndItsChanges();
    void portCommand();
    void portFromSettings_data();
    void portFromSettings();
    void quit_data();
    void quit();
    void settingsAppliedAndWritten();
    void storedSizeIsFittedToTheScreen_data();
    void storedSizeIsFittedToTheScreen();
    void unusedSettingsFileIsNamedOnce();
    void unreadableBackupLimitIsTold_data();
    void unreadableBackupLimitIsTold();
    void imageDump();
    void aboutBox();
    void helpOpensTheGuide();
    void guideNamesEveryShortcut();
};

// Each row is one command with its caption, its tool button and tooltip, whether it is enabled
// before and after an image is opened, and its standard shortcut. An empty button name stands for
// a command without a tool button.
void TestMainWindow::everyCommand_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("withoutImage");
    QTest::addColumn<bool>("withImage");
    // The standard key travels as an int and is cast back in the test. UnknownKey marks a command
    // that must have no shortcut.
    QTest::addColumn<int>("shortcut");
    const auto row = [](const char *name, const char *caption, const char *key, const char *tooltip,
                        bool withoutImage, bool withImage, QKeySequence::StandardKey shortcut) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                            << QString::fromLatin1(key) << QString::fromLatin1(tooltip)
                            << withoutImage << withImage << int(shortcut);
    };
    const auto none = QKeySequence::UnknownKey;
    row("mnuFileOpen", "&Open", "tlbkeyFileOpen", "File Open", true, true, QKeySequence::Open);
    row("mnuFileSave", "&Save", "tlbkeyFileSave", "File Save", false, true, QKeySequence::Save);
    row("mnuFileExportChannels", "E&xport Channels...", "", "", false, true, none);
    row("mnuFileImportChannels", "&Import Channels...", "", "", false, true, none);
    row("mnuFileOpenBackup", "Open &Backup...", "", "", true, true, none);
    row("mnuFileCompareWith", "&Compare With...", "", "", false, true, none);
    row("mnuFilePrint", "&Print...", "", "", false, true, QKeySequence::Print);
    row("mnuFileExportPdf", "Export as P&DF...", "", "", false, true, none);
    row("mnuExit", "&Exit", "", "", true, true, QKeySequence::Quit);
    // Nothing to undo yet after opening a file.
    row("mnuEditUndo", "&Undo", "tlbkeyUndo", "Undo", false, false, QKeySequence::Undo);
    row("mnuEditRedo", "&Redo", "tlbkeyRedo", "Redo", false, false, QKeySequence::Redo);
    row("mnuMemoryVHF", "&VHF", "tlbkeyMemoryVHF", "Memory VHF", false, true, none);
    row("mnuMemoryUHF", "&UHF", "tlbkeyMemoryUHF", "Memory UHF", false, true, none);
    row("mnuVFOVHF", "&VHF", "tlbkeyVFOVHF", "VFO VHF", false, true, none);
    row("mnuVFOUHF", "&UHF", "tlbkeyVFOUHF", "VFO UHF", false, true, none);
    row("mnuHomeVHF", "&VHF", "tlbkeyHomeVHF", "Home VHF", false, true, none);
    row("mnuHomeUHF", "&UHF", "tlbkeyHomeUHF", "Home UHF", false, true, none);
    row("mnuViewCommon", "&Common", "tlbkeyCommon", "Common", false, true, none);
    row("mnuViewDTMF", "D&TMF", "tlbkeyDTMF", "DTMF", false, true, none);
    row("mnuViewDevide", "Memory &Divide", "tlbkeyDevide", "Divide", false, true, none);
    row("mnuRadioGet", "&Download", "tlbkeyRadioGet", "Download", true, true, none);
    row("mnuRadioSend", "&Upload", "tlbkeyRadioSend", "Upload", false, true, none);
    row("mnuHelpVersion", "&Version", "", "", true, true, none);
    row("mnuHelpHelp", "&Help", "", "", true, true, QKeySequence::HelpContents);
}

void TestMainWindow::everyCommand() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, key);
    QFETCH(QString, tooltip);
    QFETCH(bool, withoutImage);
    QFETCH(bool, withImage);
    QFETCH(int, shortcut);
    Editor editor;
    QAction *action = editor.action(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // Each key the platform binds to the standard shortcut must be present. UnknownKey has no
    // bindings, so the loop does nothing for it and the next check demands an empty list.
    for (const QKeySequence &keys : QKeySequence::keyBindings(QKeySequence::StandardKey(shortcut)))
        QVERIFY2(action->shortcuts().contains(keys), qPrintable(keys.toString()));
    if (shortcut == QKeySequence::UnknownKey)
        QVERIFY(action->shortcuts().isEmpty());
    // These undo and redo keys are required whatever the platform's own bindings are.
    if (name == QLatin1String("mnuEditUndo"))
        QVERIFY(action->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Z"))));
    if (name == QLatin1String("mnuEditRedo")) {
        QVERIFY(action->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
        QVERIFY(action->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    }
    QCOMPARE(action->isEnabled(), withoutImage);
    if (!key.isEmpty()) {
        QToolButton *button = editor.button(key);
        QVERIFY(button);
        // Sharing the action keeps the button's enabled state in step with the menu item. The
        // tooltip is checked apart from the caption because a caption such as &VHF belongs to
        // three commands and does not say which.
        QCOMPARE(button->defaultAction(), action);
        QCOMPARE(button->toolTip(), tooltip);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->isEnabled(), withoutImage);
    }
    editor.openImageFile();
    QCOMPARE(action->isEnabled(), withImage);
    if (!key.isEmpty())
        QCOMPARE(editor.button(key)->isEnabled(), withImage);
}

void TestMainWindow::exchangeCommandsOfTheFileMenu() {
    // Test mode moves the standard locations away from the user's own, so the default backup
    // folder asked for at the end is not the real one.
    QStandardPaths::setTestModeEnabled(true);
    Editor editor;
    editor.openImageFile();
    const QString pdf = editor.dir.filePath(QStringLiteral("radio.pdf"));
    editor.dialogs.fileNames.enqueue(pdf);
    editor.action(QStringLiteral("mnuFileExportPdf"))->trigger();
    // The suggested name follows the open image: radio.eep gives radio.pdf in the same folder.
    QCOMPARE(editor.dialogs.fileRequests.last().presetPath, pdf);
    QVERIFY(QFileInfo(pdf).size() > 0);
    // What was written where stays on the status bar for a few seconds.
    QStatusBar *bar = editor.window->statusBar();
    const QString folder = QDir::toNativeSeparators(editor.dir.path());
    QCOMPARE(bar->currentMessage(), "Saved the printout as radio.pdf in " + folder);

    // No channel list in front: the band is asked for.
    const QString csv = editor.dir.filePath(QStringLiteral("radio-uhf.csv"));
    // The queued choice 1 is UHF, which also puts -uhf into the suggested file name.
    editor.dialogs.choices.enqueue(1);
    editor.dialogs.fileNames.enqueue(csv);
    editor.action(QStringLiteral("mnuFileExportChannels"))->trigger();
    QCOMPARE(editor.dialogs.fileRequests.last().presetPath, csv);
    QFile exported(csv);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QVERIFY(exported.readLine().startsWith("Location,Name,Frequency,"));
    // The opened image has no UHF channels to export, hence the 0; the heading line is written all
    // the same.
    QCOMPARE(bar->currentMessage(), "Exported 0 UHF channels to radio-uhf.csv in " + folder);

    const QString rows = editor.dir.filePath(QStringLiteral("rows.csv"));
    QFile written(rows);
    QVERIFY(written.open(QIODevice::WriteOnly));
    // One heading line and one data row make the "1 row" of the message. The import changes the
    // image without saving it, and the Open Backup step at the end relies on that for its
    // question.
    written.write("Location,Frequency\n5,440.0\n");
    written.close();
    editor.dialogs.choices.enqueue(1);
    editor.dialogs.fileNames.enqueue(rows);
    editor.action(QStringLiteral("mnuFileImportChannels"))->trigger();
    QCOMPARE(bar->currentMessage(),
             QStringLiteral("Imported 1 row of rows.csv into the UHF channels"));
    // Runs events until the message is gone. The limit is 10 seconds instead of the usual 5,
    // because the message itself stays for a few seconds.
    QTRY_COMPARE_WITH_TIMEOUT(bar->currentMessage(), QString(), 10000);

    // The preview goes through the dialogs, so no test is left at a modal box.
    editor.action(QStringLiteral("mnuFilePrint"))->trigger();
    QCOMPARE(editor.dialogs.previews.size(), 1);
    QCOMPARE(editor.dialogs.previews[0].title, QStringLiteral("radio.eep"));
    QVERIFY(editor.dialogs.previews[0].pdf.startsWith("%PDF"));

    editor.dialogs.answers << Dialogs::Ok;  // the imported row is not saved
    editor.action(QStringLiteral("mnuFileOpenBackup"))->trigger();
    QCOMPARE(editor.dialogs.backupLists.last().folder, BackupStore::defaultFolder());
}

void TestMainWindow::viewMenuFollowsTheImage() {
    Editor editor;
    QAction *view = editor.window->findChild<QMenu *>(QStringLiteral("mnuView"))->menuAction();
    QAction *debug = editor.action(QStringLiteral("debug"));
    QVERIFY(!view->isEnabled());
    QVERIFY(debug && !debug->isVisible() && !debug->isEnabled());

    // A refused file leaves the editor without an image.
    QFile shortFile(editor.dir.filePath(QStringLiteral("short.eep")));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    // 100 bytes are too few for an image.
    shortFile.write(QByteArray(100, 0));
    shortFile.close();
    editor.dialogs.fileNames.enqueue(shortFile.fileName());
    editor.action(QStringLiteral("mnuFileOpen"))->trigger();
    QVERIFY(!view->isEnabled());

    editor.openImageFile();
    QVERIFY(view->isEnabled());
    QVERIFY(debug && !debug->isVisible() && !debug->isEnabled());

    // A running transfer disables the whole window; enabling the image commands ends that.
    editor.state.setMainWindowEnabled(false);
    QVERIFY(!editor.window->isEnabled());
    editor.state.EnableImageCommands();
    QVERIFY(editor.window->isEnabled());
}

void TestMainWindow::channelWindowLocksCommonAndDivide() {
    Editor editor;
    editor.openImageFile();
    const QStringList locked = {"mnuViewCommon", "mnuViewDevide"};
    const QStringList free = {"mnuMemoryVHF", "mnuVFOUHF", "mnuHomeVHF", "mnuViewDTMF"};

    auto *list = new RegisteredListWindow(editor.state);
    editor.window->mdiArea()->addSubWindow(list);
    list->show();
    for (const QString &name : locked)
        QVERIFY2(!editor.action(name)->isEnabled(), qPrintable(name));
    for (const QString &name : free)
        QVERIFY2(editor.action(name)->isEnabled(), qPrintable(name));
    QVERIFY(!editor.button(QStringLiteral("tlbkeyCommon"))->isEnabled());
    QVERIFY(!editor.button(QStringLiteral("tlbkeyDevide"))->isEnabled());

    // With a list open the image may not be replaced, but it may be uploaded.
    for (const char *key : {"tlbkeyRadioGet", "tlbkeyFileOpen", "tlbkeyFileSave"}) {
        // These buttons stay enabled and answer with a message instead of doing their work. The
        // list is cleared for each so that the comparison sees one button's message and not those
        // before it.
        editor.dialogs.shown.clear();
        editor.button(QLatin1String(key))->click();
        QCOMPARE(editor.dialogs.texts(), QStringList{QStringLiteral("Prease Close the Subwindow")});
    }
    editor.dialogs.shown.clear();
    bool uploadDialogShown = false;
    // The upload waits in its dialog until OK or a cancel, so the timer is set before the click.
    // It notes that the dialog was visible and then cancels through the link, which lets the click
    // below return without a radio.
    QTimer::singleShot(0, editor.window.get(), [&editor, &uploadDialogShown] {
        auto *gauge = editor.window->findChild<QDialog *>(QStringLiteral("frmGaugeU"));
        uploadDialogShown = gauge && gauge->isVisible();
        editor.window->findChild<CommLink *>()->cancel();
    });
    editor.button(QStringLiteral("tlbkeyRadioSend"))->click();
    QVERIFY(uploadDialogShown);
    QVERIFY(editor.dialogs.shown.isEmpty());
    QVERIFY(editor.window->isEnabled());

    list->close();
    for (const QString &name : locked)
        QVERIFY2(editor.action(name)->isEnabled(), qPrintable(name));
    QVERIFY(editor.button(QStringLiteral("tlbkeyCommon"))->isEnabled());
    QVERIFY(editor.button(QStringLiteral("tlbkeyDevide"))->isEnabled());
}

void TestMainWindow::undoAndRedoFromTheEditMenu() {
    Editor editor;
    editor.openImageFile();
    QAction *undo = editor.action(QStringLiteral("mnuEditUndo"));
    QAction *redo = editor.action(QStringLiteral("mnuEditRedo"));
    const CloneImage opened = editor.state.image();
    // edit() takes the name that undo and redo show, the change itself, and whether the image
    // counts as changed afterwards.
    editor.state.document().edit(
        QStringLiteral("Edit VHF channel 12"), [](CloneImage &image) { image.setByte(1500, 7); },
        ImageDocument::MarkChanged::Yes);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Edit VHF channel 12"));
    QCOMPARE(editor.button(QStringLiteral("tlbkeyUndo"))->toolTip(),
             QStringLiteral("Undo Edit VHF channel 12"));
    QVERIFY(!redo->isEnabled());

    {
        // An editor holds a working copy of the image: no undo under it.
        WindowRegistration vfoEditor(editor.state, ChildWindow::UhfVfo);
        QVERIFY(!undo->isEnabled());
    }
    // The registration ended with the block above, which makes undo available again at once.
    QVERIFY(undo->isEnabled());

    editor.window->show();
    editor.window->activateWindow();
    // Shortcuts work in the active window, so the keys below have to wait until this one is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    QTest::keyClick(editor.window.get(), Qt::Key_Z, Qt::ControlModifier);
    // The whole image must equal the one that was opened, not just the edited byte. With its one
    // step undone, the step's name moves from Undo to Redo.
    QVERIFY(editor.state.image() == opened);
    QCOMPARE(redo->text(), QStringLiteral("&Redo Edit VHF channel 12"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QVERIFY(!undo->isEnabled());
    // Redo must bring back the changed mark along with the byte, or quitting would not ask about
    // the edit.
    QTest::keyClick(editor.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor.state.image().byte(1500), 7);
    QVERIFY(editor.state.document().dataChanged());
}

void TestMainWindow::keysCloseChildWindowsAndQuit_data() {
    // Both keys have to work on each platform, not just the one its own conventions name.
    QTest::addColumn<QKeySequence>("closeKey");
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Ctrl+F4") << QKeySequence(Qt::CTRL | Qt::Key_F4);
}

// Pressed where the user is: in the list that has the focus.
// Between Radio and Help: close, tile, cascade and step through the child
// windows, and pick one by its title.
void TestMainWindow::windowMenu() {
    Editor editor;
    const QList<QAction *> bar = editor.window->menuBar()->actions();
    QStringList menus;
    for (QAction *menu : bar) {
        // Invisible menus are left out, so the list is the menu bar as the user sees it, in order.
        if (menu->isVisible())
            menus << menu->text();
    }
    QCOMPARE(menus, QStringList({"&Files", "&Edit", "&View", "&Radio", "&Window", "&Help"}));
    auto *menu = editor.window->findChild<QMenu *>(QStringLiteral("mnuWindow"));
    // Sending aboutToShow brings the child window entries up to date. The star is added here, for
    // the test alone, to the entry that is checked.
    const auto entries = [menu] {
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String("mnuWindowChild"))
                texts << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        }
        return texts;
    };
    QCOMPARE(entries(), QStringList());
    for (const char *name : {"mnuWindowClose", "mnuWindowTile", "mnuWindowNext"})
        QVERIFY(!editor.action(QLatin1String(name))->isEnabled());
    QCOMPARE(editor.action(QStringLiteral("mnuWindowNext"))->shortcuts(),
             QKeySequence::keyBindings(QKeySequence::NextChild));

    editor.openImageFile();
    editor.window->show();
    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    // The windows are numbered in the order they are opened, and the last one opened is the active
    // one.
    editor.action(QStringLiteral("mnuMemoryVHF"))->trigger();
    editor.action(QStringLiteral("mnuViewDTMF"))->trigger();
    editor.action(QStringLiteral("mnuVFOUHF"))->trigger();
    QMdiArea *area = editor.window->mdiArea();
    QCOMPARE(entries(), QStringList({"&1 VHF", "&2 DTMF", "&3 UHF VFO *"}));
    QVERIFY(editor.action(QStringLiteral("mnuWindowPrevious"))->isEnabled());

    // UHF VFO is the last of the three, so Next wraps round to VHF and Previous wraps back to UHF
    // VFO.
    editor.action(QStringLiteral("mnuWindowNext"))->trigger();
    QCOMPARE(area->activeSubWindow()->windowTitle(), QStringLiteral("VHF"));
    editor.action(QStringLiteral("mnuWindowPrevious"))->trigger();
    QCOMPARE(area->activeSubWindow()->windowTitle(), QStringLiteral("UHF VFO"));
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("&2 DTMF"))
            action->trigger();
    }
    QCOMPARE(area->activeSubWindow()->windowTitle(), QStringLiteral("DTMF"));

    editor.action(QStringLiteral("mnuWindowTile"))->trigger();
    // Each window is compared with each other one: after tiling, a window's corner lies inside the
    // area and no two share it.
    const QList<QMdiSubWindow *> windows = area->subWindowList();
    for (QMdiSubWindow *one : windows) {
        QVERIFY(area->viewport()->rect().contains(one->geometry().topLeft()));
        for (QMdiSubWindow *other : windows)
            QVERIFY(one == other || one->geometry().topLeft() != other->geometry().topLeft());
    }
    editor.action(QStringLiteral("mnuWindowCascade"))->trigger();
    QVERIFY(windows[0]->geometry().topLeft() != windows[1]->geometry().topLeft());

    // Close removes the active window and leaves two. Close All has to empty the menu's list and
    // the state's record as well, and is disabled once nothing is open.
    editor.action(QStringLiteral("mnuWindowClose"))->trigger();
    QCOMPARE(entries().size(), 2);
    editor.action(QStringLiteral("mnuWindowCloseAll"))->trigger();
    QCOMPARE(entries(), QStringList());
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>());
    QVERIFY(!editor.action(QStringLiteral("mnuWindowCloseAll"))->isEnabled());
}

void TestMainWindow::keysCloseChildWindowsAndQuit() {
    QFETCH(QKeySequence, closeKey);
    Editor editor;
    editor.openImageFile();
    CloneImage image = editor.state.image();
    SetMemoryDivide(image, 100, 140);
    editor.state.document().replace(image);
    editor.window->show();
    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    editor.action(QStringLiteral("mnuMemoryUHF"))->trigger();
    editor.action(QStringLiteral("mnuMemoryVHF"))->trigger();
    // The UHF list was opened first but comes second here, so this list does not give the order of
    // opening.
    QCOMPARE(editor.state.openWindows(),
             QList<ChildWindow>({ChildWindow::VhfList, ChildWindow::UhfList}));
    // The key goes to the grid inside the VHF list, the widget that has the focus. It must close
    // that list alone and leave the UHF list and the main window open.
    QWidget *grid = editor.window->findChild<QWidget *>(QStringLiteral("msgVHF"));
    grid->setFocus();
    QVERIFY(grid->hasFocus());
    QTest::keySequence(grid, closeKey);
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>({ChildWindow::UhfList}));
    QVERIFY(editor.window->isVisible());

    // Quitting takes the remaining UHF list along, so the state has no open window left.
    QTest::keySequence(editor.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!editor.window->isVisible());
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>());
}

void TestMainWindow::titleNamesTheImageAndItsChanges() {
    Editor editor;
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("QX-2480"));
    editor.openImageFile();
    // windowTitle() returns the text with its [*] placeholder, which Qt draws as an asterisk while
    // the window counts as modified. An edit therefore does not show in this text, and
    // isWindowModified() is checked for it.
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("radio.eep[*] - QX-2480"));
    QVERIFY(!editor.window->isWindowModified());
    editor.state.document().edit(
        QStringLiteral("Edit"), [](CloneImage &image) { image.setByte(1500, 7); },
        ImageDocument::MarkChanged::Yes);
    QVERIFY(editor.window->isWindowModified());

    // Saving under another name makes that file the open one: the title and the file path follow
    // it and the modified mark goes.
    editor.dialogs.fileNames.enqueue(editor.dir.filePath(QStringLiteral("copy.eep")));
    editor.action(QStringLiteral("mnuFileSave"))->trigger();
    QCOMPARE(editor.window->statusBar()->currentMessage(),
             "Saved copy.eep in " + QDir::toNativeSeparators(editor.dir.path()));
    QCOMPARE(editor.window->windowTitle(), QStringLiteral("copy.eep[*] - QX-2480"));
    QCOMPARE(editor.window->windowFilePath(), editor.dir.filePath(QStringLiteral("copy.eep")));
    QVERIFY(!editor.window->isWindowModified());
}

void TestMainWindow::portCommand() {
    Editor editor;
    QCOMPARE(editor.portItems().size(), 4);
    QCOMPARE(editor.portItem(3)->text(), QStringLiteral("COM&3"));
    // Without a settings file the editor starts on port 1.
    QCOMPARE(editor.checkedPortItems(), QList<QAction *>{editor.portItem(1)});
    QCOMPARE(editor.panel(1), QStringLiteral("Comm = 1"));

    editor.portItem(3)->trigger();
    QCOMPARE(editor.checkedPortItems(), QList<QAction *>{editor.portItem(3)});
    QCOMPARE(editor.panel(1), QStringLiteral("Comm = 3"));
    QCOMPARE(editor.state.portNumber(), 3);

    // The ports the system reports are listed anew each time the menu opens.
    QList<PortMenu::SystemPort> ports = {{"ttyUSB0", "USB-Serial Controller"}, {"ttyACM1", ""}};
    // The lister takes the place of the query to the system, so the result does not depend on the
    // machine. It reads the local list by reference, which lets the test unplug the adapters later
    // by clearing that list.
    editor.window->findChild<PortMenu *>()->setPortLister([&ports] { return ports; });
    editor.openMenu("mnuRadio");
    // The items are searched for on each call because opening the menu may replace them.
    const auto systemItems = [&editor] {
        QStringList captions;
        for (QAction *item : editor.window->findChildren<QAction *>("mnuRadioSystemPort"))
            captions.append(item->text());
        return captions;
    };
    // A description is added in brackets; without one the name stands alone.
    QCOMPARE(systemItems(), (QStringList{"ttyUSB0 (USB-Serial Controller)", "ttyACM1"}));
    editor.window->findChildren<QAction *>("mnuRadioSystemPort").first()->trigger();
    QCOMPARE(editor.state.portName(), QStringLiteral("ttyUSB0"));
    QCOMPARE(editor.panel(1), QStringLiteral("Comm = ttyUSB0"));
    QCOMPARE(editor.checkedPortItems().size(), 1);
    QCOMPARE(editor.checkedPortItems().first()->text(),
             QStringLiteral("ttyUSB0 (USB-Serial Controller)"));
    // All the items are one exclusive choice, so the style draws radio marks.
    QActionGroup *group = editor.portItem(1)->actionGroup();
    QVERIFY(group && group->isExclusive());
    // The pattern goes by the end of the object name and so takes in the COM items, the system
    // ports and Other Port.
    for (QAction *item :
         editor.window->findChildren<QAction *>(QRegularExpression("^mnuRadio.*Port$")))
        QCOMPARE(item->actionGroup(), group);
    // Four COM items, two system ports and Other Port make seven. The serial trace item in the
    // same menu is a choice of its own and must not join the group.
    QCOMPARE(group->actions().size(), 4 + 2 + 1);

    // An unplugged adapter leaves no stale item; the mark goes to "Other Port...".
    ports.clear();
    editor.openMenu("mnuRadio");
    QVERIFY(systemItems().isEmpty());
    QAction *other = editor.action(QStringLiteral("mnuRadioOtherPort"));
    QCOMPARE(editor.checkedPortItems(), QList<QAction *>{other});

    // The spaces around the typed text are cut off before it becomes the port name.
    editor.dialogs.typedTexts.enqueue(QStringLiteral("  /dev/ttyUSB7 "));
    other->trigger();
    QCOMPARE(editor.state.portName(), QStringLiteral("/dev/ttyUSB7"));
    QCOMPARE(editor.panel(1), QStringLiteral("Comm = /dev/ttyUSB7"));
    QCOMPARE(editor.checkedPortItems(), QList<QAction *>{other});
    QCOMPARE(other->text(), QStringLiteral("&Other Port (/dev/ttyUSB7)..."));

    // Choosing a numbered port has to clear the name, because a stored name takes precedence over
    // the number. The caption of Other Port drops the name too.
    editor.portItem(2)->trigger();
    QCOMPARE(editor.state.portName(), QString());
    QCOMPARE(editor.panel(1), QStringLiteral("Comm = 2"));
    QCOMPARE(editor.checkedPortItems(), QList<QAction *>{editor.portItem(2)});
    QCOMPARE(other->text(), QStringLiteral("&Other Port..."));

    // Cancelling the prompt changes nothing, not even the check mark.
    other->trigger();
    // The two prompts are the one answered above and this one, for which no text was queued.
    // Triggering an item of an exclusive group moves the mark to it, so the menu has to put the
    // mark back on port 2.
    QCOMPARE(editor.dialogs.textPrompts.size(), 2);
    QCOMPARE(editor.checkedPortItems(), QList<QAction *>{editor.portItem(2)});
    QCOMPARE(editor.panel(1), QStringLiteral("Comm = 2"));
}

void TestMainWindow::portFromSettings_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("checkedIndex");  // 0: "Other Port..."
    QTest::addColumn<QString>("panel");
    // A missing file and numbers outside 1 to 4 give port 1. A stored name wins over the number:
    // with COM_PORT=2 and PORT_NAME=ttyUSB3 the mark is on Other Port and the panel shows the
    // name.
    QTest::newRow("no file") << QByteArray() << 1 << "Comm = 1";
    QTest::newRow("port 4") << QByteArray("[Main]\nCOM_PORT=4\n") << 4 << "Comm = 4";
    QTest::newRow("port 7") << QByteArray("[Main]\nCOM_PORT=7\n") << 1 << "Comm = 1";
    QTest::newRow("port 0") << QByteArray("[Main]\nCOM_PORT=0\n") << 1 << "Comm = 1";
    QTest::newRow("named port") << QByteArray("[Main]\nCOM_PORT=2\nPORT_NAME=ttyUSB3\n") << 0
                                << "Comm = ttyUSB3";
}

void TestMainWindow::portFromSettings() {
    QFETCH(QByteArray, settings);
    QFETCH(int, checkedIndex);
    QFETCH(QString, panel);
    Editor editor(settings);
    QAction *expected = checkedIndex ? editor.portItem(checkedIndex)
                                     : editor.action(QStringLiteral("mnuRadioOtherPort"));
    QCOMPARE(editor.checkedPortItems(), QList<QAction *>{expected});
    QCOMPARE(editor.panel(1), panel);
}

void TestMainWindow::quit_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("transferRunning");
    // The queued Cancel makes this row strict: if the window asked although nothing was changed,
    // it would stay open and the row would fail.
    QTest::newRow("unchanged: no question") << false << int(Dialogs::Cancel) << true << false;
    QTest::newRow("edited, OK") << true << int(Dialogs::Ok) << true << false;
    QTest::newRow("edited, Cancel") << true << int(Dialogs::Cancel) << false << false;
    QTest::newRow("during a transfer") << false << int(Dialogs::Ok) << false << true;
}

void TestMainWindow::quit() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, quits);
    QFETCH(bool, transferRunning);
    Editor editor;
    editor.openImageFile();
    editor.state.document().setDataChanged(edited);
    // The open list shows that a refused quit leaves the child windows alone and that a completed
    // one closes them.
    auto *list = new RegisteredListWindow(editor.state);
    editor.window->mdiArea()->addSubWindow(list);
    editor.window->show();
    list->show();
    editor.dialogs.answers.enqueue(answer);
    // A disabled main window is how the state shows a running transfer. Quitting must then be
    // refused without a question.
    editor.state.setMainWindowEnabled(!transferRunning);

    editor.action(QStringLiteral("mnuExit"))->trigger();
    const QStringList question = {QStringLiteral("Data Changed, Quit Without Saving?")};
    QCOMPARE(editor.dialogs.texts(), edited ? question : QStringList());
    QCOMPARE(editor.window->isVisible(), !quits);
    QCOMPARE(editor.state.openWindows(),
             quits ? QList<ChildWindow>() : QList<ChildWindow>({ChildWindow::VhfList}));
    // No settings file exists beforehand, so its presence tells that a quit wrote it and that a
    // refused quit did not.
    QCOMPARE(QFile::exists(editor.settingsPath), quits);
}

void TestMainWindow::settingsAppliedAndWritten() {
    // At 96 dots per inch 9000 by 7200 twips are 600 by 480 pixels. HIGHT is the spelling of the
    // key for both reading and writing.
    Editor editor("[Main]\nCOM_PORT=3\nWIDTH=9000\nHIGHT=7200\nFILEPATH=/radio/old.eep\n");
    QCOMPARE(editor.window->size(), TwipsToPixels(QSize(9000, 7200), editor.window.get()));
    QCOMPARE(editor.state.document().rememberedFilePath(), QStringLiteral("/radio/old.eep"));

    const int dpi = editor.window->logicalDpiX();
    editor.window->resize(TwipsToPixels(8100, dpi), TwipsToPixels(6300, dpi));
    editor.portItem(2)->trigger();
    editor.openImageFile();
    QVERIFY(editor.window->close());
    QCOMPARE(editor.setting("COM_PORT"), QStringLiteral("2"));
    // The expected value goes to pixels and back because a number of twips need not survive the
    // rounding to whole pixels. At 96 dots per inch it does: 8100 twips are 540 pixels and those
    // are 8100 twips again.
    QCOMPARE(editor.setting("WIDTH"),
             QString::number(PixelsToTwips(TwipsToPixels(8100, dpi), dpi)));
    QCOMPARE(editor.setting("HIGHT"),
             QString::number(PixelsToTwips(TwipsToPixels(6300, dpi), dpi)));
    QCOMPARE(editor.setting("FILEPATH"), editor.dir.filePath(QStringLiteral("radio.eep")));
    // The key is written with an empty value; had it been left out, this would read "-".
    QCOMPARE(editor.setting("PORT_NAME"), QString());

    // The next start finds the same window, port and file.
    AppState state;
    ScriptedDialogs dialogs;
    MainWindow next(state, dialogs, editor.settingsPath);
    QCOMPARE(next.size(), editor.window->size());
    QCOMPARE(state.portNumber(), 2);
    QCOMPARE(state.document().rememberedFilePath(),
             editor.dir.filePath(QStringLiteral("radio.eep")));
}

void TestMainWindow::storedSizeIsFittedToTheScreen_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("larger than any screen") << QByteArray("[Main]\nWIDTH=32767\nHIGHT=32767\n");
    // At 96 dots per inch 15 twips are a single pixel.
    QTest::newRow("a sliver") << QByteArray("[Main]\nWIDTH=15\nHIGHT=15\n");
    QTest::newRow("zero") << QByteArray("[Main]\nWIDTH=0\nHIGHT=0\n");
}

void TestMainWindow::storedSizeIsFittedToTheScreen() {
    QFETCH(QByteArray, settings);
    Editor editor(settings);
    const QSize size = editor.window->size();
    // Cutting the size down to the screen changes nothing if it already fits, so equality means
    // that neither side is larger than the screen.
    QVERIFY(size.boundedTo(editor.window->screen()->availableGeometry().size()) == size);
    const QSize menus = editor.window->menuBar()->sizeHint();
    const QSize tools = editor.window->findChild<QToolBar *>("tlbToolbar")->sizeHint();
    // The smallest size allowed has room for the menu bar and the toolbar, one above the other.
    QVERIFY(size.width() >= qMax(menus.width(), tools.width()));
    QVERIFY(size.height() >= menus.height() + tools.height());
}

// A settings file too large to be one is not read, and is never replaced
// by the few keys the editor writes; the user is told once, at the start.
void TestMainWindow::unusedSettingsFileIsNamedOnce() {
    // This Editor lends its settings path; its own window started before the file was there, and
    // the window under test is the one made below.
    Editor editor;
    QFile file(editor.settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Main]\nCOM_PORT=3\n");
    // Growing the file keeps its first lines, so port 3 would be found if the file were read. The
    // port number 1 further down shows that it was not.
    QVERIFY(file.resize(16 * 1024 * 1024));
    file.close();
    QString said;
    {
        // The capture begins before the window is made and is read after it has closed, so a
        // single mention of the path means that closing does not repeat the notice.
        const CapturedStderr stderrText;
        AppState state;
        ScriptedDialogs dialogs;
        MainWindow window(state, dialogs, editor.settingsPath);
        QCOMPARE(state.portNumber(), 1);
        window.show();
        QVERIFY(window.close());
        said = stderrText.text();
    }
    QCOMPARE(said.count(editor.settingsPath), 1);
    QCOMPARE(QFileInfo(editor.settingsPath).size(), 16 * 1024 * 1024);
}

void TestMainWindow::unreadableBackupLimitIsTold_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("told");
    QTest::newRow("no number") << QByteArray("[Backup]\nKeep=abc\n")
                               << "Keep=abc is no number: 50 backups kept";
    QTest::newRow("a number") << QByteArray("[Backup]\nKeep=7\n") << QString();
}

// Once, as the editor starts: a value that would have turned the backups
// off unseen.
void TestMainWindow::unreadableBackupLimitIsTold() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, told);
    const Editor editor(settings);
    editor.window->show();
    QTRY_COMPARE(editor.window->statusBar()->currentMessage(), told);
    // In the row that expects silence the check above passes at once, so this wait gives a late
    // message time to appear and be caught.
    QTest::qWait(50);
    QCOMPARE(editor.window->statusBar()->currentMessage(), told);
    // The message takes the port panel's place rather than lying over it.
    QCOMPARE(editor.window->findChild<QLabel *>("staPanel1")->isVisible(), told.isEmpty());
}

void TestMainWindow::imageDump() {
    Editor editor;
    CloneImage image;
    // Byte 0x21 is the second one in the row that starts at 0x20, so its value 10 must appear as
    // the 0A in the third line of the dump.
    image.setByte(0x21, 10);
    image.setByte(CloneImage::kSize - 1, 0xAB);
    editor.state.document().replace(image);
    editor.window->showImageDump();
    auto *dump = editor.window->findChild<QWidget *>(QStringLiteral("frmDebug"));
    QVERIFY(dump && dump->isVisible());
    QCOMPARE(dump->windowTitle(), QStringLiteral("EEPROM_MAP"));
    QCOMPARE(dump->size(), TwipsToPixels(QSize(5925, 5070), dump));

    auto *text = dump->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(QFontInfo(text->font()).fixedPitch());  // the hex columns line up
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    // 512 lines of 16 bytes cover 8192 bytes, and the last line starts at 1FF0.
    QCOMPARE(lines.size(), 512);
    QVERIFY2(lines.first().startsWith(QStringLiteral("0000 :")), qPrintable(lines.first()));
    QCOMPARE(lines.at(2), QStringLiteral("0020 : 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    QVERIFY2(lines.last().startsWith(QStringLiteral("1FF0 :")), qPrintable(lines.last()));
    QVERIFY(lines.last().endsWith(QStringLiteral(" AB")));

    // Opening it again shows the same window, not a second one.
    editor.window->showImageDump();
    QCOMPARE(editor.window->findChildren<QWidget *>(QStringLiteral("frmDebug")).size(), 1);
}

void TestMainWindow::aboutBox() {
    Editor editor;
    editor.window->move(200, 150);
    editor.window->show();
    QString caption, version;
    QPoint offset;
    // The box is modal, so trigger() does not return while it is open. The timer fires inside the
    // box's event loop, copies out what is compared later and clicks OK to end the box.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box && box->objectName() == QStringLiteral("frmAbout"));
        caption = box->windowTitle();
        // As drawn, or the few pixels larger that Qt's button needs.
        const QSize drawn = TwipsToPixels(QSize(5730, 1530), box);
        QVERIFY(box->width() >= drawn.width() && box->width() <= drawn.width() + 8);
        QVERIFY(box->height() >= drawn.height() && box->height() <= drawn.height() + 8);
        version = box->findChild<QLabel *>(QStringLiteral("lblTitle"))->text();
        offset = box->frameGeometry().topLeft() - editor.window->frameGeometry().topLeft();
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QString());
        box->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    editor.action(QStringLiteral("mnuHelpVersion"))->trigger();
    QCOMPARE(caption, QStringLiteral("QX_2480 Version"));
    QCOMPARE(version, QStringLiteral("QX-2480M Editor Version 1.01"));
    const int dpi = editor.window->logicalDpiX();
    // The box opens 300 twips to the right of the editor's corner and 1100 below it, about 20 and
    // 73 pixels at 96 dots per inch.
    QCOMPARE(offset, QPoint(TwipsToPixels(300, dpi), TwipsToPixels(1100, dpi)));
    QVERIFY(!QApplication::activeModalWidget());
}

// Every command that has a key, in the menus, the channel lists and the
// forms, is named in the guide's Keys section with one of its keys.
void TestMainWindow::guideNamesEveryShortcut() {
    Editor editor;
    editor.openImageFile();
    // With the VHF list open, its actions are among the window's children and are checked as well.
    editor.action(QStringLiteral("mnuMemoryVHF"))->trigger();
    QFile guide(QStringLiteral(":/help/guide.html"));
    QVERIFY(guide.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(guide.readAll()));
    const QString text = document.toPlainText();
    // The last occurrence is taken because the word may stand earlier in the guide too; a key
    // named outside this section does not count.
    const QString keys = text.mid(text.lastIndexOf(QStringLiteral("Keys")));
    QStringList unnamed;
    for (QAction *action : editor.window->findChildren<QAction *>()) {
        const QList<QKeySequence> shortcuts = action->shortcuts();
        const bool named = std::any_of(shortcuts.cbegin(), shortcuts.cend(), [&keys](auto key) {
            // Qt calls the Tab key Backtab when Shift is held, while the guide says Tab, so
            // Ctrl+Shift+Backtab is looked for as Ctrl+Shift+Tab.
            return keys.contains(key.toString().replace(QStringLiteral("Backtab"), "Tab"));
        });
        // The misses are collected instead of failing on the first, so one run names each command
        // the guide leaves out.
        if (!shortcuts.isEmpty() && !named)
            unnamed << action->text() + QLatin1Char(' ') + shortcuts.first().toString();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // The loop above sees only keys that are set on actions; these are looked for by their
    // wording.
    for (const char *key : {"Enter", "Esc", "Ctrl+Page Down", "Alt and the underlined letter"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
}

void TestMainWindow::helpOpensTheGuide() {
    Editor editor;
    editor.window->move(100, 50);
    editor.action(QStringLiteral("mnuHelpHelp"))->trigger();
    auto *help = editor.window->findChild<QWidget *>(QStringLiteral("frmHelp"));
    QVERIFY(help && help->isVisible());
    auto *browser = help->findChild<QTextBrowser *>();
    QCOMPARE(browser->source().fileName(), QStringLiteral("guide.html"));
    QCOMPARE(browser->source().fragment(), QStringLiteral("getting-started"));
    const QString text = browser->toPlainText();
    // The guide quotes the message letter for letter as the editor shows it, so a change to one
    // has to be made in the other.
    for (const char *topic : {"Download", "Upload", "Prease Close the Subwindow", "Comm ="})
        QVERIFY2(text.contains(QLatin1String(topic)), topic);

    // It opens over the editor, not in a corner of the screen.
    QVERIFY(editor.window->frameGeometry().contains(help->frameGeometry().center()));
    // Sideways the two centres may differ by 4 pixels; up and down it is enough that the help
    // window's centre lies within the editor.
    QVERIFY(qAbs(help->frameGeometry().center().x() -
                 editor.window->frameGeometry().center().x()) <= 4);

    // Back returns from a followed link; Home brings the first topic back.
    auto *back = help->findChild<QAction *>(QStringLiteral("actHelpBack"));
    auto *home = help->findChild<QAction *>(QStringLiteral("actHelpHome"));
    QVERIFY(back && home && !back->isEnabled());
    // Setting the source stands in for a click on a link: it adds to the browser's history, and
    // that is what enables Back.
    browser->setSource(QUrl(QStringLiteral("qrc:/help/guide.html#editing")));
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(browser->source().fragment(), QStringLiteral("getting-started"));
    browser->setSource(QUrl(QStringLiteral("qrc:/help/guide.html#editing")));
    home->trigger();
    QCOMPARE(browser->source().fragment(), QStringLiteral("getting-started"));

    // Esc closes it.
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
