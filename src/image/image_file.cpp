/*
 * Joins whole-file access with the image format and reports failures as a FileResult. A wrong
 * length gets the same message whether the read or the decoder finds it; other read errors pass
 * through unchanged.
 */
#include "image/image_file.h"

#include "image/image_file_format.h"

namespace {
FileResult wrongSize() {
    return {FileError::WrongSize, QStringLiteral("Not %1 bytes long").arg(kImageFileSize)};
}
}  // namespace

LoadedImage LoadImageFile(const QString &path) {
    const FileContents contents = ReadWholeFile(path, kImageFileSize);
    if (contents.result.error == FileError::WrongSize)
        return {wrongSize(), std::nullopt};
    if (!contents.result.ok())
        return {contents.result, std::nullopt};
    std::optional<CloneImage> image = DecodeImageFile(contents.data);
    if (!image)
        return {wrongSize(), std::nullopt};
    return {{}, image};
}

FileResult SaveImageFile(const QString &path, const CloneImage &image) {
    return WriteWholeFile(path, EncodeImageFile(image));
}
