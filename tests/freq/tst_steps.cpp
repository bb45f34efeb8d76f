/*
 * Checks the tuning-step arithmetic against tables of frequencies in hertz and integer step codes.
 * A slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row;
 * columns are fetched by name and type, so both slots must change together. The tables lead from
 * the grid of a step, through rounding onto that grid and choosing a step that fits, to the steps
 * on offer.
 */
#include "freq/steps.h"

#include <QtTest>

namespace {
// Lets the tables read as megahertz plus a remainder in hertz: Hz(145, 12500) is 145012500, or
// 145.0125 MHz.
constexpr qint64 Hz(qint64 megahertz, qint64 hertz) {
    return megahertz * 1000000 + hertz;
}
}  // namespace

class TestSteps : public QObject {
    Q_OBJECT
private slots:
    void stepGrid_data();
    void stepGrid();
    void roundToStep_data();
    void roundToStep();
    void fitToStep_data();
    void fitToStep();
    void offeredSteps_data();
    void offeredSteps();
};

void TestSteps::stepGrid_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<qint64>("grid");
    const qint64 low = Hz(145, 0);
    QTest::newRow("5 kHz") << 0 << low << qint64(5000);
    QTest::newRow("10 kHz below 800") << 1 << low << qint64(5000);
    // The 10 kHz step changes its grid just past 800 MHz: at exactly 800000000 Hz the grid is
    // still 5000, one hertz higher it is 10000.
    QTest::newRow("10 kHz at 800") << 1 << Hz(800, 0) << qint64(5000);
    QTest::newRow("10 kHz above 800") << 1 << Hz(800, 1) << qint64(10000);
    QTest::newRow("12.5 kHz") << 2 << low << qint64(12500);
    QTest::newRow("15 kHz") << 3 << low << qint64(15000);
    QTest::newRow("20 kHz") << 4 << low << qint64(10000);
    QTest::newRow("25 kHz") << 5 << low << qint64(12500);
    QTest::newRow("50 kHz") << 6 << Hz(900, 0) << qint64(25000);
    // A code without a step yields grid 0, so a caller has to check for that before dividing by
    // it.
    QTest::newRow("code 7 has none") << 7 << low << qint64(0);
    QTest::newRow("code -1 has none") << -1 << low << qint64(0);
}

void TestSteps::stepGrid() {
    QFETCH(int, code);
    QFETCH(qint64, frequency);
    QFETCH(qint64, grid);
    QCOMPARE(StepGrid(StepCode(code), frequency), grid);
}

void TestSteps::roundToStep_data() {
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("rounded");
    const qint64 vhfLower = Hz(144, 0);
    QTest::newRow("10 kHz on 5 kHz grid") << Hz(145, 13000) << 1 << vhfLower << Hz(145, 10000);
    QTest::newRow("10 kHz above 800") << Hz(850, 13000) << 1 << Hz(810, 0) << Hz(850, 10000);
    QTest::newRow("10 kHz at 800 stays") << Hz(800, 0) << 1 << Hz(430, 0) << Hz(800, 0);
    QTest::newRow("10 kHz at 800.005") << Hz(800, 5000) << 1 << Hz(430, 0) << Hz(800, 0);
    // 430000000 / 15000 is 28666 and a remainder, which gives 429990000, below the limit; one grid
    // step more gives 430005000. The result can therefore lie above the input.
    QTest::newRow("15 kHz never below lower") << Hz(430, 0) << 3 << Hz(430, 0) << Hz(430, 5000);
    // The grid counts from 0 Hz, not from the lower limit: 28668 * 15000 is 430020000, while
    // counting from 430 MHz would give 430015000.
    QTest::newRow("15 kHz above lower") << Hz(430, 29000) << 3 << Hz(430, 0) << Hz(430, 20000);
    QTest::newRow("50 kHz on 25 kHz grid") << Hz(145, 37400) << 6 << vhfLower << Hz(145, 25000);
    QTest::newRow("12.5 kHz exact") << Hz(145, 12500) << 2 << vhfLower << Hz(145, 12500);
    QTest::newRow("25 kHz on 12.5 kHz grid") << Hz(145, 24999) << 5 << vhfLower << Hz(145, 12500);
    QTest::newRow("20 kHz on 10 kHz grid") << Hz(145, 19999) << 4 << vhfLower << Hz(145, 10000);
    QTest::newRow("5 kHz") << Hz(145, 4999) << 0 << vhfLower << Hz(145, 0);
    QTest::newRow("no step leaves it") << Hz(145, 1234) << 9 << vhfLower << Hz(145, 1234);
}

void TestSteps::roundToStep() {
    QFETCH(qint64, frequency);
    QFETCH(int, code);
    QFETCH(qint64, lower);
    QFETCH(qint64, rounded);
    QCOMPARE(RoundToStep(frequency, StepCode(code), lower), rounded);
}

void TestSteps::fitToStep_data() {
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("fitted");
    QTest::addColumn<int>("fittedCode");
    // 145.0125 misses the 5 kHz grid of the 10 kHz step but is 11601 times 12.5 kHz, so the step
    // changes and the frequency stays.
    QTest::newRow("145.0125, 10 -> 12.5") << Hz(145, 12500) << 1 << Hz(145, 12500) << 2;
    QTest::newRow("145.0130, 10 rounds") << Hz(145, 13000) << 1 << Hz(145, 10000) << 1;
    QTest::newRow("145.0125, 20 -> 12.5") << Hz(145, 12500) << 4 << Hz(145, 12500) << 2;
    // 145.025 lies on both the 5 and the 12.5 kHz grid; the 5 kHz step wins.
    QTest::newRow("145.0250, 20 -> 5, tie") << Hz(145, 25000) << 4 << Hz(145, 25000) << 0;
    QTest::newRow("145.0050, 10 keeps") << Hz(145, 5000) << 1 << Hz(145, 5000) << 1;
    QTest::newRow("145.0050, 20 -> 5") << Hz(145, 5000) << 4 << Hz(145, 5000) << 0;
    QTest::newRow("145.0150, 25 -> 5") << Hz(145, 15000) << 5 << Hz(145, 15000) << 0;
    QTest::newRow("145.0375, 50 -> 12.5") << Hz(145, 37500) << 6 << Hz(145, 37500) << 2;
    QTest::newRow("145.0250, 25 keeps") << Hz(145, 25000) << 5 << Hz(145, 25000) << 5;
    QTest::newRow("145.0133, 25 rounds") << Hz(145, 13300) << 5 << Hz(145, 12500) << 5;
    QTest::newRow("430.0000, 15 -> 5") << Hz(430, 0) << 3 << Hz(430, 0) << 0;
    // 430.002 fits neither 5 nor 12.5 kHz, so its own step rounds it: down to 429.990, then up one
    // grid step to get back above 430 MHz.
    QTest::newRow("430.0020, 15 up to lower") << Hz(430, 2000) << 3 << Hz(430, 5000) << 3;
    QTest::newRow("809.9950, 5 keeps") << Hz(809, 995000) << 0 << Hz(809, 995000) << 0;
    // At 810 MHz a 5 kHz step gives way to 10 kHz, though 809.995 MHz still keeps it. This limit
    // is not the 800 MHz one of StepGrid and OfferedSteps.
    QTest::newRow("810.0000, 5 -> 10") << Hz(810, 0) << 0 << Hz(810, 0) << 1;
    QTest::newRow("850.0125, 5 -> 12.5") << Hz(850, 12500) << 0 << Hz(850, 12500) << 2;
    QTest::newRow("850.0200, 5 -> 10") << Hz(850, 20000) << 0 << Hz(850, 20000) << 1;
    // With 5 kHz ruled out and 12.5 kHz not fitting, the step becomes 10 kHz and the frequency
    // drops onto its grid.
    QTest::newRow("850.0150, 5 -> 10 rounded") << Hz(850, 15000) << 0 << Hz(850, 10000) << 1;
    QTest::newRow("850.0150, 15 -> 10 rounded") << Hz(850, 15000) << 3 << Hz(850, 10000) << 1;
    QTest::newRow("850.0050, 20 rounds") << Hz(850, 5000) << 4 << Hz(850, 0) << 4;
    QTest::newRow("850.0100, 12.5 -> 10") << Hz(850, 10000) << 2 << Hz(850, 10000) << 1;
    QTest::newRow("850.0125, 50 -> 12.5") << Hz(850, 12500) << 6 << Hz(850, 12500) << 2;
    QTest::newRow("850.0500, 20 keeps") << Hz(850, 50000) << 4 << Hz(850, 50000) << 4;
}

void TestSteps::fitToStep() {
    QFETCH(qint64, frequency);
    QFETCH(int, code);
    QFETCH(qint64, fitted);
    QFETCH(int, fittedCode);
    // The lower limit of the band the frequency lies in.
    const qint64 lower = frequency < Hz(300, 0) ? Hz(144, 0) : Hz(430, 0);
    const SteppedFrequency result = FitToStep(frequency, StepCode(code), lower);
    QCOMPARE(result.frequency, fitted);
    QCOMPARE(result.code, StepCode(fittedCode));
}

void TestSteps::offeredSteps_data() {
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<QList<int>>("codes");
    const QList<int> all{0, 1, 2, 3, 4, 5, 6};
    // Codes 0 and 3, the 5 and 15 kHz steps, drop out from 800 MHz on, that frequency included.
    // The order of the codes counts, because the lists are compared element by element.
    const QList<int> upper{1, 2, 4, 5, 6};
    QTest::newRow("145 MHz") << Hz(145, 0) << all;
    QTest::newRow("799.995 MHz") << Hz(799, 995000) << all;
    QTest::newRow("800 MHz") << Hz(800, 0) << upper;
    QTest::newRow("999.995 MHz") << Hz(999, 995000) << upper;
}

void TestSteps::offeredSteps() {
    QFETCH(qint64, frequency);
    QFETCH(QList<int>, codes);
    QList<StepCode> steps;
    for (int code : codes)
        steps << StepCode(code);
    QCOMPARE(OfferedSteps(frequency), steps);
}

QTEST_GUILESS_MAIN(TestSteps)
#include "tst_steps.moc"
