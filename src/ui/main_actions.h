#pragma once

#include "app/app_state.h"

#include <QHash>

class QAction;
class QMainWindow;
class QMenu;
class QPalette;

// The main window's menus and toolbar. Every command has one action, shared
// by its menu item and its toolbar button, so a click on either runs the
// same handler. Toolbar buttons carry their keys ("tlbkeyFileOpen") as
// object names; menu items carry their menu names ("mnuFileOpen").
class MainActions {
public:
    explicit MainActions(QMainWindow *window);

    QAction *action(Command command) const { return m_actions.value(command); }
    QMenu *viewMenu() const { return m_viewMenu; }
    QMenu *radioMenu() const { return m_radioMenu; }
    // The hidden, disabled command that opens the image dump.
    QAction *debugAction() const { return m_debug; }

    void updateEnabled(const AppState &state);
    // The toolbar icons for the palette in use; a dark one gets light halos.
    void updateIcons(const QPalette &palette);

private:
    void buildMenus(QMainWindow *window);
    void buildToolbar(QMainWindow *window);
    void add(QMenu *menu, Command command);

    QHash<Command, QAction *> m_actions;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_radioMenu = nullptr;
    QAction *m_debug = nullptr;
};
