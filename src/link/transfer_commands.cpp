/*
 * Frames each transfer with a check for conflicting windows before it and the re-enabling of the
 * main window after it, whether it succeeded or not.
 */
#include "link/transfer_commands.h"

bool DownloadCommand(AppState &state, Dialogs &dialogs, CommLink &link,
                     const GaugeFactory &makeGauge) {
    if (CheckAllClosed(state, dialogs))
        return false;
    const bool received = DownloadImage(state, dialogs, link, *makeGauge());
    if (received)
        state.document().setSourceFile(QString());
    // Runs only when no image was present before; later downloads find the image commands already
    // enabled.
    if (received && !state.document().imagePresent()) {
        state.document().setImagePresent(true);
        state.EnableImageCommands();
    }
    state.setMainWindowEnabled(true);
    return received;
}

bool UploadCommand(AppState &state, Dialogs &dialogs, CommLink &link,
                   const GaugeFactory &makeGauge) {
    if (CheckUploadClosed(state, dialogs))
        return false;
    const bool sent = UploadImage(state, dialogs, link, *makeGauge());
    state.setMainWindowEnabled(true);
    return sent;
}
