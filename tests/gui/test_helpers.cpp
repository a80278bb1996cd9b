/*
 * Checks the free helpers from GUI_Helpers against expected outputs: rounding, clamping, wrapping,
 * interpolation, geometry, colours, text elision, memory formatting, image fillers, painter
 * helpers, cursors and the system error box. These are plain TEST cases with no fixture, each
 * calling a helper directly and comparing its result with EXPECT_EQ or EXPECT_FLOAT_EQ. The image
 * tests draw into small QImages and sample single pixels, so the sampled coordinates encode the
 * expected layout. The error message test schedules a zero-delay timer before the blocking call,
 * so the modal box can be inspected and closed from inside its own event loop.
 */
#include "GuiTestSupport.h"
#include "gui/GUI_Helpers.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include <stdexcept>

using namespace GUI;

TEST(GuiHelpers, RoundingAndClampingTable)
{
    struct Case
    {
        const char* what;
        float got;
        float expected;
    };
    // Round moves halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3, and RoundToDecimals
    // does the same at the given decimal. A negative or very large decimal count returns the value
    // unchanged. Clamp takes the upper bound before the lower one. LogBase returns 0 when the base
    // is 1 or the argument is below 1.
    const Case cases[] = {
        {"Round(0.5)", float(Round(0.5f)), 1},
        {"Round(-0.5)", float(Round(-0.5f)), -1},
        {"Round(-0.4)", float(Round(-0.4f)), 0},
        {"Round(2.5)", float(Round(2.5f)), 3},
        {"Round(-2.5)", float(Round(-2.5f)), -3},
        {"RoundToDecimals(1.25, 1)", RoundToDecimals(1.25f, 1), 1.3f},
        {"RoundToDecimals(-1.25, 1)", RoundToDecimals(-1.25f, 1), -1.3f},
        {"RoundToDecimals(1.2345, 9)", RoundToDecimals(1.2345f, 9), 1.2345f},
        {"RoundToDecimals(1.2345, -1)", RoundToDecimals(1.2345f, -1), 1.2345f},
        {"RoundToDecimals(2.5, 0)", RoundToDecimals(2.5f, 0), 3},
        {"Clamp(5, 10, 0)", Clamp(5, 10, 0), 5},
        {"Clamp(-1, 10, 0)", Clamp(-1, 10, 0), 0},
        {"Clamp(11, 10, 0)", Clamp(11, 10, 0), 10},
        {"Max(1, 2)", Max(1, 2), 2},
        {"Abs(-3)", Abs(-3), 3},
        {"LogBase(2, 8)", LogBase(2, 8), 3},
        {"LogBase(1, 8)", LogBase(1, 8), 0},
        {"LogBase(2, 0.5)", LogBase(2, 0.5f), 0},
    };
    // Each row carries the text of its call, so a failure names the expression that broke.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;
}

TEST(GuiHelpers, WrappingTable)
{
    // WrapHue maps into [0, 360): 360 and 720 become 0, -90 becomes 270 and 370 becomes 10.
    EXPECT_FLOAT_EQ(WrapHue(360), 0);
    EXPECT_FLOAT_EQ(WrapHue(-90), 270);
    EXPECT_FLOAT_EQ(WrapHue(720), 0);
    EXPECT_FLOAT_EQ(WrapHue(370), 10);
    // With this false flag, Wrap keeps the upper bound, so 360 stays 360 in 0..360, while -90
    // still wraps to 270.
    EXPECT_FLOAT_EQ(Wrap(360, 0, 360, false), 360);
    EXPECT_FLOAT_EQ(Wrap(-90, 0, 360, false), 270);
    // An empty period only clamps instead of dividing by zero.
    EXPECT_FLOAT_EQ(Wrap(7, 3, 3, false), 3);
    // The bounds of WrapInt are inclusive, so 0..359 has a period of 360. That makes 725 - 720 =
    // 5, and -1 wraps to 359.
    EXPECT_EQ(WrapInt(360, 0, 359), 0);
    EXPECT_EQ(WrapInt(-1, 0, 359), 359);
    EXPECT_EQ(WrapInt(725, 0, 359), 5);
    // With reversed bounds no period exists, so 5 stays 5 and 12 is clamped to 10.
    EXPECT_EQ(WrapInt(5, 10, 0), 5); // bounds reversed: only clamped
    EXPECT_EQ(WrapInt(12, 10, 0), 10);
    // The period of the full int range must be computed without overflow, and INT_MIN maps to
    // itself.
    EXPECT_EQ(WrapInt(INT_MIN, INT_MIN, INT_MAX), INT_MIN);
}

TEST(GuiHelpers, InterpolationTable)
{
    // Interpolate clamps t to [0, 1], so 1.5 gives the end and -1 gives the start. From 20 towards
    // 10 at 0.25 the exact value is 17.5, which the expected 18 shows is rounded.
    EXPECT_EQ(Interpolate(10, 20, 1.5f), 20);
    EXPECT_EQ(Interpolate(20, 10, 0.25f), 18);
    EXPECT_EQ(Interpolate(20, 10, -1.0f), 20);
    // Half of 65535 is 32767.5, which rounds to 32768.
    EXPECT_EQ(InterpolateUShort(0, 65535, 0.5f), 32768);
    // The triangle runs from start to end over the first half of t and back over the second half,
    // so t 0.75 is halfway down, at 50.
    EXPECT_EQ(InterpolateTriangle(0, 100, 0.0f), 0);
    EXPECT_EQ(InterpolateTriangle(0, 100, 0.5f), 100);
    EXPECT_EQ(InterpolateTriangle(0, 100, 0.75f), 50);
    EXPECT_EQ(InterpolateTriangle(0, 100, 1.0f), 0);
    // NormalizedPosition clamps: in the empty range 10..10 it gives 0 instead of dividing by zero,
    // and 25 beyond 10..20 gives 1. RelativePosition over the reversed range 4..0 also gives 0.
    EXPECT_FLOAT_EQ(NormalizedPosition(10, 10, 15), 0);
    EXPECT_FLOAT_EQ(NormalizedPosition(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(NormalizedPosition(10, 20, 25), 1);
    EXPECT_FLOAT_EQ(RelativePosition(0, 4, 1), 0.25f);
    EXPECT_FLOAT_EQ(RelativePosition(4, 0, 1), 0);
    EXPECT_FLOAT_EQ(CyclePhase(3000, 2000, 0), 1);
    EXPECT_FLOAT_EQ(CyclePhase(3000, 2000, 0.5f), 0);
    EXPECT_FLOAT_EQ(CyclePhase(500, 2000, 0.5f), 0.75f);
    // At time 0 the phase is 0 even with an offset.
    EXPECT_FLOAT_EQ(CyclePhase(0, 2000, 0.5f), 0);
    // A difference of 1e-6 at magnitude 1 counts as equal, but 1e-5 does not.
    EXPECT_TRUE(FuzzyCompare(1.0f, 1.000001f));
    EXPECT_FALSE(FuzzyCompare(1.0f, 1.00001f));
}

TEST(GuiHelpers, PredicatesAndGeometry)
{
    // IsInRange takes the value first and then inclusive low and high bounds, so the reversed
    // bounds 10, 0 accept nothing, while 10 in 0..10 is accepted.
    EXPECT_FALSE(IsInRange(5, 10, 0));
    EXPECT_TRUE(IsInRange(10, 0, 10));
    EXPECT_TRUE(IsValidIndex(0, 1));
    EXPECT_FALSE(IsValidIndex(1, 1));
    // The far edges are exclusive: x 9 lies inside width 10, but x 10 does not.
    EXPECT_TRUE(IsInsideSize(QPoint(9, 4), QSize(10, 5)));
    EXPECT_FALSE(IsInsideSize(QPoint(10, 4), QSize(10, 5)));
    EXPECT_TRUE(IsInsideRectSize(QRect(5, 5, 10, 10), QPoint(-3, 9)));
    EXPECT_FALSE(IsInsideRectSize(QRect(QPoint(5, 5), QPoint(4, 9)), QPoint(0, 0)));
    EXPECT_TRUE(ContainsSize(QRect(0, 0, 10, 5), QSize(10, 5)));
    EXPECT_FALSE(ContainsSize(QRect(0, 0, 10, 5), QSize(11, 5)));
    QPixmap none;
    EXPECT_FALSE(IsValidPixmap(nullptr));
    EXPECT_FALSE(IsValidPixmap(&none));
    EXPECT_TRUE(HasLeftButton(Qt::LeftButton | Qt::RightButton));

    EXPECT_FLOAT_EQ(SquaredDistance(QPointF(0, 0), QPointF(3, 4)), 25);
    EXPECT_FLOAT_EQ(Distance(QPointF(0, 0), QPointF(3, 4)), 5);
    // Angles are measured on screen, where y grows downward, so the point above at y -1 gives 90
    // and the point below gives 270. Two equal points give 0.
    EXPECT_FLOAT_EQ(AngleDegrees(QPointF(0, 0), QPointF(1, 0)), 0);
    EXPECT_FLOAT_EQ(AngleDegrees(QPointF(0, 0), QPointF(0, -1)), 90);
    EXPECT_FLOAT_EQ(AngleDegrees(QPointF(0, 0), QPointF(0, 1)), 270);
    EXPECT_FLOAT_EQ(AngleDegrees(QPointF(0, 0), QPointF(-1, 0)), 180);
    EXPECT_FLOAT_EQ(AngleDegrees(QPointF(2, 2), QPointF(2, 2)), 0);

    // MatchAspect returns the largest size of the target aspect that fits inside the first size:
    // 200x100 at 1:1 gives 100x100, and 100x200 at 2:1 gives 100x50. A zero width returns the
    // input unchanged.
    EXPECT_EQ(MatchAspect(QSize(200, 100), QSize(1, 1)), QSize(100, 100));
    EXPECT_EQ(MatchAspect(QSize(100, 200), QSize(2, 1)), QSize(100, 50));
    EXPECT_EQ(MatchAspect(QSize(0, 200), QSize(2, 1)), QSize(0, 200));
    // With true, ToSize rounds, so 2.5 becomes 3 and 3.4 becomes 3. With false it truncates, so
    // 2.5 becomes 2 and 3.9 becomes 3.
    EXPECT_EQ(ToSize(QSizeF(2.5, 3.4), true), QSize(3, 3));
    EXPECT_EQ(ToSize(QSizeF(2.5, 3.9), false), QSize(2, 3));
    QRect r(QPoint(-5, 3), QPoint(50, 80));
    // The bounding rectangle is given with reversed corners, yet r is still clamped to 0..20 by
    // 0..40: the left edge of -5 becomes 0 and the corner (50, 80) becomes (20, 40).
    ClampRectInto(r, QRect(QPoint(20, 40), QPoint(0, 0)));
    EXPECT_EQ(r, QRect(QPoint(0, 3), QPoint(20, 40)));
    EXPECT_EQ(ClampToBottomRight(QPoint(5, 9), QPoint(7, 7)), QPoint(5, 7));
    EXPECT_EQ(ClampToTopLeft(QRect(2, 3, 4, 4), QPoint(0, 9)), QPoint(2, 9));
    // ClampPoint and ClampPointF take the maximum before the minimum, as Clamp does.
    EXPECT_EQ(ClampPoint(QPoint(-1, 12), QPoint(10, 10), QPoint(0, 0)), QPoint(0, 10));
    EXPECT_EQ(ClampPointF(QPointF(0.5, 2), QPointF(1, 1), QPointF(0, 0)), QPointF(0.5, 1));
}

TEST(GuiHelpers, Colours)
{
    // Alpha is interpolated too, and halfway from 0 to 255 rounds 127.5 up to 128.
    EXPECT_EQ(InterpolateColor(QColor(0, 0, 0, 0), QColor(200, 100, 50, 255), 0.5f),
              QColor(100, 50, 25, 128));
    // The blend reaches the second colour at t 0.5 and returns to the first at t 1.
    EXPECT_EQ(BlendColorTriangle(QColor(0, 0, 0), QColor(200, 100, 50), 0.5f), QColor(200, 100, 50));
    EXPECT_EQ(BlendColorTriangle(QColor(0, 0, 0), QColor(200, 100, 50), 1.0f), QColor(0, 0, 0));
    // The red and green gaps of 10 each sum to 20; the 255 alpha gap adds nothing.
    EXPECT_EQ(ColorDistance(QColor(10, 20, 30, 0), QColor(20, 10, 30, 255)), 20);
    // The largest channel is scaled to 255 and the ratios and alpha are kept, so 100 and 50 become
    // 255 and 127.5, rounded to 128. Black stays black, and a colour built as HSV compares equal
    // to itself afterwards.
    EXPECT_EQ(MaximizeColor(QColor(100, 50, 0, 77)).rgba(), qRgba(255, 128, 0, 77));
    EXPECT_EQ(MaximizeColor(QColor(0, 0, 0)), QColor(0, 0, 0));
    const QColor hsv = QColor::fromHsv(10, 100, 100);
    EXPECT_EQ(MaximizeColor(hsv), hsv);
}

TEST(GuiHelpers, TextHelpers)
{
    EXPECT_EQ(AppendChar("ab", 'c'), "abc");
    EXPECT_EQ(TranslateText("", "x"), "");
    EXPECT_EQ(TranslateText("Ctx", "zurücksetzen"), "zurücksetzen");
    // Each piece is translated and joined: an empty piece between separators is kept, an empty
    // joiner concatenates the pieces, and an empty separator gives an empty result.
    EXPECT_EQ(TranslateSplitList("Ctx", "a;;b", ";", ", "), "a, , b");
    EXPECT_EQ(TranslateSplitList("Ctx", "a;b", ";", ""), "ab");
    EXPECT_EQ(TranslateSplitList("Ctx", "a;b", "", ","), "");
    // The kept characters are split around the ellipsis, with the tail taking the extra one: 4
    // gives 2 + 2 and 5 gives 2 + 3. A limit of 1 gives an empty string, and text that fits is
    // returned whole.
    EXPECT_EQ(ElideText("abcdefgh", "...", 4), "ab...gh");
    EXPECT_EQ(ElideText("abcdefgh", "...", 5), "ab...fgh");
    EXPECT_EQ(ElideText("abcdefgh", "...", 1), "");
    EXPECT_EQ(ElideText("abcdefgh", "...", 8), "abcdefgh");

    QFont font;
    const QFontMetrics metrics(font);
    // The widths come from the default font's own metrics, so the expectations do not depend on
    // which font the platform supplies.
    const int twoChars = 2 * metrics.averageCharWidth();
    EXPECT_EQ(ElideToWidth("abcdefgh", "...", font, twoChars), "");
    EXPECT_EQ(ElideToWidth("abcdefgh", "...", font, 1000), "abcdefgh");
    const QString narrow = ElideToWidth("abcdefghijklmnopqrstuvwxyz", "...", font,
                                        twoChars + metrics.horizontalAdvance("ab...yz"));
    EXPECT_TRUE(narrow.contains("...")) << narrow.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(narrow), metrics.horizontalAdvance("ab...yz"));
}

TEST(GuiHelpers, MemorySizes)
{
    // Sizes switch to GB at 1000 MB, but the divisor is 1024, so 1000 MB shows as 1 GB, 1536 MB as
    // 1.5 GB and 4095 MB as 4 GB. One decimal is kept and a trailing .0 is dropped.
    const unsigned mb = 1048576u;
    EXPECT_EQ(FormatMemorySize(0), "0 MB");
    EXPECT_EQ(FormatMemorySize(500 * mb), "500 MB");
    EXPECT_EQ(FormatMemorySize(999 * mb + mb / 2), "999.5 MB");
    EXPECT_EQ(FormatMemorySize(1000 * mb), "1 GB");
    EXPECT_EQ(FormatMemorySize(1536 * mb), "1.5 GB");
    EXPECT_EQ(FormatMemorySize(mb / 10), "0.1 MB");
    EXPECT_EQ(FormatMemorySize(4095u * mb), "4 GB");
}

TEST(GuiHelpers, Fillers)
{
    QImage none;
    // A null image and an 8-bit grayscale image are both rejected. On ARGB32, alpha is kept while
    // red becomes grey 87 and cyan becomes grey 167.
    EXPECT_FALSE(ToGrayscale(none));
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 0, 0, 10));
    img.setPixel(1, 0, qRgba(0, 255, 255, 255));
    ASSERT_TRUE(ToGrayscale(img));
    EXPECT_EQ(img.pixel(0, 0), qRgba(87, 87, 87, 10));
    EXPECT_EQ(img.pixel(1, 0), qRgba(167, 167, 167, 255));
    QImage bytes(4, 4, QImage::Format_Grayscale8);
    EXPECT_FALSE(ToGrayscale(bytes));

    // 100 x 50 with 24 cells: cells of 16 pixels, only squares starting inside are drawn.
    QImage board(100, 50, QImage::Format_ARGB32);
    board.fill(Qt::blue);
    // A zero cell count or an invalid colour fails and leaves the blue fill in place.
    EXPECT_FALSE(DrawCheckerboard(board, 0, Qt::white, Qt::black));
    EXPECT_FALSE(DrawCheckerboard(board, 24, QColor(), Qt::black));
    EXPECT_EQ(board.pixelColor(0, 0), QColor(Qt::blue));
    ASSERT_TRUE(DrawCheckerboard(board, 24, Qt::white, Qt::black));
    EXPECT_EQ(board.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(board.pixelColor(16, 0), QColor(Qt::black));
    EXPECT_EQ(board.pixelColor(15, 0), QColor(Qt::white));
    EXPECT_EQ(board.pixelColor(0, 16), QColor(Qt::black));
    EXPECT_EQ(board.pixelColor(16, 16), QColor(Qt::white));
    EXPECT_EQ(board.pixelColor(99, 49), QColor(Qt::black)); // column 6, row 3: odd sum
    EXPECT_EQ(board.pixelColor(99, 0), QColor(Qt::white));

    QImage wheel(41, 41, QImage::Format_ARGB32);
    wheel.fill(Qt::gray);
    // These two argument sets are rejected and leave the grey fill untouched, as the corner pixel
    // shows.
    EXPECT_FALSE(DrawHueWheel(wheel, 30, 0, 1, 0, 1, true, true));
    EXPECT_FALSE(DrawHueWheel(wheel, 0, 25, 1, 0, 1, true, true));
    EXPECT_EQ(wheel.pixelColor(0, 0), QColor(Qt::gray));
    ASSERT_TRUE(DrawHueWheel(wheel, 1, 0, 1, 0, 1, true, true));
    // A successful draw paints the corners opaque black, puts red near the top and a hue near 90
    // at the right edge, and leaves a colourless centre.
    EXPECT_EQ(wheel.pixelColor(0, 0), QColor(0, 0, 0, 255));
    const QColor top = wheel.pixelColor(21, 2);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 80);
    const QColor right = wheel.pixelColor(39, 21);
    EXPECT_NEAR(right.hsvHue(), 90, 3);
    EXPECT_EQ(wheel.pixelColor(21, 21).hsvSaturation(), 0);
    // A ring of no width still colours without dividing by zero.
    QImage ring(21, 21, QImage::Format_ARGB32);
    EXPECT_TRUE(DrawHueWheel(ring, 0, 11, 1, 0, 1, true, false));
}

TEST(GuiHelpers, PainterHelpersDrawTheirShapes)
{
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        DrawRects(&p, QRect(2, 2, 6, 4), Qt::red);
        DrawRects(&p, QRect(QPoint(5, 5), QPoint(4, 4)), Qt::green);
        p.setPen(QPen(Qt::blue));
        DrawShadowedLine(&p, QLine(10, 10, 18, 10), 1);
    }
    // DrawRects draws outlines: the corners (2, 2) and (7, 5) turn red, while (8, 5) and the inner
    // point (4, 4) stay white, also after the green rectangle with reversed corners is drawn.
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(7, 5), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(8, 5), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(4, 4), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(12, 10), QColor(Qt::blue));
    // The shadow lies one pixel below the blue line, in a fixed dark grey.
    EXPECT_EQ(img.pixelColor(12, 11), QColor(0x2E, 0x2E, 0x2E));
}

TEST(GuiHelpers, OverrideCursorHoldsOneEntry)
{
    // InitCursors must run before the cursor globals are used, since it gives each cursor its
    // pixmap and hot spot.
    InitCursors();
    ASSERT_FALSE(g_cursorFill.pixmap().isNull());
    EXPECT_EQ(g_cursorFill.hotSpot(), QPoint(10, 21));
    EXPECT_EQ(g_cursorPipette.hotSpot(), QPoint(0, 29));
    // Setting the same cursor twice and then a different one leaves a single stack entry, because
    // one restore clears the override completely.
    SetOverrideCursor(g_cursorCross);
    SetOverrideCursor(g_cursorCross);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(16, 15));
    SetOverrideCursor(g_cursorOpenHand);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(9, 9));
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(GuiHelpers, SystemErrorMessage)
{
    QString seen;
    // The box is modal and blocks, so a zero-delay timer scheduled beforehand runs inside its
    // event loop, reads the box and accepts it.
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           seen = box->windowTitle() + "|" + box->text();
                           box->accept();
                       });
    ShowSystemError(std::runtime_error("disk full"));
    // The exception text is wrapped in a fixed sentence that ends with a full stop.
    EXPECT_EQ(seen, "Critical Error|A system error has occurred: disk full.");
}
