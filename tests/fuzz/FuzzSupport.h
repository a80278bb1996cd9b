#pragma once
// What the fuzz harnesses share: an application object, a private folder and the input
// written to a file there, since the program reads these inputs from disk.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace FuzzSupport
{
// Creates the application object once (offscreen); the program's readers expect one.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "nivorel_fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication* application = new QGuiApplication(argc, argv);
        (void)application;
    }
}

// A folder of this process, emptied of nothing: each input overwrites its own files.
inline QString Folder()
{
    static QTemporaryDir* dir = new QTemporaryDir();
    return dir->path() + "/";
}

inline QString WriteInput(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = Folder() + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    return path;
}

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}
} // namespace FuzzSupport

// Inputs a harness makes itself (rebuilt crash cases); the regression driver runs them
// beside the corpus files and can write them out as seeds. Harnesses without any leave
// it to the default, which gives none.
std::vector<QByteArray> FuzzGeneratedInputs();
