#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QSet>
#include <QtTest>

// What a user sees of a caption: its access-key mark taken out.
inline QString ShownText(QString caption) {
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Checks the access keys that the visible labels and buttons of `form`
// show: every label names a control (its buddy), every label and button but
// those named in `keyless` has a key, no two share one, and Alt with a
// label's key takes the focus to its control while that control is enabled.
inline void CheckAccessKeys(QWidget *form, const QStringList &keyless = {}) {
    QSet<QKeySequence> seen;
    QList<QLabel *> labels;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        auto *label = qobject_cast<QLabel *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if ((!label && !button) || !widget->isVisible())
            continue;
        const QString text = label ? label->text() : button->text();
        const QString shown = widget->objectName() + QLatin1Char(' ') + ShownText(text);
        if (label)
            QVERIFY2(label->buddy(), qPrintable(shown + QStringLiteral(" names no control")));
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            QVERIFY2(keyless.contains(ShownText(text)) || keyless.contains(widget->objectName()),
                     qPrintable(shown + QStringLiteral(" has no access key")));
            continue;
        }
        QVERIFY2(!seen.contains(key), qPrintable(shown + QStringLiteral(" repeats a key")));
        seen.insert(key);
        if (label)
            labels << label;
    }
    for (QLabel *label : labels) {
        QWidget *control = label->buddy();
        if (!control->isEnabled() || !control->isVisible())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        QTest::keyClick(QApplication::focusWidget(), key[0].key(), Qt::AltModifier);
        QVERIFY2(QApplication::focusWidget() == control,
                 qPrintable(label->objectName() + QStringLiteral(" did not reach its control")));
    }
}
