/*
 * Builds the VFO editor of either band: fields with buttons below, then the record is loaded and
 * drawn.
 */
#include "ui/editors/vfo_editor_window.h"

VfoEditorWindow::VfoEditorWindow(AppState &state, Dialogs &dialogs, Band band)
    : EditorWindow(state, dialogs, band == Band::Vhf ? ChildWindow::VhfVfo : ChildWindow::UhfVfo,
                   EditorKind::Vfo, band) {
    setObjectName(band == Band::Vhf ? QStringLiteral("frmVVFO") : QStringLiteral("frmUVFO"));
    layOutRecordEditor();
    engine().loadRecord();
    showLoaded();
}
