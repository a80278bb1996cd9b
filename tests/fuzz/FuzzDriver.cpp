// Runs a fuzz harness over files without the fuzzing engine, so that the ordinary build
// keeps every corpus case as a regression test:
//
//   <harness> <file or folder>...     feeds each file (folders: every file inside)
//   <harness> --write-generated <dir> writes the harness's generated inputs as files
//
// The generated inputs always run as well.

#include "FuzzSupport.h"

#include <QDirIterator>

#include <cstdio>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{
int Feed(const QByteArray& bytes)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  std::size_t(bytes.size()));
}
} // namespace

int main(int argc, char** argv)
{
    FuzzSupport::EnsureApplication();
    if (argc == 3 && std::strcmp(argv[1], "--write-generated") == 0)
    {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        int n = 0;
        for (const QByteArray& input : FuzzGeneratedInputs())
        {
            QFile file(QDir(QString::fromLocal8Bit(argv[2])).filePath(QString("generated-%1").arg(n++)));
            if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size()) return 1;
        }
        return 0;
    }
    int inputs = 0;
    for (const QByteArray& input : FuzzGeneratedInputs())
    {
        Feed(input);
        ++inputs;
    }
    for (int i = 1; i < argc; ++i)
    {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QStringList files;
        if (QFileInfo(argument).isDir())
        {
            QDirIterator it(argument, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
            files.sort();
        }
        else
            files.append(argument);
        for (const QString& path : files)
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
            {
                std::fprintf(stderr, "cannot read %s\n", path.toLocal8Bit().constData());
                return 1;
            }
            Feed(file.readAll());
            ++inputs;
        }
    }
    std::printf("%d inputs ran\n", inputs);
    FuzzSupport::EndApplication();
    return inputs > 0 ? 0 : 1;
}
