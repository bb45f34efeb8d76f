#include "ui/dialogs/dialog_window.h"

#include "app/app_state.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>

namespace {
constexpr int kMargin = 120;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 105;
}  // namespace

DialogWindow::DialogWindow(AppState &state, Dialogs &dialogs, ChildWindow window)
    : m_state(state),
      m_dialogs(dialogs),
      m_registration(state, window),
      m_client(new QWidget(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), m_client)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), m_client)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(CourierNewFont());
    setWidget(m_client);
    connect(m_ok, &QPushButton::clicked, this, &DialogWindow::ok);
    connect(m_cancel, &QPushButton::clicked, this, &DialogWindow::cancel);
}

void DialogWindow::layOut(const char *okName, const char *cancelName, const QSize &client,
                          int buttonsTop) {
    m_ok->setObjectName(QLatin1String(okName));
    m_cancel->setObjectName(QLatin1String(cancelName));
    const int cancelLeft = client.width() - kMargin - kButtonWidth;
    PlaceInTwips(m_ok, cancelLeft - kButtonGap - kButtonWidth, buttonsTop, kButtonWidth,
                 kButtonHeight);
    PlaceInTwips(m_cancel, cancelLeft, buttonsTop, kButtonWidth, kButtonHeight);
    orderTabStops();
    m_client->setFixedSize(TwipsToPixels(client, m_client));
    // The frame follows the client, whatever title bar the area gives it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The buttons were made before the dialog's own controls; Tab reaches them
// last.
void DialogWindow::orderTabStops() {
    QList<QWidget *> order;
    for (QWidget *control = m_client->nextInFocusChain(); control != m_client;
         control = control->nextInFocusChain()) {
        if (m_client->isAncestorOf(control) && control != m_ok && control != m_cancel &&
            (control->focusPolicy() & Qt::TabFocus))
            order << control;
    }
    order << m_ok << m_cancel;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void DialogWindow::settle(const Outcome &outcome) {
    if (outcome.beep)
        m_dialogs.beep();
    showChanges(m_shown);
    m_shown = revision();
}

void DialogWindow::showLoaded() {
    m_shown = -1;
    settle(Outcome());
}

void DialogWindow::ok() {
    settle(focusOut());
    if (!confirmStore(m_state.image()))
        return;
    m_state.document().edit(
        storeLabel(), [this](CloneImage &image) { store(image); }, ImageDocument::MarkChanged::Yes);
    close();
}

void DialogWindow::cancel() {
    settle(focusOut());
    close();
}

void DialogWindow::closeEvent(QCloseEvent *event) {
    m_registration.release();
    QMdiSubWindow::closeEvent(event);
}

// A new colour scheme brings new colours for the fields too, once there
// are fields to colour.
void DialogWindow::changeEvent(QEvent *event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_shown >= 0)
        showLoaded();
}
