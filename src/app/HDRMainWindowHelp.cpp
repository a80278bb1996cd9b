// The main window's help commands: the manual and the pages handed to the desktop.
#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "engine/MP_Settings.h"
#include "gui/DesktopServices.h"
#include "gui/GUI_Dialogs.h"
#include "gui/HDRAboutWindow.h"

#include <QFileInfo>

#include <cstdio>

QString HDRMainWindow::manualPath(const QString& locale)
{
    return AppPaths::dataFolder() + "/help/" + "nivorel" + QStringLiteral("help%1_").arg(2) + locale + ".pdf";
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
    if (!QFileInfo(path).isFile() || !GUI::AllowLocalFile(path) || !GUI::OpenExternal(QUrl::fromLocalFile(path)))
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Hilfe"),
                          tr("Das Handbuch konnte nicht geöffnet werden:") + "\n" + path, QString(), tr("Ok"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

QObject* CToolWindows::createAboutWindow(HDRMainWindow& window)
{
    auto* about = new HDRAboutWindow(&window, window.homepageUrl());
    window.m_pAboutWindow = about;
    about->hide();
    return about;
}

void HDRMainWindow::about()
{
    countStatistic("m_iAboutOpened", 1);
    if (m_pAboutWindow != nullptr) m_pAboutWindow->exec();
}
