// The stencil painter driven through its real controls, offscreen, on a synthetic
// photograph with a planted dark spot. With NIVOREL_SCREENSHOT_DIR set, the window with its
// stencils drawn is saved there as "stencil-painter.png".
#include "tools/StencilLabel.h"
#include "tools/StencilPainter.h"

#include "../ModalWatchdog.h"
#include "../SyntheticPhotograph.h"
#include "../WorkerGate.h"

#include "engine/MP_Settings.h"
#include "engine/operators/stencil/MP_Stencil.h"
#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Sliders.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Stencil positions are fractions of the picture's width and height, and the radius is a fraction
// of its height, so these two sizes turn them into pixels in the checks below.
constexpr int kStencilShotWidth = 600, kStencilShotHeight = 400;
// The planted spot: a dark disc of radius 4 pixels in the sky.
constexpr int kSpotX = 270, kSpotY = 180, kSpotRadius = 4;

// Interleaved 16-bit RGB, three values per pixel. The disc gets the same low value in all three
// channels, and the rest of the synthetic picture stays as generated, so any later difference
// inside the disc comes from a stencil.
std::vector<std::uint16_t> StencilTestPhotograph()
{
    std::vector<std::uint16_t> rgb = test_support::SyntheticPhotograph(kStencilShotWidth, kStencilShotHeight);
    for (int y = kSpotY - kSpotRadius; y <= kSpotY + kSpotRadius; ++y)
        for (int x = kSpotX - kSpotRadius; x <= kSpotX + kSpotRadius; ++x)
            if ((x - kSpotX) * (x - kSpotX) + (y - kSpotY) * (y - kSpotY) <= kSpotRadius * kSpotRadius)
                for (int c = 0; c < 3; ++c)
                    rgb[(std::size_t(y) * kStencilShotWidth + x) * 3 + c] = 1500;
    return rgb;
}

// Green mean over exactly the pixels the photograph helper darkened: it repeats the same disc
// test, which takes in 49 pixels for radius 4. A wider test would mix sky into the mean and blur
// the dark-or-healed decision.
double StencilSpotMean(const std::vector<std::uint16_t>& rgb)
{
    double sum = 0.0;
    int n = 0;
    for (int y = kSpotY - kSpotRadius; y <= kSpotY + kSpotRadius; ++y)
        for (int x = kSpotX - kSpotRadius; x <= kSpotX + kSpotRadius; ++x)
            if ((x - kSpotX) * (x - kSpotX) + (y - kSpotY) * (y - kSpotY) <= kSpotRadius * kSpotRadius)
                sum += rgb[(std::size_t(y) * kStencilShotWidth + x) * 3 + 1], ++n;
    return sum / n;
}

// The green mean of the ring 8..14 pixels around the spot.
double StencilRingMean(const std::vector<std::uint16_t>& rgb)
{
    // The ring starts at 8 pixels, twice the spot's radius, so no darkened pixel enters the mean
    // and it stands for the untouched surroundings.
    double sum = 0.0;
    int n = 0;
    for (int y = kSpotY - 14; y <= kSpotY + 14; ++y)
        for (int x = kSpotX - 14; x <= kSpotX + 14; ++x)
        {
            const double d = std::hypot(x - kSpotX, y - kSpotY);
            if (d >= 8.0 && d <= 14.0) sum += rgb[(std::size_t(y) * kStencilShotWidth + x) * 3 + 1], ++n;
        }
    return sum / n;
}

// sendEvent delivers synchronously, so the effects handled directly can be checked on the next
// line. `button` is the one that caused the event and `buttons` those still down after it: a move
// passes none for both, a release names the left button but passes none as held.
void StencilMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// No real pointer moves in these tests, so the enter event has to be made by hand. The painter and
// its view each need their own; the position itself is arbitrary.
void StencilEnter(QWidget* w)
{
    QEnterEvent e(QPointF(10, 10), QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(w, &e);
}

// Show blocks until the window closes, so `drive` is queued first and runs once the event loop
// inside Show turns. The driver must therefore close the window itself, by Finish or
// CloseControlled. An ASSERT that fails inside it leaves only the lambda, before that closing
// click; the watchdog is there for a window that stays open.
bool RunStencilPainter(CStencilPainter& painter, const std::vector<std::uint16_t>& rgb,
                       const std::function<void()>& drive, int width = kStencilShotWidth,
                       int height = kStencilShotHeight)
{
    test_support::CModalWatchdog watchdog(60);
    QTimer::singleShot(0, &painter, drive);
    return painter.Show(rgb.data(), width, height);
}

// A stencil list of n entries spread over the picture.
void FillStencils(CStencilPainter& painter, int n)
{
    // A grid of 20 columns by 10 rows from 0.05 to 0.95: entry 0 lies at (0.05, 0.05), entry 19 at
    // (0.95, 0.05) and entry 199 at (0.95, 0.95). Indices go up from 0 without a gap, so each call
    // appends the next entry to an empty list.
    for (int i = 0; i < n; ++i)
    {
        SStencil s;
        s.dDstX = 0.05 + 0.9 * double(i % 20) / 19.0;
        s.dDstY = 0.05 + 0.9 * double(i / 20) / 9.0;
        s.dSrcX = 0.5;
        s.dSrcY = 0.5;
        s.fRadius = 0.01f;
        s.bFindBestMatch = false;
        painter.setStencil(unsigned(i), &s);
    }
}
} // namespace

TEST(StencilPainterWindow, SizeFollowsTheScreenAndAMissingPictureIsRefused)
{
    // The window takes 85 percent of each side: 1920 x 0.85 = 1632 and 1080 x 0.85 = 918. A
    // fraction is rounded to whole pixels, 1024 x 0.85 = 870.4 giving 870.
    EXPECT_EQ(StencilPainterSizeForScreen(QSize(1920, 1080)), QSize(1632, 918));
    EXPECT_EQ(StencilPainterSizeForScreen(QSize(1280, 1024)), QSize(1088, 870));
    CStencilPainter painter(nullptr);
    const std::vector<std::uint16_t> rgb(30, 0);
    // Called without a driver on purpose: a refused Show returns at once, while one that opened
    // the window would wait with nobody to close it.
    EXPECT_FALSE(painter.Show(nullptr, 10, 10));
    EXPECT_FALSE(painter.Show(rgb.data(), 0, 10));
    EXPECT_FALSE(painter.Show(rgb.data(), 10, 0));
    EXPECT_FALSE(painter.isVisible());
}

// The result of Show tells the two ways out apart. The same painter is shown twice, so a first
// accepted run must not leave its result behind for the second.
TEST(StencilPainterWindow, FinishAcceptsAndAControlledCloseDoesNot)
{
    const std::vector<std::uint16_t> rgb = StencilTestPhotograph();
    CStencilPainter painter(nullptr);
    EXPECT_TRUE(RunStencilPainter(painter, rgb, [&] { painter.FinishButton()->click(); }));
    EXPECT_FALSE(RunStencilPainter(painter, rgb, [&] { painter.CloseControlled(); }));
}

TEST(StencilPainterWindow, ClickingTheSpotPlacesAStencilThatHidesItAndNothingElse)
{
    MP_UI_SetStencilPainterActive(1);
    const std::vector<std::uint16_t> rgb = StencilTestPhotograph();
    CStencilPainter painter(nullptr);
    // Filled inside the driver while the window is open and compared after it has closed.
    QImage preview, plain;
    const bool accepted = RunStencilPainter(
        painter, rgb,
        [&]
        {
            CStencilLabel* view = painter.View();
            StencilEnter(&painter);
            StencilEnter(view);
            ASSERT_TRUE(view->CanEdit()) << "the window opens at an editable zoom";
            ASSERT_TRUE(painter.NewStencilButton()->isEnabled());
            painter.NewStencilButton()->click();
            EXPECT_TRUE(painter.IsNewStencilMode());
            // Half a pixel is added to aim at the pixel's centre: 270.5 / 600 and 180.5 / 400.
            // ToScreen takes fractions of the picture and applies the current zoom and centre, so
            // the click lands on the spot whatever the window's size.
            const QPointF spot = view->View().ToScreen((kSpotX + 0.5) / kStencilShotWidth,
                                                       (kSpotY + 0.5) / kStencilShotHeight);
            StencilMouse(view, QEvent::MouseMove, spot, Qt::NoButton, Qt::NoButton);
            StencilMouse(view, QEvent::MouseButtonPress, spot, Qt::LeftButton, Qt::LeftButton);
            StencilMouse(view, QEvent::MouseButtonRelease, spot, Qt::LeftButton, Qt::NoButton);
            EXPECT_FALSE(painter.IsNewStencilMode()) << "one stencil per click of the button";
            EXPECT_EQ(painter.getStencilCount(), 1);
            EXPECT_TRUE(painter.StencilGroup()->title().endsWith(QStringLiteral("( 1/200 )")));
            // Pixmap 0 is the picture with the stencils applied and pixmap 1 the one without;
            // their difference is what the preview claims the stencil changes.
            preview = painter.GetPixmap(0).toImage();
            plain = painter.GetPixmap(1).toImage();
            painter.FinishButton()->click();
        });
    EXPECT_TRUE(accepted);
    // The stencil has to outlive the window: everything below reads the list after Show has
    // returned.
    ASSERT_EQ(painter.getStencilCount(), 1);
    const SStencil s = *painter.getStencil(0);
    EXPECT_NEAR(s.dDstX * kStencilShotWidth, kSpotX, 1.0);
    EXPECT_NEAR(s.dDstY * kStencilShotHeight, kSpotY, 1.0);
    // A new stencil's radius is 0.025 of the height, here 0.025 x 400 = 10 pixels, which covers
    // the spot of radius 4 with room to spare.
    EXPECT_FLOAT_EQ(s.fRadius, 0.025f);
    const double r = s.fRadius * kStencilShotHeight;
    // The source was searched and lies clear of the destination.
    EXPECT_TRUE(s.bFindBestMatch);
    // Two discs of radius r touch when their centres are 2r apart, so more than 20 pixels here
    // means that no source pixel is itself overwritten. The offsets are scaled separately because
    // x is a fraction of the width and y of the height.
    EXPECT_GT(std::hypot((s.dSrcX - s.dDstX) * kStencilShotWidth, (s.dSrcY - s.dDstY) * kStencilShotHeight),
              2.0 * r);

    // The pipeline's step: the list copied within the picture.
    std::vector<std::uint16_t> result = rgb;
    const SStencilSet* set = painter.getStencilList();
    ASSERT_EQ(set->iCount, 1);
    // Source and destination are the same buffer, as the copy works within one picture; `rgb`
    // stays untouched for the comparisons that follow.
    MP_StencilCopyAll(set->iCount, set->fDstX, set->fDstY, set->fRadius, set->fSrcX, set->fSrcY,
                      kStencilShotWidth, kStencilShotHeight, result.data(), result.data());
    const double ring = StencilRingMean(rgb);
    // Confirms the starting point: the spot is below a fifth of its surroundings. Without this the
    // next check could pass on a picture that never had a spot.
    EXPECT_LT(StencilSpotMean(rgb), 0.2 * ring);
    EXPECT_NEAR(StencilSpotMean(result), ring, 0.1 * ring) << "the spot is gone";
    const double cx = s.dDstX * kStencilShotWidth, cy = s.dDstY * kStencilShotHeight;
    int changedOutside = 0, previewChangedOutside = 0, previewChangedInside = 0;
    ASSERT_EQ(preview.size(), QSize(kStencilShotWidth, kStencilShotHeight));
    ASSERT_EQ(plain.size(), preview.size());
    for (int y = 0; y < kStencilShotHeight; ++y)
        for (int x = 0; x < kStencilShotWidth; ++x)
        {
            // Distances are measured from the whole pixel the centre falls in, so a centre at
            // 270.5 counts from 270. Measured from the fraction itself, pixels at the rim could
            // fall on the wrong side of the limit.
            const bool outside = std::hypot(x - std::floor(cx), y - std::floor(cy)) > r;
            const std::size_t i = (std::size_t(y) * kStencilShotWidth + x) * 3;
            const bool changed =
                result[i] != rgb[i] || result[i + 1] != rgb[i + 1] || result[i + 2] != rgb[i + 2];
            const bool previewChanged = preview.pixel(x, y) != plain.pixel(x, y);
            // Outside the radius both counts must stay at zero, so a single stray pixel in the
            // pipeline's copy or in the preview fails the test.
            if (outside) changedOutside += changed ? 1 : 0, previewChangedOutside += previewChanged ? 1 : 0;
            if (!outside) previewChangedInside += previewChanged ? 1 : 0;
        }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(previewChangedOutside, 0) << "the preview shows the same copy";
    // Guards against a preview that shows nothing at all, which would also leave the outside
    // unchanged.
    EXPECT_GT(previewChangedInside, 0);
}

TEST(StencilPainterWindow, AFullListAndAZoomBelowTheEditingThreshold)
{
    // A panorama six times as wide as high: at zoom 1 its height on screen stays far below
    // what the smallest stencil needs, whatever the screen.
    const int w = 1800, h = 300;
    const std::vector<std::uint16_t> rgb = test_support::SyntheticPhotograph(w, h);
    CStencilPainter painter(nullptr);
    // The list is filled to its limit of 200 so that the new-stencil button is blocked by the
    // count alone while the zoom still allows editing.
    FillStencils(painter, CStencilList::MAX_STENCILS);
    EXPECT_EQ(painter.getStencilCount(), 200);
    RunStencilPainter(
        painter, rgb,
        [&]
        {
            StencilEnter(&painter);
            EXPECT_TRUE(painter.View()->CanEdit());
            EXPECT_TRUE(painter.StencilGroup()->title().endsWith(QStringLiteral("( 200/200 )")))
                << painter.StencilGroup()->title().toStdString();
            // The view can edit here, so only the full list disables the button. Further down the
            // zoom would disable it as well.
            EXPECT_FALSE(painter.NewStencilButton()->isEnabled());
            EXPECT_FLOAT_EQ(painter.EditingOpacity(), 1.0f);
            // Zoomed out to the whole picture the smallest stencil measures
            // less than 6 pixels: nothing can be edited.
            painter.ZoomSlider()->SetValue(0, false);
            // The smallest radius is 0.009 of the height and needs 6 pixels, so the picture must
            // stand about 667 pixels high on screen. At zoom 1 this panorama would have to be some
            // 4000 pixels wide for that.
            EXPECT_FALSE(painter.View()->CanEdit());
            EXPECT_FLOAT_EQ(painter.EditingOpacity(), 0.25f);
            EXPECT_FALSE(painter.NewStencilButton()->isEnabled());
            EXPECT_FALSE(painter.SizeSlider()->IsEnabled());
            EXPECT_FALSE(painter.DeleteButton()->isEnabled());
            // Recalculating and deleting everything work on the whole list and need no stencil
            // picked in the view, so they stay available at a zoom where single stencils cannot be
            // edited.
            EXPECT_TRUE(painter.RecalcAllButton()->isEnabled());
            EXPECT_TRUE(painter.DeleteAllButton()->isEnabled());
            painter.FinishButton()->click();
        },
        w, h);
    // An index past the end yields a stencil with default values that can be dereferenced, not a
    // null pointer.
    const SStencil missing = *painter.getStencil(250);
    EXPECT_DOUBLE_EQ(missing.dDstX, SStencil().dDstX);
}

namespace
{
// The recalculation's worker held before each stencil's search.
test_support::CWorkerGate g_stencilGate;

// The painter's hook takes a plain function, which cannot capture anything; that is why the gate
// is a global shared by the tests. The argument is not needed, since the gate only counts and
// holds the passes.
void StencilGateStep(int)
{
    g_stencilGate.Pass();
}

// The first `count` stencils have the sources (and search switches) of the expected list.
void StencilExpectSources(const CStencilList& list, const CStencilList& expected, int count)
{
    for (int slot = 0; slot < count; ++slot)
    {
        // Sources are compared for exact equality: the search in the background must give the very
        // numbers of the search on the list, not merely close ones. Destinations are not compared.
        const SStencil got = list.getStencil(slot);
        const SStencil want = expected.getStencil(slot);
        EXPECT_EQ(got.dSrcX, want.dSrcX) << slot;
        EXPECT_EQ(got.dSrcY, want.dSrcY) << slot;
        EXPECT_EQ(got.bFindBestMatch, want.bFindBestMatch) << slot;
    }
}

// Stencils whose sources are searched, all at the picture's centre to begin with.
void FillSearchedStencils(CStencilPainter& painter, int n)
{
    FillStencils(painter, n);
    for (int i = 0; i < n; ++i)
    {
        // Copied before it is changed, so the entry in the list is altered only through
        // setStencil.
        SStencil s = *painter.getStencil(i);
        s.bFindBestMatch = true;
        s.dSrcX = s.dSrcY = 0.5;
        painter.setStencil(unsigned(i), &s);
    }
}
} // namespace

TEST(StencilPainterWindow, RecalculatingAllRunsBesideTheWindowAndCanBeStopped)
{
    const std::vector<std::uint16_t> rgb = StencilTestPhotograph();
    constexpr int kCount = 8;
    CStencilPainter painter(nullptr);
    FillSearchedStencils(painter, kCount);
    // What the searches made one after the other on the list itself give.
    CStencilList expected = painter.List();
    const SStencilImage image{rgb.data(), kStencilShotWidth, kStencilShotHeight};
    // The reference is built in slot order, each slot searched and then researched around before
    // the next one starts. The run in the background has to reproduce this sequence exactly.
    for (int slot = 0; slot < kCount; ++slot)
    {
        expected.SearchSource(slot, image, painter.Quality());
        expected.ResearchAround(slot, image, painter.Quality());
    }
    // A copy by value, taken before any search, so it still holds the original sources when the
    // list is put back and when the stopped run is checked.
    const CStencilList before = painter.List();
    // The hook is a static of the class and outlives this painter, so it is taken off again at the
    // end of the test; otherwise later tests would run through the gate too.
    CStencilPainter::SetRecalcStepHook(&StencilGateStep);
    RunStencilPainter(
        painter, rgb,
        [&]
        {
            StencilEnter(&painter);
            ASSERT_TRUE(painter.View()->CanEdit());
            // Held before its second search, the run goes on while the window takes input.
            g_stencilGate.Set(false, 1);
            painter.RecalcAllButton()->click();
            // One search was let through, so a second arrival means that the first is done and the
            // worker now waits at the gate. From here the state is stable and can be checked
            // without a race.
            ASSERT_TRUE(test_support::WaitUntil([] { return g_stencilGate.Reached() == 2; }));
            ASSERT_TRUE(painter.IsRecalculating());
            EXPECT_TRUE(painter.RecalcProgress()->isVisible());
            EXPECT_EQ(painter.RecalcProgress()->maximum(), kCount);
            // Waited for and not read at once: the progress may reach the bar only after the
            // window's event loop has turned.
            EXPECT_TRUE(test_support::WaitUntil([&] { return painter.RecalcProgress()->value() == 1; }));
            const double zoom = painter.View()->View().zoom;
            const QPoint centre = painter.View()->rect().center();
            // An angle delta of 120 is one notch of an ordinary wheel. The zoom must change
            // although the worker is held, which shows that the window's thread is not waiting for
            // it.
            QWheelEvent wheel(centre, painter.View()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(painter.View(), &wheel);
            EXPECT_NE(painter.View()->View().zoom, zoom);
            // Editing waits for the end: the engine searches one stencil at a time.
            EXPECT_FALSE(painter.View()->CanEdit());
            EXPECT_FALSE(painter.NewStencilButton()->isEnabled());
            // The button stays enabled during the run because a second click on it is the way to
            // stop.
            EXPECT_TRUE(painter.RecalcAllButton()->isEnabled());
            EXPECT_TRUE(painter.IsRecalculating());
            g_stencilGate.Set(true);
            ASSERT_TRUE(test_support::WaitUntil([&] { return !painter.IsRecalculating(); }));
            EXPECT_FALSE(painter.RecalcProgress()->isVisible());
            StencilExpectSources(painter.List(), expected, kCount);

            // Stopped (the same button) while held: the list stays as it was.
            for (int i = 0; i < kCount; ++i)
            {
                // setStencil takes a pointer, so the entry is copied to a local first. With the
                // unsearched sources back in the list, any result a stopped run still wrote would
                // show up.
                const SStencil old = before.getStencil(i);
                painter.setStencil(unsigned(i), &old);
            }
            g_stencilGate.Set(false, 2);
            painter.RecalcAllButton()->click();
            // Two searches pass and the third is held, so finished results exist when the stop
            // comes and their being dropped is really tested. The count of 3 is taken from the
            // latest Set, not from the first run.
            ASSERT_TRUE(test_support::WaitUntil([] { return g_stencilGate.Reached() == 3; }));
            painter.RecalcAllButton()->click();
            // The stop is requested first and the gate opened after it. In the other order the
            // worker could finish the run before the click; with the gate left shut it could not
            // get out of its wait.
            g_stencilGate.Set(true);
            ASSERT_TRUE(test_support::WaitUntil([&] { return !painter.IsRecalculating(); }));
            for (int slot = 0; slot < kCount; ++slot)
            {
                EXPECT_EQ(painter.List().getStencil(slot).dSrcX, before.getStencil(slot).dSrcX) << slot;
                EXPECT_EQ(painter.List().getStencil(slot).dSrcY, before.getStencil(slot).dSrcY) << slot;
            }
            // Editing comes back after a stopped run just as after a complete one.
            EXPECT_TRUE(painter.View()->CanEdit());
            painter.FinishButton()->click();
        });
    CStencilPainter::SetRecalcStepHook(nullptr);
    g_stencilGate.Set(true);
}

TEST(StencilPainterWindow, TheSearchOfOneStencilRunsBesideTheWindowFromTheSizeOn)
{
    const std::vector<std::uint16_t> rgb = StencilTestPhotograph();
    constexpr int kCount = 5, kSlot = 2;
    CStencilPainter painter(nullptr);
    FillStencils(painter, kCount); // sources placed by hand: "best match" searches
    const SStencilImage image{rgb.data(), kStencilShotWidth, kStencilShotHeight};
    CStencilList expected = painter.List();
    expected.Select(kSlot);
    // Despite the argument false this call switches the search on: the list is later expected to
    // match this one and to have bFindBestMatch set for the slot.
    expected.SetBestMatchOfSelected(false, image, painter.Quality());
    CStencilPainter::SetRecalcStepHook(&StencilGateStep);
    // The picture has 600 x 400 = 240,000 pixels, below the 1,000,000 put back at the end, so the
    // limit is lowered to send its search to the worker. It is a static like the hook and must be
    // restored for the tests that follow.
    CStencilPainter::SetBackgroundSearchPixels(0); // the test's picture counts as large
    RunStencilPainter(painter, rgb,
                      [&]
                      {
                          StencilEnter(&painter);
                          // Selecting on the list goes past the window, so OnUpdate is needed
                          // before the controls reflect the selection and the button can be
                          // expected to be enabled.
                          painter.List().Select(kSlot);
                          painter.OnUpdate();
                          ASSERT_TRUE(painter.BestMatchButton()->isEnabled());
                          // Closed before the click; otherwise the search could be over before the
                          // test looks at the window.
                          g_stencilGate.Set(false);
                          painter.BestMatchButton()->click();
                          ASSERT_TRUE(test_support::WaitUntil([] { return g_stencilGate.Reached() == 1; }));
                          ASSERT_TRUE(painter.IsRecalculating());
                          // The window zooms meanwhile; editing and the list wait for the search.
                          const double zoom = painter.View()->View().zoom;
                          const QPoint centre = painter.View()->rect().center();
                          QWheelEvent wheel(centre, painter.View()->mapToGlobal(centre), QPoint(),
                                            QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                            false);
                          QApplication::sendEvent(painter.View(), &wheel);
                          EXPECT_NE(painter.View()->View().zoom, zoom);
                          EXPECT_FALSE(painter.NewStencilButton()->isEnabled());
                          // The switch in the list is still off while the search is held: flag and
                          // source change together when the search ends, so the list never shows a
                          // half-made stencil here.
                          EXPECT_FALSE(painter.List().getStencil(kSlot).bFindBestMatch);
                          g_stencilGate.Set(true);
                          ASSERT_TRUE(test_support::WaitUntil([&] { return !painter.IsRecalculating(); }));
                          // All five slots are compared, so the search must also have left the
                          // four unselected ones as expected.
                          StencilExpectSources(painter.List(), expected, kCount);
                          EXPECT_TRUE(painter.List().getStencil(kSlot).bFindBestMatch);
                          painter.FinishButton()->click();
                      });
    CStencilPainter::SetBackgroundSearchPixels(1000000);
    CStencilPainter::SetRecalcStepHook(nullptr);
    g_stencilGate.Set(true);
}

// A stencil placed with a click on a large picture: its source is searched beside the
// window, which zooms meanwhile; once placed it is the stencil the list would have had
// from the search on the list itself.
TEST(StencilPainterWindow, PlacingAStencilSearchesItsSourceBesideTheWindow)
{
    const std::vector<std::uint16_t> rgb = StencilTestPhotograph();
    CStencilPainter painter(nullptr);
    const SStencilImage image{rgb.data(), kStencilShotWidth, kStencilShotHeight};
    CStencilPainter::SetRecalcStepHook(&StencilGateStep);
    CStencilPainter::SetBackgroundSearchPixels(0); // the test's picture counts as large
    // Both are declared outside the driver because they are filled while the window is open and
    // compared after it has closed.
    SStencil placed;
    CStencilList expected;
    RunStencilPainter(painter, rgb,
                      [&]
                      {
                          CStencilLabel* view = painter.View();
                          StencilEnter(&painter);
                          StencilEnter(view);
                          ASSERT_TRUE(view->CanEdit());
                          painter.NewStencilButton()->click();
                          const QPointF spot = view->View().ToScreen((kSpotX + 0.5) / kStencilShotWidth,
                                                                     (kSpotY + 0.5) / kStencilShotHeight);
                          // The press alone starts the search, so the gate has to be shut before
                          // it.
                          g_stencilGate.Set(false);
                          StencilMouse(view, QEvent::MouseMove, spot, Qt::NoButton, Qt::NoButton);
                          StencilMouse(view, QEvent::MouseButtonPress, spot, Qt::LeftButton, Qt::LeftButton);
                          ASSERT_TRUE(test_support::WaitUntil([] { return g_stencilGate.Reached() == 1; }));
                          ASSERT_TRUE(painter.IsRecalculating());
                          EXPECT_EQ(painter.getStencilCount(), 0) << "the list waits for the search";
                          const double zoom = view->View().zoom;
                          const QPoint centre = view->rect().center();
                          QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                          QApplication::sendEvent(view, &wheel);
                          EXPECT_NE(view->View().zoom, zoom);
                          // The button is released while the search is still held, so the stencil
                          // must be placed even though the click ended before its source was
                          // known.
                          StencilMouse(view, QEvent::MouseButtonRelease, spot, Qt::LeftButton, Qt::NoButton);
                          g_stencilGate.Set(true);
                          ASSERT_TRUE(test_support::WaitUntil([&] { return !painter.IsRecalculating(); }));
                          ASSERT_EQ(painter.getStencilCount(), 1);
                          placed = *painter.getStencil(0);
                          // The reference repeats the placing on an empty list, with the painter's
                          // own template and quality and the position the stencil really received.
                          // Using the clicked position instead could differ by a rounding and give
                          // another source.
                          expected.Add(painter.Template(), placed.dDstX, placed.dDstY, image,
                                       painter.Quality());
                          painter.FinishButton()->click();
                      });
    CStencilPainter::SetBackgroundSearchPixels(1000000);
    CStencilPainter::SetRecalcStepHook(nullptr);
    g_stencilGate.Set(true);
    // If the driver stopped early the reference list is empty, and the comparisons below would
    // have nothing to compare with.
    ASSERT_EQ(expected.getStencilCount(), 1u);
    EXPECT_NEAR(placed.dDstX * kStencilShotWidth, kSpotX, 1.0);
    EXPECT_NEAR(placed.dDstY * kStencilShotHeight, kSpotY, 1.0);
    EXPECT_TRUE(placed.bFindBestMatch);
    EXPECT_EQ(placed.dSrcX, expected.getStencil(0).dSrcX);
    EXPECT_EQ(placed.dSrcY, expected.getStencil(0).dSrcY);
}

TEST(StencilPainterWindow, StencilsRoundTripThroughGetAndSet)
{
    CStencilPainter first(nullptr), second(nullptr);
    FillStencils(first, 3);
    // The middle entry gets values unlike its neighbours, so a field that was dropped or taken
    // from the wrong index shows in the comparison.
    SStencil odd = *first.getStencil(1);
    odd.bFindBestMatch = true;
    odd.fOpacity = 0.5f;
    first.setStencil(1, &odd);
    // Each index equals the second list's current count, so every call appends.
    for (int i = 0; i < first.getStencilCount(); ++i)
        second.setStencil(unsigned(i), first.getStencil(i));
    // Index 200 is one past the last of the 200 places, 0 to 199; the count checked next must
    // still be 3.
    second.setStencil(200, &odd); // ignored
    ASSERT_EQ(second.getStencilCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const SStencil a = *first.getStencil(i), b = *second.getStencil(i);
        EXPECT_EQ(a.bFindBestMatch, b.bFindBestMatch);
        EXPECT_EQ(a.fRadius, b.fRadius);
        EXPECT_EQ(a.fOpacity, b.fOpacity);
        EXPECT_EQ(a.dDstX, b.dDstX);
        EXPECT_EQ(a.dDstY, b.dDstY);
        EXPECT_EQ(a.dSrcX, b.dSrcX);
        EXPECT_EQ(a.dSrcY, b.dSrcY);
    }
    second.Reset();
    EXPECT_EQ(second.getStencilCount(), 0);
}

TEST(StencilPainterWindow, MoveShortcutsActOnlyWithTheMouseOverTheWindow)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        // The block ends the file's life, which flushes and closes it before the registry reads
        // the path.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One key is written with its Qt name and the other as a plain letter. Only the bare right
        // arrow is configured; the variant with Control looked up below is made by the painter.
        file.write("[StencilPainter]\nmoveRight=Qt::Key_Right\nnewStencil=N\n");
    }
    CShortcutRegistry registry(ini);
    const std::vector<std::uint16_t> rgb = StencilTestPhotograph();
    CStencilPainter painter(nullptr);
    painter.InitShortcuts(&registry);
    SStencil s;
    s.dDstX = 0.5;
    s.dDstY = 0.5;
    s.bFindBestMatch = false;
    painter.setStencil(0, &s);
    QShortcut* controlRight = nullptr;
    // The shortcuts are children of the painter, so the one wanted is found by its key sequence.
    // The null check after the loop catches a variant that was never registered.
    for (QShortcut* shortcut : painter.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::ControlModifier | Qt::Key_Right)) controlRight = shortcut;
    ASSERT_NE(controlRight, nullptr);
    RunStencilPainter(painter, rgb,
                      [&]
                      {
                          // Nothing is selected at first, so one step forward selects the only
                          // stencil; a move needs a selection to act on.
                          painter.OnSelectOther(1);
                          ASSERT_EQ(painter.List().SelectedIndex(), 0);
                          // Emitting the signal skips keyboard focus and key matching, so only the
                          // painter's own handler decides whether the stencil moves. No enter
                          // event has been sent yet, so it must not.
                          emit controlRight->activated();
                          EXPECT_DOUBLE_EQ(painter.getStencil(0)->dDstX, 0.5) << "the mouse is elsewhere";
                          StencilEnter(&painter);
                          emit controlRight->activated();
                          // With Control the step is 10 pixels of the picture, not of the screen:
                          // 0.5 x 600 = 300 becomes 310.
                          EXPECT_NEAR(painter.getStencil(0)->dDstX * kStencilShotWidth, 310.0, 1e-6);
                          painter.FinishButton()->click();
                      });
}

TEST(StencilPainterWindow, Screenshot)
{
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    QTranslator translator;
    const QString qm = qEnvironmentVariable("NIVOREL_SCREENSHOT_QM");
    // Installed before the painter is built, so that texts set in its constructor are translated
    // too. The translator is declared before the painter and therefore outlives it.
    if (!qm.isEmpty() && translator.load(qm)) QApplication::installTranslator(&translator);
    const std::vector<std::uint16_t> rgb = StencilTestPhotograph();
    CStencilPainter painter(nullptr);
    const double spots[][2] = {{0.45, 0.45}, {0.52, 0.40}, {0.58, 0.55}};
    for (int i = 0; i < 3; ++i)
    {
        SStencil s;
        s.dDstX = spots[i][0];
        s.dDstY = spots[i][1];
        // Each source lies up and to the left of its destination: for the first, 60 pixels in both
        // directions, from (270, 180) to (210, 120).
        s.dSrcX = spots[i][0] - 0.1;
        s.dSrcY = spots[i][1] - 0.15;
        // Radii of 0.02, 0.03 and 0.04 give 8, 12 and 16 pixels, and only the middle stencil has
        // its source marked as placed by hand, so the image shows different sizes and both kinds.
        s.fRadius = 0.02f + 0.01f * float(i);
        s.bFindBestMatch = i != 1;
        painter.setStencil(unsigned(i), &s);
    }
    RunStencilPainter(
        painter, rgb,
        [&]
        {
            StencilEnter(&painter);
            StencilEnter(painter.View());
            painter.ShowSourcesButton()->click();
            painter.OnSelectOther(1);
            // Lets pending updates from the clicks finish before the window is rendered into the
            // image.
            QApplication::processEvents();
            EXPECT_TRUE(painter.grab().save(QDir(folder).filePath(QStringLiteral("stencil-painter.png"))));
            painter.FinishButton()->click();
        });
}
