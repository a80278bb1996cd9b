#pragma once
// The selective painter's buffers: masks (one 16-bit sample a pixel, 65535 fully on) and
// composite images (interleaved 16-bit RGB), each with a small parameter record, and the
// container base that creates them at one size, turns them with the main window's
// geometry commands and hands them to the data-buffer files.

#include "model/HelperBuffers.h"
#include "model/HelperExceptions.h"

#include <QRect>
#include <QString>
#include <QVector>

#include <cstdio>
#include <exception>
#include <type_traits>
#include <memory>
#include <utility>

class QSettings;

// The data version of a painter file: {major, minor}.
struct SSePa_DataVersion
{
    int major = 2;
    int minor = 0;
};

// The head of every parameter record of the painter. The data identifier selects the
// record's settings group (1..6 type records, 7..12 brush records, 13..18 mask records,
// 19 composite images), the index its slot within the mask type (-1: none).
struct SSePa_ParamBase
{
    int iDataId = 0;
    int iIndex = -1;
    bool bOwnParam = true;

    // "Type_3D", "Mask_Standard_03", "Image_Composite_00", "PaintParam_Colorfilter_07".
    QString GroupName(const QString& first, const QString& second) const;
    // The group of this record (or of dataId when it is not 0): false, and no group
    // begun, for an identifier outside 1..19. The caller ends the group. Reading, a
    // composite record whose group is missing takes the group named by its sub-type
    // identifier instead ("Type_Composite_101" for slot 1), which other writers use.
    bool BeginGroup(QSettings* settings, int dataId = 0, bool reading = false) const;
    // The two words of a data identifier; false outside 1..19.
    static bool GroupWords(int dataId, QString& first, QString& second);
};

// A buffer's record: whether it holds user data. Only such buffers are saved, loaded and
// transformed.
struct SSePa_BufferParam : SSePa_ParamBase
{
    bool bOccupied = false;

    SSePa_BufferParam() = default;
    SSePa_BufferParam(const SSePa_BufferParam&) = default;
    SSePa_BufferParam& operator=(const SSePa_BufferParam&) = default;
    virtual ~SSePa_BufferParam() = default;

    virtual void Reset();
    // Keys into / from the group the caller has begun; reading takes the current values
    // as defaults.
    virtual void SaveData(QSettings* settings) const;
    virtual void LoadData(QSettings* settings, const SSePa_DataVersion* version);
};

// A mask's record: besides bOccupied its part in the compositing.
struct SSePa_MaskBufferParam : SSePa_BufferParam
{
    bool bActive = false;
    float fIntensityRel = 1.0f;
    int iLayerFX = 0; // layer blend mode of composite and texture masks; 0: none

    // A selectable mask carries its own compositing values and is offered in the mask
    // controls; a subordinate one follows the first selectable mask of its type. The flag
    // is the record's own-parameter flag, which every mask the program creates sets.
    bool IsSelectable() const { return bOwnParam; }

    void Reset() override;
    void SaveData(QSettings* settings) const override;
    // Files of version 1.x keep the three compositing keys of standard, composite and
    // texture masks in the Type group of the same slot. Values read are range-checked:
    // an intensity outside 0..1 is clamped, a layer mode outside the blend modes is 0.
    void LoadData(QSettings* settings, const SSePa_DataVersion* version) override;
};

// Highest layer blend mode a mask may carry (MP_calcLayerBlendMode's modes 1..65).
constexpr int SEPA_MAX_LAYER_FX = 65;

// A generation for a painter buffer, never given before (any thread).
unsigned long long SePa_NextBufferGeneration();

// A buffer of the painter: an image buffer with its parameter record.
template <typename TImage, typename TParam> class CSePa_Buffer : public TImage
{
public:
    using ParamType = TParam;

    CSePa_Buffer() : m_pParam(std::make_unique<TParam>()) { m_pParam->Reset(); }
    CSePa_Buffer(int dataId, int index, bool ownParam, bool overlay)
        : m_bOverlay(overlay), m_pParam(std::make_unique<TParam>())
    {
        m_pParam->iDataId = dataId;
        m_pParam->iIndex = index;
        m_pParam->bOwnParam = ownParam;
        m_pParam->Reset();
    }

    // Drops the samples and creates the buffer anew at size with its own clear policy.
    void tResize(const QSize& size);
    // Size 0 x 0, no data, record reset.
    void Release()
    {
        this->Destroy();
        m_pParam->Reset();
    }
    // The number of samples a pixel holds.
    static constexpr int Channels() { return std::is_same_v<TImage, Helper::CRGB48Buffer> ? 3 : 1; }
    // Data present and a positive size.
    bool HasSamples() const { return this->IsValid(); }
    // Bytes of the samples held.
    unsigned long long Bytes() const { return (unsigned long long)this->m_iCapacity * 2ull; }
    // The samples after the clear policy, for writing (the buffer counts as changed); null
    // without data.
    unsigned short* Samples()
    {
        MarkChanged();
        return TImage::GetData();
    }
    unsigned short* GetData() { return Samples(); }
    // The samples after the clear policy for those who only read them: the generation stays.
    const unsigned short* ReadSamples() { return TImage::GetData(); }
    // Every access for writing, new storage, exchange or release of the samples gives the
    // buffer a generation no buffer has had before: a copy taken at a generation still holds
    // the samples while the generation stays.
    unsigned long long Generation() const { return m_uiGeneration; }
    void MarkChanged() { m_uiGeneration = SePa_NextBufferGeneration(); }
    bool Create(const QSize& size, Helper::EClearPolicy policy)
    {
        MarkChanged();
        return TImage::Create(size, policy);
    }
    void Destroy() override
    {
        MarkChanged();
        TImage::Destroy();
    }
    void HandleClearPolicy()
    {
        MarkChanged();
        TImage::HandleClearPolicy();
    }
    bool SetCheckerboard()
    {
        MarkChanged();
        return TImage::SetCheckerboard();
    }
    // Exchanges samples and size with another buffer of the same kind (records stay).
    void SwapStorage(CSePa_Buffer& other)
    {
        MarkChanged();
        other.MarkChanged();
        std::swap(this->m_pData, other.m_pData);
        std::swap(this->m_iCapacity, other.m_iCapacity);
        std::swap(this->m_iWidth, other.m_iWidth);
        std::swap(this->m_iHeight, other.m_iHeight);
        std::swap(this->m_bCleared, other.m_bCleared);
        std::swap(this->m_eClearPolicy, other.m_eClearPolicy);
    }
    // Marks the samples as cleared (they were all written).
    void MarkCleared()
    {
        MarkChanged();
        this->m_bCleared = true;
    }

    bool m_bOverlay = true;
    std::unique_ptr<TParam> m_pParam;

private:
    unsigned long long m_uiGeneration = SePa_NextBufferGeneration();
};

template <typename TImage, typename TParam> void CSePa_Buffer<TImage, TParam>::tResize(const QSize& size)
{
    std::printf("CSePa_Buffer::tResize()\n");
    const Helper::EClearPolicy policy = this->GetClearPolicy();
    this->Destroy();
    this->Create(size, policy);
}

class TSePa_MaskBuffer : public CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>
{
public:
    using CSePa_Buffer::CSePa_Buffer;

    // The sample at the point, 0 outside the buffer.
    unsigned short PickValue(const QPoint& point);
    // Marks the buffer occupied and replaces every sample v by 65535 - v.
    void Invert();
};

class TSePa_ImageBuffer : public CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>
{
public:
    using CSePa_Buffer::CSePa_Buffer;
};

class CSePa_ExceptionMasksNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override { return "Masks are not available"; }
};

class CSePa_ExceptionImagesNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override { return "Images are not available"; }
};

// The buffers of one container to write or read: (file name, buffer) pairs, turned into
// the data-buffer set just before it is written or read.
class CSePa_BufferFileSet
{
public:
    void Clear() { m_vecPairs.clear(); }
    bool IsEmpty() const { return m_vecPairs.isEmpty(); }
    int Count() const { return int(m_vecPairs.size()); }
    template <typename TBuffer> void AddBuffer(const QString& file, TBuffer* buffer)
    {
        m_vecPairs.append({file, buffer, buffer->GetWidth(), buffer->GetHeight(), 2 * TBuffer::Channels()});
    }
    // Fill the set from the pairs (clear policies honoured); no pairs throw
    // Helper::CExceptionIOFailure.
    template <typename TBuffer> void Prepare();
    // Write or read every file of the set at once; a failure throws
    // Helper::CExceptionIOFailure (reading then leaves the buffers' samples undefined).
    void Save();
    void Load();

    CDataBufferSet m_set;

private:
    struct SPair
    {
        QString file;
        void* buffer;
        int width;
        int height;
        int bytesPerPixel;
    };
    QVector<SPair> m_vecPairs;
};

template <typename TBuffer> void CSePa_BufferFileSet::Prepare()
{
    m_set.Clear();
    if (m_vecPairs.isEmpty()) throw Helper::CExceptionIOFailure();
    for (const SPair& pair : m_vecPairs)
    {
        auto* buffer = static_cast<TBuffer*>(pair.buffer);
        m_set.Append(pair.file, buffer->Samples(), buffer->GetWidth(), buffer->GetHeight(), pair.bytesPerPixel);
    }
}

// The geometry tasks of the containers.
enum ESePa_Task : int
{
    eSePa_Crop = 0,
    eSePa_Mirror = 1,
    eSePa_Flip = 2,
    eSePa_RotateLeft = 3,
    eSePa_RotateRight = 4,
};

// "tPerformCrop" ... "tPerformRotateRight": the name of a task in the logs.
const char* SePa_TaskName(int kind);

// One geometry task from source into destination (which has the result's size already):
// false, and nothing written, when a buffer has no samples or the sizes do not fit.
// rect (crop only) is inclusive and must lie inside the source.
bool SePa_PerformGeometry(int kind, const unsigned short* source, int width, int height, int channels,
                          const QRect& rect, unsigned short* destination, int destWidth, int destHeight);

// The container base: size, created flag, work buffer, file set and the five geometry
// commands over all its buffers (or one of them, by selector).
template <typename TBuffer> class CSePa_BufferContainer
{
public:
    virtual ~CSePa_BufferContainer() = default;

    bool IsCreated() const { return m_bCreated; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    QSize GetSize() const { return QSize(m_iWidth, m_iHeight); }

    // crop is left, top, right, bottom with right and bottom exclusive. A rectangle that
    // is empty or reaches outside the container throws Helper::CExceptionInvalidParameter
    // before any buffer changes; so does an occupied buffer that does not hold the
    // container's size.
    void Crop(int selector, const QRect& crop);
    void Mirror(int selector) { RunTask(eSePa_Mirror, selector, QRect(0, 0, 0, 0), GetSize()); }
    void Flip(int selector) { RunTask(eSePa_Flip, selector, QRect(0, 0, 0, 0), GetSize()); }
    void RotateLeft(int selector) { RunTask(eSePa_RotateLeft, selector, QRect(0, 0, 0, 0), GetSize().transposed()); }
    void RotateRight(int selector)
    {
        RunTask(eSePa_RotateRight, selector, QRect(0, 0, 0, 0), GetSize().transposed());
    }

    // "%1/%2%3.dat": folder, prefix and the index in at least two digits.
    static QString GetFileName(const QString& folder, const QString& prefix, int index);
    // Copies every sample when both have samples and equal element counts.
    static bool CopyBuffer(TBuffer& destination, TBuffer& source);
    static bool IsBufferValid(const TBuffer& buffer, const QSize& size);

protected:
    // The buffers a task with this selector transforms (occupied or not).
    virtual QVector<TBuffer*> TaskBuffers(int selector) = 0;
    // Runs the task over the container's buffers with the work buffer at the result size.
    virtual void tPerformTask(int kind, int selector, const QRect& rect, TBuffer& work) = 0;

    // One task on one buffer: an occupied buffer is transformed (its samples exchanged
    // with the work buffer's); one that is not only follows the new size and loses its
    // samples. Checked beforehand by CheckTask, so it cannot refuse.
    void tPerformTask(int kind, const QRect& rect, TBuffer& work, TBuffer& buffer);

    void SetCreated(const QSize& size);
    void CommitDestroy();
    void ResetCounters()
    {
        m_iBufferCount = 0;
        m_iBufferBytes = 0;
    }
    void Count(const TBuffer& buffer)
    {
        ++m_iBufferCount;
        m_iBufferBytes += buffer.Bytes();
    }
    // A buffer's record into / from its settings group.
    static void SaveRecord(QSettings* settings, const TBuffer& buffer);
    static void LoadRecord(QSettings* settings, TBuffer& buffer, const SSePa_DataVersion& version);
    // Writes or reads the file set's buffers, when it holds any.
    void TransferFiles(bool save);
    void SetNotCreated()
    {
        m_bCreated = false;
        m_iWidth = 0;
        m_iHeight = 0;
    }

    bool m_bCreated = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    TBuffer m_bufWork;
    CSePa_BufferFileSet m_fileSet;
    int m_iBufferCount = 0;
    unsigned long long m_iBufferBytes = 0;

private:
    void RunTask(int kind, int selector, const QRect& rect, const QSize& resultSize);
};

extern template class CSePa_BufferContainer<TSePa_MaskBuffer>;
extern template class CSePa_BufferContainer<TSePa_ImageBuffer>;
