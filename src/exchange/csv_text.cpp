/*
 * Turns separated text into records, and the fields of a record back into a line. ReadCsv drops a
 * leading byte order mark and gives the text to a Reader, where read() asks readRecord() for one
 * record after another, and readRecord() hands quoted fields to readQuoted(). All three share one
 * position and one line counter, so each goes on where the last stopped. An unclosed quote ends
 * the reading with an error, and the records before it stay in the result.
 */
#include "exchange/csv_text.h"

#include <QCoreApplication>

namespace {
constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kLineFeed = QLatin1Char('\n');
constexpr QChar kReturn = QLatin1Char('\r');

bool blank(const QStringList &fields) {
    // A line of only separators has two or more fields, so it is kept as a record.
    return fields.size() == 1 && fields.first().trimmed().isEmpty();
}

// Reads records one character at a time, so that a quoted field may hold
// commas and line breaks.
class Reader {
public:
    Reader(const QString &text, QChar separator) : m_text(text), m_separator(separator) {}

    CsvText read() {
        CsvText result;
        while (m_at < m_text.size()) {
            // Braces evaluate left to right, so the record keeps the line it starts on before
            // readRecord() moves the counter.
            CsvRecord record{m_line, readRecord()};
            if (m_unclosed) {
                result.error = QCoreApplication::translate(
                                   "ChannelCsv", "line %1: a quoted field is never closed")
                                   .arg(m_unclosedLine);
                return result;
            }
            if (!blank(record.fields))
                result.records.append(record);
        }
        return result;
    }

private:
    QStringList readRecord() {
        QStringList fields;
        QString field;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            // Only a quote at the start of a field opens quoting; in ab"c it is plain text. The
            // flag stops a second opening after an empty quoted field.
            if (c == kQuote && field.isEmpty() && !m_quotedField) {
                readQuoted(field);
                m_quotedField = true;
            } else if (c == m_separator) {
                fields << field;
                field.clear();
                m_quotedField = false;
            } else if (c == kLineFeed || c == kReturn) {
                if (c == kReturn && m_at < m_text.size() && m_text[m_at] == kLineFeed)
                    ++m_at;
                ++m_line;
                break;
            } else {
                field += c;
            }
        }
        m_quotedField = false;
        // The last field has no separator after it: "a," gives "a" and an empty field.
        fields << field;
        return fields;
    }

    void readQuoted(QString &field) {
        m_unclosedLine = m_line;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c == kQuote) {
                if (m_at < m_text.size() && m_text[m_at] == kQuote) {
                    field += kQuote;
                    ++m_at;
                    continue;
                }
                return;
            }
            // A CRLF inside quotes counts as one line, at its LF, yet both characters stay in the
            // field.
            const bool crlf = c == kReturn && m_at < m_text.size() && m_text[m_at] == kLineFeed;
            if (c == kLineFeed || (c == kReturn && !crlf))
                ++m_line;
            field += c;
        }
        m_unclosed = true;
    }

    const QString &m_text;
    const QChar m_separator;
    int m_at = 0;
    int m_line = 1;
    bool m_quotedField = false;
    bool m_unclosed = false;
    int m_unclosedLine = 0;
};
}  // namespace

CsvText ReadCsv(const QString &text, QChar separator) {
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    return Reader(body, separator).read();
}

QString CsvLine(const QStringList &fields, QChar separator) {
    QStringList quoted;
    for (const QString &field : fields) {
        const bool needsQuotes = field.contains(separator) || field.contains(kQuote) ||
                                 field.contains(kLineFeed) || field.contains(kReturn);
        if (!needsQuotes) {
            quoted << field;
            continue;
        }
        QString escaped = field;
        escaped.replace(kQuote, QStringLiteral("\"\""));
        quoted << kQuote + escaped + kQuote;
    }
    return quoted.join(separator);
}
