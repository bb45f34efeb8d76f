/*
 * Receives a clone of the radio's memory and merges it into a copy of a base image. DownloadImage
 * opens the port, lets receiveStream run the exchange, then closes the port on success and failure
 * alike. receiveStream only returns a failure value, leaving messages and cleanup to its caller.
 * The copy is returned only once all blocks are in, so a partial image never gets out.
 */
#include "link/transfer_steps.h"
#include "link/transfers.h"

#include <QCoreApplication>

using namespace CloneStream;
using TransferSteps::Failure;

namespace {
constexpr int kStatusLine = 4;

// Fills `image` from the radio's stream; the message for the failure, if
// any (a cancelled download shows none).
std::optional<Failure> receiveStream(CommLink &link, TransferGauge &gauge, CloneImage &image) {
    const QByteArray id = identification();
    QByteArray bytes;
    // The radio may chatter before it starts; only the identification counts.
    do {
        if (!link.CommRecv(bytes, 1))
            return Failure{TransferMessage::ReceiveDataError};
    } while (bytes.at(0) != id.at(0));
    if (!link.CommRecv(bytes, kIdentificationSize - 1))
        return Failure{TransferMessage::ReceiveDataError};
    // The loop above already took the first byte, so the other 31 are compared.
    if (bytes != id.mid(1)) {
        link.SendNak();
        return Failure{TransferMessage::IdMismatch};
    }
    link.SendAck();
    gauge.SetGaugeMessage(kStatusLine, QStringLiteral("Now...Reading Data from QX-2480M"));

    // Only Cancel or a port error can end this wait.
    if (!link.CommRecv(bytes, kHeaderSize))
        return Failure{TransferMessage::ReceiveDataError};
    link.SendAck();
    image.setBytes(kHeaderOffset, bytes);

    for (int block = 0; block < kDataBlocks; ++block) {
        // Each block gets a fresh 100 ms. The timer stops before SendAck, whose wait for the echo
        // is untimed.
        link.enableRecvTimer();
        if (!link.CommRecv(bytes, kDataBlockSize))
            return Failure{TransferMessage::ReceiveDataError, block};
        link.disableRecvTimer();
        link.SendAck();
        gauge.SetBarValue(block);
        // Block 0 lands at 224 and block 247 at 224 + 247 * 32 = 8128.
        image.setBytes(dataBlockOffset(block), bytes);
    }
    return std::nullopt;
}
}  // namespace

std::optional<CloneImage> DownloadImage(CommLink &link, const QString &device,
                                        const CloneImage &base, TransferObserver &observer,
                                        TransferGauge &gauge) {
    observer.setMainWindowEnabled(false);
    TransferSteps::openGauge(link, gauge);
    if (!link.CommOpen(device)) {
        observer.showMessage(TransferMessage::CommPortError, link.openFailureDetail());
        gauge.closeGauge();
        return std::nullopt;
    }
    observer.setMainWindowEnabled(false);

    // Bytes the stream does not carry keep their values from `base`.
    CloneImage image = base;
    const std::optional<Failure> failure = receiveStream(link, gauge, image);
    // A failed block returns with the timer still running.
    link.disableRecvTimer();
    if (failure) {
        if (!link.cancelFlag())
            observer.showFailure(failure->message, TransferStop{false, failure->dataBlock});
        gauge.closeGauge();
        observer.setMainWindowEnabled(true);
        QCoreApplication::processEvents();
        link.CommClose();
        return std::nullopt;
    }
    gauge.closeGauge();
    link.CommClose();
    observer.setMainWindowEnabled(true);
    observer.showMessage(TransferMessage::ReceiveCompleted);
    return image;
}
