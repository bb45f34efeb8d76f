/*
 * Stands in for the progress display of a transfer by keeping the latest range, value and messages
 * and counting how often it was shown and closed.
 */
#pragma once

#include "link/transfer_gauge.h"

#include <QMap>

#include <functional>

// Records what a transfer shows; `onShow` plays the user (say, OK at once).
class RecordingGauge : public TransferGauge {
public:
    // Here and below, -1 means not set yet.
    int max = -1;
    int min = -1;
    int value = -1;
    QMap<int, QString> messages;
    int shown = 0;
    int closed = 0;
    std::function<void()> onShow;

    void SetBarStatus(int newMax, int newMin) override {
        max = newMax;
        min = newMin;
    }
    void SetBarValue(int newValue) override { value = newValue; }
    void SetGaugeTitle(const QString &) override {}
    // A later message with the same number replaces the earlier one.
    void SetGaugeMessage(int msgNo, const QString &message) override { messages[msgNo] = message; }
    void showGauge() override {
        // Counted before the callback runs, so onShow already sees this showing included.
        ++shown;
        if (onShow)
            onShow();
    }
    void closeGauge() override { ++closed; }
};
