/*
 * Switches the interface between English and German and compares the words shown in menus,
 * dialogs, lists, the status bar and the help with the expected ones. The window tests build an
 * editor, usually on listImage(), and read texts back from widgets found by object name;
 * shownText() maps each Shown value to the steps that bring its text up. The installed language
 * belongs to the whole application, so cleanup() puts English back after every test and row. The
 * last tests cover how the choice is stored and weighed against the system's locale.
 */
#include "app/messages.h"
#include "app/settings.h"
#include "editor_fixture.h"
#include "image/clone_image.h"
#include "image/record_codec.h"
#include "image/record_codes.h"
#include "text/channel_row.h"
#include "text/image_diff.h"
#include "ui/channel_list_operations.h"
#include "ui/channel_list_window.h"
#include "ui/edit_selected_dialog.h"
#include "ui/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Two VHF channels in use, 145.5000 and 146.0000 MHz, and channel 1,
// which the radio keeps Used, at 144.0000 MHz.
CloneImage listImage() {
    CloneImage image;
    SetMemoryDivide(image, 100, 140);
    // Setting channels 2 to 110 Open by hand leaves just the ones marked Used below in use among
    // them, whatever a blank image holds. Channel 1 is kept out of the loop as it may not be Open.
    for (int channel = 2; channel <= 110; ++channel)
        SetChannelStatus(image, ChannelRecord(image, Band::Vhf, channel), ChannelStatusCode::Open);
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 1), ChannelStatusCode::Used);
    SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 1), 144000000);
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 3), ChannelStatusCode::Used);
    SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 3), 145500000);
    SetChannelStatus(image, ChannelRecord(image, Band::Vhf, 4), ChannelStatusCode::Used);
    SetRxFrequency(image, ChannelRecord(image, Band::Vhf, 4), 146000000);
    return image;
}

// Every text of every menu item and toolbar button, by object name.
QMap<QString, QString> actionTexts(const QWidget &window) {
    QMap<QString, QString> texts;
    for (const QAction *action : window.findChildren<QAction *>()) {
        // Actions without an object name are left out, as they would all fall on the same empty
        // key and overwrite each other.
        if (!action->objectName().isEmpty())
            texts.insert(action->objectName(),
                         action->text() + QLatin1Char('|') + action->toolTip());
    }
    return texts;
}

QString shownTitle(const QTableView &grid, int column) {
    return grid.model()->headerData(column, Qt::Horizontal).toString();
}

// The windows hear of the change by a posted event.
void switchTo(const char *language) {
    InstallLanguage(QLatin1String(language));
    QCoreApplication::processEvents();
}

QWidget *visibleWindow(const QString &name) {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

// What a window shows in words: its title, the texts of its labels,
// buttons and actions by object name, and the page a guide is on.
QMap<QString, QString> shownTexts(const QWidget &window) {
    // The title and the guide's page have fixed keys; the rest go by object name. `insert`
    // replaces, so of several children with the same key the last one visited is kept.
    QMap<QString, QString> texts{{QStringLiteral("title"), window.windowTitle()}};
    for (const QObject *child : window.findChildren<QObject *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(child))
            texts.insert(child->objectName(), label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            texts.insert(child->objectName(), button->text());
        else if (const auto *action = qobject_cast<const QAction *>(child))
            texts.insert(child->objectName(), action->text());
        else if (const auto *guide = qobject_cast<const QTextBrowser *>(child))
            texts.insert(QStringLiteral("page"), guide->source().toString());
    }
    return texts;
}

void openVhfList(EditorFixture &editor) {
    editor.action(QStringLiteral("mnuMemoryVHF"))->trigger();
    QVERIFY(editor.window->channelList(Band::Vhf));
}

// Where a text written below the windows shows up in one.
enum class Shown {
    CommonLabel,
    CommonTab,
    EditorCaption,
    OffsetItem,
    Refusal,
    RefusalBox,
    ShiftCell,
    ToneCell,
    EditSelectedField,
    Difference,
};

QTableView *vhfGrid(EditorFixture &editor) {
    editor.action(QStringLiteral("mnuMemoryVHF"))->trigger();
    return editor.window->channelList(Band::Vhf)->grid();
}

// Opens the editor as a user would, with Return on the channel's row. Rows count from 0 and
// channels from 1, so channel 3 sits in row 2.
QMdiSubWindow *vhfChannelEditor(EditorFixture &editor, int channel) {
    QTableView *grid = vhfGrid(editor);
    grid->setCurrentIndex(grid->model()->index(channel - 1, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    return editor.window->findChild<QMdiSubWindow *>(QStringLiteral("frmVCh"));
}

QMdiSubWindow *common(EditorFixture &editor) {
    editor.action(QStringLiteral("mnuViewCommon"))->trigger();
    return editor.window->findChild<QMdiSubWindow *>(QStringLiteral("frmCommon"));
}

QString refusalOf(EditorFixture &editor, const QString &typed) {
    auto *rx = vhfChannelEditor(editor, 3)->findChild<QLineEdit *>(QStringLiteral("txtRxFreq"));
    // Focus given with the Tab reason makes a QLineEdit select its contents, so the typed text
    // replaces the old frequency instead of being added to it. The Tab key then leaves the box and
    // so ends the entry before the status bar is read.
    rx->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(rx, typed);
    QTest::keyClick(rx, Qt::Key_Tab);
    return editor.window->statusBar()->currentMessage();
}

// Deleting channel 1 would leave it Open.
QString refusalBox(EditorFixture &editor) {
    vhfGrid(editor);
    ChannelListWindow *list = editor.window->channelList(Band::Vhf);
    list->findChild<ChannelListOperations *>()->selectChannels({1});
    list->findChild<QAction *>(QStringLiteral("mnuEditDelete"))->trigger();
    // With nothing shown, the empty result makes the caller's comparison fail with both texts
    // printed; last() may not be called on an empty list.
    return editor.dialogs.shown.isEmpty() ? QString() : editor.dialogs.shown.last().text;
}

// One frequency differs, by 25 kHz: 145500000 Hz against 145525000 Hz, which is written as
// `145.5000 -> 145.5250`. value(0) gives an empty string if no difference is reported.
QString differenceLine() {
    const CloneImage before = listImage();
    CloneImage after = before;
    SetRxFrequency(after, ChannelRecord(after, Band::Vhf, 3), 145525000);
    return ImageDifferences(before, after).value(0);
}

QString shownText(Shown where, EditorFixture &editor) {
    switch (where) {
        case Shown::CommonLabel:
            return common(editor)->findChild<QLabel *>(QStringLiteral("lblComDspMode"))->text();
        case Shown::CommonTab:
            return common(editor)->findChild<QTabWidget *>(QStringLiteral("sstCommon"))->tabText(0);
        case Shown::EditorCaption:
            return vhfChannelEditor(editor, 3)->windowTitle();
        case Shown::OffsetItem:
            return vhfChannelEditor(editor, 3)
                ->findChild<QComboBox *>(QStringLiteral("cmbTxOffset"))
                ->itemText(0);
        case Shown::Refusal:
            return refusalOf(editor, QStringLiteral("500"));
        case Shown::RefusalBox:
            return refusalBox(editor);
        case Shown::ShiftCell:
            // Row 2 is channel 3; column 2 is Shift and column 4, in the next case, is Tone.
            return vhfGrid(editor)->model()->index(2, 2).data().toString();
        case Shown::ToneCell:
            return vhfGrid(editor)->model()->index(2, 4).data().toString();
        case Shown::EditSelectedField:
            // The dialog is a temporary that lives to the end of the full expression, long enough
            // for the item's text to be returned by value.
            return EditSelectedDialog(editor.state.image(), Band::Vhf, 3)
                .findChild<QComboBox *>(QStringLiteral("cmbField"))
                ->itemText(0);
        case Shown::Difference:
            return differenceLine();
    }
    return QString();
}
}  // namespace

// Lets a Shown be held in a QVariant, which data columns of this type may need. It stands outside
// the unnamed namespace because it specialises a Qt template, which has to be done at global
// scope.
Q_DECLARE_METATYPE(Shown)

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void catalogueTranslatesSharedTexts();
    void windowsFollowTheLanguage_data();
    void windowsFollowTheLanguage();
    void messagesAndListsFollowTheLanguage();
    void lowerFloorTextsFollowTheLanguage_data();
    void lowerFloorTextsFollowTheLanguage();
    void listCellsEnterTheShownItem();
    void openWindowsFollowTheLanguage_data();
    void openWindowsFollowTheLanguage();
    void languageChoiceIsRemembered();
    void effectiveLanguage_data();
    void effectiveLanguage();
};

// Qt Test calls this after each test function and each data row, even a failed one. Several tests
// end in German, and without this the next would start in it and fail on its English texts.
void TestTranslations::cleanup() {
    InstallLanguage(QStringLiteral("en"));
}

// Texts written in the floors below the windows are translated where they
// are shown; their catalogue entries must follow them, or the German
// interface falls back to English unseen.
void TestTranslations::catalogueTranslatesSharedTexts() {
    // Loaded but not installed: the catalogue is asked directly, so a missing entry comes back
    // empty instead of as the English source text.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/qx2480_de.qm")));
    // Goes through every number between the two constants, so a message numbered outside that
    // range is not checked here.
    for (int number = MsgCommPortError; number <= MsgDownloadWithoutSaving; ++number) {
        const QByteArray text = CatalogueMessage(number).text.toUtf8();
        QVERIFY2(!german.translate("Messages", text).isEmpty(), text);
    }
    QVERIFY(!german.translate("Messages", kInvalidDivideText.toUtf8()).isEmpty());
    for (const QString &title : ChannelListTitles())
        QVERIFY2(!german.translate("ChannelList", title.toUtf8()).isEmpty(), qPrintable(title));
}

void TestTranslations::windowsFollowTheLanguage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    QTest::newRow("Files menu") << "mnuFile"
                                << "&Datei";
    QTest::newRow("Open") << "mnuFileOpen"
                          << "&Öffnen";
    QTest::newRow("Download") << "mnuRadioGet"
                              << "&Auslesen";
    QTest::newRow("Memory Divide") << "mnuViewDevide"
                                   << "Speicheraufteil&ung";
    QTest::newRow("Language menu") << "mnuViewLanguage"
                                   << "Sp&rache";
    QTest::newRow("Window menu") << "mnuWindow"
                                 << "F&enster";
    QTest::newRow("list operation") << "mnuEditSort"
                                    << "Nach Frequenz &sortieren";
    QTest::newRow("list context menu") << "mnuListEdit"
                                       << "&Bearbeiten...\tEingabe";
}

// Switched while the windows are open, and back: English again is the very
// text it was, in every menu item and button.
void TestTranslations::windowsFollowTheLanguage() {
    QFETCH(QString, name);
    QFETCH(QString, german);
    EditorFixture editor(listImage());
    openVhfList(editor);
    // Taken after the list is open, so that the list's own actions are part of the comparison at
    // the end.
    const QMap<QString, QString> english = actionTexts(*editor.window);

    switchTo("de");
    auto *action = editor.window->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), german);
    QCOMPARE(editor.button(QStringLiteral("tlbkeyRadioSend"))->toolTip(),
             QStringLiteral("Schreiben"));
    QVERIFY(editor.window->findChild<QLabel *>(QStringLiteral("staPanel1"))
                ->text()
                .startsWith(QStringLiteral("Schnittstelle = ")));

    switchTo("en");
    QCOMPARE(actionTexts(*editor.window), english);
}

void TestTranslations::messagesAndListsFollowTheLanguage() {
    EditorFixture editor(listImage());
    switchTo("de");
    openVhfList(editor);
    QTableView *grid = editor.window->channelList(Band::Vhf)->grid();

    // With the list window open, this command shows a message asking to close it first; that
    // message is the text compared.
    editor.action(QStringLiteral("mnuFileOpen"))->trigger();
    QCOMPARE(editor.dialogs.shown.last().text,
             QStringLiteral("Bitte schließen Sie zuerst die Unterfenster"));
    QCOMPARE(shownTitle(*grid, 2), QStringLiteral("Ablage"));
    // The filter finds its columns by their English titles.
    auto *filter = editor.window->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    // `146.0` fits channel 4 at 146.0000 MHz, in row 3, but not channel 3 at 145.5000 MHz, in row
    // 2. It is typed while the titles are German, so a filter that looked for its columns by the
    // titles shown would miss them.
    filter->setText(QStringLiteral("146.0"));
    QCOMPARE(grid->isRowHidden(2), true);
    QCOMPARE(grid->isRowHidden(3), false);
    filter->clear();

    // The same grid is asked again without being reopened, so its titles have to follow the switch
    // in place.
    switchTo("en");
    editor.action(QStringLiteral("mnuFileOpen"))->trigger();
    QCOMPARE(editor.dialogs.shown.last().text, QStringLiteral("Prease Close the Subwindow"));
    QCOMPARE(shownTitle(*grid, 2), QStringLiteral("Shift"));
}

void TestTranslations::lowerFloorTextsFollowTheLanguage_data() {
    QTest::addColumn<Shown>("where");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("Common label") << Shown::CommonLabel << "&Display Mode"
                                  << "Anzeigemo&dus";
    QTest::newRow("Common tab") << Shown::CommonTab << "Common"
                                << "Allgemein";
    QTest::newRow("editor caption") << Shown::EditorCaption << "VHF Channel  3"
                                    << "VHF Kanal  3";
    QTest::newRow("code word in a list") << Shown::OffsetItem << "None"
                                         << "Keine";
    // 500 lies above the band's upper end of 230.0 MHz, so it is turned down, and the message
    // repeats what was typed.
    QTest::newRow("refusal on the status bar")
        << Shown::Refusal << "500 is outside the VHF band 50.0 \u2013 230.0 MHz"
        << "500 liegt au\u00dferhalb des VHF-Bands 50.0 \u2013 230.0 MHz";
    QTest::newRow("refusal box") << Shown::RefusalBox
                                 << "Channel 1 is always Used: this would leave VHF channel 1 Open."
                                 << "Kanal 1 ist immer belegt: Dies lie\u00dfe VHF-Kanal 1 im "
                                    "Zustand Offen.";
    QTest::newRow("Shift cell") << Shown::ShiftCell << "None"
                                << "Keine";
    QTest::newRow("Tone cell") << Shown::ToneCell << "OFF"
                               << "AUS";
    QTest::newRow("Edit Selected field") << Shown::EditSelectedField << "Tx Power"
                                         << "Sendeleistung";
    QTest::newRow("compare line") << Shown::Difference
                                  << "VHF Ch 3 Rx Frequency: 145.5000 -> 145.5250"
                                  << "VHF Kan 3 Empfangsfrequenz: 145.5000 -> 145.5250";
}

// Texts the floors below the windows write: in German where a window shows
// them, and without a translator the very English they were.
void TestTranslations::lowerFloorTextsFollowTheLanguage() {
    QFETCH(Shown, where);
    QFETCH(QString, english);
    QFETCH(QString, german);
    {
        // This editor is destroyed before the switch. The German text therefore comes from windows
        // built after it, which tests how texts are first written; openWindowsFollowTheLanguage()
        // covers windows that stay open.
        EditorFixture editor(listImage());
        QCOMPARE(shownText(where, editor), english);
    }
    switchTo("de");
    EditorFixture editor(listImage());
    QCOMPARE(shownText(where, editor), german);
}

// A list cell offers the words in German and enters the item picked, not
// its German words.
void TestTranslations::listCellsEnterTheShownItem() {
    switchTo("de");
    EditorFixture editor(listImage());
    QTableView *grid = vhfGrid(editor);
    grid->setFocus();
    // F2 opens the cell's editor, which takes the focus as a combo box, and Return enters the
    // choice. For a word the list does not offer findText() gives -1, which would clear the
    // choice.
    const auto pick = [grid](const QString &shown) {
        grid->setCurrentIndex(grid->model()->index(2, 2));
        QTest::keyClick(grid, Qt::Key_F2);
        auto *list = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY(list);
        list->setCurrentIndex(list->findText(shown));
        QTest::keyClick(list, Qt::Key_Return);
    };
    const auto direction = [&editor] {
        return GetOffsetDirection(editor.state.image(),
                                  ChannelRecord(editor.state.image(), Band::Vhf, 3));
    };
    // Channel 3 starts at None, so Plus goes first: picking None straight away would change
    // nothing and prove nothing. `Keine` then shows that a German word ends up as the code None.
    pick(QStringLiteral("Plus"));
    QCOMPARE(direction(), OffsetDirectionCode::Plus);
    pick(QStringLiteral("Keine"));
    QCOMPARE(direction(), OffsetDirectionCode::None);
    QCOMPARE(editor.dialogs.beeps, 0);
}

void TestTranslations::openWindowsFollowTheLanguage_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("german");  // "name=beginning of the text"
    QTest::newRow("cable test")
        << "mnuRadioTestCable"
        << "frmCableTest"
        << QStringList{"title=Kabel testen", "lblSteps=Das Klonkabel ist eine einzige Leitung",
                       "cmdStart=&Starten", "cmdCancel=Schl&ießen",
                       "lblVerdict=Klicken Sie auf Starten, um das Kabel an der gewählten "
                       "Schnittstelle zu testen."};
    QTest::newRow("help") << "mnuHelpHelp"
                          << "frmHelp"
                          << QStringList{"title=QX-2480 Hilfe", "actHelpBack=Zurück",
                                         "actHelpHome=Anfang",
                                         "page=qrc:/help/guide_de.html#erste-schritte"};
}

// A window left open while the language changes follows at once, the
// cable test with the verdict it gave (here: a new port chosen for a
// missing one), and comes back to the very English texts.
void TestTranslations::openWindowsFollowTheLanguage() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QStringList, german);
    EditorFixture editor(listImage());
    // No device has this path, so Start in the cable test asks for another port, and the verdict
    // label gets its new text without any cable.
    editor.state.setPort(1, QStringLiteral("/nonexistent/ttyUSB0"));
    editor.action(command)->trigger();
    QWidget *window = visibleWindow(name);
    QVERIFY(window);
    if (auto *start = window->findChild<QAbstractButton *>(QStringLiteral("cmdStart"))) {
        // The name must be queued before the click that asks for it. The help window has no such
        // button and skips this step.
        editor.dialogs.typedTexts.enqueue(QStringLiteral("ttyUSB5"));
        start->click();
    }
    // Taken after the click, so the verdict it left is among the texts that have to come back.
    const QMap<QString, QString> english = shownTexts(*window);

    switchTo("de");
    const QMap<QString, QString> shown = shownTexts(*window);
    for (const QString &expected : german) {
        // Cuts at the first `=`: the key stands before it and all the rest is text, even with
        // another `=` in it. `title=Kabel testen` gives `title` and `Kabel testen`.
        const QString key = expected.section(QLatin1Char('='), 0, 0);
        const QString text = expected.section(QLatin1Char('='), 1);
        QVERIFY2(shown.value(key).startsWith(text), qPrintable(key + ": " + shown.value(key)));
    }

    switchTo("en");
    QCOMPARE(shownTexts(*window), english);
    window->close();
}

// View > Language writes the choice at once; the next start reads it, and
// its menu marks it.
void TestTranslations::languageChoiceIsRemembered() {
    // The port is there to show that writing the language keeps the other settings: it must still
    // read 2 below.
    EditorFixture editor(listImage(), "[Main]\nCOM_PORT=2\n");
    editor.action(QStringLiteral("mnuViewLanguage_de"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(editor.action(QStringLiteral("mnuFileOpen"))->text(), QStringLiteral("&Öffnen"));
    QCOMPARE(ReadLanguage(editor.settingsPath), QStringLiteral("de"));
    // An English system locale is passed so that the German result can only come from the stored
    // choice.
    QCOMPARE(EffectiveLanguage(ReadLanguage(editor.settingsPath), QLocale(QLocale::English)),
             QStringLiteral("de"));
    QCOMPARE(ReadMainSettings(editor.settingsPath).port, 2);

    // Plays the next start: a second main window on the same settings file, whose menu has to mark
    // the stored language and no longer the other.
    MainWindow next(editor.state, editor.dialogs, editor.settingsPath);
    QVERIFY(next.findChild<QAction *>(QStringLiteral("mnuViewLanguage_de"))->isChecked());
    QVERIFY(!next.findChild<QAction *>(QStringLiteral("mnuViewLanguage_en"))->isChecked());

    editor.action(QStringLiteral("mnuViewLanguage_en"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(ReadLanguage(editor.settingsPath), QStringLiteral("en"));
    QCOMPARE(editor.action(QStringLiteral("mnuFileOpen"))->text(), QStringLiteral("&Open"));
}

// An empty choice leaves the decision to the system's locale. de_DE and de_AT both come to `de`,
// so the country makes no difference, and a language without a catalogue gives `en`.
void TestTranslations::effectiveLanguage_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German system") << ""
                                   << "de_DE"
                                   << "de";
    QTest::newRow("Austrian system") << ""
                                     << "de_AT"
                                     << "de";
    QTest::newRow("English system") << ""
                                    << "en_GB"
                                    << "en";
    QTest::newRow("no catalogue: English") << ""
                                           << "fr_FR"
                                           << "en";
    QTest::newRow("C locale") << ""
                              << "C"
                              << "en";
    QTest::newRow("English chosen") << "en"
                                    << "de_DE"
                                    << "en";
    QTest::newRow("German chosen") << "de"
                                   << "en_US"
                                   << "de";
    // `fr` is not on offer, so it is passed over as if nothing had been chosen, and the Swiss
    // German locale decides.
    QTest::newRow("unknown choice") << "fr"
                                    << "de_CH"
                                    << "de";
}

void TestTranslations::effectiveLanguage() {
    QFETCH(QString, chosen);
    QFETCH(QString, system);
    QFETCH(QString, expected);
    QCOMPARE(EffectiveLanguage(chosen, QLocale(system)), expected);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
