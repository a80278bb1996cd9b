/*
 * Checks the slider widgets by sending synthetic mouse, key and wheel events and watching their
 * values and signals. COpacitySlider is the bare slider, with a default value, groove clicks that
 * jump on release and timed key repeats. CSlider wraps one with a number field and reports a value
 * change (V) and an end of control (F), whose order SignalLog records. The spin box tests check
 * that the wheel needs focus and that a changed value can be coloured. The capsule tests check
 * that selecting a page enables only that page's widget.
 */
#include "GuiTestSupport.h"
#include "gui/GUI_Sliders.h"

#include <QPushButton>
#include <QTimer>

using namespace GUI;
using GuiTest::Click;
using GuiTest::Mouse;

namespace
{
// Records the order of a CSlider's two signals as "V" and "F".
struct SignalLog
{
    // The lambdas capture this, so the log must outlive the slider's signals and must not be
    // copied.
    explicit SignalLog(CSlider* s)
    {
        QObject::connect(s, &CSlider::SigValueChanged, [this] { text += "V"; });
        QObject::connect(s, &CSlider::SigControlFinished, [this] { text += "F"; });
    }
    QString Take()
    {
        QString t = text;
        text.clear();
        return t;
    }
    QString text;
};

void DoubleClick(QWidget* w, QPoint pos)
{
    // Press and release come before the double-click event, in the order a real double click
    // arrives.
    Mouse(w, QEvent::MouseButtonPress, pos);
    Mouse(w, QEvent::MouseButtonRelease, pos);
    Mouse(w, QEvent::MouseButtonDblClick, pos);
    Mouse(w, QEvent::MouseButtonRelease, pos);
}

void Drag(QWidget* w, QPoint from, QPoint to, const std::function<void()>& whileHeld = {})
{
    Mouse(w, QEvent::MouseButtonPress, from);
    // The move carries LeftButton as held, so the slider treats it as a drag. whileHeld runs
    // between the move and the release to check the state mid-drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(w->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    if (whileHeld) whileHeld();
    Mouse(w, QEvent::MouseButtonRelease, to);
}

// The x position of a value on the free track, as the release jump maps it.
int TrackX(COpacitySlider& s, double fraction)
{
    // The handle's left edge runs from the groove's left to its right minus the handle width. The
    // centre offset is added so the click lands where the handle centre would be. Example: a
    // groove from 0 to 219 with a 20 px handle gives last 199. A fraction of 0.75 gives 149, plus
    // an offset of 9, which is 158.
    const QRect g = s.GrooveRect(), h = s.HandleRect();
    const int first = g.left(), last = g.right() - h.width();
    return first + int(fraction * (last - first) + 0.5) + ((h.left() + h.right()) / 2 - h.left());
}
} // namespace

TEST(GuiOpacitySlider, DoubleClickDefaultAndClickToPosition)
{
    COpacitySlider slider(0, 100, nullptr);
    slider.resize(220, 24);
    slider.show();
    // With the range 0 to 100, the slider starts at its default value of 50.
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(slider.DefaultValue(), 50);
    int changes = 0;
    QObject::connect(&slider, &COpacitySlider::SigValueChanged, [&] { ++changes; });

    // SetValue returns whether the value changed. false as the second argument lets it emit
    // SigValueChanged.
    EXPECT_TRUE(slider.SetValue(80, false));
    EXPECT_EQ(changes, 1);
    // A double click on the handle resets it to the default and reports the change.
    DoubleClick(&slider, slider.HandleRect().center());
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(changes, 2);

    // A click on the groove at three quarters of the free track jumps there on release.
    changes = 0;
    const QPoint target(TrackX(slider, 0.75), slider.HandleRect().center().y());
    // A press on the groove leaves the value alone. The jump happens on release.
    Mouse(&slider, QEvent::MouseButtonPress, target);
    EXPECT_EQ(slider.value(), 50);
    Mouse(&slider, QEvent::MouseButtonRelease, target);
    EXPECT_EQ(slider.value(), 75);
    EXPECT_EQ(changes, 1);
    // A double click right after the jump keeps the value.
    Mouse(&slider, QEvent::MouseButtonDblClick, target);
    Mouse(&slider, QEvent::MouseButtonRelease, target);
    EXPECT_EQ(slider.value(), 75);
    EXPECT_EQ(changes, 1);

    // Setting the current value returns false. 500 is clamped to the maximum of 100 and still
    // counts as a change.
    EXPECT_FALSE(slider.SetValue(75, false));
    EXPECT_TRUE(slider.SetValue(500, false));
    EXPECT_EQ(slider.value(), 100);
    // true changes the value silently, so the count stays at 2.
    EXPECT_TRUE(slider.SetValue(10, true));
    EXPECT_EQ(changes, 2);
}

TEST(GuiOpacitySlider, KeysStepsAndWheel)
{
    QWidget top;
    auto* slider = new COpacitySlider(1, 100, &top);
    auto* other = new QPushButton(&top);
    slider->setSingleStep(5);
    // With quantizing on, the first step from the minimum 1 goes to 5, the next multiple of the
    // step, rather than 6, and prints a notice. From 2 the step gives a plain 7.
    slider->SetQuantizeFirstStep(true);
    slider->SetValue(1, true);
    testing::internal::CaptureStdout();
    slider->SingleStepPlus();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.\n");
    EXPECT_EQ(slider->value(), 5);
    slider->SingleStepPlus();
    EXPECT_EQ(slider->value(), 10);
    slider->SetValue(2, true);
    slider->SingleStepPlus();
    EXPECT_EQ(slider->value(), 7);

    // Left and Right step at once; other keys at most once per timer interval.
    GuiTest::Key(slider, Qt::Key_Right);
    GuiTest::Key(slider, Qt::Key_Right);
    // Two Right presses give 7 to 17. The second Up press falls inside the repeat interval, so 17
    // becomes only 22.
    EXPECT_EQ(slider->value(), 17);
    GuiTest::Key(slider, Qt::Key_Up);
    GuiTest::Key(slider, Qt::Key_Up);
    EXPECT_EQ(slider->value(), 22);
    slider->findChild<QTimer*>()->stop(); // the interval has passed
    GuiTest::Key(slider, Qt::Key_Up);
    EXPECT_EQ(slider->value(), 27);

    GuiTest::ShowAndFocus(&top, other);
    // Without focus the wheel event is not taken and the value stays. The focus policy is
    // WheelFocus only while the slider has focus.
    EXPECT_FALSE(GuiTest::Wheel(slider));
    EXPECT_EQ(slider->value(), 27);
    EXPECT_EQ(slider->focusPolicy(), Qt::StrongFocus);
    slider->setFocus();
    EXPECT_EQ(slider->focusPolicy(), Qt::WheelFocus);
    slider->setPageStep(10); // with page step 0 the base slider limits wheel steps to nothing
    GuiTest::Wheel(slider);
    EXPECT_NE(slider->value(), 27);
    other->setFocus();
    EXPECT_EQ(slider->focusPolicy(), Qt::StrongFocus);
}

TEST(GuiSlider, SingleStepFollowsTheRange)
{
    // Pairs of maximum and expected single step with a minimum of 0. The step grows with the
    // range: 100 gives 5 and 29 gives 1.
    const std::pair<int, int> cases[] = {{20000, 1000}, {100, 5}, {29, 1}, {59, 2}, {3000, 250}, {300, 25}};
    for (const auto& [max, step] : cases)
    {
        CSlider s(nullptr, "t", "", "", "%", 0, max, 0);
        EXPECT_EQ(s.Slider()->singleStep(), step) << max;
    }
}

TEST(GuiSlider, SignalSequences)
{
    // The range is 0 to 100, starting at 40. Tracking starts off, as the first drag shows.
    CSlider s(nullptr, "Title", "", "", "%", 0, 100, 40);
    s.resize(240, 60);
    s.show();
    SignalLog log(&s);
    COpacitySlider* inner = s.Slider();
    const int y = inner->HandleRect().center().y();

    // Tracking off: nothing while dragging, then value and finish at the release.
    const QPoint from = inner->HandleRect().center();
    Drag(inner, from, QPoint(from.x() + 40, y),
         [&]
         {
             EXPECT_TRUE(log.text.isEmpty());
             EXPECT_EQ(s.SpinBox()->value(), inner->value()); // the number follows the handle
         });
    EXPECT_EQ(log.Take(), "VF");
    const QPoint here = inner->HandleRect().center();
    // A click on the handle centre presses and releases without moving it, so neither signal
    // fires.
    Click(inner, here); // release without change
    EXPECT_EQ(log.Take(), "");

    // Tracking on: reports while dragging and closes with one finish.
    s.SetTracking(true);
    Drag(inner, here, QPoint(here.x() - 60, y), [&] { EXPECT_EQ(log.text, "V"); });
    EXPECT_EQ(log.Take(), "VF");

    // A groove click reports both at once.
    Click(inner, QPoint(TrackX(*inner, 0.9), y));
    EXPECT_EQ(s.Value(), 90);
    EXPECT_EQ(log.Take(), "VF");

    // SetValue with false reports V then F. With true it is silent but still updates the number
    // field.
    s.SetValue(50, false);
    EXPECT_EQ(log.Take(), "VF");
    s.SetValue(30, true);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(s.SpinBox()->value(), 30);
    s.SetValue(50, false); // back to the old value still reports
    EXPECT_EQ(log.Take(), "VF");
    // SetRelativeValue takes a fraction of the range: 0.25 of 0 to 100 is 25. Repeating it changes
    // nothing and so reports nothing.
    s.SetRelativeValue(0.25f, false);
    EXPECT_EQ(s.Value(), 25);
    EXPECT_EQ(log.Take(), "VF");
    s.SetRelativeValue(0.25f, false);
    EXPECT_EQ(log.Take(), "");
    EXPECT_FLOAT_EQ(s.GetRelativeValue(), 0.25f);

    // Committing the number field.
    s.SpinBox()->setFocus();
    // With the number field focused, setting its value carries over to the slider and reports like
    // any other change.
    s.SpinBox()->SetValue(60, false);
    EXPECT_EQ(log.Take(), "VF");
    EXPECT_EQ(inner->value(), 60);

    // Snapping to a step counted from the minimum.
    s.SetStep(10);
    s.SetValue(64, false);
    EXPECT_EQ(s.Value(), 60);
    s.SetValue(66, false);
    EXPECT_EQ(s.Value(), 70);
}

TEST(GuiSlider, ReturnMovesFocusOffTheNumberField)
{
    QWidget top;
    auto* s = new CSlider(&top, "Title", "lo", "hi", "px", 0, 10, 0);
    GuiTest::ShowAndFocus(&top, s->SpinBox());
    ASSERT_TRUE(s->SpinBox()->hasFocus());
    testing::internal::CaptureStdout();
    // Return on the focused number field is taken by CSlider, which moves focus to the slider and
    // prints a notice. Other keys are left unaccepted.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(s, &ret));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CSlider::event() -> Focus of spinbox removed.\n");
    EXPECT_TRUE(s->Slider()->hasFocus());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(s, &other);
    EXPECT_FALSE(other.isAccepted());

    // A disabled CSlider leaves its inner slider at opacity 1.0. The four-argument constructor
    // builds no number field and applies the opacity as given.
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsEnabled());
    s->SetOpacity(0.3f);
    EXPECT_EQ(s->Slider()->Opacity(), 1.0f);
    CSlider bare(nullptr, "t", "", "");
    bare.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(bare.Slider()->Opacity(), 0.3f);
    EXPECT_EQ(bare.SpinBox(), nullptr);
}

TEST(GuiSpinBoxes, WheelOnlyWithFocusAndChangeMark)
{
    QWidget top;
    auto* box = new CSpinBoxExt(&top, 0, 100);
    auto* plain = new CSpinBox(&top, 0, 10);
    auto* other = new QPushButton(&top);
    // With the range 0 to 100, the spin box starts at 50, as the slider does.
    EXPECT_EQ(box->value(), 50);
    EXPECT_EQ(plain->buttonSymbols(), QAbstractSpinBox::NoButtons);
    GuiTest::ShowAndFocus(&top, other);
    int changes = 0;
    QObject::connect(box, &CSpinBoxExt::SigValueChanged, [&] { ++changes; });
    EXPECT_FALSE(GuiTest::Wheel(box));
    EXPECT_EQ(box->value(), 50);
    box->setFocus();
    GuiTest::Wheel(box);
    EXPECT_EQ(box->value(), 51);
    EXPECT_EQ(changes, 1);
    plain->setValue(3);
    // plain has no focus here, so the wheel leaves its value at 3.
    GuiTest::Wheel(plain);
    EXPECT_EQ(plain->value(), 3);

    // With change marking on and reference 51, a value away from the reference adds a colour rule
    // after the no-buttons style. Returning to 51 restores the bare style. SetValue with true
    // emits nothing, so changes stays at 1.
    box->SetColor(QColor(0xaa, 0x00, 0x11));
    box->SetMarkChanged(true);
    box->SetReferenceValue(51);
    EXPECT_TRUE(box->IsAtReferenceValue());
    box->SetValue(52, true);
    EXPECT_EQ(box->styleSheet(), CSpinBoxExt::s_strNoButtonsStyle + "QSpinBox { color: #aa0011; }");
    box->SetValue(51, true);
    EXPECT_EQ(box->styleSheet(), CSpinBoxExt::s_strNoButtonsStyle);
    EXPECT_EQ(changes, 1);
    // A default of 500 is clamped to the maximum. The reset gives 100, IsDefault holds, and false
    // lets the reset report.
    box->SetDefaultValue(500);
    box->ResetToDefault(false);
    EXPECT_EQ(box->value(), 100);
    EXPECT_TRUE(box->IsDefault());
    EXPECT_EQ(changes, 2);

    // SetSpinBoxValue leaves signals unblocked afterwards, even when they were blocked before the
    // call.
    box->blockSignals(true);
    SetSpinBoxValue(box, 5, false);
    EXPECT_FALSE(box->signalsBlocked());
}

TEST(GuiHideCapsule, PagesAndEnabledControls)
{
    CPushButtonHideCapsule capsule(nullptr);
    QPushButton a("a"), b("b");
    a.setMinimumSize(30, 20);
    // AddWidget returns a page index: null gives -1. Adding the same button twice returns 0 both
    // times, while the count grows to 2.
    EXPECT_EQ(capsule.AddWidget(nullptr), -1);
    EXPECT_EQ(capsule.AddWidget(&a), 0);
    EXPECT_EQ(capsule.AddWidget(&a), 0);
    EXPECT_EQ(capsule.count(), 2);
    EXPECT_EQ(capsule.currentIndex(), 0);
    EXPECT_EQ(capsule.minimumSize(), QSize(30, 20));
    EXPECT_EQ(capsule.AddWidget(&b), 1);
    // Selecting a page enables only its widget. -1 leaves page 0 current but disables every
    // widget.
    capsule.selectIndex(1);
    EXPECT_EQ(capsule.currentWidget(), &b);
    EXPECT_FALSE(a.isEnabled());
    EXPECT_TRUE(b.isEnabled());
    capsule.selectIndex(-1);
    EXPECT_EQ(capsule.currentIndex(), 0);
    EXPECT_FALSE(a.isEnabled() || b.isEnabled());
    // An index beyond the pages returns null and prints an error line.
    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.GetObject(2), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
    EXPECT_EQ(capsule.GetObject(1), &b);
    // The buttons belong to this test, not to the capsule.
    a.setParent(nullptr);
    b.setParent(nullptr);

    CSliderHideCapsule sliders(nullptr);
    auto* s = new CSlider(&sliders, "t", "", "");
    sliders.AddWidget(s);
    sliders.selectIndex(0);
    EXPECT_TRUE(s->IsEnabled());
    // Index 3 is beyond the single page, so the slider ends up disabled.
    sliders.selectIndex(3);
    EXPECT_FALSE(s->IsEnabled());
}
