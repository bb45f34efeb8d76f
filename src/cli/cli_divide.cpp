/*
 * Changes how the regular channels of an image are shared between VHF and UHF, and reports what
 * the change cost. The arguments are parsed first, then the image is loaded and its present split
 * checked, and only then is a core built on the document's image. The core holds the entered count
 * until its store call writes the new split through one document edit. The file is saved after
 * that edit and the report is printed last, so a failing run prints to err alone.
 */
#include "app/image_document_core.h"
#include "app/messages.h"
#include "cli/cli.h"
#include "cli/cli_set.h"
#include "edit/memory_divide_core.h"
#include "image/channel_records.h"
#include "image/image_file.h"

// qx2480-cli divide: the memory divide dialog, driven through its core: the
// VHF count is typed into its box, the box is left, and OK re-partitions.

namespace {
const char kUsage[] = "Usage: qx2480-cli divide FILE.eep VHF_COUNT [-o OUT.eep]\n";

const char kHelp[] =
    "Usage: qx2480-cli divide FILE.eep VHF_COUNT [-o OUT.eep]\n"
    "\n"
    "Splits the 240 regular channels anew, as the Memory Divide window does: VHF\n"
    "gets VHF_COUNT (1 to 239), UHF the rest. Every channel that still fits keeps\n"
    "its data, both bands keep their PMS channels, the channels a band loses are\n"
    "gone, and the channels it gains start as Open copies of its VFO. Prints what\n"
    "was lost and created. The image is written to OUT.eep, or back to FILE.eep,\n"
    "whole or not at all; a refused count or an image without a valid split\n"
    "writes nothing and exits 1. VHF_COUNT is written in digits (leading zeros\n"
    "are fine); anything else, or an empty OUT.eep, is a usage error (exit 2).\n";

// An empty output means that the result goes back to file.
struct DivideArguments {
    QString file;
    QString count;
    QString output;
};

// Empty for every usage error. The range is not judged here: 0 or 999 passes and is left to the
// dialog's core, so that it ends as a refused count and not as a usage error.
std::optional<DivideArguments> parseArguments(const QStringList &arguments) {
    DivideArguments parsed;
    const std::optional<OutputArguments> split = SplitOutputOption(arguments);
    if (!split)
        return std::nullopt;
    parsed.output = split->output;
    const QStringList &positional = split->positional;
    if (positional.size() != 2)
        return std::nullopt;
    parsed.file = positional[0];
    // The count is a number, not keys for the dialog's three-character box:
    // leading zeros go, and anything but digits is no count at all.
    parsed.count = positional[1];
    if (!IsDigits(parsed.count))
        return std::nullopt;
    // Keeps the last character whatever it is, so 0120 becomes 120 and 000 becomes 0, not an empty
    // text.
    while (parsed.count.size() > 1 && parsed.count.startsWith(QLatin1Char('0')))
        parsed.count.remove(0, 1);
    return parsed;
}

// The count as the dialog's box gets it, or why it is none: a number too
// long for the box is out of range all the same.
Outcome enterCount(MemoryDivideCore &core, const QString &count) {
    // The limit is asked of the core, not fixed here. With a box of three characters, 1000 never
    // gets to enter, and the refusal is built by hand in the form that enter returns.
    if (count.size() > core.box(MemoryDivideCore::kVhfBox).maxLength)
        return Outcome{Outcome::Refusal::Entry, DivideCountRefusal(count), true};
    return core.enter(count);
}

// A span whose ends are both 121 reads "channel 121"; one from 121 to 130 reads "channels 121 to
// 130".
QString spanText(const ChannelSpan &span) {
    const QString band = QLatin1String(BandName(span.band));
    if (span.first == span.last)
        return QStringLiteral("%1 channel %2").arg(band).arg(span.first);
    return QStringLiteral("%1 channels %2 to %3").arg(band).arg(span.first).arg(span.last);
}

void printEffect(QTextStream &out, const MemoryDivide &before, const MemoryDivide &after) {
    out << QStringLiteral("VHF %1 -> %2 channels, UHF %3 -> %4 channels\n")
               .arg(before.vhf)
               .arg(after.vhf)
               .arg(before.uhf)
               .arg(after.uhf);
    // Worked out from the two splits alone, so a lost span is named without regard to what its
    // channels held.
    const DivideEffect effect = MemoryDivideEffect(before, after);
    if (!effect.lost.isEmpty())
        out << "lost: " << spanText(effect.lost) << '\n';
    if (!effect.created.isEmpty())
        out << "created from the " << BandName(effect.created.band)
            << " VFO: " << spanText(effect.created) << '\n';
}
}  // namespace

int CliDivide(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    // Looked for before parsing, since a lone --help would fail the count of positional arguments.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        out << kHelp;
        return 0;
    }
    const std::optional<DivideArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        err << kUsage;
        return kCliUsageError;
    }
    const std::optional<CloneImage> image = LoadImageForCli(parsed->file, err);
    if (!image)
        return kCliFailure;
    // Checked before the core is built, so that neither it nor GetMemoryDivide has to work on an
    // image whose split is invalid.
    if (!IsValidMemoryDivide(*image)) {
        err << kInvalidDivideText << '\n';
        return kCliFailure;
    }
    ImageDocumentCore document;
    document.replace(*image);
    MemoryDivideCore core(document.image());
    const Outcome outcome = enterCount(core, parsed->count);
    if (outcome.refused()) {
        err << SetRefusalLine({QStringLiteral("VHF_COUNT"), parsed->count}, outcome) << '\n';
        return kCliFailure;
    }
    // Must be read before the edit, which changes the split in the document.
    const MemoryDivide before = GetMemoryDivide(document.image());
    document.edit(
        core.storeLabel(), [&core](CloneImage &edited) { core.store(edited); },
        ImageDocumentCore::MarkChanged::Yes);
    const QString output = parsed->output.isEmpty() ? parsed->file : parsed->output;
    if (const FileResult saved = SaveImageFile(output, document.image()); !saved.ok()) {
        ReportFileError(err, "File Write Error", output, saved);
        return kCliFailure;
    }
    // The new split is read back from the document, because image still holds the state that was
    // loaded.
    printEffect(out, before, GetMemoryDivide(document.image()));
    return 0;
}
