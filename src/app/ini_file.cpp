#include "app/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {
bool isSectionHeader(const QString &line) {
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

QString sectionName(const QString &line) {
    const QString trimmed = line.trimmed();
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

QString keyOf(const QString &line) {
    const int equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

QString valueOf(const QString &line) {
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

IniFile::IniFile(const QString &path) : m_path(path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd())
        m_lines.append(in.readLine());
}

int IniFile::sectionLine(const QString &section) const {
    for (int i = 0; i < m_lines.size(); ++i) {
        if (isSectionHeader(m_lines[i]) && sameName(sectionName(m_lines[i]), section))
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int headerLine) const {
    int end = headerLine + 1;
    while (end < m_lines.size() && !isSectionHeader(m_lines[end]))
        ++end;
    return end;
}

int IniFile::keyLine(int headerLine, const QString &key) const {
    const int end = sectionEnd(headerLine);
    for (int i = headerLine + 1; i < end; ++i) {
        const QString name = keyOf(m_lines[i]);
        if (!name.isEmpty() && sameName(name, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const {
    const int header = sectionLine(section);
    const int line = header < 0 ? -1 : keyLine(header, key);
    if (line < 0)
        return std::nullopt;
    return valueOf(m_lines[line]);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value) {
    const QString entry = key + QLatin1Char('=') + value;
    int header = sectionLine(section);
    if (header < 0) {
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(entry);
        return;
    }
    const int line = keyLine(header, key);
    if (line >= 0) {
        m_lines[line] = entry;
        return;
    }
    int insertAt = sectionEnd(header);
    while (insertAt > header + 1 && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, entry);
}

bool IniFile::save() const {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QString &line : m_lines)
        out << line << '\n';
    out.flush();
    return file.commit();
}
