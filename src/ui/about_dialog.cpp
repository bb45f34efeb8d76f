/*
 * Builds a small window of fixed size with the icon, the version line and an OK button, all in the
 * constructor. Measures are given in twips and turned into pixels for the screen in use. The
 * window is placed relative to the main window's frame, so the constructor needs a main window
 * that is not null.
 */
#include "ui/about_dialog.h"

#include "app/messages.h"
#include "app/version.h"
#include "ui/fonts.h"
#include "ui/twips.h"
#include "ui/twips_grid.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Lets the free functions here translate in the same "AboutDialog" context as the constructor.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AboutDialog)
};

QLabel *addLabel(QDialog *dialog, const char *name) {
    auto *label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    return label;
}
}  // namespace

QString VersionLine(int major, int minor) {
    // The width of two is a minimum: minor 5 reads "05", while 100 stays "100".
    return Texts::tr("QX-2480M Editor Version %1.%2")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'));
}

AboutDialog::AboutDialog(QWidget *mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Texts::tr("%1 Version").arg(kApplicationTitle));
    setFont(CourierNewFont());
    // The icon beside the two lines, OK under them at the right.
    TwipsGrid grid(this, {5730, 1530}, {{240, 540}, {960, 4620}},
                   {{240, 240}, {480, 240}, {1080, 345}});
    // The window takes the size its layout asks for, and the user cannot resize it.
    grid.layout()->setSizeConstraint(QLayout::SetFixedSize);
    QLabel *icon = addLabel(this, "picIcon");
    icon->setPixmap(windowIcon().pixmap(48));
    // At 96 dpi the 540 twips below are 36 pixels, so a 48 pixel icon is scaled down to fit
    // instead of being cut off.
    icon->setScaledContents(true);
    icon->setFixedSize(TwipsToPixels(QSize(540, 540), this));
    grid.layout()->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    QLabel *title = addLabel(this, "lblTitle");
    title->setText(VersionLine(QX_VERSION_MAJOR, QX_VERSION_MINOR));
    grid.add(title, 0, 1, 1, 1, 3885);
    grid.add(addLabel(this, "lblVersion"), 1, 1, 1, 1, 3885);

    auto *ok = new QPushButton(Texts::tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setMinimumSize(TwipsToPixels(QSize(1380, 345), this));
    auto *button = new QHBoxLayout;
    button->addWidget(ok);
    grid.add(button, 2, 1, 1, 1, Qt::AlignRight);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Each direction uses its own resolution: at 96 dpi, 300 twips across are 20 pixels and 1100
    // down about 73.
    const QPoint offset(TwipsToPixels(300, logicalDpiX()), TwipsToPixels(1100, logicalDpiY()));
    move(mainWindow->frameGeometry().topLeft() + offset);
}
