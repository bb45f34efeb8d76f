#pragma once

#include <QMdiSubWindow>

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
class FormWindow : public QMdiSubWindow {
    Q_OBJECT
signals:
    // Why an input was refused, in the words qx2480-cli uses, with what the
    // box takes: for the main window's status bar, while the beep sounds.
    void refusalNoticed(const QString &text);

protected:
    FormWindow();

    QWidget *client() const { return m_client; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The visible label or button whose access key `key` is; null when
    // none is.
    QWidget *accessKeyOwner(const QKeyEvent &key) const;
    void useAccessKey(QWidget *owner);

    QWidget *m_client;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
