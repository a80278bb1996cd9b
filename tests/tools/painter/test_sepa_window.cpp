// The painter window run modally through its controls: choosing and activating a mask,
// painting a stroke with the mouse, the intensity, closing; the whole-image preview on its
// worker while the window takes input; a pop-up in the centre that Escape closes first; an
// opening that fails; and a screenshot of the whole window.

#include "ModalWatchdog.h"
#include "SePaTesting.h"
#include "WorkerGate.h"
#include "engine/MP_State.h"
#include "engine/operators/painter/MP_PainterCompositor.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/ThemeIcons.h"
#include "tools/painter/SePaImage.h"
#include "tools/painter/SePaMaskControls.h"
#include "tools/painter/SePaPaintControls.h"
#include "tools/painter/SePaSections.h"
#include "tools/painter/SePaWindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
// Runs the window modally; act runs once it shows and must close it.
bool sepaRunWindow(CSelectivePainter& window, int typeBits, const std::function<void()>& act)
{
    test_support::CModalWatchdog watchdog(60);
    // Show blocks in its modal loop until the window closes, so act is queued to run once the
    // window reports itself visible.
    test_support::WhenReady([&window] { return window.isVisible(); }, act);
    // act must close the window itself, because the check that follows expects the watchdog not to
    // have fired.
    const bool result = window.Show(typeBits);
    EXPECT_FALSE(watchdog.Fired());
    return result;
}

// A press, a drag along a row (at that part of the image's height, the middle by default)
// from 20 % to 60 % of its width, a release.
void sepaDragStroke(CSePa_Image* view, double row = 0.5)
{
    const QRect r = view->GetImageRect();
    const auto at = [&](double x)
    { return QPoint(r.left() + int(x * r.width()), r.top() + int(row * r.height())); };
    QTest::mouseMove(view, at(0.2));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at(0.2));
    for (int i = 1; i <= 20; ++i)
        QTest::mouseMove(view, at(0.2 + i * 0.02));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at(0.6));
}

const std::uint16_t* sepaPixel(const std::vector<std::uint16_t>& image, int w, int x, int y)
{
    // Pixels are three 16-bit channels in row-major order; the size_t cast makes the index product
    // use size_t arithmetic rather than int.
    return &image[(size_t(y) * w + x) * 3];
}
} // namespace

TEST(SePaWindow, SizeIsNinetyPercentOfTheScreen)
{
    struct SCase
    {
        QSize screen, window;
    };
    // Each side is 90 % less one pixel: 1920 * 0.9 = 1728 gives 1727, and 600 * 0.9 = 540 gives
    // 539.
    const SCase cases[] = {
        {{1920, 1080}, {1727, 971}}, {{1600, 1000}, {1439, 899}}, {{800, 600}, {719, 539}}};
    for (const SCase& c : cases)
        EXPECT_EQ(CSelectivePainter::WindowSizeFor(c.screen), c.window) << c.screen.width();
    // The narrow branch of the tool strip's spacing below 1500 pixels.
    EXPECT_EQ(CSePa_PaintControls::RowSpacing(CSelectivePainter::WindowSizeFor({1600, 1000}).width()), 10);
    // The 1600-pixel screen gives a window 1439 wide, below 1500, so it gets the narrow spacing
    // 10; 1727 gets 30.
    EXPECT_EQ(CSePa_PaintControls::RowSpacing(CSelectivePainter::WindowSizeFor({1920, 1080}).width()), 30);
}

TEST(SePaWindow, PaintsAStrokeThroughItsControls)
{
    // The 300 x 200 picture matches the 300 * 200 * 3 samples that copyResult and sepaPixel
    // assume.
    SSePaTestHost host(300, 200);
    CSePa_PainterData data;
    CSelectivePainter window(&data, &host);
    const CSePa_MaskDescription expose(0, 1);
    bool ran = false;
    const bool shown = sepaRunWindow(
        window, SEPA_ALL_TYPES,
        [&]
        {
            ran = true;
            CSePa_MaskControls* masks = window.MaskControls();
            // The standard list in display order; choose "expose" and switch it on.
            GUI::CComboBox* list = masks->SubTypeSelector();
            // The entry for the expose mask is found by its item data 1, which is also the second
            // half of the description (0, 1).
            ASSERT_EQ(list->count(), 11);
            list->setCurrentIndex(list->findData(1));
            ASSERT_EQ(data.Masks().GetSelection(), expose);
            masks->ActivateButton()->click();
            ASSERT_TRUE(data.Masks().GetMask(expose).m_pParam->bActive);

            window.PaintControls()->PaintModeButton(0)->click();
            // Paint-mode button 0 puts the painter in mode 1.
            ASSERT_EQ(data.Painter().GetMode(), 1);
            CSePa_Image* view = window.View();
            // The drag is placed by fractions of this rectangle, so an empty one would put the
            // stroke nowhere.
            ASSERT_FALSE(view->GetImageRect().isEmpty());
            sepaDragStroke(view);
            EXPECT_TRUE(data.Masks().GetMask(expose).m_pParam->bOccupied);
            EXPECT_FALSE(view->GetImage().isNull());

            // The preview changes under the stroke only; a lower intensity changes it less.
            Helper::CRGB48Buffer& result = data.Painter().GetResult();
            ASSERT_TRUE(result.IsValid());
            const auto copyResult = [&result]
            { return std::vector<std::uint16_t>(result.GetData(), result.GetData() + 300 * 200 * 3); };
            // The change at a pixel is the sum of absolute per-channel differences between the
            // preview and the host's original picture.
            const auto change = [&host](const std::vector<std::uint16_t>& image, int x, int y)
            {
                int sum = 0;
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(int(sepaPixel(image, 300, x, y)[c]) -
                                    int(sepaPixel(host.image, 300, x, y)[c]));
                return sum;
            };
            const std::vector<std::uint16_t> full = copyResult();
            // The drag runs along row 100 from about x 60 to 180, so (5, 5) and (290, 190) lie
            // outside it and (120, 100) lies on it.
            EXPECT_EQ(change(full, 5, 5), 0);
            EXPECT_EQ(change(full, 290, 190), 0);
            EXPECT_GT(change(full, 120, 100), 3000);
            // A slider value of 30 becomes a relative intensity of 0.3, and the preview is
            // recomputed without another stroke, so a fresh copy shows the weaker effect.
            masks->IntensitySlider()->SetValue(30, false);
            EXPECT_NEAR(data.Masks().GetMask(expose).m_pParam->fIntensityRel, 0.3f, 1e-6f);
            const std::vector<std::uint16_t> weaker = copyResult();
            EXPECT_LT(change(weaker, 120, 100), change(full, 120, 100));
            EXPECT_GT(change(weaker, 120, 100), 0);

            // The close button ends the modal run that sepaRunWindow started.
            window.PageControls()->CloseButton()->click();
        });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shown);
    // Closed: the editing buffers are gone, the block is ready for the pipeline.
    EXPECT_FALSE(data.Painter().GetResult().IsValid());
    const SSePa_PaintData* block = window.GetParamBlock();
    ASSERT_NE(block, nullptr);
    // The block keeps the mask width, 300, and the expose slot's state: slot 1 active with the
    // intensity of 0.3 set before closing.
    EXPECT_EQ(block->iMaskWidth, 300);
    EXPECT_EQ(block->bStdActive[1], 1);
    EXPECT_NEAR(block->fStdIntensity[1], 0.3f, 1e-6f);

    // Clearing the window resets the overlay display and drops every mask.
    window.MaskDisplayControls()->ColorButton(6)->click();
    window.Clear();
    EXPECT_EQ(window.MaskDisplayControls()->GetMaskColor(), QColor(224, 224, 32));
    EXPECT_FALSE(data.Masks().IsCreated());
}

namespace
{
// The worker's compositor call held at the gate; a held call also goes on once its
// window has been closed.
test_support::CWorkerGate g_sepaGate;
std::atomic<bool> g_sepaWindowClosed{false};

int sepaGatedCalc(const SSePa_PaintData* data, int typeBits)
{
    g_sepaGate.Pass([] { return g_sepaWindowClosed.load(); });
    return MP_UI_CalcSPEffects(data, typeBits);
}

// Every whole-image preview on the worker, through the gate, for the test's lifetime.
struct SSePaBackground
{
    SSePaBackground()
    {
        g_sepaGate.Set(true);
        g_sepaWindowClosed = false;
        CSePa_Painter::SetBackgroundPixels(0);
        CSePa_Painter::SetBackgroundCalcFunction(&sepaGatedCalc);
    }
    ~SSePaBackground()
    {
        g_sepaGate.Set(true);
        CSePa_Painter::SetBackgroundPixels(1000000);
        CSePa_Painter::SetBackgroundCalcFunction(nullptr);
    }
};

// Opens the gate when it goes, so that a test ended by a failed assertion does not leave the
// painter's end waiting for a held worker: declare it after the painter.
struct SSePaGateOpener
{
    ~SSePaGateOpener() { g_sepaGate.Set(true); }
};

// The whole-image preview the compositor gives at once for the masks as they are now.
std::vector<std::uint16_t> sepaPreviewNow(CSePa_PainterData& data)
{
    data.Painter().PrepareData(true);
    SSePa_PaintData block = *data.Painter().GetParamBlock();
    std::vector<std::uint16_t> preview(size_t(block.iWidth) * block.iHeight * 3);
    block.pOutput = preview.data();
    EXPECT_EQ(MP_UI_CalcSPEffects(&block, SEPA_ALL_TYPES), 0);
    return preview;
}
} // namespace

TEST(SePaWindow, InputIsHandledWhileThePreviewIsCalculatedAndOnlyTheLatestMasksAreShown)
{
    SSePaBackground background;
    SSePaTestHost host(300, 200);
    CSePa_PainterData data;
    CSelectivePainter window(&data, &host);
    const SSePaGateOpener opener;
    QObject::connect(&window, &QDialog::finished, [] { g_sepaWindowClosed = true; });
    const CSePa_MaskDescription expose(0, 1);
    const size_t samples = size_t(300) * 200 * 3;
    bool ran = false;
    sepaRunWindow(
        window, SEPA_ALL_TYPES,
        [&]
        {
            ran = true;
            CSePa_MaskControls* masks = window.MaskControls();
            masks->SubTypeSelector()->setCurrentIndex(masks->SubTypeSelector()->findData(1));
            masks->ActivateButton()->click();
            window.PaintControls()->PaintModeButton(0)->click();
            sepaDragStroke(window.View());
            ASSERT_TRUE(test_support::WaitUntil([&] { return !data.Painter().IsCalculating(); }));
            QApplication::processEvents();
            Helper::CRGB48Buffer& result = data.Painter().GetResult();
            ASSERT_TRUE(result.IsValid());
            const std::vector<std::uint16_t> shown(result.GetData(), result.GetData() + samples);
            EXPECT_EQ(shown, sepaPreviewNow(data)) << "the worker's preview is the synchronous one";
            EXPECT_NE(shown, host.image) << "the stroke shows";

            // A lower intensity: its preview is held at the gate.
            g_sepaGate.Set(false);
            masks->IntensitySlider()->SetValue(40, false);
            ASSERT_TRUE(test_support::WaitUntil([] { return g_sepaGate.Reached() == 1; }));
            ASSERT_TRUE(data.Painter().IsCalculating());

            // Escape ends the brush at once; a stroke painted anew goes into the mask.
            window.activateWindow();
            QTest::keyClick(&window, Qt::Key_Escape);
            EXPECT_EQ(data.Painter().GetMode(), 0);
            EXPECT_TRUE(window.isVisible());
            window.PaintControls()->PaintModeButton(0)->click();
            ASSERT_EQ(data.Painter().GetMode(), 1);
            const std::vector<std::uint16_t> unpainted = sepaSamples(data.Masks().GetMask(expose));
            sepaDragStroke(window.View(), 0.25);
            EXPECT_NE(sepaSamples(data.Masks().GetMask(expose)), unpainted) << "the stroke is not lost";
            EXPECT_TRUE(data.Painter().IsCalculating());
            EXPECT_EQ(g_sepaGate.Reached(), 1) << "one calculation at a time";
            EXPECT_EQ(std::memcmp(result.GetData(), shown.data(), samples * 2), 0);

            // The held run ends: its masks are older, so it is not shown and the latest ones
            // are calculated next (held again: the gate counts anew).
            g_sepaGate.Set(false, 1);
            ASSERT_TRUE(test_support::WaitUntil([] { return g_sepaGate.Reached() == 1; }));
            EXPECT_TRUE(data.Painter().IsCalculating());
            EXPECT_EQ(std::memcmp(result.GetData(), shown.data(), samples * 2), 0);

            g_sepaGate.Set(true);
            ASSERT_TRUE(test_support::WaitUntil([&] { return !data.Painter().IsCalculating(); }));
            QApplication::processEvents();
            EXPECT_EQ(g_sepaGate.Reached(), 1);
            const std::vector<std::uint16_t> latest(result.GetData(), result.GetData() + samples);
            EXPECT_EQ(latest, sepaPreviewNow(data)) << "the latest masks' synchronous preview";
            EXPECT_NE(latest, shown);
            EXPECT_NE(std::memcmp(sepaPixel(latest, 300, 120, 50), sepaPixel(host.image, 300, 120, 50), 6), 0)
                << "the second stroke shows";

            // Closed while a run is held: the end of the window waits for it.
            g_sepaGate.Set(false);
            masks->IntensitySlider()->SetValue(70, false);
            ASSERT_TRUE(test_support::WaitUntil([] { return g_sepaGate.Reached() == 1; }));
            window.PageControls()->CloseButton()->click();
        });
    EXPECT_TRUE(ran);
    EXPECT_EQ(g_sepaGate.Released(), 1) << "the run was still held when the window closed";
    EXPECT_FALSE(data.Painter().IsCalculating());
    EXPECT_FALSE(data.Painter().GetResult().IsValid());
    const SSePa_PaintData* block = window.GetParamBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->fStdIntensity[1], 0.7f, 1e-6f) << "the pipeline's block has the latest intensity";
}

// The worker composes the masks and the composite picture as they were when it started,
// whatever happens to them meanwhile; a save while it runs waits for it and leaves the
// preview of the latest masks.
TEST(SePaPainterBackground, ComposesTheMasksAndPicturesAsTheyWereWhenItStarted)
{
    SSePaBackground background;
    SSePaTestHost host(64, 48);
    CSePa_PainterData data;
    const CSePa_MaskDescription expose(0, 1), blur(0, 7);
    const CSePa_MaskDescription composite = CSePa_MaskDescription::FromIndex(SEPA_TYPE_COMPOSITE, 0);
    sepaOpenPainter(data, host, expose);
    // The run the selection started ends first: held at the gate it would be taken for this one.
    data.Painter().WaitForCalculation();
    const SSePaGateOpener opener;
    for (const CSePa_MaskDescription& d : {expose, blur, composite})
    {
        sepaFillPattern(data.Masks().GetMask(d), 7);
        data.Masks().GetMask(d).m_pParam->bActive = true;
    }
    TSePa_ImageBuffer& picture = data.Images().GetImage(0);
    const size_t pictureSamples = size_t(64) * 48 * 3;
    std::fill(picture.Samples(), picture.Samples() + pictureSamples, std::uint16_t(50000));
    picture.m_pParam->bOccupied = true;
    Helper::CRGB48Buffer& result = data.Painter().GetResult();
    const auto shown = [&result]
    { return std::vector<std::uint16_t>(result.GetData(), result.GetData() + 64 * 48 * 3); };

    const std::vector<std::uint16_t> atStart = sepaPreviewNow(data);
    g_sepaGate.Set(false);
    EXPECT_EQ(data.Painter().CalcResult(SSePa_PaintArea()), 0);
    ASSERT_TRUE(data.Painter().IsCalculating());
    ASSERT_TRUE(test_support::WaitUntil([] { return g_sepaGate.Reached() == 1; }));
    sepaFillPattern(data.Masks().GetMask(expose), 13);
    std::fill(picture.Samples(), picture.Samples() + pictureSamples, std::uint16_t(9000));
    const std::vector<std::uint16_t> changed = sepaPreviewNow(data);
    ASSERT_NE(changed, atStart);
    g_sepaGate.Set(true);
    ASSERT_TRUE(test_support::WaitUntil([&] { return !data.Painter().IsCalculating(); }));
    QApplication::processEvents();
    EXPECT_EQ(shown(), atStart);

    // A run held, a newer request, then a save: it returns with the latest masks shown.
    g_sepaGate.Set(false);
    data.Painter().CalcResult(SSePa_PaintArea());
    ASSERT_TRUE(test_support::WaitUntil([] { return g_sepaGate.Reached() == 1; }));
    sepaFillPattern(data.Masks().GetMask(expose), 3);
    data.Painter().CalcResult(SSePa_PaintArea());
    const std::vector<std::uint16_t> latest = sepaPreviewNow(data);
    ASSERT_NE(latest, changed);
    g_sepaGate.Set(true);
    QTemporaryDir folder;
    data.SaveProject(folder.path());
    EXPECT_FALSE(data.Painter().IsCalculating());
    EXPECT_EQ(shown(), latest);
}

// The GUI thread copies for the worker only what changed since the worker's copies were
// taken: a mask changed between two requests is copied and composed as it was at the second
// request, the unchanged ones are not copied again; every way of changing a mask or a
// picture counts as a change.
TEST(SePaPainterBackground, CopiesOnlyTheMasksAndPicturesChangedSinceTheLastRun)
{
    SSePaBackground background;
    SSePaTestHost host(64, 48);
    CSePa_PainterData data;
    const CSePa_MaskDescription expose(0, 1);
    const CSePa_MaskDescription composite = CSePa_MaskDescription::FromIndex(SEPA_TYPE_COMPOSITE, 0);
    CSePa_MaskDescription other;
    for (int i = 0; i < SEPA_STANDARD_MASKS && !other.IsValid(); ++i)
        if (!(CSePa_MaskDescription::FromIndex(SEPA_TYPE_STANDARD, i) == expose))
            other = CSePa_MaskDescription::FromIndex(SEPA_TYPE_STANDARD, i);
    ASSERT_TRUE(other.IsValid() && composite.IsValid());
    sepaOpenPainter(data, host, expose);
    const SSePaGateOpener opener;
    for (const CSePa_MaskDescription& d : {expose, other, composite})
    {
        sepaFillPattern(data.Masks().GetMask(d), 7);
        data.Masks().GetMask(d).m_pParam->bActive = true;
    }
    TSePa_ImageBuffer& picture = data.Images().GetImage(0);
    const size_t maskBytes = size_t(64) * 48 * 2, pictureBytes = maskBytes * 3;
    for (size_t i = 0; i < pictureBytes / 2; ++i)
        picture.Samples()[i] = std::uint16_t(i * 97);
    picture.m_pParam->bOccupied = true;
    Helper::CRGB48Buffer& result = data.Painter().GetResult();
    const auto shown = [&result]
    { return std::vector<std::uint16_t>(result.GetData(), result.GetData() + 64 * 48 * 3); };
    // A whole-image request run to its end: the bytes it copied.
    const auto run = [&]
    {
        data.Painter().WaitForCalculation();
        EXPECT_EQ(data.Painter().CalcResult(SSePa_PaintArea()), 0);
        EXPECT_TRUE(data.Painter().IsCalculating());
        data.Painter().WaitForCalculation();
        return data.Painter().GetLastCopiedBytes();
    };

    EXPECT_EQ(run(), 3 * maskBytes + pictureBytes) << "the first run copies all it reads";
    EXPECT_EQ(shown(), sepaPreviewNow(data));
    // Reading the masks, drawing their overlays and picking a value copies nothing anew.
    data.Masks().UpdateOverlayAll();
    data.Masks().GetMask(expose).PickValue(QPoint(3, 4));
    EXPECT_EQ(run(), 0u);

    // A mask changed while a run is held is copied at the next request, alone, and the held
    // run composes it as it was when that run was asked for.
    sepaFillPattern(data.Masks().GetMask(other), 11);
    const std::vector<std::uint16_t> requested = sepaPreviewNow(data);
    g_sepaGate.Set(false);
    EXPECT_EQ(data.Painter().CalcResult(SSePa_PaintArea()), 0);
    EXPECT_EQ(data.Painter().GetLastCopiedBytes(), maskBytes);
    ASSERT_TRUE(test_support::WaitUntil([] { return g_sepaGate.Reached() == 1; }));
    sepaFillPattern(data.Masks().GetMask(other), 29);
    g_sepaGate.Set(true);
    ASSERT_TRUE(test_support::WaitUntil([&] { return !data.Painter().IsCalculating(); }));
    QApplication::processEvents();
    EXPECT_EQ(shown(), requested);
    EXPECT_EQ(run(), maskBytes);
    EXPECT_EQ(shown(), sepaPreviewNow(data)) << "the latest other mask";

    struct SWriter
    {
        const char* name;
        std::function<void()> change;
        size_t bytes;
    };
    const std::vector<SWriter> writers = {
        {"invert", [&] { data.Masks().InvertSelectedMask(); }, maskBytes},
        {"dilate", [&] { data.Masks().PerformOnSelectedMask(1, false); }, maskBytes},
        {"undo", [&] { data.Masks().UndoRedo(0); }, maskBytes},
        {"clear", [&] { data.Masks().ClearSelectedMask(); }, maskBytes},
        {"fill",
         [&]
         {
             data.Painter().SetActive(8, 13);
             data.Painter().BeginFillBlock();
             data.Painter().Fill(QPoint(10, 10));
             data.Painter().SetActive(0, 0);
         },
         maskBytes},
        {"mirror the masks", [&] { data.Masks().Mirror(0); }, 3 * maskBytes},
        {"flip the picture", [&] { data.Images().Flip(0); }, pictureBytes},
        {"checkerboard picture",
         [&]
         {
             sepaInstallCheckerboard();
             picture.SetCheckerboard();
         },
         pictureBytes},
        {"swap with another buffer",
         [&]
         {
             TSePa_MaskBuffer other;
             other.Create(QSize(64, 48), Helper::eCP_ON_CREATE);
             std::fill(other.Samples(), other.Samples() + maskBytes / 2, std::uint16_t(4321));
             data.Masks().GetMask(expose).SwapStorage(other);
         },
         maskBytes},
    };
    data.Masks().PrepareUndoStep(true);
    sepaFillPattern(data.Masks().GetMask(expose), 5);
    EXPECT_EQ(run(), maskBytes);
    for (const SWriter& writer : writers)
    {
        SCOPED_TRACE(writer.name);
        const std::vector<std::uint16_t> before = sepaPreviewNow(data);
        writer.change();
        const std::vector<std::uint16_t> after = sepaPreviewNow(data);
        EXPECT_NE(after, before) << "the change shows in the preview";
        EXPECT_EQ(run(), writer.bytes);
        EXPECT_EQ(shown(), after);
    }
}

// Over a mid-grey picture the entry named "brighten" makes a stroke lighter and the one
// named "darken" makes it darker; the entry chosen stays chosen when the window opens again.
TEST(SePaWindow, BrightenAndDarkenMoveTheBrightnessAsTheirNamesSay)
{
    SSePaTestHost host(300, 200);
    // Every channel starts at 32768, so a move of more than 2000 in either direction can be
    // checked against one number.
    std::fill(host.image.begin(), host.image.end(), std::uint16_t(32768));
    MP_InitLookupTables(); // the exposure curves, as the engine's start builds them
    CSePa_PainterData data;
    CSelectivePainter window(&data, &host);
    struct SCase
    {
        const char* key;
        int sign; // +1 lighter, -1 darker
    };
    const SCase cases[] = {{"mask_standard_expose_pos", +1}, {"mask_standard_expose_neg", -1}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.key);
        // Entries are found by their translated text in the CSePa_MaskControls context, not by
        // their position in the list.
        const QString name = QCoreApplication::translate("CSePa_MaskControls", c.key);
        int chosen = -1;
        std::vector<std::uint16_t> painted;
        EXPECT_TRUE(sepaRunWindow(window, SEPA_ALL_TYPES,
                                  [&]
                                  {
                                      CSePa_MaskControls* masks = window.MaskControls();
                                      GUI::CComboBox* list = masks->SubTypeSelector();
                                      const int row = list->findText(name);
                                      ASSERT_GE(row, 0);
                                      list->setCurrentIndex(row);
                                      // The entry's item data is the mask subtype, used below as
                                      // the second half of the mask description.
                                      chosen = list->itemData(row).toInt();
                                      masks->ActivateButton()->click();
                                      window.PaintControls()->PaintModeButton(0)->click();
                                      sepaDragStroke(window.View());
                                      Helper::CRGB48Buffer& result = data.Painter().GetResult();
                                      ASSERT_TRUE(result.IsValid());
                                      painted.assign(result.GetData(), result.GetData() + 300 * 200 * 3);
                                      window.PageControls()->CloseButton()->click();
                                  }));
        ASSERT_FALSE(painted.empty());
        // Outside the stroke nothing moves; on it every channel moves the named way.
        EXPECT_EQ(sepaPixel(painted, 300, 5, 5)[0], 32768);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_GT(c.sign * (int(sepaPixel(painted, 300, 120, 100)[ch]) - 32768), 2000) << ch;

        // Opened again: the same entry is chosen and selected.
        int shownAgain = -1;
        CSePa_MaskDescription selectedAgain;
        EXPECT_TRUE(sepaRunWindow(window, SEPA_ALL_TYPES,
                                  [&]
                                  {
                                      GUI::CComboBox* list = window.MaskControls()->SubTypeSelector();
                                      // Read on the second run, before any choice, these show what
                                      // the window restored from the first run.
                                      shownAgain = list->currentData().toInt();
                                      selectedAgain = data.Masks().GetSelection();
                                      window.PageControls()->CloseButton()->click();
                                  }));
        EXPECT_EQ(shownAgain, chosen);
        EXPECT_EQ(selectedAgain, CSePa_MaskDescription(0, chosen));
        // Switched off again for the next case.
        data.Masks().GetMask(CSePa_MaskDescription(0, chosen)).m_pParam->bActive = false;
    }
}

TEST(SePaWindow, EscapeClosesAPopupBeforeTheWindow)
{
    SSePaTestHost host(120, 80);
    CSePa_PainterData data;
    CSelectivePainter window(&data, &host);
    const bool shown = sepaRunWindow(window, SEPA_ALL_TYPES,
                                     [&]
                                     {
                                         CSePa_CentralControls* centre = window.CentralControls();
                                         // A slot of -1 opens the selector pop-up, which disables
                                         // the page, main and mask controls until it closes.
                                         centre->OnOpenSelector(-1);
                                         EXPECT_TRUE(window.IsPopupOpen());
                                         EXPECT_TRUE(centre->EscapeShortcut()->isEnabled());
                                         EXPECT_FALSE(window.PageControls()->isEnabled());
                                         EXPECT_FALSE(window.MainControls()->isEnabled());
                                         EXPECT_FALSE(window.MaskControls()->isEnabled());
                                         // The first reject, with the pop-up open, leaves the
                                         // window showing.
                                         window.reject();
                                         EXPECT_TRUE(window.isVisible());
                                         // Emitting activated stands in for pressing Escape; it
                                         // closes only the pop-up and turns the shortcut off
                                         // again.
                                         emit centre->EscapeShortcut()->activated();
                                         EXPECT_FALSE(window.IsPopupOpen());
                                         EXPECT_FALSE(centre->EscapeShortcut()->isEnabled());
                                         EXPECT_TRUE(window.PageControls()->isEnabled());
                                         EXPECT_TRUE(window.MaskControls()->isEnabled());
                                         // With no pop-up left, the second reject closes the
                                         // window and ends the modal run.
                                         window.reject();
                                     });
    // A rejected run is still a run the user ended.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.isVisible());
}

TEST(SePaWindow, OpeningFailsWhenTheImagesDisagree)
{
    SSePaTestHost host(120, 80);
    // The host's two images get sizes that do not match, which makes opening fail.
    host.Resize(120, 80, 60, 40);
    CSePa_PainterData data;
    CSelectivePainter window(&data, &host);
    test_support::CModalWatchdog watchdog(30);
    QString error;
    // The error box is modal, so the queued action reads its text and accepts it, letting Show
    // return.
    test_support::WhenReady(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
        [&error]
        {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            error = box->text();
            box->accept();
        });
    EXPECT_FALSE(window.Show(SEPA_ALL_TYPES));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(window.isVisible());
    // A failed opening creates no masks.
    EXPECT_FALSE(data.Masks().IsCreated());
    EXPECT_FALSE(watchdog.Fired());
}

// The whole window with a painted mask under its overlay: NIVOREL_SCREENSHOT_PAINTER_WINDOW
// names the picture to write (run under Xvfb).
TEST(SePaPainterScreenshot, WholeWindowWithAPaintedMask)
{
    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT_PAINTER_WINDOW");
    // The test is skipped unless the variable names a file to write.
    if (path.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_PAINTER_WINDOW not set";
    GUI::UseIconTheme();
    SSePaTestHost host(900, 600);
    CSePa_PainterData data;
    CSelectivePainter window(&data, &host);
    bool saved = false;
    sepaRunWindow(window, SEPA_ALL_TYPES,
                  [&]
                  {
                      CSePa_MaskControls* masks = window.MaskControls();
                      masks->SubTypeSelector()->setCurrentIndex(masks->SubTypeSelector()->findData(1));
                      masks->ActivateButton()->click();
                      window.PaintControls()->PaintModeButton(0)->click();
                      sepaDragStroke(window.View());
                      const QRect r = window.View()->GetImageRect();
                      // The mouse is left over the image, three quarters across and a third down,
                      // when the window is grabbed.
                      QTest::mouseMove(window.View(),
                                       QPoint(r.left() + r.width() * 3 / 4, r.top() + r.height() / 3));
                      QApplication::processEvents();
                      // The grab is saved before the close button ends the run, while the painted
                      // mask is still on screen.
                      saved = window.grab().save(path);
                      window.PageControls()->CloseButton()->click();
                  });
    EXPECT_TRUE(saved);
}
