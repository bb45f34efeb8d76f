#pragma once

#include "edit/common_settings_core.h"
#include "ui/dialogs/dialog_window.h"

#include <array>

class FieldLineEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QTabWidget;
class TwipsGrid;

// `frmCommon` "Common": the radio-wide settings, the CW ID and the dimmer on
// the tab "Common", the settings of each band on the tabs "VHF" and "UHF".
class CommonDialog : public CoreDialog<CommonSettingsCore> {
    Q_OBJECT
public:
    CommonDialog(AppState &state, Dialogs &dialogs);

protected:
    void showChanges(int shown) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildCommonTab(QWidget *page);
    void buildBandTab(QWidget *page, CommonTab tab);
    QGroupBox *buildCwIdFrame(QWidget *page);
    QGroupBox *buildProgramKeyFrame(QWidget *page);
    QGroupBox *buildDimmerFrame(QWidget *page);
    // The list's label in the grid's cell at (`row`, `column`), the list in
    // the next.
    void addList(QWidget *parent, CommonList list, TwipsGrid &grid, int row, int column);
    QCheckBox *addCheck(QWidget *parent, CommonCheck box);
    void showSlider();
    void showDimmerLevelNearHandle();

    QTabWidget *m_tabs;
    std::array<QComboBox *, kCommonLists> m_lists{};
    QLabel *m_amControlLabel = nullptr;
    std::array<QCheckBox *, kCommonChecks> m_checks{};
    FieldLineEdit *m_cwId = nullptr;
    QSlider *m_dimmer = nullptr;
};
