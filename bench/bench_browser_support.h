#pragma once
// What the browser benchmarks share: an offscreen application, the engine started once,
// and a variant-browser host whose browser answers at once.

#include "postprocessing/PostProcessing.h"
#include "postprocessing/VariantBrowserLoop.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/GUI_Helpers.h"
#include "gui/HDRAlgorithmBrowser.h"

#include <QApplication>

#include <memory>

namespace bench
{
inline QApplication& BrowserApplication()
{
    static int argc = 1;
    static char name[] = "nivorel_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = []
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The application and the engine's tables, made once per process.
inline void StartBrowserEngine()
{
    BrowserApplication();
    static const bool started = []
    {
        MP_SetStartValues();
        MP_InitLookupTables();
        (void)MP_kernelDrivers();
        MP_UI_SetTimingOutput(0);
        return true;
    }();
    (void)started;
}

class CBenchBrowserHost : public IVariantBrowserHost
{
public:
    HDRAlgorithmBrowser* browser() override
    {
        if (!m_pBrowser)
        {
            GUI::InitCursors();
            m_pBrowser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
        }
        return m_pBrowser.get();
    }
    int runBrowser(HDRAlgorithmBrowser&) override { return -1; }
    const std::uint16_t* displayImage(int& width, int& height) override
    {
        width = m_iWidth;
        height = m_iHeight;
        return postProcessingImage();
    }
    std::unique_ptr<HDRAlgorithmBrowser> m_pBrowser;
    int m_iWidth = 0, m_iHeight = 0;
};
} // namespace bench
