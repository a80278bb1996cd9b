/*
 * Keeps the running program's freedesktop registration for the current user in step with where it
 * runs. registerProjectFileType reads the desktop entry and MIME package from the resources into
 * an SDesktopRegistration, builds the search folders from the XDG variables and hands everything
 * to CDesktopFileTypeRegistrar::registerProgram. That call first removes files of earlier ids. It
 * then either deletes the program's own marked copies when an installed entry exists, or writes
 * the entry and package. Next it refreshes the desktop caches in detached processes when a file
 * changed, and last it edits the user's mimeapps.list. The static text helpers only transform
 * strings and touch no files.
 */
#include "app/ProjectFileType.h"

#include "app/AppPaths.h"
#include "app/AppResources.h"
#include "app/NivorelVersion.h"
#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace
{
// defaultIn and findDefault compare whole trimmed lines against this header.
const char* const DEFAULTS_GROUP = "[Default Applications]";
// Marks a desktop entry this program wrote for itself while running uninstalled.
const char* const WRITTEN_MARK = "X-Nivorel-Unpacked=true";

void report(const QString& detail)
{
    std::printf("registerProjectFileType() -> %s\n", detail.toLocal8Bit().constData());
    // Flushed so the line appears at once even when stdout is a pipe.
    std::fflush(stdout);
}

QString readText(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty text, which every caller treats like a file
    // without the searched content.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// A string value of a desktop entry: backslashes and line breaks escaped.
QString entryValue(QString text)
{
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
}

QStringList splitDirs(const char* variable, const QString& fallback)
{
    QStringList dirs;
    const QString value = qEnvironmentVariable(variable);
    // An unset or empty variable uses the fallback list. Relative entries are dropped, so
    // "share::/opt/x/" gives only /opt/x.
    for (const QString& dir : (value.isEmpty() ? fallback : value).split(':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) dirs << QDir::cleanPath(dir);
    return dirs;
}

void refreshCache(const char* tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    // Without the tool on the PATH, nothing is run.
    if (program.isEmpty()) return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Detached so start-up does not wait; the tool's output goes to the null device and its result
    // is not checked.
    process.startDetached();
}

bool isWrittenEntry(const QString& text, const SDesktopRegistration&)
{
    // Only a line exactly equal to the mark counts, so the mark inside another line or with
    // trailing spaces does not. The registration parameter is there to fit the shared signature,
    // which lets installedEntry pass an empty one.
    return text.split('\n').contains(QLatin1String(WRITTEN_MARK));
}

// The entry earlier versions wrote: no mark, but the project type as its only type.
bool isEarlierEntry(const QString& text, const SDesktopRegistration& r)
{
    // Needs a line break on both sides, so the MimeType line is never the first line and lists
    // exactly the own types, each followed by ';'. For types a and b it matches
    // "\nMimeType=a;b;\n". Without own types it never matches.
    return !r.ownTypes.isEmpty() && text.contains("\nMimeType=" + r.ownTypes.join(';') + ";\n");
}

bool isWrittenPackage(const QString& text, const SDesktopRegistration& r)
{
    // Only a package equal byte for byte to the current one counts, so an edited copy stays.
    return text == r.mimePackage;
}

bool isEarlierPackage(const QString& text, const SDesktopRegistration& r)
{
    // Any package declaring the first own type counts, whatever else it holds.
    return !r.ownTypes.isEmpty() && text.contains("<mime-type type=\"" + r.ownTypes.first() + "\">");
}
} // namespace

CDesktopFileTypeRegistrar::CDesktopFileTypeRegistrar(QString dataHome, QString configHome,
                                                     QStringList systemDataDirs, QStringList systemConfigDirs)
    : m_dataHome(std::move(dataHome)), m_configHome(std::move(configHome)),
      m_systemDataDirs(std::move(systemDataDirs)), m_systemConfigDirs(std::move(systemConfigDirs))
{
}

QString CDesktopFileTypeRegistrar::userEntryPath(const SDesktopRegistration& r) const
{
    return m_dataHome + "/applications/" + r.desktopId;
}

QString CDesktopFileTypeRegistrar::userMimePackagePath(const SDesktopRegistration& r) const
{
    return m_dataHome + "/mime/packages/" + r.mimePackageName;
}

QString CDesktopFileTypeRegistrar::userMimeAppsPath() const
{
    return m_configHome + "/mimeapps.list";
}

QString CDesktopFileTypeRegistrar::installedEntry(const QString& desktopId) const
{
    for (const QString& dir : m_systemDataDirs)
    {
        const QString path = dir + "/applications/" + desktopId;
        // A user-level install into the data home itself is installed too, unless this
        // program wrote it for an uninstalled run.
        if (QFileInfo(path).isFile() && !isWrittenEntry(readText(path), {})) return path;
    }
    return QString();
}

QString CDesktopFileTypeRegistrar::execArgument(const QString& path)
{
    // Inside the quotes the characters " ` $ \ are escaped with a backslash, a percent sign
    // is doubled (it starts a field code); then the value's own escaping doubles every
    // backslash once more.
    QString quoted;
    // Example: /opt/50%/a$b becomes /opt/50%%/a\$b after the loop and the replacement, and
    // "/opt/50%%/a\\$b" once entryValue doubles the backslash.
    for (const QChar c : path)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted.replace('%', "%%");
    return '"' + entryValue(quoted) + '"';
}

QString CDesktopFileTypeRegistrar::desktopEntryText(const QString& entryTemplate, const QString& executable,
                                                    const QString& icon)
{
    QStringList lines = entryTemplate.split('\n');
    // Trailing blank lines go, so the mark follows the last real line and the text ends in exactly
    // one line break.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
    {
        // Lines with these keys are rewritten in every group of the template, not only the first
        // one.
        if (line.startsWith(QLatin1String("Exec=")))
        {
            // The arguments after the program (the field code) stay.
            const qsizetype blank = line.indexOf(' ');
            // Example: "Exec=app %f" with executable /x/y becomes Exec="/x/y" %f. An Exec line
            // without a blank keeps no arguments.
            line = "Exec=" + execArgument(executable) + (blank > 0 ? line.mid(blank) : QString());
        }
        else if (line.startsWith(QLatin1String("TryExec=")))
            line = "TryExec=" + entryValue(executable);
        else if (line.startsWith(QLatin1String("Icon=")) && !icon.isEmpty())
            line = "Icon=" + entryValue(icon);
    }
    // The mark lets later runs tell this copy from an installed or hand-made entry.
    lines << QLatin1String(WRITTEN_MARK);
    return lines.join('\n') + '\n';
}

QString CDesktopFileTypeRegistrar::defaultIn(const QString& mimeAppsText, const QString& mimeType)
{
    bool inDefaults = false;
    for (const QString& raw : mimeAppsText.split('\n'))
    {
        const QString line = raw.trimmed();
        if (line.startsWith('['))
        {
            // Each header switches the state, so only lines inside a [Default Applications] group
            // are searched, even when that group appears more than once.
            inDefaults = line == QLatin1String(DEFAULTS_GROUP);
            continue;
        }
        if (!inDefaults) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || line.left(eq).trimmed() != mimeType) continue;
        // The first non-empty id wins: "t= ;b.desktop;" gives b.desktop. A matching line without
        // any id ends the search with an empty result.
        for (const QString& id : line.mid(eq + 1).split(';', Qt::SkipEmptyParts))
            if (!id.trimmed().isEmpty()) return id.trimmed();
        return QString();
    }
    return QString();
}

namespace
{
// The index of the type's line in [Default Applications] (-1 when none) and of the group
// header (-1 when none).
std::pair<qsizetype, qsizetype> findDefault(const QStringList& lines, const QString& mimeType)
{
    qsizetype group = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
    {
        const QString line = lines[i].trimmed();
        if (line.startsWith('['))
        {
            // Unlike defaultIn, only the first [Default Applications] group is searched; the next
            // header ends the loop.
            if (group >= 0) break;
            if (line == QLatin1String(DEFAULTS_GROUP)) group = i;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (group >= 0 && eq >= 0 && line.left(eq).trimmed() == mimeType) return {i, group};
    }
    return {-1, group};
}

QStringList listLines(const QString& text)
{
    QStringList lines = text.split('\n');
    // Drops the empty piece after a final line break, so joining and appending one line break adds
    // no blank line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}
} // namespace

QString CDesktopFileTypeRegistrar::withDefault(const QString& mimeAppsText, const QString& mimeType,
                                               const QString& desktopId)
{
    QStringList lines = listLines(mimeAppsText);
    const QString entry = mimeType + "=" + desktopId + ";";
    const auto [at, group] = findDefault(lines, mimeType);
    // An existing line is replaced whole, which also drops any other ids it listed.
    if (at >= 0)
        lines[at] = entry;
    else if (group < 0)
    {
        // A blank line separates the new group from earlier content; an empty file starts with the
        // group header.
        if (!lines.isEmpty()) lines << QString();
        lines << QLatin1String(DEFAULTS_GROUP) << entry;
    }
    else
    {
        // At the end of the group, before the blank lines that separate it from the next.
        qsizetype end = group + 1;
        // Example: for the lines [Default Applications], a=x;, a blank line and [Added
        // Associations], end stops at the header (3), steps back over the blank line to 2, and the
        // entry goes right after a=x;.
        while (end < lines.size() && !lines[end].trimmed().startsWith('['))
            ++end;
        while (end > group + 1 && lines[end - 1].trimmed().isEmpty())
            --end;
        lines.insert(end, entry);
    }
    return lines.join('\n') + '\n';
}

QString CDesktopFileTypeRegistrar::withoutDefault(const QString& mimeAppsText, const QString& mimeType)
{
    QStringList lines = listLines(mimeAppsText);
    const qsizetype at = findDefault(lines, mimeType).first;
    // The text is returned exactly as given, so updateDefaults sees no change and writes nothing.
    if (at < 0) return mimeAppsText;
    lines.removeAt(at);
    return lines.join('\n') + '\n';
}

QString CDesktopFileTypeRegistrar::currentDefault(const QString& mimeType) const
{
    // The order of precedence freedesktop desktops use: the user's configuration,
    // the system's configuration, then the data folders (with the older defaults.list).
    QStringList files{userMimeAppsPath()};
    for (const QString& dir : m_systemConfigDirs)
        files << dir + "/mimeapps.list";
    // For each data folder, the newer mimeapps.list is read before defaults.list.
    for (const QString& dir : QStringList{m_dataHome} + m_systemDataDirs)
        files << dir + "/applications/mimeapps.list" << dir + "/applications/defaults.list";
    for (const QString& file : files)
    {
        const QString id = defaultIn(readText(file), mimeType);
        // The first file naming an id decides, even when later files name another.
        if (!id.isEmpty()) return id;
    }
    return QString();
}

bool CDesktopFileTypeRegistrar::writeIfChanged(const QString& path, const QString& text, bool* changed)
{
    const QFileInfo info(path);
    // An equal file is left alone and changed is not set, so no cache is rebuilt for it.
    if (info.exists() && readText(path) == text) return true;
    const bool made = QDir().mkpath(info.absolutePath());
    const SafeFile::SOutcome outcome = made ? SafeFile::write(path, text.toUtf8()) : SafeFile::SOutcome{};
    if (!outcome.ok())
    {
        report("could not write " + path + ": " + outcome.reason);
        return false;
    }
    // changed is only ever set, never cleared, so one flag can collect the result of several
    // writes.
    if (changed) *changed = true;
    return true;
}

bool CDesktopFileTypeRegistrar::removeIf(const QString& path,
                                         bool (*isOurs)(const QString& text, const SDesktopRegistration&),
                                         const SDesktopRegistration& r)
{
    const QFileInfo info(path);
    // Symlinks and files failing the test stay. True means the file was ours, even if removing it
    // failed, so the cache is still refreshed.
    if (!info.isFile() || info.isSymLink() || !isOurs(readText(path), r)) return false;
    if (!QFile::remove(path)) report("could not remove " + path);
    return true;
}

bool CDesktopFileTypeRegistrar::updateDefaults(const SDesktopRegistration& r)
{
    const QString before = readText(userMimeAppsPath());
    QString text = before;
    // Ids of earlier versions count as this program's, so defaults they hold can be replaced or
    // dropped.
    const QStringList ours = QStringList{r.desktopId} + r.staleIds;
    for (const QString& type : r.ownTypes)
    {
        const bool opens = r.defaultTypes.contains(type);
        const QString userDefault = defaultIn(text, type);
        if (!opens)
        {
            // A default this program set before it could open the type goes.
            if (ours.contains(userDefault)) text = withoutDefault(text, type);
            continue;
        }
        const QString current = currentDefault(type);
        // Skipped when the user's default already names this id, or when another program holds the
        // effective default found anywhere along the precedence. A default held by an old id is
        // replaced.
        if (userDefault == r.desktopId || (!current.isEmpty() && !ours.contains(current))) continue;
        text = withDefault(text, type, r.desktopId);
    }
    // The file is written only when some type's line changed; with no own types the loop never
    // runs.
    return text == before || writeIfChanged(userMimeAppsPath(), text, nullptr);
}

bool CDesktopFileTypeRegistrar::registerProgram(const SDesktopRegistration& r)
{
    bool entriesChanged = false;
    bool mimeChanged = false;
    // Stale files go first, in both branches below.
    for (const QString& id : r.staleIds)
        entriesChanged |= removeIf(m_dataHome + "/applications/" + id, isEarlierEntry, r);
    for (const QString& name : r.stalePackages)
        mimeChanged |= removeIf(m_dataHome + "/mime/packages/" + name, isEarlierPackage, r);

    bool ok = true;
    if (!installedEntry(r.desktopId).isEmpty())
    {
        // The installed entry serves; an entry of an uninstalled run would hide it.
        entriesChanged |= removeIf(userEntryPath(r), isWrittenEntry, r);
        mimeChanged |= removeIf(userMimePackagePath(r), isWrittenPackage, r);
    }
    else
    {
        // && skips the entry when the package write fails, so no entry is written without its
        // package.
        ok = writeIfChanged(userMimePackagePath(r), r.mimePackage, &mimeChanged) &&
             writeIfChanged(userEntryPath(r), desktopEntryText(r.entryTemplate, r.executable, r.icon),
                            &entriesChanged);
    }
    if (mimeChanged) refreshCache("update-mime-database", m_dataHome + "/mime");
    if (entriesChanged) refreshCache("update-desktop-database", m_dataHome + "/applications");
    // Defaults are updated even after a failed write; the result is false if either step failed.
    return updateDefaults(r) && ok;
}

QIcon applicationIcon()
{
    initAppResources();
    QIcon icon;
    // Separate pictures per size let QIcon pick the closest one instead of scaling a single image.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/desktop/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

void identifyApplication()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DESKTOP_APP_ID));
    QCoreApplication::setApplicationVersion(Nivorel::versionText());
    QGuiApplication::setWindowIcon(applicationIcon());
}

void registerProjectFileType()
{
    initAppResources();
    const QString id = QString::fromLatin1(DESKTOP_APP_ID);
    SDesktopRegistration r;
    r.desktopId = id + ".desktop";
    r.entryTemplate = readText(":/desktop/" + r.desktopId);
    r.mimePackageName = id + ".xml";
    r.mimePackage = readText(":/desktop/" + r.mimePackageName);
    r.executable = QCoreApplication::applicationFilePath();
    const QString icon = AppPaths::dataFolder() + "/images/" + id + ".svg";
    if (QFileInfo(icon).isFile()) r.icon = icon;
    // Which program opens a type by default is the user's and the desktop's choice: the
    // program asks for no default and leaves the user's mimeapps.list alone.
    r.ownTypes.clear();
    r.defaultTypes.clear();
    // These ids and package names are removed only when their text passes isEarlierEntry or
    // isEarlierPackage.
    r.staleIds = {QStringLiteral("nivorel.desktop")};
    r.stalePackages = {QStringLiteral("application-x-nivorel-project.xml")};
    // When either resource is missing nothing is written or removed, not even the stale files.
    if (r.entryTemplate.isEmpty() || r.mimePackage.isEmpty())
    {
        report("the desktop entry is missing from the program's resources");
        return;
    }

    QStringList systemDataDirs = splitDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // An installed program finds its own entry beside its files, wherever it was installed.
    if (AppPaths::dataFolder() != QDir::cleanPath(AppPaths::programFolder()))
        systemDataDirs.prepend(QDir::cleanPath(AppPaths::dataFolder() + "/.."));
    // XDG_CONFIG_DIRS falls back to /etc/xdg when unset or empty.
    CDesktopFileTypeRegistrar registrar(AppPaths::dataHome(), AppPaths::configHome(), systemDataDirs,
                                        splitDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")));
    registrar.registerProgram(r);
}
