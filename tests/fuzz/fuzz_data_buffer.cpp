// Data buffer files: the part files of one buffer ("buffer.dat", "buffer.dat1", ...),
// read back through the project layer's loader into a plane of the size the input
// states; a plane of 16-bit RGB is then unpacked as a project's image is.
//
// Input: four bytes, then the parts, each after a line "@@file <name>@@"
// (FuzzSupport::SplitFiles).
//   byte 0  bit 0: packed (compressed) parts; bit 1: unpack with mode 8, else mode 3
//   byte 1  width - 1, byte 2  height - 1
//   byte 3  bytes per pixel: 2, 6, 8 or 12 by its value modulo 4

#include "FuzzSupport.h"

#include "project/DataBufferFiles.h"

#include "model/engine/MP_BufferPacking.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <vector>

namespace
{
constexpr int kBytesPerPixel[] = {2, 6, 8, 12};

QString Folder()
{
    return FuzzSupport::Folder() + "buffers";
}

QByteArray Header(bool packed, bool mode8, int width, int height, int bytesPerPixelIndex)
{
    QByteArray header(4, '\0');
    header[0] = char((packed ? 1 : 0) | (mode8 ? 2 : 0));
    header[1] = char(width - 1);
    header[2] = char(height - 1);
    header[3] = char(bytesPerPixelIndex);
    return header;
}

// A buffer written by the program's own writer, in as many parts as it writes with
// threads threads.
QByteArray SavedBuffer(bool packed, bool mode8, int width, int height, int bytesPerPixelIndex, int threads)
{
    FuzzSupport::PrepareEngine();
    MP_UI_SetUndoPacking(packed ? 1 : 0);
    const int savedThreads = MP_thread_count;
    MP_thread_count = threads;
    const int bytesPerPixel = kBytesPerPixel[bytesPerPixelIndex];
    std::vector<unsigned short> plane(std::size_t(width) * height * bytesPerPixel / 2);
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = static_cast<unsigned short>((i * 2654435761u) >> 7);
    if (bytesPerPixel == 6 && packed) MP_PackRGB48Buffer(plane.data(), width, height, mode8 ? 8 : 3);
    const QString folder = FuzzSupport::Folder() + "seed";
    FuzzSupport::WriteFolder(folder, {});
    const QString name = folder + "/buffer.dat";
    unsigned short* buffer = plane.data();
    const int saved = MT_SaveDataBuffer(1, &name, &buffer, &width, &height, &bytesPerPixel);
    MP_thread_count = savedThreads;
    if (saved != 0) return QByteArray();
    std::vector<FuzzSupport::SFile> files{
        {QString(), Header(packed, mode8, width, height, bytesPerPixelIndex)}};
    for (const FuzzSupport::SFile& file : FuzzSupport::ReadFolder(folder))
        files.push_back(file);
    return FuzzSupport::JoinFiles(files);
}
} // namespace

std::vector<QByteArray> FuzzGeneratedInputs()
{
    return {SavedBuffer(true, true, 40, 30, 1, 3),   SavedBuffer(true, false, 17, 9, 1, 1),
            SavedBuffer(false, false, 40, 30, 1, 2), SavedBuffer(true, false, 64, 16, 0, 2),
            SavedBuffer(false, false, 5, 7, 3, 1),   SavedBuffer(true, false, 8, 8, 2, 4)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::PrepareEngine();
    if (size < 4) return 0;
    int width = data[1] + 1;
    int height = data[2] + 1;
    int bytesPerPixel = kBytesPerPixel[data[3] % 4];
    const std::vector<FuzzSupport::SFile> files =
        FuzzSupport::SplitFiles(FuzzSupport::Bytes(data + 4, size - 4));
    FuzzSupport::WriteFolder(Folder(), files);
    MP_UI_SetUndoPacking(data[0] & 1);

    std::vector<unsigned short> plane(std::size_t(width) * height * bytesPerPixel / 2);
    const QString name = Folder() + "/buffer.dat";
    unsigned short* buffer = plane.data();
    if (MT_LoadDataBuffer(1, &name, &buffer, &width, &height, &bytesPerPixel) == 0 && bytesPerPixel == 6 &&
        (data[0] & 1) != 0)
        MP_UnpackRGB48Buffer(plane.data(), width, height, (data[0] & 2) != 0 ? 8 : 3);
    return 0;
}
