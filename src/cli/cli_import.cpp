/*
 * Reads a CSV file into one band of an image and reports the outcome. The rows are applied in
 * memory, giving an ImportResult with a finished image, so what was taken and what was refused is
 * known before anything is written. Refused rows block the save unless --partial was given, and
 * --dry-run blocks it in every case. The summary comes last because its wording depends on whether
 * the save succeeded.
 */
#include "app/image_document_core.h"
#include "cli/cli.h"
#include "exchange/channel_csv.h"
#include "image/image_file.h"

#include <QCommandLineParser>

// qx2480-cli import: a channel list in the generic CSV format entered into
// one band, row by row, as a user fills in the channel editor.

namespace {
const char kUsage[] =
    "Usage: qx2480-cli import FILE.eep IN.csv --band vhf|uhf [--partial] [--dry-run] "
    "[-o OUT.eep]\n";

// No channel list comes near this; a larger file is no channel list.
constexpr qint64 kMaxCsvSize = 16 * 1024 * 1024;

// partial stores the accepted rows although others were refused; dryRun overrules it. An empty
// output means back to image.
struct ImportArguments {
    QString image;
    QString csv;
    Band band = Band::Vhf;
    bool partial = false;
    bool dryRun = false;
    QString output;
};

std::optional<ImportArguments> parseArguments(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOptions(
        {{"band", "", "BAND"}, {"partial", ""}, {"dry-run", ""}, {{"o", "output"}, "", "OUT.eep"}});
    // The parser takes the first entry for the program's name and skips it. Without the one put in
    // front, the image path would be lost.
    if (!parser.parse(QStringList{"qx2480-cli"} + arguments))
        return std::nullopt;
    const QStringList files = parser.positionalArguments();
    const std::optional<Band> band = CliBand(parser.value("band"));
    // An empty output name (a script's unset variable) would write back over
    // the input.
    if (!band || files.size() != 2 || (parser.isSet("o") && parser.value("o").isEmpty()))
        return std::nullopt;
    return ImportArguments{
        files[0],         files[1], *band, parser.isSet("partial"), parser.isSet("dry-run"),
        parser.value("o")};
}

std::optional<QString> readCsv(const QString &path, QTextStream &err) {
    const FileContents contents = ReadWholeFile(path, kMaxCsvSize);
    if (!contents.result.ok()) {
        ReportFileError(err, "File Read Error", path, contents.result);
        return std::nullopt;
    }
    // Bytes that are not valid UTF-8 do not fail here; they become replacement characters and go
    // on to the importer.
    return QString::fromUtf8(contents.data);
}

void reportRows(const ImportArguments &arguments, const ImportResult &result, QTextStream &out,
                QTextStream &err) {
    for (const ImportRefusal &refusal : result.refusals)
        err << arguments.csv << ": " << refusal.text() << '\n';
    for (const QString &note : result.notes)
        out << arguments.csv << ": " << note << '\n';
}

// Said only once the image file holds the rows, or surely does not.
void reportSummary(const ImportResult &result, bool stored, QTextStream &out) {
    // With 10 channels taken, 2 refusals and no --partial this reads "rows: 10 taken but none
    // stored, 2 refused".
    out << QStringLiteral("rows: %1 %2, %3 refused\n")
               .arg(result.channels.size())
               .arg(stored ? QStringLiteral("stored") : QStringLiteral("taken but none stored"))
               .arg(result.refusals.size());
}

// Puts the loaded image into a document and swaps in the finished result as one edit. On false the
// reason is already on err.
bool save(const ImportArguments &arguments, const ImportResult &result, const CloneImage &image,
          QTextStream &err) {
    ImageDocumentCore document;
    document.replace(image);
    document.edit(
        QStringLiteral("Import Channels"), [&result](CloneImage &edited) { edited = result.image; },
        ImageDocumentCore::MarkChanged::Yes);
    const QString output = arguments.output.isEmpty() ? arguments.image : arguments.output;
    const FileResult saved = SaveImageFile(output, document.image());
    if (!saved.ok())
        ReportFileError(err, "File Write Error", output, saved);
    return saved.ok();
}
}  // namespace

int CliImport(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const std::optional<ImportArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        err << kUsage;
        return kCliUsageError;
    }
    const std::optional<CloneImage> image = LoadImageForCli(parsed->image, err);
    if (!image)
        return kCliFailure;
    if (!IsValidMemoryDivide(*image)) {
        err << parsed->image
            << ": Memory Divide Data Error: the divide words hold no valid split\n";
        return kCliFailure;
    }
    const std::optional<QString> csv = readCsv(parsed->csv, err);
    if (!csv)
        return kCliFailure;
    const ImportResult result = ImportChannelsCsv(*image, parsed->band, *csv);
    // An error concerns the list as a whole and ends the run before any row is reported; refusals
    // of single rows are handled below.
    if (!result.error.isEmpty()) {
        err << parsed->csv << ": " << result.error << '\n';
        return kCliFailure;
    }
    reportRows(*parsed, result, out, err);
    // Refused rows make the run fail even when --partial stores the rest. A dry run gets the same
    // code, so it can serve as a check.
    const int exitCode = result.refusals.isEmpty() ? 0 : kCliFailure;
    const bool store = !parsed->dryRun && (exitCode == 0 || parsed->partial);
    // On a dry run, or with refusals and no --partial, save is not called at all.
    if (store && !save(*parsed, result, *image, err)) {
        reportSummary(result, false, out);
        return kCliFailure;
    }
    reportSummary(result, store, out);
    return exitCode;
}
