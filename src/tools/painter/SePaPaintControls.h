#pragma once
// The strip of tool controls above the painter's image view: the paint mode (add, add
// clip, subtract, subtract clip, smooth, pick, fill or none), the brush mode (fill or ray
// cast), the pick mode (colour or luminance) and five brush sliders. The controls show and
// edit the brush record of the selected mask; the records live in the painter's data.

#include "gui/GUI_Widgets.h"

#include <QObject>

#include <array>
#include <functional>

class CSePa_PainterData;
class CSePa_PaintParam;
class CShortcutRegistry;
class QButtonGroup;
class QPushButton;
class QShortcut;

namespace GUI
{
class CButtonGroup;
class CPushButtonHideCapsule;
class CSlider;
class CSliderHideCapsule;
} // namespace GUI

class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    enum ESlider
    {
        eSIZE,
        eTOLERANCE,
        eOPACITY,
        eEDGE,
        eSOFTNESS,
        eSLIDERS
    };

    // windowWidth decides the spacing (narrower than 1500 pixels: tighter).
    CSePa_PaintControls(CSePa_PainterData* data, int windowWidth, QWidget* parent = nullptr);
    ~CSePa_PaintControls() override;

    // Whether the centre shows a pop-up (texture selector, colour wheel) instead of the image.
    void SetPopupQuery(std::function<bool()> popupOpen) { m_fnPopupOpen = std::move(popupOpen); }

    // Brush ranges from the current image; no paint-mode button checked (no signal).
    void Init();
    // The sliders and mode buttons from the selected mask's record, then the enabled state.
    void UpdateControls();
    void UpdateEnabledState();
    void SetupShortcuts(CShortcutRegistry* registry);
    CSePa_PaintParam& SelectedParam();

    // Spacing between the rows and between the slider capsules for a window width.
    static int RowSpacing(int windowWidth) { return windowWidth < 1500 ? 10 : 30; }
    static int SliderSpacing(int windowWidth) { return windowWidth < 1500 ? 10 : 20; }

    QPushButton* PaintModeButton(int id) const { return m_paintButtons[size_t(id)]; }
    QPushButton* BrushModeButton(int row) const { return m_brushButtons[size_t(row)]; }
    QPushButton* PickModeButton(int row) const { return m_pickButtons[size_t(row)]; }
    GUI::CSlider* Slider(int slider) const { return m_sliders[size_t(slider)]; }
    // The slider a capsule shows (null for its empty page).
    GUI::CSlider* VisibleSlider(int capsule) const;
    // The button a mode capsule shows (null for its empty page).
    QPushButton* VisibleModeButton(int row) const;
    QShortcut* StopShortcut() const { return m_pStopShortcut; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int buttonId);
    void OnStopPainting();
    void OnBrushMode(int buttonId);
    void OnPickMode(int buttonId);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnRestoreEditFocus();

private:
    void OnSliderValue(int slider, const char* name);

    CSePa_PainterData* m_pData;
    std::function<bool()> m_fnPopupOpen;
    std::array<GUI::CSliderHideCapsule*, 4> m_capsules{};
    GUI::CButtonGroup* m_pPaintGroup = nullptr;
    std::array<QPushButton*, 7> m_paintButtons{};
    std::array<GUI::CPushButtonHideCapsule*, 2> m_modeCapsules{};
    std::array<QPushButton*, 2> m_brushButtons{};
    std::array<QPushButton*, 2> m_pickButtons{};
    QButtonGroup* m_pBrushGroup = nullptr;
    QButtonGroup* m_pPickGroup = nullptr;
    QShortcut* m_pStopShortcut = nullptr;
    int m_iBrushIndex = 0;
    int m_iPickIndex = 1;
    std::array<GUI::CSlider*, eSLIDERS> m_sliders{};
    std::array<int, eSLIDERS> m_sliderIndex{};
};
