// The tone-mapping style chooser: built once with the window, closed when the project is
// reset. No command of the window opens it.
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "gui/HDRPresetChoosers.h"

QObject* CToolWindows::createTMStyleWindow(HDRMainWindow& window)
{
    auto* chooser = new HDRTMStyleWindow(&window);
    window.m_pTMStyleWindow = chooser;
    return chooser;
}
