/*
 * Exercises HDRSlider, a labelled slider paired with a spin box: its constructor step table, its
 * relative and stepped setters, mouse, key and wheel input, its disabled styling and its radius
 * mode. Each test builds the widget directly or through MakeSlider and reads it back through
 * value(), the inner _QSlider and the spin box. SliderLog turns the order of valueUpdated,
 * controlUpdated and controlFinished emissions into a string that the tests compare. Timed cases
 * call the fixture's Advance, in milliseconds, between presses. The fixture's TearDown restores
 * the kernel multiplier that the radius test changes.
 */
#include "GuiTestSupport.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Sliders.h"
#include "gui/HDRSlider.h"

#include <QLineEdit>
#include <QScrollArea>

using GuiTest::Mouse;

namespace
{
class GuiHDRSlider : public GuiTest::ShellFixture
{
protected:
    // Resets the global unit kernel multiplier to 0.5, because
    // RadiusSliderFollowsTheKernelMultiplier sets it to 0.25 and otherwise that global would carry
    // into later tests.
    void TearDown() override
    {
        MP_UI_SetUnitKernelMultiplier(0.5f);
        ShellFixture::TearDown();
    }
};

// Records the three signals as "V" (valueUpdated), "U" (controlUpdated), "F" (controlFinished).
struct SliderLog
{
    // Appends one letter per emission, so a test can compare the whole emission order at once; for
    // example "VF" means a value change followed by a finish.
    explicit SliderLog(HDRSlider* s)
    {
        QObject::connect(s, &HDRSlider::valueUpdated, [this] { text += "V"; });
        QObject::connect(s, &HDRSlider::controlUpdated, [this] { text += "U"; });
        QObject::connect(s, &HDRSlider::controlFinished, [this] { text += "F"; });
    }
    // Returns the letters recorded so far and clears them, so each check sees only the signals
    // emitted since the previous Take.
    QString Take()
    {
        QString t = text;
        text.clear();
        return t;
    }
    QString text;
};

// Uses fixed label texts and the unit "px". As the tests below exercise it, valueStep is the
// granularity that setSteppedValue snaps to, and live makes dragging report while the handle
// moves.
HDRSlider* MakeSlider(QWidget* parent, int min, int max, int step, int valueStep = 1, bool live = false)
{
    return new HDRSlider(parent, "Name", "low", "high", "px", min, max, step, valueStep, live, " ", false);
}

// Sends a move with no button changing but the left button held, which is how a drag arrives. The
// global position is mapped from the widget so that both coordinates agree.
void Move(QWidget* w, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(w->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
} // namespace

TEST_F(GuiHDRSlider, StepTableAndDefaults)
{
    struct Case
    {
        int min, max, step, expected;
    };
    // The expected step depends on the span and the constructor step. With step 5, a span of 100
    // keeps 5, 360 gives 25 and 6400 gives 250. Spans of 20 and 40 shrink to 1 and 2, and the
    // reversed range 100..0 falls back to 1.
    const Case cases[] = {{0, 100, 5, 5},       {0, 360, 5, 25},      {0, 6400, 5, 250}, {0, 200, 5, 10},
                          {10, 100, 5, 5},      {5, 1000, 5, 50},     {0, 20, 1, 1},     {0, 20, 5, 1},
                          {0, 40, 5, 2},        {0, 60, 5, 5},        {0, 160, 5, 10},   {0, 1500, 5, 100},
                          {0, 200000, 5, 8000}, {0, 100000, 5, 4000}, {100, 0, 5, 1}};
    for (const Case& c : cases)
    {
        HDRSlider s(nullptr, "n", "l", "h", "u", c.min, c.max, c.step, 1, false, "", false);
        EXPECT_EQ(s.singleStep(), c.expected) << c.min << ".." << c.max;
        EXPECT_EQ(s.innerSlider()->singleStep(), c.expected);
        // The page step is 0 for every case, so paging never jumps the value.
        EXPECT_EQ(s.pageStep(), 0);
    }

    // The four-argument constructor gives a percent slider with range 0..100, default 50 and step
    // 5, as the checks that follow assert.
    HDRSlider percent(nullptr, "n", "l", "h", true);
    EXPECT_EQ(percent.defaultValue(), 50);
    EXPECT_FLOAT_EQ(percent.relativeDefaultValue(), 0.5f);
    EXPECT_EQ(percent.singleStep(), 5);
    percent.setRelativeValue(1.0f);
    EXPECT_EQ(percent.value(), 100);
    EXPECT_EQ(percent.spinBox()->value(), 100);
    percent.setRelativeValue(0.5f);
    EXPECT_EQ(percent.value(), 50);
    percent.setRelativeValueRounded(0.5f);
    EXPECT_EQ(percent.value(), 50);
    // 0.996 scales to 99.6 and rounds to 100. setRelativeDefaultValue truncates 25.5 to 25, while
    // the rounded variant gives 26.
    percent.setRelativeValueRounded(0.996f);
    EXPECT_EQ(percent.innerSlider()->value(), 100);
    percent.setRelativeDefaultValueRounded(0.255f);
    EXPECT_EQ(percent.defaultValue(), 26);
    percent.setRelativeDefaultValue(0.255f);
    EXPECT_EQ(percent.defaultValue(), 25);
    // Still 1.0, because only the default changed and the value is still 100.
    EXPECT_FLOAT_EQ(percent.relativeValueClamped(), 1.0f);

    std::unique_ptr<HDRSlider> stepped(MakeSlider(nullptr, 0, 100, 1, 10));
    // With valueStep 10, 14 snaps down to 10 and 15 rounds up to 20. The spin box and the inner
    // slider follow the stepped value.
    stepped->setSteppedValue(14);
    EXPECT_EQ(stepped->value(), 10);
    stepped->setSteppedValue(15);
    EXPECT_EQ(stepped->value(), 20);
    EXPECT_EQ(stepped->spinBox()->value(), 20);
    EXPECT_EQ(stepped->innerSlider()->value(), 20);

    // A slider built from two strings has no name, so text() returns a placeholder and the spin
    // box is hidden.
    HDRSlider bare(nullptr, "l", "h");
    EXPECT_EQ(bare.text(), "UNDEFINED");
    EXPECT_TRUE(bare.spinBox()->isHidden());
}

TEST_F(GuiHDRSlider, DragReleaseAndDoublePress)
{
    QWidget top;
    top.resize(300, 60);
    HDRSlider* s = MakeSlider(&top, 0, 100, 5);
    s->resize(300, 40);
    // Fixes the default before the value moves, so the double press below has a known target of
    // 50.
    s->resetToDefault();
    s->setValue(0);
    top.show();
    s->setSteppedValue(20);
    SliderLog log(s);
    _QSlider* inner = s->innerSlider();

    // Non-live: the number follows while dragging, the release reports.
    QPoint at = inner->handleRect().center();
    Mouse(inner, QEvent::MouseButtonPress, at);
    Move(inner, at + QPoint(60, 0));
    EXPECT_EQ(log.text, "");
    EXPECT_NE(s->spinBox()->value(), 20);
    EXPECT_EQ(s->spinBox()->value(), inner->value());
    Mouse(inner, QEvent::MouseButtonRelease, at + QPoint(60, 0));
    EXPECT_EQ(log.Take(), "VF");
    // Kept so that the slow double press below can be checked against it.
    const int dragged = s->value();

    // Two presses on the handle 150 ms apart restore the default.
    at = inner->handleRect().center();
    // Waiting a full second first keeps this click from pairing with the earlier release. A single
    // press on the handle only reports a finish.
    Advance(1000);
    GuiTest::Click(inner, at);
    EXPECT_EQ(log.Take(), "F");
    Advance(150);
    GuiTest::Click(inner, at);
    EXPECT_EQ(s->value(), 50);
    EXPECT_EQ(log.Take(), "VF");
    // 250 ms apart they do not.
    s->setSteppedValue(dragged);
    at = inner->handleRect().center();
    Advance(1000);
    GuiTest::Click(inner, at);
    Advance(250);
    GuiTest::Click(inner, at);
    EXPECT_EQ(s->value(), dragged);

    // A click on the groove jumps to (int)(x / w * (max - min + 2) + (min - 1)).
    log.Take();
    const int x = inner->width() / 4;
    GuiTest::Click(inner, QPoint(x, inner->height() / 2));
    // For the 0..100 range the factor is 102. If the inner width were 300, x would be 75, and 75 /
    // 300 * 102 - 1 = 24.5 truncates to 24.
    EXPECT_EQ(s->value(), int(double(x) / inner->width() * 102.0 - 1.0));
    EXPECT_EQ(log.Take(), "VF");
}

TEST_F(GuiHDRSlider, LiveDragAndSpinBoxCommit)
{
    QWidget top;
    top.resize(300, 60);
    HDRSlider* s = MakeSlider(&top, 0, 100, 5, 10, true);
    s->resize(300, 40);
    top.show();
    // The relative value is set before the log is attached, so any signals it causes are not
    // counted.
    s->initRelativeValue(0.3f);
    SliderLog log(s);
    _QSlider* inner = s->innerSlider();
    const QPoint at = inner->handleRect().center();
    Mouse(inner, QEvent::MouseButtonPress, at);
    Move(inner, at + QPoint(80, 0));
    // In live mode the move itself emits valueUpdated and then controlUpdated, so the release only
    // adds the finish.
    EXPECT_EQ(log.Take(), "VU");
    EXPECT_EQ(s->value() % 10, 0); // live values are stepped too
    Mouse(inner, QEvent::MouseButtonRelease, at + QPoint(80, 0));
    EXPECT_EQ(log.Take(), "F");

    // A number that steps to the value already reported only finishes.
    const int v = s->value();
    s->spinBox()->setValue(v + 2);
    EXPECT_EQ(s->spinBox()->value(), v);
    EXPECT_EQ(log.Take(), "F");
    // With valueStep 10, v + 2 stepped back to v and only finished. v + 7 is nearer to v + 10, so
    // the value moves up one step and both signals fire.
    s->spinBox()->setValue(v + 7);
    EXPECT_EQ(s->value(), v + 10);
    EXPECT_EQ(log.Take(), "VF");
}

TEST_F(GuiHDRSlider, WheelKeysAndDisabledLook)
{
    QScrollArea area;
    auto* page = new QWidget;
    page->resize(300, 600);
    HDRSlider* s = MakeSlider(page, 0, 100, 5);
    auto* edit = new QLineEdit(page);
    edit->move(0, 100);
    s->resize(300, 40);
    area.setWidget(page);
    area.resize(320, 200);
    // Focus is on the line edit, so the slider sits unfocused inside a scroll area. Wheel reports
    // false for the slider and for its inner slider, and the value stays at 40.
    GuiTest::ShowAndFocus(&area, edit);
    s->setSteppedValue(40);
    EXPECT_FALSE(GuiTest::Wheel(s->innerSlider()));
    EXPECT_FALSE(GuiTest::Wheel(s));
    EXPECT_EQ(s->value(), 40);

    SliderLog log(s);
    _QSlider* inner = s->innerSlider();
    // Right arrow moves the value by the single step of 5 and emits the value change and then the
    // finish.
    GuiTest::Key(inner, Qt::Key_Right);
    EXPECT_EQ(s->value(), 45);
    EXPECT_EQ(log.Take(), "VF");
    Advance(50);
    GuiTest::Key(inner, Qt::Key_Right); // auto-repeat faster than 100 ms is dropped
    EXPECT_EQ(s->value(), 45);
    Advance(100);
    GuiTest::Key(inner, Qt::Key_Right);
    EXPECT_EQ(s->value(), 50);

    // Disabling quietly appends a rule that paints the spin box text in its own background colour.
    // Re-enabling restores exactly the no-buttons style.
    s->setEnabledQuiet(false);
    const QColor bg = s->spinBox()->palette().color(s->spinBox()->backgroundRole());
    EXPECT_TRUE(s->spinBox()->styleSheet().endsWith(QString::asprintf(
        " QSpinBox { color : rgba( %i, %i, %i, %i ); }", bg.red(), bg.green(), bg.blue(), bg.alpha())));
    s->setEnabledQuiet(true);
    EXPECT_EQ(s->spinBox()->styleSheet(), GUI::CSpinBoxExt::s_strNoButtonsStyle);
}

TEST_F(GuiHDRSlider, RadiusSliderFollowsTheKernelMultiplier)
{
    HDRSlider* s = MakeSlider(nullptr, 0, 100, 5);
    // Owns the parentless slider so that it is deleted when the test ends.
    std::unique_ptr<HDRSlider> owner(s);
    s->setIsRadius(true);
    s->resize(300, 40);
    s->setSteppedValue(40);
    s->show();
    s->grab();                    // renders through paintEvent
    EXPECT_EQ(s->maximum(), 100); // the default multiplier keeps the constructed range
    // In radius mode, painting puts the slider's name into the main window's slider info text.
    EXPECT_EQ(mainWindow.sliderInfoText, "Name");

    // Halving the multiplier from 0.5 to 0.25 halves the maximum on the next paint, from 100 to
    // 50, and prints the change. The default of 50 becomes 25, and the value of 40 becomes 20,
    // which keeps it at 0.4 of the range.
    MP_UI_SetUnitKernelMultiplier(0.25f);
    testing::internal::CaptureStdout();
    s->grab(); // renders through paintEvent
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SliderMax from 100 to 50\n");
    EXPECT_EQ(s->maximum(), 50);
    EXPECT_EQ(s->innerSlider()->maximum(), 50);
    EXPECT_EQ(s->spinBox()->maximum(), 50);
    EXPECT_EQ(s->defaultValue(), 25);
    EXPECT_EQ(s->value(), 20); // the same relative position
}
