#pragma once

#include "image/clone_image.h"

// The read-only version bytes that select the radio's frequency rules.
// No editor writes them; they change only with the whole image.
int Get800MHzRangeFlag(const CloneImage &image);
int GetVhfBandPlan(const CloneImage &image);
int GetVhfArsVariant(const CloneImage &image);
int GetVhfWideReceive(const CloneImage &image);
int GetUhfBandPlan(const CloneImage &image);
int GetUhfArsVariant(const CloneImage &image);
int GetUhfWideReceive(const CloneImage &image);
int GetCellularVariant(const CloneImage &image);
int GetCellularCode(const CloneImage &image);
