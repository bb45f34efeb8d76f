#include "ui/child_window_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>

void AddChildCloseKeys(QMdiSubWindow *window) {
    QMenu *menu = window->systemMenu();
    if (!menu)
        return;
    // Close is the one command of the window menu with keys of its own.
    for (QAction *action : menu->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        if (keys.isEmpty())
            continue;
        for (const QKeySequence &key :
             {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            if (!keys.contains(key))
                keys.append(key);
        }
        action->setShortcuts(keys);
    }
}
