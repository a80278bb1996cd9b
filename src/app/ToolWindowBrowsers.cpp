// The variants browser and the preset combine window in the main window, and what the
// docks' browsers and the presets' gallery reach of the shell through their host: the
// preview mode, the view state, the displayed and the source image, the image writer.
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "display/HDRImagePreview.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPresetCombineWindow.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/VariantBrowserLoop.h"
#include "project/FileDialogMemory.h"
#include "project/ImageWriter.h"

namespace
{
// Every member reaches the shell through the global main-window pointer on each call, so each has
// an answer for a missing window. Pointers come back null, sizes 0 × 0 and strings empty, and
// calls without a result do nothing.
class CVariantBrowserHost : public IVariantBrowserHost
{
public:
    HDRAlgorithmBrowser* browser() override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->m_pAlgorithmBrowser : nullptr;
    }
    // Reports preview mode as on when there is no main window.
    bool isPreviewMode() const override { return g_pMainWindow == nullptr || g_pMainWindow->previewMode(); }
    void togglePreviewMode() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->togglePreviewModeButton();
    }
    void saveViewState() override
    {
        if (HDRImagePreview* preview = imagePreview()) preview->saveViewState();
    }
    void restoreViewState() override
    {
        if (HDRImagePreview* preview = imagePreview()) preview->restoreViewState();
    }
    void stopPresetPreviews() override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->stopPreviewTimer();
    }
    const std::uint16_t* displayImage(int& width, int& height) override
    {
        // Both sizes are zeroed before anything else, so a null return without a main window
        // always comes with 0 × 0.
        width = height = 0;
        return g_pMainWindow != nullptr ? g_pMainWindow->getDisplayImage(&width, &height) : nullptr;
    }
    const std::uint16_t* originalImage(int& width, int& height) override
    {
        width = height = 0;
        // The source image is asked for only while the open series has a master exposure; without
        // one the caller gets null and 0 × 0.
        if (g_pMainWindow == nullptr || master() == nullptr) return nullptr;
        return g_pMainWindow->getOriginalImage(&width, &height);
    }
    // The camera's model and ISO both come from the master exposure; without one they fall back to
    // an empty string and 0.
    QString cameraModel() const override { return master() != nullptr ? master()->GetCameraModel() : QString(); }
    int cameraIso() const override { return master() != nullptr ? master()->m_iISO : 0; }
    bool writeJpeg(const QString& path, const std::uint16_t* rgb, int width, int height) override
    {
        return SaveImageToFile(path, rgb, 100, false, nullptr, width, height, QString(), nullptr);
    }
    // The folder is read under the key "lastDialogPath", the same key other file dialogs pass to
    // lastDialogPath.
    QString lastDialogFolder() const override { return lastDialogPath(QStringLiteral("lastDialogPath")); }
    QString homepage() const override { return g_pMainWindow != nullptr ? g_pMainWindow->homepageUrl() : QString(); }

private:
    static HDRImagePreview* imagePreview()
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->m_pImagePreview : nullptr;
    }
    // Null when there is no window, no open series, or the series returns no master.
    static CExposure* master()
    {
        CExposureSeries* series = g_pMainWindow != nullptr ? g_pMainWindow->exposureSeries() : nullptr;
        return series != nullptr ? series->GetMaster() : nullptr;
    }
};

// Installed in createAlgorithmBrowserWindow once the browser exists, and released in
// releaseAlgorithmBrowserWindow.
CWindowHost<CVariantBrowserHost, IVariantBrowserHost, &VariantBrowserHost, &SetVariantBrowserHost> s_browserHost;
} // namespace

QObject* CToolWindows::createAlgorithmBrowserWindow(HDRMainWindow& window)
{
    auto* browser = new HDRAlgorithmBrowser(&window);
    // The pointer is stored on the window before the host is installed, so the host's browser()
    // finds it from the first call.
    window.m_pAlgorithmBrowser = browser;
    browser->hide();
    s_browserHost.install();
    return browser;
}

void CToolWindows::releaseAlgorithmBrowserWindow(HDRMainWindow& window)
{
    (void)window;
    s_browserHost.release();
}

QObject* CToolWindows::createPresetCombineWindow(HDRMainWindow& window)
{
    // The combine window is built hidden and shown only by presetCombineClicked.
    auto* combine = new HDRPresetCombineWindow(&window, g_pPresetsDock);
    window.m_pPresetCombineWindow = combine;
    combine->hide();
    return combine;
}

// Stops the presets dock's preview timer before the combine window runs modally. Does nothing if
// the combine window was never built.
void HDRMainWindow::presetCombineClicked()
{
    if (m_pPresetCombineWindow == nullptr) return;
    if (g_pPresetsDock != nullptr) g_pPresetsDock->stopPreviewTimer();
    m_pPresetCombineWindow->exec();
}
