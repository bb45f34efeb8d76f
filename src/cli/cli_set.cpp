#include "cli/cli_set.h"

#include "cli/cli.h"
#include "app/image_document.h"
#include "edit/editor_engine.h"
#include "freq/frequency_text.h"
#include "image/image_file.h"
#include "image/memory_map.h"
#include "text/channel_row.h"
#include "text/code_texts.h"

// qx2480-cli set: one record, the common settings or the DTMF memories
// edited as a user edits them in their window. Every rule is the editing
// engine's or the dialog core's; this file only turns NAME=VALUE into the
// events a window would send and the refusals into plain words.

namespace {
const char kUsage[] = "Usage: qx2480-cli set FILE.eep TARGET NAME=VALUE... [-o OUT.eep]\n";

const char kHelp[] =
    "Usage: qx2480-cli set FILE.eep TARGET NAME=VALUE... [-o OUT.eep]\n"
    "\n"
    "Edits one record, the common settings or the DTMF memories the way their\n"
    "window does: the window's controls are loaded as it loads them, each\n"
    "NAME=VALUE is entered in the order given (a text is typed key by key into its\n"
    "box and the box is left; a list item is picked by its text, in any case; a box\n"
    "is ticked or cleared; a slider or a status button is moved or clicked), and\n"
    "everything is stored as OK stores it. The image is written to OUT.eep, or back\n"
    "to FILE.eep, whole or not at all. Whatever the window refuses is an error:\n"
    "nothing is written, exit 1. Changes the entries cause on their own (a step\n"
    "fitted, a repeater shift, AM switched on, a value rounded) are printed, one\n"
    "line each.\n"
    "\n"
    "Targets:\n"
    "  vhf-vfo, uhf-vfo, vhf-home, uhf-home\n"
    "  vhf:N, uhf:N            channel N of the band, 1 up to its count + 10\n"
    "  vhf:PMS1L .. uhf:PMS5H  a PMS channel of the band\n"
    "  common                  the common settings (Common, VHF and UHF tabs)\n"
    "  dtmf                    the sixteen DTMF memories\n"
    "\n"
    "Names and values of the records:\n";

enum class FieldKind { Text, List, Check, Status };

struct Field {
    const char *name;
    FieldKind kind;
    int control;  // a TextBox, List or CheckBox
    const char *help;
};

const Field kFields[] = {
    {"rx", FieldKind::Text, int(TextBox::txtRxFreq), "receive frequency in MHz as typed: 145.5"},
    {"tx", FieldKind::Text, int(TextBox::txtTxFreq),
     "transmit frequency in MHz (after offset-mode=Transmit)"},
    {"offset", FieldKind::Text, int(TextBox::txtRptSftFreq),
     "repeater offset in MHz: 0.6 (offset-mode Plus or Minus)"},
    {"offset-mode", FieldKind::List, int(List::cmbTxOffset),
     "None Plus Minus; Home and channels also Transmit"},
    {"rx-step", FieldKind::List, int(List::cmbRxStep),
     "5KHz 10kHz 12.5kHz 15kHz 20kHz 25kHz 50kHz (below 800 MHz)"},
    {"tx-step", FieldKind::List, int(List::cmbTxStep),
     "as rx-step, for the transmit frequency (after offset-mode=Transmit)"},
    {"tone-mode", FieldKind::List, int(List::cmbToneMode), "OFF ENC ENC+DEC BELL DCS"},
    {"ctcss", FieldKind::List, int(List::cmbTSQFreq), "67.0 69.3 ... 254.1 (ENC ENC+DEC BELL)"},
    {"dcs", FieldKind::List, int(List::cmbDCSCode), "023 025 ... 754 (tone-mode DCS)"},
    {"power", FieldKind::List, int(List::cmbTxPower), "LOW MID2 MID1 HIGH"},
    {"packet", FieldKind::List, int(List::cmbPacketSpeed), "1200bps 9600bps"},
    {"am", FieldKind::Check, int(CheckBox::chkAMRx), "0 1; VHF, on radios that show the AM Rx box"},
    {"status", FieldKind::Status, 0, "Used Masked Open; channels (channel 1: Used)"},
    {"skip", FieldKind::Check, int(CheckBox::chkScanSkip), "0 1; channels but channel 1"},
    {"tag-display", FieldKind::Check, int(CheckBox::chkTag), "0 1; channels"},
    {"tag", FieldKind::Text, int(TextBox::txtTag),
     "up to 6 characters; channels, after tag-display=1"},
};

struct Assignment : SetAssignment {
    const Field *field;  // none for a name no editor has
};

struct SetArguments {
    QString file;
    QString target;
    QString output;
    QList<SetAssignment> assignments;
};

const Field *fieldNamed(const QString &name) {
    for (const Field &field : kFields) {
        if (name == QLatin1String(field.name))
            return &field;
    }
    return nullptr;
}

std::optional<SetArguments> parseArguments(const QStringList &arguments) {
    SetArguments parsed;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if ((argument == QLatin1String("-o") || argument == QLatin1String("--output")) &&
            parsed.output.isEmpty() && i + 1 < arguments.size())
            parsed.output = arguments[++i];
        else if (argument.startsWith(QLatin1Char('-')))
            return std::nullopt;
        else
            positional << argument;
    }
    if (positional.size() < 3)
        return std::nullopt;
    parsed.file = positional[0];
    parsed.target = positional[1];
    for (const QString &pair : positional.mid(2)) {
        const int equals = int(pair.indexOf(QLatin1Char('=')));
        if (equals < 1)
            return std::nullopt;
        parsed.assignments.append({pair.left(equals), pair.mid(equals + 1)});
    }
    return parsed;
}

struct Target {
    EditorKind kind;
    Band band;
    int channel = 0;
};

bool isDigits(const QString &text) {
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return !text.isEmpty();
}

// "vhf-vfo", "uhf-home", "vhf:12", "uhf:PMS3H"; empty with `error` set when
// the target is no record of the image.
std::optional<Target> parseTarget(const QString &text, const CloneImage &image, QString &error) {
    const QString lower = text.toLower();
    const QString bandText = lower.left(3);
    const Band band = bandText == QLatin1String("uhf") ? Band::Uhf : Band::Vhf;
    const QString rest = lower.mid(3);
    error = text + QStringLiteral(": no such target (see set --help)");
    if (bandText != QLatin1String("vhf") && bandText != QLatin1String("uhf"))
        return std::nullopt;
    if (rest == QLatin1String("-vfo"))
        return Target{EditorKind::Vfo, band};
    if (rest == QLatin1String("-home"))
        return Target{EditorKind::Home, band};
    if (!rest.startsWith(QLatin1Char(':')))
        return std::nullopt;
    if (!IsValidMemoryDivide(image)) {
        error = QStringLiteral("Memory Divide Data Error");
        return std::nullopt;
    }
    const MemoryDivide divide = GetMemoryDivide(image);
    const int regular = band == Band::Vhf ? divide.vhf : divide.uhf;
    const int last = regular + MemoryMap::kPmsChannels;
    const QString number = rest.mid(1);
    int channel = isDigits(number) ? number.toInt() : 0;
    for (int pms = 1; pms <= MemoryMap::kPmsChannels; ++pms) {
        if (number == PmsLabel(pms).toLower())
            channel = regular + pms;
    }
    if (channel < 1 || channel > last) {
        error = text + QStringLiteral(": the %1 channels are 1 to %2 and PMS1L to PMS5H")
                           .arg(QLatin1String(BandName(band)))
                           .arg(last);
        return std::nullopt;
    }
    return Target{EditorKind::Channel, band, channel};
}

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

QString head(const SetAssignment &assignment) {
    return assignment.name + QStringLiteral(": ") + assignment.value;
}

// What a field cannot take, in plain words, from the engine's refusal.
QString refusalLine(const EditorEngine &engine, const Assignment &assignment,
                    const Outcome &outcome) {
    QString line = SetRefusalLine(assignment, outcome);
    if (outcome.refusal != Outcome::Refusal::Unavailable &&
        outcome.refusal != Outcome::Refusal::Item)
        return line;
    const int status = engine.statusButtons().selected;
    if (assignment.field->kind == FieldKind::Status && engine.channel() == 1)
        line += QStringLiteral(" (channel 1 is always Used)");
    else if (engine.kind() == EditorKind::Channel && status != ChannelStatus::Used)
        line += QStringLiteral(" (the channel is ") + ChannelStatusText(status) + QLatin1Char(')');
    return line;
}

// The event a window would send for the assignment; empty when it was
// taken, else the line that says why not.
QString apply(EditorEngine &engine, const Assignment &assignment) {
    const Field &field = *assignment.field;
    Outcome outcome;
    switch (field.kind) {
        case FieldKind::Text:
            outcome = engine.enter(TextBox(field.control), assignment.value);
            break;
        case FieldKind::List: {
            const List list = List(field.control);
            const int index = SetItemNamed(engine.list(list), assignment.value);
            if (index < 0 && engine.isAvailable(list))
                return SetNotAnItem(assignment, engine.list(list));
            outcome = engine.select(list, index);
            break;
        }
        case FieldKind::Check: {
            const CheckBox box = CheckBox(field.control);
            if (assignment.value != QLatin1String("0") && assignment.value != QLatin1String("1"))
                return head(assignment) + QStringLiteral(" is neither 0 nor 1");
            if (!engine.isAvailable(box) || engine.check(box).value != assignment.value.toInt())
                outcome = engine.click(box);
            break;
        }
        case FieldKind::Status: {
            int status = ChannelStatus::Used;
            while (status <= ChannelStatus::Open &&
                   ChannelStatusText(status).compare(assignment.value, Qt::CaseInsensitive) != 0)
                ++status;
            if (status > ChannelStatus::Open)
                return head(assignment) + QStringLiteral(" is not Used, Masked or Open");
            outcome = engine.clickStatus(status);
            break;
        }
    }
    return outcome.refused() ? refusalLine(engine, assignment, outcome) : QString();
}

// A typed frequency or offset that the entry fitted or rounded.
bool rewrittenValue(const Assignment &assignment, const QString &shown) {
    if (assignment.field->kind != FieldKind::Text ||
        assignment.field->control == int(TextBox::txtTag))
        return false;
    return ParseMegahertz(assignment.value) != ParseMegahertz(shown);
}

QStringList shownValues(const EditorEngine &engine) {
    QStringList values;
    for (const Field &field : kFields)
        values << (hasField(engine, field) ? shownValue(engine, field) : QString());
    return values;
}

// Applies the assignments in order and notes the changes each one caused
// besides its own; empty when all were taken, else the refusal's line.
QString applyAll(EditorEngine &engine, const QList<SetAssignment> &assignments,
                 QStringList &changes) {
    for (const SetAssignment &given : assignments) {
        const Assignment assignment{given, fieldNamed(given.name)};
        if (!assignment.field)
            return assignment.name + QStringLiteral(": no such name (see set --help)");
        if (!hasField(engine, *assignment.field)) {
            return assignment.name + QStringLiteral(": the ") + engine.caption().simplified() +
                   QStringLiteral(" has no such field");
        }
        const QStringList before = shownValues(engine);
        const QString refusal = apply(engine, assignment);
        if (!refusal.isEmpty())
            return refusal;
        const QStringList after = shownValues(engine);
        for (int i = 0; i < after.size(); ++i) {
            const Field &field = kFields[i];
            const QString name = QLatin1String(field.name) + QStringLiteral(": ");
            if (&field == assignment.field && rewrittenValue(assignment, after[i]))
                changes << name + assignment.value + QStringLiteral(" -> ") + after[i];
            else if (&field != assignment.field && after[i] != before[i])
                changes << name + before[i] + QStringLiteral(" -> ") + after[i];
        }
    }
    return QString();
}

// The record the target names, edited and stored as its editor window does.
QString setRecord(ImageDocument &document, const QString &targetText,
                  const QList<SetAssignment> &assignments, QStringList &changes) {
    QString refusal;
    const std::optional<Target> target = parseTarget(targetText, document.image(), refusal);
    if (!target)
        return refusal;
    EditorEngine engine(document.image(), target->kind, target->band);
    if (target->kind == EditorKind::Channel)
        engine.loadChannel(target->channel);
    else
        engine.loadRecord();
    refusal = applyAll(engine, assignments, changes);
    if (!refusal.isEmpty())
        return refusal;
    document.edit(
        engine.storeLabel(), [&engine](CloneImage &edited) { engine.store(edited); },
        ImageDocument::MarkChanged::Yes);
    return QString();
}

QString setTarget(ImageDocument &document, const SetArguments &arguments, QStringList &changes) {
    const QString target = arguments.target.toLower();
    if (target == QLatin1String("common"))
        return SetCommonSettings(document, arguments.assignments);
    if (target == QLatin1String("dtmf"))
        return SetDtmfMemories(document, arguments.assignments);
    return setRecord(document, arguments.target, arguments.assignments, changes);
}

void printHelp(QTextStream &out) {
    out << kHelp;
    for (const Field &field : kFields)
        out << "  " << QString::fromLatin1(field.name).leftJustified(12) << ' ' << field.help
            << '\n';
    PrintCommonSetHelp(out);
    PrintDtmfSetHelp(out);
}
}  // namespace

QString SetRefusalLine(const SetAssignment &assignment, const Outcome &outcome) {
    switch (outcome.refusal) {
        case Outcome::Refusal::Entry:
            return assignment.name + QStringLiteral(": ") + outcome.reason;
        case Outcome::Refusal::Key:
            return head(assignment) + QStringLiteral(" cannot be typed: ") + outcome.reason;
        case Outcome::Refusal::Full:
            return head(assignment) + QStringLiteral(" is too long: ") + outcome.reason;
        default:
            break;
    }
    return head(assignment) + QStringLiteral(" cannot be set: ") + outcome.reason;
}

int SetItemNamed(const ListState &list, const QString &text) {
    for (int i = 0; i < list.items.size(); ++i) {
        if (list.items[i].text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString SetItemTexts(const ListState &list) {
    QStringList texts;
    for (const ListItem &item : list.items) {
        const bool quoted = item.text.contains(QLatin1Char(' '));
        texts << (quoted ? QLatin1Char('"') + item.text + QLatin1Char('"') : item.text);
    }
    constexpr int kShownInFull = 12;
    if (texts.size() > kShownInFull)
        texts = texts.mid(0, 3) + QStringList{QStringLiteral("..."), texts.last()};
    return texts.join(QLatin1Char(' '));
}

QString SetNotAnItem(const SetAssignment &assignment, const ListState &list) {
    constexpr int kNamedInFull = 8;
    const QString items =
        list.items.size() <= kNamedInFull ? SetItemTexts(list) : QStringLiteral("see set --help");
    return head(assignment) + QStringLiteral(" is not an item of the list (") + items +
           QLatin1Char(')');
}

int CliSet(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        printHelp(out);
        return 0;
    }
    const std::optional<SetArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        err << kUsage;
        return kCliUsageError;
    }
    const std::optional<CloneImage> image = LoadImageForCli(parsed->file, err);
    if (!image)
        return kCliFailure;
    ImageDocument document;
    document.replace(*image);
    QStringList changes;
    const QString refusal = setTarget(document, *parsed, changes);
    if (!refusal.isEmpty()) {
        err << refusal << '\n';
        return kCliFailure;
    }
    const QString output = parsed->output.isEmpty() ? parsed->file : parsed->output;
    if (const FileResult saved = SaveImageFile(output, document.image()); !saved.ok()) {
        ReportFileError(err, "File Write Error", output, saved);
        return kCliFailure;
    }
    for (const QString &change : changes)
        out << change << '\n';
    return 0;
}
