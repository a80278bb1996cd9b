// Widget tests need one QApplication for the whole run.
#include "gui/GUI_Helpers.h"
#include "gui/ThemeIcons.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GUI::InitCursors();
    GUI::UseIconTheme(); // as the main window does
    return RUN_ALL_TESTS();
}
