// The variants browser: its grid for every count and orientation, the choice a double
// click or a project reset leaves, the zoom and pan limits, and that no slot keeps
// pixels of an earlier caller once the browser has closed.
#include "GuiTestSupport.h"

#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Helpers.h"
#include "gui/HDRAlgorithmBrowser.h"

#include <QDir>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

namespace
{
class AlgorithmBrowser : public GuiTest::ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        GUI::InitCursors();
    }
    // n variants of w x h pixels, each a flat grey of its own.
    void fill(HDRAlgorithmBrowser& browser, int n, int w, int h)
    {
        pixels.assign(size_t(n), {});
        QList<QString> names;
        for (int i = 0; i < n; ++i)
        {
            pixels[size_t(i)].assign(size_t(w) * size_t(h) * 3, static_cast<unsigned char>(40 + i % 200));
            browser.setVariant(pixels[size_t(i)].data(), i, w, h);
            names << QStringLiteral("Variante %1").arg(i);
        }
        browser.setVariantList(names);
        browser.setVariantCount(n);
    }
    // The canvas position of the k-th shown variant at zoom 1, centred.
    static QPoint centreOf(const HDRAlgorithmBrowser& b, int k)
    {
        const float u = (0.5f + float(k % b.columns())) / float(b.columns());
        const float v = (0.5f + float(k / b.columns())) / float(b.rows());
        return {int(float(b.viewWidth()) * u), int(float(b.viewHeight()) * v)};
    }
    std::vector<std::vector<unsigned char>> pixels;
};

void moveTo(HDRAlgorithmBrowser& b, QPoint p)
{
    GuiTest::Mouse(b.scrollArea()->viewport(), QEvent::MouseMove, p, Qt::NoButton);
}
} // namespace

TEST_F(AlgorithmBrowser, GridFollowsCountAndOrientation)
{
    struct SCase
    {
        int n;
        bool landscape;
        int columns, rows;
    };
    const SCase cases[] = {{1, true, 1, 1},      {1, false, 1, 1},     {2, true, 2, 1},     {2, false, 2, 1},
                           {5, true, 4, 2},      {5, false, 3, 2},     {171, false, 19, 9}, {172, false, 20, 9},
                           {181, false, 21, 10}, {512, false, 32, 16}, {512, true, 42, 13}, {481, true, 42, 13},
                           {480, true, 40, 12},  {3, true, 3, 1},      {4, false, 2, 2}};
    for (const SCase& c : cases)
    {
        const QSize grid = HDRAlgorithmBrowser::gridFor(c.n, c.landscape);
        EXPECT_EQ(grid, QSize(c.columns, c.rows)) << c.n << (c.landscape ? " landscape" : " portrait");
        EXPECT_GE(grid.width() * grid.height(), c.n);
    }
}

TEST_F(AlgorithmBrowser, CanvasIsAboutTwiceAsWideAsTheScreenIsHigh)
{
    HDRAlgorithmBrowser browser(nullptr);
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Varianten-Browser"));
    EXPECT_GT(browser.viewWidth(), 0);
    EXPECT_NEAR(browser.viewHeight() * 2, browser.viewWidth(), 2);
    EXPECT_EQ(browser.scrollArea()->size(), QSize(browser.viewWidth(), browser.viewHeight()));
    EXPECT_EQ(browser.closeButton()->text(), QStringLiteral("Browser schließen"));
}

TEST_F(AlgorithmBrowser, RegisteredVariantsFillTheGridOfTheirOrientation)
{
    HDRAlgorithmBrowser browser(nullptr);
    fill(browser, 171, 12, 18); // portrait
    browser.calcView();
    EXPECT_EQ(browser.columns(), 19);
    EXPECT_EQ(browser.rows(), 9);
    fill(browser, 172, 12, 18);
    browser.calcView();
    EXPECT_EQ(browser.columns(), 20);
    fill(browser, 512, 20, 10); // landscape
    browser.calcView();
    EXPECT_EQ(QSize(browser.columns(), browser.rows()), QSize(42, 13));
    EXPECT_EQ(browser.visibleVariantCount(), 512);

    // Indices outside the slots and null pixels are ignored; the count is capped.
    unsigned char one[3] = {1, 2, 3};
    browser.setVariant(one, 512, 1, 1);
    browser.setVariant(nullptr, 0, 1, 1);
    EXPECT_EQ(browser.variantPixels(0), pixels[0].data());
    browser.setVariantCount(600);
    EXPECT_EQ(browser.variantCount(), 512);
}

TEST_F(AlgorithmBrowser, DoubleClickPicksTheVariantUnderTheMouse)
{
    HDRAlgorithmBrowser browser(nullptr);
    fill(browser, 6, 40, 30);
    browser.show();
    ASSERT_NE(browser.frameTimer(), nullptr);
    EXPECT_EQ(browser.m_iSelected, -1);
    for (const int k : {4, 0})
    {
        moveTo(browser, centreOf(browser, k));
        browser.calcView();
        EXPECT_EQ(browser.hovered(), k);
    }
    // A click (moving less than 5 pixels) makes the variant current; a drag does not.
    GuiTest::Mouse(browser.scrollArea()->viewport(), QEvent::MouseButtonPress, centreOf(browser, 0));
    GuiTest::Mouse(browser.scrollArea()->viewport(), QEvent::MouseButtonRelease, centreOf(browser, 0) + QPoint(4, 4));
    EXPECT_EQ(browser.m_iCurrent, 0);
    moveTo(browser, centreOf(browser, 3));
    browser.calcView();
    GuiTest::Mouse(browser.scrollArea()->viewport(), QEvent::MouseButtonPress, centreOf(browser, 3));
    GuiTest::Mouse(browser.scrollArea()->viewport(), QEvent::MouseButtonRelease, centreOf(browser, 3) + QPoint(5, 0));
    EXPECT_EQ(browser.m_iCurrent, 0);

    moveTo(browser, centreOf(browser, 3));
    browser.calcView();
    GuiTest::Mouse(browser.scrollArea()->viewport(), QEvent::MouseButtonDblClick, centreOf(browser, 3));
    EXPECT_EQ(browser.m_iSelected, 3);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.frameTimer(), nullptr);
}

TEST_F(AlgorithmBrowser, NothingHoveredKeepsTheBrowserOpen)
{
    HDRAlgorithmBrowser browser(nullptr);
    fill(browser, 2, 40, 30);
    browser.show();
    moveTo(browser, QPoint(1, 1));
    browser.calcView();
    browser.shortcutSelect();
    EXPECT_EQ(browser.m_iSelected, -1);
    EXPECT_TRUE(browser.isVisible());
    browser.closeButton()->click();
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.m_iSelected, -1);
}

TEST_F(AlgorithmBrowser, ProjectResetCancels)
{
    HDRAlgorithmBrowser browser(nullptr);
    fill(browser, 3, 40, 30);
    int result = 0;
    QTimer::singleShot(0, &browser,
                       [&]
                       {
                           browser.cancelSelection();
                           result = browser.m_iSelected;
                       });
    browser.exec();
    EXPECT_EQ(result, -2);
    EXPECT_EQ(browser.m_iSelected, -2);
}

// Callers free their pixels after the browser returns: no slot may still point at them,
// and a later caller that registers fewer variants, or one without pixels, draws none of them.
TEST_F(AlgorithmBrowser, ClosingForgetsEveryCallersPixels)
{
    HDRAlgorithmBrowser browser(nullptr);
    fill(browser, 5, 8, 8);
    browser.show();
    browser.close();
    for (int i = 0; i < HDRAlgorithmBrowser::kMaxVariants; ++i)
        ASSERT_EQ(browser.variantPixels(i), nullptr) << i;

    fill(browser, 5, 8, 8);
    std::vector<unsigned char> mine(8 * 8 * 3, 9);
    browser.setVariant(mine.data(), 0, 8, 8);
    browser.setVariantCount(2);
    EXPECT_EQ(browser.variantPixels(0), mine.data());
    EXPECT_EQ(browser.variantPixels(2), nullptr);
    EXPECT_EQ(browser.variantPixels(4), nullptr);
    EXPECT_EQ(browser.visibleVariantCount(), 2);
    browser.calcView(); // a counted slot without pixels is a placeholder
}

TEST_F(AlgorithmBrowser, ZoomAndPanStayWithinTheirLimits)
{
    HDRAlgorithmBrowser browser(nullptr);
    fill(browser, 4, 4, 3);
    browser.show();
    // Tiny thumbnails: the 1:1 limit lies below 1, so a step in lands on 1 and a step out
    // on the limit itself (the lower bound is tested first).
    ASSERT_LT(browser.zoomMax(), 1.0f);
    browser.shortcutZoomIn();
    EXPECT_FLOAT_EQ(browser.zoomTarget(), 1.0f);
    browser.shortcutZoomOut();
    EXPECT_FLOAT_EQ(browser.zoomTarget(), browser.zoomMax());

    fill(browser, 4, 600, 400);
    browser.calcView();
    ASSERT_GT(browser.zoomMax(), 1.0f);
    browser.shortcutToStart();
    browser.shortcutZoomIn();
    EXPECT_FLOAT_EQ(browser.zoomTarget(), 1.0f + (browser.zoomMax() - 1.0f) * 0.5f);
    browser.wheelZoom(100000);
    EXPECT_FLOAT_EQ(browser.zoomTarget(), browser.zoomMax());
    // A wheel turn while the left button is held does nothing.
    browser.shortcutToStart();
    QWheelEvent held(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::LeftButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(browser.scrollArea(), &held);
    EXPECT_FLOAT_EQ(browser.zoomTarget(), 1.0f);

    // 4 x 1 grid: the pan margin is 1/8 across, 1/2 down.
    for (int k = 0; k < 10; ++k)
        browser.shortcutMoveLeft();
    EXPECT_FLOAT_EQ(browser.panXTarget(), 1.0f - 0.125f);
    browser.cursorDrag(100000, 0);
    EXPECT_FLOAT_EQ(browser.panXTarget(), 0.125f);
    browser.shortcutMoveUp();
    EXPECT_FLOAT_EQ(browser.panYTarget(), 0.5f);
    browser.shortcutToCenter();
    EXPECT_FLOAT_EQ(browser.panXTarget(), 0.5f);
}

TEST_F(AlgorithmBrowser, ShortcutsComeFromTheirSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shortcuts.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[HDRAlgorithmBrowser]\nzoomIn=Qt::Key_Plus\nselect=Qt::Key_Enter\ntoCenter=C\n");
    file.close();
    CShortcutRegistry registry(path);
    HDRAlgorithmBrowser browser(nullptr);
    browser.installShortcuts(nullptr);
    EXPECT_TRUE(browser.findChildren<QShortcut*>().isEmpty());
    browser.installShortcuts(&registry);
    const auto shortcuts = browser.findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 3);
    EXPECT_EQ(registry.section(), QStringLiteral("HDRAlgorithmBrowser"));
}

// With NIVOREL_SCREENSHOT_DIR set the browser is written there as a person sees it.
TEST_F(AlgorithmBrowser, Screenshot)
{
    const QString dir = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_DIR not set";
    HDRAlgorithmBrowser browser(nullptr);
    const int w = 160, h = 107;
    pixels.assign(24, std::vector<unsigned char>(size_t(w * h * 3)));
    QList<QString> names;
    for (int i = 0; i < 24; ++i)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                unsigned char* p = &pixels[size_t(i)][size_t((y * w + x) * 3)];
                p[0] = static_cast<unsigned char>(x * 255 / w);
                p[1] = static_cast<unsigned char>(y * 255 / h);
                p[2] = static_cast<unsigned char>(i * 10);
            }
        browser.setVariant(pixels[size_t(i)].data(), i, w, h);
        names << QStringLiteral("Modus %1").arg(i + 1);
    }
    browser.setVariantList(names);
    browser.setVariantCount(24);
    browser.show();
    for (int k = 0; k < 200; ++k)
        browser.calcView();
    EXPECT_TRUE(browser.grab().save(QDir(dir).filePath("variants_browser.png")));
}
