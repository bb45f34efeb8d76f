/*
 * Gives a dialog its row of OK and Cancel and keeps its controls in step with the core by revision
 * numbers. Each outcome goes through settle(), which has the controls newer than m_shown drawn and
 * only then raises m_shown to the core's revision.
 */
#include "ui/dialogs/dialog_window.h"

#include "ui/twips_grid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
constexpr int kButtonGap = 105;
}  // namespace

DialogWindow::DialogWindow(AppState &state, Dialogs &dialogs, ChildWindow window)
    : FormWindow(state, dialogs, window) {}

void DialogWindow::layOut(const char *okName, const char *cancelName, TwipsGrid &grid, int row,
                          int columnSpan, int right) {
    okButton()->setObjectName(QLatin1String(okName));
    cancelButton()->setObjectName(QLatin1String(cancelName));
    grid.add(buttonRow(kButtonGap, right), row, 0, 1, columnSpan, Qt::AlignRight);
    fixSize();
    orderTabStops();
}

void DialogWindow::settle(const Outcome &outcome) {
    if (outcome.beep)
        dialogs().beep();
    if (outcome.beep && !outcome.reason.isEmpty())
        emit refusalNoticed(outcome.reason);
    showChanges(m_shown);
    m_shown = revision();
}

void DialogWindow::showLoaded() {
    // Below revision 0, so that showChanges() takes a control still at revision 0 as changed too.
    m_shown = -1;
    settle(Outcome());
}

// A new colour scheme brings new colours for the fields too, once there
// are fields to colour.
void DialogWindow::changeEvent(QEvent *event) {
    FormWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_shown >= 0)
        showLoaded();
}
