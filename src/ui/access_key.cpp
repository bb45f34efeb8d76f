#include "ui/access_key.h"

QString WithAccessKey(const QString &caption, QChar key) {
    const qsizetype at = caption.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return caption;
    return caption.left(at) + QLatin1Char('&') + caption.mid(at);
}
