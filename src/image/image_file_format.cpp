/*
 * Inverts all bits of each byte in both directions, so decoding undoes encoding: an image byte
 * 0x01 is 0xFE in the file.
 */
#include "image/image_file_format.h"

QByteArray EncodeImageFile(const CloneImage &image) {
    QByteArray data = image.bytes(0, kImageFileSize);
    for (char &c : data)
        c = char(~quint8(c));
    return data;
}

std::optional<CloneImage> DecodeImageFile(const QByteArray &fileData) {
    if (fileData.size() != kImageFileSize)
        return std::nullopt;
    CloneImage image;
    for (int offset = 0; offset < kImageFileSize; ++offset)
        image.setByte(offset, quint8(~quint8(fileData[offset])));
    return image;
}
