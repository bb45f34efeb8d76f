/*
 * Edits cells of the channel list in place by the rules of the channel editor. A cell's column
 * leads to a field and its control, its row to a channel. Each step loads that channel into a
 * fresh EditorEngine, which tells what can be edited and which items or text to show. A commit
 * feeds the entry to such an engine and stores it through the document, so nothing is carried
 * between steps but the image itself. The event filter takes the keys, and moveAfterCommit()
 * commits before it moves on.
 */
#include "ui/channel_cell_editing.h"

#include "app/image_document.h"
#include "edit/editor_engine.h"
#include "edit/key_filters.h"
#include "edit/record_entries.h"
#include "schema/record_fields.h"
#include "text/code_texts.h"
#include "text/record_field_text.h"
#include "ui/access_key.h"
#include "ui/column_descriptions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <optional>

namespace {
// A list column's field and the channel editor's control that enters it.
struct CellField {
    const RecordFieldSpec *field;
    NamedControl::Kind control;
    // Only meaningful together with `control`, which tells the enumeration to cast it to.
    int id;  // the TextBox, List or CheckBox

    // The untranslated title, used for looking up the column's description and in the labels of
    // edits. shownTitle() is the one for screen readers.
    QString title() const { return QLatin1String(field->list.title); }
    QString shownTitle() const {
        return QCoreApplication::translate("ChannelList", field->list.title);
    }
};

// Empty for a column outside the list, which includes the -1 of an invalid index, and for a field
// that no control of the editor enters.
std::optional<CellField> fieldOf(const QModelIndex &index) {
    const QList<const RecordFieldSpec *> columns = ListColumnFields();
    if (index.column() < 0 || index.column() >= columns.size())
        return std::nullopt;
    const RecordFieldSpec *field = columns[index.column()];
    const std::optional<NamedControl> control =
        field->control ? ControlNamed(field->control) : std::nullopt;
    if (!control)
        return std::nullopt;
    return CellField{field, control->kind, control->id};
}

// Rows count from 0 and channels from 1: row 11 is channel 12.
int channelOf(const QModelIndex &index) {
    return index.row() + 1;
}

bool isAvailable(const EditorEngine &engine, const CellField &field) {
    switch (field.control) {
        case NamedControl::Text:
            return engine.isAvailable(TextBox(field.id));
        case NamedControl::List:
            return engine.isAvailable(List(field.id));
        case NamedControl::Check:
            return engine.isAvailable(CheckBox(field.id));
    }
    return false;
}

// The items a list cell offers: the editor's list, or the two states of a
// check box as the column shows them.
QStringList itemsOf(const EditorEngine &engine, const CellField &field) {
    QStringList items;
    // The order matters: selectedOf() and entryValue() take the index, 0 or 1, as the state of the
    // check box.
    if (field.control == NamedControl::Check)
        return {RecordFieldText(*field.field, 0), RecordFieldText(*field.field, 1)};
    for (const ListItem &item : engine.list(List(field.id)).items)
        items << item.text;
    return items;
}

// Shown in the interface's language, entered by the words the entry reads.
void addItems(QComboBox *list, const QStringList &items) {
    for (const QString &item : items)
        list->addItem(ShownCodeText(item), item);
}

int selectedOf(const EditorEngine &engine, const CellField &field) {
    return field.control == NamedControl::Check ? engine.check(CheckBox(field.id)).value
                                                : engine.list(List(field.id)).selected;
}

// A cell's editor is read as its column, with the range a frequency takes
// or else what the column holds.
void readAsColumn(QWidget *editor, const EditorEngine &engine, const CellField &field) {
    NameForScreenReaders(editor, field.shownTitle());
    // Only a text box is asked for a range. Where that is empty, the column's description is read
    // instead.
    const QString range =
        field.control == NamedControl::Text ? engine.acceptedRange(TextBox(field.id)) : QString();
    editor->setAccessibleDescription(
        range.isEmpty() ? ColumnDescription(field.title())
                        : QCoreApplication::translate("FieldGroup", "Accepted: ") + range);
}

// The entry a cell's editor holds, as qx2480-cli set would be given it.
QString entryValue(QWidget *editor, const CellField &field) {
    if (auto *box = qobject_cast<QLineEdit *>(editor))
        return box->text();
    auto *list = qobject_cast<QComboBox *>(editor);
    // A check box is entered as "0" or "1". A list is entered by the word addItems() stored as the
    // item's data, as the shown text may be translated.
    return field.control == NamedControl::Check ? QString::number(list->currentIndex())
                                                : list->currentData().toString();
}
}  // namespace

ChannelCellEditing::ChannelCellEditing(ImageDocument &document, Band band, QTableView *grid)
    : QStyledItemDelegate(grid), m_document(document), m_band(band), m_grid(grid) {}

// A tag is stored padded with spaces; centred with them it would sit off
// the middle of its cell.
QString ChannelCellEditing::displayText(const QVariant &value, const QLocale &locale) const {
    return QStyledItemDelegate::displayText(value, locale).trimmed();
}

bool ChannelCellEditing::isEditable(const QModelIndex &index) const {
    const std::optional<CellField> field = fieldOf(index);
    if (!field)
        return false;
    // The engine is loaded from the image as it is now, so an earlier edit of another field in the
    // row counts for whether this one is available.
    EditorEngine engine(m_document.image(), EditorKind::Channel, m_band);
    engine.loadChannel(channelOf(index));
    // A Masked channel keeps its values, but its editor disables them.
    return engine.statusButtons().selected == 0 && isAvailable(engine, *field);
}

QWidget *ChannelCellEditing::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const {
    // A null editor tells the view to open none. The test also ensures that fieldOf() has a value
    // to dereference below.
    if (!isEditable(index))
        return nullptr;
    const CellField field = *fieldOf(index);
    EditorEngine engine(m_document.image(), EditorKind::Channel, m_band);
    engine.loadChannel(channelOf(index));
    if (field.control == NamedControl::Text) {
        auto *box = new QLineEdit(parent);
        box->setMaxLength(engine.text(TextBox(field.id)).maxLength);
        // The event filter gets the widget but not the cell, so the box itself carries which key
        // filter applies.
        box->setProperty("tagKeys", field.id == int(TextBox::txtTag));
        readAsColumn(box, engine, field);
        return box;
    }
    auto *list = new QComboBox(parent);
    addItems(list, itemsOf(engine, field));
    readAsColumn(list, engine, field);
    return list;
}

void ChannelCellEditing::setEditorData(QWidget *editor, const QModelIndex &index) const {
    // Dereferenced without a test: the view calls this for an editor that createEditor() made, and
    // that needs a field.
    const CellField field = *fieldOf(index);
    EditorEngine engine(m_document.image(), EditorKind::Channel, m_band);
    engine.loadChannel(channelOf(index));
    if (auto *box = qobject_cast<QLineEdit *>(editor)) {
        // Without the trim, the padding of a tag could fill the box to its maximum length and
        // leave no room for typing.
        box->setText(engine.text(TextBox(field.id)).text.trimmed());
        box->selectAll();
    } else if (auto *list = qobject_cast<QComboBox *>(editor)) {
        list->setCurrentIndex(selectedOf(engine, field));
    }
}

void ChannelCellEditing::setModelData(QWidget *editor, QAbstractItemModel *,
                                      const QModelIndex &index) const {
    const CellField field = *fieldOf(index);
    EditorEngine engine(m_document.image(), EditorKind::Channel, m_band);
    engine.loadChannel(channelOf(index));
    const QString value = entryValue(editor, field);
    // An entry left as it was ends here, so that tabbing through cells makes no edit and does not
    // mark the image as changed. Text is compared without outer spaces: "AB" equals a stored "AB"
    // with padding.
    const bool unchanged =
        field.control == NamedControl::Text
            ? value.trimmed() == engine.text(TextBox(field.id)).text.trimmed()
            : qobject_cast<QComboBox *>(editor)->currentIndex() == selectedOf(engine, field);
    if (unchanged)
        return;
    const QList<FieldEntry> entries = {{QLatin1String(field.field->entry), value}};
    const EntryResult entered = EnterRecordFields(engine, entries);
    // A refused entry touches only the local engine, which is dropped here, so the image keeps its
    // old value.
    if (!entered.ok()) {
        emit refused(field.title() + QStringLiteral(": ") + entered.reason);
        return;
    }
    // The function holds the local engine by reference, so it is valid only until this method
    // returns.
    m_document.edit(
        engine.storeLabel() + QLatin1Char(' ') + field.title(),
        [&engine](CloneImage &image) { engine.store(image); }, ImageDocument::MarkChanged::Yes);
}

// Returning true keeps a key from the cell's editor, and the base class gets what is not handled
// here. That covers the loss of focus, on which the base class commits and closes.
bool ChannelCellEditing::eventFilter(QObject *watched, QEvent *event) {
    auto *editor = qobject_cast<QWidget *>(watched);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
        // Tab is taken before the base class sees it, which would ask the view for the next item,
        // editable or not.
        case Qt::Key_Tab:
            moveAfterCommit(editor, 0, 1);
            return true;
        case Qt::Key_Backtab:
            moveAfterCommit(editor, 0, -1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            moveAfterCommit(editor, 1, 0);
            return true;
        default:
            break;
    }
    // A text cell takes the keys its box in the channel editor takes.
    auto *box = qobject_cast<QLineEdit *>(editor);
    // Only a single printable character without Ctrl or Alt is filtered. Backspace, the arrows and
    // shortcuts such as Ctrl+C pass through, as do all remaining keys in a combo box.
    if (!box || key->text().size() != 1 || !key->text().at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QStyledItemDelegate::eventFilter(watched, event);
    quint16 code = key->text().at(0).unicode();
    const bool taken = box->property("tagKeys").toBool() ? TagKeyFilter(code) : FreqKeyFilter(code);
    // The character is taken from `code` after the filter has run, not from the key event.
    // insert() replaces a selection and respects the maximum length, as typing does.
    if (taken)
        box->insert(QString(QChar(code)));
    else
        emit refused(QString());
    return true;
}

// Commits the cell and moves on: down a row, or to the next editable cell
// of the row, which opens at once.
void ChannelCellEditing::moveAfterCommit(QWidget *editor, int rowStep, int columnStep) {
    // Read before the commit, because the slots behind the two signals may move the current cell.
    const QModelIndex from = m_grid->currentIndex();
    // The commit comes first, as setModelData() reads the entry from the editor that closeEditor
    // gives up.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QAbstractItemModel *model = m_grid->model();
    if (rowStep != 0) {
        int row = from.row() + rowStep;
        // Hidden rows are passed over: from row 3, with 4 and 5 hidden, the next is 6. With no
        // visible row below, the current cell stays. The loop only counts upwards, so rowStep has
        // to be positive.
        while (row < model->rowCount() && m_grid->isRowHidden(row))
            ++row;
        if (row < model->rowCount())
            m_grid->setCurrentIndex(model->index(row, from.column()));
        return;
    }
    // Stays within the row and does not wrap: past the last or first column the editor is closed
    // and no other opens.
    for (int column = from.column() + columnStep; column >= 0 && column < model->columnCount();
         column += columnStep) {
        const QModelIndex next = model->index(from.row(), column);
        // Asked after the commit, so a value just entered that makes a neighbouring field
        // unavailable is taken into account and that cell is skipped.
        if (isEditable(next)) {
            m_grid->setCurrentIndex(next);
            m_grid->edit(next);
            return;
        }
    }
}
