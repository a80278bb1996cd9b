// The picture choosers: a picture button returns its index, closing without one -1.
#include "GuiTestSupport.h"

#include "gui/HDRPresetChoosers.h"
#include "gui/ThemeIcons.h"

#include <QPushButton>
#include <QTimer>

#include <functional>

namespace
{
class PresetChoosers : public GuiTest::ShellFixture
{
};

// Runs exec() on the chooser and clicks the given button as soon as it is shown.
int RunAndClick(HDRPresetChooser& chooser, const std::function<QPushButton*()>& button)
{
    QTimer::singleShot(0, [button] { button()->click(); });
    chooser.exec();
    return chooser.selected();
}
} // namespace

TEST_F(PresetChoosers, GradientButtonsReturnTheirIndexAndCloseReturnsNone)
{
    GUI::UseIconTheme();
    HDRGradientWindow window(nullptr);
    EXPECT_EQ(window.objectName(), "gradient_window");
    ASSERT_EQ(window.choiceButtons().size(), 56);
    EXPECT_EQ(RunAndClick(window, [&] { return window.choiceButtons()[8]; }), 8);
    EXPECT_FALSE(window.choiceButtons()[8]->icon().isNull());
    // Closing with "Schließen" after a choice the time before gives -1.
    EXPECT_EQ(RunAndClick(window, [&] { return window.closeButton(); }), -1);
}

TEST_F(PresetChoosers, GrainAndStyleChoosers)
{
    HDRGrainDefaultWindow grain(nullptr);
    ASSERT_EQ(grain.choiceButtons().size(), 2);
    EXPECT_EQ(RunAndClick(grain, [&] { return grain.choiceButtons()[0]; }), 0);
    EXPECT_EQ(RunAndClick(grain, [&] { return grain.choiceButtons()[1]; }), 1);

    HDRTMStyleWindow style(nullptr);
    ASSERT_EQ(style.choiceButtons().size(), 5);
    EXPECT_EQ(RunAndClick(style, [&] { return style.choiceButtons()[4]; }), 4);
    // Three in the first row, two in the second.
    style.adjustSize();
    const int firstRow = style.choiceButtons()[0]->y();
    EXPECT_EQ(style.choiceButtons()[2]->y(), firstRow);
    EXPECT_GT(style.choiceButtons()[3]->y(), firstRow);
}
