/*
 * Tests the gate in front of the desktop opener. A recording opener installed through
 * SetDesktopOpener counts each URL that gets through instead of opening it. The cases expect web
 * URLs with a host to pass, in any scheme case. Local files and folders must first be allowed,
 * each by its own call. Paths reached through ".." resolve to the allowed file. A file replaced by
 * a link loses its allowance.
 */
#include "gui/DesktopServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <gtest/gtest.h>

using namespace GUI;

namespace
{
// Records what reaches the desktop instead of opening it.
struct RecordingOpener
{
    // Each URL that gets past the gate, in arrival order.
    QVector<QUrl> opened;
    RecordingOpener()
    {
        // The hook reports success, so OpenExternal's result reflects only the gate's decision.
        SetDesktopOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Installs an empty function, so the lambda capturing this is not called after the recorder is
    // destroyed.
    ~RecordingOpener() { SetDesktopOpener({}); }
};

// Creates a small file on disk, because the tests expect allowing a missing path to fail. It
// returns the path unchanged so setup fits on one line.
QString writeFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<html></html>");
    return path;
}
} // namespace

TEST(DesktopServices, OnlyWebPagesAndAllowedFilesReachTheDesktop)
{
    RecordingOpener desktop;
    QTemporaryDir dir;
    const QString written = writeFile(dir.filePath("shortcuts.html"));
    const QString foreign = writeFile(dir.filePath("other.html"));
    ASSERT_TRUE(AllowLocalFile(written));
    // "sub" must exist so that the "sub/.." path resolves on disk.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));

    struct Case
    {
        QUrl url;
        bool opens;
    };
    const Case cases[] = {
        {QUrl("https://example.org/news"), true},
        {QUrl("HTTP://example.org/"), true},
        {QUrl("http:///no-host"), false},
        {QUrl("file:///etc/passwd"), false},
        {QUrl::fromLocalFile(foreign), false},
        {QUrl::fromLocalFile(written), true},
        // The same file reached through "..": still the allowed file.
        {QUrl::fromLocalFile(dir.path() + "/sub/../shortcuts.html"), true},
        {QUrl("javascript:alert(1)"), false},
        {QUrl("ftp://example.org/file"), false},
        {QUrl("smb://server/share"), false},
        {QUrl(), false},
    };
    for (const Case& c : cases)
    {
        desktop.opened.clear();
        // The recording is cleared per case, so each accepted URL must reach the opener exactly
        // once and each refused one not at all.
        EXPECT_EQ(OpenExternal(c.url), c.opens) << c.url.toString().toStdString();
        EXPECT_EQ(desktop.opened.size(), c.opens ? 1 : 0) << c.url.toString().toStdString();
    }
}

TEST(DesktopServices, AFileReplacedByALinkElsewhereIsNoLongerAllowed)
{
    RecordingOpener desktop;
    QTemporaryDir dir;
    const QString page = writeFile(dir.filePath("gallery.html"));
    const QString elsewhere = writeFile(dir.filePath("elsewhere.html"));
    ASSERT_TRUE(AllowLocalFile(page));
    // The path text stays the same but now resolves to another file. The test expects the
    // allowance not to follow the path text.
    ASSERT_TRUE(QFile::remove(page));
    ASSERT_TRUE(QFile::link(elsewhere, page));
    EXPECT_FALSE(OpenExternal(QUrl::fromLocalFile(page)));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(AllowLocalFile(dir.filePath("missing.pdf")));
}

TEST(DesktopServices, AFolderOpensOnlyOnceAllowedAsAFolder)
{
    RecordingOpener desktop;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("manuals"));
    const QString folder = dir.filePath("manuals");
    const QString file = writeFile(dir.filePath("manuals/page.html"));
    EXPECT_FALSE(OpenExternal(QUrl::fromLocalFile(folder)));
    // Files and folders are allowed each by their own call only.
    EXPECT_FALSE(AllowLocalFile(folder));
    EXPECT_FALSE(AllowLocalFolder(file));
    EXPECT_FALSE(AllowLocalFolder(dir.filePath("missing")));
    EXPECT_FALSE(OpenExternal(QUrl::fromLocalFile(folder)));
    EXPECT_FALSE(OpenExternal(QUrl::fromLocalFile(file)));
    EXPECT_TRUE(desktop.opened.isEmpty());
    // Only after this call does the folder itself open.
    ASSERT_TRUE(AllowLocalFolder(folder));
    EXPECT_TRUE(OpenExternal(QUrl::fromLocalFile(folder)));
    // Allowing a folder allows nothing inside it.
    EXPECT_FALSE(OpenExternal(QUrl::fromLocalFile(file)));
    EXPECT_EQ(desktop.opened.size(), 1);
}
