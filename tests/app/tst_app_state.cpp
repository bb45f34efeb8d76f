/*
 * Checks which commands AppState enables as windows open and close, an image arrives or a transfer
 * runs, and what the checks before closing and quitting ask. Each test builds its own AppState,
 * brings it to a situation through its setters and reads the result from isEnabled or from
 * ScriptedDialogs, which records the boxes shown and takes queued answers. No state passes from
 * one test to another.
 */
#include "app/app_state.h"
#include "scripted_dialogs.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// Gives the enum a metatype, from which Qt derives the one for QList<ChildWindow> that the Windows
// columns need.
Q_DECLARE_METATYPE(ChildWindow)

namespace {
using Windows = QList<ChildWindow>;

const QList<Command> kBandViews = {Command::MemoryVhf, Command::MemoryUhf, Command::VfoVhf,
                                   Command::VfoUhf,    Command::HomeVhf,   Command::HomeUhf};
const QList<Command> kCommonDivide = {Command::Common, Command::Divide};

// With `enabled` false this asks that all the commands are disabled, not merely that one is. An
// empty list gives true.
bool allEnabled(const AppState &state, const QList<Command> &commands, bool enabled) {
    for (Command command : commands) {
        if (state.isEnabled(command) != enabled)
            return false;
    }
    return true;
}
}  // namespace

// Qt Test runs the private slots in order; one with a _data twin runs once for each row the twin
// adds.
class TestAppState : public QObject {
    Q_OBJECT
private slots:
    void imageCommandsFollowTheImage();
    void channelWindowLock();
    void settingsDialogLock();
    void dtmfDialogChangesNothing();
    void undoWaitsForEditorsAndTransfers_data();
    void undoWaitsForEditorsAndTransfers();
    void closedChecks_data();
    void closedChecks();
    void quitAsksOnlyAboutChangedData_data();
    void quitAsksOnlyAboutChangedData();
};

void TestAppState::imageCommandsFollowTheImage() {
    AppState state;
    state.DisableImageCommands();
    const QList<Command> imageCommands =
        QList<Command>{Command::FileSave, Command::ViewMenu, Command::Common,
                       Command::Dtmf,     Command::Divide,   Command::RadioSend} +
        kBandViews;
    // Commands that need no image, so they are enabled both before and after one is there.
    const QList<Command> always = {Command::FileOpen, Command::Exit,        Command::RadioGet,
                                   Command::ComPort,  Command::HelpVersion, Command::HelpHelp};
    QVERIFY(allEnabled(state, imageCommands, false));
    QVERIFY(allEnabled(state, always, true));

    state.setMainWindowEnabled(false);
    // Spied on only from here, so the earlier calls do not count: enabling the image commands and
    // the main window in one call must give a single commandsChanged, not one for each.
    QSignalSpy changed(&state, &AppState::commandsChanged);
    state.EnableImageCommands();
    QVERIFY(allEnabled(state, imageCommands + always, true));
    QVERIFY(state.mainWindowEnabled());
    QCOMPARE(changed.count(), 1);
}

// Channel windows lock Common and Divide but not the band views. Two are opened so that closing
// the first shows the lock lasting until the other closes as well.
void TestAppState::channelWindowLock() {
    AppState state;
    state.EnableImageCommands();
    state.setWindowOpen(ChildWindow::VhfHome, true);
    state.setWindowOpen(ChildWindow::VhfList, true);
    QVERIFY(allEnabled(state, kCommonDivide, false));
    QVERIFY(allEnabled(state, kBandViews, true));

    state.setWindowOpen(ChildWindow::VhfHome, false);
    QVERIFY2(allEnabled(state, kCommonDivide, false), "the list is still open");

    state.setWindowOpen(ChildWindow::VhfList, false);
    QVERIFY(allEnabled(state, kCommonDivide, true));
}

// The lock the other way round: either dialog disables the band views but leaves both dialog
// commands enabled.
void TestAppState::settingsDialogLock() {
    AppState state;
    state.EnableImageCommands();
    state.setWindowOpen(ChildWindow::Common, true);
    state.setWindowOpen(ChildWindow::Divide, true);
    QVERIFY(allEnabled(state, kBandViews, false));
    QVERIFY(allEnabled(state, kCommonDivide, true));

    state.setWindowOpen(ChildWindow::Common, false);
    QVERIFY2(allEnabled(state, kBandViews, false), "the divide dialog is still open");
    state.setWindowOpen(ChildWindow::Divide, false);
    QVERIFY(allEnabled(state, kBandViews, true));

    // The same in the other order.
    state.setWindowOpen(ChildWindow::Divide, true);
    state.setWindowOpen(ChildWindow::Common, true);
    // Code that watched only the divide dialog would pass the first order and fail here, where the
    // common dialog alone must hold the lock.
    state.setWindowOpen(ChildWindow::Divide, false);
    QVERIFY(allEnabled(state, kBandViews, false));
    state.setWindowOpen(ChildWindow::Common, false);
    QVERIFY(allEnabled(state, kBandViews, true));
}

// Only Undo and Redo wait while the DTMF dialog holds its working copy.
void TestAppState::dtmfDialogChangesNothing() {
    AppState state;
    state.EnableImageCommands();
    // Undo needs an edit to take back; without one it would be disabled from the start and the
    // dialog's effect could not be seen.
    state.document().edit(
        QStringLiteral("Edit"), [](CloneImage &image) { image.setByte(1, 1); },
        ImageDocument::MarkChanged::Yes);
    const auto enabledStates = [&state] {
        QList<bool> enabled;
        // Walks the enum from 0 to HelpHelp. Undo must lie outside that range, as the list has to
        // stay equal while Undo goes off, so it is checked by itself.
        for (int command = 0; command <= int(Command::HelpHelp); ++command)
            enabled << state.isEnabled(Command(command));
        return enabled;
    };
    const QList<bool> before = enabledStates();
    QVERIFY(state.isEnabled(Command::Undo));
    state.setWindowOpen(ChildWindow::Dtmf, true);
    QCOMPARE(enabledStates(), before);
    QVERIFY(!state.isEnabled(Command::Undo));
    state.setWindowOpen(ChildWindow::Dtmf, false);
    QCOMPARE(enabledStates(), before);
    QVERIFY(state.isEnabled(Command::Undo));
}

void TestAppState::undoWaitsForEditorsAndTransfers_data() {
    QTest::addColumn<Windows>("windows");
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing open") << Windows() << false << true;
    QTest::newRow("both lists") << Windows({ChildWindow::VhfList, ChildWindow::UhfList}) << false
                                << true;
    QTest::newRow("a VFO editor") << Windows({ChildWindow::UhfVfo}) << false << false;
    QTest::newRow("a channel editor beside its list")
        << Windows({ChildWindow::VhfList, ChildWindow::VhfChannel}) << false << false;
    QTest::newRow("a transfer") << Windows() << true << false;
}

// Undo and Redo would change the image under a window's working copy, or
// under a running transfer.
void TestAppState::undoWaitsForEditorsAndTransfers() {
    QFETCH(Windows, windows);
    QFETCH(bool, transfer);
    QFETCH(bool, enabled);
    AppState state;
    state.EnableImageCommands();
    // Two edits and one undo leave one step to undo and one to redo, so a disabled command can
    // only come from a window or the transfer. The edits write different bytes, 0 and 1, so the
    // second is no repeat of the first.
    for (int edit = 0; edit < 2; ++edit) {
        state.document().edit(
            QStringLiteral("Edit"), [edit](CloneImage &image) { image.setByte(edit, 1); },
            ImageDocument::MarkChanged::Yes);
    }
    state.document().undoStack()->undo();
    for (ChildWindow window : windows)
        state.setWindowOpen(window, true);
    // A running transfer shows in the state as a disabled main window.
    state.setMainWindowEnabled(!transfer);
    QCOMPARE(state.isEnabled(Command::Undo), enabled);
    QCOMPARE(state.isEnabled(Command::Redo), enabled);
}

// The upload check is the milder one: open lists pass it, while editors and dialogs are refused by
// both.
void TestAppState::closedChecks_data() {
    QTest::addColumn<Windows>("windows");
    QTest::addColumn<bool>("allRefused");
    QTest::addColumn<bool>("uploadRefused");
    QTest::newRow("nothing open") << Windows() << false << false;
    QTest::newRow("VHF list") << Windows({ChildWindow::VhfList}) << true << false;
    QTest::newRow("both lists") << Windows({ChildWindow::VhfList, ChildWindow::UhfList}) << true
                                << false;
    QTest::newRow("UHF VFO editor") << Windows({ChildWindow::UhfVfo}) << true << true;
    QTest::newRow("list and channel editor")
        << Windows({ChildWindow::UhfList, ChildWindow::UhfChannel}) << true << true;
    QTest::newRow("common dialog") << Windows({ChildWindow::Common}) << true << true;
    QTest::newRow("DTMF dialog") << Windows({ChildWindow::Dtmf}) << true << true;
    QTest::newRow("divide dialog") << Windows({ChildWindow::Divide}) << true << true;
}

void TestAppState::closedChecks() {
    QFETCH(Windows, windows);
    QFETCH(bool, allRefused);
    QFETCH(bool, uploadRefused);
    AppState state;
    for (ChildWindow window : windows)
        state.setWindowOpen(window, true);

    ScriptedDialogs dialogs;
    QCOMPARE(CheckAllClosed(state, dialogs), allRefused);
    QCOMPARE(CheckUploadClosed(state, dialogs), uploadRefused);
    // Both checks run in each row and each refusal shows one box: both lists give 1 + 0 = 1, a VFO
    // editor 1 + 1 = 2.
    const int boxes = int(allRefused) + int(uploadRefused);
    QCOMPARE(dialogs.shown.size(), boxes);
    for (const ScriptedDialogs::Shown &box : dialogs.shown) {
        QCOMPARE(box.text, QStringLiteral("Prease Close the Subwindow"));
        QCOMPARE(box.icon, Dialogs::Icon::Critical);
    }
}

void TestAppState::quitAsksOnlyAboutChangedData_data() {
    QTest::addColumn<bool>("dataChanged");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("mayQuit");
    // Cancel is queued although no box may come: were the question asked after all, that answer
    // would forbid quitting and the row would fail.
    QTest::newRow("unchanged") << false << int(Dialogs::Cancel) << false << true;
    QTest::newRow("changed, OK") << true << int(Dialogs::Ok) << true << true;
    QTest::newRow("changed, Cancel") << true << int(Dialogs::Cancel) << true << false;
}

void TestAppState::quitAsksOnlyAboutChangedData() {
    QFETCH(bool, dataChanged);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, mayQuit);
    AppState state;
    state.document().setDataChanged(
        dataChanged);  // after a download too: no file-loaded flag needed
    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(answer);
    QCOMPARE(ConfirmQuit(state, dialogs), mayQuit);
    QCOMPARE(dialogs.texts(),
             asked ? QStringList{"Data Changed, Quit Without Saving?"} : QStringList{});
}

// Runs with a QCoreApplication and no GUI, so the tests here cannot create widgets; the boxes go
// to ScriptedDialogs instead.
QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
