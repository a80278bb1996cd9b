// Image import: the file content goes through the program's loading road (format check,
// header against the memory budget, in-process codec or the decoding helper) and a
// decoded picture through the conversion to the engine's 16-bit planes.
//
// The first byte picks the file name's extension, since the road falls back on it when
// the content names no format.

#include "FuzzSupport.h"
#include "HostileImages.h"

#include "model/BitmapConversion.h"
#include "model/ImageDecoding.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QStringList>

#include <vector>

namespace
{
const char* const kExtensions[] = {"jpg", "png", "tif", "tga", "psd", "pcx", "bmp",  "jxr", "hdr",
                                   "pfm", "exr", "ppm", "sgi", "jp2", "gif", "wbmp", "xpm", "bin"};
}

std::vector<QByteArray> FuzzGeneratedInputs()
{
    std::vector<QByteArray> inputs;
    for (const HostileImages::SCase& hostile : HostileImages::Cases())
    {
        const QString extension = hostile.fileName.section('.', -1);
        char index = char(std::size(kExtensions) - 1);
        for (std::size_t i = 0; i < std::size(kExtensions); ++i)
            if (extension == QLatin1String(kExtensions[i])) index = char(i);
        inputs.push_back(QByteArray(1, index) + hostile.bytes);
    }
    return inputs;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::PrepareEngine();
    if (size < 1) return 0;
    ImageDecoding::SetMemoryBudget(256ull * 1024 * 1024);
    ImageDecoding::SetTimeLimitMs(5000);
    const char* extension = kExtensions[data[0] % std::size(kExtensions)];
    const QString path =
        FuzzSupport::WriteInput(QStringLiteral("input.") + extension, FuzzSupport::Bytes(data + 1, size - 1));
    SImageLoadResult result = ImageDecoding::Load(path, false);
    if (result.bitmap != nullptr)
    {
        const std::size_t pixels =
            std::size_t(FreeImage_GetWidth(result.bitmap)) * FreeImage_GetHeight(result.bitmap);
        std::vector<unsigned short> plane(pixels * 3);
        ConvertBitmapToRGB48(result.bitmap, plane.data(), false);
    }
    result.release();
    return 0;
}
