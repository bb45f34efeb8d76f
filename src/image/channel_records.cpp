/*
 * Shifts whole channel records inside the image when the split between the bands changes, and
 * works out which channels that costs or adds. ReDivideMemory checks the old and new splits,
 * writes the new divide words, moves the blocks and then fills the gap from the VFO. The last ten
 * records, UHF's PMS channels, lie in the same place under every valid split, so no move touches
 * them.
 */
#include "image/channel_records.h"

#include "image/record_codec.h"

using namespace MemoryMap;

namespace {
int recordOffset(int record) {
    return kChannelArea + (record - 1) * kChannelRecordSize;
}

bool isValidSplit(int vhfCount, int uhfCount) {
    const auto inBand = [](int count) { return count >= 1 && count <= kRegularChannels - 1; };
    return inBand(vhfCount) && inBand(uhfCount) && vhfCount + uhfCount == kRegularChannels;
}
}  // namespace

void CopyRecordsForward(CloneImage &image, int source, int destination, int count) {
    CopyImageBytes(image, recordOffset(source), recordOffset(destination),
                   count * kChannelRecordSize);
}

void CopyRecordsBackward(CloneImage &image, int source, int destination, int count) {
    const int from = recordOffset(source);
    const int to = recordOffset(destination);
    for (int i = count * kChannelRecordSize - 1; i >= 0; --i)
        image.setByte(to + i, image.byte(from + i));
}

void InitNewChannels(CloneImage &image, Band band, int first, int count) {
    const int vfo = band == Band::Vhf ? kVhfVfo : kUhfVfo;
    for (int channel = first; channel < first + count; ++channel) {
        const RecordRef record = ChannelRecord(image, band, channel);
        CopyImageBytes(image, vfo, record.base, kChannelRecordSize);
        SetChannelStatus(image, record, ChannelStatusCode::Open);
        SetScanSkip(image, record, 0);
        SetTagDisplay(image, record, 0);
    }
}

// The order of the moves matters: each block is copied before anything is
// written over it, so the UHF block moves first when VHF grows and last when
// it shrinks.
bool ReDivideMemory(CloneImage &image, int vhfCount, int uhfCount) {
    if (!IsValidMemoryDivide(image) || !isValidSplit(vhfCount, uhfCount))
        return false;
    const MemoryDivide old = GetMemoryDivide(image);
    // The new words go in before the moves because InitNewChannels finds its records through them;
    // the moves themselves use record numbers worked out from `old`.
    SetMemoryDivide(image, vhfCount, uhfCount);
    if (vhfCount > old.vhf) {
        // From 120/120 to 150/90, UHF records 131..220 go to 161..250, then PMS records 121..130
        // go to 151..160, which frees 121..150 for new channels.
        CopyRecordsBackward(image, old.vhf + kPmsChannels + 1, vhfCount + kPmsChannels + 1,
                            uhfCount);
        CopyRecordsBackward(image, old.vhf + 1, vhfCount + 1, kPmsChannels);
        InitNewChannels(image, Band::Vhf, old.vhf + 1, vhfCount - old.vhf);
    } else {
        // An unchanged split also takes this branch: the copies land on themselves and no channel
        // is created.
        CopyRecordsForward(image, old.vhf + 1, vhfCount + 1, kPmsChannels);
        CopyRecordsForward(image, old.vhf + kPmsChannels + 1, vhfCount + kPmsChannels + 1, old.uhf);
        InitNewChannels(image, Band::Uhf, old.uhf + 1, uhfCount - old.uhf);
    }
    return true;
}

// Going from 120/120 to 150/90 loses UHF 91..120 and creates VHF 121..150; equal VHF counts leave
// both spans at their empty default.
DivideEffect MemoryDivideEffect(const MemoryDivide &before, const MemoryDivide &after) {
    DivideEffect effect;
    if (after.vhf > before.vhf) {
        effect.lost = ChannelSpan{Band::Uhf, after.uhf + 1, before.uhf};
        effect.created = ChannelSpan{Band::Vhf, before.vhf + 1, after.vhf};
    } else if (after.vhf < before.vhf) {
        effect.lost = ChannelSpan{Band::Vhf, after.vhf + 1, before.vhf};
        effect.created = ChannelSpan{Band::Uhf, before.uhf + 1, after.uhf};
    }
    return effect;
}
