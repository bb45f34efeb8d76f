/*
 * Lets the user pick one field and one value for it, and hands the choice back as a FieldEdit
 * without changing the image itself. The field list decides what the value list offers, and under
 * a tone mode the value decides whether a third list of CTCSS tones or DCS codes shows. Changes
 * run in that order, fieldChanged() and then valueChanged(), and edit() reads the result from the
 * lists.
 */
#include "ui/edit_selected_dialog.h"

#include "edit/editor_engine.h"
#include "image/record_codes.h"
#include "schema/record_fields.h"
#include "text/code_texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditSelectedDialog)
};

using Field = FieldEdit::Field;

// Serves both on/off fields. The texts are only marked for translation here and stay English until
// fill() passes them to ShownCodeText().
const QList<ListItem> kOffOn = {{QLatin1String(QT_TRANSLATE_NOOP("CodeTexts", "Off")), 0},
                                {QLatin1String(QT_TRANSLATE_NOOP("CodeTexts", "On")), 1}};
}  // namespace

EditSelectedDialog::EditSelectedDialog(const CloneImage &image, Band band, int channel,
                                       QWidget *parent)
    : QDialog(parent),
      m_field(new QComboBox(this)),
      m_value(new QComboBox(this)),
      m_codeLabel(new QLabel(this)),
      m_code(new QComboBox(this)) {
    setObjectName(QStringLiteral("frmEditSelected"));
    setWindowTitle(Texts::tr("Edit Selected Channels"));
    // The engine lives only as long as the constructor. Its lists are read after loadChannel(), so
    // they are the ones it offers for this channel.
    EditorEngine engine(image, EditorKind::Channel, band);
    engine.loadChannel(channel);
    m_power = engine.list(List::cmbTxPower).items;
    m_tone = engine.list(List::cmbToneMode).items;
    m_step = engine.list(List::cmbRxStep).items;
    m_ctcss = engine.list(List::cmbTSQFreq).items;
    m_dcs = engine.list(List::cmbDCSCode).items;

    m_field->setObjectName(QStringLiteral("cmbField"));
    m_value->setObjectName(QStringLiteral("cmbValue"));
    m_code->setObjectName(QStringLiteral("cmbCode"));
    m_field->addItem(RecordFieldName(RecordField::TxPower), int(Field::TxPower));
    m_field->addItem(RecordFieldName(RecordField::ScanSkip), int(Field::ScanSkip));
    m_field->addItem(RecordFieldName(RecordField::ToneMode), int(Field::ToneMode));
    m_field->addItem(RecordFieldName(RecordField::RxStep), int(Field::Step));
    m_field->addItem(RecordFieldName(RecordField::TagDisplay), int(Field::TagDisplay));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    // The labels take the focus to their lists; the keys stay clear of the
    // buttons' O and C.
    form->addRow(Texts::tr("&Field"), m_field);
    form->addRow(Texts::tr("Set &to"), m_value);
    m_codeLabel->setBuddy(m_code);
    form->addRow(m_codeLabel, m_code);
    form->addRow(buttons);

    // Connected only after the fields are added, as the first addItem() already selects an entry
    // and would emit the signal. The call to fieldChanged() below fills the lists for that entry,
    // the transmit power.
    connect(m_field, &QComboBox::currentIndexChanged, this, &EditSelectedDialog::fieldChanged);
    connect(m_value, &QComboBox::currentIndexChanged, this, &EditSelectedDialog::valueChanged);
    fieldChanged();
}

void EditSelectedDialog::fill(QComboBox *box, const QList<ListItem> &items) {
    // Without the blocker, clear() and the first addItem() would each emit currentIndexChanged and
    // run valueChanged() on a list not yet filled. The caller therefore has to call valueChanged()
    // itself. The first item ends up selected.
    const QSignalBlocker blocker(box);
    box->clear();
    for (const ListItem &item : items)
        box->addItem(ShownCodeText(item.text), item.code);
}

void EditSelectedDialog::fieldChanged() {
    switch (Field(m_field->currentData().toInt())) {
        case Field::TxPower:
            fill(m_value, m_power);
            break;
        case Field::ToneMode:
            fill(m_value, m_tone);
            break;
        case Field::Step:
            fill(m_value, m_step);
            break;
        case Field::ScanSkip:
        case Field::TagDisplay:
            fill(m_value, kOffOn);
            break;
    }
    valueChanged();
}

// The tone mode's CTCSS tone or DCS code shows under the modes that use one.
void EditSelectedDialog::valueChanged() {
    const bool tone = Field(m_field->currentData().toInt()) == Field::ToneMode;
    // Under another field this number is no tone mode: "On" also has the code 1. The checks below
    // therefore count only together with `tone`.
    const ToneModeCode mode = ToneModeCode(m_value->currentData().toInt());
    const bool dcs = tone && UsesDcs(mode);
    const bool ctcss = tone && UsesCtcss(mode);
    m_codeLabel->setText(dcs ? Texts::tr("&DCS") : Texts::tr("CTC&SS"));
    // A new tone mode that uses a code refills the list, so the choice starts again at its first
    // item.
    if (dcs || ctcss)
        fill(m_code, dcs ? m_dcs : m_ctcss);
    m_codeLabel->setVisible(dcs || ctcss);
    m_code->setVisible(dcs || ctcss);
}

FieldEdit EditSelectedDialog::edit() const {
    FieldEdit edit;
    edit.field = Field(m_field->currentData().toInt());
    edit.value = m_value->currentData().toInt();
    // isVisibleTo() holds even when the dialog itself is already hidden, as it is after OK, where
    // isVisible() would be false. A hidden code list gives -1, so a code left from an earlier tone
    // mode is not passed on.
    edit.toneCode = m_code->isVisibleTo(this) ? m_code->currentData().toInt() : -1;
    return edit;
}
