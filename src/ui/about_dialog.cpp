#include "ui/about_dialog.h"

#include "app/messages.h"
#include "app/version.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AboutDialog)
};

QLabel *addLabel(QDialog *dialog, const char *name, int left, int top, int width, int height) {
    auto *label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    PlaceInTwips(label, left, top, width, height);
    return label;
}
}  // namespace

QString VersionLine(int major, int minor) {
    return Texts::tr("QX-2480M Editor Version %1.%2")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'));
}

AboutDialog::AboutDialog(QWidget *mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Texts::tr("%1 Version").arg(kApplicationTitle));
    setFont(CourierNewFont());
    setFixedSize(TwipsToPixels(QSize(5730, 1530), this));

    QLabel *icon = addLabel(this, "picIcon", 240, 240, 540, 540);
    icon->setPixmap(windowIcon().pixmap(48));
    icon->setScaledContents(true);
    addLabel(this, "lblTitle", 960, 240, 3885, 240)
        ->setText(VersionLine(QX_VERSION_MAJOR, QX_VERSION_MINOR));
    addLabel(this, "lblVersion", 960, 480, 3885, 240);

    auto *ok = new QPushButton(Texts::tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    PlaceInTwips(ok, 4200, 1080, 1380, 345);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const QPoint offset(TwipsToPixels(300, logicalDpiX()), TwipsToPixels(1100, logicalDpiY()));
    move(mainWindow->frameGeometry().topLeft() + offset);
}
