#pragma once

#include "image/band.h"

#include <QString>

// The editor's settings file "QX2480.INI": the serial port, the main window's
// and the channel lists' sizes (in twips) and the last image file's path.
// A missing or unreadable file gives the defaults; a failed write is ignored.
extern const QString kSettingsFileName;

struct MainSettings {
    int port = 1;  // COM1..COM4
    int width = 7590;
    int height = 6615;
    QString filePath;
    QString portName;  // a serial device chosen by name; empty for COM1..COM4
};

struct WindowSize {
    int width = 0;
    int height = 0;
};

// "QX2480.INI" beside the program when that folder is writable, otherwise in
// the user's configuration folder.
QString DefaultSettingsPath(const QString &programFolder);

// Reads an integer as the Windows profile functions do: the default when the
// key is missing, else the value's leading decimal digits, or 0 without any.
int GetIniInt(const QString &section, const QString &key, int defaultValue, const QString &file);
// At most 1023 characters of the value; the default when the key is missing.
QString GetIniString(const QString &section, const QString &key, const QString &defaultValue,
                     const QString &file);

MainSettings ReadMainSettings(const QString &file);
bool WriteMainSettings(const QString &file, const MainSettings &settings);
WindowSize ReadListSize(const QString &file, Band band);
bool WriteListSize(const QString &file, Band band, WindowSize size);

// Radio > Serial trace: whether the transfers write a serial trace, and
// where. Off by default, into "qx2480-serial-trace.txt" in the user's
// documents folder (the home folder when there is none).
struct TraceSettings {
    bool enabled = false;
    QString path;
};
QString DefaultTracePath();
TraceSettings ReadTraceSettings(const QString &file);
bool WriteTraceSettings(const QString &file, const TraceSettings &settings);
