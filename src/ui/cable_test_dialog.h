#pragma once

#include <QDialog>

#include <functional>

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
    void retranslate();
    void run();
    void showPort();
    // `text` in the language of the moment, now and after a change of it.
    void showVerdict(std::function<QString()> text);

    AppState &m_state;
    Dialogs &m_dialogs;
    CommLink &m_link;
    QLabel *m_steps;
    QLabel *m_verdict;
    std::function<QString()> m_verdictText;
    QPushButton *m_start;
    QPushButton *m_cancel;
    bool m_running = false;
};
