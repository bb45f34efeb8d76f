#pragma once

#include "edit/editor_state.h"
#include "image/band.h"

#include <QString>
#include <QStringList>

// What the editor windows show in their title bars and channel lists, in
// the interface's language.

// "VHF VFO", "UHF Home", and the design caption "VHF Channel" of a channel
// editor that has loaded no channel yet.
QString EditorCaption(EditorKind kind, Band band);
// Channel 1..n+10 of a band with n regular channels: "VHF Channel  12" (two
// spaces, as the radio's own editor shows it) or "VHF PMS1L".
QString ChannelEditorCaption(Band band, int regularCount, int channel);
// The entries of `cmbChNo`: "Ch 1".."Ch n", then "PMS 1L".."PMS 5H".
QStringList ChannelEntryTexts(int regularCount);
