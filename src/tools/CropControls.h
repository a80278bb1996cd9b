/*
 * Declares the three control rows of the crop window. Each row keeps a pointer to the window,
 * whose data its slots edit, and tells the window to redraw through SigUpdate. The accessors hand
 * out the row's widgets to the window; the top row also maps aspect presets to combo rows.
 */
#pragma once
// The crop window's three control rows: aspect and help lines above the view, the
// caption below it (only when the result is saved), and reset, scale-and-save, accept and
// cancel at the bottom. They write straight into the window's settings.

#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/GUI_Widgets.h"

#include <QWidget>

#include <array>
#include <vector>

class CCropWindow;
struct SCropData;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class CCropTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropTopControls(CCropWindow* window);

    // Fills the aspect combo from the presets; it does nothing while a full list is already set
    // up.
    void SetUpAspectRatios();
    // Enables and fills the controls from the frame and the data; with bFocus set, it also moves
    // the focus off the value boxes.
    void UpdateControls(bool bFocus);
    void LoadFromData(const SCropData& d);
    // What the window's full reset asks of the row.
    void ResetControls();

    GUI::CComboBox* AspectCombo() const { return m_pAspectCombo; }
    QDoubleSpinBox* AspectValue(int i) const { return m_apAspectValue[i]; }
    QPushButton* HelperButton(int i) const { return m_apHelperButton[i]; }
    QPushButton* AspectResetButton() const { return m_pAspectResetButton; }
    GUI::CPushButton* CenterCropButton() const { return m_pCenterCropButton; }
    GUI::CPushButton* CenterMarkButton() const { return m_pCenterMarkButton; }
    GUI::CPushButton* FlipButton(int i) const { return i == 0 ? m_pFlipXButton : m_pFlipYButton; }
    // The combo row of a preset; -1 when it is not listed.
    int RowOfPreset(int preset) const;

signals:
    // Carries a flag set that the slots emit after each change to the data.
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    // Slot for the combo; it ignores separator rows and out-of-range indices.
    void OnAspectSelected(int iIdx);
    // Slot for either value box; iIdx is the box that was edited.
    void OnAspectValueChanged(int iIdx);
    void OnAspectReset();
    void OnHelperChanged(int iButtonId);
    void OnEnableCenter(bool bState);
    void OnCenterCrop(bool bState);
    void OnHelperFlipX(bool bState);
    void OnHelperFlipY(bool bState);

private:
    CCropWindow* m_pCropWindow;
    QPushButton* m_pAspectResetButton = nullptr;
    GUI::CPushButton* m_pCenterMarkButton = nullptr;
    GUI::CPushButton* m_pCenterCropButton = nullptr;
    GUI::CPushButton* m_pFlipXButton = nullptr;
    GUI::CPushButton* m_pFlipYButton = nullptr;
    GUI::CComboBox* m_pAspectCombo = nullptr;
    QLabel* m_pColonLabel = nullptr;
    QButtonGroup* m_pHelperGroup = nullptr;
    // Index 0 is the left value of the aspect, index 1 the right one.
    std::array<QDoubleSpinBox*, 2> m_apAspectValue{};
    // Help-line buttons by their group id, 0 to 3; button 0 turns the help lines off.
    std::array<QPushButton*, 4> m_apHelperButton{};
    // Parallel to m_vecRowIndex: entry i holds a preset and the matching entry in the other vector
    // holds its combo row.
    std::vector<int> m_vecRowRatio;
    std::vector<int> m_vecRowIndex;
    // True only after a full, not free-only, list has been built.
    bool m_bAspectsSetUp = false;
};

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow* window);

    void LoadFromData(const SCropData& d);
    void Reset();

    GUI::CLineEdit* TextEdit() const { return m_pText; }
    GUI::CPushButton* BackgroundButton() const { return m_pBackgroundButton; }
    // Index 0 is the bottom position and 1 the top one.
    GUI::CPushButton* PositionButton(int i) const { return m_apPositionButton[i]; }
    // Indices 0 to 2 match the stored caption size.
    GUI::CPushButton* SizeButton(int i) const { return m_apSizeButton[i]; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSubTitleChanged(const QString& strSubTitle);
    void OnBackgroundChanged(bool bState);
    void OnSizeChanged(int iButtonId);
    void OnPositionChanged(int iButtonId);

private:
    void ShowChoices(const SCropData& d);

    CCropWindow* m_pCropWindow;
    GUI::CLineEdit* m_pText = nullptr;
    GUI::CPushButton* m_pBackgroundButton = nullptr;
    std::array<GUI::CPushButton*, 2> m_apPositionButton{};
    std::array<GUI::CPushButton*, 3> m_apSizeButton{};
};

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow* window);

    // The save pages (mode 0) or the pages of the series crop (mode 1).
    void SelectMode(int mode);
    void UpdateButtons();

    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* ScaleAndSaveButton() const { return m_pScaleAndSaveButton; }
    QPushButton* AcceptButton(int mode) const;
    QPushButton* CancelButton(int mode) const;

private:
    // The capsule page of the save buttons; the constructor sets it from AddWidget.
    int m_iSavePage = 0;
    // The capsule page of the series buttons; the constructor sets it from AddWidget.
    int m_iSeriesPage = 1;
    GUI::CPushButtonHideCapsule* m_pAcceptCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pCancelCapsule = nullptr;
    QPushButton* m_pScaleAndSaveButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    CCropWindow* m_pCropWindow;
};
