/*
 * Turns message numbers into dialogs. A number is the index of its row in the table, so the rows
 * must stay in the order of MessageNumber. The table holds the source texts, and translation
 * happens at each lookup, so a message follows the translators installed at that moment.
 */
#include "app/messages.h"

#include <QCoreApplication>

#include <array>

const QString kApplicationTitle = QStringLiteral("QX_2480");
namespace {
// The macro marks the text for the translation tools and leaves the plain literal, which serves
// both as the untranslated text below and as the key for translate().
const char kInvalidDivide[] = QT_TRANSLATE_NOOP("Messages", "Memory Divide Data Error");
}  // namespace

// Stays in English, as it is set during static initialisation; ShowInvalidDivideMsg() translates
// the same literal when it is shown.
const QString kInvalidDivideText = QString::fromLatin1(kInvalidDivide);

namespace {
using B = Dialogs::Buttons;
using I = Dialogs::Icon;

// A plain pointer, because the source text itself is what translate() looks up.
struct RawEntry {
    const char *text;
    B buttons;
    I icon;
};

// Texts are the radio owner's familiar wording, spelling included.
const std::array<RawEntry, 15> kCatalogue = {{
    {QT_TRANSLATE_NOOP("Messages", "Communication Port Error"), B::Ok, I::Exclamation},
    {QT_TRANSLATE_NOOP("Messages", "File Read Error"), B::RetryCancel, I::Exclamation},
    {QT_TRANSLATE_NOOP("Messages", "File Write Error"), B::RetryCancel, I::Exclamation},
    {QT_TRANSLATE_NOOP("Messages", "ID3 Missmacth!"), B::Ok, I::Exclamation},
    {QT_TRANSLATE_NOOP("Messages", "Receive Data Error"), B::Ok, I::Exclamation},
    {QT_TRANSLATE_NOOP("Messages", "Data Receive Completed"), B::Ok, I::Information},
    {QT_TRANSLATE_NOOP("Messages", "Power OFF and Power ON QX-2480!"), B::OkCancel, I::Information},
    {QT_TRANSLATE_NOOP("Messages", "Communication Error"), B::Ok, I::Exclamation},
    {QT_TRANSLATE_NOOP("Messages", "Data Send Error"), B::Ok, I::Exclamation},
    {QT_TRANSLATE_NOOP("Messages", "Data Send Completed"), B::Ok, I::Information},
    {QT_TRANSLATE_NOOP("Messages", "Prease Close the Subwindow"), B::Ok, I::Critical},
    {QT_TRANSLATE_NOOP("Messages", "Already Running QX2480 Editor"), B::Ok, I::Exclamation},
    {QT_TRANSLATE_NOOP("Messages", "Data Changed, Quit Without Saving?"), B::OkCancel,
     I::Information},
    {QT_TRANSLATE_NOOP("Messages", "Data Changed, Continue to Read other File Without Saving?"),
     B::OkCancel, I::Information},
    {QT_TRANSLATE_NOOP("Messages", "Data Changed, Continue to Download Without Saving?"),
     B::OkCancel, I::Information},
}};
}  // namespace

CatalogueEntry CatalogueMessage(int number) {
    // Checked before the cast to size_t, where a negative number would turn into a huge index.
    // With 15 rows, -1 and 15 both end here.
    if (number < 0 || number >= int(kCatalogue.size()))
        return {QCoreApplication::translate("Messages", "msg err"), B::Ok, I::Exclamation};
    const RawEntry &entry = kCatalogue[size_t(number)];
    // The context must be the "Messages" the rows are marked with, or no translation is found.
    return {QCoreApplication::translate("Messages", entry.text), entry.buttons, entry.icon};
}

// `extra` follows the text without a separator, so the caller supplies a space or line break where
// one is wanted.
int ShowMsg(Dialogs &dialogs, int number, const QString &extra, const QString &informative) {
    const CatalogueEntry entry = CatalogueMessage(number);
    return dialogs.message(kApplicationTitle, entry.text + extra, entry.buttons, entry.icon,
                           informative);
}

void ShowInvalidDivideMsg(Dialogs &dialogs) {
    dialogs.message(kApplicationTitle, QCoreApplication::translate("Messages", kInvalidDivide),
                    B::Ok, I::Exclamation);
}
