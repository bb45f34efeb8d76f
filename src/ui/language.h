#pragma once

#include "app/settings.h"

#include <QLocale>
#include <QObject>

class QMenu;

// The interface speaks English, its source language, or a language with a
// catalogue; each is offered under its own name ("Deutsch").
struct InterfaceLanguage {
    const char *code;
    const char *nativeName;
};
extern const InterfaceLanguage kInterfaceLanguages[2];

// `chosen` when it is one of the interface languages; else the first of the
// system's languages that is one; else English.
QString EffectiveLanguage(const QString &chosen, const QLocale &system = QLocale::system());

// Installs the catalogues of `code` (none for English) on the application,
// whose windows then receive QEvent::LanguageChange.
void InstallLanguage(const QString &code);

// View > Language (`mnuViewLanguage`): the languages, the one in use
// checked; choosing one installs it at once and remembers it in the
// settings file.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(QMenu *view, const SettingsLocation &settings);

private:
    void choose(const QString &code);

    SettingsLocation m_settings;
};
