/*
 * Checks which frequencies a radio image allows: the limits of both bands, the 800 MHz range and
 * the spans excluded from it. Each test row writes the deciding bytes straight into a fresh
 * CloneImage with setByte, calls the rule and compares the result in hertz. The byte numbers and
 * bit masks are thus stated here a second time, and a change of the image layout has to be made in
 * both places. Bits that should not matter are mostly set, so a rule that reads too many of them
 * fails.
 */
#include "freq/band_rules.h"

#include <QtTest>

namespace {
constexpr qint64 kHz(qint64 value) {
    return value * 1000;
}

constexpr qint64 MHz(qint64 value) {
    return value * 1000000;
}
}  // namespace

class TestBandRules : public QObject {
    Q_OBJECT
private slots:
    void limits_data();
    void limits();
    void range800_data();
    void range800();
    void excluded_data();
    void excluded();
};

void TestBandRules::limits_data() {
    QTest::addColumn<bool>("uhf");
    QTest::addColumn<int>("plan");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    // Indexed by the plan code, as lower and upper limit in MHz. The code has three bits, hence
    // eight entries for each band.
    const qint64 vhf[8][2] = {{50, 230},  {50, 230},  {144, 146}, {144, 148},
                              {144, 146}, {144, 146}, {144, 148}, {144, 146}};
    const qint64 uhf[8][2] = {{320, 480}, {320, 480}, {432, 438}, {430, 450},
                              {430, 440}, {430, 440}, {430, 450}, {430, 440}};
    for (int plan = 0; plan < 8; ++plan) {
        QTest::addRow("VHF plan %d", plan)
            << false << plan << false << MHz(vhf[plan][0]) << MHz(vhf[plan][1]);
        QTest::addRow("UHF plan %d", plan)
            << true << plan << false << MHz(uhf[plan][0]) << MHz(uhf[plan][1]);
    }
    // The wide flag outranks the plan. It does not only widen: plan 0 allows VHF from 50 to 230
    // MHz, and with the flag just 108 to 180.
    for (int plan : {0, 2, 6}) {
        QTest::addRow("VHF wide, plan %d", plan) << false << plan << true << MHz(108) << MHz(180);
        QTest::addRow("UHF wide, plan %d", plan) << true << plan << true << MHz(320) << MHz(480);
    }
}

// The neighbouring bits of the flag bytes are all set, and the other band's
// plan code differs, so each band reads only its own bits.
void TestBandRules::limits() {
    QFETCH(bool, uhf);
    QFETCH(int, plan);
    QFETCH(bool, wide);
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    CloneImage image;
    // 7 - plan flips all three bits, so the two codes never agree: plan 2 (binary 010) is set
    // against 5 (101).
    const int otherPlan = 7 - plan;
    // Byte 36 holds the VHF plan and byte 38 the UHF plan, in the low three bits. 0xF8 fills the
    // other five: plan 6 is written as 0xFE.
    image.setByte(36, quint8(0xF8 | (uhf ? otherPlan : plan)));
    image.setByte(38, quint8(0xF8 | (uhf ? plan : otherPlan)));
    // 0xFF and 0xFB differ only in bit 0x04, the wide flag: byte 37 for VHF, byte 39 for UHF.
    image.setByte(uhf ? 39 : 37, wide ? 0xFF : 0xFB);
    // The other band's flag gets the opposite state, so reading the wrong byte gives the wrong
    // limits.
    image.setByte(uhf ? 37 : 39, wide ? 0x00 : 0xFF);
    const FrequencyLimits limits = uhf ? GetUhfLimits(image) : GetVhfLimits(image);
    QCOMPARE(limits.lower, lower);
    QCOMPARE(limits.upper, upper);
}

// Only bit 0 of byte 34 counts: 0xFE leaves the range off although the seven other bits are set.
// When it is off, both limits are 0.
void TestBandRules::range800_data() {
    QTest::addColumn<int>("byte34");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    QTest::newRow("flag set") << 0x01 << true << MHz(810) << MHz(1000);
    QTest::newRow("flag set among others") << 0xFF << true << MHz(810) << MHz(1000);
    QTest::newRow("flag clear") << 0x00 << false << qint64(0) << qint64(0);
    QTest::newRow("flag clear among others") << 0xFE << false << qint64(0) << qint64(0);
}

void TestBandRules::range800() {
    QFETCH(int, byte34);
    QFETCH(bool, enabled);
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    CloneImage image;
    image.setByte(34, quint8(byte34));
    const Range800 range = Get800Limits(image);
    QCOMPARE(range.enabled, enabled);
    QCOMPARE(range.lower, lower);
    // This upper limit is itself outside the range, unlike its name in FrequencyLimits suggests
    // nothing about; the expected 1000 MHz is the first frequency no longer included.
    QCOMPARE(range.upperExclusive, upper);
}

void TestBandRules::excluded_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("variant");
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<bool>("excluded");
    // Takes the code for byte 45, the variant for bit 0 of byte 39, the frequency in hertz and
    // whether it is excluded.
    const auto row = [](const char *name, int code, int variant, qint64 f, bool excluded) {
        QTest::newRow(name) << code << variant << f << excluded;
    };
    // Both ends of an excluded span are allowed themselves. Between 823 and 850 MHz the exclusion
    // starts a single hertz above the lower end.
    row("823 allowed", 2, 0, MHz(823), false);
    row("823 plus 1 Hz excluded", 2, 0, MHz(823) + 1, true);
    row("849.995 excluded", 2, 0, kHz(849995), true);
    row("850 allowed", 2, 0, MHz(850), false);
    // Variant 1 has spans of its own: 868 to 895 here, where variant 0 has 823 to 850.
    row("868 allowed", 2, 1, MHz(868), false);
    row("868.005 excluded", 2, 1, kHz(868005), true);
    row("894.995 excluded", 2, 1, kHz(894995), true);
    row("895 allowed", 2, 1, MHz(895), false);
    // The same 914.005 MHz is excluded under variant 1 below, so this row fails if the variant is
    // ignored.
    row("variant 0: 914.005 allowed", 2, 0, kHz(914005), false);
    row("variant 0: 941 allowed", 2, 0, MHz(941), false);
    row("variant 0: 941.005 excluded", 2, 0, kHz(941005), true);
    row("variant 0: 966.995 excluded", 2, 0, kHz(966995), true);
    row("variant 0: 967 allowed", 2, 0, MHz(967), false);
    row("variant 0: 986 allowed", 2, 0, MHz(986), false);
    row("variant 0: 986.005 excluded", 2, 0, kHz(986005), true);
    row("variant 0: 999.995 excluded", 2, 0, kHz(999995), true);
    row("variant 1: 914 allowed", 2, 1, MHz(914), false);
    row("variant 1: 914.005 excluded", 2, 1, kHz(914005), true);
    row("variant 1: 939.995 excluded", 2, 1, kHz(939995), true);
    row("variant 1: 940 allowed", 2, 1, MHz(940), false);
    // 945 and 959 MHz lie between the spans 914 to 940 and 959 to 985 of variant 1; under variant
    // 0, 945 would be excluded.
    row("variant 1: 945 allowed", 2, 1, MHz(945), false);
    row("variant 1: 959 allowed", 2, 1, MHz(959), false);
    row("variant 1: 959.005 excluded", 2, 1, kHz(959005), true);
    row("variant 1: 984.995 excluded", 2, 1, kHz(984995), true);
    row("variant 1: 985 allowed", 2, 1, MHz(985), false);
    row("variant 1: 999.995 allowed", 2, 1, kHz(999995), false);
    // Only code 2 excludes anything. The whole byte is compared: 0x82 has the same low bits as 2
    // and still excludes nothing.
    row("code 0 excludes nothing", 0, 0, MHz(830), false);
    row("code 3 excludes nothing", 3, 1, MHz(930), false);
    row("code 0x82 excludes nothing", 0x82, 0, MHz(830), false);
}

void TestBandRules::excluded() {
    QFETCH(int, code);
    QFETCH(int, variant);
    QFETCH(qint64, frequency);
    QFETCH(bool, excluded);
    CloneImage image;
    image.setByte(45, quint8(code));
    // Byte 39 also holds the UHF wide flag used in limits(). It is set here along with the other
    // bits, and only bit 0 carries the variant.
    image.setByte(39, quint8(0xFE | variant));
    QCOMPARE(IsExcludedUhf(image, frequency), excluded);
    // The VHF rule takes no image and must answer no for these frequencies, whatever the UHF rule
    // says.
    QVERIFY(!IsExcludedVhf(frequency));
}

QTEST_GUILESS_MAIN(TestBandRules)
#include "tst_band_rules.moc"
