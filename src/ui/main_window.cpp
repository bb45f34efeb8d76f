#include "ui/main_window.h"

#include "app/app_state.h"
#include "app/backup_store.h"
#include "app/exchange_commands.h"
#include "app/file_commands.h"
#include "app/messages.h"
#include "app/radio_check.h"
#include "app/settings.h"
#include "app/upload_preview.h"
#include "link/comm_link.h"
#include "link/serial_trace.h"
#include "ui/about_dialog.h"
#include "ui/cable_test_dialog.h"
#include "ui/channel_list_operations.h"
#include "ui/channel_list_window.h"
#include "ui/child_window_keys.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/dtmf_dialog.h"
#include "ui/dialogs/memory_divide_dialog.h"
#include "ui/dump_window.h"
#include "ui/editors/channel_editor_window.h"
#include "ui/editors/home_editor_window.h"
#include "ui/editors/vfo_editor_window.h"
#include "ui/fonts.h"
#include "ui/form_window.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/port_menu.h"
#include "ui/printout.h"
#include "ui/translated_text.h"
#include "ui/twips.h"
#include "ui/window_fit.h"
#include "ui/window_menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <cstdio>

namespace {
constexpr int kBackupNoticeMs = 15000;
constexpr int kNoticeMs = 5000;
constexpr int kRefusalNoticeMs = 6000;
}  // namespace

MainWindow::MainWindow(AppState &state, Dialogs &dialogs, const SettingsLocation &settings,
                       QWidget *parent)
    : QMainWindow(parent),
      m_state(state),
      m_dialogs(dialogs),
      m_settings(settings),
      m_mdiArea(new QMdiArea(this)),
      m_actions(this),
      m_portMenu(new PortMenu(m_actions.radioMenu(), state, dialogs)),
      m_link(new CommLink(this)) {
    setObjectName(QStringLiteral("mdiMain"));
    updateTitle();
    // Application-wide, so the child windows and dialogs carry it too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/imlImageList/qx2480.png")));
    setCentralWidget(m_mdiArea);
    // A list opens taller than the area at the drawn sizes; the area scrolls
    // to whatever lies outside it.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    buildStatusBar();
    buildSerialTraceItem();
    buildCableTestItem();
    buildGoToChannelItem();
    new LanguageMenu(m_actions.viewMenu(), m_settings);
    connectCommands();
    ChannelListOperations::attachToMenu(findChild<QMenu *>(QStringLiteral("mnuEdit")), m_mdiArea);
    new WindowMenu(this, m_mdiArea);

    applySettings();
    m_state.DisableImageCommands();
    updateCommands();
    setEnabled(m_state.mainWindowEnabled());
}

// The child windows go after this window's own parts; what they tell the
// application state on their way out must not reach this half-gone window.
MainWindow::~MainWindow() {
    disconnect(&m_state, nullptr, this, nullptr);
    // A cell still open in a list commits as it closes.
    disconnect(&m_state.document(), nullptr, this, nullptr);
    for (QMdiSubWindow *child : m_mdiArea->subWindowList())
        disconnect(child, nullptr, this, nullptr);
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
    bind(Command::ExportChannels, &MainWindow::exportChannels);
    bind(Command::ImportChannels, &MainWindow::importChannels);
    bind(Command::OpenBackup, &MainWindow::openBackup);
    bind(Command::CompareWith, &MainWindow::compareWith);
    bind(Command::Print, &MainWindow::printImage);
    bind(Command::ExportPdf, &MainWindow::exportPdf);
    bind(Command::Exit, &MainWindow::close);
    bind(Command::MemoryVhf, [this] { showMemoryList(Band::Vhf); });
    bind(Command::MemoryUhf, [this] { showMemoryList(Band::Uhf); });
    bind(Command::VfoVhf, [this] { showVfoEditor(Band::Vhf); });
    bind(Command::VfoUhf, [this] { showVfoEditor(Band::Uhf); });
    bind(Command::HomeVhf, [this] { showHomeEditor(Band::Vhf); });
    bind(Command::HomeUhf, [this] { showHomeEditor(Band::Uhf); });
    bind(Command::Common, [this] {
        showSingle(ChildWindow::Common, [this] { return new CommonDialog(m_state, m_dialogs); });
    });
    bind(Command::Dtmf, [this] {
        showSingle(ChildWindow::Dtmf, [this] { return new DtmfDialog(m_state, m_dialogs); });
    });
    bind(Command::Divide, &MainWindow::showMemoryDivide);
    bind(Command::RadioGet, &MainWindow::download);
    bind(Command::RadioSend, &MainWindow::upload);
    bind(Command::HelpVersion, &MainWindow::showAbout);
    bind(Command::HelpHelp, &MainWindow::showHelp);
    bind(Command::Undo, [this] { m_state.document().undoStack()->undo(); });
    bind(Command::Redo, [this] { m_state.document().undoStack()->redo(); });
    connect(m_actions.debugAction(), &QAction::triggered, this, &MainWindow::showImageDump);

    connect(&m_state, &AppState::commandsChanged, this, &MainWindow::updateCommands);
    connect(&m_state, &AppState::mainWindowEnabledChanged, this, &QWidget::setEnabled);
    connect(&m_state, &AppState::mainWindowEnabledChanged, this, &MainWindow::updateCommands);
    connect(&m_state, &AppState::portChanged, this, &MainWindow::updatePortPanel);
    connect(&m_state.document(), &ImageDocument::descriptionChanged, this,
            &MainWindow::updateTitle);
}

void MainWindow::applySettings() {
    if (const QString note = UnusedSettingsFileNote(m_settings); !note.isEmpty())
        std::fprintf(stderr, "qx2480: %s\n", qPrintable(note));
    // Once the window shows: shown before, the message would lie over the
    // port panel instead of hiding it.
    if (const QString note = ReadBackupLimit(m_settings).note; !note.isEmpty())
        QTimer::singleShot(0, this,
                           [this, note] { statusBar()->showMessage(note, kBackupNoticeMs); });
    const MainSettings settings = ReadMainSettings(m_settings);
    QSize size = TwipsToPixels(QSize(settings.width, settings.height), this);
    if (!settings.sizeStored)
        size = size.expandedTo(roomForAList());
    resize(FitToScreen(size, smallestUsableSize(), this));
    m_state.document().setRememberedFilePath(settings.filePath);
    m_state.setPort(settings.port, settings.portName);
}

// Room for the whole menu bar, toolbar and status bar.
QSize MainWindow::smallestUsableSize() const {
    const QSize menus = menuBar()->sizeHint();
    const QSize tools = findChild<QToolBar *>(QStringLiteral("tlbToolbar"))->sizeHint();
    return QSize(qMax(menus.width(), tools.width()),
                 menus.height() + tools.height() + statusBar()->sizeHint().height())
        .expandedTo(minimumSizeHint());
}

// On the first start, a channel list shows every column without scrolling
// the area.
QSize MainWindow::roomForAList() const {
    const QSize list = ChannelListWindow::sizeForAllColumns(m_settings, Band::Vhf);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int areaFrame = 2 * m_mdiArea->frameWidth();
    const QSize tools = findChild<QToolBar *>(QStringLiteral("tlbToolbar"))->sizeHint();
    return {list.width() + areaFrame, menuBar()->sizeHint().height() + tools.height() +
                                          statusBar()->sizeHint().height() + areaFrame + titleBar +
                                          list.height()};
}

void MainWindow::writeSettings() {
    // A minimised or maximised window is remembered at its normal size, so
    // that the next start does not open as a sliver or cover the screen.
    const bool normal = !(isMinimized() || isMaximized());
    const QSize size = PixelsToTwips(normal ? this->size() : normalGeometry().size(), this);
    WriteMainSettings(m_settings, {m_state.portNumber(), size.width(), size.height(),
                                   m_state.document().rememberedFilePath(), m_state.portName()});
}

void MainWindow::updateCommands() {
    m_actions.updateEnabled(m_state);
    m_portMenu->setEnabled(m_state.isEnabled(Command::ComPort));
}

void MainWindow::updatePortPanel() {
    const QString port =
        m_state.portName().isEmpty() ? QString::number(m_state.portNumber()) : m_state.portName();
    m_portPanel->setText(tr("Comm = ") + port);
}

// "radio.eep[*] - QX-2480", or "Downloaded image[*] - QX-2480"; the mark
// shows while the image holds changes that no file holds.
void MainWindow::updateTitle() {
    const ImageDocument &document = m_state.document();
    const QString application = QStringLiteral("QX-2480");
    if (!document.imagePresent()) {
        setWindowTitle(application);
        setWindowFilePath(QString());
        return;
    }
    setWindowTitle(imageName() + QStringLiteral("[*] - ") + application);
    setWindowFilePath(document.sourceFile());
    setWindowModified(document.dataChanged());
}

QString MainWindow::imageName() const {
    const QString file = m_state.document().sourceFile();
    return file.isEmpty() ? tr("Downloaded image") : QFileInfo(file).fileName();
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

void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_actions.updateIcons(palette());
    // Every window the editor shows lies within this one.
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts(this);
        updateCommands();
        updateTitle();
        updatePortPanel();
        // The ranges in tooltips and the names for screen readers are made
        // as a window opens.
        if (!m_mdiArea->subWindowList().isEmpty())
            notify(tr("Some texts of open windows change when they are opened again."));
    }
    // A closing sub-window clears the main window's modified mark behind our
    // back; the document's flag is the one that counts.
    if (event->type() == QEvent::ModifiedChange && m_state.document().imagePresent() &&
        isWindowModified() != m_state.document().dataChanged())
        setWindowModified(m_state.document().dataChanged());
}

void MainWindow::openFile() {
    OpenImageFileCommand(m_state, m_dialogs);
}

void MainWindow::saveFile() {
    if (SaveImageFileCommand(m_state, m_dialogs))
        notify(tr("Saved %1").arg(FileInFolder(m_state.document().sourceFile())));
}

// What a command wrote, and where, for a few seconds.
void MainWindow::notify(const QString &text) {
    if (!text.isEmpty())
        statusBar()->showMessage(text, kNoticeMs);
}

ChannelListWindow *MainWindow::activeList() const {
    return qobject_cast<ChannelListWindow *>(m_mdiArea->activeSubWindow());
}

void MainWindow::exportChannels() {
    const ChannelListWindow *list = activeList();
    notify(ExportChannelsCommand(m_state, m_dialogs,
                                 list ? std::optional(list->band()) : std::nullopt));
}

// Rows without a channel number fill the band from the row selected in its
// list, or from channel 1.
void MainWindow::importChannels() {
    const ChannelListWindow *list = activeList();
    if (!list) {
        notify(ImportChannelsCommand(m_state, m_dialogs, std::nullopt));
        return;
    }
    const QModelIndex current = list->grid()->currentIndex();
    notify(ImportChannelsCommand(m_state, m_dialogs, list->band(),
                                 current.isValid() ? current.row() + 1 : 1));
}

void MainWindow::openBackup() {
    OpenBackupCommand(m_state, m_dialogs, BackupStore::defaultFolder());
}

void MainWindow::compareWith() {
    CompareWithCommand(m_state, m_dialogs, BackupStore::defaultFolder());
}

// Laid out anew for each page setup the preview asks for.
void MainWindow::printImage() {
    const QString title = imageName();
    const CloneImage &image = m_state.image();
    m_dialogs.printPreview(title, [&image, &title](QPagedPaintDevice &device) {
        PaintPrintout(image, title, device);
    });
}

void MainWindow::exportPdf() {
    const QString file = m_state.document().rememberedFilePath();
    const QString preset =
        file.isEmpty()
            ? QString()
            : QFileInfo(file).dir().filePath(QFileInfo(file).completeBaseName() + ".pdf");
    const QString path =
        m_dialogs.saveFileName({tr("Export as PDF"), tr("PDF File(*.pdf)"), preset,
                                FirstDialogFolder(m_state), QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    while (!WritePrintoutPdf(m_state.image(), imageName(), path)) {
        if (ShowMsg(m_dialogs, MsgFileWriteError, path) != Dialogs::Retry)
            return;
    }
    notify(tr("Saved the printout as %1").arg(FileInFolder(path)));
}

void MainWindow::download() {
    SerialTrace trace;
    startSerialTrace(trace);
    const TransferOutcome outcome =
        DownloadCommand(m_state, m_dialogs, *m_link,
                        transferGauges(GaugeDialog::Direction::Download), transferBackup());
    finishSerialTrace(trace);
    // A cancelled download shows no box; the bar says what became of it.
    if (outcome == TransferOutcome::Cancelled)
        notify(tr("Download cancelled; the image is unchanged."));
    activateWindow();
}

void MainWindow::upload() {
    SerialTrace trace;
    startSerialTrace(trace);
    const bool sent = UploadCommand(
        m_state, m_dialogs, *m_link, transferGauges(GaugeDialog::Direction::Upload),
        transferBackup(), [this](const CloneImage &image) { return previewUpload(image); });
    finishSerialTrace(trace);
    if (sent && OfferRadioCheck(m_dialogs))
        checkRadio(m_state.image());
    activateWindow();
}

// What the upload will change on the radio, with Upload and Cancel; without
// a download to compare with, the status bar says so and the upload goes on.
bool MainWindow::previewUpload(const CloneImage &image) {
    if (!UploadPreviewEnabled(m_settings))
        return true;
    const UploadPreview preview = PreviewUpload(image, BackupStore::defaultFolder());
    if (!preview.downloadTime)
        statusBar()->showMessage(preview.summary, kBackupNoticeMs);
    return ConfirmUpload(m_dialogs, preview);
}

void MainWindow::checkRadio(const CloneImage &sent) {
    SerialTrace trace;
    startSerialTrace(trace);
    RadioCheckCommand(m_state, m_dialogs, *m_link, sent,
                      transferGauges(GaugeDialog::Direction::Download), transferBackup());
    finishSerialTrace(trace);
}

// Radio > Test Cable..., with Download and Upload.
void MainWindow::buildCableTestItem() {
    QMenu *radio = m_actions.radioMenu();
    auto *item = new QAction(radio);
    SetTranslatedText(item, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Test &Cable..."));
    item->setObjectName(QStringLiteral("mnuRadioTestCable"));
    radio->insertAction(radio->findChild<QAction *>(QStringLiteral("mnuRadioBar1")), item);
    connect(item, &QAction::triggered, this, &MainWindow::testCable);
}

void MainWindow::testCable() {
    if (!m_cableTest)
        m_cableTest = new CableTestDialog(m_state, m_dialogs, *m_link, this);
    m_cableTest->show();
    m_cableTest->raise();
    m_cableTest->activateWindow();
}

// View > Go to Channel..., last in the menu: a channel of the active list,
// or of the one list open.
void MainWindow::buildGoToChannelItem() {
    QMenu *view = m_actions.viewMenu();
    view->addSeparator()->setObjectName(QStringLiteral("mnuViewBar1"));
    QAction *item = view->addAction(QString());
    SetTranslatedText(item, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "&Go to Channel..."));
    item->setObjectName(QStringLiteral("mnuViewGoTo"));
    item->setShortcut(Qt::CTRL | Qt::Key_G);
    connect(item, &QAction::triggered, this, &MainWindow::goToChannel);
}

void MainWindow::goToChannel() {
    ChannelListWindow *list = activeList();
    if (!list)
        list = channelList(Band::Vhf) ? channelList(Band::Vhf) : channelList(Band::Uhf);
    if (!list) {
        statusBar()->showMessage(tr("Go to Channel: open a channel list first."), kNoticeMs);
        return;
    }
    const QString name =
        m_dialogs.textInput(tr("Go to Channel"), tr("Channel number or PMS name:"), QString());
    if (name.trimmed().isEmpty())
        return;
    m_mdiArea->setActiveSubWindow(list);
    if (!list->goToChannel(name)) {
        m_dialogs.beep();
        statusBar()->showMessage(
            tr("The %1 list has no channel %2.").arg(list->windowTitle(), name.trimmed()),
            kNoticeMs);
    }
}

// A cell edited in place and refused: the beep the channel editor gives, and
// why on the status bar.
void MainWindow::noticeRefusal(const QString &reason) {
    m_dialogs.beep();
    if (!reason.isEmpty())
        statusBar()->showMessage(reason, kRefusalNoticeMs);
}

// A copy that cannot be kept shows on the status bar and never stops the
// transfer.
TransferBackup MainWindow::transferBackup() {
    return [this](const CloneImage &image, const QString &reason) {
        const QString failure = KeepTransferBackup(image, reason, m_settings);
        if (!failure.isEmpty())
            statusBar()->showMessage(failure, kBackupNoticeMs);
    };
}

// Radio > Serial trace, last in the menu. Switching it on asks where the
// trace goes (the last place, or the documents folder); each transfer then
// adds its bytes to that file.
void MainWindow::buildSerialTraceItem() {
    m_serialTrace = ReadTraceSettings(m_settings);
    QMenu *radio = m_actions.radioMenu();
    radio->addSeparator()->setObjectName(QStringLiteral("mnuRadioBar3"));
    m_serialTraceItem = radio->addAction(QString());
    SetTranslatedText(m_serialTraceItem, "MainWindow",
                      QT_TRANSLATE_NOOP("MainWindow", "Serial &trace"));
    m_serialTraceItem->setObjectName(QStringLiteral("mnuRadioSerialTrace"));
    m_serialTraceItem->setCheckable(true);
    m_serialTraceItem->setChecked(m_serialTrace.enabled);
    m_serialTraceItem->setStatusTip(m_serialTrace.path);
    connect(m_serialTraceItem, &QAction::triggered, this, &MainWindow::switchSerialTrace);
}

void MainWindow::switchSerialTrace(bool on) {
    if (on) {
        const QString path =
            m_dialogs.saveFileName({tr("Serial Trace"), tr("Text File(*.txt) (*.txt)"),
                                    m_serialTrace.path, QString(), QStringLiteral("txt")});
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
    WriteTraceSettings(m_settings, m_serialTrace);
}

// A trace file that cannot be opened now costs the trace, not the transfer.
void MainWindow::startSerialTrace(SerialTrace &trace) {
    if (m_serialTrace.enabled && trace.open(m_serialTrace.path, SerialTrace::Mode::Append))
        m_link->setTrace(&trace);
}

// A trace cut short (a full disk) shows on the status bar; the transfer's
// own result stands.
void MainWindow::finishSerialTrace(SerialTrace &trace) {
    m_link->setTrace(nullptr);
    trace.close();
    if (const QString failure = trace.failureText(); !failure.isEmpty())
        statusBar()->showMessage(failure, kBackupNoticeMs);
}

// Every transfer gets a fresh dialog, so it starts with a cleared bar.
GaugeFactory MainWindow::transferGauges(GaugeDialog::Direction direction) {
    return [this, direction] { return std::make_unique<GaugeDialog>(direction, *m_link, this); };
}

void MainWindow::showSingle(ChildWindow which, const std::function<QMdiSubWindow *()> &create) {
    // A closed window, waiting for its deferred deletion, is no longer open.
    QMdiSubWindow *window = qobject_cast<QMdiSubWindow *>(m_state.openWindow(which));
    if (!window) {
        window = create();
        if (!window)
            return;
        AddChildCloseKeys(window);
        // A form's refused entry says why where the user looks.
        if (auto *form = qobject_cast<FormWindow *>(window)) {
            connect(form, &FormWindow::refusalNoticed, this, [this](const QString &text) {
                statusBar()->showMessage(text, kRefusalNoticeMs);
            });
        }
        m_mdiArea->addSubWindow(window);
    }
    window->show();
    m_mdiArea->setActiveSubWindow(window);
    window->raise();
}

void MainWindow::showMemoryList(Band band) {
    showSingle(band == Band::Vhf ? ChildWindow::VhfList : ChildWindow::UhfList,
               [this, band]() -> QMdiSubWindow * {
                   if (!hasValidDivide())
                       return nullptr;
                   auto *list = new ChannelListWindow(m_state, band, m_settings);
                   new ChannelListOperations(m_state, m_dialogs, list);
                   connect(list, &ChannelListWindow::channelEditorRequested, this,
                           &MainWindow::showChannelEditor);
                   connect(list, &ChannelListWindow::cellRefused, this, &MainWindow::noticeRefusal);
                   return list;
               });
}

// The lists address channel records through the divide words, and the
// divide dialog moves records by them: an image from elsewhere whose words
// are not a real split is shown by neither.
bool MainWindow::hasValidDivide() {
    if (IsValidMemoryDivide(m_state.image()))
        return true;
    ShowInvalidDivideMsg(m_dialogs);
    return false;
}

void MainWindow::showMemoryDivide() {
    showSingle(ChildWindow::Divide, [this]() -> QMdiSubWindow * {
        if (!hasValidDivide())
            return nullptr;
        return new MemoryDivideDialog(m_state, m_dialogs);
    });
}

void MainWindow::showVfoEditor(Band band) {
    showSingle(band == Band::Vhf ? ChildWindow::VhfVfo : ChildWindow::UhfVfo,
               [this, band] { return new VfoEditorWindow(m_state, m_dialogs, band); });
}

void MainWindow::showHomeEditor(Band band) {
    showSingle(band == Band::Vhf ? ChildWindow::VhfHome : ChildWindow::UhfHome,
               [this, band] { return new HomeEditorWindow(m_state, m_dialogs, band); });
}

// The list follows the channel the editor steps to.
void MainWindow::showChannelEditor(Band band, int channel) {
    showSingle(band == Band::Vhf ? ChildWindow::VhfChannel : ChildWindow::UhfChannel, [this, band,
                                                                                       channel] {
        auto *editor = new ChannelEditorWindow(m_state, m_dialogs, band, channel);
        connect(editor, &ChannelEditorWindow::channelPicked, this, [this](Band picked, int shown) {
            if (ChannelListWindow *list = channelList(picked))
                list->showChannel(shown);
        });
        return editor;
    });
}

ChannelListWindow *MainWindow::channelList(Band band) const {
    const ChildWindow list = band == Band::Vhf ? ChildWindow::VhfList : ChildWindow::UhfList;
    return qobject_cast<ChannelListWindow *>(m_state.openWindow(list));
}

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
