// The geometry painter and the stencil painter in the main window: both built hidden at
// start-up and kept until shutdown. The geometry painter shows the window's display image;
// the post-processing dock opens both and the pipeline copies the stencil painter's list.
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/GeometryPainter.h"
#include "tools/StencilPainter.h"

QObject* CToolWindows::createGeometryPainterWindow(HDRMainWindow& window)
{
    auto* painter = new CGeometryPainter(&window);
    painter->SetImageSource(
        [](int& width, int& height) -> const std::uint16_t*
        { return g_pMainWindow != nullptr ? g_pMainWindow->getDisplayImage(&width, &height) : nullptr; });
    painter->setVisible(false);
    window.m_pGeometryPainter = painter;
    return painter;
}

QObject* CToolWindows::createStencilPainterWindow(HDRMainWindow& window)
{
    auto* painter = new CStencilPainter(&window);
    painter->setVisible(false);
    window.m_pStencilPainter = painter;
    // The dock was built before the painter: its open button follows now.
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget))
        dock->updatePainterOpenButtons();
    return painter;
}
