#pragma once
// The category selector (one button for all groups and one per group, framed while the
// group holds changed values) and the lower controls ("Anwenden", "Schließen") of the RAW
// adjustment window.

#include "gui/GUI_Widgets.h"

#include <QVarLengthArray>

class CRawModule;

class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget* parent) : GUI::CPushButton(parent) {}
    int m_iGroup = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleSelector(CRawModule* parent);
    void Reset();
    void EnableSelectors();
    void UpdateMarks();
    // The button of a group (-1: all groups); null when there is none.
    CRawModuleGroupButton* Button(int iGroup) const;

    QVarLengthArray<CRawModuleGroupButton*, 256> m_vecButtons;

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);
};

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(CRawModule* parent);
    void SetApplyEnabled(bool enabled);

    CRawModule* m_pRawModule;
    GUI::CPushButton* m_pApplyButton;
    GUI::CPushButton* m_pCloseButton;

protected:
    void showEvent(QShowEvent* e) override;
};
