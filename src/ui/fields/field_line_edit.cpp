#include "ui/fields/field_line_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace {
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

// The keys a user types into the box, as the key filters see them: text and
// the control keys Backspace and Enter. Empty for the keys the box handles
// itself: moving the cursor, Delete, and shortcuts such as paste.
QString typedKeys(const QKeyEvent &event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
        return QString();
    switch (event.key()) {
        case Qt::Key_Backspace:
            return QString(QChar(kBackspace));
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QString(QChar(kEnter));
        case Qt::Key_Delete:
            return QString();
        default:
            return event.text();
    }
}

// The window a control belongs to: its sub-window in the main
// window's area, or its own top-level window.
const QWidget *windowOf(const QWidget *control) {
    for (const QWidget *widget = control; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow *>(widget) || widget->isWindow())
            return widget;
    }
    return nullptr;
}
}  // namespace

FieldLineEdit::FieldLineEdit(const char *objectName, QWidget *parent) : QLineEdit(parent) {
    setObjectName(QLatin1String(objectName));
    // The engine keeps the text and its limit; a loaded text may be longer
    // than a user may type, and must be shown whole.
    setMaxLength(32767);
    connect(this, &QLineEdit::cursorPositionChanged, this,
            [this] { emit selectionMoved(selectionFrom(), selectionLength()); });
    connect(this, &QLineEdit::selectionChanged, this,
            [this] { emit selectionMoved(selectionFrom(), selectionLength()); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        emit editedOtherwise(text, selectionFrom(), selectionLength());
    });
}

int FieldLineEdit::selectionFrom() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int FieldLineEdit::selectionLength() const {
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void FieldLineEdit::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    emit focusReceived();
}

void FieldLineEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (focusStaysInWindow(*event))
        emit focusLost();
}

bool FieldLineEdit::focusStaysInWindow(const QFocusEvent &event) const {
    if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason)
        return false;
    // The application names the new focus before this box hears it lost it.
    QWidget *next = QApplication::focusWidget();
    const QWidget *window = windowOf(this);
    return next && window && window->isAncestorOf(next);
}

// Esc, Enter unless the box takes it, and Alt with a letter: an access key,
// which would otherwise type the letter.
bool FieldLineEdit::isWindowKey(const QKeyEvent &event) const {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::ControlModifier)
        return false;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return true;
    const int key = event.key();
    return key == Qt::Key_Escape ||
           (!m_takesEnter && (key == Qt::Key_Return || key == Qt::Key_Enter));
}

void FieldLineEdit::keyPressEvent(QKeyEvent *event) {
    if (isWindowKey(*event)) {
        event->ignore();
        return;
    }
    const QString keys = typedKeys(*event);
    if (keys.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (QChar key : keys)
        emit keyTyped(key);
}

void BindTextBox(FieldLineEdit *edit, const TextBoxEvents &events,
                 const std::function<void(const Outcome &)> &settle,
                 const std::function<void()> &show) {
    QObject::connect(edit, &FieldLineEdit::focusReceived, edit, [events, settle, show] {
        settle(events.focusIn());
        show();
    });
    QObject::connect(edit, &FieldLineEdit::focusLost, edit,
                     [events, settle] { settle(events.focusOut()); });
    QObject::connect(edit, &FieldLineEdit::keyTyped, edit, [events, settle, show](QChar key) {
        settle(events.typeKey(key));
        show();
    });
    QObject::connect(edit, &FieldLineEdit::selectionMoved, edit,
                     [events, settle, show](int start, int length) {
                         settle(events.selectText(start, length));
                         show();
                     });
    QObject::connect(edit, &FieldLineEdit::editedOtherwise, edit,
                     [events, settle, show](const QString &text, int start, int length) {
                         Outcome outcome = events.editText(text);
                         outcome.add(events.selectText(start, length));
                         settle(outcome);
                         show();
                     });
}

void FieldLineEdit::setCharacters(int characters) {
    if (characters == m_characters)
        return;
    m_characters = characters;
    updateGeometry();
}

QSize FieldLineEdit::sizeHint() const {
    QSize hint = QLineEdit::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    hint.setWidth(hint.width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) +
                  (m_characters + 1) * metrics.horizontalAdvance(QLatin1Char('0')));
    return hint;
}
