#pragma once

#include "app/child_windows.h"

#include <QMdiSubWindow>

class AppState;
class CloneImage;
class Dialogs;
class QHBoxLayout;
class QPushButton;

// What every form among the child windows shares (the VFO, Home and channel
// editors, Common, DTMF and Memory Divide): a fixed-size child window
// without minimise and maximise buttons, in the forms' font, whose client
// holds the form's controls and its OK and Cancel. As in a dialog box,
// Enter presses OK and Esc presses Cancel wherever the focus is, unless the
// focused control takes the key itself; a focused button answers Enter.
//
// While the focus is in the form, the access keys of its labels and buttons
// come before those of the main window's menus, which share the window: Alt
// and the letter takes the focus to the label's control or clicks the
// button, however the menus use the letter. A form with tabs turns them with
// Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+Page Down and Ctrl+Page Up.
//
// The form's working copy is its core (the editing engine or a dialog
// core): OK ends the entry in progress and stores the core as one edit of
// the document, marking the data changed; Cancel ends the entry and stores
// nothing. The form is registered as its child window while it is open.
class FormWindow : public QMdiSubWindow {
    Q_OBJECT
signals:
    // Why an input was refused, in the words qx2480-cli uses, with what the
    // box takes: for the main window's status bar, while the beep sounds.
    void refusalNoticed(const QString &text);

protected:
    FormWindow(AppState &state, Dialogs &dialogs, ChildWindow window);

    // The size of OK and Cancel, in twips.
    static constexpr int kButtonWidth = 1095;
    static constexpr int kButtonHeight = 375;

    AppState &state() const { return m_state; }
    Dialogs &dialogs() const { return m_dialogs; }
    QWidget *client() const { return m_client; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    // OK and Cancel side by side, `gap` apart, with `right` to their right;
    // in twips. Each is at least as large as drawn.
    QHBoxLayout *buttonRow(int gap, int right);
    // Fixes the window at the size its client's layout asks for, which grows
    // with the texts and the font.
    void fixSize();
    // Tab goes through `first`, then the form's other controls in the order
    // they were made, then OK and Cancel, which were made before them all;
    // so the form opens with the focus in its first control.
    void orderTabStops(const QList<QWidget *> &first = {});

    // The core's side of OK and Cancel.
    // Ends the entry in progress, as leaving the focused control would.
    virtual void finishEntry() = 0;
    // Asked by OK before it stores; false keeps the form open unstored.
    virtual bool confirmStore(const CloneImage &) { return true; }
    virtual QString storeLabel() const = 0;
    virtual void store(CloneImage &image) const = 0;

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ok();
    void cancel();
    // The visible label or button whose access key `key` is; null when
    // none is.
    QWidget *accessKeyOwner(const QKeyEvent &key) const;
    void useAccessKey(QWidget *owner);

    AppState &m_state;
    Dialogs &m_dialogs;
    WindowRegistration m_registration;
    QWidget *m_client;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
