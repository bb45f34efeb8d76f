/*
 * Rearranges, copies and pastes the raw channel records of one band in a clone image. The
 * operations that move channels share one path: the regular channels are read into a list of
 * records, the list is reordered, the list is written into a working copy, and commit either
 * refuses that copy or makes it the caller's image. Paste copies records unchanged within a band,
 * but enters them field by field through ChannelDraft when the clip comes from the other band.
 * Outcomes travel back in an OperationResult, and a clip can be turned into bytes for the
 * clipboard and read back.
 */
#include "edit/channel_operations.h"

#include "edit/channel_draft.h"
#include "edit/editor_state.h"
#include "freq/frequency_text.h"
#include "image/channel_records.h"
#include "image/memory_map.h"
#include "image/record_codec.h"
#include "text/channel_row.h"
#include "text/code_texts.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>

using MemoryMap::kChannelRecordSize;
using MemoryMap::kPmsChannels;

// A const array at namespace scope would be private to this source file; the extern declaration in
// the included header is what makes it visible to other files.
const char kChannelClipMimeType[] = "application/x-qx2480-channels";

namespace {
// Gives the free functions below a tr() with the translation context "Editing". Renaming the
// context would detach the texts from their existing translations.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Editing)
};
}  // namespace

namespace {
using Status = OperationResult::Status;

// The record is taken as raw bytes, without decoding, so moving or copying it keeps every bit,
// including bits that RecordValues may not represent.
QByteArray recordBytes(const CloneImage &image, Band band, int channel) {
    return image.bytes(ChannelRecord(image, band, channel).base, kChannelRecordSize);
}

void setRecordBytes(CloneImage &image, Band band, int channel, const QByteArray &bytes) {
    image.setBytes(ChannelRecord(image, band, channel).base, bytes);
}

ChannelStatusCode statusOf(const CloneImage &image, Band band, int channel) {
    return GetChannelStatus(image, ChannelRecord(image, band, channel));
}

// Selection and change count stay at their defaults, so a refusal reports no channels to select
// and none changed.
OperationResult refused(const QString &message) {
    OperationResult result;
    result.status = Status::Refused;
    result.message = message;
    return result;
}

// Status is left at its default, Done; callers pass 0 for `changed` when nothing was altered.
OperationResult done(const QList<int> &selection, int changed) {
    OperationResult result;
    result.selection = selection;
    result.changedChannels = changed;
    return result;
}

// `regular` is passed in because the label of a channel depends on how many regular channels come
// before the PMS ones.
QString channelName(Band band, int regular, int channel) {
    return QLatin1String(BandName(band)) + QLatin1Char(' ') +
           ChannelLabel(regular, channel).trimmed();
}

// Refusal text when the selection holds a PMS channel; empty when it holds
// regular channels only.
QString pmsInSelection(const CloneImage &image, Band band, const QList<int> &channels) {
    // An empty selection is refused here too, which is why the callers may use first() and last()
    // without a check of their own once this text comes back empty.
    if (channels.isEmpty())
        return Texts::tr("No channel is selected.");
    // Looking at the last channel is enough because the selection is sorted ascending; an unsorted
    // list could hide a PMS channel in the middle.
    if (channels.last() > RegularChannels(image, band))
        return Texts::tr("PMS channels never move: select regular channels only.");
    return QString();
}

// Channel 1 of a band is where the radio starts; it must never be left
// Masked or Open.
QString channelOneRule(const CloneImage &image, Band band) {
    const ChannelStatusCode status = statusOf(image, band, 1);
    if (status == ChannelStatusCode::Used)
        return QString();
    return Texts::tr("Channel 1 is always Used: this would leave %1 channel 1 %2.")
        .arg(QLatin1String(BandName(band)), ShownCodeText(ChannelStatusText(int(status))));
}

// The band's regular channels 1..n as records, in order.
QList<QByteArray> regularRecords(const CloneImage &image, Band band) {
    // Index i of the list holds channel i + 1, which is why the operations subtract 1 from a
    // channel number before they index it.
    QList<QByteArray> records;
    const int count = RegularChannels(image, band);
    for (int channel = 1; channel <= count; ++channel)
        records << recordBytes(image, band, channel);
    return records;
}

// Writes the regular channels back; an empty record becomes a new Open
// channel from the VFO.
void writeRegular(CloneImage &image, Band band, const QList<QByteArray> &records) {
    for (int i = 0; i < records.size(); ++i) {
        // A stored record always has kChannelRecordSize bytes, so an empty array is free to serve
        // as the mark that insert and remove leave for a new channel.
        if (records[i].isEmpty())
            InitNewChannels(image, band, i + 1, 1);
        else
            setRecordBytes(image, band, i + 1, records[i]);
    }
}

// Commits `work` unless it leaves channel 1 Masked or Open. An image from
// elsewhere whose channel 1 is not Used already still takes operations that
// leave channel 1 alone.
OperationResult commit(CloneImage &image, const CloneImage &work, Band band,
                       const OperationResult &result) {
    // Both conditions are needed: the status alone would block every operation on an image whose
    // channel 1 is already Open, even a move of channels 5 to 9 that leaves its record identical.
    const QString rule = channelOneRule(work, band);
    if (!rule.isEmpty() && recordBytes(work, band, 1) != recordBytes(image, band, 1))
        return refused(rule);
    // The operations write the caller's image nowhere else, so any return before this line leaves
    // it exactly as it was.
    image = work;
    return result;
}

// For example, first 98 and count 3 give 98, 99, 100; a count of 0 gives an empty list.
QList<int> range(int first, int count) {
    QList<int> channels;
    for (int i = 0; i < count; ++i)
        channels << first + i;
    return channels;
}
}  // namespace

// Records are taken in the order of `channels`, PMS channels included. The band goes along because
// PasteChannels uses it to choose between a byte copy and entry through the editor.
ChannelClip CopyChannels(const CloneImage &image, Band band, const QList<int> &channels) {
    ChannelClip clip;
    clip.band = band;
    for (int channel : channels)
        clip.records << recordBytes(image, band, channel);
    return clip;
}

// PMS channels are accepted here, as nothing moves. If channel 1 is Used and among the selection,
// commit refuses the whole deletion, and the other selected channels stay as they were too.
OperationResult DeleteChannels(CloneImage &image, Band band, const QList<int> &channels) {
    if (channels.isEmpty())
        return refused(Texts::tr("No channel is selected."));
    CloneImage work = image;
    for (int channel : channels)
        SetChannelStatus(work, ChannelRecord(work, band, channel), ChannelStatusCode::Open);
    return commit(image, work, band, done(channels, int(channels.size())));
}

OperationResult InsertOpenChannels(CloneImage &image, Band band, const QList<int> &channels,
                                   bool confirmed) {
    const QString pms = pmsInSelection(image, band, channels);
    if (!pms.isEmpty())
        return refused(pms);
    const int count = int(channels.size());
    const int first = channels.first();
    QList<QByteArray> records = regularRecords(image, band);
    const int regular = int(records.size());
    QList<int> lost;
    // Checks the channels that will drop off the end. With 100 regular channels and 3 selected
    // from channel 5 on, these are 98, 99 and 100.
    for (int channel = qMax(first, regular - count + 1); channel <= regular; ++channel) {
        if (statusOf(image, band, channel) != ChannelStatusCode::Open)
            lost << channel;
    }
    // This returns before any working copy is made, so the caller can ask the user and call again
    // with the same arguments and `confirmed` set.
    if (!lost.isEmpty() && !confirmed) {
        OperationResult result;
        result.status = Status::NeedsConfirmation;
        const QString first = channelName(band, regular, lost.first());
        result.message =
            (lost.size() == 1
                 ? Texts::tr("Inserting pushes %1 channel(s) off the end of the %2 band, and this "
                             "one is not Open: %3. Insert anyway?")
                       .arg(QString::number(count), QLatin1String(BandName(band)), first)
                 : Texts::tr("Inserting pushes %1 channel(s) off the end of the %2 band, and these "
                             "are not Open: %3 to %4. Insert anyway?")
                       .arg(QString::number(count), QLatin1String(BandName(band)), first,
                            QString::number(lost.last())));
        return result;
    }
    // Each pass adds one mark at the first selected place and drops the last record, so the list
    // keeps its length and no record lands on a PMS channel.
    for (int i = 0; i < count; ++i) {
        records.insert(first - 1, QByteArray());
        records.removeLast();
    }
    CloneImage work = image;
    writeRegular(work, band, records);
    const int inserted = qMin(count, regular - first + 1);
    return commit(image, work, band, done(range(first, inserted), inserted));
}

OperationResult RemoveChannels(CloneImage &image, Band band, const QList<int> &channels) {
    const QString pms = pmsInSelection(image, band, channels);
    if (!pms.isEmpty())
        return refused(pms);
    QList<QByteArray> records = regularRecords(image, band);
    const int regular = int(records.size());
    // Removing from the highest channel down keeps the lower indexes valid; going upwards, each
    // removal would shift the channels still to be removed.
    for (auto it = channels.crbegin(); it != channels.crend(); ++it)
        records.removeAt(*it - 1);
    // Refills the list to its old length with marks, so that writeRegular also overwrites the last
    // places instead of leaving their old records there as duplicates.
    while (records.size() < regular)
        records << QByteArray();
    CloneImage work = image;
    writeRegular(work, band, records);
    const int count = int(channels.size());
    // Only one channel is selected afterwards: the place of the first removed channel, where the
    // next remaining one has moved up.
    return commit(image, work, band, done({qMin(channels.first(), regular)}, count));
}

OperationResult MoveChannels(CloneImage &image, Band band, const QList<int> &channels, int step) {
    const QString pms = pmsInSelection(image, band, channels);
    if (!pms.isEmpty())
        return refused(pms);
    QList<QByteArray> records = regularRecords(image, band);
    const int regular = int(records.size());
    const bool up = step < 0;
    // Refusing at the edge keeps every swap below inside the list, since no selected channel can
    // then step past channel 1 or the last regular one.
    if (up ? channels.first() == 1 : channels.last() == regular) {
        return refused(up ? Texts::tr("The selection is already at the top of the band.")
                          : Texts::tr("The selection is already at the end of the band's "
                                      "regular channels."));
    }
    // Going up, the selected channels move in ascending order, each into the
    // place of the unselected neighbour that moved past it.
    QList<int> order = channels;
    // Downwards the order must be reversed: with 3 and 4 selected, moving 3 first would swap the
    // two selected channels with each other instead of passing channel 5.
    if (!up)
        std::reverse(order.begin(), order.end());
    QList<int> moved;
    for (int channel : order) {
        // With channels A B C D and 3 and 4 selected, going up gives A C B D after the first swap
        // and A C D B after the second: the block C D has passed B.
        records.swapItemsAt(channel - 1, channel - 1 + step);
        moved << channel + step;
    }
    // Going down, the new numbers were collected from high to low; sorting restores the ascending
    // order that a selection must have.
    std::sort(moved.begin(), moved.end());
    CloneImage work = image;
    writeRegular(work, band, records);
    return commit(image, work, band, done(moved, int(channels.size())));
}

OperationResult MoveChannelsTo(CloneImage &image, Band band, const QList<int> &channels,
                               int target) {
    const QString pms = pmsInSelection(image, band, channels);
    if (!pms.isEmpty())
        return refused(pms);
    QList<QByteArray> records = regularRecords(image, band);
    const int regular = int(records.size());
    if (target < 1 || target > regular)
        return refused(Texts::tr("PMS channels never move: drop onto a regular channel."));
    // The image is not touched, and the change count of 0 tells the caller that there is no edit
    // to record.
    if (channels.contains(target))
        return done(channels, 0);
    QList<QByteArray> block;
    // Taking from the highest channel down keeps the remaining indexes valid, and prepending puts
    // the block back in ascending order.
    for (auto it = channels.crbegin(); it != channels.crend(); ++it)
        block.prepend(records.takeAt(*it - 1));
    const int count = int(block.size());
    // The target counts places in the finished list, not before the block was taken out. With 100
    // regular channels and a block of 3, a drop on 99 starts at 98, so the block fills 98 to 100.
    const int first = qMin(target, regular - count + 1);
    for (int i = 0; i < count; ++i)
        records.insert(first - 1 + i, block[i]);
    CloneImage work = image;
    writeRegular(work, band, records);
    return commit(image, work, band, done(range(first, count), count));
}

OperationResult SortChannelsByFrequency(CloneImage &image, Band band, const QList<int> &channels) {
    const int regular = RegularChannels(image, band);
    // With fewer than two channels selected, the places are all regular channels, so a single
    // selected PMS channel does not cause a refusal.
    const QList<int> places = channels.size() < 2 ? range(1, regular) : channels;
    const QString pms = pmsInSelection(image, band, places);
    if (!pms.isEmpty())
        return refused(pms);
    QList<QByteArray> records = regularRecords(image, band);
    QList<QPair<RecordValues, QByteArray>> sorted;
    // Each decoded record is paired with its raw bytes: the decoded values serve the comparison,
    // and the bytes are what gets written back.
    for (int channel : places)
        sorted.append({ReadChannelBytes(records[channel - 1], band), records[channel - 1]});
    // Two Open channels compare as equal whatever their frequencies, so the stable sort keeps
    // their order. For example, 145.5 MHz, Open, 144.3 MHz becomes 144.3 MHz, 145.5 MHz, Open.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        const bool openA = a.first.status == ChannelStatusCode::Open;
        const bool openB = b.first.status == ChannelStatusCode::Open;
        if (openA != openB)
            return openB;
        return !openA && a.first.rxFrequency < b.first.rxFrequency;
    });
    // The sorted records go back into the same places, which need not be adjacent: sorting 2, 5
    // and 9 leaves the channels between them alone.
    for (int i = 0; i < places.size(); ++i)
        records[places[i] - 1] = sorted[i].second;
    CloneImage work = image;
    writeRegular(work, band, records);
    return commit(image, work, band, done(channels, int(places.size())));
}

namespace {
constexpr int kFrequencyLength = 8;  // the characters a frequency box takes
constexpr int kOffsetLength = 5;

// A frequency as its box shows it, entered unless the box shows it already:
// a box left with the text it had runs nothing.
ValueCheck enterFrequency(ChannelDraft &draft, RecordField field, qint64 hertz, QString &written) {
    // Set before any check, because enterRecord puts this text into the reason when the value is
    // refused.
    written = FormatFrequency(hertz);
    const RecordValues &shown = draft.values();
    const bool rx = field == RecordField::RxFrequency;
    // A ValueCheck that holds something is a refusal, and nullopt means accepted; the helpers
    // below all follow this.
    if (const ValueCheck refusal = CheckLength(written, kFrequencyLength))
        return refusal;
    // The texts are compared, not the hertz, so a difference too small for the box to show counts
    // as no change.
    if (written == FormatFrequency(rx ? shown.rxFrequency : shown.txFrequency))
        return std::nullopt;
    // The value is read back from the text, so the draft gets what the box would show. A text that
    // does not parse goes in as 0 and is left to the draft's own checks.
    const qint64 value = ParseMegahertz(written).value_or(0);
    return rx ? draft.enterRx(value) : draft.enterTx(value);
}

ValueCheck enterOffset(ChannelDraft &draft, qint64 hertz, QString &written) {
    written = FormatOffset(hertz);
    if (const ValueCheck refusal = CheckLength(written, kOffsetLength))
        return refusal;
    return draft.enterOffset(ParseMegahertz(written).value_or(0));
}

// The frequencies of a record from the other band, as its channel editor
// would take them: the receive frequency before and after its step (a new
// step may round it; entered again, it is fitted once more).
ValueCheck enterFrequencies(ChannelDraft &draft, const RecordValues &values, QString &written) {
    ValueCheck refusal =
        enterFrequency(draft, RecordField::RxFrequency, values.rxFrequency, written);
    if (!refusal)
        refusal = draft.pick(RecordField::RxStep, int(values.rxStep));
    if (!refusal)
        refusal = enterFrequency(draft, RecordField::RxFrequency, values.rxFrequency, written);
    if (!refusal)
        refusal = draft.pick(RecordField::OffsetDirection, int(values.offsetDirection));
    if (refusal)
        return refusal;
    if (values.offsetDirection == OffsetDirectionCode::Plus ||
        values.offsetDirection == OffsetDirectionCode::Minus)
        return enterOffset(draft, values.repeaterOffset, written);
    // Directions other than plus, minus and split have no offset or transmit frequency of their
    // own to enter.
    if (values.offsetDirection != OffsetDirectionCode::Split)
        return std::nullopt;
    // The step comes before the frequency here, so the transmit frequency is checked against the
    // record's step and not the one the channel had.
    refusal = draft.pick(RecordField::TxStep, int(values.txStep));
    if (!refusal)
        refusal = enterFrequency(draft, RecordField::TxFrequency, values.txFrequency, written);
    return refusal;
}

// The lists and boxes; a hidden AM box keeps its state, and the tag is
// written only where it is shown.
ValueCheck enterOptions(ChannelDraft &draft, const RecordValues &values) {
    const RecordField lists[] = {RecordField::Dcs, RecordField::Ctcss, RecordField::ToneMode,
                                 RecordField::TxPower, RecordField::PacketSpeed};
    // Must stay in the same order as `lists`, as both are read with one index: index 2 pairs
    // ToneMode with values.toneMode.
    const int codes[] = {values.dcsIndex, values.ctcssIndex, int(values.toneMode),
                         int(values.txPower), int(values.packetSpeed)};
    for (int i = 0; i < int(std::size(lists)); ++i) {
        if (const ValueCheck refusal = draft.pick(lists[i], codes[i]))
            return refusal;
    }
    for (CheckBox box : kAllCheckBoxes) {
        const RecordFieldSpec &field = CheckBoxField(box);
        const int value = field.value(values).toInt();
        // A box already in the wanted state is passed over, so the draft is not asked for a change
        // that is none and cannot refuse it.
        if ((box == CheckBox::chkAMRx && !draft.takes(field.field)) ||
            draft.shown(field.field) == value)
            continue;
        if (const ValueCheck refusal = draft.tick(field.field, value))
            return refusal;
    }
    // This tests the draft, not the record, and so must follow the loop above, which has by then
    // brought the draft's tag display to the record's value.
    if (draft.values().tagDisplay == 1) {
        if (const ValueCheck refusal = draft.setTag(values.tag.trimmed()))
            return refusal;
    }
    // Masked comes last, so that all fields above are entered while the draft is Used.
    if (values.status == ChannelStatusCode::Masked)
        return draft.setStatus(ChannelStatusCode::Masked);
    return std::nullopt;
}

// One record entered into the other band's channel as the editor takes it.
// Empty when every field was taken, else the editor's reason.
QString enterRecord(ChannelDraft &draft, const RecordValues &values) {
    QString written;
    ValueCheck refusal;
    // An Open record passes on only its status; its frequencies and options are not entered.
    if (values.status == ChannelStatusCode::Open) {
        refusal = draft.setStatus(ChannelStatusCode::Open);
    } else {
        // A status can make fields unavailable, so the target is set to Used before anything else
        // is entered, whatever it was before.
        draft.setStatus(ChannelStatusCode::Used);
        refusal = enterFrequencies(draft, values, written);
        if (!refusal)
            refusal = enterOptions(draft, values);
    }
    return refusal ? refusal->said(written) : QString();
}

}  // namespace

OperationResult PasteChannels(CloneImage &image, Band band, const QList<int> &channels,
                              const ChannelClip &clip) {
    if (channels.isEmpty())
        return refused(Texts::tr("No channel is selected."));
    if (clip.isEmpty())
        return refused(Texts::tr("The clipboard holds no channels."));
    const int regular = RegularChannels(image, band);
    const int count = int(clip.records.size());
    // With an equal count the targets may have gaps, for example 2, 5 and 9; otherwise the records
    // go to consecutive channels from the first selected one.
    const QList<int> targets = channels.size() == count ? channels : range(channels.first(), count);
    // Targets may run on into the PMS channels but not past them. With 100 regular and 10 PMS
    // channels and a paste from 105, 6 channels remain.
    if (targets.last() > regular + kPmsChannels) {
        return refused(Texts::tr("The clipboard holds %1 channels, but only %2 follow from "
                                 "%3 on.")
                           .arg(count)
                           .arg(regular + kPmsChannels - channels.first() + 1)
                           .arg(channelName(band, regular, channels.first())));
    }
    CloneImage work = image;
    OperationResult result = done(targets, 0);
    for (int i = 0; i < count; ++i) {
        const int channel = targets[i];
        // A byte copy does not pass through the editor's rules, so channel 1 is checked here.
        // Skipping just this record lets the others be pasted, where commit would refuse them all.
        if (clip.band == band && channel == 1 &&
            ReadChannelBytes(clip.records[i], clip.band).status != ChannelStatusCode::Used) {
            result.rejected << channelName(band, regular, channel) +
                                   Texts::tr(": channel 1 is always Used");
            continue;
        }
        if (clip.band == band) {
            setRecordBytes(work, band, channel, clip.records[i]);
            ++result.changedChannels;
            continue;
        }
        // Built from `work`, so the draft starts from the target channel as it stands there, and
        // fields that are not entered keep their values from it.
        ChannelDraft draft(work, band, channel);
        const QString reason = enterRecord(draft, ReadChannelBytes(clip.records[i], clip.band));
        // The draft is stored only when every field was taken; otherwise it is dropped and the
        // channel keeps no half-entered values.
        if (reason.isEmpty()) {
            draft.store(work);
            ++result.changedChannels;
        } else {
            result.rejected << channelName(band, regular, channel) + QStringLiteral(": ") + reason;
        }
    }
    // The status stays Done even when some or all records were rejected, so the caller has to look
    // at `rejected` and `changedChannels` as well.
    return commit(image, work, band, result);
}

QString OperationLabel(const QString &verb, Band band, int count) {
    // The singular is used for exactly 1, so a count of 0 takes the plural text.
    const QString text =
        count == 1 ? Texts::tr("%1 %2 %3 channel") : Texts::tr("%1 %2 %3 channels");
    return text.arg(verb, QString::number(count), QLatin1String(BandName(band)));
}

namespace {
// QDataStream writes integers big-endian by default, so these four letters open the data in
// reading order.
constexpr quint32 kClipMagic = 0x51584348;  // "QXCH"
}

// Layout: 4 bytes of magic, 1 byte for the band (0 for VHF, 1 for UHF), 4 bytes for the count,
// then the records without separators. With 26-byte records, a clip of 3 channels takes 9 + 78 =
// 87 bytes. DecodeChannelClip must change along with it.
QByteArray EncodeChannelClip(const ChannelClip &clip) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << kClipMagic << quint8(clip.band == Band::Vhf ? 0 : 1) << quint32(clip.records.size());
    // writeRawData reads a full kChannelRecordSize from each record, so every record must be at
    // least that long.
    for (const QByteArray &record : clip.records)
        out.writeRawData(record.constData(), kChannelRecordSize);
    return data;
}

ChannelClip DecodeChannelClip(const QByteArray &data) {
    QDataStream in(data);
    quint32 magic = 0;
    quint8 band = 0;
    quint32 count = 0;
    in >> magic >> band >> count;
    constexpr quint32 kMostRecords = 260;
    // The count is limited before the loop, so a wrong number in the data cannot make it run on.
    // Data shorter than the header fails the stream status.
    if (in.status() != QDataStream::Ok || magic != kClipMagic || band > 1 || count > kMostRecords)
        return {};
    ChannelClip clip;
    clip.band = band == 0 ? Band::Vhf : Band::Uhf;
    for (quint32 i = 0; i < count; ++i) {
        QByteArray record(kChannelRecordSize, '\0');
        // A record cut short discards the whole clip, including the records already read, so the
        // caller never gets part of one.
        if (in.readRawData(record.data(), kChannelRecordSize) != kChannelRecordSize)
            return {};
        clip.records << record;
    }
    return clip;
}
