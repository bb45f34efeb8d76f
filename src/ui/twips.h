#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Window sizes and positions are kept in twips, 1440 to the inch. Pixels
// follow the logical resolution of the screen the widget is on, so the
// windows keep their proportions to the text on any display setting.
constexpr int kTwipsPerInch = 1440;

int TwipsToPixels(int twips, int dotsPerInch);
int PixelsToTwips(int pixels, int dotsPerInch);

QSize TwipsToPixels(const QSize &twips, const QWidget *widget);
QSize PixelsToTwips(const QSize &pixels, const QWidget *widget);
QRect TwipsToPixels(const QRect &twips, const QWidget *widget);

// Places a control at a position and size in twips inside its window, as
// form layouts are drawn.
void PlaceInTwips(QWidget *control, int left, int top, int width, int height);
