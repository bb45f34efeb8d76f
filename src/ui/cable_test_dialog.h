#pragma once

#include <QDialog>

class AppState;
class CommLink;
class Dialogs;
class QLabel;
class QPushButton;

// `frmCableTest`, Radio > Test Cable...: checks the clone cable on the
// chosen port without the radio. Start runs the test (the main window is
// disabled meanwhile, as during a transfer); Cancel stops a running test
// and otherwise closes the window. A port that is not there is told with
// the port list to choose another.
class CableTestDialog : public QDialog {
    Q_OBJECT
public:
    CableTestDialog(AppState &state, Dialogs &dialogs, CommLink &link, QWidget *parent = nullptr);

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void run();
    void showPort();

    AppState &m_state;
    Dialogs &m_dialogs;
    CommLink &m_link;
    QLabel *m_steps;
    QLabel *m_verdict;
    QPushButton *m_start;
    QPushButton *m_cancel;
    bool m_running = false;
};
