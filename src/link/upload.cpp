#include "app/messages.h"
#include "link/hex_text.h"
#include "link/transfer_commands.h"
#include "link/transfer_steps.h"

#include <QCoreApplication>

#include <optional>

using namespace CloneStream;

namespace {
constexpr int kStatusLine = 5;

// Fields the radio expects in a fixed state when it takes an image.
constexpr int kResetWord = 266;
constexpr int kFlagBytes[] = {290, 291};
constexpr quint8 kFlagKeep = 0x80;
constexpr quint8 kFlagSet = 0x21;
constexpr int kOneWords = 296;
constexpr int kOneWordCount = 4;
constexpr int kSettingsByte3[] = {387, 451};
constexpr int kVhfVfo = 576;
constexpr int kUhfVfo = 608;
constexpr int kVfoCopies[][2] = {{kVhfVfo, 512}, {kUhfVfo, 544}, {kVhfVfo, 704}, {kUhfVfo, 736}};
constexpr int kVfoSlotSize = 32;

std::optional<int> sendStream(CommLink &link, TransferGauge &gauge, const CloneImage &image) {
    if (!link.SendBlockWaitAck(BytesToHex(identification())))
        return MsgCommunicationError;
    if (!link.SendBlockWaitAck(BytesToHex(image.bytes(kHeaderOffset, kHeaderSize))))
        return MsgCommunicationError;
    gauge.SetGaugeMessage(kStatusLine, QStringLiteral("Now...Writing Data to QX-2480M"));
    for (int block = 0; block < kDataBlocks; ++block) {
        const QByteArray data = image.bytes(dataBlockOffset(block), kDataBlockSize);
        if (!link.SendBlockWaitAck(BytesToHex(data)))
            return MsgDataSendError;
        gauge.SetBarValue(block);
    }
    return std::nullopt;
}
}  // namespace

void PrepareUpload(CloneImage &image) {
    image.setWord(kResetWord, 0);
    for (int offset : kFlagBytes)
        image.setByte(offset, quint8((image.byte(offset) & kFlagKeep) | kFlagSet));
    for (int i = 0; i < kOneWordCount; ++i)
        image.setWord(kOneWords + 2 * i, 1);
    for (int offset : kSettingsByte3)
        image.setByte(offset, 0);
    for (const auto &copy : kVfoCopies)
        CopyImageBytes(image, copy[0], copy[1], kVfoSlotSize);
}

bool UploadImage(AppState &state, Dialogs &dialogs, CommLink &link, TransferGauge &gauge) {
    state.setMainWindowEnabled(false);
    TransferSteps::openGauge(link, gauge);
    bool sent = false;
    if (link.waitForStart()) {
        if (!link.CommOpen(TransferSteps::portDevice(state))) {
            ShowMsg(dialogs, MsgCommPortError, link.openFailureDetail());
            gauge.closeGauge();
            return false;
        }
        state.document().edit(QStringLiteral("Prepare upload"), PrepareUpload,
                              ImageDocument::MarkChanged::No);
        state.setMainWindowEnabled(false);
        const std::optional<int> failure = sendStream(link, gauge, state.image());
        link.disableRecvTimer();
        if (failure) {
            ShowMsg(dialogs, *failure);
        } else {
            gauge.closeGauge();
            link.CommClose();
            state.setMainWindowEnabled(true);
            ShowMsg(dialogs, MsgSendCompleted);
            sent = true;
        }
    }
    gauge.closeGauge();
    state.setMainWindowEnabled(true);
    QCoreApplication::processEvents();
    link.CommClose();
    return sent;
}
