/*
 * Drives the VHF and UHF channel lists through the main window's menu actions and checks what
 * their grids show, how they answer keys and mouse, and which size they take and store. Editor
 * starts a main window on a hand-built image, with settings where a test gives them, and openList
 * hands back the list that the action opened. The tests then read the grid's model, change the
 * document to see the grid follow, or close a list and read the settings file. That file holds
 * sizes in twips and the widgets have pixels, so expected sizes go through the same conversions.
 */
#include "app/app_state.h"
#include "app/settings.h"
#include "editor_fixture.h"
#include "image/record_codec.h"
#include "scripted_dialogs.h"
#include "ui/channel_list_window.h"
#include "ui/main_window.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Split 100/140: VHF channel 3 used, 4 masked, the rest up to 110 open.
CloneImage listImage() {
    CloneImage image;
    // ChannelRecord takes the image as well as the channel, so the split is written before a
    // record is looked up. With 100 VHF channels the loop below runs to 110 because ten PMS
    // records follow the numbered channels.
    SetMemoryDivide(image, 100, 140);
    for (int channel = 1; channel <= 110; ++channel)
        SetChannelStatus(image, ChannelRecord(image, Band::Vhf, channel), ChannelStatusCode::Open);
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 3), ChannelStatusCode::Used);
    SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 3), 145500000);
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 4), ChannelStatusCode::Masked);
    SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 4), 146000000);
    return image;
}

// The image is built anew for each Editor, so a test may edit it without touching the next one.
// Empty settings stand for a first start.
struct Editor : EditorFixture {
    explicit Editor(const QByteArray &settings = QByteArray())
        : EditorFixture(listImage(), settings) {}

    void trigger(const char *name) { window->findChild<QAction *>(QLatin1String(name))->trigger(); }
    // Goes through the menu action, so locks and error messages take part as they do for a user.
    // Returns the window already open if there is one, and null when the main window refused to
    // open the list.
    ChannelListWindow *openList(Band band) {
        trigger(band == Band::Vhf ? "mnuMemoryVHF" : "mnuMemoryUHF");
        return window->channelList(band);
    }
    // Rows count from 0 and channels from 1: channel 3 is row 2. Column 0 is the tag and column 1
    // the receive frequency.
    QString cell(QTableView *grid, int row, int column) const {
        return grid->model()->index(row, column).data().toString();
    }
    QString label(QTableView *grid, int row) const {
        return grid->model()->headerData(row, Qt::Vertical).toString();
    }
};
}  // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name, which then runs once per row.
class TestChannelListWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnceAndLocksCommands();
    void gridShowsTheBand();
    void labelsStayWhileTheDataScroll();
    void widestValuesFitTheirColumns();
    void listOutsideTheAreaCanBeScrolledTo();
    void statusColoursComeFromThePalette_data();
    void statusColoursComeFromThePalette();
    void doubleClickAndEnterRequestTheEditor();
    void keyboardMovesThroughTheRows();
    void editRefreshesItsRowAndKeepsTheCurrentCell();
    void sizeRoundTripsThroughTheSettingsFile();
    void firstStartShowsEveryColumn_data();
    void firstStartShowsEveryColumn();
    void narrowWindowLeavesNoNegativeGrid();
    void storedSizeIsFittedToTheScreen_data();
    void storedSizeIsFittedToTheScreen();
    void minimisedOrMaximisedListStoresItsNormalSize_data();
    void minimisedOrMaximisedListStoresItsNormalSize();
    void invalidSplitIsRefused();
};

void TestChannelListWindow::opensOnceAndLocksCommands() {
    Editor editor;
    ChannelListWindow *vhf = editor.openList(Band::Vhf);
    QVERIFY(vhf);
    QCOMPARE(vhf->objectName(), QStringLiteral("frmVHF"));
    QCOMPARE(vhf->windowTitle(), QStringLiteral("VHF"));
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>({ChildWindow::VhfList}));
    QVERIFY(!editor.state.isEnabled(Command::Common));
    QVERIFY(!editor.state.isEnabled(Command::Divide));

    // A second trigger finds the open list, so the pointer is the same and the area still holds
    // one subwindow.
    QCOMPARE(editor.openList(Band::Vhf), vhf);
    QCOMPARE(editor.window->mdiArea()->subWindowList().size(), 1);

    ChannelListWindow *uhf = editor.openList(Band::Uhf);
    QCOMPARE(uhf->objectName(), QStringLiteral("frmUHF"));
    QCOMPARE(editor.state.openWindows(),
             QList<ChildWindow>({ChildWindow::VhfList, ChildWindow::UhfList}));
    // The lock belongs to both lists together: with VHF closed and UHF still open, Common stays
    // disabled. It comes back once the last list is gone.
    vhf->close();
    QVERIFY(!editor.state.isEnabled(Command::Common));
    uhf->close();
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>());
    QVERIFY(editor.state.isEnabled(Command::Common));
    QVERIFY(editor.state.isEnabled(Command::Divide));
}

void TestChannelListWindow::gridShowsTheBand() {
    Editor editor;
    QTableView *vhf = editor.openList(Band::Vhf)->findChild<QTableView *>(QStringLiteral("msgVHF"));
    QVERIFY(vhf);
    // 100 channels and ten PMS rows make 110. Row 99 is the last numbered channel and row 109 the
    // last PMS row, so the two labels pin both ends of the boundary.
    QCOMPARE(vhf->model()->rowCount(), 110);
    QCOMPARE(editor.label(vhf, 99), QStringLiteral("100"));
    QCOMPARE(editor.label(vhf, 109), QStringLiteral("PMS5H"));
    QCOMPARE(editor.cell(vhf, 2, 1), QStringLiteral("145.5000"));
    QCOMPARE(editor.cell(vhf, 0, 1), QStringLiteral("---"));
    // The drawn widths, widened only where the widest text needs more room.
    QVERIFY(vhf->verticalHeader()->width() >= TwipsToPixels(600, vhf->logicalDpiX()));
    // Twips are 1440 to the inch: the 600 of the label column are 40 pixels at 96 dpi. The
    // comparison is a lower bound, since a wide font may push a column beyond its drawn width.
    const QList<int> twips = {1000, 1000, 1000, 800, 800, 800, 800, 800, 800, 800};
    for (int column = 0; column < twips.size(); ++column)
        QVERIFY(vhf->columnWidth(column) >= TwipsToPixels(twips[column], vhf->logicalDpiX()));

    QTableView *uhf = editor.openList(Band::Uhf)->findChild<QTableView *>(QStringLiteral("msgUHF"));
    // The other side of the same split: 140 channels and ten PMS rows, the first of which is row
    // 140.
    QCOMPARE(uhf->model()->rowCount(), 150);
    QCOMPARE(editor.label(uhf, 140), QStringLiteral("PMS1L"));
}

// The channel numbers are the vertical header: scrolled to the far corner,
// the row still shows its label, under the "Ch" corner.
void TestChannelListWindow::labelsStayWhileTheDataScroll() {
    // 4000 twips are less than half of the 8600 that the ten columns take at their drawn widths,
    // so the grid has to scroll sideways and the test has something to prove.
    Editor editor("[VHF]\nWIDTH=4000\nHIGHT=4000\n");
    QTableView *grid = editor.openList(Band::Vhf)->grid();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_End);
    QCOMPARE(grid->currentIndex(), grid->model()->index(109, 9));
    QVERIFY(grid->horizontalScrollBar()->value() > 0);
    const QHeaderView *labels = grid->verticalHeader();
    QVERIFY(labels->isVisible());
    // The header scrolls with the rows, so a height measured in the viewport means the same row in
    // the header. If the two ran apart, the lookup would give another row than 109.
    const int y = grid->visualRect(grid->currentIndex()).center().y();
    QCOMPARE(labels->logicalIndexAt(y), 109);
    QCOMPARE(editor.label(grid, labels->logicalIndexAt(y)), QStringLiteral("PMS5H"));
    // QTableView has no accessor for its corner button, so it is looked up as a child of the grid.
    auto *corner = grid->findChild<QAbstractButton *>();
    QVERIFY(corner && corner->isVisible());
    QCOMPARE(corner->text(), QStringLiteral("Ch"));
    QCOMPARE(corner->width(), labels->width());
}

// Each column holds the widest text its field can produce, with room on
// both sides; a tag is centred without the spaces it is stored with.
void TestChannelListWindow::widestValuesFitTheirColumns() {
    Editor editor;
    editor.state.document().edit(
        QStringLiteral("Edit VHF channel 5"),
        [](CloneImage &image) {
            const RecordRef record = ChannelRecord(image, Band::Vhf, 5);
            SetChannelStatus(image, record, ChannelStatusCode::Used);
            SetTag(image, record, QStringLiteral("ABC"));
            SetTagDisplay(image, record, 1);
            // The largest value of 32 bits, in Hz. The grid shows MHz with four decimals, so
            // 4294.967295 is rounded to 4294.9673.
            SetRxFrequency(image, record, 4294967295LL);
            SetOffsetDirection(image, record, OffsetDirectionCode::Split);
            SetTxFrequency(image, record, 2109540000);
            SetRxStep(image, record, StepCode::k12_5kHz);
            SetToneMode(image, record, ToneModeCode::EncDec);
            SetCtcssIndex(image, record, 49);
            SetDcsIndex(image, record, 255);
            SetPacketSpeed(image, record, PacketSpeedCode::Bps9600);
        },
        ImageDocument::MarkChanged::Yes);
    QTableView *grid = editor.openList(Band::Vhf)->grid();
    auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex tag = grid->model()->index(4, 0);
    // The model hands out the tag padded to six characters and the delegate strips the padding for
    // display. Both are compared, because the width check below measures the delegate's text and
    // not the model's.
    QCOMPARE(tag.data().toString(), QStringLiteral("ABC   "));
    QCOMPARE(delegate->displayText(tag.data(), QLocale()), QStringLiteral("ABC"));
    QCOMPARE(editor.cell(grid, 4, 1), QStringLiteral("4294.9673"));
    QCOMPARE(editor.cell(grid, 4, 2), QStringLiteral("2109.5400"));
    // DCS index 255 has no tone of its own and is shown as its number behind a question mark.
    QCOMPARE(editor.cell(grid, 4, 6), QStringLiteral("?255"));
    // The delegate's own margins and at least a few pixels besides.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        const QString text = delegate->displayText(grid->model()->index(4, column).data(), {});
        const int room = grid->columnWidth(column) - grid->fontMetrics().horizontalAdvance(text);
        QVERIFY2(room >= margins + 4, qPrintable(text));
    }
}

// At the drawn sizes a list is taller than the area that holds it: the area
// scrolls, so its bottom rows and scroll bar can be reached.
void TestChannelListWindow::listOutsideTheAreaCanBeScrolledTo() {
    // At 96 dpi a pixel is 15 twips: the list is 472 pixels high and the whole main window 441, so
    // the list cannot fit whatever the menu and toolbar take.
    Editor editor("[Main]\nWIDTH=7590\nHIGHT=6615\n[VHF]\nWIDTH=7320\nHIGHT=7080\n");
    ChannelListWindow *list = editor.openList(Band::Vhf);
    QMdiArea *area = editor.window->mdiArea();
    // Lets the area finish its layout, which decides whether the scroll bar is shown and how far
    // it goes.
    QCoreApplication::processEvents();
    QVERIFY(list->geometry().bottom() > area->viewport()->height());
    QScrollBar *bar = area->verticalScrollBar();
    QVERIFY(bar->isVisible());
    bar->setValue(bar->maximum());
    // Scrolling the area moves its subwindows, so the geometry is read again: the bottom edge now
    // lies within the viewport.
    QVERIFY(list->geometry().bottom() <= area->viewport()->height());
}

void TestChannelListWindow::statusColoursComeFromThePalette_data() {
    QTest::addColumn<bool>("transferRunning");
    QTest::newRow("main window enabled") << false;
    QTest::newRow("main window disabled by a transfer") << true;
}

// Used rows take the text colour and the others the grey of the active
// colours, even while the main window is disabled.
void TestChannelListWindow::statusColoursComeFromThePalette() {
    QFETCH(bool, transferRunning);
    Editor editor;
    QTableView *grid = editor.openList(Band::Vhf)->grid();
    QPalette palette = grid->palette();
    // The disabled group gets different colours on purpose. A model that asked for the grid's
    // current group would turn a used row light grey and an open one black as soon as the window
    // is disabled, and the comparisons would fail.
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Active, QPalette::PlaceholderText, Qt::darkGray);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::PlaceholderText, Qt::darkGray);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::lightGray);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, Qt::black);
    grid->setPalette(palette);
    editor.state.setMainWindowEnabled(!transferRunning);
    QCOMPARE(grid->isEnabled(), !transferRunning);
    const auto colour = [grid](int row) {
        return grid->model()->index(row, 1).data(Qt::ForegroundRole).value<QBrush>().color();
    };
    QCOMPARE(colour(2), QColor(Qt::black));                         // Used
    QCOMPARE(colour(3), QColor(Qt::darkGray));                      // Masked
    QCOMPARE(colour(0), QColor(Qt::darkGray));                      // Open
    QCOMPARE(editor.cell(grid, 3, 1), QStringLiteral("146.0000"));  // Masked still shows its data
}

void TestChannelListWindow::doubleClickAndEnterRequestTheEditor() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    QTableView *grid = list->grid();
    QSignalSpy requests(list, &ChannelListWindow::channelEditorRequested);

    const QModelIndex row37 = grid->model()->index(36, 2);
    // A row outside the viewport has no point that can be clicked, so row 36 is brought into view
    // before its centre is taken.
    grid->scrollTo(row37);
    const QPoint centre = grid->visualRect(row37).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    // The plain click before the double click must not count: one request in all, carrying the
    // channel number 37 for row 36.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests[0][0].value<Band>(), Band::Vhf);
    QCOMPARE(requests[0][1].toInt(), 37);

    grid->setCurrentIndex(grid->model()->index(49, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Enter);
    QCOMPARE(requests.count(), 3);
    QCOMPARE(requests[1][1].toInt(), 50);
    QCOMPARE(requests[2][1].toInt(), 50);

    // The label of a row is a part of it.
    emit grid->verticalHeader()->sectionDoubleClicked(101);
    QCOMPARE(requests.count(), 4);
    // Row 101 lies among the PMS rows, which start at row 100. The request follows the same rule
    // as for channels, row plus one.
    QCOMPARE(requests[3][1].toInt(), 102);
}

void TestChannelListWindow::keyboardMovesThroughTheRows() {
    Editor editor;
    QTableView *grid = editor.openList(Band::Vhf)->grid();
    grid->setFocus();
    QCOMPARE(grid->currentIndex().row(), 0);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_PageDown);
    // How many rows a page holds depends on font and window height, so only the direction is
    // checked here, while the ends of the grid are exact.
    QVERIFY(grid->currentIndex().row() > 2);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->currentIndex().row(), 109);
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(grid->currentIndex().row(), 0);
}

// An edit of the document reaches the row by itself; no editor has to ask.
void TestChannelListWindow::editRefreshesItsRowAndKeepsTheCurrentCell() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    QTableView *grid = list->grid();
    // The current cell is set well away from channel 60, so a model reset, which would drop it,
    // shows up in the last comparison.
    grid->setCurrentIndex(grid->model()->index(5, 3));
    editor.state.document().edit(
        QStringLiteral("Edit VHF channel 60"),
        [](CloneImage &image) {
            const RecordRef channel = ChannelRecord(image, Band::Vhf, 60);
            SetChannelStatus(image, channel, ChannelStatusCode::Used);
            SetRxFrequency(image, channel, 144390000);
        },
        ImageDocument::MarkChanged::Yes);
    QCOMPARE(editor.cell(grid, 59, 1), QStringLiteral("144.3900"));
    QCOMPARE(grid->model()->index(59, 1).data(Qt::ForegroundRole).value<QBrush>().color(),
             grid->palette().color(QPalette::Active, QPalette::WindowText));
    QCOMPARE(grid->currentIndex(), grid->model()->index(5, 3));
}

void TestChannelListWindow::sizeRoundTripsThroughTheSettingsFile() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Uhf);
    // Only the height is compared with the drawn size: without a stored size the list may open
    // wider to show every column.
    QCOMPARE(list->height(), TwipsToPixels(QSize(7320, 7080), list).height());
    list->resize(TwipsToPixels(QSize(6000, 5000), list));
    list->close();
    const WindowSize stored = ReadListSize(editor.settingsPath, Band::Uhf);
    // The expected size takes the way to pixels and back too. 5000 twips are 333.3 pixels at 96
    // dpi, no whole number, so the exact 5000 would not return.
    QCOMPARE(QSize(stored.width, stored.height),
             PixelsToTwips(TwipsToPixels(QSize(6000, 5000), list), list));
    // Closing the UHF list leaves the VHF entry at its default.
    QCOMPARE(ReadListSize(editor.settingsPath, Band::Vhf).width, 7320);

    list = editor.openList(Band::Uhf);
    QCOMPARE(list->size(), TwipsToPixels(QSize(stored.width, stored.height), list));
}

// Before the user sizes anything, the main window has room for a list and
// the list shows every column: neither the list nor the area scrolls
// sideways. A size the user gave is kept.
void TestChannelListWindow::firstStartShowsEveryColumn_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("everyColumn");
    QTest::newRow("first start") << QByteArray() << true;
    QTest::newRow("list sized") << QByteArray("[VHF]\nWIDTH=4000\nHIGHT=4000\n") << false;
}

void TestChannelListWindow::firstStartShowsEveryColumn() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, everyColumn);
    Editor editor(settings);
    ChannelListWindow *list = editor.openList(Band::Vhf);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QCoreApplication::processEvents();
    // A maximum of 0 means that the grid has nothing to scroll, that is, that every column fits.
    QScrollBar *sideways = list->grid()->horizontalScrollBar();
    QCOMPARE(sideways->maximum() == 0, everyColumn);
    if (settings.startsWith("[VHF]"))
        QCOMPARE(list->size(), TwipsToPixels(QSize(4000, 4000), list));
    if (everyColumn) {
        QMdiArea *area = editor.window->mdiArea();
        QVERIFY(area->viewport()->rect().contains(list->geometry()));
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    }
}

void TestChannelListWindow::narrowWindowLeavesNoNegativeGrid() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    // 100 twips are under seven pixels at 96 dpi, less than a window frame needs, so a plain
    // subtraction of margins would give the grid a negative width.
    list->resize(TwipsToPixels(QSize(100, 7080), list));
    QCoreApplication::processEvents();
    QVERIFY(list->grid()->width() >= 0);
    QVERIFY(list->grid()->width() <= list->width());
    QVERIFY(list->grid()->height() >= 0);
}

void TestChannelListWindow::storedSizeIsFittedToTheScreen_data() {
    QTest::addColumn<QByteArray>("settings");
    // At 96 dpi 32767 twips are about 2184 pixels each way, and the 15 of the other row are a
    // single pixel.
    QTest::newRow("larger than any screen") << QByteArray("[VHF]\nWIDTH=32767\nHIGHT=32767\n");
    QTest::newRow("a sliver") << QByteArray("[VHF]\nWIDTH=15\nHIGHT=15\n");
}

void TestChannelListWindow::storedSizeIsFittedToTheScreen() {
    QFETCH(QByteArray, settings);
    Editor editor(settings);
    ChannelListWindow *list = editor.openList(Band::Vhf);
    const QSize size = list->size();
    // boundedTo gives the size back unchanged when neither side exceeds the screen, and expandedTo
    // does the same when neither falls below the minimum.
    QVERIFY(size.boundedTo(list->screen()->availableGeometry().size()) == size);
    QVERIFY(size.expandedTo(list->minimumSizeHint()) == size);
}

void TestChannelListWindow::minimisedOrMaximisedListStoresItsNormalSize_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("minimised") << false;
    QTest::newRow("maximised") << true;
}

void TestChannelListWindow::minimisedOrMaximisedListStoresItsNormalSize() {
    QFETCH(bool, maximised);
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    const QSize normal = TwipsToPixels(QSize(6000, 5000), list);
    list->resize(normal);
    if (maximised)
        list->showMaximized();
    else
        list->showMinimized();
    // The state has to change the size, or storing the current size instead of the normal one
    // would go unnoticed.
    QVERIFY(list->size() != normal);
    list->close();
    const WindowSize stored = ReadListSize(editor.settingsPath, Band::Vhf);
    // The list has just been closed, so the main window supplies the resolution for the
    // conversion.
    QCOMPARE(QSize(stored.width, stored.height), PixelsToTwips(normal, editor.window.get()));
}

void TestChannelListWindow::invalidSplitIsRefused() {
    Editor editor;
    CloneImage image = editor.state.image();
    // The split words live in the image itself. The copy is spoilt and put back through the
    // document, after the editor has started with a valid one.
    image.setWord(MemoryMap::kDivideLastVhfRecord, 0xFFFF);
    editor.state.document().replace(image);
    QVERIFY(!editor.openList(Band::Uhf));
    QCOMPARE(editor.dialogs.texts(), QStringList{"Memory Divide Data Error"});
    // A refusal leaves no trace: no window is registered and the commands that a list would lock
    // stay enabled.
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>());
    QVERIFY(editor.state.isEnabled(Command::Common));
}

// The Q_OBJECT class is defined in this source file, so its moc output is included below; without
// it the meta-object would be missing at link time.
QTEST_MAIN(TestChannelListWindow)
#include "tst_channel_list_window.moc"
