#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/radio_comparison.h"
#include "app/transfer_commands.h"
#include "image/clone_image.h"
#include "link/comm_link.h"

// Check the Radio in the window: the download dialog titled "Check the
// Radio" with its steps, then the comparison as a report. The application's
// image stays as it is; `backup` gets the downloaded image ("download"), as
// the newest knowledge of the radio's memory.
bool RadioCheckCommand(AppState &state, Dialogs &dialogs, CommLink &link, const CloneImage &sent,
                       const GaugeFactory &makeGauge, const TransferBackup &backup = {});
