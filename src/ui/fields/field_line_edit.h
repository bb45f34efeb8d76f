#pragma once

#include "edit/editor_state.h"

#include <QLineEdit>

#include <functional>

// A text box of an editor or dialog window. It edits nothing by itself:
// every typed key, cursor move, other edit and focus change is reported, the
// editing engine or dialog core decides, and the box shows what it then
// holds. Enter and Esc are left to the window (OK and Cancel), unless the box
// takes Enter itself, and so are Alt and a letter (access keys).
class FieldLineEdit : public QLineEdit {
    Q_OBJECT
public:
    FieldLineEdit(const char *objectName, QWidget *parent);

    // The box asks for room for `characters` of its font, and the cursor,
    // rather than Qt's usual seventeen; a larger font widens it.
    void setCharacters(int characters);
    QSize sizeHint() const override;

    // The selection as the engine counts it: the cursor alone is a
    // selection of length 0.
    int selectionFrom() const;
    int selectionLength() const;

    // Enter reaches the core as a typed key, instead of pressing OK.
    void setTakesEnter(bool takes) { m_takesEnter = takes; }

signals:
    void focusReceived();
    // Only when the focus goes to another control of the same window; a
    // focus that leaves the window, or goes to a menu, is no focus change.
    void focusLost();
    void keyTyped(QChar key);
    void selectionMoved(int start, int length);
    // Delete, cut, paste or drop: the new text, and the selection after it.
    void editedOtherwise(const QString &text, int start, int length);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool focusStaysInWindow(const QFocusEvent &event) const;
    bool isWindowKey(const QKeyEvent &event) const;

    bool m_takesEnter = false;
    int m_characters = 0;
};

// What the engine or core does with each event of one box.
struct TextBoxEvents {
    std::function<Outcome()> focusIn;
    std::function<Outcome(QChar key)> typeKey;
    std::function<Outcome(int start, int length)> selectText;
    std::function<Outcome(const QString &text)> editText;
    std::function<Outcome()> focusOut;
};

// Sends every event of `edit` to its handler and hands the outcome to
// `settle`, which beeps and shows what the event changed. Then `show` draws
// the box from its state once more, since the widget may have run ahead of
// it (a paste the core trimmed, a selection it clamped).
void BindTextBox(FieldLineEdit *edit, const TextBoxEvents &events,
                 const std::function<void(const Outcome &)> &settle,
                 const std::function<void()> &show);
