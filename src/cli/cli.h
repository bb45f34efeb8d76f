#pragma once

#include "image/band.h"
#include "image/clone_image.h"
#include "image/whole_file.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

// qx2480-cli: scripting and inspection of image files and transfers.
// Exit codes: 0 success, 1 a failure, 2 a usage error.
constexpr int kCliFailure = 1;
constexpr int kCliUsageError = 2;

int RunCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

// Reads an image file for a command; on failure reports "File Read Error",
// the path and the reason on `err`.
std::optional<CloneImage> LoadImageForCli(const QString &path, QTextStream &err);
// One line on `err`: `what`, the path and, when known, the reason.
void ReportFileError(QTextStream &err, const char *what, const QString &path,
                     const FileResult &result);

// The positional arguments of an editing command and its output file, given
// at most once with -o or --output; empty when any other option comes or the
// output name is empty.
struct OutputArguments {
    QStringList positional;
    QString output;
};
std::optional<OutputArguments> SplitOutputOption(const QStringList &arguments);

// Whether `text` is one or more of the digits 0 to 9, and nothing else.
bool IsDigits(const QString &text);
// "vhf" or "uhf"; empty for anything else.
std::optional<Band> CliBand(const QString &text);
// Commands that take several image files mark where each file's part of the
// output begins: "==> FILE <==" before it, when there is more than one file.
void PrintFileHeader(QTextStream &out, const QStringList &files, const QString &file);
void AppendFileHeader(QByteArray &text, const QStringList &files, const QString &file);
// Writes `text`, UTF-8 already, to `out` as it stands: the long listings are
// built as bytes, which the stream would only decode and encode again. A
// failed write leaves `out` failed, as one through the stream does.
void WriteOutput(QTextStream &out, QByteArrayView text);

// One command each: the arguments exclude the program and command names.
int CliDump(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliChannels(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliShow(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliSet(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliDivide(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliDownload(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliUpload(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliExport(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliImport(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliDiff(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliCableTest(const QStringList &arguments, QTextStream &out, QTextStream &err);
int CliPorts(const QStringList &arguments, QTextStream &out, QTextStream &err);
