#pragma once

#include "image/clone_image.h"

#include <QString>

constexpr int kDtmfMemories = 16;

// Memory 0..15: up to 16 digits "0".."9", "A".."F", ending at the first byte above 15.
QString GetDtmfMemory(const CloneImage &image, int memory);
// Takes hexadecimal digits of either case; the memory ends at the first
// character that is not one (or after 16 digits), and the rest holds 0xFF.
void SetDtmfMemory(CloneImage &image, const QString &text, int memory);
