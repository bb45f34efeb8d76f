#include "app/app_state.h"
#include "app/settings.h"
#include "image/record_codec.h"
#include "scripted_dialogs.h"
#include "ui/channel_list_window.h"
#include "ui/main_window.h"
#include "ui/twips.h"

#include <QAction>
#include <QMdiArea>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// An editor holding an image split 100 / 140 with a few channels stored.
struct Editor {
    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("QX2480.INI"));
    AppState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    explicit Editor(const QByteArray &settings = QByteArray()) {
        QFile file(settingsPath);
        if (!settings.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(settings);
        CloneImage image;
        SetMemoryDivide(image, 100, 140);
        for (int channel = 1; channel <= 110; ++channel)
            SetChannelStatus(image, ChannelRecord(image, Band::Vhf, channel), ChannelStatus::Open);
        SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 3), ChannelStatus::Used);
        SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 3), 145500000);
        SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 4), ChannelStatus::Masked);
        SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 4), 146000000);
        state.document().replace(image);
        state.document().setImagePresent(true);
        window = std::make_unique<MainWindow>(state, dialogs, settingsPath);
        state.EnableImageCommands();
        window->show();
    }

    void trigger(const char *name) { window->findChild<QAction *>(QLatin1String(name))->trigger(); }
    ChannelListWindow *openList(Band band) {
        trigger(band == Band::Vhf ? "mnuMemoryVHF" : "mnuMemoryUHF");
        return window->channelList(band);
    }
    QString cell(QTableView *grid, int row, int column) const {
        return grid->model()->index(row, column).data().toString();
    }
};
}  // namespace

class TestChannelListWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnceAndLocksCommands();
    void gridShowsTheBand();
    void statusColoursComeFromThePalette();
    void doubleClickAndEnterRequestTheEditor();
    void keyboardMovesThroughTheRows();
    void editRefreshesItsRowAndKeepsTheCurrentCell();
    void sizeRoundTripsThroughTheSettingsFile();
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
    QCOMPARE(editor.state.openWindows(), quint8(VhfListWindow));
    QVERIFY(!editor.state.isEnabled(Command::Common));
    QVERIFY(!editor.state.isEnabled(Command::Divide));

    QCOMPARE(editor.openList(Band::Vhf), vhf);
    QCOMPARE(editor.window->mdiArea()->subWindowList().size(), 1);

    ChannelListWindow *uhf = editor.openList(Band::Uhf);
    QCOMPARE(uhf->objectName(), QStringLiteral("frmUHF"));
    QCOMPARE(editor.state.openWindows(), quint8(VhfListWindow | UhfListWindow));
    vhf->close();
    QVERIFY(!editor.state.isEnabled(Command::Common));
    uhf->close();
    QCOMPARE(editor.state.openWindows(), quint8(0));
    QVERIFY(editor.state.isEnabled(Command::Common));
    QVERIFY(editor.state.isEnabled(Command::Divide));
}

void TestChannelListWindow::gridShowsTheBand() {
    Editor editor;
    QTableView *vhf = editor.openList(Band::Vhf)->findChild<QTableView *>(QStringLiteral("msgVHF"));
    QVERIFY(vhf);
    QCOMPARE(vhf->model()->rowCount(), 110);
    QCOMPARE(editor.cell(vhf, 99, 0), QStringLiteral("100"));
    QCOMPARE(editor.cell(vhf, 109, 0), QStringLiteral("PMS5H"));
    QCOMPARE(editor.cell(vhf, 2, 2), QStringLiteral("145.5000"));
    QCOMPARE(editor.cell(vhf, 0, 2), QStringLiteral("---"));
    // The drawn widths, widened only where the installed font needs more room.
    const QList<int> twips = {600, 1000, 1000, 1000, 800, 800, 800, 800, 800, 800, 800};
    for (int column = 0; column < twips.size(); ++column)
        QVERIFY(vhf->columnWidth(column) >= TwipsToPixels(twips[column], vhf->logicalDpiX()));
    QVERIFY(vhf->columnWidth(5) > vhf->fontMetrics().horizontalAdvance(QStringLiteral("ENC+DEC")));

    QTableView *uhf = editor.openList(Band::Uhf)->findChild<QTableView *>(QStringLiteral("msgUHF"));
    QCOMPARE(uhf->model()->rowCount(), 150);
    QCOMPARE(editor.cell(uhf, 140, 0), QStringLiteral("PMS1L"));
}

void TestChannelListWindow::statusColoursComeFromThePalette() {
    Editor editor;
    QTableView *grid = editor.openList(Band::Vhf)->grid();
    const auto colour = [grid](int row) {
        return grid->model()->index(row, 2).data(Qt::ForegroundRole).value<QBrush>().color();
    };
    QCOMPARE(colour(2), grid->palette().color(QPalette::WindowText));
    QCOMPARE(colour(3), grid->palette().color(QPalette::PlaceholderText));
    QCOMPARE(colour(0), grid->palette().color(QPalette::PlaceholderText));
    QVERIFY(colour(2) != colour(3));
    QCOMPARE(editor.cell(grid, 3, 2), QStringLiteral("146.0000"));  // Masked still shows its data
}

void TestChannelListWindow::doubleClickAndEnterRequestTheEditor() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    QTableView *grid = list->grid();
    QSignalSpy requests(list, &ChannelListWindow::channelEditorRequested);

    const QModelIndex row37 = grid->model()->index(36, 2);
    grid->scrollTo(row37);
    const QPoint centre = grid->visualRect(row37).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests[0][0].value<Band>(), Band::Vhf);
    QCOMPARE(requests[0][1].toInt(), 37);

    grid->setCurrentIndex(grid->model()->index(49, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Enter);
    QCOMPARE(requests.count(), 3);
    QCOMPARE(requests[1][1].toInt(), 50);
    QCOMPARE(requests[2][1].toInt(), 50);
}

void TestChannelListWindow::keyboardMovesThroughTheRows() {
    Editor editor;
    QTableView *grid = editor.openList(Band::Vhf)->grid();
    grid->setFocus();
    QCOMPARE(grid->currentIndex().row(), 0);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_PageDown);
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
    grid->setCurrentIndex(grid->model()->index(5, 3));
    editor.state.document().edit(
        QStringLiteral("Edit VHF channel 60"),
        [](CloneImage &image) {
            const RecordRef channel = ChannelRecord(image, Band::Vhf, 60);
            SetChannelStatus(image, channel, ChannelStatus::Used);
            SetRxFrequency(image, channel, 144390000);
        },
        ImageDocument::MarkChanged::Yes);
    QCOMPARE(editor.cell(grid, 59, 2), QStringLiteral("144.3900"));
    QCOMPARE(grid->model()->index(59, 2).data(Qt::ForegroundRole).value<QBrush>().color(),
             grid->palette().color(QPalette::WindowText));
    QCOMPARE(grid->currentIndex(), grid->model()->index(5, 3));
}

void TestChannelListWindow::sizeRoundTripsThroughTheSettingsFile() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Uhf);
    QCOMPARE(list->size(), TwipsToPixels(QSize(7320, 7080), list));
    list->resize(TwipsToPixels(QSize(6000, 5000), list));
    list->close();
    const WindowSize stored = ReadListSize(editor.settingsPath, Band::Uhf);
    QCOMPARE(QSize(stored.width, stored.height),
             PixelsToTwips(TwipsToPixels(QSize(6000, 5000), list), list));
    QCOMPARE(ReadListSize(editor.settingsPath, Band::Vhf).width, 7320);

    list = editor.openList(Band::Uhf);
    QCOMPARE(list->size(), TwipsToPixels(QSize(stored.width, stored.height), list));
}

void TestChannelListWindow::narrowWindowLeavesNoNegativeGrid() {
    Editor editor;
    ChannelListWindow *list = editor.openList(Band::Vhf);
    list->resize(TwipsToPixels(QSize(100, 7080), list));
    QCoreApplication::processEvents();
    QVERIFY(list->grid()->width() >= 0);
    QVERIFY(list->grid()->width() <= list->width());
    QVERIFY(list->grid()->height() >= 0);
}

void TestChannelListWindow::storedSizeIsFittedToTheScreen_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("larger than any screen") << QByteArray("[VHF]\nWIDTH=32767\nHIGHT=32767\n");
    QTest::newRow("a sliver") << QByteArray("[VHF]\nWIDTH=15\nHIGHT=15\n");
}

void TestChannelListWindow::storedSizeIsFittedToTheScreen() {
    QFETCH(QByteArray, settings);
    Editor editor(settings);
    ChannelListWindow *list = editor.openList(Band::Vhf);
    const QSize size = list->size();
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
    QVERIFY(list->size() != normal);
    list->close();
    const WindowSize stored = ReadListSize(editor.settingsPath, Band::Vhf);
    QCOMPARE(QSize(stored.width, stored.height), PixelsToTwips(normal, editor.window.get()));
}

void TestChannelListWindow::invalidSplitIsRefused() {
    Editor editor;
    CloneImage image = editor.state.image();
    image.setWord(MemoryMap::kDivideLastVhfRecord, 0xFFFF);
    editor.state.document().replace(image);
    QVERIFY(!editor.openList(Band::Uhf));
    QCOMPARE(editor.dialogs.texts(), QStringList{"Memory Divide Data Error"});
    QCOMPARE(editor.state.openWindows(), quint8(0));
    QVERIFY(editor.state.isEnabled(Command::Common));
}

QTEST_MAIN(TestChannelListWindow)
#include "tst_channel_list_window.moc"
