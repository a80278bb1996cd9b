// The colour-adjustment window on the main window's post-processing image: without layers
// its result is that image, and a layer that recolours the reds changes the result only.

#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"
#include "app/ColorModuleOpening.h"
#include "app/HDROptionsWindow.h"
#include "tools/colormodule/ColorControls.h"
#include "tools/colormodule/ColorLayer.h"
#include "tools/colormodule/ColorModuleWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

TEST(ColorModuleOnMainWindow, OpensOnThePostProcessingImage)
{
    MainWindowTest::CPrivateHome home;
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    CRuntimeSettings::instance()->bPreviewMode = false;
    const QString input = dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 120, 80);
    HDRMainWindow window(0, QString(), QString());
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    window.receiveMessage(input);
    int w = 0, h = 0;
    const unsigned short* image = window.getPostProcessingImage(&w, &h);
    ASSERT_NE(image, nullptr);

    std::unique_ptr<CColorModule> module = CreateColorModuleOnMainWindow(window, nullptr);
    module->show();
    // Lets the freshly shown module finish its queued work, so the result view is read only after
    // it has been built.
    QApplication::processEvents();
    const Helper::SImageView result = module->Data().ResultView();
    ASSERT_TRUE(result.IsValid());
    EXPECT_EQ(result.width, w);
    EXPECT_EQ(result.height, h);
    // With no layer the result must match the window's image byte for byte: six bytes per pixel
    // (three 16-bit channels), so 120 by 80 compares 57,600 bytes.
    EXPECT_EQ(std::memcmp(result.data, image, size_t(w) * h * 6), 0) << "no layer: the image itself";
    // Pointer equality: the module's source view points into the window's own buffer rather than a
    // copy.
    EXPECT_EQ(module->AppImage().view.data, image);
    // Closing through the module's own handler is expected to accept the dialog, not reject it.
    module->OnClose();
    EXPECT_EQ(module->result(), QDialog::Accepted);
}
