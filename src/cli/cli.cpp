/*
 * Picks the command named on the command line from one table, runs it and turns its result into
 * the exit code. The same table supplies the help text, so a new command needs one row. After the
 * command ends, standard output is flushed and checked, which can turn a success into a failure.
 * The rest are helpers shared by the commands for loading images, splitting arguments, marking
 * files and writing bytes, and the dump command, which uses several of them.
 */
#include "cli/cli.h"

#include "app/version.h"
#include "image/image_dump.h"
#include "image/image_file.h"

#include <QFileDevice>

namespace {
// One row of the command table. `run` gets the arguments that follow the command name and returns
// the exit code.
struct CliCommand {
    const char *name;
    const char *usage;
    int (*run)(const QStringList &, QTextStream &, QTextStream &);
};

// The rows appear in the help in this order. A usage text of several lines carries its own
// indentation from the second line on, because printUsage indents only the first.
const CliCommand kCommands[] = {
    {"dump", "dump FILE.eep...         print the image as 512 lines of hexadecimal", CliDump},
    {"channels",
     "channels FILE.eep... [--band vhf|uhf]\n"
     "                           list the channels as tab-separated text",
     CliChannels},
    {"show",
     "show FILE.eep...         print every field of the image as JSON; several files\n"
     "                           give one JSON document per line, each with its file",
     CliShow},
    {"diff",
     "diff A.eep B.eep         list what differs between two images, field by field,\n"
     "                           then the bytes no field covers; exit 1 when they differ",
     CliDiff},
    {"set",
     "set FILE.eep TARGET NAME=VALUE... [-o OUT.eep]\n"
     "                           edit a VFO, Home or channel record, the common settings\n"
     "                           or the DTMF memories as their window does and save;\n"
     "                           set --help lists targets, names and values",
     CliSet},
    {"divide",
     "divide FILE.eep VHF_COUNT [-o OUT.eep]\n"
     "                           split the 240 channels anew: VHF_COUNT to VHF, the rest\n"
     "                           to UHF, as the Memory Divide window does, and save",
     CliDivide},
    {"download",
     "download --port DEVICE [--base IN.eep] -o OUT.eep [--trace FILE] [--no-backup]\n"
     "                           read the radio's memory into OUT.eep; waits until the\n"
     "                           radio sends (Ctrl+C cancels); offsets the radio does not\n"
     "                           send come from IN.eep, else zero",
     CliDownload},
    {"upload",
     "upload --port DEVICE IN.eep [--verify] [--trace FILE] [--no-backup]\n"
     "                           write IN.eep into the radio; sends at once, so the radio\n"
     "                           must already wait: turn it on while pressing [REV] and\n"
     "                           [TONE], insert the clone cable, press [REV], then run this;\n"
     "                           --verify then waits for the radio to send its memory back\n"
     "                           and exits 1 when it differs from what was sent\n"
     "upload --preview IN.eep  what the upload would change on the radio, compared with\n"
     "                           the newest download backup; sends nothing\n"
     "  --trace FILE             with download and upload: write every byte sent and\n"
     "                           received to FILE, with its time, for diagnosing a cable\n"
     "  --no-backup              with download and upload: keep no copy of the image in\n"
     "                           the backup folder (kept there by default)",
     CliUpload},
    {"cable-test",
     "cable-test --port DEVICE\n"
     "                           check the clone cable without the radio: every byte sent\n"
     "                           must come back; exit 0 only when it does",
     CliCableTest},
    {"ports", "ports                    list the serial ports with their USB adapters", CliPorts},
    {"export",
     "export FILE.eep... --band vhf|uhf [-o OUT.csv]\n"
     "                           the band's Used and Masked channels as a channel list in\n"
     "                           the generic CSV format that channel-list tools share",
     CliExport},
    {"import",
     "import FILE.eep IN.csv --band vhf|uhf [--partial] [--dry-run] [-o OUT.eep]\n"
     "                           enter each row of a channel list into the band as the\n"
     "                           channel editor would and save; a refused row (line,\n"
     "                           column, reason on standard error) stops the save unless\n"
     "                           --partial; --dry-run only reports; exit 1 when refused",
     CliImport},
};

void printUsage(QTextStream &stream) {
    stream << "Usage: qx2480-cli COMMAND [ARGUMENTS]\n"
              "       qx2480-cli --help | --version\n\nCommands:\n";
    for (const CliCommand &command : kCommands)
        stream << "  " << command.usage << '\n';
}

QString versionText() {
    return QStringLiteral("qx2480-cli %1.%2").arg(QX_VERSION_MAJOR).arg(QX_VERSION_MINOR);
}

// A listing cut short by a full disk must not pass for a whole one. The
// stream keeps the first failure of any of its writes; the last ones show
// only when it is flushed.
int checkOutput(int code, QTextStream &out, QTextStream &err) {
    // Flushed before the status is read; otherwise a write still waiting in the buffer could fail
    // after the check.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return code;
    // A stream that writes into a string has no device to ask, hence the general text.
    err << "cannot write standard output: "
        << (out.device() ? out.device()->errorString() : QStringLiteral("write failed"))
        << Qt::endl;
    // Replaces whatever code the command returned, a usage error included.
    return kCliFailure;
}

int runCommand(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    // Index 0 is the program's name. value() gives an empty string when nothing follows it, which
    // matches no command and ends in the usage error below.
    const QString first = arguments.value(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        printUsage(out);
        return 0;
    }
    if (first == QLatin1String("--version")) {
        out << versionText() << '\n';
        return 0;
    }
    for (const CliCommand &command : kCommands) {
        // For "qx2480-cli dump a.eep", mid(2) leaves just "a.eep" for CliDump.
        if (first == QLatin1String(command.name))
            return command.run(arguments.mid(2), out, err);
    }
    // Asked for with --help, the usage goes to standard output with code 0; here it goes to the
    // error stream, so a script reading the output doesn't take it for data.
    printUsage(err);
    return kCliUsageError;
}
}  // namespace

int RunCli(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    // The command has finished before checkOutput starts, since its result is an argument of that
    // call.
    return checkOutput(runCommand(arguments, out, err), out, err);
}

void ReportFileError(QTextStream &err, const char *what, const QString &path,
                     const FileResult &result) {
    // Gives, for example, "File Read Error: a.eep: REASON", or ends after the path when the reason
    // is empty. Qt::endl also flushes, so the line is out before the command carries on.
    err << what << ": " << path;
    if (!result.reason.isEmpty())
        err << ": " << result.reason;
    err << Qt::endl;
}

std::optional<CloneImage> LoadImageForCli(const QString &path, QTextStream &err) {
    const LoadedImage loaded = LoadImageFile(path);
    if (!loaded.image)
        ReportFileError(err, "File Read Error", path, loaded.result);
    return loaded.image;
}

std::optional<OutputArguments> SplitOutputOption(const QStringList &arguments) {
    OutputArguments split;
    bool haveOutput = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // With "a.eep 120 -o b.eep", "a.eep" and "120" become positional and "b.eep" the output. A
        // second -o, or one with nothing after it, fails this test and is refused by the next
        // branch as an unknown option.
        if ((argument == QLatin1String("-o") || argument == QLatin1String("--output")) &&
            !haveOutput && i + 1 < arguments.size()) {
            // The next argument is taken as the name even when it begins with a dash.
            split.output = arguments[++i];
            haveOutput = true;
            // An empty name (a script's unset variable) would write back
            // over the input.
            if (split.output.isEmpty())
                return std::nullopt;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            // This also refuses a negative number or a lone "-", so neither can be a positional
            // argument.
            return std::nullopt;
        } else {
            split.positional << argument;
        }
    }
    // An empty output here can only mean that no option was given, as an empty name was refused
    // above.
    return split;
}

bool IsDigits(const QString &text) {
    for (QChar c : text) {
        // Compared with '0' and '9' directly, because QChar::isDigit would also accept the decimal
        // digits of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // The loop finds nothing wrong with an empty text, so that case is ruled out here.
    return !text.isEmpty();
}

std::optional<Band> CliBand(const QString &text) {
    // The comparison is case-sensitive: "VHF" gives no band.
    if (text == QLatin1String("vhf"))
        return Band::Vhf;
    if (text == QLatin1String("uhf"))
        return Band::Uhf;
    return std::nullopt;
}

void PrintFileHeader(QTextStream &out, const QStringList &files, const QString &file) {
    // Built by AppendFileHeader so that both ways of writing the mark agree; for a single file the
    // text stays empty and nothing is printed.
    QByteArray header;
    AppendFileHeader(header, files, file);
    out << QString::fromUtf8(header);
}

void AppendFileHeader(QByteArray &text, const QStringList &files, const QString &file) {
    if (files.size() > 1)
        text += "==> " + file.toUtf8() + " <==\n";
}

void WriteOutput(QTextStream &out, QByteArrayView text) {
    QIODevice *device = out.device();
    // A stream on a string has no device to take bytes, so the text is decoded and goes through
    // the stream.
    if (!device) {
        out << QString::fromUtf8(text);
        return;
    }
    // The stream may still hold text written before; a file device buffers
    // too, and a failure shows only once it is flushed.
    out.flush();
    // Null for a device that is not a file, such as a QBuffer; the flush below is then left out.
    auto *file = qobject_cast<QFileDevice *>(device);
    // A short write counts as a failure too. The status set here is what checkOutput later turns
    // into the exit code.
    if (device->write(text.data(), text.size()) != text.size() || (file && !file->flush()))
        out.setStatus(QTextStream::WriteFailed);
}

int CliDump(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    // The command has no options, so an argument with a leading dash is a usage error and not a
    // file name.
    const auto option = [](const QString &argument) { return argument.startsWith('-'); };
    if (arguments.isEmpty() || std::any_of(arguments.begin(), arguments.end(), option)) {
        err << "Usage: qx2480-cli dump FILE.eep...\n";
        return kCliUsageError;
    }
    // One unreadable file makes the whole run a failure, but the files after it are still dumped.
    int result = 0;
    QByteArray text;
    for (const QString &file : arguments) {
        text.resize(0);  // keeps its room for the next file's text
        AppendFileHeader(text, arguments, file);
        if (const std::optional<CloneImage> image = LoadImageForCli(file, err))
            AppendImageDump(text, *image);
        else
            result = kCliFailure;
        // Written even when loading failed, so that with several files the unreadable one still
        // shows its mark, with no dump under it.
        WriteOutput(out, text);
    }
    return result;
}
