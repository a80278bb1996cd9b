/*
 * Builds the display section: a realtime toggle, a pickable-mask colour toggle and an exclusive
 * group of modified-mask colour buttons. Each change is stored and reported on SigUpdate: 0 for
 * realtime, 0x40 for a colour, which redraws the view's overlay. Update sets the buttons and icons
 * back from the stored state. MMColor and PMColor map stored indices to colours, including the
 * window's fallback when the section is absent.
 */
#include "tools/colormodule/DisplayControls.h"

#include "gui/GUI_Helpers.h"
#include "gui/ThemeIcons.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

namespace ColorModule
{

namespace
{
// The modified-pixel overlay colours and the icons that show them.
struct SDisplayMMColor
{
    GUI::IconName icon;
    QRgb rgb;
};
// Indexed by button id: button n shows entry n's icon, and MMColor(n) returns its colour.
const SDisplayMMColor kDisplayMMColors[CDisplayControls::kMMColorCount] = {
    {"Farbfilter_weiss", qRgb(255, 255, 255)}, {"Farbfilter_rot", qRgb(255, 32, 32)},
    {"Farbfilter_orange", qRgb(255, 165, 32)}, {"Farbfilter_gelb", qRgb(224, 224, 32)},
    {"Farbfilter_grun", qRgb(32, 192, 32)},    {"Farbfilter_cyan", qRgb(48, 224, 224)},
    {"Farbfilter_blau", qRgb(64, 64, 255)},    {"Farbfilter_violett", qRgb(192, 32, 192)},
};

// A square of the pickable-pixel colour with a grey border.
QIcon displayPMIcon(const QColor& color)
{
    // A 16 x 16 grey square with a 12 x 12 colour fill at (2, 2), leaving a two-pixel border.
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(127, 127, 127));
    QPainter painter(&pixmap);
    painter.fillRect(2, 2, 12, 12, color);
    return QIcon(pixmap);
}
} // namespace

CDisplayControls::CDisplayControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    setFixedWidth(300);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(4);

    m_pRealtime = new GUI::CPushButton(this, true);
    m_pRealtime->setCheckable(true);
    m_pRealtime->setFixedSize(26, 26);
    m_pRealtime->setToolTip(DockToolTip(tr("tooltip Color Adjust Window Realtime Update")));
    row->addWidget(m_pRealtime, 0, Qt::AlignLeft);
    connect(m_pRealtime, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);

    m_pPMColor = new GUI::CPushButton(this, true);
    m_pPMColor->setCheckable(true);
    m_pPMColor->setFixedSize(26, 26);
    m_pPMColor->setToolTip(DockToolTip(tr("tooltip Color Adjust Window Pickable Mask Color")));
    row->addWidget(m_pPMColor, 0, Qt::AlignLeft);
    connect(m_pPMColor, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);

    row->addStretch(1);
    // Exclusive, so one overlay colour is checked at a time; the ids are the table indices.
    m_pMMGroup = new QButtonGroup(this);
    m_pMMGroup->setExclusive(true);
    for (int id = 0; id < kMMColorCount; ++id)
    {
        auto* button = new QPushButton(this);
        button->setFixedSize(18, 18);
        button->setCheckable(true);
        button->setIcon(GUI::ThemeIcon(kDisplayMMColors[id].icon));
        button->setToolTip(DockToolTip(tr("tooltip Color Adjust Window Modified Mask Color")));
        m_pMMGroup->addButton(button, id);
        m_apMMColor[std::size_t(id)] = button;
        row->addWidget(button, 0, Qt::AlignCenter);
    }
    connect(m_pMMGroup, &QButtonGroup::idClicked, this, &CDisplayControls::OnMMColorChanged);
    // Sets the buttons to the initial state before the section is shown.
    Update();
}

QColor CDisplayControls::MMColor(int iIdx)
{
    // An out-of-range index, such as -1, falls back to white.
    if (iIdx < 0 || iIdx >= kMMColorCount) return QColor(255, 255, 255);
    return QColor(kDisplayMMColors[iIdx].rgb);
}

QColor CDisplayControls::PMColor(int iIdx)
{
    // Only index 1 gives white; 0 and every other value give black.
    return iIdx == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

void CDisplayControls::OnRealtimeUpdate(bool bState)
{
    m_bRealtimeUpdate = bState;
    // Word 0 still starts a pass, which refreshes the application image and the display section;
    // the mode itself is read through IsRealtimeUpdate.
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int iButtonId)
{
    // A click on the already checked colour starts no pass.
    if (iButtonId == m_iMMColor) return;
    m_iMMColor = iButtonId;
    emit SigUpdate(0x40);
}

void CDisplayControls::OnPMColorChanged(bool bState)
{
    // The toggle maps to index 1 when checked and 0 when not, the values PMColor accepts.
    const int value = bState ? 1 : 0;
    if (value == m_iPMColor) return;
    m_iPMColor = value;
    emit SigUpdate(0x40);
}

void CDisplayControls::Update()
{
    GUI::SetChecked(m_pRealtime, m_bRealtimeUpdate, true);
    m_pRealtime->setIcon(m_bRealtimeUpdate ? GUI::ThemeIcon("CM_Realtime_on")
                                           : GUI::ThemeIcon("CM_Realtime_off"));
    // An out-of-range index leaves the group's checked state as it is.
    if (m_iMMColor >= 0 && m_iMMColor < kMMColorCount)
        GUI::SetChecked(m_apMMColor[std::size_t(m_iMMColor)], true, true);
    GUI::SetChecked(m_pPMColor, m_iPMColor == 1, true);
    // The icon is rebuilt from the present pickable-mask colour, so it follows the toggle.
    m_pPMColor->setIcon(displayPMIcon(GetPMColor()));
}

} // namespace ColorModule
