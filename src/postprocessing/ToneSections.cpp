// The grey conversion and colour-tone sections of the post-processing dock: a colour
// filter for black and white (hue and strength) and eight ready-made tonings.

#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "gui/HDRSlider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
// Colour filters: the icon, the tool tip, and the relative hue and strength they set.
struct SColourFilter
{
    GUI::IconName icon;
    const char* toolTip;
    float hue;
    float strength;
};
// The first filter writes hue 0.5 and strength 0, the pair updateGreyScaleResetButton treats as
// neutral, so choosing it disables the reset button; the others set strength 0.333 and hues at
// sixths or twelfths of the circle.
const SColourFilter kColourFilters[8] = {
    {"Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"), 0.5f, 0.0f},
    {"Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"), 0.0f, 0.333f},
    {"Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"),
     1.0f / 12.0f, 0.333f},
    {"Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"), 1.0f / 6.0f,
     0.333f},
    {"Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"), 1.0f / 3.0f,
     0.333f},
    {"Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"), 0.5f, 0.333f},
    {"Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"), 2.0f / 3.0f,
     0.333f},
    {"Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"),
     5.0f / 6.0f, 0.333f}};

// Tonings: relative opacity, saturation and hue.
struct SToning
{
    float opacity;
    float saturation;
    float hue;
};
// Entry i belongs to toning button i; colortonesButtonClicked writes it into the three sliders.
const SToning kTonings[8] = {{0.5f, 0.5f, 1.0f / 15.0f}, {0.75f, 0.75f, 0.616667f}, {0.5f, 0.35f, 0.25f},
                             {0.5f, 0.6f, 0.5f},         {0.4f, 0.6f, 0.4f},         {0.6f, 0.25f, 0.75f},
                             {0.5f, 0.4f, 0.158333f},    {0.5f, 0.35f, 1.0f / 36.0f}};

// The two hue grooves are equal except for their final stop.
const char* const kHueGroove = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                               "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000";
const char* const kToningHueGroove = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                     "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff";
const char* const kGreyGroove = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";
} // namespace

// ---- Grey conversion ----------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyGroupBox = addSectionGroup(tr("Grauwandlung"), QString());
    auto* layout = static_cast<QVBoxLayout*>(m_pGreyGroupBox->layout());
    auto* row = new QHBoxLayout();
    // Inserted at position 0 so the filter buttons sit above the sliders whatever the group layout
    // already holds.
    layout->insertLayout(0, row);
    m_pGreyResetButton =
        MakeDockButton(this, "FarbfilterToDefault", tr("Tooltip Farbfilter Reset"), false, false, 18, 18);
    // Disabled at first because the sliders start neutral; updateGreyScaleResetButton enables it.
    m_pGreyResetButton->setEnabled(false);
    row->addWidget(m_pGreyResetButton);
    // Reset and filter buttons share farbfilterButtonClicked, which tells them apart by sender().
    connect(m_pGreyResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    for (int i = 0; i < 8; ++i)
    {
        m_apColourFilterButtons[i] =
            MakeDockButton(this, kColourFilters[i].icon, tr(kColourFilters[i].toolTip), false, false, 18, 18);
        row->addWidget(m_apColourFilterButtons[i]);
        connect(m_apColourFilterButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    }
    m_pGreyHueSlider = MakeDockSlider(this, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 360,
                                      kHueGroove, tr("tooltip Greyscale Farbton Slider"));
    // Hue starts and defaults at 0.5, the middle of the -180° to 180° range.
    m_pGreyHueSlider->setRelativeValue(0.5f);
    m_pGreyHueSlider->setRelativeDefaultValue(0.5f);
    m_pGreyIntensitySlider =
        MakeDockSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 300,
                       "stop:0 #7f7f7f, stop:1 #ffffff", tr("tooltip Greyscale Intensity Slider"));
    m_pGreyIntensitySlider->setRelativeDefaultValue(0.0f);
    m_pGreyIntensitySlider->resetToDefault();
    // Connected only after the starting values are set, so setting them calls no handler.
    connect(m_pGreyHueSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    layout->addWidget(m_pGreyHueSlider);
    layout->addWidget(m_pGreyIntensitySlider);
    m_pGreyGroupBox->hide();
}

void HDRPostProcessingDockWidget::updateGreyScaleResetButton()
{
    // Neutral means within 0.001 of hue 0.5 and intensity 0, so tiny differences in slider values
    // do not keep the reset button enabled.
    const bool neutral = std::fabs(m_pGreyHueSlider->relativeValue() - 0.5f) < 0.001f &&
                         std::fabs(m_pGreyIntensitySlider->relativeValue()) < 0.001f;
    m_pGreyResetButton->setEnabled(!neutral);
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    // Defaults for the reset button, which matches no filter: clicking it returns to hue 0.5 and
    // strength 0.
    float hue = 0.5f, strength = 0.0f;
    for (int i = 0; i < 8; ++i)
        if (sender() == m_apColourFilterButtons[i])
        {
            hue = kColourFilters[i].hue;
            strength = kColourFilters[i].strength;
        }
    m_pGreyHueSlider->setRelativeValue(hue);
    m_pGreyIntensitySlider->setRelativeValue(strength);
    // With both sliders holding the new pair, GreyScaleChanged refreshes the reset button and
    // passes the pair on.
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged()
{
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged()
{
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    updateGreyScaleResetButton();
    const float colour = m_pGreyHueSlider->relativeValue();
    const float saturation = m_pGreyIntensitySlider->relativeValue();
    // The same hue and strength go to the preset tiles and, when a post-processing is current, to
    // it as well.
    PostProcessingDockHost().setTilesGreyScale(colour, saturation);
    if (m_pCurrentPostProcessing != nullptr)
    {
        m_pCurrentPostProcessing->setGreyScaleColor(colour);
        m_pCurrentPostProcessing->setGreyScaleSaturation(saturation);
    }
    requestSectionRecompute();
}

// ---- Colour tones -------------------------------------------------------------------------

QString HDRPostProcessingDockWidget::toningSaturationGroove(float hue)
{
    // Six key colours at sixths of the hue circle; the groove colour is interpolated linearly
    // between neighbours.
    static const float wheel[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                      {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    const float t = 6.0f * hue;
    // With hue 0.25, t = 1.5, k = 1 and f = 0.5, giving the mix (0.55, 1, 0.1) of the second and
    // third key colours. Hue 1.0 gives k = 6, which the modulo wraps back to the first key colour.
    const int k = int(t);
    const float f = t - std::floor(t);
    float colour[3];
    for (int c = 0; c < 3; ++c)
        colour[c] = wheel[((k % 6) + 6) % 6][c] * (1.0f - f) + wheel[(((k + 1) % 6) + 6) % 6][c] * f;
    // Raises each channel to a power, scales the result to unit length and writes it as six hex
    // digits. Exponent 0.01 pulls every channel near 1: for (0.55, 1, 0.1) this gives about (147,
    // 148, 145), almost grey; exponent 1.01 keeps the hue, about (121, 222, 21).
    auto unitColour = [&colour](float exponent)
    {
        float v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = std::pow(colour[c], exponent);
        // The floor of 0.001 keeps the division defined.
        const float length = std::max(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 0.001f);
        return QString::asprintf("%02x%02x%02x", int(v[0] / length * 255.0f), int(v[1] / length * 255.0f),
                                 int(v[2] / length * 255.0f));
    };
    // The saturation groove runs from the near-grey form to the saturated form of the current hue.
    return QStringLiteral("stop:0.0 #") + unitColour(0.01f) + QStringLiteral(", stop:1.0 #") + unitColour(1.01f);
}

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    m_pToningOpacitySlider = MakeDockSlider(this, tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"),
                                            100, kGreyGroove, tr("tooltip ColorTones Deckkraft Slider"));
    m_pToningSaturationSlider =
        MakeDockSlider(this, tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100, kGreyGroove,
                       tr("tooltip ColorTones Saturation Slider"));
    m_pToningHueSlider = MakeDockSlider(this, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 360,
                                        kToningHueGroove, tr("tooltip ColorTones Angle Slider"));
    // All three start at 0 and hidden, and are connected only after being set, so the starting
    // values call no handler.
    for (HDRSlider* slider : {m_pToningOpacitySlider, m_pToningSaturationSlider, m_pToningHueSlider})
    {
        slider->setRelativeValue(0.0f);
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
    }
    m_pColourTonesGroupBox = addSectionGroup(tr("Farbtonungen"), tr("tooltip Farbtonungen Groupbox"));
    auto* layout = static_cast<QVBoxLayout*>(m_pColourTonesGroupBox->layout());
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_pColourTonesResetButton =
        MakeDockButton(this, "FarbfilterToDefault", tr("Tooltip ColorTones Reset"), false, false, 18, 18);
    m_pColourTonesResetButton->setEnabled(false);
    row->addWidget(m_pColourTonesResetButton);
    connect(m_pColourTonesResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::colortonesButtonClicked);
    // Icons and tool tip keys of the eight toning buttons, in the order of kTonings.
    static const GUI::IconName icons[8] = {"Farbtonung1", "Farbtonung2", "Farbtonung3", "Farbtonung4",
                                         "Farbtonung5", "Farbtonung6", "Farbtonung7", "Farbtonung8"};
    static const char* const tips[8] = {QT_TR_NOOP("Tooltip Colortones 1"), QT_TR_NOOP("Tooltip Colortones 2"),
                                        QT_TR_NOOP("Tooltip Colortones 3"), QT_TR_NOOP("Tooltip Colortones 4"),
                                        QT_TR_NOOP("Tooltip Colortones 5"), QT_TR_NOOP("Tooltip Colortones 6"),
                                        QT_TR_NOOP("Tooltip Colortones 7"), QT_TR_NOOP("Tooltip Colortones 8")};
    for (int i = 0; i < 8; ++i)
    {
        m_apToningButtons[i] = MakeDockButton(this, icons[i], tr(tips[i]), false, true, 18, 18);
        row->addWidget(m_apToningButtons[i]);
        connect(m_apToningButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::colortonesButtonClicked);
    }
    // Shown top to bottom as hue, saturation, opacity, unlike the order of creation.
    layout->addWidget(m_pToningHueSlider);
    layout->addWidget(m_pToningSaturationSlider);
    layout->addWidget(m_pToningOpacitySlider);
    m_pColourTonesGroupBox->hide();
}

void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    // All toning buttons are unchecked, then the sender's is checked again, so clicking a checked
    // toning keeps it checked and at most one stays checked.
    for (QPushButton* button : m_apToningButtons)
        button->setChecked(false);
    // The reset button matches no toning: every slider goes to 0, no button stays checked and
    // updateColorTonesControls hides the sliders.
    SToning toning{0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 8; ++i)
        if (sender() == m_apToningButtons[i])
        {
            toning = kTonings[i];
            m_apToningButtons[i]->setChecked(true);
        }
    m_pToningOpacitySlider->setRelativeValue(toning.opacity);
    m_pToningSaturationSlider->setRelativeValue(toning.saturation);
    m_pToningHueSlider->setRelativeValue(toning.hue);
    for (HDRSlider* slider : {m_pToningOpacitySlider, m_pToningSaturationSlider, m_pToningHueSlider})
        slider->setRelativeDefaultValue(slider->relativeValue());
    updateColorTonesControls();
    requestSectionRecompute();
}

void HDRPostProcessingDockWidget::updateColorTonesControls()
{
    // The sliders and the reset button are available only while a toning button is checked.
    const bool any = std::any_of(std::begin(m_apToningButtons), std::end(m_apToningButtons),
                                 [](const QPushButton* b) { return b->isChecked(); });
    for (HDRSlider* slider : {m_pToningOpacitySlider, m_pToningSaturationSlider, m_pToningHueSlider})
        slider->setVisible(any);
    m_pColourTonesResetButton->setEnabled(any);
    // Recomputed on every change so the saturation groove follows the hue slider.
    m_pToningSaturationSlider->setGrooveGradient(toningSaturationGroove(m_pToningHueSlider->relativeValue()));
}

void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    updateColorTonesControls();
    requestSectionRecompute();
}
