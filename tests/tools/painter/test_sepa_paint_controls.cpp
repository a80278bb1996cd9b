// The painter's tool strip driven through its buttons and sliders: paint modes and the
// Escape shortcut, which controls each mode shows, brush values of the selected mask,
// the slider flags and the brush ranges of the opening.

#include "SePaTesting.h"
#include "gui/GUI_Sliders.h"
#include "tools/painter/SePaPaintControls.h"

#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
struct SSePaStripFixture
{
    SSePaTestHost host{60, 40};
    CSePa_PainterData data;
    // The 1200 passed here is the same kind of value that RowSpacing and SliderSpacing take in the
    // last test.
    CSePa_PaintControls controls{&data, 1200};
    bool popup = false;

    // The order matters: the painter is opened on mask (0, 1) first, the pop-up query is set
    // before Init, and UpdateControls runs last so the sliders and buttons already show that
    // mask's brush when a test starts.
    SSePaStripFixture()
    {
        sepaOpenPainter(data, host, CSePa_MaskDescription(0, 1));
        // The lambda reads the fixture's flag on every query, so a test sets popup and then calls
        // UpdateEnabledState to see the effect.
        controls.SetPopupQuery([this] { return popup; });
        controls.Init();
        controls.UpdateControls();
    }
};
} // namespace

TEST(SePaPaintControls, PaintModesAndTheStopShortcut)
{
    SSePaStripFixture f;
    QSignalSpy updates(&f.controls, &CSePa_PaintControls::SigUpdate);
    // Each row is a paint-mode button id, the painter mode that clicking it must select and the
    // flags the last SigUpdate must carry. Id 6 maps to mode 8, not 7, and sends flags 0.
    const struct
    {
        int id, mode;
        quint32 flags;
    } kModes[] = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 8}, {6, 8, 0}};
    for (const auto& m : kModes)
    {
        f.controls.PaintModeButton(m.id)->click();
        EXPECT_EQ(f.data.Painter().GetMode(), m.mode) << m.id;
        // last() is the most recent SigUpdate emission; at(0) is its first argument.
        EXPECT_EQ(updates.last().at(0).toUInt(), m.flags) << m.id;
        EXPECT_TRUE(f.controls.StopShortcut()->isEnabled());
    }
    // The checked button again: no tool, no Escape.
    f.controls.PaintModeButton(0)->click();
    // The first click checks button 0 (mode 1, as in the table). The second click on the now
    // checked button deselects it.
    f.controls.PaintModeButton(0)->click();
    EXPECT_EQ(f.data.Painter().GetMode(), 0);
    EXPECT_EQ(updates.last().at(0).toUInt(), 0u);
    EXPECT_FALSE(f.controls.StopShortcut()->isEnabled());
    // Escape ends a tool and unchecks its button.
    f.controls.PaintModeButton(5)->click();
    // Emitting activated() directly runs the Escape handler without a key event.
    f.controls.StopShortcut()->activated();
    EXPECT_EQ(f.data.Painter().GetMode(), 0);
    EXPECT_FALSE(f.controls.PaintModeButton(5)->isChecked());
}

TEST(SePaPaintControls, EachModeShowsItsControls)
{
    SSePaStripFixture f;
    using PC = CSePa_PaintControls;
    // VisibleSlider returns the slider shown in the given capsule, or nullptr when the capsule is
    // empty.
    const auto visible = [&](int capsule) { return f.controls.VisibleSlider(capsule); };
    f.controls.PaintModeButton(0)->click();
    // A click alone is not enough: UpdateEnabledState must run before the visible sliders and mode
    // buttons are compared.
    f.controls.UpdateEnabledState();
    EXPECT_EQ(visible(0), f.controls.Slider(PC::eSIZE));
    EXPECT_EQ(visible(3), f.controls.Slider(PC::eSOFTNESS));
    EXPECT_EQ(f.controls.VisibleModeButton(1), f.controls.BrushModeButton(1));
    // Pick: tolerance in the size capsule, nothing else.
    f.controls.PaintModeButton(5)->click();
    f.controls.UpdateEnabledState();
    EXPECT_EQ(visible(0), f.controls.Slider(PC::eTOLERANCE));
    EXPECT_EQ(visible(1), nullptr);
    EXPECT_EQ(visible(2), nullptr);
    EXPECT_EQ(f.controls.VisibleModeButton(0), f.controls.PickModeButton(0));
    // Fill: only the opacity.
    f.controls.PaintModeButton(6)->click();
    f.controls.UpdateEnabledState();
    EXPECT_EQ(visible(0), nullptr);
    EXPECT_EQ(visible(1), f.controls.Slider(PC::eOPACITY));
    EXPECT_EQ(f.controls.VisibleModeButton(0), nullptr);
    // A pop-up in the centre: nothing usable.
    f.controls.PaintModeButton(0)->click();
    f.popup = true;
    f.controls.UpdateEnabledState();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(visible(c), nullptr) << c;
    for (int id = 0; id < 7; ++id)
        EXPECT_FALSE(f.controls.PaintModeButton(id)->isEnabled()) << id;
    // No valid selection: the paint modes are disabled too.
    f.popup = false;
    // A default-constructed description is the no-selection case.
    f.data.Masks().OnSelectMask(CSePa_MaskDescription());
    f.controls.UpdateEnabledState();
    EXPECT_FALSE(f.controls.PaintModeButton(0)->isEnabled());
}

TEST(SePaPaintControls, SlidersEditTheSelectedMasksBrush)
{
    SSePaStripFixture f;
    QSignalSpy updates(&f.controls, &CSePa_PaintControls::SigUpdate);
    GUI::CSlider* opacity = f.controls.Slider(CSePa_PaintControls::eOPACITY);
    // On this 0..100 slider, 80 becomes the relative opacity 0.8 checked below. The test expects
    // flags 36 from this edit.
    opacity->SetValue(80, false);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.last().at(0).toUInt(), 36u);
    CSePa_PaintParam& one = f.data.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 1));
    EXPECT_FLOAT_EQ(one.m_values.m_fOpacityRel, 0.8f);
    // The brush modes are there in a brush mode only.
    f.controls.PaintModeButton(0)->click();
    f.controls.UpdateEnabledState();
    f.controls.BrushModeButton(1)->click();
    EXPECT_TRUE(one.m_values.m_bRayCastEnabled);
    EXPECT_EQ(updates.last().at(0).toUInt(), 4u);

    // Another mask shows its own values; back on the first its values return.
    f.data.Masks().OnSelectMask(CSePa_MaskDescription(0, 12));
    f.controls.UpdateControls();
    EXPECT_EQ(opacity->Value(), 75);
    EXPECT_EQ(f.controls.Slider(CSePa_PaintControls::eSIZE)->Value(), 15);
    EXPECT_TRUE(f.controls.BrushModeButton(0)->isChecked());
    f.data.Masks().OnSelectMask(CSePa_MaskDescription(0, 1));
    f.controls.UpdateControls();
    EXPECT_EQ(opacity->Value(), 80);
    EXPECT_TRUE(f.controls.BrushModeButton(1)->isChecked());
}

TEST(SePaPaintControls, BrushRangesFollowTheImage)
{
    // Each row is an image size and the largest brush diameter expected for it. Doubling 3000 x
    // 2000 doubles 707 to 1414, 8000 x 6000 still gives 1414, and an empty image falls back to
    // 707.
    const struct
    {
        int width, height, largest;
    } kSizes[] = {{3000, 2000, 707}, {6000, 4000, 1414}, {8000, 6000, 1414}, {0, 0, 707}};
    for (const auto& c : kSizes)
    {
        SSePaTestHost host(1, 1);
        host.width = c.width;
        host.height = c.height;
        // Clearing the pixel buffer together with the zero size gives the case of no image at all.
        if (c.width == 0) host.image.clear();
        CSePa_PainterData data;
        data.SetHost(&host);
        CSePa_PaintControls controls(&data, 1600);
        // Init alone must fill the brush range of record (0, 1); the test calls no UpdateControls
        // here.
        controls.Init();
        const SSePa_BrushRange& range = data.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 1)).m_range;
        EXPECT_TRUE(range.bValid);
        EXPECT_EQ(range.iMaxDiameter, c.largest) << c.width << " x " << c.height;
        EXPECT_EQ(range.iMinDiameter, 2);
    }
    // RowSpacing steps from 10 to 30 exactly at 1500. SliderSpacing gives 10 at 1200 and 20 at
    // 1920.
    EXPECT_EQ(CSePa_PaintControls::RowSpacing(1499), 10);
    EXPECT_EQ(CSePa_PaintControls::RowSpacing(1500), 30);
    EXPECT_EQ(CSePa_PaintControls::SliderSpacing(1200), 10);
    EXPECT_EQ(CSePa_PaintControls::SliderSpacing(1920), 20);
}
