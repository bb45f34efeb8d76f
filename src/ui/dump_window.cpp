#include "ui/dump_window.h"

#include "image/image_dump.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QPlainTextEdit>

DumpWindow::DumpWindow(const CloneImage &image, QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmDebug"));
    // Quitting the editor closes it; it never keeps the editor running alone.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("EEPROM_MAP"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(QSize(5925, 5070), this));

    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setGeometry(TwipsToPixels(QRect(120, 120, 5655, 4815), this));
    // Fixed width, so that the sixteen columns of every line stand under each other.
    text->setFont(CourierNewFont());
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setReadOnly(true);
    text->setPlainText(ImageDumpLines(image).join(QLatin1Char('\n')));
}
