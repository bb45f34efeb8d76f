/*
 * Opens the editor's forms one at a time, at normal and at one-and-a-half font size, and checks
 * the geometry of their visible controls. The data function yields a form name, a tab number and a
 * scale; the test function opens that form, either as a dialog it builds itself or through a menu
 * action of the main window. It then enlarges the font, lets the layouts settle and hands the form
 * to the geometry check. That order matters, since sizes read before the layouts have run would
 * belong to the old font.
 */
#include "app/app_state.h"
#include "editor_fixture.h"
#include "image/channel_records.h"
#include "link/comm_link.h"
#include "ui/about_dialog.h"
#include "ui/channel_list_window.h"
#include "ui/edit_selected_dialog.h"
#include "ui/gauge_dialog.h"
#include "ui/main_window.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

// Every form grows with its texts and its font: no control is cut, none
// covers another, whatever the size of the font.

namespace {

// Split 120/120, VHF wide receive, so that every optional control shows.
CloneImage fixture() {
    CloneImage image;
    SetMemoryDivide(image, 120, 120);
    image.setByte(37, 0x04);
    return image;
}

// The controls a user reads or clicks; a combo box's own parts belong to it.
bool isControl(const QWidget *widget) {
    // The walk starts at the parent, so a combo box itself still counts while the line edit inside
    // an editable one does not; otherwise the two would be reported as covering each other.
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QComboBox *>(parent))
            return false;
    }
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QCheckBox *>(widget) ||
           qobject_cast<const QRadioButton *>(widget) ||
           qobject_cast<const QPushButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSlider *>(widget) ||
           qobject_cast<const QProgressBar *>(widget);
}

// Controls whose text a too small place would cut. A label that scales its
// picture to its place cuts nothing.
bool showsText(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->hasScaledContents();
    // Line edits, combo boxes, sliders and progress bars skip the size check but still take part
    // in the containment and overlap checks.
    return qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget) ||
           qobject_cast<const QPushButton *>(widget);
}

QString nameOf(const QWidget *widget) {
    const QVariant index = widget->property("index");
    return widget->objectName() +
           (index.isValid() ? QStringLiteral("(%1)").arg(index.toInt()) : QString());
}

// Each pass lays out one more level of nested widgets.
void settleLayouts() {
    // Processing events can resize children and so post new layout requests, which the next pass
    // delivers. Nesting that needs more than twelve passes would be measured too early.
    for (int pass = 0; pass < 12; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// A failed QVERIFY returns from this helper only, not from its caller, so the call belongs at the
// end of a test.
void verifyNothingCutOrCovered(QWidget *form) {
    QList<QWidget *> controls;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        // isVisible() is false for controls on a tab page that is not current, which is why each
        // tab needs its own data row.
        if (widget->isVisible() && isControl(widget))
            controls << widget;
    }
    // Without this, a form that came up empty would pass, as the loops below would have nothing to
    // check.
    QVERIFY(controls.size() > 2);
    QList<QRect> places;
    for (QWidget *control : controls) {
        const QString name = nameOf(control);
        if (showsText(control)) {
            const QSize hint = control->sizeHint();
            QVERIFY2(control->width() >= hint.width() && control->height() >= hint.height(),
                     qPrintable(QStringLiteral("%1 is %2x%3, needs %4x%5")
                                    .arg(name)
                                    .arg(control->width())
                                    .arg(control->height())
                                    .arg(hint.width())
                                    .arg(hint.height())));
        }
        // Whatever holds the control shows all of it.
        for (QWidget *holder = control->parentWidget(); holder != form->parentWidget();
             holder = holder->parentWidget()) {
            // The walk goes up to and including the form. A control 20 wide at x 90 in a holder
            // 100 wide spans 90 to 109, beyond the holder's last column 99, and fails.
            const QRect place(control->mapTo(holder, QPoint(0, 0)), control->size());
            QVERIFY2(holder->rect().contains(place),
                     qPrintable(name + QStringLiteral(" sticks out of ") + holder->objectName()));
        }
        // Form coordinates make controls from different holders comparable.
        places << QRect(control->mapTo(form, QPoint(0, 0)), control->size());
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            // Edges that merely touch pass: columns 0 to 9 and 10 to 19 share no pixel. A control
            // nested inside another control would fail.
            QVERIFY2(
                !places[i].intersects(places[j]),
                qPrintable(nameOf(controls[i]) + QStringLiteral(" covers ") + nameOf(controls[j])));
        }
    }
}
}  // namespace

class TestFormLayouts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the test by its _data suffix and runs the test once per row.
    void nothingCutOrCovered_data();
    void nothingCutOrCovered();
};

void TestFormLayouts::nothingCutOrCovered_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("tab");
    QTest::addColumn<qreal>("scale");
    // A tab of -1 means that there is no tab to select.
    const QList<QPair<const char *, int>> forms = {
        {"frmVVFO", -1},  {"frmUVFO", -1},   {"frmVHome", -1},        {"frmUHome", -1},
        {"frmVCh", -1},   {"frmUCh", -1},    {"frmCommon", 0},        {"frmCommon", 1},
        {"frmCommon", 2}, {"frmDTMF", -1},   {"frmMemoryDevide", -1}, {"frmEditSelected", -1},
        {"frmAbout", -1}, {"frmGaugeD", -1}, {"frmGaugeU", -1}};
    for (qreal scale : {1.0, 1.5}) {
        for (const auto &[form, tab] : forms) {
            // Gives tags such as "frmCommon tab 2 at 1.5x" or "frmDTMF at 1x".
            const QString row = QStringLiteral("%1%2 at %3x")
                                    .arg(QLatin1String(form))
                                    .arg(tab >= 0 ? QStringLiteral(" tab %1").arg(tab) : QString())
                                    .arg(scale);
            QTest::newRow(qPrintable(row)) << QString::fromLatin1(form) << tab << scale;
        }
    }
}

void TestFormLayouts::nothingCutOrCovered() {
    QFETCH(QString, form);
    QFETCH(int, tab);
    QFETCH(qreal, scale);
    // Declaration order matters here: locals are destroyed in reverse, so the dialog goes before
    // the link and before the main window that is its parent. The other way round, the window
    // would delete its child dialog and the unique_ptr would delete it again.
    EditorFixture editor(fixture());
    CommLink link;
    std::unique_ptr<QWidget> dialog;
    QWidget *window = nullptr;
    const auto trigger = [&editor](const char *command) {
        editor.window->findChild<QAction *>(QLatin1String(command))->trigger();
    };
    if (form == QLatin1String("frmVCh") || form == QLatin1String("frmUCh")) {
        const bool vhf = form == QLatin1String("frmVCh");
        trigger(vhf ? "mnuMemoryVHF" : "mnuMemoryUHF");
        QTableView *grid = editor.window->channelList(vhf ? Band::Vhf : Band::Uhf)->grid();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        // The key acts on the current cell, so the first row is made current beforehand; the
        // channel form is then looked up by name below.
        QTest::keyClick(grid, Qt::Key_Return);
    } else if (form == QLatin1String("frmAbout")) {
        dialog = std::make_unique<AboutDialog>(editor.window.get());
    } else if (form.startsWith(QLatin1String("frmGauge"))) {
        // With the status line a transfer writes.
        const bool download = form == QLatin1String("frmGaugeD");
        auto gauge = std::make_unique<GaugeDialog>(
            download ? GaugeDialog::Direction::Download : GaugeDialog::Direction::Upload, link,
            editor.window.get());
        gauge->SetGaugeMessage(download ? 4 : 5,
                               download ? QStringLiteral("Now...Reading Data from QX-2480M")
                                        : QStringLiteral("Now...Writing Data to QX-2480M"));
        dialog = std::move(gauge);
    } else if (form == QLatin1String("frmEditSelected")) {
        dialog = std::make_unique<EditSelectedDialog>(editor.state.image(), Band::Vhf, 1,
                                                      editor.window.get());
    } else {
        const QString band = form.mid(3, 1) + QStringLiteral("HF");
        // A form added to the data rows that opens from a menu needs its entry here too.
        const QHash<QString, QString> commands = {
            {QStringLiteral("frmVVFO"), QStringLiteral("mnuVFOVHF")},
            {QStringLiteral("frmUVFO"), QStringLiteral("mnuVFOUHF")},
            {QStringLiteral("frmVHome"), QStringLiteral("mnuHomeVHF")},
            {QStringLiteral("frmUHome"), QStringLiteral("mnuHomeUHF")},
            {QStringLiteral("frmCommon"), QStringLiteral("mnuViewCommon")},
            {QStringLiteral("frmDTMF"), QStringLiteral("mnuViewDTMF")},
            {QStringLiteral("frmMemoryDevide"), QStringLiteral("mnuViewDevide")}};
        trigger(qPrintable(commands.value(form)));
    }
    if (dialog) {
        // show() returns at once, where exec() would block the test.
        dialog->show();
        window = dialog.get();
    } else {
        for (QMdiSubWindow *child : editor.window->findChildren<QMdiSubWindow *>(form)) {
            // Hidden sub-windows are passed over; were several visible under one name, the last
            // would be taken.
            if (child->isVisible())
                window = child->widget();
        }
    }
    QVERIFY2(window, qPrintable(form));
    if (tab >= 0)
        window->findChild<QTabWidget *>()->setCurrentIndex(tab);
    // For a menu-opened form the font goes on the widget's parent, from which it passes down to
    // children that set no font of their own.
    QWidget *top = dialog ? window : window->parentWidget();
    QFont font = top->font();
    // Fractional sizes are kept: 9 points at 1.5 become 13.5.
    font.setPointSizeF(font.pointSizeF() * scale);
    top->setFont(font);
    settleLayouts();
    // Diagnostic output only, for named widgets whose hint exceeds their minimum in either
    // direction: a hint of 80x20 against a minimum of 60x25 is printed.
    if (qEnvironmentVariableIsSet("DEBUG_LAYOUT"))
        for (QWidget *w : window->findChildren<QWidget *>())
            if (!w->objectName().isEmpty() &&
                w->sizeHint().expandedTo(w->minimumSize()) != w->minimumSize())
                qDebug() << w->objectName() << w->geometry() << w->sizeHint() << w->minimumSize();
    verifyNothingCutOrCovered(window);
}

// Supplies main() with the QApplication that widgets need. The moc include follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFormLayouts)
#include "tst_form_layouts.moc"
