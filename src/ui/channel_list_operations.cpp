/*
 * Carries out the commands of one channel list: clipboard, delete, insert, move, sort, status,
 * field edits and drag and drop. Each command reads selectedChannels(), and most pass a function
 * to run(), which tries it on a copy of the image and commits the outcome as one document edit;
 * CSV paste gets a finished image and commits it itself. Channels are numbered from 1 and grid
 * rows from 0, so the code converts between them at the grid. updateEnabled() keeps the actions in
 * step with the selection, the clipboard and the open editors.
 */
#include "ui/channel_list_operations.h"

#include "app/app_state.h"
#include "app/channel_list_model.h"
#include "app/dialogs.h"
#include "app/messages.h"
#include "exchange/channel_csv_clip.h"
#include "exchange/csv_text.h"
#include "image/record_codec.h"
#include "ui/channel_list_window.h"
#include "ui/edit_selected_dialog.h"
#include "ui/translated_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace {
// Dynamic property that tags the actions attachToMenu() puts into a shared menu, so that it can
// find and take out the last list's entries when another window becomes active.
const char kMenuEntry[] = "channelListEntry";

// The rows a drop would fill, framed in the highlight colour over the grid.
class DropMarker : public QWidget {
public:
    // The marker lies on top of the rows, so the mouse has to pass through it to the viewport. It
    // stays hidden until markLanding() places it.
    explicit DropMarker(QWidget *viewport) : QWidget(viewport) {
        setObjectName(QStringLiteral("dropMarker"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        constexpr int kLine = 2;
        painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), kLine));
        // The pen is centred on the rectangle's edge, so the rectangle is drawn in by half the
        // line. A marker of 100 by 20 draws one of 98 by 18 at (1, 1), whose stroke reaches just
        // to the widget's border and is not cut off.
        painter.drawRect(rect().adjusted(kLine / 2, kLine / 2, -kLine / 2, -kLine / 2));
    }
};

// An empty clip means that the clipboard holds no channels in the application's own format;
// paste() and updateEnabled() then turn to clipboardText().
ChannelClip clipboardClip() {
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QLatin1String(kChannelClipMimeType)))
        return {};
    return DecodeChannelClip(data->data(QLatin1String(kChannelClipMimeType)));
}

// Text from a spreadsheet or an editor, read as channel CSV when pasted.
// CSV when the clipboard carries it, else its text (a spreadsheet's cells).
QString clipboardText() {
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (data && data->hasFormat(QStringLiteral("text/csv")))
        return QString::fromUtf8(data->data(QStringLiteral("text/csv")));
    return data && data->hasText() ? data->text() : QString();
}
}  // namespace

// The grid must already have its model, because the selection model is connected to here. Setting
// another model later would give the grid a new selection model that this object does not listen
// to.
ChannelListOperations::ChannelListOperations(AppState &state, Dialogs &dialogs,
                                             ChannelListWindow *list)
    : QObject(list),
      m_state(state),
      m_dialogs(dialogs),
      m_band(list->band()),
      m_grid(list->grid()) {
    setObjectName(QStringLiteral("channelListOperations"));
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With this policy the grid's context menu is made of the grid's own actions, in the order
    // they were added, so the order of the calls below is the order of the menu.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->setDragEnabled(true);
    m_grid->viewport()->setAcceptDrops(true);
    m_viewport = m_grid->viewport();
    m_viewport->installEventFilter(this);
    m_dropMarker = new DropMarker(m_grid->viewport());

    m_copy = addAction("mnuEditCopy", QT_TRANSLATE_NOOP("ChannelListOperations", "&Copy"),
                       QKeySequence::Copy, &ChannelListOperations::copy);
    m_changing << addAction("mnuEditCut", QT_TRANSLATE_NOOP("ChannelListOperations", "Cu&t"),
                            QKeySequence::Cut, &ChannelListOperations::cut);
    m_paste = addAction("mnuEditPaste", QT_TRANSLATE_NOOP("ChannelListOperations", "&Paste"),
                        QKeySequence::Paste, &ChannelListOperations::paste);
    // Paste is in the general group and also kept by itself, because updateEnabled() narrows it
    // further by what the clipboard holds.
    m_changing << m_paste;
    m_changing << addAction("mnuEditDelete", QT_TRANSLATE_NOOP("ChannelListOperations", "&Delete"),
                            QKeySequence::Delete, &ChannelListOperations::deleteChannels);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    separator->setProperty(kMenuEntry, true);
    m_grid->addAction(separator);
    m_actions << separator;
    m_moving << addAction("mnuEditInsert",
                          QT_TRANSLATE_NOOP("ChannelListOperations", "&Insert Open Channel"),
                          Qt::Key_Insert, &ChannelListOperations::insertOpen);
    m_moving << addAction("mnuEditRemove", QT_TRANSLATE_NOOP("ChannelListOperations", "&Remove"),
                          Qt::SHIFT | Qt::Key_Delete, &ChannelListOperations::remove);
    m_moveUp = addAction("mnuEditMoveUp", QT_TRANSLATE_NOOP("ChannelListOperations", "Move &Up"),
                         Qt::CTRL | Qt::Key_Up, &ChannelListOperations::moveUp);
    m_moveDown =
        addAction("mnuEditMoveDown", QT_TRANSLATE_NOOP("ChannelListOperations", "Move Do&wn"),
                  Qt::CTRL | Qt::Key_Down, &ChannelListOperations::moveDown);
    m_moving << m_moveUp << m_moveDown;
    m_moving << addAction("mnuEditSort",
                          QT_TRANSLATE_NOOP("ChannelListOperations", "&Sort by Frequency"),
                          QKeySequence(), &ChannelListOperations::sort);
    // The moving actions belong to both groups. updateEnabled() sets the general group first and
    // the moving group after it, so the stricter rule for regular channels has the last word.
    m_changing << m_moving;
    m_changing << addAction("mnuEditSelected",
                            QT_TRANSLATE_NOOP("ChannelListOperations", "&Edit Selected..."),
                            QKeySequence(), &ChannelListOperations::editSelected);
    addStatusMenu();

    list->setOperations(this);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ChannelListOperations::updateEnabled);
    connect(&m_state, &AppState::commandsChanged, this, &ChannelListOperations::updateEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &ChannelListOperations::updateEnabled);
    // Has to come after all the actions are made, since it uses m_copy, m_paste, m_moveUp and
    // m_moveDown without checking them.
    updateEnabled();
}

// Makes a command and enters it in three places: the grid's actions, which give the context menu
// and the shortcut, m_actions, which attachToMenu() shows in a shared menu, and the triggered
// connection. The caption is passed as source text and translated by SetTranslatedText(). The
// caller puts the action in m_changing or m_moving if it alters channels.
QAction *ChannelListOperations::addAction(const char *name, const char *caption,
                                          const QKeySequence &key,
                                          void (ChannelListOperations::*handler)()) {
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    SetTranslatedText(action, "ChannelListOperations", caption);
    action->setShortcut(key);
    // Each list has its own commands; the keys act on the list that has the focus.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setProperty(kMenuEntry, true);
    connect(action, &QAction::triggered, this, handler);
    m_grid->addAction(action);
    m_actions << action;
    return action;
}

QList<int> ChannelListOperations::selectedChannels() const {
    QList<int> channels;
    // Counts a row only when all its columns are selected, which is why selectChannels() selects
    // whole rows.
    const QModelIndexList rows = m_grid->selectionModel()->selectedRows();
    // A filter hides rows from the user, and so from what the user does.
    for (const QModelIndex &row : rows) {
        if (!m_grid->isRowHidden(row.row()))
            channels << row.row() + 1;
    }
    // Rows come in the order they were selected, but callers take first() and last() as the lowest
    // and highest channel. Clicking row 7 and then row 2 gives channels 3 and 8.
    std::sort(channels.begin(), channels.end());
    return channels;
}

void ChannelListOperations::selectChannels(const QList<int> &channels) {
    QItemSelection selection;
    const QAbstractItemModel *model = m_grid->model();
    for (int channel : channels) {
        const int row = channel - 1;
        selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    }
    QItemSelectionModel *selectionModel = m_grid->selectionModel();
    // The current index moves without touching the selection, and the select() below then replaces
    // the selection in one step. An empty list leaves the current index alone and clears the
    // selection.
    if (!channels.isEmpty())
        selectionModel->setCurrentIndex(model->index(channels.first() - 1, 0),
                                        QItemSelectionModel::NoUpdate);
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
}

// An open VHF or UHF channel editor blocks changes in this list whatever its own band is.
bool ChannelListOperations::canChange() const {
    return !m_state.isOpen(ChildWindow::VhfChannel) && !m_state.isOpen(ChildWindow::UhfChannel);
}

void ChannelListOperations::updateEnabled() {
    const QList<int> channels = selectedChannels();
    const bool selected = !channels.isEmpty();
    const int regular = RegularChannels(m_state.image(), m_band);
    // The channels are sorted, so checking the last one covers them all. With 50 regular channels,
    // selecting 49 and 51 turns the moving actions off, while copy and the general group still
    // follow their own rules.
    const bool regularOnly = selected && channels.last() <= regular;
    m_copy->setEnabled(selected);
    for (QAction *action : std::as_const(m_changing))
        action->setEnabled(selected && canChange());
    for (QAction *action : std::as_const(m_moving))
        action->setEnabled(regularOnly && canChange());
    // Only narrows what the loop over m_changing has just set, so a paste that was off for lack of
    // a selection stays off.
    m_paste->setEnabled(m_paste->isEnabled() &&
                        (!clipboardClip().isEmpty() || !clipboardText().trimmed().isEmpty()));
    // Implies a selection, so first() and last() are valid here. A block that touches an end
    // cannot move past it: with 50 regular channels, 49 and 50 can move up but not down.
    if (regularOnly) {
        m_moveUp->setEnabled(m_moveUp->isEnabled() && channels.first() > 1);
        m_moveDown->setEnabled(m_moveDown->isEnabled() && channels.last() < regular);
    }
}

void ChannelListOperations::showMessage(const QString &text) {
    m_dialogs.message(kApplicationTitle, text, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

// Runs the operation on a copy of the image, asks when it needs to, and
// makes what it did one edit of the document.
void ChannelListOperations::run(const QString &verb, const Operation &operation) {
    // Tested here whatever the actions' enabled state is, so that every operation passed to run()
    // keeps the rule.
    if (!canChange())
        return;
    CloneImage work = m_state.image();
    // The first try is made unconfirmed. If the user agrees, the operation runs again on the same
    // copy, so one that asks for confirmation must not have changed the image yet.
    OperationResult result = operation(work, false);
    if (result.status == OperationResult::Status::NeedsConfirmation) {
        if (m_dialogs.message(kApplicationTitle, result.message, Dialogs::Buttons::OkCancel,
                              Dialogs::Icon::Exclamation) != Dialogs::Ok)
            return;
        result = operation(work, true);
    }
    // Only the copy has been worked on so far, so a failed operation can be dropped without
    // undoing anything in the document.
    if (!result.done()) {
        showMessage(result.message);
        return;
    }
    // An operation that changed nothing (all its rows refused, say) leaves
    // the data as it was, unmarked.
    if (work != m_state.image()) {
        m_state.document().edit(
            OperationLabel(verb, m_band, result.changedChannels),
            [&work](CloneImage &image) { image = work; }, ImageDocument::MarkChanged::Yes);
    }
    // Commands read the selection afresh each time, so pressing Move Up twice makes the second
    // move act on the channels that the first one reported.
    selectChannels(result.selection);
    if (!result.rejected.isEmpty()) {
        showMessage(tr("These channels were left as they were:\n") +
                    result.rejected.join(QLatin1Char('\n')));
    }
}

void ChannelListOperations::copy() {
    const QList<int> channels = selectedChannels();
    if (channels.isEmpty())
        return;
    // The same channels go out in three formats, and the clipboard takes ownership of the data.
    // Pasting here looks for the application's own format first, then the CSV, then the plain
    // text.
    auto *data = new QMimeData;
    data->setData(QLatin1String(kChannelClipMimeType),
                  EncodeChannelClip(CopyChannels(m_state.image(), m_band, channels)));
    // Spreadsheets take tab-separated cells; text editors and other tools
    // read the CSV.
    data->setText(CopyChannelsCsv(m_state.image(), m_band, channels, kCsvTab));
    data->setData(QStringLiteral("text/csv"),
                  CopyChannelsCsv(m_state.image(), m_band, channels).toUtf8());
    QApplication::clipboard()->setMimeData(data);
}

void ChannelListOperations::cut() {
    const QList<int> channels = selectedChannels();
    CloneImage check = m_state.image();
    // Nothing reaches the clipboard when the channels cannot go.
    const OperationResult trial = DeleteChannels(check, m_band, channels);
    if (!trial.done()) {
        showMessage(trial.message);
        return;
    }
    // Must come before the deletion, because copy() reads the channels from the document's current
    // image.
    copy();
    run(tr("Cut"), [this, channels](CloneImage &image, bool) {
        return DeleteChannels(image, m_band, channels);
    });
}

void ChannelListOperations::paste() {
    const ChannelClip clip = clipboardClip();
    const QList<int> channels = selectedChannels();
    // The application's own format wins over any text that lies beside it, which is always the
    // case after copy().
    if (clip.isEmpty()) {
        pasteCsv(channels);
        return;
    }
    run(tr("Paste"), [this, channels, clip](CloneImage &image, bool) {
        return PasteChannels(image, m_band, channels, clip);
    });
}

// Whole rows the import refuses are listed; the rows it took are one edit.
void ChannelListOperations::pasteCsv(const QList<int> &channels) {
    if (channels.isEmpty() || !canChange())
        return;
    const ImportResult result =
        PasteChannelsCsv(m_state.image(), m_band, clipboardText(), channels.first());
    if (!result.error.isEmpty()) {
        showMessage(result.error);
        return;
    }
    // When every row was refused or the pasted rows equal what is there, the image is unchanged
    // and no edit is recorded. The selection and the list of refused rows still follow.
    if (result.image != m_state.image()) {
        const CloneImage work = result.image;
        m_state.document().edit(
            OperationLabel(tr("Paste"), m_band, int(result.channels.size())),
            [&work](CloneImage &image) { image = work; }, ImageDocument::MarkChanged::Yes);
    }
    selectChannels(result.channels);
    QStringList refused;
    for (const ImportRefusal &refusal : result.refusals)
        refused << refusal.text();
    if (!refused.isEmpty())
        showMessage(tr("These rows were left out:\n") + refused.join(QLatin1Char('\n')));
}

void ChannelListOperations::deleteChannels() {
    const QList<int> channels = selectedChannels();
    run(tr("Delete"), [this, channels](CloneImage &image, bool) {
        return DeleteChannels(image, m_band, channels);
    });
}

void ChannelListOperations::insertOpen() {
    const QList<int> channels = selectedChannels();
    // The one operation here that passes the confirmation flag on. When it asks first, run() shows
    // its message and calls this function again with the flag set.
    run(tr("Insert"), [this, channels](CloneImage &image, bool confirmed) {
        return InsertOpenChannels(image, m_band, channels, confirmed);
    });
}

void ChannelListOperations::remove() {
    const QList<int> channels = selectedChannels();
    run(tr("Remove"), [this, channels](CloneImage &image, bool) {
        return RemoveChannels(image, m_band, channels);
    });
}

void ChannelListOperations::moveUp() {
    const QList<int> channels = selectedChannels();
    run(tr("Move"), [this, channels](CloneImage &image, bool) {
        // The step is counted in channels, with -1 towards the lower numbers. updateEnabled()
        // turns the action off when channel 1 is selected or a channel beyond the regular ones is.
        return MoveChannels(image, m_band, channels, -1);
    });
}

void ChannelListOperations::moveDown() {
    const QList<int> channels = selectedChannels();
    run(tr("Move"), [this, channels](CloneImage &image, bool) {
        return MoveChannels(image, m_band, channels, +1);
    });
}

void ChannelListOperations::sort() {
    const QList<int> channels = selectedChannels();
    run(tr("Sort"), [this, channels](CloneImage &image, bool) {
        return SortChannelsByFrequency(image, m_band, channels);
    });
}

// Each selected channel takes the field as its editor would; the ones it
// refuses are listed in one message.
// Status > Used, Masked, Open: the channel editor's status buttons for every
// selected channel.
void ChannelListOperations::addStatusMenu() {
    auto *menu = new QMenu(m_grid);
    menu->setObjectName(QStringLiteral("mnuListStatus"));
    SetTranslatedText(menu, "ChannelListOperations",
                      QT_TRANSLATE_NOOP("ChannelListOperations", "Stat&us"));
    const struct {
        const char *name;
        const char *caption;
        // The verb names the edit, apart from the caption with its shortcut mark. It is stored
        // untranslated and goes through tr() at each click, so the label is in the language in use
        // at that moment.
        const char *verb;
        ChannelStatusCode status;
    } entries[] = {{"mnuListStatusUsed", QT_TRANSLATE_NOOP("ChannelListOperations", "&Used"),
                    QT_TR_NOOP("Use"), ChannelStatusCode::Used},
                   {"mnuListStatusMasked", QT_TRANSLATE_NOOP("ChannelListOperations", "Mas&ked"),
                    QT_TR_NOOP("Mask"), ChannelStatusCode::Masked},
                   {"mnuListStatusOpen", QT_TRANSLATE_NOOP("ChannelListOperations", "&Open"),
                    QT_TR_NOOP("Open"), ChannelStatusCode::Open}};
    for (const auto &entry : entries) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(QLatin1String(entry.name));
        SetTranslatedText(action, "ChannelListOperations", entry.caption);
        // The table is gone once this function returns, so the click handler keeps its own copies.
        // The verb is a pointer to a string literal, which stays valid.
        const char *verb = entry.verb;
        const ChannelStatusCode status = entry.status;
        connect(action, &QAction::triggered, this, [this, verb, status] {
            const QList<int> channels = selectedChannels();
            run(tr(verb), [this, channels, status](CloneImage &image, bool) {
                return SetSelectedStatus(image, m_band, channels, status);
            });
        });
    }
    // A submenu is represented by one action. Adding that to the grid, m_actions and m_changing
    // shows the whole submenu in both menus and disables it together with the other changing
    // commands.
    QAction *item = menu->menuAction();
    item->setProperty(kMenuEntry, true);
    m_grid->addAction(item);
    m_actions << item;
    m_changing << item;
}

void ChannelListOperations::editSelected() {
    const QList<int> channels = selectedChannels();
    if (channels.isEmpty() || !canChange())
        return;
    // The selection was read before the dialog opens, so the edit goes to those channels. The
    // dialog is given the lowest of them, and run() checks again for open editors once it has
    // closed.
    EditSelectedDialog dialog(m_state.image(), m_band, channels.first(), m_grid);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FieldEdit edit = dialog.edit();
    run(tr("Edit"), [this, channels, edit](CloneImage &image, bool) {
        return EditSelectedChannels(image, m_band, channels, edit);
    });
}

bool ChannelListOperations::eventFilter(QObject *watched, QEvent *event) {
    // Compared by address: the filter also sees the viewport's last events
    // while the grid is torn down.
    if (watched != m_viewport)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The view's own handling would refuse the rows, having no drop
            // into the model; the list decides here.
            auto *drag = static_cast<QDropEvent *>(event);
            // Scrolling comes first because it changes which row lies under the pointer.
            // dragOver() and markLanding() then both work with the row that a drop would hit.
            scrollNearEdge(drag->position().toPoint());
            const bool fits = dragOver(drag);
            event->setAccepted(fits);
            markLanding(fits ? drag : nullptr);
            // Returning true keeps the event from the view, whose own handling would otherwise
            // overrule the answer set above.
            return true;
        }
        case QEvent::DragLeave:
            markLanding(nullptr);
            return true;
        case QEvent::Drop:
            markLanding(nullptr);
            drop(static_cast<QDropEvent *>(event));
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

// Rows of this list over one of its regular rows, while no channel editor
// holds a working copy.
bool ChannelListOperations::dragOver(QDropEvent *event) {
    const QPoint position = event->position().toPoint();
    // Below the last row rowAt() gives -1, which becomes channel 0 and is refused by the lower
    // bound. This only judges the drag and sets the action; accepting the event is left to the
    // caller.
    const int target = m_grid->rowAt(position.y()) + 1;
    const int regular = RegularChannels(m_state.image(), m_band);
    const bool fits = canChange() && target >= 1 && target <= regular &&
                      !ChannelListModel::draggedChannels(event->mimeData(), m_band).isEmpty();
    if (fits)
        event->setDropAction(Qt::MoveAction);
    return fits;
}

// Frames the rows that the dragged channels would fill, as the move puts
// them: a block from the row under the pointer, or ending at the band's
// last regular channel. A drop onto a dragged row moves nothing, and shows
// nothing.
void ChannelListOperations::markLanding(const QDropEvent *drag) {
    // A null drag gives an empty list, so it ends in the branch that hides the marker.
    const QList<int> channels =
        drag ? ChannelListModel::draggedChannels(drag->mimeData(), m_band) : QList<int>();
    const int target = drag ? m_grid->rowAt(drag->position().toPoint().y()) + 1 : 0;
    if (channels.isEmpty() || channels.contains(target)) {
        m_dropMarker->hide();
        return;
    }
    const int regular = RegularChannels(m_state.image(), m_band);
    // Keeps the block inside the regular channels. With 50 of them and three channels dragged over
    // 49, the block starts at min(49, 48) = 48 and the frame covers rows 47 to 49, which are
    // channels 48 to 50.
    const int first = qMin(target, regular - int(channels.size()) + 1);
    const QAbstractItemModel *model = m_grid->model();
    const QRect top = m_grid->visualRect(model->index(first - 1, 0));
    const QRect bottom = m_grid->visualRect(model->index(first + int(channels.size()) - 2, 0));
    // QRect's bottom() is the last pixel inside the rectangle, hence the added one. Three rows of
    // 20 pixels from y = 100 end at 159, which gives a height of 60.
    m_dropMarker->setGeometry(0, top.top(), m_grid->viewport()->width(),
                              bottom.bottom() - top.top() + 1);
    m_dropMarker->show();
    m_dropMarker->raise();
}

// A drag held near the top or bottom edge scrolls the list on, so rows
// can travel the whole band.
void ChannelListOperations::scrollNearEdge(const QPoint &position) {
    // The sensitive strip is one default row high. In a viewport 400 pixels high with rows of 24,
    // positions above 24 scroll up and those below 376 scroll down. Each drag event moves the bar
    // by one step, and the bar itself stops at its ends.
    const int edge = m_grid->verticalHeader()->defaultSectionSize();
    QScrollBar *bar = m_grid->verticalScrollBar();
    if (position.y() < edge)
        bar->setValue(bar->value() - 1);
    else if (position.y() > m_grid->viewport()->height() - edge)
        bar->setValue(bar->value() + 1);
}

void ChannelListOperations::drop(QDropEvent *event) {
    // The drop is judged by itself rather than by the last drag move, since its position and the
    // state of the editors are what count now.
    if (!dragOver(event)) {
        event->ignore();
        return;
    }
    event->accept();
    // Channels and target are read before run(), while the event's data and the rows under the
    // pointer are still those of the drop.
    const QList<int> channels = ChannelListModel::draggedChannels(event->mimeData(), m_band);
    const int target = m_grid->rowAt(event->position().toPoint().y()) + 1;
    run(tr("Move"), [this, channels, target](CloneImage &image, bool) {
        return MoveChannelsTo(image, m_band, channels, target);
    });
}

void ChannelListOperations::attachToMenu(QMenu *menu, QMdiArea *area) {
    // Runs at each change of the active window: it first takes out the tagged entries of the list
    // before, then adds those of the new one. The menu is the connection's context, so the
    // connection ends when the menu is destroyed.
    QObject::connect(area, &QMdiArea::subWindowActivated, menu, [menu](QMdiSubWindow *window) {
        const QList<QAction *> present = menu->actions();
        for (QAction *action : present) {
            if (!action->property(kMenuEntry).toBool())
                continue;
            menu->removeAction(action);
            // Only the separator made below belongs to the menu and is deleted here. The other
            // entries belong to their list, which still uses them in its context menu, so they are
            // just removed.
            if (action->parent() == menu)
                action->deleteLater();
        }
        // The window is null when none is active, and the cast also gives null for other kinds of
        // window. The menu then keeps just its own entries.
        auto *list = qobject_cast<ChannelListWindow *>(window);
        ChannelListOperations *operations = list ? list->operations() : nullptr;
        if (!operations)
            return;
        auto *separator = new QAction(menu);
        separator->setSeparator(true);
        // Without the tag the separator would stay behind, and one more would be added with every
        // activation.
        separator->setProperty(kMenuEntry, true);
        menu->addAction(separator);
        menu->addActions(operations->actions());
    });
}
