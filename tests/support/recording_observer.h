/*
 * Keeps plain messages and failures in one list, in the order they arrive, and follows whether the
 * main window is enabled.
 */
#pragma once

#include "link/transfer_observer.h"

#include <QList>

// Records what a transfer reports to the application around it.
class RecordingObserver : public TransferObserver {
public:
    struct Shown {
        TransferMessage message;
        QString extra;
        TransferStop stop;
    };
    QList<Shown> shown;
    bool mainWindowEnabled = true;
    int disabled = 0;  // how often the transfer disabled the main window

    void showMessage(TransferMessage message, const QString &extra) override {
        // A plain message is stored with a value-initialised stop, a failure with an empty extra
        // text.
        shown.append({message, extra, {}});
    }
    void showFailure(TransferMessage message, const TransferStop &stop) override {
        shown.append({message, QString(), stop});
    }
    void setMainWindowEnabled(bool enabled) override {
        mainWindowEnabled = enabled;
        // Counts every call that disables, even if the window was disabled already.
        disabled += enabled ? 0 : 1;
    }
    // Drops the extra texts and stops, so a test can compare the sequence alone.
    QList<TransferMessage> messages() const {
        QList<TransferMessage> result;
        for (const Shown &entry : shown)
            result.append(entry.message);
        return result;
    }
};
