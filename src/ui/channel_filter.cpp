/*
 * Hides the grid rows whose searched columns lack the text typed in the box. Typing, clearing the
 * box and model changes all lead to apply(), which asks matches() about each row and then moves
 * the current row if it was hidden. The searched columns are worked out once, in the constructor,
 * so the grid needs its model before the filter is built.
 */
#include "ui/channel_filter.h"

#include "text/channel_row.h"
#include "ui/translated_text.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {
const char *const kSearchedTitles[] = {"Tag", "Freq", "Shift", "Tone", "CTCSS", "DCS"};

// By the titles' English source: the header shows them translated.
QList<int> searchedColumns(const QAbstractItemModel &model) {
    // With the first title dropped, a title's place in this list equals its model column, so the
    // index found here can go straight to model->index().
    const QStringList titles = ChannelListTitles().mid(1);  // after the labels' "Ch"
    QList<int> columns;
    for (int column = 0; column < model.columnCount() && column < titles.size(); ++column) {
        const QString &title = titles[column];
        for (const char *searched : kSearchedTitles) {
            if (title == QLatin1String(searched))
                columns << column;
        }
    }
    return columns;
}
}  // namespace

ChannelFilter::ChannelFilter(QTableView *grid, QWidget *window)
    : QObject(window),
      m_grid(grid),
      m_box(new QLineEdit(window)),
      m_columns(searchedColumns(*grid->model())) {
    m_box->setObjectName(QStringLiteral("txtFilter"));
    SetTranslatedText(
        m_box, "ChannelFilter",
        QT_TRANSLATE_NOOP("ChannelFilter", "Filter by tag, frequency, shift or tone (Ctrl+F)"),
        TextRole::Placeholder);
    SetTranslatedText(m_box, "ChannelFilter", QT_TRANSLATE_NOOP("ChannelFilter", "Filter"),
                      TextRole::AccessibleName);
    m_box->setClearButtonEnabled(true);
    m_box->installEventFilter(this);
    // clear() and Esc need no call to apply() of their own, since emptying the box emits this
    // signal too.
    connect(m_box, &QLineEdit::textChanged, this, &ChannelFilter::apply);

    auto *find = new QAction(window);
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QAction::triggered, this, [this] {
        m_box->setFocus(Qt::ShortcutFocusReason);
        m_box->selectAll();
    });
    window->addAction(find);

    // The texts a row shows change with every edit, and so may its place.
    QAbstractItemModel *model = grid->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &ChannelFilter::apply);
    connect(model, &QAbstractItemModel::modelReset, this, &ChannelFilter::apply);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ChannelFilter::apply);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ChannelFilter::apply);
}

void ChannelFilter::clear() {
    m_box->clear();
}

bool ChannelFilter::matches(int row) const {
    const QString text = m_box->text().trimmed();
    // Spaces alone count as no filter. Otherwise " 145 " is searched as "145" and finds it
    // anywhere in a cell's text.
    if (text.isEmpty())
        return true;
    const QAbstractItemModel *model = m_grid->model();
    for (int column : m_columns) {
        if (model->index(row, column).data().toString().contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void ChannelFilter::apply() {
    const int rows = m_grid->model()->rowCount();
    for (int row = 0; row < rows; ++row)
        m_grid->setRowHidden(row, !matches(row));
    // The current row stays one the user can see.
    const QModelIndex current = m_grid->currentIndex();
    // Setting the current index also selects it, so the selection is left alone while the current
    // row is still visible. When no row matches, the loop below finds nothing and the current
    // index stays where it was.
    if (!current.isValid() || !m_grid->isRowHidden(current.row()))
        return;
    for (int row = 0; row < rows; ++row) {
        if (!m_grid->isRowHidden(row)) {
            m_grid->setCurrentIndex(m_grid->model()->index(row, qMax(0, current.column())));
            return;
        }
    }
}

bool ChannelFilter::eventFilter(QObject *watched, QEvent *event) {
    // Esc is taken only while there is text to clear; with an empty box it goes on to whatever
    // else handles the key.
    if (watched == m_box && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_box->text().isEmpty()) {
        m_box->clear();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
