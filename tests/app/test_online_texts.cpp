// The texts fetched at start, fed with fixture bodies: version and news, the update box,
// the welcome digest, the link file and the home page.
#include "MainWindowTestSupport.h"

#include "engine/MP_State.h"
#include "gui/DesktopServices.h"

#include <QAction>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSettings>

using namespace MainWindowTest;

namespace
{
// Each information box the window raises is kept as "title|html", so one startsWith or contains
// check covers both the title and the body. SetUp and the tests clear it before each step they
// check.
QStringList s_boxes;
// Addresses handed to the desktop opener. recordOpen returns true, so the window sees every open
// as successful.
QList<QUrl> s_opened;

void recordBox(const QString& title, const QString& html)
{
    s_boxes << title + "|" + html;
}

bool recordOpen(const QUrl& url)
{
    s_opened << url;
    return true;
}

// Builds a version INI under the window's own key prefix. Build 3498 equals the running program,
// since programVersionNumber() is 303203498. So 3499 counts as newer and 3498 as current. The
// query string holds an "&" so the tests can see it escaped to "&amp;". Any extra lines (news
// keys) are appended after the fixed keys.
QByteArray versionBody(int build, const QString& extra = {})
{
    const QString prefix = HDRMainWindow::versionKeyPrefix();
    return QString("[General]\n%1_major=3\n%1_minor=32\n%1_build=%2\n%1_win_url=https://example.org/get?a=1&b=2\n%3")
        .arg(prefix)
        .arg(build)
        .arg(extra)
        .toUtf8();
}

class OnlineTexts : public ::testing::Test
{
protected:
    // Swaps the information box and the desktop opener for the recorders, so no dialog or browser
    // appears. It saves the locale because the news test changes it.
    void SetUp() override
    {
        cleanStart();
        s_boxes.clear();
        s_opened.clear();
        m_locale = CRuntimeSettings::instance()->strLocale;
        HDRMainWindow::setInformationBox(&recordBox);
        GUI::SetDesktopOpener(&recordOpen);
    }
    // Restores the saved locale and passes nullptr to both setters, so later tests do not write
    // into these recorders.
    void TearDown() override
    {
        CRuntimeSettings::instance()->strLocale = m_locale;
        HDRMainWindow::setInformationBox(nullptr);
        GUI::SetDesktopOpener(nullptr);
    }
    // Lives for the whole test. MenuCheckWithoutTheVersionTextSaysItCouldNotBeMade makes one per
    // case to keep an earlier download out.
    CPrivateHome m_home;
    QString m_locale;
};
} // namespace

// A newer build raises the box by itself. The running build raises nothing and leaves
// updateInformation() empty; only the menu command then reports the version as current.
TEST_F(OnlineTexts, NewerBuildShowsTheUpdateBoxAndTheSameBuildOnlyFromTheMenu)
{
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(HDRMainWindow::programVersionNumber(), 303203498);
    window.versionTextArrived(versionBody(3499), false);
    ASSERT_EQ(s_boxes.size(), 1);
    EXPECT_TRUE(s_boxes[0].startsWith("Update-Information|<center><p>"));
    EXPECT_TRUE(s_boxes[0].contains("V3.32.03499"));
    // The address is a link, escaped.
    EXPECT_TRUE(s_boxes[0].contains("<a href=\"https://example.org/get?a=1&amp;b=2\">")) << s_boxes[0].toStdString();

    s_boxes.clear();
    window.versionTextArrived(versionBody(3498), false);
    EXPECT_TRUE(s_boxes.isEmpty());
    EXPECT_TRUE(window.updateInformation().isEmpty());
    // The menu check reuses the text that has already arrived instead of waiting for a new one.
    window.updateCheckAct->trigger();
    ASSERT_EQ(s_boxes.size(), 1);
    EXPECT_TRUE(s_boxes[0].contains("Sie benutze die aktuelle Version"));
}

// Major 4 is above the running 3, so the box appears whatever the build. The non-web address is
// dropped entirely: there is no link and no trace of the scheme.
TEST_F(OnlineTexts, UpdateLinkOnlyForWebAddresses)
{
    HDRMainWindow window(0, QString(), QString());
    const QString prefix = HDRMainWindow::versionKeyPrefix();
    window.versionTextArrived(QString("[General]\n%1_major=4\n%1_win_url=javascript:alert(1)\n").arg(prefix).toUtf8(),
                              false);
    ASSERT_EQ(s_boxes.size(), 1);
    EXPECT_FALSE(s_boxes[0].contains("<a href"));
    EXPECT_FALSE(s_boxes[0].contains("javascript"));
}

// A locale gets news only from a key that matches its language. fr_FR has none and does not borrow
// another language. en_US takes the en_GB line, and the markup never reaches newsText().
TEST_F(OnlineTexts, NewsFollowTheLanguageWithoutFallback)
{
    HDRMainWindow window(0, QString(), QString());
    const QString prefix = HDRMainWindow::versionKeyPrefix();
    const QString news = QString("%1_en_GB=English <b>news</b>\n%1_de_DE=Neuigkeiten <script>x</script>\n").arg(prefix);
    struct Case
    {
        const char* locale;
        bool hasNews;
    };
    // The cases run in this order, so en_US is the last locale set. The click at the end therefore
    // shows the English news, with its tag escaped rather than rendered.
    for (const Case c : {Case{"fr_FR", false}, Case{"de_DE", true}, Case{"en_US", true}})
    {
        SCOPED_TRACE(c.locale);
        CRuntimeSettings::instance()->strLocale = c.locale;
        window.versionTextArrived(versionBody(3498, news), false);
        EXPECT_EQ(!window.newsText().isEmpty(), c.hasNews);
        EXPECT_FALSE(window.newsText().contains("<")) << window.newsText().toStdString();
        const QIcon expected = GUI::ThemeIcon(c.hasNews ? GUI::IconName("CorvaneNews") : GUI::IconName("Corvane"));
        EXPECT_EQ(window.logoButton->icon().pixmap(16).toImage(), expected.pixmap(16).toImage());
    }
    // With news the logo shows them; without, it leads to the home page.
    s_boxes.clear();
    window.logoButton->click();
    ASSERT_EQ(s_boxes.size(), 1);
    EXPECT_TRUE(s_boxes[0].startsWith("Neuigkeiten|English &lt;b&gt;news"));
}

// The first, good download writes versiondownload.ini and stores the MD5 hex of the welcome body
// in welcome.ini. Both must survive the failed calls that follow byte for byte.
TEST_F(OnlineTexts, FailedDownloadsLeaveTheStoredFilesUntouched)
{
    HDRMainWindow window(0, QString(), QString());
    window.versionTextArrived(versionBody(3499), false);
    const QString versionFile = userFile("versiondownload.ini");
    QFile version(versionFile);
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    const QByteArray before = version.readAll();
    version.close();
    EXPECT_TRUE(before.contains("_build=3499"));
    ASSERT_TRUE(window.welcomeTextArrived("<p>Hallo</p>", false));
    const QString welcomeHash = QSettings(userFile("welcome.ini"), QSettings::IniFormat).value("Hash").toString();
    EXPECT_EQ(welcomeHash, QString(QCryptographicHash::hash("<p>Hallo</p>", QCryptographicHash::Md5).toHex()));

    s_boxes.clear();
    // The failed flag is true, so the error page must not replace the stored version text.
    // welcomeTextArrived returns false for it.
    window.versionTextArrived("<html>502 Bad Gateway</html>", true);
    EXPECT_FALSE(window.welcomeTextArrived("<html>502 Bad Gateway</html>", true));
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    EXPECT_EQ(version.readAll(), before);
    version.close();
    EXPECT_EQ(QSettings(userFile("welcome.ini"), QSettings::IniFormat).value("Hash").toString(), welcomeHash);
    // The earlier download still decides.
    EXPECT_EQ(s_boxes.size(), 1);
}


// Without this start's version text (no network, an error page, nothing yet) the menu's
// check says that it could not be made, never that the version is current.
TEST_F(OnlineTexts, MenuCheckWithoutTheVersionTextSaysItCouldNotBeMade)
{
    // arrives says whether versionTextArrived is called at all; failed is passed to it; current is
    // the expected verdict of the menu check.
    struct SCase
    {
        const char* what;
        bool arrives;
        QByteArray body;
        bool failed;
        bool current;
    };
    const SCase cases[] = {
        {"nothing arrived", false, {}, false, false},
        {"no network", true, {}, true, false},
        {"error page", true, "<html>502 Bad Gateway</html>", true, false},
        {"same build", true, versionBody(3498), false, true},
    };
    // Each case gets a fresh home and window, so no version text from an earlier case can make the
    // check succeed.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CPrivateHome home; // no copy of an earlier download
        HDRMainWindow window(0, QString(), QString());
        if (c.arrives) window.versionTextArrived(c.body, c.failed);
        s_boxes.clear();
        window.updateCheckAct->trigger();
        ASSERT_EQ(s_boxes.size(), 1);
        EXPECT_EQ(s_boxes[0].contains("Sie benutze die aktuelle Version"), c.current)
            << s_boxes[0].toStdString();
        EXPECT_EQ(s_boxes[0].contains("war nicht möglich"), !c.current) << s_boxes[0].toStdString();
    }
}

// Without a link file, the home page command opens nothing, explains why in a box, and leaves the
// caption suffix empty. With the file, only the https address is opened, while the caption text
// applies in every case.
TEST_F(OnlineTexts, HomePageComesFromTheInstallationAndOpensOnlyWebAddresses)
{
    HDRMainWindow window(0, QString(), QString());
    QTemporaryDir folder;
    const QString linkFile = folder.filePath("link_nivorel.ini");
    window.LoadAllLinkIniInformation(linkFile);
    window.homepageAct->trigger();
    EXPECT_TRUE(s_opened.isEmpty());
    ASSERT_EQ(s_boxes.size(), 1);
    EXPECT_TRUE(s_boxes[0].contains("keine Homepage"));
    EXPECT_TRUE(window.m_strCaptionSuffix.isEmpty());

    struct Case
    {
        const char* address;
        bool opens;
    };
    for (const Case c : {Case{"https://nivorel.example/", true}, Case{"file:///etc/passwd", false},
                         Case{"javascript:alert(1)", false}})
    {
        SCOPED_TRACE(c.address);
        {
            QSettings ini(linkFile, QSettings::IniFormat);
            ini.setValue("homepage", c.address);
            ini.setValue("captiontext", "Testbuild");
        }
        s_opened.clear();
        window.LoadAllLinkIniInformation(linkFile);
        window.homepageAct->trigger();
        EXPECT_EQ(s_opened.size(), c.opens ? 1 : 0);
        if (c.opens)
        {
            EXPECT_EQ(s_opened.value(0), QUrl(c.address));
        }
        EXPECT_EQ(window.m_strCaptionSuffix, " - Testbuild");
    }
}
