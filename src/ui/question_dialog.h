#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// `frmQuestion`: a question with lines to read under it (what an upload
// will change, say) and buttons named for what they do, the first the
// default. answer() is the index of the button pressed, -1 when the box
// was closed.
class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    QuestionDialog(const QString &title, const QString &text, const QStringList &lines,
                   const QStringList &buttons, QWidget *parent = nullptr);

    int answer() const { return m_answer; }

private:
    int m_answer = -1;
};
