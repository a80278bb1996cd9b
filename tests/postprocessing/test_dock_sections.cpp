/*
 * Exercises the dock's film type, toning, assistant, loupe and painter sections by operating the
 * real widgets. A section host stands in for the main window and records what the dock hands on,
 * while a fake browser host answers questions and variant choices. Each test builds its hosts
 * first and the dock after them, since several buttons take their enabled state from the host
 * during construction. Results are read from three places: the widgets, the global engine settings
 * and the host's records. Where the number of recalculations matters, the counter is set to zero
 * just before the step under test.
 */
#include "DockSectionsTestSupport.h"
#include "VariantBrowserTesting.h"

#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"

#include "gui/GUI_Inputs.h"
#include "gui/HDRCollapsible.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_State.h"
#include "engine/MP_Settings.h"
#include "engine/OpenCLManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>

#include <cmath>
#include <random>

namespace
{
using DockFilmTypes = DockSectionTest;
using DockToneSections = DockSectionTest;
using DockAssistants = DockSectionTest;
using DockPainters = DockSectionTest;

// Covers the cases of the loader: a separator, a hidden entry, a version above the accepted 200,
// an entry without a version and a complete one. Three rows remain: the separator, "No version"
// and "Grainy".
const QByteArray kFixture =
    "<operator name=\"Separator top\" visible=\"1\"/>"
    "<operator name=\"Hidden\" visible=\"0\" version=\"100\" grainstrength=\"0.9\"/>"
    "<operator name=\"Too new\" visible=\"1\" version=\"201\"/>"
    "<operator name=\"No version\" visible=\"1\" grainstrength=\"0.1\"/>"
    "<operator name=\"Grainy\" visible=\"1\" version=\"200\" grainstrength=\"0.35\" saturation=\"0.9\""
    " contrast=\"0.7\" brightness=\"0.5\" temperature=\"0.36\" whitepoint=\"1\" pal_red=\"0.5\" pal_ora=\"0.5\""
    " pal_yel=\"0.5\" pal_grn=\"0.5\" pal_cya=\"0.5\" pal_blu=\"0.5\" pal_pur=\"0.5\" pal_mag=\"0.5\"/>";
} // namespace

TEST_F(DockFilmTypes, FixtureCatalogueGivesRowsIndicesAndGraining)
{
    CSectionHost host;
    SDockUnderTest d;
    QTemporaryDir dir;
    d->loadFilmTypeCatalogue(WriteFilmTypes(dir, kFixture));
    GUI::CComboBox* combo = d->filmTypComboBox();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_TRUE(combo->itemText(0).isEmpty()); // the separator
    EXPECT_EQ(combo->itemText(1), "No version");
    EXPECT_EQ(combo->itemText(2), "Grainy");
    // Rows and indices are not the same thing. The separator has no film type of its own and
    // reports index 0, like "No version" below it; "Grainy" is in row 2 but has index 1.
    const int indices[3] = {0, 0, 1};
    for (int row = 0; row < 3; ++row)
    {
        combo->SetCurrentIndex(row, true);
        EXPECT_EQ(d->currentFilmType(), indices[row]) << row;
    }

    combo->SetCurrentIndex(0, true);
    // Moved away from 100 beforehand, so the check below can tell that choosing a film type sets
    // the intensity.
    d->filmTypIntensitySlider()->setSteppedValue(40);
    d.recalculations = 0;
    // The plain Qt setter, which lets the dock react as to a choice by the user.
    // SetCurrentIndex(row, true) moves the selection without a recalculation.
    combo->setCurrentIndex(2);
    // The grain strength 0.35 of the fixture becomes slider position 35.
    EXPECT_EQ(d->filmTypGrainingSlider()->value(), 35);
    EXPECT_EQ(d->filmTypIntensitySlider()->value(), 100);
    EXPECT_TRUE(d->filmTypResetButton()->isEnabled());
    EXPECT_EQ(d.pp.m_iFilmType, 1);
    EXPECT_EQ(host.filmTypes.back(), 1);
    // Two sliders move along with the choice, but the picture is recomputed only once.
    EXPECT_EQ(d.recalculations, 1);
    EXPECT_FLOAT_EQ(d->filmGraining(), 0.35f);

    d->filmTypResetButton()->click();
    // The reset returns to row 0, which here is the separator, and so to index 0.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(d->currentFilmType(), 0);
    EXPECT_FALSE(d->filmTypResetButton()->isEnabled());
    EXPECT_EQ(d.pp.m_iFilmType, 0);
}

TEST_F(DockFilmTypes, ShippedCatalogueStartsNeutralSoEveryLookCanBeApplied)
{
    CSectionHost host;
    SDockUnderTest d;
    const CFilmTypeCatalogue& films = *d->filmTypes();
    ASSERT_GT(films.count(), 1);
    const SFilmTypeRecord* neutral = films.record(0);
    ASSERT_NE(neutral, nullptr);
    // The neutral values follow the order of the record's first six entries; the white point is
    // checked by its own index.
    const float expected[] = {0.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.36f};
    for (int v = 0; v < 6; ++v)
        EXPECT_FLOAT_EQ(neutral->values[v], expected[v]) << v;
    EXPECT_FLOAT_EQ(neutral->values[eFT_whitepoint], 1.0f);
    // Every other film type has an index above 0 and so reaches the pass.
    int looks = 0;
    for (const SFilmTypeRow& row : films.rows())
        if (!row.bSeparator && row.iIndex > 0) ++looks;
    // Exactly one film type may have index 0, the neutral one. All the others must lie above it,
    // as index 0 is treated as no film type.
    EXPECT_EQ(looks, films.count() - 1);
    EXPECT_EQ(d->currentFilmType(), 0);
    EXPECT_FALSE(d->filmTypGroupBox()->isVisibleTo(d.dock.get()));
}

TEST_F(DockFilmTypes, ShippedFilmTypesAreShownInTheUsersLanguage)
{
    // The catalogue's names are keys: in French every film type reads differently, and
    // separators stay separators.
    CSectionHost host;
    SDockUnderTest d;
    const QString path = CFilmTypeCatalogue::defaultPath();
    // Loaded before the translator is installed, so this copy keeps the untranslated names to
    // compare with.
    CFilmTypeCatalogue keys;
    keys.load(path);
    const QDir folder(QCoreApplication::applicationDirPath() + "/translations");
    QTranslator french;
    ASSERT_TRUE(french.load(folder.filePath("brimvale_fr_FR.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&french));
    d->loadFilmTypeCatalogue(path);
    // Names are translated while the catalogue loads, so the translator is needed only for that
    // call. Removing it here, before the first assertion that could end the test, keeps French out
    // of later tests.
    QCoreApplication::removeTranslator(&french);

    const CFilmTypeCatalogue& shown = *d->filmTypes();
    // The loop below indexes both lists with the same i, so their sizes have to match first.
    ASSERT_EQ(shown.rows().size(), keys.rows().size());
    ASSERT_GT(keys.count(), 1);
    for (int i = 0; i < keys.rows().size(); ++i)
    {
        const SFilmTypeRow& key = keys.rows()[i];
        const SFilmTypeRow& row = shown.rows()[i];
        EXPECT_EQ(row.bSeparator, key.bSeparator) << key.strName.toStdString();
        // Separators only need to stay separators; their names are not compared.
        if (key.bSeparator) continue;
        EXPECT_NE(row.strName, key.strName);
        EXPECT_FALSE(row.strName.isEmpty()) << key.strName.toStdString();
        EXPECT_GE(d->filmTypComboBox()->findText(row.strName), 0) << row.strName.toStdString();
    }
    EXPECT_GE(d->filmTypComboBox()->findText(QString::fromUtf8("Diapositive éclatante")), 0);
}

TEST_F(DockFilmTypes, PrePostButtonsSetTheEnginePosition)
{
    CSectionHost host;
    // Set before the dock is built, because the buttons take their first state from the engine.
    MP_UI_SetFilmTypePrePost(1);
    SDockUnderTest d;
    QTemporaryDir dir;
    d->loadFilmTypeCatalogue(WriteFilmTypes(dir, kFixture));
    EXPECT_FALSE(d->filmTypPreButton()->isChecked());
    EXPECT_TRUE(d->filmTypPostButton()->isChecked());
    d.recalculations = 0;
    // Position 1 is "post" and 0 is "pre". The pair works as a toggle: this click goes from 1 to
    // 0, and a second click on the same button further down goes back to 1.
    d->filmTypPreButton()->click(); // index 0: no recompute
    EXPECT_EQ(MP_UI_GetFilmTypePrePost(), 0);
    EXPECT_FALSE(d->filmTypPostButton()->isChecked());
    EXPECT_EQ(d.recalculations, 0);
    // Selects "Grainy" without a recalculation, so the single one counted below comes from the
    // button.
    d->filmTypComboBox()->SetCurrentIndex(2, true);
    d->filmTypPreButton()->click();
    EXPECT_EQ(MP_UI_GetFilmTypePrePost(), 1);
    EXPECT_TRUE(d->filmTypPostButton()->isChecked());
    EXPECT_EQ(d.recalculations, 1);
}

namespace
{
// Matches the signature the executor hook expects and forwards every argument to the OpenCL
// manager, so the pass runs on the real kernels.
int runAndCount(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                MP_Params* params, int stage, float start, float span, bool upload, bool readBack,
                const SKernelRunOptions& run)
{
    return OpenCLManager::getInstance()->executeKernel(name, width, height, source, destination, 6, 6, params,
                                                       stage, start, span, upload, readBack, run);
}
} // namespace

TEST_F(DockFilmTypes, ChoosingAFilmTypeChangesTheResult)
{
    // Kernel families and lookup tables have to be ready before the first Process() call.
    ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
    MP_InitLookupTables();
    CSectionHost host;
    CPipelineHost pipeline;
    // The executor is a global hook, which the end of the test clears again.
    SetPPKernelExecutor(&runAndCount);
    SDockUnderTest d;
    QTemporaryDir dir;
    d->loadFilmTypeCatalogue(WriteFilmTypes(dir, kFixture));
    const int w = 40, h = 30;
    // A fixed seed and values from 20000 to 39999: the same picture in every run, with room on
    // both sides before a film type would clip.
    std::mt19937 random(3);
    std::vector<std::uint16_t> picture(size_t(w) * h * 3);
    for (auto& v : picture)
        v = std::uint16_t(20000 + random() % 20000);
    auto run = [&](int row)
    {
        d->filmTypComboBox()->setCurrentIndex(row);
        // Each run gets its own copy, so a result cannot become the input of the next run.
        std::vector<std::uint16_t> image = picture;
        setPostProcessingImage(image.data(), w, h, 0, 0, false);
        CPostProcessing pp;
        pp.Process(w, h, false);
        const std::uint16_t* out = postProcessingImage();
        // Copied out before the images are freed, as the pointer is not valid afterwards.
        std::vector<std::uint16_t> result(out, out + image.size());
        freePostProcessingImages();
        return result;
    };
    // Row 1 is "No version" with index 0. The picture has to come back unchanged to the last bit,
    // not merely similar.
    const auto none = run(1); // index 0: no film type
    EXPECT_EQ(none, picture);
    const auto grainy = run(2);
    EXPECT_NE(grainy, picture);
    SetPPKernelExecutor(nullptr);
}

TEST_F(DockFilmTypes, BrowserRendersEveryFilmTypeAndRestoresModeAndView)
{
    CSectionHost host;
    CFakeBrowserHost browser;
    SDockUnderTest d;
    QTemporaryDir dir;
    d->loadFilmTypeCatalogue(WriteFilmTypes(dir, kFixture));
    GUI::CComboBox* combo = d->filmTypComboBox();
    // The displayed grey tells which film type made the thumbnail.
    browser.grey = [&] { return 10 + 10 * combo->currentIndex(); };
    struct SCase
    {
        int answer;
        int expectedRow;
        bool changed;
    };
    // Variants are numbered without the separator, so variant 1 is combo row 2. An answer of -1
    // brings back the starting row 1. After a cancel nothing is put back and the combo stays on
    // the last rendered row, 2.
    for (const SCase& c : {SCase{1, 2, true}, SCase{-1, 1, true}, SCase{kBrowserCancelled, 2, false}})
    {
        SCOPED_TRACE(c.answer);
        combo->SetCurrentIndex(1, true);
        browser.answer = c.answer;
        browser.preview = false;
        browser.toggles = browser.viewSaves = browser.viewRestores = 0;
        d.recalculations = 0;
        d->filmTypBrowserButton()->click();
        EXPECT_EQ(browser.shownCount, 2); // the separator is no variant
        // Rows 1 and 2 were displayed in turn: 10 + 10 * 1 = 20 and 10 + 10 * 2 = 30.
        EXPECT_EQ(browser.greys, (std::vector<int>{20, 30}));
        EXPECT_EQ(browser.startVariant, 0);
        EXPECT_EQ(combo->currentIndex(), c.expectedRow);
        EXPECT_EQ(browser.viewSaves, 1);
        // Cancelled by a project reset: the reset puts mode and view back.
        EXPECT_EQ(browser.toggles, c.changed ? 2 : 1);
        EXPECT_EQ(browser.viewRestores, c.changed ? 1 : 0);
        EXPECT_EQ(d.recalculations, 2); // one per variant; the mode's toggle recomputes the last
    }
    // The chosen film type keeps its full intensity and its grain strength.
    combo->SetCurrentIndex(1, true);
    browser.answer = 1;
    d->filmTypBrowserButton()->click();
    EXPECT_EQ(d->currentFilmType(), 1);
    EXPECT_EQ(d->filmTypGrainingSlider()->value(), 35);
    EXPECT_EQ(d->filmTypIntensitySlider()->value(), 100);
}

// ---- Grey conversion and colour tones ----

TEST_F(DockToneSections, ColourFiltersSetWholePositionsAndReachTheTiles)
{
    CSectionHost host;
    SDockUnderTest d;
    EXPECT_EQ(d->greyHueSlider()->value(), 180);
    EXPECT_EQ(d->greyIntensitySlider()->value(), 0);
    EXPECT_FALSE(d->greyResetButton()->isEnabled());
    struct SCase
    {
        int button;
        int hue, strength;
    };
    // Button 0 is the neutral one and comes last, so it has to undo a filter that is really set.
    const SCase cases[] = {{1, 0, 100},   {2, 30, 100},  {3, 60, 100},  {4, 120, 100},
                           {5, 180, 100}, {6, 240, 100}, {7, 300, 100}, {0, 180, 0}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        d.recalculations = 0;
        d->colourFilterButton(c.button)->click();
        EXPECT_EQ(d->greyHueSlider()->value(), c.hue);
        EXPECT_EQ(d->greyIntensitySlider()->value(), c.strength);
        EXPECT_FLOAT_EQ(host.greys.back().first, float(c.hue) / 360.0f);
        // The two sliders are scaled differently: hue 30 is handed on as 30 / 360 = 0.083,
        // strength 100 as 100 / 300 = 0.333.
        EXPECT_FLOAT_EQ(host.greys.back().second, float(c.strength) / 300.0f);
        EXPECT_FLOAT_EQ(d.pp.m_fGreyScaleColor, float(c.hue) / 360.0f);
        EXPECT_EQ(d->greyResetButton()->isEnabled(), c.strength != 0);
        EXPECT_EQ(d.recalculations, 1);
    }
    // The hue alone, away from the middle, is a filter too; reset brings back the neutral state.
    MoveSlider(d->greyHueSlider(), 200);
    EXPECT_TRUE(d->greyResetButton()->isEnabled());
    d->greyResetButton()->click();
    EXPECT_EQ(d->greyHueSlider()->value(), 180);
    EXPECT_FALSE(d->greyResetButton()->isEnabled());
}

TEST_F(DockToneSections, ToningsSetTheSlidersAndTheSaturationGroove)
{
    CSectionHost host;
    SDockUnderTest d;
    EXPECT_EQ(HDRPostProcessingDockWidget::toningSaturationGroove(0.0f), "stop:0.0 #959292, stop:1.0 #fc1818");
    // Hue is a circle, so 1.0 must give the same colour as 0.0.
    EXPECT_EQ(HDRPostProcessingDockWidget::toningSaturationGroove(1.0f),
              HDRPostProcessingDockWidget::toningSaturationGroove(0.0f));
    EXPECT_FALSE(Shown(d->toningHueSlider()));
    EXPECT_FALSE(d->colourTonesResetButton()->isEnabled());

    // One row per toning, as opacity, saturation and hue.
    const int expected[8][3] = {{50, 50, 24}, {75, 75, 222}, {50, 35, 90},  {50, 60, 180},
                                {40, 60, 144}, {60, 25, 270}, {50, 40, 57}, {50, 35, 10}};
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i + 1);
        d->toningButton(i)->click();
        // The second click must not deselect the toning, unlike an ordinary checkable button.
        d->toningButton(i)->click(); // twice: still the chosen one
        EXPECT_TRUE(d->toningButton(i)->isChecked());
        for (int j = 0; j < 8; ++j)
        {
            if (j != i)
            {
                EXPECT_FALSE(d->toningButton(j)->isChecked());
            }
        }
        EXPECT_EQ(d->toningOpacitySlider()->value(), expected[i][0]);
        EXPECT_EQ(d->toningSaturationSlider()->value(), expected[i][1]);
        EXPECT_EQ(d->toningHueSlider()->value(), expected[i][2]);
        // The default moves along with the toning, so resetting this one slider returns to the
        // toning's hue and not to a general one.
        EXPECT_EQ(d->toningHueSlider()->defaultValue(), expected[i][2]);
        EXPECT_TRUE(Shown(d->toningSaturationSlider()));
    }
    // Changing a value by hand keeps the toning chosen and its sliders visible. The last toning
    // had set 50.
    MoveSlider(d->toningOpacitySlider(), 80);
    EXPECT_TRUE(d->toningButton(7)->isChecked());
    EXPECT_TRUE(Shown(d->toningOpacitySlider()));
    d->colourTonesResetButton()->click();
    EXPECT_FALSE(Shown(d->toningHueSlider()));
    EXPECT_FALSE(d->colourTonesResetButton()->isEnabled());
    EXPECT_EQ(d->toningOpacitySlider()->value(), 0);
    // The reset also takes back the default that the toning had set.
    EXPECT_EQ(d->toningOpacitySlider()->defaultValue(), 0);
}

// ---- Optimizer, structure detection, light effect ----

TEST_F(DockAssistants, OptimizerGroovesTrendsAndReset)
{
    CSectionHost host;
    CFakeBrowserHost browser;
    SDockUnderTest d;
    using W = HDRPostProcessingDockWidget;
    // The groove marks the span between the automatic value and the wanted one. From 0.5 to 0.7
    // the band is light; the stops lie 0.001 outside its ends to give a hard edge. With equal
    // values the band shrinks to one line, and below the automatic value it starts at the lower
    // end in a darker grey.
    EXPECT_EQ(W::optimizerGrooveGradient(0.5f, 0.7f), "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, "
                                                      "stop:0.700000 #bfbfbf, stop:0.701000 #5f5f5f, stop:1 #5f5f5f");
    EXPECT_EQ(W::optimizerGrooveGradient(0.5f, 0.5f),
              "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, stop:1 #5f5f5f");
    EXPECT_EQ(W::optimizerGrooveGradient(0.5f, 0.3f), "stop:0 #5f5f5f, stop:0.299000 #5f5f5f, stop:0.300000 #9f9f9f, "
                                                      "stop:0.500000 #9f9f9f, stop:0.501000 #5f5f5f, stop:1 #5f5f5f");

    HDRSlider* gamma = d->optimizeSlider(W::eOptGamma);
    EXPECT_EQ(gamma->value(), 50);
    d.recalculations = 0;
    MoveSlider(gamma, 70);
    // The trend is the distance from the middle: (70 - 50) / 100 = 0.2.
    EXPECT_NEAR(d->optimizeTrend(W::eOptGamma), 0.2f, 1e-6f);
    EXPECT_EQ(d.recalculations, 1);
    // Switching the channel on forgets its trend but leaves the slider; off keeps it.
    MoveSlider(d->optimizeSlider(W::eOptColor), 30);
    d->optimizeButton(W::eOptGamma)->click();
    EXPECT_EQ(d->optimizeTrend(W::eOptGamma), 0.0f);
    EXPECT_EQ(gamma->value(), 70);
    d->optimizeButton(W::eOptColor)->click();
    // The first click switches the channel on and drops the trend of -0.2, the second switches it
    // off. The trend must not come back with that.
    d->optimizeButton(W::eOptColor)->click();
    EXPECT_EQ(d->optimizeTrend(W::eOptColor), 0.0f);

    // A trend kept through a new automatic value.
    MoveSlider(gamma, 70);
    d->setOptimizeAutomatic(W::eOptGamma, 0.5f);
    EXPECT_EQ(gamma->value(), 70);

    // The reset asks first when the safety questions are on.
    host.options["automatics/m_pAutoSafeBoxCheckBox"] = true;
    // Answering no must leave the trend untouched, while the question itself is still counted.
    browser.yes = false;
    d->optimizeResetButtonClicked();
    EXPECT_NEAR(d->optimizeTrend(W::eOptGamma), 0.2f, 1e-6f);
    EXPECT_EQ(browser.questions.size(), 1u);
    browser.yes = true;
    d->optimizeResetButtonClicked();
    for (int c = 0; c < W::eOptChannels; ++c)
    {
        EXPECT_EQ(d->optimizeTrend(c), 0.0f) << c;
        EXPECT_EQ(d->optimizeSlider(c)->value(), 50) << c;
    }
    // The "all" buttons only toggle themselves.
    d->optimizeAllActiveButton()->click();
    EXPECT_TRUE(d->optimizeAllActiveButton()->isChecked());
    EXPECT_FALSE(d->optimizeButton(W::eOptDenoise)->isChecked());
}

TEST_F(DockAssistants, OptimizerBrowserAsksThenRendersEveryType)
{
    CSectionHost host;
    CFakeBrowserHost browser;
    SDockUnderTest d;
    using W = HDRPostProcessingDockWidget;
    GUI::CComboBox* combo = d->optimizeTypComboBox();
    // Derived from the current row, so the list of greys below proves which types were rendered
    // and in which order.
    browser.grey = [&] { return 1 + combo->currentIndex(); };
    browser.yes = false;
    d->optimizeTypBrowserButtonClicked();
    // Refusing ends the call before anything happens: -1 means the browser was never shown, and
    // the switches stay off.
    EXPECT_EQ(browser.shownCount, -1);
    EXPECT_EQ(browser.toggles, 0);
    EXPECT_FALSE(d->optimizeButton(W::eOptGamma)->isChecked());

    browser.yes = true;
    browser.answer = 5;
    d->optimizeTypBrowserButtonClicked();
    EXPECT_EQ(browser.shownCount, 8);
    EXPECT_EQ(browser.greys, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(combo->currentIndex(), 5);
    // Agreeing to the question also switches gamma and contrast on.
    EXPECT_TRUE(d->optimizeButton(W::eOptGamma)->isChecked());
    EXPECT_TRUE(d->optimizeButton(W::eOptContrast)->isChecked());
    EXPECT_EQ(browser.toggles, 2);

    // Both switches on: no question; closed without a choice: the type it had.
    browser.questions.clear();
    browser.answer = -1;
    d->optimizeTypBrowserButtonClicked();
    EXPECT_TRUE(browser.questions.isEmpty());
    // All types were rendered in between, so the combo had to be moved back to 5.
    EXPECT_EQ(combo->currentIndex(), 5);
}

TEST_F(DockAssistants, StructureTypesRememberTheirValues)
{
    CSectionHost host;
    SDockUnderTest d;
    EXPECT_EQ(d->structureDetectionType(), 0);
    d->structureTypButton(1)->click();
    EXPECT_EQ(d->structureDetectionType(), 1);
    EXPECT_EQ(d->structureValueSlider(0)->text(), "organisch");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d->structureValueSlider(i)->value(), 100) << i; // a type seen first: all at 100
    // Four different values, so that sliders restored in the wrong order would be noticed.
    const int values[4] = {30, 40, 50, 60};
    for (int i = 0; i < 4; ++i)
        MoveSlider(d->structureValueSlider(i), values[i]);
    d->structureTypButton(3)->click();
    EXPECT_EQ(d->structureValueSlider(0)->text(), "Sand");
    EXPECT_EQ(d->structureValueSlider(0)->value(), 100);
    // Type 3 has shown its own values of 100 in the meantime. Going back must restore what was set
    // for type 1.
    d->structureTypButton(1)->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d->structureValueSlider(i)->value(), values[i]) << i;
    EXPECT_EQ(host.structures.back().type, 1);
    EXPECT_EQ(host.structures.back().colours, (std::vector<unsigned>{0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}));

    // Type 8 uses only three of the four sliders. The fourth is hidden, and its colour is still
    // defined.
    d->structureTypButton(8)->click();
    EXPECT_FALSE(Shown(d->structureValueSlider(3)));
    EXPECT_TRUE(Shown(d->structureValueSlider(2)));
    EXPECT_EQ(d->structureValueSlider(0)->text(), "hohe Schärfe");
    EXPECT_EQ(d->structureColour(3), 0x0F0F0Fu);
    // The show switch hands on the current type with its state and leaves the tiles alone.
    host.events.clear();
    d->structureShowButton()->click();
    EXPECT_TRUE(host.structures.back().show);
    EXPECT_EQ(host.structures.back().type, 8);
    EXPECT_TRUE(host.events.empty());
    // Values already at 0: the to-zero button does nothing.
    d->structureToZeroButton()->click();
    // Recorded after the first click, which did set the sliders to 0. Only the second click must
    // have no effect.
    const size_t handed = host.structures.size();
    const int before = d.recalculations;
    d->structureToZeroButton()->click();
    EXPECT_EQ(host.structures.size(), handed);
    EXPECT_EQ(d.recalculations, before);
    // Outside the table: every type button off.
    d->setStructureDetectionType(11);
    EXPECT_EQ(d->structureDetectionType(), 0);
    EXPECT_FALSE(d->structureTypButton(0)->isChecked());
}

TEST_F(DockAssistants, LightEffectModesAndEdgeProtection)
{
    CSectionHost host;
    SDockUnderTest d;
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(d->tonemappingDaylightButton()->isChecked());
    d.recalculations = 0;
    // The modes are 0 for daylight, 1 for dusk and 2 for night.
    d->tonemappingNightButton()->click();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_FALSE(d->tonemappingDaylightButton()->isChecked());
    EXPECT_EQ(d.recalculations, 1);
    // The active mode stays checked and is not computed again.
    d->tonemappingNightButton()->click();
    EXPECT_TRUE(d->tonemappingNightButton()->isChecked());
    EXPECT_EQ(d.recalculations, 1);

    MoveSlider(d->tonemappingEdgeProtectSlider(), 50);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.5f);
    // The slider sets two engine values. At 50 the factor is 0.5 and the exponent 1 - 0.5^0.4 *
    // 0.7 = 1 - 0.758 * 0.7 = 0.4695. The next line checks the worked number as well, so that the
    // formula is not only compared with itself.
    EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), 1.0 - std::pow(0.5, 0.4) * 0.7, 1e-5);
    EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), 0.4695, 1e-4);
    EXPECT_EQ(d.recalculations, 2);

    // Written directly to the engine, as a loaded project might do. The buttons follow once
    // showTonemappingMultipleMode() is called.
    MP_UI_SetTonemappingMultipleMode(1);
    d->showTonemappingMultipleMode();
    EXPECT_TRUE(d->tonemappingDuskButton()->isChecked());
    EXPECT_FALSE(d->tonemappingNightButton()->isChecked());
}

TEST_F(DockAssistants, WebExportHandsItsValuesOnOnlyWhenTheSeriesToolsExist)
{
    {
        // The inner scope removes the first host and dock before the second pair is built.
        CSectionHost host;
        SDockUnderTest d;
        EXPECT_FALSE(d->webAnimSaveButton()->isEnabled());
        EXPECT_TRUE(d->webAnimSaveButton()->toolTip().contains("Diese Funktion folgt in einer späteren Version."));
        // Calls the slot directly, because click() does nothing on a disabled button. The slot has
        // to refuse by itself.
        d->webAnimSaveButtonClicked();
        EXPECT_TRUE(host.webCalls.empty());
    }
    CSectionHost host;
    // Set before the dock is constructed, which is when the save button is enabled or disabled.
    host.webExport = true;
    SDockUnderTest d;
    EXPECT_TRUE(d->webAnimSaveButton()->isEnabled());
    EXPECT_EQ(d->webAnimQualitySlider()->value(), 80);
    // Markup characters must reach the host as typed, without escaping.
    d->webAnimAuthorEdit()->setText("A <b>&</b>");
    d->webAnimTitleEdit()->setText("Title");
    d->webAnimSaveButton()->click();
    ASSERT_EQ(host.webCalls.size(), 1u);
    EXPECT_EQ(host.webCalls[0], CSectionHost::SWebCall(false, 1, 80, 0, 0, 0, 0, 0, "A <b>&</b>", "Title"));
    // Both ends of the quality range are passed on unchanged. Quality is the third value of the
    // recorded call.
    for (const auto& [position, quality] : {std::pair{10, 10}, std::pair{100, 100}})
    {
        d->webAnimQualitySlider()->setSteppedValue(position);
        d->webAnimSaveButton()->click();
        EXPECT_EQ(std::get<2>(host.webCalls.back()), quality);
    }
}

// ---- Loupe ----

TEST_F(DockAssistants, LoupeMovesRedrawsLocksAndSwitchesView)
{
    CSectionHost host;
    SDockUnderTest d;
    host.imageWidth = host.resultWidth = 64;
    host.imageHeight = 48;
    // The original is dark and the result bright, each in a single value, so the two loupe views
    // cannot look alike. Both are filled before the first update draws from them.
    host.original.assign(64 * 48 * 3, 0x2000);
    host.result.assign(64 * 48 * 3, 0xE000);
    EXPECT_FLOAT_EQ(d->radarX(), 0.5f);
    d->updateRadarLabel(0.3f, 0.4f);
    // The position given is relative to the preview and is multiplied by its reduce factor.
    EXPECT_FLOAT_EQ(d->radarX(), 0.3f * float(MP_UI_GetPreviewReduceFactor()));
    ASSERT_FALSE(d->radarLabel()->pixmap().isNull());
    const QImage first = d->radarLabel()->pixmap().toImage();

    // y = 0 does not move the detail; x = 0 does.
    d->updateRadarLabel(0.2f, 0.0f);
    EXPECT_FLOAT_EQ(d->radarX(), 0.3f * float(MP_UI_GetPreviewReduceFactor()));
    d->updateRadarLabel(0.0f, 0.4f);
    EXPECT_FLOAT_EQ(d->radarX(), 0.0f);

    // A click switches the view; twice gives the first view again.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Back to the point where the first picture was taken, so that the pictures can be compared.
    d->updateRadarLabel(0.3f, 0.4f);
    QCoreApplication::sendEvent(d->radarLabel(), &press);
    EXPECT_EQ(d->radarMode(), 1);
    EXPECT_NE(d->radarLabel()->pixmap().toImage(), first);
    QCoreApplication::sendEvent(d->radarLabel(), &press);
    EXPECT_EQ(d->radarMode(), 0);
    EXPECT_EQ(d->radarLabel()->pixmap().toImage(), first);

    // Sizes that differ keep the last picture.
    host.resultWidth = 32;
    d->clearRadarLabel();
    const QImage cleared = d->radarLabel()->pixmap().toImage();
    d->updateRadarLabel(0.6f, 0.6f);
    EXPECT_EQ(d->radarLabel()->pixmap().toImage(), cleared);

    d->resetRadarPosition();
    EXPECT_FLOAT_EQ(d->radarX(), 0.5f);
    EXPECT_FALSE(d->radarLocked());
}

TEST_F(DockAssistants, LoupeLockedKeepsItsPoint)
{
    CSectionHost host;
    SDockUnderTest d;
    // Locking needs the dock shown and the mouse over the preview.
    struct CMouseHost : CSectionHost
    {
        bool isMouseOverPreview() const override { return true; }
    } over;
    d->show();
    d->updateRadarLabel(0.25f, 0.25f);
    d->OnRadarLock();
    ASSERT_TRUE(d->radarLocked());
    const float x = d->radarX();
    // While locked, the new point does not move the loupe, but it is remembered for the moment of
    // unlocking.
    d->updateRadarLabel(0.8f, 0.8f);
    EXPECT_FLOAT_EQ(d->radarX(), x);
    d->OnRadarLock();
    EXPECT_FALSE(d->radarLocked());
    // Unlocking jumps to the remembered point, limited to 1. With a reduce factor of 2, 0.8 would
    // give 1.6 and end at 1.0; with a factor of 1 it stays 0.8.
    EXPECT_FLOAT_EQ(d->radarX(), std::min(1.0f, 0.8f * float(MP_UI_GetPreviewReduceFactor())));
    EXPECT_FALSE(d->radarWindowButton()->isEnabled());
}

TEST_F(DockAssistants, LoupeOpensTheCompareWindowOnceThereIsOne)
{
    CSectionHost host;
    SDockUnderTest d;
    QPushButton* button = d->radarWindowButton();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->toolTip().contains("Diese Funktion folgt in einer späteren Version."));
    // The compare window is built after the dock: the main window asks the button again.
    struct CCompareWindowHost : CSectionHost
    {
        QStringList titles;
        bool hasCompareWindow() const override { return true; }
        int showCompareWindow(const QString& title) override
        {
            titles << title;
            return 0;
        }
    } withWindow;
    // The button was set up with the old host. It changes only through this call, which also has
    // to remove the hint from the tooltip.
    d->updateCompareWindowButton();
    ASSERT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->toolTip().contains("Diese Funktion folgt in einer späteren Version."));
    button->click();
    EXPECT_EQ(withWindow.titles, QStringList{"Vergleichsansicht"});
}

// ---- Correction and painter sections ----

TEST_F(DockPainters, OpenButtonsWaitForThePainters)
{
    CSectionHost host;
    SDockUnderTest d;
    for (QPushButton* open : {d->stencilOpenButton(), d->selectivePainterOpenButton()})
    {
        EXPECT_FALSE(open->isEnabled());
        EXPECT_TRUE(open->toolTip().contains("Diese Funktion folgt in einer späteren Version."));
    }
    // The switches are on although the painters cannot be opened: existing painter work can be
    // turned on and off independently of the window.
    EXPECT_TRUE(d->stencilActiveButton()->isChecked());
    EXPECT_TRUE(d->selectivePainterActiveButton()->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    // Finish mode shows both sections, expert mode hides them.
    EXPECT_TRUE(Shown(d->stencilGroupBox()));
    d->expertButton()->click();
    EXPECT_FALSE(Shown(d->stencilGroupBox()));
    EXPECT_FALSE(Shown(d->selectivePainterGroupBox()));
}

TEST_F(DockPainters, SwitchesTurnTheEngineOnAndOff)
{
    CSectionHost host;
    SDockUnderTest d;
    // Switched on in the engine first, so the 0 read after the click shows a real change.
    MP_UI_SetStencilPainterActive(1);
    d.recalculations = 0;
    d->stencilActiveButton()->click();
    EXPECT_EQ(MP_UI_GetStencilPainterActive(), 0);
    EXPECT_EQ(d.recalculations, 1);
    d->selectivePainterActiveButton()->click();
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    EXPECT_EQ(d.recalculations, 2);
    // The switch is off at this point, and the optimizer button has to turn it on again.
    d->selectivePainterOptimizerButtonClicked();
    EXPECT_TRUE(d->selectivePainterActiveButton()->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);

    // Without a current object nothing is recomputed.
    HDRPostProcessingDockWidget bare(QStringLiteral("bare"));
    int bareRecalculations = 0;
    QObject::connect(&bare, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                     [&] { ++bareRecalculations; });
    bare.stencilActiveButton()->click();
    EXPECT_EQ(MP_UI_GetStencilPainterActive(), 0);
    EXPECT_EQ(bareRecalculations, 0);
}

TEST_F(DockPainters, StencilPainterOpensInPreviewSizeWithAnUndoPointFirst)
{
    CSectionHost host;
    // The open buttons are enabled during construction, so the host must offer the painters before
    // that.
    host.painters = true;
    SDockUnderTest d;
    EXPECT_TRUE(d->stencilOpenButton()->isEnabled());
    host.options["automatics/m_pAutoUndoStencilCheckBox"] = true;
    int stencilDuringWindow = -1;
    // Reads the engine setting while the painter window is open, a moment that cannot be seen once
    // the click has returned.
    host.onPainter = [&] { stencilDuringWindow = MP_UI_GetStencilPainterActive(); };
    d->stencilActiveButton()->click(); // off before opening
    struct SCase
    {
        bool preview, accept;
        bool previewAfter;
        std::vector<std::string> events;
    };
    // The painter works in preview size. With preview off it is switched on, and switched off
    // again only after accepting; after a cancel it stays on. With preview on already, the mode is
    // not touched. The undo point comes first, so that it holds the state before any of these
    // changes.
    const SCase cases[] = {
        {false, true, false,
         {"undo point", "save view", "preview on", "stop previews", "stencil painter", "preview off", "restore view",
          "tile preview"}},
        {false, false, true,
         {"undo point", "save view", "preview on", "stop previews", "stencil painter", "restore view",
          "tile preview"}},
        {true, true, true,
         {"undo point", "save view", "stop previews", "stencil painter", "restore view", "tile preview"}}};
    for (const SCase& c : cases)
    {
        // Combines both flags into one number for the trace: 1, 0 and 3 for the three cases.
        SCOPED_TRACE(c.preview * 2 + c.accept);
        host.preview = c.preview;
        host.accept = c.accept;
        host.events.clear();
        d->stencilOpenButton()->click();
        // Compares the complete sequence, so an additional, absent or reordered step fails too.
        EXPECT_EQ(host.events, c.events);
        EXPECT_EQ(host.preview, c.previewAfter);
        EXPECT_TRUE(d->stencilActiveButton()->isChecked());
        EXPECT_EQ(MP_UI_GetStencilPainterActive(), 1);
    }
    EXPECT_EQ(stencilDuringWindow, 1); // the switch is back before the window opens

    // Without the option no undo point.
    host.options.clear();
    host.events.clear();
    d->stencilOpenButton()->click();
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "undo point"), 0);
}

TEST_F(DockPainters, SelectivePainterRestoresOverlayAndEditing)
{
    CSectionHost host;
    host.painters = true;
    SDockUnderTest d;
    host.options["automatics/m_pAutoUndoSelectivePaintCheckBox"] = true;
    for (const bool accept : {true, false})
    {
        SCOPED_TRACE(accept);
        // These three are set to the opposite of what the painter needs. The values seen inside
        // the window and those found afterwards therefore differ, and both can be checked.
        MP_UI_SetSelectivePainterOverlay(1);
        MP_UI_SetSelectivePainterEditing(0);
        MP_UI_SetStencilPainterActive(1);
        // Switches the painter off in both passes, as opening the window has turned it on again by
        // the end of the first one.
        d->selectivePainterActiveButton()->click();
        ASSERT_EQ(MP_UI_GetSelectivePainterActive(), 0);
        int overlay = -1, editing = -1, stencil = -1;
        // Samples the settings from inside the open window: overlay off, editing on and the
        // stencil painter off.
        host.onPainter = [&]
        {
            overlay = MP_UI_GetSelectivePainterOverlay();
            editing = MP_UI_GetSelectivePainterEditing();
            stencil = MP_UI_GetStencilPainterActive();
        };
        host.preview = true;
        host.accept = accept;
        host.events.clear();
        d->selectivePainterOpenButton()->click();
        EXPECT_EQ(host.events.front(), "undo point");
        EXPECT_NE(std::find(host.events.begin(), host.events.end(), "selective painter 63"), host.events.end());
        EXPECT_EQ(overlay, 0);
        EXPECT_EQ(editing, 1);
        EXPECT_EQ(stencil, 0);
        // The three settings return to their earlier values whether the window was accepted or
        // cancelled. The painter's own switch, however, stays on.
        EXPECT_EQ(MP_UI_GetSelectivePainterOverlay(), 1);
        EXPECT_EQ(MP_UI_GetSelectivePainterEditing(), 0);
        EXPECT_EQ(MP_UI_GetStencilPainterActive(), 1);
        EXPECT_TRUE(d->selectivePainterActiveButton()->isChecked());
        EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
        // The painter works at full size; accepted, the preview size comes back.
        EXPECT_EQ(host.preview, accept);
    }
}
