// The composite-image and texture pages of the painter's mask panel through their
// controls: slider defaults, a picture loaded into one composite image, the enable rules,
// tiling and automatic aspect in the painted result, mirror and flip; the texture page's
// defaults and the texture chosen in the selector.

#include "SePaTesting.h"
#include "engine/operators/painter/MP_PainterData.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Sliders.h"
#include "tools/painter/SePaMaskControls.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// A double click on the slider's handle, as the user gives it.
void sepaPagesDoubleClick(GUI::CSlider* slider)
{
    GUI::COpacitySlider* inner = slider->Slider();
    inner->resize(220, 24);
    const QPoint at = inner->HandleRect().center();
    sepaSendMouse(inner, QEvent::MouseButtonPress, at);
    sepaSendMouse(inner, QEvent::MouseButtonRelease, at);
    sepaSendMouse(inner, QEvent::MouseButtonDblClick, at);
    sepaSendMouse(inner, QEvent::MouseButtonRelease, at);
}

// A picture of one colour, or of two halves (left, right) when right is given.
QString sepaPagesPicture(const QTemporaryDir& dir, const char* name, int w, int h, QColor left,
                         QColor right = QColor())
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, right.isValid() && x >= w / 2 ? right : left);
    const QString path = dir.filePath(QString::fromLatin1(name));
    return image.save(path) ? path : QString();
}

// The panel over painter data open for editing, wired as the window wires it, with one
// composite mask chosen, switched on and painted everywhere.
struct SSePaCompositePanel
{
    SSePaTestHost host{40, 30};
    CSePa_PainterData data;
    std::unique_ptr<CSePa_MaskControls> panel;
    QTemporaryDir dir;
    std::vector<quint32> updates;

    explicit SSePaCompositePanel(int index)
    {
        sepaInstallCheckerboard();
        data.SetHost(&host);
        data.PrepareEditing(SEPA_ALL_TYPES);
        panel = std::make_unique<CSePa_MaskControls>(&data);
        QObject::connect(panel.get(), &CSePa_MaskControls::SigSelected, &data.Masks(),
                         &CSePa_MaskContainer::OnSelectMask);
        QObject::connect(panel.get(), &CSePa_MaskControls::SigUpdate, panel.get(),
                         [this](quint32 flags)
                         {
                             updates.push_back(flags);
                             panel->UpdateControls(flags);
                         });
        panel->Init(SEPA_ALL_TYPES);
        panel->show();
        panel->TypeButton(SEPA_TYPE_COMPOSITE)->setChecked(true);
        panel->OnTypeSelected(SEPA_TYPE_COMPOSITE, false);
        panel->SubTypeSelector()->setCurrentIndex(panel->SubTypeSelector()->findData(index));
        panel->ActivateButton()->click();
        TSePa_MaskBuffer& m = mask(index);
        std::fill_n(m.Samples(), size_t(m.GetWidth()) * m.GetHeight(), std::uint16_t(65535));
        m.m_pParam->bOccupied = true;
        updates.clear();
    }
    TSePa_MaskBuffer& mask(int index)
    {
        return data.Masks().GetMask(CSePa_MaskDescription::FromIndex(SEPA_TYPE_COMPOSITE, index));
    }
    SSePa_TypeParam& record(int index)
    {
        return data.Masks().GetParam(CSePa_MaskDescription::FromIndex(SEPA_TYPE_COMPOSITE, index));
    }
    // The share of result pixels within tolerance of a colour (16-bit samples).
    double shareOf(const std::vector<int>& rgb)
    {
        const std::uint16_t* r = data.Painter().GetResult().GetData();
        const int n = host.width * host.height;
        int hits = 0;
        for (int p = 0; p < n; ++p)
            if (std::abs(r[p * 3] - rgb[0]) < 600 && std::abs(r[p * 3 + 1] - rgb[1]) < 600 &&
                std::abs(r[p * 3 + 2] - rgb[2]) < 600)
                ++hits;
        return double(hits) / n;
    }
};
} // namespace

TEST(SePaCompositePage, DoubleClickReturnsEverySliderToTheMiddle)
{
    SSePaCompositePanel p(0);
    p.record(0).strCOM_ImagePath = QStringLiteral("/pictures/sky.png");
    p.panel->UpdateControls(0);
    const float SSePa_TypeParam::*fields[CSePa_MaskControls::kCompositeSliders] = {
        &SSePa_TypeParam::fCOM_AspectRel,    &SSePa_TypeParam::fCOM_ZoomRel,
        &SSePa_TypeParam::fCOM_ScrollHRel,   &SSePa_TypeParam::fCOM_ScrollVRel,
        &SSePa_TypeParam::fCOM_LuminanceRel, &SSePa_TypeParam::fCOM_ContrastRel,
        &SSePa_TypeParam::fCOM_SaturationRel};
    for (int i = 0; i < CSePa_MaskControls::kCompositeSliders; ++i)
    {
        SCOPED_TRACE(i);
        GUI::CSlider* slider = p.panel->CompositeSlider(i);
        slider->SetValue(90, false);
        EXPECT_FLOAT_EQ(p.record(0).*fields[i], 0.9f);
        sepaPagesDoubleClick(slider);
        EXPECT_EQ(slider->Value(), 50);
        EXPECT_FLOAT_EQ(p.record(0).*fields[i], 0.5f);
    }
}

TEST(SePaCompositePage, LoadingAPictureFillsOnlyItsImage)
{
    SSePaCompositePanel p(2);
    CSePa_ImageContainer& images = p.data.Images();
    // The other images hold pictures of their own.
    for (int i : {0, 1, 3})
    {
        TSePa_ImageBuffer& image = images.GetImage(i);
        std::fill_n(image.Samples(), size_t(image.GetWidth()) * image.GetHeight() * 3,
                    std::uint16_t(1000 + i));
        image.m_pParam->bOccupied = true;
    }
    const QString picture = sepaPagesPicture(p.dir, "green.png", 16, 12, QColor(0, 200, 0));
    ASSERT_FALSE(picture.isEmpty());

    // A cancelled dialog changes nothing.
    EXPECT_TRUE(p.panel->CompositeThumbnail()->isEnabled());
    p.panel->CompositeThumbnail()->click();
    EXPECT_TRUE(p.record(2).strCOM_ImagePath.isEmpty());
    EXPECT_TRUE(p.updates.empty());
    // Before a picture is chosen only the selector is enabled.
    EXPECT_FALSE(p.panel->TilingButton()->isEnabled());
    EXPECT_FALSE(p.panel->CompositeSlider(1)->IsEnabled());

    // A picture that cannot be read keeps its path, but the image stays empty.
    p.host.fileToLoad = p.dir.filePath("missing.png");
    p.panel->CompositeThumbnail()->click();
    EXPECT_EQ(p.record(2).strCOM_ImagePath, p.host.fileToLoad);
    EXPECT_FALSE(images.GetImage(2).m_pParam->bOccupied);
    EXPECT_TRUE(p.updates.empty());

    p.host.fileToLoad = picture;
    p.panel->CompositeThumbnail()->click();
    ASSERT_EQ(p.updates, std::vector<quint32>{17u});
    EXPECT_EQ(p.record(2).strCOM_ImagePath, picture);
    EXPECT_EQ(p.record(2).iCOM_OriginalWidth, 16);
    EXPECT_EQ(p.record(2).iCOM_OriginalHeight, 12);
    TSePa_ImageBuffer& loaded = images.GetImage(2);
    EXPECT_TRUE(loaded.m_pParam->bOccupied);
    EXPECT_NEAR(loaded.Samples()[1], 200 * 257, 300);
    EXPECT_LT(loaded.Samples()[0], 300);
    for (int i : {0, 1, 3})
    {
        EXPECT_EQ(images.GetImage(i).Samples()[0], 1000 + i) << i;
        EXPECT_TRUE(p.record(i).strCOM_ImagePath.isEmpty()) << i;
    }
    // The thumbnail shows the picture; the page's controls are offered now.
    EXPECT_EQ(p.panel->CompositeThumbnail()->Kind(), CSePa_Thumbnail::eTHUMB_IMAGE);
    EXPECT_TRUE(p.panel->TilingButton()->isEnabled());
    EXPECT_TRUE(p.panel->MirrorButton()->isEnabled());
    EXPECT_TRUE(p.panel->CompositeSlider(1)->IsEnabled());
    // The whole result shows the picture under the full mask.
    EXPECT_GT(p.shareOf({0, 200 * 257, 0}), 0.99);

    // Automatic aspect disables the aspect slider, which keeps its value.
    p.panel->CompositeSlider(0)->SetValue(30, false);
    p.panel->AutoAspectButton()->click();
    EXPECT_TRUE(p.record(2).bCOM_AutoAspect);
    EXPECT_FALSE(p.panel->CompositeSlider(0)->IsEnabled());
    EXPECT_EQ(p.panel->CompositeSlider(0)->Value(), 30);
    p.panel->AutoAspectButton()->click();
    EXPECT_TRUE(p.panel->CompositeSlider(0)->IsEnabled());
    EXPECT_FLOAT_EQ(p.record(2).fCOM_AspectRel, 0.3f);

    // Defaults reset the sliders but keep the picture and the buttons.
    SSePaNoQuestions noQuestions;
    p.panel->TilingButton()->click();
    ASSERT_TRUE(p.panel->DefaultsButton(SEPA_TYPE_COMPOSITE)->isEnabled());
    p.panel->DefaultsButton(SEPA_TYPE_COMPOSITE)->click();
    EXPECT_EQ(p.panel->CompositeSlider(0)->Value(), 50);
    EXPECT_TRUE(p.record(2).bCOM_Tiling);
    EXPECT_EQ(p.record(2).strCOM_ImagePath, picture);
    EXPECT_TRUE(loaded.m_pParam->bOccupied);
}

TEST(SePaCompositePage, TilingAutoAspectMirrorAndFlipInTheResult)
{
    SSePaCompositePanel p(1);
    const QColor red(220, 0, 0), blue(0, 0, 220);
    // A tall picture: red on the left, blue on the right.
    p.host.fileToLoad = sepaPagesPicture(p.dir, "halves.png", 40, 120, red, blue);
    p.panel->CompositeThumbnail()->click();
    ASSERT_TRUE(p.data.Images().GetImage(1).m_pParam->bOccupied);
    const std::vector<int> r16 = {220 * 257, 0, 0}, b16 = {0, 0, 220 * 257};
    EXPECT_NEAR(p.shareOf(r16), 0.5, 0.1);
    EXPECT_NEAR(p.shareOf(b16), 0.5, 0.1);

    // Mirrored: the halves change places.
    const std::uint16_t* result = p.data.Painter().GetResult().GetData();
    EXPECT_GT(result[0], 40000);
    p.panel->MirrorButton()->click();
    EXPECT_LT(result[0], 3000);
    EXPECT_GT(result[2], 40000);
    p.panel->MirrorButton()->click();
    // Flipped top to bottom: the halves stay where they are.
    p.panel->FlipButton()->click();
    EXPECT_GT(result[0], 40000);

    // Automatic aspect: the picture's own aspect (1 : 3 on a 4 : 3 image) makes it twice as
    // narrow, so only the middle half of the width shows it.
    p.panel->AutoAspectButton()->click();
    EXPECT_EQ(p.data.GetParamBlock()->bComAutoAspect[1], 1);
    EXPECT_EQ(p.data.GetParamBlock()->iComOriginalWidth[1], 40);
    EXPECT_NEAR(p.shareOf(r16) + p.shareOf(b16), 0.5, 0.1);
    EXPECT_LT(result[0], 40000);
    p.panel->AutoAspectButton()->click();

    // The smallest zoom shrinks a plain picture 32 times: without tiling it covers a small
    // spot in the middle, with tiling the whole mask.
    p.host.fileToLoad = sepaPagesPicture(p.dir, "green.png", 8, 8, QColor(0, 200, 0));
    p.panel->CompositeThumbnail()->click();
    const std::vector<int> g16 = {0, 200 * 257, 0};
    EXPECT_GT(p.shareOf(g16), 0.99);
    GUI::CSlider* zoom = p.panel->CompositeSlider(1);
    zoom->SetValue(0, false);
    EXPECT_FLOAT_EQ(p.data.GetParamBlock()->fComZoom[1], 0.5f);
    EXPECT_LT(p.shareOf(g16), 0.05);
    p.panel->TilingButton()->click();
    EXPECT_EQ(p.data.GetParamBlock()->bComTiling[1], 1);
    EXPECT_GT(p.shareOf(g16), 0.99);

    // Removing the mask shows the checkerboard in its image.
    SSePaNoQuestions noQuestions;
    p.panel->RemoveButton()->click();
    EXPECT_TRUE(p.record(1).strCOM_ImagePath.isEmpty());
    const TSePa_ImageBuffer& removed = p.data.Images().GetImage(1);
    EXPECT_EQ(std::vector<std::uint16_t>(removed.RawData(), removed.RawData() + 40 * 30 * 3),
              std::vector<std::uint16_t>(p.data.Images().GetCheckerboard().RawData(),
                                         p.data.Images().GetCheckerboard().RawData() + 40 * 30 * 3));
}

TEST(SePaTexturePage, DefaultsSelectionAndTheSelectorRequest)
{
    SSePaTestHost host(40, 30);
    CSePa_PainterData data;
    data.SetHost(&host);
    CSePa_MaskControls panel(&data);
    panel.Init(SEPA_ALL_TYPES);
    // Texture masks are not offered in this program: the page works on the fallback record.
    SSePa_TypeParam& fallback = data.Masks().GetParam(CSePa_MaskDescription());
    panel.show();
    panel.TypeStack()->SetTypeIndex(SEPA_TYPE_TEXTURE);
    panel.TypeStack()->ShowTypePage(true);

    const int expected[CSePa_MaskControls::kTextureSliders] = {0,  50, 50, 50, 50, 50, 50, 50,
                                                               50, 50, 50, 0,  20, 50, 50};
    for (int i = 0; i < CSePa_MaskControls::kTextureSliders; ++i)
    {
        SCOPED_TRACE(i);
        GUI::CSlider* slider = panel.TextureSlider(i);
        slider->SetValue(77, false);
        sepaPagesDoubleClick(slider);
        EXPECT_EQ(slider->Value(), expected[i]);
    }

    QSignalSpy updates(&panel, &CSePa_MaskControls::SigUpdate);
    QSignalSpy requests(&panel, &CSePa_MaskControls::SigSelectTexture);
    panel.TXT_OnSelect(5);
    EXPECT_EQ(fallback.iTXT_TextureIdx, 5);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.takeFirst().front().toUInt(), 17u);
    panel.TextureThumbnail()->click();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.front().front().toInt(), -1);

    // With the painter open the choice recomputes the preview before the update.
    data.PrepareEditing(SEPA_ALL_TYPES);
    testing::internal::CaptureStdout();
    panel.TXT_OnSelect(5);
    const std::string log = testing::internal::GetCapturedStdout();
    const size_t chosen = log.find("CSePa_MaskControls::TXT_OnSelect() -> Index: 5\n");
    ASSERT_NE(chosen, std::string::npos);
    EXPECT_NE(log.find("CSePa_Painter::CalcResult() -> Calculation: MP_SUCCESS", chosen), std::string::npos);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.front().front().toUInt(), 17u);
}
