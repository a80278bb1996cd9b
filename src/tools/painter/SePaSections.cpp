/*
 * Builds the painter window's right-hand panels, each fixed at 300 pixels wide by setupPanel. The
 * main controls place the radar in a collapsible section with a 1:1 button and a zoom slider wired
 * to the image view; Update pulls the view's zoom back into them. The mask display controls keep
 * the overlay opacity, an optional forced opacity toggled by shortcuts, and one of eight overlay
 * colours from kOverlayColours. Changes there are reported through SigUpdate(0), and colour
 * changes also through the SetColorChanged callback. The page controls only forward their close
 * button as SigClose.
 */
#include "tools/painter/SePaSections.h"

#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Sliders.h"
#include "gui/HDRCollapsible.h"
#include "gui/ThemeIcons.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/painter/SePaImage.h"
#include "tools/painter/SePaRadar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kPanelWidth = 300;
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #bfbfbf";

void setupPanel(QFrame* panel)
{
    panel->setFixedWidth(kPanelWidth);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

struct SOverlayColour
{
    GUI::IconName icon;
    QRgb colour;
};

// Button ids 0 to 7 index this table, both for the button icons and for MaskColor.
const SOverlayColour kOverlayColours[] = {
    {"Farbfilter_weiss", qRgb(255, 255, 255)}, {"Farbfilter_rot", qRgb(255, 32, 32)},
    {"Farbfilter_orange", qRgb(255, 165, 32)}, {"Farbfilter_gelb", qRgb(224, 224, 32)},
    {"Farbfilter_grun", qRgb(32, 192, 32)},    {"Farbfilter_cyan", qRgb(48, 224, 224)},
    {"Farbfilter_blau", qRgb(64, 64, 255)},    {"Farbfilter_violett", qRgb(192, 32, 192)},
};
} // namespace

// ---- Main controls -------------------------------------------------------------------------------

CSePa_MainControls::CSePa_MainControls(CSePa_Image* view, ISePa_PainterHost* host, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pView(view)
{
    setupPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pRadarSection = new HDRCollapsible(this);
    m_pRadarSection->setTitle(tr("Selective Painter Window Radar Collapsible Title"));
    m_pRadarSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pRadarSection->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Radar Collapsible")));
    layout->addWidget(m_pRadarSection);

    m_pRadarSection->addTransparentWidget(6, true, true);
    auto* radarRow = new QHBoxLayout();
    radarRow->setContentsMargins(0, 0, 0, 0);
    // With a parent given, the radar is created under that parent rather than under this panel.
    m_pRadar = new CSePa_Radar(host, parent != nullptr ? parent : this);
    m_pRadar->setFixedSize(270, 202);
    radarRow->addWidget(m_pRadar, 4);
    m_pRadarSection->registerWidget(m_pRadar);
    m_pRadarSection->addLayout(radarRow, true);
    m_pRadarSection->addTransparentWidget(6, true, true);

    auto* zoomRow = new QHBoxLayout();
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->addSpacing(2);
    m_pOneToOne = new QPushButton(this);
    m_pOneToOne->setFixedSize(26, 26);
    m_pOneToOne->setIcon(GUI::ThemeIcon("SP_1zu1"));
    m_pOneToOne->setToolTip(DockToolTip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    zoomRow->addWidget(m_pOneToOne, 0, Qt::AlignLeft);
    // Without a view neither the 1:1 button nor OnZoom has anything to act on, so the connection
    // is skipped.
    if (m_pView != nullptr) connect(m_pOneToOne, &QPushButton::pressed, m_pView, &CSePa_Image::OnZoom1To1);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetGrooveGradient(QLatin1String(kGroove));
    m_pZoomSlider->setFixedWidth(228);
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoomSlider->SetRelativeDefaultValue(0.0f);
    m_pZoomSlider->SetTracking(true);
    zoomRow->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    zoomRow->addSpacing(2);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
    m_pRadarSection->addLayout(zoomRow, true);
    m_pRadarSection->registerWidget(m_pOneToOne);
    m_pRadarSection->registerWidget(m_pZoomSlider);
}

CSePa_MainControls::~CSePa_MainControls() = default;

void CSePa_MainControls::Init(bool radarExpanded)
{
    m_pRadar->ClearImage();
    m_pRadar->OnSetZoomAera(Helper::CRectF(0.0, 0.0, 1.0, 1.0));
    m_pRadarSection->setExpanded(radarExpanded);
}

void CSePa_MainControls::Update(quint32 flags, bool disabled)
{
    // Only the eRadar flag pays for a new resample; every call still repaints the radar so the
    // zoom frame follows the view.
    if ((flags & CSePa_Image::eRadar) != 0) m_pRadar->UpdateImage();
    m_pRadar->update();
    if (m_pView != nullptr)
    {
        m_pZoomSlider->SetRelativeValue(m_pView->GetZoomRelative(), true);
        // The 1:1 button is disabled while the current zoom already equals the zoom for scale 1.
        m_pOneToOne->setEnabled(!GUI::FuzzyCompare(m_pView->GetZoom(), m_pView->GetZoomForScale(1.0f)));
    }
    setEnabled(!disabled);
}

void CSePa_MainControls::OnZoom()
{
    if (m_pView != nullptr) m_pView->SetZoomRelative(m_pZoomSlider->GetRelativeValue());
}

// ---- Mask display controls -----------------------------------------------------------------------

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    setupPanel(this);
    auto* layout = new QVBoxLayout(this);
    m_pOpacitySlider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pOpacitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pOpacitySlider->setFixedWidth(276);
    m_pOpacitySlider->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Mask Opacity")));
    m_pOpacitySlider->SetRelativeDefaultValue(0.5f);
    m_pOpacitySlider->SetTracking(true);
    layout->addWidget(m_pOpacitySlider, 0, Qt::AlignHCenter);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    layout->addSpacing(4);

    auto* row = new QHBoxLayout();
    m_pColourGroup = new QButtonGroup(this);
    m_pColourGroup->setExclusive(true);
    // idPressed passes the button's id, which is its index in kOverlayColours.
    connect(m_pColourGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    row->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    for (int id = 0; id < 8; ++id)
    {
        auto* button = new QPushButton(this);
        button->setFixedSize(16, 16);
        button->setIcon(GUI::ThemeIcon(kOverlayColours[id].icon));
        button->setCheckable(true);
        button->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Mask Color")));
        m_pColourGroup->addButton(button, id);
        m_colourButtons[size_t(id)] = button;
        row->addWidget(button, 0, Qt::AlignCenter);
    }
    row->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    layout->addLayout(row);
    // Reset needs the slider and all eight buttons to exist, and UpdateControls then shows the
    // reset values.
    Reset();
    UpdateControls();
}

CSePa_MaskDisplayControls::~CSePa_MaskDisplayControls() = default;

QColor CSePa_MaskDisplayControls::MaskColor(int index)
{
    // An index outside 0 to 7 falls back to white.
    if (index < 0 || index >= 8) return QColor(255, 255, 255);
    return QColor(kOverlayColours[index].colour);
}

void CSePa_MaskDisplayControls::Reset()
{
    m_fOpacity = 0.5f;
    m_bOverwrite = false;
    m_iColorIndex = 3;
    m_fOverwrite = 0.0f;
    // setChecked does not emit pressed, so this does not run OnMaskColorChanged or the colour
    // callback.
    m_colourButtons[3]->setChecked(true);
}

void CSePa_MaskDisplayControls::UpdateControls()
{
    m_pOpacitySlider->SetRelativeValue(m_fOpacity, true);
    m_pOpacitySlider->SetEnabled(!m_bOverwrite);
    UpdateGrooveGradient();
}

QString CSePa_MaskDisplayControls::HexColor(const QColor& c, float factor)
{
    // Channels are truncated and clamped: qRgb(224,224,32) at factor 0.75 gives 168,168,24,
    // written as "a8a818".
    auto channel = [factor](int v) { return std::clamp(int(float(v) * factor), 0, 255); };
    return QStringLiteral("%1%2%3")
        .arg(channel(c.red()), 2, 16, QLatin1Char('0'))
        .arg(channel(c.green()), 2, 16, QLatin1Char('0'))
        .arg(channel(c.blue()), 2, 16, QLatin1Char('0'));
}

void CSePa_MaskDisplayControls::UpdateGrooveGradient()
{
    QString stops = QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd");
    stops.replace(QLatin1String("ColorEnd"), HexColor(GetMaskColor(), 0.75f));
    m_pOpacitySlider->SetGrooveGradient(stops);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fOpacity = m_pOpacitySlider->GetRelativeValue();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::Overwrite(float value)
{
    // Each shortcut toggles its own value: pressing Min twice turns the forced opacity off, while
    // pressing Min then Max switches the forced value to 1.0.
    if (m_bOverwrite && GUI::FuzzyCompare(m_fOverwrite, value))
        m_bOverwrite = false;
    else
    {
        m_fOverwrite = value;
        m_bOverwrite = true;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    std::printf("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): \n");
    Overwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    std::printf("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): \n");
    Overwrite(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int buttonId)
{
    // Pressing the already selected colour does nothing, so the callback and SigUpdate run only on
    // a real change.
    if (buttonId == m_iColorIndex) return;
    m_iColorIndex = buttonId;
    if (m_fnColorChanged) m_fnColorChanged();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::SetupShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    registry->setSection(QStringLiteral("SelectivePainter"));
    const QString action = QStringLiteral("toggleMaskOpacity");
    // One action name is registered twice, plain for forcing opacity 0 and with Shift for forcing
    // opacity 1.
    if (QShortcut* s = registry->createShortcut(this, action, CShortcutRegistry::eNONE))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut* s = registry->createShortcut(this, action, CShortcutRegistry::eSHIFT))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

// ---- Page controls -------------------------------------------------------------------------------

CSePa_PageControls::CSePa_PageControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    setupPanel(this);
    auto* layout = new QVBoxLayout(this);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(280, 34);
    m_pClose->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Close")));
    layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
    // The click is forwarded signal to signal, so the panel itself does nothing on close.
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_PageControls::SigClose);
}

CSePa_PageControls::~CSePa_PageControls() = default;
