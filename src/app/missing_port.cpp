/*
 * Leads the user from a vanished serial port to another one. During a transfer MissingPortObserver
 * just notes the failure; once it has ended, the caller asks portMissing() and calls
 * OfferPortList(), which explains, asks and stores the choice.
 */
#include "app/missing_port.h"

#include "app/messages.h"
#include "link/port_device.h"

#include <QCoreApplication>

namespace {
// Gives these free functions a tr() with the context "MissingPort".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MissingPort)
};
}  // namespace

QString ChoosePortFromList(const AppState &state, Dialogs &dialogs) {
    return dialogs
        .choosePort({Texts::tr("Serial Port"),
                     Texts::tr("Serial port device (for example /dev/ttyUSB0 or COM5):"),
                     state.portName(), ListSerialPorts})
        .trimmed();
}

bool OfferPortList(AppState &state, Dialogs &dialogs, const QString &device) {
    dialogs.message(kApplicationTitle,
                    Texts::tr("The port %1 is not there: the cable's adapter may be "
                              "unplugged. Plug it in, or choose the port it has now.")
                        .arg(device),
                    Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    const QString name = ChoosePortFromList(state, dialogs);
    // The name comes trimmed, so a text of blanks counts as cancelled too and `state` stays as it
    // was.
    if (name.isEmpty())
        return false;
    SetPortByName(state, name);
    return true;
}

void SetPortByName(AppState &state, const QString &name) {
    // Zero means no numbered port: the number in `state` is then kept and the name set beside it.
    if (const int number = ComPortNumber(name))
        state.setPort(number);
    else
        state.setPort(state.portNumber(), name);
}

// The note is not cleared again, so an observer serves one transfer.
void MissingPortObserver::showMessage(TransferMessage message, const QString &extra) {
    if (message == TransferMessage::CommPortError && IsMissingPort(m_link.openFailure())) {
        m_portMissing = true;
        return;
    }
    StateTransferObserver::showMessage(message, extra);
}
