#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "exchange/channel_csv_format.h"
#include "image/band.h"

#include <optional>

// The File menu's channel lists, backups and compare, as the main window
// runs them. Without a band the user is asked for one. Export and Import
// return a line for the status bar that says what was written where, or an
// empty text when nothing was.

// File > Export Channels...: the band's Used and Masked channels to a CSV file.
// Power is written in the watts of `watts`.
QString ExportChannelsCommand(AppState &state, Dialogs &dialogs, std::optional<Band> band,
                              const PowerWatts &watts = {});

// File > Import Channels...: every row of a CSV file entered into the band
// as the channel editor would; rows without a Location fill the band from
// `firstChannel`. The rows taken are one undoable edit; a report lists
// what was stored, refused or kept otherwise than written.
QString ImportChannelsCommand(AppState &state, Dialogs &dialogs, std::optional<Band> band,
                              int firstChannel = 1, const PowerWatts &watts = {});

// File > Open Backup...: Files > Open of a copy chosen from the backup
// folder's list, newest first, with its time, purpose and differences from
// the image in hand.
void OpenBackupCommand(AppState &state, Dialogs &dialogs, const QString &backupFolder);

// File > Compare With...: what differs between an image file (a backup, say)
// and the image in hand, field by field.
void CompareWithCommand(AppState &state, Dialogs &dialogs, const QString &backupFolder);
