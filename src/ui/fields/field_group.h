#pragma once

#include "edit/editor_state.h"

#include <QFrame>
#include <QSize>

#include <array>
#include <optional>

class Dialogs;
class EditorEngine;
class FieldLineEdit;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QGroupBox;
class QLayout;
class TwipsGrid;

// The field controls that the VFO, Home and channel editors share (the
// frames "Frequency", "TSQ/DCS", "Option" and, in channel editors, the tag
// frame), bound to one editing engine. Each control sends its events to the
// engine and shows the engine's state; no rule of the fields lives here.
// Controls the engine's editor lacks are not built.
class FieldGroup : public QFrame {
    Q_OBJECT
public:
    FieldGroup(EditorEngine &engine, Dialogs &dialogs, QWidget *parent);

    // The group's size: its frames as drawn, in twips.
    QSize sizeInTwips() const;
    // Keeps the bottom right corner, right of the tag frame, as large as
    // `layout` asks, for the window's own controls laid over it.
    void keepCornerFree(const QLayout *layout);

    // What follows every event sent to the engine: the beep when the engine
    // asks for one, with the reason and what `box` takes, then every control
    // the event changed is shown anew.
    void settle(const Outcome &outcome, std::optional<TextBox> box = std::nullopt);
    // OK, Cancel and the channel list first end the entry in progress, so
    // their actions see the texts the entry checks leave.
    void finishEntry();

signals:
    // After each settle, so that the window shows its own controls too.
    void settled();
    // Why the engine refused an input, and what the box takes.
    void refused(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    // A frame at least `drawn` large, in twips.
    QGroupBox *addFrame(const char *name, const char *title, const QSize &drawn);
    // The label of `control`: `text` with its access key.
    QLabel *addLabel(QWidget *control, const char *text);
    // The label in the grid's cell at (`row`, `column`), its control in the
    // next.
    void addLabelled(TwipsGrid &grid, QWidget *control, const char *text, int row, int column);
    void addPair(TwipsGrid &grid, QWidget *control, const char *text, int row, int labelWidth,
                 int gap, int controlWidth);
    FieldLineEdit *addText(QWidget *frame, TextBox box);
    QComboBox *addList(QWidget *frame, List list);
    QCheckBox *addCheck(QWidget *frame, CheckBox box, const char *text);

    void showChanges();
    void showText(TextBox box);
    void showList(List list);
    void showCheck(CheckBox box);
    void showColours();

    EditorEngine &m_engine;
    Dialogs &m_dialogs;
    std::array<FieldLineEdit *, kTextBoxes> m_texts{};
    std::array<QComboBox *, kLists> m_lists{};
    QList<QCheckBox *> m_checks = QList<QCheckBox *>(kAllCheckBoxes.size());
    QHBoxLayout *m_bottom = nullptr;  // the tag frame's row
    int m_shown = -1;                 // the engine's revision last shown
};
