#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "link/comm_link.h"
#include "link/transfer_gauge.h"

#include <functional>
#include <memory>

// The transfers between the clone image and the radio, on the port that
// `state` names. Both disable the main window while they run and leave it
// enabled; messages go through `dialogs`.

// True when all 250 blocks arrived. Only then does the clone image change
// (offsets 32..47 and 224..8159); a failed or cancelled download leaves it
// byte for byte as it was.
bool DownloadImage(AppState &state, Dialogs &dialogs, CommLink &link, TransferGauge &gauge);

// Normalises the fields the radio expects fixed before it takes an image.
void PrepareUpload(CloneImage &image);

// True when the radio acknowledged every block. The pre-upload fix-up stays
// in the image whatever the outcome.
bool UploadImage(AppState &state, Dialogs &dialogs, CommLink &link, TransferGauge &gauge);

// Radio > Download and Radio > Upload as the main window runs them: refused
// while a conflicting child window is open, a fresh gauge for each transfer,
// and the main window enabled at the end (the window then takes the focus).
using GaugeFactory = std::function<std::unique_ptr<TransferGauge>()>;
bool DownloadCommand(AppState &state, Dialogs &dialogs, CommLink &link,
                     const GaugeFactory &makeGauge);
bool UploadCommand(AppState &state, Dialogs &dialogs, CommLink &link,
                   const GaugeFactory &makeGauge);
