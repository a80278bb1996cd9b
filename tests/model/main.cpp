// The model's tests need a GUI application object (pixmaps) with the engine brought to
// its start state.
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    MP_thread_count = 4;
    MP_SetStartValues();
    MP_InitLookupTables();
    return RUN_ALL_TESTS();
}
