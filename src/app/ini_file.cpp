/*
 * Holds a settings file as two parallel lists, the raw lines with their endings and the decoded
 * texts without them. Lookups run on the texts: find the section header, then its end, then the
 * key between the two. Changes go to both lists at the same index, which keeps them in step.
 * save() joins the raw lines, so a line that was not set goes back byte for byte; until then the
 * disk is not touched.
 */
#include "app/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {
// Takes off "\n", "\r\n" or a lone "\r" at the end. endingOf() relies on this: for "a=1\r\n" the
// text is 3 bytes long and the ending is the rest.
QByteArray withoutEnding(const QByteArray &line) {
    QByteArray text = line;
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    return text;
}

QByteArray endingOf(const QByteArray &line) {
    return line.mid(withoutEnding(line).size());
}

std::optional<QString> fromUtf8(const QByteArray &bytes) {
    // Stateless makes a sequence cut off at the end an error instead of something kept for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? std::nullopt : std::optional<QString>(text);
}

// A line that is not valid UTF-8 was written in an 8-bit code page; Latin-1
// is the nearest to the one a Windows program would have used.
QString decode(const QByteArray &bytes) {
    return fromUtf8(bytes).value_or(QString::fromLatin1(bytes));
}

// Both brackets must be the outermost characters, so "[Main] x" is no header and its line belongs
// to the section before.
bool isSectionHeader(const QString &line) {
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

QString sectionName(const QString &line) {
    const QString trimmed = line.trimmed();
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

// Empty for a line without "=" and for one that starts with it; keyLine() passes over both.
QString keyOf(const QString &line) {
    const int equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

// Splits at the first "=", so "a=b=c" gives "b=c". One pair of quotes goes after the trimming,
// which keeps spaces inside them; the size check leaves a lone quote alone.
QString valueOf(const QString &line) {
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArrayList splitKeepingEndings(const QByteArray &data) {
    QByteArrayList lines;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype newline = data.indexOf('\n', start);
        const qsizetype end = newline < 0 ? data.size() : newline + 1;
        lines.append(data.mid(start, end - start));
        start = end;
    }
    return lines;
}
}  // namespace

IniFile::IniFile(const QString &path, const QString &fallback) : m_path(path) {
    // An existing `path` wins over the fallback even when it then turns out to be unreadable.
    const bool own = fallback.isEmpty() || QFileInfo::exists(path);
    const QString source = own ? path : fallback;
    const FileContents contents = ReadWholeFile(source, kMaxSize);
    if (!contents.result.ok()) {
        // A missing file gives no refusal and may be written. So may `path` when the fallback was
        // refused, since save() does not write to the fallback.
        if (contents.result.error != FileError::Missing) {
            m_refusal =
                QDir::toNativeSeparators(source) + QStringLiteral(": ") + contents.result.reason;
            // What could not be read must not be replaced by the few keys the
            // editor knows.
            m_writable = !own;
        }
        return;
    }
    m_lines = splitKeepingEndings(contents.data);
    for (const QByteArray &line : std::as_const(m_lines))
        m_texts.append(decode(withoutEnding(line)));
    // Otherwise a first line "[Main]" would not be seen as a header. The raw line keeps the mark.
    if (!m_texts.isEmpty() && m_texts.first().startsWith(QChar(0xFEFF)))
        m_texts.first().remove(0, 1);  // a byte-order mark is no part of the first line
    // Added lines end like the first terminated line of the file; without one the default "\n"
    // stays.
    const auto terminated =
        std::find_if(m_lines.cbegin(), m_lines.cend(),
                     [](const QByteArray &line) { return line.endsWith('\n'); });
    if (terminated != m_lines.cend())
        m_newline = endingOf(*terminated);
    // Judged on the whole file, while the lines above are decoded one by one: a single line that
    // is not UTF-8 is enough.
    m_eightBit = !fromUtf8(contents.data);
}

// The first header of that name counts; a second section with the same name is not looked at.
int IniFile::sectionLine(const QString &section) const {
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString text = m_texts[i];
        if (isSectionHeader(text) && sameName(sectionName(text), section))
            return i;
    }
    return -1;
}

// One past the section's last line: the next header, or the number of lines.
int IniFile::sectionEnd(int headerLine) const {
    int end = headerLine + 1;
    while (end < m_lines.size() && !isSectionHeader(m_texts[end]))
        ++end;
    return end;
}

int IniFile::keyLine(int headerLine, const QString &key) const {
    const int end = sectionEnd(headerLine);
    for (int i = headerLine + 1; i < end; ++i) {
        const QString name = keyOf(m_texts[i]);
        if (!name.isEmpty() && sameName(name, key))
            return i;
    }
    return -1;
}

// A key with nothing after "=" gives an empty string, which callers can tell from a missing key.
std::optional<QString> IniFile::value(const QString &section, const QString &key) const {
    const int header = sectionLine(section);
    const int line = header < 0 ? -1 : keyLine(header, key);
    if (line < 0)
        return std::nullopt;
    return valueOf(m_texts[line]);
}

// The editor's own text goes in the file's encoding where that can hold it,
// so a program that wrote the file in its code page reads it back.
QByteArray IniFile::encode(const QString &text) const {
    // Latin-1 holds characters up to 0xFF. In an 8-bit file "ü" becomes the one byte 0xFC, while a
    // text with a Cyrillic letter goes in as UTF-8.
    const bool latin1 =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    return m_eightBit && latin1 ? text.toLatin1() : text.toUtf8();
}

// Without this, adding "b=2" after an unterminated "a=1" would give "a=1b=2". The decoded texts
// hold no endings and need no change.
void IniFile::terminateLastLine() {
    if (!m_lines.isEmpty() && !m_lines.last().endsWith('\n'))
        m_lines.last() += m_newline;
}

void IniFile::insertLine(int at, const QString &text) {
    if (at == m_lines.size())
        terminateLastLine();
    m_lines.insert(at, encode(text) + m_newline);
    m_texts.insert(at, text);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value) {
    const QString entry = key + QLatin1Char('=') + value;
    const int header = sectionLine(section);
    if (header < 0) {
        insertLine(m_lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(m_lines.size(), entry);
        return;
    }
    const int line = keyLine(header, key);
    // The line is rebuilt from `key` and `value`, so its earlier spacing, quotes and spelling of
    // the key go; its own ending stays.
    if (line >= 0) {
        m_lines[line] = encode(entry) + endingOf(m_lines[line]);
        m_texts[line] = entry;
        return;
    }
    // Steps back over blank lines, so the new key joins the others and the gap before the next
    // header stays. With the header at 0, "a=1" at 1, a blank at 2 and "[B]" at 3, the key goes in
    // at 2.
    int insertAt = sectionEnd(header);
    while (insertAt > header + 1 && m_texts[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    insertLine(insertAt, entry);
}

bool IniFile::save() const {
    return m_writable && WriteWholeFile(m_path, m_lines.join()).ok();
}
