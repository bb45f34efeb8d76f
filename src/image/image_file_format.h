#pragma once

#include "image/clone_image.h"

#include <QByteArray>
#include <optional>

// An image file (*.eep) is the 8192 image bytes, each stored complemented,
// with no header: the exact length is the only check the format allows.
constexpr int kImageFileSize = CloneImage::kSize;

QByteArray EncodeImageFile(const CloneImage &image);

// Empty when the data is not exactly one image long.
std::optional<CloneImage> DecodeImageFile(const QByteArray &fileData);
