// qx2480-sim: plays the radio at the other end of the clone cable on a
// pseudo-terminal, for the project's tests and for trying the editor
// without a radio. It serves one transfer (or an upload and the download
// that checks it, or one cable test) and exits 0 only when that was
// complete. Like a radio it keeps the line until the editor
// lets go: closing it at once would let the system drop the last answer
// before the editor has read it.

#include "image/image_file.h"
#include "link/clone_stream.h"
#include "wire.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace CloneStream;
using std::chrono::milliseconds;

namespace {
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
// How long the radio waits for the editor's next byte once a transfer runs.
constexpr milliseconds kAnswerTimeout{2000};
constexpr milliseconds kSlowBlockDelay{150};
// A pause after the editor opened its end, as a person needs to press a key.
constexpr milliseconds kKeyPress{20};

struct Faults {
    int stray = 0;
    bool badId = false;
    int stopAfter = -1;
    int slowBlock = -1;
    bool nakId = false;
    int nakBlock = -1;
    int hangUpAfter = -1;
    bool sendBack = false;
    int changeByte = -1;
};

int fail(const char *why) {
    std::fprintf(stderr, "qx2480-sim: %s\n", why);
    return kFailure;
}

// The editor stops waiting for a block that does not come; the radio falls
// silent or drops the line as the fault asks.
bool interrupted(Wire &wire, const Faults &faults, int block) {
    if (faults.hangUpAfter == block) {
        wire.hangUp();
        return true;
    }
    if (faults.stopAfter == block) {
        wire.waitForHangUp();
        return true;
    }
    return false;
}

// Sends a block and tells how the editor answered, so a failure says
// whether the editor refused the block or said nothing.
bool sendBlockGetAck(Wire &wire, const QByteArray &block) {
    if (!wire.send(block))
        return false;
    const std::optional<QByteArray> answer = wire.receive(1, kAnswerTimeout);
    if (answer && answer->at(0) == kNak)
        std::fprintf(stderr, "qx2480-sim: the editor answered NAK\n");
    return answer && answer->at(0) == kAck;
}

QByteArray strayBytes(int count) {
    QByteArray junk;
    for (int i = 0; i < count; ++i)
        junk.append(char(0xA0 + i % 16));  // never the identification's first letter
    return junk;
}

int playSender(Wire &wire, const CloneImage &image, const Faults &faults) {
    wire.waitForEditor();
    wire.delay(kKeyPress);
    QByteArray id = identification();
    if (faults.badId)
        id[kIdentificationSize - 1] = '5';
    if (!wire.send(strayBytes(faults.stray)) || !sendBlockGetAck(wire, id))
        return fail("identification not acknowledged");
    if (!sendBlockGetAck(wire, image.bytes(kHeaderOffset, kHeaderSize)))
        return fail("header block not acknowledged");
    for (int block = 0; block < kDataBlocks; ++block) {
        if (interrupted(wire, faults, block))
            return fail("stopped by a fault");
        if (faults.slowBlock == block)
            wire.delay(kSlowBlockDelay);
        if (!sendBlockGetAck(wire, image.bytes(dataBlockOffset(block), kDataBlockSize)))
            return fail("data block not acknowledged");
    }
    wire.waitForHangUp();
    return 0;
}

bool answer(Wire &wire, bool accept) {
    return wire.send(QByteArray(1, accept ? kAck : kNak)) && accept;
}

int playReceiver(Wire &wire, const QString &outPath, const Faults &faults) {
    wire.waitForEditor();
    // The radio waits for the editor's first byte as long as it takes.
    const std::optional<QByteArray> id = wire.receive(kIdentificationSize, std::nullopt);
    if (!id)
        return fail("no identification");
    if (!answer(wire, *id == identification() && !faults.nakId))
        return fail("identification refused");
    CloneImage image;
    const std::optional<QByteArray> header = wire.receive(kHeaderSize, kAnswerTimeout);
    if (!header || !answer(wire, true))
        return fail("no header block");
    image.setBytes(kHeaderOffset, *header);
    for (int block = 0; block < kDataBlocks; ++block) {
        const std::optional<QByteArray> data = wire.receive(kDataBlockSize, kAnswerTimeout);
        if (!data)
            return fail("data block missing");
        if (interrupted(wire, faults, block))
            return fail("stopped by a fault");
        if (faults.slowBlock == block)
            wire.delay(kSlowBlockDelay);
        if (!answer(wire, faults.nakBlock != block))
            return fail("data block refused");
        image.setBytes(dataBlockOffset(block), *data);
    }
    if (!SaveImageFile(outPath, image).ok())
        return fail("cannot write the received image");
    wire.waitForHangUp();
    if (!faults.sendBack)
        return 0;
    // The owner checks the upload: the radio, switched on in clone mode
    // again, sends what it now holds.
    if (faults.changeByte >= 0)
        image.setByte(faults.changeByte, quint8(image.byte(faults.changeByte) ^ 0x01));
    return playSender(wire, image, Faults{});
}

// The cable with the radio switched off: the wire returns what the editor
// sends, and nothing answers. Ends when the editor lets go.
int playCable(Wire &wire) {
    wire.waitForEditor();
    while (wire.receive(1, std::nullopt)) {
    }
    return 0;
}

int intOption(const QCommandLineParser &parser, const QString &name, int fallback, bool &ok) {
    if (!parser.isSet(name))
        return fallback;
    bool valid = false;
    const int value = parser.value(name).toInt(&valid);
    ok = ok && valid && value >= 0;
    return value;
}
}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays a QX-2480M radio on a pseudo-terminal, for one clone transfer.\n"
        "The first line of output is the device to choose in the editor.\n"
        "  send IMAGE.eep    the radio sends its memory (use Radio > Download)\n"
        "  receive OUT.eep   the radio takes an upload and writes what it got\n"
        "  cable             the clone cable with the radio off (use Radio > Test Cable)");
    parser.addHelpOption();
    parser.addPositionalArgument("mode", "send, receive or cable");
    parser.addPositionalArgument("file", "image file (not for cable)");
    parser.addOptions({
        {"baud", "Line speed in bit/s; 0 for no pacing (default 9600).", "N", "9600"},
        {"stray", "Send N junk bytes before the identification.", "N"},
        {"bad-id", "Send an identification whose last character differs."},
        {"stop-after", "Fall silent after N data blocks.", "N"},
        {"slow-block", "Start data block N (or its answer) 150 ms late.", "N"},
        {"nak-id", "Receive: refuse the identification with 0x15."},
        {"nak-block", "Receive: refuse data block N with 0x15.", "N"},
        {"no-echo", "A cable that does not return the editor's bytes."},
        {"hang-up-after", "Close the line after N data blocks.", "N"},
        {"garble", "Change every Nth byte of the cable's echo.", "N"},
        {"drop", "Lose every Nth byte of the cable's echo.", "N"},
        {"send-back",
         "Receive: then, once the editor has let go, send what was received, as a "
         "radio checked after an upload."},
        {"change-byte", "With --send-back: send image offset N changed.", "N"},
        {"timing",
         "At the end, print the seconds from the first byte on the wire to the end "
         "of the last."},
    });
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    const bool cable = args.value(0) == "cable";
    bool ok =
        cable ? args.size() == 1 : args.size() == 2 && (args[0] == "send" || args[0] == "receive");
    Faults faults;
    faults.stray = intOption(parser, "stray", 0, ok);
    faults.badId = parser.isSet("bad-id");
    faults.stopAfter = intOption(parser, "stop-after", -1, ok);
    faults.slowBlock = intOption(parser, "slow-block", -1, ok);
    faults.nakId = parser.isSet("nak-id");
    faults.nakBlock = intOption(parser, "nak-block", -1, ok);
    faults.hangUpAfter = intOption(parser, "hang-up-after", -1, ok);
    faults.sendBack = parser.isSet("send-back");
    faults.changeByte = intOption(parser, "change-byte", -1, ok);
    ok = ok && faults.changeByte < CloneImage::kSize;
    const int garbleEvery = intOption(parser, "garble", 0, ok);
    const int dropEvery = intOption(parser, "drop", 0, ok);
    const int baud = intOption(parser, "baud", 9600, ok);
    if (!ok) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return kUsageError;
    }

    std::optional<CloneImage> image;
    if (args[0] == "send") {
        image = LoadImageFile(args[1]).image;
        if (!image)
            return fail("cannot read the image file");
    }

    Wire wire(baud, !parser.isSet("no-echo"));
    wire.setEchoFaults(garbleEvery, dropEvery);
    if (!wire.open())
        return fail("cannot create a pseudo-terminal");
    std::printf("%s\n", wire.deviceName());
    std::fflush(stdout);
    int result = 0;
    if (cable)
        result = playCable(wire);
    else
        result = image ? playSender(wire, *image, faults) : playReceiver(wire, args[1], faults);
    if (parser.isSet("timing"))
        std::printf("wire-time %.3f\n", std::chrono::duration<double>(wire.busyTime()).count());
    return result;
}
