#include "gui/DesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace GUI
{
namespace
{
QMutex s_mutex;
QSet<QString> s_allowedFiles;
DesktopOpener s_opener;

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Remembers the canonical path when it names an existing file (or folder).
bool allowCanonical(const QString& path, bool folder)
{
    const QString found = canonical(path);
    const QFileInfo info(found);
    if (found.isEmpty() || !(folder ? info.isDir() : info.isFile())) return false;
    QMutexLocker lock(&s_mutex);
    s_allowedFiles.insert(found);
    return true;
}
} // namespace

bool AllowLocalFile(const QString& path)
{
    return allowCanonical(path, false);
}

bool AllowLocalFolder(const QString& path)
{
    return allowCanonical(path, true);
}

bool IsOpenableExternally(const QUrl& url)
{
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !url.host().isEmpty();
    if (!url.isLocalFile()) return false;
    // Symbolic links and ".." resolve to the file itself; a file replaced by a link to
    // somewhere else no longer matches what was allowed.
    const QString file = canonical(url.toLocalFile());
    if (file.isEmpty()) return false;
    QMutexLocker lock(&s_mutex);
    return s_allowedFiles.contains(file);
}

bool OpenExternal(const QUrl& url)
{
    if (!IsOpenableExternally(url)) return false;
    DesktopOpener opener;
    {
        QMutexLocker lock(&s_mutex);
        opener = s_opener;
    }
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void SetDesktopOpener(DesktopOpener opener)
{
    QMutexLocker lock(&s_mutex);
    s_opener = std::move(opener);
}

} // namespace GUI
