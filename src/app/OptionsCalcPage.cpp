// The calculation page of HDROptionsWindow. It is built and kept but never shown: its
// luminance sliders hold the program's luminance weights and its iterations slider feeds the
// engine; the other controls only drive the page's own preview pictures.

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/OptionsWidgets.h"
#include "app/ThreadSafePixmap.h"

#include "engine/MP_Settings.h"
#include "engine/operators/display/MP_Graphs.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using OptionsWidgets::wrapToolTip;

namespace
{
// The sunken frame of the preview labels; %1 is the grey of the empty label.
QString insetStyle()
{
    // The grey is filled in before ApplyStyleCodes runs, so it receives a finished rule with only
    // its own style code left in it.
    return GUI::ApplyStyleCodes(QStringLiteral("border-style: inset; border-width: 2px; border-color: "
                                               "#STYLE_BORDERCOLOR; background: rgb(%1,%1,%1);")
                                    .arg(46),
                                INT_MAX);
}

// The size is fixed because the preview methods read width() and height() back from the label to
// size the images they draw. An empty tip leaves the label without a tooltip.
QLabel* previewLabel(int width, int height, const QString& tip, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(insetStyle());
    if (!tip.isEmpty()) label->setToolTip(wrapToolTip(tip));
    return label;
}
} // namespace

// Builds the page in four groups: quality, smoothing, tone mapping and luminance. The signal
// connections made here are the only route from these widgets to the preview methods and the
// engine calls below. p is only a short alias for parenting each widget to the page.
void HDROptionsWindow::buildCalcPage()
{
    using namespace OptionsWidgets;
    QVBoxLayout* pageLayout = nullptr;
    // page() returns the page widget and hands back its vertical layout through pageLayout; each
    // group() call below appends a group box to it and returns that group's inner layout through
    // inner.
    m_pCalcPage = page(QStringLiteral("properties_calc"), this, &pageLayout);
    QWidget* p = m_pCalcPage;
    QVBoxLayout* inner = nullptr;

    // Quality.
    QGroupBox* qualityGroup = group(tr("Qualität"), p, pageLayout, &inner);
    // The warning text sits left-aligned in its own row above the sliders.
    QBoxLayout* warningRow = row(inner);
    warningRow->addWidget(label(tr("Warnung CalcOptions"), 0, p), 0, Qt::AlignLeft);
    // An empty 10 by 6 label serves as vertical space between the warning and the quality row.
    auto* spacer = new QLabel(p);
    spacer->setFixedSize(10, 6);
    inner->addWidget(spacer);
    QBoxLayout* qualityRow = row(inner);
    auto* qualitySliders = new QVBoxLayout();
    qualityRow->addLayout(qualitySliders);
    // One gradient shared by both quality sliders.
    const QString greyRamp = QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf");
    m_pQualitySlider = slider(p, tr("Berechnungsqualität"), tr("minimal"), tr("maximal"), QStringLiteral("%"),
                              1, 200, 5, 100, 320, greyRamp, tr("m_pQualitySlider"));
    m_pSuperquadricSlider = slider(p, tr("Superquadrik"), tr("klein"), tr("groß"), QStringLiteral("%"), 1,
                                   100, 5, 50, 320, greyRamp, tr("m_pSuperquadricSlider"));
    // Both sliders feed qualityChanged, which reads both of them, so moving either one redraws the
    // quality preview. They stack in the left column of the row.
    for (HDRSlider* s : {m_pQualitySlider, m_pSuperquadricSlider})
    {
        connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        qualitySliders->addWidget(s);
    }
    // qualityChanged scales its image down from this 101 by 101 size, so the label size caps the
    // preview.
    m_pQualityLabel = previewLabel(101, 101, tr("m_pQualityLabel"), p);
    qualityRow->addWidget(m_pQualityLabel);
    auto* sampleColumn = new QVBoxLayout();
    qualityRow->addLayout(sampleColumn);
    QLabel* sampleLabel = label(tr("Abtastrate"), 160, p);
    sampleLabel->setFixedHeight(18);
    sampleColumn->addWidget(sampleLabel);
    // One caption per button. The buttons behave as a single-choice group only through
    // sampleRateClicked, not through a QButtonGroup.
    const QString sampleNames[SAMPLE_RATE_COUNT] = {tr("niedrig"), tr("normal"), tr("hoch"),
                                                    tr("ultra"),   tr("extrem"), tr("ultimativ")};
    for (int i = 0; i < SAMPLE_RATE_COUNT; ++i)
    {
        m_pSampleRateButton[i] = new QPushButton(sampleNames[i], p);
        m_pSampleRateButton[i]->setCheckable(true);
        m_pSampleRateButton[i]->setFixedSize(160, 18);
        // Every rate button gets the same tooltip text.
        m_pSampleRateButton[i]->setToolTip(wrapToolTip(tr("Tooltip Abtastrate low")));
        connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        sampleColumn->addWidget(m_pSampleRateButton[i]);
    }
    // The two highest rates are built but made flat and hidden, so the screen offers only the
    // first four. sampleRateClicked still has warnings for indices 4 and 5.
    for (int i : {4, 5})
    {
        m_pSampleRateButton[i]->setFlat(true);
        m_pSampleRateButton[i]->hide();
    }

    // Smoothing and exposure curve.
    QGroupBox* smoothingGroup = group(tr("HDR Optionen"), p, pageLayout, &inner);
    QBoxLayout* blurRow = row(inner);
    m_pBlurModeLabel = label(tr("Glättungsmodus"), 160, p);
    m_pBlurModeComboBox = new GUI::CComboBox(p, false);
    m_pBlurModeComboBox->setFixedWidth(150);
    const QString blurModes[] = {tr("Linear"), tr("Bilinear"), tr("Trilinear"), tr("Quadlinear")};
    // Each item's data is its own index, 0 to 3. setCalculationDefaults selects index 1, Bilinear.
    for (int i = 0; i < 4; ++i)
        m_pBlurModeComboBox->addItem(blurModes[i], i);
    m_pBlurModeComboBox->setToolTip(wrapToolTip(tr("m_pBlurModeComboBox")));
    // A mode change only marks the options as changed; no preview depends on it.
    connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    blurRow->addWidget(m_pBlurModeLabel);
    blurRow->addWidget(m_pBlurModeComboBox);
    blurRow->addStretch();
    // A label one pixel high with a border acts as a horizontal divider between the smoothing and
    // curve rows.
    auto* line = new QLabel(p);
    line->setFixedHeight(1);
    line->setStyleSheet(
        GUI::ApplyStyleCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;"), INT_MAX));
    inner->addWidget(line);
    QBoxLayout* optimizeRow = row(inner);
    m_pOptimizeSlider =
        slider(p, tr("Belichtungskurve"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100, 5, 0, 320,
               QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), tr("m_pOptimizeSlider"));
    // optimizeChanged turns the slider's relative value into the power of the curve preview drawn
    // beside it.
    connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
    // Same width as the quality preview but half its height, and drawn at full label size.
    m_pOptimizeLabel = previewLabel(101, 51, tr("m_pOptimizeLabel"), p);
    optimizeRow->addWidget(m_pOptimizeSlider);
    optimizeRow->addWidget(m_pOptimizeLabel);

    // Tone mapping.
    QGroupBox* toneGroup = group(tr("Tonemapping Optionen"), p, pageLayout, &inner);
    m_pTM3dRSlider =
        slider(p, tr("Iterationen"), tr("keine"), tr("maximal"), QStringLiteral(" "), 0, 20, 1, 0, 320,
               QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), tr("Tooltip Options m_pTM3dRSlider"));
    // This is the one slider on the page whose every move reaches the engine, through TM3dChanged.
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
    inner->addWidget(m_pTM3dRSlider);

    // Luminance weights.
    QGroupBox* luminanceGroup = group(tr("Luminanzkonvertierung"), p, pageLayout, &inner);
    QBoxLayout* presetRow = row(inner);
    m_pLuminancePresetsLabel = label(tr("Voreinstellungen"), 160, p);
    m_pLuminancePresetsComboBox = new GUI::CComboBox(p, false);
    m_pLuminancePresetsComboBox->setFixedWidth(150);
    // Item data is the preset id passed to MP_UI_GetLuminancePreset. The user entry (index 0, id
    // -1) makes luminancePresetSelected return early, so hand-set weights stay. Index and id
    // differ: SDTV is index 2 with id 3 and HDTV is index 3 with id 2.
    m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
    m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
    m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
    m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
    m_pLuminancePresetsComboBox->setToolTip(wrapToolTip(tr("m_pLuminancePresetsComboBox")));
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    presetRow->addWidget(m_pLuminancePresetsLabel);
    presetRow->addWidget(m_pLuminancePresetsComboBox);
    presetRow->addStretch();
    QBoxLayout* weightRow = row(inner);
    auto* weightSliders = new QVBoxLayout();
    weightRow->addLayout(weightSliders);
    m_pLuminanceRSlider = slider(p, tr("Rot"), QString(), QString(), QStringLiteral("%"), 0, 100, 5, 50, 320,
                                 QStringLiteral("stop:0 #080000, stop:1 #f80000"), tr("m_pLuminanceRSlider"));
    m_pLuminanceGSlider = slider(p, tr("Grün"), QString(), QString(), QStringLiteral("%"), 0, 100, 5, 50, 320,
                                 QStringLiteral("stop:0 #000800, stop:1 #00f800"), tr("m_pLuminanceGSlider"));
    m_pLuminanceBSlider = slider(p, tr("Blau"), QString(), QString(), QStringLiteral("%"), 0, 100, 5, 50, 320,
                                 QStringLiteral("stop:0 #000008, stop:1 #0000f8"), tr("m_pLuminanceBSlider"));
    // Every weight slider goes through luminanceSliderUpdated, which switches to the user preset
    // and rebalances the other two weights.
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
    {
        connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
        weightSliders->addWidget(s);
    }
    m_pLuminanceColorLabel = previewLabel(101, 101, tr("m_pLuminanceColorLabel"), p);
    // The arrow is 101 high to match the two previews it stands between.
    m_pLuminanceArrowLabel = new QLabel(p);
    m_pLuminanceArrowLabel->setFixedSize(34, 101);
    m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
    m_pLuminanceArrowLabel->setPixmap(GUI::ThemeIcon("PfeilRechts").pixmap(32, 16));
    // Sized from the colour label so that luminanceUpdated can use one width and height for both
    // pictures.
    m_pLuminanceGrayLabel = previewLabel(m_pLuminanceColorLabel->width(), m_pLuminanceColorLabel->height(),
                                         tr("m_pLuminanceGrayLabel"), p);
    weightRow->addWidget(m_pLuminanceColorLabel);
    weightRow->addWidget(m_pLuminanceArrowLabel);
    weightRow->addWidget(m_pLuminanceGrayLabel);

    for (QGroupBox* g : {qualityGroup, smoothingGroup, toneGroup, luminanceGroup})
        g->hide();
    // Not in any layout: without this it would show as an empty child over the window.
    m_pCalcPage->hide();
    // The page is never shown; its groups still line up with the program page's folder group.
    const int width = m_pPathLabel[0]->parentWidget()->sizeHint().width();
    for (QGroupBox* g : {qualityGroup, smoothingGroup, luminanceGroup})
        g->setFixedWidth(width);
}

// Restores every control on the page. qualityChanged and optimizeChanged are called directly after
// their sliders are reset so that the previews are redrawn from the new values.
void HDROptionsWindow::setCalculationDefaults()
{
    m_pQualitySlider->resetToDefault();
    m_pSuperquadricSlider->resetToDefault();
    // Exactly one rate is checked: index 1, "normal".
    for (int i = 0; i < SAMPLE_RATE_COUNT; ++i)
        m_pSampleRateButton[i]->setChecked(i == 1);
    qualityChanged();
    // Bilinear.
    m_pBlurModeComboBox->setCurrentIndex(1);
    m_pOptimizeSlider->resetToDefault();
    optimizeChanged();
    // Zero iterations.
    m_pTM3dRSlider->setRelativeValue(0.0f);
    // HDTV; selecting it sets the three weights.
    if (m_pLuminancePresetsComboBox->currentIndex() == 3)
        luminancePresetSelected();
    else
        m_pLuminancePresetsComboBox->setCurrentIndex(3);
}

// clicked is the position of the sending button in m_pSampleRateButton. A checkable QPushButton
// toggles itself before clicked is emitted, so a click on the already checked button would uncheck
// it; this loop checks it again and clears all the others.
void HDROptionsWindow::sampleRateClicked()
{
    const int clicked = senderIndex(m_pSampleRateButton, SAMPLE_RATE_COUNT);
    for (int i = 0; i < SAMPLE_RATE_COUNT; ++i)
        m_pSampleRateButton[i]->setChecked(i == clicked);
    // Indices 4 and 5 are the fifth and sixth levels, the hidden buttons, and each gets its own
    // warning.
    if (clicked == 4) showWarning(tr("Achtung: Abtastdichte Stufe 5"));
    if (clicked == 5) showWarning(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

// Creates an ARGB32 image of the requested size, lets draw fill it as 32-bit pixels, and shows it
// on label. In ARGB32 each row is exactly 4 × width bytes, so the callers pass the width as the
// row stride in pixels.
void HDROptionsWindow::showPreview(QLabel* label, int width, int height,
                                   const std::function<void(uint32_t*)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A null image, for example from a zero size, skips drawing and leaves the label's previous
    // pixmap in place.
    if (!image.isNull())
    {
        draw(reinterpret_cast<uint32_t*>(image.bits()));
        // Without a main window (tests) this is the GUI thread's plain conversion.
        label->setPixmap(g_pMainWindow ? SThreadSafePixmap(&image).pixmap : QPixmap::fromImage(image));
    }
    // Runs even when nothing was drawn.
    anythingChanged();
}

// The lambda captures w, h and exponent by reference. This works because showPreview calls it
// before this method returns.
void HDROptionsWindow::qualityChanged()
{
    // The slider shrinks or grows the picture. At relative 0 the scale is 0.4, so 101 becomes 40
    // after truncation; at relative 1 the scale is 0.95, so 101 becomes 95. The clamp keeps each
    // side between 5 and the label size.
    const float scale = 0.4f + 0.55f * m_pQualitySlider->relativeValue();
    const int w = std::clamp(int(float(m_pQualityLabel->width()) * scale), 5, m_pQualityLabel->width());
    const int h = std::clamp(int(float(m_pQualityLabel->height()) * scale), 5, m_pQualityLabel->height());
    // The superquadric slider is inverted into an exponent from 7 down to 0. For example, relative
    // 0.5 gives 3.5, and relative 1 gives 0.
    const float exponent = (1.0f - m_pSuperquadricSlider->relativeValue()) * 7.0f;
    showPreview(m_pQualityLabel, w, h,
                [&](uint32_t* pixels) { MP_UI_CalcQualityPreview(pixels, w, h, w, exponent); });
}

void HDROptionsWindow::optimizeChanged()
{
    // Inverted and mapped onto 0.25 to 4.0. Relative 0 gives 4.0, 0.5 gives 2.125, and 1 gives
    // 0.25.
    const float power = (1.0f - m_pOptimizeSlider->relativeValue()) * 3.75f + 0.25f;
    const int w = m_pOptimizeLabel->width();
    const int h = m_pOptimizeLabel->height();
    showPreview(m_pOptimizeLabel, w, h,
                [&](uint32_t* pixels) { MP_UI_CalcOptimizePreview(pixels, w, h, w, power); });
}

// The colour chart and the grey bar share the colour label's size. Only the grey bar is redrawn on
// each call, from the current weights.
void HDROptionsWindow::luminanceUpdated()
{
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    if (!m_pLuminanceWheelBuffer)
    {
        // The colour chart does not depend on the weights: it is drawn once.
        m_pLuminanceWheelBuffer = new uint32_t[size_t(w) * size_t(h)];
        MP_UI_CalcLuminanceWheelPreview(m_pLuminanceWheelBuffer, w, h, w);
        // This QImage uses the buffer without copying it, so the buffer has to stay alive while
        // wheel exists. It is kept in the member and not drawn again on later calls.
        const QImage wheel(reinterpret_cast<const uchar*>(m_pLuminanceWheelBuffer), w, h, w * 4,
                           QImage::Format_ARGB32);
        m_pLuminanceColorLabel->setPixmap(g_pMainWindow ? SThreadSafePixmap(&wheel).pixmap
                                                        : QPixmap::fromImage(wheel));
    }
    const float r = m_pLuminanceRSlider->relativeValue();
    const float g = m_pLuminanceGSlider->relativeValue();
    const float b = m_pLuminanceBSlider->relativeValue();
    // The three relative weights go straight to the bar preview in red, green, blue order.
    showPreview(m_pLuminanceGrayLabel, w, h,
                [&](uint32_t* pixels) { MP_UI_CalcLuminanceBarPreview(pixels, w, h, w, r, g, b); });
}

void HDROptionsWindow::TM3dChanged()
{
    // The relative value is scaled to 0 to 20 and truncated. For example, 0.5 gives 10, 0.99 gives
    // 19, and 1.0 gives 20.
    MP_UI_SetTM3dMode(int(m_pTM3dRSlider->relativeValue() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    // The user entry has no preset values, so the sliders keep what they hold.
    if (m_pLuminancePresetsComboBox->currentIndex() == 0) return;
    // The weights start at zero before MP_UI_GetLuminancePreset writes them.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Uses the item's data, not its index; see the id mapping at the combo box.
    MP_UI_GetLuminancePreset(m_pLuminancePresetsComboBox->currentData().toInt(), &r, &g, &b);
    m_pLuminanceRSlider->setRelativeValue(r);
    m_pLuminanceGSlider->setRelativeValue(g);
    m_pLuminanceBSlider->setRelativeValue(b);
    // Redraws the grey bar for the new weights.
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    // Any manual weight change marks the preset as user-defined. That selection makes
    // luminancePresetSelected return at once, so it cannot overwrite the sliders.
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    // The rebalance happens only when the sender is a weight slider. A direct call without a
    // sending slider just redraws the preview.
    if (auto* moved = qobject_cast<HDRSlider*>(sender())) rebalanceLuminance(moved);
    luminanceUpdated();
}

void HDROptionsWindow::rebalanceLuminance(HDRSlider* moved)
{
    // a and b are the two sliders that were not moved, in R, G, B order. If R moved, they are G
    // and B; if G moved, R and B; if B moved, R and G.
    HDRSlider* a = moved == m_pLuminanceRSlider ? m_pLuminanceGSlider : m_pLuminanceRSlider;
    HDRSlider* b = moved == m_pLuminanceBSlider ? m_pLuminanceGSlider : m_pLuminanceBSlider;
    // The other two share the rest in their old ratio, or equally when both are (nearly) zero.
    const float rest = 1.0f - moved->relativeValue();
    // Example: R is moved to 0.5 while G is 0.3 and B is 0.1. The rest is 0.5 and the sum is 0.4,
    // so G becomes 0.375 and B becomes 0.125, keeping their 3:1 ratio.
    const float va = a->relativeValue();
    const float vb = b->relativeValue();
    const float sum = va + vb;
    // The threshold of 0.01 avoids dividing by a near-zero sum, which would blow up the ratio.
    if (sum <= 0.01f)
    {
        a->setRelativeValue(0.5f * rest);
        b->setRelativeValue(0.5f * rest);
    }
    else
    {
        a->setRelativeValue(va / sum * rest);
        b->setRelativeValue(vb / sum * rest);
    }
    // What the two sliders could hold decides the moved one, so the three add up to 1.
    moved->setRelativeValue(1.0f - (a->relativeValue() + b->relativeValue()));
}

// Sends the three current slider values to the engine as luminance weights.
void HDROptionsWindow::applyLuminanceWeights()
{
    MP_UI_SetLuminanceWeights(m_pLuminanceRSlider->relativeValue(), m_pLuminanceGSlider->relativeValue(),
                              m_pLuminanceBSlider->relativeValue());
}

// applyLuminanceWeights reads the sliders back, so the engine receives the weights as the sliders
// hold them, not r, g and b directly.
void HDROptionsWindow::setLuminanceWeights(float r, float g, float b)
{
    m_pLuminanceRSlider->setRelativeValue(r);
    m_pLuminanceGSlider->setRelativeValue(g);
    m_pLuminanceBSlider->setRelativeValue(b);
    applyLuminanceWeights();
}
