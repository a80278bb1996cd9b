// Texts fetched at start (version information with the news, the welcome text, the
// statistics text), the update and news boxes, the link file beside the program and the
// home page.
#include "app/HDRMainWindow.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/FileDownloader.h"
#include "app/HDRStatistic.h"
#include "app/NivorelVersion.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"
#include "gui/DesktopServices.h"
#include "gui/HDRWelcomeWindow.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <cstdio>

namespace
{
// Limit in milliseconds counted from m_dProgramStart by onlineTextTooLate. A version or statistics
// text that arrives later is skipped, and so is a welcome text unless the welcome window shows
// always.
constexpr double ONLINE_TEXT_LIMIT_MS = 2000.0;
const char* const INFO_BOX_SHEET = "QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}";
// Set through setInformationBox. While it is non-null, showInformationBox passes title and HTML to
// it instead of opening its own message box.
HDRMainWindow::InformationBox s_informationBox = nullptr;

void printLine(const QString& text)
{
    // The text goes out in the local 8-bit encoding and is flushed at once, so each line reaches
    // stdout as soon as it is printed.
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// An address that may go into a link and to the browser: http or https only.
bool isWebAddress(const QUrl& url)
{
    // The scheme is lowercased, so "HTTP" passes too. A relative or host-less address fails on the
    // empty host.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

void HDRMainWindow::setInformationBox(InformationBox show)
{
    s_informationBox = show;
}

int HDRMainWindow::programVersionNumber()
{
    // Packs the version into one comparable number, for example 2.5 build 123 →
    // (2·1000+5)·100000+123 = 200500123. The fields keep their order only while minor stays below
    // 1000 and build below 100000.
    return (Nivorel::VERSION_MAJOR * 1000 + Nivorel::VERSION_MINOR) * 100000 + Nivorel::VERSION_BUILD;
}

QString HDRMainWindow::versionKeyPrefix()
{
    // The prefix starts every key read from versiondownload.ini, such as prefix + "_major" or
    // prefix + "_win_url".
    QString prefix = QCoreApplication::translate("Program", "VERSION_NAME NIVOREL") + " " +
                     QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL");
    prefix.remove('#');
    return prefix;
}

bool HDRMainWindow::onlineTextTooLate() const
{
    return MP_TimerElapsedMs(m_dProgramStart) > ONLINE_TEXT_LIMIT_MS;
}

void HDRMainWindow::showInformationBox(const QString& title, const QString& html)
{
    if (s_informationBox != nullptr)
    {
        s_informationBox(title, html);
        return;
    }
    // The box has no standard buttons, only one AcceptRole button. RichText renders the HTML, and
    // exec blocks until the button is pressed.
    QMessageBox box(QMessageBox::Information, title, html, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::RichText);
    box.addButton(tr("Ok"), QMessageBox::AcceptRole);
    box.setStyleSheet(QLatin1String(INFO_BOX_SHEET));
    box.exec();
}

void HDRMainWindow::getDownloadedVersionText()
{
    if (m_pVersionDownloader == nullptr) return;
    // Passes the body and the failure flag on; versionTextArrived does the saving, parsing and
    // display.
    versionTextArrived(m_pVersionDownloader->downloadedData(), m_pVersionDownloader->hasFailed());
}

void HDRMainWindow::versionTextArrived(const QByteArray& body, bool failed)
{
    const QString prefix = versionKeyPrefix();
    const QString file = m_strUserFolder + "versiondownload.ini";
    // A late text is neither saved nor counted as checked. The code still goes on to read whatever
    // file an earlier start left behind.
    if (onlineTextTooLate())
    {
        printLine(QStringLiteral("VersionText skipped (2000ms elapsed)"));
        m_strVersionText = QStringLiteral("VersionText skipped (10000ms elapsed)");
    }
    else if (failed)
        // A failed download or an error page is no version text: the copy of an earlier
        // download stays and decides below.
        printLine(QStringLiteral("VersionText download failed"));
    else
    {
        // This is the only place m_bVersionChecked becomes true. Without it,
        // showUpdateInformation(true) says the search failed rather than that the version is
        // current.
        m_bVersionChecked = true;
        m_strVersionText = QString::fromUtf8(body);
        if (MP_UI_GetTimingOutput() != 0) printLine("Writing File: " + file);
        // The body is stored with a trailing newline and then read back through QSettings below.
        // Every path therefore parses the file, never the body directly.
        SafeFile::write(file, (m_strVersionText + "\n").toUtf8());
    }

    // Both are cleared first, so a notice or news item from an earlier call cannot survive a file
    // that lacks them.
    m_strUpdateInformation.clear();
    m_strNewsText.clear();
    const QSettings ini(file, QSettings::IniFormat);
    // Missing keys or a missing file give 0, so the downloaded number is 0 and never counts as
    // newer.
    const int major = ini.value(prefix + "_major", 0).toInt();
    const int minor = ini.value(prefix + "_minor", 0).toInt();
    const int build = ini.value(prefix + "_build", 0).toInt();
    const QString address = ini.value(prefix + "_win_url").toString();
    const QString locale = CRuntimeSettings::instance()->strLocale;
    // Any locale other than de_DE and fr_FR reads the en_GB news key.
    const QString newsKey = locale == QLatin1String("de_DE") || locale == QLatin1String("fr_FR") ? locale : "en_GB";
    const QString news = ini.value(prefix + "_" + newsKey).toString();
    // The news is escaped because showInformationBox renders rich text.
    if (!news.isEmpty()) m_strNewsText = news.toHtmlEscaped();

    // This uses the same packing as programVersionNumber, computed in qint64.
    const qint64 downloaded = (qint64(major) * 1000 + minor) * 100000 + build;
    printLine("|" + prefix + "| act: " + QString::number(programVersionNumber()) +
              " - dwn: " + QString::number(downloaded));
    // The check is strictly greater, so an equal version produces no notice.
    if (downloaded > programVersionNumber())
    {
        const QUrl url(address);
        // A link is built only for an http or https address with a host; otherwise the notice has
        // no link. The href is fully encoded and then escaped, while the visible text is the raw
        // address escaped.
        const QString link = isWebAddress(url) ? "<a href=\"" + url.toString(QUrl::FullyEncoded).toHtmlEscaped() +
                                                     "\">" + address.toHtmlEscaped() + "</a>"
                                               : QString();
        m_strUpdateInformation = "<center><p><font size=\"5\" color=\"#001f00\"><b>" +
                                 tr("Eine neue Version ist verfügbar") + "</b><br/>" + prefix.toHtmlEscaped() +
                                 QString::asprintf(" V%d.%02d.%05d", major, minor, build) + "<br/><br/>" +
                                 tr("Zum Download bitte den Link anklicken") +
                                 "</font><br/><font size=\"5\" color=\"#1f0000\">" + link +
                                 "</font><br/></p></center>";
    }
    // With false, a box appears only when an update notice was built.
    showUpdateInformation(false);
    // corvaneLogo makes the same test on m_strNewsText, so the news icon and the news box agree.
    if (logoButton != nullptr)
        logoButton->setIcon(GUI::ThemeIcon(m_strNewsText.isEmpty() ? GUI::IconName("Corvane")
                                                                   : GUI::IconName("CorvaneNews")));
}

void HDRMainWindow::showUpdateInformation(bool bAlways)
{
    if (!m_strUpdateInformation.isEmpty())
        showInformationBox(tr("Update-Information"), m_strUpdateInformation);
    else if (bAlways)
        // Without this start's version text nothing is known of a newer version: that is
        // said, not that the version is current.
        showInformationBox(tr("Update-Information"),
                           "<center><p><font size=\"5\" color=\"#001f00\">" +
                               (m_bVersionChecked
                                    ? tr("Sie benutze die aktuelle Version")
                                    : tr("Die Suche nach einer neuen Version war nicht möglich: "
                                         "die Versionsinformation konnte nicht geladen werden.")) +
                               "</font></center>");
}

void HDRMainWindow::updateCheckOnMenu()
{
    showUpdateInformation(true);
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    if (m_pWelcomeDownloader == nullptr) return;
    // The welcome window opens only when welcomeTextArrived accepts the text.
    if (welcomeTextArrived(m_pWelcomeDownloader->downloadedData(), m_pWelcomeDownloader->hasFailed()))
        showWelcomeWindow();
}

bool HDRMainWindow::welcomeShowsAlways() const
{
    return m_pWelcomeWindow != nullptr && m_pWelcomeWindow->showsAlways();
}

void HDRMainWindow::showWelcomeWindow()
{
    // m_bWelcomeShown lets the window open at most once, non-modally.
    if (m_bWelcomeShown || m_pWelcomeWindow == nullptr) return;
    m_bWelcomeShown = true;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

bool HDRMainWindow::welcomeTextArrived(const QByteArray& body, bool failed)
{
    if (failed)
    {
        printLine(QStringLiteral("Welcome Window skipped (download failed)"));
        return false;
    }
    // A window that shows always ignores the time limit.
    if (!welcomeShowsAlways() && onlineTextTooLate())
    {
        printLine(QStringLiteral("Welcome Window skipped (2000ms elapsed)"));
        return false;
    }
    // The hash is the MD5 hex of the body after a UTF-8 decode and re-encode, so invalid byte
    // sequences are hashed as replacement characters.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(QString::fromUtf8(body).toUtf8(), QCryptographicHash::Md5).toHex());
    const QString file = m_strUserFolder + "welcome.ini";
    const QString stored = QSettings(file, QSettings::IniFormat).value("Hash").toString();
    // A text identical to the last stored one is skipped unless the window shows always.
    if (!welcomeShowsAlways() && digest == stored)
    {
        printLine(QStringLiteral("Welcome Window skipped (hash identical)"));
        return false;
    }
    // The hash is stored before the window opens, so the same text is skipped on the next start.
    SafeFile::updateIni(file, [&digest](QSettings& settings) { settings.setValue("Hash", digest); });
    return true;
}

void HDRMainWindow::getDownloadedStatText()
{
    if (onlineTextTooLate())
    {
        printLine(QStringLiteral("StatText skipped (2000ms elapsed)"));
        return;
    }
    printLine(QStringLiteral("---------- downloaded stat/*.txt ------------"));
    // The statistics text is only printed, decoded as Latin-1.
    if (m_pStatTextDownloader != nullptr) printLine(QString::fromLatin1(m_pStatTextDownloader->downloadedData()));
    printLine(QStringLiteral("------ end downloaded stat/*.txt ------------"));
}

void HDRMainWindow::corvaneLogo()
{
    if (m_strNewsText.isEmpty())
        homepage();
    else
        showInformationBox(tr("Neuigkeiten"), m_strNewsText);
}

void HDRMainWindow::homepage()
{
    // The visit is counted even when no homepage is configured.
    countStatistic("m_iHomepageOpened", 1);
    const QUrl url(m_strHomepageCode);
    if (!isWebAddress(url))
    {
        showInformationBox(tr("Nivorel Homepage"), tr("Für diese Installation ist keine Homepage eingerichtet."));
        return;
    }
    GUI::OpenExternal(url);
}

void HDRMainWindow::LoadAllLinkIniInformation(const QString& linkFile)
{
    // All three are cleared first, so a missing link file leaves them empty. homepage then shows
    // its "no homepage" box.
    m_strCaptionSuffix.clear();
    m_strOpenBrowserPage.clear();
    m_strHomepageCode.clear();
    const QString file = linkFile.isEmpty() ? AppPaths::dataFolder() + "/settings/link_nivorel.ini" : linkFile;
    if (!QFile::exists(file)) return;
    const QSettings ini(file, QSettings::IniFormat);
    const QString caption = ini.value("captiontext").toString();
    // The caption is stored with its " - " separator already attached, and only when the key is
    // non-empty.
    if (!caption.isEmpty()) m_strCaptionSuffix = " - " + caption;
    m_strOpenBrowserPage = ini.value("openbrowserpage").toString();
    m_strHomepageCode = ini.value("homepage").toString();
}
