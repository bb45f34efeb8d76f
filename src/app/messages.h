#pragma once

#include "app/dialogs.h"

#include <QString>

// The numbered message catalogue. Numbers outside it show "msg err".
enum MessageNumber {
    MsgCommPortError = 0,
    MsgFileReadError = 1,
    MsgFileWriteError = 2,
    MsgIdMismatch = 3,
    MsgReceiveDataError = 4,
    MsgReceiveCompleted = 5,
    MsgPowerCycle = 6,
    MsgCommunicationError = 7,
    MsgDataSendError = 8,
    MsgSendCompleted = 9,
    MsgCloseSubwindow = 10,
    MsgAlreadyRunning = 11,
    MsgQuitWithoutSaving = 12,
    MsgReadWithoutSaving = 13,
    MsgDownloadWithoutSaving = 14,
};

extern const QString kApplicationTitle;  // "QX_2480"

struct CatalogueEntry {
    QString text;
    Dialogs::Buttons buttons;
    Dialogs::Icon icon;
};

CatalogueEntry CatalogueMessage(int number);

// Shows catalogue message `number`, with `extra` appended directly after its
// text and `informative` as a line of explanation under it, and returns the
// button pressed (Dialogs::Ok, Cancel or Retry).
int ShowMsg(Dialogs &dialogs, int number, const QString &extra = QString(),
            const QString &informative = QString());

// Not a catalogue number: shown by the windows that address channels when
// the image's memory divide words describe no split the radio could hold.
extern const QString kInvalidDivideText;
void ShowInvalidDivideMsg(Dialogs &dialogs);
