#pragma once

// Steps the download and the upload share. Private to src/link.

#include "link/clone_stream.h"
#include "link/comm_link.h"
#include "link/transfer_gauge.h"
#include "link/transfer_observer.h"

namespace TransferSteps {
constexpr int kGaugeMin = 0;
constexpr int kGaugeMax = CloneStream::kDataBlocks - 1;

// Why the stream broke off, and at which data block (-1: before the first).
struct Failure {
    TransferMessage message;
    int dataBlock = -1;
};

// A fresh gauge starts with every flag cleared and the receive timer off.
inline void openGauge(CommLink &link, TransferGauge &gauge) {
    gauge.SetBarStatus(kGaugeMax, kGaugeMin);
    link.clearTransferFlags();
    link.disableRecvTimer();
    link.clearStartFlags();
    gauge.showGauge();
}
}  // namespace TransferSteps
