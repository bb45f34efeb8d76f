#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A plain "[Section]" / "key=value" file read and written the way Windows
// profile files are: sections and keys match without regard to case, values
// are trimmed, and every line that is not touched is kept as it was.
class IniFile {
public:
    // A missing or unreadable file reads as an empty one.
    explicit IniFile(const QString &path);

    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    // Replaces the file atomically; false when it could not be written.
    bool save() const;

private:
    int sectionLine(const QString &section) const;
    int sectionEnd(int headerLine) const;
    int keyLine(int headerLine, const QString &key) const;

    QString m_path;
    QStringList m_lines;
};
