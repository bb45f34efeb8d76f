/*
 * Checks the UI helpers for twips conversion, font fallback and toolbar icon drawing against a
 * live Qt application. Qt Test runs the private slots one after another, and they share no state,
 * so each builds its own widgets, images and palettes. Expected values that depend on the screen
 * or the installed fonts are worked out at run time.
 */
#include "ui/fonts.h"
#include "ui/toolbar_icons.h"
#include "ui/twips.h"

#include <QPainter>
#include <QPalette>

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <QtTest>

class TestUiHelpers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with twipsToPixels by the _data suffix and runs that test once per row.
    void twipsToPixels_data();
    void twipsToPixels();
    void widgetSizesFollowTheScreen();
    void fontFallbacks();
    void darkPalettesGiveIconsAHalo();
};

void TestUiHelpers::twipsToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("one inch at 96 dpi") << 1440 << 96 << 96;
    QTest::newRow("main window width at 96 dpi") << 7590 << 96 << 506;
    QTest::newRow("main window height at 96 dpi") << 6615 << 96 << 441;
    // 7590 * 120 / 1440 is 632.5, an exact half, so this row pins rounding upwards.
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
    // Starting from whole pixels the trip must be exact: 633 at 120 dpi gives 7596 twips, which
    // gives 633 again.
    QCOMPARE(TwipsToPixels(PixelsToTwips(pixels, dpi), dpi), pixels);
}

void TestUiHelpers::widgetSizesFollowTheScreen() {
    QWidget widget;
    const int dpiX = widget.logicalDpiX();
    const int dpiY = widget.logicalDpiY();
    QCOMPARE(TwipsToPixels(QSize(2880, 1440), &widget), QSize(2 * dpiX, dpiY));
    // 720 twips is half an inch, so an odd dpi leaves a half pixel; adding 1 before halving rounds
    // it up, as 97 gives 49.
    QCOMPARE(TwipsToPixels(QRect(1440, 720, 2880, 1440), &widget),
             QRect(dpiX, (dpiY + 1) / 2, 2 * dpiX, dpiY));
    QCOMPARE(PixelsToTwips(QSize(dpiX, 2 * dpiY), &widget), QSize(1440, 2880));
}

void TestUiHelpers::fontFallbacks() {
    // QFontInfo describes the font actually matched, not the one requested, so a substitution
    // shows up here.
    const QFontInfo courier(CourierNewFont());
    QVERIFY2(courier.fixedPitch(), qPrintable(courier.family()));
    if (!QFontDatabase::hasFamily(QStringLiteral("Courier New")) &&
        QFontDatabase::hasFamily(QStringLiteral("Liberation Mono")))
        QCOMPARE(courier.family(), QStringLiteral("Liberation Mono"));

    QCOMPARE(CourierNewFont(11).pointSizeF(), 11.0);
}

// A dark stroke on a dark toolbar vanishes; the halo around it stays light.
void TestUiHelpers::darkPalettesGiveIconsAHalo() {
    QImage drawing(12, 12, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the image is no longer being painted when
    // it is read. The stroke covers columns 5 and 6, leaving column 4 for a halo of width 1.
    QPainter(&drawing).fillRect(QRect(5, 2, 2, 8), QColor(0x3a, 0x3a, 0x3a));
    const QImage haloed = WithHalo(drawing, QColor(230, 230, 230), 1);
    QCOMPARE(haloed.pixelColor(5, 5), QColor(0x3a, 0x3a, 0x3a));  // the drawing stays on top
    QCOMPARE(haloed.pixelColor(4, 5), QColor(230, 230, 230));     // beside it, the halo
    QCOMPARE(haloed.pixelColor(0, 0).alpha(), 0);                 // further off, nothing

    QPalette light;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QVERIFY(!IsDarkPalette(light));
    QVERIFY(IsDarkPalette(dark));
    const auto opaquePixels = [](const QIcon &icon) {
        const QImage image = icon.pixmap(24).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).alpha() > 0;
        }
        return count;
    };
    const QString key = QStringLiteral("imlkeyRadioGet");
    // Rules out a blank icon, which would let the comparison below pass on the halo alone.
    QVERIFY(opaquePixels(ToolbarIcon(key, light)) > 0);
    QVERIFY(opaquePixels(ToolbarIcon(key, dark)) > opaquePixels(ToolbarIcon(key, light)));
}

// Supplies main() with the application object that widgets, fonts and pixmaps need.
QTEST_MAIN(TestUiHelpers)
#include "tst_ui_helpers.moc"
