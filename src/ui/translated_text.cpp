/*
 * Lets texts change language while their widgets are on screen. SetTranslatedText stores the
 * translation context and source text in a dynamic property of the object, one property per role,
 * and shows the current translation. RetranslateTexts later walks an object tree and looks the
 * stored sources up again.
 */
#include "ui/translated_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <iterator>

namespace {
// Indexed by TextRole, so the order must follow the enumerators.
const char *const kProperties[] = {"qxText",        "qxToolTip",        "qxWindowTitle",
                                   "qxPlaceholder", "qxAccessibleName", "qxAccessibleDescription"};

// These classes share no common setter for their text, so each is tried in turn. An object of
// another type is left alone.
void setText(QObject *object, const QString &text) {
    if (auto *action = qobject_cast<QAction *>(object))
        action->setText(text);
    else if (auto *menu = qobject_cast<QMenu *>(object))
        menu->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(text);
    else if (auto *frame = qobject_cast<QGroupBox *>(object))
        frame->setTitle(text);
}

void apply(QObject *object, TextRole role, const QString &text) {
    // Null for a QAction, which is not a widget; its tooltip is therefore handled apart, and the
    // roles that need a widget do nothing for it.
    auto *widget = qobject_cast<QWidget *>(object);
    switch (role) {
        case TextRole::Text:
            setText(object, text);
            return;
        case TextRole::ToolTip:
            if (auto *action = qobject_cast<QAction *>(object))
                action->setToolTip(text);
            else if (widget)
                widget->setToolTip(text);
            return;
        case TextRole::WindowTitle:
            if (widget)
                widget->setWindowTitle(text);
            return;
        case TextRole::Placeholder:
            if (auto *box = qobject_cast<QLineEdit *>(object))
                box->setPlaceholderText(text);
            return;
        case TextRole::AccessibleName:
            if (widget)
                widget->setAccessibleName(text);
            return;
        case TextRole::AccessibleDescription:
            if (widget)
                widget->setAccessibleDescription(text);
            return;
    }
}

void retranslate(QObject *object) {
    for (int role = 0; role < int(std::size(kProperties)); ++role) {
        // An object without the property yields an empty list and is skipped, so texts set by
        // other means stay as they are.
        const QByteArrayList source = object->property(kProperties[role]).value<QByteArrayList>();
        if (source.size() == 2)
            apply(object, TextRole(role),
                  QCoreApplication::translate(source[0].constData(), source[1].constData()));
    }
}
}  // namespace

void SetTranslatedText(QObject *object, const char *context, const char *source, TextRole role) {
    // QByteArray copies both strings, so the caller's pointers need not outlive the call. `object`
    // must not be null.
    object->setProperty(kProperties[int(role)],
                        QVariant::fromValue(QByteArrayList{context, source}));
    apply(object, role, QCoreApplication::translate(context, source));
}

// Call it once the new translator is installed, since the lookup uses the translators in force at
// that moment.
void RetranslateTexts(QObject *root) {
    retranslate(root);
    // findChildren searches the whole tree below the root but leaves out the root itself, hence
    // the separate call above.
    const QList<QObject *> objects = root->findChildren<QObject *>();
    for (QObject *object : objects)
        retranslate(object);
}
