// Every icon the program asks of its theme has a picture in the compiled-in theme "silk".
#include "gui/ThemeIcons.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

namespace
{
// The file of the theme entry for a name: a drawn SVG or a 16 x 16 picture; empty when the
// theme itself has none (a system theme could still answer, which must not count).
QString themeFile(const QString& name)
{
    const QString svg = QStringLiteral(":/icons/silk/scalable/%1.svg").arg(name);
    if (QFile::exists(svg)) return svg;
    const QString png = QStringLiteral(":/icons/silk/16x16/%1.png").arg(name);
    return QFile::exists(png) ? png : QString();
}

int visiblePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

bool isIsoBadge(const QString& name)
{
    return name.startsWith(QStringLiteral("iso"));
}

class ThemeIcons : public testing::Test
{
protected:
    void SetUp() override { GUI::UseIconTheme(); }
};
} // namespace

TEST_F(ThemeIcons, EveryNameTheCodeUsesHasAPictureInTheShippedTheme)
{
    ASSERT_EQ(QIcon::themeName(), "silk");
    ASSERT_GT(GUI::kThemeIconCount, 200);
    for (int i = 0; i < GUI::kThemeIconCount; ++i)
    {
        const GUI::IconName icon = GUI::IconName::fromIndex(i);
        const QString name = icon.name();
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(themeFile(name).isEmpty()) << "no picture of this name in src/resources/icons";
        const QIcon themed = GUI::ThemeIcon(icon);
        ASSERT_FALSE(themed.isNull());
        const QImage image = themed.pixmap(QSize(16, 16)).toImage();
        EXPECT_GE(image.width(), 16);
        EXPECT_GE(image.height(), 16);
        EXPECT_GT(visiblePixels(image), 16) << "the picture is blank";
    }
}

TEST_F(ThemeIcons, DrawnPicturesStaySharpAtTwiceTheScale)
{
    int drawn = 0;
    for (int i = 0; i < GUI::kThemeIconCount; ++i)
    {
        const GUI::IconName icon = GUI::IconName::fromIndex(i);
        const QString name = icon.name();
        const QString file = themeFile(name);
        if (!file.endsWith(QStringLiteral(".svg"))) continue;
        ++drawn;
        SCOPED_TRACE(name.toStdString());
        // The size the program asks for: the ISO badges fill 64 x 20, the others 16 x 16.
        const QSize asked = isIsoBadge(name) ? QSize(64, 20) : QSize(16, 16);
        const QSize natural = isIsoBadge(name) ? QSize(20, 20) : QSize(16, 16);
        const QPixmap doubled = GUI::ThemeIcon(icon).pixmap(asked, 2.0);
        EXPECT_EQ(doubled.size(), natural * 2) << "drawn again at 200 %, not enlarged";

        // The icon engine draws what the file holds.
        QImageReader reader(file);
        reader.setScaledSize(natural * 2);
        const QImage fromFile = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(fromFile.isNull()) << qPrintable(reader.errorString());
        EXPECT_EQ(doubled.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), fromFile);
    }
    // The denoise panel, grain section, preview geometry buttons and the 51 ISO badges.
    EXPECT_GE(drawn, 90);
}

TEST_F(ThemeIcons, EachBadgeAndEachButtonOfAGroupHasItsOwnPicture)
{
    // A picture copied under a second name would make two buttons of a group look alike.
    const char* const prefixes[] = {"iso", "DenoiseAutoLevel", "DeNoiseRGB_", "GrainForm", "GrainMask"};
    for (const char* prefix : prefixes)
    {
        SCOPED_TRACE(prefix);
        QSet<QByteArray> pictures;
        int members = 0;
        for (int i = 0; i < GUI::kThemeIconCount; ++i)
        {
            const GUI::IconName icon = GUI::IconName::fromIndex(i);
            if (!icon.name().startsWith(QLatin1String(prefix))) continue;
            ++members;
            const QImage image =
                GUI::ThemeIcon(icon).pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
            pictures.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        EXPECT_GT(members, 1);
        EXPECT_EQ(pictures.size(), members);
    }
}

TEST_F(ThemeIcons, NamesAndTheEmptyName)
{
    EXPECT_TRUE(GUI::IconName().isNull());
    EXPECT_TRUE(GUI::ThemeIcon(GUI::IconName()).isNull());
    EXPECT_TRUE(GUI::IconName::fromIndex(GUI::kThemeIconCount).isNull());
    constexpr GUI::IconName badge("iso5million");
    EXPECT_EQ(badge.name(), "iso5million");
    EXPECT_EQ(GUI::IconName::fromIndex(badge.index()), badge);
}
