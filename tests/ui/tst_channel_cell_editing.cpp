/*
 * Opens cells of the VHF list in a fresh Editor, types into them and judges the result by the
 * image bytes, the undo stack, the keyboard focus and the recorded beeps. The cell tests share a
 * path: open() starts the editor, enter() fills it in, and the test itself sends the key that
 * commits or cancels. What open() reports depends on the focus, so the grid must have it before
 * any key is sent. Expected images come from calling fixture() again, which works because it
 * builds the same bytes each time.
 */
#include "cli_run.h"
#include "editor_fixture.h"
#include "image/channel_records.h"
#include "image/image_file.h"
#include "image/record_codec.h"
#include "ui/channel_list_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

// Editing a channel list's cells in place, as a user does with the keys, and
// the same entry made with qx2480-cli set.

namespace {
// VHF split 100: channel 1 Used, 5 Used at 145.5 MHz, 6 Masked, 7 Open, 8
// Used at 146.0 MHz with its tag shown; the others Open as in a blank image.
CloneImage fixture() {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 1), ChannelStatusCode::Used);
    // The record is looked up once and reused for the setters that follow; writing to the image
    // does not change which record it names.
    const RecordRef used = ChannelRecord(image, Band::Vhf, 5);
    SetChannelStatus(image, used, ChannelStatusCode::Used);
    // The undo test expects this frequency back as 145.5000, so a change here has to be made there
    // too.
    SetRxFrequency(image, used, 145500000);
    SetTxFrequency(image, used, 145500000);
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 6), ChannelStatusCode::Masked);
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 7), ChannelStatusCode::Open);
    const RecordRef tagged = ChannelRecord(image, Band::Vhf, 8);
    SetChannelStatus(image, tagged, ChannelStatusCode::Used);
    SetRxFrequency(image, tagged, 146000000);
    SetTxFrequency(image, tagged, 146000000);
    // Channel 8 is the one channel with its tag shown. The cases that type into a Tag cell use it,
    // and channel 5, without this call, serves as the case where the Tag cell must stay shut.
    SetTagDisplay(image, tagged, 1);
    return image;
}

// An editor window on the fixture image with the VHF list open and its grid focused, ready for key
// events.
struct Editor : EditorFixture {
    QTableView *grid = nullptr;

    Editor() : EditorFixture(fixture()) {
        // The menu action opens the list, so it has to run before the window is asked for that
        // list and its grid.
        action(QStringLiteral("mnuMemoryVHF"))->trigger();
        grid = window->channelList(Band::Vhf)->grid();
        grid->setFocus();
    }

    // Finds a column by its header title, so the tests do not depend on the order of the columns.
    // A title that is not there gives -1.
    int column(const QString &title) const {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal).toString() == title)
                return column;
        }
        return -1;
    }
    // F2 on the cell; the editor that opened, or null.
    QWidget *open(int channel, const QString &title) const {
        // Channels count from 1 and rows from 0: channel 5 is row 4.
        grid->setCurrentIndex(grid->model()->index(channel - 1, column(title)));
        QTest::keyClick(grid, Qt::Key_F2);
        // A cell that opens hands the focus to its editing widget, so the focus tells whether F2
        // worked. Focus still on the grid, or nowhere, counts as not opened.
        QWidget *focus = QApplication::focusWidget();
        return focus && focus != grid ? focus : nullptr;
    }
    // Counts the commands on the stack, including undone ones, so it does not drop after an undo.
    int undoSteps() const { return state.document().undoStack()->count(); }
};

// Types `value` over a text cell's selected text, or picks the item of a
// list cell.
void enter(QWidget *editor, const QString &value) {
    // Only the typing happens here. The caller sends Return, Tab or Escape afterwards, which lets
    // the same helper serve commits and cancels.
    if (auto *box = qobject_cast<QLineEdit *>(editor)) {
        QTest::keyClicks(box, value);
        return;
    }
    auto *list = qobject_cast<QComboBox *>(editor);
    // A failed check returns from this helper alone: the test is marked failed, but the caller
    // goes on with its next line.
    QVERIFY(list);
    // findText() matches the whole text and its case by default, so "Minus" is found and "minus"
    // would give -1.
    const int item = list->findText(value);
    QVERIFY2(item >= 0, qPrintable(value));
    list->setCurrentIndex(item);
}

// Returns the offset of the first byte that differs, or -1 for equal images. Comparing the result
// with -1 makes a failing test print where the images part.
int firstDifference(const CloneImage &a, const CloneImage &b) {
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        if (a.byte(offset) != b.byte(offset))
            return offset;
    }
    return -1;
}
}  // namespace

class TestChannelCellEditing : public QObject {
    Q_OBJECT
private slots:
    void cellEditMatchesSet_data();
    void cellEditMatchesSet();
    void cellsTheEditorDisables_data();
    void cellsTheEditorDisables();
    void cellEditIsOneUndoStep();
    void keysWhileEditing();
    void typedKeysFollowTheBox();
    void statusFromTheContextMenu();
};

void TestChannelCellEditing::cellEditMatchesSet_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("assignment");  // the same entry for qx2480-cli set
    // False means the entry is refused on both sides: exit code 1 from the command line, a beep in
    // the list.
    QTest::addColumn<bool>("taken");
    QTest::newRow("frequency") << 5 << "Freq"
                               << "146.52"
                               << "rx=146.52" << true;
    // No fitted value is written down here. The test asks only that the list and the command line
    // arrive at the same bytes from 146.523.
    QTest::newRow("frequency fitted to the step") << 5 << "Freq"
                                                  << "146.523"
                                                  << "rx=146.523" << true;
    QTest::newRow("frequency outside the band") << 5 << "Freq"
                                                << "500"
                                                << "rx=500" << false;
    QTest::newRow("shift") << 5 << "Shift"
                           << "Minus"
                           << "offset-mode=Minus" << true;
    QTest::newRow("tone mode") << 5 << "Tone"
                               << "ENC"
                               << "tone-mode=ENC" << true;
    QTest::newRow("power") << 5 << "TxPwr"
                           << "HIGH"
                           << "power=HIGH" << true;
    // The list shows the word Skip where the command line takes 1, so the two columns differ in
    // form but must give the same bytes.
    QTest::newRow("scan skip") << 5 << "Skip"
                               << "Skip"
                               << "skip=1" << true;
    QTest::newRow("tag") << 8 << "Tag"
                         << "home"
                         << "tag=home" << true;
}

// Enter commits; the bytes are those of qx2480-cli set with the same entry,
// and a refused entry leaves both images as they were, with a beep and the
// reason on the status bar.
void TestChannelCellEditing::cellEditMatchesSet() {
    QFETCH(int, channel);
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QString, assignment);
    QFETCH(bool, taken);
    Editor editor;
    const QString file = editor.dir.filePath(QStringLiteral("radio.eep"));
    const QString out = editor.dir.filePath(QStringLiteral("set.eep"));
    QVERIFY(SaveImageFile(file, fixture()).ok());
    // The command reads the saved fixture and writes to a second file, so both ways of editing
    // start from the same bytes.
    const CliRun run =
        runCli({"set", file, QStringLiteral("vhf:%1").arg(channel), assignment, "-o", out});
    QVERIFY2(run.exitCode == (taken ? 0 : 1), qPrintable(run.err));

    QWidget *cell = editor.open(channel, title);
    QVERIFY(cell);
    enter(cell, typed);
    QTest::keyClick(cell, Qt::Key_Return);
    // For a refused entry the command line is judged by its exit code alone; the output file is
    // not loaded.
    if (!taken) {
        QCOMPARE(firstDifference(editor.state.image(), fixture()), -1);
        QCOMPARE(editor.dialogs.beeps, 1);
        QVERIFY(!editor.window->statusBar()->currentMessage().isEmpty());
        return;
    }
    const std::optional<CloneImage> set = LoadImageFile(out).image;
    QVERIFY(set);
    // The set image must differ from the fixture. Without this check, a command and a cell edit
    // that both did nothing would agree and pass.
    QVERIFY(firstDifference(*set, fixture()) >= 0);
    QCOMPARE(firstDifference(editor.state.image(), *set), -1);
    QCOMPARE(editor.dialogs.beeps, 0);
}

void TestChannelCellEditing::cellsTheEditorDisables_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("title");
    QTest::newRow("Masked channel") << 6 << "Freq";
    QTest::newRow("Open channel") << 7 << "Freq";
    // The fixture sets no tone mode for channel 5, so its CTCSS cell has nothing to apply to.
    QTest::newRow("CTCSS with tone mode OFF") << 5 << "CTCSS";
    QTest::newRow("tag not shown") << 5 << "Tag";
}

void TestChannelCellEditing::cellsTheEditorDisables() {
    QFETCH(int, channel);
    QFETCH(QString, title);
    Editor editor;
    // Null from open() means that F2 left the focus on the grid.
    QVERIFY(!editor.open(channel, title));
    QCOMPARE(editor.undoSteps(), 0);
}

void TestChannelCellEditing::cellEditIsOneUndoStep() {
    Editor editor;
    QWidget *cell = editor.open(5, QStringLiteral("Freq"));
    QVERIFY(cell);
    enter(cell, QStringLiteral("147.0"));
    QTest::keyClick(cell, Qt::Key_Return);
    QCOMPARE(editor.undoSteps(), 1);
    // The undo text is made of the band, the channel number and the column title.
    QCOMPARE(editor.state.document().undoStack()->undoText(),
             QStringLiteral("Edit VHF Channel 5 Freq"));
    // The index is kept and read again after the undo, which works as long as the model neither
    // resets nor moves its rows. Row 4 is channel 5.
    const QModelIndex freq = editor.grid->model()->index(4, editor.column(QStringLiteral("Freq")));
    QCOMPARE(freq.data().toString().trimmed(), QStringLiteral("147.0000"));
    editor.state.document().undoStack()->undo();
    QCOMPARE(firstDifference(editor.state.image(), fixture()), -1);
    QCOMPARE(freq.data().toString().trimmed(), QStringLiteral("145.5000"));
}

// Tab commits and opens the next cell the editor enables (Shift, past
// nothing disabled), Shift+Tab the previous one; Enter commits and moves
// down; Esc cancels.
void TestChannelCellEditing::keysWhileEditing() {
    Editor editor;
    // Channel 8 is used because its Tag cell can be opened, which the steps back to the left rely
    // on.
    QWidget *cell = editor.open(8, QStringLiteral("Freq"));
    enter(cell, QStringLiteral("146.5"));
    QTest::keyClick(cell, Qt::Key_Tab);
    QCOMPARE(editor.grid->currentIndex().column(), editor.column(QStringLiteral("Shift")));
    // A list box in focus shows that Tab opened the Shift cell and did not merely select it.
    QVERIFY(qobject_cast<QComboBox *>(QApplication::focusWidget()));
    const RecordRef tagged = ChannelRecord(editor.state.image(), Band::Vhf, 8);
    QCOMPARE(GetRxFrequency(editor.state.image(), tagged), qint64(146500000));

    // The first Shift+Tab goes from Shift back to Freq, the second from Freq to Tag. The focus
    // widget is asked for anew each time, because each move puts a different editor in focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(editor.grid->currentIndex().column(), editor.column(QStringLiteral("Tag")));
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), editor.grid);
    // The tag was empty before, so an empty tag shows that Escape dropped the typed "ab".
    QCOMPARE(GetTag(editor.state.image(), tagged).trimmed(), QString());

    cell = editor.open(5, QStringLiteral("Freq"));
    enter(cell, QStringLiteral("145.6"));
    QTest::keyClick(cell, Qt::Key_Return);
    // Row 5 is channel 6, one below the edited channel 5. That channel is Masked, and Enter only
    // moves to it without opening a cell.
    QCOMPARE(editor.grid->currentIndex().row(), 5);
    QCOMPARE(QApplication::focusWidget(), editor.grid);
    // The two steps are the frequencies of channels 8 and 5. Passing through Freq and Shift
    // unchanged and cancelling the tag added none.
    QCOMPARE(editor.undoSteps(), 2);
}

// A typed character opens the cell; keys the channel editor's box refuses
// beep and type nothing.
void TestChannelCellEditing::typedKeysFollowTheBox() {
    Editor editor;
    editor.grid->setCurrentIndex(editor.grid->model()->index(4, editor.column("Freq")));
    // The key that opens the cell also becomes its first character: "1", then "4x7.1" with the x
    // refused, reads 147.1 with one beep.
    QTest::keyClick(editor.grid, Qt::Key_1);
    auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(box);
    QTest::keyClicks(box, QStringLiteral("4x7.1"));
    QCOMPARE(box->text(), QStringLiteral("147.1"));
    QCOMPARE(editor.dialogs.beeps, 1);
    QCOMPARE(box->maxLength(), 8);
}

// Status > Masked, Open, Used for the selected channels, with the channel
// editor's rules: channel 1 stays Used and is named as left alone.
void TestChannelCellEditing::statusFromTheContextMenu() {
    Editor editor;
    // Selects whole rows by channel number. Each select() adds to the selection, so the old one is
    // cleared first.
    const auto select = [&editor](const QList<int> &channels) {
        editor.grid->clearSelection();
        for (int channel : channels)
            editor.grid->selectionModel()->select(
                editor.grid->model()->index(channel - 1, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // Reads the image at the time of the call, so it shows the state after the latest action.
    const auto status = [&editor](int channel) {
        const CloneImage &image = editor.state.image();
        return GetChannelStatus(image, ChannelRecord(image, Band::Vhf, channel));
    };
    const auto trigger = [&editor](const char *name) {
        editor.action(QLatin1String(name))->trigger();
    };
    select({1, 5});
    trigger("mnuListStatusMasked");
    QCOMPARE(status(1), ChannelStatusCode::Used);
    QCOMPARE(status(5), ChannelStatusCode::Masked);
    // Two channels were selected but the text counts one: only channels that really change are
    // counted.
    QCOMPARE(editor.state.document().undoStack()->undoText(), QStringLiteral("Mask 1 VHF channel"));
    QCOMPARE(editor.dialogs.shown.size(), 1);
    QVERIFY2(editor.dialogs.shown.first().text.contains(QLatin1String("VHF 1:")),
             qPrintable(editor.dialogs.shown.first().text));

    select({6});
    trigger("mnuListStatusOpen");
    QCOMPARE(status(6), ChannelStatusCode::Open);
    select({7});
    trigger("mnuListStatusUsed");
    QCOMPARE(status(7), ChannelStatusCode::Used);
    // One step for each of the three actions: mask, open and use.
    QCOMPARE(editor.undoSteps(), 3);
}

// The class is declared in this source file, so the moc output has to be included here for its
// slots to be found.
QTEST_MAIN(TestChannelCellEditing)
#include "tst_channel_cell_editing.moc"
