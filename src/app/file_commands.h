#pragma once

#include "app/app_state.h"
#include "app/dialogs.h"

// Image file reading and writing with their dialogs and questions.
// A refused or unreadable file never touches the clone image, and a failed
// write never damages the existing file or clears the data-changed flag.
// `folder`, when given, is where the file dialog starts in place of the file
// last used.
// Where the first file dialog starts: the program's folder when the user
// can write there, else the documents folder.
QString FirstDialogFolder(const AppState &state);

// "radio.eep in /home/op/radio": a written file as the status bar names it,
// its name first so that a narrow window still shows it.
QString FileInFolder(const QString &path);

bool ReadImageFile(AppState &state, Dialogs &dialogs, const QString &folder = QString());
bool WriteImageFile(AppState &state, Dialogs &dialogs);

// Files > Open and Files > Save; Save tells whether the file was written.
void OpenImageFileCommand(AppState &state, Dialogs &dialogs, const QString &folder = QString());
bool SaveImageFileCommand(AppState &state, Dialogs &dialogs);
