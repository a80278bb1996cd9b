// Program entry point. The application shell is not built yet: for now the program
// starts the engine, prints what it found, and shuts the engine down again.
#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Resources such as the textures are looked up beside the executable.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    MP_UI_InitEngine(QFile::encodeName(QDir::currentPath() + "/textures/").constData(),
                     QThread::idealThreadCount());
    std::printf("Setting IdealThreadCount: %d\n", MP_UI_GetIdealThreadCount());

    std::printf("%s\n", "_____________________________________________________________");
    std::printf("Checking availability of calculation methods\n");
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::printf("CPU -> possible maximum picture size: %f Megapixel\n",
                MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU));

    MP_UI_ExitEngine();
    return 0;
}
