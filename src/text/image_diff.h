#pragma once

#include "image/clone_image.h"

#include <QStringList>

// What differs between two images: one line per field whose text differs,
// in the catalogue's order ("VHF Ch 12 Rx Frequency: 145.5000 -> 145.5250";
// a channel only one image has shows "none" on the other side), then one
// line per byte whose changed bits no such field accounts for ("byte
// 0x01A3: 12 -> 34", hexadecimal). Empty when the images are equal.
QStringList ImageDifferences(const CloneImage &before, const CloneImage &after);
