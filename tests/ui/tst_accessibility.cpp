#include "app/app_state.h"
#include "editor_fixture.h"
#include "freq/band_rules.h"
#include "freq/frequency_text.h"
#include "freq/repeater_shift.h"
#include "image/channel_records.h"
#include "image/record_codec.h"
#include "scripted_dialogs.h"
#include "text/channel_row.h"
#include "ui/channel_list_window.h"
#include "ui/edit_selected_dialog.h"
#include "ui/main_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

// What a screen reader hears of every window: each control a user can reach
// with Tab has a name of its own, not only the value it holds.

namespace {

// Split 120/120, channel 2 of each band Masked and channel 3 Open, VHF wide
// receive so that every optional control shows.
CloneImage fixture() {
    CloneImage image;
    for (int offset = 800; offset < 7560; ++offset)
        image.setByte(offset, quint8(offset / 26 + offset));
    SetMemoryDivide(image, 120, 120);
    image.setByte(37, 0x04);
    for (Band band : {Band::Vhf, Band::Uhf}) {
        SetChannelStatus(image, ChannelRecord(image, band, 1), ChannelStatusCode::Used);
        SetChannelStatus(image, ChannelRecord(image, band, 2), ChannelStatusCode::Masked);
        SetChannelStatus(image, ChannelRecord(image, band, 3), ChannelStatusCode::Open);
    }
    return image;
}

struct Editor : EditorFixture {
    Editor() : EditorFixture(fixture()) {}

    void trigger(const QString &command) const { window->findChild<QAction *>(command)->trigger(); }
    QMdiSubWindow *child(const QString &name) const {
        for (QMdiSubWindow *child : window->findChildren<QMdiSubWindow *>(name)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }
    QMdiSubWindow *openChannel(Band band, int channel) const {
        trigger(band == Band::Vhf ? QStringLiteral("mnuMemoryVHF")
                                  : QStringLiteral("mnuMemoryUHF"));
        QTableView *grid = window->channelList(band)->grid();
        grid->setCurrentIndex(grid->model()->index(channel - 1, 0));
        QTest::keyClick(grid, Qt::Key_Return);
        return child(band == Band::Vhf ? QStringLiteral("frmVCh") : QStringLiteral("frmUCh"));
    }
    // The window `name` that `command` opens ("channel": channel 1's
    // editor); the main window for no command.
    QWidget *open(const QString &command, const QString &name) const {
        if (command == QLatin1String("channel"))
            return openChannel(name == QLatin1String("frmVCh") ? Band::Vhf : Band::Uhf, 1);
        if (command.isEmpty())
            return window.get();
        trigger(command);
        return child(name);
    }
};

// The part of a control that Tab reaches by itself: a combo box's own line
// edit or a scroll area's viewport speaks through its owner.
bool speaksForItself(const QWidget *widget) {
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QComboBox *>(parent) ||
            qobject_cast<const QAbstractItemView *>(parent))
            return false;
    }
    return true;
}

QString currentValue(QWidget *widget) {
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    return QString();
}

// A control speaks its own name (a button its text, a box its label or
// the name it was given), and where that is only its value, as Qt gives a
// combo box's on Linux, a screen reader says the label that names it: a
// buddy beside it, or the group box it sits in.
QString spokenName(QWidget *widget) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return QString();
    const QString own = accessible->text(QAccessible::Name).trimmed();
    if (!own.isEmpty() && own != currentValue(widget).trimmed())
        return own;
    const auto labels = accessible->relations(QAccessible::Label);
    for (const auto &label : labels) {
        const QString text = label.first->text(QAccessible::Name).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return own;
}

// Every focusable control of `window` now shown: one line per fault.
QStringList accessibilityFaults(QWidget *window) {
    QStringList faults;
    QHash<QString, QString> owners;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A toolbar's buttons take no focus, yet a screen reader's review
        // reads them.
        const bool reachable = (widget->focusPolicy() & Qt::TabFocus) ||
                               (qobject_cast<QToolButton *>(widget) &&
                                qobject_cast<QToolBar *>(widget->parentWidget()));
        if (!widget->isVisible() || !reachable || !speaksForItself(widget))
            continue;
        const QString who = widget->objectName().isEmpty()
                                ? QString::fromLatin1(widget->metaObject()->className())
                                : widget->objectName();
        const QString name = spokenName(widget);
        const QString value = currentValue(widget);
        if (name.isEmpty())
            faults << who + QStringLiteral(": no name");
        else if (!value.isEmpty() && name == value.trimmed())
            faults << who + QStringLiteral(": named only by its value \"") + name + '"';
        else if (owners.contains(name))
            faults << who + QStringLiteral(": \"") + name + QStringLiteral("\" as ") +
                          owners.value(name);
        else
            owners.insert(name, who);
    }
    return faults;
}

// The controls Tab visits from `start` until it comes back.
QList<QWidget *> tabCycle(QWidget *start) {
    QList<QWidget *> cycle;
    for (QWidget *widget = start; widget && !cycle.contains(widget);
         widget = QApplication::focusWidget()) {
        cycle << widget;
        QTest::keyClick(widget, Qt::Key_Tab);
    }
    return cycle;
}

QString description(QWidget *widget) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

// The header cells Qt makes for a cell, named and described, then freed.
// Qt makes them afresh on each call and keeps none; given an id, they are
// freed with the rest of its accessibility objects.
QList<QPair<QString, QString>> headersOf(QAccessibleTableCellInterface *cell, bool columns) {
    const QList<QAccessibleInterface *> headers =
        columns ? cell->columnHeaderCells() : cell->rowHeaderCells();
    QList<QPair<QString, QString>> texts;
    for (QAccessibleInterface *header : headers) {
        texts.append({header->text(QAccessible::Name), header->text(QAccessible::Description)});
        QAccessible::uniqueId(header);
    }
    return texts;
}

// The windows with the channel-field controls: the command that opens
// each, and its name.
void addFieldEditorRows() {
    QTest::newRow("VHF VFO") << "mnuVFOVHF"
                             << "frmVVFO";
    QTest::newRow("UHF VFO") << "mnuVFOUHF"
                             << "frmUVFO";
    QTest::newRow("VHF Home") << "mnuHomeVHF"
                              << "frmVHome";
    QTest::newRow("UHF Home") << "mnuHomeUHF"
                              << "frmUHome";
    QTest::newRow("VHF channel") << "channel"
                                 << "frmVCh";
    QTest::newRow("UHF channel") << "channel"
                                 << "frmUCh";
}

void checkEveryTab(QWidget *window) {
    auto *tabs = window->findChild<QTabWidget *>();
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
        if (tabs)
            tabs->setCurrentIndex(tab);
        const QStringList faults = accessibilityFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasANameOfItsOwn_data();
    void everyControlHasANameOfItsOwn();
    void editSelectedNamesItsControls();
    void listCellsSayTheirColumnAndStatus();
    void listCellsAndHeadersDescribeTheirColumn();
    void listCellEditorsSayTheirColumn_data();
    void listCellEditorsSayTheirColumn();
    void frequencyBoxesDescribeTheirRange_data();
    void frequencyBoxesDescribeTheirRange();
    void tabFollowsTheScreen_data() { everyControlHasANameOfItsOwn_data(); }
    void tabFollowsTheScreen();
};

void TestAccessibility::everyControlHasANameOfItsOwn_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << ""
                                 << "";
    QTest::newRow("VHF list") << "mnuMemoryVHF"
                              << "frmVHF";
    QTest::newRow("UHF list") << "mnuMemoryUHF"
                              << "frmUHF";
    addFieldEditorRows();
    QTest::newRow("Common") << "mnuViewCommon"
                            << "frmCommon";
    QTest::newRow("DTMF") << "mnuViewDTMF"
                          << "frmDTMF";
    QTest::newRow("Memory Divide") << "mnuViewDevide"
                                   << "frmMemoryDevide";
}

void TestAccessibility::everyControlHasANameOfItsOwn() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    Editor editor;
    QWidget *window = editor.open(command, name);
    QVERIFY2(window, qPrintable(name));
    checkEveryTab(window);
}

void TestAccessibility::editSelectedNamesItsControls() {
    Editor editor;
    EditSelectedDialog dialog(fixture(), Band::Vhf, 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    checkEveryTab(&dialog);
}

// A cell is read with its column's title; a Masked or Open channel says so,
// not only in grey.
void TestAccessibility::listCellsSayTheirColumnAndStatus() {
    Editor editor;
    editor.trigger(QStringLiteral("mnuMemoryVHF"));
    QTableView *grid = editor.window->channelList(Band::Vhf)->grid();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    QAccessibleTableInterface *cells = table->tableInterface();
    const auto cellText = [&](int row, int column) {
        QAccessibleInterface *cell = cells->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QString();
    };
    const auto header = [&](int row, int column) {
        QAccessibleInterface *cell = cells->cellAt(row, column);
        const auto headers =
            cell ? headersOf(cell->tableCellInterface(), true) : QList<QPair<QString, QString>>();
        return headers.isEmpty() ? QString() : headers.first().first;
    };
    const QAbstractItemModel *model = grid->model();
    for (int column = 0; column < model->columnCount(); ++column)
        QCOMPARE(header(0, column), model->headerData(column, Qt::Horizontal).toString());
    QVERIFY2(!cellText(0, 1).contains(QLatin1String("Masked")), qPrintable(cellText(0, 1)));
    QVERIFY2(cellText(1, 1).contains(QLatin1String("Masked")), qPrintable(cellText(1, 1)));
    QVERIFY2(cellText(2, 1).contains(QLatin1String("Open")), qPrintable(cellText(2, 1)));
    QVERIFY(!grid->accessibleName().isEmpty());
}

// A column's short title comes with what the column holds, on its header
// and on each of its cells; the labels too say what they are.
void TestAccessibility::listCellsAndHeadersDescribeTheirColumn() {
    Editor editor;
    editor.trigger(QStringLiteral("mnuMemoryUHF"));
    QTableView *grid = editor.window->channelList(Band::Uhf)->grid();
    QAccessibleTableInterface *cells =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    QSet<QString> told;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        for (int row : {0, 2}) {
            QAccessibleInterface *cell = cells->cellAt(row, column);
            QVERIFY(cell);
            const auto titles = headersOf(cell->tableCellInterface(), true);
            QCOMPARE(titles.size(), 1);
            const QString about = titles.first().second;
            QVERIFY2(!about.isEmpty() && about != titles.first().first,
                     qPrintable(titles.first().first));
            QCOMPARE(cell->text(QAccessible::Description), about);
            told.insert(about);
            const auto labels = headersOf(cell->tableCellInterface(), false);
            QCOMPARE(labels.size(), 1);
            QVERIFY2(!labels.first().second.isEmpty(), qPrintable(labels.first().first));
        }
    }
    QCOMPARE(told.size(), grid->model()->columnCount());
}

void TestAccessibility::listCellEditorsSayTheirColumn_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("text box") << "Freq";
    QTest::newRow("list") << "Step";
    QTest::newRow("another list") << "Tone";
}

// A cell opened for editing is read by its column's title, not by the value
// it holds, and says what the column holds or takes.
void TestAccessibility::listCellEditorsSayTheirColumn() {
    QFETCH(QString, title);
    Editor editor;
    editor.trigger(QStringLiteral("mnuMemoryVHF"));
    QTableView *grid = editor.window->channelList(Band::Vhf)->grid();
    const int column = int(ChannelListTitles().indexOf(title)) - 1;
    grid->setCurrentIndex(grid->model()->index(0, column));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *cell = QApplication::focusWidget();
    QVERIFY(cell && cell != grid);
    QCOMPARE(spokenName(cell), grid->model()->headerData(column, Qt::Horizontal).toString());
    QVERIFY(!description(cell).isEmpty());
}

void TestAccessibility::frequencyBoxesDescribeTheirRange_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    addFieldEditorRows();
    QTest::newRow("VHF list cell") << "mnuMemoryVHF"
                                   << "frmVHF";
    QTest::newRow("UHF list cell") << "mnuMemoryUHF"
                                   << "frmUHF";
}

// A frequency box says the range it takes, as the band rules of the radio
// in the image give it; in a list, the Freq cell as it is edited.
void TestAccessibility::frequencyBoxesDescribeTheirRange() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    Editor editor;
    QWidget *window = editor.open(command, name);
    QVERIFY2(window, qPrintable(name));
    const bool vhf = name.at(3) == QLatin1Char('V');
    const CloneImage &image = editor.state.image();
    const FrequencyLimits limits = vhf ? GetVhfLimits(image) : GetUhfLimits(image);
    const QString band = FrequencyRangeText(limits.lower, limits.upper);
    QHash<QWidget *, QString> ranges;
    if (auto *list = qobject_cast<ChannelListWindow *>(window)) {
        QTableView *grid = list->grid();
        const int freq = int(ChannelListTitles().indexOf(QStringLiteral("Freq"))) - 1;
        grid->setCurrentIndex(grid->model()->index(0, freq));
        QTest::keyClick(grid, Qt::Key_F2);
        ranges.insert(QApplication::focusWidget(), band);
    } else {
        ranges.insert(window->findChild<QLineEdit *>(QStringLiteral("txtRxFreq")), band);
        ranges.insert(window->findChild<QLineEdit *>(QStringLiteral("txtTxFreq")), band);
        ranges.insert(window->findChild<QLineEdit *>(QStringLiteral("txtRptSftFreq")),
                      FrequencyRangeText(0, kMaxRepeaterOffset));
    }
    for (auto it = ranges.cbegin(); it != ranges.cend(); ++it) {
        QVERIFY(qobject_cast<QLineEdit *>(it.key()));
        QVERIFY2(description(it.key()).contains(it.value()),
                 qPrintable(it.key()->objectName() + QStringLiteral(": ") + description(it.key())));
    }
}

// Tab takes a user through a window as it reads: each press goes down or to
// the right (a column beside the last, a button below), and a form opens in
// its first control, not on OK.
void TestAccessibility::tabFollowsTheScreen() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    Editor editor;
    QWidget *window = editor.open(command, name);
    QVERIFY2(window, qPrintable(name));
    QVERIFY(!qobject_cast<QPushButton *>(QApplication::focusWidget()));
    auto *tabs = window->findChild<QTabWidget *>();
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
        if (tabs)
            tabs->setCurrentIndex(tab);
        // Once round, Tab goes back up only where it starts over.
        const QList<QWidget *> cycle = tabCycle(QApplication::focusWidget());
        QStringList backwards;
        for (int i = 0; i < cycle.size(); ++i) {
            QWidget *from = cycle[i];
            QWidget *to = cycle[(i + 1) % cycle.size()];
            const QPoint fromAt = from->mapTo(window, QPoint());
            const QPoint toAt = to->mapTo(window, QPoint());
            if (toAt.y() <= fromAt.y() && toAt.x() <= fromAt.x())
                backwards << from->objectName() + QStringLiteral(" -> ") + to->objectName();
        }
        QVERIFY2(backwards.size() <= 1, qPrintable(backwards.join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
