#pragma once

#include <QWidget>

class CloneImage;

// The whole clone image as hexadecimal text (`frmDebug`), for diagnosis.
// The text is a snapshot taken when the window opens.
class DumpWindow : public QWidget {
    Q_OBJECT
public:
    DumpWindow(const CloneImage &image, QWidget *parent);
};
