// The compare dock in the main window: built hidden, shown by "Compare Window"; it
// compares the series with the result in post-processing mode, else the original with
// the series, and tells the window when the user closes it. And the compare window,
// which the post-processing dock's loupe opens on the series image and the result.
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "tools/CompareDock.h"
#include "tools/CompareWindow.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

namespace
{
class CCompareHost : public ICompareDockHost
{
public:
    void images(SImage& before, SImage& after) override
    {
        before = after = SImage();
        HDRMainWindow* w = g_pMainWindow;
        if (w == nullptr) return;
        if (w->isPostProcessingMode())
        {
            before.pixels = w->getSeriesImage(&before.width, &before.height);
            after.pixels = w->getPostProcessingImage(&after.width, &after.height);
        }
        else
        {
            before.pixels = w->getOriginalImage(&before.width, &before.height);
            after.pixels = w->getSeriesImage(&after.width, &after.height);
        }
    }
    void gamma(bool& before, bool& after) override
    {
        HDRMainWindow* w = g_pMainWindow;
        before = w != nullptr && g_pOptionsWindow != nullptr && g_pOptionsWindow->gammaView();
        after = before && !w->isPostProcessingMode();
    }
};

CWindowHost<CCompareHost, ICompareDockHost, &CompareDockHost, &SetCompareDockHost> g_compareHost;
} // namespace

QObject* CToolWindows::createCompareDock(HDRMainWindow& window)
{
    g_compareHost.install();
    auto* dock = new CCompareDockWidget(&window);
    window.m_pCompareDock = dock;
    dock->setVisible(false);
    QObject::connect(dock, &CCompareDockWidget::SigClosed, &window, &HDRMainWindow::OnCompareWindowClosed);
    return dock;
}

void CToolWindows::releaseCompareDock(HDRMainWindow& /*window*/)
{
    g_compareHost.release();
}

void HDRMainWindow::compareDockRefresh()
{
    if (auto* dock = qobject_cast<CCompareDockWidget*>(m_pCompareDock)) dock->updateIfVisible();
}

void HDRMainWindow::setCompareUpdateLocked(bool locked)
{
    if (auto* dock = qobject_cast<CCompareDockWidget*>(m_pCompareDock)) dock->SetUpdateLocked(locked, false);
}

QObject* CToolWindows::createSRCompareWindow(HDRMainWindow& window)
{
    window.m_pSRCompareWindow = new CSRCompareWindow(&window);
    window.m_pSRCompareWindow->setVisible(false);
    // The loupe's button waited for the window.
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget))
        dock->updateCompareWindowButton();
    return window.m_pSRCompareWindow;
}

int HDRMainWindow::showCompareWindow(const QString& title)
{
    if (m_pSRCompareWindow == nullptr) return -1;
    SCompareWindowData data;
    MP_CompareWindowRequest& images = data.render;
    images.first = getSeriesImage(&images.firstWidth, &images.firstHeight);
    images.second = getPostProcessingImage(&images.secondWidth, &images.secondHeight);
    // Without an image the window shows its background only.
    // The text lives until Show returns.
    const QString text = title;
    data.title = reinterpret_cast<const char16_t*>(text.utf16());
    data.initialCentreX = data.initialCentreY = 0.5f;
    return m_pSRCompareWindow->Show(&data);
}
