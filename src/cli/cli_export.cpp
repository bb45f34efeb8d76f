#include "cli/cli.h"
#include "exchange/channel_csv.h"

#include <QCommandLineParser>

// qx2480-cli export: one band's channels as a channel list in the generic
// CSV format, to a file or to standard output.

namespace {
const char kUsage[] = "Usage: qx2480-cli export FILE.eep... --band vhf|uhf [-o OUT.csv]\n";

struct ExportArguments {
    QStringList files;
    Band band = Band::Vhf;
    QString output;
};

std::optional<ExportArguments> parseArguments(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"band", "", "BAND"}, {{"o", "output"}, "", "OUT.csv"}});
    if (!parser.parse(QStringList{"qx2480-cli"} + arguments))
        return std::nullopt;
    const std::optional<Band> band = CliBand(parser.value("band"));
    ExportArguments parsed{parser.positionalArguments(), band.value_or(Band::Vhf),
                           parser.value("o")};
    // An empty output name is a script's unset variable, not a request for
    // standard output.
    if (!band || parsed.files.isEmpty() || (parser.isSet("o") && parsed.output.isEmpty()) ||
        (!parsed.output.isEmpty() && parsed.files.size() > 1))
        return std::nullopt;
    return parsed;
}

// The CSV of one file, or empty with the reason on `err`.
std::optional<QString> exported(const QString &path, Band band, QTextStream &err) {
    const std::optional<CloneImage> image = LoadImageForCli(path, err);
    if (!image)
        return std::nullopt;
    if (!IsValidMemoryDivide(*image)) {
        err << path << ": Memory Divide Data Error: the divide words hold no valid split\n";
        return std::nullopt;
    }
    return ExportChannelsCsv(*image, band);
}
}  // namespace

int CliExport(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const std::optional<ExportArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        err << kUsage;
        return kCliUsageError;
    }
    if (!parsed->output.isEmpty()) {
        const std::optional<QString> csv = exported(parsed->files.first(), parsed->band, err);
        if (!csv)
            return kCliFailure;
        if (const FileResult saved = WriteWholeFile(parsed->output, csv->toUtf8()); !saved.ok()) {
            ReportFileError(err, "File Write Error", parsed->output, saved);
            return kCliFailure;
        }
        return 0;
    }
    int result = 0;
    for (const QString &file : parsed->files) {
        PrintFileHeader(out, parsed->files, file);
        const std::optional<QString> csv = exported(file, parsed->band, err);
        if (csv)
            out << *csv;
        else
            result = kCliFailure;
    }
    return result;
}
