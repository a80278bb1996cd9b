// The supported-cameras window: its table, the page by maker and the page handed to the
// desktop. With NIVOREL_SCREENSHOT_CAMERAS set to a file path, the window is saved there.
#include "raw/CameraTable.h"
#include "raw/HDRRawformatWindow.h"

#include "gui/DesktopServices.h"
#include "gui/GUI_Inputs.h"
#include "gui/ThemeIcons.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QUrl>

#include <gtest/gtest.h>

// Checks the camera table against fixed counts, its order and its makers; the makers follow the
// table's order rather than the alphabet, as the tail at index 64 shows.
TEST(RawCameraTable, EntriesAndMakersInTheirOrder)
{
    const QStringList cameras = RawCameraTable();
    const QStringList makers = RawCameraMakers(cameras);
    EXPECT_EQ(cameras.size(), 1097);
    // removeDuplicates works on a copy, so cameras is left as it is; it returns how many entries
    // it removed, and 0 means no entry appears twice.
    EXPECT_EQ(QStringList(cameras).removeDuplicates(), 0);
    ASSERT_EQ(makers.size(), 73);
    EXPECT_EQ(makers.first(), "AgfaPhoto");
    // These are the last nine of the 73 makers, at indexes 64 to 72.
    EXPECT_EQ(makers.mid(64), QStringList({"Sony", "STV680", "PtGrey", "JaiPulnix", "SVS", "Yi", "YUNEEC", "Xiaomi",
                                          "Xiaoyi"}));
    EXPECT_TRUE(cameras.contains("Canon PowerShot 600"));
    EXPECT_TRUE(cameras.contains("Pentax *ist D"));
    EXPECT_TRUE(cameras.contains("Panasonic DC-T93)"));
    EXPECT_TRUE(cameras.contains("ARRIRAW format"));
    EXPECT_EQ(cameras.last(), "Xiaoyi YIAC3 (YI 4k)");
    // Canon's PowerShots stand before its EOS models.
    EXPECT_LT(cameras.indexOf("Canon PowerShot 600"),
              cameras.indexOf(QRegularExpression(QStringLiteral("Canon EOS.*"))));
    // Every entry is free of leading and trailing spaces and of doubled spaces.
    for (const QString& c : cameras)
    {
        EXPECT_EQ(c, c.trimmed());
        EXPECT_FALSE(c.contains("  "));
    }
}

TEST(RawformatWindow, BrowserSizeFollowsTheScreen)
{
    // Each case gives a screen width and height, then the browser size BrowserSize must return for
    // it; the last case is a very flat screen.
    const struct
    {
        int w, h, bw, bh;
    } cases[] = {{1920, 1080, 1343, 671}, {3840, 1080, 2111, 1055}, {1000, 10, 99, 49}};
    for (const auto& c : cases)
        EXPECT_EQ(HDRRawformatWindow::BrowserSize(c.w, c.h), QSize(c.bw, c.bh)) << c.w << "x" << c.h;
}

TEST(RawformatWindow, PageByMakerAndTheBrowserButton)
{
    HDRRawformatWindow w(nullptr);
    // The page is empty before show and filled after it, so the window builds its html when shown.
    EXPECT_TRUE(w.html().isEmpty());
    w.show();
    const QString all = w.html();
    // There is one underlined heading for each maker.
    EXPECT_EQ(all.count("<u>"), 73);
    EXPECT_EQ(all.count("<p>"), 2 + 73 + 1097) << all.left(3000).toStdString(); // title, version, headings, models
    EXPECT_TRUE(all.contains("(1097)</b>"));
    // A maker heading carries its model count, and the models under it are listed without the
    // maker name.
    EXPECT_TRUE(all.contains("<u>AgfaPhoto (1)</u></font></p></center><center><font size=5><p>DC-833m</p>"));
    EXPECT_TRUE(all.contains("<p>*ist D</p>"));
    // No placeholder key is left in the page, and no filter line appears while all makers are
    // shown.
    EXPECT_FALSE(all.contains("KEY_MODEL_"));
    EXPECT_FALSE(all.contains("Suchfilter"));

    // The combo box: all, a separator that cannot be chosen, then the makers.
    GUI::CComboBox* combo = w.m_pProducerComboBox;
    ASSERT_EQ(combo->count(), 75);
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->isEnabled());
    const int canon = combo->findText("Canon");
    // Indexes 0 and 1 are the all entry and the separator, so a maker is found at 2 or later.
    ASSERT_GE(canon, 2);
    combo->setCurrentIndex(canon);
    const QString page = w.html();
    // Even with a filter, the title still gives the total of 1097.
    EXPECT_TRUE(page.contains("(1097)</b>"));
    EXPECT_TRUE(page.contains("<i>Suchfilter: Canon</i>"));
    EXPECT_TRUE(page.contains("<u>Canon (145)</u>"));
    EXPECT_EQ(page.count("<u>"), 1);
    EXPECT_EQ(page.count("<p>"), 4 + 145); // title, version, filter line, heading
    w.close();
    w.show(); // the choice stays
    EXPECT_EQ(w.html(), page);

    // The browser button writes the page and hands the file to the desktop.
    QList<QUrl> opened;
    GUI::SetDesktopOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    w.m_pBrowserButton->click();
    GUI::SetDesktopOpener({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(HDRRawformatWindow::pagePath()));
    EXPECT_TRUE(HDRRawformatWindow::pagePath().endsWith("/rawformat.html"));
    QFile file(HDRRawformatWindow::pagePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file holds the page behind a font tag, with a trailing newline, read back as
    // UTF-8.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "<font face=Arial,Verdana>" + page + "\n");
    file.close();

    // Choosing index 0 again restores exactly the unfiltered page.
    combo->setCurrentIndex(0);
    EXPECT_EQ(w.html(), all);
    w.m_pCloseButton->click();
    EXPECT_FALSE(w.isVisible());
}

TEST(RawformatWindow, Screenshot)
{
    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT_CAMERAS");
    // Without the variable there is nowhere to save, so the test is skipped.
    if (path.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_CAMERAS not set";
    GUI::UseIconTheme();
    HDRRawformatWindow w(nullptr);
    w.show();
    // Ten event-loop passes let pending layout and paint events run before the grab.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    // The image format is taken from the suffix of the path.
    EXPECT_TRUE(w.grab().save(path));
}
