#pragma once

#include <QString>
#include <QStringList>

// What one in-process run of qx2480-cli returned and printed.
struct CliRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs qx2480-cli with `arguments` (without the program name).
CliRun runCli(const QStringList &arguments);

// The lines of a command's output, without the empty ones.
QStringList lines(const QString &text);
