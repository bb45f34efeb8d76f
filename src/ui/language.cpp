/*
 * Picks the interface language and switches the application's two translators to it.
 * EffectiveLanguage settles on a code from kInterfaceLanguages; LanguageMenu ticks that code's
 * entry, and a click on an entry runs choose, which stores the code and hands it to
 * InstallLanguage. English has no catalogue: with both translators removed, the source texts show.
 */
#include "ui/language.h"

#include "ui/translated_text.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

const InterfaceLanguage kInterfaceLanguages[2] = {{"en", "English"}, {"de", "Deutsch"}};

namespace {
// The match is exact and case-sensitive, so "de" passes while "DE", "de_AT" and an empty choice do
// not.
bool isInterfaceLanguage(const QString &code) {
    for (const InterfaceLanguage &language : kInterfaceLanguages) {
        if (code == QLatin1String(language.code))
            return true;
    }
    return false;
}

// The editor's own texts, and Qt's (the standard buttons of message boxes,
// the file dialogs) where the system has them.
QTranslator &ownTexts() {
    // Created on the first call and owned by the application object, which must exist by then.
    static auto *translator = new QTranslator(QCoreApplication::instance());
    return *translator;
}

QTranslator &qtTexts() {
    static auto *translator = new QTranslator(QCoreApplication::instance());
    return *translator;
}
}  // namespace

QString EffectiveLanguage(const QString &chosen, const QLocale &system) {
    if (isInterfaceLanguage(chosen))
        return chosen;
    for (const QString &name : system.uiLanguages()) {
        // Cuts a locale name down to its language: "de-AT" becomes "de_AT" and then "de".
        const QString code = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        if (isInterfaceLanguage(code))
            return code;
    }
    return QStringLiteral("en");
}

void InstallLanguage(const QString &code) {
    QCoreApplication::removeTranslator(&ownTexts());
    QCoreApplication::removeTranslator(&qtTexts());
    if (code == QLatin1String("en"))
        return;
    if (qtTexts().load(QStringLiteral("qtbase_") + code,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts());
    // Installed last because Qt asks the most recently installed translator first, so the editor's
    // own wording wins over Qt's. A catalogue that fails to load is not installed, and the source
    // texts show instead.
    if (ownTexts().load(QStringLiteral(":/i18n/qx2480_") + code))
        QCoreApplication::installTranslator(&ownTexts());
}

LanguageMenu::LanguageMenu(QMenu *view, const SettingsLocation &settings)
    : QObject(view), m_settings(settings) {
    auto *entries = new QActionGroup(this);
    view->addSeparator()->setObjectName(QStringLiteral("mnuViewBar2"));
    QMenu *menu = view->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuViewLanguage"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuViewLanguage"));
    SetTranslatedText(menu, "LanguageMenu", QT_TRANSLATE_NOOP("LanguageMenu", "&Language"));
    const QString current = EffectiveLanguage(ReadLanguage(settings));
    for (const InterfaceLanguage &language : kInterfaceLanguages) {
        const QString code = QLatin1String(language.code);
        QAction *entry = menu->addAction(QString::fromUtf8(language.nativeName));
        entry->setObjectName(QStringLiteral("mnuViewLanguage_") + code);
        entry->setCheckable(true);
        entry->setChecked(code == current);
        entries->addAction(entry);
        // The signal is triggered, which setChecked does not emit, so ticking the current entry
        // above writes no settings.
        connect(entry, &QAction::triggered, this, [this, code] { choose(code); });
    }
}

void LanguageMenu::choose(const QString &code) {
    WriteLanguage(m_settings, code);
    InstallLanguage(code);
}
