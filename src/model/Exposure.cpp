/*
 * Allocates, renews and frees an image's 16-bit RGB planes, its weight and ghost maps, and one
 * display scratch shared by all images. A derived AllocateBuffers makes its maps first and then
 * calls the base one, which renews both RGB planes and ends in the virtual ClearMasks. The working
 * getters ask the model host for the preview mode at each call, so a plane and its width and
 * height belong together only while that mode stays the same.
 */
#include "model/Exposure.h"

#include "engine/MP_State.h"
#include "model/ModelHost.h"

#include "engine/MP_Progress.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

int IExposure::s_iInstanceCount = 0;
uint32_t* IExposure::s_pPreviewScratch = nullptr;
size_t IExposure::s_iPreviewScratchPixels = 0;
IExposure::SBorderColor IExposure::s_BorderColor;

namespace
{
// A fresh plane of width x height x bytesPerPixel bytes; null for an empty size too.
unsigned short* AllocatePlane(int width, int height, int bytesPerPixel)
{
    const size_t bytes = PlaneBytes(width, height, bytesPerPixel);
    return bytes == 0 ? nullptr : static_cast<unsigned short*>(MP_Alloc(bytes));
}

void FreePlane(unsigned short*& plane)
{
    MP_Free(plane);
    plane = nullptr;
}

// Replaces a plane by a fresh one (an earlier block would otherwise be lost).
bool RenewPlane(unsigned short*& plane, int width, int height, int bytesPerPixel)
{
    // Freeing first keeps the old and the new block from being held together; when the allocation
    // fails the pointer is null, not stale.
    FreePlane(plane);
    plane = AllocatePlane(width, height, bytesPerPixel);
    return plane != nullptr;
}
} // namespace

IExposure::IExposure()
{
    ++s_iInstanceCount;
}

IExposure::~IExposure()
{
    --s_iInstanceCount;
    FreeBuffers();
    // The last image takes the scratch along; pointer and count are reset so that PreviewScratch
    // allocates again for a later image.
    if (s_iInstanceCount == 0)
    {
        MP_Free(s_pPreviewScratch);
        s_pPreviewScratch = nullptr;
        s_iPreviewScratchPixels = 0;
    }
}

void IExposure::ReportOutOfMemory()
{
    progressMessage(
        0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."),
        2);
}

uint32_t* IExposure::PreviewScratch(size_t pixels)
{
    if (s_pPreviewScratch != nullptr && pixels <= s_iPreviewScratchPixels) return s_pPreviewScratch;
    // Grown on demand: an image larger than the one that first sized the scratch must
    // never draw past its end.
    uint32_t* grown = static_cast<uint32_t*>(MP_Alloc(pixels * 4));
    if (grown == nullptr) return nullptr;
    // The old pixels are not carried over, and pointers handed out before the growth are dead from
    // here on. A failed allocation has already returned above with the old scratch and its count
    // intact.
    MP_Free(s_pPreviewScratch);
    s_pPreviewScratch = grown;
    s_iPreviewScratchPixels = pixels;
    return s_pPreviewScratch;
}

bool IExposure::AllocateBuffers()
{
    // Six bytes are three 16-bit samples a pixel. With one byte a pixel PlaneBytes gives the pixel
    // count, so 6000 x 4000 asks the scratch for 24,000,000 pixels.
    if (!RenewPlane(m_pFullBuffer, m_iWidth, m_iHeight, 6) ||
        !RenewPlane(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight, 6) ||
        PreviewScratch(PlaneBytes(m_iWidth, m_iHeight, 1)) == nullptr)
    {
        ReportOutOfMemory();
        return false;
    }
    ClearMasks();
    return true;
}

void IExposure::ReleaseFullBuffer()
{
    if (ModelHost().previewMode()) FreePlane(m_pFullBuffer);
}

void IExposure::FreeBuffers()
{
    FreePlane(m_pFullBuffer);
    FreePlane(m_pPreviewBuffer);
}

unsigned short* IExposure::GetWorkingBuffer() const
{
    return ModelHost().previewMode() ? m_pPreviewBuffer : m_pFullBuffer;
}

int IExposure::GetWorkingWidth() const
{
    return ModelHost().previewMode() ? m_iPreviewWidth : m_iWidth;
}

int IExposure::GetWorkingHeight() const
{
    return ModelHost().previewMode() ? m_iPreviewHeight : m_iHeight;
}

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    // The RGB planes are left to the base destructor, which runs after this one.
    FreePlane(m_pFullWeightMap);
    FreePlane(m_pFullGhostMap);
    FreePlane(m_pPreviewWeightMap);
    FreePlane(m_pPreviewGhostMap);
}

bool CExposure::AllocateBuffers()
{
    // The ghost maps keep their contents across re-imports; the weight maps are new.
    if (m_pFullGhostMap == nullptr) m_pFullGhostMap = AllocatePlane(m_iWidth, m_iHeight, 2);
    if (m_pPreviewGhostMap == nullptr)
        m_pPreviewGhostMap = AllocatePlane(m_iPreviewWidth, m_iPreviewHeight, 2);
    if (!RenewPlane(m_pFullWeightMap, m_iWidth, m_iHeight, 2) ||
        !RenewPlane(m_pPreviewWeightMap, m_iPreviewWidth, m_iPreviewHeight, 2) ||
        m_pFullGhostMap == nullptr || m_pPreviewGhostMap == nullptr)
    {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::AllocateBuffers();
}

void CExposure::ClearMasks()
{
    // Prepare and Import both allocate, so this runs more than once per load; the flag keeps a
    // later run from wiping the ghost maps.
    if (m_bGhostMapsCleared) return;
    if (m_pFullGhostMap != nullptr) std::memset(m_pFullGhostMap, 0, PlaneBytes(m_iWidth, m_iHeight, 2));
    if (m_pPreviewGhostMap != nullptr)
        std::memset(m_pPreviewGhostMap, 0, PlaneBytes(m_iPreviewWidth, m_iPreviewHeight, 2));
    m_bGhostMapsCleared = true;
}

void CExposure::FreeImportPlanes()
{
    FreePlane(m_pFullBuffer);
    FreePlane(m_pPreviewBuffer);
    FreePlane(m_pFullWeightMap);
    FreePlane(m_pPreviewWeightMap);
}

unsigned short* CExposure::GetWorkingWeightMap() const
{
    return ModelHost().previewMode() ? m_pPreviewWeightMap : m_pFullWeightMap;
}

unsigned short* CExposure::GetWorkingGhostMap() const
{
    return ModelHost().previewMode() ? m_pPreviewGhostMap : m_pFullGhostMap;
}

void CExposure::SetPath(const QString& path)
{
    m_strFilePath = path;
    m_strFileName = ExtractFileName(path);
}

bool CExposureBatch::AllocateBuffers()
{
    const bool preview = ModelHost().previewMode();
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;
    // References to the members, so that the allocations below land in the image itself. Just the
    // maps of the current mode are made here, while the base call at the end makes both RGB
    // planes.
    unsigned short*& weight = preview ? m_pPreviewWeightMap : m_pFullWeightMap;
    unsigned short*& ghost = preview ? m_pPreviewGhostMap : m_pFullGhostMap;
    if (ghost == nullptr) ghost = AllocatePlane(w, h, 2);
    if (!RenewPlane(weight, w, h, 2) || ghost == nullptr)
    {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::AllocateBuffers();
}

void CExposureBatch::ClearMasks()
{
    const size_t bytes = PlaneBytes(GetWorkingWidth(), GetWorkingHeight(), 2);
    if (unsigned short* weight = GetWorkingWeightMap()) std::memset(weight, 0, bytes);
    if (unsigned short* ghost = GetWorkingGhostMap()) std::memset(ghost, 0, bytes);
}

QString ExtractFileName(const QString& path)
{
    // section returns the whole path when its separator is absent, so the shorter result is the
    // one cut at the last separator: for C:\a/b.jpg the two are a/b.jpg and b.jpg, and b.jpg is
    // returned.
    const QString afterBackslash = path.section('\\', -1);
    const QString afterSlash = path.section('/', -1);
    return afterBackslash.size() <= afterSlash.size() ? afterBackslash : afterSlash;
}
