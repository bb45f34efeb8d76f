/*
 * Builds list items whose codes equal their positions, selects an item by code, and words the
 * refusal for a hidden or disabled control.
 */
#include "edit/controls.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};
}  // namespace

QList<ListItem> ListItems(const QStringList &texts) {
    QList<ListItem> items;
    for (int code = 0; code < texts.size(); ++code)
        items.append({texts[code], code});
    return items;
}

void SelectCode(ListState &list, int code) {
    int index = list.indexOfCode(code);
    // Code 9 in a list of three items is appended as item 3.
    if (index < 0) {
        list.items.append({QLatin1Char('?') + QString::number(code), code});
        index = int(list.items.size()) - 1;
    }
    list.selected = index;
}

Outcome Unavailable(bool hidden) {
    return {Outcome::Refusal::Unavailable,
            hidden ? Texts::tr("the field is hidden") : Texts::tr("the field is disabled"), false};
}
