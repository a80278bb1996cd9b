#pragma once
// Grow-only heap arrays for long-lived pixel planes (display images, 16-bit RGB
// working copies, masks), a non-owning plane view and the list of buffers that
// are written to or read from files in one call.

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVarLengthArray>

namespace Helper
{

enum EClearPolicy : int
{
    eCP_NO_CLEAR = 0,
    eCP_ON_CREATE = 1,
    eCP_ON_FIRST_USE = 2,
};

// The name a clear policy is logged with.
const char* ClearPolicyName(int policy);

class CGrowingBufferBase
{
public:
    EClearPolicy GetClearPolicy() const { return m_eClearPolicy; }
    bool IsCleared() const { return m_bCleared; }

    virtual void Destroy() = 0;

protected:
    CGrowingBufferBase() = default;
    ~CGrowingBufferBase() = default;
    CGrowingBufferBase(const CGrowingBufferBase&) = delete;
    CGrowingBufferBase& operator=(const CGrowingBufferBase&) = delete;

    EClearPolicy m_eClearPolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
};

template <typename T> class CGrowingBuffer : public CGrowingBufferBase
{
public:
    CGrowingBuffer() = default;
    // Not virtual: buffers live as members or locals and are never deleted through a base.
    ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }

    // Makes room for n elements. Returns true when a new allocation was made; a request
    // that fits keeps the allocation, its contents and its clear state untouched.
    bool tCreate(unsigned int n, EClearPolicy policy);
    void Destroy() override;
    void HandleClearPolicy();
    T* GetData();

    unsigned int GetCapacity() const { return m_iCapacity; }
    // The allocation without the lazy clear.
    T* RawData() const { return m_pData; }

protected:
    unsigned int m_iCapacity = 0;
    T* m_pData = nullptr;
};

extern template class CGrowingBuffer<unsigned int>;
extern template class CGrowingBuffer<unsigned short int>;

template <typename T, int Channels> class CImageBuffer : public CGrowingBuffer<T>
{
public:
    // Throws CExceptionInvalidParameter for a non-positive side; keeps the buffer then.
    bool Create(const QSize& size, EClearPolicy policy);
    bool IsValid() const
    {
        return this->m_pData != nullptr && this->m_iCapacity != 0 && m_iWidth > 0 && m_iHeight > 0;
    }
    void Destroy() override
    {
        m_iWidth = 0;
        m_iHeight = 0;
        CGrowingBuffer<T>::Destroy();
    }

    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    QSize GetSize() const { return QSize(m_iWidth, m_iHeight); }

protected:
    int m_iWidth = 0;
    int m_iHeight = 0;
};

// One ARGB32 word per pixel, as QImage::Format_ARGB32 holds it.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1>
{
};

// Interleaved 16-bit R, G, B: the engine's image layout.
class CRGB48Buffer : public CImageBuffer<unsigned short int, 3>
{
public:
    // Fills the image with the neutral grey checkerboard; false when it could not be drawn.
    bool SetCheckerboard();
};

// One 16-bit sample per pixel (masks).
class CMono16Buffer : public CImageBuffer<unsigned short int, 1>
{
public:
    struct SPixel
    {
        unsigned short int value = 0;
    };

    CMono16Buffer();
};

// Draws the checkerboard that SetCheckerboard widens into 16 bits: (image, cell count,
// background, cell colour) -> false when nothing could be drawn. The widget kit owns the
// drawing; the application installs it at start-up. Without one, SetCheckerboard fails.
using CheckerboardPainter = bool (*)(QImage& image, int count, QColor background, QColor cells);
void SetCheckerboardPainter(CheckerboardPainter painter);

struct SImageView
{
    unsigned short* data = nullptr;
    int width = 0;
    int height = 0;

    SImageView() = default;
    SImageView(unsigned short* pData, const QSize& size) { Set(pData, size); }
    void Set(unsigned short* pData, const QSize& size)
    {
        data = pData;
        width = size.width();
        height = size.height();
    }
    void Clear()
    {
        data = nullptr;
        width = 0;
        height = 0;
    }
    bool IsValid() const { return data != nullptr && width > 0 && height > 0; }
};

} // namespace Helper

Q_DECLARE_METATYPE(Helper::CMono16Buffer::SPixel)

// Writes or reads a list of buffers through worker jobs: (count, file names, buffers,
// widths, heights, bytes per pixel) -> 0 on success. The main window provides both.
using DataBufferFileFn = int (*)(int count, const QString* files, unsigned short* const* buffers,
                                 const int* widths, const int* heights, const int* bytesPerPixel);

class CDataBufferSet
{
public:
    CDataBufferSet() { Clear(); }

    void Clear();
    void Append(const QString& file, unsigned short* buffer, int width, int height, int bytesPerPixel);
    // Both throw Helper::CExceptionIOFailure on failure, an empty or inconsistent set included.
    void Save();
    void Load();

    static void SetFileHandlers(DataBufferFileFn save, DataBufferFileFn load);

    QVarLengthArray<QString, 256> m_vecFileNames;
    QVarLengthArray<unsigned short*, 256> m_vecBuffers;
    QVarLengthArray<int, 256> m_vecWidths;
    QVarLengthArray<int, 256> m_vecHeights;
    QVarLengthArray<int, 256> m_vecBytesPerPixel;

private:
    void Run(DataBufferFileFn handler);
};
