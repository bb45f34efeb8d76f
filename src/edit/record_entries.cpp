/*
 * Applies a list of name and value pairs to an editor engine as if a user had worked its controls,
 * and reports what else changed as a result. Each name is looked up in a table built once from the
 * record field declarations, and the matching control then gets its event. A copy of all shown
 * values before and after the event reveals side effects, such as a transmit frequency that
 * follows the receive one. Entries run in the order given and the first refusal ends the run,
 * leaving the earlier ones applied in the engine.
 */
#include "edit/record_entries.h"

#include "edit/value_rules.h"
#include "freq/frequency_text.h"
#include "schema/record_fields.h"
#include "text/code_texts.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};

enum class FieldKind { Text, List, Check, Status };

// One enterable field tied to the control that takes it. For the Status kind the control number
// has no meaning and is 0, as the status is a group of buttons.
struct Field {
    const char *name;
    FieldKind kind;
    int control;  // a TextBox, List or CheckBox
    const char *help;
};

// The entries in the order set --help names them and a set reports what
// they changed: the frequencies, the lists, then the channel's own boxes;
// fields declared since come after them, in the order of the declarations.
constexpr RecordField kEntryOrder[] = {
    RecordField::RxFrequency,
    RecordField::TxFrequency,
    RecordField::RepeaterOffset,
    RecordField::OffsetDirection,
    RecordField::RxStep,
    RecordField::TxStep,
    RecordField::ToneMode,
    RecordField::Ctcss,
    RecordField::Dcs,
    RecordField::TxPower,
    RecordField::PacketSpeed,
    RecordField::Am,
    RecordField::Status,
    RecordField::ScanSkip,
    RecordField::TagDisplay,
    RecordField::Tag,
};

Field fieldOf(const RecordFieldSpec &declared) {
    const std::optional<NamedControl> control =
        declared.control ? ControlNamed(declared.control) : std::nullopt;
    // A declaration without a control, or with a name that ControlNamed does not know, is treated
    // as the channel status.
    if (!control)
        return {declared.entry, FieldKind::Status, 0, declared.help};
    // Indexed by the kind number that ControlNamed returns, so the order here must match that
    // numbering.
    constexpr FieldKind kinds[] = {FieldKind::Text, FieldKind::List, FieldKind::Check};
    return {declared.entry, kinds[control->kind], control->id, declared.help};
}

// The table is built on first use and then stays put. Pointers to its elements remain valid, and
// noteChanges() relies on this when it compares addresses.
const QList<Field> &fields() {
    static const QList<Field> entries = [] {
        QList<Field> made;
        for (const RecordFieldSpec *field : EnteredFields())
            made << fieldOf(*field);
        return made;
    }();
    return entries;
}

const Field *fieldNamed(const QString &name) {
    for (const Field &field : fields()) {
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

// Tells whether this editor has the control at all, not whether it takes input now. Lists are
// taken to exist in every editor.
bool hasField(const EditorEngine &engine, const Field &field) {
    switch (field.kind) {
        case FieldKind::Text:
            return engine.has(TextBox(field.control));
        case FieldKind::Check:
            return engine.has(CheckBox(field.control));
        case FieldKind::Status:
            return engine.hasStatusButtons();
        case FieldKind::List:
            break;
    }
    return true;
}

QString shownValue(const EditorEngine &engine, const Field &field) {
    switch (field.kind) {
        case FieldKind::Text:
            return engine.text(TextBox(field.control)).text;
        case FieldKind::List:
            return engine.list(List(field.control)).selectedText();
        case FieldKind::Check:
            return QString::number(engine.check(CheckBox(field.control)).value);
        case FieldKind::Status:
            break;
    }
    return ChannelStatusText(engine.statusButtons().selected);
}

// Why a control took no input, with what keeps it from taking any.
QString unavailableReason(const EditorEngine &engine, const Field &field, const FieldEntry &entry,
                          const Outcome &outcome) {
    QString reason = EntryRefusalReason(entry, outcome);
    // The added note explains a control that is closed or lacks the item. Other refusals concern
    // the typed text itself, so the channel status would explain nothing.
    if (outcome.refusal != Outcome::Refusal::Unavailable &&
        outcome.refusal != Outcome::Refusal::Item)
        return reason;
    const int status = engine.statusButtons().selected;
    // Channel 1 is tested before the general status note, since a refused status entry there has
    // its own cause.
    if (field.kind == FieldKind::Status && engine.channel() == 1)
        reason += Texts::tr(" (channel 1 is always Used)");
    else if (engine.kind() == EditorKind::Channel && status != int(ChannelStatusCode::Used))
        reason += Texts::tr(" (the channel is %1)").arg(ShownCodeText(ChannelStatusText(status)));
    return reason;
}

// The event a window would send for the entry; empty when it was taken,
// else why not.
QString enter(EditorEngine &engine, const Field &field, const FieldEntry &entry,
              const QString &helpNote) {
    Outcome outcome;
    switch (field.kind) {
        case FieldKind::Text:
            outcome = engine.enter(TextBox(field.control), entry.value);
            break;
        case FieldKind::List: {
            const List list = List(field.control);
            const int index = ItemNamed(engine.list(list), entry.value);
            // An unknown item in a list that is closed still goes on to select() with index -1, so
            // that the engine's own refusal is reported. The list of valid items is shown when the
            // list is open.
            if (index < 0 && engine.isAvailable(list))
                return NotAnItemReason(entry, engine.list(list), helpNote);
            outcome = engine.select(list, index);
            break;
        }
        case FieldKind::Check: {
            const CheckBox box = CheckBox(field.control);
            if (entry.value != QLatin1String("0") && entry.value != QLatin1String("1"))
                return Texts::tr("%1 is neither 0 nor 1").arg(entry.value);
            // A click changes the box, so one that already shows the wanted value is left alone:
            // entering 1 over 1 sends nothing. A closed box is clicked even then, to obtain the
            // engine's refusal.
            if (!engine.isAvailable(box) || engine.check(box).value != entry.value.toInt())
                outcome = engine.click(box);
            break;
        }
        case FieldKind::Status: {
            int status = 0;
            // The position in the search is the status code itself; reaching kChannelStatusCount
            // means that no status has this text.
            while (status < kChannelStatusCount &&
                   ChannelStatusText(status).compare(entry.value, Qt::CaseInsensitive) != 0)
                ++status;
            if (status == kChannelStatusCount)
                return Texts::tr("%1 is not Used, Masked or Open").arg(entry.value);
            outcome = engine.clickStatus(ChannelStatusCode(status));
            break;
        }
    }
    return outcome.refused() ? unavailableReason(engine, field, entry, outcome) : QString();
}

// A typed frequency or offset that the entry fitted or rounded.
bool rewrittenValue(const Field &field, const FieldEntry &entry, const QString &shown) {
    if (field.kind != FieldKind::Text || field.control == int(TextBox::txtTag))
        return false;
    // Compares numbers and not texts, so a mere change of notation is no rewrite: 145.5 and
    // 145.500 are equal. An entry of 145.503 that ends up as 145.505 counts as rewritten.
    return ParseMegahertz(entry.value) != ParseMegahertz(shown);
}

// Gives one text for each table entry, empty where the editor lacks the field, so that two such
// lists can be compared by index.
QStringList shownValues(const EditorEngine &engine) {
    QStringList values;
    for (const Field &field : fields())
        values << (hasField(engine, field) ? shownValue(engine, field) : QString());
    return values;
}

// The entered field is reported when its value was altered on the way in, with the typed text on
// the left. Other fields are reported when their shown text differs from before. A plain entry
// that was taken as typed and moved nothing else adds no line.
void noteChanges(const Field &entered, const FieldEntry &entry, const QStringList &before,
                 const QStringList &after, QStringList &changes) {
    for (int i = 0; i < after.size(); ++i) {
        const Field &field = fields()[i];
        const QString name = QLatin1String(field.name) + QStringLiteral(": ");
        if (&field == &entered && rewrittenValue(field, entry, after[i]))
            changes << name + entry.value + QStringLiteral(" -> ") + after[i];
        else if (&field != &entered && after[i] != before[i])
            changes << name + before[i] + QStringLiteral(" -> ") + after[i];
    }
}
}  // namespace

QList<const RecordFieldSpec *> EnteredFields() {
    QList<const RecordFieldSpec *> entered;
    for (RecordField field : kEntryOrder)
        entered << &RecordFieldSpecOf(field);
    for (const RecordFieldSpec &field : RecordFields()) {
        // The search compares pointers, so a field already placed by kEntryOrder is skipped
        // because both lookups refer to the same declaration. Fields without an entry name cannot
        // be entered and are left out here.
        if (field.entry && !entered.contains(&field))
            entered << &field;
    }
    return entered;
}

QString EntryResult::line(const QList<FieldEntry> &entries) const {
    // Meaningful for a refused result, with the same list that was passed to EnterRecordFields().
    // An index outside the list yields an empty name.
    return entries.value(refused).name + QStringLiteral(": ") + reason;
}

// The order of the entries matters, since each one meets the controls as the previous one left
// them: an offset direction of split has to come before a transmit frequency that needs an open
// box. On a refusal the result holds the entry's index and reason, along with the changes noted up
// to then.
EntryResult EnterRecordFields(EditorEngine &engine, const QList<FieldEntry> &entries,
                              const QString &helpNote) {
    EntryResult result;
    for (int i = 0; i < entries.size(); ++i) {
        const FieldEntry &entry = entries[i];
        const Field *field = fieldNamed(entry.name);
        if (!field)
            result.reason = helpNote.isEmpty() ? Texts::tr("no such name")
                                               : Texts::tr("no such name (%1)").arg(helpNote);
        else if (!hasField(engine, *field))
            result.reason =
                Texts::tr("the %1 has no such field").arg(engine.caption().simplified());
        if (!result.reason.isEmpty()) {
            result.refused = i;
            return result;
        }
        // Has to be taken before the event, as the engine changes its controls in place.
        const QStringList before = shownValues(engine);
        result.reason = enter(engine, *field, entry, helpNote);
        if (!result.reason.isEmpty()) {
            result.refused = i;
            return result;
        }
        noteChanges(*field, entry, before, shownValues(engine), result.changes);
    }
    return result;
}

QString EntryRefusalReason(const FieldEntry &entry, const Outcome &outcome) {
    switch (outcome.refusal) {
        // An entry refusal already quotes the typed text, so it is passed on unchanged; the other
        // kinds get the value put in front.
        case Outcome::Refusal::Entry:
            return outcome.reason;
        case Outcome::Refusal::Key:
            return Texts::tr("%1 cannot be typed: %2").arg(entry.value, outcome.reason);
        case Outcome::Refusal::Full:
            return Texts::tr("%1 is too long: %2").arg(entry.value, outcome.reason);
        default:
            break;
    }
    return Texts::tr("%1 cannot be set: %2").arg(entry.value, outcome.reason);
}

// Ignores case and returns the first match, or -1 when no item has this text.
int ItemNamed(const ListState &list, const QString &text) {
    for (int i = 0; i < list.items.size(); ++i) {
        if (list.items[i].text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString ItemTexts(const ListState &list) {
    QStringList texts;
    for (const ListItem &item : list.items)
        texts << item.text;
    return ItemListText(texts);
}

QString NotAnItemReason(const FieldEntry &entry, const ListState &list, const QString &helpNote) {
    constexpr int kNamedInFull = 8;
    // A list of up to eight items is spelled out. A longer one is replaced by the help note,
    // unless that is empty, in which case the items are named however many there are.
    const bool named = list.items.size() <= kNamedInFull || helpNote.isEmpty();
    return Texts::tr("%1 is not an item of the list (%2)")
        .arg(entry.value, named ? ItemTexts(list) : helpNote);
}
