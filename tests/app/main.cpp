// The application tests run inside the program's own application object, in a scratch
// home folder of their own (below the one CTest gives), so that parallel test processes
// never share a user folder or a single-instance key.
#include "app/HDRApplication.h"
#include "app/HDRMainWindow.h"

#include "engine/MP_Startup.h"

#include <QCoreApplication>
#include <QThread>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString base = qEnvironmentVariable("NIVOREL_TEST_HOME", QDir::tempPath());
    QDir().mkpath(base);
    QTemporaryDir home(base + "/app_tests_XXXXXX");
    if (!home.isValid()) return 1;
    qputenv("NIVOREL_TEST_HOME", QFile::encodeName(home.path()));
    // The per-user folders follow the scratch home folder (also when a test changes it),
    // never the user's own configuration.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    HDRApplication app(argc, argv, QStringLiteral("NIVOREL_APP_TESTS"));
    // The grain question a second after each window's start answers nothing; the tests of
    // the question drive the real chooser.
    HDRMainWindow::setGrainEngineQuestion([] { return -1; });
    // The engine as the program starts it before its first window: every picture a case
    // computes reads the filled lookup tables, as the user's would.
    MP_UI_InitEngine(QFile::encodeName(QCoreApplication::applicationDirPath() + "/textures/").constData(),
                     QThread::idealThreadCount());
    const int result = RUN_ALL_TESTS();
    MP_UI_ExitEngine();
    return result;
}
