// The panorama viewer and the sequence player in the main window: built once, hidden, and
// run modally from their commands while the preset previews pause.
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "tools/CSequencePlayer.h"
#include "tools/HDRPanoramaView.h"

#include <QAction>

QObject* CToolWindows::createPanoramaWindow(HDRMainWindow& window)
{
    HDRMainWindow* owner = &window;
    window.m_pPanoramaView = new HDRPanoramaView(
        &window,
        [owner](int& width, int& height) -> const std::uint16_t*
        { return owner->getDisplayImage(&width, &height); },
        window.userFolder());
    return window.m_pPanoramaView;
}

QObject* CToolWindows::createSequencePlayerWindow(HDRMainWindow& window)
{
    window.m_pSequencePlayer = new CSequencePlayer(&window);
    return window.m_pSequencePlayer;
}

void HDRMainWindow::panoramaView()
{
    countStatistic(QStringLiteral("m_iPanoramaViewerOpened"), 1);
    if (m_pPanoramaView == nullptr) return;
    enterPostProcessingUpdate();
    m_pPanoramaView->exec();
    releasePostProcessingUpdate();
}

void HDRMainWindow::sequencePlayer()
{
    countStatistic(QStringLiteral("m_iSequencePlayerOpened"), 1);
    if (m_pSequencePlayer == nullptr) return;
    enterPostProcessingUpdate();
    m_pSequencePlayer->Show();
    releasePostProcessingUpdate();
}
