/*
 * Gives the harnesses a Qt application, an engine set up once, and a temporary folder in which
 * input bytes become real files. SplitFiles cuts one input into named parts that WriteFolder lays
 * out on disk; ReadFolder and JoinFiles go the other way, from a folder back to one input. The
 * application, engine state and folder are function statics shared by every call in the process,
 * so EndApplication belongs after the last input.
 */
#include "FuzzSupport.h"

namespace FuzzSupport
{
void EnsureApplication()
{
    // QGuiApplication keeps references to argc and argv, so both must outlive it.
    static int argc = 1;
    static char name[] = "nivorel_fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
    {
        // Qt picks its platform plugin while the application is constructed, so this must be set
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication* application = new QGuiApplication(argc, argv);
        (void)application;
    }
}

void EndApplication()
{
    delete QCoreApplication::instance();
}

void PrepareEngine()
{
    static const bool prepared = []
    {
        EnsureApplication();
        MP_SetStartValues();
        MP_InitLookupTables();
        return true;
    }();
    (void)prepared;
}

QString Folder()
{
    static QTemporaryDir* dir = new QTemporaryDir();
    return dir->path() + "/";
}

QString WriteInput(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = Folder() + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    return path;
}

QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

std::vector<SFile> SplitFiles(const QByteArray& input)
{
    std::vector<SFile> files;
    qsizetype at = input.indexOf(kFileMarker);
    files.push_back({QString(), input.left(at < 0 ? input.size() : at)});
    while (at >= 0)
    {
        // sizeof counts the terminating zero, hence the - 1. In "ab\n@@file x@@\ncd" the marker is
        // at 2, the name at 10 and the bytes start at 14.
        const qsizetype nameStart = at + qsizetype(sizeof kFileMarker) - 1;
        const qsizetype nameEnd = input.indexOf("@@\n", nameStart);
        if (nameEnd < 0) break;
        const QByteArray name = input.mid(nameStart, nameEnd - nameStart);
        at = input.indexOf(kFileMarker, nameEnd + 3);
        const QByteArray bytes = input.mid(nameEnd + 3, (at < 0 ? input.size() : at) - (nameEnd + 3));
        bool plain = !name.isEmpty() && name.size() <= 64 && name.count('/') <= 1 && !name.startsWith('/') &&
                     !name.endsWith('/') && !name.startsWith('.');
        for (char c : name)
            plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' ||
                              c == '-' || c == '/');
        // With the check on the first character, this refuses "a/.." and hidden names, so
        // WriteFolder stays inside its folder.
        if (plain && !name.contains("/.")) files.push_back({QString::fromLatin1(name), bytes});
    }
    return files;
}

QByteArray JoinFiles(const std::vector<SFile>& files)
{
    QByteArray input;
    for (const SFile& file : files)
    {
        if (!file.name.isEmpty()) input += kFileMarker + file.name.toLatin1() + "@@\n";
        input += file.bytes;
    }
    return input;
}

std::vector<SFile> ReadFolder(const QString& folder)
{
    std::vector<SFile> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) files.push_back({name, file.readAll()});
    }
    // The recursion visits deeper levels, but their names already hold a '/' and are dropped:
    // "b/c" found under "a" is skipped.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const SFile& inner : ReadFolder(dir.filePath(sub)))
            if (!inner.name.contains('/')) files.push_back({sub + "/" + inner.name, inner.bytes});
    return files;
}

void WriteFolder(const QString& folder, const std::vector<SFile>& files)
{
    // Files left from the previous input would otherwise be read as part of this one.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const SFile& file : files)
    {
        if (file.name.isEmpty()) continue;
        const QString path = folder + "/" + file.name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(file.bytes);
    }
}
} // namespace FuzzSupport
