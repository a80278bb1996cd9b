#include "app/SeriesIni.h"

#include "app/AppPaths.h"
#include "app/NivorelVersion.h"

#include "engine/SafeFile.h"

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
void fillSeriesIni(QSettings& settings, const QString& programFolder)
{
    settings.setValue("Path", programFolder);

    // The programs of the folder, in name order; the probe program and an uninstaller
    // are not the application. On this platform a program is an executable regular file.
    const QFileInfoList entries = QDir(programFolder).entryInfoList(QDir::Files, QDir::Name);
    static const QRegularExpression exeEnding(QStringLiteral("\\.exe"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QFileInfo& entry : entries)
    {
        const QString name = entry.fileName();
        if (!entry.isExecutable() || name.contains("OpenCL", Qt::CaseInsensitive) ||
            name.contains("unins", Qt::CaseInsensitive))
            continue;
        settings.setValue("Display_Name", QString(name).remove(exeEnding));
        settings.setValue("Application", programFolder + "/" + name);
    }

    settings.setValue("Version_Family", Nivorel::VERSION_FAMILY);
    settings.setValue("Version_Version", Nivorel::VERSION_GENERATION);
    settings.setValue("Version_Major", Nivorel::VERSION_MAJOR);
    settings.setValue("Version_Minor", Nivorel::VERSION_MINOR);
    settings.setValue("Version_Build", Nivorel::VERSION_BUILD);
}
} // namespace

void writeSeriesIni()
{
    writeSeriesIni(AppPaths::programFolder(), AppPaths::familyFolder());
}

void writeSeriesIni(const QString& programFolder, const QString& familyFolder)
{
    QDir().mkpath(familyFolder);
    SafeFile::updateIni(seriesIniPath(familyFolder),
                        [&programFolder](QSettings& settings) { fillSeriesIni(settings, programFolder); });
}
