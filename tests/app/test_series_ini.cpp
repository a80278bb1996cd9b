// The family file that announces the program to its sibling applications.
#include "AppTestSupport.h"

#include "app/SeriesIni.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program is written twice into a family folder that already holds a sibling's key. For each
// program path, the file must then hold one set of values, and the foreign key must still be
// there.
TEST(SeriesIni, NamesTheRunningProgramAndItsVersion)
{
    struct Case
    {
        // Relative to the temporary folder; it may contain a subfolder, which then becomes the
        // program folder.
        QString program;     // below the program folder
        QString displayName;
    };
    // The display name is the program's file name without its ending: "MyTool.EXE" gives "MyTool",
    // and "Nivorel 3 (copy)/nivorel" gives "nivorel".
    const Case cases[] = {
        {"nivorel", "nivorel"},
        {"MyTool.EXE", "MyTool"},
        {"Nivorel 3 (copy)/nivorel", "nivorel"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.program.toStdString());
        QTemporaryDir folder;
        QTemporaryDir family;
        // Other executables beside it, which sort after the program, are not it.
        const QString program = folder.path() + "/" + c.program;
        const QString programFolder = QFileInfo(program).absolutePath();
        ASSERT_TRUE(QDir().mkpath(programFolder));
        // section('/', -1) takes the last path part, so the program's own file is written beside
        // two other owner-executable files in the same folder.
        for (const QString& name : {c.program.section('/', -1), QString("zz_nivorel_bench"), QString("unins000.exe")})
        {
            ASSERT_TRUE(AppTest::WriteFile(programFolder + "/" + name, "x"));
            QFile::setPermissions(programFolder + "/" + name, QFile::ReadOwner | QFile::ExeOwner);
        }
        // The path is known before anything is written, so the sibling's key can be planted first.
        const QString ini = seriesIniPath(family.path());
        // The temporary QSettings is destroyed at the end of the statement, which writes the key
        // to disk before writeSeriesIni reads the file.
        QSettings(ini, QSettings::IniFormat).setValue("Sibling_Key", "kept");

        // A second write over the first must replace the values without duplicating them or losing
        // the sibling's key.
        writeSeriesIni(program, family.path());
        writeSeriesIni(program, family.path());

        const QSettings s(ini, QSettings::IniFormat);
        // The file name is fixed and does not depend on the program's name.
        EXPECT_EQ(ini, family.path() + "/Nivorel 3.ini");
        // Path is the folder that holds the program, and Application is the full program path.
        EXPECT_EQ(s.value("Path").toString(), programFolder);
        EXPECT_EQ(s.value("Application").toString(), program);
        EXPECT_EQ(s.value("Display_Name").toString(), c.displayName);
        EXPECT_EQ(s.value("Version_Family").toInt(), 5);
        EXPECT_EQ(s.value("Version_Version").toInt(), 2);
        EXPECT_EQ(s.value("Version_Major").toInt(), 3);
        EXPECT_EQ(s.value("Version_Minor").toInt(), 32);
        EXPECT_EQ(s.value("Version_Build").toInt(), 3498);
        EXPECT_EQ(s.value("Sibling_Key").toString(), "kept");
    }
}
