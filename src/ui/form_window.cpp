#include "ui/form_window.h"

#include "ui/fonts.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {
QPushButton *addButton(QWidget *client, const QString &text) {
    auto *button = new QPushButton(text, client);
    // Outside a dialog box a button takes Enter only when told to.
    button->setAutoDefault(true);
    return button;
}
}  // namespace

FormWindow::FormWindow()
    : m_client(new QWidget(this)),
      m_ok(addButton(m_client, QStringLiteral("OK"))),
      m_cancel(addButton(m_client, QStringLiteral("Cancel"))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(CourierNewFont());
    setWidget(m_client);
}

// The keys reach the window only when the focused control let them pass.
void FormWindow::keyPressEvent(QKeyEvent *event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_ok->click();
                return;
            case Qt::Key_Escape:
                m_cancel->click();
                return;
            default:
                break;
        }
    }
    QMdiSubWindow::keyPressEvent(event);
}
