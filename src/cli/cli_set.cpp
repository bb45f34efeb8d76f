/*
 * Edits one target of an image from NAME=VALUE pairs and saves the image. CliSet loads the file
 * into a document, and setTarget sends the pairs to SetCommonSettings, to SetDtmfMemories or to
 * setRecord, which drives an EditorEngine. setRecord gathers the entries in its engine and touches
 * the document by one edit after all pairs were taken. The targets answer with a text: empty means
 * success, and anything else goes to err and ends the run before the save.
 */
#include "cli/cli_set.h"

#include "app/image_document_core.h"
#include "cli/cli.h"
#include "edit/record_entries.h"
#include "image/image_file.h"
#include "image/memory_map.h"
#include "text/channel_row.h"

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
    "Every TARGET, NAME and list item is matched in any case: VHF:1 RX=145.5 is\n"
    "vhf:1 rx=145.5, and DTMF ch-01=123 is dtmf CH-01=123.\n"
    "\n"
    "Targets:\n"
    "  vhf-vfo, uhf-vfo, vhf-home, uhf-home\n"
    "  vhf:N, uhf:N            channel N of the band, 1 up to its count + 10\n"
    "  vhf:PMS1L .. uhf:PMS5H  a PMS channel of the band\n"
    "  common                  the common settings (Common, VHF and UHF tabs)\n"
    "  dtmf                    the sixteen DTMF memories\n"
    "\n"
    "Names and values of the records:\n";

struct SetArguments {
    QString file;
    QString target;
    QString output;
    QList<SetAssignment> assignments;
};

// Empty for a usage error: at least a file, a target and one pair are needed. Whether the target
// and the names exist is found out later, when the image is loaded.
std::optional<SetArguments> parseArguments(const QStringList &arguments) {
    SetArguments parsed;
    const std::optional<OutputArguments> split = SplitOutputOption(arguments);
    if (!split)
        return std::nullopt;
    parsed.output = split->output;
    const QStringList &positional = split->positional;
    if (positional.size() < 3)
        return std::nullopt;
    parsed.file = positional[0];
    parsed.target = positional[1];
    for (const QString &pair : positional.mid(2)) {
        // The first equals sign parts the pair, so a value may hold more of them: X=A=B gives X
        // and A=B. Both -1 (no sign) and 0 (no name) are turned away, while an empty value is
        // kept, as it clears a DTMF memory.
        const int equals = int(pair.indexOf(QLatin1Char('=')));
        if (equals < 1)
            return std::nullopt;
        parsed.assignments.append({pair.left(equals), pair.mid(equals + 1)});
    }
    return parsed;
}

// channel counts only for EditorKind::Channel and stays 0 for a VFO or home record. The PMS
// channels are numbered on from the regular ones.
struct Target {
    EditorKind kind;
    Band band;
    int channel = 0;
};

// "vhf-vfo", "uhf-home", "vhf:12", "uhf:PMS3H"; empty with `error` set when
// the target is no record of the image.
std::optional<Target> parseTarget(const QString &text, const CloneImage &image, QString &error) {
    // UHF:PMS3H is taken apart into uhf and :pms3h. For an unknown prefix band falls back to Vhf,
    // but the test of bandText returns before that is used.
    const QString lower = text.toLower();
    const QString bandText = lower.left(3);
    const Band band = bandText == QLatin1String("uhf") ? Band::Uhf : Band::Vhf;
    const QString rest = lower.mid(3);
    // Set in advance for the returns that give no reason of their own. It stays filled on success
    // too, so the caller must go by the returned optional and not by this text.
    error = text + QStringLiteral(": no such target (see set --help)");
    if (bandText != QLatin1String("vhf") && bandText != QLatin1String("uhf"))
        return std::nullopt;
    if (rest == QLatin1String("-vfo"))
        return Target{EditorKind::Vfo, band};
    if (rest == QLatin1String("-home"))
        return Target{EditorKind::Home, band};
    if (!rest.startsWith(QLatin1Char(':')))
        return std::nullopt;
    // Only a channel number depends on the split; VFO and home targets are resolved above without
    // it.
    if (!IsValidMemoryDivide(image)) {
        error = QStringLiteral("Memory Divide Data Error");
        return std::nullopt;
    }
    const int regular = RegularChannels(image, band);
    const int last = LastChannel(image, band);
    const QString number = rest.mid(1);
    // Text that is no number, or a number too large for an int, gives 0, which the range test
    // below refuses unless a PMS label matches first.
    int channel = IsDigits(number) ? number.toInt() : 0;
    // With 120 regular channels the first PMS label stands for channel 121. The label is lowered
    // because number comes from the lowered text.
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

// The record the target names, edited and stored as its editor window does.
QString setRecord(ImageDocumentCore &document, const QString &targetText,
                  const QList<SetAssignment> &assignments, QStringList &changes) {
    QString refusal;
    const std::optional<Target> target = parseTarget(targetText, document.image(), refusal);
    if (!target)
        return refusal;
    // The controls have to be loaded before any pair is entered. A channel is loaded by its
    // number, while kind and band already settle which VFO or home record is meant.
    EditorEngine engine(document.image(), target->kind, target->band);
    if (target->kind == EditorKind::Channel)
        engine.loadChannel(target->channel);
    else
        engine.loadRecord();
    // A refused pair returns before engine.store has run, so the document keeps the loaded record
    // and changes gets no lines.
    const EntryResult entered = EnterRecordFields(engine, assignments, kSeeSetHelp);
    if (!entered.ok())
        return entered.line(assignments);
    changes << entered.changes;
    document.edit(
        engine.storeLabel(), [&engine](CloneImage &edited) { engine.store(edited); },
        ImageDocumentCore::MarkChanged::Yes);
    return QString();
}

QString setTarget(ImageDocumentCore &document, const SetArguments &arguments,
                  QStringList &changes) {
    // Lowered for the comparison only; setRecord gets the text as typed, so that a refusal can
    // quote it.
    const QString target = arguments.target.toLower();
    if (target == QLatin1String("common"))
        return SetCommonSettings(document, arguments.assignments);
    if (target == QLatin1String("dtmf"))
        return SetDtmfMemories(document, arguments.assignments);
    // Only this path fills changes; the common and DTMF targets report nothing but refusals.
    return setRecord(document, arguments.target, arguments.assignments, changes);
}

void printHelp(QTextStream &out) {
    out << kHelp;
    // A name longer than 12 characters is not cut; it only pushes its help text to the right.
    for (const RecordFieldSpec *field : EnteredFields())
        out << "  " << QString::fromLatin1(field->entry).leftJustified(12) << ' ' << field->help
            << '\n';
    PrintCommonSetHelp(out);
    PrintDtmfSetHelp(out);
}
}  // namespace

// A const at file scope is local to its file by default. The extern declaration in cli_set.h is
// what lets other files link to this one, so that header must stay included here.
const QString kSeeSetHelp = QStringLiteral("see set --help");

QString SetRefusalLine(const SetAssignment &assignment, const Outcome &outcome) {
    return assignment.name + QStringLiteral(": ") + EntryRefusalReason(assignment, outcome);
}

QString SetNotAnItem(const SetAssignment &assignment, const ListState &list) {
    return assignment.name + QStringLiteral(": ") + NotAnItemReason(assignment, list, kSeeSetHelp);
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
    ImageDocumentCore document;
    document.replace(*image);
    QStringList changes;
    // Nothing has been written yet, so a refusal leaves the file on disk as it was.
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
    // Held back until the save succeeded, so that no change is announced that the file does not
    // hold.
    for (const QString &change : changes)
        out << change << '\n';
    return 0;
}
