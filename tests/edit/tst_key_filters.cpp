/*
 * Runs five key filters over every 16-bit key code and checks both the returned verdict and the
 * value left in the key, which is passed by reference. Each data row pairs a filter's short name
 * with the characters it must accept, and the test looks the function up by that name.
 */
#include "edit/key_filters.h"

#include <QtTest>

class TestKeyFilters : public QObject {
    Q_OBJECT
private slots:
    void keyFilters_data();
    void keyFilters();
};

void TestKeyFilters::keyFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("accepted");  // every code 0..255 not listed is refused
    const QString digits = "0123456789";
    const QString upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QString lower = upper.toLower();
    QString tagRange;
    // Codes 32 to 95 take in the digits, the capitals and punctuation up to the underscore. The
    // backquote and the characters from '{' on stay outside, so the tag filter must refuse them.
    for (char c = ' '; c <= '_'; ++c)
        tagRange += QLatin1Char(c);
    QTest::newRow("DTMF") << "dtmf"
                          << "\b" + digits + "ABCDEFabcdef";
    QTest::newRow("divide") << "divide"
                            << "\b" + digits;
    QTest::newRow("CW ID") << "cwid"
                           << "\b" + digits + upper + lower;
    QTest::newRow("tag") << "tag"
                         << "\b" + tagRange + lower;
    QTest::newRow("frequency") << "freq"
                               << "\b." + digits;
}

void TestKeyFilters::keyFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, accepted);
    const QHash<QString, bool (*)(quint16 &)> filters = {{"dtmf", DtmfKeyFilter},
                                                         {"divide", DivideKeyFilter},
                                                         {"cwid", CwIdKeyFilter},
                                                         {"tag", TagKeyFilter},
                                                         {"freq", FreqKeyFilter}};
    // The counter is an int because a quint16 would wrap from 65535 to 0 and the loop would never
    // end.
    for (int code = 0; code <= 0xFFFF; ++code) {
        quint16 key = quint16(code);
        const bool expected = code < 256 && accepted.contains(QChar(code));
        const bool result = filters[filter](key);
        // An accepted key must come back unchanged and a refused one as 0: 'A' (65) under "divide"
        // must give false and leave 0.
        if (result != expected || key != (expected ? code : 0))
            QFAIL(qPrintable(QStringLiteral("key code %1").arg(code)));
    }
}

QTEST_GUILESS_MAIN(TestKeyFilters)
#include "tst_key_filters.moc"
