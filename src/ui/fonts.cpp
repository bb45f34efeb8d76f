#include "ui/fonts.h"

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

QFont CourierNewFont(qreal pointSize) {
    return withFallbacks({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")},
                         QFont::TypeWriter, pointSize);
}

QFont NewsGothicFont(qreal pointSize) {
    return withFallbacks({QStringLiteral("News Gothic MT"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")},
                         QFont::SansSerif, pointSize);
}
