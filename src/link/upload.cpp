/*
 * Sends a clone image to the radio block by block and reports the outcome. UploadImage shows the
 * gauge, waits for the start, opens the port and only then asks for the image; sendStream does the
 * exchange and hands back a Failure, or nothing on success, which UploadImage turns into messages.
 */
#include "link/transfer_steps.h"
#include "link/transfers.h"

#include <QCoreApplication>

using namespace CloneStream;
using TransferSteps::Failure;

namespace {
constexpr int kStatusLine = 5;

// Identification, header, then data blocks, each waiting for its acknowledgement before the next
// goes out. A failure before the data leaves dataBlock at -1, while a refused first data block
// reports 0.
std::optional<Failure> sendStream(CommLink &link, TransferGauge &gauge, const CloneImage &image) {
    if (!link.SendBlockWaitAck(identification()))
        return Failure{TransferMessage::CommunicationError};
    if (!link.SendBlockWaitAck(image.bytes(kHeaderOffset, kHeaderSize)))
        return Failure{TransferMessage::CommunicationError};
    gauge.SetGaugeMessage(kStatusLine, QStringLiteral("Now...Writing Data to QX-2480M"));
    for (int block = 0; block < kDataBlocks; ++block) {
        if (!link.SendBlockWaitAck(image.bytes(dataBlockOffset(block), kDataBlockSize)))
            return Failure{TransferMessage::DataSendError, block};
        // The last block sets kDataBlocks - 1, which is the gauge's maximum.
        gauge.SetBarValue(block);
    }
    return std::nullopt;
}
}  // namespace

bool UploadImage(CommLink &link, const QString &device, const ImageToSend &imageToSend,
                 TransferObserver &observer, TransferGauge &gauge) {
    observer.setMainWindowEnabled(false);
    TransferSteps::openGauge(link, gauge);
    bool sent = false;
    if (link.waitForStart()) {
        if (!link.CommOpen(device)) {
            observer.showMessage(TransferMessage::CommPortError, link.openFailureDetail());
            gauge.closeGauge();
            return false;
        }
        // The callback runs the caller's code, so the window is disabled again afterwards, before
        // the first block.
        const CloneImage image = imageToSend();
        observer.setMainWindowEnabled(false);
        const std::optional<Failure> failure = sendStream(link, gauge, image);
        link.disableRecvTimer();
        if (failure) {
            observer.showFailure(failure->message,
                                 TransferStop{link.cancelFlag(), failure->dataBlock});
        } else {
            gauge.closeGauge();
            link.CommClose();
            observer.setMainWindowEnabled(true);
            observer.showMessage(TransferMessage::SendCompleted);
            sent = true;
        }
    }
    gauge.closeGauge();
    observer.setMainWindowEnabled(true);
    QCoreApplication::processEvents();
    link.CommClose();
    return sent;
}
