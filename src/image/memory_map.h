#pragma once

// Where each region of the radio's memory lies in the clone image. Field
// positions inside a region stay beside the codec that reads them.
namespace MemoryMap {
// Read-only version bytes that select the frequency rules.
constexpr int k800MHzRangeByte = 34;
constexpr int kVhfPlanByte = 36;
constexpr int kVhfWideByte = 37;
constexpr int kUhfPlanByte = 38;
constexpr int kUhfWideByte = 39;
constexpr int kCellularCodeByte = 45;

// How the 240 regular channels are split between the bands.
constexpr int kDivideVhfCount = 256;
constexpr int kDivideVhfRecords = 258;
constexpr int kDivideUhfCount = 260;
constexpr int kDivideUhfRecords = 262;
constexpr int kDivideLastVhfRecord = 264;

constexpr int kCwIdText = 352;
constexpr int kVhfSettingsBlock = 384;
constexpr int kUhfSettingsBlock = 448;

// The VFO and Home slots, 32 bytes each; before an upload the VFO slots are
// also copied whole into the two pairs of copy slots.
constexpr int kRecordSlotSize = 32;
constexpr int kVhfVfoCopy1 = 512;
constexpr int kUhfVfoCopy1 = 544;
constexpr int kVhfVfo = 576;
constexpr int kUhfVfo = 608;
constexpr int kVhfHome = 640;
constexpr int kUhfHome = 672;
constexpr int kVhfVfoCopy2 = 704;
constexpr int kUhfVfoCopy2 = 736;

constexpr int kChannelArea = 800;
constexpr int kChannelRecordSize = 26;
constexpr int kChannelRecords = 260;
constexpr int kPmsChannels = 10;
constexpr int kRegularChannels = 240;

constexpr int kDtmfArea = 7584;
}  // namespace MemoryMap
