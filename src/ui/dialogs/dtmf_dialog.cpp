/*
 * Lays out one text box per DTMF memory and binds each to the core's entry of the same index. A
 * box's events go to the core, whose outcome goes to settle(); that comes back through
 * showChanges() to redraw the boxes the core has changed. The texts and their rules stay in the
 * core, so the dialog holds only the widgets.
 */
#include "ui/dialogs/dtmf_dialog.h"

#include "app/app_state.h"
#include "ui/access_key.h"
#include "ui/fields/control_views.h"
#include "ui/fields/field_line_edit.h"
#include "ui/twips_grid.h"

#include <QLabel>

namespace {
constexpr int kMargin = 120;
constexpr int kRows = 8;
constexpr int kRowHeight = 375;
constexpr int kControlHeight = 330;
constexpr int kLabelWidth = 660;
// Sixteen digits in the dialog's font, and the box's frame.
constexpr int kBoxWidth = 1980;
constexpr int kColumnWidth = kLabelWidth + kBoxWidth + 240;
constexpr int kButtonsTop = kMargin + kRows * kRowHeight + 165;
// Width 120 + 2 * 2880 - 240 + 120 = 5760: the gap of 240 that ends each column is dropped after
// the second. Height 3285 + 375 + 120 = 3780.
constexpr QSize kClient(kMargin + 2 * kColumnWidth - 240 + kMargin, kButtonsTop + 375 + kMargin);

// Two columns of a label and its box each, eight rows, then the buttons.
QList<TwipsGrid::Span> columns() {
    QList<TwipsGrid::Span> spans;
    // The labels start at 120 and 3000, their boxes at 780 and 3660.
    for (int left : {kMargin, kMargin + kColumnWidth})
        spans << TwipsGrid::Span{left, kLabelWidth}
              << TwipsGrid::Span{left + kLabelWidth, kBoxWidth};
    return spans;
}

QList<TwipsGrid::Span> rows() {
    QList<TwipsGrid::Span> spans;
    for (int row = 0; row < kRows; ++row)
        spans << TwipsGrid::Span{kMargin + row * kRowHeight, kControlHeight};
    return spans << TwipsGrid::Span{kButtonsTop, 375};
}
}  // namespace

DtmfDialog::DtmfDialog(AppState &state, Dialogs &dialogs)
    : CoreDialog(state, dialogs, ChildWindow::Dtmf) {
    setObjectName(QStringLiteral("frmDTMF"));
    setWindowTitle(QStringLiteral("DTMF"));
    TwipsGrid grid(client(), kClient, columns(), rows());
    for (int memory = 0; memory < kDtmfMemories; ++memory)
        addMemory(grid, memory);
    layOut("cmdOk", "cmdCancel", grid, kRows, 4, 0);
    // Comes after the loop, as showBox() dereferences the entry of m_boxes for each memory it
    // draws.
    showLoaded();
}

void DtmfDialog::addMemory(TwipsGrid &grid, int memory) {
    // Each memory column takes two grid columns, label and box: index 9 gives 9 / 8 * 2 = 2 and
    // row 9 % 8 = 1.
    const int column = memory / kRows * 2;
    const int row = memory % kRows;
    // "CH-01" to "CH-10" take their last digit as access key; the labels
    // have no letter or digit left for the others.
    const QString caption = DtmfLabel(memory);
    auto *label =
        new QLabel(memory < 10 ? WithAccessKey(caption, caption.back()) : caption, client());
    label->setObjectName(QLatin1String(kDtmfLabelName));
    label->setProperty("index", memory);
    grid.add(label, row, column);

    auto *box = new FieldLineEdit(kDtmfBoxName, client());
    box->setProperty("index", memory);
    grid.add(box, row, column + 1);
    label->setBuddy(box);
    m_boxes[memory] = box;
    // The handlers run long after this call has returned, so they capture the index by value.
    BindTextBox(
        box,
        {[this, memory] { return m_core.focusIn(memory); },
         [this, memory](QChar key) { return m_core.typeKey(memory, key); },
         [this, memory](int start, int length) { return m_core.selectText(memory, start, length); },
         [this, memory](const QString &text) { return m_core.editText(memory, text); },
         [this] { return m_core.focusOut(); }},
        [this](const Outcome &outcome) { settle(outcome); }, [this, memory] { showBox(memory); });
}

void DtmfDialog::showChanges(int shown) {
    for (int memory = 0; memory < kDtmfMemories; ++memory) {
        if (m_core.box(memory).revision > shown)
            showBox(memory);
    }
}

void DtmfDialog::showBox(int memory) {
    ShowTextBox(*m_boxes[memory], m_core.box(memory), palette());
}
