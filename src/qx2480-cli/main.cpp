#include "cli/cli.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[]) {
#ifdef SIGXFSZ
    // Past a file-size limit a write then fails with EFBIG and is reported as
    // any failed write, instead of the signal ending the program unheard.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    // The editor's own data folder, so the backups of both are one list.
    QCoreApplication::setApplicationName(QStringLiteral("qx2480"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(app.arguments(), out, err);
}
