// The decoding helper's answer: whatever a decoder gone wrong might write to the pipe,
// read as the program reads it. The first byte sets the size of the pieces it arrives in.

#include "FuzzSupport.h"

#include "HostileImages.h"

#include "model/ImageDecoding.h"

std::vector<QByteArray> FuzzGeneratedInputs()
{
    const QByteArray decoded = HostileImages::HelperAnswer();
    const QByteArray refused = HostileImages::HelperAnswer(true);
    return {QByteArray(1, '\x07') + decoded, QByteArray(1, '\x40') + decoded,
            QByteArray(1, '\x01') + refused};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::EnsureApplication();
    if (size < 1) return 0;
    ImageDecoding::SetMemoryBudget(64ull * 1024 * 1024);
    SImageLoadResult result =
        ImageDecoding::ReadHelperAnswer(FuzzSupport::Bytes(data + 1, size - 1), data[0] + 1);
    if (result.status == EImageLoadStatus::Loaded && result.bitmap == nullptr) __builtin_trap();
    result.release();
    return 0;
}
