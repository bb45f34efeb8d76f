#pragma once

#include "ui/editors/editor_window.h"

// `frmVVFO` "VHF VFO" / `frmUVFO` "UHF VFO": the band's VFO record.
class VfoEditorWindow : public EditorWindow {
    Q_OBJECT
public:
    VfoEditorWindow(AppState &state, Dialogs &dialogs, Band band);
};
