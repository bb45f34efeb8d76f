#include "app/messages.h"

#include <array>

const QString kApplicationTitle = QStringLiteral("QX_2480");
const QString kInvalidDivideText = QStringLiteral("Memory Divide Data Error");

namespace {
using B = Dialogs::Buttons;
using I = Dialogs::Icon;

struct RawEntry {
    const char *text;
    B buttons;
    I icon;
};

// Texts are the radio owner's familiar wording, spelling included.
const std::array<RawEntry, 15> kCatalogue = {{
    {"Communication Port Error", B::Ok, I::Exclamation},
    {"File Read Error", B::RetryCancel, I::Exclamation},
    {"File Write Error", B::RetryCancel, I::Exclamation},
    {"ID3 Missmacth!", B::Ok, I::Exclamation},
    {"Receive Data Error", B::Ok, I::Exclamation},
    {"Data Receive Completed", B::Ok, I::Information},
    {"Power OFF and Power ON QX-2480!", B::OkCancel, I::Information},
    {"Communication Error", B::Ok, I::Exclamation},
    {"Data Send Error", B::Ok, I::Exclamation},
    {"Data Send Completed", B::Ok, I::Information},
    {"Prease Close the Subwindow", B::Ok, I::Critical},
    {"Already Running QX2480 Editor", B::Ok, I::Exclamation},
    {"Data Changed, Quit Without Saving?", B::OkCancel, I::Information},
    {"Data Changed, Continue to Read other File Without Saving?", B::OkCancel, I::Information},
    {"Data Changed, Continue to Download Without Saving?", B::OkCancel, I::Information},
}};
}  // namespace

CatalogueEntry CatalogueMessage(int number) {
    if (number < 0 || number >= int(kCatalogue.size()))
        return {QStringLiteral("msg err"), B::Ok, I::Exclamation};
    const RawEntry &entry = kCatalogue[size_t(number)];
    return {QString::fromLatin1(entry.text), entry.buttons, entry.icon};
}

int ShowMsg(Dialogs &dialogs, int number, const QString &extra, const QString &informative) {
    const CatalogueEntry entry = CatalogueMessage(number);
    return dialogs.message(kApplicationTitle, entry.text + extra, entry.buttons, entry.icon,
                           informative);
}

void ShowInvalidDivideMsg(Dialogs &dialogs) {
    dialogs.message(kApplicationTitle, kInvalidDivideText, B::Ok, I::Exclamation);
}
