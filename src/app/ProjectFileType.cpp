#include "app/ProjectFileType.h"

#include "app/AppPaths.h"
#include "app/NivorelVersion.h"
#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace
{
const char* const DEFAULTS_GROUP = "[Default Applications]";

void report(const QString& detail)
{
    std::printf("registerProjectFileType() -> %s\n", detail.toLocal8Bit().constData());
    std::fflush(stdout);
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// A value of a desktop entry's Exec key: the path quoted, with the characters that the
// quoting and the entry format give a meaning escaped.
QString execArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted.replace('%', "%%");
    // The entry format reads a backslash as an escape itself.
    quoted.replace('\\', "\\\\");
    return '"' + quoted + '"';
}

QStringList splitDirs(const char* variable, const QString& fallback)
{
    QStringList dirs;
    const QString value = qEnvironmentVariable(variable);
    for (const QString& dir : (value.isEmpty() ? fallback : value).split(':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) dirs << QDir::cleanPath(dir);
    return dirs;
}

void refreshCache(const char* tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}
} // namespace

CDesktopFileTypeRegistrar::CDesktopFileTypeRegistrar(QString dataHome, QString configHome,
                                                     QStringList systemDataDirs, QStringList systemConfigDirs)
    : m_dataHome(std::move(dataHome)), m_configHome(std::move(configHome)),
      m_systemDataDirs(std::move(systemDataDirs)), m_systemConfigDirs(std::move(systemConfigDirs))
{
}

QString CDesktopFileTypeRegistrar::mimePackagePath(const SFileTypeRegistration& r) const
{
    return m_dataHome + "/mime/packages/" + QString(r.mimeType).replace('/', '-') + ".xml";
}

QString CDesktopFileTypeRegistrar::desktopEntryPath(const SFileTypeRegistration& r) const
{
    return m_dataHome + "/applications/" + r.desktopId;
}

QString CDesktopFileTypeRegistrar::userMimeAppsPath() const
{
    return m_configHome + "/mimeapps.list";
}

QString CDesktopFileTypeRegistrar::mimePackageText(const SFileTypeRegistration& r)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <glob pattern=\"*%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(r.mimeType.toHtmlEscaped(), r.description.toHtmlEscaped(), r.extension.toHtmlEscaped());
}

QString CDesktopFileTypeRegistrar::desktopEntryText(const SFileTypeRegistration& r)
{
    // Line breaks would end a value early.
    auto value = [](QString text) { return text.replace('\n', ' ').replace('\r', ' '); };
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 %f\n"
                          "MimeType=%3;\n"
                          "Terminal=false\n"
                          "Categories=Graphics;Photography;\n")
        .arg(value(r.name), value(execArgument(r.executable)), r.mimeType);
}

QString CDesktopFileTypeRegistrar::defaultIn(const QString& mimeAppsText, const QString& mimeType)
{
    bool inDefaults = false;
    for (const QString& raw : mimeAppsText.split('\n'))
    {
        const QString line = raw.trimmed();
        if (line.startsWith('['))
        {
            inDefaults = line == QLatin1String(DEFAULTS_GROUP);
            continue;
        }
        if (!inDefaults) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || line.left(eq).trimmed() != mimeType) continue;
        for (const QString& id : line.mid(eq + 1).split(';', Qt::SkipEmptyParts))
            if (!id.trimmed().isEmpty()) return id.trimmed();
        return QString();
    }
    return QString();
}

QString CDesktopFileTypeRegistrar::withDefault(const QString& mimeAppsText, const QString& mimeType,
                                               const QString& desktopId)
{
    QStringList lines = mimeAppsText.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const QString entry = mimeType + "=" + desktopId + ";";
    qsizetype group = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
    {
        const QString line = lines[i].trimmed();
        if (line.startsWith('['))
        {
            if (group >= 0) break;
            if (line == QLatin1String(DEFAULTS_GROUP)) group = i;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (group >= 0 && eq >= 0 && line.left(eq).trimmed() == mimeType)
        {
            lines[i] = entry;
            return lines.join('\n') + '\n';
        }
    }
    if (group < 0)
    {
        if (!lines.isEmpty()) lines << QString();
        lines << QLatin1String(DEFAULTS_GROUP) << entry;
    }
    else
    {
        // At the end of the group, before the blank lines that separate it from the next.
        qsizetype at = group + 1;
        while (at < lines.size() && !lines[at].trimmed().startsWith('['))
            ++at;
        while (at > group + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, entry);
    }
    return lines.join('\n') + '\n';
}

QString CDesktopFileTypeRegistrar::currentDefault(const QString& mimeType) const
{
    // The order of precedence freedesktop desktops use: the user's configuration,
    // the system's configuration, then the data folders (with the older defaults.list).
    QStringList files{userMimeAppsPath()};
    for (const QString& dir : m_systemConfigDirs)
        files << dir + "/mimeapps.list";
    for (const QString& dir : QStringList{m_dataHome} + m_systemDataDirs)
        files << dir + "/applications/mimeapps.list" << dir + "/applications/defaults.list";
    for (const QString& file : files)
    {
        const QString id = defaultIn(readText(file), mimeType);
        if (!id.isEmpty()) return id;
    }
    return QString();
}

bool CDesktopFileTypeRegistrar::writeIfChanged(const QString& path, const QString& text, bool* changed)
{
    const QFileInfo info(path);
    if (info.exists() && readText(path) == text) return true;
    const bool made = QDir().mkpath(info.absolutePath());
    const SafeFile::SOutcome outcome = made ? SafeFile::write(path, text.toUtf8()) : SafeFile::SOutcome{};
    if (!outcome.ok())
    {
        report("could not write " + path + ": " + outcome.reason);
        return false;
    }
    if (changed) *changed = true;
    return true;
}

bool CDesktopFileTypeRegistrar::registerType(const SFileTypeRegistration& r)
{
    bool mimeChanged = false;
    bool entryChanged = false;
    if (!writeIfChanged(mimePackagePath(r), mimePackageText(r), &mimeChanged)) return false;
    if (!writeIfChanged(desktopEntryPath(r), desktopEntryText(r), &entryChanged)) return false;
    if (mimeChanged) refreshCache("update-mime-database", m_dataHome + "/mime");
    if (entryChanged) refreshCache("update-desktop-database", m_dataHome + "/applications");

    // Another program's default stays; ours (or none) is written.
    const QString current = currentDefault(r.mimeType);
    if (!current.isEmpty() && current != r.desktopId) return true;
    const QString mimeApps = readText(userMimeAppsPath());
    if (defaultIn(mimeApps, r.mimeType) == r.desktopId) return true;
    return writeIfChanged(userMimeAppsPath(), withDefault(mimeApps, r.mimeType, r.desktopId), nullptr);
}

void registerProjectFileType()
{
    SFileTypeRegistration r;
    r.mimeType = QStringLiteral("application/x-nivorel-project");
    r.description = QCoreApplication::translate("WindowsRegistryHelper", "Nivorel Projektdatei");
    r.extension = QString::fromLatin1(Nivorel::PROJECT_EXTENSION);
    r.desktopId = QStringLiteral("nivorel.desktop");
    r.name = QString::fromLatin1(Nivorel::PRODUCT_FOLDER);
    r.executable = QCoreApplication::applicationFilePath();
    CDesktopFileTypeRegistrar registrar(
        AppPaths::dataHome(), AppPaths::configHome(),
        splitDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")),
        splitDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")));
    registrar.registerType(r);
}
