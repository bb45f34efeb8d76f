#pragma once

#include "image/band.h"
#include "image/clone_image.h"

// Moving channel records inside the channel area, and the re-partition of
// the 240 regular channels between the bands. Records are numbered 1..260
// from the start of the channel area.

// Copies `count` records from record `source` to record `destination` byte
// by byte in ascending order: safe when the destination lies below the source.
void CopyRecordsForward(CloneImage &image, int source, int destination, int count);
// The same bytes in descending order, from the last byte of the last record:
// safe when the destination lies above the source.
void CopyRecordsBackward(CloneImage &image, int source, int destination, int count);

// Channels `first` .. `first` + `count` - 1 of the band become Open copies of
// the band's VFO: all 26 bytes from the VFO slot, then status Open, no scan
// skip and no tag display. Addresses channels through the divide words the
// image holds now.
void InitNewChannels(CloneImage &image, Band band, int first, int count);

// Gives `vhfCount` regular channels to VHF and `uhfCount` to UHF: the divide
// words are rewritten, every channel that still fits keeps its data, both
// bands keep their PMS channels, and added channels start from the band's
// VFO. Refuses, changing nothing, when the image holds no valid split (the
// moves assume the old counts add up to 240) or the new one is not valid.
bool ReDivideMemory(CloneImage &image, int vhfCount, int uhfCount);

// Channels first..last of a band; empty when last < first.
struct ChannelSpan {
    Band band = Band::Vhf;
    int first = 1;
    int last = 0;

    bool isEmpty() const { return last < first; }
};

// What a re-partition from `before` to `after` does to the channels: which
// ones it loses and which it creates from the VFO (at most one band each).
struct DivideEffect {
    ChannelSpan lost;
    ChannelSpan created;
};

DivideEffect MemoryDivideEffect(const MemoryDivide &before, const MemoryDivide &after);
