#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class AppState;
class Dialogs;
class QAction;
class QActionGroup;
class QMenu;

// The serial port items of the Radio menu: COM1..COM4, then the ports the
// system reports (USB adapters and the like, listed anew each time the menu
// opens), then "Other Port..." for a device typed by name, which names that
// device once chosen. They are one exclusive choice whose mark always sits on
// the item of the port in use.
class PortMenu : public QObject {
    Q_OBJECT
public:
    struct SystemPort {
        QString name;  // as the serial port accepts it: "ttyUSB0", "COM7"
        QString description;
    };
    using PortLister = std::function<QList<SystemPort>()>;

    PortMenu(QMenu *radioMenu, AppState &state, Dialogs &dialogs);

    // Where the system's ports come from; the real serial port list by default.
    void setPortLister(PortLister lister) { m_lister = std::move(lister); }
    void setEnabled(bool enabled);

private:
    void refreshSystemPorts();
    void updateCheckMark();
    QAction *checkedItem() const;
    void chooseOtherPort();
    QAction *addPortItem(const QString &caption, const char *name);

    QMenu *m_menu;
    AppState &m_state;
    Dialogs &m_dialogs;
    PortLister m_lister;
    QActionGroup *m_group;
    QList<QAction *> m_comItems;
    QList<QAction *> m_systemItems;
    QAction *m_otherItem = nullptr;
};
