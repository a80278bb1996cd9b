// The histogram dock in the main window: built hidden, its requests answered by the
// window's display refresh, its close button reflected in the window's two switches.
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "display/HDRHistogramDockWidget.h"

QObject* CToolWindows::createHistogramDock(HDRMainWindow& window)
{
    auto* dock = BuildHiddenDock<HDRHistogramDockWidget>(window, window.m_pHistogramDock,
                                                         HDRMainWindow::tr("HDR-Histogramm"));
    QObject::connect(dock, &HDRHistogramDockWidget::updateHistogram, &window,
                     &HDRMainWindow::updateHistogram);
    QObject::connect(dock, &HDRHistogramDockWidget::showHistogram, &window, &HDRMainWindow::showHistogram);
    QObject::connect(dock, &HDRHistogramDockWidget::closeClicked, &window,
                     &HDRMainWindow::histogramDockClosed);
    return dock;
}
