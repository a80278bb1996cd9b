/*
 * Tests the GUI input wrappers CCheckBox, CComboBox, CLineEdit and CColorElement under the shell
 * fixture, mainly which user actions emit signals and which programmatic setters stay quiet.
 * Several checks capture stdout, because the widgets print trace lines on wheel, filter, clear and
 * component events, and the exact trace text is asserted. Focus matters in these tests: the combo
 * box ignores the wheel until it has focus, and the line edit commits on Return and Tab but not
 * when a click moves focus away.
 */
#include "GuiTestSupport.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"

#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QToolButton>

using namespace GUI;

class GuiInputs : public GuiTest::ShellFixture
{
};

TEST_F(GuiInputs, CheckBoxReportsRealChangesOnly)
{
    CCheckBox box(nullptr);
    int changes = 0;
    QObject::connect(&box, &CCheckBox::SigValueChanged, [&] { ++changes; });
    // When the second argument is true the signal is silenced. When it is false a real change is
    // still needed, as the first call changes nothing and emits nothing.
    box.SetChecked(false, false);
    EXPECT_EQ(changes, 0);
    box.SetChecked(true, true);
    EXPECT_EQ(changes, 0);
    box.click(); // the user unchecks it
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(changes, 1);
    box.SetChecked(true, false);
    EXPECT_EQ(changes, 2);

    // Without a default the indicator is never coloured.
    EXPECT_EQ(box.styleSheet(), "");
    // Once a default exists, a state that differs from it colours both indicator states with the
    // set colour. Clicking back to the default clears the stylesheet.
    box.SetHasDefault(true);
    box.SetDefaultChecked(false);
    box.SetColor(QColor(0x10, 0x20, 0x30));
    box.SetChecked(true, true);
    EXPECT_EQ(box.styleSheet(), "QCheckBox::indicator:checked { background: #102030; }"
                                "QCheckBox::indicator:unchecked { background: #102030; }");
    EXPECT_FALSE(box.IsDefault());
    box.click();
    EXPECT_EQ(box.styleSheet(), "");
    EXPECT_TRUE(box.IsDefault());
}

TEST_F(GuiInputs, ComboBoxWheelKeysAndList)
{
    QWidget top;
    auto* combo = new CComboBox(&top, true);
    auto* other = new QToolButton(&top);
    other->setFocusPolicy(Qt::StrongFocus);
    for (const char* text : {"a", "b", "c", "d"})
        combo->addItem(text, QString(text).toUpper());
    GuiTest::ShowAndFocus(&top, other);

    // While focus is on the other button, the wheel is ignored and the index stays 0. After the
    // combo is focused, a wheel step of -120 moves down one item, and both outcomes are traced.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(GuiTest::Wheel(combo, -120));
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setFocus();
    GuiTest::Wheel(combo, -120);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GUI::CComboBox::wheelEvent -> Ignored.\nGUI::CComboBox::wheelEvent -> Proceed.\n");
    // The current item is drawn in the selection colour.
    EXPECT_EQ(combo->itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(0xff, 0x88, 0x00));
    EXPECT_FALSE(combo->itemData(0, Qt::ForegroundRole).isValid());

    // With key navigation disabled, Down leaves the index at 1, yet End still jumps to the last
    // item.
    combo->SetKeyNavigationEnabled(false);
    testing::internal::CaptureStdout();
    GuiTest::Key(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 1);
    GuiTest::Key(combo, Qt::Key_End);
    EXPECT_EQ(combo->currentIndex(), 3);
    testing::internal::GetCapturedStdout();

    int changed = 0;
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { ++changed; });
    // Moving from 3 to 1 with true emits nothing, and data that matches no item leaves the index
    // alone. Only SetCurrentIndex with false emits, which makes the count 1.
    combo->SetCurrentData(QString("B"), true);
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->SetCurrentData(QString("Z"), false);
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->SetCurrentIndex(2, false);
    EXPECT_EQ(changed, 1);

    // Only the unselectable item gets an italic font, and the count of selectable items drops from
    // 4 to 3.
    combo->SetItemSelectable(3, false);
    EXPECT_EQ(combo->CountSelectableItems(), 3);
    EXPECT_TRUE(combo->itemData(3, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(combo->itemData(2, Qt::FontRole).isValid());

    int closed = 0, highlighted = -1;
    QList<int> rows;
    QObject::connect(combo, &CComboBox::SigListClosed, [&] { ++closed; });
    QObject::connect(combo, &QComboBox::highlighted, [&](int i) { highlighted = i; });
    QObject::connect(combo, &CComboBox::SigContextMenu, [&](int row, QPoint) { rows.append(row); });
    // Hiding a list that was never shown emits nothing. Showing it highlights the current row, 2.
    combo->hidePopup();
    EXPECT_EQ(closed, 0);
    combo->showPopup();
    EXPECT_EQ(highlighted, 2);
    EXPECT_TRUE(combo->IsListOpen());

    // A right click on an item neither picks it nor closes the list.
    QAbstractItemView* view = combo->view();
    const QPoint onRow0 = view->visualRect(combo->model()->index(0, 0)).center();
    testing::internal::CaptureStdout();
    GuiTest::Mouse(view->viewport(), QEvent::MouseButtonRelease, onRow0, Qt::RightButton);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GUI::CComboBox::eventFilter() -> MouseButtonRelease.\nGUI::CComboBox::eventFilter() -> "
              "RightButton.\n");
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_TRUE(combo->IsListOpen());
    testing::internal::CaptureStdout();
    // Only a request over a real row emits SigContextMenu, with that row; the point below the last
    // row is dropped.
    emit view->customContextMenuRequested(onRow0);
    emit view->customContextMenuRequested(QPoint(5, view->viewport()->height() + 50));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CComboBox::OnContextMenu() -> Index: 0\n");
    EXPECT_EQ(rows, QList<int>({0}));
    combo->hidePopup();
    // A second hide on a list that is already closed adds no further SigListClosed.
    combo->hidePopup();
    EXPECT_EQ(closed, 1);
}

TEST_F(GuiInputs, LineEditCommitsOnReturnAndTabOnly)
{
    QWidget top;
    auto* edit = new CLineEdit(CLineEdit::eCLEAR_BUTTON, "LineeditSearch", &top);
    auto* other = new QLineEdit(&top);
    other->move(0, 40);
    testing::internal::CaptureStdout();
    GuiTest::ShowAndFocus(&top, edit);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("GUI::CLineEdit::showEvent()\n"),
              std::string::npos);
    int commits = 0;
    QObject::connect(edit, &CLineEdit::SigEditingFinished, [&] { ++commits; });

    // Return is accepted by the edit and commits even when the text is unchanged.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &ret);
    EXPECT_TRUE(ret.isAccepted());
    EXPECT_EQ(commits, 1);

    edit->insert("x");
    // Losing focus through a mouse click does not commit; Tab moves focus on and commits.
    other->setFocus(Qt::MouseFocusReason); // a click elsewhere
    EXPECT_EQ(commits, 1);
    edit->setFocus(Qt::MouseFocusReason);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(edit, &tab);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(commits, 2);

    // The clear button follows the text.
    QToolButton* clear = edit->ClearButton();
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->isVisible());
    testing::internal::CaptureStdout();
    clear->click();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CLineEdit::OnClearBtn()\n");
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_FALSE(clear->isEnabled());
    edit->setText("y");
    EXPECT_TRUE(clear->isEnabled());
    edit->backspace();
    EXPECT_FALSE(clear->isEnabled());
    const int h = edit->height();
    EXPECT_EQ(edit->styleSheet(),
              QString("QLineEdit {padding-left: %1px;padding-right: %2px;}").arg(h + 6).arg(h + 2));
    EXPECT_EQ(edit->IconLabel()->size(), QSize(h - 2, h - 2));

    // Flags of 0 with an empty icon name give a bare edit with no clear button and no layout.
    CLineEdit bare(0, GUI::IconName(), nullptr);
    EXPECT_EQ(bare.ClearButton(), nullptr);
    EXPECT_EQ(bare.layout(), nullptr);
}

TEST_F(GuiInputs, ColorElementFieldsAndSwatch)
{
    testing::internal::CaptureStdout();
    CColorElement element(CColorElement::eMODE_RGB, true, nullptr);
    auto swatch = [&] { return element.Swatch()->pixmap().toImage().pixelColor(0, 0); };
    EXPECT_EQ(element.Field(0)->value(), 0);
    EXPECT_EQ(swatch(), QColor(Qt::black));
    int changes = 0;
    QObject::connect(&element, &CColorElement::SigValueChanged, [&] { ++changes; });

    // SetColor updates the fields and the swatch without emitting. An edit to a field emits once
    // and prints the only trace line, and setting the colour the element already has emits
    // nothing.
    element.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(element.Field(1)->value(), 20);
    EXPECT_EQ(swatch(), QColor(10, 20, 30));
    element.Field(1)->setValue(200); // the user edits the green field
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(element.Color(), QColor(10, 200, 30));
    EXPECT_EQ(swatch(), QColor(10, 200, 30));
    element.SetColor(QColor(10, 200, 30));
    EXPECT_EQ(changes, 1);

    // The disabled look is a black swatch, and re-enabling the element restores the colour.
    element.setEnabled(false);
    EXPECT_EQ(swatch(), QColor(Qt::black));
    element.setEnabled(true);
    EXPECT_EQ(swatch(), QColor(10, 200, 30));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CColorElement::OnComponentChanged()\n");

    // A zero swatch size gives no swatch at all, and the HSL hue field runs from 0 to 359.
    CColorElement hsl(CColorElement::eMODE_HSL, QSize(0, 0), nullptr);
    hsl.SetColor(QColor::fromHsl(200, 100, 50));
    EXPECT_EQ(hsl.Field(0)->maximum(), 359);
    EXPECT_EQ(hsl.Field(0)->value(), 200);
    EXPECT_EQ(hsl.Field(2)->value(), 50);
    EXPECT_EQ(hsl.Swatch(), nullptr);
    hsl.SetReadOnly(true);
    EXPECT_TRUE(hsl.Field(1)->isReadOnly());

    // Swatch mode has no fields, and the swatch gets its 2 px border only once the element is
    // shown.
    CColorElement only(CColorElement::eMODE_SWATCH, QSize(30, 10), nullptr);
    EXPECT_EQ(only.Field(0), nullptr);
    EXPECT_EQ(only.Swatch()->size(), QSize(30, 10));
    only.show();
    EXPECT_EQ(only.Swatch()->styleSheet(), "border: 2px solid; border-color: #4a4a4a;");
}
