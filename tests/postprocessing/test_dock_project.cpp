/*
 * Checks how the dock writes its state into the "PostProcessingDock" group of a project's
 * QSettings and reads it back: the exact key set written, a round trip of save, change and load, a
 * file without the group, stencil counts and relative values from the file held in range, and the
 * film type with its two sliders. Each test builds a CSectionHost, whose stencil list the dock
 * saves and refills, and then the dock. expectedKeys lists the group's keys for a given stencil
 * count, and savedKeys reads back what was written, so the two are compared as sets and by size.
 */
#include "DockSectionsTestSupport.h"

#include "postprocessing/OperatorListWidgets.h"

#include "gui/GUI_Inputs.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <set>

namespace
{
using DockProject = DockSectionTest;

// The keys of the dock's group as the project format names them, without the group.
QStringList expectedKeys(int stencils)
{
    // Each key is spelled exactly as the file stores it; one letter off makes the set comparison
    // fail.
    QStringList keys = {"ToneMapping", "PostProcess", "Radar", "EnhanceButton", "GeometryButton", "ExposureButton",
                        "ColorizeButton", "SmoothButton", "ArtisticButton", "MaskButton", "PanoramaButton",
                        "ParnoramaMode", "RadiusDisplay", "GreyScaleColor", "GreyScaleSaturation", "FilmTyp",
                        "FilmTypPrePost", "FilmTypIntensitySlider", "FilmTypGrainingSlider",
                        "TonemappingMultipleMode", "TonemappingEdgeProtectExponent", "StructureDetectionTyp",
                        "StructureDetectionValueSmooth"};
    for (int i = 1; i <= 4; ++i)
        keys << QStringLiteral("StructureDetectionValue%1").arg(i);
    // Eleven recover types (0 to 10) with four values each give 44 keys.
    for (int d = 0; d <= 10; ++d)
        for (int i = 1; i <= 4; ++i)
            keys << QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(d).arg(i);
    keys << "m_pOptimizeOpacitySlider";
    // Two keys for each of the five optimizer entries, ten in all.
    for (const char* c : {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"})
        keys << QStringLiteral("Optimizer%1Checked").arg(c) << QStringLiteral("Optimizer%1Trend").arg(c);
    keys << "StencilAmount";
    // Seven keys per stencil: two stencils add 14 keys, none adds nothing, while StencilAmount is
    // written in either case.
    for (int d = 0; d < stencils; ++d)
        for (const char* sub : {"srcx", "srcy", "radius", "opacity", "dstx", "dsty", "findbestmatch"})
            keys << QStringLiteral("Stencil%1/%2").arg(d).arg(sub);
    keys << "StencilActive" << "SelectivePainterActive" << "RadarActualX" << "RadarActualY" << "RadarMode"
         << "RadarLastX" << "RadarLastY" << "RadarLocked";
    for (int i = 0; i < 10; ++i)
        keys << QStringLiteral("DeNoiseRGBButton%1").arg(i);
    keys << "m_pDeNoisePrime0Button" << "m_pDeNoisePrime1Button";
    for (int i = 0; i < 5; ++i)
        keys << QStringLiteral("DeNoiseAutoLevel%1Button").arg(i);
    keys << "DeNoiseShowButton" << "DeNoiseAutoButton" << "DeNoiseSharpenAutoButton" << "DeNoiseOriginalButton"
         << "DeNoiseBeforeIso" << "m_pGrainAnalogResetButton" << "m_pGrainAnalogButton"
         << "m_pGrainAnalogRandomButton" << "m_pGrainAnalogRandomValue";
    for (int i = 1; i <= 6; ++i)
        keys << QStringLiteral("m_pGrainAnalogFormButton%1").arg(i);
    keys << "m_pGrainAnalogCenterISOSlider" << "m_pGrainAnalogISOSlider" << "m_pGrainAnalogSizeSlider";
    for (int i = 1; i <= 4; ++i)
        keys << QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i);
    keys << "m_pGrainFraktalResetButton" << "m_pGrainFraktalButton" << "m_pGrainFraktalRandomButton"
         << "m_pGrainFraktalRandomValue" << "m_pGrainFraktalISOSlider" << "m_pGrainFraktalCenterISOSlider"
         << "m_pGrainFraktalIterationSlider";
    return keys;
}

// Inside the group allKeys returns names relative to it, as in expectedKeys; endGroup leaves the
// settings for later reads by full path.
QStringList savedKeys(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("PostProcessingDock"));
    QStringList keys = settings.allKeys();
    settings.endGroup();
    return keys;
}

// allKeys does not follow the order above, so the comparison goes through sets, and the size check
// beside it keeps a duplicate in expectedKeys from passing.
std::set<QString> asSet(const QStringList& list)
{
    return {list.begin(), list.end()};
}
} // namespace

TEST_F(DockProject, SaveWritesExactlyTheGroupsKeys)
{
    CSectionHost host;
    SDockUnderTest d;
    QTemporaryDir dir;
    for (int stencils : {0, 2})
    {
        SCOPED_TRACE(stencils);
        // SaveProject writes the host's stencil list, so each pass starts empty and adds exactly
        // stencils entries.
        host.stencilList.Reset();
        for (int i = 0; i < stencils; ++i)
            host.stencilList.setStencil(unsigned(i), SStencil());
        // Each pass writes its own file, p0.ini or p2.ini, so no key of the first pass is left
        // over for the second.
        QSettings settings(dir.filePath(QStringLiteral("p%1.ini").arg(stencils)), QSettings::IniFormat);
        d->SaveProject(&settings, dir.path());
        const QStringList keys = savedKeys(settings);
        EXPECT_EQ(keys.size(), expectedKeys(stencils).size());
        EXPECT_EQ(asSet(keys), asSet(expectedKeys(stencils)));
        // StencilAmount carries the number of stencils written.
        EXPECT_EQ(settings.value("PostProcessingDock/StencilAmount").toUInt(), unsigned(stencils));
        // Nothing else lands outside the group.
        EXPECT_EQ(settings.allKeys().size(), keys.size());
    }
}

TEST_F(DockProject, SaveChangeLoadBringsBackDenoiseGrainAndFilmButResetsStructure)
{
    CSectionHost host;
    SDockUnderTest d;
    QTemporaryDir dir;
    // Two film types, the second with a grain strength, so row 1 can be chosen and must come back.
    d->loadFilmTypeCatalogue(WriteFilmTypes(dir, "<operator name=\"Plain\" visible=\"1\"/>"
                                                 "<operator name=\"Grain\" visible=\"1\" grainstrength=\"0.6\"/>"));
    // A state to keep.
    d->deNoiseColorSpaceButton(HDRPostProcessingDockWidget::eCSRot)->click();
    d->deNoisePrimeButton(1)->click();
    d->grainAnalogButton()->click();
    d->grainFormButton(3)->click();
    d->grainZoneButton(2)->click();
    // The relative default is set before the stepped value, and snapshot records both the value
    // and the default.
    d->grainAnalogIsoSlider()->setRelativeDefaultValue(0.3f);
    d->grainAnalogIsoSlider()->setSteppedValue(640);
    d->grainFraktalButton()->click();
    d->grainFraktalIterationSlider()->setSteppedValue(80);
    // The random values and the ISO are plain members, set directly and saved like the controls.
    d->m_fGrainAnalogRandomValue = 0.125f;
    d->m_fGrainFraktalRandomValue = 0.75f;
    d->m_fDeNoiseBeforeIso = 1600.0f;
    d->colourFilterButton(2)->click();
    d->filmTypComboBox()->setCurrentIndex(1);
    d->structureTypButton(4)->click();
    d->filmTypPreButton()->click();
    d->stencilActiveButton()->click();
    // The fields checked after loading come from this stencil: bFindBestMatch false, fRadius 0.2,
    // dDstX 0.25 and dSrcY 0.375.
    host.stencilList.setStencil(0, SStencil{false, 0.2f, 0.5f, 0.25, 0.75, 0.125, 0.375});
    // Gathers everything that must survive the round trip into one float vector, with checked
    // states as 0 or 1, so one comparison covers it all.
    auto snapshot = [&]
    {
        std::vector<float> s;
        for (int i = 0; i < HDRPostProcessingDockWidget::eCSCount; ++i)
            s.push_back(d->deNoiseColorSpaceButton(i)->isChecked());
        s.push_back(d->deNoisePrimeButton(1)->isChecked());
        s.push_back(d->grainAnalogButton()->isChecked());
        for (int i = 0; i < HDRPostProcessingDockWidget::GRAIN_FORM_COUNT; ++i)
            s.push_back(d->grainFormButton(i)->isChecked());
        for (int i = 0; i < HDRPostProcessingDockWidget::GRAIN_ZONE_COUNT; ++i)
            s.push_back(d->grainZoneButton(i)->isChecked());
        s.push_back(d->grainFraktalButton()->isChecked());
        s.push_back(float(d->grainAnalogIsoSlider()->value()));
        s.push_back(float(d->grainAnalogIsoSlider()->defaultValue()));
        s.push_back(float(d->grainFraktalIterationSlider()->value()));
        s.push_back(d->m_fGrainAnalogRandomValue);
        s.push_back(d->m_fGrainFraktalRandomValue);
        s.push_back(d->m_fDeNoiseBeforeIso);
        s.push_back(float(d->greyHueSlider()->value()));
        s.push_back(float(d->greyIntensitySlider()->value()));
        s.push_back(float(MP_UI_GetFilmTypePrePost()));
        s.push_back(d->stencilActiveButton()->isChecked());
        return s;
    };
    const std::vector<float> saved = snapshot();
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    d->SaveProject(&settings, dir.path());
    // A second save into the same settings must leave what one save leaves, so the load below sees
    // a single set of values.
    d->SaveProject(&settings, dir.path()); // twice without change: the same
    // sync writes the file before the changes and the load that follows.
    settings.sync();

    // Change everything, then load.
    d->deNoiseColorSpaceButton(HDRPostProcessingDockWidget::eCSBlau)->click();
    d->deNoisePrimeButton(0)->click();
    d->grainAnalogButton()->click();
    d->grainFormButton(0)->click();
    d->grainFraktalIterationSlider()->setSteppedValue(20);
    d->grainAnalogIsoSlider()->setSteppedValue(100);
    d->m_fGrainAnalogRandomValue = 0.9f;
    d->m_fGrainFraktalRandomValue = 0.1f;
    d->m_fDeNoiseBeforeIso = 100.0f;
    d->colourFilterButton(0)->click();
    d->filmTypPostButton()->click();
    d->stencilActiveButton()->click();
    host.stencilList.Reset();
    // Proves the changes really moved the state, so equality after loading shows the load restored
    // it.
    ASSERT_NE(snapshot(), saved);

    d->LoadProject(&settings, dir.path());
    EXPECT_EQ(snapshot(), saved);
    // The active button comes back checked with the snapshot, yet the stencil painter global reads
    // 0 after loading.
    EXPECT_EQ(MP_UI_GetStencilPainterActive(), 0);
    // The film type comes back; structure and light effect start again.
    EXPECT_EQ(d->filmTypComboBox()->currentIndex(), 1);
    EXPECT_TRUE(d->filmTypResetButton()->isEnabled());
    // Although type 4 was saved, the structure type returns to 0 with its smoothing at 25, and the
    // multiple-tonemapping mode to 0.
    EXPECT_EQ(d->structureDetectionType(), 0);
    EXPECT_EQ(d->structureSmoothSlider()->value(), 25);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    // The list was reset before loading, so the one stencil comes back from the file alone.
    ASSERT_EQ(host.stencilList.getStencilCount(), 1u);
    const SStencil s = host.stencilList.getStencil(0);
    EXPECT_FALSE(s.bFindBestMatch);
    EXPECT_FLOAT_EQ(s.fRadius, 0.2f);
    EXPECT_DOUBLE_EQ(s.dDstX, 0.25);
    EXPECT_DOUBLE_EQ(s.dSrcY, 0.375);
}

TEST_F(DockProject, ProjectWithoutTheGroupGivesTheDefaults)
{
    CSectionHost host;
    SDockUnderTest d;
    QTemporaryDir dir;
    // Every value set here differs from its default, so the load visibly resets each one.
    host.stencilList.setStencil(0, SStencil());
    d->postProcessSection()->setExpanded(true);
    d->panoramaModeCheckBox()->setChecked(true);
    d->colourFilterButton(4)->click();
    d->structureTypButton(2)->click();
    d->tonemappingDuskButton()->click();
    // The type switches, the prime button and the expert button are read first, to tell which of
    // them loading touches.
    const bool typesBefore = d->typeSwitch(1)->isChecked();
    const bool maskBefore = d->typeSwitch(7)->isChecked();
    const bool prime = d->deNoisePrimeButton(1)->isChecked();
    const bool expert = d->expertButton()->isChecked();
    QSettings settings(dir.filePath("old.ini"), QSettings::IniFormat);
    // The file holds only a key of another group, so PostProcessingDock is absent.
    settings.setValue("Other/Key", 1);
    d->LoadProject(&settings, dir.path());
    EXPECT_FALSE(d->postProcessSection()->isExpanded());
    EXPECT_FALSE(d->tonemappingSection()->isExpanded());
    EXPECT_EQ(d->typeSwitch(1)->isChecked(), !typesBefore); // clicked
    EXPECT_EQ(d->typeSwitch(7)->isChecked(), maskBefore);   // left alone
    EXPECT_FALSE(d->filterPanoramaButton()->isChecked());
    EXPECT_FALSE(d->panoramaModeCheckBox()->isChecked());
    EXPECT_FALSE(d->radiusDisplayButton()->isChecked());
    // The grey hue returns to 180 and the intensity to 0, and the grey reset button is disabled.
    EXPECT_EQ(d->greyHueSlider()->value(), 180);
    EXPECT_EQ(d->greyIntensitySlider()->value(), 0);
    EXPECT_FALSE(d->greyResetButton()->isEnabled());
    EXPECT_EQ(d->structureDetectionType(), 0);
    EXPECT_TRUE(d->tonemappingDaylightButton()->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    // The film pre/post global becomes 1 and the post button is checked.
    EXPECT_EQ(MP_UI_GetFilmTypePrePost(), 1);
    EXPECT_TRUE(d->filmTypPostButton()->isChecked());
    // The stencil set before loading is gone.
    EXPECT_EQ(host.stencilList.getStencilCount(), 0u);
    // Loading leaves the prime and the expert buttons as they were.
    EXPECT_EQ(d->deNoisePrimeButton(1)->isChecked(), prime);
    EXPECT_EQ(d->expertButton()->isChecked(), expert);
}

TEST_F(DockProject, StencilsFromTheFileAreBoundedAndTakeTheirDefaults)
{
    CSectionHost host;
    SDockUnderTest d;
    QTemporaryDir dir;
    QSettings settings(dir.filePath("stencils.ini"), QSettings::IniFormat);
    // 250 stencils are named with radius 0.01 * (i % 50 + 1), so stencil 1 gets 0.02.
    settings.setValue("PostProcessingDock/StencilAmount", 250);
    for (int i = 0; i < 250; ++i)
        settings.setValue(QStringLiteral("PostProcessingDock/Stencil%1/radius").arg(i), 0.01 * (i % 50 + 1));
    settings.setValue("PostProcessingDock/Stencil0/findbestmatch", false);
    settings.setValue("PostProcessingDock/Stencil0/srcx", 0.9);
    d->LoadProject(&settings, dir.path());
    // Only the first 200 stencils are kept.
    EXPECT_EQ(host.stencilList.getStencilCount(), 200u);
    const SStencil first = host.stencilList.getStencil(0);
    EXPECT_FALSE(first.bFindBestMatch);
    EXPECT_NEAR(first.dSrcX, 0.9, 1e-6);
    // The second stencil names only its radius: every other field is the default, not the first's.
    const SStencil second = host.stencilList.getStencil(1);
    EXPECT_TRUE(second.bFindBestMatch);
    // For stencil 1, srcx 0.5, opacity 1 and findbestmatch true are the defaults it takes.
    EXPECT_DOUBLE_EQ(second.dSrcX, 0.5);
    EXPECT_FLOAT_EQ(second.fRadius, 0.02f);
    EXPECT_FLOAT_EQ(second.fOpacity, 1.0f);

    // Relative values outside 0..1 and a count that is no number are held in range.
    QSettings bad(dir.filePath("bad.ini"), QSettings::IniFormat);
    // "many" is no number, so the count falls to 0 and no stencil is loaded.
    bad.setValue("PostProcessingDock/StencilAmount", "many");
    // 7.5 is held at 1, the top of the range, which the hue slider shows as 360; -3 is held at 0.
    bad.setValue("PostProcessingDock/GreyScaleColor", 7.5);
    bad.setValue("PostProcessingDock/GreyScaleSaturation", -3);
    // Even "nan" must leave the random value within 0 to 1.
    bad.setValue("PostProcessingDock/m_pGrainAnalogRandomValue", "nan");
    d->LoadProject(&bad, dir.path());
    EXPECT_EQ(host.stencilList.getStencilCount(), 0u);
    EXPECT_EQ(d->greyHueSlider()->value(), 360);
    EXPECT_EQ(d->greyIntensitySlider()->value(), 0);
    EXPECT_GE(d->m_fGrainAnalogRandomValue, 0.0f);
    EXPECT_LE(d->m_fGrainAnalogRandomValue, 1.0f);
}

// The film type's row, intensity and graining come back exactly as saved, also the graining
// a fresh dock starts with, which differs from the first row's own default: the pipeline
// takes all three into the result.
TEST_F(DockProject, FilmTypeComesBackWithItsIntensityAndGraining)
{
    CSectionHost host;
    SDockUnderTest d;
    QTemporaryDir dir;
    d->loadFilmTypeCatalogue(WriteFilmTypes(dir, "<operator name=\"Plain\" visible=\"1\"/>"
                                                 "<operator name=\"Grain\" visible=\"1\" grainstrength=\"0.6\"/>"));
    // Row and both relative slider values; the defaulted operator== compares all three at once.
    struct SFilmState
    {
        int row;
        float intensity, graining;
        bool operator==(const SFilmState&) const = default;
    };
    const auto state = [&d]
    {
        return SFilmState{d->filmTypComboBox()->currentIndex(), d->filmTypIntensitySlider()->relativeValue(),
                          d->filmTypGrainingSlider()->relativeValue()};
    };
    const SFilmState fresh = state();
    ASSERT_EQ(fresh.row, 0);
    // A fresh dock starts with non-zero graining, so saving must store it rather than rely on the
    // row's default.
    ASSERT_NE(fresh.graining, 0.0f); // not the first row's own default
    // chosen and other both pick row 1 with different slider values, so a load must restore the
    // sliders and not only the row.
    const auto chosen = [&d]
    {
        d->filmTypComboBox()->setCurrentIndex(1);
        d->filmTypIntensitySlider()->setRelativeValue(0.5f);
        d->filmTypGrainingSlider()->setRelativeValue(0.35f);
    };
    const auto other = [&d]
    {
        d->filmTypComboBox()->setCurrentIndex(1);
        d->filmTypIntensitySlider()->setRelativeValue(0.8f);
        d->filmTypGrainingSlider()->setRelativeValue(0.9f);
    };
    // The first pass saves the fresh state unchanged, the second the chosen one.
    const std::function<void()> steps[] = {[] {}, chosen};
    for (const auto& make : steps)
    {
        make();
        const SFilmState saved = state();
        QSettings settings(dir.filePath("film.ini"), QSettings::IniFormat);
        // Clearing film.ini keeps keys of the first pass from reaching the second load.
        settings.clear();
        d->SaveProject(&settings, dir.path());
        other();
        ASSERT_FALSE(state() == saved);
        d->LoadProject(&settings, dir.path());
        const SFilmState loaded = state();
        EXPECT_EQ(loaded.row, saved.row);
        // Exact float equality: relative values must come back without drift.
        EXPECT_EQ(loaded.intensity, saved.intensity);
        EXPECT_EQ(loaded.graining, saved.graining);
        // The reset button is enabled exactly when the current film type is not 0.
        EXPECT_EQ(d->currentFilmType() != 0, d->filmTypResetButton()->isEnabled());
    }

    // A file of an older version without the sliders, or naming a row the list lacks,
    // starts at the first row with its own defaults.
    QSettings old(dir.filePath("old.ini"), QSettings::IniFormat);
    // The list has only two rows and the file names no slider, so loading falls back to row 0,
    // intensity 1 and graining 0.
    old.setValue("PostProcessingDock/FilmTyp", 7);
    d->LoadProject(&old, dir.path());
    EXPECT_EQ(d->filmTypComboBox()->currentIndex(), 0);
    EXPECT_EQ(d->filmTypIntensitySlider()->relativeValue(), 1.0f);
    EXPECT_EQ(d->filmTypGrainingSlider()->relativeValue(), 0.0f);
}
