/*
 * Builds the main window over a settings file in a temporary folder, either without an image or
 * with one already in the application state. Both constructors write the settings before they
 * create the window that is given the file's path. Tests then reach the window's actions and
 * buttons by object name.
 */
#include "editor_fixture.h"

#include <QAction>
#include <QFile>
#include <QToolButton>
#include <QtTest>

EditorFixture::EditorFixture(const QByteArray &settings) {
    writeSettings(settings);
    window = std::make_unique<MainWindow>(state, dialogs, settingsPath);
}

// The image comes first, so that the window starts with the commands of an
// image in hand.
EditorFixture::EditorFixture(const CloneImage &image, const QByteArray &settings) {
    writeSettings(settings);
    state.document().replace(image);
    state.document().setImagePresent(true);
    window = std::make_unique<MainWindow>(state, dialogs, settingsPath);
    state.EnableImageCommands();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void EditorFixture::writeSettings(const QByteArray &settings) {
    // Without settings no file is created, so the window is given a path where nothing exists yet.
    if (settings.isEmpty())
        return;
    QFile file(settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(settings);
}

QAction *EditorFixture::action(const QString &name) const {
    return window->findChild<QAction *>(name);
}

QToolButton *EditorFixture::button(const QString &key) const {
    return window->findChild<QToolButton *>(key);
}
