// The family file that announces the program to its sibling applications.
#include "AppTestSupport.h"

#include "app/SeriesIni.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
void makeFile(const QString& folder, const QString& name, bool executable)
{
    ASSERT_TRUE(AppTest::WriteFile(folder + "/" + name, "x"));
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) p |= QFile::ExeOwner;
    QFile::setPermissions(folder + "/" + name, p);
}
} // namespace

TEST(SeriesIni, NamesTheProgramAndItsVersion)
{
    struct Case
    {
        QStringList executables;
        QStringList others;
        QString displayName; // empty: no program found
    };
    const Case cases[] = {
        {{"nivorel", "OpenCLCheck", "unins000.exe", "OpenCLCheck.exe"}, {"readme.txt"}, "nivorel"},
        {{"MyTool.EXE"}, {}, "MyTool"},
        {{"Uninstall", "opencl_probe"}, {"zzz_not_a_program"}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.executables.join(' ').toStdString());
        QTemporaryDir program;
        QTemporaryDir family;
        for (const QString& name : c.executables)
            makeFile(program.path(), name, true);
        for (const QString& name : c.others)
            makeFile(program.path(), name, false);
        const QString ini = seriesIniPath(family.path());
        QSettings(ini, QSettings::IniFormat).setValue("Sibling_Key", "kept");

        writeSeriesIni(program.path(), family.path());
        writeSeriesIni(program.path(), family.path());

        const QSettings s(ini, QSettings::IniFormat);
        EXPECT_EQ(ini, family.path() + "/Nivorel 3.ini");
        EXPECT_EQ(s.value("Path").toString(), program.path());
        EXPECT_EQ(s.value("Display_Name").toString(), c.displayName);
        if (c.displayName.isEmpty())
            EXPECT_FALSE(s.contains("Application"));
        else
            EXPECT_TRUE(s.value("Application").toString().startsWith(program.path() + "/" + c.displayName));
        EXPECT_EQ(s.value("Version_Family").toInt(), 5);
        EXPECT_EQ(s.value("Version_Version").toInt(), 2);
        EXPECT_EQ(s.value("Version_Major").toInt(), 3);
        EXPECT_EQ(s.value("Version_Minor").toInt(), 32);
        EXPECT_EQ(s.value("Version_Build").toInt(), 3498);
        EXPECT_EQ(s.value("Sibling_Key").toString(), "kept");
    }
}
