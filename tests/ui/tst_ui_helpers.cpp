#include "ui/fonts.h"
#include "ui/twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <QtTest>

class TestUiHelpers : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void widgetSizesFollowTheScreen();
    void fontFallbacks();
};

void TestUiHelpers::twipsToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("one inch at 96 dpi") << 1440 << 96 << 96;
    QTest::newRow("main window width at 96 dpi") << 7590 << 96 << 506;
    QTest::newRow("main window height at 96 dpi") << 6615 << 96 << 441;
    QTest::newRow("main window width at 120 dpi") << 7590 << 120 << 633;
    QTest::newRow("half a pixel rounds up") << 8 << 96 << 1;
    QTest::newRow("under half a pixel rounds down") << 7 << 96 << 0;
    QTest::newRow("zero") << 0 << 144 << 0;
}

void TestUiHelpers::twipsToPixels() {
    QFETCH(int, twips);
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QCOMPARE(TwipsToPixels(twips, dpi), pixels);
    // Back to twips lands within half a pixel, so a stored size never creeps.
    QVERIFY(qAbs(PixelsToTwips(pixels, dpi) - twips) <= 1440 / dpi / 2 + 1);
    QCOMPARE(TwipsToPixels(PixelsToTwips(pixels, dpi), dpi), pixels);
}

void TestUiHelpers::widgetSizesFollowTheScreen() {
    QWidget widget;
    const int dpiX = widget.logicalDpiX();
    const int dpiY = widget.logicalDpiY();
    QCOMPARE(TwipsToPixels(QSize(2880, 1440), &widget), QSize(2 * dpiX, dpiY));
    QCOMPARE(TwipsToPixels(QRect(1440, 720, 2880, 1440), &widget),
             QRect(dpiX, (dpiY + 1) / 2, 2 * dpiX, dpiY));
    QCOMPARE(PixelsToTwips(QSize(dpiX, 2 * dpiY), &widget), QSize(1440, 2880));
}

void TestUiHelpers::fontFallbacks() {
    const QFontInfo courier(CourierNewFont());
    QVERIFY2(courier.fixedPitch(), qPrintable(courier.family()));
    if (!QFontDatabase::hasFamily(QStringLiteral("Courier New")) &&
        QFontDatabase::hasFamily(QStringLiteral("Liberation Mono")))
        QCOMPARE(courier.family(), QStringLiteral("Liberation Mono"));

    const QFontInfo gothic(NewsGothicFont());
    QVERIFY2(!gothic.fixedPitch(), qPrintable(gothic.family()));
    QCOMPARE(CourierNewFont(11).pointSizeF(), 11.0);
}

QTEST_MAIN(TestUiHelpers)
#include "tst_ui_helpers.moc"
