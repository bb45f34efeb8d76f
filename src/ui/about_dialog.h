#pragma once

#include <QDialog>

// Help > Version: the editor's name and version (`frmAbout`).
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *mainWindow);
};

// "QX-2480M Editor Version 1.01" for version 1.1: the minor number has two digits.
QString VersionLine(int major, int minor);
