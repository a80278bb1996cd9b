/*
 * Exercises the shared GUI widget classes by driving them with synthetic events and direct calls,
 * then checking their geometry, signals, icons and style sheets. The label tests trace how the
 * margin shrinks the drawing rect and how points are clamped to relative 0..1 coordinates. The
 * button tests check the group's checking rules and the signals it emits, including what it prints
 * to stdout. Tests on the GuiWidgetStyles fixture depend on the shell's hooks, which expand
 * colours such as #112233. Removing the hooks changes both colours and borders for the rest of
 * that test.
 */
#include "GuiTestSupport.h"
#include "gui/GUI_Widgets.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

using namespace GUI;
class GuiWidgetStyles : public GuiTest::ShellFixture
{
};

namespace
{
// A solid fill gives each icon its own cacheKey, so a test can tell which icon a button currently
// shows.
QIcon SolidIcon(const QColor& c)
{
    QPixmap pm(8, 8);
    pm.fill(c);
    return QIcon(pm);
}

// Counts how many wheel events reach the handler, then passes each one to the base class
// unchanged.
class WheelCountingButton : public CPushButton
{
public:
    using CPushButton::CPushButton;
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++wheels;
        CPushButton::wheelEvent(e);
    }
};
} // namespace

TEST(GuiLabels, DrawingRectsAndRelativePositions)
{
    CBaseLabel label(nullptr);
    label.SetMargin(5);
    // With margin 5 a width of 10 leaves nothing inside, so the whole rect collapses to empty.
    // Width 11 leaves 1 x 30, which is 40 - 2 * 5.
    label.resize(10, 40);
    EXPECT_EQ(label.GetDrawingRect(), QRectF(0, 0, 0, 0));
    label.resize(11, 40);
    EXPECT_EQ(label.GetDrawingRect(), QRectF(5, 5, 1, 30));
    // A negative margin is clamped to 0.
    label.SetMargin(-2);
    EXPECT_EQ(label.Margin(), 0.0f);
    EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 0, 0));
    // With margin 0 on 11 x 40, x = 22 is clamped to 1 and y = 10 gives 10 / 40 = 0.25.
    EXPECT_EQ(label.GetRelativePosition(QPoint(22, 10)), QPointF(1, 0.25));
    EXPECT_EQ(label.GetRelativePosition(QPointF(-3, 50)), QPointF(0, 1));

    iCBaseLabel ilabel(nullptr);
    ilabel.SetMargin(-3);
    EXPECT_EQ(ilabel.Margin(), 0);
    // A zero-size label has an empty rect and maps any point to 0, 0.
    ilabel.resize(0, 0);
    EXPECT_EQ(ilabel.GetDrawingRect(), QRect());
    EXPECT_EQ(ilabel.GetRelativePosition(QPoint(3, 3)), QPointF(0, 0));
    ilabel.resize(20, 10);
    ilabel.SetMargin(2);
    // 20 x 10 with margin 2 gives 16 x 6 at 2, 2. Then y = 5 maps to (5 - 2) / 6 = 0.5, and x = 30
    // is clamped to 1.
    EXPECT_EQ(ilabel.GetDrawingRect(), QRect(2, 2, 16, 6));
    EXPECT_EQ(ilabel.GetRelativePosition(QPoint(30, 5)), QPointF(1, 0.5));
    QPixmap pm(7, 3);
    pm.fill(Qt::red);
    ilabel.setPixmap(pm);
    EXPECT_EQ(ilabel.GetPixmapRect(), QRect(0, 0, 7, 3));
}

TEST_F(GuiWidgetStyles, LabelStyleColoursAndBorder)
{
    CBaseLabel label(nullptr);
    label.resize(6, 4);
    EXPECT_EQ(label.GetBackgroundColor(), QColor(0x3a, 0x3a, 0x3a));
    EXPECT_EQ(label.GetBackgroundColorLight(), QColor(0x5a, 0x5a, 0x5a));
    QImage img(6, 4, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        // The border lands on the outer ring of pixels: both corners take the border colour, while
        // the interior pixel 2, 2 stays white.
        label.DrawBorder(p);
    }
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(img.pixelColor(5, 3), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::white));

    // Without a shell the placeholders do not expand: black, and no border at all.
    GUI::SetMainWindowHooks(nullptr);
    EXPECT_EQ(label.GetBackgroundColor(), QColor(Qt::black));
    img.fill(Qt::white);
    {
        QPainter p(&img);
        label.DrawBorder(p);
    }
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
}

TEST(GuiButtons, ButtonGroupAllowNoneAndQuietChecks)
{
    // Both modes run the same setup; they differ only when the checked button is clicked again.
    for (bool allowNone : {false, true})
    {
        QWidget host;
        QPushButton a(&host), b(&host), c(&host);
        for (QPushButton* btn : {&a, &b, &c})
            btn->setCheckable(true);
        CButtonGroup group(allowNone, nullptr);
        group.AddButton(&a, 0);
        group.AddButton(&b, 1);
        group.AddButton(&c, 1); // duplicate id: ignored
        group.AddButton(&a, 2); // duplicate button: ignored
        group.AddButton(nullptr, 3);
        group.AddButton(&c, -1);
        // A result of -1 shows c stayed out of the group: id 1 was already taken, and the -1 id
        // did not register it.
        EXPECT_EQ(group.IndexOfButton(&c), -1);
        EXPECT_EQ(group.IndexOfId(1), 1);

        QList<int> pressed;
        QObject::connect(&group, &CButtonGroup::SigButtonPressed, [&](int id) { pressed.append(id); });
        // Even with false as the second argument the group emits SigButtonPressed(1); that is the
        // leading 1 in both expected lists.
        group.SetCheckedButton(1, false);
        EXPECT_TRUE(b.isChecked());
        a.click();
        EXPECT_TRUE(a.isChecked());
        EXPECT_FALSE(b.isChecked());

        testing::internal::CaptureStdout();
        a.click(); // the checked button once more
        const std::string out = testing::internal::GetCapturedStdout();
        // Both modes first print the -1 line. Only allowNone then unchecks and emits -1; otherwise
        // the button stays checked and a refusal line follows.
        if (allowNone)
        {
            EXPECT_FALSE(a.isChecked());
            EXPECT_EQ(pressed, QList<int>({1, 0, -1}));
            EXPECT_EQ(out, "CButtonGroup::OnButtonClicked(): -1\n");
        }
        else
        {
            EXPECT_TRUE(a.isChecked());
            EXPECT_EQ(pressed, QList<int>({1, 0}));
            EXPECT_EQ(out, "CButtonGroup::OnButtonClicked(): -1\n"
                           "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.\n");
        }
        pressed.clear();
        // An unknown id with true unchecks every button and emits nothing.
        group.SetCheckedButton(7, true);
        EXPECT_FALSE(a.isChecked() || b.isChecked());
        EXPECT_TRUE(pressed.isEmpty());
        c.click(); // not registered
        EXPECT_TRUE(pressed.isEmpty());
        // SetEnabled reaches only registered buttons, so c stays enabled.
        group.SetEnabled(false);
        EXPECT_FALSE(a.isEnabled() || b.isEnabled());
        EXPECT_TRUE(c.isEnabled());
    }
}

TEST(GuiButtons, SetCheckedAlwaysLeavesSignalsUnblocked)
{
    QPushButton button;
    button.setCheckable(true);
    int toggles = 0;
    QObject::connect(&button, &QPushButton::toggled, [&] { ++toggles; });
    // Although signals are blocked beforehand, SetChecked with false as the last argument still
    // emits toggled, while true suppresses it. Both calls leave the button unblocked.
    button.blockSignals(true);
    SetChecked(&button, true, false);
    EXPECT_EQ(toggles, 1);
    SetChecked(&button, false, true);
    EXPECT_EQ(toggles, 1);
    EXPECT_FALSE(button.signalsBlocked());
}

TEST(GuiButtons, ContextMenuButtonReportsOnlyWhenAllowed)
{
    CContextMenuPushButton button(nullptr);
    QList<int> ids;
    QObject::connect(&button, &CContextMenuPushButton::SigContextMenu,
                     [&](int id, QPoint) { ids.append(id); });
    // Returns whether the button accepted the context menu event.
    auto request = [&]
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(50, 60));
        QApplication::sendEvent(&button, &e);
        return e.isAccepted();
    };
    EXPECT_FALSE(request()); // id -1
    button.SetId(4);
    // Id 4 is reported although the event stays unaccepted; this is the first entry of the
    // expected list.
    EXPECT_FALSE(request());
    button.setEnabled(false);
    // A disabled button reports nothing.
    request();
    button.setEnabled(true);
    button.setCheckable(true);
    button.SetOnlyWhenChecked(true);
    // Only-when-checked on an unchecked button reports nothing. After setChecked(true) the call
    // below gives the second 4.
    request();
    button.setChecked(true);
    request();
    EXPECT_EQ(ids, QList<int>({4, 4}));
}

TEST(GuiButtons, PushButtonIconsWheelToolTipsAndHover)
{
    QWidget host;
    WheelCountingButton button("x", &host, true);
    EXPECT_FALSE(button.autoDefault());
    EXPECT_FALSE(button.isDefault());
    button.setEnabled(false);
    EXPECT_TRUE(button.icon().isNull()); // no enabled icon: no icon ever
    button.setEnabled(true);

    const QIcon on = SolidIcon(Qt::green), off = SolidIcon(Qt::gray);
    button.SetIcons(on, off);
    EXPECT_EQ(button.Tag(), INT_MIN);
    button.setEnabled(false);
    EXPECT_EQ(button.icon().cacheKey(), off.cacheKey());
    button.setEnabled(true);
    EXPECT_EQ(button.icon().cacheKey(), on.cacheKey());

    // The third constructor argument decides whether a disabled button still gets wheel events.
    // This one gets the event yet leaves it unaccepted for the parent, while `plain` never sees
    // it.
    button.setEnabled(false);
    EXPECT_FALSE(GuiTest::Wheel(&button)); // handed to the handler, left to the parent
    EXPECT_EQ(button.wheels, 1);
    WheelCountingButton plain("y", &host, false);
    plain.setEnabled(false);
    GuiTest::Wheel(&plain);
    EXPECT_EQ(plain.wheels, 0);
    button.setEnabled(true);

    int enters = 0, leaves = 0;
    QObject::connect(&button, &CPushButton::SigEnter, [&] { ++enters; });
    QObject::connect(&button, &CPushButton::SigLeave, [&] { ++leaves; });
    // Hover enter and leave each emit a signal only while the button is enabled.
    QEvent enter(QEvent::HoverEnter), leave(QEvent::HoverLeave);
    QApplication::sendEvent(&button, &enter);
    QApplication::sendEvent(&button, &leave);
    button.setEnabled(false);
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);

    button.setEnabled(true);
    button.setToolTip("tip");
    button.SetToolTipsEnabled(false);
    host.show();
    // Another tip is shown first, so the check below can see that the help event did not replace
    // it with "tip", even though the event counts as handled.
    QToolTip::showText(button.mapToGlobal(QPoint(2, 2)), "other", &button);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
    EXPECT_TRUE(QApplication::sendEvent(&button, &help));
    EXPECT_NE(QToolTip::text(), "tip"); // the button's own tip is never shown

    // The colour is written as lowercase #rrggbb, and turning the border off clears the whole
    // style sheet.
    button.SetColor(QColor(0x12, 0x34, 0x56));
    button.ShowColorBorder(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #123456; }");
    button.ShowColorBorder(false);
    EXPECT_EQ(button.styleSheet(), "");
}

TEST_F(GuiWidgetStyles, StylesAppliedAtShow)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* area = new CScrollArea(&host, true);
    auto* plain = new CScrollArea(&host, false);
    auto* local = new CLocalSectionFrame(&host);
    auto* global = new CGlobalSectionFrame(&host);
    auto* label = new COpacityLabel("text", &host);
    label->SetStyle("font: 9px;");
    for (QWidget* w : std::initializer_list<QWidget*>{area, plain, local, global, label})
        layout->addWidget(w);
    // Style sheets stay empty until the widgets are shown.
    EXPECT_EQ(area->styleSheet(), "");
    EXPECT_EQ(label->styleSheet(), "");
    host.show();
    // Only the scroll area built with true gets a border, and only the local frame gets an object
    // name plus an id-selected border.
    EXPECT_EQ(area->styleSheet(), "QScrollArea { border: 1px solid; border-color: #112233; }");
    EXPECT_EQ(plain->styleSheet(), "");
    EXPECT_EQ(local->objectName(), "LocalFrame");
    EXPECT_EQ(local->styleSheet(), "#LocalFrame { border: 1px solid; border-color: #112233; }");
    EXPECT_EQ(global->objectName(), "GlobalFrame");
    EXPECT_EQ(global->styleSheet(), "");
    EXPECT_EQ(label->styleSheet(), "font: 9px;");
}
