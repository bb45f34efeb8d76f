/*
 * Runs the list's commands through keys, menus, the clipboard and drag events, then checks the
 * image, the undo text, the messages shown and the selection. A test opens a list with openList(),
 * picks rows with selectChannels() and then sends the key or triggers the action, in that order,
 * since the commands work on the selected rows of the focused list. Answers to questions are
 * queued before the key that asks them. A menu or modal dialog holds up the call that opens it, so
 * a zero timer started beforehand acts on it from inside. An empty undo text serves as proof that
 * nothing was edited.
 */
#include "app/app_state.h"
#include "editor_fixture.h"
#include "image/record_codec.h"
#include "scripted_dialogs.h"
#include "ui/channel_list_operations.h"
#include "ui/channel_list_window.h"
#include "ui/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The channel operations as the user reaches them in a list window: keys,
// the context menu and the Edit menu, each one undo step, none while a
// channel editor holds a working copy.

namespace {
// VHF channels 1..3 Used at 145.0, 146.0 and 144.5 MHz, the others Open;
// UHF channel 1 Used at 435.0 MHz; split 100/140.
CloneImage listImage() {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    for (int channel = 1; channel <= 110; ++channel)
        SetChannelStatus(image, ChannelRecord(image, Band::Vhf, channel), ChannelStatusCode::Open);
    // The frequencies are out of order on purpose, so that sorting has something to move.
    const qint64 rx[] = {145000000, 146000000, 144500000};
    for (int channel = 1; channel <= 3; ++channel) {
        const RecordRef record = ChannelRecord(image, Band::Vhf, channel);
        SetChannelStatus(image, record, ChannelStatusCode::Used);
        SetRxFrequency(image, record, rx[channel - 1]);
    }
    SetChannelStatus(image, ChannelRecord(image, Band::Uhf, 1), ChannelStatusCode::Used);
    SetRxFrequency(image, ChannelRecord(image, Band::Uhf, 1), 435000000);
    return image;
}

struct Editor : EditorFixture {
    Editor() : EditorFixture(listImage()) {}

    // Opens the list of a band, or turns to it, and focuses its grid. Opening the second band's
    // list makes it the active window.
    ChannelListWindow *openList(Band band) {
        window
            ->findChild<QAction *>(band == Band::Vhf ? QStringLiteral("mnuMemoryVHF")
                                                     : QStringLiteral("mnuMemoryUHF"))
            ->trigger();
        ChannelListWindow *list = window->channelList(band);
        list->grid()->setFocus();
        return list;
    }
    // Reads the document's present image at each call, so the value follows edits and undos.
    qint64 rx(Band band, int channel) const {
        return GetRxFrequency(state.image(), ChannelRecord(state.image(), band, channel));
    }
    ChannelStatusCode status(Band band, int channel) const {
        return GetChannelStatus(state.image(), ChannelRecord(state.image(), band, channel));
    }
    // Names the step that Ctrl+Z would take back; empty when there is none.
    QString undoText() const { return state.document().undoStack()->undoText(); }
};

ChannelListOperations *operationsOf(ChannelListWindow *list) {
    return list->findChild<ChannelListOperations *>();
}

// Separators are left out, and the texts keep their ampersands and tabbed key names, so expected
// lists have to contain them as well.
QStringList captions(const QList<QAction *> &actions) {
    QStringList texts;
    for (QAction *action : actions) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}
}  // namespace

class TestChannelListOperations : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void insertAsksFirst();
    void contextMenu();
    void editMenuFollowsTheActiveList();
    void pasteIntoTheOtherBand();
    void csvTextOnTheClipboard();
    void waitWhileAChannelEditorIsOpen();
    void dropMarkerShowsWhereRowsLand();
    void dragRowsOntoAnotherRow();
    void editSelected();
};

void TestChannelListOperations::keys_data() {
    // Channel numbers separated by spaces, or "all" for Ctrl+A followed by Sort.
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("undoText");
    // May hold fewer than three values; only as many channels as it lists are checked.
    QTest::addColumn<QList<qint64>>("rx");  // VHF channels 1..3 afterwards

    // The starting order of channels 1, 2 and 3 is a, b, c.
    const qint64 a = 145000000, b = 146000000, c = 144500000;
    // Channel 2 changes places with channel 3, so a, b, c becomes a, c, b.
    QTest::newRow("Ctrl+Down") << "2" << int(Qt::Key_Down) << int(Qt::ControlModifier)
                               << "Move 1 VHF channel" << QList<qint64>{a, c, b};
    // The two selected rows move up as a block, and the channel above them goes below: b, c, a.
    QTest::newRow("Ctrl+Up") << "2 3" << int(Qt::Key_Up) << int(Qt::ControlModifier)
                             << "Move 2 VHF channels" << QList<qint64>{b, c, a};
    // Remove closes the gap, so the following channels move up by one. Only the first two are
    // checked.
    QTest::newRow("Shift+Del") << "1" << int(Qt::Key_Delete) << int(Qt::ShiftModifier)
                               << "Remove 1 VHF channel" << QList<qint64>{b, c};
    // The new Open channel takes place 2 with frequency 0, and b moves on to place 3.
    QTest::newRow("Ins") << "2" << int(Qt::Key_Insert) << int(Qt::NoModifier)
                         << "Insert 1 VHF channel" << QList<qint64>{a, 0, b};
    // Delete moves no channel and leaves the stored frequencies as they were, so here the undo
    // text is what shows that it ran.
    QTest::newRow("Del") << "2 3" << int(Qt::Key_Delete) << int(Qt::NoModifier)
                         << "Delete 2 VHF channels" << QList<qint64>{a, b, c};
    // Ascending order gives c, a, b. The 100 counts the regular channels, without the PMS rows,
    // and the two zeros stand for a key this case does not send.
    QTest::newRow("Ctrl+A, sort") << "all" << 0 << 0 << "Sort 100 VHF channels"
                                  << QList<qint64>{c, a, b};
}

void TestChannelListOperations::keys() {
    QFETCH(QString, selection);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, undoText);
    QFETCH(QList<qint64>, rx);

    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    ChannelListOperations *operations = operationsOf(list);
    // A full copy of the image, held for the comparison after the undo.
    const CloneImage before = editor.state.image();
    if (selection == QLatin1String("all")) {
        QTest::keyClick(list->grid(), Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A takes the ten PMS rows along with the 100 regular channels.
        QCOMPARE(operations->selectedChannels().size(), 110);
        list->findChild<QAction *>(QStringLiteral("mnuEditSort"))->trigger();
        QVERIFY2(editor.dialogs.shown.isEmpty(), qPrintable(editor.dialogs.texts().join('|')));
        // PMS rows in the selection keep Sort disabled; a single row sorts
        // the whole band.
        operations->selectChannels({1});
        list->findChild<QAction *>(QStringLiteral("mnuEditSort"))->trigger();
    } else {
        QList<int> channels;
        for (const QString &number : selection.split(' '))
            channels << number.toInt();
        operations->selectChannels(channels);
        QTest::keyClick(list->grid(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(editor.undoText(), undoText);
    // Channels count from 1 and the list from 0, hence the index channel - 1.
    for (int channel = 1; channel <= rx.size(); ++channel)
        QCOMPARE(editor.rx(Band::Vhf, channel), rx[channel - 1]);
    // A single Ctrl+Z has to restore the whole image, which proves that the command was one undo
    // step. In the sort case it also shows that the first trigger added none.
    QTest::keyClick(list->grid(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(editor.state.image() == before);
}

void TestChannelListOperations::insertAsksFirst() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    ChannelListOperations *operations = operationsOf(list);
    CloneImage image = editor.state.image();
    // With channel 100 in use, an insertion would push its contents off the end of the band, and
    // that is what the question is about.
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 100), ChannelStatusCode::Used);
    // Puts the prepared image into the document as a step of its own. Its text, "setup", then
    // marks the top of the undo stack, so a cancelled insert can be told from one that went
    // through.
    editor.state.document().edit(
        QStringLiteral("setup"), [&image](CloneImage &edited) { edited = image; },
        ImageDocument::MarkChanged::No);

    operations->selectChannels({2});
    editor.dialogs.answers.enqueue(Dialogs::Cancel);
    QTest::keyClick(list->grid(), Qt::Key_Insert);
    QCOMPARE(editor.dialogs.shown.size(), 1);
    QVERIFY(editor.dialogs.shown.first().text.contains(QLatin1String("VHF 100")));
    // After Cancel the setup step is still the latest one, so nothing was inserted.
    QCOMPARE(editor.undoText(), QStringLiteral("setup"));

    editor.dialogs.answers.enqueue(Dialogs::Ok);
    QTest::keyClick(list->grid(), Qt::Key_Insert);
    QCOMPARE(editor.undoText(), QStringLiteral("Insert 1 VHF channel"));
    // The frequency of channel 2 has moved on to channel 3, making room for the new channel.
    QCOMPARE(editor.rx(Band::Vhf, 3), 146000000);
}

void TestChannelListOperations::contextMenu() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    operationsOf(list)->selectChannels({1});
    QStringList shown;
    // Started before the event is sent, because the captions are compared right after sendEvent()
    // returns: the lambda has to run while the menu is still open.
    QTimer::singleShot(0, this, [&shown] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The captions are taken before Delete is triggered, so they show the menu as it opened.
        shown = captions(menu->actions());
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("&Delete"))
                action->trigger();
        }
        // Closes the menu so that sendEvent() can return.
        menu->close();
    });
    // A point inside the first row, in viewport coordinates. The event carries the same point in
    // screen coordinates too, for placing the menu.
    const QPoint row = list->grid()->visualRect(list->grid()->model()->index(0, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, row,
                            list->grid()->viewport()->mapToGlobal(row));
    QApplication::sendEvent(list->grid()->viewport(), &event);
    QCOMPARE(shown, QStringList({"&Edit...\tEnter", "&Copy", "Cu&t", "&Paste", "&Delete",
                                 "&Insert Open Channel", "&Remove", "Move &Up", "Move Do&wn",
                                 "&Sort by Frequency", "&Edit Selected...", "Stat&us"}));
    // Channel 1 stays Used: Delete says why and changes nothing.
    QCOMPARE(editor.dialogs.shown.size(), 1);
    QVERIFY(editor.dialogs.shown.first().text.contains(QLatin1String("Channel 1 is always Used")));
    QCOMPARE(editor.status(Band::Vhf, 1), ChannelStatusCode::Used);
    QVERIFY(editor.undoText().isEmpty());
}

void TestChannelListOperations::editMenuFollowsTheActiveList() {
    Editor editor;
    // The window's own Edit menu, which takes in the commands of the active list.
    auto *edit = editor.window->findChild<QMenu *>(QStringLiteral("mnuEdit"));
    const auto shownAfterOpening = [edit] {
        // The signal is emitted by hand, so the entries can be read without a popup on the screen.
        emit edit->aboutToShow();
        return edit->actions();
    };
    // With no list open, the menu holds just its own two entries.
    QCOMPARE(captions(shownAfterOpening()).size(), 2);
    ChannelListWindow *vhf = editor.openList(Band::Vhf);
    ChannelListWindow *uhf = editor.openList(Band::Uhf);
    // Looks for the action object itself and not for its caption, so commands of the same name in
    // the two lists are told apart. The first action stands for its list's whole set.
    QVERIFY(shownAfterOpening().contains(operationsOf(uhf)->actions().first()));
    editor.window->mdiArea()->setActiveSubWindow(vhf);
    const QList<QAction *> actions = shownAfterOpening();
    QVERIFY(actions.contains(operationsOf(vhf)->actions().first()));
    QVERIFY(!actions.contains(operationsOf(uhf)->actions().first()));
    // Two entries of its own and eleven from the active list. A larger count would mean that the
    // other list's commands had stayed behind.
    QCOMPARE(captions(actions).size(), 2 + 11);

    // The menu follows the active window itself, opened or not: a keyboard
    // user's Alt+E finds the commands already there.
    editor.window->mdiArea()->setActiveSubWindow(uhf);
    QVERIFY(edit->actions().contains(operationsOf(uhf)->actions().first()));
    QVERIFY(!edit->actions().contains(operationsOf(vhf)->actions().first()));
    uhf->close();
    vhf->close();
    // Closing the last list takes its commands out again.
    QCOMPARE(captions(edit->actions()).size(), 2);
}

// Copied VHF channels pasted into UHF go through the channel editor's
// checks: a VHF frequency is refused, row by row, in one message.
void TestChannelListOperations::pasteIntoTheOtherBand() {
    Editor editor;
    ChannelListWindow *vhf = editor.openList(Band::Vhf);
    // One Used and one Open channel, not next to each other. They paste into neighbouring rows: 1
    // goes to UHF 5 and 4 to UHF 6.
    operationsOf(vhf)->selectChannels({1, 4});
    QTest::keyClick(vhf->grid(), Qt::Key_C, Qt::ControlModifier);
    ChannelListWindow *uhf = editor.openList(Band::Uhf);
    operationsOf(uhf)->selectChannels({5});
    QTest::keyClick(uhf->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.shown.size(), 1);
    const QString message = editor.dialogs.shown.first().text;
    QVERIFY2(message.contains(QLatin1String("UHF 5: 145.0000 is outside the UHF band")),
             qPrintable(message));
    // The Open channel brings no frequency to check, so it gives no complaint.
    QVERIFY2(!message.contains(QLatin1String("UHF 6")), qPrintable(message));
    QCOMPARE(editor.status(Band::Uhf, 6), ChannelStatusCode::Open);
    // Two rows were pasted onto but one is counted, since UHF 6 stays Open.
    QCOMPARE(editor.undoText(), QStringLiteral("Paste 1 UHF channel"));
    // The selection covers both target rows, the refused one too.
    QCOMPARE(operationsOf(uhf)->selectedChannels(), QList<int>({5, 6}));
}

// Copied rows are tab-separated cells for a spreadsheet and CSV for other
// programs too; CSV text and spreadsheet cells from them paste at the
// selected row.
void TestChannelListOperations::csvTextOnTheClipboard() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    operationsOf(list)->selectChannels({2});
    QTest::keyClick(list->grid(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    // The line break in front shows that a heading line precedes the row. The row then holds the
    // number 2, an empty tag and the frequency with six decimals.
    QVERIFY2(copied->text().contains(QLatin1String("\r\n2\t\t146.000000\t")),
             qPrintable(copied->text()));
    // The same clipboard content also offers the row with commas, under its own MIME type.
    const QString csv = QString::fromUtf8(copied->data(QStringLiteral("text/csv")));
    QVERIFY2(csv.contains(QLatin1String("\r\n2,,146.000000,")), qPrintable(csv));
    // Pasting starts at the selected row and ignores the number in the copied text: channel 2
    // lands in channel 40.
    operationsOf(list)->selectChannels({40});
    QTest::keyClick(list->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.rx(Band::Vhf, 40), 146000000);

    // Tab-separated text without a heading line is taken too. Its number 7 is ignored in the same
    // way, and the row lands in channel 60.
    QApplication::clipboard()->setText(QStringLiteral("7\tSHEET\t145.500000\r\n"));
    operationsOf(list)->selectChannels({60});
    QTest::keyClick(list->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.rx(Band::Vhf, 60), 145500000);
    // None of the pastes so far may have raised a message, so that the one counted below comes
    // from the last paste.
    QVERIFY(editor.dialogs.shown.isEmpty());

    // The first data row goes to channel 50. The second would go to 51, but 500 MHz is refused and
    // that channel stays Open.
    QApplication::clipboard()->setText(
        QStringLiteral("Location,Frequency\n1,147.000000\n2,500.000000\n"));
    operationsOf(list)->selectChannels({50});
    QTest::keyClick(list->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.rx(Band::Vhf, 50), 147000000);
    QCOMPARE(editor.status(Band::Vhf, 51), ChannelStatusCode::Open);
    QCOMPARE(editor.undoText(), QStringLiteral("Paste 1 VHF channel"));
    QCOMPARE(editor.dialogs.shown.size(), 1);
    QVERIFY2(editor.dialogs.shown.first().text.contains(QLatin1String("line 3")),
             qPrintable(editor.dialogs.shown.first().text));
}

// Checks the enabled state before and after a channel editor opens, then tries the shortcut, since
// a key could reach a command by another way than the menu.
void TestChannelListOperations::waitWhileAChannelEditorIsOpen() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    auto *moveDown = list->findChild<QAction *>(QStringLiteral("mnuEditMoveDown"));
    auto *copy = list->findChild<QAction *>(QStringLiteral("mnuEditCopy"));
    operationsOf(list)->selectChannels({100});
    QVERIFY(!moveDown->isEnabled());  // the band's last regular channel
    operationsOf(list)->selectChannels({2});
    QVERIFY(moveDown->isEnabled());
    // Asks for a channel editor by the signal the list itself uses. It is for a UHF channel, which
    // shows that an editor of either band holds back changes in this list.
    emit list->channelEditorRequested(Band::Uhf, 1);
    QVERIFY(!moveDown->isEnabled());
    // Copy only reads the image, so it stays available.
    QVERIFY(copy->isEnabled());
    // The new editor may have taken the focus, and the shortcut has to be pressed in the grid.
    list->grid()->setFocus();
    QTest::keyClick(list->grid(), Qt::Key_Down, Qt::ControlModifier);
    QVERIFY(editor.undoText().isEmpty());
}

namespace {
// Drags `data` onto the row of `channel` in the list and drops it there;
// false when the list refuses the drag.
bool dropOnto(ChannelListWindow *list, const QMimeData *data, int channel) {
    QTableView *grid = list->grid();
    // visualRect() gives a place relative to the visible part, so the row must be scrolled into
    // view before its centre can serve as a drop point.
    grid->scrollTo(grid->model()->index(channel - 1, 1));
    const QPoint place = grid->visualRect(grid->model()->index(channel - 1, 1)).center();
    // The drag is made of hand-built events sent to the viewport, so no mouse or system drag is
    // involved.
    QDragEnterEvent enter(place, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    // As in a real drag, no drop follows an enter event that was refused.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(place), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &drop);
    // True only if the list accepted the drop as well as the drag.
    return drop.isAccepted();
}
}  // namespace

// While rows are dragged over the list, a frame shows the rows they would
// fill; it goes when the drag leaves, cannot drop there, or drops.
void TestChannelListOperations::dropMarkerShowsWhereRowsLand() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    QTableView *grid = list->grid();
    operationsOf(list)->selectChannels({2, 3});
    // mimeData() hands a new object to the caller, so the pointer owns it here and keeps it alive
    // for all the events that refer to it.
    const std::unique_ptr<QMimeData> data(
        grid->model()->mimeData(grid->selectionModel()->selectedIndexes()));
    // The frame exists from the start as a hidden child of the viewport, so the test can hold one
    // pointer and watch it come and go.
    auto *marker = grid->viewport()->findChild<QWidget *>(QStringLiteral("dropMarker"));
    QVERIFY(marker);
    QVERIFY(!marker->isVisible());
    // Sends one drag event over a channel's row. The type is passed in, so the same code serves
    // for the entering event and the later moves.
    const auto dragTo = [grid, &data](int channel, QEvent::Type type) {
        // Centred, so that the rows above and below the target are on screen too and the whole
        // frame can be measured.
        grid->scrollTo(grid->model()->index(channel - 1, 1), QAbstractItemView::PositionAtCenter);
        const QPoint place = grid->visualRect(grid->model()->index(channel - 1, 1)).center();
        QDragMoveEvent move(place, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier,
                            type);
        QApplication::sendEvent(grid->viewport(), &move);
    };
    // True if the frame is visible, runs from the top of the first row to the bottom of the last,
    // and spans the viewport's width.
    const auto rowsFramed = [grid, marker](int first, int last) {
        const QRect top = grid->visualRect(grid->model()->index(first - 1, 0));
        const QRect bottom = grid->visualRect(grid->model()->index(last - 1, 0));
        return marker->isVisible() && marker->y() == top.top() &&
               marker->geometry().bottom() == bottom.bottom() &&
               marker->width() == grid->viewport()->width();
    };
    dragTo(10, QEvent::DragEnter);
    // Two rows are dragged, so over channel 10 the frame covers 10 and 11.
    QVERIFY(rowsFramed(10, 11));
    // At the band's end the block ends at its last regular channel.
    dragTo(100, QEvent::DragMove);
    // From channel 100 the block of two would reach into the PMS rows, so it is moved back to 99
    // and 100.
    QVERIFY(rowsFramed(99, 100));
    dragTo(101, QEvent::DragMove);
    QVERIFY(!marker->isVisible());
    // Channel 3 is itself one of the dragged rows, so no landing place is shown there.
    dragTo(3, QEvent::DragMove);
    QVERIFY(!marker->isVisible());
    dragTo(20, QEvent::DragMove);
    // The frame returns after places where it was hidden; one refusal does not end the drag.
    QVERIFY(rowsFramed(20, 21));
    QDragLeaveEvent leave;
    QApplication::sendEvent(grid->viewport(), &leave);
    QVERIFY(!marker->isVisible());
    // Moving over the list and leaving it changes nothing; only a drop edits.
    QVERIFY(editor.undoText().isEmpty());
}

void TestChannelListOperations::dragRowsOntoAnotherRow() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    QTableView *grid = list->grid();
    const CloneImage before = editor.state.image();
    operationsOf(list)->selectChannels({2, 3});
    // The rows are packed up once, while 2 and 3 are selected. The same data is then dropped
    // several times, whatever is selected by then.
    const std::unique_ptr<QMimeData> data(
        grid->model()->mimeData(grid->selectionModel()->selectedIndexes()));

    // Not into the other band's list, nor onto a PMS row.
    ChannelListWindow *uhf = editor.openList(Band::Uhf);
    QVERIFY(!dropOnto(uhf, data.get(), 1));
    QVERIFY(!dropOnto(list, data.get(), 101));
    QVERIFY(editor.undoText().isEmpty());

    // Channels 2 and 3 take places 1 and 2, and the old channel 1 moves down to 3: 146.0, 144.5,
    // 145.0 MHz.
    QVERIFY(dropOnto(list, data.get(), 1));
    QVERIFY2(editor.dialogs.shown.isEmpty(), qPrintable(editor.dialogs.texts().join('|')));
    QCOMPARE(editor.undoText(), QStringLiteral("Move 2 VHF channels"));
    QCOMPARE(editor.rx(Band::Vhf, 1), 146000000);
    QCOMPARE(editor.rx(Band::Vhf, 2), 144500000);
    QCOMPARE(editor.rx(Band::Vhf, 3), 145000000);
    // The selection goes with the moved rows to their new places.
    QCOMPARE(operationsOf(list)->selectedChannels(), QList<int>({1, 2}));
    editor.state.document().undoStack()->undo();
    QVERIFY(editor.state.image() == before);

    // An Open channel dropped onto channel 1 is refused with the reason.
    operationsOf(list)->selectChannels({50});
    const std::unique_ptr<QMimeData> open(
        grid->model()->mimeData(grid->selectionModel()->selectedIndexes()));
    // The result is not checked, because this refusal is known by its message and the unchanged
    // image.
    dropOnto(list, open.get(), 1);
    QCOMPARE(editor.dialogs.shown.size(), 1);
    QVERIFY(editor.dialogs.shown.first().text.contains(QLatin1String("Channel 1 is always Used")));
    QVERIFY(editor.state.image() == before);

    // With a channel editor open, the same data and target that worked above are refused, even
    // though the editor is for another channel.
    emit list->channelEditorRequested(Band::Vhf, 5);
    QVERIFY(!dropOnto(list, data.get(), 1));
    QVERIFY(editor.state.image() == before);
}

// DCS code 023 for channels 1..3 and Open channel 4: the Open one is named
// in one message, the others are one edit.
void TestChannelListOperations::editSelected() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    operationsOf(list)->selectChannels({1, 2, 3, 4});
    // Set only once the dialog has been filled in. If the dialog never came up or was a different
    // one, it stays false and the check after the trigger fails.
    bool answered = false;
    // Started before the trigger, because the modal dialog does not give control back until it is
    // closed.
    QTimer::singleShot(0, [&answered] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("frmEditSelected"))
            return;
        auto *field = dialog->findChild<QComboBox *>(QStringLiteral("cmbField"));
        auto *value = dialog->findChild<QComboBox *>(QStringLiteral("cmbValue"));
        auto *code = dialog->findChild<QComboBox *>(QStringLiteral("cmbCode"));
        // The boxes are filled from left to right: field, value, then code. The code belongs to
        // the value DCS, so it is picked last.
        field->setCurrentIndex(field->findText(QStringLiteral("Tone Mode")));
        value->setCurrentIndex(value->findText(QStringLiteral("DCS")));
        code->setCurrentIndex(code->findText(QStringLiteral("023")));
        // findText() gives -1 for a missing text, so an index of 0 or more shows that 023 was on
        // offer, and visibility shows that the user could reach it.
        answered = code->isVisible() && code->currentIndex() >= 0;
        dialog->accept();
    });
    list->findChild<QAction *>(QStringLiteral("mnuEditSelected"))->trigger();
    QVERIFY(answered);
    QCOMPARE(editor.undoText(), QStringLiteral("Edit 3 VHF channels"));
    for (int channel = 1; channel <= 3; ++channel) {
        const RecordRef record = ChannelRecord(editor.state.image(), Band::Vhf, channel);
        QCOMPARE(GetToneMode(editor.state.image(), record), ToneModeCode::Dcs);
        // The record holds the code's place in the list of codes and not the code itself; 023 is
        // at place 0.
        QCOMPARE(GetDcsIndex(editor.state.image(), record), 0);
    }
    QCOMPARE(editor.dialogs.shown.size(), 1);
    QVERIFY2(editor.dialogs.shown.first().text.contains(QLatin1String("VHF 4:")),
             qPrintable(editor.dialogs.shown.first().text));
    // One undo covers the three changed channels, as they were a single edit; channel 1 is checked
    // for all of them.
    editor.state.document().undoStack()->undo();
    QCOMPARE(GetToneMode(editor.state.image(), ChannelRecord(editor.state.image(), Band::Vhf, 1)),
             ToneModeCode::Off);
}

QTEST_MAIN(TestChannelListOperations)
#include "tst_channel_list_operations.moc"
