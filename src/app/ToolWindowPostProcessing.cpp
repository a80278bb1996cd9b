// The post-processing dock in the main window, and the slice of the window it reaches
// through IPostProcessingDockHost: section memory, button styles, options and the presets
// dock's tiles.
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "app/SeriesTools.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "gui/CTextureSelector.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/ResultNoiseProbe.h"
#include "postprocessing/Stencils.h"
#include "postprocessing/VariantBrowserLoop.h"

#include "tools/GeometryPainter.h"
#include "tools/StencilPainter.h"
#include "tools/painter/SePaWindow.h"

#include "display/HDRImagePreview.h"
#include "display/PreviewLabel.h"
#include "engine/operators/stencil/MP_Stencil.h"
#include "tools/painter/SePaPainterData.h"

#include "model/ExposureSeries.h"

#include <memory>

#include "project/FileDialogMemory.h"

#include <QFileDialog>

namespace
{
// The post-processing dock's view of the main window: its section memory in
// "collapsibles.ini" and the interface style's button sheets.
class CDockHost : public IPostProcessingDockHost
{
public:
    // Every call below into the main window is guarded by a null check of g_pMainWindow, either
    // directly or through a has-method, and answers with an empty string, -1, nullptr or false
    // when it is absent. The presets-dock calls are guarded the same way by g_pPresetsDock.
    bool hasMainWindow() const override { return g_pMainWindow != nullptr; }
    const CAddonTable* addonTable() const override
    {
        return g_pMainWindow != nullptr ? &g_pMainWindow->addonTable() : nullptr;
    }
    bool hasTextureSelector() const override
    {
        return g_pMainWindow != nullptr && g_pMainWindow->m_pTextureSelector != nullptr;
    }
    int chooseTexture(QAbstractSlider* slider) override
    {
        // Gives -1 without a texture selector; otherwise the selector's modal result is passed on
        // unchanged.
        return hasTextureSelector() ? g_pMainWindow->m_pTextureSelector->showModal(slider) : -1;
    }
    // The user folder, which holds the add-ons' "Addons/xml/".
    QString addonFolder() const override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->userFolder() : QString();
    }
    // Returns false and leaves expanded untouched when no state is stored for key, so the caller
    // keeps its own default; loadCollapsibleState is read only after hasCollapsibleState confirms
    // an entry.
    bool readSectionState(const QString& key, bool& expanded) const override
    {
        if (g_pMainWindow == nullptr || !g_pMainWindow->hasCollapsibleState(key)) return false;
        expanded = g_pMainWindow->loadCollapsibleState(key);
        return true;
    }
    void writeSectionState(const QString& key, bool expanded) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->saveCollapsibleState(key, expanded);
    }
    // c holds four RGB triples, and they are flattened row by row into the twelve arguments:
    // c[0][0..2], then c[1], c[2] and c[3].
    void setColorButtonStyleSheet(QPushButton* button, const int (&c)[4][3]) override
    {
        if (g_pMainWindow != nullptr)
            g_pMainWindow->SetColorButtonStyleSheet(button, c[0][0], c[0][1], c[0][2], c[1][0], c[1][1],
                                                    c[1][2], c[2][0], c[2][1], c[2][2], c[3][0], c[3][1],
                                                    c[3][2]);
    }
    void setGreenButtonStyleSheet(QPushButton* button) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->SetGreenButtonStyleSheet(button);
    }
    void setRedButtonStyleSheet(QPushButton* button) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->SetRedButtonStyleSheet(button);
    }

    // Without a main window this reports preview mode, so callers take the preview-mode path.
    bool isPreviewMode() const override { return g_pMainWindow == nullptr || g_pMainWindow->previewMode(); }
    void switchToPreviewMode() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->togglePreviewModeButton();
    }
    void countUsage(const QString& counter) override
    {
        if (g_pMainWindow != nullptr && g_pMainWindow->m_pHDRStatistic != nullptr)
            g_pMainWindow->m_pHDRStatistic->count(counter, 1);
    }
    void noteResultChanged() override
    {
        if (g_pMainWindow == nullptr) return;
        // The timeline highlights are reset only when resultChanged() returns more than 2. The
        // window title is refreshed on every call that has a main window.
        if (g_pMainWindow->resultChanged() > 2) g_pMainWindow->resetTimelineHighlights();
        g_pMainWindow->updateWindowTitle();
    }

    bool hasOptionsWindow() const override { return g_pOptionsWindow != nullptr; }
    bool isOptionChecked(const QString& key) const override
    {
        return g_pOptionsWindow != nullptr && g_pOptionsWindow->isOptionChecked(key);
    }
    // Without an options window the weights go to the interface's own default implementation
    // instead of being dropped.
    void setLuminanceWeights(float r, float g, float b) override
    {
        if (g_pOptionsWindow != nullptr)
            g_pOptionsWindow->setLuminanceWeights(r, g, b);
        else
            IPostProcessingDockHost::setLuminanceWeights(r, g, b);
    }

    // The presets dock; its tiles are named by their index.
    QString presetName(int category) const override
    {
        return g_pPresetsDock != nullptr ? g_pPresetsDock->categoryTitle(category) : QString();
    }
    // Gives -1 both when there is no presets dock and when no tile carries that title. Otherwise
    // the index can be passed to the tile methods below, which check it again with validTile.
    int findPresetByTitle(const QString& title) const override
    {
        if (g_pPresetsDock == nullptr) return -1;
        const HDRPresetGroupBox* tile = g_pPresetsDock->findPresetByTitle(title);
        return tile != nullptr ? g_pPresetsDock->indexOfPreset(tile) : -1;
    }
    bool isPresetHighlighted(int tile) const override
    {
        // validTile runs first, so presetBox is only called for an index inside
        // 0..presetCount()-1.
        return validTile(tile) && g_pPresetsDock->presetBox(tile)->isHighlighted();
    }
    void selectPreset(int tile) override
    {
        if (validTile(tile)) g_pPresetsDock->selectPreset(g_pPresetsDock->presetBox(tile));
    }
    void ensureSelectedVisible() override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->ensureSelectedVisible();
    }
    bool isFilterButtonChecked(int category) const override
    {
        return g_pPresetsDock != nullptr && g_pPresetsDock->isFilterButtonChecked(category);
    }
    void clickFilterButton(int category) override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->clickFilterButton(category);
    }
    void selectFirstVisible() override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->selectFirstVisible();
    }

    // The operator stack and its parameter pages.
    void highlightDock() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->highlightPostProcessingDockWidget();
    }
    QString userFolder() const override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->userFolder() : QString();
    }
    QString openCurveFileName() override { return curveFileName(false); }
    QString saveCurveFileName() override { return curveFileName(true); }

    void afterPresetPreviews(std::function<void()> work) override
    {
        // The work is deferred until the dock's tile preview returns. Without a presets dock it
        // runs at once, in this call.
        if (g_pPresetsDock != nullptr)
            g_pPresetsDock->deferUntilPreviewReturns(std::move(work));
        else
            work();
    }
    // The search's steps on cut-outs of the series image.
    bool beginPresetProbes() override
    {
        // The window pointer is read once, so every check and use in this call refers to the same
        // window.
        HDRMainWindow* window = g_pMainWindow;
        // The search starts after any tile preview (afterPresetPreviews): the way it takes
        // depends on the picture and the options alone.
        if (window == nullptr || g_pPresetsDock == nullptr) return false;
        // In preview mode no run measures its result.
        if (window->previewMode() || window->exposureSeries() == nullptr) return false;
        int w = 0, h = 0;
        // A series image must exist. Its size is not kept here, because probePreset fetches the
        // image again for each tile.
        if (window->getSeriesImage(&w, &h) == nullptr) return false;
        // The session captures the current post-processing, the realtime flag and the cut-out
        // share. It lives until endPresetProbes, and a second beginPresetProbes destroys the old
        // session before installing the new one.
        m_probes = std::make_unique<CPresetProbeSession>(window->currentPostProcessing(),
                                                         CRuntimeSettings::instance()->bRealtimeMode,
                                                         PPCutOutSearchShare());
        return true;
    }
    int probePreset(int tile, float* noise) override
    {
        HDRMainWindow* window = g_pMainWindow;
        // Calls must come in the order beginPresetProbes, then probePreset per tile, then
        // endPresetProbes. Outside that window, or for a bad tile index, the answer is -1.
        if (!m_probes || window == nullptr || !validTile(tile)) return -1;
        int w = 0, h = 0;
        // The plane and its size are read fresh for each probe, so each tile is measured against
        // the series image as it is at that moment.
        const std::uint16_t* plane = window->getSeriesImage(&w, &h);
        return m_probes->probe(g_pPresetsDock->presetBox(tile)->postProcessing(), plane, w, h,
                               window->exposureSeries(), noise);
    }
    void endPresetProbes() override { m_probes.reset(); }
    void showPendingResult() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->showPendingPostProcessingResult();
    }
    void forcePresetComputation(int tile) override
    {
        if (!validTile(tile)) return;
        // The force flag is set only when the tile has a post-processing setting; a tile without
        // one is skipped silently.
        if (CPostProcessing* setting = g_pPresetsDock->presetBox(tile)->postProcessing())
            setting->m_bForceUpdate = true;
    }

    // The presets' tiles follow the dock's sections.
    void setTilesGreyScale(float colour, float saturation) override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->setGreyScaleParams(colour, saturation);
    }
    void setTilesFilmType(int index) override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->setFilmType(index);
    }
    // The five floats and four colour values are passed through in array order.
    void setTilesStructure(int type, const float (&v)[5], bool show, const unsigned (&c)[4]) override
    {
        if (g_pPresetsDock != nullptr)
            g_pPresetsDock->setStructureParams(type, v[0], v[1], v[2], v[3], v[4], show, c[0], c[1], c[2], c[3]);
    }
    void stopPresetPreviews() override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->stopPreviewTimer();
    }
    void updateCurrentPresetPreview() override
    {
        // Tile previews are refreshed only while the presets dock is visible; a hidden dock is
        // left as it is.
        if (g_pPresetsDock != nullptr && g_pPresetsDock->isVisible()) g_pPresetsDock->updatePresetPreviews();
    }

    // Retouching windows and the preview around them.
    void saveUndoPoint() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->setUndo();
    }
    // The preview's mode switch and view state are the ones the variant browsers use.
    void togglePreviewMode() override { VariantBrowserHost().togglePreviewMode(); }
    void saveViewState() override { VariantBrowserHost().saveViewState(); }
    void restoreViewState() override { VariantBrowserHost().restoreViewState(); }
    // The stencil painter keeps the stencils; without it (a window without the painter)
    // the stencils of a loaded project wait here, so that saving the project keeps them.
    bool hasStencilPainter() const override
    {
        return g_pMainWindow != nullptr && g_pMainWindow->m_pStencilPainter != nullptr;
    }
    bool showStencilPainter() override
    {
        if (!hasStencilPainter()) return false;
        int w = 0, h = 0;
        const std::uint16_t* image = g_pMainWindow->getDisplayImage(&w, &h);
        // The painter opens on the current display image, not on the series or result image.
        return g_pMainWindow->m_pStencilPainter->Show(image, w, h);
    }
    CStencilList* stencils() override
    {
        // runStencils below reads the list through this method, so stencils held in m_stencils are
        // applied as well when no stencil painter exists.
        return hasStencilPainter() ? &g_pMainWindow->m_pStencilPainter->List() : &m_stencils;
    }
    bool hasGeometryPainter() const override
    {
        return g_pMainWindow != nullptr && g_pMainWindow->m_pGeometryPainter != nullptr;
    }
    bool showGeometryPainter(HDRPositionPicker* owner, const QString& caption) override
    {
        return hasGeometryPainter() && g_pMainWindow->m_pGeometryPainter->Show(owner, caption);
    }
    void clearSelectivePainter() override
    {
        if (g_pMainWindow != nullptr && g_pMainWindow->m_pSelectivePainterData != nullptr)
            g_pMainWindow->m_pSelectivePainterData->Clear();
    }
    void recalcFusion(bool show) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->recalcFusion(show);
    }

    // Copying the result to the source.
    bool isRealtimeMode() const override
    {
        const HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->m_pImagePreview : nullptr;
        // False unless the preview and its realtime button both exist and the button is checked.
        return preview != nullptr && preview->m_pRealtimeModeButton != nullptr &&
               preview->m_pRealtimeModeButton->isChecked();
    }
    void toggleRealtimeMode() override
    {
        HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->m_pImagePreview : nullptr;
        if (preview != nullptr && preview->m_pRealtimeModeButton != nullptr)
            preview->m_pRealtimeModeButton->click();
    }
    const std::uint16_t* displayImage(int& width, int& height) override
    {
        // The size is zeroed first, so a caller that gets nullptr also sees 0 x 0. The same holds
        // for originalImage and resultImage.
        width = height = 0;
        return g_pMainWindow != nullptr ? g_pMainWindow->getDisplayImage(&width, &height) : nullptr;
    }

    // The export area.
    void returnToHostApplication() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->returnToHostApplication();
    }
    void closeProgram() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->exit();
    }
    bool hasSelectivePainter() const override
    {
        return g_pMainWindow != nullptr && g_pMainWindow->m_pSelectivePainter != nullptr;
    }
    bool showSelectivePainter(unsigned maskTypes) override
    {
        // The mask-type bits are handed to Show as an int.
        return hasSelectivePainter() && g_pMainWindow->m_pSelectivePainter->Show(int(maskTypes));
    }

    // The loupe.
    const std::uint16_t* originalImage(int& width, int& height) override
    {
        width = height = 0;
        return g_pMainWindow != nullptr ? g_pMainWindow->getOriginalImage(&width, &height) : nullptr;
    }
    const std::uint16_t* resultImage(int& width, int& height) override
    {
        width = height = 0;
        return g_pMainWindow != nullptr ? g_pMainWindow->getPostProcessingImage(&width, &height) : nullptr;
    }
    bool isMouseOverPreview() const override
    {
        const HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->m_pImagePreview : nullptr;
        return preview != nullptr && preview->m_pPreviewLabel != nullptr && preview->m_pPreviewLabel->m_bMouseInside;
    }
    bool hasCompareWindow() const override
    {
        return g_pMainWindow != nullptr && g_pMainWindow->m_pSRCompareWindow != nullptr;
    }
    int showCompareWindow(const QString& title) override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->showCompareWindow(title) : -1;
    }
    bool showsPostProcessing() const override
    {
        return g_pMainWindow != nullptr && g_pMainWindow->postProcessingAct != nullptr &&
               g_pMainWindow->postProcessingAct->isChecked();
    }
    bool hasWebExport() const override { return g_pMainWindow != nullptr; }
    void saveWebAnimation(bool, int, int quality, int, int, int, int, int, const QString& author,
                          const QString& title) override
    {
        // Only quality, author and title are used; the other parameters are ignored. SeriesTools
        // takes title before author, the reverse of this method's order. saveVideo below works the
        // same way.
        if (g_pMainWindow != nullptr) SeriesTools::saveWebAnimation(*g_pMainWindow, quality, title, author);
    }
    void saveVideo(bool, int, int quality, int, int, int, int, int, const QString& author,
                   const QString& title) override
    {
        if (g_pMainWindow != nullptr) SeriesTools::saveVideo(*g_pMainWindow, quality, title, author);
    }

private:
    // Stencils kept while no stencil painter exists, for example those of a loaded project.
    CStencilList m_stencils;

    // The curve-file dialogs start in the options' presets folder, else in the folder last
    // chosen, else in the user folder; without a presets folder the choice is remembered.
    static QString curveFileName(bool save)
    {
        if (g_pMainWindow == nullptr) return QString();
        const QString presets = g_pOptionsWindow != nullptr ? g_pOptionsWindow->presetsPath() : QString();
        // Example: with no presets folder and no remembered path, the dialog starts in the user
        // folder. A save dialog then proposes "<user folder>/My Curve" with the translated name.
        QString start = presets;
        if (start.isEmpty()) start = lastDialogPath(QStringLiteral("lastDialogPath"));
        if (start.isEmpty()) start = g_pMainWindow->userFolder();
        const QString filter = HDRMainWindow::tr("Kuvendatei") + QStringLiteral(" (*.ini)");
        const QString path =
            save ? QFileDialog::getSaveFileName(g_pMainWindow, HDRMainWindow::tr("Kurvendatei speichern"),
                                                start + QStringLiteral("/") + HDRMainWindow::tr("My Curve"),
                                                filter)
                 : QFileDialog::getOpenFileName(g_pMainWindow, HDRMainWindow::tr("Kurvendatei einladen"),
                                                start, filter);
        // A cancelled dialog returns an empty path and stores nothing. A chosen path is remembered
        // only when no presets folder is set, so a presets folder always wins on the next call.
        if (!path.isEmpty() && presets.isEmpty())
            saveLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
        return path;
    }

    // Non-null only between a successful beginPresetProbes and endPresetProbes.
    std::unique_ptr<CPresetProbeSession> m_probes;

    static bool validTile(int tile)
    {
        // Accepts indices 0..presetCount()-1. With 12 tiles, 11 passes and 12 or -1 fail, and
        // every index fails without a presets dock.
        return g_pPresetsDock != nullptr && tile >= 0 && tile < g_pPresetsDock->presetCount();
    }
};

// install() is called in createPostProcessingDock before the dock is built, and release() in
// releasePostProcessingDock.
CWindowHost<CDockHost, IPostProcessingDockHost, &PostProcessingDockHost, &SetPostProcessingDockHost>
    s_dockHost;
} // namespace

QObject* CToolWindows::createPostProcessingDock(HDRMainWindow& window)
{
    s_dockHost.install();
    // The helper receives window.m_pPostProcessingDockWidget, the field that updateRadarLabel and
    // the painter's start-up cast back to this dock type.
    auto* dock = BuildHiddenDock<HDRPostProcessingDockWidget>(window, window.m_pPostProcessingDockWidget,
                                                              HDRMainWindow::tr("Expertenmodus"));
    // The settings folder is set before restoreSectionStates is called, and both happen after the
    // host is installed.
    dock->setSettingsFolder(window.userFolder());
    dock->restoreSectionStates();
    return dock;
}

void CToolWindows::releasePostProcessingDock(HDRMainWindow& /*window*/)
{
    s_dockHost.release();
}

bool HDRMainWindow::updateRadarLabel(float x, float y)
{
    // qobject_cast yields null when the field is empty or holds another type. The false result
    // tells the caller the label was not updated.
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget);
    if (dock == nullptr) return false;
    dock->updateRadarLabel(x, y);
    return true;
}

bool HDRMainWindow::runStencils(std::uint16_t* image, int width, int height)
{
    // The list comes through the installed dock host, so it is either the stencil painter's list
    // or the list the host keeps itself.
    CStencilList* list = PostProcessingDockHost().stencils();
    // With no list, no stencils or no image, the image is left untouched and false is returned.
    if (list == nullptr || list->getStencilCount() == 0 || image == nullptr) return false;
    const SStencilSet& set = list->BuildSet();
    // The image is both source and destination, so the copies are made in place. The set supplies
    // iCount entries for each coordinate and radius array.
    MP_StencilCopyAll(set.iCount, set.fDstX, set.fDstY, set.fRadius, set.fSrcX, set.fSrcY, width, height, image,
                      image);
    return true;
}
