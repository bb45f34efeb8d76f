#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// `frmReport`: lines to read and copy (the rows an import refused, the
// differences of a compare) under a one-line summary, with a Close button.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const QString &title, const QString &summary, const QStringList &lines,
                 QWidget *parent = nullptr);

    QPlainTextEdit *lines() const { return m_lines; }

private:
    QPlainTextEdit *m_lines;
};
