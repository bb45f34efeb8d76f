#pragma once

#include <QMdiSubWindow>

class QPushButton;

// What every form among the child windows shares (the VFO, Home and channel
// editors, Common, DTMF and Memory Divide): a fixed-size child window
// without minimise and maximise buttons, in the forms' font, whose client
// holds the form's controls and its OK and Cancel. As in a dialog box,
// Enter presses OK and Esc presses Cancel wherever the focus is, unless the
// focused control takes the key itself; a focused button answers Enter.
class FormWindow : public QMdiSubWindow {
    Q_OBJECT
protected:
    FormWindow();

    QWidget *client() const { return m_client; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *m_client;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
