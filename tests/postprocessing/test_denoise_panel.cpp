/*
 * Drives the noise reduction section of the post-processing dock through its buttons, and checks
 * the widgets, the engine settings and the calls that reach a recording host. Most tests build the
 * host first and the dock second, because the dock already reports to the host while it is being
 * constructed. Clicks then run synchronously, so counters such as the recalculations can be read
 * on the next line. The ISO tests follow a noise value through row, step and badge picture, and
 * one test loads a generated noisy TIFF to compare the shown value with a fresh measurement. Some
 * engine settings are global and outlive a test, which is why several tests put them back.
 */
#include "DockTestSupport.h"

#include "postprocessing/NoiseIsoProfiles.h"

#include "model/ExposureSeries.h"

#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <random>
#include <vector>

TEST(DenoisePanel, StartState)
{
    // The host has to exist before the dock, or the weights pushed during construction would not
    // be recorded. It is also destroyed after the dock.
    CDockTestHost host;
    SDockUnderTest d;
    EXPECT_EQ(d->deNoiseGroupBox()->title(), "Rauschverhalten");
    EXPECT_EQ(d->deNoiseGroupBox()->width(), 254);
    // Analyse and Darstellung closed, Automatik and Entrauschungs-Farbraum open.
    EXPECT_EQ(d->deNoiseAnalyticPlusButton()->text(), "+");
    EXPECT_FALSE(Shown(d->sourceNoiseLabel()));
    EXPECT_EQ(d->deNoiseAutomaticPlusButton()->text(), "-");
    EXPECT_TRUE(Shown(d->deNoisePrimeButton(0)));
    EXPECT_TRUE(Shown(d->deNoiseColorSpaceButton(0)));
    EXPECT_FALSE(Shown(d->deNoiseChannelButton(0)));
    EXPECT_TRUE(d->deNoisePrimeButton(0)->isChecked());
    // Level 0 stands for factor 1.0 and level 1 for 1.75, as the next test shows.
    EXPECT_FLOAT_EQ(d->deNoisePrimeFactor(), 1.0f);
    EXPECT_TRUE(d->deNoiseAutoLevelButton(2)->isChecked());
    EXPECT_FALSE(Shown(d->deNoiseAutoLevelButton(2))); // no preset choice yet
    EXPECT_FALSE(Shown(d->colorNoiseLabel()));
    EXPECT_TRUE(d->deNoiseColorSpaceButton(HDRPostProcessingDockWidget::eCSAuge)->isChecked());
    EXPECT_FALSE(d->isDeNoiseColorSpaceAuto());
    EXPECT_EQ(d->deNoiseChannelMode(), 0);
    EXPECT_EQ(d->sourceNoiseLabel()->text(), "---");
    EXPECT_EQ(d->resultNoiseLabel()->text(), "---");
    EXPECT_EQ(d->m_fSourceNoise, 0.0f);
    EXPECT_EQ(d->m_fDeNoiseBeforeIso, 0.0f);
    // Construction pushed the eye weights to the options window.
    ASSERT_FALSE(host.weights.empty());
    EXPECT_EQ(host.weights.back(), (std::array<float, 3>{0.3f, 0.5f, 0.2f}));
}

TEST(DenoisePanel, PrimeLevelKeepsItsActiveButton)
{
    CDockTestHost host;
    SDockUnderTest d;
    // A click on the checked level must neither uncheck it nor cost a recalculation, so the group
    // is never left without a choice.
    d->deNoisePrimeButton(0)->click(); // the active level
    EXPECT_TRUE(d->deNoisePrimeButton(0)->isChecked());
    EXPECT_EQ(d.recalculations, 0);
    d->deNoisePrimeButton(1)->click();
    EXPECT_TRUE(d->deNoisePrimeButton(1)->isChecked());
    EXPECT_FALSE(d->deNoisePrimeButton(0)->isChecked());
    EXPECT_FLOAT_EQ(d->deNoisePrimeFactor(), 1.75f);
    EXPECT_EQ(d.recalculations, 1);
    d->resetDeNoisePrime();
    EXPECT_FLOAT_EQ(d->deNoisePrimeFactor(), 1.0f);
}

TEST(DenoisePanel, ColourSpaceWeights)
{
    using D = HDRPostProcessingDockWidget;
    // One row per colour space button, with the red, green and blue weights it must push. The
    // three weights of a row add up to 1, for example 0.5 + 0.35 + 0.15 for orange.
    struct SCase
    {
        int button;
        std::array<float, 3> weights;
    };
    // The eye button comes last on purpose: it is checked at the start, and a click on the active
    // button triggers no recalculation, so as the first case it would break the running count.
    const SCase cases[] = {
        {D::eCSMittelwert, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
        {D::eCSWeiss, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
        {D::eCSRot, {0.7f, 0.15f, 0.15f}},
        {D::eCSOrange, {0.5f, 0.35f, 0.15f}},
        {D::eCSGelb, {0.45f, 0.45f, 0.1f}},
        {D::eCSGruen, {0.15f, 0.7f, 0.15f}},
        {D::eCSCyan, {0.1f, 0.45f, 0.45f}},
        {D::eCSBlau, {0.15f, 0.15f, 0.7f}},
        {D::eCSViolett, {0.45f, 0.1f, 0.45f}},
        {D::eCSAuge, {0.3f, 0.5f, 0.2f}},
    };
    CDockTestHost host;
    SDockUnderTest d;
    int expectedRecalculations = 0;
    for (const SCase& c : cases)
    {
        // Emptied for each case, so that a size of 1 below proves exactly one push per click.
        host.weights.clear();
        host.fusions.clear();
        d->deNoiseColorSpaceButton(c.button)->click();
        ++expectedRecalculations;
        ASSERT_EQ(host.weights.size(), 1u) << c.button;
        EXPECT_EQ(host.weights[0], c.weights) << c.button;
        EXPECT_EQ(host.fusions, std::vector<bool>{false}) << c.button;
        EXPECT_EQ(d.recalculations, expectedRecalculations) << c.button;
        for (int other = 0; other < D::eCSCount; ++other)
            EXPECT_EQ(d->deNoiseColorSpaceButton(other)->isChecked(), other == c.button);
        // The average and the white button push the same weights, yet only the average counts as
        // automatic. The answer therefore has to come from the chosen button and cannot be derived
        // from the weights.
        EXPECT_EQ(d->isDeNoiseColorSpaceAuto(), c.button == D::eCSMittelwert);
    }
    // The active button again: weights pushed again, no fusion, no recalculation.
    host.weights.clear();
    host.fusions.clear();
    d->deNoiseColorSpaceButton(D::eCSAuge)->click();
    EXPECT_TRUE(d->deNoiseColorSpaceButton(D::eCSAuge)->isChecked());
    EXPECT_EQ(host.weights.size(), 1u);
    EXPECT_TRUE(host.fusions.empty());
    EXPECT_EQ(d.recalculations, expectedRecalculations);
}

TEST(DenoisePanel, WithoutAnOptionsWindowTheWeightsReachTheEngine)
{
    // With no host set, the weights have to go straight into the engine's global setting.
    SetPostProcessingDockHost(nullptr);
    float saved[3];
    // Read before the dock is built, so that nothing the dock pushes can end up in the saved copy.
    MP_UI_GetLuminanceWeights(&saved[0], &saved[1], &saved[2]);
    SDockUnderTest d;
    d->deNoiseColorSpaceButton(HDRPostProcessingDockWidget::eCSRot)->click();
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, 0.7f, 1e-6f);
    EXPECT_NEAR(g, 0.15f, 1e-6f);
    EXPECT_TRUE(d->m_bAutoDenoisePending); // no options window: the search is on
    // The checks above are non-fatal, so this line is reached even when one of them fails and
    // later tests find the old weights.
    MP_UI_SetLuminanceWeights(saved[0], saved[1], saved[2]);
}

TEST(DenoisePanel, ChannelDisplay)
{
    CDockTestHost host;
    SDockUnderTest d;
    // The section starts closed, and the slider checked below can only be seen while it is open.
    d->deNoiseShowPlusButton()->click();
    EXPECT_TRUE(Shown(d->deNoiseChannelButton(0)));
    // The recalculations column is a running total over the cases, not the count for one click.
    struct SCase
    {
        int click;
        int mode;
        int recalculations;
        bool slider;
    };
    // The cases build on each other. Clicking 6 sets mode 6 and shows the slider (total 3),
    // clicking 6 again returns to mode 0 and hides it (total 4). Reordering the rows changes both
    // the expected modes and the totals.
    const SCase cases[] = {
        {0, 0, 0, false}, // the active RGB button: nothing
        {1, 1, 1, false}, {5, 5, 2, false},
        {6, 6, 3, true},  {6, 0, 4, false}, // the active difference button: back to RGB
        {3, 3, 5, false}, {3, 0, 6, false},
    };
    for (const SCase& c : cases)
    {
        d->deNoiseChannelButton(c.click)->click();
        EXPECT_EQ(d->deNoiseChannelMode(), c.mode) << c.click;
        EXPECT_EQ(d.recalculations, c.recalculations) << c.click;
        EXPECT_EQ(Shown(d->deNoiseChannelDifferenceSlider()), c.slider) << c.click;
        // Preset choices only with the RGB display.
        EXPECT_EQ(d->deNoiseAutoButton()->isEnabled(), c.mode == 0) << c.click;
    }
    // The last case ended in mode 0, so this click switches the difference display on rather than
    // off.
    d->deNoiseChannelButton(6)->click();
    EXPECT_FLOAT_EQ(d->differenceRelative(), 0.0f); // 100 %
    // The slider counts in percent with 100 as the neutral position: (150 - 100) / 100 = 0.5.
    d->deNoiseChannelDifferenceSlider()->setSteppedValue(150);
    EXPECT_FLOAT_EQ(d->differenceRelative(), 0.5f);
    d->deNoiseShowPlusButton()->click(); // closing the section hides the slider
    EXPECT_FALSE(Shown(d->deNoiseChannelDifferenceSlider()));
}

TEST(DenoisePanel, NoiseAreasDisableTheChoicesAndReturnToRgb)
{
    CDockTestHost host;
    SDockUnderTest d;
    // The channel section is still closed here. QAbstractButton::click() works on a hidden button,
    // it only ignores a disabled one.
    d->deNoiseChannelButton(2)->click();
    ASSERT_EQ(d->deNoiseChannelMode(), 2);
    // Taken after the channel click, whose own recalculation must not be counted below.
    const int before = d.recalculations;
    d->deNoiseShowButton()->click();
    EXPECT_EQ(MP_UI_GetShowDeNoiseRectangles(), 1);
    EXPECT_EQ(d->deNoiseChannelMode(), 0);
    EXPECT_FALSE(d->deNoiseAutoButton()->isEnabled());
    EXPECT_FALSE(d->deNoiseOriginalButton()->isEnabled());
    EXPECT_FALSE(d->deNoiseAutoLevelButton(0)->isEnabled());
    EXPECT_TRUE(Shown(d->colorNoiseLabel()));
    // Showing the areas and falling back to RGB are two changes but must lead to a single
    // recalculation.
    EXPECT_EQ(d.recalculations, before + 1);

    // With Automatik closed the colour-noise row and the level buttons stay hidden.
    d->deNoiseAutomaticPlusButton()->click();
    EXPECT_FALSE(Shown(d->colorNoiseLabel()));
    EXPECT_FALSE(Shown(d->deNoiseAutoLevelButton(2)));
    d->deNoiseAutomaticPlusButton()->click();
    EXPECT_TRUE(Shown(d->colorNoiseLabel()));

    d->deNoiseShowButton()->click();
    EXPECT_EQ(MP_UI_GetShowDeNoiseRectangles(), 0);
    EXPECT_TRUE(d->deNoiseAutoButton()->isEnabled());
    EXPECT_FALSE(Shown(d->colorNoiseLabel()));
    // The areas are off already; the reset has to leave them off and must not work as a toggle.
    d->resetDeNoiseAnalysis();
    EXPECT_EQ(MP_UI_GetShowDeNoiseRectangles(), 0);
}

TEST(DenoisePanel, CustomChoiceShowsThePercentCategory)
{
    CDockTestHost host;
    SDockUnderTest d;
    d->deNoiseOriginalButton()->click();
    EXPECT_TRUE(d->deNoiseOriginalButton()->isChecked());
    // The whole list is compared, so this also proves that the first click triggered one filter
    // click and no more.
    EXPECT_EQ(host.filterClicks, std::vector<int>{2});
    EXPECT_EQ(host.firstVisibleSelections, 0);
    d->deNoiseOriginalButton()->click();
    EXPECT_TRUE(d->deNoiseOriginalButton()->isChecked());
    // The second click takes the other path: the category is already visible, so its first visible
    // entry is selected. Both clicks scroll, hence the total of 2.
    EXPECT_EQ(host.firstVisibleSelections, 1); // the category was shown already
    EXPECT_EQ(host.scrolls, 2);
    EXPECT_FALSE(Shown(d->deNoiseAutoLevelButton(2)));
}

// ---- ISO equivalents ----------------------------------------------------------------------

TEST(NoiseIso, StepTable)
{
    struct SCase
    {
        float noise;
        int step;
        const char* icon;
    };
    // The noise value is multiplied by 100 and compared with the bounds: 0.01 gives 1.0 and stays
    // at ISO 100, 0.0102 gives 1.02, which is past the bound 1.01, and moves to ISO 125. Negative
    // values fall to the lowest row, and values beyond the table stay on the highest.
    const SCase cases[] = {
        {0.0f, 10, "iso000010"},         {0.0005f, 20, "iso000020"},     {0.01f, 100, "iso000100"},
        {0.0102f, 125, "iso000125"},     {0.05f, 640, "iso000640"},      {1.0f, 819200, "iso819200"},
        {1.01f, 1000000, "iso1million"}, {1.6f, 5000000, "iso5million"}, {2.0f, 5000000, "iso5million"},
        {-0.5f, 10, "iso000010"},
    };
    for (const SCase& c : cases)
    {
        const int row = NoiseIsoRow(c.noise);
        EXPECT_EQ(NoiseIsoStep(row), c.step) << c.noise;
        EXPECT_EQ(NoiseIsoIcon(row).name(), c.icon) << c.noise;
    }
    // A value exactly on a bound belongs to the higher step: n x 100 = 1.01 is ISO 125.
    float onBound = 0.0101f;
    // The product 0.0101f * 100.0f may round to a neighbour of 1.01f. The loop walks to adjacent
    // floats, up or down as needed and at most eight times, until the product hits the bound
    // exactly. The assertion after it stops the test if no such float was found.
    for (int i = 0; i < 8 && onBound * 100.0f != 1.01f; ++i)
        onBound = std::nextafter(onBound, onBound * 100.0f < 1.01f ? 1.0f : 0.0f);
    ASSERT_EQ(onBound * 100.0f, 1.01f);
    EXPECT_EQ(NoiseIsoStep(NoiseIsoRow(onBound)), 125);
    EXPECT_EQ(NoiseIsoStep(0), 10);
    EXPECT_EQ(NoiseIsoStep(50), 5000000);
    // Distance decides, not the next bound: 3000 is 200 away from 3200 but 500 from 2500, while
    // 2700 is 200 away from 2500. Values outside the table end on row 0 or row 50.
    EXPECT_EQ(NearestNoiseIsoRow(3000.0f), 21); // 3200
    EXPECT_EQ(NearestNoiseIsoRow(2700.0f), 20); // 2500
    EXPECT_EQ(NearestNoiseIsoRow(1.0f), 0);
    EXPECT_EQ(NearestNoiseIsoRow(9.0e6f), 50);
}

namespace
{
// An ISO badge as its theme file holds it, drawn at the 20 x 20 of the panel's labels.
QImage badgePicture(int row)
{
    QImageReader reader(QStringLiteral(":/icons/silk/scalable/%1.svg").arg(NoiseIsoIcon(row).name()));
    // The size has to be set before read(), so that the SVG is rendered at 20 x 20.
    reader.setScaledSize(QSize(20, 20));
    // QImage's comparison fails when the formats differ, so the expected and the shown picture are
    // both converted to the same one.
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Reads back what a label displays, in the format badgePicture uses, so that the two can be
// compared directly.
QImage shownPicture(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

TEST(DenoisePanel, IconButtonsOfThePanelAndTheGrainSectionShowTheirPictures)
{
    CDockTestHost host;
    SDockUnderTest d;
    using Dock = HDRPostProcessingDockWidget;
    // Collects the buttons of an indexed accessor into one group, in index order.
    const auto row = [](int count, auto button)
    {
        std::vector<QPushButton*> buttons;
        for (int i = 0; i < count; ++i)
            buttons.push_back(button(i));
        return buttons;
    };
    // Buttons without a text must show a picture; within a group each picture is its own.
    const std::vector<std::vector<QPushButton*>> groups = {
        {d->deNoiseShowButton(), d->deNoiseAutoButton(), d->deNoiseSharpenAutoButton(),
         d->deNoiseOriginalButton()},
        row(Dock::AUTO_LEVEL_COUNT, [&](int i) { return d->deNoiseAutoLevelButton(i); }),
        row(Dock::eCSCount, [&](int i) { return d->deNoiseColorSpaceButton(i); }),
        row(Dock::CHANNEL_MODE_COUNT, [&](int i) { return d->deNoiseChannelButton(i); }),
        row(Dock::GRAIN_FORM_COUNT, [&](int i) { return d->grainFormButton(i); }),
        row(Dock::GRAIN_ZONE_COUNT, [&](int i) { return d->grainZoneButton(i); }),
        {d->grainAnalogButton(), d->grainFraktalButton(), d->grainAnalogRandomButton(),
         d->grainAnalogResetButton()},
    };
    for (const std::vector<QPushButton*>& group : groups)
    {
        // Started anew for each group: pictures may repeat between groups, only not within one.
        QList<QImage> pictures;
        for (QPushButton* button : group)
        {
            // These buttons have no text, so the tooltip is what identifies one in a failure
            // message.
            SCOPED_TRACE(button->toolTip().toStdString());
            ASSERT_FALSE(button->icon().isNull());
            const QImage picture = button->icon().pixmap(QSize(16, 16)).toImage();
            // An icon may deliver a pixmap of another size than requested, and the loops below
            // read a fixed 16 x 16 pixels.
            ASSERT_EQ(picture.size(), QSize(16, 16));
            // Counts the pixels that are more than half opaque. At least 41 of the 256 are needed,
            // about 16 percent, which an empty or failed picture does not reach.
            int opaque = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    opaque += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
            EXPECT_GT(opaque, 40) << "a blank or nearly blank button";
            EXPECT_FALSE(pictures.contains(picture)) << "the same picture as another button of its group";
            pictures.append(picture);
        }
    }
}

TEST(NoiseIso, LabelsShowTheBadgeOfTheStepShotIsoAndBatchMode)
{
    CDockTestHost host;
    SDockUnderTest d;
    const QImage iso10 = badgePicture(0);
    const QImage iso100 = badgePicture(6);
    const QImage iso640 = badgePicture(14);
    ASSERT_FALSE(iso100.isNull());
    ASSERT_EQ(iso100.size(), QSize(20, 20));
    // If two badges were equal, for instance because neither could be read, the comparisons below
    // would prove nothing.
    ASSERT_NE(iso100, iso10);
    ASSERT_NE(iso100, iso640);
    EXPECT_TRUE(d->sourceIsoIconLabel()->pixmap().isNull());

    d->showNoiseIsoIcon(true, 0.01f);
    EXPECT_EQ(shownPicture(d->sourceIsoIconLabel()), iso100);
    EXPECT_EQ(d->m_fDeNoiseBeforeIso, 100.0f);
    EXPECT_TRUE(d->resultIsoIconLabel()->pixmap().isNull()); // only the source side changed
    d->showNoiseIsoIcon(false, 0.0f);
    EXPECT_EQ(shownPicture(d->resultIsoIconLabel()), iso10);
    EXPECT_EQ(shownPicture(d->sourceIsoIconLabel()), iso100);
    EXPECT_EQ(d->m_fDeNoiseBeforeIso, 100.0f); // the result side stores nothing
    d->clearNoiseIsoIcon(false);
    EXPECT_TRUE(d->resultIsoIconLabel()->pixmap().isNull());

    // In batch mode no picture changes, but the source step is still kept.
    MP_UI_SetBatchMode(1);
    d->showNoiseIsoIcon(true, 0.05f);
    d->clearNoiseIsoIcon(true);
    // Batch mode is a global engine setting. It is switched off before the checks so that it
    // cannot leak into the rest of the test.
    MP_UI_SetBatchMode(0);
    EXPECT_EQ(shownPicture(d->sourceIsoIconLabel()), iso100);
    EXPECT_EQ(d->m_fDeNoiseBeforeIso, 640.0f);
    // The same call as in batch mode now changes the picture, so it was the mode alone that held
    // it back.
    d->showNoiseIsoIcon(true, 0.05f);
    EXPECT_EQ(shownPicture(d->sourceIsoIconLabel()), iso640);

    d->setShotIsoText(-1);
    EXPECT_EQ(d->shotIsoLabel()->text(), "unbekannt  ");
    // Values too large to be shown as a number get a fixed text. Each of the three texts ends in
    // two spaces, which the comparison includes.
    d->setShotIsoText(65535);
    EXPECT_EQ(d->shotIsoLabel()->text(), "ISO > 60000  ");
    d->setShotIsoText(800);
    EXPECT_EQ(d->shotIsoLabel()->text(), "ISO 800  ");
}

TEST(NoiseIso, ResultNoiseFromThePipelineSide)
{
    CDockTestHost host;
    SDockUnderTest d;
    // The label does not show the raw value times 100, which would be 5 percent; 0.05 reads as
    // 3.33 percent.
    d->showResultNoise(0.05f);
    EXPECT_EQ(d->m_fResultNoise, 0.05f);
    EXPECT_EQ(d->resultNoiseLabel()->text(), " 3.33%");
    EXPECT_EQ(shownPicture(d->resultIsoIconLabel()), badgePicture(14)); // ISO 640
    d->clearResultNoise();
    EXPECT_EQ(d->resultNoiseLabel()->text(), "---");
    EXPECT_EQ(d->m_fResultNoise, 0.05f); // a preview run measures nothing
    EXPECT_TRUE(d->resultIsoIconLabel()->pixmap().isNull());
}

namespace
{
// Writes a 16-bit RGB TIFF with a horizontal ramp, from 20000 at the left edge to just under 40000
// at the right, and adds separate Gaussian noise to each channel. With 500 pixels of width the
// base at x = 250 is 30000. The fixed seed keeps the picture the same from run to run.
QString writeNoisyTiff(const QString& path, int width, int height, double sigma, unsigned seed)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    for (int y = 0; y < height; ++y)
    {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < width; ++x)
        {
            const double base = 20000.0 + 20000.0 * x / width;
            // Clamped before the cast, because converting a double outside the range of WORD is
            // undefined.
            line[x].red = WORD(std::clamp(base + noise(random), 0.0, 65535.0));
            line[x].green = WORD(std::clamp(base + noise(random), 0.0, 65535.0));
            line[x].blue = WORD(std::clamp(base + noise(random), 0.0, 65535.0));
        }
    }
    FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return path;
}
} // namespace

// Returns false unless exactly one exposure was loaded. The temporary folder is deleted on return,
// so the series has to hold its pixels by then. The function has external linkage, so the name and
// parameters must stay unique in the test program.
bool LoadNoisySeries(CExposureSeries& series, double sigma, unsigned seed)
{
    QTemporaryDir dir;
    VecSExp list(1);
    list[0].path = writeNoisyTiff(dir.filePath("noisy.tif"), 500, 500, sigma, seed);
    series.LoadImages(list);
    if (series.GetExposureCount() != 1) return false;
    // Comes after the count check because the source value needs a loaded exposure.
    series.SetDenoiseSourceValue();
    return true;
}

TEST(DenoisePanel, ShowsTheMeasuredNoiseOfALoadedImage)
{
    CDockTestHost host;
    CModelDockHost model;
    SDockUnderTest d;
    d->deNoiseAnalyticPlusButton()->click();
    CExposureSeries series;
    // A sigma of 1800 is about 2.7 percent of the 16-bit range, so the measured value should lie
    // clearly above the lower limit checked below.
    ASSERT_TRUE(LoadNoisySeries(series, 1800.0, 3));

    EXPECT_EQ(d->sourceNoiseCaption()->text(), "Quellbild-Rauschen:");
    EXPECT_TRUE(Shown(d->sourceNoiseLabel()));
    const CExposure* master = series.GetMaster();
    ASSERT_NE(master, nullptr);
    // Measured again in the rectangles the series picked on its master.
    ASSERT_FALSE(series.m_NoiseRects.empty());
    // Measured with a copy, so the rectangles kept by the series stay as they were.
    MP_NoiseRects rects = series.m_NoiseRects;
    const float measured =
        MP_EstimateDeNoiseAll(master->m_iWidth, master->m_iHeight, master->m_pFullBuffer, 1, rects);
    EXPECT_GT(measured, 0.005f);
    EXPECT_FLOAT_EQ(d->m_fSourceNoise, measured);
    EXPECT_EQ(d->sourceNoiseLabel()->text(), FormatSourceNoise(measured));
    // No pipeline run has measured a result yet, so the result label shows the source noise.
    EXPECT_EQ(d->resultNoiseLabel()->text(), FormatSourceNoise(measured));
    EXPECT_EQ(d->m_fDeNoiseBeforeIso, float(NoiseIsoStep(NoiseIsoRow(measured))));
    EXPECT_EQ(shownPicture(d->sourceIsoIconLabel()), badgePicture(NoiseIsoRow(measured)));
    EXPECT_EQ(d->shotIsoLabel()->text(), "unbekannt  "); // the TIFF carries no ISO value
}

TEST(DenoisePanel, ColourNoiseIsMeasuredWhenItsRowIsShown)
{
    CDockTestHost host;
    SDockUnderTest d;
    int measured = 0;
    // Counts its calls, because the test is about when the dock measures and not only about the
    // text it shows.
    auto measure = [&measured]
    {
        ++measured;
        return QStringLiteral(" 42.0%");
    };
    // Hidden row: nothing is measured until the noise areas show it, then once.
    d->setColorNoiseMeasure(measure);
    EXPECT_EQ(measured, 0);
    d->deNoiseShowButton()->click();
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(d->colorNoiseLabel()->text(), " 42.0%");
    // Closing and opening the section shows the row again, but the value already measured is kept.
    d->deNoiseAutomaticPlusButton()->click();
    d->deNoiseAutomaticPlusButton()->click();
    EXPECT_EQ(measured, 1);
    // A photograph opened while the row is shown is measured at once; an empty answer
    // (nothing measurable) keeps the label.
    d->setColorNoiseMeasure([&measured] { return ++measured, QString(); });
    EXPECT_EQ(measured, 2);
    EXPECT_EQ(d->colorNoiseLabel()->text(), " 42.0%");
    // Switches the noise areas off again, since that flag lives in the engine and would reach the
    // next test.
    d->deNoiseShowButton()->click();
}
