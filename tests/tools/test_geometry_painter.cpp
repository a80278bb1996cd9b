// The geometry painter driven through its real controls, offscreen, on a stand-in for the
// operator's picker that counts how often the set is stored. With NIVOREL_SCREENSHOT_DIR
// set, the dialog with its shapes drawn is saved there as "geometry-painter.png".
#include "tools/GeometryLabel.h"
#include "tools/GeometryPainter.h"

#include "../ModalWatchdog.h"
#include "../SyntheticPhotograph.h"

#include "engine/MP_Blend.h"
#include "engine/MP_Params.h"
#include "gui/CShortcutRegistry.h"
#include "gui/HDRSlider.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Most tests here work from inside a running dialog. The fixture queues a callback, opens the
// painter on an in-memory owner, and the callback sends synthetic events and button clicks before
// it closes the dialog again. What the painter did is read from two sides: the shape set its view
// holds, and the floats and announcement count the owner received. The layout tests need no window
// and call the sizing and handle functions directly. One test also passes the stored floats on to
// the engine, so painter and kernel have to agree on the slot layout.
constexpr int kGeoShotWidth = 480, kGeoShotHeight = 320;

class CCountingGeometryOwner : public IGeometryOwner
{
public:
    // Slots lie one after another, slot s starting at s * GEOMETRY_VALUES_PER_SLOT. An all-zero
    // array is the empty set the tests start from. The checks below use value 5 as strength, 6 and
    // 7 as the centre and 1 and 2 as the half sizes, the last four as fractions of the image.
    float values[GEOMETRY_SLOTS * GEOMETRY_VALUES_PER_SLOT] = {};
    int announced = 0;
    void ReadSlot(int slot, float (&stored)[GEOMETRY_VALUES_PER_SLOT]) const override
    {
        // stored is a reference to an array, so sizeof covers the whole slot; with a plain pointer
        // parameter it would be the size of a pointer.
        std::memcpy(stored, &values[slot * GEOMETRY_VALUES_PER_SLOT], sizeof stored);
    }
    void WriteSlot(int slot, const float (&stored)[GEOMETRY_VALUES_PER_SLOT]) override
    {
        std::memcpy(&values[slot * GEOMETRY_VALUES_PER_SLOT], stored, sizeof stored);
    }
    void RestoreStored() override { std::fill(std::begin(values), std::end(values), 0.0f); }
    // Writing slots leaves the counter alone, so a change that rewrites several slots and
    // announces once still counts as one.
    void AnnounceChange() override { ++announced; }
};

// button is the one that changed, buttons the state afterwards: Left/Left for a press,
// NoButton/Left for a move, Left/NoButton for a release. sendEvent delivers synchronously, so a
// check on the next line already sees the effect.
void GeoMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void GeoEnter(QWidget* w)
{
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &e);
}

struct GeometryPainterWindow : ::testing::Test
{
    // Declared before the painter and therefore destroyed after it: the image source hands out a
    // bare pointer into this vector.
    std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(kGeoShotWidth, kGeoShotHeight);
    CGeometryPainter painter{nullptr};
    CCountingGeometryOwner owner;

    GeometryPainterWindow()
    {
        painter.SetImageSource(
            [this](int& w, int& h) -> const std::uint16_t*
            {
                w = kGeoShotWidth;
                h = kGeoShotHeight;
                return photo.data();
            });
    }
    // Show returns only when the dialog closes, so drive is queued first and runs from the
    // dialog's event loop. It has to end with a step that closes the dialog. An ASSERT that fails
    // inside drive leaves only the lambda, not the test, and skips that step.
    bool Run(const std::function<void()>& drive)
    {
        test_support::CModalWatchdog watchdog(60);
        QTimer::singleShot(0, &painter, drive);
        return painter.Show(&owner, QStringLiteral("Glow"));
    }
    QPushButton* Button(CGePaBottomControls::EButton b) const { return painter.BottomControls()->Button(b); }
};
} // namespace

TEST(GeometryPainterLayout, SizesAndSliderGapFollowTheScreen)
{
    struct SCase
    {
        QSize screen, dialog;
        int gap;
    };
    // The dialog takes four fifths of the screen, fractions dropped: 1024 x 768 gives 819.2 x
    // 614.4, hence 819 x 614. Scaled down from 40 at width 1536, the gap would be 21 at 819 but
    // only 13 at 512, where 20 is expected.
    const SCase cases[] = {
        {{1920, 1080}, {1536, 864}, 40}, {{1024, 768}, {819, 614}, 21}, {{640, 480}, {512, 384}, 20}};
    for (const SCase& c : cases)
    {
        EXPECT_EQ(GeometryPainterSizeForScreen(c.screen), c.dialog);
        EXPECT_EQ(GeometryPainterSliderGap(c.dialog.width()), c.gap);
    }
}

TEST(GeometryPainterLayout, HandlesKeepTheirDistanceAndGrabWithinTheirRadius)
{
    const SGeometryRect image{0, 0, 1000, 800};
    const int cx = 500, cy = 400;
    const auto placed = [&](int halfWidth, int halfHeight)
    {
        SGeometryHandles handles = MakeGeometryHandles();
        const SGeometryRect box{cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
        // All handles are placed before one is asked for its radius, because GeometryHandleRadius
        // takes the whole array.
        for (SGeometryHandle& h : handles)
            PlaceGeometryHandle(h, box, image, cx, cy);
        return handles;
    };
    // Square shapes: the radius of the top-left corner handle (index 0).
    struct SRadius
    {
        int size, radius;
        bool edges;
    };
    // The corner lies 28.3 pixels from the centre at size 40 and 14.1 at size 20. The radii 19 and
    // 10 stay below that, so a press on the centre is not within reach of the corner handle.
    for (const SRadius c : {SRadius{200, 30, true}, SRadius{40, 19, false}, SRadius{20, 10, false}})
    {
        const SGeometryHandles h = placed(c.size / 2, c.size / 2);
        EXPECT_TRUE(h[0].visible) << c.size;
        EXPECT_EQ(h[5].visible, c.edges) << c.size;
        EXPECT_EQ(GeometryHandleRadius(0, h, cx, cy), c.radius) << c.size;
        if (c.edges) { EXPECT_EQ(GeometryHandleRadius(5, h, cx, cy), 30); }
    }
    // The top and bottom edge handles need more than 42 pixels of half width.
    EXPECT_FALSE(placed(40, 30)[5].visible);
    EXPECT_FALSE(placed(40, 30)[7].visible);
    EXPECT_TRUE(placed(45, 30)[5].visible);
    EXPECT_TRUE(placed(45, 30)[7].visible);
    // On the left image border the left handles need 22 pixels.
    SGeometryHandle left = MakeGeometryHandles()[4];
    // The centre is passed separately from the box, so only its distance to the border changes
    // between the two calls: 20 pixels hide the handle, 22 are just enough.
    PlaceGeometryHandle(left, SGeometryRect{0, 350, 60, 450}, image, 20, 400);
    EXPECT_FALSE(left.visible);
    PlaceGeometryHandle(left, SGeometryRect{0, 350, 60, 450}, image, 22, 400);
    EXPECT_TRUE(left.visible);
}

TEST_F(GeometryPainterWindow, WithoutAnOwnerNothingOpens)
{
    // The casts choose the overload; a bare nullptr would fit both.
    EXPECT_FALSE(painter.Show(static_cast<IGeometryOwner*>(nullptr), QString()));
    EXPECT_FALSE(painter.Show(static_cast<HDRPositionPicker*>(nullptr), QString()));
    EXPECT_FALSE(painter.isVisible());
}

TEST_F(GeometryPainterWindow, AddDragAndSliderStoreTheSetOncePerFinishedChange)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        // The inner block closes the file, and so flushes it, before the registry reads it.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[GeometryPainter]\nmoveLeft=Qt::Key_Left\n");
    }
    CShortcutRegistry registry(ini);
    painter.InitShortcuts(&registry);
    QShortcut* left = nullptr;
    for (QShortcut* s : painter.findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_Left)) left = s;
    ASSERT_NE(left, nullptr);

    float stored[GEOMETRY_SLOTS * GEOMETRY_VALUES_PER_SLOT] = {};
    const bool result = Run(
        [&]
        {
            CGeometryLabel* view = painter.View();
            ASSERT_FALSE(view->pixmap().isNull()) << "the view renders on show";
            // An empty set: only adding, display and finish are possible.
            EXPECT_TRUE(Button(CGePaBottomControls::eADD_POSITIVE)->isEnabled());
            EXPECT_FALSE(Button(CGePaBottomControls::eINVERT)->isEnabled());
            EXPECT_FALSE(Button(CGePaBottomControls::eRESET)->isEnabled());
            EXPECT_FALSE(painter.TopControls()->StrengthSlider()->isEnabled());

            // Shortcuts do nothing while the pointer is elsewhere.
            emit left->activated();
            EXPECT_EQ(owner.announced, 0);
            GeoEnter(&painter);
            EXPECT_TRUE(painter.IsPointerInside());

            Button(CGePaBottomControls::eADD_POSITIVE)->click();
            EXPECT_EQ(owner.announced, 1);
            EXPECT_EQ(owner.values[0], 1.0f);
            EXPECT_EQ(view->Set().GetSelectedIndex(), 0);
            EXPECT_TRUE(painter.TopControls()->StrengthSlider()->isEnabled());
            EXPECT_FALSE(Button(CGePaBottomControls::eNEXT)->isEnabled()) << "one shape: nothing to step to";

            // Dragged by its body: stored once, on release.
            const QPoint from = view->CenterPixel(0), to = from + QPoint(-60, -30);
            // Grabbed 15 pixels off the centre on both axes. The pointer keeps that offset through
            // the drag, so the centre must land exactly on the target.
            GeoMouse(view, QEvent::MouseButtonPress, from + QPoint(15, 15), Qt::LeftButton, Qt::LeftButton);
            EXPECT_EQ(view->Set().State(0), eGEOMETRY_MOVING);
            GeoMouse(view, QEvent::MouseMove, (from + to) / 2 + QPoint(15, 15), Qt::NoButton, Qt::LeftButton);
            GeoMouse(view, QEvent::MouseMove, to + QPoint(15, 15), Qt::NoButton, Qt::LeftButton);
            EXPECT_EQ(owner.announced, 1);
            GeoMouse(view, QEvent::MouseButtonRelease, to + QPoint(15, 15), Qt::LeftButton, Qt::NoButton);
            EXPECT_EQ(owner.announced, 2);
            EXPECT_EQ(view->CenterPixel(0), to);
            EXPECT_LT(owner.values[6], 0.5f);
            EXPECT_LT(owner.values[7], 0.5f);

            // The strength slider: live while dragged, stored when released.
            auto* strength = painter.TopControls()->StrengthSlider()->findChild<QSlider*>();
            ASSERT_NE(strength, nullptr);
            // Setting the slider down makes setValue count as part of a drag; letting it up emits
            // the release that stores the value.
            strength->setSliderDown(true);
            strength->setValue(25);
            EXPECT_EQ(owner.announced, 2);
            EXPECT_NEAR(view->Set().Values(0).fStrength.Value(), 0.25f, 1e-6f);
            strength->setSliderDown(false);
            EXPECT_EQ(owner.announced, 3);
            EXPECT_NEAR(owner.values[5], 0.25f, 1e-6f);
            // Kept for the kernel check below, before the arrow key and the 31 further shapes
            // alter the owner's values.
            std::memcpy(stored, owner.values, sizeof stored);

            // A press beside the shape deselects it; an arrow key still stores the set.
            const QPoint beside = view->CenterPixel(0) + QPoint(view->HalfSizePixels(0).width() + 20, 0);
            GeoMouse(view, QEvent::MouseButtonPress, beside, Qt::LeftButton, Qt::LeftButton);
            GeoMouse(view, QEvent::MouseButtonRelease, beside, Qt::LeftButton, Qt::NoButton);
            EXPECT_EQ(view->Set().GetSelectedIndex(), -1);
            EXPECT_EQ(owner.announced, 3);
            emit left->activated();
            EXPECT_EQ(owner.announced, 4);

            // Up to 32 shapes; then neither add button nor duplicate.
            for (int i = 1; i < GEOMETRY_SLOTS; ++i)
                Button(CGePaBottomControls::eADD_NEGATIVE)->click();
            EXPECT_EQ(view->Set().GetUsedCount(), 32);
            EXPECT_FALSE(Button(CGePaBottomControls::eADD_POSITIVE)->isEnabled());
            EXPECT_FALSE(Button(CGePaBottomControls::eADD_NEGATIVE)->isEnabled());
            EXPECT_FALSE(Button(CGePaBottomControls::eDUPLICATE)->isEnabled());
            EXPECT_TRUE(Button(CGePaBottomControls::eNEXT)->isEnabled());

            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&painter, &escape);
        });
    EXPECT_TRUE(result) << "Escape ends the dialog like finishing";
    // Four announcements for add, drag, slider and arrow key, then one for each of the 31 added
    // shapes. Escape adds none.
    EXPECT_EQ(owner.announced, 4 + 31);

    // What a kernel makes of the stored set: it acts only inside the moved shape.
    auto params = std::make_unique<MP_Params>();
    std::copy(std::begin(stored), std::end(stored), params->p[0]);
    MP_prepareGeometrySets(kGeoShotWidth, kGeoShotHeight, 0, params.get());
    const float cx = stored[6] * kGeoShotWidth, cy = stored[7] * kGeoShotHeight;
    const float hw = stored[1] * kGeoShotWidth, hh = stored[2] * kGeoShotHeight;
    int inside = 0;
    for (int y = 0; y < kGeoShotHeight; ++y)
        for (int x = 0; x < kGeoShotWidth; ++x)
        {
            const float o =
                MP_calcGeometryMethodOpacity(x, y, kGeoShotWidth, kGeoShotHeight, 0, params.get());
            const bool inBox = std::abs(x - cx) < hw && std::abs(y - cy) < hh;
            // Only the outside must be zero, since a shape need not fill its box. Pixels with an
            // effect are counted so that an opacity of zero everywhere cannot pass.
            if (!inBox) { ASSERT_EQ(o, 0.0f) << x << "," << y; }
            inside += o > 0.0f ? 1 : 0;
        }
    EXPECT_GT(inside, 0);
    // At its centre the shape acts with its full strength, the 0.25 set by the slider.
    EXPECT_NEAR(
        MP_calcGeometryMethodOpacity(int(cx), int(cy), kGeoShotWidth, kGeoShotHeight, 0, params.get()), 0.25f,
        0.01f);
}

TEST_F(GeometryPainterWindow, StrengthMenuOffersThreeWeights)
{
    QMenu* menu = painter.BottomControls()->BuildStrengthMenu();
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_FALSE(menu->actions()[0]->isChecked());
    EXPECT_TRUE(menu->actions()[1]->isChecked()) << "0.5 is the normal weight";
    delete menu;
    // Unlike Escape, this way of closing makes Show return false.
    EXPECT_FALSE(Run([&] { painter.CloseControlled(); })) << "a controlled close";
}

TEST_F(GeometryPainterWindow, Screenshot)
{
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    QTranslator translator;
    const QString qm = qEnvironmentVariable("NIVOREL_SCREENSHOT_QM");
    if (!qm.isEmpty() && translator.load(qm)) QApplication::installTranslator(&translator);
    const float shapes[][8] = {{1.0f, 0.2f, 0.25f, 0.5f, 0.5f, 1.0f, 0.35f, 0.45f},
                               {2.0f, 0.1f, 0.12f, 0.8f, 0.9f, 0.8f, 0.7f, 0.6f}};
    // Fills slots 0 and 1, which relies on eight values per slot, and must come before Run so that
    // the dialog opens with both shapes. The first is centred at pixel (168, 144) with half sizes
    // 96 and 80.
    std::memcpy(owner.values, shapes, sizeof shapes);
    Run(
        [&]
        {
            GeoEnter(&painter);
            Button(CGePaBottomControls::eSHOW_ALL)->click();
            // Nothing is selected on opening, so the first step goes to shape 0, whose strength
            // 1.0 reads as 100 on the slider.
            painter.BottomControls()->Button(CGePaBottomControls::eNEXT)->click();
            EXPECT_EQ(painter.View()->Set().GetSelectedIndex(), 0);
            EXPECT_EQ(painter.TopControls()->StrengthSlider()->value(), 100);
            // Lets pending layout and paint events finish before the grab.
            QApplication::processEvents();
            EXPECT_TRUE(painter.grab().save(QDir(folder).filePath(QStringLiteral("geometry-painter.png"))));
            painter.OnFinish();
        });
}
