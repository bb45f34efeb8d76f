#include "ui/help_window.h"

#include "ui/twips.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// The guide's first topic: what the editor is for and how a session goes.
const QUrl kFirstTopic(QStringLiteral("qrc:/help/guide.html#getting-started"));
}  // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    // Quitting the editor closes it; it never keeps the editor running alone.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("QX-2480 Help"));
    resize(TwipsToPixels(QSize(9600, 9000), this));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

void HelpWindow::showFirstTopic() {
    m_browser->setSource(kFirstTopic);
}
