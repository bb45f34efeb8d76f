#pragma once

#include "image/band.h"
#include "image/clone_image.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Rearranging one band's channels as the channel lists offer it: copy,
// delete, insert, remove, move, sort and paste. Channels are given by their
// numbers in the band (1..n regular, n+1..n+10 PMS), the selection sorted
// and without repeats. Only regular channels move; PMS channels can be
// copied and pasted onto. Channel 1 stays Used whatever happens.
//
// Every operation changes `image` only when it is done, so the caller runs
// it on a copy of the document's image and makes that one document edit.

// The records taken from a list for pasting, with the band they came from.
struct ChannelClip {
    Band band = Band::Vhf;
    QList<QByteArray> records;  // 26 bytes each, in channel order

    bool isEmpty() const { return records.isEmpty(); }
};

struct OperationResult {
    enum class Status {
        Done,
        Refused,
        // Insert would push channels that are not Open off the end of the
        // band; run it again with `confirmed` to go ahead.
        NeedsConfirmation,
    };
    Status status = Status::Done;
    QString message;          // why it was refused, or what to confirm
    QStringList rejected;     // paste: one line per channel left as it was
    QList<int> selection;     // the channels to select afterwards
    int changedChannels = 0;  // for the name of the edit

    bool done() const { return status == Status::Done; }
};

ChannelClip CopyChannels(const CloneImage &image, Band band, const QList<int> &channels);

// The channels become Open; their other fields stay as they were.
OperationResult DeleteChannels(CloneImage &image, Band band, const QList<int> &channels);
// As many Open channels as are selected, above the first selected one; the
// regular channels below move down and the band's last ones drop off. New
// channels start from the band's VFO, as channels the memory divide adds.
OperationResult InsertOpenChannels(CloneImage &image, Band band, const QList<int> &channels,
                                   bool confirmed);
// The channels below move up into the gaps; the band's last regular
// channels become Open channels from the VFO.
OperationResult RemoveChannels(CloneImage &image, Band band, const QList<int> &channels);
// Each selected channel trades places with the unselected one above
// (`step` -1) or below (`step` +1), so a block moves as one.
OperationResult MoveChannels(CloneImage &image, Band band, const QList<int> &channels, int step);
// A drop onto another row: the selected channels, as one block in their
// order, start at channel `target` (or end at the band's last regular
// channel when the block would run past it); the other regular channels
// close up around them in their order. A drop onto a selected channel
// changes nothing.
OperationResult MoveChannelsTo(CloneImage &image, Band band, const QList<int> &channels,
                               int target);
// By receive frequency, Open channels last, channels of equal frequency in
// their old order. Sorts the selected channels among their own places, or
// all regular channels of the band when fewer than two are selected.
OperationResult SortChannelsByFrequency(CloneImage &image, Band band, const QList<int> &channels);
// The clip's records onto the selected channels when as many are selected,
// else onto the channels from the first selected one down. Within its own
// band a record is copied byte for byte; into the other band each channel
// is entered in the channel editor's engine as a user would type it, and
// whatever the engine refuses leaves that channel as it was and is listed
// in `rejected`.
OperationResult PasteChannels(CloneImage &image, Band band, const QList<int> &channels,
                              const ChannelClip &clip);

// "Move 3 VHF channels", "Delete 1 UHF channel".
QString OperationLabel(const QString &verb, Band band, int count);

// The clip as the clipboard carries it, under kChannelClipMimeType.
extern const char kChannelClipMimeType[];
QByteArray EncodeChannelClip(const ChannelClip &clip);
// Empty when the data is no clip this editor wrote.
ChannelClip DecodeChannelClip(const QByteArray &data);
