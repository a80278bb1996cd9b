// The crop window in the main window: built hidden at start-up, shown when the result is
// saved (when the option asks for it) and when the series is cut. It sees the window's
// display image, the crop's size on the full-size series and the button styles through
// its host.
#include "app/CropRect.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/SeriesTools.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "project/ResultSaving.h"

#include "tools/CropWindow.h"
#include "tools/CropWindowHost.h"

#include <QPainter>

namespace
{
class CCropHost : public ICropWindowHost
{
public:
    const std::uint16_t* displayImage(int& width, int& height) override
    {
        width = height = 0;
        return g_pMainWindow != nullptr ? g_pMainWindow->getDisplayImage(&width, &height) : nullptr;
    }
    QSize cropSize(const SCropData& data) override
    {
        int w = 0, h = 0;
        SCropData copy = data;
        if (g_pMainWindow != nullptr) g_pMainWindow->cropRectForWindow(&copy, &w, &h);
        return QSize(w, h);
    }
    void setGreenButtonStyleSheet(QPushButton* button) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->SetGreenButtonStyleSheet(button);
    }
    void setRedButtonStyleSheet(QPushButton* button) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->SetRedButtonStyleSheet(button);
    }
};

CWindowHost<CCropHost, ICropWindowHost, &CropWindowHost, &SetCropWindowHost> g_cropHost;
} // namespace

QObject* CToolWindows::createCropWindow(HDRMainWindow& window)
{
    g_cropHost.install();
    window.m_pCropWindow = new CCropWindow(&window);
    window.m_pCropWindow->setVisible(false);
    return window.m_pCropWindow;
}

void CToolWindows::releaseCropWindow(HDRMainWindow& /*window*/)
{
    g_cropHost.release();
}

namespace
{
// What the image writer needs of an accepted crop: the pixel rectangle on the picture it
// writes, the caption painted by the crop window and the target size.
ResultSaving::SSaveCropChoice CropChoiceForWriter(const SCropData& data)
{
    ResultSaving::SSaveCropChoice choice;
    choice.bCrop = data.bCrop;
    choice.bScale = data.bScale;
    SCropStageData& stage = choice.data;
    if (data.bCrop)
        stage.mapCropRect = [data](int width, int height, int& x0, int& x1, int& y0, int& y1)
        {
            const CropRect::SRect rect = CropRect::ToImage(data, width, height);
            x0 = rect.x1;
            x1 = rect.x2;
            y0 = rect.y1;
            y1 = rect.y2;
        };
    stage.strText = data.strText;
    stage.bTextBackground = data.bSubTitleBackground;
    stage.iScaleWidth = data.bScale ? data.iScaleWidth : -1;
    stage.iScaleHeight = data.bScale ? data.iScaleHeight : -1;
    stage.paintSubtitle = [data](QPainter& painter) { CCropWindow::PaintSubtitle(&painter, &data); };
    return choice;
}
} // namespace

bool HDRMainWindow::runCropWindow(ResultSaving::SSaveCropChoice& choice)
{
    if (m_pCropWindow == nullptr) return true;
    const SCropResult result = m_pCropWindow->Show(CCropWindow::eSAVE);
    if (result.bCancelled) return false;
    choice = CropChoiceForWriter(result.data);
    return true;
}

SCropStageData FrameCaptionStage(const QString& caption)
{
    SCropData data;
    data.bCrop = true; // the whole image: nothing is cut
    data.bSubTitleBottom = true;
    data.bSubTitleBackground = true;
    data.iSubTitleSize = 0;
    data.strText = caption;
    return CropChoiceForWriter(data).data;
}

bool HDRMainWindow::showCropWindowOnSave() const
{
    return m_pOptionsWindow != nullptr && m_pOptionsWindow->cropWindowOnSave();
}
