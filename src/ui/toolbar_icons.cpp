/*
 * Supplies toolbar icons that stay readable on light and dark windows. ToolbarIcon returns the
 * stored drawing as it is for a light palette; for a dark one it loads the drawings itself and
 * passes them through WithHalo.
 */
#include "ui/toolbar_icons.h"

#include <QPainter>
#include <QPalette>

namespace {
// Out of 255, so one layer of the halo covers two thirds.
constexpr int kHaloAlpha = 170;

QString iconFile(const QString &imageKey, const QString &suffix) {
    return QStringLiteral(":/imlImageList/%1%2.png").arg(imageKey, suffix);
}
}  // namespace

// Lightness runs from 0 to 255, so this splits at the middle. The Active group is named so that
// the answer does not depend on which window has the focus.
bool IsDarkPalette(const QPalette &palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

QImage WithHalo(const QImage &drawing, const QColor &colour, int radius) {
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shape = source;
    {
        // SourceIn replaces the colours but keeps the drawing's transparency, leaving a silhouette
        // in the halo's colour. The scope ends this painter before the silhouette is drawn from.
        QPainter tint(&shape);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shape.rect(), colour);
    }
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(drawing.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // Stamps the silhouette at each offset within a circle: radius 1 gives the centre and its four
    // neighbours, five stamps in all. Overlapping stamps add up, so a translucent halo is denser
    // close to the strokes. The result keeps the source's size, so a halo at the border is cut
    // off.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * radius)
                painter.drawImage(QPoint(dx, dy), shape);
        }
    }
    // Drawn last, so the original strokes lie on top of the halo.
    painter.drawImage(QPoint(0, 0), source);
    return result;
}

QIcon ToolbarIcon(const QString &imageKey, const QPalette &palette) {
    // Given a file name, QIcon finds the "@2x" version beside it by itself; the images built below
    // have to be loaded one by one.
    if (!IsDarkPalette(palette))
        return QIcon(iconFile(imageKey, QString()));
    QColor halo = palette.color(QPalette::Active, QPalette::WindowText);
    halo.setAlpha(kHaloAlpha);
    QIcon icon;
    for (int scale : {1, 2}) {
        QImage drawing(iconFile(imageKey, scale == 1 ? QString() : QStringLiteral("@2x")));
        // A missing size is skipped; with neither present the icon is empty.
        if (drawing.isNull())
            continue;
        drawing.setDevicePixelRatio(scale);
        icon.addPixmap(QPixmap::fromImage(WithHalo(drawing, halo, scale)));
    }
    return icon;
}
