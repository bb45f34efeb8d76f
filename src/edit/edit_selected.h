#pragma once

#include "edit/channel_operations.h"
#include "image/record_codes.h"

// One field set for every selected channel, each channel entered in the
// channel editor's engine as a user would set it there.
struct FieldEdit {
    enum class Field { TxPower, ScanSkip, ToneMode, Step, TagDisplay };
    Field field = Field::TxPower;
    int value = 0;  // the list item's code, or 0/1 for a box
    // With ToneMode: the CTCSS tone or DCS code (its item code) the mode
    // uses; ignored for a mode that uses neither.
    int toneCode = -1;
};

// The channels the engine refuses (an Open channel's fields, scan skip on
// channel 1) stay as they were and are listed in `rejected`; the rest are
// one change of `image`.
OperationResult EditSelectedChannels(CloneImage &image, Band band, const QList<int> &channels,
                                     const FieldEdit &edit);

// The status buttons of the channel editor (ChannelStatusCode::Used, Masked or
// Open) clicked for every selected channel, with the same refusals.
OperationResult SetSelectedStatus(CloneImage &image, Band band, const QList<int> &channels,
                                  ChannelStatusCode status);
