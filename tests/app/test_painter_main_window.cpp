// The selective painter's data in the main window: its masks follow the series' geometry,
// reach the pipeline through the effect block, go into a project and come back with it,
// and a reset of the project clears them.

#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "engine/operators/painter/MP_PainterData.h"
#include "model/ExposureSeries.h"
#include "tools/painter/SePaPainterData.h"

#include <QCheckBox>
#include <QDir>
#include <QMetaType>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

std::vector<std::uint16_t> painterMaskSamples(CSePa_PainterData& data)
{
    TSePa_MaskBuffer& mask = data.Masks().GetMask(CSePa_MaskDescription(0, 1));
    if (!mask.HasSamples()) return {};
    return std::vector<std::uint16_t>(mask.GetData(), mask.GetData() + size_t(mask.GetWidth()) * mask.GetHeight());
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
    window.clearUndo();
}
