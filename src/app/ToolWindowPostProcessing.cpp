// The post-processing dock in the main window, and the slice of the window it reaches
// through IPostProcessingDockHost: section memory, button styles, options and the presets
// dock's tiles.
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessingDockHost.h"

namespace
{
// The post-processing dock's view of the main window: its section memory in
// "collapsibles.ini" and the interface style's button sheets.
class CDockHost : public IPostProcessingDockHost
{
public:
    bool hasMainWindow() const override { return g_pMainWindow != nullptr; }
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

    bool hasOptionsWindow() const override { return g_pOptionsWindow != nullptr; }
    bool isOptionChecked(const QString& key) const override
    {
        return g_pOptionsWindow != nullptr && g_pOptionsWindow->isOptionChecked(key);
    }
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
    int findPresetByTitle(const QString& title) const override
    {
        if (g_pPresetsDock == nullptr) return -1;
        const HDRPresetGroupBox* tile = g_pPresetsDock->findPresetByTitle(title);
        return tile != nullptr ? g_pPresetsDock->indexOfPreset(tile) : -1;
    }
    bool isPresetHighlighted(int tile) const override
    {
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

private:
    static bool validTile(int tile)
    {
        return g_pPresetsDock != nullptr && tile >= 0 && tile < g_pPresetsDock->presetCount();
    }
};

CWindowHost<CDockHost, IPostProcessingDockHost, &PostProcessingDockHost, &SetPostProcessingDockHost>
    s_dockHost;
} // namespace

QObject* CToolWindows::createPostProcessingDock(HDRMainWindow& window)
{
    s_dockHost.install();
    auto* dock = BuildHiddenDock<HDRPostProcessingDockWidget>(window, window.m_pPostProcessingDockWidget,
                                                              HDRMainWindow::tr("Expertenmodus"));
    dock->setSettingsFolder(window.userFolder());
    dock->restoreSectionStates();
    return dock;
}

void CToolWindows::releasePostProcessingDock(HDRMainWindow& /*window*/)
{
    s_dockHost.release();
}
