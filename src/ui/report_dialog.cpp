/*
 * Builds a report dialog in one go: a summary label, a read-only box of lines and a Close button.
 */
#include "ui/report_dialog.h"

#include "ui/fonts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// The line box is created even when there are no lines, so lines() returns a valid widget; it is
// then hidden.
ReportDialog::ReportDialog(const QString &title, const QString &summary, const QStringList &lines,
                           QWidget *parent)
    : QDialog(parent), m_lines(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(title);
    auto *label = new QLabel(summary, this);
    label->setObjectName(QStringLiteral("lblReportSummary"));
    label->setWordWrap(true);
    m_lines->setObjectName(QStringLiteral("txtReportLines"));
    m_lines->setReadOnly(true);
    m_lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_lines->setFont(CourierNewFont());
    m_lines->setPlainText(lines.join(QLatin1Char('\n')));
    m_lines->setVisible(!lines.isEmpty());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("cmdReportClose"));
    // A Close button has the reject role, so its click arrives as rejected() and not as
    // accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    // The stretch gives the extra height of a resized window to the lines.
    layout->addWidget(m_lines, 1);
    layout->addWidget(buttons);
    resize(lines.isEmpty() ? QSize(420, 120) : QSize(720, 420));
}
