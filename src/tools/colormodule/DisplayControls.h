#pragma once
// The display section of the colour-adjustment window: the real-time switch (a dragged
// wheel handle recalculates the image at once, or only redraws the wheels), the colour of
// the pickable-pixel overlay (black or white) and the eight colours of the modified-pixel
// overlay. A change is reported as SigUpdate (0 for the switch, 0x40 for a colour).

#include "gui/GUI_Widgets.h"

#include <QColor>

#include <array>

class QButtonGroup;

namespace ColorModule
{

class CDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    static constexpr int kMMColorCount = 8;

    explicit CDisplayControls(QWidget* parent);

    // The buttons from the three values, without signals.
    void Update();
    QColor GetMMColor() const { return MMColor(m_iMMColor); }
    QColor GetPMColor() const { return PMColor(m_iPMColor); }
    bool IsRealtimeUpdate() const { return m_bRealtimeUpdate; }
    int GetMMColorIndex() const { return m_iMMColor; }

    // The colour tables: any other index gives white, respectively black.
    static QColor MMColor(int iIdx);
    static QColor PMColor(int iIdx);

    GUI::CPushButton* RealtimeButton() const { return m_pRealtime; }
    GUI::CPushButton* PMButton() const { return m_pPMColor; }
    QPushButton* MMButton(int iIdx) const { return m_apMMColor[std::size_t(iIdx)]; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnRealtimeUpdate(bool bState);
    void OnMMColorChanged(int iButtonId);
    void OnPMColorChanged(bool bState);

private:
    bool m_bRealtimeUpdate = false;
    int m_iMMColor = 1;
    int m_iPMColor = 0;
    GUI::CPushButton* m_pRealtime = nullptr;
    GUI::CPushButton* m_pPMColor = nullptr;
    QButtonGroup* m_pMMGroup = nullptr;
    std::array<QPushButton*, kMMColorCount> m_apMMColor{};
};

} // namespace ColorModule
