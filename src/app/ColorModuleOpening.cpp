/*
 * Builds a colour module whose image source is a lambda over the main window. Each call of that
 * source fetches the current post-processing image and its revision afresh.
 */
#include "app/ColorModuleOpening.h"

#include "app/HDRMainWindow.h"
#include "postprocessing/PostProcessing.h"
#include "tools/colormodule/ColorModuleWindow.h"

std::unique_ptr<CColorModule> CreateColorModuleOnMainWindow(HDRMainWindow& window, QWidget* parent)
{
    HDRMainWindow* main = &window;
    // The lambda keeps a pointer to the window, so the window must outlive the module.
    auto module = std::make_unique<CColorModule>(
        [main]
        {
            int w = 0, h = 0;
            unsigned short* data = main->getPostProcessingImage(&w, &h);
            return ColorModule::SSourceImage{Helper::SImageView(data, QSize(w, h)),
                                             postProcessingImageRevision()};
        },
        parent);
    module->Init();
    return module;
}
