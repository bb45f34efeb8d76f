/*
 * Builds the tabbed settings dialog in code, on grids measured in twips, and ties its controls to
 * the dialog's core. What the user does goes to m_core first; its outcome goes to settle(), and
 * the control is then drawn again from what the core holds, so the core and not the widget has the
 * last word. Changes that start in the core come back through showChanges(), which compares
 * revisions. The widgets are kept in arrays indexed by the core's enums, so all of them have to be
 * built before the first values are shown.
 */
#include "ui/dialogs/common_dialog.h"

#include "app/app_state.h"
#include "ui/access_key.h"
#include "ui/fields/control_views.h"
#include "ui/fields/field_line_edit.h"
#include "ui/translated_text.h"
#include "ui/twips.h"
#include "ui/twips_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// These lengths are twips, 1440 to the inch: at 96 dpi a row pitch of 360 is 24 pixels.
constexpr int kEdge = 90;
constexpr int kMargin = 120;
constexpr int kRowHeight = 360;
constexpr int kControlHeight = 330;

// A page of `sstCommon`, and the tab control around it: its tabs and frame.
// The dialog fits the main window at its first size.
constexpr QSize kPage(6780, 3720);
constexpr int kTabsExtraWidth = 60;
constexpr int kTabsExtraHeight = 450;
// The buttons start at 90 + 3720 + 450 + 90 = 4350, below the tab control and one edge. The client
// area follows from that: 90 + 6780 + 60 + 90 = 7020 wide and 4350 + 375 + 90 = 4815 high.
constexpr int kButtonsTop = kEdge + kPage.height() + kTabsExtraHeight + kEdge;
constexpr QSize kClient(kEdge + kPage.width() + kTabsExtraWidth + kEdge, kButtonsTop + 375 + kEdge);

// The "Common" tab: lists on the left with their check boxes in a row under
// them, the frames on the right.
constexpr int kLabelWidth = 1800;
constexpr int kCommonListWidth = 1380;
// The right column ends at 4380 + 2280 = 6660, which leaves kMargin free on a page 6780 wide.
constexpr int kRightLeft = 4380;
constexpr int kRightWidth = 2280;
// The "VHF" and "UHF" tabs: the widest item is "TRX Reverse".
constexpr int kBandListWidth = 1800;

// The access keys of the labels and check boxes, unique on each tab; the
// programmable keys [P1] to [P4] take their digits.
QString withAccessKey(const CommonControl &control) {
    // A letter may occur twice here only if its controls stand on different tabs, as 'S' does for
    // cmbComDTMFSp and cmbScanMode.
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
    // The four programmable key lists share one name, so their key comes from the index: 0 gives
    // '1' and 3 gives '4'. Another name absent from the table gets a null character.
    const QChar key =
        name == QLatin1String("cmbComPKey") ? QChar('1' + control.index) : kKeys.value(name);
    // A translation that lacks the letter places its own key.
    const QString caption = QCoreApplication::translate("CommonSettings", control.caption);
    return caption.contains(QLatin1Char('&')) ? caption : WithAccessKey(caption, key);
}

QLabel *addLabel(QWidget *parent, const QString &name, int index, const QString &text) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // A negative index means the control stands alone. Otherwise the property tells apart controls
    // that share an object name.
    if (index >= 0)
        label->setProperty("index", index);
    return label;
}

QGroupBox *addFrame(QWidget *parent, const char *name, const char *title, const QSize &drawn) {
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    SetTranslatedText(frame, "CommonDialog", title);
    // The drawn size is a minimum, not a fixed size, so a layout can still give the frame more
    // room.
    frame->setMinimumSize(TwipsToPixels(drawn, frame));
    return frame;
}

// Spans for evenly spaced rows: rows(300, 4) starts them at 300, 660, 1020 and 1380, each 330
// high, with 30 twips between one row and the next at the default pitch.
QList<TwipsGrid::Span> rows(int top, int count, int pitch = kRowHeight) {
    QList<TwipsGrid::Span> spans;
    for (int row = 0; row < count; ++row)
        spans << TwipsGrid::Span{top + row * pitch, kControlHeight};
    return spans;
}

// Where the handle of a slider stands, roughly, for a tooltip beside it.
QPoint handlePosition(const QSlider &slider) {
    // The value is scaled over the full width and the handle's own width is ignored. With a range
    // of 0 to 7 and 140 pixels, value 3 gives x = 60.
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
    TwipsGrid grid(client(), kClient, {{kEdge, kPage.width() + kTabsExtraWidth}},
                   {{kEdge, kPage.height() + kTabsExtraHeight}, {kButtonsTop, 375}});
    grid.add(m_tabs, 0, 0);
    for (int tab = 0; tab < kCommonTabs; ++tab) {
        // The page needs no parent here, since addTab() hands it to the tab widget.
        auto *page = new QWidget;
        m_tabs->addTab(page, CommonTabText(CommonTab(tab)));
        if (CommonTab(tab) == CommonTab::Common)
            buildCommonTab(page);
        else
            buildBandTab(page, CommonTab(tab));
    }
    // Connected only after the pages are in: adding the first tab makes it current and emits
    // currentChanged, which would otherwise reach the core as a choice of the user.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int tab) { settle(m_core.selectTab(CommonTab(tab))); });
    // The last argument comes to 30: the tab control ends at 6930, while a margin of 120 inside
    // the client area ends at 6900.
    layOut("cmdComOk", "cmdComCanncel", grid, 1, 1,
           kEdge + kPage.width() + kTabsExtraWidth - (kClient.width() - kMargin));
    // Has to stay last, as showChanges() uses the list, check box and other control pointers
    // without testing them for null.
    showLoaded();
}

void CommonDialog::buildCommonTab(QWidget *page) {
    const CommonList lists[] = {
        CommonList::cmbComAPO,    CommonList::cmbComDspMode,  CommonList::cmbComDTMFDly,
        CommonList::cmbComDTMFSp, CommonList::cmbComTlkMode,  CommonList::cmbComMicSel,
        CommonList::cmbComMute,   CommonList::cmbComSpeacker, CommonList::cmbComTOT};
    // The lists and the check boxes under them, in a column of their own
    // beside the frames.
    constexpr int kTop = 60;
    const int leftWidth = kRightLeft - kEdge - kMargin;
    TwipsGrid pageGrid(page, kPage, {{kMargin, leftWidth}, {kRightLeft, kRightWidth}},
                       {{kTop, kPage.height() - kTop - kTop}});
    auto *left = new QWidget(page);
    pageGrid.add(left, 0, 0);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TwipsToPixels(kRowHeight - kControlHeight, logicalDpiY()));
    auto *listRows = new QWidget(left);
    column->addWidget(listRows);
    // The first row starts at 30 inside this widget, because the page grid has already moved it
    // down by kTop. The ninth ends at 30 + 8 * 360 + 330 = 3240, which is the height given.
    TwipsGrid grid(listRows,
                   {kLabelWidth + kCommonListWidth, kEdge - kTop + 8 * kRowHeight + kControlHeight},
                   {{0, kLabelWidth}, {kLabelWidth, kCommonListWidth}}, rows(kEdge - kTop, 9));
    int index = 0;
    for (CommonList list : lists)
        addList(listRows, list, grid, index++, 0);
    auto *checks = new QHBoxLayout;
    checks->setSpacing(TwipsToPixels(120, logicalDpiX()));
    // The three widths and the two gaps of 120 add up to 4170, exactly leftWidth. A wider box or a
    // fourth one needs room from elsewhere.
    const QPair<CommonCheck, int> boxes[] = {{CommonCheck::chkComLkMode, 1380},
                                             {CommonCheck::chkComVFOTrack, 1710},
                                             {CommonCheck::chkComBeep, 840}};
    for (const auto &[box, width] : boxes) {
        QCheckBox *check = addCheck(left, box);
        check->setMinimumSize(TwipsToPixels(QSize(width, kControlHeight), check));
        checks->addWidget(check);
    }
    checks->addStretch();
    column->addLayout(checks);
    column->addStretch();

    // The frames take 585 + 1785 + 1080 and two gaps of 60, 3570 of the 3600 twips in the page's
    // row. Top alignment keeps the spare room below them.
    auto *frames = new QVBoxLayout;
    frames->setSpacing(TwipsToPixels(60, logicalDpiY()));
    frames->addWidget(buildCwIdFrame(page));
    frames->addWidget(buildProgramKeyFrame(page));
    frames->addWidget(buildDimmerFrame(page));
    pageGrid.add(frames, 0, 1, 1, 1, Qt::AlignTop);
}

QGroupBox *CommonDialog::buildCwIdFrame(QWidget *page) {
    QGroupBox *frame = addFrame(page, "fraCWID", "", {kRightWidth, 585});
    TwipsGrid grid(frame, {kRightWidth, 585}, {{kMargin, 1080}, {1230, 930}}, rows(120, 1));
    grid.add(addCheck(frame, CommonCheck::chkCWID), 0, 0);
    m_cwId = new FieldLineEdit(kCwIdTextName, frame);
    grid.add(m_cwId, 0, 1);
    NameForScreenReaders(m_cwId, tr("CW ID Text"));
    // The box reports focus, keys, selection, edits and leaving to the core in that order of
    // callbacks. The second function settles an outcome, and the third draws the box again from
    // the core's text.
    BindTextBox(
        m_cwId,
        {[this] { return m_core.focusIn(); }, [this](QChar key) { return m_core.typeKey(key); },
         [this](int start, int length) { return m_core.selectText(start, length); },
         [this](const QString &text) { return m_core.editText(text); },
         [this] { return m_core.focusOut(); }},
        [this](const Outcome &outcome) { settle(outcome); },
        [this] { ShowTextBox(*m_cwId, m_core.cwIdText(), palette()); });
    return frame;
}

QGroupBox *CommonDialog::buildProgramKeyFrame(QWidget *page) {
    constexpr QSize kDrawn(kRightWidth, 1785);
    QGroupBox *frame =
        addFrame(page, "fraComPKey", QT_TRANSLATE_NOOP("CommonDialog", "Programable Key"), kDrawn);
    // The lists begin where their labels end, at 720, and are 1440 wide, so the frame keeps
    // kMargin free on the right.
    TwipsGrid grid(frame, kDrawn, {{kMargin, 600}, {720, kRightWidth - kMargin - 720}},
                   rows(300, 4));
    const CommonList keys[] = {CommonList::cmbComPKey0, CommonList::cmbComPKey1,
                               CommonList::cmbComPKey2, CommonList::cmbComPKey3};
    int row = 0;
    for (CommonList key : keys)
        addList(frame, key, grid, row++, 0);
    return frame;
}

// The label's two words stand over the ends of the slider: the brightest
// level at position 0, the darkest at the last.
QGroupBox *CommonDialog::buildDimmerFrame(QWidget *page) {
    constexpr QSize kDrawn(kRightWidth, 1080);
    QGroupBox *frame =
        addFrame(page, "fraComDim", QT_TRANSLATE_NOOP("CommonDialog", "Dimmer"), kDrawn);
    TwipsGrid grid(frame, kDrawn, {{kMargin + 60, 1980}}, {{300, kControlHeight}, {630, 390}});
    QLabel *label = addLabel(frame, QStringLiteral("lblComDim"), -1, QString());
    grid.add(label, 0, 0);
    SetTranslatedText(label, "CommonDialog",
                      QT_TRANSLATE_NOOP("CommonDialog", "B&rightest  Darkest"));
    m_dimmer = new QSlider(Qt::Horizontal, frame);
    // The slider has no caption of its own; as the label's buddy it takes the focus when the
    // label's access key is pressed.
    label->setBuddy(m_dimmer);
    m_dimmer->setObjectName(QLatin1String(kDimmerName));
    m_dimmer->setSingleStep(1);
    m_dimmer->setPageStep(1);
    m_dimmer->setTickPosition(QSlider::TicksBelow);
    m_dimmer->setTickInterval(1);
    grid.add(m_dimmer, 1, 0);
    // valueChanged covers dragging, keys and the wheel alike. The slider is refreshed before the
    // tooltip is placed, because the tooltip's text is read from the slider.
    connect(m_dimmer, &QSlider::valueChanged, this, [this](int position) {
        settle(m_core.moveSlider(position));
        showSlider();
        showDimmerLevelNearHandle();
    });
    return frame;
}

// The label of `cmbComAPO` is `lblComAPO`, of `cmbRFSQL`(1) `lblRFSQL`(1).
void CommonDialog::addList(QWidget *parent, CommonList list, TwipsGrid &grid, int row, int column) {
    const CommonControl &control = Control(list);
    const QString name = QLatin1String(control.name);
    // mid(3) drops the "cmb" prefix. The label gets the same index as its list, so the pair can be
    // found together.
    QLabel *label = addLabel(parent, QStringLiteral("lbl") + name.mid(3), control.index,
                             withAccessKey(control));
    grid.add(label, row, column);
    // Kept because showChanges() shows and hides this label by a revision of its own.
    if (list == CommonList::cmbAMControl)
        m_amControlLabel = label;
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    if (control.index >= 0)
        combo->setProperty("index", control.index);
    grid.add(combo, row, column + 1);
    label->setBuddy(combo);
    m_lists[int(list)] = combo;
    // activated comes only from a choice of the user, not from setCurrentIndex(), so drawing the
    // list from code does not send the choice to the core again. The list is redrawn even after a
    // choice, to show what the core made of it.
    connect(combo, &QComboBox::activated, this, [this, list](int index) {
        settle(m_core.select(list, index));
        ShowList(*m_lists[int(list)], m_core.list(list), palette());
    });
}

QCheckBox *CommonDialog::addCheck(QWidget *parent, CommonCheck box) {
    const CommonControl &control = Control(box);
    auto *check = new QCheckBox(withAccessKey(control), parent);
    check->setObjectName(QLatin1String(control.name));
    if (control.index >= 0)
        check->setProperty("index", control.index);
    m_checks[int(box)] = check;
    // clicked is not emitted by setChecked(), so a redraw cannot loop back. Qt has already toggled
    // the box by now; ShowCheck() brings it in line with the core's state.
    connect(check, &QCheckBox::clicked, this, [this, box] {
        settle(m_core.click(box));
        ShowCheck(*m_checks[int(box)], m_core.check(box));
    });
    return check;
}

void CommonDialog::buildBandTab(QWidget *page, CommonTab tab) {
    const int band = tab == CommonTab::Vhf ? 0 : 1;
    // Relies on the enum placing each UHF control directly after its VHF twin: band 1 turns
    // cmbRFSQL0 into the next value. The check boxes below are reached the same way.
    const auto ofBand = [band](CommonList vhf) { return CommonList(int(vhf) + band); };
    TwipsGrid grid(page, kPage, {{kMargin, kLabelWidth}, {kMargin + kLabelWidth, kBandListWidth}},
                   rows(kEdge, 6));
    int index = 0;
    for (CommonList list :
         {CommonList::cmbRFSQL0, CommonList::cmbScanMode0, CommonList::cmbDCSRev0})
        addList(page, ofBand(list), grid, index++, 0);
    // The running index closes the gap where this list is absent: the check boxes take rows 4 and
    // 5 on the VHF tab, but 3 and 4 on the UHF tab.
    if (tab == CommonTab::Vhf)
        addList(page, CommonList::cmbAMControl, grid, index++, 0);
    for (CommonCheck box : {CommonCheck::chkARS0, CommonCheck::chkTxNarrow0})
        grid.add(addCheck(page, CommonCheck(int(box) + band)), index++, 0);
}

// A tab control lays out only the page it shows; the others are laid out
// too, so that each control has its place before its tab is turned to.
void CommonDialog::showEvent(QShowEvent *event) {
    CoreDialog::showEvent(event);
    // Read after the base class has handled the event, from the page on show, whose place the
    // hidden pages then take.
    const QRect place = m_tabs->currentWidget()->geometry();
    for (int tab = 0; tab < m_tabs->count(); ++tab) {
        QWidget *page = m_tabs->widget(tab);
        if (page == m_tabs->currentWidget())
            continue;
        page->setGeometry(place);
        // The page's own layout goes first, since it gives the nested widgets the sizes that their
        // layouts then divide. Each page needs a layout here.
        page->layout()->activate();
        for (QLayout *layout : page->findChildren<QLayout *>())
            layout->activate();
    }
}

void CommonDialog::showChanges(int shown) {
    for (int list = 0; list < kCommonLists; ++list) {
        // Only what is newer than the revision last shown is drawn: with shown at 7, a list at
        // revision 8 is redrawn and one at 7 is left alone.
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
        // Without the blocker, turning to the core's tab would emit currentChanged and call
        // selectTab() again from within the update. The page still turns, as the tab widget's
        // inner parts keep their signals.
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
    // A key press on the slider with no tooltip up therefore opens none. Passing the slider as the
    // last argument ties the tooltip to it.
    if (m_dimmer->isSliderDown() || QToolTip::isVisible())
        QToolTip::showText(handlePosition(*m_dimmer), m_dimmer->toolTip(), m_dimmer);
}
