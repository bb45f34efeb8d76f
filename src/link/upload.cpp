#include "link/transfer_steps.h"
#include "link/transfers.h"

#include <QCoreApplication>

using namespace CloneStream;

namespace {
constexpr int kStatusLine = 5;

std::optional<TransferMessage> sendStream(CommLink &link, TransferGauge &gauge,
                                          const CloneImage &image) {
    if (!link.SendBlockWaitAck(identification()))
        return TransferMessage::CommunicationError;
    if (!link.SendBlockWaitAck(image.bytes(kHeaderOffset, kHeaderSize)))
        return TransferMessage::CommunicationError;
    gauge.SetGaugeMessage(kStatusLine, QStringLiteral("Now...Writing Data to QX-2480M"));
    for (int block = 0; block < kDataBlocks; ++block) {
        if (!link.SendBlockWaitAck(image.bytes(dataBlockOffset(block), kDataBlockSize)))
            return TransferMessage::DataSendError;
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
        const CloneImage image = imageToSend();
        observer.setMainWindowEnabled(false);
        const std::optional<TransferMessage> failure = sendStream(link, gauge, image);
        link.disableRecvTimer();
        if (failure) {
            observer.showMessage(*failure);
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
