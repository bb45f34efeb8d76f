#include "cli/cli.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // The editor's own data folder, so the backups of both are one list.
    QCoreApplication::setApplicationName(QStringLiteral("qx2480"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(app.arguments(), out, err);
}
