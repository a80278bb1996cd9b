// The main window's help commands: the manual and the pages handed to the desktop.
#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "engine/MP_Settings.h"
#include "gui/DesktopServices.h"
#include "gui/GUI_Dialogs.h"
#include "gui/HDRAboutWindow.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <utility>

namespace
{
// "nivorelhelp2_de_DE.pdf" for "de_DE".
QString manualFileName(const QString& locale)
{
    return "nivorel" + QStringLiteral("help%1_").arg(2) + locale + ".pdf";
}

// The installed manual of a language ("en" of "en_US") in the folder: the preferred
// country's, else the first other country's in name order; empty when there is none.
QString installedManualOfLanguage(const QDir& folder, const QString& language, const QString& preferred)
{
    if (language.isEmpty()) return QString();
    if (preferred.startsWith(language + '_') &&
        QFileInfo(folder.filePath(manualFileName(preferred))).isFile())
        return folder.filePath(manualFileName(preferred));
    const QStringList found =
        folder.entryList({manualFileName(language + "_*")}, QDir::Files | QDir::Readable, QDir::Name);
    return found.isEmpty() ? QString() : folder.filePath(found.first());
}
} // namespace

QString HDRMainWindow::manualPath(const QString& locale)
{
    return AppPaths::dataFolder() + "/help/" + manualFileName(locale);
}

QString HDRMainWindow::manualFile(const QString& locale, const QString& helpFolder)
{
    const QDir folder(helpFolder.isEmpty() ? AppPaths::dataFolder() + "/help" : helpFolder);
    const QString language = locale.section('_', 0, 0);
    for (const auto& [lang, preferred] : {std::pair<QString, QString>{language, locale},
                                          {QStringLiteral("en"), QStringLiteral("en_GB")},
                                          {QStringLiteral("de"), QStringLiteral("de_DE")}})
    {
        const QString found = installedManualOfLanguage(folder, lang, preferred);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

void HDRMainWindow::help()
{
    const QString wanted = manualPath(CRuntimeSettings::instance()->strLocale);
    countStatistic("m_iHelpOpened", 1);
    const QString path = manualFile(CRuntimeSettings::instance()->strLocale);
    if (MP_UI_GetTimingOutput() != 0)
    {
        std::printf("Öffne: %s\n", (path.isEmpty() ? wanted : path).toLatin1().constData());
        std::fflush(stdout);
    }
    // A manual that is not there is said so rather than handed to a viewer that fails quietly.
    if (path.isEmpty() || !GUI::AllowLocalFile(path))
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Hilfe"),
                          tr("Das Handbuch konnte nicht geöffnet werden:") + "\n" + wanted, QString(),
                          tr("Ok"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    if (GUI::OpenExternal(QUrl::fromLocalFile(path))) return;

    // The desktop has no program for PDF files: the user can open the manual's folder and
    // pick a program there, or copy the path from the box.
    const QString folder = QFileInfo(path).absolutePath();
    HDRMessageBox box(
        this, QMessageBox::Warning, tr("Hilfe"),
        tr("Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden. Das Handbuch liegt hier:") + "\n" +
            QDir::toNativeSeparators(path),
        tr("Ordner öffnen"), tr("Schließen"));
    box.setYesDefault();
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    if (box.isYesClicked() && GUI::AllowLocalFolder(folder)) GUI::OpenExternal(QUrl::fromLocalFile(folder));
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
