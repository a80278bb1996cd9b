/*
 * Drives the collapsible section through header clicks and direct calls. It checks which added
 * widgets hide on collapse, how layout margins shrink and come back, the arrow icon names, and how
 * often the collapse signal fires.
 */
#include "GuiTestSupport.h"
#include "gui/HDRCollapsible.h"

#include <QLabel>
#include <QVBoxLayout>

class GuiCollapsible : public GuiTest::ShellFixture
{
};

TEST_F(GuiCollapsible, CollapseAndExpandByHeaderClick)
{
    HDRCollapsible box(nullptr);
    box.setTitle("Section");
    auto* folding = new QLabel("folds", &box);
    auto* staying = new QLabel("stays", &box);
    auto* nested = new QLabel("nested", &box);
    // The third argument decides folding. `folding` hides on collapse, while `staying`, added with
    // false, remains visible.
    box.addWidget(folding, true, true);
    box.addWidget(staying, true, false);
    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(3, 4, 5, 6);
    inner->addWidget(nested);
    // The nested layout and its registered widget fold together. On collapse the layout's margins
    // drop to zero.
    box.addLayout(inner, true);
    box.registerWidget(nested);
    // Returns a spacer 7 pixels high that also hides on collapse.
    QWidget* gap = box.addTransparentWidget(7, true, true);
    box.show();

    int collapses = 0;
    QObject::connect(&box, &HDRCollapsible::collapse, [&] { ++collapses; });
    EXPECT_TRUE(box.isExpanded());
    EXPECT_EQ(box.arrowIconName().name(), "CollapsableArrowUp");
    // When expanded the bottom margin is 11. Collapsing cuts it to 2, leaving only the header's
    // padding.
    EXPECT_EQ(box.boxLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_EQ(gap->height(), 7);
    EXPECT_EQ(box.titleLabel()->styleSheet(),
              "QLabel { font-size: 12px; font-weight: bold; } QLabel:hover { color: #aaaaaa; }");

    // Expanding later restores the margins recorded at registration, 3,4,5,6, not this later
    // 9,9,9,9.
    inner->setContentsMargins(9, 9, 9, 9); // changed after registration
    GuiTest::Click(box.header(), QPoint(2, 2));
    EXPECT_FALSE(box.isExpanded());
    EXPECT_EQ(collapses, 1);
    EXPECT_FALSE(folding->isVisible());
    EXPECT_FALSE(nested->isVisible());
    EXPECT_FALSE(gap->isVisible());
    EXPECT_TRUE(staying->isVisible());
    EXPECT_EQ(inner->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(box.boxLayout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_EQ(box.arrowIconName().name(), "CollapsableArrowDown");

    // setChanged adds a "_Changed" suffix to the arrow icon name. Repeating it emits no collapse
    // signal.
    box.setChanged(true);
    EXPECT_EQ(box.arrowIconName().name(), "CollapsableArrowDown_Changed");
    box.setChanged(true);
    EXPECT_EQ(collapses, 1);

    // Any mouse button toggles the section.
    GuiTest::Click(box.header(), QPoint(2, 2), Qt::RightButton); // any button
    EXPECT_TRUE(box.isExpanded());
    EXPECT_TRUE(folding->isVisible());
    EXPECT_EQ(inner->contentsMargins(), QMargins(3, 4, 5, 6));
    EXPECT_EQ(box.arrowIconName().name(), "CollapsableArrowUp_Changed");
    // collapse fires on every setExpanded, in either direction and even without a change: 1 for
    // the click that collapsed, 1 for this click that expanded, 1 here, 3 in all.
    box.setExpanded(true); // unchanged state still signals
    EXPECT_EQ(collapses, 3);
}

TEST_F(GuiCollapsible, FixedOpenSectionsAndToolTip)
{
    HDRCollapsible box(nullptr);
    auto* folding = new QLabel("folds", &box);
    box.addWidget(folding, true, true);
    box.setToolTip("help");
    // The tooltip moves from the box to the title label, and the box's own tooltip is cleared.
    box.moveToolTipToHeader();
    EXPECT_EQ(box.toolTip(), "");
    EXPECT_EQ(box.titleLabel()->toolTip(), "help");
    box.show();

    box.setExpanded(false);
    // A non-collapsible section is forced open and its arrow hides. The title's hover colour
    // changes from #aaaaaa to #dddddd.
    box.setCollapsible(false);
    EXPECT_TRUE(box.isExpanded());
    EXPECT_TRUE(folding->isVisible());
    EXPECT_FALSE(box.arrowLabel()->isVisible());
    EXPECT_EQ(box.titleLabel()->styleSheet(),
              "QLabel { font-size: 12px; font-weight: bold; } QLabel:hover { color: #dddddd; }");
    int collapses = 0;
    QObject::connect(&box, &HDRCollapsible::collapse, [&] { ++collapses; });
    // While fixed open, header clicks and setExpanded(false) are refused, and no signal is
    // emitted.
    GuiTest::Click(box.header(), QPoint(2, 2));
    box.setExpanded(false); // refused
    EXPECT_TRUE(box.isExpanded());
    EXPECT_EQ(collapses, 0);

    // Re-enabling applies the collapsed state requested before, and collapse fires once.
    box.setCollapsible(true);
    EXPECT_FALSE(box.isExpanded()); // back to the state it had
    EXPECT_TRUE(box.arrowLabel()->isVisible());
    EXPECT_EQ(collapses, 1);
}
