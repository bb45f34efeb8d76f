#include "ui/main_window.h"

#include "app/app_state.h"
#include "app/file_commands.h"
#include "app/messages.h"
#include "app/settings.h"
#include "link/comm_link.h"
#include "link/serial_trace.h"
#include "ui/about_dialog.h"
#include "ui/channel_list_window.h"
#include "ui/dump_window.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/port_menu.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

MainWindow::MainWindow(AppState &state, Dialogs &dialogs, const QString &settingsPath,
                       QWidget *parent)
    : QMainWindow(parent),
      m_state(state),
      m_dialogs(dialogs),
      m_settingsPath(settingsPath),
      m_mdiArea(new QMdiArea(this)),
      m_actions(this),
      m_portMenu(new PortMenu(m_actions.radioMenu(), state, dialogs)),
      m_link(new CommLink(this)) {
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(QStringLiteral("QX-2480"));
    // Application-wide, so the child windows and dialogs carry it too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/imlImageList/qx2480.png")));
    setCentralWidget(m_mdiArea);
    buildStatusBar();
    buildSerialTraceItem();
    connectCommands();

    applySettings();
    m_state.DisableImageCommands();
    updateCommands();
    setEnabled(m_state.mainWindowEnabled());
}

void MainWindow::buildStatusBar() {
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("staStatusBar"));
    bar->setFont(CourierNewFont());
    const auto panel = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    };
    m_portPanel = panel("staPanel1");
    m_datePanel = panel("staPanel2");
    m_timePanel = panel("staPanel3");
    bar->addWidget(m_portPanel, 1);
    bar->addPermanentWidget(m_datePanel);
    bar->addPermanentWidget(m_timePanel);

    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MainWindow::updateClock);
    clock->start(1000);
    updateClock();
}

void MainWindow::connectCommands() {
    const auto bind = [this](Command command, auto handler) {
        connect(m_actions.action(command), &QAction::triggered, this, handler);
    };
    bind(Command::FileOpen, &MainWindow::openFile);
    bind(Command::FileSave, &MainWindow::saveFile);
    bind(Command::Exit, &MainWindow::close);
    bind(Command::MemoryVhf, [this] { showMemoryList(Band::Vhf); });
    bind(Command::MemoryUhf, [this] { showMemoryList(Band::Uhf); });
    bind(Command::VfoVhf, [this] { showVfoEditor(Band::Vhf); });
    bind(Command::VfoUhf, [this] { showVfoEditor(Band::Uhf); });
    bind(Command::HomeVhf, [this] { showHomeEditor(Band::Vhf); });
    bind(Command::HomeUhf, [this] { showHomeEditor(Band::Uhf); });
    bind(Command::Common, &MainWindow::showCommonSettings);
    bind(Command::Dtmf, &MainWindow::showDtmfMemories);
    bind(Command::Divide, &MainWindow::showMemoryDivide);
    bind(Command::RadioGet, &MainWindow::download);
    bind(Command::RadioSend, &MainWindow::upload);
    bind(Command::HelpVersion, &MainWindow::showAbout);
    bind(Command::HelpHelp, &MainWindow::showHelp);
    connect(m_actions.debugAction(), &QAction::triggered, this, &MainWindow::showImageDump);

    connect(&m_state, &AppState::commandsChanged, this, &MainWindow::updateCommands);
    connect(&m_state, &AppState::mainWindowEnabledChanged, this, &QWidget::setEnabled);
    connect(&m_state, &AppState::portChanged, this, &MainWindow::updatePortPanel);
}

void MainWindow::applySettings() {
    const MainSettings settings = ReadMainSettings(m_settingsPath);
    resize(TwipsToPixels(QSize(settings.width, settings.height), this));
    m_state.setRememberedFilePath(settings.filePath);
    m_state.setPort(settings.port, settings.portName);
}

void MainWindow::writeSettings() {
    // A minimised or maximised window is remembered at its normal size, so
    // that the next start does not open as a sliver or cover the screen.
    const bool normal = !(isMinimized() || isMaximized());
    const QSize size = PixelsToTwips(normal ? this->size() : normalGeometry().size(), this);
    WriteMainSettings(m_settingsPath, {m_state.portNumber(), size.width(), size.height(),
                                       m_state.rememberedFilePath(), m_state.portName()});
}

void MainWindow::updateCommands() {
    m_actions.updateEnabled(m_state);
    m_portMenu->setEnabled(m_state.isEnabled(Command::ComPort));
}

void MainWindow::updatePortPanel() {
    const QString port =
        m_state.portName().isEmpty() ? QString::number(m_state.portNumber()) : m_state.portName();
    m_portPanel->setText(QStringLiteral("Comm = ") + port);
}

void MainWindow::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    m_datePanel->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    m_timePanel->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // A running transfer holds the port and the image until its own dialog
    // ends it; quitting under it would leave both half done.
    if (!m_state.mainWindowEnabled() || !ConfirmQuit(m_state, m_dialogs)) {
        event->ignore();
        return;
    }
    m_mdiArea->closeAllSubWindows();
    if (!m_mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    writeSettings();
    event->accept();
}

void MainWindow::openFile() {
    OpenImageFileCommand(m_state, m_dialogs);
}

void MainWindow::saveFile() {
    SaveImageFileCommand(m_state, m_dialogs);
}

void MainWindow::download() {
    SerialTrace trace;
    startSerialTrace(trace);
    DownloadCommand(m_state, m_dialogs, *m_link, transferGauges(GaugeDialog::Direction::Download));
    m_link->setTrace(nullptr);
    activateWindow();
}

void MainWindow::upload() {
    SerialTrace trace;
    startSerialTrace(trace);
    UploadCommand(m_state, m_dialogs, *m_link, transferGauges(GaugeDialog::Direction::Upload));
    m_link->setTrace(nullptr);
    activateWindow();
}

// Radio > Serial trace, last in the menu. Switching it on asks where the
// trace goes (the last place, or the documents folder); each transfer then
// adds its bytes to that file.
void MainWindow::buildSerialTraceItem() {
    m_serialTrace = ReadTraceSettings(m_settingsPath);
    QMenu *radio = m_actions.radioMenu();
    radio->addSeparator()->setObjectName(QStringLiteral("mnuRadioBar3"));
    m_serialTraceItem = radio->addAction(QStringLiteral("Serial &trace"));
    m_serialTraceItem->setObjectName(QStringLiteral("mnuRadioSerialTrace"));
    m_serialTraceItem->setCheckable(true);
    m_serialTraceItem->setChecked(m_serialTrace.enabled);
    m_serialTraceItem->setStatusTip(m_serialTrace.path);
    connect(m_serialTraceItem, &QAction::triggered, this, &MainWindow::switchSerialTrace);
}

void MainWindow::switchSerialTrace(bool on) {
    if (on) {
        const QString path = m_dialogs.saveFileName({QStringLiteral("Serial Trace"),
                                                     QStringLiteral("Text File(*.txt) (*.txt)"),
                                                     m_serialTrace.path, QString()});
        SerialTrace probe;
        if (path.isEmpty() || !probe.open(path, SerialTrace::Mode::Append)) {
            if (!path.isEmpty())
                ShowMsg(m_dialogs, MsgFileWriteError, path);
            m_serialTraceItem->setChecked(false);
            return;
        }
        m_serialTrace.path = path;
        m_serialTraceItem->setStatusTip(path);
    }
    m_serialTrace.enabled = on;
    WriteTraceSettings(m_settingsPath, m_serialTrace);
}

// A trace file that cannot be opened now costs the trace, not the transfer.
void MainWindow::startSerialTrace(SerialTrace &trace) {
    if (m_serialTrace.enabled && trace.open(m_serialTrace.path, SerialTrace::Mode::Append))
        m_link->setTrace(&trace);
}

// Every transfer gets a fresh dialog, so it starts with a cleared bar.
GaugeFactory MainWindow::transferGauges(GaugeDialog::Direction direction) {
    return [this, direction] { return std::make_unique<GaugeDialog>(direction, *m_link, this); };
}

// The View commands' windows arrive with the channel lists, the editors and
// the settings dialogs; each opens its window here, or brings it to the front.
void MainWindow::showMemoryList(Band band) {
    QPointer<ChannelListWindow> &list = band == Band::Vhf ? m_vhfList : m_uhfList;
    if (!list) {
        // A list addresses channel records through the divide words: an image
        // from elsewhere whose words are not a real split is not shown at all.
        if (!IsValidMemoryDivide(m_state.image())) {
            ShowInvalidDivideMsg(m_dialogs);
            return;
        }
        list = new ChannelListWindow(m_state, band, m_settingsPath);
        m_mdiArea->addSubWindow(list);
    }
    list->show();
    m_mdiArea->setActiveSubWindow(list);
    list->raise();
}

ChannelListWindow *MainWindow::channelList(Band band) const {
    return band == Band::Vhf ? m_vhfList : m_uhfList;
}
void MainWindow::showVfoEditor(Band) {}
void MainWindow::showHomeEditor(Band) {}
void MainWindow::showCommonSettings() {}
void MainWindow::showDtmfMemories() {}
void MainWindow::showMemoryDivide() {}

void MainWindow::showAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::showHelp() {
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->showFirstTopic();
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void MainWindow::showImageDump() {
    if (!m_dump)
        m_dump = new DumpWindow(m_state.image(), this);
    m_dump->show();
    m_dump->raise();
    m_dump->activateWindow();
}
