/*
 * Builds the Home editor of either band from the shared field group, loading the record before
 * showLoaded() draws it.
 */
#include "ui/editors/home_editor_window.h"

HomeEditorWindow::HomeEditorWindow(AppState &state, Dialogs &dialogs, Band band)
    : EditorWindow(state, dialogs, band == Band::Vhf ? ChildWindow::VhfHome : ChildWindow::UhfHome,
                   EditorKind::Home, band) {
    setObjectName(band == Band::Vhf ? QStringLiteral("frmVHome") : QStringLiteral("frmUHome"));
    layOutRecordEditor();
    engine().loadRecord();
    showLoaded();
}
