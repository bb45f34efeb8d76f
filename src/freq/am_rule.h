#pragma once

#include "image/clone_image.h"

#include <QtGlobal>

// 108 MHz up to, not including, 136 MHz.
bool IsAirband(qint64 frequency);

// The AM receive state a VHF receive frequency gets from the AM control
// setting: "AM" always switches it on, "Auto" switches it on for the airband
// and never off, anything else keeps `current`.
int AmReceiveFor(const CloneImage &image, qint64 rxFrequency, int current);
