#pragma once
// The right-hand column's small panels of the painter window: the main controls (radar
// and zoom), the mask display controls (overlay opacity and colour) and the page controls
// (the close button). Each is 300 pixels wide.

#include "gui/GUI_Widgets.h"

#include <QColor>

#include <array>
#include <functional>

class CSePa_Image;
class CSePa_Radar;
class CShortcutRegistry;
class HDRCollapsible;
class ISePa_PainterHost;
class QButtonGroup;
class QPushButton;

namespace GUI
{
class CSlider;
}

class CSePa_MainControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    // The radar draws the host's post-processing image; the zoom acts on the view.
    CSePa_MainControls(CSePa_Image* view, ISePa_PainterHost* host, QWidget* parent = nullptr);
    ~CSePa_MainControls() override;

    // Every opening: no overview yet, the whole image framed, the section as it was left.
    void Init(bool radarExpanded);
    // The radar (its overview again with flag 2), the zoom slider and the 1:1 button;
    // disabled is the painter's mask-value pick or a pop-up in the centre.
    void Update(quint32 flags, bool disabled);

    CSePa_Radar* Radar() const { return m_pRadar; }
    HDRCollapsible* RadarSection() const { return m_pRadarSection; }
    QPushButton* OneToOneButton() const { return m_pOneToOne; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();

private:
    CSePa_Image* m_pView;
    HDRCollapsible* m_pRadarSection = nullptr;
    CSePa_Radar* m_pRadar = nullptr;
    QPushButton* m_pOneToOne = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
};

class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_MaskDisplayControls(QWidget* parent = nullptr);
    ~CSePa_MaskDisplayControls() override;

    // Called when the colour changes: the masks redraw their overlay.
    void SetColorChanged(std::function<void()> changed) { m_fnColorChanged = std::move(changed); }

    float GetMaskOpacity() const { return m_bOverwrite ? m_fOverwrite : m_fOpacity; }
    QColor GetMaskColor() const { return MaskColor(m_iColorIndex); }
    static QColor MaskColor(int index);
    int ColorIndex() const { return m_iColorIndex; }
    bool IsOverwriteOn() const { return m_bOverwrite; }
    // Opacity 0.5, no forced opacity, yellow.
    void Reset();
    // The slider from the stored opacity (quietly), enabled unless the opacity is forced.
    void UpdateControls();
    void UpdateGrooveGradient();
    void SetupShortcuts(CShortcutRegistry* registry);
    // The groove's end: the colour darkened by the factor, six lowercase hex digits.
    static QString HexColor(const QColor& colour, float factor);

    GUI::CSlider* OpacitySlider() const { return m_pOpacitySlider; }
    QPushButton* ColorButton(int id) const { return m_colourButtons[size_t(id)]; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int buttonId);

private:
    void Overwrite(float value);

    GUI::CSlider* m_pOpacitySlider = nullptr;
    std::array<QPushButton*, 8> m_colourButtons{};
    QButtonGroup* m_pColourGroup = nullptr;
    std::function<void()> m_fnColorChanged;
    float m_fOpacity = 0.5f;
    float m_fOverwrite = 0.0f;
    bool m_bOverwrite = false;
    int m_iColorIndex = 3;
};

class CSePa_PageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePa_PageControls(QWidget* parent = nullptr);
    ~CSePa_PageControls() override;
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    void SigClose();

private:
    QPushButton* m_pClose = nullptr;
};
