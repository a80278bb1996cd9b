// The selective painter's data in the main window: its masks follow the series' geometry,
// reach the pipeline through the effect block, go into a project and come back with it,
// and a reset of the project clears them.

#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "ModalWatchdog.h"
#include "PictureTestSupport.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "engine/MP_Settings.h"
#include "engine/operators/painter/MP_PainterData.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/painter/SePaImage.h"
#include "tools/painter/SePaMaskControls.h"
#include "tools/painter/SePaPaintControls.h"
#include "tools/painter/SePaPainterData.h"
#include "tools/painter/SePaSections.h"
#include "tools/painter/SePaWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QMetaType>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <vector>

namespace
{
// Standard mask 1 with its left third painted; the painter closed again.
void painterMaskLeftThird(CSePa_PainterData& data)
{
    data.PrepareEditing(63);
    TSePa_MaskBuffer& mask = data.Masks().GetMask(CSePa_MaskDescription(0, 1));
    const int w = mask.GetWidth(), h = mask.GetHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 3; ++x)
            mask.GetData()[size_t(y) * w + x] = 65535;
    mask.m_pParam->bOccupied = true;
    mask.m_pParam->bActive = true;
    data.FinishEditing();
}

// A stroke with the mouse along the view's middle row from 30 % to 70 % of the image.
void painterDragStroke(CSePa_Image* view)
{
    const QRect r = view->GetImageRect();
    const int y = r.top() + r.height() / 2;
    const auto at = [&](double x) { return QPoint(r.left() + int(x * r.width()), y); };
    QTest::mouseMove(view, at(0.3));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at(0.3));
    for (int i = 1; i <= 20; ++i)
        QTest::mouseMove(view, at(0.3 + i * 0.02));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at(0.7));
}

std::vector<std::uint16_t> painterResultCopy(HDRMainWindow& window, int& w, int& h)
{
    const std::uint16_t* image = window.getPostProcessingImage(&w, &h);
    if (image == nullptr) return {};
    return std::vector<std::uint16_t>(image, image + size_t(w) * h * 3);
}

std::vector<std::uint16_t> painterMaskSamples(CSePa_PainterData& data)
{
    TSePa_MaskBuffer& mask = data.Masks().GetMask(CSePa_MaskDescription(0, 1));
    if (!mask.HasSamples()) return {};
    return std::vector<std::uint16_t>(mask.GetData(),
                                      mask.GetData() + size_t(mask.GetWidth()) * mask.GetHeight());
}
} // namespace

TEST(PainterInMainWindow, MasksFollowTheImageAndTheProject)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    CRuntimeSettings::instance()->bPreviewMode = false;
    const QString input = dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 300, 200);
    HDRMainWindow window(0, QString(), QString());
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    ASSERT_NE(window.m_pSelectivePainterData, nullptr);
    CSePa_PainterData& data = *window.m_pSelectivePainterData;
    EXPECT_TRUE(QMetaType::fromName("CSePa_MaskDescription").isValid());
    EXPECT_TRUE(QMetaType::fromName("TSePa_MaskBuffer_Pixel").isValid());
    EXPECT_TRUE(QMetaType::fromName("CRectF").isValid());
    // Without masks the pipeline has nothing of the painter to apply.
    EXPECT_EQ(window.selectivePainterBlock(), nullptr);

    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    int w = 0, h = 0;
    ASSERT_NE(window.getPostProcessingImage(&w, &h), nullptr);
    painterMaskLeftThird(data);
    const SSePa_PaintData* block = window.selectivePainterBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->iMaskWidth, w);
    EXPECT_EQ(block->iMaskHeight, h);
    EXPECT_EQ(block->bStdActive[1], 1);

    // Mirrored with the series: the painted third is now on the right; turned left, the
    // mask takes the turned size.
    window.Mirror();
    std::vector<std::uint16_t> mirrored = painterMaskSamples(data);
    ASSERT_EQ(mirrored.size(), size_t(w) * h);
    EXPECT_EQ(mirrored[0], 0);
    EXPECT_EQ(mirrored[size_t(w) - 1], 65535);
    window.RotateLeft();
    EXPECT_EQ(data.Masks().GetSize(), QSize(h, w));
    EXPECT_EQ(g_pExposureSeries->m_iWidth, h);
    const std::vector<std::uint16_t> turned = painterMaskSamples(data);

    // Saved with the project, gone after a reset, back when the project opens.
    const QString project = dir.filePath("painted.nivorelProject");
    window.setProjectPath(project);
    window.saveProject();
    QDir dataDir(dir.filePath("painted.nivoreldata"));
    EXPECT_TRUE(QFileInfo::exists(dataDir.filePath("SelectivePainter/SelectivePainter.ini")));
    EXPECT_TRUE(QFileInfo::exists(dataDir.filePath("SelectivePainter/StandardMask01.dat")));
    ASSERT_TRUE(window.resetProject());
    EXPECT_TRUE(painterMaskSamples(data).empty());
    EXPECT_EQ(window.selectivePainterBlock(), nullptr);
    ASSERT_TRUE(window.openProject(project));
    EXPECT_EQ(painterMaskSamples(data), turned);
    ASSERT_NE(window.selectivePainterBlock(), nullptr);
    EXPECT_EQ(window.selectivePainterBlock()->bStdActive[1], 1);

    // The reopened mask follows the image as well: mirrored, then turned back.
    window.Mirror();
    const int tw = h, th = w;
    std::vector<std::uint16_t> turnedMirrored(turned.size());
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            turnedMirrored[size_t(y) * tw + x] = turned[size_t(y) * tw + (tw - 1 - x)];
    EXPECT_EQ(painterMaskSamples(data), turnedMirrored);
    window.RotateRight();
    EXPECT_EQ(data.Masks().GetSize(), QSize(w, h));
    EXPECT_EQ(g_pExposureSeries->m_iWidth, w);
    ASSERT_NE(window.selectivePainterBlock(), nullptr);
    EXPECT_EQ(window.selectivePainterBlock()->iMaskWidth, w);
    EXPECT_EQ(window.selectivePainterBlock()->iMaskHeight, h);
    window.clearUndo();
}

// The painter opened from the post-processing dock on a photograph: a mask chosen,
// switched on and painted with the mouse, its intensity raised; closed, the main result
// differs only under the stroke. The mask and the result come back with the project.
TEST(PainterInMainWindow, WindowFromTheDockPaintsTheResult)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    CRuntimeSettings::instance()->bPreviewMode = false;
    const QString input = dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 320, 240);
    HDRMainWindow window(0, QString(), QString());
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    ASSERT_NE(window.m_pSelectivePainter, nullptr);
    EXPECT_EQ(window.m_pSelectivePainter->objectName(), QStringLiteral("selective_painter_window"));
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    QPushButton* open = dock->selectivePainterOpenButton();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isEnabled());

    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    int w = 0, h = 0;
    const std::vector<std::uint16_t> before = painterResultCopy(window, w, h);
    ASSERT_EQ(before.size(), size_t(w) * h * 3);
    ASSERT_FALSE(before.empty());

    CSelectivePainter* painter = window.m_pSelectivePainter;
    CSePa_PainterData& data = *window.m_pSelectivePainterData;
    const CSePa_MaskDescription expose(0, 1);
    QRect stroke; // the stroke's rows and columns in image pixels
    bool ran = false;
    {
        test_support::CModalWatchdog watchdog(120);
        test_support::WhenReady([painter] { return painter->isVisible(); },
                                [&]
                                {
                                    ran = true;
                                    CSePa_MaskControls* masks = painter->MaskControls();
                                    GUI::CComboBox* list = masks->SubTypeSelector();
                                    list->setCurrentIndex(list->findData(1));
                                    masks->ActivateButton()->click();
                                    masks->IntensitySlider()->SetValue(50, false);
                                    painter->PaintControls()->PaintModeButton(0)->click();
                                    painterDragStroke(painter->View());
                                    // Raised again to its full strength.
                                    masks->IntensitySlider()->SetValue(100, false);
                                    stroke = QRect(QPoint(int(0.3 * w), h / 2), QPoint(int(0.7 * w), h / 2));
                                    painter->PageControls()->CloseButton()->click();
                                });
        open->click();
        EXPECT_FALSE(watchdog.Fired());
    }
    ASSERT_TRUE(ran);
    EXPECT_FALSE(painter->isVisible());
    ASSERT_TRUE(data.Masks().GetMask(expose).m_pParam->bOccupied);
    EXPECT_FLOAT_EQ(data.Masks().GetMask(expose).m_pParam->fIntensityRel, 1.0f);

    // The main result: changed under the stroke, unchanged where the mask is empty.
    int w2 = 0, h2 = 0;
    const std::vector<std::uint16_t> after = painterResultCopy(window, w2, h2);
    ASSERT_EQ(after.size(), before.size());
    const std::vector<std::uint16_t> mask = painterMaskSamples(data);
    ASSERT_EQ(mask.size(), size_t(w) * h);
    size_t changedOutside = 0, changedInside = 0, inside = 0;
    for (size_t p = 0; p < mask.size(); ++p)
    {
        const bool same = std::equal(&before[p * 3], &before[p * 3 + 3], &after[p * 3]);
        if (mask[p] == 0)
            changedOutside += same ? 0 : 1;
        else
        {
            ++inside;
            changedInside += same ? 0 : 1;
        }
    }
    EXPECT_EQ(changedOutside, 0u);
    ASSERT_GT(inside, 50u);
    EXPECT_GT(changedInside, inside * 9 / 10);
    EXPECT_GT(mask[size_t(stroke.center().y()) * w + stroke.center().x()], 0);
    EXPECT_EQ(mask[0], 0);

    // Saved with the project, gone with a new one, back when the project opens. Saving
    // packs the photograph's plane and leaves in memory what loading gives back, so the
    // result computed anew from that plane right after the save (mirrored there and back:
    // series, masks and result are recomputed) is the one the reopened project must show,
    // bit for bit.
    const QString project = dir.filePath("painted.nivorelProject");
    window.setProjectPath(project);
    window.saveProject();
    window.Mirror();
    window.Mirror();
    int ws = 0, hs = 0;
    const std::vector<std::uint16_t> saved = painterResultCopy(window, ws, hs);
    ASSERT_EQ(saved.size(), after.size());
    MP_UI_SetProjectChanged(0); // mirrored there and back since the save
    ASSERT_TRUE(window.resetProject());
    EXPECT_TRUE(painterMaskSamples(data).empty());
    ASSERT_TRUE(window.openProject(project));
    EXPECT_EQ(painterMaskSamples(data), mask);
    EXPECT_TRUE(data.Masks().GetMask(expose).m_pParam->bActive);
    int w3 = 0, h3 = 0;
    const std::vector<std::uint16_t> reopened = painterResultCopy(window, w3, h3);
    ASSERT_EQ(reopened.size(), saved.size());
    size_t differing = 0;
    for (size_t k = 0; k < saved.size(); ++k)
        differing += reopened[k] != saved[k] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
    window.clearUndo();
}

namespace
{
QString g_painterCompositePicture;

QString painterCompositeAnswer(bool /*save*/, const QString& /*caption*/, const QString& /*folder*/,
                               const QString& /*filter*/)
{
    return g_painterCompositePicture;
}
} // namespace

// A composite mask through the window's real controls: the sub-type chosen, a picture loaded
// with the page's image button (the file dialog answered here), zoom and tiling set with
// the page's controls, the mask painted with the mouse. The result shows the picture under
// the mask and the photograph elsewhere; the picture returns with the project.
TEST(PainterInMainWindow, CompositePictureThroughThePage)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    CRuntimeSettings::instance()->bPreviewMode = false;
    const QString input = dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 320, 240);
    QImage green(24, 16, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    g_painterCompositePicture = dir.filePath("green.png");
    ASSERT_TRUE(green.save(g_painterCompositePicture));
    HDRMainWindow::setFileQuestion(&painterCompositeAnswer);
    HDRMainWindow window(0, QString(), QString());
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    int w = 0, h = 0;
    const std::vector<std::uint16_t> before = painterResultCopy(window, w, h);
    ASSERT_EQ(before.size(), size_t(w) * h * 3);

    CSelectivePainter* painter = window.m_pSelectivePainter;
    CSePa_PainterData& data = *window.m_pSelectivePainterData;
    const CSePa_MaskDescription composite(SEPA_TYPE_COMPOSITE, 101);
    bool ran = false;
    {
        test_support::CModalWatchdog watchdog(120);
        test_support::WhenReady([painter] { return painter->isVisible(); },
                                [&]
                                {
                                    ran = true;
                                    CSePa_MaskControls* masks = painter->MaskControls();
                                    masks->TypeButton(SEPA_TYPE_COMPOSITE)->click();
                                    GUI::CComboBox* list = masks->SubTypeSelector();
                                    list->setCurrentIndex(list->findData(1));
                                    masks->ActivateButton()->click();
                                    masks->CompositeThumbnail()->click();
                                    masks->CompositeSlider(1)->SetValue(30, false);
                                    masks->TilingButton()->click();
                                    painter->PaintControls()->PaintModeButton(0)->click();
                                    painterDragStroke(painter->View());
                                    painter->PageControls()->CloseButton()->click();
                                });
        dock->selectivePainterOpenButton()->click();
        EXPECT_FALSE(watchdog.Fired());
    }
    HDRMainWindow::setFileQuestion(nullptr);
    ASSERT_TRUE(ran);
    const SSePa_TypeParam& record = data.Masks().GetParam(composite);
    EXPECT_EQ(record.strCOM_ImagePath, g_painterCompositePicture);
    EXPECT_EQ(record.iCOM_OriginalWidth, 24);
    EXPECT_TRUE(record.bCOM_Tiling);
    EXPECT_FLOAT_EQ(record.fCOM_ZoomRel, 0.3f);
    const TSePa_ImageBuffer& picture = data.Images().GetImage(1);
    ASSERT_TRUE(picture.m_pParam->bOccupied);
    const std::vector<std::uint16_t> image(picture.RawData(), picture.RawData() + size_t(w) * h * 3);
    TSePa_MaskBuffer& maskBuffer = data.Masks().GetMask(composite);
    ASSERT_TRUE(maskBuffer.m_pParam->bOccupied);
    const std::vector<std::uint16_t> mask(maskBuffer.RawData(), maskBuffer.RawData() + size_t(w) * h);

    // The picture's green under the mask, blended by the mask's weight; the photograph
    // untouched where the mask is empty.
    const auto underMask = [&](const std::vector<std::uint16_t>& result, size_t& painted)
    {
        size_t matching = 0;
        painted = 0;
        for (size_t p = 0; p < mask.size(); ++p)
        {
            if (mask[p] == 0) continue;
            ++painted;
            const double m = mask[p] / 65535.0;
            const double want[3] = {(1 - m) * before[p * 3], m * 65535 + (1 - m) * before[p * 3 + 1],
                                    (1 - m) * before[p * 3 + 2]};
            bool close = true;
            for (int c = 0; c < 3; ++c)
                close = close && std::abs(result[p * 3 + c] - want[c]) < 3000;
            matching += close ? 1 : 0;
        }
        return matching;
    };
    int w2 = 0, h2 = 0;
    const std::vector<std::uint16_t> after = painterResultCopy(window, w2, h2);
    ASSERT_EQ(after.size(), before.size());
    size_t painted = 0, changedOutside = 0;
    const size_t matching = underMask(after, painted);
    for (size_t p = 0; p < mask.size(); ++p)
        if (mask[p] == 0)
            changedOutside += std::equal(&after[p * 3], &after[p * 3 + 3], &before[p * 3]) ? 0 : 1;
    ASSERT_GT(painted, 50u);
    EXPECT_GT(matching, painted * 9 / 10);
    EXPECT_EQ(changedOutside, 0u);

    // The picture, its settings and the result return with the project.
    const QString project = dir.filePath("composite.nivorelProject");
    window.setProjectPath(project);
    window.saveProject();
    ASSERT_TRUE(window.resetProject());
    EXPECT_FALSE(data.Images().GetImage(1).m_pParam->bOccupied);
    ASSERT_TRUE(window.openProject(project));
    const TSePa_ImageBuffer& reopened = data.Images().GetImage(1);
    ASSERT_TRUE(reopened.m_pParam->bOccupied);
    EXPECT_EQ(std::vector<std::uint16_t>(reopened.RawData(), reopened.RawData() + image.size()), image);
    EXPECT_EQ(data.Masks().GetParam(composite).strCOM_ImagePath, g_painterCompositePicture);
    EXPECT_TRUE(data.Masks().GetParam(composite).bCOM_Tiling);
    int w3 = 0, h3 = 0;
    const std::vector<std::uint16_t> again = painterResultCopy(window, w3, h3);
    ASSERT_EQ(again.size(), after.size());
    size_t paintedAgain = 0;
    EXPECT_GT(underMask(again, paintedAgain), painted * 9 / 10);
    window.clearUndo();
}
