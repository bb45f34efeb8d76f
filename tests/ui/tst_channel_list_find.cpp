/*
 * Puts text into the filter box or the Go to Channel prompt and checks which rows stay visible,
 * which one becomes current and which ones the list's commands reach. Filtering hides rows in the
 * grid but leaves them in the model, so channel n stays at row n - 1 whatever is typed, and
 * visibleLabels() reads the outcome from the grid's hidden flags. Tests open the list with
 * openVhf(), which also gives the grid the focus their keys and commands start from. The prompt
 * takes its text from a queue, which has to be filled before the shortcut is pressed.
 */
#include "app/app_state.h"
#include "editor_fixture.h"
#include "image/channel_records.h"
#include "image/record_codec.h"
#include "scripted_dialogs.h"
#include "ui/channel_list_window.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Finding channels in a long list: the filter box above it and View > Go to
// Channel.

namespace {
// VHF split 100: channels 1..4 Used (the first tagged CALL), the rest Open.
CloneImage listImage() {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    // The band has 110 rows: 100 regular channels and then ten PMS rows, from row 100 on.
    for (int channel = 1; channel <= 110; ++channel)
        SetChannelStatus(image, ChannelRecord(image, Band::Vhf, channel), ChannelStatusCode::Open);
    // Chosen so that each filter text picks known rows: "145." fits channels 1 and 3, "52" only
    // 146.52, and "144.8" only channel 4.
    const qint64 rx[] = {145500000, 146520000, 145700000, 144800000};
    for (int channel = 1; channel <= 4; ++channel) {
        const RecordRef record = ChannelRecord(image, Band::Vhf, channel);
        SetChannelStatus(image, record, ChannelStatusCode::Used);
        SetRxFrequency(image, record, rx[channel - 1]);
    }
    const RecordRef call = ChannelRecord(image, Band::Vhf, 1);
    SetTagDisplay(image, call, 1);
    SetTag(image, call, QStringLiteral("CALL"));
    return image;
}

struct Editor : EditorFixture {
    Editor() : EditorFixture(listImage()) {}

    // Opens the list through its menu action, then moves the focus to the grid so that shortcuts
    // such as Ctrl+F and Ctrl+G are pressed there.
    ChannelListWindow *openVhf() const {
        window->findChild<QAction *>(QStringLiteral("mnuMemoryVHF"))->trigger();
        ChannelListWindow *list = window->channelList(Band::Vhf);
        list->grid()->setFocus();
        return list;
    }
};

// Looks the box up by object name, so renaming the widget breaks these tests.
QLineEdit *filterOf(ChannelListWindow *list) {
    return list->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
}

// The row labels the user can see, top to bottom.
QStringList visibleLabels(ChannelListWindow *list) {
    QStringList labels;
    QTableView *grid = list->grid();
    // Walks all the rows of the model and leaves out those hidden in the grid. An empty result
    // means that the filter matched nothing.
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        if (!grid->isRowHidden(row))
            labels << grid->model()->headerData(row, Qt::Vertical).toString();
    }
    return labels;
}
}  // namespace

class TestChannelListFind : public QObject {
    Q_OBJECT
private slots:
    void filterKeepsMatchingRows_data();
    void filterKeepsMatchingRows();
    void filterKeysAndEdits();
    void operationsActOnVisibleRowsOnly();
    void goToChannel_data();
    void goToChannel();
};

void TestChannelListFind::filterKeepsMatchingRows_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("frequency") << "145." << QStringList{"1", "3"};
    // The tag is stored as CALL, so this row shows that case is ignored.
    QTest::newRow("tag in small letters") << "call" << QStringList{"1"};
    QTest::newRow("digits anywhere") << "52" << QStringList{"2"};
    QTest::newRow("nothing matches") << "439" << QStringList{};
}

// Row labels stay the channel numbers; Open channels show only dashes and
// match no frequency.
void TestChannelListFind::filterKeepsMatchingRows() {
    QFETCH(QString, typed);
    QFETCH(QStringList, visible);
    Editor editor;
    ChannelListWindow *list = editor.openVhf();
    filterOf(list)->setText(typed);
    QCOMPARE(visibleLabels(list), visible);
    filterOf(list)->clear();
    // Clearing the box brings back all rows, the Open and PMS ones included.
    QCOMPARE(visibleLabels(list).size(), 110);
}

void TestChannelListFind::filterKeysAndEdits() {
    Editor editor;
    ChannelListWindow *list = editor.openVhf();
    QLineEdit *filter = filterOf(list);
    QTest::keyClick(list->grid(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), filter);
    QTest::keyClicks(filter, QStringLiteral("146"));
    QCOMPARE(visibleLabels(list), QStringList{"2"});
    // The current row stays one the user sees.
    QCOMPARE(list->grid()->currentIndex().row(), 1);

    // A channel edited to match appears; one edited away hides.
    editor.state.document().edit(
        QStringLiteral("test"),
        [](CloneImage &image) {
            // The filter still reads 146. Channel 4 goes from 144.8 to 146.0 MHz and starts to
            // match, while channel 2 goes from 146.52 to 147.0 MHz and stops.
            SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 4), 146000000);
            SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 2), 147000000);
        },
        ImageDocument::MarkChanged::Yes);
    QCOMPARE(visibleLabels(list), QStringList{"4"});

    QTest::keyClick(filter, Qt::Key_Escape);
    QVERIFY(filter->text().isEmpty());
    QCOMPARE(visibleLabels(list).size(), 110);
    // Escape empties the filter and must not close the list window as well.
    QVERIFY(list->isVisible());
}

// Select All, then Copy or Delete: only the rows the filter shows.
void TestChannelListFind::operationsActOnVisibleRowsOnly() {
    Editor editor;
    ChannelListWindow *list = editor.openVhf();
    // Leaves channels 1 and 3, with the hidden channel 2 between them. A copy that took the whole
    // range from first to last would bring 146.52 along.
    filterOf(list)->setText(QStringLiteral("145."));
    list->grid()->setFocus();
    list->grid()->selectAll();
    editor.action("mnuEditCopy")->trigger();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.contains(QLatin1String("145.5")) && copied.contains(QLatin1String("145.7")),
             qPrintable(copied));
    QVERIFY2(!copied.contains(QLatin1String("146.52")), qPrintable(copied));

    // Only channel 4 is visible now, so after the Delete it alone may turn Open, and channels 1 to
    // 3 must stay Used.
    filterOf(list)->setText(QStringLiteral("144.8"));
    list->grid()->setFocus();
    list->grid()->selectAll();
    editor.action("mnuEditDelete")->trigger();
    const CloneImage &image = editor.state.image();
    for (int channel = 1; channel <= 3; ++channel)
        QCOMPARE(GetChannelStatus(image, ChannelRecord(image, Band::Vhf, channel)),
                 ChannelStatusCode::Used);
    QCOMPARE(GetChannelStatus(image, ChannelRecord(image, Band::Vhf, 4)), ChannelStatusCode::Open);
}

void TestChannelListFind::goToChannel_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");  // -1: no such channel
    QTest::newRow("number") << "57" << 56;
    // PMS rows follow the 100 regular channels in pairs, L before H: PMS3L is 100 + 2 * 2 = row
    // 104, and PMS2H is 100 + 2 + 1 = row 103.
    QTest::newRow("PMS name in small letters") << "pms3l" << 104;
    QTest::newRow("hidden by the filter") << "2" << 1;
    QTest::newRow("far down, hidden by the filter") << "PMS2H" << 103;
    // Row 100 exists but is a PMS row, which is reached by its name and not by the number 101.
    QTest::newRow("past the band") << "101" << -1;
    QTest::newRow("not a channel") << "abc" << -1;
}

void TestChannelListFind::goToChannel() {
    QFETCH(QString, typed);
    QFETCH(int, row);
    Editor editor;
    ChannelListWindow *list = editor.openVhf();
    // Hides all rows but channels 1 and 3, so every target in the table starts out hidden.
    filterOf(list)->setText(QStringLiteral("145."));
    QTest::qWait(10);  // the filtered list laid out, as a user sees it
    // Queued first, because the prompt asks for its text while the key press is still being
    // handled.
    editor.dialogs.typedTexts.enqueue(typed);
    QTest::keyClick(list->grid(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.textPrompts.size(), 1);
    // A refused entry beeps and puts the typed text in the status bar message.
    if (row < 0) {
        QCOMPARE(editor.dialogs.beeps, 1);
        QVERIFY2(editor.window->statusBar()->currentMessage().contains(typed),
                 qPrintable(editor.window->statusBar()->currentMessage()));
        return;
    }
    QCOMPARE(editor.dialogs.beeps, 0);
    QCOMPARE(list->grid()->currentIndex().row(), row);
    QVERIFY(!list->grid()->isRowHidden(row));
    // Being unhidden is not enough: the row must also be scrolled into view, so the centre of its
    // cell has to lie inside the viewport.
    const QRect shown = list->grid()->visualRect(list->grid()->currentIndex());
    QVERIFY2(list->grid()->viewport()->rect().contains(shown.center()),
             qPrintable(QStringLiteral("row at y=%1").arg(shown.center().y())));
    QCOMPARE(list->grid()->selectionModel()->selectedRows().size(), 1);
}

QTEST_MAIN(TestChannelListFind)
#include "tst_channel_list_find.moc"
