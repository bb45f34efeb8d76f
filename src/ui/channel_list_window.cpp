#include "ui/channel_list_window.h"

#include "app/app_state.h"
#include "app/channel_list_model.h"
#include "app/settings.h"
#include "image/record_codec.h"
#include "ui/fonts.h"
#include "ui/twips.h"
#include "ui/window_fit.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QTableView>

#include <array>

namespace {
constexpr std::array<int, ChannelListModel::kColumns> kColumnTwips = {
    600, 1000, 1000, 1000, 800, 800, 800, 800, 800, 800, 800};
// The widest text each column can show; a column never gets narrower than
// it, so a font wider than the one the widths were drawn for cuts nothing.
const std::array<const char *, ChannelListModel::kColumns> kWidestTexts = {
    "PMS5H", "WWWWWW", "999.9950", "999.9950", "12.5kHz", "ENC+DEC",
    "254.1", "754",    "HIGH",     "Skip",     "9600bps"};

// Greys Masked and Open rows with a colour of the grid's own palette, so the
// rows stay readable whatever colour scheme the desktop uses.
class StatusColours : public QIdentityProxyModel {
public:
    StatusColours(QWidget *view, QObject *parent) : QIdentityProxyModel(parent), m_view(view) {}

    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::ForegroundRole)
            return QIdentityProxyModel::data(index, role);
        const int status =
            QIdentityProxyModel::data(index, ChannelListModel::ChannelStatusRole).toInt();
        const QPalette palette = m_view->palette();
        return status == ChannelStatus::Used ? palette.brush(QPalette::WindowText)
                                             : palette.brush(QPalette::PlaceholderText);
    }

private:
    QWidget *m_view;
};
}  // namespace

ChannelListWindow::ChannelListWindow(AppState &state, Band band, const SettingsLocation &settings,
                                     QWidget *parent)
    : QMdiSubWindow(parent),
      m_band(band),
      m_registration(state, band == Band::Vhf ? ChildWindow::VhfList : ChildWindow::UhfList),
      m_settings(settings),
      m_model(new ChannelListModel(state.document(), band, this)),
      m_grid(new QTableView(this)) {
    const bool vhf = band == Band::Vhf;
    setObjectName(vhf ? QStringLiteral("frmVHF") : QStringLiteral("frmUHF"));
    setWindowTitle(vhf ? QStringLiteral("VHF") : QStringLiteral("UHF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(CourierNewFont());

    const WindowSize size = ReadListSize(m_settings, band);
    resize(TwipsToPixels(QSize(size.width, size.height), this));
    setupGrid();
    setWidget(m_grid);
}

void ChannelListWindow::showEvent(QShowEvent *event) {
    // Only inside the area does the window have its title bar, and so its
    // true smallest size: the stored size is fitted when it first shows.
    if (!m_sizeFitted) {
        m_sizeFitted = true;
        resize(FitToScreen(size(), minimumSizeHint(), this));
    }
    QMdiSubWindow::showEvent(event);
}

void ChannelListWindow::setupGrid() {
    m_grid->setObjectName(m_band == Band::Vhf ? QStringLiteral("msgVHF")
                                              : QStringLiteral("msgUHF"));
    auto *colours = new StatusColours(m_grid, m_grid);
    colours->setSourceModel(m_model);
    m_grid->setModel(colours);
    m_grid->setFont(CourierNewFont());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int cellMargins =
        2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
    for (size_t column = 0; column < kColumnTwips.size(); ++column) {
        const int textWidth =
            m_grid->fontMetrics().horizontalAdvance(QLatin1String(kWidestTexts[column]));
        m_grid->setColumnWidth(int(column), qMax(TwipsToPixels(kColumnTwips[column], logicalDpiX()),
                                                 textWidth + cellMargins));
    }
    m_grid->setCurrentIndex(m_grid->model()->index(0, 0));
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { requestEditor(index.row()); });
}

void ChannelListWindow::RefreshChannelRow(int channel) {
    m_model->RefreshChannelRow(channel);
}

void ChannelListWindow::requestEditor(int row) {
    if (row >= 0)
        emit channelEditorRequested(m_band, m_model->channelAt(row));
}

bool ChannelListWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            requestEditor(m_grid->currentIndex().row());
            return true;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void ChannelListWindow::resizeEvent(QResizeEvent *event) {
    QMdiSubWindow::resizeEvent(event);
    // A sub-window has no normal geometry of its own to ask for at closing.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        m_normalSize = event->size();
    // A window squeezed below its own frame leaves the grid empty, never of
    // negative size.
    if (m_grid->width() < 0 || m_grid->height() < 0)
        m_grid->resize(m_grid->size().expandedTo(QSize(0, 0)));
}

void ChannelListWindow::closeEvent(QCloseEvent *event) {
    m_registration.release();
    // A minimised or maximised list is remembered at its normal size.
    const QSize twips = PixelsToTwips(m_normalSize, this);
    WriteListSize(m_settings, m_band, {twips.width(), twips.height()});
    QMdiSubWindow::closeEvent(event);
}
