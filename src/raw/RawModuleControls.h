/*
 * Each control in the RAW panel inherits a widget type and a shared base that carries a panel-wide
 * id, a group number and an active flag. The template adds a copy of the control's descriptor, so
 * the panel can reach the descriptor and the widget through one base pointer. Whether a control
 * can be seen depends on the active flag: a control that is not active stays hidden even when it
 * is asked to show. The panel keeps one list per control kind and fixed arrays of eleven entries
 * for groups, spacers and preset indices, and the groups and layout controls refer to their
 * members by id.
 */
#pragma once
// The grouped controls of the RAW adjustment window: the common control base, the value
// controls made from the descriptors, the layout controls (separators and headlines), the
// three custom controls (white-balance colour picker, grid control, horizon picker) and
// the scrolling panel that builds the eleven groups and moves values both ways between
// the controls and the window's working values.

#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/GUI_Widgets.h"
#include "gui/HDRCollapsible.h"
#include "raw/RawModuleDescriptors.h"

#include <QColor>
#include <QVarLengthArray>
#include <QWidget>

#include <cstdio>
#include <functional>

class CRawModule;
class CRawModuleControls;
class QBoxLayout;
class QLabel;
class QPixmap;
class QShortcut;
class QVBoxLayout;

// Next id to hand out. Every control base constructor takes the current value and then increments
// it, so ids follow construction order; if the counter starts at 0, the third control built gets
// id 2.
extern int g_iRawModuleControlCount;

// The part of a control that has nothing to do with its widget type. It lets the panel ask any
// control for its id, group, descriptor and widget.
class CRawModuleControlBase
{
public:
    // The id is taken during member initialisation, so every control uses up one id, including
    // separators, headlines and custom controls.
    CRawModuleControlBase(int group) : m_iId(g_iRawModuleControlCount++), m_iGroup(group) {}
    virtual ~CRawModuleControlBase() = default;
    // Among these classes only the separator overrides this to return true, so code that walks the
    // controls can pick separators out without a cast.
    virtual bool IsSeperator() const { return false; }
    virtual const SRawModuleValueDescBase& Desc() const = 0;
    virtual QWidget* Widget() = 0;

    // This controls showing: the template's setVisible keeps the widget hidden while this is
    // false. It must therefore be set before the widget is shown, or the show request is turned
    // into a hide.
    bool m_bActive = false;
    int m_iId;
    int m_iGroup;
};

// W is the widget class and D the descriptor type. Bases are built in declaration order, so W is
// constructed from the forwarded arguments first, then the base takes its id, and then the
// descriptor is copied.
template <class W, class D>
class CRawModuleControl : public W, public CRawModuleControlBase
{
public:
    template <class... Args>
    CRawModuleControl(int group, const D& desc, Args&&... args)
        : W(std::forward<Args>(args)...), CRawModuleControlBase(group), m_Desc(desc)
    {
    }
    // Returns the stored copy through the common descriptor base, so D has to derive from
    // SRawModuleValueDescBase for this to compile.
    const SRawModuleValueDescBase& Desc() const override { return m_Desc; }
    // Both bases belong to the same object, so the widget is the control itself and no separate
    // widget is created or owned.
    QWidget* Widget() override { return this; }
    // This overrides QWidget's virtual setVisible, so show() and hide() on the control also come
    // through here.
    void setVisible(bool visible) override
    {
        // Example: an inactive control asked to show prints its id and is hidden instead. Hide
        // requests, and any request for an active control, go straight to W.
        if (visible && !m_bActive)
        {
            std::printf("CRawModuleControl::setVisible() -> Hide control %d since it's not active.\n", m_iId);
            W::setVisible(false);
            return;
        }
        W::setVisible(visible);
    }

    // Each control holds its own copy of the descriptor, so later changes to the descriptor it was
    // built from do not reach it.
    D m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSlider(QWidget* panel, int group, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget* panel, int group, const SRawModuleSpinBoxDesc& desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget* panel, int group, const SRawModuleCheckBoxDesc& desc);
};

// Separators and headlines are built on the same template, so they take ids and groups like value
// controls. They also keep the panel pointer, the ids of the controls they refer to and a type
// string given at construction.
template <class D>
class CRawModuleLayoutControlBase : public CRawModuleControl<QWidget, D>
{
public:
    CRawModuleLayoutControlBase(CRawModuleControls* panel, int group, const D& desc, const char* type);
    CRawModuleControls* m_pControls;
    // Holds up to 256 ids inline before it allocates on the heap.
    QVarLengthArray<int, 256> m_vecControlIds;
    QString m_strType;
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<SRawModuleSeperatorDesc>
{
    Q_OBJECT
public:
    CRawModuleLayoutControlSeperator(CRawModuleControls* panel, int group, const SRawModuleSeperatorDesc& desc);
    bool IsSeperator() const override { return true; }

protected:
    void showEvent(QShowEvent* e) override;
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<SRawModuleHeadlineDesc>
{
    Q_OBJECT
public:
    CRawModuleLayoutControlHeadline(CRawModuleControls* panel, int group, const SRawModuleHeadlineDesc& desc);
};

class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
    Q_OBJECT
public:
    // Base for controls made of several widgets. Subclasses override Reset and Refresh, whose
    // default versions do nothing.
    CRawModuleCustomControl(CRawModuleControls* panel, int group, const SRawModuleCustomControlDesc& desc);
    // Back to the initial state (a new series).
    virtual void Reset() {}
    // The widgets follow the state.
    virtual void Refresh() {}

protected:
    CRawModuleControls* m_pControls;
};

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* panel, int group, const SRawModuleCustomControlDesc& desc);
    // Of the custom controls, only the colour picker declares its own destructor.
    ~CRawModuleColorPicker() override;
    void Refresh() override;

    GUI::CPushButton* m_pPipetteButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QLabel* m_pSwatch = nullptr;
    QPixmap* m_pPixmap = nullptr;
    QColor m_Color;

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);

public slots:
    void OnPickColor(bool bState);
    void OnSetColor(QColor color);
    void OnResetColor();
    void OnControlUpdated();

private:
    GUI::CSpinBoxExt* SpinBox(int item) const;
};

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls* panel, int group, const SRawModuleCustomControlDesc& desc);
    void Reset() override;
    void Refresh() override;
    // 3 on a screen larger than 1920 x 1080, else 1.
    static int LineWidthForScreen(QSize screen);

    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pCircleButton = nullptr;
    bool m_bRotateCircle = true;
    int m_iLineWidth = 1;

signals:
    void SigControlUpdate();
    void SigPickRotate(bool bState);
    void SigUpdate(quint32 flags);

public slots:
    void OnPickRotate(bool bState);
    void OnRotateCircle(bool bState);
    void OnSetRotate(int iRotate);
    void OnControlUpdated();
};

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(CRawModuleControls* panel, int group, const SRawModuleCustomControlDesc& desc);
    void Reset() override;
    void Refresh() override;

    GUI::CPushButton* m_pGridButton = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;
    bool m_bGridEnabled = false;
    // The grid starts disabled, with size and opacity both at 0.5.
    float m_fGridSize = 0.5f;
    float m_fGridOpacity = 0.5f;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();
};

class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* parent) : HDRCollapsible(parent) {}
    void AddControl(QWidget* widget, int id);
    // Holds control ids rather than pointers, with 256 inline slots like the other id lists.
    QVarLengthArray<int, 256> m_vecControlIds;
};

class CRawModuleControls : public GUI::CScrollArea
{
    Q_OBJECT
public:
    // The parent is stored in m_pRawModule.
    explicit CRawModuleControls(CRawModule* parent);
    ~CRawModuleControls() override;

    void Reset();
    void ActivateControls();
    void EnableControls();
    void UpdateControls(bool bReload);
    bool SetDataValue(SRawModuleData::EValueFloat eValue, float fFraction);
    bool SetGroupData(int iGroup, SRawModuleData* pTarget, const SRawModuleData& source, bool bSetResetValues);
    bool SetGroupDefaults(int iGroup);
    void SetResetValues();
    bool IsGroupEqual(int iGroup, const SRawModuleData& other) const;
    CRawModuleControlBase* FindControlById(int id) const;
    CRawModuleControlBase* FindControl(int item) const;
    bool IsGridShown() const;

    // Creation: Create* makes the control and enters it in the lists; Add* also places it
    // in its group and connects it to the panel.
    CRawModuleSlider* CreateSlider(int item, int group);
    CRawModuleSpinBox* CreateSpinBox(int item, int group);
    CRawModuleControlBase* AddSlider(int item, int group);
    CRawModuleControlBase* AddSpinBox(int item, int group);
    CRawModuleControlBase* AddCheckBox(int item, int group);
    CRawModuleControlBase* AddCustomControl(int item, int group);
    CRawModuleControlBase* AddSeperator(int group, const SRawModuleSeperatorDesc& desc);
    CRawModuleControlBase* AddHeadline(int group, const SRawModuleHeadlineDesc& desc);

    // Preset selectors of the groups.
    void AddGroupPresetSelector(int iGroup, QBoxLayout* layout);
    void FillGroupPresetSelector(int iGroup, GUI::CComboBox* selector);
    void UpdateGroupPresetSelectors();
    void ApplyGroupPreset(int iGroup, int iPreset);
    // Static, so it depends only on the selector it is given and not on any panel state.
    static int FindPresetIndex(GUI::CComboBox* selector, int iPreset);

    CRawModule* m_pRawModule;
    bool m_bOpenModifiedGroups = false;
    bool m_bGroupSelectionPending = true;
    bool m_bControlUpdate = false;
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut = nullptr;
    // Indexed by group number 0 to 10. The spacer and preset arrays use the same index, so a group
    // number outside that range is out of bounds for all three. All three arrays start zeroed or
    // null.
    CRawModuleGroup* m_pGroups[11] = {};
    QWidget* m_pGroupSpacers[11] = {};
    // The lists are separated by control kind and each keeps 256 entries inline.
    QVarLengthArray<CRawModuleSlider*, 256> m_vecSliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_vecSpinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_vecCheckBoxes;
    QVarLengthArray<CRawModuleCustomControl*, 256> m_vecCustomControls;
    QVarLengthArray<CRawModuleLayoutControlSeperator*, 256> m_vecSeperators;
    QVarLengthArray<CRawModuleLayoutControlHeadline*, 256> m_vecHeadlines;
    QVarLengthArray<GUI::CPushButton*, 256> m_vecGroupDefaultButtons;
    QVarLengthArray<GUI::CComboBox*, 256> m_vecGroupPresetSelectors;
    // One preset index per group, all starting at 0.
    int m_iGroupPreset[11] = {};

signals:
    void SigUpdate(quint32 flags);
    void SigPickColor(bool bState);
    void SigSetColor(QColor color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor color);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnGroupPreset(int iGroup);
    void OnAbort();

private:
    void BuildGroups();
    void BuildGroupHeaders();
    void BuildControls();
    void ApplyGroupSelection();
    void UpdateChangedMarks();
    void ExpandChangedGroups();
    void UpdateGroupDefaultButtons();
    // Null until it is set; the groups are placed inside this widget and its layout.
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
};

// "<H4><p>" + text + "</p></H4><p></p>": the tool-tip form of the window.
QString RawModuleToolTip(const QString& text);
