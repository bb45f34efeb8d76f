#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
QFont withFallbacks(const QStringList &families, QFont::StyleHint hint, qreal pointSize) {
    QFont font(families.first());
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(pointSize);
    return font;
}
}  // namespace

// Where none of the metric twins is installed, the desktop's own fixed-width
// font keeps columns of digits lined up.
QFont CourierNewFont(qreal pointSize) {
    const QStringList families = {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                  QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")};
    for (const QString &family : families) {
        if (QFontDatabase::hasFamily(family))
            return withFallbacks(families, QFont::TypeWriter, pointSize);
    }
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(pointSize);
    return fixed;
}
