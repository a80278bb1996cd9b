// The RAW tests need one QApplication (dialogs, pixmaps) and the engine in its start state,
// in a scratch home folder of their own.
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString base = qEnvironmentVariable("NIVOREL_TEST_HOME", QDir::tempPath());
    QDir().mkpath(base);
    QTemporaryDir home(base + "/raw_tests_XXXXXX");
    if (!home.isValid()) return 1;
    qputenv("NIVOREL_TEST_HOME", QFile::encodeName(home.path()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) qunsetenv(variable);
    QApplication app(argc, argv);
    MP_thread_count = 4;
    MP_SetStartValues();
    MP_InitLookupTables();
    return RUN_ALL_TESTS();
}
