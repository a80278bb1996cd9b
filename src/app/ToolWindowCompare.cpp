// The compare dock in the main window: built hidden, shown by "Compare Window"; it
// compares the series with the result in post-processing mode, else the original with
// the series, and tells the window when the user closes it.
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "tools/CompareDock.h"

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
