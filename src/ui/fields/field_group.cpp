/*
 * Builds the field controls and keeps them in step with an editing engine. A user's event goes to
 * the engine, which returns an outcome; settle() reports a refusal, redraws what changed and emits
 * settled for the window around the group. Changes are found by revision: each control's state
 * carries one, and m_shown holds the engine's revision at the last drawing. The constructor draws
 * no state, so a settle() has to follow once the engine is loaded.
 */
#include "ui/fields/field_group.h"

#include "app/dialogs.h"
#include "edit/editor_engine.h"
#include "ui/access_key.h"
#include "ui/fields/control_views.h"
#include "ui/fields/field_line_edit.h"
#include "ui/translated_text.h"
#include "ui/twips.h"
#include "ui/twips_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
using Span = TwipsGrid::Span;

// Every control and label is as high as a text box in the form's font; the
// rows of a frame start below its caption.
const QList<Span> kFrameRows = {{315, 330}, {690, 330}, {1065, 330}};

// The frames fill this width: the tone and option frames with their gap make 2940 + 60 + 3015 =
// 6015.
constexpr int kWidth = 6015;
// The tops and heights leave 45 twips between rows: 1530 - 1485, and again 3060 - (1530 + 1485).
// The layout's spacing is derived from the first of these, so the second has to agree with it.
constexpr int kFrequencyHeight = 1485;
constexpr int kMiddleTop = 1530;
constexpr int kMiddleHeight = 1485;
constexpr int kTagTop = 3060;
constexpr int kTagHeight = 915;

// What a screen reader adds where a label says too little.
struct Description {
    const char *control;
    const char *text;
};

// The names must match the controls' object names, by which the constructor finds them. An entry
// whose control the editor lacks is passed over.
const Description kDescriptions[] = {
    {"cmbRxStep", QT_TRANSLATE_NOOP("FieldGroup", "Channel step the receive frequency keeps to")},
    {"cmbTxStep", QT_TRANSLATE_NOOP("FieldGroup", "Channel step the transmit frequency keeps to")},
    {"cmbTxOffset", QT_TRANSLATE_NOOP("FieldGroup",
                                      "Direction of the repeater shift, or a "
                                      "transmit frequency of its own")},
    {"cmbToneMode",
     QT_TRANSLATE_NOOP("FieldGroup", "Tone squelch mode; the CTCSS or DCS list gives its tone")},
    {"cmbTSQFreq", QT_TRANSLATE_NOOP("FieldGroup", "CTCSS tone in Hz")},
    {"cmbDCSCode", QT_TRANSLATE_NOOP("FieldGroup", "Digital code of the DCS squelch")},
    {"chkAMRx", QT_TRANSLATE_NOOP("FieldGroup", "Receive in AM instead of FM")},
    {"chkScanSkip", QT_TRANSLATE_NOOP("FieldGroup", "Memory scan passes over this channel")},
    {"chkTag", QT_TRANSLATE_NOOP("FieldGroup", "The radio shows the tag instead of the frequency")},
    {"txtTag", QT_TRANSLATE_NOOP("FieldGroup", "Up to six characters the radio can show")},
};

// An empty place as large as another layout asks, wherever that one lies.
class LayoutShadow : public QSpacerItem {
public:
    // Keeps a plain pointer and does not own the layout, which must therefore outlive this item.
    explicit LayoutShadow(const QLayout *of) : QSpacerItem(0, 0), m_of(of) {}
    // Asked anew each time instead of being stored, so the place follows the other layout when its
    // contents grow or shrink.
    QSize sizeHint() const override { return m_of->sizeHint(); }
    QSize minimumSize() const override { return m_of->sizeHint(); }

private:
    const QLayout *m_of;
};
}  // namespace

FieldGroup::FieldGroup(EditorEngine &engine, Dialogs &dialogs, QWidget *parent)
    : QFrame(parent), m_engine(engine), m_dialogs(dialogs) {
    // The frames stand in rows: the frequencies, the tone and the options
    // side by side, then the tag.
    auto *frames = new QVBoxLayout(this);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->setSpacing(TwipsToPixels(kMiddleTop - kFrequencyHeight, logicalDpiY()));
    const int frameGap = TwipsToPixels(60, logicalDpiX());

    // Each label names its control and takes the focus to it with its
    // access key; the keys are unique in every editor window. The right
    // column holds a label and its control in each row, the offset's label
    // wider than the steps'.
    QGroupBox *frequency = addFrame("fraFreq", QT_TRANSLATE_NOOP("FieldGroup", "Frequency"),
                                    {kWidth, kFrequencyHeight});
    frames->addWidget(frequency);
    // The third column takes a label and its control as a pair, and each pair fills its 2835
    // twips: 1440 + 75 + 1320 for the steps, 1995 + 60 + 780 for the offset.
    TwipsGrid freq(frequency, {kWidth, kFrequencyHeight}, {{120, 1440}, {1620, 1320}, {3060, 2835}},
                   kFrameRows);
    addLabelled(freq, addText(frequency, TextBox::txtRxFreq),
                QT_TRANSLATE_NOOP("FieldGroup", "&Receive[MHz]"), 0, 0);
    addPair(freq, addList(frequency, List::cmbRxStep),
            QT_TRANSLATE_NOOP("FieldGroup", "Rx CH &Step"), 0, 1440, 75, 1320);
    addLabelled(freq, addText(frequency, TextBox::txtTxFreq),
                QT_TRANSLATE_NOOP("FieldGroup", "&Transmit[MHz]"), 1, 0);
    addPair(freq, addList(frequency, List::cmbTxStep),
            QT_TRANSLATE_NOOP("FieldGroup", "Tx CH St&ep"), 1, 1440, 75, 1320);
    addLabelled(freq, addList(frequency, List::cmbTxOffset),
                QT_TRANSLATE_NOOP("FieldGroup", "Tx O&ffset"), 2, 0);
    addPair(freq, addText(frequency, TextBox::txtRptSftFreq),
            QT_TRANSLATE_NOOP("FieldGroup", "Offset Fre&q. [MHz]"), 2, 1995, 60, 780);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(frameGap);
    frames->addLayout(middle);
    QGroupBox *tone =
        addFrame("fraTone", QT_TRANSLATE_NOOP("FieldGroup", "TSQ/DCS"), {2940, kMiddleHeight});
    middle->addWidget(tone);
    TwipsGrid toneGrid(tone, {2940, kMiddleHeight}, {{120, 780}, {960, 1380}}, kFrameRows);
    addLabelled(toneGrid, addList(tone, List::cmbToneMode),
                QT_TRANSLATE_NOOP("FieldGroup", "&Mode"), 0, 0);
    addLabelled(toneGrid, addList(tone, List::cmbTSQFreq),
                QT_TRANSLATE_NOOP("FieldGroup", "&CTCSS"), 1, 0);
    addLabelled(toneGrid, addList(tone, List::cmbDCSCode), QT_TRANSLATE_NOOP("FieldGroup", "&DCS"),
                2, 0);

    QGroupBox *option =
        addFrame("fraOption", QT_TRANSLATE_NOOP("FieldGroup", "Option"), {3015, kMiddleHeight});
    middle->addWidget(option);
    TwipsGrid optionGrid(option, {3015, kMiddleHeight}, {{120, 1440}, {1575, 1320}}, kFrameRows);
    addLabelled(optionGrid, addList(option, List::cmbTxPower),
                QT_TRANSLATE_NOOP("FieldGroup", "Tx&Power"), 0, 0);
    addLabelled(optionGrid, addList(option, List::cmbPacketSpeed),
                QT_TRANSLATE_NOOP("FieldGroup", "P&acket Speed"), 1, 0);
    // The scan skip box tells a channel editor from the others here. With it, the AM box goes to
    // the second column; without it, the AM box takes the first, so no gap is left.
    const bool channel = m_engine.has(CheckBox::chkScanSkip);
    if (channel)
        optionGrid.add(
            addCheck(option, CheckBox::chkScanSkip, QT_TRANSLATE_NOOP("FieldGroup", "Sca&n Skip")),
            2, 0);
    if (m_engine.has(CheckBox::chkAMRx))
        optionGrid.add(
            addCheck(option, CheckBox::chkAMRx, QT_TRANSLATE_NOOP("FieldGroup", "AM R&x")), 2,
            channel ? 1 : 0);

    // m_bottom stays null when there is no tag box, and keepCornerFree() depends on it.
    if (m_engine.has(TextBox::txtTag)) {
        m_bottom = new QHBoxLayout;
        m_bottom->setSpacing(frameGap);
        frames->addLayout(m_bottom);
        QGroupBox *tag = addFrame("fraTag", "", {2940, kTagHeight});
        m_bottom->addWidget(tag);
        m_bottom->addStretch();
        // This frame has no caption, so its rows start at 90 instead of the 315 used in the other
        // frames.
        TwipsGrid tagGrid(tag, {2940, kTagHeight}, {{120, 1800}}, {{90, 330}, {450, 330}});
        tagGrid.add(
            addCheck(tag, CheckBox::chkTag, QT_TRANSLATE_NOOP("FieldGroup", "Channel Ta&g")), 0, 0);
        FieldLineEdit *text = addText(tag, TextBox::txtTag);
        NameForScreenReaders(text, tr("Tag"));
        tagGrid.add(text, 1, 0, 1, 1, 1020);
    }
    // Has to come after all controls are built, since it looks them up by object name among the
    // group's descendants.
    for (const Description &description : kDescriptions) {
        if (auto *control = findChild<QWidget *>(QLatin1String(description.control)))
            SetTranslatedText(control, "FieldGroup", description.text,
                              TextRole::AccessibleDescription);
    }
}

QSize FieldGroup::sizeInTwips() const {
    // Makes the same test as the constructor: 3060 + 915 = 3975 with the tag frame, 1530 + 1485 =
    // 3015 without it.
    return {kWidth,
            m_engine.has(TextBox::txtTag) ? kTagTop + kTagHeight : kMiddleTop + kMiddleHeight};
}

void FieldGroup::keepCornerFree(const QLayout *layout) {
    // May be called only when the tag frame exists. The row's stretch was added before this item,
    // so the free place ends up at the right edge; the row takes ownership of the item.
    m_bottom->addItem(new LayoutShadow(layout));
}

QGroupBox *FieldGroup::addFrame(const char *name, const char *title, const QSize &drawn) {
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QLatin1String(name));
    SetTranslatedText(frame, "FieldGroup", title);
    frame->setMinimumSize(TwipsToPixels(drawn, frame));
    return frame;
}

// The label of `cmbRxStep` is `lblRxStep`; the control stands in the
// columns after the label's.
QLabel *FieldGroup::addLabel(QWidget *control, const char *text) {
    // The control needs its object name and its parent before this call: the label takes the same
    // parent and swaps the three-letter prefix, so `txtRxFreq` gives `lblRxFreq`.
    auto *label = new QLabel(control->parentWidget());
    label->setObjectName(QStringLiteral("lbl") + control->objectName().mid(3));
    SetTranslatedText(label, "FieldGroup", text);
    label->setBuddy(control);
    return label;
}

void FieldGroup::addLabelled(TwipsGrid &grid, QWidget *control, const char *text, int row,
                             int column) {
    grid.add(addLabel(control, text), row, column);
    grid.add(control, row, column + 1);
}

// A label and its control side by side in one cell, `gap` apart; the
// widths are as drawn, in twips.
void FieldGroup::addPair(TwipsGrid &grid, QWidget *control, const char *text, int row,
                         int labelWidth, int gap, int controlWidth) {
    QLabel *label = addLabel(control, text);
    const int height = TwipsToPixels(330, logicalDpiY());
    label->setMinimumSize(TwipsToPixels(labelWidth, logicalDpiX()), height);
    control->setMinimumSize(TwipsToPixels(controlWidth, logicalDpiX()), height);
    auto *pair = new QHBoxLayout;
    pair->setSpacing(TwipsToPixels(gap, logicalDpiX()));
    pair->addWidget(label);
    pair->addWidget(control);
    // The column is fixed at 2, so this serves only the frequency frame's grid. The empty
    // alignment lets the pair fill its cell.
    grid.add(pair, row, 2, 1, 1, Qt::Alignment());
}

FieldLineEdit *FieldGroup::addText(QWidget *frame, TextBox box) {
    auto *edit = new FieldLineEdit(ObjectName(box), frame);
    m_texts[int(box)] = edit;
    // The first five functions pass the box's events to the engine, and the next settles their
    // outcome. The last redraws this box whatever its revision, for the case where the widget's
    // own text or selection has moved away from an engine state that did not change.
    BindTextBox(
        edit,
        {[this, box] { return m_engine.focusIn(box); },
         [this, box](QChar key) { return m_engine.typeKey(box, key); },
         [this, box](int start, int length) { return m_engine.selectText(box, start, length); },
         [this, box](const QString &text) { return m_engine.editText(box, text); },
         [this] { return m_engine.focusOut(); }},
        [this, box](const Outcome &outcome) { settle(outcome, box); },
        [this, box] { showText(box); });
    // A screen reader hears the range the tooltip shows; in the tooltip the
    // excluded blocks of a UHF radio go on a line of their own.
    QString range = m_engine.acceptedRange(box);
    const QString except = QCoreApplication::translate("Editing", ", except ");
    if (!range.isEmpty()) {
        // The description is set first because replace() below changes `range` itself. There `A,
        // except B` becomes `A` and, on a new line, `except B`: mid(2) drops the comma and the
        // space, so a translation has to begin with two such characters.
        edit->setAccessibleDescription(tr("Accepted: ") + range);
        edit->setToolTip(tr("Accepted: ") +
                         range.replace(except, QLatin1Char('\n') + except.mid(2)));
    }
    return edit;
}

QComboBox *FieldGroup::addList(QWidget *frame, List list) {
    auto *combo = new QComboBox(frame);
    combo->setObjectName(QLatin1String(ObjectName(list)));
    m_lists[int(list)] = combo;
    connect(combo, &QComboBox::activated, this, [this, list](int index) {
        settle(m_engine.select(list, index));
        // The box already shows the picked entry. If the engine kept its old choice, the revision
        // did not rise and settle() skipped this list, so it is drawn again here to match the
        // engine.
        showList(list);
    });
    return combo;
}

QCheckBox *FieldGroup::addCheck(QWidget *frame, CheckBox box, const char *text) {
    auto *check = new QCheckBox(frame);
    check->setObjectName(QLatin1String(ObjectName(box)));
    SetTranslatedText(check, "FieldGroup", text);
    m_checks[int(box)] = check;
    connect(check, &QCheckBox::clicked, this, [this, box] {
        settle(m_engine.click(box));
        // Qt toggles the box before it emits clicked, so it is redrawn even when the engine's
        // revision did not rise.
        showCheck(box);
    });
    return check;
}

void FieldGroup::settle(const Outcome &outcome, std::optional<TextBox> box) {
    if (outcome.beep)
        m_dialogs.beep();
    // A reason without a beep is not reported. The accepted range is added only if the box has one
    // and the reason does not already contain it; without a box the reason stands alone.
    if (outcome.beep && !outcome.reason.isEmpty()) {
        const QString range = box ? m_engine.acceptedRange(*box) : QString();
        const bool named = range.isEmpty() || outcome.reason.contains(range);
        emit refused(named ? outcome.reason : tr("%1 (accepted: %2)").arg(outcome.reason, range));
    }
    // The controls are drawn before the signal goes out, so its receivers find the group already
    // matching the engine.
    showChanges();
    emit settled();
}

void FieldGroup::finishEntry() {
    // focusOut() ends the entry, so the box is read before it; otherwise a refusal could not name
    // what that box accepts.
    const std::optional<TextBox> box = m_engine.focus();
    settle(m_engine.focusOut(), box);
}

// Redraws what is newer than the last drawing. With m_shown at 7 and the engine now at 9, a
// control of revision 8 is drawn and one of revision 7 is left alone.
void FieldGroup::showChanges() {
    for (TextBox box : kAllTextBoxes) {
        if (m_texts[int(box)] && m_engine.text(box).revision > m_shown)
            showText(box);
    }
    // The constructor builds the lists without asking the engine for them, so they are not tested
    // for null as the other controls are. A list built conditionally would need that test here and
    // in showColours().
    for (List list : kAllLists) {
        if (m_engine.list(list).revision > m_shown)
            showList(list);
    }
    for (CheckBox box : kAllCheckBoxes) {
        if (m_checks[int(box)] && m_engine.check(box).revision > m_shown)
            showCheck(box);
    }
    const ControlState &frame = m_engine.fieldFrame();
    if (frame.revision > m_shown) {
        setVisible(frame.visible);
        setEnabled(frame.enabled);
    }
    // Set last, since every comparison above needs the old value.
    m_shown = m_engine.revision();
}

void FieldGroup::showText(TextBox box) {
    ShowTextBox(*m_texts[int(box)], m_engine.text(box), palette());
}

void FieldGroup::showList(List list) {
    ShowList(*m_lists[int(list)], m_engine.list(list), palette());
}

void FieldGroup::showCheck(CheckBox box) {
    ShowCheck(*m_checks[int(box)], m_engine.check(box));
}

// Ignores revisions, because the engine's state is unchanged when only the palette is new. Each
// control carries a palette of its own with fixed colours, so it would keep the old scheme's
// colours without this.
void FieldGroup::showColours() {
    for (TextBox box : kAllTextBoxes) {
        if (m_texts[int(box)])
            ShowColour(*m_texts[int(box)], m_engine.text(box).colour, palette());
    }
    for (List list : kAllLists)
        ShowColour(*m_lists[int(list)], m_engine.list(list).colour, palette());
}

// A new colour scheme brings new colours for the fields too.
void FieldGroup::changeEvent(QEvent *event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        showColours();
}
