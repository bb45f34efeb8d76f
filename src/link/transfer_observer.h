#pragma once

#include <QString>

// The messages a transfer reports, by their numbers in the application's
// message catalogue.
enum class TransferMessage {
    CommPortError = 0,
    IdMismatch = 3,
    ReceiveDataError = 4,
    ReceiveCompleted = 5,
    CommunicationError = 7,
    DataSendError = 8,
    SendCompleted = 9,
};

// Where a transfer broke off, for the words under its failure message.
struct TransferStop {
    bool cancelled = false;
    // The data block (0..247) the transfer stopped at; -1 when it stopped
    // before the first one, at the identification or the header block.
    int dataBlock = -1;
};

// What the download and the upload tell the application around them. Their
// progress goes to the transfer's gauge.
class TransferObserver {
public:
    virtual ~TransferObserver() = default;

    // `extra` is appended directly to the catalogue's text.
    virtual void showMessage(TransferMessage message, const QString &extra = QString()) = 0;
    // A failure of the stream (ID3 Missmacth!, Receive Data Error,
    // Communication Error, Data Send Error) and where it happened.
    virtual void showFailure(TransferMessage message, const TransferStop &stop) = 0;
    // The main window is disabled while a transfer runs.
    virtual void setMainWindowEnabled(bool enabled) = 0;
};
