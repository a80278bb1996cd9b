// The post-processing tests make pixmaps, read catalogues and build the dock: one application object
// for the run, the program's icon theme, and the engine in its start state.
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "gui/ThemeIcons.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    GUI::UseIconTheme(); // as the main window does
    MP_thread_count = 4;
    MP_SetStartValues();
    MP_InitLookupTables();
    return RUN_ALL_TESTS();
}
