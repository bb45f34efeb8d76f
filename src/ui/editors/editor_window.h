#pragma once

#include "edit/editor_engine.h"
#include "ui/form_window.h"

class AppState;
class Dialogs;
class FieldGroup;
class TwipsGrid;

// What the VFO, Home and channel editors have in common: a form whose core
// is an editing engine, with the field controls bound to it. The lists
// follow the edit that OK makes by themselves.
class EditorWindow : public FormWindow {
    Q_OBJECT
public:
    const EditorEngine &engine() const { return m_engine; }

protected:
    EditorWindow(AppState &state, Dialogs &dialogs, ChildWindow window, EditorKind kind, Band band);

    EditorEngine &engine() { return m_engine; }
    FieldGroup *fields() const { return m_fields; }

    // Places the field controls in `grid`'s cells from (`row`, `column`),
    // OK and Cancel at their bottom right, and fixes the window's size.
    void addFieldsWithButtons(TwipsGrid &grid, int row, int column, int columnSpan);
    // VFO and Home editors: the fields, with OK and Cancel below them.
    void layOutRecordEditor();
    // Shows the state the engine was loaded with.
    void showLoaded();

    void finishEntry() override;
    QString storeLabel() const override { return m_engine.storeLabel(); }
    void store(CloneImage &image) const override { m_engine.store(image); }

private:
    EditorEngine m_engine;
    FieldGroup *m_fields;
};
