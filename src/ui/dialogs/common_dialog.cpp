#include "ui/dialogs/common_dialog.h"

#include "app/app_state.h"
#include "ui/access_key.h"
#include "ui/fields/control_views.h"
#include "ui/fields/field_line_edit.h"
#include "ui/translated_text.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>

namespace {
constexpr int kEdge = 90;
constexpr int kMargin = 120;
constexpr int kRowHeight = 360;
constexpr int kControlHeight = 330;

// A page of `sstCommon`, and the tab control around it: its tabs and frame.
// The dialog fits the main window at its first size.
constexpr QSize kPage(6780, 3720);
constexpr int kTabsExtraWidth = 60;
constexpr int kTabsExtraHeight = 450;
constexpr int kButtonsTop = kEdge + kPage.height() + kTabsExtraHeight + kEdge;
constexpr QSize kClient(kEdge + kPage.width() + kTabsExtraWidth + kEdge, kButtonsTop + 375 + kEdge);

// The "Common" tab: lists on the left with their check boxes in a row under
// them, the frames on the right.
constexpr int kLabelWidth = 1800;
constexpr int kCommonListWidth = 1380;
constexpr int kRightLeft = 4380;
constexpr int kRightWidth = 2280;
// The "VHF" and "UHF" tabs: the widest item is "TRX Reverse".
constexpr int kBandListWidth = 1800;

constexpr int row(int index) {
    return kEdge + index * kRowHeight;
}

// The access keys of the labels and check boxes, unique on each tab; the
// programmable keys [P1] to [P4] take their digits.
QString withAccessKey(const CommonControl &control) {
    static const QHash<QString, QChar> kKeys = {
        {QStringLiteral("cmbComAPO"), 'A'},      {QStringLiteral("cmbComDspMode"), 'D'},
        {QStringLiteral("cmbComDTMFDly"), 'Y'},  {QStringLiteral("cmbComDTMFSp"), 'S'},
        {QStringLiteral("cmbComTlkMode"), 'T'},  {QStringLiteral("cmbComMicSel"), 'M'},
        {QStringLiteral("cmbComMute"), 'U'},     {QStringLiteral("cmbComSpeacker"), 'C'},
        {QStringLiteral("cmbComTOT"), 'O'},      {QStringLiteral("chkComLkMode"), 'L'},
        {QStringLiteral("chkComVFOTrack"), 'V'}, {QStringLiteral("chkComBeep"), 'B'},
        {QStringLiteral("chkCWID"), 'W'},        {QStringLiteral("cmbRFSQL"), 'R'},
        {QStringLiteral("cmbScanMode"), 'S'},    {QStringLiteral("cmbDCSRev"), 'D'},
        {QStringLiteral("cmbAMControl"), 'M'},   {QStringLiteral("chkARS"), 'A'},
        {QStringLiteral("chkTxNarrow"), 'N'},
    };
    const QString name = QLatin1String(control.name);
    const QChar key =
        name == QLatin1String("cmbComPKey") ? QChar('1' + control.index) : kKeys.value(name);
    return WithAccessKey(QLatin1String(control.caption), key);
}

QLabel *addLabel(QWidget *parent, const QString &name, int index, const QString &text, int left,
                 int top, int width) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    if (index >= 0)
        label->setProperty("index", index);
    PlaceInTwips(label, left, top, width, kControlHeight);
    return label;
}

QGroupBox *addFrame(QWidget *parent, const char *name, const char *title, int left, int top,
                    int width, int height) {
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    SetTranslatedText(frame, "CommonDialog", title);
    PlaceInTwips(frame, left, top, width, height);
    return frame;
}

// Where the handle of a slider stands, roughly, for a tooltip beside it.
QPoint handlePosition(const QSlider &slider) {
    const int x = QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(),
                                                  slider.value(), slider.width());
    return slider.mapToGlobal(QPoint(x, slider.height() / 2));
}
}  // namespace

CommonDialog::CommonDialog(AppState &state, Dialogs &dialogs)
    : CoreDialog(state, dialogs, ChildWindow::Common), m_tabs(new QTabWidget(client())) {
    setObjectName(QStringLiteral("frmCommon"));
    SetTranslatedText(this, "CommonDialog", QT_TRANSLATE_NOOP("CommonDialog", "Common"),
                      TextRole::WindowTitle);
    m_tabs->setObjectName(QLatin1String(kTabsName));
    SetTranslatedText(m_tabs, "CommonDialog", QT_TRANSLATE_NOOP("CommonDialog", "Common pages"),
                      TextRole::AccessibleName);
    PlaceInTwips(m_tabs, kEdge, kEdge, kPage.width() + kTabsExtraWidth,
                 kPage.height() + kTabsExtraHeight);
    for (int tab = 0; tab < kCommonTabs; ++tab) {
        auto *page = new QWidget;
        m_tabs->addTab(page, CommonTabText(CommonTab(tab)));
        if (CommonTab(tab) == CommonTab::Common)
            buildCommonTab(page);
        else
            buildBandTab(page, CommonTab(tab));
    }
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int tab) { settle(m_core.selectTab(CommonTab(tab))); });
    layOut("cmdComOk", "cmdComCanncel", kClient, kButtonsTop);
    showLoaded();
}

void CommonDialog::buildCommonTab(QWidget *page) {
    const CommonList lists[] = {
        CommonList::cmbComAPO,    CommonList::cmbComDspMode,  CommonList::cmbComDTMFDly,
        CommonList::cmbComDTMFSp, CommonList::cmbComTlkMode,  CommonList::cmbComMicSel,
        CommonList::cmbComMute,   CommonList::cmbComSpeacker, CommonList::cmbComTOT};
    int index = 0;
    for (CommonList list : lists)
        addList(page, list, kMargin, row(index++), kLabelWidth, kCommonListWidth);
    addCheck(page, CommonCheck::chkComLkMode, kMargin, row(index), 1380);
    addCheck(page, CommonCheck::chkComVFOTrack, 1620, row(index), 1710);
    addCheck(page, CommonCheck::chkComBeep, 3450, row(index), 840);

    buildCwIdFrame(page, kRightLeft, 60, kRightWidth);
    buildProgramKeyFrame(page, kRightLeft, 705, kRightWidth);
    buildDimmerFrame(page, kRightLeft, 2550, kRightWidth);
}

void CommonDialog::buildCwIdFrame(QWidget *page, int left, int top, int width) {
    QGroupBox *frame = addFrame(page, "fraCWID", "", left, top, width, 585);
    addCheck(frame, CommonCheck::chkCWID, kMargin, 120, 1080);
    m_cwId = new FieldLineEdit(kCwIdTextName, frame);
    PlaceInTwips(m_cwId, 1230, 120, 930, kControlHeight);
    NameForScreenReaders(m_cwId, tr("CW ID Text"));
    BindTextBox(
        m_cwId,
        {[this] { return m_core.focusIn(); }, [this](QChar key) { return m_core.typeKey(key); },
         [this](int start, int length) { return m_core.selectText(start, length); },
         [this](const QString &text) { return m_core.editText(text); },
         [this] { return m_core.focusOut(); }},
        [this](const Outcome &outcome) { settle(outcome); },
        [this] { ShowTextBox(*m_cwId, m_core.cwIdText(), palette()); });
}

void CommonDialog::buildProgramKeyFrame(QWidget *page, int left, int top, int width) {
    QGroupBox *frame =
        addFrame(page, "fraComPKey", QT_TRANSLATE_NOOP("CommonDialog", "Programable Key"), left,
                 top, width, 1785);
    const CommonList keys[] = {CommonList::cmbComPKey0, CommonList::cmbComPKey1,
                               CommonList::cmbComPKey2, CommonList::cmbComPKey3};
    int rowTop = 300;
    for (CommonList key : keys) {
        addList(frame, key, kMargin, rowTop, 600, width - kMargin - 720);
        rowTop += kRowHeight;
    }
}

// The label's two words stand over the ends of the slider: the brightest
// level at position 0, the darkest at the last.
void CommonDialog::buildDimmerFrame(QWidget *page, int left, int top, int width) {
    QGroupBox *frame = addFrame(page, "fraComDim", QT_TRANSLATE_NOOP("CommonDialog", "Dimmer"),
                                left, top, width, 1080);
    constexpr int kSliderWidth = 1980;
    QLabel *label = addLabel(frame, QStringLiteral("lblComDim"), -1, QString(), kMargin + 60, 300,
                             kSliderWidth);
    SetTranslatedText(label, "CommonDialog",
                      QT_TRANSLATE_NOOP("CommonDialog", "B&rightest  Darkest"));
    m_dimmer = new QSlider(Qt::Horizontal, frame);
    label->setBuddy(m_dimmer);
    m_dimmer->setObjectName(QLatin1String(kDimmerName));
    m_dimmer->setSingleStep(1);
    m_dimmer->setPageStep(1);
    m_dimmer->setTickPosition(QSlider::TicksBelow);
    m_dimmer->setTickInterval(1);
    PlaceInTwips(m_dimmer, kMargin + 60, 630, kSliderWidth, 390);
    connect(m_dimmer, &QSlider::valueChanged, this, [this](int position) {
        settle(m_core.moveSlider(position));
        showSlider();
        showDimmerLevelNearHandle();
    });
}

// The label of `cmbComAPO` is `lblComAPO`, of `cmbRFSQL`(1) `lblRFSQL`(1).
void CommonDialog::addList(QWidget *parent, CommonList list, int left, int top, int labelWidth,
                           int listWidth) {
    const CommonControl &control = Control(list);
    const QString name = QLatin1String(control.name);
    QLabel *label = addLabel(parent, QStringLiteral("lbl") + name.mid(3), control.index,
                             withAccessKey(control), left, top, labelWidth);
    if (list == CommonList::cmbAMControl)
        m_amControlLabel = label;
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    if (control.index >= 0)
        combo->setProperty("index", control.index);
    PlaceInTwips(combo, left + labelWidth, top, listWidth, kControlHeight);
    label->setBuddy(combo);
    m_lists[int(list)] = combo;
    connect(combo, &QComboBox::activated, this, [this, list](int index) {
        settle(m_core.select(list, index));
        ShowList(*m_lists[int(list)], m_core.list(list), palette());
    });
}

void CommonDialog::addCheck(QWidget *parent, CommonCheck box, int left, int top, int width) {
    const CommonControl &control = Control(box);
    auto *check = new QCheckBox(withAccessKey(control), parent);
    check->setObjectName(QLatin1String(control.name));
    if (control.index >= 0)
        check->setProperty("index", control.index);
    PlaceInTwips(check, left, top, width, kControlHeight);
    m_checks[int(box)] = check;
    connect(check, &QCheckBox::clicked, this, [this, box] {
        settle(m_core.click(box));
        ShowCheck(*m_checks[int(box)], m_core.check(box));
    });
}

void CommonDialog::buildBandTab(QWidget *page, CommonTab tab) {
    const int band = tab == CommonTab::Vhf ? 0 : 1;
    const auto ofBand = [band](CommonList vhf) { return CommonList(int(vhf) + band); };
    int index = 0;
    for (CommonList list :
         {CommonList::cmbRFSQL0, CommonList::cmbScanMode0, CommonList::cmbDCSRev0})
        addList(page, ofBand(list), kMargin, row(index++), kLabelWidth, kBandListWidth);
    if (tab == CommonTab::Vhf)
        addList(page, CommonList::cmbAMControl, kMargin, row(index++), kLabelWidth, kBandListWidth);
    for (CommonCheck box : {CommonCheck::chkARS0, CommonCheck::chkTxNarrow0})
        addCheck(page, CommonCheck(int(box) + band), kMargin, row(index++), kLabelWidth);
}

void CommonDialog::showChanges(int shown) {
    for (int list = 0; list < kCommonLists; ++list) {
        if (m_core.list(CommonList(list)).revision > shown)
            ShowList(*m_lists[list], m_core.list(CommonList(list)), palette());
    }
    for (int box = 0; box < kCommonChecks; ++box) {
        if (m_core.check(CommonCheck(box)).revision > shown)
            ShowCheck(*m_checks[box], m_core.check(CommonCheck(box)));
    }
    if (m_core.amControlLabel().revision > shown)
        m_amControlLabel->setVisible(m_core.amControlLabel().visible);
    if (m_core.cwIdText().revision > shown)
        ShowTextBox(*m_cwId, m_core.cwIdText(), palette());
    if (m_core.dimmer().revision > shown)
        showSlider();
    if (m_core.tabs().revision > shown) {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_core.tabs().current);
    }
}

void CommonDialog::showSlider() {
    ShowSlider(*m_dimmer, m_core.dimmer());
}

// While the user drags the handle, or the tooltip is up, it follows the
// level at once rather than on the next hover.
void CommonDialog::showDimmerLevelNearHandle() {
    if (m_dimmer->isSliderDown() || QToolTip::isVisible())
        QToolTip::showText(handlePosition(*m_dimmer), m_dimmer->toolTip(), m_dimmer);
}
