#include "ModelTestSupport.h"

#include "model/Exposure.h"

#include "engine/MP_State.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand because no sanitizer header is included; the signature has to match the one in
// the sanitizer runtime that the build links.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace
{
// Shared by the whole process, since the hooks are plain functions without an object to write to.
std::atomic<std::size_t> g_watchedLargestAllocation{0};

// Raises the stored maximum to size without a lock, as allocations come from several threads. A
// failed exchange reloads seen: with size 500 and seen 100, another thread storing 300 causes a
// retry, while one storing 800 ends the loop. The hook touches nothing but the atomic, so it does
// not allocate and call itself again.
void WatchAllocation(const volatile void*, size_t size)
{
    std::size_t seen = g_watchedLargestAllocation.load(std::memory_order_relaxed);
    while (size > seen && !g_watchedLargestAllocation.compare_exchange_weak(seen, size))
    {
    }
}
void WatchFree(const volatile void*) {}
} // namespace

SAllocationWatch::SAllocationWatch()
{
#if defined(__SANITIZE_ADDRESS__)
    // The static makes the installation happen once per process; later watches reuse the same
    // hooks, which are not taken out again.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(WatchAllocation, WatchFree) != 0;
    (void)installed;
#else
    (void)&WatchAllocation;
    (void)&WatchFree;
#endif
    // Starts this watch from zero. A second watch made while the first lives also resets the first
    // one's result.
    g_watchedLargestAllocation = 0;
}

std::size_t SAllocationWatch::largest() const
{
    return g_watchedLargestAllocation.load();
}

BitmapPtr MakeRgb24(int width, int height, const std::function<unsigned(int x, int y)>& colour)
{
    BitmapPtr bitmap(FreeImage_Allocate(width, height, 24));
    for (int y = 0; y < height; ++y)
    {
        // FreeImage stores the bottom row first, so row 0 of the caller is scan line height - 1.
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
        for (int x = 0; x < width; ++x)
        {
            const unsigned c = colour(x, y);
            // BYTE() keeps the low eight bits after the shift: 0x123456 gives red 0x12, green 0x34
            // and blue 0x56. The FI_RGBA constants hide the platform's byte order within the
            // pixel.
            line[3 * x + FI_RGBA_RED] = BYTE(c >> 16);
            line[3 * x + FI_RGBA_GREEN] = BYTE(c >> 8);
            line[3 * x + FI_RGBA_BLUE] = BYTE(c);
        }
    }
    return bitmap;
}

BitmapPtr MakeTyped(FREE_IMAGE_TYPE type, int width, int height,
                    const std::function<double(int x, int y, int c)>& value)
{
    BitmapPtr bitmap(FreeImage_AllocateT(type, width, height));
    for (int y = 0; y < height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
        for (int x = 0; x < width; ++x)
        {
            // The scan line is bytes, so each type casts it to its own sample type before
            // indexing. Integer samples are cut, not rounded (12.9 becomes 12), and value must
            // stay within 0 to 65535 for them. Channel 0 is red in the colour types.
            switch (type)
            {
            case FIT_UINT16:
                reinterpret_cast<WORD*>(line)[x] = WORD(value(x, y, 0));
                break;
            case FIT_FLOAT:
                reinterpret_cast<float*>(line)[x] = float(value(x, y, 0));
                break;
            case FIT_RGB16:
                for (int c = 0; c < 3; ++c)
                    reinterpret_cast<WORD*>(line)[3 * x + c] = WORD(value(x, y, c));
                break;
            case FIT_RGBA16:
                for (int c = 0; c < 4; ++c)
                    reinterpret_cast<WORD*>(line)[4 * x + c] = WORD(value(x, y, c));
                break;
            case FIT_RGBF:
                for (int c = 0; c < 3; ++c)
                    reinterpret_cast<float*>(line)[3 * x + c] = float(value(x, y, c));
                break;
            case FIT_RGBAF:
                for (int c = 0; c < 4; ++c)
                    reinterpret_cast<float*>(line)[4 * x + c] = float(value(x, y, c));
                break;
            default:
                // Reports a failure without stopping the test, and returns at the first pixel with
                // no sample written.
                ADD_FAILURE() << "unsupported fixture type";
                return bitmap;
            }
        }
    }
    return bitmap;
}

// Replaces an existing file, since WriteOnly truncates it. A failed open marks the test as failed
// but returns from this helper alone; the caller carries on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Encodes the bitmap in memory, then splices a hand-made EXIF segment in, so the orientation is
// the one thing the block says.
void WriteJpegWithOrientation(const QString& path, FIBITMAP* bitmap, int orientation)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, JPEG_QUALITYSUPERB));
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    // The memory stream owns data, so the bytes are copied before the stream is closed.
    QByteArray jpeg(reinterpret_cast<const char*>(data), int(size));
    FreeImage_CloseMemory(memory);

    // APP1 "Exif": a little-endian TIFF header and one IFD with the Orientation tag.
    const unsigned char tiff[] = {
        'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, (unsigned char)orientation,
        0,   0,   0,  0, 0, 0, 0};
    // The explicit length 10 is needed because the literal contains zero bytes. The two zeros
    // after the marker are the length field, filled in below.
    QByteArray app1("\xFF\xE1\0\0Exif\0\0", 10);
    app1.append(reinterpret_cast<const char*>(tiff), sizeof(tiff));
    // A segment's length counts itself but not the two marker bytes. Here 10 + 26 bytes make 36,
    // so 34 is stored, high byte first as 0x00 0x22.
    const int length = int(app1.size()) - 2;
    app1[2] = char(length >> 8);
    app1[3] = char(length & 0xFF);
    // Offset 2 is just behind the start-of-image marker, which has to stay first in a JPEG.
    jpeg.insert(2, app1);
    WriteBytes(path, jpeg);
}

CProgressCapture::CProgressCapture()
{
    // The sink goes in before the operation is created and the stages are registered, so it is in
    // place for both.
    progressInstallSink(this);
    m_pOperation = std::make_unique<CProgressOperation>(1, 0, this);
    for (int stage = 0; stage <= 3; ++stage)
        progressRegisterStage(stage, 0);
}

CProgressCapture::~CProgressCapture()
{
    // Ends the operation while the sink is still installed. Left to the member's own destruction,
    // it would end after the sink had been taken out.
    m_pOperation.reset();
    progressInstallSink(nullptr);
}

void CProgressCapture::progressMessage(const SMessage& message, float)
{
    // Reports can come from worker threads while the test reads the list, so both sides take the
    // mutex. Messages without text are dropped.
    std::lock_guard lock(m_mutex);
    if (!message.text.isEmpty()) m_messages.push_back(message);
}

std::vector<SMessage> CProgressCapture::Messages()
{
    // Runs before the lock is taken: a queued report delivered here may enter progressMessage on
    // this same thread, and std::mutex cannot be locked twice by one thread.
    QCoreApplication::processEvents();
    std::lock_guard lock(m_mutex);
    return m_messages;
}

bool CProgressCapture::Has(const QString& text, int type)
{
    for (const SMessage& m : Messages())
        if (m.text == text && m.type == type) return true;
    return false;
}

// Needs at least one character between the brackets, which the size test ensures: for text
// "Failed", "Failed ()" is 3 longer and refused, "Failed (x)" is 4 longer and accepted. An empty
// reasonStart accepts any such reason.
bool CProgressCapture::HasWithReason(const QString& text, int type, const QString& reasonStart)
{
    for (const SMessage& m : Messages())
        if (m.type == type && m.text.startsWith(text + " (" + reasonStart) && m.text.endsWith(")") &&
            m.text.size() > text.size() + 3)
            return true;
    return false;
}

// Counts exact matches of the text whatever their type.
int CProgressCapture::Count(const QString& text)
{
    int n = 0;
    for (const SMessage& m : Messages())
        n += m.text == text ? 1 : 0;
    return n;
}

void SetTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id, FREE_IMAGE_MDTYPE type,
            DWORD count, const void* value, DWORD length, const char* description)
{
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagID(tag, id);
    // Type, count and length come before the value, because FreeImage uses them to copy it.
    FreeImage_SetTagType(tag, type);
    FreeImage_SetTagCount(tag, count);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagValue(tag, value);
    if (description != nullptr) FreeImage_SetTagDescription(tag, description);
    // FreeImage stores its own copy under the key, so the tag made here is still ours to delete.
    FreeImage_SetMetadata(model, bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

void SetAsciiTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id, const char* text)
{
    // An ASCII tag counts its terminating zero: "abc" has length 4.
    const DWORD length = DWORD(std::strlen(text) + 1);
    SetTag(bitmap, model, key, id, FIDT_ASCII, length, text, length);
}

// The list holds pairs, so its size must be even. {1, 125} gives count 1 and 8 bytes; {1, 125, 28,
// 10} gives count 2 and 16 bytes.
void SetRationalTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id,
                    std::initializer_list<DWORD> numbersAndDenominators, const char* description)
{
    std::vector<DWORD> values(numbersAndDenominators);
    SetTag(bitmap, model, key, id, FIDT_RATIONAL, DWORD(values.size() / 2), values.data(),
           DWORD(values.size() * sizeof(DWORD)), description);
}

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"

std::vector<CKernelSpy::SCall> CKernelSpy::s_calls;
CKernelSpy::Action CKernelSpy::s_action = nullptr;

namespace
{
template <size_t I> struct SSpyDriver
{
    static const char* s_name;
    static int Run(int w, int h, const uint16_t* source, uint16_t* destination, int, int, MP_Params* params)
    {
        // The parameter rows are copied, so later changes to params do not show. The two image
        // pointers are kept as they are and are valid only as long as the caller's buffers.
        CKernelSpy::SCall call{s_name, w, h, source, destination, {}, params->panoramamode};
        for (int r = 0; r < CKernelSpy::SCall::kRecordedRows; ++r)
            for (int c = 0; c < CKernelSpy::SCall::kRecordedColumns; ++c)
                call.p[r][c] = params->p[r][c];
        CKernelSpy::s_calls.push_back(call);
        // Runs after recording and gets the local copy, so the reference holds even if the action
        // leads to another recorded call and the list grows.
        if (CKernelSpy::s_action != nullptr) CKernelSpy::s_action(call, source, destination);
        return MP_SUCCESS;
    }
};
template <size_t I> const char* SSpyDriver<I>::s_name = nullptr;

// Turns a runtime index into one of the template instances: the pack builds an array of all Run
// functions and, on the way, sets the name of the chosen slot alone. The index must be below the
// sequence's length, which the constructor sets to 8.
template <size_t... I> MP_KernelDriver SpyDriver(size_t index, const char* name, std::index_sequence<I...>)
{
    MP_KernelDriver drivers[] = {
        (SSpyDriver<I>::s_name = (I == index ? name : SSpyDriver<I>::s_name), &SSpyDriver<I>::Run)...};
    return drivers[index];
}
} // namespace

// The names are kept as pointers and must outlive the spy, as string literals do. Slots and the
// call list are shared, so a second live spy would rename the first one's slots and clear its
// calls.
CKernelSpy::CKernelSpy(std::initializer_list<const char*> names, Action action) : m_names(names)
{
    s_calls.clear();
    s_action = action;
    size_t i = 0;
    // All previous drivers are read before any spy is registered; in a single loop, a name given
    // twice would save the spy itself as the driver to restore.
    for (const char* name : m_names)
        m_previous.push_back(MP_kernelDrivers().driver(name));
    for (const char* name : m_names)
        EXPECT_EQ(MP_kernelDrivers().add(name, SpyDriver(i++, name, std::make_index_sequence<8>())),
                  MP_SUCCESS)
            << name;
}

CKernelSpy::~CKernelSpy()
{
    for (size_t i = 0; i < m_names.size(); ++i)
        EXPECT_EQ(MP_kernelDrivers().add(m_names[i], m_previous[i]), MP_SUCCESS); // a real driver comes back
    s_calls.clear();
    s_action = nullptr;
}

// Returns copies in call order, which stay usable after the spy has cleared its list.
std::vector<CKernelSpy::SCall> CKernelSpy::Calls(const std::string& name) const
{
    std::vector<SCall> result;
    for (const SCall& call : s_calls)
        if (call.name == name) result.push_back(call);
    return result;
}

std::unique_ptr<CExposure> MakeExposure(int width, int height, int previewWidth, int previewHeight)
{
    auto exposure = std::make_unique<CExposure>();
    exposure->m_iWidth = width;
    exposure->m_iHeight = height;
    exposure->m_iPreviewWidth = previewWidth;
    exposure->m_iPreviewHeight = previewHeight;
    // AllocateBuffers takes no sizes, so they are set on the object first. A failure is reported,
    // but the object is still returned.
    EXPECT_TRUE(exposure->AllocateBuffers());
    return exposure;
}

namespace
{
// The hook is a plain function, so its limit lives here. A request of exactly the limit still
// succeeds.
size_t s_allocationLimit = 0;
void* LimitedAllocation(size_t bytes)
{
    return bytes > s_allocationLimit ? nullptr : std::malloc(bytes);
}
} // namespace

CFailLargeAllocations::CFailLargeAllocations(size_t limit)
{
    // Set before the hook is installed, so the first hooked allocation already sees the new limit.
    s_allocationLimit = limit;
    MP_SetAllocHook(LimitedAllocation);
}

CFailLargeAllocations::~CFailLargeAllocations()
{
    // Clears the hook instead of bringing back an earlier one, so an inner object would also end
    // the effect of an outer one.
    MP_SetAllocHook(nullptr);
}
