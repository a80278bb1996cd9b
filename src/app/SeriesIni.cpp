/*
 * Writes the family INI file through which this program makes itself known to its siblings, which
 * read its Path, Display_Name and version keys. The file name combines the product name and the
 * major version, so each major version has a file of its own. The one-argument-free form fills in
 * the running executable and the standard family folder.
 */
#include "app/SeriesIni.h"

#include "app/AppPaths.h"
#include "app/NivorelVersion.h"

#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

QString seriesIniPath(const QString& familyFolder)
{
    return QDir(familyFolder)
        .filePath(QStringLiteral("%1 %2.ini").arg(Nivorel::PRODUCT_NAME).arg(Nivorel::VERSION_MAJOR));
}

namespace
{
void fillSeriesIni(QSettings& settings, const QString& programFile)
{
    const QFileInfo program(programFile);
    // absolutePath is the program's folder without the file name, which ScanFamilyFolder joins
    // with Display_Name to find the executable again.
    settings.setValue("Path", program.absolutePath());
    // The running program itself: a look at the folder's other files would name whatever
    // executable sorts last beside it.
    static const QRegularExpression exeEnding(QStringLiteral("\\.exe"), QRegularExpression::CaseInsensitiveOption);
    // The match ignores case: "Tool.EXE" and "Tool.exe" both become "Tool".
    settings.setValue("Display_Name", program.fileName().remove(exeEnding));
    settings.setValue("Application", program.absoluteFilePath());

    // Family and generation are the keys a sibling's ScanFamilyFolder sorts and filters by.
    settings.setValue("Version_Family", Nivorel::VERSION_FAMILY);
    settings.setValue("Version_Version", Nivorel::VERSION_GENERATION);
    settings.setValue("Version_Major", Nivorel::VERSION_MAJOR);
    settings.setValue("Version_Minor", Nivorel::VERSION_MINOR);
    settings.setValue("Version_Build", Nivorel::VERSION_BUILD);
}
} // namespace

void writeSeriesIni()
{
    writeSeriesIni(QCoreApplication::applicationFilePath(), AppPaths::familyFolder());
}

void writeSeriesIni(const QString& programFile, const QString& familyFolder)
{
    // The family folder and any missing parents are created before the file is written.
    QDir().mkpath(familyFolder);
    SafeFile::updateIni(seriesIniPath(familyFolder),
                        [&programFile](QSettings& settings) { fillSeriesIni(settings, programFile); });
}
