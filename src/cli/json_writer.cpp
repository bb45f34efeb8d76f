#include "cli/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {
constexpr int kIndentWidth = 4;
}  // namespace

void JsonWriter::beginObject() {
    open('{');
}

void JsonWriter::endObject() {
    close('}');
}

void JsonWriter::beginArray() {
    open('[');
}

void JsonWriter::endArray() {
    close(']');
}

void JsonWriter::key(QByteArrayView name) {
    nextItem();
    const QByteArrayView colon = m_indented ? QByteArrayView(": ") : QByteArrayView(":");
    char *at = room(name.size() + 2 + colon.size());
    *at++ = '"';
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '"';
    std::copy(colon.begin(), colon.end(), at);
    m_keyWritten = true;
}

void JsonWriter::number(qint64 value) {
    beginValue();
    constexpr qsizetype kMaxDigits = 20;  // and the sign
    char *at = room(kMaxDigits);
    m_size = std::to_chars(at, at + kMaxDigits, value).ptr - m_begin;
}

void JsonWriter::string(QStringView text) {
    beginValue();
    put('"');
    appendString(text);
    put('"');
}

void JsonWriter::null() {
    beginValue();
    put("null");
}

void JsonWriter::clear() {
    m_size = 0;
    m_depth = 0;
    m_empty = true;
    m_keyWritten = false;
}

// A member's value follows its key; an array's item is an item of its own.
void JsonWriter::beginValue() {
    if (m_keyWritten)
        m_keyWritten = false;
    else if (m_depth > 0)
        nextItem();
}

void JsonWriter::nextItem() {
    if (!m_empty)
        put(',');
    m_empty = false;
    newLine();
}

void JsonWriter::open(char bracket) {
    beginValue();
    put(bracket);
    ++m_depth;
    m_empty = true;
}

// An empty object or array closes on a line of its own, as Qt writes it.
void JsonWriter::close(char bracket) {
    --m_depth;
    newLine();
    put(bracket);
    m_empty = false;
}

void JsonWriter::newLine() {
    if (!m_indented)
        return;
    const qsizetype indent = qsizetype(kIndentWidth) * m_depth;
    char *at = room(1 + indent);
    *at = '\n';
    std::fill_n(at + 1, indent, ' ');
}

// Every byte of a character outside ASCII is 0x80 or more in UTF-8, so only
// ASCII characters are ever escaped.
void JsonWriter::appendString(QStringView text) {
    const auto ascii = [](QChar c) { return c.unicode() < 0x80; };
    if (std::all_of(text.begin(), text.end(), ascii)) {
        for (QChar c : text)
            appendCharacter(char(c.unicode()));
    } else {
        for (char c : text.toUtf8())
            appendCharacter(c);
    }
}

// Control characters, quotes and backslashes escaped (\u00XX with lowercase
// digits where JSON has no short escape).
void JsonWriter::appendCharacter(char c) {
    switch (c) {
        case '"':
            put("\\\"");
            return;
        case '\\':
            put("\\\\");
            return;
        case '\b':
            put("\\b");
            return;
        case '\f':
            put("\\f");
            return;
        case '\n':
            put("\\n");
            return;
        case '\r':
            put("\\r");
            return;
        case '\t':
            put("\\t");
            return;
    }
    if (uchar(c) >= 0x20) {
        put(c);
        return;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', kDigits[c >> 4], kDigits[c & 0xF]};
    put(QByteArrayView(escape, sizeof escape));
}

void JsonWriter::put(QByteArrayView bytes) {
    std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
}

// The buffer at least doubles, so a long document grows it only a few times.
void JsonWriter::grow(qsizetype count) {
    m_buffer.resize(std::max(2 * m_buffer.size(), m_size + count + 4096));
    m_begin = m_buffer.data();
}
