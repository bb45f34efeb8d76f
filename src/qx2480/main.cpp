#include "app/app_state.h"
#include "app/settings.h"
#include "app/single_instance.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QStandardPaths>

#include <csignal>

int main(int argc, char *argv[]) {
#ifdef SIGXFSZ
    // Past a file-size limit a save then fails with EFBIG and shows "File
    // Write Error", instead of the signal ending the editor unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qx2480.Editor"));
    SingleInstance instance;
    if (!instance.tryLock())
        return 0;  // the editor already runs; the first one stays in charge

    AppState state;
    state.setProgramFolder(QCoreApplication::applicationDirPath());
    const SettingsLocation settings = DefaultSettingsLocation(
        state.programFolder(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    InstallLanguage(EffectiveLanguage(ReadLanguage(settings)));
    QtDialogs dialogs;
    MainWindow window(state, dialogs, settings);
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
