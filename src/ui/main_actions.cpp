#include "ui/main_actions.h"

#include "ui/toolbar_icons.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

namespace {
struct CommandText {
    Command command;
    const char *menuName;
    const char *caption;
    const char *buttonKey;  // empty for commands without a toolbar button
    const char *tooltip;
};

const CommandText kCommands[] = {
    {Command::FileOpen, "mnuFileOpen", "&Open", "tlbkeyFileOpen", "File Open"},
    {Command::FileSave, "mnuFileSave", "&Save", "tlbkeyFileSave", "File Save"},
    {Command::ExportChannels, "mnuFileExportChannels", "E&xport Channels...", "", ""},
    {Command::ImportChannels, "mnuFileImportChannels", "&Import Channels...", "", ""},
    {Command::OpenBackup, "mnuFileOpenBackup", "Open &Backup...", "", ""},
    {Command::CompareWith, "mnuFileCompareWith", "&Compare With...", "", ""},
    {Command::Print, "mnuFilePrint", "&Print...", "", ""},
    {Command::ExportPdf, "mnuFileExportPdf", "Export as P&DF...", "", ""},
    {Command::Exit, "mnuExit", "&Exit", "", ""},
    {Command::Undo, "mnuEditUndo", "&Undo", "tlbkeyUndo", "Undo"},
    {Command::Redo, "mnuEditRedo", "&Redo", "tlbkeyRedo", "Redo"},
    {Command::MemoryVhf, "mnuMemoryVHF", "&VHF", "tlbkeyMemoryVHF", "Memory VHF"},
    {Command::MemoryUhf, "mnuMemoryUHF", "&UHF", "tlbkeyMemoryUHF", "Memory UHF"},
    {Command::VfoVhf, "mnuVFOVHF", "&VHF", "tlbkeyVFOVHF", "VFO VHF"},
    {Command::VfoUhf, "mnuVFOUHF", "&UHF", "tlbkeyVFOUHF", "VFO UHF"},
    {Command::HomeVhf, "mnuHomeVHF", "&VHF", "tlbkeyHomeVHF", "Home VHF"},
    {Command::HomeUhf, "mnuHomeUHF", "&UHF", "tlbkeyHomeUHF", "Home UHF"},
    {Command::Common, "mnuViewCommon", "&Common", "tlbkeyCommon", "Common"},
    {Command::Dtmf, "mnuViewDTMF", "D&TMF", "tlbkeyDTMF", "DTMF"},
    {Command::Divide, "mnuViewDevide", "Memory &Divide", "tlbkeyDevide", "Divide"},
    {Command::RadioGet, "mnuRadioGet", "&Download", "tlbkeyRadioGet", "Download"},
    {Command::RadioSend, "mnuRadioSend", "&Upload", "tlbkeyRadioSend", "Upload"},
    {Command::HelpVersion, "mnuHelpVersion", "&Version", "", ""},
    {Command::HelpHelp, "mnuHelpHelp", "&Help", "", ""},
};

// The platform's keys, and the ones users of every platform expect besides.
QList<QKeySequence> withKeys(QKeySequence::StandardKey standard, const QList<QKeySequence> &extra) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence &key : extra) {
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
        default:
            return {};
    }
}

// Each button's icon is its image key: "imlkey" and the button key after "tlbkey".
QString imageKey(const QString &buttonKey) {
    return QStringLiteral("imlkey") + buttonKey.mid(6);
}

QMenu *addMenu(QWidget *parent, QMenu *into, const char *name, const QString &caption) {
    QMenu *menu = into ? into->addMenu(caption) : new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QMenu *addTopMenu(QMainWindow *window, const char *name, const QString &caption) {
    QMenu *menu = addMenu(window, nullptr, name, caption);
    window->menuBar()->addMenu(menu);
    return menu;
}

void addSeparator(QMenu *menu, const char *name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

const QList<Command> kToolbarGroups[] = {
    {Command::FileOpen, Command::FileSave},
    {Command::MemoryVhf, Command::MemoryUhf, Command::VfoVhf, Command::VfoUhf, Command::HomeVhf,
     Command::HomeUhf, Command::Common, Command::Dtmf, Command::Divide},
    {Command::RadioGet, Command::RadioSend},
    {Command::Undo, Command::Redo},
};

// "Undo Edit VHF channel 12": the command says what it would take back.
void nameTheStep(QAction *action, const QString &verb, const QString &step) {
    const QString text = step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
    action->setText(QLatin1Char('&') + text);
    action->setToolTip(text);
}
}  // namespace

MainActions::MainActions(QMainWindow *window) {
    for (const CommandText &text : kCommands) {
        auto *action = new QAction(QString::fromLatin1(text.caption), window);
        action->setObjectName(QLatin1String(text.menuName));
        action->setShortcuts(shortcutsOf(text.command));
        if (*text.buttonKey) {
            action->setToolTip(QLatin1String(text.tooltip));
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
        const QString key = action->property("buttonKey").toString();
        if (!key.isEmpty())
            action->setIcon(ToolbarIcon(imageKey(key), palette));
    }
}

void MainActions::buildMenus(QMainWindow *window) {
    QMenu *file = addTopMenu(window, "mnuFile", QStringLiteral("&Files"));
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

    QMenu *edit = addTopMenu(window, "mnuEdit", QStringLiteral("&Edit"));
    add(edit, Command::Undo);
    add(edit, Command::Redo);

    m_viewMenu = addTopMenu(window, "mnuView", QStringLiteral("&View"));
    QMenu *memory = addMenu(window, m_viewMenu, "mnuViewMemory", QStringLiteral("&Memory"));
    add(memory, Command::MemoryVhf);
    add(memory, Command::MemoryUhf);
    QMenu *vfo = addMenu(window, m_viewMenu, "mnuViewVFO", QStringLiteral("&VFO"));
    add(vfo, Command::VfoVhf);
    add(vfo, Command::VfoUhf);
    QMenu *home = addMenu(window, m_viewMenu, "mnuViewHome", QStringLiteral("&Home"));
    add(home, Command::HomeVhf);
    add(home, Command::HomeUhf);
    add(m_viewMenu, Command::Common);
    add(m_viewMenu, Command::Dtmf);
    add(m_viewMenu, Command::Divide);

    m_radioMenu = addTopMenu(window, "mnuRadio", QStringLiteral("&Radio"));
    add(m_radioMenu, Command::RadioGet);
    add(m_radioMenu, Command::RadioSend);
    addSeparator(m_radioMenu, "mnuRadioBar1");

    QMenu *help = addTopMenu(window, "mnuHelp", QStringLiteral("&Help"));
    add(help, Command::HelpVersion);
    add(help, Command::HelpHelp);

    m_debug = window->menuBar()->addAction(QStringLiteral("debug"));
    m_debug->setObjectName(QStringLiteral("debug"));
    m_debug->setVisible(false);
    m_debug->setEnabled(false);
}

void MainActions::buildToolbar(QMainWindow *window) {
    auto *toolbar = window->addToolBar(QStringLiteral("Toolbar"));
    toolbar->setObjectName(QStringLiteral("tlbToolbar"));
    toolbar->setMovable(false);
    for (const QList<Command> &group : kToolbarGroups) {
        if (!toolbar->actions().isEmpty())
            toolbar->addSeparator();
        for (Command command : group) {
            QAction *action = m_actions.value(command);
            toolbar->addAction(action);
            toolbar->widgetForAction(action)->setObjectName(
                action->property("buttonKey").toString());
        }
    }
}

void MainActions::add(QMenu *menu, Command command) {
    menu->addAction(m_actions.value(command));
}

void MainActions::updateEnabled(const AppState &state) {
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(state.isEnabled(it.key()));
    m_viewMenu->menuAction()->setEnabled(state.isEnabled(Command::ViewMenu));
    const QUndoStack *history = state.document().undoStack();
    nameTheStep(m_actions.value(Command::Undo), QStringLiteral("Undo"), history->undoText());
    nameTheStep(m_actions.value(Command::Redo), QStringLiteral("Redo"), history->redoText());
}
