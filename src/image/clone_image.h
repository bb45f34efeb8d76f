#pragma once

#include "image/band.h"
#include "image/memory_map.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>

// Byte-exact copy of the radio's 8 KiB EEPROM: the only store of radio data.
// Every access is bounds-checked, so a hostile image (say, divide words that
// point past the channel area) can never make the editor read or write
// outside the buffer: reads there give 0 and writes are dropped.
class CloneImage {
public:
    static constexpr int kSize = 8192;

    CloneImage() { m_bytes.fill(0); }

    // Inline: every codec and every file read goes through them, byte by byte.
    quint8 byte(int offset) const { return inRange(offset) ? m_bytes[offset] : 0; }
    void setByte(int offset, quint8 value) {
        if (inRange(offset))
            m_bytes[offset] = value;
    }

    // Unsigned little-endian numbers, assembled byte by byte.
    quint16 word(int offset) const;
    void setWord(int offset, quint16 value);
    quint32 dword(int offset) const;
    void setDword(int offset, quint32 value);

    QByteArray bytes(int offset, int count) const;
    void setBytes(int offset, const QByteArray &data);

    bool operator==(const CloneImage &other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const CloneImage &other) const { return !(*this == other); }

private:
    static bool inRange(int offset) { return offset >= 0 && offset < kSize; }
    std::array<quint8, kSize> m_bytes;
};

// Copies one byte at a time in ascending offset order, so overlapping ranges
// behave exactly as the radio's own tools expect; nothing happens for count < 1.
void CopyImageBytes(CloneImage &image, int source, int destination, int count);

// How the 240 regular channels are split between the bands.
struct MemoryDivide {
    int vhf = 0;
    int uhf = 0;
};

MemoryDivide GetMemoryDivide(const CloneImage &image);
void SetMemoryDivide(CloneImage &image, int vhfCount, int uhfCount);

// True when the divide words describe a split the radio itself could hold:
// both counts in 1..239, summing to 240, and the last-VHF-record word agreeing.
bool IsValidMemoryDivide(const CloneImage &image);

// The band's regular channels, as its divide word holds them.
int RegularChannels(const CloneImage &image, Band band);
// The band's last channel: its regular channels, then the PMS channels.
int LastChannel(const CloneImage &image, Band band);

// Offset of a channel's 26-byte record (channel numbers 1..n+10 of the band).
// Performs no check: callers open channel windows only on a valid split.
int ChannelRecordOffset(const CloneImage &image, Band band, int channel);
