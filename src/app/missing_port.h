#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/port_failure.h"
#include "app/transfer_commands.h"

// The port list of Radio > Other Port...: the system's ports with their
// adapters, or a device typed by name. An empty text when the user
// cancelled.
QString ChoosePortFromList(const AppState &state, Dialogs &dialogs);
// Makes `state` name the port chosen by `name`: COM1..COM4 by number when
// it is one of the system's first four ports, else by name.
void SetPortByName(AppState &state, const QString &name);

// The port that `state` names is not there: says so and offers the port
// list. True when the user chose a port, which `state` then names.
bool OfferPortList(AppState &state, Dialogs &dialogs, const QString &device);

// A transfer's messages through the dialogs, except "Communication Port
// Error" for a port that is not there: that is only noted, for the port
// list to follow once the transfer has ended.
class MissingPortObserver : public StateTransferObserver {
public:
    MissingPortObserver(Dialogs &dialogs, AppState &state, const CommLink &link)
        : StateTransferObserver(dialogs, state), m_link(link) {}
    void showMessage(TransferMessage message, const QString &extra) override;
    bool portMissing() const { return m_portMissing; }

private:
    const CommLink &m_link;
    bool m_portMissing = false;
};
