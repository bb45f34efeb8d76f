/*
 * Shows one split of the channels in three controls: a slider, a VHF box that takes typing and a
 * UHF box that only displays. The slider and the VHF box send their events to the core, and
 * settle() then redraws whichever of the three the core has changed, so no control sets another
 * directly. Before the split is stored, confirmStore() asks the user if the core has a question
 * about it.
 */
#include "ui/dialogs/memory_divide_dialog.h"

#include "app/app_state.h"
#include "app/messages.h"
#include "ui/fields/control_views.h"
#include "ui/fields/field_line_edit.h"
#include "ui/translated_text.h"
#include "ui/twips_grid.h"

#include <QLabel>
#include <QSlider>

namespace {
constexpr int kMargin = 120;
constexpr int kControlHeight = 330;
constexpr int kSliderTop = 450;
constexpr int kSliderWidth = 4320;
constexpr int kSliderRight = kMargin + kSliderWidth;
constexpr int kEndLabelWidth = 480;
constexpr int kBoxesTop = 960;
// Three digits and the box's frame.
constexpr int kBoxWidth = 600;
constexpr int kButtonsTop = 1500;
constexpr QSize kClient(kSliderRight + kMargin, kButtonsTop + 375 + kMargin);

// The slider's end labels stand over its ends, the boxes under them with
// their labels before them.
constexpr int kUhfBoxLeft = kSliderRight - kBoxWidth;
// The columns start at 120, 600, 1200, 3360, 3840 and 3960, and the last ends at 4440, the
// slider's right end. The UHF box covers the last two, 120 + 480 = 600 wide, because the slider's
// right end label needs the 480 as a column of its own.
const QList<TwipsGrid::Span> kColumns = {
    {kMargin, kEndLabelWidth},
    {kMargin + kEndLabelWidth, kBoxWidth},
    {kMargin + kEndLabelWidth + kBoxWidth, kUhfBoxLeft - 2 * kEndLabelWidth - kBoxWidth - kMargin},
    {kUhfBoxLeft - kEndLabelWidth, kEndLabelWidth},
    {kUhfBoxLeft, kBoxWidth - kEndLabelWidth},
    {kSliderRight - kEndLabelWidth, kEndLabelWidth}};
const QList<TwipsGrid::Span> kRows = {{kMargin, kControlHeight},
                                      {kSliderTop, kControlHeight},
                                      {kBoxesTop, kControlHeight},
                                      {kButtonsTop, 375}};
}  // namespace

MemoryDivideDialog::MemoryDivideDialog(AppState &state, Dialogs &dialogs)
    : CoreDialog(state, dialogs, ChildWindow::Divide),
      m_slider(new QSlider(Qt::Horizontal, client())) {
    setObjectName(QStringLiteral("frmMemoryDevide"));
    SetTranslatedText(this, "MemoryDivideDialog",
                      QT_TRANSLATE_NOOP("MemoryDivideDialog", "Memory Divide"),
                      TextRole::WindowTitle);
    // The slider divides the channels: VHF's lie to the left of its handle,
    // UHF's to the right. Its access key is U; the VHF box, where a count is
    // typed, has V.
    m_slider->setObjectName(QLatin1String(kDivideSliderName));
    TwipsGrid grid(client(), kClient, kColumns, kRows);
    // Spans all six columns, so its ends line up with the end labels in columns 0 and 5.
    grid.add(m_slider, 1, 0, 1, 6);
    SetTranslatedText(m_slider, "MemoryDivideDialog",
                      QT_TRANSLATE_NOOP("MemoryDivideDialog", "Memory Divide"),
                      TextRole::AccessibleName);
    grid.add(addLabel("lblSldVHF", -1, "VHF", m_slider), 0, 0);
    grid.add(addLabel("lblSldUHF", -1, "&UHF", m_slider, Qt::AlignRight | Qt::AlignVCenter), 0, 5);
    // The slider is drawn once more after settle(), which passes over it when its revision has not
    // risen. The handle thus goes back to the core's position even if the core did not take the
    // move.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        settle(m_core.moveSlider(value));
        showSlider();
    });

    for (int index : {MemoryDivideCore::kVhfBox, MemoryDivideCore::kUhfBox}) {
        const bool vhf = index == MemoryDivideCore::kVhfBox;
        auto *box = new FieldLineEdit(kDivideBoxName, client());
        box->setProperty("index", index);
        grid.add(addLabel("lblMemDevide", index, vhf ? "&VHF" : "UHF", box), 2, vhf ? 0 : 3);
        // The VHF box fills column 1 alone, the UHF box columns 4 and 5.
        grid.add(box, 2, vhf ? 1 : 4, 1, vhf ? 1 : 2);
        m_boxes[index] = box;
    }
    bindVhfBox();
    FieldLineEdit *uhf = m_boxes[MemoryDivideCore::kUhfBox];
    // The UHF count follows from the split, so this box gets no handlers and stays out of the tab
    // order; its text changes only through showBox().
    uhf->setReadOnly(true);
    uhf->setFocusPolicy(Qt::NoFocus);

    layOut("cmdDevOk", "cmdDevCancel", grid, 3, 6, 0);
    // Needs the slider and both boxes in place, since the first drawing touches all three.
    showLoaded();
    m_boxes[MemoryDivideCore::kVhfBox]->setToolTip(
        tr("Accepted: %1 \u2013 %2").arg(m_core.slider().minimum).arg(m_core.slider().maximum));
}

// An empty question means there is nothing to ask, and the store goes ahead without a message.
// Otherwise only OK lets it go on; any other answer returns false.
bool MemoryDivideDialog::confirmStore(const CloneImage &image) {
    const QString question = m_core.lossQuestion(image);
    return question.isEmpty() ||
           dialogs().message(kApplicationTitle, question, Dialogs::Buttons::OkCancel,
                             Dialogs::Icon::Exclamation) == Dialogs::Ok;
}

QLabel *MemoryDivideDialog::addLabel(const char *name, int index, const char *text, QWidget *buddy,
                                     Qt::Alignment alignment) {
    auto *label = new QLabel(QLatin1String(text), client());
    label->setObjectName(QLatin1String(name));
    // The slider's end labels pass -1 and get no index property; the boxes' labels carry the index
    // of their box.
    if (index >= 0)
        label->setProperty("index", index);
    label->setAlignment(alignment);
    label->setBuddy(buddy);
    return label;
}

// Enter in the VHF box applies the count at once, and the dialog stays.
// The key still beeps, being no digit, but the status bar is left to what
// the count itself is refused for.
void MemoryDivideDialog::bindVhfBox() {
    m_boxes[MemoryDivideCore::kVhfBox]->setTakesEnter(true);
    const auto typeKey = [this](QChar key) {
        Outcome outcome = m_core.typeKey(key);
        // Only the reason is cleared: settle() still beeps, but emits refusalNoticed only for a
        // reason that is not empty. Other refused keys keep theirs.
        if (key == QChar(QChar::CarriageReturn) && outcome.refusal == Outcome::Refusal::Key)
            outcome.reason.clear();
        return outcome;
    };
    BindTextBox(
        m_boxes[MemoryDivideCore::kVhfBox],
        {[this] { return m_core.focusIn(); }, typeKey,
         [this](int start, int length) { return m_core.selectText(start, length); },
         [this](const QString &text) { return m_core.editText(text); },
         [this] { return m_core.focusOut(); }},
        [this](const Outcome &outcome) { settle(outcome); },
        [this] { showBox(MemoryDivideCore::kVhfBox); });
}

void MemoryDivideDialog::showChanges(int shown) {
    if (m_core.slider().revision > shown)
        showSlider();
    for (int index : {MemoryDivideCore::kVhfBox, MemoryDivideCore::kUhfBox}) {
        if (m_core.box(index).revision > shown)
            showBox(index);
    }
}

void MemoryDivideDialog::showSlider() {
    ShowSlider(*m_slider, m_core.slider());
}

void MemoryDivideDialog::showBox(int index) {
    ShowTextBox(*m_boxes[index], m_core.box(index), palette());
}
