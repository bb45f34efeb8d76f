#pragma once

#include "ui/editors/editor_window.h"

// `frmVHome` "VHF Home" / `frmUHome` "UHF Home": the band's Home record,
// whose transmit frequency may be set apart ("Transmit").
class HomeEditorWindow : public EditorWindow {
    Q_OBJECT
public:
    HomeEditorWindow(AppState &state, Dialogs &dialogs, Band band);
};
