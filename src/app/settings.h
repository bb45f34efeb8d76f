#pragma once

#include "image/band.h"

#include <QString>

// The editor's settings file "QX2480.INI": the serial port, the main window's
// and the channel lists' sizes (in twips) and the last image file's path.
// A missing or unreadable file gives the defaults; a failed write is ignored.
extern const QString kSettingsFileName;

// Where the settings are kept: `path` is read and written; while it does not
// exist, `fallback` (a read-only file beside the program) is read instead,
// so the first write carries its other lines over.
struct SettingsLocation {
    // One file for both, as almost always.
    SettingsLocation(const QString &file) : path(file) {}
    SettingsLocation(const QString &file, const QString &readOnlyFile)
        : path(file), fallback(readOnlyFile) {}

    QString path;
    QString fallback;
};

struct MainSettings {
    int port = 1;  // COM1..COM4
    int width = 7590;
    int height = 6615;
    QString filePath;
    QString portName;         // a serial device chosen by name; empty for COM1..COM4
    bool sizeStored = false;  // the file held the size; else it is the default
};

struct WindowSize {
    int width = 0;
    int height = 0;
    bool stored = false;  // the file held the size; else it is the default
};

// "QX2480.INI" beside the program when it can be written there. Otherwise
// the one in `configFolder` (created when missing), which falls back to a
// read-only file beside the program until the editor writes its own.
SettingsLocation DefaultSettingsLocation(const QString &programFolder, const QString &configFolder);

// Reads an integer as the Windows profile functions do: the default when the
// key is missing, else the value's leading decimal digits, or 0 without any.
int GetIniInt(const QString &section, const QString &key, int defaultValue,
              const SettingsLocation &file);
// At most 1023 characters of the value; the default when the key is missing.
QString GetIniString(const QString &section, const QString &key, const QString &defaultValue,
                     const SettingsLocation &file);

// When a settings file is there but is not used (a FIFO, a huge file), the
// words to tell the user once at the start; otherwise empty.
QString UnusedSettingsFileNote(const SettingsLocation &file);

MainSettings ReadMainSettings(const SettingsLocation &file);
bool WriteMainSettings(const SettingsLocation &file, const MainSettings &settings);
WindowSize ReadListSize(const SettingsLocation &file, Band band);
bool WriteListSize(const SettingsLocation &file, Band band, WindowSize size);

// Radio > Serial trace: whether the transfers write a serial trace, and
// where. Off by default, into "qx2480-serial-trace.txt" in the user's
// documents folder (the home folder when there is none).
struct TraceSettings {
    bool enabled = false;
    QString path;
};
QString DefaultTracePath();
TraceSettings ReadTraceSettings(const SettingsLocation &file);
bool WriteTraceSettings(const SettingsLocation &file, const TraceSettings &settings);

// View > Language: the interface language chosen ("en", "de"), or empty
// while the editor follows the system's.
QString ReadLanguage(const SettingsLocation &file);
bool WriteLanguage(const SettingsLocation &file, const QString &language);
