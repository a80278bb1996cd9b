/*
 * Drives the post-processing dock through CDockTestHost and SDockUnderTest: the mode buttons that
 * show and hide sections, the catalogue lists and the counts in their headers, filling the chosen
 * list from a CPostProcessing, recalculation requests, colour styles and remembered section
 * states, rendering, the order of the timed construction steps, and the panorama switch. Each test
 * builds the host before the dock. The host records what the dock hands it, such as the number of
 * styled buttons, their last colours and the section states, and its mainWindow flag decides
 * whether states are written at all. While a dock exists, g_pPostProcessingDock points at it, and
 * it is null again once that dock is destroyed.
 */
#include "DockTestSupport.h"

#include "postprocessing/OperatorCatalogue.h"

#include "gui/HDRCollapsible.h"

#include "engine/MP_Settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>

// The sections table holds the expected visibility in each mode, and check compares it with what
// Shown reports for every section.
TEST(DockFrame, ModesShowAndHideTheSections)
{
    CDockTestHost host;
    SDockUnderTest d;
    // Constructing the dock registers it in the global pointer.
    EXPECT_EQ(g_pPostProcessingDock, d.dock.get());
    // One row per dock section: expert and finish say whether it shows in that mode, so rows with
    // both false stay hidden in both modes and the loupe, with both true, shows in both.
    struct SSection
    {
        const char* name;
        QWidget* widget;
        bool expert, finish;
    };
    const SSection sections[] = {
        {"tone-mapping list", d->tonemappingSection(), false, false},
        {"post-processing list", d->postProcessSection(), true, false},
        {"chosen operators", d->chosenGroup(), true, false},
        {"expert information", d->infoAreaGroupBox(), true, false},
        {"denoise panel", d->deNoiseGroupBox(), false, true},
        {"film grain", d->grainGroupBox(), false, true},
        {"correction", d->stencilGroupBox(), false, true},
        {"local adjustments", d->selectivePainterGroupBox(), false, true},
        {"loupe", d->radarSection(), true, true},
        {"grey conversion", d->greyGroupBox(), false, false},
        {"film types", d->filmTypGroupBox(), false, false},
        {"light effect", d->tonemappingMultipleGroupBox(), false, false},
        {"structure", d->structureGroupBox(), false, false},
        {"optimizer", d->optimizerGroupBox(), false, false},
        {"colour tones", d->colourTonesGroupBox(), false, false},
        {"web animation", d->webAnimGroupBox(), false, false},
    };
    // check picks the column of the given mode for every section and names the section and the
    // mode in any failure.
    auto check = [&](bool expert)
    {
        for (const SSection& s : sections)
            EXPECT_EQ(Shown(s.widget), expert ? s.expert : s.finish)
                << s.name << (expert ? " expert" : " finish");
    };
    // The dock starts in finish mode.
    EXPECT_TRUE(d->finishButton()->isChecked());
    EXPECT_FALSE(d->expertButton()->isChecked());
    check(false);

    // Clicking switches the mode at once; SetupDockWidgetByMode is called by hand only after the
    // chosen list is edited and after setChecked below.
    d->expertButton()->click();
    EXPECT_TRUE(d->expertButton()->isChecked());
    EXPECT_FALSE(d->finishButton()->isChecked());
    check(true);
    // Parameter pages appear only when an operator is chosen.
    EXPECT_FALSE(Shown(d->parameterPages()));
    // One item in the chosen list is enough for the parameter pages to show in expert mode.
    d->chosenList()->addItem(QStringLiteral("Schärfen"));
    // Adding the item alone does not show the pages; they appear once the layout is redone here.
    d->SetupDockWidgetByMode();
    EXPECT_TRUE(Shown(d->parameterPages()));

    // Clicking the active mode keeps it; the finish button switches back.
    d->expertButton()->click();
    EXPECT_TRUE(d->expertButton()->isChecked());
    // Finish mode hides the pages again although the chosen list still holds its item.
    d->finishButton()->click();
    EXPECT_TRUE(d->finishButton()->isChecked());
    EXPECT_FALSE(d->expertButton()->isChecked());
    check(false);
    EXPECT_FALSE(Shown(d->parameterPages()));

    // A symbol button of the information area leads to finish mode as well.
    d->expertButton()->click();
    // The grain symbol is clicked while expert mode is active, and the dock ends in finish mode.
    d->infoAreaGrainAnalogButton()->click();
    EXPECT_TRUE(d->finishButton()->isChecked());
    check(false);

    // With neither button checked nothing changes.
    d->finishButton()->setChecked(false);
    // Redoing the layout with both buttons unchecked keeps the finish layout.
    d->SetupDockWidgetByMode();
    check(false);
}

// Needs more than 20 catalogue entries and more than 8 filters, since the first eight filter rows
// are hidden below.
TEST(DockFrame, CatalogueListsAndTheirHeaders)
{
    CDockTestHost host;
    SDockUnderTest d;
    // The built-in catalogue fills both lists, one item per operator.
    const COperatorCatalogue& catalogue = d->catalogue();
    ASSERT_GT(catalogue.count(), 20);
    // catalogueItems holds one entry per operator, shared between the tone-mapping and the filter
    // list.
    ASSERT_EQ(d->catalogueItems().size(), catalogue.count());
    const int toneMapping = d->tonemappingList()->count();
    const int filters = d->postProcessList()->count();
    ASSERT_GT(toneMapping, 0);
    ASSERT_GT(filters, 8);
    EXPECT_TRUE(d->isKnownKernel(catalogue.kernels().first()));
    EXPECT_FALSE(d->isKnownKernel(QStringLiteral("MP_calcPixelNotInCatalogue")));
    // Hiding eight rows makes the filter header read shown over total, e.g. 12 filters give
    // "(4/12)".
    for (int i = 0; i < 8; ++i)
        d->postProcessList()->item(i)->setHidden(true);
    d->updateListHeader();
    int toneMappingShown = 0; // the importance switch "class 1" narrows the list at the start
    for (int i = 0; i < toneMapping; ++i)
        toneMappingShown += d->tonemappingList()->item(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(d->tonemappingSection()->title(),
              QStringLiteral("Tonemapping (%1/%2)").arg(toneMappingShown).arg(toneMapping));
    EXPECT_EQ(d->postProcessSection()->title(),
              QStringLiteral("Post-Processing Filter (%1/%2)").arg(filters - 8).arg(filters));
    // An empty chosen list gives "(0/0)" and a height of 19 pixels.
    EXPECT_EQ(d->chosenGroup()->title(), "gewählte Filter (0/0)");
    EXPECT_EQ(d->chosenList()->height(), 19);

    // Every fourth item is unchecked (i = 0, 4, ..., 36, ten of them), which leaves 30 of 40
    // checked, hence "(30/40)".
    for (int i = 0; i < 40; ++i)
    {
        auto* item = new QListWidgetItem(QStringLiteral("Op %1").arg(i), d->chosenList());
        item->setCheckState(i % 4 == 0 ? Qt::Unchecked : Qt::Checked);
    }
    d->updateListHeader();
    EXPECT_EQ(d->chosenGroup()->title(), "gewählte Filter (30/40)");
    // Thirty rows: the design's 17.9 pixels a row, more where the list's font and style need
    // more, so that every row shows whole.
    EXPECT_GE(d->chosenList()->height(), 539);
    // sizeHintForRow(0) is the row height of the current style; at 20 pixels a row the list must
    // be at least 600 high.
    EXPECT_GE(d->chosenList()->height(), 30 * d->chosenList()->sizeHintForRow(0));
}

// Operators are matched to catalogue rows by kernel id, not by name, and an operator outside the
// catalogue stays in the list without a row.
TEST(DockFrame, CurrentPostProcessingFillsTheChosenList)
{
    CDockTestHost host;
    SDockUnderTest d;
    const COperatorCatalogue& catalogue = d->catalogue();
    ASSERT_GT(catalogue.count(), 3);
    // Copies of entries 3 and 1 get new names; unknown is a default record given a kernel outside
    // the catalogue.
    SOperator first = catalogue.entry(3).record, second = catalogue.entry(1).record, unknown;
    first.strName = QStringLiteral("Erster");
    second.strName = QStringLiteral("Zweiter");
    second.bActive = false;
    unknown.setKernel(QStringLiteral("MP_calcPixelNotInCatalogue"));
    unknown.strName = QStringLiteral("Unbekannt");
    // The copy of entry 1 maps back to row 1 although its name changed.
    EXPECT_EQ(d->rowOfOperator(unsigned(second.iKernelId)), 1);
    EXPECT_EQ(d->rowOfOperator(unsigned(unknown.iKernelId)), -1); // not in the catalogue

    CPostProcessing pp;
    pp.setDisplayName(QStringLiteral("Mein Preset"));
    pp.setCategory(QStringLiteral("user"));
    // The order of m_vecOperators becomes the order of the chosen list.
    pp.m_vecOperators << first << second << unknown;
    d->setCurrentPostProcessing(&pp);
    EXPECT_EQ(d->currentPostProcessing(), &pp);
    // The title joins the expert-mode prefix and the display name of the preset.
    EXPECT_EQ(d->windowTitle(), "Expertenmodus: Mein Preset");
    ASSERT_EQ(d->chosenList()->count(), 3);
    EXPECT_EQ(d->chosenList()->item(0)->text(), "Erster");
    EXPECT_EQ(d->chosenList()->item(1)->text(), "Zweiter");
    EXPECT_EQ(d->chosenList()->item(2)->text(), "Unbekannt");
    EXPECT_EQ(d->chosenList()->item(0)->checkState(), Qt::Checked);
    // bActive false gives an unchecked item; the other items stay checked.
    EXPECT_EQ(d->chosenList()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d->chosenList()->currentRow(), 0);
    // rowOfListItem maps a chosen-list row to the catalogue row of its operator: 3 for the copy of
    // entry 3, 1 for that of entry 1.
    EXPECT_EQ(d->rowOfListItem(0), 3);
    EXPECT_EQ(d->rowOfListItem(1), 1);
    EXPECT_EQ(d->rowOfListItem(2), -1); // the unknown operator keeps its row but has no page
    // Two of the three items are checked.
    EXPECT_EQ(d->chosenGroup()->title(), "gewählte Filter (2/3)");
}

// The dock is built directly here and its updateCurrentPostProcessing signal is counted.
TEST(DockFrame, RecomputeRequestsNeedACurrentObject)
{
    CDockTestHost host;
    auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Post-Processing"));
    int requests = 0;
    QObject::connect(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                     [&] { ++requests; });
    // Without a current CPostProcessing a request emits nothing.
    dock->requestRecalculation();
    EXPECT_EQ(requests, 0);
    CPostProcessing pp;
    dock->setCurrentPostProcessing(&pp);
    // With one set, a request emits once and sets both changed flags of that object.
    dock->requestRecalculation();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(pp.m_bChanged);
    EXPECT_TRUE(pp.m_bChangedSinceUpdate);
}

TEST(DockFrame, ColourStylesAndSectionMemory)
{
    CDockTestHost host;
    // The view background is global, so it is saved here and put back after the style checks,
    // before the section part.
    const int saved = MP_UI_GetViewBackgroundColor();
    MP_UI_SetViewBackgroundColor(0xFFFFFF);
    // denoiseButtonColors derives four RGB triples from a background colour; in each expected
    // triple for white and for black, green is above red and blue.
    const auto white = HDRPostProcessingDockWidget::denoiseButtonColors(0xFFFFFF);
    EXPECT_EQ(white[0], (std::array<int, 3>{111, 143, 111}));
    EXPECT_EQ(white[1], (std::array<int, 3>{139, 165, 139}));
    EXPECT_EQ(white[2], (std::array<int, 3>{122, 157, 122}));
    EXPECT_EQ(white[3], (std::array<int, 3>{204, 215, 204}));
    // For black only the second and fourth triples are checked.
    const auto black = HDRPostProcessingDockWidget::denoiseButtonColors(0x000000);
    EXPECT_EQ(black[1], (std::array<int, 3>{88, 114, 88}));
    EXPECT_EQ(black[3], (std::array<int, 3>{38, 50, 38}));

    SDockUnderTest d;
    // Construction already runs SetDynamicStyleSheets, so the counter is reset to count only the
    // call below.
    host.styledButtons = 0;
    d->SetDynamicStyleSheets();
    // One call styles eight buttons; the last colours seen carry a green of 165 in their second
    // triple, the same as white[1], matching the white background set above.
    EXPECT_EQ(host.styledButtons, 8);
    EXPECT_EQ(host.lastColours[1][1], 165);
    MP_UI_SetViewBackgroundColor(saved);

    // Section states go to the collapsible memory and come back from it.
    d->deNoiseAnalyticPlusButton()->click(); // open
    d->deNoiseRGBPlusButton()->click();      // close
    // States are written under "PostProcessingDock/<name>": DeNoiseAutomatic reads true without a
    // click, so it starts open, and DeNoiseRGB reads false after one click, so it starts open as
    // well.
    d->saveSectionStates();
    EXPECT_EQ(host.sections.value("PostProcessingDock/DeNoiseAnalytic"), true);
    EXPECT_EQ(host.sections.value("PostProcessingDock/DeNoiseAutomatic"), true);
    EXPECT_EQ(host.sections.value("PostProcessingDock/DeNoiseRGB"), false);
    EXPECT_EQ(host.sections.value("PostProcessingDock/DeNoiseShow"), false);
    EXPECT_TRUE(host.sections.contains("PostProcessingDock/PostProcess"));

    // A second dock reads the edited memory, in which DeNoiseShow is now true and DeNoiseAutomatic
    // is missing.
    SDockUnderTest restored;
    host.sections.remove("PostProcessingDock/DeNoiseShow");
    host.sections["PostProcessingDock/DeNoiseShow"] = true;
    host.sections.remove("PostProcessingDock/DeNoiseAutomatic"); // absent: left as it is
    restored->restoreSectionStates();
    // An open section shows "-" on its button and its contents; DeNoiseAutomatic stays open from
    // its own start state.
    EXPECT_TRUE(restored->deNoiseAnalyticPlusButton()->isChecked());
    EXPECT_EQ(restored->deNoiseAnalyticPlusButton()->text(), "-");
    EXPECT_TRUE(Shown(restored->sourceNoiseLabel()));
    EXPECT_FALSE(restored->deNoiseRGBPlusButton()->isChecked());
    EXPECT_FALSE(Shown(restored->deNoiseColorSpaceButton(0)));
    EXPECT_TRUE(restored->deNoiseAutomaticPlusButton()->isChecked());
    EXPECT_TRUE(Shown(restored->deNoiseChannelButton(0)));

    // Without a main window nothing is written.
    host.sections.clear();
    // With mainWindow false on the host, saveSectionStates writes nothing.
    host.mainWindow = false;
    restored->saveSectionStates();
    EXPECT_TRUE(host.sections.isEmpty());
}

TEST(DockFrame, RendersBothModes)
{
    CDockTestHost host;
    SDockUnderTest d;
    d->deNoiseAnalyticPlusButton()->click();
    d->deNoiseShowPlusButton()->click();
    // The noise icon, the texts and the cleared radar label give the sections content before the
    // grab.
    d->showNoiseIsoIcon(true, 0.05f);
    d->setSourceNoiseText(QStringLiteral(" 3.33%"));
    d->setShotIsoText(800);
    d->clearRadarLabel();
    // The dock is shown at a fixed size so the grabbed picture's width can be compared with the
    // dock's.
    d->resize(282, 1400);
    d->show();
    for (bool expert : {false, true})
    {
        (expert ? d->expertButton() : d->finishButton())->click();
        // Processing events lets the new mode lay out and paint before the grab.
        QCoreApplication::processEvents();
        const QImage picture = d->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), d->width());
        // Something is drawn: the picture is not one flat colour.
        const QRgb first = picture.pixel(0, 0);
        bool varied = false;
        // Every third pixel in both directions is compared with the top-left one, and the loops
        // stop at the first that differs.
        for (int y = 0; y < picture.height() && !varied; y += 3)
            for (int x = 0; x < picture.width() && !varied; x += 3)
                varied = picture.pixel(x, y) != first;
        EXPECT_TRUE(varied) << (expert ? "expert" : "finish");
        // A person can look at it: NIVOREL_DOCK_SCREENSHOT names the file (mode appended).
        const QString path = qEnvironmentVariable("NIVOREL_DOCK_SCREENSHOT");
        if (!path.isEmpty()) picture.save(path + (expert ? "-expert.png" : "-finish.png"));
    }
}

TEST(DockFrame, ConstructionStepsAreTimedInOrder)
{
    CDockTestHost host;
    // Each construction step prints one timed line to stdout, captured here.
    testing::internal::CaptureStdout();
    {
        // The inner scope destroys the dock before the output is read; the last check depends on
        // that.
        HDRPostProcessingDockWidget dock(QStringLiteral("Post-Processing"));
    }
    const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n');
    // Lines of the form " <number> ms - <step>" keep only the step name, so timings do not matter
    // and other output is skipped.
    const QRegularExpression step(QStringLiteral("^ \\d+ ms - (.+)$"));
    QStringList steps;
    for (const QString& line : lines)
        if (const QRegularExpressionMatch m = step.match(line); m.hasMatch()) steps << m.captured(1);
    // The exact list pins the construction order: a step added, dropped or moved fails here.
    EXPECT_EQ(
        steps,
        (QStringList{"Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeExportArea",
                     "InitializeRadarLabel", "InitializeExpertInfoArea", "InitializeDeNoiseArea",
                     "InitializeTonemappingPostprocessList",
                     "InitializeGreyConversion", "InitializeFilmtypes", "InitializeMultipleTonemapping",
                     "InitializeStructureDetection", "InitializeOptimizerArea", "InitializeColorTones",
                     "InitializeGrainEngine", "InitializeSelectivePainter", "InitializeStencilPainter",
                     "InitializeWebAnimArea", "InitializeFilterStack", "AddEffectsToStackedWidget",
                     "Addons AddEffectsToStackedWidget",
                     "AddEffectsToListWidgets", "RecalcExpertInfoArea", "updateListHeader",
                     "SetDynamicStyleSheets", "ResetAllFilterButtons", "SetupDockWidgetByMode"}));
    EXPECT_EQ(g_pPostProcessingDock, nullptr); // gone with the dock
}

TEST(DockFrame, PanoramaSwitchRecomputes)
{
    CDockTestHost host;
    SDockUnderTest d;
    // Panorama mode is global, saved here and put back at the end.
    const int saved = MP_UI_GetPanoramaMode();
    // A separate checkable button drives panoramaModeClicked: each click toggles it, the mode goes
    // 1 then 0, and each click adds one recalculation.
    QPushButton panorama;
    panorama.setCheckable(true);
    QObject::connect(&panorama, &QPushButton::clicked, d.dock.get(),
                     &HDRPostProcessingDockWidget::panoramaModeClicked);
    panorama.click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(d.recalculations, 1);
    panorama.click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(d.recalculations, 2);
    MP_UI_SetPanoramaMode(saved);
}
