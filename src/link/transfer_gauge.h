#pragma once

#include <QString>

// The progress display of one transfer. The transfer procedures drive it;
// its Cancel, OK and close box act only through the link's transfer flags,
// so the editor's dialogs and the command-line tool run the same transfer.
class TransferGauge {
public:
    virtual ~TransferGauge() = default;

    virtual void SetBarStatus(int max, int min) = 0;
    virtual void SetBarValue(int value) = 0;
    virtual void SetGaugeTitle(const QString &title) = 0;
    virtual void SetGaugeMessage(int msgNo, const QString &message) = 0;
    virtual void showGauge() = 0;
    // Harmless when already closed: a closed gauge is never shown again.
    virtual void closeGauge() = 0;
};
