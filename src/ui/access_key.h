#pragma once

#include <QChar>
#include <QString>

// `caption` with `key` as its access key: "&" before the key's first place
// in it, capital or small, so the shown text stays the same with the key
// underlined. A caption without the key is returned as it is.
QString WithAccessKey(const QString &caption, QChar key);
