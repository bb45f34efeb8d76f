#pragma once

#include <QChar>
#include <QString>

// `caption` with `key` as its access key: "&" before the key's first place
// in it, capital or small, so the shown text stays the same with the key
// underlined. A caption without the key is returned as it is.
QString WithAccessKey(const QString &caption, QChar key);

class QWidget;

// Names `control` for screen readers where no label beside it does. On Linux
// Qt reads a combo box by a label that names it, never by its accessible
// name, so a combo box gets a label that is never shown as well.
void NameForScreenReaders(QWidget *control, const QString &name);
