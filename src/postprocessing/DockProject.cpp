// The post-processing dock's share of a project: the states of its sections under
// "PostProcessingDock/". The restore brings back the lists' switches, the grey
// conversion, the film type with its position, intensity and graining, the stencils, the
// painter switches, the denoise panel and the grain engine, and puts light effect and
// structure detection back to their start.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorListWidgets.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/Stencils.h"

#include "gui/GUI_Inputs.h"
#include "gui/GUI_Widgets.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace
{
// Builds every stored key by putting kGroup in front of a name through key(), so all entries of
// the dock sit in one group of the project's QSettings. SaveProject writes switches as booleans,
// sliders as relative values, and numbered arrays with keys it builds itself. LoadProject reads
// the entries back in a fixed order, and many steps use has() so that a missing key leaves the
// widget as it is. Slider values pass through relative() before they reach a widget. After a
// switch is restored, LoadProject copies its state into the host or an MP_UI_ setting, so the
// engine matches the buttons.
const QString kGroup = QStringLiteral("PostProcessingDock/");

// Example: key("Radar") gives "PostProcessingDock/Radar".
QString key(const char* name)
{
    return kGroup + QString::fromLatin1(name);
}

// Category buttons of the filter list by operator type, in the order of their keys.
const std::pair<const char*, int> kCategoryKeys[] = {{"EnhanceButton", 1},  {"GeometryButton", 2},
                                                     {"ExposureButton", 3}, {"ColorizeButton", 4},
                                                     {"SmoothButton", 5},   {"ArtisticButton", 6}};

// Key names for the optimizer switches, indexed by channel; SaveProject reads entries
// 0..eOptChannels-1, so the array needs at least that many names in channel order.
const char* const kOptimizerChecked[] = {"OptimizerDeNoiseChecked", "OptimizerGammaChecked",
                                         "OptimizerContrastChecked", "OptimizerColorChecked",
                                         "OptimizerSharpenChecked"};
// Trend keys in the same channel order as kOptimizerChecked, because both loops use the same index
// c.
const char* const kOptimizerTrends[] = {"OptimizerDeNoiseTrend", "OptimizerGammaTrend", "OptimizerContrastTrend",
                                        "OptimizerColorTrend", "OptimizerSharpenTrend"};

// A relative value from the file: numbers outside 0..1 (or none at all) are clamped.
float relative(const QVariant& value)
{
    // toFloat returns 0 for a missing or non-numeric value, so an absent key also ends up at 0.
    const float v = value.toFloat();
    // std::clamp alone would let NaN through, because every comparison with NaN is false; hence
    // the isfinite test. Examples: 1.7 gives 1.0, -0.2 gives 0.0, NaN or infinity gives 0.0.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
} // namespace

// Fixed order of the ten colour-space buttons behind the keys DeNoiseRGBButton0..9. Save and load
// both take it from here, so index i in the file always maps to the same button, whatever numbers
// the eCS values have.
QList<QPushButton*> HDRPostProcessingDockWidget::deNoiseColorSpaceButtonsInFileOrder() const
{
    return {m_apDeNoiseRGBButtons[eCSMittelwert], m_apDeNoiseRGBButtons[eCSWeiss], m_apDeNoiseRGBButtons[eCSRot],
            m_apDeNoiseRGBButtons[eCSOrange],     m_apDeNoiseRGBButtons[eCSGelb],  m_apDeNoiseRGBButtons[eCSGruen],
            m_apDeNoiseRGBButtons[eCSCyan],       m_apDeNoiseRGBButtons[eCSBlau],  m_apDeNoiseRGBButtons[eCSViolett],
            m_apDeNoiseRGBButtons[eCSAuge]};
}

// Writes each key even when its value is a default, so a saved file always holds the full set.
// LoadProject must use the same key spellings.
void HDRPostProcessingDockWidget::SaveProject(QSettings* settings, const QString& /*dataFolder*/)
{
    // Short form for fixed names. The numbered loops below build their keys with arg() and call
    // setValue directly.
    auto put = [settings](const char* name, const QVariant& value) { settings->setValue(key(name), value); };
    put("ToneMapping", m_pTonemappingSection->isExpanded());
    put("PostProcess", m_pPostProcessSection->isExpanded());
    put("Radar", m_pRadarSection->isExpanded());
    // Category buttons are indexed by operator type 1..6 through kCategoryKeys; type 7 is stored
    // on its own as MaskButton.
    for (const auto& [name, type] : kCategoryKeys)
        put(name, m_apTypeButtons[type]->isChecked());
    put("MaskButton", m_apTypeButtons[7]->isChecked());
    put("PanoramaButton", m_pFilterPanoramaButton->isChecked());
    // The key is spelled "ParnoramaMode", and LoadProject reads that same spelling, so both places
    // must change together.
    put("ParnoramaMode", m_pPanoramaModeCheckBox->isChecked());
    put("RadiusDisplay", m_pRadiusDisplayButton->isChecked());
    put("GreyScaleColor", m_pGreyHueSlider->relativeValue());
    put("GreyScaleSaturation", m_pGreyIntensitySlider->relativeValue());
    put("FilmTyp", m_pFilmTypComboBox->currentIndex());
    // The position is taken from the engine setting, not from the pre/post buttons; in
    // LoadProject, 0 means pre and any other value means post.
    put("FilmTypPrePost", MP_UI_GetFilmTypePrePost());
    put("FilmTypIntensitySlider", m_pFilmTypIntensitySlider->relativeValue());
    put("FilmTypGrainingSlider", m_pFilmTypGrainingSlider->relativeValue());
    put("TonemappingMultipleMode", MP_UI_GetTonemappingMultipleMode());
    put("TonemappingEdgeProtectExponent", m_pTonemappingEdgeProtectSlider->relativeValue());
    put("StructureDetectionTyp", structureDetectionType());
    put("StructureDetectionValueSmooth", m_pStructureSmoothSlider->relativeValue());
    // Keys are numbered from 1: index 0 is written as StructureDetectionValue1.
    for (int i = 0; i < 4; ++i)
        settings->setValue(kGroup + QStringLiteral("StructureDetectionValue%1").arg(i + 1),
                           m_apStructureValueSliders[i]->relativeValue());
    // 11 recover types with 4 values each, taken from the flat array at index d*4+i. Example: d=2,
    // i=3 writes StructureDetectionRecoverTyp2/Value4 from index 11.
    for (int d = 0; d < 11; ++d)
        for (int i = 0; i < 4; ++i)
            settings->setValue(kGroup + QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(d).arg(i + 1),
                               m_afStructureValues[d * 4 + i]);
    put("m_pOptimizeOpacitySlider", m_pOptimizeOpacitySlider->relativeValue());
    for (int c = 0; c < eOptChannels; ++c)
        put(kOptimizerChecked[c], m_apOptimizeButtons[c]->isChecked());
    for (int c = 0; c < eOptChannels; ++c)
        put(kOptimizerTrends[c], m_afOptimizeTrends[c]);

    // Without a stencil list the count is 0, so StencilAmount is still written as 0 and no
    // Stencil<d>/ groups follow.
    const CStencilList* stencils = PostProcessingDockHost().stencils();
    const unsigned count = stencils != nullptr ? stencils->getStencilCount() : 0u;
    put("StencilAmount", count);
    for (unsigned d = 0; d < count; ++d)
    {
        // Each stencil gets its own group Stencil<d>/, with d counted from 0; LoadProject reads
        // the positions back through float.
        const SStencil s = stencils->getStencil(int(d));
        const QString prefix = kGroup + QStringLiteral("Stencil%1/").arg(d);
        settings->setValue(prefix + QStringLiteral("srcx"), s.dSrcX);
        settings->setValue(prefix + QStringLiteral("srcy"), s.dSrcY);
        settings->setValue(prefix + QStringLiteral("radius"), s.fRadius);
        settings->setValue(prefix + QStringLiteral("opacity"), s.fOpacity);
        settings->setValue(prefix + QStringLiteral("dstx"), s.dDstX);
        settings->setValue(prefix + QStringLiteral("dsty"), s.dDstY);
        settings->setValue(prefix + QStringLiteral("findbestmatch"), s.bFindBestMatch);
    }
    put("StencilActive", m_pStencilActiveButton->isChecked());
    put("SelectivePainterActive", m_pSelectivePainterActiveButton->isChecked());
    put("RadarActualX", m_fRadarX);
    put("RadarActualY", m_fRadarY);
    put("RadarMode", m_iRadarMode);
    put("RadarLastX", m_fRadarLastX);
    put("RadarLastY", m_fRadarLastY);
    put("RadarLocked", m_bRadarLocked);

    // Same file order as in LoadProject; the key index starts at 0.
    const QList<QPushButton*> colourSpaces = deNoiseColorSpaceButtonsInFileOrder();
    for (int i = 0; i < colourSpaces.size(); ++i)
        settings->setValue(kGroup + QStringLiteral("DeNoiseRGBButton%1").arg(i), colourSpaces[i]->isChecked());
    put("m_pDeNoisePrime0Button", m_apDeNoisePrimeButtons[0]->isChecked());
    put("m_pDeNoisePrime1Button", m_apDeNoisePrimeButtons[1]->isChecked());
    // Auto-level keys are numbered from 0, while the grain form and zone keys below start at 1.
    for (int i = 0; i < AUTO_LEVEL_COUNT; ++i)
        settings->setValue(kGroup + QStringLiteral("DeNoiseAutoLevel%1Button").arg(i),
                           m_apDeNoiseAutoLevelButtons[i]->isChecked());
    put("DeNoiseShowButton", m_pDeNoiseShowButton->isChecked());
    put("DeNoiseAutoButton", m_pDeNoiseAutoButton->isChecked());
    put("DeNoiseSharpenAutoButton", m_pDeNoiseSharpenAutoButton->isChecked());
    put("DeNoiseOriginalButton", m_pDeNoiseOriginalButton->isChecked());
    put("DeNoiseBeforeIso", m_fDeNoiseBeforeIso);

    put("m_pGrainAnalogResetButton", m_pGrainAnalogResetButton->isChecked());
    put("m_pGrainAnalogButton", m_pGrainAnalogButton->isChecked());
    put("m_pGrainAnalogRandomButton", m_pGrainAnalogRandomButton->isChecked());
    put("m_pGrainAnalogRandomValue", m_fGrainAnalogRandomValue);
    for (int i = 0; i < GRAIN_FORM_COUNT; ++i)
        settings->setValue(kGroup + QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1),
                           m_apGrainFormButtons[i]->isChecked());
    // The centre ISO is the slider's relative default, stored next to its current value.
    // LoadProject sets the default first and the value second.
    put("m_pGrainAnalogCenterISOSlider", m_pGrainAnalogIsoSlider->relativeDefaultValue());
    put("m_pGrainAnalogISOSlider", m_pGrainAnalogIsoSlider->relativeValue());
    put("m_pGrainAnalogSizeSlider", m_pGrainAnalogSizeSlider->relativeValue());
    for (int i = 0; i < GRAIN_ZONE_COUNT; ++i)
        settings->setValue(kGroup + QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1),
                           m_apGrainZoneButtons[i]->isChecked());
    put("m_pGrainFraktalResetButton", m_pGrainFraktalResetButton->isChecked());
    put("m_pGrainFraktalButton", m_pGrainFraktalButton->isChecked());
    put("m_pGrainFraktalRandomButton", m_pGrainFraktalRandomButton->isChecked());
    put("m_pGrainFraktalRandomValue", m_fGrainFraktalRandomValue);
    put("m_pGrainFraktalISOSlider", m_pGrainFraktalIsoSlider->relativeValue());
    put("m_pGrainFraktalCenterISOSlider", m_pGrainFraktalIsoSlider->relativeDefaultValue());
    put("m_pGrainFraktalIterationSlider", m_pGrainFraktalIterationSlider->relativeValue());
}

// Keys read only with get() fall back to QVariant's false or 0 when missing; keys read with has()
// leave the current state alone.
void HDRPostProcessingDockWidget::LoadProject(QSettings* settings, const QString& /*dataFolder*/)
{
    auto has = [settings](const char* name) { return settings->contains(key(name)); };
    auto get = [settings](const char* name) { return settings->value(key(name)); };
    // Leaves the button unchanged when the key is missing, so an older file does not switch it
    // off; when the state does change, setChecked emits toggled.
    auto checkWhenPresent = [&](const char* name, QAbstractButton* button)
    {
        if (has(name)) button->setChecked(get(name).toBool());
    };
    IPostProcessingDockHost& host = PostProcessingDockHost();

    // Lists and their switches.
    m_pTonemappingSection->setExpanded(get("ToneMapping").toBool());
    // No has() test here, so a missing key collapses the section.
    m_pPostProcessSection->setExpanded(get("PostProcess").toBool());
    // click() toggles the button and sends clicked to its handlers, which setChecked would not do.
    // A category is clicked only when its stored value is false, and a missing key also reads as
    // false.
    for (const auto& [name, type] : kCategoryKeys)
        if (!get(name).toBool()) m_apTypeButtons[type]->click();
    // Needs the key to be present, so a file without MaskButton leaves type 7 alone.
    if (has("MaskButton") && !get("MaskButton").toBool()) m_apTypeButtons[7]->click();
    // Cleared first and clicked only when the stored value is true, so the button ends up checked
    // exactly when the file says so, and its click handler runs only for the "on" case.
    m_pFilterPanoramaButton->setChecked(false);
    if (get("PanoramaButton").toBool()) m_pFilterPanoramaButton->click();
    m_pPanoramaModeCheckBox->setChecked(false);
    if (has("ParnoramaMode") && get("ParnoramaMode").toBool()) m_pPanoramaModeCheckBox->setChecked(true);
    // The engine is fed from the checkbox after it has been set, so both agree, and a missing key
    // gives 0.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(false);
    if (has("RadiusDisplay") && get("RadiusDisplay").toBool()) m_pRadiusDisplayButton->setChecked(true);
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);

    // Grey conversion.
    {
        // While signals are blocked, the sliders send no change notices for each single step;
        // instead the host gets one setTilesGreyScale call with both final values.
        const QSignalBlocker blockHue(m_pGreyHueSlider);
        const QSignalBlocker blockIntensity(m_pGreyIntensitySlider);
        // Both keys must exist. If either one is missing, both sliders take the defaults (hue 0.5,
        // intensity 0), so stored and default values are never mixed.
        const bool stored = has("GreyScaleColor") && has("GreyScaleSaturation");
        m_pGreyHueSlider->setRelativeValue(stored ? relative(get("GreyScaleColor")) : 0.5f);
        m_pGreyIntensitySlider->setRelativeValue(stored ? relative(get("GreyScaleSaturation")) : 0.0f);
        // Called directly, because the blocked sliders emit nothing that would refresh the reset
        // button.
        updateGreyScaleResetButton();
        host.setTilesGreyScale(m_pGreyHueSlider->relativeValue(), m_pGreyIntensitySlider->relativeValue());
    }

    // Film type: the stored row with its intensity and graining, so that the result is the
    // one that was saved; a file without them (or with a row the list lacks) starts again
    // at the first row with its defaults.
    {
        // Example: a stored row 7 in a list of 5 rows, or a row whose item has no data, falls back
        // to row 0.
        int row = has("FilmTyp") ? get("FilmTyp").toInt() : 0;
        if (row < 0 || row >= m_pFilmTypComboBox->count() || !m_pFilmTypComboBox->itemData(row).isValid())
            row = 0;
        m_pFilmTypComboBox->SetCurrentIndex(row, true);
        // The type is read back from the combo box after it has been set, not taken from the row
        // number.
        const int filmType = currentFilmType();
        host.setTilesFilmType(filmType);
        m_pFilmTypResetButton->setEnabled(filmType != 0);
        // The graining default comes from the film type's record, or 0 when the type has none.
        // resetToDefault moves the slider to that default before any stored value, so a file
        // without FilmTypGrainingSlider keeps the type's own graining.
        const SFilmTypeRecord* record = m_filmTypes.record(filmType);
        m_pFilmTypGrainingSlider->setRelativeDefaultValue(record != nullptr ? record->values[eFT_grainstrength]
                                                                            : 0.0f);
        m_pFilmTypGrainingSlider->resetToDefault();
        const QSignalBlocker blockIntensity(m_pFilmTypIntensitySlider);
        const QSignalBlocker blockGraining(m_pFilmTypGrainingSlider);
        // A missing intensity key gives full intensity, 1.0.
        m_pFilmTypIntensitySlider->setRelativeValue(
            has("FilmTypIntensitySlider") ? relative(get("FilmTypIntensitySlider")) : 1.0f);
        if (has("FilmTypGrainingSlider"))
            m_pFilmTypGrainingSlider->setRelativeValue(relative(get("FilmTypGrainingSlider")));
        // Nothing is pushed when there is no current post-processing object.
        if (m_pCurrentPostProcessing != nullptr) m_pCurrentPostProcessing->setFilmType(filmType);
    }

    // Light effect: back to daylight without edge protection.
    MP_UI_SetTonemappingMultipleMode(0);
    // The engine gets the slider's value right after the reset, so the engine and the slider
    // agree.
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    showTonemappingMultipleMode();
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());

    // Film-type position.
    MP_UI_SetFilmTypePrePost(has("FilmTypPrePost") ? (get("FilmTypPrePost").toInt() != 0 ? 1 : 0) : 1);
    {
        // A stored non-zero value or a missing key gives 1, which is post; only a stored 0 selects
        // pre. Example: no key gives 1, so the post button is checked.
        const bool pre = MP_UI_GetFilmTypePrePost() == 0;
        GUI::SetChecked(m_pFilmTypPreButton, pre, true);
        GUI::SetChecked(m_pFilmTypPostButton, !pre, true);
    }

    // Structure detection: back to no type.
    setStructureDetectionType(0);
    setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);

    // Editing mode (written by older versions only).
    if (has("SplittedModeExpertChecked")) m_pExpertButton->setChecked(get("SplittedModeExpertChecked").toBool());
    if (has("SplittedModeFinishChecked")) m_pFinishButton->setChecked(get("SplittedModeFinishChecked").toBool());
    // Runs after both mode buttons may have changed, whether or not their keys exist, so the
    // layout matches them.
    SetupDockWidgetByMode();

    // Stencils: at most as many as the painter holds; a missing field takes the default.
    if (CStencilList* stencils = host.stencils())
    {
        // Emptied first, so no stencils beyond the stored count remain; without a stencil list the
        // stencil keys are ignored.
        stencils->Reset();
        // Capped at MAX_STENCILS; a missing StencilAmount reads as 0, which leaves the list empty.
        const unsigned count = std::min(get("StencilAmount").toUInt(), unsigned(CStencilList::MAX_STENCILS));
        for (unsigned d = 0; d < count; ++d)
        {
            const QString prefix = kGroup + QStringLiteral("Stencil%1/").arg(d);
            // Overwrites target only when the key exists and converts it to the target's own type,
            // so a missing field keeps the SStencil default.
            auto field = [&](const char* name, auto& target)
            {
                const QString k = prefix + QString::fromLatin1(name);
                if (settings->contains(k)) target = settings->value(k).value<std::decay_t<decltype(target)>>();
            };
            SStencil s;
            // Positions go through float variables that start at the defaults; after the reads
            // they are written back into the stencil's fields.
            float srcX = float(s.dSrcX), srcY = float(s.dSrcY), dstX = float(s.dDstX), dstY = float(s.dDstY);
            field("srcx", srcX);
            field("srcy", srcY);
            field("radius", s.fRadius);
            field("opacity", s.fOpacity);
            field("dstx", dstX);
            field("dsty", dstY);
            field("findbestmatch", s.bFindBestMatch);
            s.dSrcX = srcX;
            s.dSrcY = srcY;
            s.dDstX = dstX;
            s.dDstY = dstY;
            stencils->setStencil(d, SanitizedStencil(s));
        }
    }
    checkWhenPresent("StencilActive", m_pStencilActiveButton);
    // The engine flag follows the button even when the key is missing.
    MP_UI_SetStencilPainterActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    checkWhenPresent("SelectivePainterActive", m_pSelectivePainterActiveButton);
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);

    // Denoise panel.
    const QList<QPushButton*> colourSpaces = deNoiseColorSpaceButtonsInFileOrder();
    // Keys are numbered from 0 in file order. The QByteArray holds the Latin-1 name, so the
    // constData pointer stays valid during the call.
    for (int i = 0; i < colourSpaces.size(); ++i)
    {
        const QByteArray name = QStringLiteral("DeNoiseRGBButton%1").arg(i).toLatin1();
        checkWhenPresent(name.constData(), colourSpaces[i]);
    }
    checkWhenPresent("m_pDeNoisePrime0Button", m_apDeNoisePrimeButtons[0]);
    checkWhenPresent("m_pDeNoisePrime1Button", m_apDeNoisePrimeButtons[1]);
    for (int i = 0; i < AUTO_LEVEL_COUNT; ++i)
    {
        const QByteArray name = QStringLiteral("DeNoiseAutoLevel%1Button").arg(i).toLatin1();
        checkWhenPresent(name.constData(), m_apDeNoiseAutoLevelButtons[i]);
    }
    checkWhenPresent("DeNoiseShowButton", m_pDeNoiseShowButton);
    checkWhenPresent("DeNoiseAutoButton", m_pDeNoiseAutoButton);
    checkWhenPresent("DeNoiseSharpenAutoButton", m_pDeNoiseSharpenAutoButton);
    checkWhenPresent("DeNoiseOriginalButton", m_pDeNoiseOriginalButton);
    MP_UI_SetShowDeNoiseRectangles(m_pDeNoiseShowButton->isChecked() ? 1 : 0);
    updateDeNoiseAutoLevelVisibility();
    // Negative values become 0, and so do NaN and infinity; there is no upper bound. Example: -50
    // gives 0.
    if (has("DeNoiseBeforeIso"))
    {
        const float iso = get("DeNoiseBeforeIso").toFloat();
        m_fDeNoiseBeforeIso = std::isfinite(iso) ? std::max(iso, 0.0f) : 0.0f;
    }
    // Runs after all colour-space and prime buttons are set, so it sees their final combination.
    applyDeNoiseColorSpace();
    updateDeNoiseAutoButtonsEnabled();

    // Grain engine.
    checkWhenPresent("m_pGrainAnalogResetButton", m_pGrainAnalogResetButton);
    checkWhenPresent("m_pGrainAnalogButton", m_pGrainAnalogButton);
    checkWhenPresent("m_pGrainAnalogRandomButton", m_pGrainAnalogRandomButton);
    // Clamped to 0..1 by relative(), like the slider values.
    if (has("m_pGrainAnalogRandomValue")) m_fGrainAnalogRandomValue = relative(get("m_pGrainAnalogRandomValue"));
    for (int i = 0; i < GRAIN_FORM_COUNT; ++i)
    {
        const QByteArray name = QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1).toLatin1();
        checkWhenPresent(name.constData(), m_apGrainFormButtons[i]);
    }
    // The default is set before the value, so if the value key is missing, only the slider's
    // default moves.
    if (has("m_pGrainAnalogCenterISOSlider"))
        m_pGrainAnalogIsoSlider->setRelativeDefaultValue(relative(get("m_pGrainAnalogCenterISOSlider")));
    if (has("m_pGrainAnalogISOSlider")) m_pGrainAnalogIsoSlider->setRelativeValue(relative(get("m_pGrainAnalogISOSlider")));
    if (has("m_pGrainAnalogSizeSlider"))
        m_pGrainAnalogSizeSlider->setRelativeValue(relative(get("m_pGrainAnalogSizeSlider")));
    for (int i = 0; i < GRAIN_ZONE_COUNT; ++i)
    {
        const QByteArray name = QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1).toLatin1();
        checkWhenPresent(name.constData(), m_apGrainZoneButtons[i]);
    }
    checkWhenPresent("m_pGrainFraktalResetButton", m_pGrainFraktalResetButton);
    checkWhenPresent("m_pGrainFraktalButton", m_pGrainFraktalButton);
    checkWhenPresent("m_pGrainFraktalRandomButton", m_pGrainFraktalRandomButton);
    if (has("m_pGrainFraktalRandomValue")) m_fGrainFraktalRandomValue = relative(get("m_pGrainFraktalRandomValue"));
    if (has("m_pGrainFraktalCenterISOSlider"))
        m_pGrainFraktalIsoSlider->setRelativeDefaultValue(relative(get("m_pGrainFraktalCenterISOSlider")));
    if (has("m_pGrainFraktalISOSlider"))
        m_pGrainFraktalIsoSlider->setRelativeValue(relative(get("m_pGrainFraktalISOSlider")));
    if (has("m_pGrainFraktalIterationSlider"))
        m_pGrainFraktalIterationSlider->setRelativeValue(relative(get("m_pGrainFraktalIterationSlider")));
    // Runs after every grain switch has been restored; the expert info area is rebuilt last.
    enableGrainEngineControls();
    RecalcExpertInfoArea();
}
