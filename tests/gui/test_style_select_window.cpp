// The custom interface style dialog: only "Übernehmen" changes the results.
#include "GuiTestSupport.h"

#include "engine/operators/display/MP_Graphs.h"
#include "gui/HDRStyleSelectWindow.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace
{
// Empty fixture: these tests only need what GuiTest::ShellFixture sets up and tears down.
class StyleSelectWindow : public GuiTest::ShellFixture
{
};

// Runs the dialog modally and does `act` once it is shown.
void runWith(HDRStyleSelectWindow& dialog, const std::function<void()>& act)
{
    // A zero-delay single shot is queued and only runs once exec() has started its event loop.
    // exec() blocks until the dialog closes, so every `act` must end by closing the dialog, or the
    // test never returns.
    QTimer::singleShot(0, act);
    dialog.exec();
}

// Asks the engine for the colour at a relative point of a 350 x 150 field with a row stride of
// 350. The pixel buffer is only scratch space sized to match, and the return value is the colour
// the dialog is expected to show.
int fieldColour(float x, float y, bool bright)
{
    std::vector<std::uint32_t> pixels(350 * 150);
    return MP_UI_CalcStyleColorField(pixels.data(), 350, 150, 350, x, y, bright ? 1 : 0);
}
} // namespace

TEST_F(StyleSelectWindow, EveryWayOutButApplyKeepsThePresetValues)
{
    HDRStyleSelectWindow dialog(nullptr);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Verwerfen", [&] { dialog.discardButton()->click(); }},
        {"Escape",
         [&]
         {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&dialog, &escape);
         }},
        {"close box", [&] { dialog.close(); }},
    };
    // The same dialog object serves all three ways out, so each pass must set the preset again
    // first.
    for (const auto& [name, way] : ways)
    {
        SCOPED_TRACE(name);
        // Resets both the preset and the edit values, so a way that leaked an edit into the result
        // in an earlier pass cannot hide here.
        dialog.setStyle(0x635F67, true);
        runWith(dialog,
                [&]
                {
                    // The user picks a colour and switches the round design off first.
                    emit dialog.colorFieldLabel()->valueSelected(0.9f, 0.1f);
                    // The preset is round, so one click turns the round design off.
                    dialog.roundCheckBox()->click();
                    EXPECT_FALSE(dialog.editRound());
                    // Proves the edit really differs before leaving, so the checks after exec()
                    // show a discarded change and not a change that never happened.
                    EXPECT_NE(dialog.editColor(), 0x635F67);
                    way();
                });
        EXPECT_EQ(dialog.color(), 0x635F67);
        EXPECT_TRUE(dialog.round());
    }
}

TEST_F(StyleSelectWindow, ApplyTakesTheFieldColourNearestThePreset)
{
    HDRStyleSelectWindow dialog(nullptr);
    dialog.setStyle(0x676767, false);
    EXPECT_FALSE(dialog.roundCheckBox()->isChecked());
    // Applies without touching the field, so the result is the colour the dialog picked for the
    // preset.
    runWith(dialog, [&] { dialog.applyButton()->click(); });
    // The edited colour is always a colour of the field: the one at the marker the
    // dialog found for the preset.
    const int expected = fieldColour(dialog.fieldX(), dialog.fieldY(), false);
    EXPECT_EQ(dialog.color(), expected);
    EXPECT_FALSE(dialog.round());
    const int r = (expected >> 16) & 0xFF, g = (expected >> 8) & 0xFF, b = expected & 0xFF;
    // Sum of the per-channel distances from 0x67. For example, 0x6B6365 gives 4 + 4 + 2 = 10,
    // which passes.
    EXPECT_LE(std::abs(r - 0x67) + std::abs(g - 0x67) + std::abs(b - 0x67), 12);
    // The preview shows the edited colour.
    const QImage preview = dialog.colorPreviewLabel()->pixmap().toImage();
    // The pixel is masked to its RGB bits, because the preview image carries an alpha byte.
    EXPECT_EQ(preview.pixel(75, 75) & 0xFFFFFF, unsigned(expected));
}

TEST_F(StyleSelectWindow, BrightDesignFollowsThePresetAndRecomputesAtTheMarker)
{
    struct Case
    {
        int color;
        bool bright;
    };
    // Red + green + blue of 384 and more open in the bright design.
    for (const Case c : {Case{0x808080, true}, Case{0x80807F, false}, Case{0xBFBFBF, true}})
    {
        SCOPED_TRACE(c.color);
        HDRStyleSelectWindow dialog(nullptr);
        // 0x80807F sums to 128 + 128 + 127 = 383, one below 0x808080's 384, so it is the boundary
        // case that opens dark. 0xBFBFBF sums to 573.
        dialog.setStyle(c.color, false);
        runWith(dialog,
                [&]
                {
                    EXPECT_EQ(dialog.brightCheckBox()->isChecked(), c.bright);
                    emit dialog.colorFieldLabel()->valueSelected(0.25f, 0.5f);
                    EXPECT_EQ(dialog.editColor(), fieldColour(0.25f, 0.5f, c.bright));
                    // Toggling the bright design recomputes the colour at the same marker, with no
                    // new field selection.
                    dialog.brightCheckBox()->click();
                    EXPECT_EQ(dialog.editColor(), fieldColour(0.25f, 0.5f, !c.bright));
                    dialog.discardButton()->click();
                });
    }
}

TEST_F(StyleSelectWindow, FieldClicksAreClampedToTheField)
{
    HDRStyleSelectWindow dialog(nullptr);
    dialog.setStyle(0x676767, true);
    // show() without exec() gives the label its geometry, and sendEvent then delivers the mouse
    // events synchronously.
    dialog.show();
    QList<std::pair<float, float>> seen;
    QObject::connect(dialog.colorFieldLabel(), &HDRStyleColorLabel::valueSelected,
                     [&](float x, float y) { seen.append({x, y}); });
    HDRStyleColorLabel* field = dialog.colorFieldLabel();
    // The press at 175, 75 is expected to map to 0.5, 0.5, the middle of the field.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(175, 75), QPointF(175, 75), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    // A move with the left button held, outside the label on both axes. It is clamped to 0.001 and
    // 0.999, not to 0 and 1, and y = 400 becomes the high end.
    QMouseEvent outside(QEvent::MouseMove, QPointF(-20, 400), QPointF(-20, 400), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(field, &outside);
    // The press and the move each emit exactly one valueSelected.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_FLOAT_EQ(seen[0].first, 0.5f);
    EXPECT_FLOAT_EQ(seen[0].second, 0.5f);
    EXPECT_FLOAT_EQ(seen[1].first, 0.001f);
    EXPECT_FLOAT_EQ(seen[1].second, 0.999f);
    EXPECT_FLOAT_EQ(dialog.fieldX(), 0.001f);
    EXPECT_EQ(dialog.editColor(), fieldColour(0.001f, 0.999f, dialog.brightCheckBox()->isChecked()));
    // There is no exec() here, so the dialog has to be closed by hand.
    dialog.close();
}
