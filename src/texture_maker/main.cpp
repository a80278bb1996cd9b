// Writes the program's own textures into a folder (the build's "textures" folder beside the
// program), one packed texture file per generated texture under the raw file name its family
// gives it (e.g. "gr_grain01.dat", "2d_structure.dat"): its pixels as its slot keeps them,
// deflated (engine/MP_TextureFile.h). Each file is written under a temporary name and
// renamed, so an interrupted build never leaves a short file behind.
// Usage: nivorel_make_textures <output folder>
#include "engine/MP_GeneratedTextures.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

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
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        const std::vector<unsigned char> bytes = MP_generatedTextureFileBytes(i);
        if (bytes.empty())
        {
            std::fprintf(stderr, "cannot pack %s\n", MP_generatedTexture(i).fileName);
            return 1;
        }
        const std::filesystem::path target = folder / MP_generatedTexture(i).fileName;
        std::filesystem::path temporary = target;
        temporary += ".part";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out)
            {
                std::fprintf(stderr, "cannot write %s\n", temporary.c_str());
                std::filesystem::remove(temporary, error);
                return 1;
            }
        }
        std::filesystem::rename(temporary, target, error);
        if (error)
        {
            std::fprintf(stderr, "cannot rename %s: %s\n", temporary.c_str(), error.message().c_str());
            return 1;
        }
    }
    return 0;
}
