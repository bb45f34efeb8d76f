/*
 * Keeps the Radio menu's port items in step with the port held by the application state. Clicking
 * an item changes the state, and the state's change signal then moves the mark, so the mark is
 * always worked out from the state. Opening the menu discards the system items and builds them
 * again.
 */
#include "ui/port_menu.h"

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/missing_port.h"
#include "link/port_device.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSerialPortInfo>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortMenu)
};

constexpr int kComItems = 4;

// Asks the system on every call, so adapters plugged in since the last one are seen.
QList<PortMenu::SystemPort> systemSerialPorts() {
    QList<PortMenu::SystemPort> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.description()});
    return ports;
}
}  // namespace

PortMenu::PortMenu(QMenu *radioMenu, AppState &state, Dialogs &dialogs)
    : QObject(radioMenu),
      m_menu(radioMenu),
      m_state(state),
      m_dialogs(dialogs),
      m_lister(systemSerialPorts),
      m_group(new QActionGroup(this)) {
    // One choice among all the items, drawn with a radio mark where the
    // style has one.
    m_group->setExclusive(true);
    for (int number = 1; number <= kComItems; ++number) {
        QAction *item = addPortItem(QStringLiteral("COM&%1").arg(number), "mnuRadioComPort");
        item->setProperty("index", number);
        connect(item, &QAction::triggered, this, [this, number] { m_state.setPort(number); });
        m_comItems.append(item);
    }
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuRadioBar2"));
    m_otherItem = addPortItem(Texts::tr("&Other Port..."), "mnuRadioOtherPort");
    connect(m_otherItem, &QAction::triggered, this, &PortMenu::chooseOtherPort);

    // The lister first runs when the menu opens, so one set after construction still takes effect
    // in time. Until then a named port has no item of its own and the mark sits on Other Port.
    connect(m_menu, &QMenu::aboutToShow, this, &PortMenu::refreshSystemPorts);
    connect(&m_state, &AppState::portChanged, this, &PortMenu::updateCheckMark);
    updateCheckMark();
}

void PortMenu::setEnabled(bool enabled) {
    m_group->setEnabled(enabled);
}

// Once m_otherItem exists, new items go in just above it, which puts system ports between the
// separator and Other Port.
QAction *PortMenu::addPortItem(const QString &caption, const char *name) {
    auto *item = new QAction(caption, m_menu);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    m_group->addAction(item);
    m_menu->insertAction(m_otherItem, item);  // appends while m_otherItem is null
    return item;
}

void PortMenu::refreshSystemPorts() {
    // Deleting an action also takes it out of the menu and the group; the list is cleared next so
    // that no dangling pointers remain.
    qDeleteAll(m_systemItems);
    m_systemItems.clear();
    for (const SystemPort &port : m_lister()) {
        // Names with a nonzero COM number get no item here.
        if (ComPortNumber(port.name) != 0)
            continue;
        const QString caption = port.description.isEmpty()
                                    ? port.name
                                    : QStringLiteral("%1 (%2)").arg(port.name, port.description);
        QAction *item = addPortItem(caption, "mnuRadioSystemPort");
        // The bare name is kept for checkedItem() to compare, since the caption may also carry the
        // description.
        item->setData(port.name);
        // The name is captured by value because the loop's port is gone by the time of a click.
        // The port number is passed on unchanged.
        connect(item, &QAction::triggered, this,
                [this, name = port.name] { m_state.setPort(m_state.portNumber(), name); });
        m_systemItems.append(item);
    }
    // The marked item may have just been deleted, so the mark is set again.
    updateCheckMark();
}

void PortMenu::updateCheckMark() {
    QAction *item = checkedItem();
    // The exclusive group unchecks the previous item. This emits toggled, not triggered, so no
    // port gets set from here.
    item->setChecked(true);
    m_otherItem->setText(item == m_otherItem
                             ? Texts::tr("&Other Port (%1)...").arg(m_state.portName())
                             : Texts::tr("&Other Port..."));
}

// A port name takes precedence over the number, and a name without an item falls to Other Port.
// Number 2 gives index 1, COM2; numbers outside 1 to 4, such as 0 or 5, fall back to COM1.
QAction *PortMenu::checkedItem() const {
    const QString name = m_state.portName();
    if (name.isEmpty())
        return m_comItems.value(m_state.portNumber() - 1, m_comItems.first());
    for (QAction *item : m_systemItems) {
        if (item->data().toString() == name)
            return item;
    }
    return m_otherItem;
}

void PortMenu::chooseOtherPort() {
    const QString name = ChoosePortFromList(m_state, m_dialogs);
    if (name.isEmpty())
        updateCheckMark();  // the click moved the mark; cancelling puts it back
    else
        SetPortByName(m_state, name);
}
