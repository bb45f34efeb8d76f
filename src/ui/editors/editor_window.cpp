/*
 * Joins a form with OK and Cancel to an editing engine and the field group that draws it. A
 * derived constructor places the controls with one of the two layout methods, loads the engine and
 * then calls showLoaded(). From then on each settle of the group renews the window title, and
 * refusals are passed on to the form.
 */
#include "ui/editors/editor_window.h"

#include "app/app_state.h"
#include "ui/fields/field_group.h"
#include "ui/twips_grid.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
constexpr int kMargin = 120;
// Between OK and Cancel.
constexpr int kButtonGap = 105;
}  // namespace

// m_engine is declared before m_fields and so is built first; the group keeps a reference to it
// and asks it at once which controls to make.
EditorWindow::EditorWindow(AppState &state, Dialogs &dialogs, ChildWindow window, EditorKind kind,
                           Band band)
    : FormWindow(state, dialogs, window),
      m_engine(state.image(), kind, band),
      m_fields(new FieldGroup(m_engine, dialogs, client())) {
    okButton()->setObjectName(QStringLiteral("cmdOk"));
    cancelButton()->setObjectName(QStringLiteral("cmdCancel"));
    // The window keeps its size while the engine hides the fields.
    QSizePolicy policy = m_fields->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_fields->setSizePolicy(policy);
    connect(m_fields, &FieldGroup::settled, this, [this] { setWindowTitle(m_engine.caption()); });
    connect(m_fields, &FieldGroup::refused, this, &FormWindow::refusalNoticed);
}

// OK and Cancel lie over the corner the fields keep free, right of the tag
// frame.
void EditorWindow::addFieldsWithButtons(TwipsGrid &grid, int row, int column, int columnSpan) {
    // Fields and buttons share the same cells. This works only for an engine with a tag box, since
    // the corner belongs to the tag frame's row.
    grid.add(m_fields, row, column, 1, columnSpan);
    QHBoxLayout *buttons = buttonRow(kButtonGap, kMargin);
    grid.add(buttons, row, column, 1, columnSpan, Qt::AlignRight | Qt::AlignBottom);
    m_fields->keepCornerFree(buttons);
    fixSize();
}

void EditorWindow::layOutRecordEditor() {
    const QSize fields = m_fields->sizeInTwips();
    // Without the tag frame the fields are 3015 high, so the buttons start at 120 + 3015 + 120 =
    // 3255.
    const int buttonsTop = kMargin + fields.height() + kMargin;
    TwipsGrid grid(
        client(), {kMargin + fields.width() + kMargin, buttonsTop + kButtonHeight + kMargin},
        {{kMargin, fields.width()}}, {{kMargin, fields.height()}, {buttonsTop, kButtonHeight}});
    grid.add(m_fields, 0, 0);
    grid.add(buttonRow(kButtonGap, kMargin), 1, 0, 1, 1, Qt::AlignRight);
    fixSize();
    orderTabStops();
}

void EditorWindow::showLoaded() {
    m_fields->settle(Outcome());
}

void EditorWindow::finishEntry() {
    m_fields->finishEntry();
}
