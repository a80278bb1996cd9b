// The main window's keyboard shortcuts and their overview window.
#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDRHistoryView.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "tools/CompareWindow.h"
#include "tools/CropWindow.h"
#include "tools/GeometryPainter.h"
#include "tools/StencilPainter.h"
#include "tools/painter/SePaWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/ToolWindows.h"

#include "display/HDRImagePreview.h"
#include "gui/CShortcutRegistry.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "raw/RawModule.h"

#include <QAction>
#include <QShortcut>

namespace
{
// The commands of section "Menu" that get their shortcut from the file, in lookup order.
struct SMenuShortcut
{
    // The key looked up in the current registry section.
    const char* name;
    // A pointer to member, so one static table serves the window through this->*action.
    QAction* HDRMainWindow::*action;
};
// Each named member must already hold its action when createShortCuts runs. A null action is
// skipped by setActionShortcut.
const SMenuShortcut MENU_SHORTCUTS[] = {
    {"helpAct", &HDRMainWindow::helpAct},
    {"newProjectAct", &HDRMainWindow::newProjectAct},
    {"openProjectAct", &HDRMainWindow::openProjectAct},
    {"saveProjectAct", &HDRMainWindow::saveProjectAct},
    {"saveProjectAsAct", &HDRMainWindow::saveProjectAsAct},
    {"loadImageAct", &HDRMainWindow::loadImageAct},
    {"saveResultImageAct", &HDRMainWindow::saveResultImageAct},
    {"sendResultImageToAct", &HDRMainWindow::sendResultImageToAct},
    {"setUndoAct", &HDRMainWindow::setUndoAct},
    {"getUndoAct", &HDRMainWindow::getUndoAct},
    {"redoUndoAct", &HDRMainWindow::redoUndoAct},
    {"timelineWindowAct", &HDRMainWindow::timelineWindowAct},
    {"printResultImageAct", &HDRMainWindow::printResultImageAct},
    {"clipboardResultImageAct", &HDRMainWindow::clipboardResultImageAct},
    {"exitAct", &HDRMainWindow::exitAct},
    {"postProcessingAct", &HDRMainWindow::postProcessingAct},
    {"rawDevelopmentAct", &HDRMainWindow::rawDevelopmentAct},
    {"restoreDefaultWindowStateAct", &HDRMainWindow::restoreDefaultWindowStateAct},
    {"propertiesAct", &HDRMainWindow::propertiesAct},
    {"homepageAct", &HDRMainWindow::homepageAct},
    {"aboutAct", &HDRMainWindow::aboutAct},
    {"showExifAct", &HDRMainWindow::showExifAct},
    {"showHistogramMenuAct", &HDRMainWindow::showHistogramMenuAct},
    {"showFullscreenAct", &HDRMainWindow::showFullscreenAct},
    {"frameColorAct", &HDRMainWindow::frameColorAct},
};
} // namespace

QObject* CToolWindows::createShortcutWindow(HDRMainWindow& window)
{
    // The window keeps this pointer in m_pShortcutWindow. The window starts hidden and is opened
    // only through shortcut().
    auto* shortcuts = new HDRShortcutWindow(&window);
    window.m_pShortcutWindow = shortcuts;
    shortcuts->hide();
    return shortcuts;
}

void HDRMainWindow::setActionShortcut(CShortcutRegistry& registry, const char* name, QAction* action)
{
    const QList<QKeySequence> sequences =
        registry.keySequences(QLatin1String(name), CShortcutRegistry::eNONE);
    // An empty list, or a null action, leaves the action's current shortcuts untouched.
    if (action != nullptr && !sequences.isEmpty()) action->setShortcuts(sequences);
}

void HDRMainWindow::createShortCuts()
{
    // The registry exists only during this method. It is shared with each tool below and deleted
    // at the end, so no tool may keep the pointer.
    m_pShortcutRegistry = new CShortcutRegistry(AppPaths::dataFolder() + "/settings/" + "shortcuts.ini");
    CShortcutRegistry& registry = *m_pShortcutRegistry;

    // Every lookup after setSection reads this section, so the section is set before each group of
    // names.
    registry.setSection(QStringLiteral("Menu"));
    for (const SMenuShortcut& entry : MENU_SHORTCUTS)
        setActionShortcut(registry, entry.name, this->*entry.action);

    registry.setSection(QStringLiteral("Other"));
    // The member receives the created shortcut even when it is null. A null shortcut or a null
    // receiver leaves it unconnected.
    const auto make = [this, &registry](const char* name, QShortcut*& member, auto* receiver, auto slot)
    {
        member = registry.createShortcut(this, QLatin1String(name), CShortcutRegistry::eNONE);
        if (member != nullptr && receiver != nullptr) connect(member, &QShortcut::activated, receiver, slot);
    };
    make("zoomIn", m_pZoomInShortcut, m_pImagePreview, &HDRImagePreview::zoomInClicked);
    make("zoomOut", m_pZoomOutShortcut, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
    make("zoomFitToScreen", m_pZoomFitShortcut, m_pImagePreview, &HDRImagePreview::fitToScreenClicked);
    make("zoomActualSize", m_pZoomActualSizeShortcut, m_pImagePreview, &HDRImagePreview::actualSizeClicked);
    make("realtimeMode", m_pRealtimeModeShortcut, m_pImagePreview, &HDRImagePreview::realTimeModeClicked);
    // The magnifier lock holds the post-processing dock's loupe on its point.
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget);
    make("magnifierLock", m_pMagnifierLockShortcut, dock, &HDRPostProcessingDockWidget::OnRadarLock);
    // The tooltip shows the key sequence in the platform's native text.
    if (dock != nullptr)
        dock->updateRadarToolTip(
            registry.keySequence(QStringLiteral("magnifierLock"), CShortcutRegistry::eNONE).toString(QKeySequence::NativeText));

    // The tool windows that make shortcuts of their own set their sections here, in the
    // order geometry painter, stencil painter, history, RAW module, selective painter,
    // variants browser, crop window and compare view, as each becomes part of the program.
    if (m_pGeometryPainter != nullptr) m_pGeometryPainter->InitShortcuts(m_pShortcutRegistry);
    if (m_pStencilPainter != nullptr) m_pStencilPainter->InitShortcuts(m_pShortcutRegistry);
    if (m_pHistoryView != nullptr) m_pHistoryView->setupShortcuts(m_pShortcutRegistry);
    if (m_pRawModule != nullptr) m_pRawModule->setupShortcuts(m_pShortcutRegistry);
    if (m_pSelectivePainter != nullptr) m_pSelectivePainter->setupShortcuts(m_pShortcutRegistry);
    if (m_pAlgorithmBrowser != nullptr) m_pAlgorithmBrowser->installShortcuts(m_pShortcutRegistry);
    if (m_pCropWindow != nullptr) m_pCropWindow->InitShortcuts(m_pShortcutRegistry);
    if (m_pSRCompareWindow != nullptr) m_pSRCompareWindow->InitShortcuts(m_pShortcutRegistry);

    // Built last, after every tool has added its sections, and before the registry is deleted.
    if (m_pShortcutWindow != nullptr) m_pShortcutWindow->buildShortcutPage(m_pShortcutRegistry);
    // The pointer is reset so that no later code sees a deleted registry.
    delete m_pShortcutRegistry;
    m_pShortcutRegistry = nullptr;
}

void HDRMainWindow::shortcut()
{
    // Does nothing until createShortcutWindow has stored the window.
    if (m_pShortcutWindow != nullptr) m_pShortcutWindow->exec();
}
