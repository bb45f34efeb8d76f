/*
 * Checks the automatic repeater shift, the choice of AM reception and the rules for offsets. For
 * the shift, arsImage() builds an image with a given plan and variant, and ApplyVhfArs or
 * ApplyUhfArs turns a frequency and the present shift into the new one. The expected shift comes
 * from the table kRanges through expectedShift(), tried at the edges of each range, while
 * arsCases() uses values written by hand and so does not depend on that table. A frequency outside
 * the selected ranges must leave the present shift alone.
 */
#include "freq/am_rule.h"
#include "freq/repeater_shift.h"
#include "image/settings_codec.h"

#include <QtTest>

namespace {
constexpr OffsetDirectionCode kPlus = OffsetDirectionCode::Plus;
constexpr OffsetDirectionCode kMinus = OffsetDirectionCode::Minus;
constexpr OffsetDirectionCode kSplit = OffsetDirectionCode::Split;

// The automatic-shift ranges written out apart from the code under test, with
// their brackets; an empty plan list means the variant ranges.
struct ArsRange {
    bool uhf;
    // Plan codes that share this range. One row thus stands for several plans, and a plan may have
    // several rows.
    QList<int> plans;
    // '[' and ']' include the end point, '(' and ')' leave it out, as in the usual notation for
    // intervals.
    char open;
    qint64 lowerKHz;
    qint64 upperKHz;
    char close;
    OffsetDirectionCode direction;
    // In hertz, unlike the two limits, which are in kHz.
    qint64 offset;

    bool contains(qint64 f) const {
        const qint64 lower = lowerKHz * 1000;
        const qint64 upper = upperKHz * 1000;
        // The limits are compared in hertz, so an open end excludes just the one value: for
        // (145300, 145450) the first frequency inside is 145.300001 MHz.
        return (open == '[' ? f >= lower : f > lower) && (close == ']' ? f <= upper : f < upper);
    }
};

// Ranges of one set do not overlap, so their order does not matter, but the brackets decide where
// two of them meet. 147.000 MHz is minus in plan 3, whose lower range is closed there, and plus in
// plan 6. In UHF plan 6, 445.000 and 446.000 MHz belong to no range.
const QList<ArsRange> kRanges = {
    {false, {}, '(', 145300, 145450, ')', kMinus, 600000},
    {false, {}, '[', 145600, 145800, ']', kMinus, 600000},
    {false, {2, 4, 5}, '[', 145600, 145800, ']', kMinus, 600000},
    {false, {3}, '(', 146600, 147000, ']', kMinus, 600000},
    {false, {3}, '(', 147000, 147400, ')', kPlus, 600000},
    {false, {6}, '[', 145100, 145500, ')', kMinus, 600000},
    {false, {6}, '[', 146000, 146400, ')', kPlus, 600000},
    {false, {6}, '[', 146600, 147000, ')', kMinus, 600000},
    {false, {6}, '[', 147000, 147400, ')', kPlus, 600000},
    {false, {6}, '[', 147600, 148000, ')', kMinus, 600000},
    {true, {}, '(', 431600, 432000, ')', kMinus, 1600000},
    {true, {2, 5}, '[', 433000, 433400, ')', kPlus, 1600000},
    {true, {2, 5}, '[', 434600, 435000, ')', kMinus, 1600000},
    {true, {3}, '(', 438000, 438750, ')', kMinus, 5000000},
    {true, {3}, '(', 439250, 440000, ')', kMinus, 5000000},
    {true, {4}, '[', 438200, 439450, ')', kMinus, 7600000},
    {true, {6}, '[', 440025, 445000, ')', kPlus, 5000000},
    {true, {6}, '(', 445000, 446000, ')', kMinus, 5000000},
    {true, {6}, '(', 446000, 450000, ')', kMinus, 5000000},
    {true, {7}, '[', 439000, 440000, ')', kMinus, 5000000},
};

// What the shift must be at f: the range of the selected set holding it, if any.
RepeaterShift expectedShift(bool uhf, bool variant, int plan, qint64 f, RepeaterShift current) {
    for (const ArsRange &range : kRanges) {
        // The variant replaces the plan's ranges and does not add to them: with it only the rows
        // without plans count, whatever the plan code says.
        const bool selected = variant ? range.plans.isEmpty() : range.plans.contains(plan);
        if (range.uhf == uhf && selected && range.contains(f))
            return {range.direction, range.offset};
    }
    // Outside the ranges both direction and offset stay as they were; the shift is not reset to
    // simplex.
    return current;
}

// ARS on for both bands, the variant flag and plan code in the band's byte,
// every other bit of that byte set so that only the right bits count.
CloneImage arsImage(bool uhf, bool variant, int plan, int arsSetting = 1) {
    CloneImage image;
    // Both bands get the same setting, so these tests do not tell one band's ARS switch from the
    // other's.
    SetArs(image, Band::Vhf, arsSetting);
    SetArs(image, Band::Uhf, arsSetting);
    // Bits 0 to 2 hold the plan and bit 3 the variant flag, in byte 38 for UHF and 36 for VHF. UHF
    // plan 4 without the variant gives 0xF4.
    image.setByte(uhf ? 38 : 36, quint8(0xF0 | (variant ? 0x08 : 0) | plan));
    // The other band gets the complement of the plan and the variant flag set. For UHF plan 4 byte
    // 36 becomes 0x0B, so a function reading the wrong byte picks other ranges.
    image.setByte(uhf ? 36 : 38, quint8(0x08 | (7 - plan)));
    return image;
}

// Neither the split direction nor 1.23 MHz occurs in kRanges, so a shift left alone cannot be
// mistaken for one that was applied.
const RepeaterShift kSplitBefore{kSplit, 1230000};
}  // namespace

class TestRepeaterShift : public QObject {
    Q_OBJECT
private slots:
    void arsRangeBrackets_data();
    void arsRangeBrackets();
    void arsCases_data();
    void arsCases();
    void amReceive_data();
    void amReceive();
    void offsets_data();
    void offsets();
};

void TestRepeaterShift::arsRangeBrackets_data() {
    QTest::addColumn<bool>("uhf");
    QTest::addColumn<bool>("variant");
    QTest::addColumn<int>("plan");
    QTest::addColumn<qint64>("frequency");
    for (const ArsRange &range : kRanges) {
        // Variant rows carry plan code 6, which has ranges of its own in both bands. At 145.299999
        // MHz plan 6 would give minus, but the variant gives nothing, so a lookup by plan shows
        // up.
        const QList<int> plans = range.plans.isEmpty() ? QList<int>{6} : range.plans;
        for (int plan : plans) {
            const qint64 lower = range.lowerKHz * 1000;
            const qint64 upper = range.upperKHz * 1000;
            // Names the band, the set and the range in kHz with its brackets, so a failed row
            // points to its line in the table. The conversion to Latin-1 gives the char pointer
            // that %s needs.
            const QByteArray name =
                QStringLiteral("%1 %2 %3%4, %5%6")
                    .arg(range.uhf ? "UHF" : "VHF")
                    .arg(range.plans.isEmpty() ? QStringLiteral("variant")
                                               : QStringLiteral("plan %1").arg(plan))
                    .arg(QChar(range.open))
                    .arg(range.lowerKHz)
                    .arg(range.upperKHz)
                    .arg(QChar(range.close))
                    .toLatin1();
            // The end point and one hertz on either side are enough to tell an open end from a
            // closed one.
            const std::pair<const char *, qint64> points[] = {
                {"lower - 1 Hz", lower - 1}, {"lower", lower}, {"lower + 1 Hz", lower + 1},
                {"upper - 1 Hz", upper - 1}, {"upper", upper}, {"upper + 1 Hz", upper + 1},
            };
            for (const auto &[where, f] : points) {
                QTest::addRow("%s at %s", name.constData(), where)
                    << range.uhf << range.plans.isEmpty() << plan << f;
            }
        }
    }
}

// Both end points and their neighbours of every range; where a point lies in
// a neighbouring range of the same set, that range must win.
void TestRepeaterShift::arsRangeBrackets() {
    QFETCH(bool, uhf);
    QFETCH(bool, variant);
    QFETCH(int, plan);
    QFETCH(qint64, frequency);
    const CloneImage image = arsImage(uhf, variant, plan);
    const RepeaterShift shift = uhf ? ApplyUhfArs(image, frequency, kSplitBefore)
                                    : ApplyVhfArs(image, frequency, kSplitBefore);
    // The expected value is looked up afresh and not taken from the range that produced the row.
    // One hertz below 147.000 MHz plan 6 is minus, and at 147.000 the next range makes it plus.
    const RepeaterShift expected = expectedShift(uhf, variant, plan, frequency, kSplitBefore);
    QCOMPARE(shift.direction, expected.direction);
    QCOMPARE(shift.offset, expected.offset);
}

void TestRepeaterShift::arsCases_data() {
    QTest::addColumn<bool>("uhf");
    QTest::addColumn<bool>("variant");
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("arsSetting");
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<OffsetDirectionCode>("direction");
    QTest::addColumn<qint64>("offset");
    // Together with kSplit this is the expected result wherever no shift applies.
    const qint64 before = kSplitBefore.offset;
    QTest::newRow("VHF plan 6 146.94 minus")
        << false << false << 6 << 1 << qint64(146940000) << kMinus << qint64(600000);
    QTest::newRow("VHF plan 6 147.00 plus")
        << false << false << 6 << 1 << qint64(147000000) << kPlus << qint64(600000);
    // The same frequency as in the row before, with the opposite direction: only the plan differs.
    QTest::newRow("VHF plan 3 147.00 minus")
        << false << false << 3 << 1 << qint64(147000000) << kMinus << qint64(600000);
    // The upper end of plan 6's last plus range is open, and the next range starts only at 147.600
    // MHz.
    QTest::newRow("VHF plan 6 147.40 none")
        << false << false << 6 << 1 << qint64(147400000) << kSplit << before;
    QTest::newRow("VHF ARS off") << false << false << 6 << 0 << qint64(146940000) << kSplit
                                 << before;
    // ARS is on only at setting 1; a test for "not zero" would fail here.
    QTest::newRow("VHF ARS setting 2 is off")
        << false << false << 6 << 2 << qint64(146940000) << kSplit << before;
    // 146.000 MHz starts a plus range in plan 6, but the variant has no range there.
    QTest::newRow("VHF variant hides plan 6")
        << false << true << 6 << 1 << qint64(146000000) << kSplit << before;
    // 145.700 MHz lies in a range of plans 2, 4 and 5 and of the variant, so it would be shifted
    // if one of these codes were mixed up with them.
    for (int plan : {0, 1, 7}) {
        QTest::addRow("VHF plan %d has no ranges", plan)
            << false << false << plan << 1 << qint64(145700000) << kSplit << before;
    }
    QTest::newRow("UHF plan 4 438.2 minus 7.6")
        << true << false << 4 << 1 << qint64(438200000) << kMinus << qint64(7600000);
    QTest::newRow("UHF plan 4 439.45 none")
        << true << false << 4 << 1 << qint64(439450000) << kSplit << before;
    QTest::newRow("UHF ARS off") << true << false << 4 << 0 << qint64(438200000) << kSplit
                                 << before;
    QTest::newRow("UHF variant hides plan 4")
        << true << true << 4 << 1 << qint64(438200000) << kSplit << before;
    // Plan 7 is not in this list, unlike for VHF, because it has a UHF range from 439 to 440 MHz.
    // 433.000 MHz is where a range of plans 2 and 5 begins.
    for (int plan : {0, 1}) {
        QTest::addRow("UHF plan %d has no ranges", plan)
            << true << false << plan << 1 << qint64(433000000) << kSplit << before;
    }
}

void TestRepeaterShift::arsCases() {
    QFETCH(bool, uhf);
    QFETCH(bool, variant);
    QFETCH(int, plan);
    QFETCH(int, arsSetting);
    QFETCH(qint64, frequency);
    QFETCH(OffsetDirectionCode, direction);
    QFETCH(qint64, offset);
    const CloneImage image = arsImage(uhf, variant, plan, arsSetting);
    const RepeaterShift shift = uhf ? ApplyUhfArs(image, frequency, kSplitBefore)
                                    : ApplyVhfArs(image, frequency, kSplitBefore);
    QCOMPARE(shift.direction, direction);
    QCOMPARE(shift.offset, offset);
}

// Control 0 is Inhibit, 1 is AM and 2 is Auto; current and am are the AM state before and after.
// The airband column depends on the frequency alone: 108 MHz belongs to it and 136 MHz does not.
void TestRepeaterShift::amReceive_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("am");
    QTest::addColumn<bool>("airband");
    QTest::newRow("Auto 118 on") << 2 << qint64(118000000) << 0 << 1 << true;
    QTest::newRow("Auto 108 on") << 2 << qint64(108000000) << 0 << 1 << true;
    QTest::newRow("Auto 135.9999 on") << 2 << qint64(135999999) << 0 << 1 << true;
    QTest::newRow("Auto 136 keeps off") << 2 << qint64(136000000) << 0 << 0 << false;
    // Auto switches AM on inside the airband but never off outside it, so a state of 1 stays 1.
    QTest::newRow("Auto 136 keeps on") << 2 << qint64(136000000) << 1 << 1 << false;
    QTest::newRow("Auto 107.995 keeps off") << 2 << qint64(107995000) << 0 << 0 << false;
    QTest::newRow("Auto 145 keeps on") << 2 << qint64(145000000) << 1 << 1 << false;
    QTest::newRow("AM 145 on") << 1 << qint64(145000000) << 0 << 1 << false;
    QTest::newRow("Inhibit 118 keeps off") << 0 << qint64(118000000) << 0 << 0 << true;
    // Inhibit stops the automatic change and does not force AM off.
    QTest::newRow("Inhibit 145 keeps on") << 0 << qint64(145000000) << 1 << 1 << false;
    // The unnamed code 3 behaves like Inhibit, not like Auto.
    QTest::newRow("code 3 118 keeps off") << 3 << qint64(118000000) << 0 << 0 << true;
}

void TestRepeaterShift::amReceive() {
    QFETCH(int, control);
    QFETCH(qint64, frequency);
    QFETCH(int, current);
    QFETCH(int, am);
    QFETCH(bool, airband);
    CloneImage image;
    SetAmControl(image, control);
    QCOMPARE(AmReceiveFor(image, frequency, current), am);
    QCOMPARE(IsAirband(frequency), airband);
}

// Offsets go down to a multiple of 50 kHz: 630 kHz is 12.6 steps and becomes 12, or 600 kHz. Half
// a step goes down as well, from 125 to 100 kHz.
void TestRepeaterShift::offsets_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("zero") << qint64(0) << true << qint64(0);
    QTest::newRow("0.63 MHz") << qint64(630000) << true << qint64(600000);
    QTest::newRow("1.23 MHz") << qint64(1230000) << true << qint64(1200000);
    QTest::newRow("125 kHz") << qint64(125000) << true << qint64(100000);
    // Less than one step gives 0, which is a valid offset.
    QTest::newRow("49.999 kHz") << qint64(49999) << true << qint64(0);
    QTest::newRow("99.95 MHz") << qint64(99950000) << true << qint64(99950000);
    // Valid offsets end exactly at 99.95 MHz. One hertz more is invalid, though rounding would
    // bring it back to the limit, so validity has to be asked of the unrounded value.
    QTest::newRow("99.95 MHz + 1 Hz") << qint64(99950001) << false << qint64(99950000);
    QTest::newRow("99.96 MHz") << qint64(99960000) << false << qint64(99950000);
    QTest::newRow("negative") << qint64(-1) << false << qint64(-1);
}

void TestRepeaterShift::offsets() {
    QFETCH(qint64, offset);
    QFETCH(bool, valid);
    QFETCH(qint64, rounded);
    QCOMPARE(IsValidOffset(offset), valid);
    // Rounding is checked for offsets that are too large too, but not for negative ones; the -1 in
    // the last row only fills the column.
    if (valid || offset > 0)
        QCOMPARE(RoundOffset(offset), rounded);
}

QTEST_GUILESS_MAIN(TestRepeaterShift)
#include "tst_repeater_shift.moc"
