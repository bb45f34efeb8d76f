/*
 * Checks JsonWriter by walking a sample document recursively, passing each value to the writer,
 * and comparing the collected bytes with what QJsonDocument::toJson gives for the same document.
 * The samples come from a data table and run once per layout. A last test puts two documents
 * through one writer with clear between them.
 */
#include "cli/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The writer's text must be Qt's own, byte for byte, in both layouts: scripts
// compare the output of show across versions.

namespace {
// Drives the writer through `value` as show would, keys in the order
// QJsonObject holds them.
void write(JsonWriter &json, const QJsonValue &value) {
    switch (value.type()) {
        case QJsonValue::Object: {
            json.beginObject();
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                // The sample keys are plain ASCII, so Latin-1 carries them unchanged; a key with
                // characters beyond Latin-1 would lose them here.
                json.key(it.key().toLatin1());
                write(json, it.value());
            }
            json.endObject();
            break;
        }
        case QJsonValue::Array:
            json.beginArray();
            for (const QJsonValue &item : value.toArray())
                write(json, item);
            json.endArray();
            break;
        case QJsonValue::String:
            json.string(value.toString());
            break;
        case QJsonValue::Double:
            // Numbers go out as integers: toInteger falls back to 0 for a value with a fraction,
            // so the samples need whole numbers.
            json.number(value.toInteger());
            break;
        // Booleans land here as well and would come out as null, so a sample may hold null but not
        // true or false.
        default:
            json.null();
    }
}
}  // namespace

class TestJsonWriter : public QObject {
    Q_OBJECT
private slots:
    void layoutAsQt_data();
    void layoutAsQt();
    void documentsOneAfterAnother();
};

void TestJsonWriter::layoutAsQt_data() {
    QTest::addColumn<QJsonObject>("document");
    QTest::newRow("empty") << QJsonObject{};
    QTest::newRow("empty members") << QJsonObject{{"a", QJsonArray{}}, {"b", QJsonObject{}}};
    // 4294967295 does not fit a signed 32-bit integer, and plus and minus 2^53 bound the range in
    // which a double holds every whole number.
    QTest::newRow("numbers") << QJsonObject{{"zero", 0},
                                            {"negative", -1},
                                            {"hertz", qint64(4294967295)},
                                            {"large", qint64(1) << 53},
                                            {"smallest", qint64(-9007199254740992)}};
    QTest::newRow("nesting") << QJsonObject{
        {"VHF", QJsonArray{QJsonObject{{"Tag", "A"}, {"label", "1"}}, QJsonObject{}}},
        {"UHF", QJsonArray{QJsonArray{QJsonArray{}}, QJsonValue::Null, 5}},
        {"config", QJsonObject{{"x", QJsonObject{{"y", QJsonArray{1, 2}}}}}}};
    QTest::newRow("escapes") << QJsonObject{{"quote", "A\"B"},       {"backslash", "\\"},
                                            {"short", "\b\f\n\r\t"}, {"control", "\x01\x1f\x7f"},
                                            {"empty", ""},           {"slash", "a/b"}};
    QTest::newRow("beyond ASCII") << QJsonObject{
        {"latin", QStringLiteral("d\u00e9j\u00e0 \u00ff")},
        {"symbol", QStringLiteral("\u20ac \u2013 \"x\"")},
        {"surrogates", QStringLiteral("radio \U0001F4FB\t.eep")}};
}

void TestJsonWriter::layoutAsQt() {
    QFETCH(QJsonObject, document);
    JsonWriter indented(JsonWriter::Format::Indented);
    write(indented, document);
    // Qt ends its indented text with a newline and its compact text without one, so endLine is
    // called for this layout only.
    indented.endLine();
    QCOMPARE(indented.text().toByteArray(), QJsonDocument(document).toJson());
    JsonWriter compact(JsonWriter::Format::Compact);
    write(compact, document);
    QCOMPARE(compact.text().toByteArray(), QJsonDocument(document).toJson(QJsonDocument::Compact));
}

// One writer serves every file of a call: what it wrote for the one before
// leaves no trace.
void TestJsonWriter::documentsOneAfterAnother() {
    // The first document is far longer than the second, so text or separator state surviving clear
    // would show in the comparison.
    const QJsonObject large{{"items", QJsonArray{QString(100000, 'x'), 1, 2}}};
    const QJsonObject small{{"a", QJsonArray{QJsonObject{}}}};
    JsonWriter json(JsonWriter::Format::Indented);
    write(json, large);
    json.clear();
    write(json, small);
    json.endLine();
    QCOMPARE(json.text().toByteArray(), QJsonDocument(small).toJson());
}

QTEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_json_writer.moc"
