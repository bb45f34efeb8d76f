#include "ui/channel_list_window.h"

#include "app/app_state.h"
#include "app/channel_list_model.h"
#include "app/settings.h"
#include "freq/frequency_text.h"
#include "image/record_codec.h"
#include "schema/record_fields.h"
#include "text/channel_row.h"
#include "text/code_texts.h"
#include "text/record_field_text.h"
#include "ui/channel_cell_editing.h"
#include "ui/channel_filter.h"
#include "ui/column_descriptions.h"
#include "ui/fonts.h"
#include "ui/translated_text.h"
#include "ui/twips.h"
#include "ui/window_fit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kLabelTwips = 600;

// The widest text a column can show, in the grid's font: six wide letters
// for a tag, the largest frequency a 32-bit field holds (a split's Shift
// shows its Tx frequency), else the widest word of any code the field's
// byte holds, "?255" included. A column never gets narrower than it, so no
// value and no wider font is ever cut.
int widestText(const RecordFieldSpec &field, const QFontMetrics &metrics) {
    switch (field.text) {
        case FieldText::Tag:
            return metrics.horizontalAdvance(QStringLiteral("WWWWWW"));
        case FieldText::Frequency:
        case FieldText::Offset:
        case FieldText::Direction:
            return metrics.horizontalAdvance(FormatFrequency(0xFFFFFFFFLL));
        default:
            break;
    }
    int widest = 0;
    for (int code = 0; code <= 0xFF; ++code)
        widest = qMax(widest, metrics.horizontalAdvance(RecordFieldText(field, code)));
    return widest;
}

// Masked and Open rows are greyed with a colour of the grid's own palette,
// so the rows stay readable whatever colour scheme the desktop uses. Both
// colours come from the active group: while a transfer disables the window
// the disabled group would turn Used rows grey and the others dark.
class StatusColours : public QIdentityProxyModel {
public:
    StatusColours(QWidget *view, QObject *parent) : QIdentityProxyModel(parent), m_view(view) {}

    QVariant data(const QModelIndex &index, int role) const override {
        if (role == Qt::AccessibleTextRole)
            return spokenText(index);
        if (role == Qt::AccessibleDescriptionRole)
            return describedColumn(index.column());
        if (role != Qt::ForegroundRole)
            return QIdentityProxyModel::data(index, role);
        const ChannelStatusCode status = statusOf(index);
        const QPalette &palette = m_view->palette();
        return palette.brush(QPalette::Active, status == ChannelStatusCode::Used
                                                   ? QPalette::WindowText
                                                   : QPalette::PlaceholderText);
    }

    // A title is short; a screen reader hears what the column holds too. The
    // labels, the vertical header, are the "Ch" column.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::AccessibleDescriptionRole)
            return QIdentityProxyModel::headerData(section, orientation, role);
        return orientation == Qt::Horizontal ? describedColumn(section)
                                             : ColumnDescription(ChannelListTitles().first());
    }

    // Whether a cell takes an edit is the cell editor's to say, as its
    // channel editor would.
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return QIdentityProxyModel::flags(index) | Qt::ItemIsEditable;
    }

private:
    ChannelStatusCode statusOf(const QModelIndex &index) const {
        return ChannelStatusCode(
            QIdentityProxyModel::data(index, ChannelListModel::ChannelStatusRole).toInt());
    }

    // What the grey of a channel not in use says to a screen reader: an Open
    // channel shows only dashes, a Masked one keeps its values.
    QString spokenText(const QModelIndex &index) const {
        const ChannelStatusCode status = statusOf(index);
        const QString shown =
            QIdentityProxyModel::data(index, Qt::DisplayRole).toString().trimmed();
        const QString word = ShownCodeText(ChannelStatusText(int(status)));
        if (status == ChannelStatusCode::Open)
            return word;
        if (status == ChannelStatusCode::Masked)
            return QStringLiteral("%1 (%2)").arg(shown, word);
        return shown;
    }

    static QString describedColumn(int column) {
        return ColumnDescription(ChannelListTitles().value(column + 1));
    }

    QWidget *m_view;
};

// The labels' width and each column's: as drawn, or as their widest text
// needs with a little room on both sides, in the grid's font.
struct ColumnWidths {
    int labels;
    QList<int> columns;
};

ColumnWidths columnWidths(const QTableView &grid) {
    const QFontMetrics metrics = grid.fontMetrics();
    const int cellMargins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2 +
                            metrics.horizontalAdvance(QLatin1Char(' '));
    const auto width = [&](int twips, int widest) {
        return qMax(TwipsToPixels(twips, grid.logicalDpiX()), widest + cellMargins);
    };
    ColumnWidths widths{width(kLabelTwips, metrics.horizontalAdvance(QStringLiteral("PMS5H"))), {}};
    for (const RecordFieldSpec *field : ListColumnFields())
        widths.columns << width(field->list.twips, widestText(*field, metrics));
    return widths;
}

// The outer width of a list window whose grid shows the labels and every
// column beside its vertical scroll bar.
int widthForAllColumns(const QTableView &grid, const ColumnWidths &widths, int labels) {
    int width = labels + 2 * grid.frameWidth() +
                grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid) +
                2 * grid.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &grid);
    for (int column : widths.columns)
        width += column;
    return width;
}

// The corner over the labels is a button of the view's own; it is drawn as
// one more header section, with its title.
class CornerTitle : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *corner = qobject_cast<QAbstractButton *>(watched);
        if (!corner || event->type() != QEvent::Paint)
            return false;
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.state = corner->isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
        if (corner->isActiveWindow())
            option.state |= QStyle::State_Active;
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = corner->text();
        option.textAlignment = Qt::AlignCenter;
        QStylePainter(corner).drawControl(QStyle::CE_Header, option);
        return true;
    }
};
}  // namespace

ChannelListWindow::ChannelListWindow(AppState &state, Band band, const SettingsLocation &settings,
                                     QWidget *parent)
    : QMdiSubWindow(parent),
      m_band(band),
      m_registration(state, band == Band::Vhf ? ChildWindow::VhfList : ChildWindow::UhfList, this),
      m_settings(settings),
      m_document(state.document()),
      m_model(new ChannelListModel(state.document(), band, this)),
      m_grid(new QTableView(this)) {
    const bool vhf = band == Band::Vhf;
    setObjectName(vhf ? QStringLiteral("frmVHF") : QStringLiteral("frmUHF"));
    setWindowTitle(vhf ? QStringLiteral("VHF") : QStringLiteral("UHF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(CourierNewFont());

    const WindowSize size = ReadListSize(m_settings, band);
    m_sizeStored = size.stored;
    resize(TwipsToPixels(QSize(size.width, size.height), this));
    setupGrid();
    setWidget(withFilterBox());
}

QWidget *ChannelListWindow::withFilterBox() {
    auto *client = new QWidget(this);
    m_filter = new ChannelFilter(m_grid, client);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_filter->box());
    layout->addWidget(m_grid);
    setFocusProxy(m_grid);
    return client;
}

void ChannelListWindow::showEvent(QShowEvent *event) {
    // Only inside the area does the window have its title bar, and so its
    // true smallest size: the stored size is fitted when it first shows.
    if (!m_sizeFitted) {
        m_sizeFitted = true;
        resize(FitToScreen(firstSize(), minimumSizeHint(), this));
    }
    QMdiSubWindow::showEvent(event);
}

// Until the user gives the list a size, it opens wide enough to show every
// column, as far as the area has room.
QSize ChannelListWindow::firstSize() const {
    if (m_sizeStored)
        return size();
    const ColumnWidths widths = columnWidths(*m_grid);
    int width = widthForAllColumns(
        *m_grid, widths, qMax(widths.labels, m_grid->verticalHeader()->sizeHint().width()));
    if (const QMdiArea *area = mdiArea())
        width = qMin(width, area->viewport()->width());
    return {qMax(width, this->width()), height()};
}

void ChannelListWindow::setupGrid() {
    m_grid->setObjectName(m_band == Band::Vhf ? QStringLiteral("msgVHF")
                                              : QStringLiteral("msgUHF"));
    SetTranslatedText(m_grid, "ChannelListWindow",
                      m_band == Band::Vhf ? QT_TRANSLATE_NOOP("ChannelListWindow", "VHF channels")
                                          : QT_TRANSLATE_NOOP("ChannelListWindow", "UHF channels"),
                      TextRole::AccessibleName);
    auto *colours = new StatusColours(m_grid, m_grid);
    colours->setSourceModel(m_model);
    m_grid->setModel(colours);
    auto *cells = new ChannelCellEditing(m_document, m_band, m_grid);
    connect(cells, &ChannelCellEditing::refused, this, &ChannelListWindow::cellRefused);
    m_grid->setItemDelegate(cells);
    m_grid->setFont(CourierNewFont());
    // Double-click and Enter open the channel editor instead.
    m_grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    setupHeaders();
    m_grid->setCurrentIndex(m_grid->model()->index(0, 0));
    addEditAction();
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { requestEditor(index.row()); });
    connect(m_grid->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &ChannelListWindow::requestEditor);
}

// The labels are the vertical header, so they stay while the data scroll
// sideways.
void ChannelListWindow::setupHeaders() {
    const ColumnWidths widths = columnWidths(*m_grid);
    QHeaderView *labels = m_grid->verticalHeader();
    labels->setSectionResizeMode(QHeaderView::Fixed);
    labels->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    labels->setDefaultAlignment(Qt::AlignCenter);
    labels->setMinimumWidth(widths.labels);
    if (auto *corner = m_grid->findChild<QAbstractButton *>()) {
        corner->setText(ChannelListModel::labelTitle());
        corner->installEventFilter(new CornerTitle(corner));
    }

    QHeaderView *titles = m_grid->horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setDefaultAlignment(Qt::AlignCenter);
    for (int column = 0; column < widths.columns.size(); ++column)
        m_grid->setColumnWidth(column, widths.columns[column]);
}

QSize ChannelListWindow::sizeForAllColumns(const SettingsLocation &settings, Band band) {
    QTableView grid;
    grid.setFont(CourierNewFont());
    const ColumnWidths widths = columnWidths(grid);
    const WindowSize size = ReadListSize(settings, band);
    return {widthForAllColumns(grid, widths, widths.labels),
            TwipsToPixels(QSize(size.width, size.height), &grid).height()};
}

void ChannelListWindow::RefreshChannelRow(int channel) {
    m_model->RefreshChannelRow(channel);
}

void ChannelListWindow::requestEditor(int row) {
    if (row >= 0)
        emit channelEditorRequested(m_band, m_model->channelAt(row));
}

// "Edit...", first in the grid's context menu, as Enter on the row: the
// band's channel editor on the current row. The menu names the key, which
// the grid takes itself (eventFilter).
void ChannelListWindow::addEditAction() {
    auto *edit = new QAction(m_grid);
    edit->setObjectName(QStringLiteral("mnuListEdit"));
    SetTranslatedText(edit, "ChannelListWindow",
                      QT_TRANSLATE_NOOP("ChannelListWindow", "&Edit...\tEnter"));
    connect(edit, &QAction::triggered, this,
            [this] { requestEditor(m_grid->currentIndex().row()); });
    auto *separator = new QAction(m_grid);
    separator->setSeparator(true);
    m_grid->addActions({edit, separator});
}

// The titles and cells come from the model, which knows no language change.
void ChannelListWindow::changeEvent(QEvent *event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    if (auto *corner = m_grid->findChild<QAbstractButton *>())
        corner->setText(ChannelListModel::labelTitle());
    emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    // The cells' words too.
    if (m_model->rowCount() > 0)
        emit m_model->dataChanged(
            m_model->index(0, 0),
            m_model->index(m_model->rowCount() - 1, m_model->columnCount() - 1), {Qt::DisplayRole});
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

void ChannelListWindow::showChannel(int channel) {
    const QModelIndex current = m_grid->currentIndex();
    const QModelIndex row =
        m_grid->model()->index(m_model->rowOf(channel), qMax(0, current.column()));
    m_grid->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(row);
}

bool ChannelListWindow::goToChannel(const QString &name) {
    const QString wanted = name.trimmed();
    const QAbstractItemModel *model = m_grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString label = model->headerData(row, Qt::Vertical).toString();
        if (label.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        if (m_grid->isRowHidden(row)) {
            m_filter->clear();
            // The scroll range still fits the filtered rows until laid out.
            m_grid->doItemsLayout();
        }
        showChannel(m_model->channelAt(row));
        m_grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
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
