/*
 * Converts lengths, sizes and rectangles between twips and pixels; the widget overloads give each
 * axis its own logical DPI and leave the arithmetic to the two int functions.
 */
#include "ui/twips.h"

#include <QWidget>

#include <cmath>

// Computed in double, so a large product does not overflow int, and rounded to the nearest: 100
// twips at 96 DPI are 6.67, so 7 pixels, which go back as 105 twips.
int TwipsToPixels(int twips, int dotsPerInch) {
    return int(std::lround(double(twips) * dotsPerInch / kTwipsPerInch));
}

int PixelsToTwips(int pixels, int dotsPerInch) {
    return int(std::lround(double(pixels) * kTwipsPerInch / dotsPerInch));
}

QSize TwipsToPixels(const QSize &twips, const QWidget *widget) {
    return {TwipsToPixels(twips.width(), widget->logicalDpiX()),
            TwipsToPixels(twips.height(), widget->logicalDpiY())};
}

QSize PixelsToTwips(const QSize &pixels, const QWidget *widget) {
    return {PixelsToTwips(pixels.width(), widget->logicalDpiX()),
            PixelsToTwips(pixels.height(), widget->logicalDpiY())};
}

QRect TwipsToPixels(const QRect &twips, const QWidget *widget) {
    const int dpiX = widget->logicalDpiX();
    const int dpiY = widget->logicalDpiY();
    return {TwipsToPixels(twips.x(), dpiX), TwipsToPixels(twips.y(), dpiY),
            TwipsToPixels(twips.width(), dpiX), TwipsToPixels(twips.height(), dpiY)};
}

void PlaceInTwips(QWidget *control, int left, int top, int width, int height) {
    control->setGeometry(TwipsToPixels(QRect(left, top, width, height), control));
}
