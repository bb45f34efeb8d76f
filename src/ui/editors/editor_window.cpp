#include "ui/editors/editor_window.h"

#include "app/app_state.h"
#include "ui/fields/field_group.h"
#include "ui/twips.h"

#include <QPushButton>

namespace {
constexpr int kOkLeft = 3720;
constexpr int kCancelLeft = 4920;
}  // namespace

EditorWindow::EditorWindow(AppState &state, Dialogs &dialogs, ChildWindow window, EditorKind kind,
                           Band band)
    : FormWindow(state, dialogs, window),
      m_engine(state.image(), kind, band),
      m_fields(new FieldGroup(m_engine, dialogs, client())) {
    okButton()->setObjectName(QStringLiteral("cmdOk"));
    cancelButton()->setObjectName(QStringLiteral("cmdCancel"));
    connect(m_fields, &FieldGroup::settled, this, [this] { setWindowTitle(m_engine.caption()); });
    connect(m_fields, &FieldGroup::refused, this, &FormWindow::refusalNoticed);
}

void EditorWindow::layOut(const QSize &client, const QPoint &fields, int buttonsTop) {
    const QSize group = m_fields->sizeInTwips();
    PlaceInTwips(m_fields, fields.x(), fields.y(), group.width(), group.height());
    layOutButtons(kOkLeft, kCancelLeft, buttonsTop, client);
    // The buttons stay in front of the field frame they overlap.
    okButton()->raise();
    cancelButton()->raise();
}

void EditorWindow::layOutRecordEditor() {
    constexpr int kMargin = 120;
    const QSize fields = m_fields->sizeInTwips();
    const int buttonsTop = kMargin + fields.height() + kMargin;
    layOut(QSize(kMargin + fields.width() + kMargin, buttonsTop + kButtonHeight + kMargin),
           QPoint(kMargin, kMargin), buttonsTop);
    orderTabStops();
}

void EditorWindow::showLoaded() {
    m_fields->settle(Outcome());
}

void EditorWindow::finishEntry() {
    m_fields->finishEntry();
}
