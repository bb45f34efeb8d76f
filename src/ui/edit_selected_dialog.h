#pragma once

#include "edit/edit_selected.h"
#include "edit/editor_state.h"

#include <QDialog>

class QComboBox;
class QLabel;

// `frmEditSelected`: which field to set for every selected channel, and to
// what. The items are the channel editor's own, as it lists them for
// `channel`.
class EditSelectedDialog : public QDialog {
    Q_OBJECT
public:
    EditSelectedDialog(const CloneImage &image, Band band, int channel, QWidget *parent = nullptr);

    FieldEdit edit() const;

private:
    void fieldChanged();
    void valueChanged();
    static void fill(QComboBox *box, const QList<ListItem> &items);

    QList<ListItem> m_power, m_tone, m_step, m_ctcss, m_dcs;
    QComboBox *m_field;
    QComboBox *m_value;
    QLabel *m_codeLabel;
    QComboBox *m_code;
};
