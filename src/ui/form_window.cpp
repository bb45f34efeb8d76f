#include "ui/form_window.h"

#include "app/app_state.h"
#include "ui/fonts.h"
#include "ui/translated_text.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

namespace {
QPushButton *addButton(QWidget *client, const char *text) {
    auto *button = new QPushButton(client);
    SetTranslatedText(button, "FormWindow", text);
    // Outside a dialog box a button takes Enter only when told to.
    button->setAutoDefault(true);
    return button;
}

// Ctrl+Tab and Ctrl+Page Down: +1; Ctrl+Shift+Tab and Ctrl+Page Up: -1.
int tabStep(const QKeyEvent &key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Tab)
        return 1;
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab))
        return -1;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_PageDown)
        return 1;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_PageUp)
        return -1;
    return 0;
}

QString accessKeyText(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->buddy() ? label->text() : QString();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}
}  // namespace

FormWindow::FormWindow(AppState &state, Dialogs &dialogs, ChildWindow window)
    : m_state(state),
      m_dialogs(dialogs),
      m_registration(state, window, this),
      m_client(new QWidget(this)),
      m_ok(addButton(m_client, QT_TRANSLATE_NOOP("FormWindow", "OK"))),
      m_cancel(addButton(m_client, QT_TRANSLATE_NOOP("FormWindow", "Cancel"))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(CourierNewFont());
    setWidget(m_client);
    // The menu bar's access keys are shortcuts of the main window; the
    // form's keys must be seen before the shortcuts are.
    qApp->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &FormWindow::ok);
    connect(m_cancel, &QPushButton::clicked, this, &FormWindow::cancel);
}

QHBoxLayout *FormWindow::buttonRow(int gap, int right) {
    auto *row = new QHBoxLayout;
    row->setSpacing(TwipsToPixels(gap, logicalDpiX()));
    row->setContentsMargins(0, 0, TwipsToPixels(right, logicalDpiX()), 0);
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setMinimumSize(TwipsToPixels(QSize(kButtonWidth, kButtonHeight), this));
        row->addWidget(button);
    }
    return row;
}

// The client keeps the size its layout asks for, and the window follows
// the client, whatever title bar the area gives it.
void FormWindow::fixSize() {
    m_client->layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FormWindow::orderTabStops(const QList<QWidget *> &first) {
    QList<QWidget *> order = first;
    for (QWidget *control = m_client->nextInFocusChain(); control != m_client;
         control = control->nextInFocusChain()) {
        if (m_client->isAncestorOf(control) && control != m_ok && control != m_cancel &&
            (control->focusPolicy() & Qt::TabFocus) && !first.contains(control))
            order << control;
    }
    order << m_ok << m_cancel;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FormWindow::ok() {
    finishEntry();
    if (!confirmStore(m_state.image()))
        return;
    m_state.document().edit(
        storeLabel(), [this](CloneImage &image) { store(image); }, ImageDocument::MarkChanged::Yes);
    close();
}

void FormWindow::cancel() {
    finishEntry();
    close();
}

void FormWindow::closeEvent(QCloseEvent *event) {
    m_registration.release();
    QMdiSubWindow::closeEvent(event);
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

bool FormWindow::eventFilter(QObject *watched, QEvent *event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    auto *receiver = qobject_cast<QWidget *>(watched);
    if (!key || !receiver || (receiver != this && !isAncestorOf(receiver)))
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    QWidget *owner = accessKeyOwner(*keyEvent);
    auto *tabs = m_client->findChild<QTabWidget *>();
    const int step = tabs ? tabStep(*keyEvent) : 0;
    if (!owner && step == 0)
        return false;
    // Accepting the override keeps the shortcuts out (the menus' access
    // keys, the area's and the Window menu's Ctrl+Tab); the key press that
    // follows does what the key is for, and types nothing.
    keyEvent->accept();
    if (event->type() != QEvent::KeyPress)
        return true;
    if (owner)
        useAccessKey(owner);
    else
        tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
    return true;
}

QWidget *FormWindow::accessKeyOwner(const QKeyEvent &key) const {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    const QList<QWidget *> controls = m_client->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QString text = accessKeyText(control);
        if (!text.isEmpty() && control->isVisible() && QKeySequence::mnemonic(text) == pressed)
            return control;
    }
    return nullptr;
}

// A label's key goes to its control, a button's clicks it; a disabled one
// does nothing, as its key would not.
void FormWindow::useAccessKey(QWidget *owner) {
    if (auto *label = qobject_cast<QLabel *>(owner)) {
        QWidget *control = label->buddy();
        if (control->isEnabled() && control->isVisible())
            control->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    auto *button = static_cast<QAbstractButton *>(owner);
    if (!button->isEnabled())
        return;
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}
