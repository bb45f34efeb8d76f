/*
 * Builds a modal question with an optional read-only list and one button for each given text. A
 * click stores the button's index and then accepts the dialog, so the caller reads answer() once
 * exec() has returned.
 */
#include "ui/question_dialog.h"

#include "ui/fonts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Sizes are in characters and lines, so the dialog grows with the font.
constexpr int kQuestionWidthChars = 60;
constexpr int kLinesWidthChars = 80;
constexpr int kLinesHeightLines = 16;
}  // namespace

QuestionDialog::QuestionDialog(const QString &title, const QString &text, const QStringList &lines,
                               const QStringList &buttons, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmQuestion"));
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(text, this);
    question->setObjectName(QStringLiteral("lblQuestion"));
    question->setWordWrap(true);
    question->setTextInteractionFlags(Qt::TextSelectableByMouse);
    question->setMinimumWidth(question->fontMetrics().averageCharWidth() * kQuestionWidthChars);
    layout->addWidget(question);
    // Without lines there is no list box at all, just the question and its buttons.
    if (!lines.isEmpty()) {
        auto *list = new QPlainTextEdit(lines.join(QLatin1Char('\n')), this);
        list->setObjectName(QStringLiteral("txtLines"));
        list->setReadOnly(true);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        list->setFont(CourierNewFont());
        // Measured after setFont, since the minimum size is meant for 80 digits and 16 lines in
        // the list's own font.
        const QFontMetrics metrics(list->font());
        list->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * kLinesWidthChars,
                             metrics.lineSpacing() * kLinesHeightLines);
        layout->addWidget(list);
    }
    auto *box = new QDialogButtonBox(this);
    for (int i = 0; i < buttons.size(); ++i) {
        // ActionRole neither accepts nor rejects the dialog by itself, so the click handler below
        // has to close it.
        QPushButton *button = box->addButton(buttons[i], QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("cmdAnswer%1").arg(i));
        button->setDefault(i == 0);
        // Push buttons in a dialog are auto-default unless told otherwise, and would take over the
        // Enter key when focused.
        button->setAutoDefault(i == 0);
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_answer = i;
            accept();
        });
    }
    layout->addWidget(box);
}
