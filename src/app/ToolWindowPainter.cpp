// The selective painter in the main window: its data (masks, composite images, brush
// records and the effect block) built at start-up and kept until shutdown, the window that
// paints on it, the project participant that writes and reads the painter's folder, and
// the images, file dialogs and section memory the painter uses.
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "engine/MP_Engine.h"
#include "engine/operators/painter/MP_PainterData.h"
#include "gui/GUI_Helpers.h"
#include "model/ProjectParticipants.h"
#include "model/RawDevelopmentChain.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "project/PlaneExport.h"
#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaPainterData.h"
#include "tools/painter/SePaWindow.h"

#include <stdexcept>

namespace
{
// The main window's texture sets for the painter's texture selector.
class CPainterTextureSets : public ISePa_TextureSets
{
public:
    bool textureSetFileExists(int slot) const override
    {
        return g_pMainWindow != nullptr && g_pMainWindow->textureSetFileExists(slot);
    }
    int deleteTextureSet(int slot) override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->deleteTextureSet(slot) : MP_NOTAVAILABLE;
    }
    int deleteAllTextureSets() override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->deleteAllTextureSets() : MP_NOTAVAILABLE;
    }
    void reloadTextureSets() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->reloadTextureSets();
    }
    QString openImageFileName() override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->getOpenImageFileName() : QString();
    }
    int loadTextureWithEdgeBlending(const QString& path, int slot) override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->loadTextureWithEdgeBlending(path, slot)
                                        : MP_NOTAVAILABLE;
    }
    int saveTextureAsImage(int slot) override { return PlaneExport::saveTextureAsImage(QString(), slot); }
    QString askTextureDatabaseSavePath() override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->askTextureDatabaseSavePath() : QString();
    }
    QString askTextureDatabaseLoadPath() override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->askTextureDatabaseLoadPath() : QString();
    }
    int saveTextureDatabase(const QString& path) override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->saveTextureDatabase(path) : MP_NOTAVAILABLE;
    }
    int loadTextureDatabase(const QString& path) override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->loadTextureDatabase(path) : MP_NOTAVAILABLE;
    }
};

class CPainterHost : public ISePa_PainterHost
{
public:
    Helper::SImageView seriesImage() const override
    {
        int w = 0, h = 0;
        std::uint16_t* data = g_pMainWindow != nullptr ? g_pMainWindow->getSeriesImage(&w, &h) : nullptr;
        return Helper::SImageView(data, QSize(w, h));
    }
    Helper::SImageView postProcessingImage() const override
    {
        int w = 0, h = 0;
        std::uint16_t* data =
            g_pMainWindow != nullptr ? g_pMainWindow->getPostProcessingImage(&w, &h) : nullptr;
        return Helper::SImageView(data, QSize(w, h));
    }
    QString imageFileToLoad() override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->getOpenImageFileName() : QString();
    }
    int loadImageIntoImage(const QString& path, int width, int height, std::uint16_t* rgb, int* imageWidth,
                           int* imageHeight, bool showProgress) override
    {
        if (g_pMainWindow == nullptr)
            return ISePa_PainterHost::loadImageIntoImage(path, width, height, rgb, imageWidth, imageHeight,
                                                         showProgress);
        return g_pMainWindow->loadImageIntoTexture(path, width, height, rgb, imageWidth, imageHeight,
                                                   showProgress);
    }
    ISePa_TextureSets* textureSets() override { return &m_textureSets; }
    bool sectionExpanded(const QString& key) const override
    {
        return g_pMainWindow == nullptr || g_pMainWindow->loadCollapsibleState(key);
    }
    void saveSectionExpanded(const QString& key, bool expanded) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->saveCollapsibleState(key, expanded);
    }

private:
    CPainterTextureSets m_textureSets;
};

// The painter's part of a project: its folder in the project's data folder. A failed
// write keeps the folder of the earlier save and fails the project save; damaged data
// leaves the painter cleared and is reported.
class CPainterProject : public QObject, public IProject
{
public:
    explicit CPainterProject(CSePa_PainterData& data) : QObject(&data), m_data(data) {}
    void SaveProject(QSettings* /*settings*/, const QString& dataFolder) override
    {
        try
        {
            m_data.SaveProject(dataFolder);
        }
        catch (const std::exception& e)
        {
            GUI::ShowSystemError(e);
            IProject::NoteFailure();
        }
    }
    void LoadProject(QSettings* /*settings*/, const QString& dataFolder) override
    {
        try
        {
            m_data.LoadProject(dataFolder);
        }
        catch (const std::exception& e)
        {
            m_data.Clear();
            GUI::ShowSystemError(e);
            IProject::NoteFailure();
        }
    }

private:
    CSePa_PainterData& m_data;
};

CPainterHost g_painterHost;
} // namespace

QObject* CToolWindows::createSelectivePainter(HDRMainWindow& window)
{
    auto* data = new CSePa_PainterData(&window);
    data->SetHost(&g_painterHost);
    window.m_pSelectivePainterData = data;
    new CPainterProject(*data); // a child of the data, registered while it lives
    // The RAW development turns the painter's masks with the images.
    SetPainterMaskSource(
        [] { return g_pMainWindow != nullptr ? g_pMainWindow->selectivePainterBlock() : nullptr; });
    auto* painter = new CSelectivePainter(data, &g_painterHost, &window);
    window.m_pSelectivePainter = painter;
    // The post-processing dock, built earlier, offers its open button from now on.
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget))
        dock->updatePainterOpenButtons();
    return painter;
}

const SSePa_PaintData* HDRMainWindow::selectivePainterBlock() const
{
    if (m_pSelectivePainterData == nullptr) return nullptr;
    // Without masks the painter has nothing to add to the result.
    const SSePa_PaintData* block = m_pSelectivePainterData->GetParamBlock();
    return block != nullptr && block->iMaskWidth > 0 && block->iMaskHeight > 0 ? block : nullptr;
}

void HDRMainWindow::transformSelectivePainter(bool (CSePa_PainterData::*transform)())
{
    if (m_pSelectivePainterData == nullptr) return;
    if (!(m_pSelectivePainterData->*transform)()) reportSelectivePainterFailure();
}

void HDRMainWindow::cropSelectivePainter(int x1, int y1, int x2, int y2, int seriesWidth, int seriesHeight)
{
    if (m_pSelectivePainterData == nullptr || seriesWidth < 1 || seriesHeight < 1) return;
    const QSize size = m_pSelectivePainterData->Masks().GetSize();
    if (size.width() < 1 || size.height() < 1) return;
    // The masks may have another size than the series (a project of another size): the
    // rectangle is carried over in proportion.
    auto scale = [](int v, int to, int from) { return int((qint64(v) * to + from / 2) / from); };
    const int left = scale(x1, size.width(), seriesWidth), right = scale(x2, size.width(), seriesWidth);
    const int top = scale(y1, size.height(), seriesHeight), bottom = scale(y2, size.height(), seriesHeight);
    if (!m_pSelectivePainterData->PerformCrop(left, top, right, bottom)) reportSelectivePainterFailure();
}

void HDRMainWindow::reportSelectivePainterFailure()
{
    const QString reason = m_pSelectivePainterData->LastError();
    GUI::ShowSystemError(std::runtime_error(reason.toStdString()));
}
