/*
 * Runs the command inside the test process with string-backed streams in place of the standard
 * ones, and splits its output into lines for checking.
 */
#include "cli_run.h"

#include "cli/cli.h"

#include <QTextStream>

CliRun runCli(const QStringList &arguments) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = RunCli(QStringList{"qx2480-cli"} + arguments, outStream, errStream);
    // The streams buffer, so the strings are complete only after these flushes.
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

QStringList lines(const QString &text) {
    return text.split('\n', Qt::SkipEmptyParts);
}
