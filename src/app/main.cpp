// Program entry point. The application shell is not built yet: for now the
// program brings the engine's settings and tables to their start state, prints
// what it found and ends.
#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace
{
// The part of engine start-up that exists so far: thread count, start values,
// fixed lookup tables, texture slots, alignment settings and zoom table.
void startEngineCore(int threadCount)
{
    MP_thread_count = std::max(threadCount, 1);
    MP_TimerStartGlobal();
    MP_SetStartValues();
    MP_UI_SetFloatSourceImage(0);
    MP_UI_SetAlignQuality(1);
    MP_UI_SetGrainEngineActiveMode(1);
    MP_ResetTextureSlots();
    MP_InitLookupTables();
    MP_UI_CalcZoomTable(1);
}

void printUnderscoreLine()
{
    std::printf("%s\n", "_____________________________________________________________");
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    startEngineCore(QThread::idealThreadCount());
    std::printf("Setting IdealThreadCount: %d\n", MP_UI_GetIdealThreadCount());

    printUnderscoreLine();
    std::printf("Checking availability of calculation methods\n");
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::printf("CPU -> possible maximum picture size: %f Megapixel\n",
                MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU));

    MP_ClearBuffer();
    MP_UI_FreeAllTextures();
    MP_UI_FreeMaskBuffers();
    std::printf("Engine status: %s\n", MP_ErrorName(MP_SUCCESS));
    return 0;
}
