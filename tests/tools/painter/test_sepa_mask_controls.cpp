// The painter's mask panel through its controls: which types an opening offers, the
// sub-type list, the selected mask's values, the enable rules of the operations, the paste
// modes, the defaults button and the removal of a mask; the type page stack and the
// scroll area that keeps its place while disabled.

#include "SePaTesting.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "model/HelperExceptions.h"
#include "tools/painter/SePaMaskControls.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Painter data open for editing with the mask panel wired as the window wires it.
struct SSePaMaskPanel
{
    // A 40 by 30 host, given to the painter data before editing is prepared.
    SSePaTestHost host{40, 30};
    CSePa_PainterData data;
    std::unique_ptr<CSePa_MaskControls> panel;

    // Editing is always prepared for every type; only Init receives typeBits, so the panel may
    // offer fewer types than the data holds.
    explicit SSePaMaskPanel(int typeBits = SEPA_ALL_TYPES)
    {
        data.SetHost(&host);
        data.PrepareEditing(SEPA_ALL_TYPES);
        panel = std::make_unique<CSePa_MaskControls>(&data);
        // Without this connection, choosing a list entry would not change the container's
        // selection, and the check in choose would fail.
        QObject::connect(panel.get(), &CSePa_MaskControls::SigSelected, &data.Masks(),
                         &CSePa_MaskContainer::OnSelectMask);
        // Init comes after the connection so that the first selection it makes also reaches the
        // container.
        panel->Init(typeBits);
    }
    // Chooses the entry of a sub-type index in the list, as the user does.
    void choose(int type, int index)
    {
        // The button is checked by hand because OnTypeSelected is called directly rather than
        // through a click; passing false means the call is not forced.
        panel->TypeButton(type)->setChecked(true);
        panel->OnTypeSelected(type, false);
        GUI::CComboBox* list = panel->SubTypeSelector();
        // Rows are looked up by their item data, because a row's position is not its sub-type
        // index: the standard list begins 14, 12, 13.
        const int row = list->findData(index);
        ASSERT_GE(row, 0);
        list->setCurrentIndex(row);
        ASSERT_EQ(data.Masks().GetSelection(), CSePa_MaskDescription::FromIndex(type, index));
        // Flag 0 refreshes the enable state after the selection has changed.
        panel->UpdateControls(0);
    }
    TSePa_MaskBuffer& mask(int type, int index)
    {
        return data.Masks().GetMask(CSePa_MaskDescription::FromIndex(type, index));
    }
};

// Returns the item data of each row in display order, so the tests compare both the order and the
// members of the list.
std::vector<int> sepaListedIndices(GUI::CComboBox* list)
{
    std::vector<int> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->itemData(i).toInt());
    return out;
}
} // namespace

// Each case gives the type bits passed to Init, whether Init throws, the enabled type count, the
// first type shown, the sub-type indices listed for it in display order, and which type buttons
// are visible. For example, bits 0x04 enable only type 1, list its indices 0 to 3 and show no type
// button; all types enable two and show buttons 0 and 1.
TEST(SePaMaskControls, TypeBitsDecideTheOfferedTypes)
{
    struct SCase
    {
        int bits;
        bool throws;
        int enabled;
        int first;
        std::vector<int> listed;
        std::vector<int> buttons;
    };
    // The order in which the standard type's sub-types appear in the list, not sorted by index.
    const std::vector<int> standard = {14, 12, 13, 2, 1, 3, 4, 8, 9, 10, 11};
    const SCase cases[] = {
        {0x04, false, 1, 1, {0, 1, 2, 3}, {}},
        {SEPA_ALL_TYPES, false, 2, 0, standard, {0, 1}},
        {0x01 | 0x02, false, 1, 0, standard, {}},
        {0x08 | 0x20, true, 0, -1, {}, {}},
        {0x00, true, 0, -1, {}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.bits);
        SSePaTestHost host(40, 30);
        CSePa_PainterData data;
        data.SetHost(&host);
        data.PrepareEditing(SEPA_ALL_TYPES);
        CSePa_MaskControls panel(&data);
        QObject::connect(&panel, &CSePa_MaskControls::SigSelected, &data.Masks(),
                         &CSePa_MaskContainer::OnSelectMask);
        // Before Init the panel counts two available types, whatever bits follow.
        EXPECT_EQ(panel.AvailableTypeCount(), 2);
        if (c.throws)
        {
            // A rejected Init leaves the panel unusable, so the rest of the case is skipped.
            EXPECT_THROW(panel.Init(c.bits), Helper::CExceptionInvalidParameter);
            continue;
        }
        panel.Init(c.bits);
        EXPECT_EQ(panel.EnabledTypeCount(), c.enabled);
        // The spy is created after Init, so the update it records comes from showing the panel.
        QSignalSpy updates(&panel, &CSePa_MaskControls::SigUpdate);
        panel.show();
        EXPECT_EQ(panel.TypeStack()->TypeIndex(), c.first);
        ASSERT_FALSE(updates.isEmpty());
        EXPECT_EQ(updates.front().front().toUInt(), 16u);
        EXPECT_EQ(sepaListedIndices(panel.SubTypeSelector()), c.listed);
        // The selection is the first listed entry of the first type: for all types this is
        // FromIndex(0, 14).
        EXPECT_EQ(data.Masks().GetSelection(), CSePa_MaskDescription::FromIndex(c.first, c.listed.front()));
        for (int type = 0; type < CSePa_MaskControls::kTypes; ++type)
            EXPECT_EQ(panel.TypeButton(type)->isVisible(),
                      std::find(c.buttons.begin(), c.buttons.end(), type) != c.buttons.end())
                << type;
        // The type already shown is not selected again unless forced.
        updates.clear();
        panel.OnTypeSelected(c.first, false);
        EXPECT_TRUE(updates.isEmpty());
    }
}

TEST(SePaMaskControls, SelectedMaskValuesAndEnableRules)
{
    SSePaMaskPanel p;
    p.panel->show();
    p.choose(0, 1);
    CSePa_MaskControls& panel = *p.panel;
    TSePa_MaskBuffer& mask = p.mask(0, 1);
    // Not active: only activation and loading are offered.
    EXPECT_FALSE(panel.RemoveButton()->isEnabled());
    EXPECT_FALSE(panel.InvertButton()->isEnabled());
    EXPECT_FALSE(panel.CopyButton()->isEnabled());
    EXPECT_FALSE(panel.IntensitySlider()->IsEnabled());
    EXPECT_TRUE(panel.LoadButton()->isEnabled());
    EXPECT_EQ(panel.TypeStack()->currentIndex(), 0);

    QSignalSpy updates(&panel, &CSePa_MaskControls::SigUpdate);
    // Activation emits exactly one update, with flag 1; nothing connects that signal back to the
    // panel, so the test refreshes it by hand.
    panel.ActivateButton()->click();
    EXPECT_TRUE(mask.m_pParam->bActive);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.front().front().toUInt(), 1u);
    panel.UpdateControls(0);
    EXPECT_TRUE(panel.RemoveButton()->isEnabled());
    EXPECT_TRUE(panel.InvertButton()->isEnabled());
    // Copying stays disabled while the active mask holds nothing; it is offered once a pattern is
    // painted.
    EXPECT_FALSE(panel.CopyButton()->isEnabled());
    EXPECT_TRUE(panel.IntensitySlider()->IsEnabled());
    EXPECT_EQ(panel.TypeStack()->currentIndex(), 1);
    // The list marks the active mask.
    const int row = panel.SubTypeSelector()->findData(1);
    // Rows are looked up by their data, so this checks the icon of sub-type 1, not of row 1.
    EXPECT_FALSE(panel.SubTypeSelector()->itemIcon(row).isNull());

    // A slider value of 40 becomes an intensity of 0.4.
    panel.IntensitySlider()->SetValue(40, false);
    EXPECT_FLOAT_EQ(mask.m_pParam->fIntensityRel, 0.4f);
    // Standard masks have no layer effect.
    EXPECT_FALSE(panel.LayerFXSelector()->isVisibleTo(&panel));

    sepaFillPattern(mask, 7);
    panel.UpdateControls(0);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(panel.OperationButton(i)->isEnabled()) << i;
    EXPECT_TRUE(panel.CopyButton()->isEnabled());
    EXPECT_TRUE(panel.SaveButton()->isEnabled());
    EXPECT_FALSE(panel.UndoButton()->isEnabled());

    // An operation is undone by the undo button.
    const std::vector<std::uint16_t> painted = sepaSamples(mask);
    panel.OperationButton(1)->click();
    EXPECT_NE(sepaSamples(mask), painted);
    panel.UpdateControls(0);
    EXPECT_TRUE(panel.UndoButton()->isEnabled());
    panel.UndoButton()->click();
    EXPECT_EQ(sepaSamples(mask), painted);
    panel.UpdateControls(0);
    EXPECT_TRUE(panel.RedoButton()->isEnabled());

    // A disabled panel (a pop-up in the centre) disables everything.
    bool popup = true;
    // The lambda captures popup by reference, so each later UpdateControls reads the current
    // value.
    panel.SetPopupQuery([&] { return popup; });
    panel.UpdateControls(0);
    EXPECT_FALSE(panel.isEnabled());
    popup = false;
    panel.UpdateControls(0);
    EXPECT_TRUE(panel.isEnabled());
}

TEST(SePaMaskControls, PasteButtonsCombineTheClipboard)
{
    SSePaMaskPanel p;
    p.panel->show();
    CSePa_MaskControls& panel = *p.panel;
    p.choose(0, 1);
    panel.ActivateButton()->click();
    sepaFillPattern(p.mask(0, 1), 7);
    // Snapshot of the source mask that the clipboard will hold.
    const std::vector<std::uint16_t> a = sepaSamples(p.mask(0, 1));
    panel.UpdateControls(0);
    panel.CopyButton()->click();
    panel.UpdateControls(0);
    // Right after copying the mask itself only the plain paste is offered.
    EXPECT_TRUE(panel.PasteButton(0)->isEnabled());
    for (int mode = 1; mode <= 3; ++mode)
        EXPECT_FALSE(panel.PasteButton(mode)->isEnabled()) << mode;

    p.choose(0, 2);
    panel.ActivateButton()->click();
    struct SPaste
    {
        int mode;
        std::uint16_t (*combine)(std::uint16_t src, std::uint16_t dst);
    };
    // The expected result per sample for each paste mode: replace, maximum, minimum and absolute
    // difference. The ternary keeps the difference positive: with s 3 and d 10 it gives 7, not the
    // wrapped 65529.
    const SPaste pastes[] = {
        {0, [](std::uint16_t s, std::uint16_t) { return s; }},
        {1, [](std::uint16_t s, std::uint16_t d) { return std::max(s, d); }},
        {2, [](std::uint16_t s, std::uint16_t d) { return std::min(s, d); }},
        {3, [](std::uint16_t s, std::uint16_t d) { return std::uint16_t(s > d ? s - d : d - s); }},
    };
    for (const SPaste& paste : pastes)
    {
        SCOPED_TRACE(paste.mode);
        TSePa_MaskBuffer& target = p.mask(0, 2);
        // The target is refilled each round, so every mode combines the same b with a, not with
        // the previous mode's result.
        sepaFillPattern(target, 13);
        const std::vector<std::uint16_t> b = sepaSamples(target);
        panel.UpdateControls(0);
        // With another mask holding different samples, every mode is offered.
        ASSERT_TRUE(panel.PasteButton(paste.mode)->isEnabled());
        panel.PasteButton(paste.mode)->click();
        const std::vector<std::uint16_t> got = sepaSamples(target);
        ASSERT_EQ(got.size(), a.size());
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], paste.combine(a[i], b[i])) << i;
    }
}

TEST(SePaMaskControls, DefaultsButtonFollowsTheResettableValues)
{
    SSePaNoQuestions noQuestions;
    SSePaMaskPanel p;
    p.panel->show();
    CSePa_MaskControls& panel = *p.panel;
    p.choose(1, 0);
    panel.ActivateButton()->click();
    panel.UpdateControls(0);
    // Unlike the standard masks, this type shows the layer effect list.
    EXPECT_TRUE(panel.LayerFXSelector()->isVisibleTo(&panel));
    SSePa_TypeParam& record = p.data.Masks().GetParam(p.data.Masks().GetSelection());
    // The path, tiling and original width are not counted as resettable: setting them leaves the
    // defaults button disabled.
    record.strCOM_ImagePath = QStringLiteral("/pictures/sky.png");
    record.bCOM_Tiling = true;
    record.iCOM_OriginalWidth = 640;
    panel.UpdateControls(0);
    EXPECT_FALSE(panel.DefaultsButton(1)->isEnabled());
    record.fCOM_ZoomRel = 0.8f;
    panel.UpdateControls(0);
    ASSERT_TRUE(panel.DefaultsButton(1)->isEnabled());
    panel.DefaultsButton(1)->click();
    // Defaults puts the zoom back to 0.5 but keeps the picture path and tiling.
    EXPECT_FLOAT_EQ(record.fCOM_ZoomRel, 0.5f);
    EXPECT_EQ(record.strCOM_ImagePath, QStringLiteral("/pictures/sky.png"));
    EXPECT_TRUE(record.bCOM_Tiling);

    // The layer effect list stores the blend mode of the chosen entry.
    GUI::CComboBox* fx = panel.LayerFXSelector();
    // Finds the first row whose data is a positive blend mode; -1 means none has been found yet.
    int row = -1;
    for (int i = 0; i < fx->count() && row < 0; ++i)
        if (fx->itemData(i).toInt() > 0) row = i;
    ASSERT_GE(row, 0);
    fx->setCurrentIndex(row);
    EXPECT_EQ(p.mask(1, 0).m_pParam->iLayerFX, fx->itemData(row).toInt());

    // Removing the mask resets its values and its type record.
    sepaFillPattern(p.mask(1, 0), 3);
    // Unlike defaults, removal also clears the type record's path and tiling.
    panel.RemoveButton()->click();
    const SSePa_MaskBufferParam& removed = *p.mask(1, 0).m_pParam;
    EXPECT_FALSE(removed.bActive);
    EXPECT_FALSE(removed.bOccupied);
    EXPECT_EQ(removed.iLayerFX, 0);
    EXPECT_FLOAT_EQ(removed.fIntensityRel, 1.0f);
    EXPECT_TRUE(record.strCOM_ImagePath.isEmpty());
    EXPECT_FALSE(record.bCOM_Tiling);
}

TEST(SePaMaskControls, TypeStackShowsPagesOfASelectedType)
{
    QWidget owner;
    CSePa_TypeControlStack stack(&owner);
    // Six pages are added. Showing type 0 gives page 0, showing type 1 gives page 2, and hiding
    // always returns to page 0.
    for (int i = 0; i < 6; ++i)
        stack.AddTypePage(&owner);
    stack.ShowTypePage(true);
    EXPECT_EQ(stack.currentIndex(), 0);
    stack.SetTypeIndex(1);
    stack.ShowTypePage(true);
    EXPECT_EQ(stack.currentIndex(), 2);
    stack.ShowTypePage(false);
    EXPECT_EQ(stack.currentIndex(), 0);

    // Only the 3D page reports the mouse entering and leaving.
    QSignalSpy enters(&stack, &CSePa_TypeControlStack::SigEnter);
    QSignalSpy leaves(&stack, &CSePa_TypeControlStack::SigLeave);
    const QPointF at(1, 1);
    // Types 0 and 3 each receive an enter and a leave; the single count of each shows that only
    // type 3 reports them.
    for (int type : {0, 3})
    {
        stack.SetTypeIndex(type);
        QEnterEvent enter(at, at, at);
        QApplication::sendEvent(&stack, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&stack, &leave);
    }
    EXPECT_EQ(enters.count(), 1);
    EXPECT_EQ(leaves.count(), 1);

    // A page in the lower half starts at the gradient's colour for its top.
    const QString style = CSePa_TypeControlStack::CNestedTypeControl::BackgroundStyle(
        QColor(0, 0, 0), QColor(230, 230, 230), 0.5, 1.0);
    EXPECT_TRUE(
        style.contains(QStringLiteral("stop: 0 #") + QColor(115, 115, 115).darker(115).name().mid(1)));
    EXPECT_TRUE(
        style.contains(QStringLiteral("stop: 1 #") + QColor(230, 230, 230).darker(115).name().mid(1)));
}

TEST(SePaMaskControls, ScrollAreaKeepsItsPlaceWhileDisabled)
{
    CSePa_ScrollArea area;
    auto* tall = new QLabel(QStringLiteral("tall"));
    // 2000 pixels of content in a 200-pixel area give a scroll range well above 500.
    tall->setFixedSize(100, 2000);
    area.setWidget(tall);
    area.resize(150, 200);
    area.show();
    QApplication::processEvents();
    QScrollBar* bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 500);
    bar->setValue(400);
    area.setEnabled(false);
    // Set while the area is disabled; enabling it again restores 400.
    bar->setValue(0);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 400);

    // A range change in between keeps the new position.
    area.setEnabled(false);
    bar->setValue(100);
    // Shrinking the content changes the scroll range, and processEvents lets the layout apply it
    // before the area is enabled.
    tall->setFixedSize(100, 1500);
    QApplication::processEvents();
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 100);
}

// Every name of the sub-type list shows whole in every language the program ships: the
// list's text field holds the longest one with its marker icon.
class SePaMaskListFit : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SePaMaskListFit, EveryNameShowsWhole)
{
    QTranslator translator;
    // The test stops here if the language file for the parameter is not found next to the
    // executable.
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() + "/translations/brimvale_" +
                                GetParam() + ".qm"));
    // The translator is installed before the panel is built. The panel lives in an inner block, so
    // it is destroyed before the translator is removed.
    QCoreApplication::installTranslator(&translator);
    {
        SSePaMaskPanel f;
        f.panel->show();
        QApplication::processEvents();
        GUI::CComboBox* list = f.panel->SubTypeSelector();
        int names = 0;
        for (int type : {SEPA_TYPE_STANDARD, SEPA_TYPE_COMPOSITE})
        {
            f.panel->TypeButton(type)->setChecked(true);
            f.panel->OnTypeSelected(type, false);
            // Flag 16 is the same value the panel emits when it is shown.
            f.panel->UpdateControls(16);
            QApplication::processEvents();
            for (int row = 0; row < list->count(); ++row)
            {
                list->setCurrentIndex(row);
                // The room is the width of the text field the style leaves inside the combo box
                // for the current text.
                QStyleOptionComboBox option;
                option.initFrom(list);
                option.currentText = list->currentText();
                const int room =
                    list->style()
                        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                        .width();
                // The icon's width plus 4 pixels of spacing, or nothing for a row without a
                // marker.
                const int icon = list->itemIcon(row).isNull() ? 0 : list->iconSize().width() + 4;
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->currentText()) + icon, room)
                    << list->currentText().toStdString() << " in " << list->width() << " px";
                ++names;
            }
        }
        // The total count guards against the loop silently checking fewer names than the two lists
        // hold.
        EXPECT_EQ(names, 15);
        // The row lies whole inside the panel: nothing is pushed out on the right.
        const QPoint right =
            f.panel->RemoveButton()->mapTo(f.panel.get(), QPoint(f.panel->RemoveButton()->width(), 0));
        EXPECT_LE(right.x(), f.panel->viewport()->width());
    }
    QCoreApplication::removeTranslator(&translator);
}

// Each language named here runs the fit check once.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, SePaMaskListFit,
                         ::testing::Values("de_DE", "en_GB", "en_US", "fr_FR"));
