/*
 * Builds a menu that drives a QMdiArea and lists its child windows. The constructor creates the
 * fixed commands once and connects them straight to the area's slots; the window entries are
 * deleted and made anew each time the menu is about to show, so titles and closings need no
 * tracking. Enabled states are refreshed then and whenever the active child changes, since the
 * stepping shortcuts work without opening the menu.
 */
#include "ui/window_menu.h"

#include "ui/translated_text.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {
// Object name shared by the window entries; listWindows finds the old ones by it, so no fixed
// command may bear it.
const char kWindowEntry[] = "mnuWindowChild";
}  // namespace

WindowMenu::WindowMenu(QMainWindow *window, QMdiArea *area)
    : QObject(window), m_area(area), m_menu(new QMenu(window)) {
    m_menu->setObjectName(QStringLiteral("mnuWindow"));
    SetTranslatedText(m_menu, "WindowMenu", QT_TRANSLATE_NOOP("WindowMenu", "&Window"));
    m_menu->menuAction()->setObjectName(QStringLiteral("mnuWindow"));
    // Without a Help menu at this point the action passed is null, and insertMenu then appends the
    // menu at the end of the bar.
    const QMenu *help = window->findChild<QMenu *>(QStringLiteral("mnuHelp"));
    window->menuBar()->insertMenu(help ? help->menuAction() : nullptr, m_menu);

    // A child window closes with its own keys (Ctrl+F4, Ctrl+W).
    addCommand("mnuWindowClose", QT_TRANSLATE_NOOP("WindowMenu", "Cl&ose"),
               &QMdiArea::closeActiveSubWindow);
    addCommand("mnuWindowCloseAll", QT_TRANSLATE_NOOP("WindowMenu", "Close &All"),
               &QMdiArea::closeAllSubWindows);
    m_menu->addSeparator();
    addCommand("mnuWindowTile", QT_TRANSLATE_NOOP("WindowMenu", "&Tile"),
               &QMdiArea::tileSubWindows);
    addCommand("mnuWindowCascade", QT_TRANSLATE_NOOP("WindowMenu", "&Cascade"),
               &QMdiArea::cascadeSubWindows);
    m_menu->addSeparator();
    m_next = addCommand("mnuWindowNext", QT_TRANSLATE_NOOP("WindowMenu", "Ne&xt"),
                        &QMdiArea::activateNextSubWindow);
    m_next->setShortcuts(QKeySequence::NextChild);
    m_previous = addCommand("mnuWindowPrevious", QT_TRANSLATE_NOOP("WindowMenu", "Pre&vious"),
                            &QMdiArea::activatePreviousSubWindow);
    m_previous->setShortcuts(QKeySequence::PreviousChild);
    m_listStart = m_menu->addSeparator();

    connect(m_menu, &QMenu::aboutToShow, this, &WindowMenu::listWindows);
    connect(m_area, &QMdiArea::subWindowActivated, this, &WindowMenu::updateCommands);
    // Comes last: it uses m_next and m_previous, which are null until their commands are added.
    updateCommands();
}

// The action starts with no text; SetTranslatedText supplies it, so that it follows a later
// language change.
QAction *WindowMenu::addCommand(const char *name, const char *caption,
                                void (QMdiArea::*command)()) {
    QAction *action = m_menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    SetTranslatedText(action, "WindowMenu", caption);
    connect(action, &QAction::triggered, m_area, command);
    m_commands << action;
    return action;
}

// Without a child window nothing is to be done; stepping needs two.
void WindowMenu::updateCommands() {
    const int windows = int(m_area->subWindowList().size());
    // m_commands holds the two stepping actions too, so they are set again below by their stricter
    // rule: one window enables Close but not Next.
    for (QAction *command : std::as_const(m_commands))
        command->setEnabled(windows > 0);
    m_next->setEnabled(windows > 1);
    m_previous->setEnabled(windows > 1);
}

// The open windows, in the order they were opened; the first nine with their
// number as access key.
void WindowMenu::listWindows() {
    updateCommands();
    // Deleting an action takes it out of the menu, so the loop walks a list taken beforehand.
    const QList<QAction *> present = m_menu->actions();
    for (QAction *action : present) {
        if (action->objectName() == QLatin1String(kWindowEntry))
            delete action;
    }
    const QList<QMdiSubWindow *> windows = m_area->subWindowList();
    m_listStart->setVisible(!windows.isEmpty());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *child = windows[i];
        const QString title = child->windowTitle();
        // The title goes in last, so a %1 inside it stays as it is.
        QAction *entry = m_menu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title)
                                                 : QStringLiteral("%1 %2").arg(i + 1).arg(title));
        entry->setObjectName(QLatin1String(kWindowEntry));
        entry->setCheckable(true);
        entry->setChecked(child == m_area->activeSubWindow());
        // The QPointer turns null when the child is destroyed, so an entry that outlives its
        // window does nothing.
        connect(entry, &QAction::triggered, m_area,
                [area = m_area, child = QPointer<QMdiSubWindow>(child)] {
                    if (child)
                        area->setActiveSubWindow(child);
                });
    }
}
