#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// Writes JSON straight into one byte buffer, laid out byte for byte as
// QJsonDocument::toJson() lays it out, indented or compact, without building
// a document first: `show` over a folder of backups writes many megabytes.
// The caller gives each object's keys in ascending order, as QJsonObject
// holds them.
class JsonWriter {
public:
    enum class Format { Indented, Compact };

    explicit JsonWriter(Format format) : m_indented(format == Format::Indented) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next member of the open object; its value follows. Keys
    // are plain ASCII, with nothing to escape.
    void key(QByteArrayView name);
    void number(qint64 value);
    void string(QStringView text);
    void null();
    // Ends the line after a whole document.
    void endLine() { put('\n'); }

    // What was written since the last clear().
    QByteArrayView text() const { return {m_buffer.constData(), m_size}; }
    // Starts anew, keeping the buffer's room.
    void clear();

private:
    void beginValue();
    void nextItem();
    void open(char bracket);
    void close(char bracket);
    void newLine();
    void appendString(QStringView text);
    void appendCharacter(char c);

    // Room for `count` more bytes, which the caller fills.
    char *room(qsizetype count) {
        if (m_size + count > m_buffer.size())
            grow(count);
        char *at = m_begin + m_size;
        m_size += count;
        return at;
    }
    void grow(qsizetype count);
    void put(char c) { *room(1) = c; }
    void put(QByteArrayView bytes);

    QByteArray m_buffer;  // its whole size is room; m_size bytes hold text
    char *m_begin = nullptr;
    qsizetype m_size = 0;
    const bool m_indented;
    int m_depth = 0;
    bool m_empty = true;  // the open object or array has no item yet
    bool m_keyWritten = false;
};
