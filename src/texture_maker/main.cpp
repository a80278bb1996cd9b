// Writes the program's own textures into a folder (the build's "textures" folder beside the
// program), one packed texture file per generated texture under the raw file name its family
// gives it (e.g. "gr_grain01.dat", "2d_structure.dat"): its pixels as its slot keeps them,
// deflated (engine/MP_TextureFile.h). Each file is written under a temporary name and
// renamed, so an interrupted build never leaves a short file behind.
// Usage: nivorel_make_textures <output folder>
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_RunTasks.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace
{
// Packs texture index and writes it under its file name in folder, through a temporary name.
// Empty when written, else what went wrong.
std::string writeTexture(const std::filesystem::path& folder, int index)
{
    const std::vector<unsigned char> bytes = MP_generatedTextureFileBytes(index);
    if (bytes.empty()) return std::string("cannot pack ") + MP_generatedTexture(index).fileName;
    const std::filesystem::path target = folder / MP_generatedTexture(index).fileName;
    std::filesystem::path temporary = target;
    temporary += ".part";
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
        {
            std::filesystem::remove(temporary, error);
            return "cannot write " + temporary.string();
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) return "cannot rename " + temporary.string() + ": " + error.message();
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    // Halving runs on the engine's band tasks, which need the application's thread pool.
    QCoreApplication application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: nivorel_make_textures <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // Every texture a job of its own, drawn side by side; the first failure in table order is
    // the one reported.
    const int count = MP_generatedTextureCount();
    std::vector<std::string> failures(static_cast<std::size_t>(count));
    MP_MT_RunSideBySide(
        count, 0,
        [&](std::int64_t i) { failures[std::size_t(i)] = writeTexture(folder, static_cast<int>(i)); }, true);
    for (const std::string& failure : failures)
        if (!failure.empty())
        {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
    return 0;
}
