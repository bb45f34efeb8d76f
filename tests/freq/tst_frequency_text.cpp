/*
 * Checks the conversion between hertz, held as whole numbers, and the MHz text shown to people.
 * Three functions write text: with four decimals, with two, or with as few as the value needs.
 * ParseMegahertz reads text back and returns an empty optional for what is not a plain decimal
 * number. The last test joins both directions and needs writing and reading to agree to the hertz.
 */
#include "freq/frequency_text.h"

#include <QtTest>

class TestFrequencyText : public QObject {
    Q_OBJECT
private slots:
    void formatFrequency_data();
    void formatFrequency();
    void formatOffset_data();
    void formatOffset();
    void shortMegahertz_data();
    void shortMegahertz();
    void parse_data();
    void parse();
    void parseReadsEveryShownFrequencyExactly();
};

void TestFrequencyText::formatFrequency_data() {
    QTest::addColumn<qint64>("hertz");
    QTest::addColumn<QString>("text");
    QTest::newRow("145.5 MHz") << qint64(145500000) << "145.5000";
    QTest::newRow("50 MHz") << qint64(50000000) << "50.0000";
    QTest::newRow("999.995 MHz") << qint64(999995000) << "999.9950";
    QTest::newRow("zero") << qint64(0) << "0.0000";
    QTest::newRow("below 1 MHz") << qint64(12500) << "0.0125";
    // The last digit shown stands for 100 Hz, so 49 Hz are dropped here and 50 Hz in the next row
    // count as a full step.
    QTest::newRow("49 Hz rounds down") << qint64(145012549) << "145.0125";
    QTest::newRow("half rounds up") << qint64(145012550) << "145.0126";
    // This row tells rounding up from rounding to even: 1450126.5 steps become 1450127, where
    // rounding to even would stay at 1450126.
    QTest::newRow("half after odd rounds up") << qint64(145012650) << "145.0127";
    QTest::newRow("51 Hz rounds up") << qint64(145012551) << "145.0126";
    // The carry has to run through the decimals into the whole MHz, which fails if the two parts
    // are rounded separately.
    QTest::newRow("carries into MHz") << qint64(145999950) << "146.0000";
    // The largest 32-bit unsigned value, too big for a signed int, so the arithmetic has to stay
    // in 64 bits.
    QTest::newRow("largest stored") << qint64(4294967295) << "4294.9673";
    QTest::newRow("negative half away from zero") << qint64(-145012550) << "-145.0126";
    // A value that rounds to zero loses its minus sign; "-0.0000" would be wrong.
    QTest::newRow("negative rounding to zero") << qint64(-30) << "0.0000";
}

void TestFrequencyText::formatFrequency() {
    QFETCH(qint64, hertz);
    QFETCH(QString, text);
    QCOMPARE(FormatFrequency(hertz), text);
}

void TestFrequencyText::formatOffset_data() {
    QTest::addColumn<qint64>("hertz");
    QTest::addColumn<QString>("text");
    QTest::newRow("600 kHz") << qint64(600000) << "0.60";
    QTest::newRow("7.6 MHz") << qint64(7600000) << "7.60";
    QTest::newRow("zero") << qint64(0) << "0.00";
    QTest::newRow("99.95 MHz") << qint64(99950000) << "99.95";
    // Two decimals make the last digit 10 kHz: 605000 Hz is 60.5 of them and becomes 0.61.
    QTest::newRow("half rounds up") << qint64(605000) << "0.61";
    QTest::newRow("below half") << qint64(604999) << "0.60";
    QTest::newRow("three digits") << qint64(655350000) << "655.35";
}

void TestFrequencyText::formatOffset() {
    QFETCH(qint64, hertz);
    QFETCH(QString, text);
    QCOMPARE(FormatOffset(hertz), text);
}

void TestFrequencyText::shortMegahertz_data() {
    QTest::addColumn<qint64>("hertz");
    QTest::addColumn<QString>("text");
    // Zeros at the end are cut, but one decimal stays, so 144 MHz is "144.0" and not "144".
    QTest::newRow("whole MHz keeps one decimal") << qint64(144000000) << "144.0";
    QTest::newRow("half MHz") << qint64(146500000) << "146.5";
    QTest::newRow("offset limit") << qint64(99950000) << "99.95";
    QTest::newRow("12.5 kHz step") << qint64(145012500) << "145.0125";
    QTest::newRow("every hertz") << qint64(999999999) << "999.999999";
    QTest::newRow("zero") << qint64(0) << "0.0";
}

void TestFrequencyText::shortMegahertz() {
    QFETCH(qint64, hertz);
    QFETCH(QString, text);
    QCOMPARE(ShortMegahertz(hertz), text);
    // The range text writes its lower end as ShortMegahertz does and names the unit once, at the
    // end. The dash is an en dash, U+2013, with a space on both sides.
    QCOMPARE(FrequencyRangeText(hertz, 148000000), text + QStringLiteral(" \u2013 148.0 MHz"));
}

void TestFrequencyText::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("hertz");
    QTest::newRow("145.0125") << "145.0125" << true << qint64(145012500);
    QTest::newRow("128.003") << "128.003" << true << qint64(128003000);
    QTest::newRow("whole") << "145" << true << qint64(145000000);
    QTest::newRow("trailing point") << "145." << true << qint64(145000000);
    QTest::newRow("leading point") << ".5" << true << qint64(500000);
    QTest::newRow("six decimals") << "0.000001" << true << qint64(1);
    // Digits beyond the sixth decimal are fractions of a hertz and are rounded, not refused: 0.5
    // Hz becomes 1, while 0.49 Hz in the next row is dropped.
    QTest::newRow("half hertz rounds up") << "0.0000005" << true << qint64(1);
    QTest::newRow("below half hertz") << "145.01250049" << true << qint64(145012500);
    QTest::newRow("above half hertz") << "145.0125005" << true << qint64(145012501);
    QTest::newRow("leading zeros") << "0145.50" << true << qint64(145500000);
    // The parser accepts a sign, so a caller that needs a positive frequency has to check the
    // range itself.
    QTest::newRow("minus") << "-1" << true << qint64(-1000000);
    QTest::newRow("plus") << "+99.95" << true << qint64(99950000);
    // The hertz in the invalid rows only fill the column; parse() does not compare them.
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("lone point") << "." << false << qint64(0);
    QTest::newRow("lone sign") << "-" << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << false << qint64(0);
    QTest::newRow("letter") << "145a" << false << qint64(0);
    // Spaces are not trimmed, and a comma is not taken as a decimal point.
    QTest::newRow("space") << " 145" << false << qint64(0);
    QTest::newRow("exponent") << "1e3" << false << qint64(0);
    QTest::newRow("comma") << "145,5" << false << qint64(0);
    // In hertz this would be about 10 to the 23rd, far beyond qint64. It must be refused and not
    // wrap round to some other number.
    QTest::newRow("too large") << "99999999999999999" << false << qint64(0);
}

void TestFrequencyText::parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, hertz);
    const std::optional<qint64> parsed = ParseMegahertz(text);
    QCOMPARE(parsed.has_value(), valid);
    // An empty optional must not be dereferenced, so the value is looked at only in the valid
    // rows.
    if (valid)
        QCOMPARE(*parsed, hertz);
}

// Every 100 Hz from 144 to 146 MHz and around 1000 MHz survives text and back.
void TestFrequencyText::parseReadsEveryShownFrequencyExactly() {
    for (qint64 start : {qint64(144000000), qint64(999000000)}) {
        // Steps of 100 Hz are exactly what four decimals can show, so nothing is rounded and the
        // way back must be exact. The second span runs from 999 to 1001 MHz, across the change
        // from three to four digits.
        for (qint64 f = start; f <= start + 2000000; f += 100) {
            const std::optional<qint64> back = ParseMegahertz(FormatFrequency(f));
            // An empty optional also differs from f, so text that cannot be read fails here as
            // well.
            if (back != f)
                QFAIL(qPrintable(FormatFrequency(f)));
        }
    }
}

QTEST_GUILESS_MAIN(TestFrequencyText)
#include "tst_frequency_text.moc"
