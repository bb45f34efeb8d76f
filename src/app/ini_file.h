#pragma once

#include "image/whole_file.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <optional>

// A plain "[Section]" / "key=value" file read and written the way Windows
// profile files are: sections and keys match without regard to case and
// values are trimmed. Every byte of a line that is not set is kept as it
// was, whatever its encoding or line ending.
class IniFile {
public:
    // No settings file is anywhere near this; a larger one is not read.
    static constexpr qint64 kMaxSize = 1024 * 1024;

    // Reads `path`, or `fallback` in its place while `path` does not exist.
    // A missing file reads as an empty one. A file that is there but cannot
    // be taken as settings (not a regular file, too large, unreadable) reads
    // as empty too, and is never written.
    explicit IniFile(const QString &path, const QString &fallback = QString());

    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    // Writes the lines to `path`; false when it could not be written, or
    // must not be.
    bool save() const;

    // Why the file that was there was not read; empty when it was read or
    // there was none.
    QString refusal() const { return m_refusal; }

private:
    int sectionLine(const QString &section) const;
    int sectionEnd(int headerLine) const;
    int keyLine(int headerLine, const QString &key) const;
    QByteArray encode(const QString &text) const;
    void terminateLastLine();
    void insertLine(int at, const QString &text);

    QString m_path;
    QString m_refusal;
    bool m_writable = true;
    QByteArrayList m_lines;  // each with its own line ending, the last maybe without
    QStringList m_texts;     // the same lines decoded, without their endings
    QByteArray m_newline = "\n";
    bool m_eightBit = false;  // some line is not UTF-8: a file in a legacy 8-bit code page
};
