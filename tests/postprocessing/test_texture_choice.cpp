// The texture buttons of the operator pages: they open the main window's texture selector
// for their slider and set the slider to the chosen texture.
#include "DockTestSupport.h"

#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/ParameterPages.h"

#include "gui/HDRSlider.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace
{
// A fake dock host whose texture selector can be switched off with `selector`. Each chooseTexture
// call records the slider's minimum, then its maximum, in `asked`, and returns `answer`. The tests
// set `answer` to 0 to choose texture 0 and to -1 for no answer.
class CSelectorHost : public CDockTestHost
{
public:
    bool hasTextureSelector() const override { return selector; }
    int chooseTexture(QAbstractSlider* slider) override
    {
        asked << slider->minimum() << slider->maximum();
        return answer;
    }
    bool selector = true;
    int answer = 0;
    QList<int> asked;
};

// The grain operator on the stack, selected; its texture button and slider.
struct SGrainPage
{
    QPushButton* button = nullptr;
    HDRSlider* slider = nullptr;
};

// Switches to expert view and takes the catalogue index whose kernel is MP_calcPixelAnalogGrain
// (the last match wins). It adds that operator, then reads the first texture button of its widget
// group and the slider stored in the button's kTextureSliderProperty. If the kernel is missing it
// returns both pointers null, so the callers' ASSERTs fail instead of dereferencing.
SGrainPage addGrain(SDockUnderTest& d)
{
    d->expertButton()->click();
    int c = -1;
    for (int i = 0; i < d->catalogue().count(); ++i)
        if (d->catalogue().entry(i).record.strKernel == "MP_calcPixelAnalogGrain") c = i;
    if (c < 0) return {};
    d->addNewOperator(d->catalogueItems()[c]);
    const OperatorWidgetGroup& g = d->widgetGroup(c);
    SGrainPage page;
    page.button = g.at<QPushButton>(OperatorWidgetGroup::eTexture, 0);
    if (page.button != nullptr)
        page.slider = qobject_cast<HDRSlider*>(page.button->property(kTextureSliderProperty).value<QObject*>());
    return page;
}
} // namespace

TEST(TextureChoice, TheChosenTextureSetsTheSliderOnce)
{
    CSelectorHost host;
    SDockUnderTest d;
    const SGrainPage page = addGrain(d);
    ASSERT_NE(page.button, nullptr);
    ASSERT_NE(page.slider, nullptr);
    EXPECT_TRUE(page.button->isEnabled());
    // A range that holds texture 0.
    page.slider->setRange(0, 917);
    // Starting far from 0 makes a change to texture 0 visible in the value.
    page.slider->setSteppedValue(905);
    int updates = 0;
    QObject::connect(page.slider, &HDRSlider::valueUpdated, [&updates] { ++updates; });

    // The count is taken here so that exactly one recalculation can be attributed to the click.
    const int before = d.recalculations;
    host.answer = 0;
    page.button->click();
    // The selector is asked once, with the slider's range 0..917 as set above.
    EXPECT_EQ(host.asked, QList<int>({0, 917}));
    EXPECT_EQ(page.slider->value(), 0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(d.recalculations, before + 1);

    host.answer = -1; // no selector answer: nothing changes
    page.button->click();
    EXPECT_EQ(page.slider->value(), 0);
    // Still one valueUpdated: a -1 answer neither sets the slider nor emits again.
    EXPECT_EQ(updates, 1);
}

TEST(TextureChoice, WithoutASelectorTheButtonSaysItComesLater)
{
    CSelectorHost host;
    host.selector = false;
    SDockUnderTest d;
    const SGrainPage page = addGrain(d);
    ASSERT_NE(page.button, nullptr);
    // With the host reporting no selector, the button is disabled and its tooltip carries the
    // German "comes in a later version" text.
    EXPECT_FALSE(page.button->isEnabled());
    EXPECT_TRUE(page.button->toolTip().contains("Diese Funktion folgt in einer späteren Version."));
}
