#pragma once

#include <QJsonValue>
#include <QString>

// Appends `value` as compact JSON, the text QJsonDocument::toJson(Compact)
// gives, without building that text as UTF-8 first: `show` over a folder
// of backups spends most of its time writing JSON.
void AppendCompactJson(QString &out, const QJsonValue &value);
