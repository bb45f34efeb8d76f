/*
 * Runs a download from the radio or an upload to it from the command line. Both commands parse
 * their arguments into a TransferArguments, check the files, open the trace if one is wanted, and
 * only then pass the CommLink to the transfer. The transfer reports back through console versions
 * of the dialogs and the progress gauge. The gauge, the interrupt handler, the trace and the
 * failure report all work on that one link, so the order in which the locals are declared, and the
 * trace finished, matters.
 */
#include "app/backup_store.h"
#include "app/dialogs_transfer_observer.h"
#include "app/messages.h"
#include "app/port_failure.h"
#include "app/radio_comparison.h"
#include "app/upload_preview.h"
#include "cli/cli.h"
#include "cli/cli_interrupt.h"
#include "image/image_file.h"
#include "image/upload_fixup.h"
#include "link/serial_trace.h"
#include "link/transfers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The catalogue's messages on the console: the completions on standard
// output, the failures on standard error. Nothing here asks a question.
class ConsoleDialogs : public Dialogs {
public:
    ConsoleDialogs(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {}
    // Returns Ok at once, whatever buttons the caller offers, so a message that is really a
    // question counts as agreed to. Qt::endl flushes, so the text shows even while a transfer goes
    // on.
    int message(const QString &, const QString &text, Buttons, Icon icon,
                const QString &informative) override {
        QTextStream &stream = icon == Icon::Information ? m_out : m_err;
        stream << text << Qt::endl;
        if (!informative.isEmpty())
            stream << informative << Qt::endl;
        return Ok;
    }
    // Nobody is there to answer, so the file and text requests give a null string and choose()
    // gives -1, which is no index into a list.
    QString openFileName(const FileRequest &) override { return QString(); }
    QString saveFileName(const FileRequest &) override { return QString(); }
    QString textInput(const QString &, const QString &, const QString &) override {
        return QString();
    }
    int choose(const QString &, const QString &, const QStringList &, int) override { return -1; }
    void report(const QString &, const QString &summary, const QStringList &lines) override {
        m_err << summary << Qt::endl;
        for (const QString &line : lines)
            m_err << line << Qt::endl;
    }
    void printPreview(const QString &, const PagePainter &) override {}
    void beep() override {}

private:
    QTextStream &m_out;
    QTextStream &m_err;
};

bool isTerminal(const QTextStream &stream) {
#ifdef Q_OS_UNIX
    // A stream over a string has no device, another kind of device fails the cast, and a file that
    // is not open has the handle -1. Each of these counts as no terminal.
    const auto *file = qobject_cast<const QFile *>(stream.device());
    return file && file->handle() >= 0 && isatty(file->handle());
#else
    Q_UNUSED(stream);
    return false;
#endif
}

// Progress on a terminal; silence in a pipe or a log. An upload from the
// command line starts at once: the user has already readied the radio.
class ConsoleGauge : public TransferGauge {
public:
    // The link is borrowed and has to outlive the gauge. Whether the stream is a terminal is asked
    // once, here, and not at each block.
    ConsoleGauge(QTextStream &err, CommLink &link, bool startAtOnce)
        : m_err(err), m_link(link), m_terminal(isTerminal(err)), m_startAtOnce(startAtOnce) {}
    void SetBarStatus(int max, int) override { m_max = max; }
    // Value and maximum both count from 0, so each gets 1 added: value 0 with a maximum of 9
    // prints "Block 1 of 10". The carriage return makes the next block overwrite the same line.
    void SetBarValue(int value) override {
        if (m_terminal)
            m_err << QStringLiteral("\rBlock %1 of %2").arg(value + 1).arg(m_max + 1) << Qt::flush;
    }
    void SetGaugeTitle(const QString &) override {}
    void SetGaugeMessage(int, const QString &message) override {
        if (m_terminal)
            m_err << message << '\n' << Qt::flush;
    }
    // For an upload, opening the gauge is what starts the link, as there is no button to press.
    // The download and the check after an upload pass false and only mark the gauge as open.
    void showGauge() override {
        m_open = true;
        if (m_startAtOnce)
            m_link.start();
    }
    // The newline leaves the line that SetBarValue keeps rewriting. Clearing m_open makes a second
    // call print nothing.
    void closeGauge() override {
        if (m_open && m_terminal)
            m_err << '\n' << Qt::flush;
        m_open = false;
    }

private:
    QTextStream &m_err;
    CommLink &m_link;
    bool m_terminal;
    bool m_startAtOnce;
    bool m_open = false;
    int m_max = 0;
};

// parseArguments fills these by position, so a field moved or inserted here has to be moved there
// too; neighbours of the same type would otherwise swap without an error from the compiler.
struct TransferArguments {
    QString port;
    QString base;
    QString output;
    QString trace;
    QStringList files;
    bool backup = true;
    bool preview = false;
    bool verify = false;
};

// Gives nullopt for a line the command cannot use, which the callers answer with their usage text.
std::optional<TransferArguments> parseArguments(const QStringList &arguments, bool download) {
    QCommandLineParser parser;
    // Each command registers just its own options, so --preview on a download is unknown to the
    // parser and makes parse() fail.
    parser.addOptions({{"port", "", "DEVICE"}, {"trace", "", "FILE"}, {"no-backup", ""}});
    if (download)
        parser.addOptions({{"base", "", "IN.eep"}, {{"o", "output"}, "", "OUT.eep"}});
    else
        parser.addOptions({{"preview", ""}, {"verify", ""}});
    // parse() takes the first item for the program's name and skips it, so without this one the
    // first real argument would be lost. Unlike process(), it returns on an error instead of
    // ending the program.
    if (!parser.parse(QStringList{"qx2480-cli"} + arguments))
        return std::nullopt;
    // The base and the output stay empty here, and the last two flags test for a download first,
    // because the parser prints a warning when asked about an option it does not know.
    TransferArguments result{parser.value("port"),
                             QString(),
                             QString(),
                             parser.value("trace"),
                             parser.positionalArguments(),
                             !parser.isSet("no-backup"),
                             !download && parser.isSet("preview"),
                             !download && parser.isSet("verify")};
    // A preview sends nothing, so it needs no port; the rest of the line may
    // stay as it is.
    if (result.preview)
        return !result.verify && result.files.size() == 1 ? std::optional(result) : std::nullopt;
    if (result.port.isEmpty())
        return std::nullopt;
    if (download) {
        result.base = parser.value("base");
        result.output = parser.value("o");
        // A download names its target with -o alone, so a bare file name is refused rather than
        // taken for the target.
        if (result.output.isEmpty() || !result.files.isEmpty())
            return std::nullopt;
    } else if (result.files.size() != 1) {
        return std::nullopt;
    }
    return result;
}

// The editor's settings file, for the number of backups kept.
SettingsLocation editorSettings() {
    return DefaultSettingsLocation(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

// Troubles are told but not returned: a backup that cannot be kept neither stops the transfer nor
// changes the exit code.
void keepBackup(const TransferArguments &args, const CloneImage &image, const char *reason,
                QTextStream &err) {
    if (!args.backup)
        return;
    const SettingsLocation settings = editorSettings();
    if (const QString note = ReadBackupLimit(settings).note; !note.isEmpty())
        err << note << Qt::endl;
    const QString failure = KeepTransferBackup(image, QLatin1String(reason), settings);
    if (!failure.isEmpty())
        err << failure << Qt::endl;
}

// The result is the same for every failure, so callers return it directly. A cancel is looked at
// first; a failure that is neither a cancel nor a missing port adds no line here.
int reportFailure(const CommLink &link, QTextStream &err) {
    if (link.cancelFlag())
        err << "Cancelled" << Qt::endl;
    else if (IsMissingPort(link.openFailure()))
        err << kMissingPortHint << Qt::endl;
    return kCliFailure;
}

// A fresh trace file for this run, when one was asked for; false when it
// cannot be written, before anything goes over the line.
bool startTrace(const QString &path, SerialTrace &trace, CommLink &link, QTextStream &err) {
    if (path.isEmpty())
        return true;
    if (!trace.open(path, SerialTrace::Mode::Replace)) {
        err << "File Write Error: " << path << Qt::endl;
        return false;
    }
    // The link gets only a pointer, so the trace has to stay alive until finishTrace takes it away
    // again.
    link.setTrace(&trace);
    return true;
}

// The download of a check tells the comparison, not its completion.
class CheckObserver : public DialogsTransferObserver {
public:
    using DialogsTransferObserver::DialogsTransferObserver;
    void showMessage(TransferMessage message, const QString &extra) override {
        if (message != TransferMessage::ReceiveCompleted)
            DialogsTransferObserver::showMessage(message, extra);
    }
};

void printPreview(const UploadPreview &preview, QTextStream &out) {
    out << preview.summary << '\n';
    for (const QString &line : preview.lines)
        out << line << '\n';
}

// upload --verify: the radio sends its memory back once the owner has put
// it into clone mode again; exit 1 when it differs from what was sent.
int verifyUpload(const TransferArguments &args, const CloneImage &sent, CommLink &link,
                 Dialogs &dialogs, QTextStream &out, QTextStream &err) {
    CheckObserver observer(dialogs);
    err << "Check the radio: turn it on while pressing [REV] and [TONE], then press [TONE] "
           "to send (Ctrl+C cancels)."
        << Qt::endl;
    ConsoleGauge gauge(err, link, false);
    CloneImage received;
    const std::optional<QStringList> differences =
        CheckRadio(link, args.port, sent, observer, gauge, &received);
    // No value means the check did not complete, while an empty list means that the memory
    // matches. Only the empty list ends in 0.
    if (!differences)
        return reportFailure(link, err);
    // What the radio sent is kept before the result is told, whether or not it differs.
    keepBackup(args, received, "download", err);
    out << RadioCheckSummary(*differences) << '\n';
    for (const QString &line : *differences)
        out << line << '\n';
    return differences->isEmpty() ? 0 : kCliFailure;
}

// A trace cut short is told once the line is closed; the transfer's own
// result stands.
void finishTrace(SerialTrace &trace, CommLink &link, QTextStream &err) {
    // The link lets go of the trace before it is closed, so nothing can be written to a closed
    // one.
    link.setTrace(nullptr);
    trace.close();
    if (const QString failure = trace.failureText(); !failure.isEmpty())
        err << failure << Qt::endl;
}
}  // namespace

int CliDownload(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const std::optional<TransferArguments> args = parseArguments(arguments, true);
    if (!args) {
        err << "Usage: qx2480-cli download --port DEVICE [--base IN.eep] -o OUT.eep "
               "[--trace FILE] [--no-backup]\n";
        return kCliUsageError;
    }
    // Without --base the download starts from a default CloneImage.
    CloneImage base;
    if (!args->base.isEmpty()) {
        const std::optional<CloneImage> loaded = LoadImageForCli(args->base, err);
        if (!loaded)
            return kCliFailure;
        base = *loaded;
    }
    // Checked before the radio is asked for anything, so a download is
    // seldom lost to an unwritable path; OUT.eep is touched only at the end.
    if (const FileResult writable = CheckWritable(args->output); !writable.ok()) {
        ReportFileError(err, "File Write Error", args->output, writable);
        return kCliFailure;
    }
    // Locals are destroyed in reverse order, so with the trace declared first the link is gone
    // before the trace it may point to.
    SerialTrace trace;
    CommLink link;
    if (!startTrace(args->trace, trace, link, err))
        return kCliFailure;
    ConsoleDialogs dialogs(out, err);
    DialogsTransferObserver observer(dialogs);
    ConsoleGauge gauge(err, link, false);
    // Declared after the link it refers to, and so destroyed before it.
    const CancelOnInterrupt interrupt(link);
    const std::optional<CloneImage> image = DownloadImage(link, args->port, base, observer, gauge);
    // Done before the result is looked at, so a failed transfer leaves a closed trace as well.
    finishTrace(trace, link, err);
    if (!image)
        return reportFailure(link, err);
    // The backup comes before the save: should OUT.eep fail to be written, the memory just
    // received can still be found among the backups, unless --no-backup was given.
    keepBackup(*args, *image, "download", err);
    if (const FileResult saved = SaveImageFile(args->output, *image); !saved.ok()) {
        ReportFileError(err, "File Write Error", args->output, saved);
        return kCliFailure;
    }
    return 0;
}

int CliUpload(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    const std::optional<TransferArguments> args = parseArguments(arguments, false);
    if (!args) {
        err << "Usage: qx2480-cli upload --port DEVICE IN.eep [--verify] [--trace FILE] "
               "[--no-backup]\n"
               "       qx2480-cli upload --preview IN.eep\n";
        return kCliUsageError;
    }
    // Index 0 exists, as parseArguments accepts an upload with exactly one file.
    const std::optional<CloneImage> image = LoadImageForCli(args->files[0], err);
    if (!image)
        return kCliFailure;
    // A preview ends before the divide is checked, so an image with an invalid split can be
    // previewed though it is refused for sending.
    if (args->preview) {
        printPreview(PreviewUpload(*image, BackupStore::defaultFolder()), out);
        return 0;
    }
    ConsoleDialogs dialogs(out, err);
    if (!IsValidMemoryDivide(*image)) {
        ShowInvalidDivideMsg(dialogs);
        return kCliFailure;
    }
    SerialTrace trace;
    CommLink link;
    if (!startTrace(args->trace, trace, link, err))
        return kCliFailure;
    DialogsTransferObserver observer(dialogs);
    ConsoleGauge gauge(err, link, true);
    const CancelOnInterrupt interrupt(link);
    // The file itself stays as it is; the radio gets the prepared copy, and
    // that copy is what the backup keeps.
    CloneImage sentImage;
    // UploadImage is given this as a function and not a finished image, so preparing and backing
    // up happen when it calls. It fills sentImage by reference because the check after the upload
    // compares the radio with that copy.
    const auto prepared = [&image, &args, &err, &sentImage] {
        sentImage = *image;
        PrepareUpload(sentImage);
        keepBackup(*args, sentImage, "upload", err);
        return sentImage;
    };
    const bool sent = UploadImage(link, args->port, prepared, observer, gauge);
    int result = sent ? 0 : reportFailure(link, err);
    // The check runs over the same link and trace, which is why the trace is finished only after
    // it. An upload that failed is not checked and keeps its own result.
    if (sent && args->verify)
        result = verifyUpload(*args, sentImage, link, dialogs, out, err);
    finishTrace(trace, link, err);
    return result;
}
