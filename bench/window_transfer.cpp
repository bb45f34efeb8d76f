// One transfer through the editor's main window, as a user makes it: the
// port typed under Radio > Other Port..., for an upload the image opened
// with Files > Open and OK clicked in the upload dialog, then Radio >
// Download or Radio > Upload. Prints the processor time the editor used
// from the click on the command to the end of the transfer.
//
//   qx2480-bench-window download DEVICE
//   qx2480-bench-window upload DEVICE IMAGE.eep
//
// Exits 0 when the transfer reported its completion.

#include "app/app_state.h"
#include "app/dialogs.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>

#include <cstdio>

namespace {
// Answers as a user who reads every box and clicks OK.
class ReadingUser : public Dialogs {
public:
    QString path;
    QString device;
    QStringList seen;

    int message(const QString &, const QString &text, Buttons, Icon, const QString &) override {
        seen.append(text);
        return Ok;
    }
    QString openFileName(const FileRequest &) override { return path; }
    QString saveFileName(const FileRequest &) override { return QString(); }
    QString textInput(const QString &, const QString &, const QString &) override { return device; }
    int choose(const QString &, const QString &, const QStringList &, int) override { return -1; }
    void report(const QString &, const QString &, const QStringList &) override {}
    void printPreview(const QString &, const PagePainter &) override {}
    void beep() override {}
};

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void clickOkOnceShown(QApplication &app) {
    auto *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [poll] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("frmGaugeU") && window->isVisible()) {
                window->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
                poll->deleteLater();
            }
        }
    });
    poll->start(50);
}
}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool upload = args.value(0) == QLatin1String("upload");
    if (args.size() != (upload ? 3 : 2) || (!upload && args[0] != QLatin1String("download"))) {
        std::fputs("usage: qx2480-bench-window download DEVICE | upload DEVICE IMAGE.eep\n",
                   stderr);
        return 2;
    }
    QTemporaryDir settings;
    AppState state;
    ReadingUser user;
    user.device = args[1];
    user.path = args.value(2);
    // The transfer is measured, not the preview of what an upload changes.
    const QString settingsFile = settings.filePath(QStringLiteral("QX2480.INI"));
    QFile ini(settingsFile);
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Main]\nUPLOAD_PREVIEW=0\n") < 0)
        return 2;
    ini.close();
    MainWindow window(state, user, settingsFile);
    window.show();
    const auto trigger = [&window](const char *name) {
        window.findChild<QAction *>(QLatin1String(name))->trigger();
    };
    trigger("mnuRadioOtherPort");
    if (upload) {
        trigger("mnuFileOpen");
        clickOkOnceShown(app);
    }
    QApplication::processEvents();

    const double cpuBefore = processCpuSeconds();
    trigger(upload ? "mnuRadioSend" : "mnuRadioGet");
    const double cpu = processCpuSeconds() - cpuBefore;

    const QString done =
        upload ? QStringLiteral("Data Send Completed") : QStringLiteral("Data Receive Completed");
    std::printf("cpu %.4f\n", cpu);
    if (user.seen.value(user.seen.size() - 1) != done) {
        std::fprintf(stderr, "%s\n", qPrintable(user.seen.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
