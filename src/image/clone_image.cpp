/*
 * Builds wider numbers, block copies and channel addresses on top of the bounds-checked byte
 * access, so an offset outside the image reads as 0 or is dropped here too. The divide words link
 * the rest: they give the channel counts and the place where the UHF records begin, so a changed
 * split changes every UHF address.
 */
#include "image/clone_image.h"

using namespace MemoryMap;

quint16 CloneImage::word(int offset) const {
    return quint16(byte(offset) | (byte(offset + 1) << 8));
}

void CloneImage::setWord(int offset, quint16 value) {
    setByte(offset, quint8(value & 0xFF));
    setByte(offset + 1, quint8(value >> 8));
}

// The high word is widened before the shift; as a promoted signed int, a value of 0x8000 or more
// would overflow.
quint32 CloneImage::dword(int offset) const {
    return quint32(word(offset)) | (quint32(word(offset + 2)) << 16);
}

void CloneImage::setDword(int offset, quint32 value) {
    setWord(offset, quint16(value & 0xFFFF));
    setWord(offset + 2, quint16(value >> 16));
}

// The result has `count` bytes even when the range leaves the image, with zeros for the outside
// part; a negative count gives an empty array.
QByteArray CloneImage::bytes(int offset, int count) const {
    QByteArray result(qMax(count, 0), '\0');
    for (int i = 0; i < result.size(); ++i)
        result[i] = char(byte(offset + i));
    return result;
}

void CloneImage::setBytes(int offset, const QByteArray &data) {
    for (int i = 0; i < data.size(); ++i)
        setByte(offset + i, quint8(data[i]));
}

void CopyImageBytes(CloneImage &image, int source, int destination, int count) {
    for (int i = 0; i < count; ++i)
        image.setByte(destination + i, image.byte(source + i));
}

MemoryDivide GetMemoryDivide(const CloneImage &image) {
    return {image.word(kDivideVhfCount), image.word(kDivideUhfCount)};
}

// Five words describe one split and are written together. Nothing is validated here, so the caller
// checks the counts first.
void SetMemoryDivide(CloneImage &image, int vhfCount, int uhfCount) {
    image.setWord(kDivideVhfCount, quint16(vhfCount));
    image.setWord(kDivideVhfRecords, quint16(vhfCount + kPmsChannels));
    image.setWord(kDivideUhfCount, quint16(uhfCount));
    image.setWord(kDivideUhfRecords, quint16(uhfCount + kPmsChannels));
    image.setWord(kDivideLastVhfRecord, quint16(vhfCount + kPmsChannels));
}

// The two record-count words are not compared, so a mismatch there does not make the split
// invalid.
bool IsValidMemoryDivide(const CloneImage &image) {
    const MemoryDivide divide = GetMemoryDivide(image);
    const auto inBand = [](int count) { return count >= 1 && count <= kRegularChannels - 1; };
    return inBand(divide.vhf) && inBand(divide.uhf) &&
           divide.vhf + divide.uhf == kRegularChannels &&
           image.word(kDivideLastVhfRecord) == divide.vhf + kPmsChannels;
}

int RegularChannels(const CloneImage &image, Band band) {
    const MemoryDivide divide = GetMemoryDivide(image);
    return band == Band::Vhf ? divide.vhf : divide.uhf;
}

int LastChannel(const CloneImage &image, Band band) {
    return RegularChannels(image, band) + kPmsChannels;
}

// UHF records follow all VHF ones, PMS included: with 120 VHF channels the word holds 130, and UHF
// channel 1 starts at 800 + 130 * 26 = 4180.
int ChannelRecordOffset(const CloneImage &image, Band band, int channel) {
    const int recordsBefore = band == Band::Vhf ? 0 : image.word(kDivideLastVhfRecord);
    return kChannelArea + (recordsBefore + channel - 1) * kChannelRecordSize;
}
