#include "ui/fields/field_group.h"

#include "app/dialogs.h"
#include "edit/editor_engine.h"
#include "ui/access_key.h"
#include "ui/fields/control_views.h"
#include "ui/fields/field_line_edit.h"
#include "ui/translated_text.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>

namespace {
// Every control and label is as high as a text box in the form's font; the
// rows of a frame start below its caption.
constexpr int kControlHeight = 330;
constexpr int kRow1 = 315;
constexpr int kRow2 = 690;
constexpr int kRow3 = 1065;

constexpr int kWidth = 6015;
constexpr int kFrequencyHeight = 1485;
constexpr int kMiddleTop = 1530;
constexpr int kMiddleHeight = 1485;
constexpr int kTagTop = 3060;
constexpr int kTagHeight = 915;

// The frames' columns: label, then control.
constexpr int kLabelLeft = 120;
constexpr int kFrequencyRight = 3060;
}  // namespace

FieldGroup::FieldGroup(EditorEngine &engine, Dialogs &dialogs, QWidget *parent)
    : QFrame(parent), m_engine(engine), m_dialogs(dialogs) {
    // Each label names its control and takes the focus to it with its
    // access key; the keys are unique in every editor window.
    QGroupBox *frequency = addFrame("fraFreq", QT_TRANSLATE_NOOP("FieldGroup", "Frequency"), 0, 0,
                                    kWidth, kFrequencyHeight);
    addLabel(addText(frequency, TextBox::txtRxFreq, 1620, kRow1, 1320),
             QT_TRANSLATE_NOOP("FieldGroup", "&Receive[MHz]"), kLabelLeft, kRow1, 1440);
    addLabel(addList(frequency, List::cmbRxStep, 4575, kRow1, 1320),
             QT_TRANSLATE_NOOP("FieldGroup", "Rx CH &Step"), kFrequencyRight, kRow1, 1440);
    addLabel(addText(frequency, TextBox::txtTxFreq, 1620, kRow2, 1320),
             QT_TRANSLATE_NOOP("FieldGroup", "&Transmit[MHz]"), kLabelLeft, kRow2, 1440);
    addLabel(addList(frequency, List::cmbTxStep, 4575, kRow2, 1320),
             QT_TRANSLATE_NOOP("FieldGroup", "Tx CH St&ep"), kFrequencyRight, kRow2, 1440);
    addLabel(addList(frequency, List::cmbTxOffset, 1620, kRow3, 1320),
             QT_TRANSLATE_NOOP("FieldGroup", "Tx O&ffset"), kLabelLeft, kRow3, 1440);
    addLabel(addText(frequency, TextBox::txtRptSftFreq, 5115, kRow3, 780),
             QT_TRANSLATE_NOOP("FieldGroup", "Offset Fre&q. [MHz]"), kFrequencyRight, kRow3, 1995);

    QGroupBox *tone = addFrame("fraTone", QT_TRANSLATE_NOOP("FieldGroup", "TSQ/DCS"), 0, kMiddleTop,
                               2940, kMiddleHeight);
    addLabel(addList(tone, List::cmbToneMode, 960, kRow1, 1380),
             QT_TRANSLATE_NOOP("FieldGroup", "&Mode"), kLabelLeft, kRow1, 780);
    addLabel(addList(tone, List::cmbTSQFreq, 960, kRow2, 1380),
             QT_TRANSLATE_NOOP("FieldGroup", "&CTCSS"), kLabelLeft, kRow2, 780);
    addLabel(addList(tone, List::cmbDCSCode, 960, kRow3, 1380),
             QT_TRANSLATE_NOOP("FieldGroup", "&DCS"), kLabelLeft, kRow3, 780);

    QGroupBox *option = addFrame("fraOption", QT_TRANSLATE_NOOP("FieldGroup", "Option"), 3000,
                                 kMiddleTop, 3015, kMiddleHeight);
    addLabel(addList(option, List::cmbTxPower, 1575, kRow1, 1320),
             QT_TRANSLATE_NOOP("FieldGroup", "Tx&Power"), kLabelLeft, kRow1, 1440);
    addLabel(addList(option, List::cmbPacketSpeed, 1575, kRow2, 1320),
             QT_TRANSLATE_NOOP("FieldGroup", "P&acket Speed"), kLabelLeft, kRow2, 1440);
    const bool channel = m_engine.has(CheckBox::chkScanSkip);
    if (channel)
        addCheck(option, CheckBox::chkScanSkip, QT_TRANSLATE_NOOP("FieldGroup", "Sca&n Skip"),
                 kLabelLeft, kRow3, 1440);
    if (m_engine.has(CheckBox::chkAMRx))
        addCheck(option, CheckBox::chkAMRx, QT_TRANSLATE_NOOP("FieldGroup", "AM R&x"),
                 channel ? 1575 : kLabelLeft, kRow3, 1320);

    if (m_engine.has(TextBox::txtTag)) {
        QGroupBox *tag = addFrame("fraTag", "", 0, kTagTop, 2940, kTagHeight);
        addCheck(tag, CheckBox::chkTag, QT_TRANSLATE_NOOP("FieldGroup", "Channel Ta&g"), kLabelLeft,
                 90, 1800);
        NameForScreenReaders(addText(tag, TextBox::txtTag, kLabelLeft, 450, 1020), tr("Tag"));
    }
    setFixedSize(TwipsToPixels(sizeInTwips(), this));
}

QSize FieldGroup::sizeInTwips() const {
    return {kWidth,
            m_engine.has(TextBox::txtTag) ? kTagTop + kTagHeight : kMiddleTop + kMiddleHeight};
}

QGroupBox *FieldGroup::addFrame(const char *name, const char *title, int left, int top, int width,
                                int height) {
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QLatin1String(name));
    SetTranslatedText(frame, "FieldGroup", title);
    PlaceInTwips(frame, left, top, width, height);
    return frame;
}

// The label of `cmbRxStep` is `lblRxStep`.
void FieldGroup::addLabel(QWidget *control, const char *text, int left, int top, int width) {
    auto *label = new QLabel(control->parentWidget());
    label->setObjectName(QStringLiteral("lbl") + control->objectName().mid(3));
    SetTranslatedText(label, "FieldGroup", text);
    label->setBuddy(control);
    PlaceInTwips(label, left, top, width, kControlHeight);
}

FieldLineEdit *FieldGroup::addText(QWidget *frame, TextBox box, int left, int top, int width) {
    auto *edit = new FieldLineEdit(ObjectName(box), frame);
    PlaceInTwips(edit, left, top, width, kControlHeight);
    m_texts[int(box)] = edit;
    BindTextBox(
        edit,
        {[this, box] { return m_engine.focusIn(box); },
         [this, box](QChar key) { return m_engine.typeKey(box, key); },
         [this, box](int start, int length) { return m_engine.selectText(box, start, length); },
         [this, box](const QString &text) { return m_engine.editText(box, text); },
         [this] { return m_engine.focusOut(); }},
        [this, box](const Outcome &outcome) { settle(outcome, box); },
        [this, box] { showText(box); });
    // The excluded blocks of a UHF radio go on a line of their own.
    QString range = m_engine.acceptedRange(box);
    if (!range.isEmpty())
        edit->setToolTip(tr("Accepted: ") +
                         range.replace(QStringLiteral(", except "), QStringLiteral("\nexcept ")));
    return edit;
}

QComboBox *FieldGroup::addList(QWidget *frame, List list, int left, int top, int width) {
    auto *combo = new QComboBox(frame);
    combo->setObjectName(QLatin1String(ObjectName(list)));
    PlaceInTwips(combo, left, top, width, kControlHeight);
    m_lists[int(list)] = combo;
    connect(combo, &QComboBox::activated, this, [this, list](int index) {
        settle(m_engine.select(list, index));
        showList(list);
    });
    return combo;
}

void FieldGroup::addCheck(QWidget *frame, CheckBox box, const char *text, int left, int top,
                          int width) {
    auto *check = new QCheckBox(frame);
    check->setObjectName(QLatin1String(ObjectName(box)));
    SetTranslatedText(check, "FieldGroup", text);
    PlaceInTwips(check, left, top, width, kControlHeight);
    m_checks[int(box)] = check;
    connect(check, &QCheckBox::clicked, this, [this, box] {
        settle(m_engine.click(box));
        showCheck(box);
    });
}

void FieldGroup::settle(const Outcome &outcome, std::optional<TextBox> box) {
    if (outcome.beep)
        m_dialogs.beep();
    if (outcome.beep && !outcome.reason.isEmpty()) {
        const QString range = box ? m_engine.acceptedRange(*box) : QString();
        const bool named = range.isEmpty() || outcome.reason.contains(range);
        emit refused(named ? outcome.reason : tr("%1 (accepted: %2)").arg(outcome.reason, range));
    }
    showChanges();
    emit settled();
}

void FieldGroup::finishEntry() {
    const std::optional<TextBox> box = m_engine.focus();
    settle(m_engine.focusOut(), box);
}

void FieldGroup::showChanges() {
    for (TextBox box : kAllTextBoxes) {
        if (m_texts[int(box)] && m_engine.text(box).revision > m_shown)
            showText(box);
    }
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
