/*
 * Edits the state of a text box in place: its text, its selection and its cursor, which is the
 * start of the selection. Typed and pasted characters pass through the same KeyRule, so both ways
 * give the same characters in the same case. They differ on refusal: a refused key leaves the box
 * as it was, while a pasted text is cut down to what fits and still shown.
 */
#include "edit/text_entry.h"

#include <QCoreApplication>

#include <optional>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};

constexpr quint16 kBackspace = 8;

QString keyName(QChar key) {
    if (key.isPrint())
        return QStringLiteral("'%1'").arg(key);
    return Texts::tr("with code %1").arg(key.unicode());
}

// The character an accepted key types; none for a refused key or Backspace.
std::optional<QChar> typedCharacter(QChar key, const KeyRule &rule) {
    // The filter takes the code by reference and may change it, so it works on a copy, and the
    // character typed is the code it leaves behind.
    quint16 code = key.unicode();
    if (code == kBackspace || !rule.filter(code))
        return std::nullopt;
    return rule.upperCase ? QChar(code).toUpper() : QChar(code);
}
}  // namespace

// The whole text, however long a loaded text is: a frequency of 1000 MHz
// or more has more characters than the box takes, and typing over a
// selection that missed its end would keep the tail ("145.56").
void SelectOnFocus(TextBoxState &box) {
    box.selectionStart = 0;
    box.selectionLength = int(box.text.size());
    box.remembered = box.text;
}

void ShowText(TextBoxState &box, const QString &text) {
    box.text = text;
    box.selectionStart = int(text.size());
    box.selectionLength = 0;
}

Outcome TypeKey(TextBoxState &box, QChar key, const KeyRule &rule) {
    quint16 code = key.unicode();
    if (!rule.filter(code))
        return Outcome{Outcome::Refusal::Key, Texts::tr("the key %1 is refused").arg(keyName(key)),
                       true};
    QString typed = box.text;
    int cursor = box.selectionStart;
    if (code == kBackspace) {
        // With text "145" and the cursor at 3, the cursor moves to 2 first and "14" remains. At
        // the start of the text with nothing selected, the other branch removes zero characters,
        // which counts as accepted.
        if (box.selectionLength == 0 && cursor > 0)
            typed.remove(--cursor, 1);
        else
            typed.remove(cursor, box.selectionLength);
    } else {
        typed.replace(cursor++, box.selectionLength, *typedCharacter(key, rule));
        // The length is judged after the replacement, so a full box still takes a key that
        // overwrites a selection. The work is done on a copy, so this refusal changes nothing.
        if (typed.size() > box.maxLength)
            return Outcome{Outcome::Refusal::Full,
                           Texts::tr("the field takes at most %1 characters").arg(box.maxLength),
                           true};
    }
    box.text = typed;
    box.selectionStart = cursor;
    box.selectionLength = 0;
    return Outcome{};
}

void SelectText(TextBoxState &box, int start, int length) {
    box.selectionStart = qBound(0, start, int(box.text.size()));
    // Uses the start already clamped above: in a text of 6 characters, start 4 and length 5 select
    // 2.
    box.selectionLength = qBound(0, length, int(box.text.size()) - box.selectionStart);
}

Outcome TakeText(TextBoxState &box, const QString &text, const KeyRule &rule) {
    QString kept;
    for (QChar key : text) {
        if (const std::optional<QChar> typed = typedCharacter(key, rule))
            kept += *typed;
    }
    // Each key adds one character or none, so equal sizes mean that no key was refused; a mere
    // change of case is not a drop.
    const bool dropped = kept.size() != text.size() || kept.size() > box.maxLength;
    ShowText(box, kept.left(box.maxLength));
    if (!dropped)
        return Outcome{};
    return Outcome{Outcome::Refusal::None,
                   Texts::tr("characters the field does not take were dropped"), true};
}

QString EntryKeys(const QString &typed) {
    return typed.isEmpty() ? QString(QChar(kBackspace)) : typed;
}

Outcome NotFocused() {
    return Outcome{Outcome::Refusal::Unavailable, Texts::tr("the field does not have the focus"),
                   false};
}
