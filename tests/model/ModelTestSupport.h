#pragma once
// Fixtures for the model tests: small bitmaps and image files made on the spot.

#include "model/ModelHost.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Progress.h"

#include <FreeImage.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct BitmapDeleter
{
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// An 8-bit RGB bitmap; colour(x, y) gives 0xRRGGBB with y counted from the top row.
BitmapPtr MakeRgb24(int width, int height, const std::function<unsigned(int x, int y)>& colour);
// A bitmap of the given type whose samples come from value(x, y, channel), y from the top.
BitmapPtr MakeTyped(FREE_IMAGE_TYPE type, int width, int height,
                    const std::function<double(int x, int y, int c)>& value);

// Writes a JPEG whose EXIF block carries only the given orientation value.
void WriteJpegWithOrientation(const QString& path, FIBITMAP* bitmap, int orientation);
// Writes raw bytes.
void WriteBytes(const QString& path, const QByteArray& bytes);

// FNV-1a of 16-bit samples' bytes, low byte first: the checksum stored bytes are pinned by.
inline std::uint64_t SamplesHash(const std::vector<std::uint16_t>& samples)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const std::uint16_t s : samples)
    {
        h = (h ^ (s & 0xFF)) * 1099511628211ull;
        h = (h ^ (s >> 8)) * 1099511628211ull;
    }
    return h;
}

// Watches the largest single allocation this process makes from its making on
// (sanitizer builds only; elsewhere largest() stays 0).
struct SAllocationWatch
{
    SAllocationWatch();
    std::size_t largest() const;
};

// Records the progress messages of one operation; stages 0 to 3 are registered so that
// every message of the model reaches it.
class CProgressCapture : public IProgressSink
{
public:
    CProgressCapture();
    ~CProgressCapture() override;

    void progressBegin(int) override {}
    void progressMessage(const SMessage& message, float overall) override;
    void progressTitle(const QString&) override {}
    void progressFinish(bool) override {}
    void progressEnd() override {}

    // Lets queued reports of worker threads arrive first.
    std::vector<SMessage> Messages();
    bool Has(const QString& text, int type);
    // A message "text (reason)" with a reason in the brackets, starting with reasonStart.
    bool HasWithReason(const QString& text, int type, const QString& reasonStart = QString());
    int Count(const QString& text);

private:
    std::mutex m_mutex;
    std::vector<SMessage> m_messages;
    std::unique_ptr<CProgressOperation> m_pOperation;
};

// A host whose RAW options the test sets and whose post-processing dock records what it
// is shown.
class CTestHost : public IModelHost, public IDenoiseSourceDisplay
{
public:
    CTestHost() { SetModelHost(this); }
    ~CTestHost() override { SetModelHost(nullptr); }

    SRawImportSettings rawImportSettings() const override { return settings; }
    IDenoiseSourceDisplay* denoiseSourceDisplay() override { return withDock ? this : nullptr; }
    void countStatistic(const QString& name, int value) override { statistics.push_back({name, value}); }

    void setSourceNoiseValue(float noise) override { sourceNoise = noise; }
    void setSourceNoiseText(const QString& text) override { sourceText = text; }
    void setResultNoiseText(const QString& text) override { resultText = text; }
    void setColorNoiseText(const QString& text) override { colorText = text; }
    void showNoiseIsoIcon(bool source, float noise) override { isoIcons.push_back({source, noise}); }
    void setShotIsoText(int iso) override { shotIso = iso; }

    SRawImportSettings settings;
    bool withDock = true;
    std::vector<std::pair<QString, int>> statistics;
    float sourceNoise = -1.0f;
    QString sourceText, resultText, colorText = "unset";
    std::vector<std::pair<bool, float>> isoIcons;
    int shotIso = -2;
};

// Stores a tag under the model; description may be null.
void SetTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id, FREE_IMAGE_MDTYPE type,
            DWORD count, const void* value, DWORD length, const char* description = nullptr);
void SetAsciiTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id, const char* text);
void SetRationalTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id,
                    std::initializer_list<DWORD> numbersAndDenominators, const char* description = nullptr);

struct MP_Params;

// Registers recording drivers for kernels this build does not have yet, and removes
// them again. A recorded call keeps the first parameter rows and the panorama mode.
class CKernelSpy
{
public:
    struct SCall
    {
        std::string name;
        int width, height;
        const uint16_t* source;
        uint16_t* destination;
        // The block's first rows, row by row as the block holds them.
        static constexpr int kRecordedRows = 5;
        static constexpr int kRecordedColumns = 12;
        float p[kRecordedRows][kRecordedColumns];
        int panorama;
    };

    // action(call, source, destination) may write the destination like the kernel would.
    using Action = void (*)(const SCall& call, const uint16_t* source, uint16_t* destination);
    explicit CKernelSpy(std::initializer_list<const char*> names, Action action = nullptr);
    ~CKernelSpy();

    std::vector<SCall> Calls(const std::string& name) const;
    static std::vector<SCall> s_calls;
    static Action s_action;

private:
    std::vector<const char*> m_names;
    std::vector<int (*)(int, int, const uint16_t*, uint16_t*, int, int, MP_Params*)> m_previous;
};

// The declared controls of a recorded call (its first rows), as the kernel reads them.
inline CControlView<const CKernelSpy::SCall> CallControls(const CKernelSpy::SCall& call)
{
    return CControlView<const CKernelSpy::SCall>(&call);
}

class CExposure;
// An image with allocated planes of the given sizes, as SetImage and AllocateBuffers
// leave it.
std::unique_ptr<CExposure> MakeExposure(int width, int height, int previewWidth, int previewHeight);

// Makes every engine allocation above the given size fail while it lives.
class CFailLargeAllocations
{
public:
    explicit CFailLargeAllocations(size_t limit);
    ~CFailLargeAllocations();
};
