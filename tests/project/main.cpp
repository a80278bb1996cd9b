// The project tests paint captions (fonts) and make pixmaps: one GUI application
// object for the run, and the engine in its start state.
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    MP_thread_count = 4;
    MP_SetStartValues();
    MP_InitLookupTables();
    return RUN_ALL_TESTS();
}
