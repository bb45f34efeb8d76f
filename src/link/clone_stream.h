#pragma once

#include "image/clone_image.h"

#include <QByteArray>

// The clone stream between the editor and the radio: an identification
// block, a header block and 248 data blocks, each answered with one byte.
namespace CloneStream {
constexpr char kIdentification[] = "Quorvel Lintrax KB718R M-Map V04";
constexpr int kIdentificationSize = 32;
constexpr int kHeaderOffset = 32;
constexpr int kHeaderSize = 16;
constexpr int kDataOffset = 224;
constexpr int kDataBlockSize = 32;
constexpr int kDataBlocks = 248;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;

constexpr int dataBlockOffset(int block) {
    return kDataOffset + block * kDataBlockSize;
}

inline QByteArray identification() {
    return QByteArray(kIdentification, kIdentificationSize);
}

// The bytes a transfer carries (the header and the data blocks) from `from`
// into `to`; the others of `to` stay.
inline void copyStreamedBytes(const CloneImage &from, CloneImage &to) {
    to.setBytes(kHeaderOffset, from.bytes(kHeaderOffset, kHeaderSize));
    to.setBytes(kDataOffset, from.bytes(kDataOffset, kDataBlocks * kDataBlockSize));
}
}  // namespace CloneStream
