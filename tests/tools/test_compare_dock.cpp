// The compare dock: the split line and the luminance markers without widgets, then the
// dock over two synthetic pictures driven through its controls.
#include "tools/CompareDock.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

namespace
{
CClampedRect Pixels(int left, int top, int right, int bottom)
{
    CClampedRect r;
    r.SetRanges({left, right}, {top, bottom});
    r.SetCoords(left, top, right, bottom);
    return r;
}

SCompareSplitLine Line(int orientation, float position, int w = 200, int h = 100)
{
    SCompareSplitLine line;
    line.Clear();
    line.SetImageRect(Pixels(10, 10, 10 + w, 10 + h));
    line.iOrientation = orientation;
    line.position.SetValue(position);
    return line;
}
} // namespace

TEST(CompareSplitLine, GeometryFollowsOrientationAndPosition)
{
    struct SCase
    {
        int orientation;
        float position;
        QLine line;
    };
    // Image rectangle (10, 10)-(209, 109).
    const SCase cases[] = {
        {1, 0.5f, QLine(110, 10, 110, 109)}, {1, 0.0f, QLine(20, 10, 20, 109)},
        {1, 1.0f, QLine(199, 10, 199, 109)}, {2, 0.0f, QLine(10, 99, 209, 99)},
        {2, 0.5f, QLine(10, 60, 209, 60)},   {4, 0.5f, QLine(10, 10, 209, 109)},
        {3, 0.5f, QLine(209, 10, 10, 109)},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Line(c.orientation, c.position).GetSplitLine(), c.line)
            << c.orientation << " " << c.position;
    // The second diagonal moves to the upper right as the position grows.
    const QLine up = Line(4, 0.8f).GetSplitLine();
    EXPECT_GT(Line(4, 0.8f).GetLineCenter().x(), 110);
    EXPECT_LT(Line(4, 0.8f).GetLineCenter().y(), 60);
    EXPECT_NE(up, Line(4, 0.5f).GetSplitLine());

    // Too narrow to travel: the line stays in the middle.
    EXPECT_EQ(Line(1, 0.0f, 20, 100).GetSplitLine(), Line(1, 1.0f, 20, 100).GetSplitLine());
    // Under 10 x 10 pixels there is no rectangle at all.
    EXPECT_FALSE(Line(1, 0.5f, 9, 100).IsValid());
    EXPECT_TRUE(Line(1, 0.5f, 10, 10).IsValid());
}

TEST(CompareSplitLine, PressAwayFromTheLineJumpsAndDrags)
{
    SCompareSplitLine line = Line(1, 0.5f);
    line.TrackPointer({60, 50}, Qt::NoButton);
    EXPECT_FALSE(line.bHover);
    line.Press({60, 50}, Qt::LeftButton);
    EXPECT_TRUE(line.bDragging);
    EXPECT_EQ(line.GetSplitLine().x1(), 60);
    line.TrackPointer({150, 70}, Qt::LeftButton);
    EXPECT_NEAR(line.GetSplitLine().x1(), 150, 1);
    line.Release({150, 70}, Qt::LeftButton);
    EXPECT_FALSE(line.bDragging);
    EXPECT_TRUE(line.bHover);
    // Within 12 pixels hovers, at 13 not.
    const int x = line.GetSplitLine().x1();
    line.TrackPointer({x + 12, 40}, Qt::NoButton);
    EXPECT_TRUE(line.bHover);
    line.TrackPointer({x + 13, 40}, Qt::NoButton);
    EXPECT_FALSE(line.bHover);
    // Outside the picture a press does nothing.
    line.Press({5, 40}, Qt::LeftButton);
    EXPECT_FALSE(line.bDragging);
}

TEST(LuminanceMarkers, KeepTheirDistance)
{
    constexpr int W = 108; // 100 pixels of ramp
    CLuminanceMarkers m;
    EXPECT_FLOAT_EQ(m.Threshold(0).Value(), 0.045454547f);
    EXPECT_FLOAT_EQ(m.Threshold(1).Value(), 0.95454544f);
    EXPECT_EQ(m.Threshold(2).Value(), 0.0f);
    // The lower marker dragged to the far right stops at 0.95 and pushes the upper to 1.
    const int lower = CLuminanceMarkers::ThresholdToX(m.Threshold(0).Value(), W);
    m.Move(lower, Qt::NoButton, W);
    ASSERT_TRUE(m.Marker(0).bHover);
    m.Press(lower, Qt::LeftButton, W);
    m.Move(500, Qt::LeftButton, W);
    EXPECT_FLOAT_EQ(m.Threshold(0).Value(), 0.95f);
    EXPECT_FLOAT_EQ(m.Threshold(1).Value(), 1.0f);
    m.Release(500, Qt::LeftButton, W);
    // Setting the upper marker pushes the lower one down by 0.05.
    m.SetThreshold(1, 0.5f);
    EXPECT_FLOAT_EQ(m.Threshold(0).Value(), 0.45f);
    // A double click on the hovered upper marker brings back only its default.
    m.SetThreshold(0, 0.1f);
    EXPECT_FLOAT_EQ(m.Threshold(1).Value(), 0.5f);
    m.Move(CLuminanceMarkers::ThresholdToX(0.5f, W), Qt::NoButton, W);
    EXPECT_TRUE(m.DoubleClick());
    EXPECT_FLOAT_EQ(m.Threshold(1).Value(), CLuminanceMarkers::DEFAULT_UPPER);
    EXPECT_FLOAT_EQ(m.Threshold(0).Value(), 0.1f);
    // A move with a button held but nothing dragged keeps the hover flags.
    const bool hover = m.Marker(1).bHover;
    m.Move(4, Qt::LeftButton, W);
    EXPECT_EQ(m.Marker(1).bHover, hover);
    EXPECT_EQ(CLuminanceMarkers::XToThreshold(50, 8), 0.0f);
}

namespace
{
class CCompareTestHost : public ICompareDockHost
{
public:
    std::vector<std::uint16_t> before, after;
    int width = 300, height = 200, afterWidth = 300;
    CCompareTestHost()
    {
        before.assign(size_t(width) * height * 3, 8000);
        after.assign(size_t(width) * height * 3, 50000);
        SetCompareDockHost(this);
    }
    ~CCompareTestHost() override { SetCompareDockHost(nullptr); }
    void images(SImage& b, SImage& a) override
    {
        b = {before.data(), width, height};
        a = {after.data(), afterWidth, height};
    }
};

void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST(CompareDock, ControlsDriveTheView)
{
    CCompareTestHost host;
    CCompareDockWidget dock(nullptr);
    dock.show();
    QApplication::processEvents();
    CCompareLabel* label = dock.CompareLabel();
    ASSERT_TRUE(label->HasViewPixmap());
    SCompareSplitLine& line = label->SplitLine();
    ASSERT_TRUE(line.IsValid());
    EXPECT_TRUE(dock.OrientationButton(0)->isEnabled());
    EXPECT_FALSE(dock.LuminanceModeButton()->isEnabled());
    // Dark before left of the line, bright after right of it.
    const QImage view = label->ViewPixmap().toImage();
    const QLine split = line.GetSplitLine();
    const int y = (line.rectImage.Top() + line.rectImage.Bottom()) / 2;
    EXPECT_LT(qGray(view.pixel(line.rectImage.Left() + 5, y)),
              qGray(view.pixel(line.rectImage.Right() - 5, y)));

    // A press away from the line moves it there and drags it.
    const QPoint press(line.rectImage.Left() + 20, y);
    Send(label, QEvent::MouseMove, press, Qt::NoButton, Qt::NoButton);
    Send(label, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(line.bDragging);
    EXPECT_NEAR(line.GetSplitLine().x1(), press.x(), 1);
    Send(label, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    EXPECT_NE(line.GetSplitLine(), split);

    // A new orientation recentres; ids outside 0..3 change nothing.
    dock.OrientationButton(2)->click();
    EXPECT_EQ(line.iOrientation, 3);
    EXPECT_FLOAT_EQ(line.position.Value(), 0.5f);
    dock.OnOrientationChanged(7);
    EXPECT_EQ(line.iOrientation, 3);

    // The mode button cycles through three modes; the luminance toggle enables it.
    dock.LuminanceButton()->click();
    EXPECT_TRUE(dock.LuminanceModeButton()->isEnabled());
    EXPECT_TRUE(dock.LuminanceLabel()->isEnabled());
    for (int i = 0; i < 3; ++i)
        dock.LuminanceModeButton()->click();
    EXPECT_EQ(dock.LuminanceModeIndex(), 0);

    // Pictures of different sizes keep the old view.
    const qint64 key = label->ViewPixmap().cacheKey();
    host.afterWidth = 299;
    dock.updateView();
    EXPECT_EQ(label->ViewPixmap().cacheKey(), key);

    // Locked, nothing is rendered; the lock is reported once.
    host.afterWidth = 300;
    dock.SetUpdateLocked(true, false);
    dock.SetUpdateLocked(true, false);
    dock.updateView();
    EXPECT_EQ(label->ViewPixmap().cacheKey(), key);
    dock.SetUpdateLocked(false, true);
    EXPECT_NE(label->ViewPixmap().cacheKey(), key);

    dock.Reset();
    EXPECT_FALSE(dock.FlipButton()->isChecked());
    EXPECT_FALSE(dock.LuminanceButton()->isChecked());
    EXPECT_EQ(line.iOrientation, 1);
}

// The dock beside nothing but itself, for a person to look at: NIVOREL_SCREENSHOT_COMPARE
// names the PNG file.
TEST(CompareDockScreenshot, SplitViewWithZones)
{
    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT_COMPARE");
    if (path.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_COMPARE not set";
    CCompareTestHost host;
    for (int yy = 0; yy < host.height; ++yy)
        for (int x = 0; x < host.width; ++x)
        {
            std::uint16_t* b = &host.before[(size_t(yy) * host.width + x) * 3];
            std::uint16_t* a = &host.after[(size_t(yy) * host.width + x) * 3];
            const int v = 65535 * x / host.width;
            b[0] = b[1] = b[2] = std::uint16_t(v * 3 / 4 + ((x ^ yy) & 8) * 800);
            a[0] = std::uint16_t(v);
            a[1] = std::uint16_t(65535 * yy / host.height);
            a[2] = 30000;
        }
    CCompareDockWidget dock(nullptr);
    dock.show();
    dock.OrientationButton(3)->click();
    dock.LuminanceButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(dock.grab().save(path));
}
