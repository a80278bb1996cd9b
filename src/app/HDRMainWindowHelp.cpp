// The main window's help commands: the manual and the pages handed to the desktop.
#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>

#include <cstdio>

QString HDRMainWindow::manualPath(const QString& locale)
{
    return AppPaths::dataFolder() + "/help/" + "nivorel" + QStringLiteral("help%1_").arg(2) + locale + ".pdf";
}

bool HDRMainWindow::openWithDesktop(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && !url.isLocalFile()) return false;
    return QDesktopServices::openUrl(url);
}

void HDRMainWindow::help()
{
    const QString path = manualPath(CRuntimeSettings::instance()->strLocale);
    countStatistic("m_iHelpOpened", 1);
    if (MP_UI_GetTimingOutput() != 0)
    {
        std::printf("Öffne: %s\n", path.toLatin1().constData());
        std::fflush(stdout);
    }
    // A manual that is not there is said so rather than handed to a viewer that fails quietly.
    if (!QFileInfo(path).isFile() || !openWithDesktop(QUrl::fromLocalFile(path)))
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Hilfe"),
                          tr("Das Handbuch konnte nicht geöffnet werden:") + "\n" + path, QString(), tr("Ok"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}
