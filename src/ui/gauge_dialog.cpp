#include "ui/gauge_dialog.h"

#include "link/comm_link.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
struct Layout {
    const char *objectName;
    const char *caption;
    const char *frameCaption;
    int clientHeight;
    int frameHeight;
    QList<const char *> steps;
    int statusLeft;
    int statusTop;
    int buttonTop;
    int barTop;
};

const char *const kStep1 = QT_TRANSLATE_NOOP(
    "GaugeDialog", "1.Turn on QX-2480M while pressing the [REV] and [TONE] keys.");
const char *const kStep2 =
    QT_TRANSLATE_NOOP("GaugeDialog", "2.Insert the Clone Cable into the DATA jack of QX-2480M.");

Layout layoutOf(GaugeDialog::Direction direction) {
    if (direction == GaugeDialog::Direction::Download)
        return {"frmGaugeD",
                QT_TRANSLATE_NOOP("GaugeDialog", "Download"),
                QT_TRANSLATE_NOOP("GaugeDialog", "Reading Data from QX-2480M."),
                3540,
                1575,
                {kStep1, kStep2,
                 QT_TRANSLATE_NOOP("GaugeDialog",
                                   "3.Press the QX-2480M [TONE] key; download will start.")},
                360,
                2040,
                2520,
                3120};
    return {"frmGaugeU",
            QT_TRANSLATE_NOOP("GaugeDialog", "Upload"),
            QT_TRANSLATE_NOOP("GaugeDialog", "Sending Data to QX-2480M."),
            3840,
            1815,
            {kStep1, kStep2, QT_TRANSLATE_NOOP("GaugeDialog", "3.Press the QX-2480M [REV] key."),
             QT_TRANSLATE_NOOP("GaugeDialog", "4.Click the [OK] button; upload will start.")},
            600,
            2280,
            2760,
            3360};
}

constexpr int kClientWidth = 7005;
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 240;
constexpr int kFrameWidth = 6735;
constexpr int kStepLeft = 240;
constexpr int kStepFirstTop = 360;
constexpr int kStepPitch = 360;
constexpr int kLineHeight = 255;
constexpr int kWideWidth = 6255;
constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 375;
constexpr int kBarLeft = 360;
constexpr int kBarRefreshMs = 100;
}  // namespace

GaugeDialog::GaugeDialog(Direction direction, CommLink &link, QWidget *parent)
    : QDialog(parent), m_link(link), m_bar(new QProgressBar(this)), m_barRefresh(new QTimer(this)) {
    m_barRefresh->setSingleShot(true);
    m_barRefresh->setInterval(kBarRefreshMs);
    connect(m_barRefresh, &QTimer::timeout, this, &GaugeDialog::showBarValue);
    const Layout layout = layoutOf(direction);
    setObjectName(QLatin1String(layout.objectName));
    setWindowTitle(tr(layout.caption));
    setFont(CourierNewFont());
    setFixedSize(TwipsToPixels(QSize(kClientWidth, layout.clientHeight), this));

    m_frame = new QGroupBox(tr(layout.frameCaption), this);
    m_frame->setObjectName(QStringLiteral("frameMsg"));
    PlaceInTwips(m_frame, kFrameLeft, kFrameTop, kFrameWidth, layout.frameHeight);

    m_labels.append(nullptr);
    for (int i = 0; i < layout.steps.size(); ++i) {
        QLabel *step = addLabel(i + 1, kStepLeft, kStepFirstTop + i * kStepPitch, kWideWidth,
                                tr(layout.steps[i]));
        step->setParent(m_frame);
        step->show();
    }
    addLabel(int(layout.steps.size()) + 1, layout.statusLeft, layout.statusTop, kWideWidth,
             QString());

    // Created in the order they stand on screen, which is the tab order.
    if (direction == Direction::Upload) {
        auto *ok = addButton(tr("&OK"), "cmdOK", 1320, layout.buttonTop);
        connect(ok, &QPushButton::clicked, this, [this] { m_link.start(); });
    }
    auto *cancel = addButton(tr("&Cancel"), "cmdCancel",
                             direction == Direction::Upload ? 3480 : 2760, layout.buttonTop);
    connect(cancel, &QPushButton::clicked, this, [this] { m_link.cancel(); });

    m_bar->setObjectName(QStringLiteral("prbAccess"));
    m_bar->setTextVisible(false);
    PlaceInTwips(m_bar, kBarLeft, layout.barTop, kWideWidth, kLineHeight);
    fitInstructions();
}

QPushButton *GaugeDialog::addButton(const QString &caption, const char *name, int left, int top) {
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    PlaceInTwips(button, left, top, kButtonWidth, kButtonHeight);
    m_buttons.append({button, left});
    return button;
}

// A fallback font wider than Courier New would cut the longest instruction;
// the window grows just enough instead, and what spans it follows: the
// frame, the status line and the bar widen, the buttons keep to the middle.
void GaugeDialog::fitInstructions() {
    const auto pixels = [this](int twips) { return TwipsToPixels(twips, logicalDpiX()); };
    const int drawnWidth = pixels(kWideWidth);
    int extra = 0;
    for (int i = 1; i < m_labels.size() - 1; ++i) {
        QLabel *step = m_labels[i];
        const int needed = step->sizeHint().width();
        step->resize(qMax(drawnWidth, needed), step->height());
        extra = qMax(extra, needed - drawnWidth);
    }
    setFixedSize(pixels(kClientWidth) + extra, height());
    m_frame->resize(pixels(kFrameWidth) + extra, m_frame->height());
    for (QWidget *line : {static_cast<QWidget *>(m_labels.last()), static_cast<QWidget *>(m_bar)})
        line->resize(drawnWidth + extra, line->height());
    for (const auto &[button, left] : std::as_const(m_buttons))
        button->move(pixels(left) + extra / 2, button->y());
}

QLabel *GaugeDialog::addLabel(int index, int left, int top, int width, const QString &text) {
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setProperty("index", index);
    PlaceInTwips(label, left, top, width, kLineHeight);
    m_labels.append(label);
    return label;
}

void GaugeDialog::SetBarStatus(int max, int min) {
    m_barValue.reset();
    m_bar->setRange(min, max);
    m_bar->setValue(min);
}

// A progress bar repaints at once when its value changes; during an upload
// that would hold up the next block, and a repaint per block costs more
// processor time than the transfer itself. The bar takes the latest value
// ten times a second, while the blocks are on the wire.
void GaugeDialog::SetBarValue(int value) {
    m_barValue = value;
    if (!m_barRefresh->isActive())
        m_barRefresh->start();
}

void GaugeDialog::showBarValue() {
    if (m_barValue)
        m_bar->setValue(*m_barValue);
    m_barValue.reset();
}

void GaugeDialog::SetGaugeTitle(const QString &title) {
    setWindowTitle(title);
}

void GaugeDialog::SetGaugeMessage(int msgNo, const QString &message) {
    if (QLabel *label = m_labels.value(msgNo))
        label->setText(message);
}

void GaugeDialog::showGauge() {
    if (QWidget *over = parentWidget()) {
        const QRect outer = over->frameGeometry();
        move(outer.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    show();
}

void GaugeDialog::closeGauge() {
    m_closedByTransfer = true;
    close();
}

void GaugeDialog::reject() {
    m_link.cancel();
}

void GaugeDialog::closeEvent(QCloseEvent *event) {
    if (m_closedByTransfer) {
        event->accept();
        return;
    }
    m_link.cancel();
    event->ignore();
}

// The transfer disables the main window, and with it every window it owns;
// this one must still take Cancel and OK. A new font refits the
// instructions.
void GaugeDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_frame)
        fitInstructions();
    if (event->type() == QEvent::EnabledChange && !isEnabled() &&
        !testAttribute(Qt::WA_ForceDisabled))
        setEnabled(true);
}
