#pragma once

#include "image/band.h"
#include "image/clone_image.h"
#include "image/record_codes.h"

#include <QString>
#include <QStringList>

// The texts of one row of a band's channel list, shared by the list windows
// and the command-line views so that both show a channel the same way.

// PMS channel k = 1..10 of a band: PMS1L, PMS1H, ... PMS5H.
QString PmsLabel(int pmsChannel);
// Channel numbers 1..regularCount show as numbers, the ten after them as PMS labels.
QString ChannelLabel(int regularCount, int channel);

// The "Shift" cell: None, +0.60, -5.00, the Tx frequency of a split channel,
// or the empty text for a code with no meaning.
QString ShiftText(OffsetDirectionCode direction, qint64 repeaterOffset, qint64 txFrequency);

// The header row of a channel list: "Ch", then the titles of the data cells
// (Tag, Freq, Shift, Step, Tone, CTCSS, DCS, TxPwr, Skip, Packet: the fields
// declared with a list column). The printout and qx2480-cli channels show
// the same columns.
QStringList ChannelListTitles();

int ChannelRowTextCount();
// The data cells of a channel. An Open channel shows "---" in all of them,
// whatever else it holds.
QStringList ChannelRowTexts(const CloneImage &image, Band band, int channel);
