/*
 * Writes a QJsonValue as compact JSON at the end of a QString. AppendCompactJson switches on the
 * value's type and calls itself for array items and object members, while appendString and
 * appendNumber write the leaves. They only append, so text already in the string stays.
 */
#include "cli/compact_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// JSON forbids these characters bare inside a string; others, non-ASCII ones included, are copied
// as they are.
bool needsEscape(QChar c) {
    return c.unicode() < 0x20 || c == QLatin1Char('"') || c == QLatin1Char('\\');
}

void appendString(QString &out, const QString &text) {
    out += QLatin1Char('"');
    // A string with nothing to escape is appended in one piece.
    if (std::none_of(text.begin(), text.end(), needsEscape)) {
        out += text;
        out += QLatin1Char('"');
        return;
    }
    for (QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out += QLatin1String("\\\"");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\b':
                out += QLatin1String("\\b");
                break;
            case '\f':
                out += QLatin1String("\\f");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                // The remaining control characters get four hex digits, so 0x1F ends in 001f.
                if (c.unicode() < 0x20)
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += c;
        }
    }
    out += QLatin1Char('"');
}

// Whole numbers as integers, others in their shortest exact form, as Qt
// writes them.
void appendNumber(QString &out, double number) {
    // The limit lies just under 2^53, about 9.0072e15, up to which a double holds every whole
    // number exactly, and it keeps the cast to qint64 in range. So 3.0 becomes 3 and 0.5 stays
    // 0.5, while NaN and the infinities, which JSON cannot express, become null.
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.007e15)
        out += QString::number(qint64(number));
    else if (std::isfinite(number))
        out += QString::number(number, 'g', QLocale::FloatingPointShortest);
    else
        out += QLatin1String("null");
}
}  // namespace

void AppendCompactJson(QString &out, const QJsonValue &value) {
    switch (value.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            out += QLatin1String("null");
            break;
        case QJsonValue::Bool:
            out += value.toBool() ? QLatin1String("true") : QLatin1String("false");
            break;
        case QJsonValue::Double:
            appendNumber(out, value.toDouble());
            break;
        case QJsonValue::String:
            appendString(out, value.toString());
            break;
        case QJsonValue::Array: {
            out += QLatin1Char('[');
            const QJsonArray array = value.toArray();
            for (qsizetype i = 0; i < array.size(); ++i) {
                if (i > 0)
                    out += QLatin1Char(',');
                AppendCompactJson(out, array.at(i));
            }
            out += QLatin1Char(']');
            break;
        }
        case QJsonValue::Object: {
            out += QLatin1Char('{');
            const QJsonObject object = value.toObject();
            // QJsonObject iterates in key order, so the members come out sorted without any
            // sorting here.
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                if (it != object.constBegin())
                    out += QLatin1Char(',');
                appendString(out, it.key());
                out += QLatin1Char(':');
                AppendCompactJson(out, it.value());
            }
            out += QLatin1Char('}');
            break;
        }
    }
}
