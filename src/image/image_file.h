#pragma once

#include "image/clone_image.h"
#include "image/whole_file.h"

#include <optional>

// Image files on disk: every command that reads or writes one comes here.
struct LoadedImage {
    FileResult result;
    std::optional<CloneImage> image;  // set exactly when result.ok()
};

// A file that is not exactly one image long is refused with
// FileError::WrongSize before a byte of it is decoded.
LoadedImage LoadImageFile(const QString &path);
FileResult SaveImageFile(const QString &path, const CloneImage &image);
