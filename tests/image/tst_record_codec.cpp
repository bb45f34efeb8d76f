/*
 * Checks that the record accessors keep each field of a channel, VFO or Home record at fixed bytes
 * and bits and leave the rest of the clone image alone. Data functions feed rows to the test of
 * the same name; a row names its Target by pointer or by index in kTargets. A test typically
 * builds a patterned image, asks the Target for its RecordRef, runs a setter or WriteRecord,
 * compares the whole image with a copy patched by hand, and reads the value back. A channel's
 * place depends on the memory split held in the image, so the image must be ready before the
 * RecordRef is made.
 */
#include "image/record_codec.h"
#include "schema/record_fields.h"

#include <QtTest>

namespace {
// A channel (band and number under a split) or one of the VFO and Home records.
struct Target {
    const char *name;
    int base;  // where the record must start
    RecordKind kind;
    Band band;
    // Channels given to VHF; patternImage gives UHF the rest of 240. It moves the base of channel
    // records only, since VFO and Home references are made from the band alone.
    int vhfCount;
    int number;  // channel number; 0 for VFO and Home records

    RecordRef ref(const CloneImage &image) const {
        switch (kind) {
            case RecordKind::Channel:
                return ChannelRecord(image, band, number);
            case RecordKind::Vfo:
                return VfoRecord(band);
            case RecordKind::Home:
                break;
        }
        return HomeRecord(band);
    }
    bool channel() const { return kind == RecordKind::Channel; }
};

// A channel's base is 800 + 26 * (records before it), where a band has its count plus 10 records.
// UHF 1 of 100/140 comes after 110 VHF records: 800 + 26 * 110 = 3660. UHF PMS5H of 239/1 comes
// after 249 VHF and 10 UHF records: 800 + 26 * 259 = 7534. VFO and Home records start 32 bytes
// apart from 576. Tests below pick entries by index, so a new one belongs at the end.
const Target kTargets[] = {
    {"VHF 1 of 120/120", 800, RecordKind::Channel, Band::Vhf, 120, 1},
    {"VHF PMS5H of 100/140", 3634, RecordKind::Channel, Band::Vhf, 100, 110},
    {"UHF 1 of 100/140", 3660, RecordKind::Channel, Band::Uhf, 100, 1},
    {"UHF 1 of 1/239", 1086, RecordKind::Channel, Band::Uhf, 1, 1},
    {"UHF PMS5H of 239/1", 7534, RecordKind::Channel, Band::Uhf, 239, 11},
    {"VHF VFO", 576, RecordKind::Vfo, Band::Vhf, 120, 0},
    {"UHF VFO", 608, RecordKind::Vfo, Band::Uhf, 120, 0},
    {"VHF Home", 640, RecordKind::Home, Band::Vhf, 120, 0},
    {"UHF Home", 672, RecordKind::Home, Band::Uhf, 120, 0},
};

// A field of bits and its getter and setter.
struct BitFieldCase {
    const char *name;
    int byte;
    // Must be one unbroken run of bits: the test takes mask >> shift as the field's largest value
    // and counts up to it.
    quint8 mask;
    bool vhfOnly;
    bool channelOnly;
    int (*get)(const CloneImage &, const RecordRef &);
    void (*set)(CloneImage &, const RecordRef &, int);
};

// A coded field read and written as the number it is stored as.
template <typename Code, Code (*get)(const CloneImage &, const RecordRef &)>
int codeOf(const CloneImage &image, const RecordRef &record) {
    return int(get(image, record));
}

// The setter is a template argument, so each instantiation is an ordinary function that fits
// BitFieldCase::set with nothing captured.
template <typename Code, void (*set)(CloneImage &, const RecordRef &, Code)>
void setCode(CloneImage &image, const RecordRef &record, int code) {
    set(image, record, Code(code));
}

// Several fields share a byte: 12 holds the two steps in its halves, and 16 holds AM receive,
// packet speed and Tx power. That is why a setter has to keep the bits outside its mask.
const BitFieldCase kBitFields[] = {
    {"scan skip", 0, 0x20, false, true, GetScanSkip, SetScanSkip},
    {"tag display", 0, 0x02, false, true, GetTagDisplay, SetTagDisplay},
    {"Rx step", 12, 0x0F, false, false, codeOf<StepCode, GetRxStep>, setCode<StepCode, SetRxStep>},
    {"Tx step", 12, 0xF0, false, false, codeOf<StepCode, GetTxStep>, setCode<StepCode, SetTxStep>},
    {"tone mode", 13, 0x0F, false, false, codeOf<ToneModeCode, GetToneMode>,
     setCode<ToneModeCode, SetToneMode>},
    {"CTCSS", 14, 0xFF, false, false, GetCtcssIndex, SetCtcssIndex},
    {"DCS", 15, 0xFF, false, false, GetDcsIndex, SetDcsIndex},
    {"AM receive", 16, 0x80, true, false, GetAmReceive, SetAmReceive},
    {"packet speed", 16, 0x10, false, false, codeOf<PacketSpeedCode, GetPacketSpeed>,
     setCode<PacketSpeedCode, SetPacketSpeed>},
    {"Tx power", 16, 0x0F, false, false, codeOf<TxPowerCode, GetTxPower>,
     setCode<TxPowerCode, SetTxPower>},
};

// Every byte different from its neighbours, so a stray write shows.
CloneImage patternImage(const Target &target) {
    CloneImage image;
    for (int i = 0; i < CloneImage::kSize; ++i)
        image.setByte(i, quint8(i * 151 + 7));
    // Must follow the fill, which would overwrite the split, and must come before Target::ref,
    // which locates channels by it.
    SetMemoryDivide(image, target.vhfCount, 240 - target.vhfCount);
    return image;
}

// Position of the lowest set bit: 0xF0 gives 4, 0x20 gives 5. The mask must not be zero, as the
// loop ends only at a set bit.
int shiftOf(quint8 mask) {
    int shift = 0;
    while (!(mask & (1 << shift)))
        ++shift;
    return shift;
}
}  // namespace

// Lets a row carry a pointer to Target. The macro has to stand at global scope, outside the
// unnamed namespace, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(const Target *)

class TestRecordCodec : public QObject {
    Q_OBJECT
private slots:
    void bitFields_data();
    void bitFields();
    void channelStatus_data();
    void channelStatus();
    void offsetDirection_data();
    void offsetDirection();
    void frequencies_data();
    void frequencies();
    void repeaterOffset_data();
    void repeaterOffset();
    void tag_data();
    void tag();
    void bandOnlyBitsStayWithTheirBand();
    void wholeRecordRoundTrips_data();
    void wholeRecordRoundTrips();
    void uhfStoreSets800MHzFlagFromRx_data();
    void uhfStoreSets800MHzFlagFromRx();
};

void TestRecordCodec::bitFields_data() {
    QTest::addColumn<const Target *>("target");
    QTest::addColumn<int>("field");
    for (const Target &target : kTargets) {
        for (int field = 0; field < int(std::size(kBitFields)); ++field) {
            const BitFieldCase &bits = kBitFields[field];
            if ((!target.channel() && bits.channelOnly) ||
                (bits.vhfOnly && target.band != Band::Vhf))
                continue;
            QTest::addRow("%s, %s", target.name, bits.name) << &target << field;
        }
    }
}

// Every value of the field's byte reads back as its bits; every value
// written changes only the field's own bits, whatever the byte held.
void TestRecordCodec::bitFields() {
    QFETCH(const Target *, target);
    QFETCH(int, field);
    const BitFieldCase &bits = kBitFields[field];
    CloneImage image = patternImage(*target);
    const RecordRef record = target->ref(image);
    const auto get = [&](const CloneImage &img) { return bits.get(img, record); };
    const auto set = [&](CloneImage &img, int value) { bits.set(img, record, value); };
    const int shift = shiftOf(bits.mask);
    const int at = target->base + bits.byte;
    for (int old = 0; old < 256; ++old) {
        image.setByte(at, quint8(old));
        QCOMPARE(get(image), (old & bits.mask) >> shift);
        CloneImage expected = image;
        for (int value = 0; value <= bits.mask >> shift; ++value) {
            CloneImage written = image;
            set(written, value);
            // For Tx step with old 0x5A and value 3, the low half stays and the byte becomes 0x3A.
            expected.setByte(at, quint8((old & ~bits.mask) | (value << shift)));
            if (written != expected)
                QFAIL(qPrintable(QStringLiteral("byte %1, value %2").arg(old).arg(value)));
        }
        // Values wider than the field are cut to its width.
        CloneImage written = image;
        set(written, 0x101);
        // 0x101 has 1 in its lowest bit and its other set bit at bit 8, past the widest field, so
        // each mask keeps just 1.
        expected.setByte(at, quint8((old & ~bits.mask) | (1 << shift)));
        QVERIFY(written == expected);
        set(written, -1);
        // -1 has all bits set, so it fills the field whatever 0x101 left there; `written` needs no
        // reset.
        expected.setByte(at, quint8(old | bits.mask));
        QVERIFY(written == expected);
    }
}

// Bits 7 and 6 hold the status. With bit 7 clear the channel is Open (2) whatever bit 6 says; with
// it set, bit 6 tells Used (0) from Masked (1). A store rewrites both bits and keeps the lower
// six: 0xE3 set to Used is 0x23 | 0x80 = 0xA3.
void TestRecordCodec::channelStatus_data() {
    QTest::addColumn<int>("byte0");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("setTo");
    QTest::addColumn<int>("written");
    QTest::newRow("0x00 is Open") << 0x00 << 2 << 0 << 0x80;
    QTest::newRow("0x40 is Open") << 0x40 << 2 << 1 << 0xC0;
    QTest::newRow("0x80 is Used") << 0x80 << 0 << 2 << 0x00;
    QTest::newRow("0xC0 is Masked") << 0xC0 << 1 << 0 << 0x80;
    QTest::newRow("0xE3 set Used") << 0xE3 << 1 << 0 << 0xA3;
    QTest::newRow("0xE3 set Open") << 0xE3 << 1 << 2 << 0x23;
    QTest::newRow("0xE3 set Masked") << 0xE3 << 1 << 1 << 0xE3;
    // 7 is none of the three statuses and is stored like Open, with both top bits cleared: 0xFF
    // becomes 0x3F.
    QTest::newRow("0x3F set unknown clears") << 0xFF << 1 << 7 << 0x3F;
    QTest::newRow("0x7F low bits ignored") << 0x7F << 2 << 0 << 0xBF;
}

void TestRecordCodec::channelStatus() {
    QFETCH(int, byte0);
    QFETCH(int, status);
    QFETCH(int, setTo);
    QFETCH(int, written);
    const Target &target = kTargets[2];
    CloneImage image = patternImage(target);
    image.setByte(target.base, quint8(byte0));
    const RecordRef record = target.ref(image);
    QCOMPARE(GetChannelStatus(image, record), ChannelStatusCode(status));
    CloneImage expected = image;
    expected.setByte(target.base, quint8(written));
    SetChannelStatus(image, record, ChannelStatusCode(setTo));
    QVERIFY(image == expected);
}

// Split is bit 0 of byte 0; plus is 0x10 and minus 0x20 in byte 13. The codes are 0 none, 1 plus,
// 2 minus, 3 split.
void TestRecordCodec::offsetDirection_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("byte0");
    QTest::addColumn<int>("byte13");
    QTest::addColumn<int>("direction");
    const int channel = 0;
    const int vfo = 6;
    const int home = 7;
    // All bits but the three direction bits are set, which shows that the others do not count as a
    // direction.
    QTest::newRow("channel none") << channel << 0xFE << 0xCF << 0;
    QTest::newRow("channel plus") << channel << 0x00 << 0x10 << 1;
    QTest::newRow("channel minus over plus") << channel << 0x00 << 0x35 << 2;
    QTest::newRow("channel split over both") << channel << 0x01 << 0x35 << 3;
    QTest::newRow("home split") << home << 0x01 << 0x00 << 3;
    QTest::newRow("home minus over plus") << home << 0x00 << 0x30 << 2;
    QTest::newRow("vfo ignores split") << vfo << 0x01 << 0x00 << 0;
    QTest::newRow("vfo minus beside split") << vfo << 0x01 << 0x20 << 2;
    QTest::newRow("vfo plus") << vfo << 0xFF << 0x10 << 1;
}

// Reading follows the split, minus, plus order; every store leaves exactly
// one of the three bits set (or none) and the neighbouring bits alone.
void TestRecordCodec::offsetDirection() {
    QFETCH(int, target);
    QFETCH(int, byte0);
    QFETCH(int, byte13);
    QFETCH(int, direction);
    const Target &t = kTargets[target];
    CloneImage image = patternImage(t);
    image.setByte(t.base, quint8(byte0));
    image.setByte(t.base + 13, quint8(byte13));
    const RecordRef record = t.ref(image);
    QCOMPARE(GetOffsetDirection(image, record), OffsetDirectionCode(direction));

    // For each code, the split bit for byte 0 and the two bits for byte 13. Storing plus over 0x35
    // gives (0x35 & 0xCF) | 0x10 = 0x15, so the old minus bit is gone.
    const int expectedBits[4][2] = {{0, 0x00}, {0, 0x10}, {0, 0x20}, {1, 0x00}};
    for (int code = 0; code < 4; ++code) {
        CloneImage written = image;
        SetOffsetDirection(written, record, OffsetDirectionCode(code));
        CloneImage expected = image;
        expected.setByte(t.base, quint8((byte0 & 0xFE) | expectedBits[code][0]));
        expected.setByte(t.base + 13, quint8((byte13 & 0xCF) | expectedBits[code][1]));
        QVERIFY2(written == expected, qPrintable(QString::number(code)));
        // A store of split still sets bit 0 on a VFO, as the image comparison shows, but reading
        // ignores that bit there and gives 0.
        const bool splitShown = t.kind != RecordKind::Vfo;
        QCOMPARE(GetOffsetDirection(written, record),
                 OffsetDirectionCode(code == 3 && !splitShown ? 0 : code));
    }
}

// Frequencies are whole hertz in four bytes, lowest byte first: 145000000 is 0x08A48640, stored as
// 40 86 A4 08. Values outside 0 to 4294967295 are clamped to the nearer end.
void TestRecordCodec::frequencies_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("tx");
    QTest::addColumn<qint64>("hertz");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<qint64>("readBack");
    QTest::newRow("Rx 145 MHz, VHF channel")
        << 0 << false << qint64(145000000) << QByteArray::fromHex("4086a408") << qint64(145000000);
    QTest::newRow("Rx 433 MHz, UHF channel")
        << 2 << false << qint64(433000000) << QByteArray::fromHex("400ecf19") << qint64(433000000);
    QTest::newRow("Tx 1000 MHz, UHF Home")
        << 8 << true << qint64(1000000000) << QByteArray::fromHex("00ca9a3b") << qint64(1000000000);
    QTest::newRow("Tx largest, VHF VFO")
        << 5 << true << qint64(4294967295) << QByteArray::fromHex("ffffffff") << qint64(4294967295);
    // 4294967296 and 1 << 40 both have 32 zero low bits, so a store that merely cut them would
    // write 0 instead of the maximum.
    QTest::newRow("Rx too large clamps") << 4 << false << qint64(4294967296)
                                         << QByteArray::fromHex("ffffffff") << qint64(4294967295);
    QTest::newRow("Tx far too large clamps")
        << 1 << true << (qint64(1) << 40) << QByteArray::fromHex("ffffffff") << qint64(4294967295);
    QTest::newRow("Rx negative clamps")
        << 7 << false << qint64(-5) << QByteArray::fromHex("00000000") << qint64(0);
}

void TestRecordCodec::frequencies() {
    QFETCH(int, target);
    QFETCH(bool, tx);
    QFETCH(qint64, hertz);
    QFETCH(QByteArray, stored);
    QFETCH(qint64, readBack);
    const Target &t = kTargets[target];
    CloneImage image = patternImage(t);
    CloneImage expected = image;
    // Rx takes bytes 2 to 5 of the record and Tx bytes 6 to 9. The expected bytes come from the
    // row, so they do not depend on the setter.
    expected.setBytes(t.base + (tx ? 6 : 2), stored);
    const RecordRef record = t.ref(image);
    (tx ? SetTxFrequency : SetRxFrequency)(image, record, hertz);
    QVERIFY(image == expected);
    QCOMPARE((tx ? GetTxFrequency : GetRxFrequency)(image, record), readBack);
}

// Offsets are stored in units of 10 kHz as two bytes, lowest first: 600000 / 10000 = 60 = 0x003C
// gives 3C 00, and 99950000 gives 9995 = 0x270B, stored as 0B 27.
void TestRecordCodec::repeaterOffset_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<qint64>("hertz");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<qint64>("readBack");
    QTest::newRow("600 kHz") << 0 << qint64(600000) << QByteArray::fromHex("3c00")
                             << qint64(600000);
    QTest::newRow("5 MHz") << 3 << qint64(5000000) << QByteArray::fromHex("f401")
                           << qint64(5000000);
    // 605000 / 10000 is 60.5 and the fraction is dropped, so 600000 comes back.
    QTest::newRow("605 kHz loses its rest")
        << 2 << qint64(605000) << QByteArray::fromHex("3c00") << qint64(600000);
    QTest::newRow("99.95 MHz, VFO")
        << 6 << qint64(99950000) << QByteArray::fromHex("0b27") << qint64(99950000);
    QTest::newRow("too large clamps, Home")
        << 7 << qint64(1000000000) << QByteArray::fromHex("ffff") << qint64(655350000);
    QTest::newRow("negative clamps")
        << 1 << qint64(-10000) << QByteArray::fromHex("0000") << qint64(0);
}

void TestRecordCodec::repeaterOffset() {
    QFETCH(int, target);
    QFETCH(qint64, hertz);
    QFETCH(QByteArray, stored);
    QFETCH(qint64, readBack);
    const Target &t = kTargets[target];
    CloneImage image = patternImage(t);
    CloneImage expected = image;
    expected.setBytes(t.base + 10, stored);
    SetRepeaterOffset(image, t.ref(image), hertz);
    QVERIFY(image == expected);
    QCOMPARE(GetRepeaterOffset(image, t.ref(image)), readBack);
}

// Writing turns text to upper case, cuts it at six characters and pads it with spaces. Reading
// keeps the padding and stops at the first byte outside 0x20 to 0x5F, so 0x1F, 0x60 or 0xFF ends
// the tag there.
void TestRecordCodec::tag_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("lower case, padded") << "ab" << QByteArray::fromHex("414220202020") << "AB    ";
    QTest::newRow("six characters") << "[Z9^_]" << QByteArray("[Z9^_]") << "[Z9^_]";
    QTest::newRow("empty") << "" << QByteArray("      ") << "      ";
    QTest::newRow("longer text cut at six") << "abcdefgh" << QByteArray("ABCDEF") << "ABCDEF";
    QTest::newRow("first byte 0xFF") << QString() << QByteArray::fromHex("ff4142434445") << "";
    QTest::newRow("0x61 third cuts") << QString() << QByteArray::fromHex("414261434445") << "AB";
    QTest::newRow("0x1F cuts") << QString() << QByteArray::fromHex("41421f434445") << "AB";
    QTest::newRow("0x60 cuts") << QString() << QByteArray::fromHex("4142435f6045") << "ABC_";
}

// A null text stands for bytes put there by another source.
void TestRecordCodec::tag() {
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    const Target &t = kTargets[1];
    CloneImage image = patternImage(t);
    CloneImage expected = image;
    expected.setBytes(t.base + 18, stored);
    // Tested with isNull because the row with an empty text must still go through SetTag and store
    // six spaces.
    if (text.isNull()) {
        image = expected;
    } else {
        SetTag(image, t.ref(image), text);
        QVERIFY(image == expected);
    }
    QCOMPARE(GetTag(image, t.ref(image)), readBack);
}

// AM receive (bit 7) belongs to VHF records, the 800 MHz flag (bit 6) to UHF
// ones: neither band's store touches the other's bit.
void TestRecordCodec::bandOnlyBitsStayWithTheirBand() {
    for (const Target &t : kTargets) {
        CloneImage image = patternImage(t);
        // 0x80 sets the AM bit and clears the 800 MHz bit, on UHF too, so a UHF store that touched
        // bit 7 would show when the flag is 0.
        image.setByte(t.base + 16, 0x80);
        const CloneImage original = image;
        for (int flag : {1, 0}) {
            SetAmReceive(image, t.ref(image), flag);
            Set800MHzFlag(image, t.ref(image), flag);
            const int byte16 = image.byte(t.base + 16);
            if (t.band == Band::Vhf)
                QCOMPARE(byte16, flag ? 0x80 : 0x00);
            else
                QCOMPARE(byte16, flag ? 0xC0 : 0x80);
            QCOMPARE(GetAmReceive(image, t.ref(image)), t.band == Band::Vhf ? flag : 0);
            // Putting byte 16 back lets one comparison prove that no other byte moved, and readies
            // the image for the next flag.
            image.setByte(t.base + 16, 0x80);
            QVERIFY2(image == original, t.name);
        }
    }
}

void TestRecordCodec::wholeRecordRoundTrips_data() {
    QTest::addColumn<const Target *>("target");
    for (const Target &target : kTargets)
        QTest::newRow(target.name) << &target;
}

// Writing every field and reading them back gives the same values, and no
// byte outside the record's own fields changes: a channel owns byte 0, bytes
// 2..16 and its tag; a VFO or Home slot owns byte 0 bit 0 and bytes 2..16.
void TestRecordCodec::wholeRecordRoundTrips() {
    QFETCH(const Target *, target);
    CloneImage image = patternImage(*target);
    const CloneImage original = image;
    const RecordRef record = target->ref(image);
    RecordValues values;
    values.status = ChannelStatusCode::Masked;
    values.scanSkip = 1;
    values.tagDisplay = 1;
    values.tag = QStringLiteral("QX 24 ");
    // A VFO reads split back as none, so it gets Minus; the others get Split.
    values.offsetDirection =
        target->kind == RecordKind::Vfo ? OffsetDirectionCode::Minus : OffsetDirectionCode::Split;
    values.rxFrequency = 145012500;
    values.txFrequency = 439000000;
    values.repeaterOffset = 7600000;
    values.rxStep = StepCode::k12_5kHz;
    values.txStep = StepCode::k50kHz;
    values.toneMode = ToneModeCode::Dcs;
    values.ctcssIndex = 49;
    values.dcsIndex = 103;
    values.amReceive = target->band == Band::Vhf;
    values.packetSpeed = PacketSpeedCode::Bps9600;
    values.txPower = TxPowerCode::Mid1;
    WriteRecord(image, record, values);

    RecordValues expected = values;
    // Slots without these fields report fixed values: Used, zeros and an empty tag, even though
    // WriteRecord was given others.
    if (!target->channel()) {
        expected.status = ChannelStatusCode::Used;
        expected.scanSkip = expected.tagDisplay = 0;
        expected.tag.clear();
    }
    QVERIFY(ReadRecord(image, record) == expected);
    // A channel's bytes alone, as a clip carries them, read the same.
    if (target->channel())
        QVERIFY(ReadChannelBytes(image.bytes(target->base, 26), target->band) == expected);

    // A channel's tag ends at byte 23, so bytes 24 and 25 of the 26 must stay as they were, as
    // must bytes 1 and 17.
    const int end = target->channel() ? 24 : 17;
    for (int offset = 0; offset < CloneImage::kSize; ++offset) {
        const int inRecord = offset - target->base;
        if (inRecord == 0 || (inRecord >= 2 && inRecord < end && inRecord != 17))
            continue;
        QVERIFY2(image.byte(offset) == original.byte(offset), qPrintable(QString::number(offset)));
    }
    // The loop skipped byte 0; in a VFO or Home slot only its split bit may change.
    if (!target->channel())
        QCOMPARE(image.byte(target->base) & 0xFE, original.byte(target->base) & 0xFE);
}

// The flag is 1 from an Rx of exactly 800000000 Hz up. -1 stands for a VHF record, whose bit must
// keep its earlier value.
void TestRecordCodec::uhfStoreSets800MHzFlagFromRx_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<qint64>("rx");
    QTest::addColumn<int>("flag");
    QTest::newRow("UHF channel at 800.0000") << 2 << qint64(800000000) << 1;
    QTest::newRow("UHF channel at 799.9950") << 2 << qint64(799995000) << 0;
    QTest::newRow("UHF VFO at 850") << 6 << qint64(850000000) << 1;
    QTest::newRow("UHF Home at 433") << 8 << qint64(433000000) << 0;
    QTest::newRow("VHF channel never") << 0 << qint64(850000000) << -1;
}

void TestRecordCodec::uhfStoreSets800MHzFlagFromRx() {
    QFETCH(int, target);
    QFETCH(qint64, rx);
    QFETCH(int, flag);
    const Target &t = kTargets[target];
    // Starting from both states of the bit shows that the store sets it and also clears it, rather
    // than leaving a value that happened to match.
    for (const int before : {0x00, 0x40}) {
        CloneImage image = patternImage(t);
        image.setByte(t.base + 16, quint8(before));
        RecordValues values = ReadRecord(image, t.ref(image));
        values.rxFrequency = rx;
        WriteRecord(image, t.ref(image), values);
        QCOMPARE(image.byte(t.base + 16) & 0x40, flag < 0 ? before : flag * 0x40);
    }
}

QTEST_GUILESS_MAIN(TestRecordCodec)
#include "tst_record_codec.moc"
