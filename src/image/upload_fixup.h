#pragma once

#include "image/clone_image.h"

// Normalises the fields the radio expects in a fixed state before it takes
// an image: the word at 266, the flag bytes 290 and 291, the four words at
// 296 (each 1), byte 3 of both band settings blocks, and the VFO slots that
// the radio rebuilds from the VFO records.
void PrepareUpload(CloneImage &image);
