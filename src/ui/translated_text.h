#pragma once

class QObject;

// Texts that follow the interface language. An object given a text here
// keeps its English source and context, and RetranslateTexts gives it the
// text again in the language installed last. Sources are written with
// QT_TRANSLATE_NOOP(context, text), where lupdate finds them.
enum class TextRole {
    Text,
    ToolTip,
    WindowTitle,
    Placeholder,
    AccessibleName,
    AccessibleDescription
};

void SetTranslatedText(QObject *object, const char *context, const char *source,
                       TextRole role = TextRole::Text);

// Every text given above, in `root` and everything it holds, anew.
void RetranslateTexts(QObject *root);
