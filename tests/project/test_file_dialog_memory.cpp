/*
 * Checks the helpers that remember the last file dialog folder and filter in INI files. Paths are
 * stored with forward slashes and, when asked, cut at the last slash. Values are read back from
 * the folder given to the host object, and once that object is gone neither write leaves a file.
 */
#include "OpenSaveTestSupport.h"

#include "project/FileDialogMemory.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

TEST(FileDialogMemory, FoldersAreStoredWithSlashesAndWithoutTheFileName)
{
    QTemporaryDir dir;
    // The host object is built on the temporary folder, and the checks below expect the INI files
    // directly in it.
    CMainWindowStandIn host(dir.path());
    struct Case
    {
        const char* path;
        bool strip;
        const char* stored;
    };
    const Case cases[] = {
        {"C:\\Bilder\\a.jpg", true, "C:/Bilder"}, // slashes first, then cut at the last one
        {"D:\\Out", false, "D:/Out"},             // a chosen folder stays whole
        {"/home/u/Pictures/b.tiff", true, "/home/u/Pictures"},
        {"a.jpg", true, ""},                              // no slash: nothing left
        {"/gone/for/good/c.png", true, "/gone/for/good"}, // not tested for existence
    };
    // Each case overwrites the same key, so the file ends up holding the last case's folder.
    for (const Case& c : cases)
    {
        saveLastDialogPath(c.path, "lastDialogPath", c.strip);
        EXPECT_EQ(lastDialogPath("lastDialogPath"), QString(c.stored)) << c.path;
    }
    // The file is the user folder's "lastsaveformat.ini", INI without groups.
    QSettings file(dir.path() + "/lastsaveformat.ini", QSettings::IniFormat);
    EXPECT_EQ(file.value("lastDialogPath").toString(), "/gone/for/good");
    EXPECT_EQ(lastDialogPath("otherKey"), "");

    QFile::remove(dir.path() + "/lastsaveformat.ini");
    // Deleting the file empties the answer, so the value is read from disk and not kept from an
    // earlier call.
    EXPECT_EQ(lastDialogPath("lastDialogPath"), "");
}

TEST(FileDialogMemory, FilterRoundTripsAndMissingFilesGiveEmptyText)
{
    QTemporaryDir dir;
    CMainWindowStandIn host(dir.path());
    EXPECT_EQ(lastFileFilter(), "");
    saveLastFileFilter("PNG (*.png)");
    EXPECT_EQ(lastFileFilter(), "PNG (*.png)");
    QSettings file(dir.path() + "/lastfilefilter.ini", QSettings::IniFormat);
    EXPECT_EQ(file.value("FileFilter").toString(), "PNG (*.png)");
    saveLastFileFilter("");
    EXPECT_EQ(lastFileFilter(), "");
}

TEST(FileDialogMemory, WithoutAUserFolderNothingIsWritten)
{
    QTemporaryDir dir;
    {
        CMainWindowStandIn host(dir.path());
    }
    saveLastDialogPath("/x/y.jpg", "lastDialogPath", true); // the neutral host has no user folder
    saveLastFileFilter("PNG (*.png)");
    EXPECT_EQ(lastDialogPath("lastDialogPath"), "");
    EXPECT_EQ(lastFileFilter(), "");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
