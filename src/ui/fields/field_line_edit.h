#pragma once

#include "edit/editor_state.h"

#include <QLineEdit>

// A text box of an editor window. It edits nothing by itself: every typed
// key, cursor move, other edit and focus change is reported, the editing
// engine decides, and the box shows what the engine then holds.
class FieldLineEdit : public QLineEdit {
    Q_OBJECT
public:
    FieldLineEdit(TextBox box, QWidget *parent);

    TextBox box() const { return m_box; }
    // The selection as the engine counts it: the cursor alone is a
    // selection of length 0.
    int selectionFrom() const;
    int selectionLength() const;

signals:
    void focusReceived();
    // Only when the focus goes to another control of the same editor window;
    // a focus that leaves the window, or goes to a menu, is no focus change.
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

    const TextBox m_box;
};
