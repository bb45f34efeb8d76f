#pragma once

#include "app/app_state.h"
#include "image/clone_image.h"
#include "scripted_dialogs.h"
#include "ui/main_window.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QAction;
class QToolButton;

// The editor as the window tests drive it: the application state, dialogs
// that answer from a script, and the main window, whose settings file lies
// in a folder of its own.
struct EditorFixture {
    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("QX2480.INI"));
    AppState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    // The main window as it starts, without an image, not yet shown.
    // `settings`, when given, is the settings file it starts with.
    explicit EditorFixture(const QByteArray &settings = QByteArray());
    // The main window over `image`, held as after opening a file, shown and
    // active.
    explicit EditorFixture(const CloneImage &image, const QByteArray &settings = QByteArray());

    QAction *action(const QString &name) const;
    QToolButton *button(const QString &key) const;

private:
    void writeSettings(const QByteArray &settings);
};
