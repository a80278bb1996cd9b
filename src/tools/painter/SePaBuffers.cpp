/*
 * Turns and crops sets of 16-bit sample buffers, moves their samples to and from files, and keeps
 * their parameter records in QSettings groups. A geometry call passes from the container's RunTask
 * through tPerformTask, buffer by buffer, to SePa_PerformGeometry, which works only on plain
 * sample arrays. The buffers of one task share a single work buffer, whose storage is swapped with
 * each occupied buffer after its samples are written. SetCreated must have run first, because Crop
 * and RunTask return without effect on a container that is not created. Settings groups are named
 * from a data id and an index, so changing either scheme makes saved records unreachable.
 */
#include "tools/painter/SePaBuffers.h"

#include "gui/GUI_Helpers.h"
#include "project/DataBufferFiles.h"

#include <QSettings>

#include <algorithm>
#include <atomic>
#include <cstring>

// ---- Parameter records -------------------------------------------------------------------

QString SSePa_ParamBase::GroupName(const QString& first, const QString& second) const
{
    // Index -1 means there is no slot, so the name ends after the two words. Other indices are
    // padded to at least two digits: "Mask", "Composite" and 3 give "Mask_Composite_03".
    if (iIndex == -1) return QStringLiteral("%1_%2").arg(first, second);
    return QStringLiteral("%1_%2_%3").arg(first, second).arg(iIndex, 2, 10, QLatin1Char('0'));
}

// Ids 1 to 18 form a table of three kinds with six types each, and 19 stands outside it. Other ids
// return false and leave both words untouched.
bool SSePa_ParamBase::GroupWords(int dataId, QString& first, QString& second)
{
    static const char* const kTypes[] = {"Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize"};
    if (dataId < 1 || dataId > 19) return false;
    if (dataId == 19)
    {
        first = QStringLiteral("Image");
        second = QStringLiteral("Composite");
        return true;
    }
    static const char* const kKinds[] = {"Type", "PaintParam", "Mask"};
    // Id 14 gives (14 - 1) / 6 = 2 and (14 - 1) % 6 = 1, hence "Mask" and "Composite". Reordering
    // either array would change the group names of existing settings.
    first = QLatin1String(kKinds[(dataId - 1) / 6]);
    second = QLatin1String(kTypes[(dataId - 1) % 6]);
    return true;
}

// A dataId of 0 selects the record's own iDataId. True means a group is now open and the caller
// owes one endGroup; false means none was opened, so endGroup must not follow.
bool SSePa_ParamBase::BeginGroup(QSettings* settings, int dataId, bool reading) const
{
    const int id = dataId != 0 ? dataId : iDataId;
    QString first, second;
    if (!GroupWords(id, first, second)) return false;
    QString name = GroupName(first, second);
    // Composite sub-types are 100 + slot.
    if (reading && second == QLatin1String("Composite") && iIndex >= 0 && !settings->childGroups().contains(name))
    {
        // With index 3, a missing "Type_Composite_03" leads to a try of "Type_Composite_103". The
        // change is made on a copy, so the record keeps its index. If neither group exists, the
        // first name is opened and the reads fall back to their defaults. Writing skips this
        // search and uses the record's own index.
        SSePa_ParamBase bySubType = *this;
        bySubType.iIndex = 100 + iIndex;
        const QString other = bySubType.GroupName(first, second);
        if (settings->childGroups().contains(other)) name = other;
    }
    settings->beginGroup(name);
    return true;
}

void SSePa_BufferParam::Reset()
{
    bOccupied = false;
}

void SSePa_BufferParam::SaveData(QSettings* settings) const
{
    settings->setValue(QStringLiteral("bOccupied"), bOccupied);
}

void SSePa_BufferParam::LoadData(QSettings* settings, const SSePa_DataVersion*)
{
    bOccupied = settings->value(QStringLiteral("bOccupied"), bOccupied).toBool();
}

void SSePa_MaskBufferParam::Reset()
{
    bOccupied = false;
    bActive = false;
    fIntensityRel = 1.0f;
    iLayerFX = 0;
}

void SSePa_MaskBufferParam::SaveData(QSettings* settings) const
{
    SSePa_BufferParam::SaveData(settings);
    settings->setValue(QStringLiteral("bActive"), bActive);
    settings->setValue(QStringLiteral("fIntensityRel"), fIntensityRel);
    settings->setValue(QStringLiteral("iLayerFX"), iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(QSettings* settings, const SSePa_DataVersion* version)
{
    SSePa_BufferParam::LoadData(settings, version);
    // For data of major version 1, the mask ids 13 to 15 take their activity, intensity and effect
    // from the "Type" group of the same type: id 14 reads from id 2. The occupied flag has already
    // been read from the mask's own group.
    const bool convert = version != nullptr && version->major == 1 && iDataId >= 13 && iDataId <= 15;
    if (convert)
    {
        std::printf("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x...\n");
        settings->endGroup();
        BeginGroup(settings, iDataId - 12, true);
    }
    bActive = settings->value(QStringLiteral("bActive"), bActive).toBool();
    // Stored values are not taken as they come: the intensity is limited to 0..1, while an effect
    // number outside its range falls back to 0 instead of the nearest limit.
    fIntensityRel = GUI::Clamp(settings->value(QStringLiteral("fIntensityRel"), fIntensityRel).toFloat(), 0.0f, 1.0f);
    iLayerFX = settings->value(QStringLiteral("iLayerFX"), iLayerFX).toInt();
    if (iLayerFX < 0 || iLayerFX > SEPA_MAX_LAYER_FX) iLayerFX = 0;
    if (convert)
    {
        // The record's own group is opened again because the caller still closes one group after
        // this method. Without it, that endGroup would have no matching beginGroup.
        settings->endGroup();
        BeginGroup(settings, 0, true);
    }
}

// ---- Buffers -------------------------------------------------------------------------------

unsigned long long SePa_NextBufferGeneration()
{
    // The atomic increment gives concurrent callers different numbers. The first one handed out is
    // 1, so 0 is not issued at the start.
    static std::atomic<unsigned long long> s_sepaGeneration{0};
    return ++s_sepaGeneration;
}

unsigned short TSePa_MaskBuffer::PickValue(const QPoint& point)
{
    // A point outside the mask, or a mask without samples, reads as 0, so callers need not check
    // the position first.
    if (!HasSamples() || point.x() < 0 || point.y() < 0 || point.x() >= m_iWidth || point.y() >= m_iHeight)
        return 0;
    return ReadSamples()[size_t(point.y()) * m_iWidth + point.x()];
}

void TSePa_MaskBuffer::Invert()
{
    // The flag is set before the sample check, so it is also set on a mask that has no samples.
    // Inverting twice restores the values: 1000 becomes 64535 and then 1000 again.
    m_pParam->bOccupied = true;
    if (!HasSamples()) return;
    unsigned short* p = Samples();
    const size_t n = size_t(m_iWidth) * m_iHeight;
    for (size_t i = 0; i < n; ++i)
        p[i] = (unsigned short)(65535u - p[i]);
}

void CSePa_BufferFileSet::Save()
{
    const int n = int(m_set.m_vecFileNames.size());
    // Entry i of every vector describes the same buffer, so the vectors must stay equally long. An
    // empty set counts as a failure here, which is why TransferFiles returns before calling Save
    // or Load on one.
    if (n == 0 || MT_SaveDataBuffer(n, m_set.m_vecFileNames.constData(), m_set.m_vecBuffers.constData(),
                                    m_set.m_vecWidths.constData(), m_set.m_vecHeights.constData(),
                                    m_set.m_vecBytesPerPixel.constData()) != 0)
        throw Helper::CExceptionIOFailure();
}

void CSePa_BufferFileSet::Load()
{
    const int n = int(m_set.m_vecFileNames.size());
    if (n == 0 || MT_LoadDataBuffer(n, m_set.m_vecFileNames.constData(), m_set.m_vecBuffers.constData(),
                                    m_set.m_vecWidths.constData(), m_set.m_vecHeights.constData(),
                                    m_set.m_vecBytesPerPixel.constData()) != 0)
        throw Helper::CExceptionIOFailure();
}

const char* SePa_TaskName(int kind)
{
    static const char* const kNames[] = {"tPerformCrop", "tPerformMirror", "tPerformFlip", "tPerformRotateLeft",
                                         "tPerformRotateRight"};
    return kind >= 0 && kind <= 4 ? kNames[kind] : "tPerformTask";
}

// ---- Geometry --------------------------------------------------------------------------------

bool SePa_PerformGeometry(int kind, const unsigned short* source, int width, int height, int channels,
                          const QRect& rect, unsigned short* destination, int destWidth, int destHeight)
{
    if (source == nullptr || destination == nullptr || width <= 0 || height <= 0) return false;
    const size_t c = size_t(channels);
    // Offsets count samples, not pixels: at width 100 with 3 channels, pixel (2, 1) starts at (100
    // + 2) * 3 = 306. Converting y to size_t first keeps the product out of int range limits.
    auto src = [&](int x, int y) { return source + (size_t(y) * width + x) * c; };
    auto put = [&](int x, int y, const unsigned short* s) {
        std::memcpy(destination + (size_t(y) * destWidth + x) * c, s, c * sizeof(unsigned short));
    };
    switch (kind)
    {
    case eSePa_Crop:
        // The rectangle must lie wholly inside the source and match the destination size exactly,
        // because the row copies below do no checks of their own.
        if (rect.left() < 0 || rect.top() < 0 || rect.width() <= 0 || rect.height() <= 0 ||
            rect.left() + rect.width() > width || rect.top() + rect.height() > height ||
            destWidth != rect.width() || destHeight != rect.height())
            return false;
        for (int y = 0; y < destHeight; ++y)
            std::memcpy(destination + size_t(y) * destWidth * c, src(rect.left(), rect.top() + y),
                        size_t(destWidth) * c * sizeof(unsigned short));
        return true;
    case eSePa_Mirror:
    case eSePa_Flip:
        if (destWidth != width || destHeight != height) return false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                put(x, y, kind == eSePa_Mirror ? src(width - 1 - x, y) : src(x, height - 1 - y));
        return true;
    case eSePa_RotateLeft:
    case eSePa_RotateRight:
        // A quarter turn swaps the sides, and this check keeps the mapped coordinates inside the
        // source. For a 3 x 2 source the destination is 2 x 3: its pixel (0, 0) comes from (2, 0)
        // when turning left and from (0, 1) when turning right.
        if (destWidth != height || destHeight != width) return false;
        for (int y = 0; y < destHeight; ++y)
            for (int x = 0; x < destWidth; ++x)
                put(x, y, kind == eSePa_RotateLeft ? src(width - 1 - y, x) : src(y, height - 1 - x));
        return true;
    default:
        return false;
    }
}

// ---- Container base ----------------------------------------------------------------------------

template <typename TBuffer>
QString CSePa_BufferContainer<TBuffer>::GetFileName(const QString& folder, const QString& prefix, int index)
{
    return QStringLiteral("%1/%2%3.dat").arg(folder, prefix).arg(index, 2, 10, QLatin1Char('0'));
}

template <typename TBuffer> bool CSePa_BufferContainer<TBuffer>::CopyBuffer(TBuffer& destination, TBuffer& source)
{
    // Pixel counts are compared, not the sides, and the destination keeps its own width and
    // height.
    if (!destination.HasSamples() || !source.HasSamples() ||
        destination.GetWidth() * destination.GetHeight() != source.GetWidth() * source.GetHeight())
        return false;
    std::memcpy(destination.Samples(), source.Samples(),
                size_t(source.GetWidth()) * source.GetHeight() * TBuffer::Channels() * sizeof(unsigned short));
    destination.MarkCleared();
    return true;
}

template <typename TBuffer>
bool CSePa_BufferContainer<TBuffer>::IsBufferValid(const TBuffer& buffer, const QSize& size)
{
    const bool valid = buffer.GetWidth() == size.width() && buffer.GetHeight() == size.height();
    std::printf("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %d / %d ) - Requested size: "
                "( %d / %d ) -> %s\n",
                buffer.GetWidth(), buffer.GetHeight(), size.width(), size.height(), valid ? "Valid" : "Invalid");
    return valid;
}

template <typename TBuffer>
void CSePa_BufferContainer<TBuffer>::SaveRecord(QSettings* settings, const TBuffer& buffer)
{
    if (!buffer.m_pParam->BeginGroup(settings)) return;
    buffer.m_pParam->SaveData(settings);
    settings->endGroup();
}

template <typename TBuffer>
void CSePa_BufferContainer<TBuffer>::LoadRecord(QSettings* settings, TBuffer& buffer, const SSePa_DataVersion& version)
{
    // The reset comes first because LoadData uses the present values as defaults. A key missing
    // from the settings then yields the reset value, not one left over from earlier use.
    buffer.m_pParam->Reset();
    if (!buffer.m_pParam->BeginGroup(settings, 0, true)) return;
    buffer.m_pParam->LoadData(settings, &version);
    settings->endGroup();
}

template <typename TBuffer> void CSePa_BufferContainer<TBuffer>::TransferFiles(bool save)
{
    if (m_fileSet.IsEmpty()) return;
    m_fileSet.Prepare<TBuffer>();
    if (save)
        m_fileSet.Save();
    else
        m_fileSet.Load();
}

template <typename TBuffer> void CSePa_BufferContainer<TBuffer>::SetCreated(const QSize& size)
{
    m_bCreated = true;
    m_iWidth = size.width();
    m_iHeight = size.height();
    if (m_iBufferCount != 0)
        std::printf("CSePa_BufferContainer::SetCreated() -> %d Buffer created (%d/%d = %s).\n", m_iBufferCount,
                    m_iWidth, m_iHeight, qPrintable(GUI::FormatMemorySize(unsigned(m_iBufferBytes))));
}

template <typename TBuffer> void CSePa_BufferContainer<TBuffer>::CommitDestroy()
{
    if (m_iBufferCount != 0)
        std::printf("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %d Buffer destroyed (%s).\n",
                    m_iBufferCount, qPrintable(GUI::FormatMemorySize(unsigned(m_iBufferBytes))));
}

template <typename TBuffer> void CSePa_BufferContainer<TBuffer>::Crop(int selector, const QRect& crop)
{
    if (!m_bCreated) return;
    // crop holds left, top, right, bottom (exclusive) as the rectangle's corners.
    const int left = crop.left(), top = crop.top(), right = crop.right(), bottom = crop.bottom();
    // Right and bottom may equal the container's size because they are exclusive; an empty area is
    // refused.
    if (right - 1 < left || bottom - 1 < top || left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight)
        throw Helper::CExceptionInvalidParameter();
    std::printf("CSePa_BufferContainer::Crop() -> TL = %d/%d   BR = %d/%d\n", top, left, bottom - 1, right - 1);
    // QRect counts its corners as inclusive, hence the - 1. Corners 10, 20, 110, 70 become a
    // rectangle from (10, 20) to (109, 69), whose width and height are 100 and 50, matching the
    // result size.
    RunTask(eSePa_Crop, selector, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
            QSize(right - left, bottom - top));
}

template <typename TBuffer>
void CSePa_BufferContainer<TBuffer>::RunTask(int kind, int selector, const QRect& rect, const QSize& resultSize)
{
    if (!m_bCreated) return;
    // Every occupied buffer must hold the container's size, or the task would turn some
    // buffers and not others: refuse before anything changes.
    for (TBuffer* buffer : TaskBuffers(selector))
        if (buffer->m_pParam->bOccupied && (!buffer->HasSamples() || buffer->GetSize() != GetSize()))
            throw Helper::CExceptionInvalidParameter();
    // The result size must suit the task, with swapped sides for a quarter turn, or
    // SePa_PerformGeometry refuses it. The container's own size changes only after the buffers are
    // done, since the check above compares against the old one.
    m_bufWork.Create(resultSize, Helper::eCP_ON_CREATE);
    m_bufWork.m_pParam->Reset();
    tPerformTask(kind, selector, rect, m_bufWork);
    m_bufWork.Release();
    m_iWidth = resultSize.width();
    m_iHeight = resultSize.height();
}

template <typename TBuffer>
void CSePa_BufferContainer<TBuffer>::tPerformTask(int kind, const QRect& rect, TBuffer& work, TBuffer& buffer)
{
    if (buffer.m_pParam->bOccupied && buffer.HasSamples())
    {
        std::printf("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task.\n");
        const QSize result = work.GetSize();
        if (!SePa_PerformGeometry(kind, buffer.Samples(), buffer.GetWidth(), buffer.GetHeight(), TBuffer::Channels(),
                                  rect, work.Samples(), result.width(), result.height()))
            throw Helper::CExceptionInvalidParameter(); // unreachable after the check in RunTask
        // Swapping hands the finished samples to the buffer without a second copy and leaves the
        // old ones in the work buffer for reuse.
        buffer.SwapStorage(work);
        // The work buffer takes the result size again over the old samples' room.
        work.Create(result, Helper::eCP_ON_CREATE);
        return;
    }
    // An unoccupied buffer has no content to turn, so storage it already has is only brought to
    // the new size. One that has neither samples nor raw data is left alone.
    if (buffer.HasSamples() || buffer.RawData() != nullptr) buffer.tResize(work.GetSize());
}

// The member templates are defined in this source file, so other translation units can link only
// to the instantiations made here. A further buffer type needs its own line, placed after the
// definitions.
template class CSePa_BufferContainer<TSePa_MaskBuffer>;
template class CSePa_BufferContainer<TSePa_ImageBuffer>;
