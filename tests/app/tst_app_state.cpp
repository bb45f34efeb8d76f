#include "app/app_state.h"
#include "scripted_dialogs.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {
const QList<Command> kBandViews = {Command::MemoryVhf, Command::MemoryUhf, Command::VfoVhf,
                                   Command::VfoUhf,    Command::HomeVhf,   Command::HomeUhf};
const QList<Command> kCommonDivide = {Command::Common, Command::Divide};

bool allEnabled(const AppState &state, const QList<Command> &commands, bool enabled) {
    for (Command command : commands) {
        if (state.isEnabled(command) != enabled)
            return false;
    }
    return true;
}
}  // namespace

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
    const QList<Command> always = {Command::FileOpen, Command::Exit,        Command::RadioGet,
                                   Command::ComPort,  Command::HelpVersion, Command::HelpHelp};
    QVERIFY(allEnabled(state, imageCommands, false));
    QVERIFY(allEnabled(state, always, true));

    state.setMainWindowEnabled(false);
    QSignalSpy changed(&state, &AppState::commandsChanged);
    state.EnableImageCommands();
    QVERIFY(allEnabled(state, imageCommands + always, true));
    QVERIFY(state.mainWindowEnabled());
    QCOMPARE(changed.count(), 1);
}

void TestAppState::channelWindowLock() {
    AppState state;
    state.EnableImageCommands();
    state.setWindowOpen(VhfHomeWindow, true);
    state.LockCommands(LockKind::ChannelWindow);
    state.setWindowOpen(VhfListWindow, true);
    state.LockCommands(LockKind::ChannelWindow);
    QVERIFY(allEnabled(state, kCommonDivide, false));
    QVERIFY(allEnabled(state, kBandViews, true));

    state.setWindowOpen(VhfHomeWindow, false);
    state.UnlockCommands(LockKind::ChannelWindow);
    QVERIFY2(allEnabled(state, kCommonDivide, false), "the list is still open");

    state.setWindowOpen(VhfListWindow, false);
    state.UnlockCommands(LockKind::ChannelWindow);
    QVERIFY(allEnabled(state, kCommonDivide, true));
}

void TestAppState::settingsDialogLock() {
    AppState state;
    state.EnableImageCommands();
    state.setCommonOpen(true);
    state.LockCommands(LockKind::CommonDialog);
    state.setDivideOpen(true);
    state.LockCommands(LockKind::DivideDialog);
    QVERIFY(allEnabled(state, kBandViews, false));
    QVERIFY(allEnabled(state, kCommonDivide, true));

    state.setCommonOpen(false);
    state.UnlockCommands(LockKind::CommonDialog);
    QVERIFY2(allEnabled(state, kBandViews, false), "the divide dialog is still open");
    state.setDivideOpen(false);
    state.UnlockCommands(LockKind::DivideDialog);
    QVERIFY(allEnabled(state, kBandViews, true));

    // The same in the other order.
    state.setDivideOpen(true);
    state.LockCommands(LockKind::DivideDialog);
    state.setCommonOpen(true);
    state.LockCommands(LockKind::CommonDialog);
    state.setDivideOpen(false);
    state.UnlockCommands(LockKind::DivideDialog);
    QVERIFY(allEnabled(state, kBandViews, false));
    state.setCommonOpen(false);
    state.UnlockCommands(LockKind::CommonDialog);
    QVERIFY(allEnabled(state, kBandViews, true));
}

// Only Undo and Redo wait while the DTMF dialog holds its working copy.
void TestAppState::dtmfDialogChangesNothing() {
    AppState state;
    state.EnableImageCommands();
    state.document().edit(
        QStringLiteral("Edit"), [](CloneImage &image) { image.setByte(1, 1); },
        ImageDocument::MarkChanged::Yes);
    const auto enabledStates = [&state] {
        QList<bool> enabled;
        for (int command = 0; command <= int(Command::HelpHelp); ++command)
            enabled << state.isEnabled(Command(command));
        return enabled;
    };
    const QList<bool> before = enabledStates();
    QVERIFY(state.isEnabled(Command::Undo));
    state.setDtmfOpen(true);
    state.LockCommands(LockKind::DtmfDialog);
    QCOMPARE(enabledStates(), before);
    QVERIFY(!state.isEnabled(Command::Undo));
    state.setDtmfOpen(false);
    state.UnlockCommands(LockKind::DtmfDialog);
    QCOMPARE(enabledStates(), before);
    QVERIFY(state.isEnabled(Command::Undo));
}

void TestAppState::undoWaitsForEditorsAndTransfers_data() {
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing open") << 0 << false << true;
    QTest::newRow("both lists") << int(VhfListWindow | UhfListWindow) << false << true;
    QTest::newRow("a VFO editor") << int(UhfVfoWindow) << false << false;
    QTest::newRow("a channel editor beside its list")
        << int(VhfListWindow | VhfChannelWindow) << false << false;
    QTest::newRow("a transfer") << 0 << true << false;
}

// Undo and Redo would change the image under a window's working copy, or
// under a running transfer.
void TestAppState::undoWaitsForEditorsAndTransfers() {
    QFETCH(int, windows);
    QFETCH(bool, transfer);
    QFETCH(bool, enabled);
    AppState state;
    state.EnableImageCommands();
    for (int edit = 0; edit < 2; ++edit) {
        state.document().edit(
            QStringLiteral("Edit"), [edit](CloneImage &image) { image.setByte(edit, 1); },
            ImageDocument::MarkChanged::Yes);
    }
    state.document().undoStack()->undo();
    for (int bit = 1; bit <= 0x80; bit <<= 1)
        state.setWindowOpen(WindowBit(bit), windows & bit);
    state.setMainWindowEnabled(!transfer);
    QCOMPARE(state.isEnabled(Command::Undo), enabled);
    QCOMPARE(state.isEnabled(Command::Redo), enabled);
}

void TestAppState::closedChecks_data() {
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("dialog");  // 0 none, 1 common, 2 DTMF, 3 divide
    QTest::addColumn<bool>("allRefused");
    QTest::addColumn<bool>("uploadRefused");
    QTest::newRow("nothing open") << 0 << 0 << false << false;
    QTest::newRow("VHF list") << int(VhfListWindow) << 0 << true << false;
    QTest::newRow("both lists") << int(VhfListWindow | UhfListWindow) << 0 << true << false;
    QTest::newRow("UHF VFO editor") << int(UhfVfoWindow) << 0 << true << true;
    QTest::newRow("list and channel editor")
        << int(UhfListWindow | UhfChannelWindow) << 0 << true << true;
    QTest::newRow("common dialog") << 0 << 1 << true << true;
    QTest::newRow("DTMF dialog") << 0 << 2 << true << true;
    QTest::newRow("divide dialog") << 0 << 3 << true << true;
}

void TestAppState::closedChecks() {
    QFETCH(int, windows);
    QFETCH(int, dialog);
    QFETCH(bool, allRefused);
    QFETCH(bool, uploadRefused);
    AppState state;
    for (quint8 bit = 1; bit != 0; bit = quint8(bit << 1))
        state.setWindowOpen(WindowBit(bit), (windows & bit) != 0);
    state.setCommonOpen(dialog == 1);
    state.setDtmfOpen(dialog == 2);
    state.setDivideOpen(dialog == 3);

    ScriptedDialogs dialogs;
    QCOMPARE(CheckAllClosed(state, dialogs), allRefused);
    QCOMPARE(CheckUploadClosed(state, dialogs), uploadRefused);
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

QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
