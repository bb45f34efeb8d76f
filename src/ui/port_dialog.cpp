/*
 * Lets the user settle on one serial port name, by row, by typing or by watching which port
 * appears. A refresh fills the tree from the port lister, and row numbers then index the same
 * stored list. The device text field alone holds the answer, so rows and the cable search both
 * write their choice into it. The search is a small state machine: one button click asks for
 * unplugging, the next records the remaining ports, and a timer then compares new listings with
 * that record.
 */
#include "ui/port_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortDialog)
};

constexpr int kLookIntervalMs = 500;
// 120 looks at 500 ms each make 60 seconds.
constexpr int kMaxLooks = 120;  // a minute for the cable to show up

QSet<QString> namesOf(const QList<SerialPortDetails> &ports) {
    QSet<QString> names;
    for (const SerialPortDetails &port : ports)
        names.insert(port.name);
    return names;
}

// Avoids naming the maker twice: "USB Bridge" by "Maker" gives "USB Bridge (Maker)", while "Maker
// USB Bridge" stays as it is. With both fields empty the result is empty.
QString productAndMaker(const SerialPortDetails &port) {
    if (port.manufacturer.isEmpty() || port.description.contains(port.manufacturer))
        return port.description;
    if (port.description.isEmpty())
        return port.manufacturer;
    return port.description + QStringLiteral(" (") + port.manufacturer + QLatin1Char(')');
}
}  // namespace

PortDialog::PortDialog(const Dialogs::PortRequest &request, QWidget *parent)
    : QDialog(parent),
      m_listPorts(request.listPorts),
      m_list(new QTreeWidget(this)),
      m_advice(new QLabel(this)),
      m_device(new QLineEdit(request.preset, this)),
      m_findStatus(new QLabel(this)),
      m_find(new QPushButton(Texts::tr("&Find my cable"), this)),
      m_findTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("frmPorts"));
    setWindowTitle(request.title);
    auto *layout = new QVBoxLayout(this);

    m_list->setObjectName(QStringLiteral("lstPorts"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {Texts::tr("Port"), Texts::tr("Adapter"), Texts::tr("USB id"), Texts::tr("Serial number")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list);
    m_advice->setObjectName(QStringLiteral("lblAdvice"));
    m_advice->setWordWrap(true);
    layout->addWidget(m_advice);

    auto *label = new QLabel(request.label, this);
    label->setBuddy(m_device);
    layout->addWidget(label);
    m_device->setObjectName(QStringLiteral("txtDevice"));
    layout->addWidget(m_device);

    m_findStatus->setObjectName(QStringLiteral("lblFindCable"));
    m_findStatus->setWordWrap(true);
    layout->addWidget(m_findStatus);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_find->setObjectName(QStringLiteral("cmdFindCable"));
    // Without auto-default, Enter still goes to OK while this button has the focus.
    m_find->setAutoDefault(false);
    buttons->addButton(m_find, QDialogButtonBox::ActionRole);
    auto *refreshButton = buttons->addButton(Texts::tr("&Refresh"), QDialogButtonBox::ResetRole);
    refreshButton->setObjectName(QStringLiteral("cmdRefresh"));
    refreshButton->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);

    m_findTimer->setObjectName(QStringLiteral("tmrFindCable"));
    m_findTimer->setInterval(kLookIntervalMs);
    connect(m_findTimer, &QTimer::timeout, this, &PortDialog::lookForNewPort);
    connect(m_find, &QPushButton::clicked, this, &PortDialog::findCable);
    // The lambda drops the signal's bool, so refresh runs with its empty default and leaves no row
    // chosen.
    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &PortDialog::choose);
    // Selects the preset's row if it is listed; the text field already holds the preset either
    // way.
    refresh(request.preset);
    // Typing a name is as common as picking a row.
    m_device->setFocus();
}

QString PortDialog::device() const {
    return m_device->text().trimmed();
}

// The row of `select` becomes the chosen one, if the port is listed; the
// typed name stays as it is.
void PortDialog::refresh(const QString &select) {
    m_ports = m_listPorts ? m_listPorts() : QList<SerialPortDetails>();
    QTreeWidgetItem *chosen = nullptr;
    {
        // Clearing and reselecting would otherwise signal a row change and let choose() overwrite
        // the typed name.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (const SerialPortDetails &port : std::as_const(m_ports)) {
            auto *item = new QTreeWidgetItem(
                m_list, {port.name, productAndMaker(port), UsbIdText(port), port.serialNumber});
            // Either the name or the location may match; if several ports match, the last one
            // wins.
            if (!select.isEmpty() && (port.name == select || port.location == select))
                chosen = item;
        }
        // A null item clears the selection.
        m_list->setCurrentItem(chosen);
    }
    showAdvice();
}

// Rows are added in the order of m_ports, so a row number is also a list index; sorting the tree
// would break that. With no current row the index is -1 and the result is null. The pointer is
// good only until the next refresh replaces the list.
const SerialPortDetails *PortDialog::currentPort() const {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    return row >= 0 && row < m_ports.size() ? &m_ports[row] : nullptr;
}

// The chosen row's chip advice shows below the list.
void PortDialog::showAdvice() {
    const SerialPortDetails *port = currentPort();
    m_advice->setText(port ? AdapterAdvice(*port) : QString());
}

// A row the user chooses names its port.
void PortDialog::choose() {
    // When no row is current, the text stays.
    if (const SerialPortDetails *port = currentPort())
        m_device->setText(port->name);
    showAdvice();
}

void PortDialog::findCable() {
    switch (m_finding) {
        case Finding::No:
        // A click while waiting for the plug drops that wait and starts again from the first step.
        case Finding::Plugging:
            m_findTimer->stop();
            m_finding = Finding::Unplugging;
            m_findStatus->setText(
                Texts::tr("Unplug the clone cable's USB plug from this computer, then "
                          "click Next."));
            m_find->setText(Texts::tr("&Next"));
            return;
        case Finding::Unplugging:
            // The list must be read anew here: an older one could still hold the cable's port,
            // which would then count as known and never be found.
            refresh();
            m_unplugged = namesOf(m_ports);
            m_finding = Finding::Plugging;
            m_looks = 0;
            m_findStatus->setText(
                Texts::tr("Now plug the cable in again. Waiting for its port..."));
            m_find->setText(Texts::tr("&Find my cable"));
            m_findTimer->start();
            return;
    }
}

// Runs on each timer tick, the first one an interval after the wait begins. It reads its own
// listing and leaves the tree alone until something new appears, so a row chosen meanwhile is not
// lost every half second.
void PortDialog::lookForNewPort() {
    const QList<SerialPortDetails> ports = m_listPorts ? m_listPorts() : QList<SerialPortDetails>();
    for (const SerialPortDetails &port : ports) {
        // With "ttyUSB0" recorded and "ttyUSB0" and "ttyUSB1" listed, the first is skipped and the
        // second is taken as the cable.
        if (m_unplugged.contains(port.name))
            continue;
        refresh(port.name);
        // The refresh selects the row with signals blocked, so the name has to be written here.
        m_device->setText(port.name);
        const QString adapter = AdapterText(port);
        endFinding(
            Texts::tr("Found the cable on %1%2.")
                .arg(port.name, adapter.isEmpty() ? QString() : QStringLiteral(": ") + adapter));
        return;
    }
    // Counted only when a look finds nothing new; the 120th such look gives up.
    if (++m_looks >= kMaxLooks)
        endFinding(
            Texts::tr("No new port appeared. Is the cable's driver installed? Try "
                      "another USB socket, then Find my cable again."));
}

// Shared end of success and timeout. The next click on the button starts a new search, and its
// caption was already put back when the wait began.
void PortDialog::endFinding(const QString &text) {
    m_findTimer->stop();
    m_finding = Finding::No;
    m_findStatus->setText(text);
}
