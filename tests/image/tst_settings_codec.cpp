/*
 * Checks that the settings, program keys, CW ID text, configuration flags and DTMF memories of a
 * clone image sit at fixed absolute bytes. Tables pair a byte with its accessors, and data
 * functions turn table entries into rows. checkWholeByte does the work for one-byte settings and
 * keys, while the texts and flags have tests of their own. The writing tests compare the whole
 * image with a fresh pattern patched by hand, so a change in a wrong place fails as well as a
 * wrong value.
 */
#include "image/dtmf_codec.h"
#include "image/radio_config.h"
#include "image/settings_codec.h"

#include <QtTest>

#include <functional>

namespace {
struct RadioSettingCase {
    const char *name;
    int byte;
    int (*get)(const CloneImage &);
    void (*set)(CloneImage &, int);
};

const RadioSettingCase kRadioSettings[] = {
    {"APO", 385, GetApo, SetApo},
    {"Beep", 388, GetBeep, SetBeep},
    {"CW ID", 389, GetCwIdSend, SetCwIdSend},
    {"Dimmer", 391, GetDimmer, SetDimmer},
    {"Display Mode", 395, GetDisplayMode, SetDisplayMode},
    {"DTMF Delay", 396, GetDtmfDelay, SetDtmfDelay},
    {"DTMF Speed", 397, GetDtmfSpeed, SetDtmfSpeed},
    {"Lock Mode", 399, GetLockMode, SetLockMode},
    {"Tx Lock Mode", 400, GetTxLockMode, SetTxLockMode},
    {"Mic Select", 401, GetMicSelect, SetMicSelect},
    {"Mute Mode select", 402, GetMuteMode, SetMuteMode},
    {"Speaker Control", 412, GetSpeakerControl, SetSpeakerControl},
    {"T.O.T Time", 415, GetTotTime, SetTotTime},
    {"VFO Tracking", 417, GetVfoTracking, SetVfoTracking},
    {"AM Control", 418, GetAmControl, SetAmControl},
};

// A setting kept once per band; in kBandSettings the UHF byte lies 64 after the VHF one.
struct BandSettingCase {
    const char *name;
    int vhfByte;
    int uhfByte;
    int (*get)(const CloneImage &, Band);
    void (*set)(CloneImage &, Band, int);
};

const BandSettingCase kBandSettings[] = {
    {"ARS", 386, 450, GetArs, SetArs},
    {"DCS Reverse", 394, 458, GetDcsReverse, SetDcsReverse},
    {"RF SQL", 408, 472, GetRfSql, SetRfSql},
    {"Scan Mode", 409, 473, GetScanMode, SetScanMode},
    {"Tx Narrow", 416, 480, GetTxNarrow, SetTxNarrow},
};

struct FlagCase {
    const char *name;
    int byte;
    // The getter returns these bits shifted down to bit 0. Two flags may share a byte, as 0x07 and
    // 0x08 do in byte 36.
    quint8 mask;
    int (*get)(const CloneImage &);
};

const FlagCase kFlags[] = {
    {"800 MHz range flag", 34, 0x01, Get800MHzRangeFlag},
    {"VHF band-plan code", 36, 0x07, GetVhfBandPlan},
    {"VHF ARS variant flag", 36, 0x08, GetVhfArsVariant},
    {"VHF wide-receive flag", 37, 0x04, GetVhfWideReceive},
    {"UHF band-plan code", 38, 0x07, GetUhfBandPlan},
    {"UHF ARS variant flag", 38, 0x08, GetUhfArsVariant},
    {"UHF wide-receive flag", 39, 0x04, GetUhfWideReceive},
    {"cellular-block variant flag", 39, 0x01, GetCellularVariant},
    {"cellular-block code", 45, 0xFF, GetCellularCode},
};

CloneImage patternImage() {
    CloneImage image;
    for (int i = 0; i < CloneImage::kSize; ++i)
        image.setByte(i, quint8(i * 151 + 7));
    return image;
}

// Reads every byte value at `byte` back unchanged through `get`, and writes
// every value through `set` into that byte alone.
void checkWholeByte(int byte, const std::function<int(const CloneImage &)> &get,
                    const std::function<void(CloneImage &, int)> &set) {
    // Built once and copied for each value, so no value sees what an earlier one left behind.
    const CloneImage pattern = patternImage();
    for (int value = 0; value < 256; ++value) {
        CloneImage image = pattern;
        set(image, value);
        CloneImage expected = pattern;
        expected.setByte(byte, quint8(value));
        QVERIFY2(image == expected, qPrintable(QString::number(value)));
        QCOMPARE(get(image), value);
    }
}
}  // namespace

class TestSettingsCodec : public QObject {
    Q_OBJECT
private slots:
    void radioSettings_data();
    void radioSettings();
    void bandSettings_data();
    void bandSettings();
    void programKeys();
    void cwIdReading_data();
    void cwIdReading();
    void cwIdWriting_data();
    void cwIdWriting();
    void configFlags_data();
    void configFlags();
    void dtmfReading_data();
    void dtmfReading();
    void dtmfWriting_data();
    void dtmfWriting();
};

void TestSettingsCodec::radioSettings_data() {
    QTest::addColumn<int>("setting");
    for (int i = 0; i < int(std::size(kRadioSettings)); ++i)
        QTest::newRow(kRadioSettings[i].name) << i;
}

void TestSettingsCodec::radioSettings() {
    QFETCH(int, setting);
    const RadioSettingCase &c = kRadioSettings[setting];
    checkWholeByte(c.byte, c.get, c.set);
}

void TestSettingsCodec::bandSettings_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("uhf");
    for (int i = 0; i < int(std::size(kBandSettings)); ++i) {
        QTest::addRow("%s VHF", kBandSettings[i].name) << i << false;
        QTest::addRow("%s UHF", kBandSettings[i].name) << i << true;
    }
}

void TestSettingsCodec::bandSettings() {
    QFETCH(int, setting);
    QFETCH(bool, uhf);
    const BandSettingCase &c = kBandSettings[setting];
    const Band band = uhf ? Band::Uhf : Band::Vhf;
    // The lambdas bind the band to give the shape that checkWholeByte expects. Capturing by
    // reference is enough, as they are called only before it returns.
    checkWholeByte(
        uhf ? c.uhfByte : c.vhfByte, [&](const CloneImage &image) { return c.get(image, band); },
        [&](CloneImage &image, int value) { c.set(image, band, value); });
}

void TestSettingsCodec::programKeys() {
    for (int key = 0; key < kProgramKeys; ++key) {
        checkWholeByte(
            404 + key, [&](const CloneImage &image) { return GetProgramKey(image, key); },
            [&](CloneImage &image, int value) { SetProgramKey(image, key, value); });
    }
    CloneImage image = patternImage();
    // Keys run from 0 to 3 at bytes 404 to 407. Key 4 would land on 408, the VHF RF SQL byte, and
    // key -1 on 403, so the setter must ignore both and leave the image equal to a fresh pattern.
    SetProgramKey(image, 4, 9);
    SetProgramKey(image, -1, 9);
    QVERIFY(image == patternImage());
}

// The text ends at the first byte outside 0x30 to 0x5A, at 0x40 (the at sign) or after six bytes.
// Punctuation between the digits and letters counts as text: 31 3A 3F 20 reads as 1:? and ends at
// the space.
void TestSettingsCodec::cwIdReading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ends at a zero byte") << QByteArray::fromHex("4a4131000000") << "JA1";
    QTest::newRow("ends at the at sign") << QByteArray::fromHex("4a4041424344") << "J";
    // The pattern byte after the field, at 358, is 358 * 151 + 7 = 54065, or 0x31 in its low byte,
    // a readable 1. Reading past six bytes would give ABCDEF1.
    QTest::newRow("all six") << QByteArray::fromHex("414243444546") << "ABCDEF";
    QTest::newRow("punctuation between 9 and A") << QByteArray::fromHex("313a3f202020") << "1:?";
    QTest::newRow("ends at a space") << QByteArray::fromHex("413042205a5a") << "A0B";
    QTest::newRow("ends above Z") << QByteArray::fromHex("5a5b41414141") << "Z";
    QTest::newRow("ends below 0") << QByteArray::fromHex("2f4141414141") << "";
}

void TestSettingsCodec::cwIdReading() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    CloneImage image = patternImage();
    image.setBytes(352, bytes);
    QCOMPARE(GetCwIdText(image), text);
}

// Writing fills all six bytes, padding with spaces; as a space ends the reading, the padding does
// not come back. Text beyond six characters is dropped, so byte 358 stays as it was.
void TestSettingsCodec::cwIdWriting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("two letters") << "AB" << QByteArray::fromHex("414220202020") << "AB";
    QTest::newRow("empty") << "" << QByteArray::fromHex("202020202020") << "";
    QTest::newRow("six") << "JA1XYZ" << QByteArray("JA1XYZ") << "JA1XYZ";
    QTest::newRow("seven keeps six") << "JA1XYZQ" << QByteArray("JA1XYZ") << "JA1XYZ";
}

void TestSettingsCodec::cwIdWriting() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    CloneImage image = patternImage();
    SetCwIdText(image, text);
    CloneImage expected = patternImage();
    expected.setBytes(352, bytes);
    QVERIFY(image == expected);
    QCOMPARE(GetCwIdText(image), readBack);
}

void TestSettingsCodec::configFlags_data() {
    QTest::addColumn<int>("flag");
    for (int i = 0; i < int(std::size(kFlags)); ++i)
        QTest::newRow(kFlags[i].name) << i;
}

// Every value of the flag's byte, with every other byte set to its pattern.
void TestSettingsCodec::configFlags() {
    QFETCH(int, flag);
    const FlagCase &c = kFlags[flag];
    int shift = 0;
    while (!(c.mask & (1 << shift)))
        ++shift;
    CloneImage image = patternImage();
    for (int value = 0; value < 256; ++value) {
        // Only this byte changes between rounds, so the image needs no rebuilding. For mask 0x08,
        // value 0x0D gives 1: 0x0D & 0x08 is 8, shifted down by 3.
        image.setByte(c.byte, quint8(value));
        QCOMPARE(c.get(image), (value & c.mask) >> shift);
    }
}

// A memory is 16 bytes with one digit per byte, 0 to 15 read as 0 to F. The first byte above 15
// ends the text; sixteen digits fill the memory and need no end mark.
void TestSettingsCodec::dtmfReading_data() {
    QTest::addColumn<int>("memory");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits and letters")
        << 0 << QByteArray::fromHex("0102030a0e0fffffffffffffffffffff") << "123AEF";
    QTest::newRow("empty") << 15 << QByteArray(16, '\xff') << "";
    QTest::newRow("first byte 16") << 3 << QByteArray::fromHex("10010203") << "";
    QTest::newRow("sixteen digits")
        << 7 << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f") << "0123456789ABCDEF";
    // 0x80 is negative as a signed char, so it would pass a plain test for below 16; it must end
    // the text like any other large byte.
    QTest::newRow("ends at 0x80") << 1 << QByteArray::fromHex("0f0f80010101") << "FF";
}

void TestSettingsCodec::dtmfReading() {
    QFETCH(int, memory);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    CloneImage image = patternImage();
    // Memories follow one another from 7584: memory 3 starts at 7632.
    image.setBytes(7584 + 16 * memory, bytes);
    QCOMPARE(GetDtmfMemory(image, memory), text);
}

// Digits are taken in either case and stored as values, and the unused rest is filled with 0xFF,
// which ends the reading. 12ab becomes 01 02 0A 0B and twelve bytes of 0xFF.
void TestSettingsCodec::dtmfWriting_data() {
    QTest::addColumn<int>("memory");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("lower case") << 0 << "12ab"
                                << QByteArray::fromHex("01020a0bffffffffffffffffffffffff")
                                << "12AB";
    QTest::newRow("empty, last memory") << 15 << "" << QByteArray(16, '\xff') << "";
    QTest::newRow("sixteen") << 4 << "FEDCBA9876543210"
                             << QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100")
                             << "FEDCBA9876543210";
    // The 1 after sixteen zeros is dropped; writing it would change the first byte of memory 6.
    QTest::newRow("seventeenth dropped")
        << 5 << "00000000000000001" << QByteArray(16, '\0') << "0000000000000000";
    // The asterisk ends the text rather than being skipped, so 3 and 4 are not stored.
    QTest::newRow("ends at a non-digit")
        << 9 << "12*34" << QByteArray::fromHex("0102ffffffffffffffffffffffffffff") << "12";
}

void TestSettingsCodec::dtmfWriting() {
    QFETCH(int, memory);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    CloneImage image = patternImage();
    SetDtmfMemory(image, text, memory);
    CloneImage expected = patternImage();
    expected.setBytes(7584 + 16 * memory, bytes);
    QVERIFY(image == expected);
    QCOMPARE(GetDtmfMemory(image, memory), readBack);
}

QTEST_GUILESS_MAIN(TestSettingsCodec)
#include "tst_settings_codec.moc"
