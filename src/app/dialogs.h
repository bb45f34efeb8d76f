#pragma once

#include "app/backup_listing.h"
#include "link/serial_ports.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;

// Every way the editor talks to the user outside its own windows: message
// boxes, file dialogs and the system beep. The editor shows real Qt dialogs;
// tests answer from a script, so no modal box is ever left waiting.
class Dialogs {
public:
    enum class Buttons { Ok, OkCancel, RetryCancel };
    enum class Icon { Information, Exclamation, Critical };
    // Values are those the message catalogue's callers compare against.
    enum Answer { Ok = 1, Cancel = 2, Retry = 4 };

    struct FileRequest {
        QString title;
        QString filter;         // Qt filter text, e.g. "EEPROM File(*.eep) (*.eep)"
        QString presetPath;     // file name to fill in; may be empty
        QString initialFolder;  // used when presetPath is empty
        QString defaultSuffix;  // added to a chosen name that has none, e.g. "eep"
    };

    virtual ~Dialogs() = default;

    // `informative`, when given, is a line of explanation under `text`,
    // which stays as it is.
    virtual int message(const QString &title, const QString &text, Buttons buttons, Icon icon,
                        const QString &informative = QString()) = 0;
    // Both return the chosen path, or an empty text when the user cancelled.
    virtual QString openFileName(const FileRequest &request) = 0;
    virtual QString saveFileName(const FileRequest &request) = 0;
    // A one-line text the user types; empty when the user cancelled.
    virtual QString textInput(const QString &title, const QString &label,
                              const QString &preset) = 0;
    // One of `items`, picked by the user with `preset` offered first; -1
    // when the user cancelled.
    virtual int choose(const QString &title, const QString &label, const QStringList &items,
                       int preset) = 0;
    // File > Open Backup: the copies in `folder` with their times, purposes
    // and differences from the image in hand, or another file of the folder;
    // the chosen path, or an empty text when the user cancelled. Where no
    // list can be shown, a file dialog in the folder.
    virtual QString chooseBackup(const QString &folder, const QList<BackupListing> &) {
        return openFileName({QStringLiteral("Open Backup"), QStringLiteral("EEPROM File(*.eep)"),
                             QString(), folder, QStringLiteral("eep")});
    }
    // The serial port to use: one of the ports `listPorts` finds, shown with
    // their adapters, or a device typed by name; empty when the user
    // cancelled. Where no list can be shown, a typed name.
    struct PortRequest {
        QString title;
        QString label;
        QString preset;
        std::function<QList<SerialPortDetails>()> listPorts;
    };
    virtual QString choosePort(const PortRequest &request) {
        return textInput(request.title, request.label, request.preset);
    }
    // A question with lines to read under it (none: a plain question) and
    // buttons named for what they do, the first the default; the index of
    // the button pressed, or -1 when the box was closed. Where nobody can
    // answer, -1.
    virtual int ask(const QString &, const QString &, const QStringList &, const QStringList &) {
        return -1;
    }
    // Lines to read (refused rows, differences) under a summary, shown until
    // the user closes them.
    virtual void report(const QString &title, const QString &summary, const QStringList &lines) = 0;
    // A print preview from which the user prints; `paint` draws every page
    // on the device, again whenever the user changes the page setup.
    using PagePainter = std::function<void(QPagedPaintDevice &device)>;
    virtual void printPreview(const QString &title, const PagePainter &paint) = 0;
    virtual void beep() = 0;
};
