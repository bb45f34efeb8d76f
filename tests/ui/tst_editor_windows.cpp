/*
 * Qt Test cases that build a known radio image in memory, start an editor on it and work its
 * sub-windows with simulated keys and clicks. They then check the stored records, the undo stack,
 * the list of open windows, the beep count and the status bar. Each test makes its own Editor, so
 * no state passes from one test to the next. The helpers find controls by object name, so those
 * names are part of what is tested. The last test feeds the same inputs to the command line tool
 * and compares the two resulting images byte by byte.
 */
#include "access_keys.h"
#include "app/app_state.h"
#include "cli_run.h"
#include "edit/editor_state.h"
#include "editor_fixture.h"
#include "image/image_file_format.h"
#include "image/record_codec.h"
#include "image/settings_codec.h"
#include "scripted_dialogs.h"
#include "ui/channel_list_window.h"
#include "ui/main_window.h"
#include "ui/twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The VFO, Home and channel editor windows as a user drives them: through
// the menu, the toolbar and the lists, by mouse and keyboard.

namespace {
bool anyEditorOrDialogOpen(const AppState &state) {
    // The two channel lists do not count, because tests open them on the way to an editor and
    // leave them open. Whatever else the state has registered makes the result true.
    QList<ChildWindow> open = state.openWindows();
    open.removeAll(ChildWindow::VhfList);
    open.removeAll(ChildWindow::UhfList);
    return !open.isEmpty();
}

// Split 100/140; VHF plan 6 with ARS on; UHF plan 3 with the 800 MHz range
// and the cellular blocks. VHF channel 1 and 4 used, 2 masked, the rest
// open; UHF channel 1 and PMS1L used.
CloneImage fixture() {
    CloneImage image;
    // The split comes first because ChannelRecord below is handed the image to locate a channel,
    // so the division has to be in place before the first channel is written.
    SetMemoryDivide(image, 100, 140);
    image.setByte(34, 0x01);
    image.setByte(36, 0x06);
    image.setByte(38, 0x03);
    image.setByte(45, 2);
    SetArs(image, Band::Vhf, 1);
    RecordValues vhf;
    // Frequencies are whole hertz: 145000000 is what the boxes show as 145.0000, and the offset of
    // 600000 is 0.6 MHz.
    vhf.rxFrequency = vhf.txFrequency = 145000000;
    vhf.rxStep = vhf.txStep = StepCode::k10kHz;
    vhf.repeaterOffset = 600000;
    vhf.toneMode = ToneModeCode::Enc;
    vhf.ctcssIndex = 8;
    WriteRecord(image, VfoRecord(Band::Vhf), vhf);
    WriteRecord(image, HomeRecord(Band::Vhf), vhf);
    // The UHF record starts as a copy of the VHF one, so steps, tone mode and tone stay alike and
    // just the frequency and the offset differ.
    RecordValues uhf = vhf;
    uhf.rxFrequency = uhf.txFrequency = 435000000;
    uhf.repeaterOffset = 5000000;
    WriteRecord(image, VfoRecord(Band::Uhf), uhf);
    WriteRecord(image, HomeRecord(Band::Uhf), uhf);
    // Channel numbers run on past the split: with 100 VHF channels, 101 to 110 are PMS 1L to PMS
    // 5H. In the UHF loop the split is 140, so PMS 1L is channel 141.
    for (int channel = 1; channel <= 110; ++channel) {
        RecordValues values = vhf;
        // Channel 1 has its status fixed by the editor, so channel 4 is the used one that tests
        // can change freely.
        values.status = channel == 1 || channel == 4 ? ChannelStatusCode::Used
                        : channel == 2               ? ChannelStatusCode::Masked
                                                     : ChannelStatusCode::Open;
        // Each channel gets its own frequency, so a test can tell which record it reads: channel 4
        // holds 145540000. Open channels hold one too, 145570000 for channel 7, which differs from
        // the VFO's 145000000 and shows where a channel made Used takes its values from.
        values.rxFrequency = values.txFrequency = 145500000 + channel * 10000;
        values.tag = "CH";
        WriteRecord(image, ChannelRecord(image, Band::Vhf, channel), values);
    }
    for (int channel = 1; channel <= 150; ++channel) {
        RecordValues values = uhf;
        values.status =
            channel == 1 || channel == 141 ? ChannelStatusCode::Used : ChannelStatusCode::Open;
        WriteRecord(image, ChannelRecord(image, Band::Uhf, channel), values);
    }
    return image;
}

// Returns an offset instead of a yes or no, so that a failed comparison in a test prints where the
// images part. Equal images give -1.
int firstDifference(const CloneImage &a, const CloneImage &b) {
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        if (a.byte(offset) != b.byte(offset))
            return offset;
    }
    return -1;
}

// A started editor holding the fixture, its main window active.
struct Editor : EditorFixture {
    // The default argument is evaluated anew for each Editor, so one made without an image starts
    // from a freshly built fixture.
    explicit Editor(const CloneImage &image = fixture()) : EditorFixture(image) {}

    // Gives null when no window has the name. A closed window stays a child until the event loop
    // deletes it, so this can still return a closed one; a test that reopens a window has to get
    // the new one from the MDI area's active sub-window instead.
    QMdiSubWindow *child(const QString &name) const {
        return window->findChild<QMdiSubWindow *>(name);
    }
    // Opens the band's list and presses Enter on the channel's row.
    QMdiSubWindow *openChannel(Band band, int channel) {
        // Triggering the command is enough whether or not the list is open already. If the band's
        // channel editor is open too, Enter just brings it forward, so the window returned stays
        // on its earlier channel.
        action(band == Band::Vhf ? "mnuMemoryVHF" : "mnuMemoryUHF")->trigger();
        QTableView *grid = window->channelList(band)->grid();
        // Rows follow the channel numbers from 0, so channel 141 is row 140. The row must be
        // current before the key is sent, because Enter acts on the current row.
        grid->setCurrentIndex(grid->model()->index(channel - 1, 0));
        QTest::keyClick(grid, Qt::Key_Return);
        return child(band == Band::Vhf ? "frmVCh" : "frmUCh");
    }
    // Takes a function instead of a finished reference, because a channel's place is worked out
    // from the image. Both the place and the values come from the image as it is at the call, so
    // call it after OK has stored.
    RecordValues record(RecordRef (*where)(const CloneImage &)) const {
        return ReadRecord(state.image(), where(state.image()));
    }
};

template <typename T>
T *control(QWidget *window, const QString &name) {
    // Searches the whole tree below the window for both type and name, so a control of another
    // type counts as missing too. Most callers use the result at once; the warning is what puts
    // the missing name in the log.
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

QLineEdit *box(QWidget *window, const QString &name) {
    return control<QLineEdit>(window, name);
}

QRadioButton *statusButton(QWidget *window, ChannelStatusCode status) {
    // The three status buttons share one object name and are told apart by their "index" property,
    // which holds the number of the status: 0 Used, 1 Masked, 2 Open. A status without a button
    // gives null, which click() reports as a failure.
    for (QRadioButton *button : window->findChildren<QRadioButton *>(QStringLiteral("optUsed"))) {
        if (button->property("index").toInt() == int(status))
            return button;
    }
    return nullptr;
}

// A user tabs into the box, types over its text and tabs on.
void enter(QWidget *window, const QString &name, const QString &text) {
    QLineEdit *edit = box(window, name);
    // A line edit that receives focus by Tab selects its whole text, so the first key typed
    // replaces it. The other focus reasons used in these tests would not give that, and the new
    // text would be mixed with the old.
    edit->setFocus(Qt::TabFocusReason);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    // Leaving the box is what makes the window judge and reformat the entry, so the result can be
    // read after this key.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// A user clicks the list open, moves to the item and takes it with Enter.
void pick(QWidget *window, const QString &name, const QString &text) {
    auto *combo = control<QComboBox>(window, name);
    // The text must match an item exactly. A failed QVERIFY here returns from this helper alone;
    // the calling test goes on, so its later failures may just be a result of this one.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(name + QStringLiteral(" has no ") + text));
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView *view = combo->view();
    // A key sent before the popup is on screen could be lost, so the helper waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // Moving the current row in the popup does not take the item yet. Enter does, so the combo box
    // reports the choice as it does for a user, which a direct setCurrentIndex on the combo box
    // would not.
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // The popup may close a little later than the key. Waiting for it keeps the next click or key
    // from going to the popup.
    QTRY_VERIFY(!view->window()->isVisible());
}

void click(QAbstractButton *button) {
    QVERIFY(button);
    // Check boxes and radio buttons react just on their indicator and label. In a wide widget the
    // middle can lie beyond a short label, so the click goes 8 pixels from the left edge at half
    // height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// One NAME=VALUE as qx2480-cli set takes it, done with the window's controls.
void apply(QWidget *window, const QString &assignment) {
    // Maps the command line's field names to object names, whose prefix then decides how the value
    // is put in: txt is typed, cmb is picked and the rest are check boxes. A field has to be
    // listed here before a data row can use it; status is handled apart because its buttons share
    // a name.
    static const QHash<QString, QString> kControls = {
        {"rx", "txtRxFreq"},
        {"tx", "txtTxFreq"},
        {"offset", "txtRptSftFreq"},
        {"tag", "txtTag"},
        {"offset-mode", "cmbTxOffset"},
        {"rx-step", "cmbRxStep"},
        {"tx-step", "cmbTxStep"},
        {"tone-mode", "cmbToneMode"},
        {"ctcss", "cmbTSQFreq"},
        {"dcs", "cmbDCSCode"},
        {"power", "cmbTxPower"},
        {"packet", "cmbPacketSpeed"},
        {"am", "chkAMRx"},
        {"skip", "chkScanSkip"},
        {"tag-display", "chkTag"},
    };
    const QString name = assignment.section('=', 0, 0);
    // The value is everything after the first equals sign, so it may contain further ones.
    const QString value = assignment.section('=', 1);
    if (name == QLatin1String("status")) {
        // The position in this list is used as the status code, so the order has to stay Used,
        // Masked, Open. Another word gives -1, for which there is no button, and click() fails the
        // test.
        const QStringList statuses = {"Used", "Masked", "Open"};
        click(statusButton(window, ChannelStatusCode(statuses.indexOf(value))));
        return;
    }
    // A check box is clicked just when its state differs from the one asked for, since a click
    // toggles: skip=1 on a box that is already ticked leaves it alone.
    const QString controlName = kControls.value(name);
    if (controlName.startsWith(QLatin1String("txt")))
        enter(window, controlName, value);
    else if (controlName.startsWith(QLatin1String("cmb")))
        pick(window, controlName, value);
    else if (control<QCheckBox>(window, controlName)->isChecked() != (value == QLatin1String("1")))
        click(control<QCheckBox>(window, controlName));
}
}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test itself:
// it fills the table of rows, and the slot of the same name runs once for each row. The class is
// defined in a source file, so the moc output has to be included at the end.
class TestEditorWindows : public QObject {
    Q_OBJECT
private slots:
    void windowsAsDrawn_data();
    void windowsAsDrawn();
    void channelEditorControls();
    void everyOnOffFieldHasItsBox_data();
    void everyOnOffFieldHasItsBox();
    void recordEditorsFromMenuAndToolbar_data();
    void recordEditorsFromMenuAndToolbar();
    void okEndsTheEntryFirst();
    void cancelKeepsTheImage();
    void enterAndEscAnswerForOkAndCancel_data();
    void enterAndEscAnswerForOkAndCancel();
    void accessKeysReachEveryControl_data();
    void accessKeysReachEveryControl();
    void accessKeysComeBeforeTheMenus();
    void refusalsSayWhyOnTheStatusBar_data();
    void refusalsSayWhyOnTheStatusBar();
    void keysGoThroughTheFilters();
    void coloursComeFromThePalette();
    void codesWithoutAnItemStayAsStored();
    void listOpensTheChannelEditorOnce();
    void listFollowsTheChannelBox();
    void channelSwitchStoresWithoutMarkingChanged();
    void statusFromOpenToUsedAndBack();
    void sameBytesAsTheCommandLine_data();
    void sameBytesAsTheCommandLine();
};

void TestEditorWindows::windowsAsDrawn_data() {
    // The client sizes are twips, not pixels. A VFO window has three offset modes, while Home and
    // channel windows have four because they also offer Transmit. In the captions an ordinary
    // channel has two spaces before its number and a PMS channel has none, unlike the "PMS 1L" in
    // the channel list box.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("am");
    QTest::addColumn<int>("offsetModes");
    QTest::addColumn<int>("child");
    QTest::newRow("VHF VFO") << "frmVVFO"
                             << "VHF VFO" << QSize(6255, 3750) << true << 3
                             << int(ChildWindow::VhfVfo);
    QTest::newRow("UHF VFO") << "frmUVFO"
                             << "UHF VFO" << QSize(6255, 3750) << false << 3
                             << int(ChildWindow::UhfVfo);
    QTest::newRow("VHF Home") << "frmVHome"
                              << "VHF Home" << QSize(6255, 3750) << true << 4
                              << int(ChildWindow::VhfHome);
    QTest::newRow("UHF Home") << "frmUHome"
                              << "UHF Home" << QSize(6255, 3750) << false << 4
                              << int(ChildWindow::UhfHome);
    QTest::newRow("VHF channel") << "frmVCh"
                                 << "VHF Channel  12" << QSize(6300, 4785) << true << 4
                                 << int(ChildWindow::VhfChannel);
    QTest::newRow("UHF PMS") << "frmUCh"
                             << "UHF PMS1L" << QSize(6240, 4785) << false << 4
                             << int(ChildWindow::UhfChannel);
}

void TestEditorWindows::windowsAsDrawn() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, am);
    QFETCH(int, offsetModes);
    QFETCH(int, child);
    Editor editor;
    QMdiSubWindow *window = nullptr;
    if (name == QLatin1String("frmVCh")) {
        // The channel editors are reached through the band's list, which stays open behind them
        // and has to be closed separately at the end of the test.
        window = editor.openChannel(Band::Vhf, 12);
    } else if (name == QLatin1String("frmUCh")) {
        window = editor.openChannel(Band::Uhf, 141);
    } else {
        // Builds the menu command from the window name: frmUHome gives "Home" from position 4 and
        // "U" from position 3, and so mnuHomeUHF. The record window names in the data rows have to
        // keep this form.
        const QString command =
            QStringLiteral("mnu") + name.mid(4) + name.mid(3, 1) + QStringLiteral("HF");
        editor.action(command)->trigger();
        window = editor.child(name);
    }
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), caption);
    // As drawn, or the few pixels larger that Qt's frame captions and
    // buttons need at the drawn font.
    const QSize drawn = TwipsToPixels(client, window);
    const QSize opened = window->widget()->size();
    QVERIFY2(opened.width() >= drawn.width() && opened.height() >= drawn.height() &&
                 opened.width() <= drawn.width() + 8 && opened.height() <= drawn.height() + 8,
             qPrintable(QStringLiteral("%1x%2").arg(opened.width()).arg(opened.height())));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // While an editor is open the Common and Divide commands are off. The end of the test checks
    // that Common comes back once the windows are closed.
    QVERIFY(editor.state.isOpen(ChildWindow(child)));
    QVERIFY(!editor.state.isEnabled(Command::Common));
    QVERIFY(!editor.state.isEnabled(Command::Divide));

    const QList<QPair<const char *, const char *>> labels = {
        {"lblRxFreq", "Receive[MHz]"},
        {"lblTxFreq", "Transmit[MHz]"},
        {"lblTxOffset", "Tx Offset"},
        {"lblRptSftFreq", "Offset Freq. [MHz]"},
        {"lblRxStep", "Rx CH Step"},
        {"lblTxStep", "Tx CH Step"},
        {"lblToneMode", "Mode"},
        {"lblTSQFreq", "CTCSS"},
        {"lblDCSCode", "DCS"},
        {"lblTxPower", "TxPower"},
        {"lblPacketSpeed", "Packet Speed"}};
    for (const auto &[label, text] : labels)
        QCOMPARE(ShownText(control<QLabel>(window, label)->text()), QLatin1String(text));
    for (const auto &[frame, title] :
         {std::pair("fraFreq", "Frequency"), std::pair("fraTone", "TSQ/DCS"),
          std::pair("fraOption", "Option")})
        QCOMPARE(control<QGroupBox>(window, frame)->title(), QLatin1String(title));
    for (const char *name : {"txtRxFreq", "txtTxFreq", "txtRptSftFreq"})
        QVERIFY2(box(window, name), name);
    for (const char *name : {"cmbRxStep", "cmbTxStep", "cmbToneMode", "cmbTSQFreq", "cmbDCSCode",
                             "cmbTxPower", "cmbPacketSpeed"})
        QVERIFY2(control<QComboBox>(window, name), name);
    // This count also fails when the list gains an item, so a new offset mode means a new number
    // in the data rows.
    QCOMPARE(control<QComboBox>(window, "cmbTxOffset")->count(), offsetModes);
    QCOMPARE(control<QComboBox>(window, "cmbTSQFreq")->count(), 50);
    // Index 103 is the 104th entry, so finding 754 there also shows that 103 codes come before it.
    QCOMPARE(control<QComboBox>(window, "cmbDCSCode")->itemText(103), QStringLiteral("754"));
    // Uses findChild directly because the box is expected to be missing on UHF, where control()
    // would log a warning. This asks whether the box exists, not whether it shows: on this
    // fixture, without VHF wide receive, it may exist and stay hidden.
    QCOMPARE(window->findChild<QCheckBox *>("chkAMRx") != nullptr, am);
    QCOMPARE(control<QPushButton>(window, "cmdOk")->text(), QStringLiteral("OK"));
    QCOMPARE(control<QPushButton>(window, "cmdCancel")->text(), QStringLiteral("Cancel"));
    const bool channel = name.endsWith(QLatin1String("Ch"));
    QCOMPARE(window->findChild<QWidget *>("cmbChNo") != nullptr, channel);
    QCOMPARE(window->findChild<QWidget *>("txtTag") != nullptr, channel);

    // The close box closes without storing and gives the commands back.
    const CloneImage before = editor.state.image();
    window->close();
    // The state must drop the window as it closes. No events are processed in between, so Qt has
    // not deleted it yet.
    QVERIFY(!editor.state.isOpen(ChildWindow(child)));
    // openWindows() can be empty just when the lists are gone as well. The null check covers a
    // band whose list was not opened.
    for (Band band : {Band::Vhf, Band::Uhf}) {
        if (editor.window->channelList(band))
            editor.window->channelList(band)->close();
    }
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>());
    QVERIFY(editor.state.isEnabled(Command::Common));
    QVERIFY(editor.state.image() == before);
    QVERIFY(!editor.state.document().dataChanged());
}

void TestEditorWindows::channelEditorControls() {
    Editor editor;
    // Channel 4 is used and is not channel 1, so its fields show and can be changed.
    QMdiSubWindow *window = editor.openChannel(Band::Vhf, 4);
    QCOMPARE(control<QGroupBox>(window, "fraUsed")->title(), QStringLiteral("Channel Status"));
    const QStringList statuses = {"Used", "Masked", "Open"};
    // The loop number serves as status code and as list position, which ties the caption of each
    // button to the code it stores.
    for (int status = 0; status < 3; ++status)
        QCOMPARE(ShownText(statusButton(window, ChannelStatusCode(status))->text()),
                 statuses[status]);
    QVERIFY(control<QWidget>(window, "fraNoUsed"));
    QVERIFY(control<QWidget>(window, "fraTag"));
    QCOMPARE(ShownText(control<QCheckBox>(window, "chkScanSkip")->text()),
             QStringLiteral("Scan Skip"));
    QCOMPARE(ShownText(control<QCheckBox>(window, "chkTag")->text()),
             QStringLiteral("Channel Tag"));
    auto *channels = control<QComboBox>(window, "cmbChNo");
    QCOMPARE(channels->count(), 110);
    QCOMPARE(channels->itemText(0), QStringLiteral("Ch 1"));
    QCOMPARE(channels->itemText(99), QStringLiteral("Ch 100"));
    QCOMPARE(channels->itemText(100), QStringLiteral("PMS 1L"));
    QCOMPARE(channels->itemText(109), QStringLiteral("PMS 5H"));
    QCOMPARE(channels->currentIndex(), 3);

    // Tab runs from the channel list through the fields to OK and Cancel.
    channels->setFocus(Qt::TabFocusReason);
    QTest::keyClick(channels, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(window, "txtRxFreq"));
    // The tag box is disabled until the channel tag is switched on. Without this click it could
    // not take the focus, and the Tab order from it to OK could not be checked.
    click(control<QCheckBox>(window, "chkTag"));
    box(window, "txtTag")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box(window, "txtTag"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(window, "cmdOk"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(window, "cmdCancel"));

    // The places drawn for the channel editor, from the client's top left.
    const auto at = [window](const char *name) {
        // Places are mapped to the client widget, so offsets of nested frames are added up and the
        // sub-window's title bar is left out.
        QWidget *widget = control<QWidget>(window, name);
        return widget->mapTo(window->widget(), QPoint(0, 0));
    };
    const auto twips = [window](int x, int y) {
        // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and (4680, 240) becomes (312,
        // 16). Each axis uses its own resolution.
        return QPoint(TwipsToPixels(x, window->logicalDpiX()),
                      TwipsToPixels(y, window->logicalDpiY()));
    };
    // Qt's caption of the status frame and its buttons' least width take
    // a few pixels more than drawn; the places move by no more.
    const auto near = [](const QPoint &place, const QPoint &drawn) {
        // The limit applies to both axes together: 5 pixels right and 3 down still pass, 5 and 4
        // do not.
        return (place - drawn).manhattanLength() <= 8;
    };
    QVERIFY(near(at("fraUsed"), twips(240, 0)));
    QVERIFY(near(at("cmbChNo"), twips(4680, 240)));
    QVERIFY(near(at("fraNoUsed"), twips(120, 720)));
    // OK and Cancel end where Cancel was drawn to end, at the bottom of
    // the fields, right of the tag frame.
    QWidget *ok = control<QWidget>(window, "cmdOk");
    QWidget *cancel = control<QWidget>(window, "cmdCancel");
    // The bottom right corner is compared because the button's size depends on the font while its
    // end stays put. The height 4695 is the top of the fields, 720, plus their drawn height, 3975.
    QVERIFY(near(at("cmdCancel") + QPoint(cancel->width(), cancel->height()), twips(6015, 4695)));
    QCOMPARE(at("cmdOk").y(), at("cmdCancel").y());
    QVERIFY(at("cmdOk").x() + ok->width() < at("cmdCancel").x());
    QVERIFY(at("cmdOk").x() > at("fraNoUsed").x() + control<QWidget>(window, "fraTag")->width());
    const QSize fields = control<QWidget>(window, "fraNoUsed")->size();
    const QSize drawnFields = TwipsToPixels(QSize(6015, 3975), window);
    QVERIFY(fields.width() >= drawnFields.width() && fields.width() <= drawnFields.width() + 8);
    QVERIFY(fields.height() >= drawnFields.height() && fields.height() <= drawnFields.height() + 8);
}

void TestEditorWindows::everyOnOffFieldHasItsBox_data() {
    QTest::addColumn<Band>("band");
    QTest::addColumn<int>("channel");
    // Both channels are used ones in the fixture. Channel 1 would not do, because its scan-skip
    // box is disabled and the test insists on clicking that one.
    QTest::newRow("VHF") << Band::Vhf << 4;
    QTest::newRow("UHF") << Band::Uhf << 141;
}

// The channel editor places a box for each on/off field its channels hold,
// and none for the others; a click on each box that shows is stored by OK.
void TestEditorWindows::everyOnOffFieldHasItsBox() {
    QFETCH(Band, band);
    QFETCH(int, channel);
    Editor editor;
    QMdiSubWindow *window = editor.openChannel(band, channel);
    // The reference is kept across the edits, which is fine because ticking boxes does not change
    // the split that places the channels.
    const RecordRef record = ChannelRecord(editor.state.image(), band, channel);
    const RecordValues before = ReadRecord(editor.state.image(), record);
    QList<CheckBox> clicked;
    // The field table decides which boxes must exist, so a field added there without a box in the
    // window fails here, and so does a box for a field that channels of this band do not hold.
    for (CheckBox box : kAllCheckBoxes) {
        auto *check = window->findChild<QCheckBox *>(ObjectName(box));
        QCOMPARE(bool(check), CheckBoxField(box).holdsIn(RecordKind::Channel, band));
        // Boxes that are hidden or disabled on this fixture are skipped: the user could not click
        // them, so their fields must come out unchanged.
        if (check && check->isVisibleTo(window) && check->isEnabled()) {
            click(check);
            clicked << box;
        }
    }
    // Makes sure the loop clicked something. Otherwise the comparison below could pass with no box
    // clicked at all.
    QVERIFY(clicked.contains(CheckBox::chkScanSkip));
    click(control<QPushButton>(window, "cmdOk"));
    const RecordValues after = ReadRecord(editor.state.image(), record);
    for (CheckBox box : kAllCheckBoxes) {
        const RecordFieldSpec &field = CheckBoxField(box);
        // Checks both directions: one click flips a field, so a clicked one must differ and an
        // unclicked one must not.
        QCOMPARE(field.value(after) != field.value(before), clicked.contains(box));
    }
}

void TestEditorWindows::recordEditorsFromMenuAndToolbar_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("VFO VHF") << "mnuVFOVHF"
                             << "tlbkeyVFOVHF"
                             << "frmVVFO";
    QTest::newRow("VFO UHF") << "mnuVFOUHF"
                             << "tlbkeyVFOUHF"
                             << "frmUVFO";
    QTest::newRow("Home VHF") << "mnuHomeVHF"
                              << "tlbkeyHomeVHF"
                              << "frmVHome";
    QTest::newRow("Home UHF") << "mnuHomeUHF"
                              << "tlbkeyHomeUHF"
                              << "frmUHome";
}

// Each opens once; the other way in brings the same window to the front.
void TestEditorWindows::recordEditorsFromMenuAndToolbar() {
    QFETCH(QString, command);
    QFETCH(QString, key);
    QFETCH(QString, name);
    Editor editor;
    editor.window->findChild<QToolButton *>(key)->click();
    QMdiSubWindow *window = editor.child(name);
    QVERIFY(window);
    // Puts another window in front. Without this step the check after the menu command would pass
    // even if the command did nothing.
    editor.action("mnuMemoryVHF")->trigger();
    QCOMPARE(editor.window->mdiArea()->activeSubWindow(), editor.window->channelList(Band::Vhf));
    editor.action(command)->trigger();
    QCOMPARE(editor.window->mdiArea()->activeSubWindow(), window);
    QCOMPARE(editor.window->findChildren<QMdiSubWindow *>(name).size(), 1);

    // Closed and asked for again before Qt deleted it: a fresh window opens,
    // registered as open.
    window->close();
    QVERIFY(!anyEditorOrDialogOpen(editor.state));
    editor.action(command)->trigger();
    // Taken from the MDI area because the closed window still exists under the same name and
    // child() could return it. Since it is not deleted yet, its address cannot have been reused,
    // so comparing the two pointers is meaningful.
    QMdiSubWindow *reopened = editor.window->mdiArea()->activeSubWindow();
    QVERIFY(reopened && reopened != window && reopened->isVisible());
    QCOMPARE(reopened->objectName(), name);
    QVERIFY(anyEditorOrDialogOpen(editor.state));
}

// The entry in progress is judged before OK stores, also when the focus
// left the window in between; leaving the window alone judges nothing.
void TestEditorWindows::okEndsTheEntryFirst() {
    Editor editor;
    editor.action("mnuVFOVHF")->trigger();
    QMdiSubWindow *vfo = editor.child("frmVVFO");
    // A valid change next to the entry that will be refused. It shows that OK stores the rest of
    // the window while the bad frequency falls back to the old one.
    pick(vfo, "cmbToneMode", "ENC+DEC");
    QLineEdit *rx = box(vfo, "txtRxFreq");
    rx->setFocus(Qt::TabFocusReason);
    // 150 is outside the band of 144.0 to 148.0 MHz, but each key on its own is allowed, so there
    // is no beep until the entry is judged.
    QTest::keyClicks(rx, "150");
    QCOMPARE(rx->text(), QStringLiteral("150"));
    editor.action("mnuMemoryVHF")->trigger();
    // The focus goes to another sub-window while the entry is unfinished. The text has to stay as
    // typed, without a beep.
    editor.window->channelList(Band::Vhf)->grid()->setFocus(Qt::MouseFocusReason);
    QCOMPARE(editor.dialogs.beeps, 0);
    QCOMPARE(rx->text(), QStringLiteral("150"));

    editor.window->mdiArea()->setActiveSubWindow(vfo);
    click(control<QPushButton>(vfo, "cmdOk"));
    // One beep for the refused 150, yet the window closes and stores: a refusal does not hold up
    // OK.
    QCOMPARE(editor.dialogs.beeps, 1);
    QVERIFY(!vfo->isVisible());
    const RecordValues stored =
        editor.record([](const CloneImage &) { return VfoRecord(Band::Vhf); });
    QCOMPARE(stored.rxFrequency, qint64(145000000));
    QCOMPARE(stored.toneMode, ToneModeCode::EncDec);
    QVERIFY(editor.state.document().dataChanged());
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>({ChildWindow::VhfList}));
    QCOMPARE(editor.state.document().undoStack()->undoText(), QStringLiteral("Edit VHF VFO"));
}

void TestEditorWindows::cancelKeepsTheImage() {
    Editor editor;
    editor.action("mnuHomeUHF")->trigger();
    QMdiSubWindow *home = editor.child("frmUHome");
    const CloneImage before = editor.state.image();
    // The transmit frequency can be typed just in the Transmit mode, so the mode is chosen first.
    pick(home, "cmbTxOffset", "Transmit");
    enter(home, "txtTxFreq", "438.5");
    // The four decimals show that the window accepted and reformatted the entry, so Cancel has a
    // real change to throw away.
    QCOMPARE(box(home, "txtTxFreq")->text(), QStringLiteral("438.5000"));
    click(control<QPushButton>(home, "cmdCancel"));
    QVERIFY(!home->isVisible());
    QVERIFY(editor.state.image() == before);
    QVERIFY(!editor.state.document().dataChanged());
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>());
    QCOMPARE(editor.dialogs.beeps, 0);
}

void TestEditorWindows::enterAndEscAnswerForOkAndCancel_data() {
    // "rx" is what the VFO record holds at the end, stored or not. "stored" is compared with the
    // data-changed flag, and rows with nothing typed expect it too: OK marks the document changed
    // even when no value differs. An empty "typed" sends no keys.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<qint64>("rx");
    QTest::addColumn<int>("beeps");
    // Enter in a frequency box ends the entry first, as OK does.
    QTest::newRow("Enter in the box")
        << "txtRxFreq"
        << "146.5" << int(Qt::Key_Return) << false << true << qint64(146500000) << 0;
    QTest::newRow("Enter after a refused entry")
        << "txtRxFreq"
        << "500" << int(Qt::Key_Return) << false << true << qint64(145000000) << 1;
    QTest::newRow("keypad Enter on a list")
        << "cmbTxPower"
        << "" << int(Qt::Key_Enter) << true << true << qint64(145000000) << 0;
    QTest::newRow("Enter on a check box")
        << "chkAMRx"
        << "" << int(Qt::Key_Return) << false << true << qint64(145000000) << 0;
    QTest::newRow("Esc in the box")
        << "txtRxFreq"
        << "146.5" << int(Qt::Key_Escape) << false << false << qint64(145000000) << 0;
    QTest::newRow("Esc on a list")
        << "cmbToneMode"
        << "" << int(Qt::Key_Escape) << false << false << qint64(145000000) << 0;
    // A focused button answers Enter itself; Space presses it too.
    QTest::newRow("Enter on Cancel")
        << "cmdCancel"
        << "" << int(Qt::Key_Return) << false << false << qint64(145000000) << 0;
    QTest::newRow("Space on OK") << "cmdOk"
                                 << "" << int(Qt::Key_Space) << false << true << qint64(145000000)
                                 << 0;
}

void TestEditorWindows::enterAndEscAnswerForOkAndCancel() {
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(bool, stored);
    QFETCH(qint64, rx);
    QFETCH(int, beeps);
    // A radio with VHF wide receive, so that AM Rx shows.
    CloneImage image = fixture();
    image.setByte(37, 0x04);
    Editor editor(image);
    editor.action("mnuVFOVHF")->trigger();
    QMdiSubWindow *vfo = editor.child("frmVVFO");
    // Fetched as a plain QWidget, since the rows name text boxes, lists, check boxes and buttons
    // alike.
    auto *target = control<QWidget>(vfo, focus);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(target, typed);
    // The main Enter key is Key_Return; the keypad's is Key_Enter and comes with the keypad
    // modifier. The window has to answer both.
    QTest::keyClick(target, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(!vfo->isVisible());
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>());
    QCOMPARE(editor.state.document().dataChanged(), stored);
    const RecordValues values =
        editor.record([](const CloneImage &) { return VfoRecord(Band::Vhf); });
    QCOMPARE(values.rxFrequency, rx);
    QCOMPARE(editor.dialogs.beeps, beeps);
}

void TestEditorWindows::accessKeysReachEveryControl_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    // An empty command, as in the last row, stands for the channel editor, which is opened through
    // the list.
    QTest::newRow("VHF VFO") << "mnuVFOVHF"
                             << "frmVVFO";
    QTest::newRow("UHF Home") << "mnuHomeUHF"
                              << "frmUHome";
    QTest::newRow("VHF channel") << ""
                                 << "frmVCh";
}

void TestEditorWindows::accessKeysReachEveryControl() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    CloneImage image = fixture();
    image.setByte(37, 0x04);
    Editor editor(image);
    QMdiSubWindow *window = command.isEmpty() ? editor.openChannel(Band::Vhf, 4) : nullptr;
    if (!window) {
        editor.action(command)->trigger();
        window = editor.child(name);
    }
    // Every field enabled: the split and a tone mode that uses a CTCSS tone.
    if (name != QLatin1String("frmVVFO"))
        pick(window, "cmbTxOffset", "Transmit");
    pick(window, "cmbToneMode", "ENC");
    CheckAccessKeys(window, {"OK", "Cancel"});
    QCOMPARE(editor.dialogs.beeps, 0);
}

// The form's keys win over the menu bar's in the same main window; a key
// the form does not use still opens its menu, and none types a letter.
void TestEditorWindows::accessKeysComeBeforeTheMenus() {
    CloneImage image = fixture();
    image.setByte(37, 0x04);
    Editor editor(image);
    editor.action("mnuVFOVHF")->trigger();
    QMdiSubWindow *vfo = editor.child("frmVVFO");
    QWidget *power = control<QWidget>(vfo, "cmbTxPower");
    // The focus starts on another control, so that Alt+R visibly moves it to the receive box.
    power->setFocus(Qt::TabFocusReason);
    QTest::keyClick(power, Qt::Key_R, Qt::AltModifier);
    QLineEdit *rx = box(vfo, "txtRxFreq");
    QCOMPARE(QApplication::focusWidget(), rx);
    QVERIFY(!QApplication::activePopupWidget());
    // Alt+J is used by neither the form nor a menu. The text must stay at 145.0000, since a letter
    // passed on as typing must not get into the box.
    QTest::keyClick(rx, Qt::Key_J, Qt::AltModifier);
    QCOMPARE(rx->text(), QStringLiteral("145.0000"));
    auto *am = control<QCheckBox>(vfo, "chkAMRx");
    QVERIFY(!am->isChecked());
    // A check box's access key does two things at once: it ticks the box and takes the focus.
    QTest::keyClick(rx, Qt::Key_X, Qt::AltModifier);
    QVERIFY(am->isChecked());
    QCOMPARE(QApplication::focusWidget(), am);
    QTest::keyClick(am, Qt::Key_H, Qt::AltModifier);
    // The menu may open after the key has been handled, so the test waits for the popup. It is
    // closed again below so that it does not catch the keys that follow.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuHelp"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The frequency boxes answer a refused letter with a beep, so a count of zero also shows that
    // none of the access keys arrived as typing.
    QCOMPARE(editor.dialogs.beeps, 0);
}

void TestEditorWindows::refusalsSayWhyOnTheStatusBar_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("accepted");
    // The expected texts are compared character by character, so they need the en dash and the
    // same number format as the notices. The "accepted" column is used twice, inside some notices
    // and for the tooltip.
    const QString vhf = "144.0 \u2013 148.0 MHz";
    const QString uhf =
        "430.0 \u2013 450.0 MHz and 810.0 MHz to below 1000.0 MHz, except 823.0 \u2013 850.0 MHz, "
        "868.0 \u2013 895.0 MHz, 941.0 \u2013 967.0 MHz, 986.0 \u2013 1000.0 MHz";
    const QString offsets = "0.0 \u2013 99.95 MHz";
    QTest::newRow("outside the band") << "mnuVFOVHF"
                                      << "txtRxFreq"
                                      << "150"
                                      << "150 is outside the VHF band " + vhf << vhf;
    QTest::newRow("excluded block")
        << "mnuVFOUHF"
        << "txtRxFreq"
        << "830"
        << "830 lies in 823.0 \u2013 850.0 MHz, which this radio excludes (accepted: " + uhf + ")"
        << uhf;
    // The comma is refused as it is typed and the old text stays. The Tab that follows then judges
    // a valid entry, so the count remains at one beep.
    QTest::newRow("refused key") << "mnuVFOVHF"
                                 << "txtRxFreq"
                                 << ","
                                 << "the key ',' is refused (accepted: " + vhf + ")" << vhf;
    // 99.96 lies just above the highest offset, 99.95 MHz.
    QTest::newRow("offset") << "mnuHomeVHF"
                            << "txtRptSftFreq"
                            << "99.96"
                            << "99.96 is outside the offsets " + offsets << offsets;
}

// The beep comes with the reason on the main window's status bar, and the
// box's tooltip names what it takes.
void TestEditorWindows::refusalsSayWhyOnTheStatusBar() {
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, notice);
    QFETCH(QString, accepted);
    Editor editor;
    editor.action(command)->trigger();
    QMdiSubWindow *window = editor.window->mdiArea()->activeSubWindow();
    // The offset box is inactive without a repeater shift, so a mode that uses it is chosen before
    // typing.
    if (box == QLatin1String("txtRptSftFreq"))
        pick(window, "cmbTxOffset", "Plus");
    // The local string named box hides the helper function box(), so control() is called directly.
    QLineEdit *edit = control<QLineEdit>(window, box);
    // The tooltip breaks its ranges into lines; the breaks become commas so that it can be
    // compared with the text used in the notices.
    QCOMPARE(edit->toolTip().replace(QLatin1Char('\n'), QStringLiteral(", ")),
             "Accepted: " + accepted);
    // An empty status bar beforehand proves that the message read below comes from this entry.
    QVERIFY(editor.window->statusBar()->currentMessage().isEmpty());
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(editor.dialogs.beeps, 1);
    QCOMPARE(editor.window->statusBar()->currentMessage(), notice);
}

void TestEditorWindows::keysGoThroughTheFilters() {
    Editor editor;
    QMdiSubWindow *channel = editor.openChannel(Band::Vhf, 4);
    QLineEdit *rx = box(channel, "txtRxFreq");
    rx->setFocus(Qt::TabFocusReason);
    // Channel 4 holds 145500000 + 4 x 10000 = 145540000. The whole text is selected, so the typing
    // below replaces it.
    QCOMPARE(rx->selectedText(), QStringLiteral("145.5400"));
    // The letter, the comma and the minus sign are refused with a beep each. The digits 1, 4 and 6
    // get through.
    QTest::keyClicks(rx, "14a6,-");
    QCOMPARE(editor.dialogs.beeps, 3);
    QCOMPARE(rx->text(), QStringLiteral("146"));
    // Backspace leaves 14, Left puts the cursor between the digits and 5 goes in there, giving
    // 154. That is outside the band, but nothing is judged while the box is being edited.
    QTest::keyClick(rx, Qt::Key_Backspace);
    QTest::keyClick(rx, Qt::Key_Left);
    QTest::keyClicks(rx, "5");
    QCOMPARE(rx->text(), QStringLiteral("154"));
    // Deleting the whole text is judged when the box is left: refused.
    QTest::keyClick(rx, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(rx, Qt::Key_Delete);
    QCOMPARE(rx->text(), QString());
    QTest::keyClick(rx, Qt::Key_Tab);
    // The fourth beep comes from leaving the empty box, which then gets the stored frequency back.
    QCOMPARE(editor.dialogs.beeps, 4);
    QCOMPARE(rx->text(), QStringLiteral("145.5400"));

    click(control<QCheckBox>(channel, "chkTag"));
    QLineEdit *tag = box(channel, "txtTag");
    QVERIFY(tag->isEnabled());
    tag->setFocus(Qt::TabFocusReason);
    // Letters are turned into capitals and the underscore is allowed, while the backquote is
    // refused, which is the fifth beep.
    QTest::keyClicks(tag, "rpt_1`");
    QCOMPARE(tag->text(), QStringLiteral("RPT_1"));
    QCOMPARE(editor.dialogs.beeps, 5);
    // A tag holds six characters: the 2 fills the last place and the 3 is refused with the sixth
    // beep.
    QTest::keyClicks(tag, "23");
    QCOMPARE(tag->text(), QStringLiteral("RPT_12"));
    QCOMPARE(editor.dialogs.beeps, 6);
}

void TestEditorWindows::coloursComeFromThePalette() {
    Editor editor;
    editor.action("mnuHomeVHF")->trigger();
    QMdiSubWindow *home = editor.child("frmVHome");
    // Without an offset the transmit frequency, the transmit step and the offset frequency are
    // inactive, while the receive fields stay active. This gives the check both kinds to compare.
    pick(home, "cmbTxOffset", "None");
    // Active fields must show the scheme's Base colour and inactive ones its Window colour, taken
    // from the Active group. Both colour groups are tested, so a field looks the same whether Qt
    // paints it as enabled or disabled.
    const auto check = [home](const QPalette &scheme) {
        const QColor field = scheme.color(QPalette::Active, QPalette::Base);
        const QColor inactive = scheme.color(QPalette::Active, QPalette::Window);
        QVERIFY(field != inactive);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
            QCOMPARE(box(home, "txtRxFreq")->palette().color(group, QPalette::Base), field);
            QCOMPARE(box(home, "txtTxFreq")->palette().color(group, QPalette::Base), inactive);
            QCOMPARE(box(home, "txtRptSftFreq")->palette().color(group, QPalette::Base), inactive);
            QCOMPARE(
                control<QComboBox>(home, "cmbRxStep")->palette().color(group, QPalette::Button),
                field);
            QCOMPARE(
                control<QComboBox>(home, "cmbTxStep")->palette().color(group, QPalette::Button),
                inactive);
        }
        QVERIFY(!box(home, "txtTxFreq")->isEnabled());
    };
    check(home->palette());
    // Disabling the whole window switches Qt to the Disabled group for painting, and the field
    // colours must not change with it.
    home->setEnabled(false);
    check(home->palette());
    home->setEnabled(true);

    // A dark scheme: light text on dark fields, the inactive grey lighter.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    // The palette is changed while the window is open, so the fields have to work out their
    // colours again instead of keeping those from when it was built.
    home->setPalette(dark);
    check(home->palette());
}

// A record from elsewhere may hold codes no list item stands for; the window
// shows them as the engine names them and OK writes them back unchanged.
void TestEditorWindows::codesWithoutAnItemStayAsStored() {
    CloneImage image = fixture();
    RecordValues odd = ReadRecord(image, VfoRecord(Band::Uhf));
    // Neither number has an entry in its list. They are shown as a question mark and the number,
    // ?9 and ?7.
    odd.toneMode = ToneModeCode(9);
    odd.txPower = TxPowerCode(7);
    // The record has to be written before the Editor is made, since the editor starts on the image
    // it is given.
    WriteRecord(image, VfoRecord(Band::Uhf), odd);
    Editor editor(image);
    editor.action("mnuVFOUHF")->trigger();
    QMdiSubWindow *vfo = editor.child("frmUVFO");
    auto *tone = control<QComboBox>(vfo, "cmbToneMode");
    QCOMPARE(tone->currentText(), QStringLiteral("?9"));
    QCOMPARE(tone->count(), 6);
    QCOMPARE(control<QComboBox>(vfo, "cmbTxPower")->currentText(), QStringLiteral("?7"));
    click(control<QPushButton>(vfo, "cmdOk"));
    const RecordValues stored =
        editor.record([](const CloneImage &) { return VfoRecord(Band::Uhf); });
    QCOMPARE(stored.toneMode, ToneModeCode(9));
    QCOMPARE(stored.txPower, TxPowerCode(7));
}

// Double-click or Enter on a row opens the band's editor on that channel;
// while it is open, it only comes to the front.
void TestEditorWindows::listOpensTheChannelEditorOnce() {
    Editor editor;
    editor.action("mnuMemoryVHF")->trigger();
    ChannelListWindow *list = editor.window->channelList(Band::Vhf);
    QTableView *grid = list->grid();
    // Row 36 is channel 37.
    const QModelIndex row37 = grid->model()->index(36, 2);
    // The row has to be in view first, because a row scrolled out has a rectangle outside the
    // viewport and the clicks would miss it.
    grid->scrollTo(row37);
    const QPoint centre = grid->visualRect(row37).center();
    // The view takes a double-click on an item that was pressed before, so a single click comes
    // first, as with a real mouse. The events go to the viewport, which is the widget that
    // receives the mouse in a scrolling view.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QMdiSubWindow *channel = editor.child("frmVCh");
    QVERIFY(channel);
    QCOMPARE(channel->windowTitle(), QStringLiteral("VHF Channel  37"));
    QCOMPARE(editor.state.openWindows(),
             QList<ChildWindow>({ChildWindow::VhfList, ChildWindow::VhfChannel}));

    editor.window->mdiArea()->setActiveSubWindow(list);
    grid->setFocus();
    // Row 49 is channel 50, but the open editor keeps channel 37: Enter brings it forward without
    // moving it.
    grid->setCurrentIndex(grid->model()->index(49, 0));
    QTest::keyClick(grid, Qt::Key_Enter);
    QCOMPARE(editor.window->mdiArea()->activeSubWindow(), channel);
    QCOMPARE(channel->windowTitle(), QStringLiteral("VHF Channel  37"));
    QCOMPARE(editor.window->findChildren<QMdiSubWindow *>("frmVCh").size(), 1);

    // The limit of one editor is per band, so the UHF editor opens beside the VHF one.
    QMdiSubWindow *uhf = editor.openChannel(Band::Uhf, 3);
    QCOMPARE(uhf->windowTitle(), QStringLiteral("UHF Channel  3"));
    QVERIFY(editor.state.isOpen(ChildWindow::UhfChannel));
}

// Picking another channel stores the shown one as an edit that leaves the
// data-changed flag alone; Cancel afterwards keeps that store. A refused
// entry is judged first, so the switch stores the previous text.
// "Edit..." in the list's context menu opens the editor on the row; the
// channels the editor steps to are selected in the list.
void TestEditorWindows::listFollowsTheChannelBox() {
    Editor editor;
    editor.action("mnuMemoryVHF")->trigger();
    QTableView *grid = editor.window->channelList(Band::Vhf)->grid();
    grid->setCurrentIndex(grid->model()->index(3, 2));
    QAction *edit = nullptr;
    // The context menu is not opened here; its action is found among the grid's actions by object
    // name and triggered directly.
    for (QAction *action : grid->actions()) {
        if (action->objectName() == QLatin1String("mnuListEdit"))
            edit = action;
    }
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("&Edit...\tEnter"));
    edit->trigger();
    QMdiSubWindow *channel = editor.child("frmVCh");
    QVERIFY(channel);
    QCOMPARE(channel->windowTitle(), QStringLiteral("VHF Channel  4"));
    // Channel 97 is row 96, far enough from row 3 that the list has to scroll, which the
    // visibility check below relies on.
    pick(channel, "cmbChNo", "Ch 97");
    QCOMPARE(channel->windowTitle(), QStringLiteral("VHF Channel  97"));
    const QModelIndexList selected = grid->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 96);
    QCOMPARE(grid->currentIndex().row(), 96);
    QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
    // PMS 1L follows the 100 ordinary channels, so it is row 100.
    pick(channel, "cmbChNo", "PMS 1L");
    QCOMPARE(grid->currentIndex().row(), 100);
}

void TestEditorWindows::channelSwitchStoresWithoutMarkingChanged() {
    Editor editor;
    QMdiSubWindow *window = editor.openChannel(Band::Vhf, 4);
    QTableView *grid = editor.window->channelList(Band::Vhf)->grid();
    editor.window->mdiArea()->setActiveSubWindow(window);
    QLineEdit *rx = box(window, "txtRxFreq");
    rx->setFocus(Qt::TabFocusReason);
    // There is no Tab after the typing. Opening the channel list ends the entry, so the switch
    // itself must store 146.52.
    QTest::keyClicks(rx, "146.52");
    pick(window, "cmbChNo", "Ch 5");
    QCOMPARE(window->windowTitle(), QStringLiteral("VHF Channel  5"));
    QCOMPARE(
        GetRxFrequency(editor.state.image(), ChannelRecord(editor.state.image(), Band::Vhf, 4)),
        qint64(146520000));
    // Column 1 of the list shows the receive frequency, and it has to follow the image without the
    // list being reopened.
    QCOMPARE(grid->model()->index(3, 1).data().toString(), QStringLiteral("146.5200"));
    QVERIFY(!editor.state.document().dataChanged());
    // The switch makes one undo step although the changed flag stays off, so the flag cannot be
    // derived from the undo stack.
    QCOMPARE(editor.state.document().undoStack()->count(), 1);
    QCOMPARE(editor.dialogs.beeps, 0);
    QVERIFY(!control<QWidget>(window, "fraNoUsed")->isVisible());  // channel 5 is open

    pick(window, "cmbChNo", "PMS 1L");
    QCOMPARE(window->windowTitle(), QStringLiteral("VHF PMS1L"));
    // PMS 1L was open, so Used fills it with the VFO's values. The 150 typed next is refused, and
    // 145.0000 is the text the switch then stores.
    click(statusButton(window, ChannelStatusCode::Used));
    rx->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(rx, "150");
    pick(window, "cmbChNo", "Ch 1");
    QCOMPARE(editor.dialogs.beeps, 1);
    const RecordRef pms1L = ChannelRecord(editor.state.image(), Band::Vhf, 101);
    QCOMPARE(GetChannelStatus(editor.state.image(), pms1L), ChannelStatusCode::Used);
    QCOMPARE(GetRxFrequency(editor.state.image(), pms1L), qint64(145000000));  // the VFO's
    QCOMPARE(grid->model()->index(100, 1).data().toString(), QStringLiteral("145.0000"));

    // Channel 1 is always used and its scan-skip box is fixed.
    QVERIFY(!statusButton(window, ChannelStatusCode::Masked)->isEnabled());
    QVERIFY(!statusButton(window, ChannelStatusCode::Open)->isEnabled());
    QVERIFY(!control<QCheckBox>(window, "chkScanSkip")->isEnabled());

    // Taken after the switches, so the comparison shows that Cancel drops the 147 and keeps what
    // the switches stored.
    const CloneImage stored = editor.state.image();
    enter(window, "txtRxFreq", "147");
    click(control<QPushButton>(window, "cmdCancel"));
    QVERIFY(editor.state.image() == stored);
    QVERIFY(!editor.state.document().dataChanged());
    QCOMPARE(editor.state.openWindows(), QList<ChildWindow>({ChildWindow::VhfList}));
}

void TestEditorWindows::statusFromOpenToUsedAndBack() {
    Editor editor;
    QMdiSubWindow *window = editor.openChannel(Band::Vhf, 7);
    // The frame around the fields follows the status: hidden for Open, shown but disabled for
    // Masked, shown and enabled for Used.
    QWidget *fields = control<QWidget>(window, "fraNoUsed");
    QVERIFY(!fields->isVisible());
    click(statusButton(window, ChannelStatusCode::Used));
    QVERIFY(fields->isVisible() && fields->isEnabled());
    // The values come from the VFO and not from the channel's own record, which holds 145.5700 and
    // the tag CH. The tag therefore starts empty, and its box is off because the channel tag is
    // not switched on.
    QCOMPARE(box(window, "txtRxFreq")->text(), QStringLiteral("145.0000"));
    QCOMPARE(box(window, "txtTag")->text(), QString());
    QVERIFY(!box(window, "txtTag")->isEnabled());
    click(statusButton(window, ChannelStatusCode::Masked));
    QVERIFY(fields->isVisible() && !fields->isEnabled());
    click(statusButton(window, ChannelStatusCode::Open));
    QVERIFY(!fields->isVisible());
    // Ends on Used after a round through the other two, so that OK stores a channel whose fields
    // were hidden in between.
    click(statusButton(window, ChannelStatusCode::Used));
    click(control<QPushButton>(window, "cmdOk"));
    const RecordValues stored =
        editor.record([](const CloneImage &image) { return ChannelRecord(image, Band::Vhf, 7); });
    QCOMPARE(stored.status, ChannelStatusCode::Used);
    QCOMPARE(stored.rxFrequency, qint64(145000000));
    QVERIFY(editor.state.document().dataChanged());
    // The title keeps its mark although the editor's sub-window closed.
    QVERIFY(editor.window->isWindowModified());
    QCOMPARE(editor.dialogs.beeps, 0);
}

void TestEditorWindows::sameBytesAsTheCommandLine_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("refused");  // the input the editor refuses, or -1
    // Inputs are applied in the order given, and a mode goes before the field it enables:
    // offset-mode before offset, tone-mode before dcs, tag-display before tag. "refused" is a
    // position in that list, so adding an input in front of it shifts the number. No row states
    // the stored result; the command line supplies it.
    QTest::newRow("VFO fitted to its step")
        << "vhf-vfo" << QStringList{"rx=145.0133", "offset-mode=Plus", "offset=0.63"} << -1;
    QTest::newRow("VFO repeater shift and tone")
        << "vhf-vfo" << QStringList{"rx=146.94", "tone-mode=ENC+DEC", "ctcss=88.5", "power=LOW"}
        << -1;
    QTest::newRow("VFO out of band")
        << "vhf-vfo" << QStringList{"rx=150", "rx-step=25kHz", "packet=9600bps"} << 0;
    // 850 is the upper end of the excluded 823.0 to 850.0 MHz block and is accepted, so the end
    // does not belong to the block.
    QTest::newRow("UHF VFO in the 800 MHz range")
        << "uhf-vfo" << QStringList{"rx=850", "rx-step=50kHz"} << -1;
    QTest::newRow("Home split") << "vhf-home"
                                << QStringList{"offset-mode=Transmit", "tx=146.5", "tx-step=25kHz"}
                                << -1;
    QTest::newRow("UHF Home excluded range")
        << "uhf-home" << QStringList{"tone-mode=DCS", "dcs=754", "rx=830"} << 2;
    QTest::newRow("channel from Open to Used")
        << "vhf:5" << QStringList{"status=Used", "rx=147.3", "skip=1", "tag-display=1", "tag=rpt1"}
        << -1;
    QTest::newRow("channel masked") << "vhf:4" << QStringList{"status=Masked"} << -1;
    // 100 is above the highest offset of 99.95 MHz. The window refuses just that input and goes on
    // to take the frequency after it.
    QTest::newRow("UHF PMS with a refused offset")
        << "uhf:141" << QStringList{"offset-mode=Minus", "offset=100", "rx=439.5"} << 1;
}

// The window and qx2480-cli set, given the same inputs on the same image,
// store the same bytes; what the window refuses, the command refuses.
void TestEditorWindows::sameBytesAsTheCommandLine() {
    QFETCH(QString, target);
    QFETCH(QStringList, inputs);
    QFETCH(int, refused);
    Editor editor;
    QMdiSubWindow *window = nullptr;
    if (target.contains(QLatin1Char(':'))) {
        const Band band = target.startsWith(QLatin1String("uhf")) ? Band::Uhf : Band::Vhf;
        // The part after the colon is the channel number, so "uhf:141" opens PMS 1L.
        window = editor.openChannel(band, target.section(':', 1).toInt());
    } else {
        const QString kind = target.section('-', 1) == QLatin1String("vfo") ? "VFO" : "Home";
        // A target such as "uhf-vfo" becomes mnuVFOUHF.
        editor.action(QStringLiteral("mnu") + kind + target.left(3).toUpper())->trigger();
        window = editor.window->mdiArea()->activeSubWindow();
    }
    QVERIFY(window);
    editor.window->mdiArea()->setActiveSubWindow(window);
    for (const QString &input : inputs)
        apply(window, input);
    click(control<QPushButton>(window, "cmdOk"));
    QVERIFY(!window->isVisible());
    QCOMPARE(editor.dialogs.beeps, refused < 0 ? 0 : 1);
    // The notice of a refused input must still be there after later inputs and OK. Its part before
    // " (accepted: " is compared with the command's error text, from which everything up to the
    // first colon and space is dropped.
    const QString notice = editor.window->statusBar()->currentMessage();

    QTemporaryDir dir;
    const QString file = dir.filePath("radio.eep");
    const QString out = dir.filePath("out.eep");
    QFile original(file);
    QVERIFY(original.open(QIODevice::WriteOnly));
    // A newly built fixture, so the command starts from the same image as the Editor. The file is
    // closed before the command runs, so that all bytes are written out.
    original.write(EncodeImageFile(fixture()));
    original.close();
    QStringList accepted = inputs;
    if (refused >= 0) {
        // The command treats a refusal differently from the window: one bad input makes the whole
        // call fail and no output file is written. The bad input is therefore removed afterwards
        // and the rest run again, to match what the window stored.
        const CliRun run =
            runCli(QStringList{"set", file, target} + inputs + QStringList{"-o", out});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!QFile::exists(out));
        // The window's status bar says why in the command's words.
        QCOMPARE(notice.section(QStringLiteral(" (accepted: "), 0, 0),
                 run.err.trimmed().section(QStringLiteral(": "), 1));
        accepted.removeAt(refused);
    }
    const CliRun run = runCli(QStringList{"set", file, target} + accepted + QStringList{"-o", out});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const std::optional<CloneImage> cli = DecodeImageFile(written.readAll());
    QVERIFY(cli);
    // Expecting -1 instead of comparing the images directly makes a failure print the first
    // differing offset.
    QCOMPARE(firstDifference(editor.state.image(), *cli), -1);
    // Guards against an empty success, where neither the window nor the command changed anything.
    QVERIFY(editor.state.image() != fixture());
}

// Supplies a main function that creates the QApplication the widgets need and runs the test slots.
QTEST_MAIN(TestEditorWindows)
#include "tst_editor_windows.moc"
