#include "ui/access_key.h"

#include <QComboBox>
#include <QLabel>

QString WithAccessKey(const QString &caption, QChar key) {
    const qsizetype at = caption.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return caption;
    return caption.left(at) + QLatin1Char('&') + caption.mid(at);
}

void NameForScreenReaders(QWidget *control, const QString &name) {
    control->setAccessibleName(name);
    if (!qobject_cast<QComboBox *>(control))
        return;
    auto *label = new QLabel(name, control->parentWidget());
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(control);
    label->hide();
    // A control made and dropped again, as a list cell's editor is, takes
    // its label with it.
    QObject::connect(control, &QObject::destroyed, label, &QObject::deleteLater);
}
