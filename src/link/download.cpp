#include "app/messages.h"
#include "link/hex_text.h"
#include "link/transfer_commands.h"
#include "link/transfer_steps.h"

#include <QCoreApplication>

#include <optional>

using namespace CloneStream;

namespace {
constexpr int kStatusLine = 4;

// Fills `staging` from the radio's stream; the message for the failure, if
// any (a cancelled download shows none).
std::optional<int> receiveStream(CommLink &link, TransferGauge &gauge, CloneImage &staging) {
    const QByteArray id = identification();
    const QString idStart = BytesToHex(id.left(1));
    QString hex;
    // The radio may chatter before it starts; only the identification counts.
    do {
        if (!link.CommRecv(hex, 1))
            return MsgReceiveDataError;
    } while (hex != idStart);
    if (!link.CommRecv(hex, kIdentificationSize - 1))
        return MsgReceiveDataError;
    if (hex != BytesToHex(id.mid(1))) {
        link.SendNak();
        return MsgIdMismatch;
    }
    link.SendAck();
    gauge.SetGaugeMessage(kStatusLine, QStringLiteral("Now...Reading Data from QX-2480M"));

    // Only Cancel or a port error can end this wait.
    if (!link.CommRecv(hex, kHeaderSize))
        return MsgReceiveDataError;
    link.SendAck();
    staging.setBytes(kHeaderOffset, *HexToBytes(hex));

    for (int block = 0; block < kDataBlocks; ++block) {
        link.enableRecvTimer();
        if (!link.CommRecv(hex, kDataBlockSize))
            return MsgReceiveDataError;
        link.disableRecvTimer();
        link.SendAck();
        gauge.SetBarValue(block);
        staging.setBytes(dataBlockOffset(block), *HexToBytes(hex));
    }
    return std::nullopt;
}

void commitStreamedBytes(CloneImage &image, const CloneImage &staging) {
    image.setBytes(kHeaderOffset, staging.bytes(kHeaderOffset, kHeaderSize));
    const int dataSize = kDataBlocks * kDataBlockSize;
    image.setBytes(kDataOffset, staging.bytes(kDataOffset, dataSize));
}
}  // namespace

bool DownloadImage(AppState &state, Dialogs &dialogs, CommLink &link, TransferGauge &gauge) {
    state.setMainWindowEnabled(false);
    TransferSteps::openGauge(link, gauge);
    if (!link.CommOpen(TransferSteps::portDevice(state))) {
        ShowMsg(dialogs, MsgCommPortError, link.openFailureDetail());
        gauge.closeGauge();
        return false;
    }
    state.setMainWindowEnabled(false);

    // The image changes only once the whole memory has arrived, so a broken
    // transfer never leaves a mix of two radios' memories behind.
    CloneImage staging = state.image();
    const std::optional<int> failure = receiveStream(link, gauge, staging);
    link.disableRecvTimer();
    if (failure) {
        if (!link.cancelFlag())
            ShowMsg(dialogs, *failure);
        gauge.closeGauge();
        state.setMainWindowEnabled(true);
        QCoreApplication::processEvents();
        link.CommClose();
        return false;
    }
    gauge.closeGauge();
    link.CommClose();
    CloneImage received = state.image();
    commitStreamedBytes(received, staging);
    state.document().replace(received);
    state.setMainWindowEnabled(true);
    ShowMsg(dialogs, MsgReceiveCompleted);
    return true;
}
