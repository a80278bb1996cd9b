/*
 * Keeps the shell's hook objects and the clock in file-local pointers. The setters overwrite them
 * and the getters return them as they are, so each getter yields null until its setter runs. The
 * free helpers fall back to the unchanged text or the engine timer when nothing is installed.
 */
#include "gui/GUI_Hooks.h"

#include "engine/MP_State.h"

#include <cstdio>

namespace GUI
{
namespace
{
IMainWindowHooks* s_pMainWindow = nullptr;
IInfoDockHooks* s_pInfoDock = nullptr;
IOptionsHooks* s_pOptions = nullptr;
ClockFunction s_clock = nullptr;
} // namespace

void SetMainWindowHooks(IMainWindowHooks* hooks)
{
    s_pMainWindow = hooks;
}
void SetInfoDockHooks(IInfoDockHooks* hooks)
{
    s_pInfoDock = hooks;
}
void SetOptionsHooks(IOptionsHooks* hooks)
{
    s_pOptions = hooks;
}
IMainWindowHooks* MainWindowHooks()
{
    return s_pMainWindow;
}
IInfoDockHooks* InfoDockHooks()
{
    return s_pInfoDock;
}
IOptionsHooks* OptionsHooks()
{
    return s_pOptions;
}

QString ApplyStyleCodes(const QString& text, int fallback)
{
    return s_pMainWindow ? s_pMainWindow->ApplyStyleCodes(text, fallback) : text;
}

void SetClock(ClockFunction clock)
{
    s_clock = clock;
}

double NowMs()
{
    return s_clock ? s_clock() : MP_TimerElapsedMs(0.0);
}

void WriteLine(const QString& line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    // Flushing after every line keeps diagnostics in order even when stdout is buffered.
    std::fflush(stdout);
}

} // namespace GUI
