#include "ui/gauge_dialog.h"

#include "link/comm_link.h"
#include "ui/fonts.h"
#include "ui/twips.h"
#include "ui/twips_grid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
using Span = TwipsGrid::Span;

constexpr int kLineHeight = 255;

// The dialog as drawn, in twips: its columns start at every edge a control
// has. Two empty columns, one on either side of the buttons, take any room
// a wider text needs in equal halves, so the status line and the bar grow
// with the frame and the buttons keep to the middle.
struct Layout {
    const char *objectName;
    const char *caption;
    const char *frameCaption;
    int clientHeight;
    int frameHeight;
    QList<const char *> steps;
    QList<Span> columns;
    QList<int> growing;  // the empty columns
    int statusTop;
    QPair<int, int> statusColumns;  // first, count
    int buttonTop;
    QList<int> buttonColumns;  // OK (upload only), Cancel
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
                {{120, 240},
                 {360, 2400},
                 {2760, 0},
                 {2760, 1455},
                 {4215, 0},
                 {4215, 2400},
                 {6615, 240}},
                {2, 4},
                2040,
                {1, 5},
                2520,
                {3},
                3120};
    return {"frmGaugeU",
            QT_TRANSLATE_NOOP("GaugeDialog", "Upload"),
            QT_TRANSLATE_NOOP("GaugeDialog", "Sending Data to QX-2480M."),
            3840,
            1815,
            {kStep1, kStep2, QT_TRANSLATE_NOOP("GaugeDialog", "3.Press the QX-2480M [REV] key."),
             QT_TRANSLATE_NOOP("GaugeDialog", "4.Click the [OK] button; upload will start.")},
            {{120, 240},
             {360, 240},
             {600, 720},
             {1320, 0},
             {1320, 1455},
             {2775, 705},
             {3480, 1455},
             {4935, 0},
             {4935, 1680},
             {6615, 240}},
            {3, 7},
            2280,
            {2, 8},
            2760,
            {4, 6},
            3360};
}

constexpr int kClientWidth = 7005;
constexpr int kFrameTop = 240;
constexpr int kFrameWidth = 6735;
constexpr int kStepLeft = 240;
constexpr int kStepFirstTop = 360;
constexpr int kStepPitch = 360;
constexpr int kWideWidth = 6255;
constexpr int kButtonHeight = 375;
constexpr int kBarRefreshMs = 100;

// The instructions, one to a row, in the frame.
QList<Span> stepRows(int count) {
    QList<Span> rows;
    for (int i = 0; i < count; ++i)
        rows.append({kStepFirstTop + i * kStepPitch, kLineHeight});
    return rows;
}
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

    m_frame = new QGroupBox(tr(layout.frameCaption), this);
    m_frame->setObjectName(QStringLiteral("frameMsg"));
    TwipsGrid steps(m_frame, {kFrameWidth, layout.frameHeight}, {{kStepLeft, kWideWidth}},
                    stepRows(int(layout.steps.size())));
    m_labels.append(nullptr);
    for (int i = 0; i < layout.steps.size(); ++i)
        steps.add(addLabel(m_frame, i + 1, tr(layout.steps[i])), i, 0);

    const int columns = int(layout.columns.size());
    TwipsGrid grid(this, {kClientWidth, layout.clientHeight}, layout.columns,
                   {{kFrameTop, layout.frameHeight},
                    {layout.statusTop, kLineHeight},
                    {layout.buttonTop, kButtonHeight},
                    {layout.barTop, kLineHeight}});
    grid.layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (int column : layout.growing)
        grid.layout()->setColumnStretch(2 * column, 1);
    grid.add(m_frame, 0, 0, 1, columns);
    grid.add(addLabel(this, int(layout.steps.size()) + 1, QString()), 1, layout.statusColumns.first,
             1, layout.statusColumns.second);

    // Created in the order they stand on screen, which is the tab order.
    if (direction == Direction::Upload) {
        auto *ok = addButton(tr("&OK"), "cmdOK");
        grid.add(ok, 2, layout.buttonColumns.first());
        connect(ok, &QPushButton::clicked, this, [this] { m_link.start(); });
    }
    auto *cancel = addButton(tr("&Cancel"), "cmdCancel");
    grid.add(cancel, 2, layout.buttonColumns.last());
    connect(cancel, &QPushButton::clicked, this, [this] { m_link.cancel(); });

    m_bar->setObjectName(QStringLiteral("prbAccess"));
    m_bar->setTextVisible(false);
    // It shows no text, so a screen reader has nothing else to call it.
    m_bar->setAccessibleName(tr("Transfer progress"));
    grid.add(m_bar, 3, 1, 1, columns - 2);
    // A bar without text is as high as drawn in any font.
    m_bar->setFixedHeight(TwipsToPixels(kLineHeight, logicalDpiY()));
    placeControls();
}

// A hidden dialog gets no resize events, which would have its layouts place
// their controls; the transfer moves it by its size before showing it. The
// dialog takes its size, then the frame lays out the room it was given.
void GaugeDialog::placeControls() {
    layout()->activate();
    m_frame->layout()->activate();
}

QPushButton *GaugeDialog::addButton(const QString &caption, const char *name) {
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel *GaugeDialog::addLabel(QWidget *holder, int index, const QString &text) {
    auto *label = new QLabel(text, holder);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setProperty("index", index);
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
// this one must still take Cancel and OK. A new font takes its room at once.
void GaugeDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_frame)
        placeControls();
    if (event->type() == QEvent::EnabledChange && !isEnabled() &&
        !testAttribute(Qt::WA_ForceDisabled))
        setEnabled(true);
}
