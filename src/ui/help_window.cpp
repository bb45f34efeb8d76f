#include "ui/help_window.h"

#include "ui/translated_text.h"
#include "ui/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)
};

// The guide's first topic: what the editor is for and how a session goes.
// A language may have a page of its own with that topic and the keys, which
// links to the English guide for the rest.
QUrl firstTopic() {
    return QUrl(Texts::tr("qrc:/help/guide.html#getting-started",
                          "the first topic, in a page of this language where there is one"));
}
}  // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    // Quitting the editor closes it; it never keeps the editor running alone.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetTranslatedText(this, "HelpWindow", QT_TRANSLATE_NOOP("HelpWindow", "QX-2480 Help"),
                      TextRole::WindowTitle);
    resize(TwipsToPixels(QSize(9600, 9000), this));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addToolBar(layout);
    layout->addWidget(m_browser);

    auto *close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void HelpWindow::addToolBar(QLayout *layout) {
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tlbHelp"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(),
                                   m_browser, &QTextBrowser::backward);
    SetTranslatedText(back, "HelpWindow", QT_TRANSLATE_NOOP("HelpWindow", "Back"));
    back->setObjectName(QStringLiteral("actHelpBack"));
    back->setShortcuts(QKeySequence::Back);
    back->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction *home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString(), this,
                                   &HelpWindow::showFirstTopic);
    SetTranslatedText(home, "HelpWindow", QT_TRANSLATE_NOOP("HelpWindow", "Home"));
    home->setObjectName(QStringLiteral("actHelpHome"));
    layout->addWidget(bar);
}

void HelpWindow::showFirstTopic() {
    m_firstTopic = firstTopic();
    m_browser->setSource(m_firstTopic);
    placeOverEditor();
}

// The first topic as opened turns into the new language's; a page the
// reader went on to stays.
void HelpWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    RetranslateTexts(this);
    if (m_browser->source() == m_firstTopic && firstTopic() != m_firstTopic)
        showFirstTopic();
}

// The first time it opens, the guide stands over the editor's middle, kept
// on the editor's screen; afterwards it stays where the user put it.
void HelpWindow::placeOverEditor() {
    if (m_placed || !parentWidget())
        return;
    m_placed = true;
    const QRect editor = parentWidget()->frameGeometry();
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(editor.center());
    if (const QScreen *screen = parentWidget()->screen()) {
        const QRect available = screen->availableGeometry();
        placed.moveRight(qMin(placed.right(), available.right()));
        placed.moveBottom(qMin(placed.bottom(), available.bottom()));
        placed.moveLeft(qMax(placed.left(), available.left()));
        placed.moveTop(qMax(placed.top(), available.top()));
    }
    move(placed.topLeft());
}
