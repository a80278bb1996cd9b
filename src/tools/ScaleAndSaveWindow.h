#pragma once
// "Skalieren und Speichern": the small dialog of the crop window that chooses the pixel
// size the cropped result is saved in, by preset, percentage, width or height. Every
// value lives in the crop window's settings (tools/ScalePresets.h holds the arithmetic).

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Widgets.h"

#include <QMetaType>

class QPushButton;
struct SCropData;

namespace GUI
{
class CComboBox;
class CSpinBox;
} // namespace GUI

class CScaleAndSaveWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    // The 49 presets (values 0..48, see tools/ScalePresets.h).
    enum EScalePreset : int
    {
        eSCALE_NONE = 0,
        eSCALE_USER = 1
    };

    class CNestedBottomControls : public GUI::CGlobalSectionFrame
    {
    public:
        explicit CNestedBottomControls(QWidget* parent);
        QPushButton* m_pSaveButton = nullptr;
        QPushButton* m_pBackButton = nullptr;

    protected:
        void showEvent(QShowEvent* e) override;
    };

    CScaleAndSaveWindow(QWidget* parent, SCropData* data);

    void Reset();
    void SetSourceSize(int width, int height);
    void UpdateControls();

    GUI::CComboBox* PresetCombo() const { return m_pPresetCombo; }
    GUI::CSpinBox* PercentBox() const { return m_pPercent; }
    GUI::CSpinBox* WidthBox() const { return m_pWidth; }
    GUI::CSpinBox* HeightBox() const { return m_pHeight; }
    QPushButton* SaveButton() const { return m_pBottomControls->m_pSaveButton; }
    QPushButton* BackButton() const { return m_pBottomControls->m_pBackButton; }

protected:
    void showEvent(QShowEvent* e) override;

private slots:
    void OnSave();
    void OnBack();
    void OnScaleFinished();
    void OnWidthFinished();
    void OnHeightFinished();
    void OnPresetSelected(int iIdx);

private:
    void BuildPresetList();
    void FocusToSave();

    SCropData* m_pData;
    GUI::CSpinBox* m_pPercent = nullptr;
    GUI::CSpinBox* m_pWidth = nullptr;
    GUI::CSpinBox* m_pHeight = nullptr;
    GUI::CComboBox* m_pPresetCombo = nullptr;
    QWidget* m_pSeparator = nullptr;
    CNestedBottomControls* m_pBottomControls = nullptr;
};
Q_DECLARE_METATYPE(CScaleAndSaveWindow::EScalePreset)
