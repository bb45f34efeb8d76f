/*
 * Runs the channel list operations on a small prepared image and compares the result with an
 * expected image assembled from whole records of the starting one. Table rows describe the outcome
 * as a short layout text, which expectedLayout turns into bytes, and firstDifference reports where
 * two images part. Refused operations are checked for their message and for an untouched image.
 * Separate tests cover confirmation before loss, an Open channel 1, pasting within and across
 * bands, and the clip's encoded form.
 */
#include "edit/channel_operations.h"
#include "image/record_codec.h"
#include "radio_fixture.h"
#include "schema/record_fields.h"

#include <QtTest>

// The list operations on a band of six VHF channels, checked byte for byte
// against where every record must end up; everything else in the image,
// the PMS channels and the other band among it, must stay as it was.

namespace {
// The patterned area from 800 to 7560 holds 6760 bytes, which is 260 records of 26 bytes: 240
// regular channels and ten PMS channels for each band.
constexpr int kRecordSize = 26;
// With six regular channels, VHF numbers 7 to 16 are the PMS channels. UHF gets the other 234, so
// its PMS channels are 235 to 244.
constexpr int kVhfChannels = 6;

QByteArray recordOf(const CloneImage &image, Band band, int channel) {
    return image.bytes(ChannelRecord(image, band, channel).base, kRecordSize);
}

// VHF channels 1..6: Used at 146.0, 145.0, 147.0 and 144.5 MHz, channel 5
// Masked at 145.5, channel 6 Open; every byte of the image tells where it
// came from, the VFO slots included.
CloneImage sixChannels() {
    CloneImage image = Radio(QStringLiteral("vhf-plan=3 uhf-plan=3"));
    // The byte pattern repeats only after 256 bytes, and 26-byte records line up with it again
    // only after 128 records, so the six VHF records differ even in bytes no setter touches. A
    // record that lands in the wrong place therefore shows.
    for (int offset = 800; offset < 7560; ++offset)
        image.setByte(offset, quint8(offset * 7 + 3));
    for (int offset = 576; offset < 640; ++offset)
        image.setByte(offset, quint8(offset * 5 + 1));
    // The split replaces the one set by Radio and has to come before the ChannelRecord calls
    // below, which find a record through the image.
    SetMemoryDivide(image, kVhfChannels, 240 - kVhfChannels);
    // Open channel 6 has the lowest frequency, 144.0 MHz. The sort rows still expect it last, so a
    // sort that ignored the status would fail.
    const qint64 rx[] = {146000000, 145000000, 147000000, 144500000, 145500000, 144000000};
    const ChannelStatusCode status[] = {ChannelStatusCode::Used,   ChannelStatusCode::Used,
                                        ChannelStatusCode::Used,   ChannelStatusCode::Used,
                                        ChannelStatusCode::Masked, ChannelStatusCode::Open};
    for (int channel = 1; channel <= kVhfChannels; ++channel) {
        const RecordRef record = ChannelRecord(image, Band::Vhf, channel);
        SetRxFrequency(image, record, rx[channel - 1]);
        SetChannelStatus(image, record, status[channel - 1]);
    }
    return image;
}

// "1 o2 N": channel 1 holds the old record 1, channel 2 the old record 2
// made Open, channel 3 a new Open channel from the VFO.
CloneImage expectedLayout(const CloneImage &before, const QString &layout) {
    // Starting from a full copy means that places the layout does not list must stay as they were.
    // Sources are read from the untouched image, so a swap such as "2 1" cannot pick up a record
    // already overwritten.
    CloneImage expected = before;
    const QStringList places = layout.split(QLatin1Char(' '));
    for (int i = 0; i < places.size(); ++i) {
        QByteArray bytes;
        if (places[i] == QLatin1String("N")) {
            // A new channel is the 26 bytes of the VFO record at 576 with bits 7, 6, 5 and 1 of
            // the first byte cleared. The fill puts 576 * 5 + 1 = 2881 there, which is 0x41 as a
            // byte, and the mask leaves 0x01.
            bytes = before.bytes(576, kRecordSize);
            bytes[0] = char(quint8(bytes[0]) & 0x1D);
        } else if (places[i].startsWith(QLatin1Char('o'))) {
            bytes = recordOf(before, Band::Vhf, places[i].mid(1).toInt());
            // Clearing the top two bits of the first byte makes the record Open. The rest stays,
            // so a deleted channel is expected to keep its frequency and its other contents.
            bytes[0] = char(quint8(bytes[0]) & 0x3F);
        } else {
            bytes = recordOf(before, Band::Vhf, places[i].toInt());
        }
        expected.setBytes(ChannelRecord(before, Band::Vhf, i + 1).base, bytes);
    }
    return expected;
}

// Empty text gives an empty list, which the sort rows use to mean the whole band.
QList<int> channels(const QString &text) {
    QList<int> list;
    for (const QString &number : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list << number.toInt();
    return list;
}

// Names the first record that differs, so a failure says where.
QString firstDifference(const CloneImage &actual, const CloneImage &expected) {
    // Scans the whole image, not just the channel records, so a stray write anywhere is found. An
    // empty string means the images are equal, and comparing with QString() puts the text of the
    // difference into the failure output.
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        if (actual.byte(offset) != expected.byte(offset)) {
            // The record number counts 26-byte slots from offset 800, so offset 852 is record 3.
            // It is a place in memory, not a channel number within a band, and below 800 only the
            // offset tells anything.
            return QStringLiteral("offset %1 (record %2): %3, expected %4")
                .arg(offset)
                .arg((offset - 800) / kRecordSize + 1)
                .arg(actual.byte(offset))
                .arg(expected.byte(offset));
        }
    }
    return QString();
}
}  // namespace

class TestChannelOperations : public QObject {
    Q_OBJECT
private slots:
    void rearrange_data();
    void rearrange();
    void insertAsksBeforeLosingChannels();
    void channelOneNotUsedAlready();
    void pasteWithinBand_data();
    void pasteWithinBand();
    void pasteAcrossBandsGoesThroughTheEditor();
    void clipRoundTrip();
    void labels();
};

using Status = OperationResult::Status;

// The layout lists, for places 1 onwards, which old record ends up there. The message column is a
// fragment the refusal must contain, and selectedAfter holds places in the new order.
void TestChannelOperations::rearrange_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("layout");  // empty: refused, the image unchanged
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selectedAfter");

    QTest::newRow("delete makes Open") << "delete"
                                       << "2 3"
                                       << "1 o2 o3 4 5 6"
                                       << ""
                                       << "2 3";
    // PMS channels can be deleted in place although they cannot be moved. Number 8 lies past the
    // six regular channels, so the layout runs on to reach it.
    QTest::newRow("delete PMS channel") << "delete"
                                        << "8"
                                        << "1 2 3 4 5 6 7 o8"
                                        << ""
                                        << "8";
    // One forbidden channel refuses the whole selection: channel 2 could be deleted alone, but it
    // stays as it was too.
    QTest::newRow("delete channel 1") << "delete"
                                      << "1 2"
                                      << ""
                                      << "VHF channel 1 Open"
                                      << "";
    // Channels 3 to 5 shift down and old channel 6 falls off the end. It is Open, so the insert
    // goes ahead without confirmation.
    QTest::newRow("insert one") << "insert"
                                << "3"
                                << "1 2 N 3 4 5"
                                << ""
                                << "3";
    QTest::newRow("insert at channel 1") << "insert"
                                         << "1"
                                         << ""
                                         << "channel 1 Open"
                                         << "";
    QTest::newRow("insert at PMS") << "insert"
                                   << "7"
                                   << ""
                                   << "PMS channels never move"
                                   << "";
    QTest::newRow("remove one") << "remove"
                                << "2"
                                << "1 3 4 5 6 N"
                                << ""
                                << "2";
    // The remaining channels close both gaps and two new ones fill the end. The selection shrinks
    // to the first freed place.
    QTest::newRow("remove gaps") << "remove"
                                 << "2 4"
                                 << "1 3 5 6 N N"
                                 << ""
                                 << "2";
    QTest::newRow("remove channel 1") << "remove"
                                      << "1"
                                      << "2 3 4 5 6 N"
                                      << ""
                                      << "1";
    // Channel 5 would move up to place 1, and it is Masked. Removing channel 1 alone is accepted
    // above because Used channel 2 follows it.
    QTest::newRow("remove leaves Masked first") << "remove"
                                                << "1 2 3 4"
                                                << ""
                                                << "channel 1 Masked"
                                                << "";
    // Place 6 is Open before and after, but its bytes must now come from the VFO and not from the
    // old record.
    QTest::newRow("remove last") << "remove"
                                 << "6"
                                 << "1 2 3 4 5 N"
                                 << ""
                                 << "6";
    QTest::newRow("remove with PMS") << "remove"
                                     << "6 7"
                                     << ""
                                     << "PMS channels never move"
                                     << "";
    // Channel 1 drops below the pair, so neighbours move as one block and keep their order.
    // Scattered channels, as in the next row, each change places with the one above.
    QTest::newRow("up block") << "up"
                              << "2 3"
                              << "2 3 1 4 5 6"
                              << ""
                              << "1 2";
    QTest::newRow("up scattered") << "up"
                                  << "2 4"
                                  << "2 1 4 3 5 6"
                                  << ""
                                  << "1 3";
    // Channel 3 has room to move, but channel 1 has not, so nothing moves.
    QTest::newRow("up at top") << "up"
                               << "1 3"
                               << ""
                               << "at the top"
                               << "";
    QTest::newRow("up two blocks") << "up"
                                   << "2 5"
                                   << "2 1 3 5 4 6"
                                   << ""
                                   << "1 4";
    QTest::newRow("down block") << "down"
                                << "4 5"
                                << "1 2 3 6 4 5"
                                << ""
                                << "5 6";
    QTest::newRow("down at end") << "down"
                                 << "6"
                                 << ""
                                 << "at the end"
                                 << "";
    QTest::newRow("down PMS") << "down"
                              << "9"
                              << ""
                              << "PMS channels never move"
                              << "";
    // The target is the place the channel has afterwards, not a gap counted before it is taken
    // out: channel 2 ends up at 4, behind old channels 3 and 4.
    QTest::newRow("drop down") << "to 4"
                               << "2"
                               << "1 3 4 2 5 6"
                               << ""
                               << "4";
    // Scattered channels are gathered into one block starting at the target, in their old order.
    QTest::newRow("drop up scattered") << "to 2"
                                       << "3 5"
                                       << "1 3 5 2 4 6"
                                       << ""
                                       << "2 3";
    // Three channels from place 5 would need place 7, which is a PMS channel, so the block is set
    // back to start at 4.
    QTest::newRow("drop past the end") << "to 5"
                                       << "1 2 3"
                                       << "4 5 6 1 2 3"
                                       << ""
                                       << "4 5 6";
    QTest::newRow("drop block near end") << "to 6"
                                         << "2 3"
                                         << "1 4 5 6 2 3"
                                         << ""
                                         << "5 6";
    QTest::newRow("drop Open onto 1") << "to 1"
                                      << "6"
                                      << ""
                                      << "channel 1 Open"
                                      << "";
    // The target lies inside the selection, so nothing moves. Treating 3 as the block's first
    // place would give "1 4 2 3 5 6" instead.
    QTest::newRow("drop onto itself") << "to 3"
                                      << "2 3"
                                      << "1 2 3 4 5 6"
                                      << ""
                                      << "2 3";
    QTest::newRow("drop onto PMS") << "to 8"
                                   << "2"
                                   << ""
                                   << "drop onto a regular channel"
                                   << "";
    QTest::newRow("drop PMS") << "to 2"
                              << "4 9"
                              << ""
                              << "PMS channels never move"
                              << "";
    QTest::newRow("sort band") << "sort"
                               << ""
                               << "4 2 5 1 3 6"
                               << ""
                               << "";
    // A single selected channel sorts the whole band, just like an empty selection. The selection
    // stays on place 3 and does not follow old record 3, which moves to place 5.
    QTest::newRow("sort band from one") << "sort"
                                        << "3"
                                        << "4 2 5 1 3 6"
                                        << ""
                                        << "3";
    // With several channels selected, only they change places among themselves: 145.0, 147.0 and
    // 144.5 MHz become 144.5, 145.0 and 147.0.
    QTest::newRow("sort selection") << "sort"
                                    << "2 3 4"
                                    << "1 4 2 3 5 6"
                                    << ""
                                    << "2 3 4";
    // Masked channel 5 at 145.5 MHz sorts before channel 1 at 146.0 MHz and would take its place.
    QTest::newRow("sort Masked to 1") << "sort"
                                      << "1 5"
                                      << ""
                                      << "channel 1 Masked"
                                      << "";
    QTest::newRow("sort with PMS") << "sort"
                                   << "5 7"
                                   << ""
                                   << "PMS channels never move"
                                   << "";
}

void TestChannelOperations::rearrange() {
    QFETCH(QString, operation);
    QFETCH(QString, selection);
    QFETCH(QString, layout);
    QFETCH(QString, message);
    QFETCH(QString, selectedAfter);

    const CloneImage before = sixChannels();
    CloneImage image = before;
    const QList<int> selected = channels(selection);
    OperationResult result;
    // The text picks the operation: "to N" carries its target after the third character, and
    // anything not matched falls through to the sort. Inserts run unconfirmed, so a row that would
    // lose a channel in use cannot be tested here.
    if (operation == QLatin1String("delete"))
        result = DeleteChannels(image, Band::Vhf, selected);
    else if (operation == QLatin1String("insert"))
        result = InsertOpenChannels(image, Band::Vhf, selected, false);
    else if (operation == QLatin1String("remove"))
        result = RemoveChannels(image, Band::Vhf, selected);
    else if (operation == QLatin1String("up"))
        result = MoveChannels(image, Band::Vhf, selected, -1);
    else if (operation == QLatin1String("down"))
        result = MoveChannels(image, Band::Vhf, selected, +1);
    else if (operation.startsWith(QLatin1String("to ")))
        result = MoveChannelsTo(image, Band::Vhf, selected, operation.mid(3).toInt());
    else
        result = SortChannelsByFrequency(image, Band::Vhf, selected);

    // A refusal has to leave every byte alone, so the image is compared with the starting one and
    // not just the status checked.
    if (layout.isEmpty()) {
        QCOMPARE(result.status, Status::Refused);
        QVERIFY2(result.message.contains(message), qPrintable(result.message));
        QCOMPARE(firstDifference(image, before), QString());
        return;
    }
    QVERIFY2(result.done(), qPrintable(result.message));
    QCOMPARE(firstDifference(image, expectedLayout(before, layout)), QString());
    QCOMPARE(result.selection, channels(selectedAfter));
}

void TestChannelOperations::insertAsksBeforeLosingChannels() {
    const CloneImage before = sixChannels();
    CloneImage image = before;
    // Two new channels push out Masked channel 5 and Open channel 6.
    OperationResult result = InsertOpenChannels(image, Band::Vhf, {2, 3}, false);
    // The message must name channel 5. Asking changes nothing yet, so the caller can repeat the
    // same call with confirmation.
    QCOMPARE(result.status, Status::NeedsConfirmation);
    QVERIFY2(result.message.contains(QLatin1String("VHF 5")), qPrintable(result.message));
    QCOMPARE(firstDifference(image, before), QString());

    result = InsertOpenChannels(image, Band::Vhf, {2, 3}, true);
    QVERIFY(result.done());
    // Once confirmed, old channels 2 to 4 move to places 4 to 6 and both old records behind them
    // are gone.
    QCOMPARE(firstDifference(image, expectedLayout(before, QStringLiteral("1 N N 2 3 4"))),
             QString());
    QCOMPARE(result.selection, QList<int>({2, 3}));
}

// An image from elsewhere may hold channel 1 Open: what leaves it alone
// goes ahead, what changes it must make it Used.
void TestChannelOperations::channelOneNotUsedAlready() {
    CloneImage before = sixChannels();
    SetChannelStatus(before, ChannelRecord(before, Band::Vhf, 1), ChannelStatusCode::Open);
    CloneImage image = before;
    // Channels 3 and 4 swap without touching place 1, so the Open channel there is no obstacle.
    QVERIFY(MoveChannels(image, Band::Vhf, {3}, +1).done());
    QCOMPARE(firstDifference(image, expectedLayout(before, QStringLiteral("1 2 4 3 5 6"))),
             QString());
    // The next two calls go on from the image the first move left. Removing channel 1 then brings
    // Used channel 2 to the top, which is allowed.
    QCOMPARE(MoveChannels(image, Band::Vhf, {5}, -1).status, Status::Done);
    QCOMPARE(RemoveChannels(image, Band::Vhf, {1}).status, Status::Done);
    image = before;
    // Channel 1 is Open and channel 5 Masked, so neither order of the two would put a Used channel
    // at place 1.
    QCOMPARE(SortChannelsByFrequency(image, Band::Vhf, {1, 5}).status, Status::Refused);
}

void TestChannelOperations::pasteWithinBand_data() {
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("targets");  // channels that receive the copies, in order
    QTest::addColumn<int>("rejected");     // the target refused, 0 for none
    QTest::addColumn<QString>("refusal");

    // One selected row marks where the block starts, and further copies go to the channels after
    // it. With as many rows selected as copied, as in the next row, each copy gets its own row,
    // gaps included.
    QTest::newRow("block from first row") << "1 2"
                                          << "4"
                                          << "4 5" << 0 << "";
    QTest::newRow("onto as many rows") << "1 2 3"
                                       << "2 4 6"
                                       << "2 4 6" << 0 << "";
    QTest::newRow("onto PMS") << "3 4"
                              << "10"
                              << "10 11" << 0 << "";
    QTest::newRow("from PMS onto regular") << "7 16"
                                           << "2"
                                           << "2 3" << 0 << "";
    // Only the Open record is refused. Channel 3 still lands on place 2, so one rejected row does
    // not stop the paste.
    QTest::newRow("Open onto channel 1") << "6 3"
                                         << "1"
                                         << "1 2" << 1 << "";
    // Channel 16 is the last of the band, so two records do not fit. Here the whole paste is
    // refused, unlike the single rejected row above.
    QTest::newRow("past the band's end") << "1 2"
                                         << "16"
                                         << "" << 0 << "only 1 follow";
}

void TestChannelOperations::pasteWithinBand() {
    QFETCH(QString, copied);
    QFETCH(QString, selection);
    QFETCH(QString, targets);
    QFETCH(int, rejected);
    QFETCH(QString, refusal);

    const CloneImage before = sixChannels();
    CloneImage image = before;
    // The clip is taken from the starting image, so overlapping sources and targets, such as 1 2 3
    // onto 2 4 6, still paste the old records.
    const ChannelClip clip = CopyChannels(before, Band::Vhf, channels(copied));
    const OperationResult result = PasteChannels(image, Band::Vhf, channels(selection), clip);
    if (!refusal.isEmpty()) {
        QCOMPARE(result.status, Status::Refused);
        QVERIFY2(result.message.contains(refusal), qPrintable(result.message));
        QCOMPARE(firstDifference(image, before), QString());
        return;
    }
    QVERIFY(result.done());
    CloneImage expected = before;
    const QList<int> sources = channels(copied);
    const QList<int> destinations = channels(targets);
    for (int i = 0; i < sources.size(); ++i) {
        // A rejected target keeps its old bytes. Others must receive the source record byte for
        // byte, as no editor stands between channels of the same band.
        if (destinations[i] != rejected)
            expected.setBytes(ChannelRecord(before, Band::Vhf, destinations[i]).base,
                              recordOf(before, Band::Vhf, sources[i]));
    }
    QCOMPARE(result.rejected.size(), rejected ? 1 : 0);
    if (rejected) {
        QVERIFY2(result.rejected.first().startsWith(
                     QStringLiteral("VHF %1: channel 1 is always Used").arg(rejected)),
                 qPrintable(result.rejected.first()));
    }
    QCOMPARE(firstDifference(image, expected), QString());
    // The selection covers the rejected target as well.
    QCOMPARE(result.selection, destinations);
}

// A record of the other band is entered as the editor takes it: what fits
// the band lands field by field, the rest is refused row by row.
void TestChannelOperations::pasteAcrossBandsGoesThroughTheEditor() {
    // Only UHF channels 1 and 2 of this copy are rewritten, to serve as sources. The paste goes
    // into a fresh image, whose VHF records are the ones checked.
    CloneImage source = sixChannels();
    RecordValues fits;
    fits.status = ChannelStatusCode::Masked;
    fits.rxFrequency = 145525000;
    fits.txFrequency = 145525000;  // the editor stores Rx as Tx unless split
    fits.dcsIndex = 17;
    fits.rxStep = fits.txStep = StepCode::k12_5kHz;
    fits.offsetDirection = OffsetDirectionCode::Minus;
    fits.repeaterOffset = 600000;
    fits.toneMode = ToneModeCode::EncDec;
    fits.ctcssIndex = 12;
    fits.txPower = TxPowerCode::Mid1;
    fits.scanSkip = 1;
    fits.tagDisplay = 1;
    // The tag is padded to six characters because the record read back is compared with this one
    // field by field.
    fits.tag = QStringLiteral("RPT1  ");
    // This record differs from the first in status and frequency only, and 435 MHz is what the VHF
    // band has to refuse.
    RecordValues outside = fits;
    outside.status = ChannelStatusCode::Used;
    outside.rxFrequency = outside.txFrequency = 435000000;
    WriteRecord(source, ChannelRecord(source, Band::Uhf, 1), fits);
    WriteRecord(source, ChannelRecord(source, Band::Uhf, 2), outside);
    const ChannelClip clip = CopyChannels(source, Band::Uhf, {1, 2});

    const CloneImage before = sixChannels();
    CloneImage image = before;
    const OperationResult result = PasteChannels(image, Band::Vhf, {3}, clip);
    QVERIFY(result.done());
    // The paste counts as done although one of its two rows was rejected; the counts tell how much
    // of it landed.
    QCOMPARE(result.changedChannels, 1);
    QCOMPARE(result.rejected.size(), 1);
    QVERIFY2(result.rejected.first().startsWith(
                 QLatin1String("VHF 4: 435.0000 is outside the VHF band")),
             qPrintable(result.rejected.first()));
    QCOMPARE(recordOf(image, Band::Vhf, 4), recordOf(before, Band::Vhf, 4));
    RecordValues landed = ReadRecord(image, ChannelRecord(image, Band::Vhf, 3));
    // The AM flag is copied over before comparing, which leaves it out of the check. All other
    // fields must match.
    landed.amReceive = fits.amReceive;
    QCOMPARE(landed, fits);

    // Channel 1 takes no Masked channel from the other band either.
    image = before;
    const OperationResult first =
        PasteChannels(image, Band::Vhf, {1}, CopyChannels(source, Band::Uhf, {1}));
    QCOMPARE(first.rejected.size(), 1);
    QVERIFY2(first.rejected.first().startsWith(QLatin1String("VHF 1:")),
             qPrintable(first.rejected.first()));
    QCOMPARE(firstDifference(image, before), QString());
}

void TestChannelOperations::clipRoundTrip() {
    // Channel 244 is the last UHF channel, a PMS one, so the clip spans both kinds of record.
    const ChannelClip clip = CopyChannels(sixChannels(), Band::Uhf, {1, 5, 244});
    const ChannelClip back = DecodeChannelClip(EncodeChannelClip(clip));
    QCOMPARE(back.band, Band::Uhf);
    QCOMPARE(back.records, clip.records);
    // One missing byte must make the whole clip empty and not yield the records that are still
    // complete. The plain text below stands for clipboard content that is no clip at all.
    QByteArray cut = EncodeChannelClip(clip);
    cut.chop(1);
    QVERIFY(DecodeChannelClip(cut).isEmpty());
    QVERIFY(DecodeChannelClip(QByteArrayLiteral("145.000,146.000")).isEmpty());
}

void TestChannelOperations::labels() {
    // The count decides between "channels" and "channel", so both forms are checked.
    QCOMPARE(OperationLabel(QStringLiteral("Move"), Band::Vhf, 3),
             QStringLiteral("Move 3 VHF channels"));
    QCOMPARE(OperationLabel(QStringLiteral("Delete"), Band::Uhf, 1),
             QStringLiteral("Delete 1 UHF channel"));
}

// The guiless main creates no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestChannelOperations)
#include "tst_channel_operations.moc"
