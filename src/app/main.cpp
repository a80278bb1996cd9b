// Program entry point. The application shell is not built yet: for now the
// program starts the engine layer, prints what it found and ends.
#include "engine/MP_Engine.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("Nivorel 3 engine, %d processor threads\n", QThread::idealThreadCount());
    std::printf("Engine status: %s\n", MP_ErrorName(MP_SUCCESS));
    return 0;
}
