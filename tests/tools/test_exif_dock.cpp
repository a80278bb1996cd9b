// The EXIF dock: sections from an image's metadata, their heights expanded and collapsed,
// the reset of their states, its own copies of the texts, and the map address of the GPS
// button through the desktop opener.
#include "tools/HDRExifDockwidget.h"

#include "gui/DesktopServices.h"
#include "gui/HDRCollapsible.h"
#include "model/ExposureSeries.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// An HTML table of n rows as the image model writes them.
QString exifDockTable(int rows)
{
    QString html = QStringLiteral("<table>");
    for (int i = 0; i < rows; ++i)
        html += QStringLiteral("<TR><td>Tag %1</td><td>%1</td></TR>").arg(i);
    return html + QStringLiteral("</table>");
}

CExposure* exifDockExposure(const QString& name)
{
    auto* e = new CExposure;
    e->m_strFileName = name;
    e->m_bExifLoaded = true;
    e->m_Exif.headings = {
        {0, QStringLiteral("Kommentar")}, {1, QStringLiteral("EXIF")}, {3, QStringLiteral("GPS")}};
    e->m_Exif.tables = {{0, exifDockTable(1)}, {1, exifDockTable(10)}, {3, exifDockTable(4)}};
    return e;
}
} // namespace

TEST(ExifDock, SectionsShowTheModelsWithTheirHeightsAndKeepTheirOwnTexts)
{
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"), nullptr);
    std::unique_ptr<CExposure> e(exifDockExposure(QStringLiteral("a.jpg")));
    dock.showExposureExif(e.get());
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif-Informationen: a.jpg"));
    for (int i = 0; i < HDRExifDockwidget::kSections; ++i)
        EXPECT_EQ(dock.m_pSections[i]->isHidden(), i != 0 && i != 2) << i; // keys 1 and 3
    EXPECT_EQ(dock.m_pSections[0]->title(), QStringLiteral("EXIF"));
    // Ten rows expanded: 17 x 10 + 67; section 3 starts collapsed: 50.
    EXPECT_EQ(dock.m_pSections[0]->height(), 237);
    EXPECT_EQ(dock.m_pSections[2]->height(), 50);
    EXPECT_EQ(dock.content()->height(), 237 + 50 + 50);
    EXPECT_EQ(dock.content()->width(), 600);

    // Collapsing by its header shrinks the section and the content.
    QTest::mouseClick(dock.m_pSections[0]->header(), Qt::LeftButton);
    EXPECT_EQ(dock.m_pSections[0]->height(), 50);
    EXPECT_EQ(dock.content()->height(), 150);

    // The image goes away: the dock keeps showing its own copy and can still lay out.
    const QString shown = dock.m_pBrowsers[0]->toPlainText();
    e.reset();
    dock.resizeContent();
    EXPECT_EQ(dock.m_pBrowsers[0]->toPlainText(), shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("Tag 9")));

    // The reset: 1 and 2 expanded, the rest collapsed, without a layout pass.
    dock.ResetSections();
    for (int i = 0; i < HDRExifDockwidget::kSections; ++i)
        EXPECT_EQ(dock.m_pSections[i]->isExpanded(), i < 2) << i;
    EXPECT_EQ(dock.m_pSections[0]->height(), 50);
    dock.clearExif();
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif-Informationen"));
    EXPECT_TRUE(dock.m_pSections[0]->isHidden());
    EXPECT_TRUE(dock.m_pBrowsers[0]->toPlainText().isEmpty());
}

TEST(ExifDock, GpsButtonOpensTheMapAtTheMastersSignedPosition)
{
    struct SCase
    {
        const char* latRef;
        const char* lonRef;
        const char* sign;
    };
    const SCase cases[] = {{"S", "W", "-"}, {"N", "E", ""}};
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"), nullptr);
    QList<QUrl> opened;
    GUI::SetDesktopOpener(
        [&opened](const QUrl& url)
        {
            opened << url;
            return true;
        });
    for (const SCase& c : cases)
    {
        CExposureSeries series;
        CExposure* e = exifDockExposure(QStringLiteral("g.jpg"));
        e->SetGps(QString::fromLatin1(c.latRef), QString::fromLatin1(c.lonRef), QStringLiteral("33:51:0"),
                  QStringLiteral("151:12:36"));
        e->m_bMaster = true;
        series.AppendExposure(e);
        series.m_pMaster = e;
        dock.show();
        EXPECT_FALSE(dock.m_pGpsButton->isHidden());
        opened.clear();
        QTest::mouseClick(dock.m_pGpsButton, Qt::LeftButton);
        ASSERT_EQ(opened.size(), 1);
        const QString sign = QString::fromLatin1(c.sign);
        EXPECT_EQ(opened[0].fragment(), QStringLiteral("map=17/") + sign + e->GetGpsLatitude() +
                                            QStringLiteral("/") + sign + e->GetGpsLongitude());
        EXPECT_TRUE(e->GetGpsLatitude().startsWith(QStringLiteral("33.8")));
        EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
        dock.hide();
    }
    GUI::SetDesktopOpener({});

    // Only numbers reach the address; a base that is not https is not taken.
    EXPECT_FALSE(HDRExifDockwidget::mapAddress(QString::fromLatin1(HDRExifDockwidget::kDefaultMapBase),
                                               QStringLiteral("N"), QStringLiteral("E"),
                                               QStringLiteral("1/&evil"), QStringLiteral("2"))
                     .isValid());
    dock.setMapBaseUrl(QStringLiteral("javascript:alert(1)"));
    dock.setMapBaseUrl(QStringLiteral("http://maps.example/"));
    EXPECT_EQ(dock.mapBaseUrl(), QString::fromLatin1(HDRExifDockwidget::kDefaultMapBase));
    dock.setMapBaseUrl(QStringLiteral("https://maps.example/"));
    EXPECT_EQ(dock.mapBaseUrl(), QStringLiteral("https://maps.example/"));
}
