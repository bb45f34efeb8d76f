#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "image/band.h"

#include <optional>

// The File menu's channel lists, backups and compare, as the main window
// runs them. Without a band the user is asked for one. Export and Import
// return a line for the status bar that says what was written where, or an
// empty text when nothing was.

// File > Export Channels...: the band's Used and Masked channels to a CSV file.
QString ExportChannelsCommand(AppState &state, Dialogs &dialogs, std::optional<Band> band);

// File > Import Channels...: every row of a CSV file entered into the band
// as the channel editor would; rows without a Location fill the band from
// `firstChannel`. The rows taken are one undoable edit; a report lists
// what was stored, refused or kept otherwise than written.
QString ImportChannelsCommand(AppState &state, Dialogs &dialogs, std::optional<Band> band,
                              int firstChannel = 1);

// File > Open Backup...: Files > Open, starting in the backup folder.
void OpenBackupCommand(AppState &state, Dialogs &dialogs, const QString &backupFolder);

// File > Compare With...: what differs between an image file (a backup, say)
// and the image in hand, field by field.
void CompareWithCommand(AppState &state, Dialogs &dialogs, const QString &backupFolder);
