// The "Addons" menu: importing a package (also by dropping its descriptor on the window),
// removing one and the information about the add-ons in use. Every change takes effect at
// the next start.
#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/ShippedAddonDialog.h"

#include "gui/GUI_Dialogs.h"
#include "postprocessing/AddonImport.h"
#include "project/FileDialogMemory.h"

#include <QApplication>

#include <cstdio>

namespace
{
// Style shared by every add-on message box so that its buttons get a minimum width and height.
const char* const kAddonSheet = "QPushButton{min-width:50px; min-height: 20px}";

// This is the file-dialog filter for both import and removal. Its extension is the same one
// importAddonClicked appends to a shipped package id when it checks for an installed copy.
QString addonFilter()
{
    return HDRMainWindow::tr("Pellmora Addon (*.peaddon)");
}

// Keeps the list free of duplicates and leaves the most recently handled name at the end. For
// example, ["a","b"] with "a" becomes ["b","a"].
void moveToEnd(QStringList& list, const QString& name)
{
    list.removeAll(name);
    list.append(name);
}
} // namespace

// The two translated program strings joined by one space. The result is used in the
// incompatibility warning and in the add-on information.
QString HDRMainWindow::programNameText() const
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME NIVOREL"),
                                       QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL"));
}

// Every message goes to stdout first, so it is still seen when no dialog can be shown. The return
// value is true only when a question is answered with yes. Without a question the box has just one
// button, and the result is always false.
bool HDRMainWindow::showAddonMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                                     bool question, bool richText)
{
    std::printf("%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    // qobject_cast fails when the application object is a plain QCoreApplication, which has no
    // widgets. In that case there is only the printed line.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
    HDRMessageBox box(this, icon, title, text, question ? tr("Ja") : QString(), question ? tr("Nein") : tr("Ok"));
    box.setTextFormat(richText ? Qt::RichText : Qt::PlainText);
    box.setStyleSheet(QLatin1String(kAddonSheet));
    box.exec();
    return question && box.isYesClicked();
}

void HDRMainWindow::importAddon(QString path)
{
    // An empty path comes from a cancelled file dialog, so nothing is counted or imported.
    if (path.isEmpty()) return;
    // Counted before the outcome is known, so failed imports are counted too.
    countStatistic(QStringLiteral("m_iAddonImported"), 1);
    const SAddonImport result = importAddonPackage(path, m_strUserFolder);
    const SAddonInfo& info = result.info;
    // Each failure case shows its warning and returns. It never reaches the success message or
    // adds the name to the imported list.
    switch (result.result)
    {
    case EAddonImport::eNotCompatible:
        showAddonMessage(QMessageBox::Warning, tr("Warnung"),
                         tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + programNameText());
        return;
    // The version from the package info is the minimum the package needs. It is shown next to the
    // running version.
    case EAddonImport::eTooNew:
        showAddonMessage(QMessageBox::Warning, tr("Warnung"),
                         tr("Dieses Addon benötigt mindestens die Programmversion") +
                             QString::asprintf(" V%d.%d.%d", info.iMajorVersion, info.iMinorVersion,
                                               info.iBuildVersion) +
                             QStringLiteral("\r\n\r\n") + tr("Ihre Programmversion ist") + QLatin1Char(' ') +
                             QLatin1String(PROGRAM_VERSION_TEXT));
        return;
    case EAddonImport::eInsideAddons:
        showAddonMessage(QMessageBox::Warning, tr("Warnung"),
                         tr("Dieses Addon ist bereits installiert und kann nicht aus dem Addon-Ordner importiert "
                            "werden."));
        return;
    case EAddonImport::eCopyFailed:
        showAddonMessage(QMessageBox::Warning, tr("Warnung"),
                         tr("Das Addon konnte nicht importiert werden. Es wurde nichts verändert.") +
                             QStringLiteral("\r\n\r\n") + result.file);
        return;
    case EAddonImport::eImported: break;
    }
    showAddonMessage(QMessageBox::Information, tr("Addon importiert"),
                     tr("Das Addon wurde erfolgtreich importiert.") + QStringLiteral("\r\n\r\n\r\n") +
                         tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                         tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es "
                            "erneut."));
    // Backslashes are turned into slashes so that the name after the last separator is found in
    // Windows paths as well. With no separator, lastIndexOf gives -1 and mid(0) keeps the whole
    // string.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Recorded so that the information dialog can list this package as imported during this run.
    moveToEnd(m_listImportedAddons, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

void HDRMainWindow::importAddonClicked()
{
    // The packages that come with the program first; each installs through the same import.
    const QList<SShippedAddon> shipped = shippedAddonPackages(AppPaths::dataFolder());
    // With no shipped packages the chooser is skipped and the file dialog opens at once.
    if (!shipped.isEmpty())
    {
        // One flag per shipped package, in the same order as the list, so that the chooser can
        // mark the copies already in the user folder.
        QList<bool> installed;
        for (const SShippedAddon& package : shipped)
            installed.append(isAddonInstalled(package.id + QStringLiteral(".peaddon"), m_strUserFolder));
        const int choice = chooseShippedAddon(this, shipped, installed);
        // kNoAddon ends the action. Any other index outside the list falls through to the file
        // dialog below.
        if (choice == kNoAddon) return;
        if (choice >= 0 && choice < shipped.size())
        {
            importAddon(shipped[choice].descriptor);
            return;
        }
    }
    // The start folder is the presets path when the options window exists and reports a results
    // path. Otherwise it is the folder remembered under "lastDialogPath".
    const QString results = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getResultsPath() : QString();
    const QString folder = !results.isEmpty() && m_pOptionsWindow != nullptr
                               ? m_pOptionsWindow->presetsPath()
                               : lastDialogPath(QStringLiteral("lastDialogPath"));
    importAddon(askFile(false, tr("Addon importieren"), folder, addonFilter()));
}

void HDRMainWindow::removeAddonClicked()
{
    // Both this count of listed table entries and the installed descriptors must be non-empty
    // before the removal dialog opens.
    int listed = 0;
    for (unsigned i = 0; i < unsigned(ADDON_TABLE_SIZE); ++i)
        listed += (m_AddonTable.info(i) != nullptr && isAddonListed(*m_AddonTable.info(i))) ? 1 : 0;
    if (listed == 0 || installedAddonDescriptors(m_strUserFolder).isEmpty())
    {
        showAddonMessage(QMessageBox::Warning, tr("Warnung"),
                         tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString chosen = askFile(false, tr("Addon entfernen"), m_strUserFolder + QStringLiteral("Addons/"),
                             addonFilter());
    if (chosen.isEmpty()) return;
    // Counted once a file is chosen but before confirmation, so a declined removal is also
    // counted.
    countStatistic(QStringLiteral("m_iAddonDeleted"), 1);
    chosen.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
    if (!showAddonMessage(QMessageBox::Question, tr("Addon entfernen"),
                          name + QStringLiteral("\r\n\r\n") + tr("Wollen Sie das Addon wirklich entfernen?"), true))
        return;
    // Only the add-on of that name in the user's "Addons/" is removed, wherever the dialog was.
    removeAddonPackage(name, m_strUserFolder);
    showAddonMessage(QMessageBox::Information, tr("Addon entfernt"),
                     tr("Das Addon wurde erfolgtreich entfernt.") + QStringLiteral("\r\n\r\n\r\n") +
                         tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                         tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    // Recorded so that the information dialog can list this package as removed.
    moveToEnd(m_listRemovedAddons, name);
}

void HDRMainWindow::infoAddonClicked()
{
    // Rich text because the information is built as HTML. The return value is not used, since this
    // is not a question.
    showAddonMessage(QMessageBox::Information, tr("Addon Information"),
                     addonInformationHtml(m_AddonTable, m_listImportedAddons, m_listRemovedAddons,
                                          programNameText()),
                     false, true);
}
