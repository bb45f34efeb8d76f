/*
 * Builds the main window's commands from one table and keeps their texts, states and icons
 * current. The constructor makes a QAction for each row of kCommands and stores it in m_actions;
 * buildMenus and buildToolbar then place those same actions by their Command value. Afterwards the
 * main window calls updateEnabled when the application state changes and updateIcons when its
 * palette changes. What a command does is connected by the window, through action().
 */
#include "ui/main_actions.h"

#include "ui/toolbar_icons.h"
#include "ui/translated_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

#include <algorithm>
#include <iterator>

namespace {
// Captions and tooltips are kept as English source text and translated only when they are put on
// an action, so the table does not depend on the language in use.
struct CommandText {
    Command command;
    const char *menuName;
    const char *caption;
    const char *buttonKey;  // empty for commands without a toolbar button
    const char *tooltip;
};

// Must equal the context written in the QT_TRANSLATE_NOOP calls. The macro only marks a text for
// extraction and yields the bare string; the lookup at run time uses this constant, and with
// another name it would find no translation.
constexpr char kContext[] = "MainActions";

// The order of rows decides nothing on screen: buildMenus and kToolbarGroups set the order there.
// A new command needs a row here before either of them can place it. The menu names and button
// keys become object names, so a changed spelling also breaks lookups by name.
const CommandText kCommands[] = {
    {Command::FileOpen, "mnuFileOpen", QT_TRANSLATE_NOOP("MainActions", "&Open"), "tlbkeyFileOpen",
     QT_TRANSLATE_NOOP("MainActions", "File Open")},
    {Command::FileSave, "mnuFileSave", QT_TRANSLATE_NOOP("MainActions", "&Save"), "tlbkeyFileSave",
     QT_TRANSLATE_NOOP("MainActions", "File Save")},
    {Command::ExportChannels, "mnuFileExportChannels",
     QT_TRANSLATE_NOOP("MainActions", "E&xport Channels..."), "", ""},
    {Command::ImportChannels, "mnuFileImportChannels",
     QT_TRANSLATE_NOOP("MainActions", "&Import Channels..."), "", ""},
    {Command::OpenBackup, "mnuFileOpenBackup", QT_TRANSLATE_NOOP("MainActions", "Open &Backup..."),
     "", ""},
    {Command::CompareWith, "mnuFileCompareWith",
     QT_TRANSLATE_NOOP("MainActions", "&Compare With..."), "", ""},
    {Command::Print, "mnuFilePrint", QT_TRANSLATE_NOOP("MainActions", "&Print..."), "", ""},
    {Command::ExportPdf, "mnuFileExportPdf", QT_TRANSLATE_NOOP("MainActions", "Export as P&DF..."),
     "", ""},
    {Command::Exit, "mnuExit", QT_TRANSLATE_NOOP("MainActions", "&Exit"), "", ""},
    {Command::Undo, "mnuEditUndo", QT_TRANSLATE_NOOP("MainActions", "&Undo"), "tlbkeyUndo",
     QT_TRANSLATE_NOOP("MainActions", "Undo")},
    {Command::Redo, "mnuEditRedo", QT_TRANSLATE_NOOP("MainActions", "&Redo"), "tlbkeyRedo",
     QT_TRANSLATE_NOOP("MainActions", "Redo")},
    {Command::MemoryVhf, "mnuMemoryVHF", QT_TRANSLATE_NOOP("MainActions", "&VHF"),
     "tlbkeyMemoryVHF", QT_TRANSLATE_NOOP("MainActions", "Memory VHF")},
    {Command::MemoryUhf, "mnuMemoryUHF", QT_TRANSLATE_NOOP("MainActions", "&UHF"),
     "tlbkeyMemoryUHF", QT_TRANSLATE_NOOP("MainActions", "Memory UHF")},
    {Command::VfoVhf, "mnuVFOVHF", QT_TRANSLATE_NOOP("MainActions", "&VHF"), "tlbkeyVFOVHF",
     QT_TRANSLATE_NOOP("MainActions", "VFO VHF")},
    {Command::VfoUhf, "mnuVFOUHF", QT_TRANSLATE_NOOP("MainActions", "&UHF"), "tlbkeyVFOUHF",
     QT_TRANSLATE_NOOP("MainActions", "VFO UHF")},
    {Command::HomeVhf, "mnuHomeVHF", QT_TRANSLATE_NOOP("MainActions", "&VHF"), "tlbkeyHomeVHF",
     QT_TRANSLATE_NOOP("MainActions", "Home VHF")},
    {Command::HomeUhf, "mnuHomeUHF", QT_TRANSLATE_NOOP("MainActions", "&UHF"), "tlbkeyHomeUHF",
     QT_TRANSLATE_NOOP("MainActions", "Home UHF")},
    {Command::Common, "mnuViewCommon", QT_TRANSLATE_NOOP("MainActions", "&Common"), "tlbkeyCommon",
     QT_TRANSLATE_NOOP("MainActions", "Common")},
    {Command::Dtmf, "mnuViewDTMF", QT_TRANSLATE_NOOP("MainActions", "D&TMF"), "tlbkeyDTMF",
     QT_TRANSLATE_NOOP("MainActions", "DTMF")},
    {Command::Divide, "mnuViewDevide", QT_TRANSLATE_NOOP("MainActions", "Memory &Divide"),
     "tlbkeyDevide", QT_TRANSLATE_NOOP("MainActions", "Divide")},
    {Command::RadioGet, "mnuRadioGet", QT_TRANSLATE_NOOP("MainActions", "&Download"),
     "tlbkeyRadioGet", QT_TRANSLATE_NOOP("MainActions", "Download")},
    {Command::RadioSend, "mnuRadioSend", QT_TRANSLATE_NOOP("MainActions", "&Upload"),
     "tlbkeyRadioSend", QT_TRANSLATE_NOOP("MainActions", "Upload")},
    {Command::HelpVersion, "mnuHelpVersion", QT_TRANSLATE_NOOP("MainActions", "&Version"), "", ""},
    {Command::HelpHelp, "mnuHelpHelp", QT_TRANSLATE_NOOP("MainActions", "&Help"), "", ""},
};

// The platform's keys, and the ones users of every platform expect besides.
QList<QKeySequence> withKeys(QKeySequence::StandardKey standard, const QList<QKeySequence> &extra) {
    // The platform's own keys stay in front because QAction treats the first in the list as its
    // primary shortcut, the one a menu shows.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence &key : extra) {
        // Where the platform already binds Ctrl+Z to undo, for example, the extra Ctrl+Z is
        // skipped and the list holds it once.
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

// The desktop's usual keys; the captions stay as the radio owners know them.
QList<QKeySequence> shortcutsOf(Command command) {
    switch (command) {
        case Command::FileOpen:
            return QKeySequence::keyBindings(QKeySequence::Open);
        case Command::FileSave:
            return QKeySequence::keyBindings(QKeySequence::Save);
        case Command::Exit:
            // Some platforms have no quit key of their own.
            return withKeys(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
        case Command::Print:
            return QKeySequence::keyBindings(QKeySequence::Print);
        case Command::HelpHelp:
            return QKeySequence::keyBindings(QKeySequence::HelpContents);
        case Command::Undo:
            return withKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
        case Command::Redo:
            return withKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                 QKeySequence(Qt::CTRL | Qt::Key_Y)});
        // An empty list leaves the action without a shortcut.
        default:
            return {};
    }
}

// Each button's icon is its image key: "imlkey" and the button key after "tlbkey".
const CommandText &textOf(Command command) {
    // The command must have a row in kCommands, since the search result is dereferenced directly.
    // Command::ViewMenu, for one, has none and must not be passed.
    return *std::find_if(std::begin(kCommands), std::end(kCommands),
                         [command](const CommandText &text) { return text.command == command; });
}

// Drops the six characters of "tlbkey" and puts the other prefix in front: "tlbkeyFileOpen" gives
// "imlkeyFileOpen". The key must start with that prefix, as those in kCommands do.
QString imageKey(const QString &buttonKey) {
    return QStringLiteral("imlkey") + buttonKey.mid(6);
}

// With `into` set, the result is a submenu already placed in it and owned by it. With null, it is
// a menu owned by `parent` that shows nowhere until the caller adds it to a menu bar.
QMenu *addMenu(QWidget *parent, QMenu *into, const char *name, const char *caption) {
    QMenu *menu = into ? into->addMenu(QString()) : new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    // The menu and the action that stands for it are separate objects, so both get the name and a
    // search for either type finds it.
    menu->menuAction()->setObjectName(QLatin1String(name));
    SetTranslatedText(menu, kContext, caption);
    return menu;
}

// addMenu leaves a menu without a parent menu unplaced; this puts it at the right end of the menu
// bar, so the order of calls is the order of the titles.
QMenu *addTopMenu(QMainWindow *window, const char *name, const char *caption) {
    QMenu *menu = addMenu(window, nullptr, name, caption);
    window->menuBar()->addMenu(menu);
    return menu;
}

// The name lets other code find the separator and insert items before it, as the main window does
// at "mnuRadioBar1" for its cable test.
void addSeparator(QMenu *menu, const char *name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

// Buttons from left to right, with a separator between groups. Each command listed here needs a
// button key and a tooltip in kCommands, because buildToolbar names the button and its accessible
// text from them.
const QList<Command> kToolbarGroups[] = {
    {Command::FileOpen, Command::FileSave},
    {Command::MemoryVhf, Command::MemoryUhf, Command::VfoVhf, Command::VfoUhf, Command::HomeVhf,
     Command::HomeUhf, Command::Common, Command::Dtmf, Command::Divide},
    {Command::RadioGet, Command::RadioSend},
    {Command::Undo, Command::Redo},
};

// "Undo Edit VHF channel 12": the command says what it would take back.
void nameTheStep(QAction *action, const char *verb, const QString &step) {
    // Translated afresh on each call, so calling again after a change of language gives the verb
    // in the new one.
    const QString translated = QCoreApplication::translate(kContext, verb);
    const QString text = step.isEmpty() ? translated : translated + QLatin1Char(' ') + step;
    // The ampersand makes the verb's first letter the menu mnemonic; the tooltip gets the same
    // text without it. With no step to name, "Undo" becomes "&Undo" and "Undo".
    action->setText(QLatin1Char('&') + text);
    action->setToolTip(text);
}
}  // namespace

// The order matters: both build methods look actions up in m_actions and would get null for one
// not made yet. The actions belong to the window, which deletes them; this class holds plain
// pointers.
MainActions::MainActions(QMainWindow *window) {
    for (const CommandText &text : kCommands) {
        auto *action = new QAction(window);
        action->setObjectName(QLatin1String(text.menuName));
        SetTranslatedText(action, kContext, text.caption);
        action->setShortcuts(shortcutsOf(text.command));
        // True when the key's first character is not the terminator, that is, for commands with a
        // toolbar button. The key is kept as a property because the action's object name is
        // already the menu name.
        if (*text.buttonKey) {
            SetTranslatedText(action, kContext, text.tooltip, TextRole::ToolTip);
            action->setProperty("buttonKey", QLatin1String(text.buttonKey));
        }
        m_actions.insert(text.command, action);
    }
    buildMenus(window);
    buildToolbar(window);
    updateIcons(window->palette());
}

void MainActions::updateIcons(const QPalette &palette) {
    for (QAction *action : std::as_const(m_actions)) {
        // An action without the property yields an empty string here and keeps no icon, in the
        // menus too.
        const QString key = action->property("buttonKey").toString();
        if (!key.isEmpty())
            action->setIcon(ToolbarIcon(imageKey(key), palette));
    }
}

// Items appear in the order of the calls. The view and radio menus are kept in members because
// other code adds its own entries to them later.
void MainActions::buildMenus(QMainWindow *window) {
    QMenu *file = addTopMenu(window, "mnuFile", QT_TRANSLATE_NOOP("MainActions", "&Files"));
    add(file, Command::FileOpen);
    add(file, Command::FileSave);
    addSeparator(file, "mnuFileBar1");
    add(file, Command::ExportChannels);
    add(file, Command::ImportChannels);
    addSeparator(file, "mnuFileBar2");
    add(file, Command::OpenBackup);
    add(file, Command::CompareWith);
    addSeparator(file, "mnuFileBar3");
    add(file, Command::Print);
    add(file, Command::ExportPdf);
    addSeparator(file, "mnuFileBar4");
    add(file, Command::Exit);

    QMenu *edit = addTopMenu(window, "mnuEdit", QT_TRANSLATE_NOOP("MainActions", "&Edit"));
    add(edit, Command::Undo);
    add(edit, Command::Redo);

    m_viewMenu = addTopMenu(window, "mnuView", QT_TRANSLATE_NOOP("MainActions", "&View"));
    // Memory, VFO and Home are submenus of View, so disabling View's menu action in updateEnabled
    // puts them out of reach as well.
    QMenu *memory =
        addMenu(window, m_viewMenu, "mnuViewMemory", QT_TRANSLATE_NOOP("MainActions", "&Memory"));
    add(memory, Command::MemoryVhf);
    add(memory, Command::MemoryUhf);
    QMenu *vfo =
        addMenu(window, m_viewMenu, "mnuViewVFO", QT_TRANSLATE_NOOP("MainActions", "&VFO"));
    add(vfo, Command::VfoVhf);
    add(vfo, Command::VfoUhf);
    QMenu *home =
        addMenu(window, m_viewMenu, "mnuViewHome", QT_TRANSLATE_NOOP("MainActions", "&Home"));
    add(home, Command::HomeVhf);
    add(home, Command::HomeUhf);
    add(m_viewMenu, Command::Common);
    add(m_viewMenu, Command::Dtmf);
    add(m_viewMenu, Command::Divide);

    m_radioMenu = addTopMenu(window, "mnuRadio", QT_TRANSLATE_NOOP("MainActions", "&Radio"));
    add(m_radioMenu, Command::RadioGet);
    add(m_radioMenu, Command::RadioSend);
    // Closes the transfer group: the main window inserts its cable test before this separator,
    // next to Download and Upload.
    addSeparator(m_radioMenu, "mnuRadioBar1");

    QMenu *help = addTopMenu(window, "mnuHelp", QT_TRANSLATE_NOOP("MainActions", "&Help"));
    add(help, Command::HelpVersion);
    add(help, Command::HelpHelp);

    // Sits directly on the menu bar, outside m_actions, so updateEnabled never touches it and it
    // stays hidden and disabled until other code changes that. Its text is a fixed literal that is
    // not translated.
    m_debug = window->menuBar()->addAction(QStringLiteral("debug"));
    m_debug->setObjectName(QStringLiteral("debug"));
    m_debug->setVisible(false);
    m_debug->setEnabled(false);
}

// The object name set below is relied on elsewhere: the main window finds the toolbar by
// "tlbToolbar" when it works out its sizes.
void MainActions::buildToolbar(QMainWindow *window) {
    auto *toolbar = window->addToolBar(QString());
    SetTranslatedText(toolbar, kContext, QT_TRANSLATE_NOOP("MainActions", "Toolbar"),
                      TextRole::WindowTitle);
    toolbar->setObjectName(QStringLiteral("tlbToolbar"));
    toolbar->setMovable(false);
    for (const QList<Command> &group : kToolbarGroups) {
        // Only a group that follows another gets a separator in front, so the four groups are
        // divided by three and the bar does not begin with one.
        if (!toolbar->actions().isEmpty())
            toolbar->addSeparator();
        for (Command command : group) {
            QAction *action = m_actions.value(command);
            toolbar->addAction(action);
            // The toolbar creates the button while adding the action, so it can be fetched and
            // named only after addAction.
            QWidget *button = toolbar->widgetForAction(action);
            button->setObjectName(action->property("buttonKey").toString());
            // The menus say VHF under Memory, VFO and Home alike; a button
            // stands alone, so a screen reader hears its tooltip's full name.
            SetTranslatedText(button, kContext, textOf(command).tooltip, TextRole::AccessibleName);
        }
    }
}

// The command must already be in m_actions; value() returns null for one that is not.
void MainActions::add(QMenu *menu, Command command) {
    menu->addAction(m_actions.value(command));
}

void MainActions::updateEnabled(const AppState &state) {
    // Goes through all the table's actions, and as menu item and button share one, both change
    // together.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(state.isEnabled(it.key()));
    // The View menu has no row in kCommands and so no entry in m_actions; its state is set on the
    // menu's own action, which greys the title on the menu bar.
    m_viewMenu->menuAction()->setEnabled(state.isEnabled(Command::ViewMenu));
    const QUndoStack *history = state.document().undoStack();
    // Runs on each update because the next step changes as the user edits. It replaces the caption
    // and tooltip the constructor set, so after a change of language this method must run again to
    // bring the step's name back. An empty undo or redo text leaves the bare verb.
    nameTheStep(m_actions.value(Command::Undo), QT_TRANSLATE_NOOP("MainActions", "Undo"),
                history->undoText());
    nameTheStep(m_actions.value(Command::Redo), QT_TRANSLATE_NOOP("MainActions", "Redo"),
                history->redoText());
}
