#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/transfer_commands.h"
#include "link/serial_line.h"

// The port list of Radio > Other Port...: the system's ports with their
// adapters, or a device typed by name. An empty text when the user
// cancelled.
QString ChoosePortFromList(const AppState &state, Dialogs &dialogs);
// Makes `state` name the port chosen by `name`: COM1..COM4 by number when
// it is one of the system's first four ports, else by name.
void SetPortByName(AppState &state, const QString &name);

// Whether a port failed to open because it is not there at all (an adapter
// unplugged), rather than busy or refused.
bool IsMissingPort(const OpenFailure &failure);

// What qx2480-cli adds when the port is not there.
extern const QString kMissingPortHint;

// The port that `state` names is not there: says so and offers the port
// list. True when the user chose a port, which `state` then names.
bool OfferPortList(AppState &state, Dialogs &dialogs, const QString &device);

// A transfer's messages through the dialogs, except "Communication Port
// Error" for a port that is not there: that is only noted, for the port
// list to follow once the transfer has ended.
class MissingPortObserver : public DialogsTransferObserver {
public:
    MissingPortObserver(Dialogs &dialogs, AppState &state, const CommLink &link)
        : DialogsTransferObserver(dialogs, &state), m_link(link) {}
    void showMessage(TransferMessage message, const QString &extra) override;
    bool portMissing() const { return m_portMissing; }

private:
    const CommLink &m_link;
    bool m_portMissing = false;
};
