#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets and the common channel-list tools
// write it: fields quoted with double quotes when they hold a comma, a quote
// or a line break, quotes inside doubled; lines ending in LF or CRLF.

struct CsvRecord {
    int line = 0;  // the line of the file the record starts on, from 1
    QStringList fields;
};

struct CsvText {
    QList<CsvRecord> records;  // blank lines left out
    QString error;             // a quoted field the file never closes
};

// Spreadsheets put cells on the clipboard the same way, separated by tabs.
constexpr QChar kCsvComma = QLatin1Char(',');
constexpr QChar kCsvTab = QLatin1Char('\t');

CsvText ReadCsv(const QString &text, QChar separator = kCsvComma);
// One record as a line of the file, without the line end.
QString CsvLine(const QStringList &fields, QChar separator = kCsvComma);
