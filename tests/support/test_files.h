#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the file at `path`; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
// Makes `bytes` the whole file at `path`; a test failure when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);
