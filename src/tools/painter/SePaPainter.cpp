/*
 * Turns brush, pick and fill input into samples of the selected mask and composes the masks over
 * the window's image into m_bufResult. A stroke is a Begin, any number of Draw, Pick or Fill calls
 * and an End, which requests the preview; m_iMode and m_iBlock make calls out of that order do
 * nothing. PrepareData gathers masks, pictures and image in one parameter block. CalcResult runs
 * the block at once for a brush area, or on a worker thread over copies for a large whole image.
 * The worker's result reaches m_bufResult on the painter's own thread, followed by SigUpdate.
 */
#include "tools/painter/SePaPainter.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/painter/MP_PainterBrush.h"
#include "engine/operators/painter/MP_PainterCompositor.h"
#include "engine/operators/painter/MP_PainterMaskTools.h"
#include "gui/GUI_Helpers.h"
#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaImageContainer.h"
#include "tools/painter/SePaMaskContainer.h"

#include <QThread>

#include <cstdint>
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

namespace
{
// Image size from which a whole-image preview goes to the worker: 1000 x 1000 pixels reach it, 999
// x 1000 do not. Shared by every painter, like the two variables below.
qint64 g_sepaBackgroundPixels = 1000000;
CSePa_Painter::CalcFunction g_sepaBackgroundCalc = &MP_UI_CalcSPEffects;
// Number given to the worker started last. Counting begins at 1, so 0 can stand for "no worker" in
// m_uiCalcWorker.
quint64 g_sepaLastWorker = 0;
// What the window shows of a preview: the view's picture and the radar.
constexpr quint32 kSePaResultFlags = 1u | 2u;

// The samples of a buffer for the block, its generation noted: the compositor only reads
// the masks and pictures, so the block's pointers leave the buffers' generations as they are.
template <typename TBuffer>
std::uint16_t* sepaBlockSamples(TBuffer& buffer,
                                std::vector<std::pair<const std::uint16_t*, unsigned long long>>& generations)
{
    // ReadSamples() gives const samples while the block's fields are writable pointers, hence the
    // cast; nothing may write through the result. A null buffer gets no generation entry.
    auto* samples = const_cast<std::uint16_t*>(buffer.ReadSamples());
    if (samples != nullptr) generations.emplace_back(samples, buffer.Generation());
    return samples;
}

const char* sepaCalcName(int rc)
{
    return rc == MP_SUCCESS       ? "MP_SUCCESS"
           : rc == MP_OUTOFMEMORY ? "MP_OUTOFMEMORY"
           : rc == MP_ZEROPOINTER ? "MP_ZEROPOINTER"
                                  : "___UNKNOWN___";
}
} // namespace

void CSePa_Painter::SetBackgroundPixels(qint64 pixels)
{
    g_sepaBackgroundPixels = pixels;
}

void CSePa_Painter::SetBackgroundCalcFunction(CalcFunction function)
{
    // Null restores the engine's function. The setting affects worker runs only; CalcNow calls the
    // engine directly.
    g_sepaBackgroundCalc = function != nullptr ? function : &MP_UI_CalcSPEffects;
}

CSePa_Painter::CSePa_Painter(CSePa_MaskContainer* masks, CSePa_ImageContainer* images, CSePa_PaintParamTable* params,
                             ISePa_PainterHost* host)
    : m_pMasks(masks), m_pImages(images), m_pParams(params), m_pHost(host)
{
    MP_SPResetPaintData(m_data);
    m_brushArea.Reset();
    m_otherArea.Reset();
}

CSePa_Painter::~CSePa_Painter()
{
    // The worker's function uses members of this object, so it has to be joined before they go.
    ReleaseBuffers();
}

void CSePa_Painter::ReleaseBuffers()
{
    // Comes first because a running worker still reads m_calcCopies and writes m_bufCalc; freeing
    // them earlier would pull the memory from under it.
    CancelCalculation();
    m_calcCopies.clear();
    m_bufCalc.Destroy();
    m_bufStamp.Destroy();
    m_bufResult.Destroy();
    // The area's stamp image was built over the memory of m_bufStamp, so it is dropped together
    // with that buffer.
    m_brushArea.Reset();
}

void CSePa_Painter::ReleaseMaskTools()
{
    MP_UI_ReleaseCreateMaskBuffer(m_maskTools);
}

void CSePa_Painter::SetActive(int mode, int dataId)
{
    std::printf("CSePa_Painter::SetActive() -> Mode: %d - DataId: %d\n", mode, dataId);
    m_iMode = mode;
    // Mode 0 means no tool, so the identifier that PickMask sends along is cleared with it.
    m_iDataId = mode != 0 ? dataId : -1;
}

Helper::SImageView CSePa_Painter::PostProcessingImage() const
{
    return m_pHost != nullptr ? m_pHost->postProcessingImage() : Helper::SImageView();
}

CSePa_PaintParam& CSePa_Painter::SelectedParam()
{
    // A selection that names no slot yields the table's freshly reset fallback record, so callers
    // can use the reference without testing the selection.
    return m_pParams->GetPaintParam(m_pMasks->GetSelection());
}

// ---- The parameter block ---------------------------------------------------------------------

void CSePa_Painter::PrepareData(bool internal)
{
    std::printf("CSePa_Painter::PrepareData() -> Prepared for %s use.\n", internal ? "internal" : "external");
    MP_SPResetPaintData(m_data);
    // The noted generations belong to the pointers of the block just reset; an old entry could
    // pair a reused address with a wrong generation.
    m_dataGenerations.clear();
    if (m_pMasks->IsCreated())
    {
        m_data.iMaskWidth = m_pMasks->GetWidth();
        m_data.iMaskHeight = m_pMasks->GetHeight();
    }
    PrepareStandardData();
    PrepareCompositeData();
    PrepareTextureData();
    // For external use the block ends here with masks and pictures but no image. Internal use adds
    // the image pointers below, all or none: if a size differs or m_bufResult does not fit,
    // pOutput stays as the reset left it, which StartCalculation tests.
    if (!internal || m_pHost == nullptr) return;
    const Helper::SImageView series = m_pHost->seriesImage();
    const Helper::SImageView image = m_pHost->postProcessingImage();
    if (!series.IsValid() || !image.IsValid() || series.width != image.width || series.height != image.height ||
        !m_bufResult.IsValid() || m_bufResult.GetWidth() != image.width || m_bufResult.GetHeight() != image.height)
        return;
    m_data.pOriginal = series.data;
    m_data.pInput = image.data;
    m_data.pOutput = m_bufResult.GetData();
    m_data.iWidth = m_bufResult.GetWidth();
    m_data.iHeight = m_bufResult.GetHeight();
}

void CSePa_Painter::PrepareStandardData()
{
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
    {
        // FromIndex gives {-1, -1} for a slot whose identifier is not enabled, so GetMask has to
        // return a buffer with a parameter record for that description too.
        const CSePa_MaskDescription d = CSePa_MaskDescription::FromIndex(SEPA_TYPE_STANDARD, i);
        TSePa_MaskBuffer& mask = m_pMasks->GetMask(d);
        const SSePa_MaskBufferParam& p = *mask.m_pParam;
        // An inactive mask passes null instead of its samples, which also keeps StartCalculation
        // from copying it.
        MP_SPSetStandardEntry(m_data, i, p.bActive ? sepaBlockSamples(mask, m_dataGenerations) : nullptr,
                              p.bActive, p.fIntensityRel);
    }
}

void CSePa_Painter::PrepareCompositeData()
{
    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
    {
        const CSePa_MaskDescription d = CSePa_MaskDescription::FromIndex(SEPA_TYPE_COMPOSITE, i);
        TSePa_MaskBuffer& mask = m_pMasks->GetMask(d);
        const SSePa_MaskBufferParam& p = *mask.m_pParam;
        std::uint16_t* samples = nullptr;
        std::uint16_t* image = nullptr;
        if (p.bActive)
        {
            samples = sepaBlockSamples(mask, m_dataGenerations);
            TSePa_ImageBuffer* picture = &m_pImages->GetImage(i);
            // A composite mask without a loaded picture shows the checkerboard. Several masks can
            // therefore carry the same image pointer, and StartCalculation copies such a picture
            // once.
            if (!picture->m_pParam->bOccupied)
                picture = m_pImages->IsCreated() ? &m_pImages->GetCheckerboard() : &m_pImages->GetImage(-1);
            image = sepaBlockSamples(*picture, m_dataGenerations);
        }
        MP_SPSetCompositeEntry(m_data, i, samples, image, p.bActive, m_pMasks->GetParam(d).CompositeRel(p));
    }
}

void CSePa_Painter::PrepareTextureData()
{
    for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
    {
        const CSePa_MaskDescription d = CSePa_MaskDescription::FromIndex(SEPA_TYPE_TEXTURE, i);
        TSePa_MaskBuffer& mask = m_pMasks->GetMask(d);
        const SSePa_MaskBufferParam& p = *mask.m_pParam;
        MP_SPSetTextureEntry(m_data, i, p.bActive ? sepaBlockSamples(mask, m_dataGenerations) : nullptr,
                             p.bActive, m_pMasks->GetParam(d).TextureRel(p));
    }
}

// ---- A run of the window -----------------------------------------------------------------------------

void CSePa_Painter::Init(int typeBits)
{
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer(m_maskTools);
    ReleaseBuffers();
    m_iMode = 0;
    m_iBlock = 0;
    m_iStampCount = 0;
    m_bMaskOff = false;
    m_iDataId = -1;
    m_lastStamp = QPoint(-1, -1);
    m_otherArea.Reset();
    MP_SPResetPaintData(m_data);
    m_iTypeBits = typeBits;
    // The checks follow the reset, so an exception leaves the painter idle, without a mode, an
    // open block or a result buffer. Masks must be ready, and the series image and processed image
    // must have equal size.
    if (!m_pMasks->IsDisplayReady()) throw CSePa_ExceptionMasksNotAvailable();
    const Helper::SImageView series = m_pHost != nullptr ? m_pHost->seriesImage() : Helper::SImageView();
    const Helper::SImageView image = PostProcessingImage();
    if (!series.IsValid() || !image.IsValid() || series.width != image.width || series.height != image.height)
        throw Helper::CExceptionInvalidImageMetric();
    m_bufResult.Create(QSize(image.width, image.height), Helper::eCP_NO_CLEAR);
    // Until the first calculation the result shows the unchanged input. A pixel takes 6 bytes,
    // three 16-bit samples; widening the width first keeps the product out of int, which 30000 x
    // 20000 x 6 = 3,600,000,000 would overflow.
    std::memcpy(m_bufResult.GetData(), image.data, size_t(image.width) * image.height * 6);
}

// ---- Strokes ----------------------------------------------------------------------------------------------

void CSePa_Painter::SetPaintPosition(const QPoint& widgetPos, const QPoint& maskPos)
{
    // Reset before any test, so that a position outside the image or a failed stamp leaves an
    // invalid area, which Draw ignores.
    m_brushArea.Reset();
    if (!IsPaintMode()) return;
    const Helper::SImageView image = PostProcessingImage();
    if (!image.IsValid() || maskPos.x() < 0 || maskPos.y() < 0 || maskPos.x() >= image.width ||
        maskPos.y() >= image.height)
        return;
    const SSePa_BrushParam brush = SelectedParam().GetBrush();
    // Besides the cursor this prepares m_brush, which the paint functions in Draw use.
    // SetPaintPosition therefore has to run for a position before Draw does.
    if (MP_UI_CalcBrushStamp(m_brush, brush.iBrushMethod, maskPos.x(), maskPos.y(), image.width, image.height,
                             image.data, brush.fSize, brush.fOpacity, brush.fEdgeDetect,
                             brush.fSoftness) != MP_SUCCESS)
        return;
    const QColor colour = m_pHost != nullptr ? m_pHost->overlayColor() : QColor(255, 0, 0);
    m_bufStamp.Create(QSize(MP_BRUSH_STAMP_SIZE, MP_BRUSH_STAMP_SIZE), Helper::eCP_NO_CLEAR);
    MP_UI_CalcMaskOverlayARGB32(MP_BRUSH_STAMP_SIZE, MP_BRUSH_STAMP_SIZE, 0, 0, MP_BRUSH_STAMP_SIZE,
                                MP_BRUSH_STAMP_SIZE, MP_BRUSH_STAMP_SIZE, MP_BRUSH_STAMP_SIZE,
                                MP_UI_GetBrushStamp(m_brush), m_bufStamp.GetData(), 1, 0.25f, colour.red(),
                                colour.green(), colour.blue());
    // QImage does not copy memory it is given, so the cursor reads m_bufStamp directly and depends
    // on that buffer staying alive. A row is the stamp size times 4 bytes of ARGB.
    const QImage cursor(reinterpret_cast<const uchar*>(m_bufStamp.GetData()), MP_BRUSH_STAMP_SIZE, MP_BRUSH_STAMP_SIZE,
                        MP_BRUSH_STAMP_SIZE * 4, QImage::Format_ARGB32);
    m_brushArea.Set(widgetPos, maskPos, brush.iDiameter, brush.fSize, cursor);
}

// The common start of draw, pick and fill strokes; callers test the mode first. An inactive mask
// does not stop the stroke, it only sets m_bMaskOff, and the return value is true in either case.
bool CSePa_Painter::BeginBlock(int block, const char* name, const char* disabledText)
{
    std::printf("CSePa_Painter::%s()\n", name);
    emit SigRestoreEditFocus();
    m_iBlock = block;
    m_bMaskOff = false;
    if (!m_pMasks->IsSelectedMaskActive())
    {
        std::printf("CSePa_Painter::%s() -> %s\n", name, disabledText);
        m_bMaskOff = true;
    }
    // Taken before the first sample changes, so the undo step covers the whole stroke and not
    // single dabs.
    m_pMasks->PrepareUndoStep(true);
    return true;
}

void CSePa_Painter::BeginDrawBlock()
{
    if (!IsPaintMode()) return;
    // A negative position makes IsDabDue accept the first dab wherever it falls.
    m_lastStamp = QPoint(-1, -1);
    m_iStampCount = 0;
    BeginBlock(1, "BeginDrawBlock", "Mask needs to be enabled.");
}

int CSePa_Painter::GetDabSpacing()
{
    // A quarter of the diameter, limited to 1..5 pixels: diameter 2 gives 0 and so 1, diameter 12
    // gives 3, and from 20 on it stays 5. The lower limit keeps a resting pointer from stamping
    // again and again.
    return GUI::ClampInt(SelectedParam().GetBrush().iDiameter / 4, 1, 5);
}

bool CSePa_Painter::IsDabDue(const QPoint& maskPos)
{
    if (m_lastStamp.x() < 0 || m_lastStamp.y() < 0) return true;
    const long long dx = maskPos.x() - m_lastStamp.x(), dy = maskPos.y() - m_lastStamp.y();
    const long long spacing = GetDabSpacing();
    // Compares squared distances, which needs no root. With spacing 5 a move of (3, 4) gives 25 >=
    // 25 and is due, while (3, 3) gives 18 and waits. The 64-bit type leaves room for the squares.
    return dx * dx + dy * dy >= spacing * spacing;
}

void CSePa_Painter::Draw()
{
    if (!IsPaintMode() || m_iBlock != 1 || !m_pMasks->IsSelectionValid()) return;
    TSePa_MaskBuffer& mask = m_pMasks->GetMask(m_pMasks->GetSelection());
    if (!mask.HasSamples() || !m_brushArea.IsValid() || !IsDabDue(m_brushArea.imagePos)) return;
    // Opacity 0..1 as a 16-bit mask level; only modes 2 and 4 hand it to their paint function.
    const int level = GUI::InterpolateUShort(0, 65535, SelectedParam().GetBrush().fOpacity);
    const int x = m_brushArea.imagePos.x(), y = m_brushArea.imagePos.y();
    const int w = mask.GetWidth(), h = mask.GetHeight();
    std::uint16_t* samples = mask.Samples();
    switch (m_iMode)
    {
    case 1:
        MP_UI_PaintMaskAdd(m_brush, x, y, w, h, samples);
        break;
    case 2:
        MP_UI_PaintMaskAddTo(m_brush, x, y, w, h, samples, level);
        break;
    case 3:
        MP_UI_PaintMaskErase(m_brush, x, y, w, h, samples);
        break;
    case 4:
        MP_UI_PaintMaskEraseTo(m_brush, x, y, w, h, samples, level);
        break;
    default:
        MP_UI_PaintMaskSmooth(m_brush, x, y, w, h, samples);
        break;
    }
    m_pMasks->MarkSelectedMaskPainted(m_brushArea);
    // Counted only for dabs really stamped, since EndDrawBlock uses the number to decide whether
    // and how much to recompute.
    ++m_iStampCount;
    m_lastStamp = m_brushArea.imagePos;
}

bool CSePa_Painter::EndDrawBlock()
{
    if (!IsPaintMode() || m_iBlock != 1) return false;
    std::printf("CSePa_Painter::EndDrawBlock() -> %d Brush(es) has/have been committed.\n", m_iStampCount);
    m_iBlock = 0;
    // A stroke without a dab changed no sample, so no preview is calculated and false tells the
    // caller so.
    if (m_iStampCount < 1) return false;
    m_pMasks->UpdateOverlayAll();
    // One area describes a single dab, so several dabs need the whole image. So does a mask that
    // was inactive when the stroke began, even after one dab.
    if (m_bMaskOff || m_iStampCount > 1)
        CalcResult(SSePa_PaintArea());
    else
        CalcResult(m_brushArea);
    return true;
}

void CSePa_Painter::BeginPickBlock()
{
    if (m_iMode == 6) BeginBlock(2, "BeginPickBlock", "Mask needs to be anabled.");
}

void CSePa_Painter::Pick(const QPoint& maskPos, bool preview)
{
    if (m_iMode != 6) return;
    // A final pick needs an open pick block and a valid selection. A preview needs neither,
    // because it writes to the overlay mask and leaves the selected mask alone.
    if (!preview && (m_iBlock != 2 || !m_pMasks->IsSelectionValid())) return;
    TSePa_MaskBuffer& target = preview ? m_pMasks->GetOverlayMask() : m_pMasks->GetMask(m_pMasks->GetSelection());
    const Helper::SImageView image = PostProcessingImage();
    if (!target.HasSamples() || !image.IsValid()) return;
    const bool inside =
        maskPos.x() >= 0 && maskPos.y() >= 0 && maskPos.x() < image.width && maskPos.y() < image.height;
    if (!inside)
    {
        // Leaving the image removes the preview shown for the last position; a final pick outside
        // just does nothing.
        if (preview) m_pMasks->ClearOverlayMask();
        return;
    }
    const SSePa_BrushParam brush = SelectedParam().GetBrush();
    // The engine's functions take the preview flag: final picks replace, previews add.
    MP_UI_CreateMaskAtPos(m_maskTools, brush.iPickMethod == 2 ? 0 : 1, preview ? 1 : 0, maskPos.x(), maskPos.y(),
                          target.GetWidth(), target.GetHeight(), target.Samples(), image.data, brush.fTolerance);
    if (preview)
        m_pMasks->ShowOverlayMask();
    else
        m_pMasks->MarkSelectedMaskPainted(SSePa_PaintArea());
}

bool CSePa_Painter::EndPickBlock()
{
    if (m_iMode != 6 || m_iBlock != 2) return false;
    std::printf("CSePa_Painter::EndPickBlock()\n");
    CalcResult(SSePa_PaintArea());
    m_iBlock = 0;
    return true;
}

void CSePa_Painter::BeginPickMaskBlock()
{
    if (m_iMode != 7) return;
    std::printf("CSePa_Painter::BeginPickMaskBlock()\n");
    // Opened without BeginBlock: reading a mask value changes no sample, so there is no undo step
    // to prepare.
    m_iBlock = 3;
}

void CSePa_Painter::PickMask(const QPoint& maskPos)
{
    if (m_iMode != 7 || m_iBlock != 3 || !m_pMasks->IsSelectionValid()) return;
    TSePa_MaskBuffer& mask = m_pMasks->GetMask(m_pMasks->GetSelection());
    if (!mask.HasSamples() || maskPos.x() < 0 || maskPos.y() < 0 || maskPos.x() >= mask.GetWidth() ||
        maskPos.y() >= mask.GetHeight())
        return;
    Helper::CMono16Buffer::SPixel pixel;
    pixel.value = mask.PickValue(maskPos);
    std::printf("CSePa_Painter::PickMask() -> Pos: %d / %d -> Data: %d\n", maskPos.x(), maskPos.y(), int(pixel.value));
    // Sends the picked value with the identifier given to SetActive, by which receivers can tell
    // what the pick was meant for.
    emit SigPixelPicked(m_iDataId, pixel);
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (m_iMode != 7 || m_iBlock != 3) return false;
    std::printf("CSePa_Painter::EndPickMaskBlock()\n");
    m_iBlock = 0;
    // Picking from the mask ends after one click, unlike the other strokes, which leave the mode
    // on.
    emit SigStopPainting();
    return true;
}

void CSePa_Painter::BeginFillBlock()
{
    if (m_iMode == 8) BeginBlock(4, "BeginFillBlock", "Mask needs to be anabled.");
}

void CSePa_Painter::Fill(const QPoint& maskPos)
{
    if (m_iMode != 8 || m_iBlock != 4 || !m_pMasks->IsSelectionValid()) return;
    TSePa_MaskBuffer& mask = m_pMasks->GetMask(m_pMasks->GetSelection());
    const Helper::SImageView image = PostProcessingImage();
    if (!mask.HasSamples() || !image.IsValid()) return;
    const int opacity = GUI::InterpolateUShort(0, 65535, SelectedParam().GetBrush().fOpacity);
    if (maskPos.x() < 0 || maskPos.y() < 0 || maskPos.x() >= image.width || maskPos.y() >= image.height)
    {
        std::printf("CSePa_Painter::Fill() -> Position isn't within image.\n");
        return;
    }
    // The brush opacity becomes the fill level on the 0..65535 scale. The empty area in the next
    // line marks the whole mask as changed, since a fill is not bound to a brush spot.
    MP_UI_FillMaskAtPos(maskPos.x(), maskPos.y(), mask.GetWidth(), mask.GetHeight(), mask.Samples(), opacity);
    m_pMasks->MarkSelectedMaskPainted(SSePa_PaintArea());
}

bool CSePa_Painter::EndFillBlock()
{
    if (m_iMode != 8 || m_iBlock != 4) return false;
    std::printf("CSePa_Painter::EndFillBlock()\n");
    CalcResult(SSePa_PaintArea());
    m_iBlock = 0;
    return true;
}

// Chooses how the preview is made. MP_SUCCESS can mean just that a worker was started or a request
// was noted; in those cases the picture arrives later with SigUpdate. A direct run has finished on
// return and emits nothing, so its caller must refresh the view.
int CSePa_Painter::CalcResult(const SSePa_PaintArea& area)
{
    if (IsPaintMode())
        std::printf("CSePa_Painter::CalcResult() -> Brush area only: %s\n", area.IsValid() ? "Yes" : "No");
    // Even a brush area must wait here: calculated at once, it would be overwritten when the
    // running worker's whole image is copied into m_bufResult.
    if (m_pCalcThread != nullptr)
    {
        // The worker composes older masks: the whole image follows over the latest ones.
        m_bCalcPending = true;
        std::printf("CSePa_Painter::CalcResult() -> Calculation: after the running one\n");
        return MP_SUCCESS;
    }
    // StartCalculation refuses small images and failed preparations; the direct run then takes
    // over.
    if (!area.IsValid() && StartCalculation()) return MP_SUCCESS;
    return CalcNow(area);
}

int CSePa_Painter::CalcNow(const SSePa_PaintArea& area)
{
    PrepareData(true);
    // Without a valid area the position and size keep their reset values, which makes the run
    // cover the whole image.
    if (area.IsValid())
    {
        m_data.iPosX = area.imagePos.x();
        m_data.iPosY = area.imagePos.y();
        m_data.fBrushSize = area.fSize;
    }
    const int rc = MP_UI_CalcSPEffects(&m_data, m_iTypeBits);
    std::printf("CSePa_Painter::CalcResult() -> Calculation: %s\n", sepaCalcName(rc));
    return rc;
}

// ---- The worker --------------------------------------------------------------------------------------

bool CSePa_Painter::StartCalculation()
{
    // The 64-bit product keeps the pixel count of very large images from overflowing int.
    if (!m_bufResult.IsValid() ||
        qint64(m_bufResult.GetWidth()) * m_bufResult.GetHeight() < g_sepaBackgroundPixels)
        return false;
    PrepareData(true);
    // The copies take the masks' size for every mask and composite picture.
    const QSize maskSize(m_data.iMaskWidth, m_data.iMaskHeight);
    if (m_data.pOutput == nullptr || !m_pMasks->IsCreated() || m_pMasks->GetSize() != maskSize ||
        (m_pImages->IsCreated() && m_pImages->GetSize() != maskSize))
        return false;
    // A private block whose mask and picture pointers are redirected to copies below, so that
    // painting can go on during the run. pOriginal and pInput keep pointing at the host's images,
    // which must therefore stay in place until the worker is joined.
    SSePa_PaintData block = m_data;
    const std::size_t maskSamples = std::size_t(block.iMaskWidth) * std::size_t(block.iMaskHeight);
    // The buffers the run reads, each once (a picture several composite masks show).
    struct SSource
    {
        const std::uint16_t* samples;
        std::size_t count;
        unsigned long long generation;
        std::size_t copy;
    };
    std::vector<SSource> sources;
    // Lists a buffer unless it is null or already listed. Channels is 1 for a mask and 3 for a
    // picture: at 4000 x 3000 that is 12,000,000 and 36,000,000 samples. SIZE_MAX marks a source
    // that has no copy yet.
    const auto need = [&](std::uint16_t*& samples, int channels)
    {
        if (samples == nullptr) return;
        for (const SSource& source : sources)
            if (source.samples == samples) return;
        // Stays 0 when no generation was noted; such a source is then copied afresh on every run.
        unsigned long long generation = 0;
        for (const auto& known : m_dataGenerations)
            if (known.first == samples) generation = known.second;
        sources.push_back({samples, maskSamples * std::size_t(channels), generation, SIZE_MAX});
    };
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
    {
        // Masks of a type this window does not allow are dropped from the block, which saves
        // copying them.
        if ((m_iTypeBits & 1) == 0) block.pStdMask[i] = nullptr;
        need(block.pStdMask[i], 1);
    }
    for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
    {
        // A composite entry needs both mask and picture; if either is missing both are cleared, so
        // no lone half is copied.
        if ((m_iTypeBits & 4) == 0 || block.pComMask[i] == nullptr || block.pComImage[i] == nullptr)
            block.pComMask[i] = block.pComImage[i] = nullptr;
        need(block.pComMask[i], 1);
        need(block.pComImage[i], 3);
    }
    for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
    {
        if ((m_iTypeBits & 8) == 0) block.pTxtMask[i] = nullptr;
        need(block.pTxtMask[i], 1);
    }
    m_uiCalcCopiedBytes = 0;
    try
    {
        // Runs parallel to m_calcCopies and keeps two sources from sharing one copy.
        std::vector<bool> claimed(m_calcCopies.size(), false);
        const auto claim = [&](SSource& source, const auto& fits)
        {
            for (std::size_t k = 0; k < m_calcCopies.size() && source.copy == SIZE_MAX; ++k)
                if (!claimed[k] && fits(m_calcCopies[k]))
                {
                    claimed[k] = true;
                    source.copy = k;
                }
        };
        // Copies that still hold their buffer's samples are taken as they are.
        for (SSource& source : sources)
            claim(source,
                  [&](const SCalcCopy& c)
                  {
                      // Pointer, generation and length must all agree. A change of samples that
                      // left the generation alone would go unnoticed here, and the preview would
                      // show the old mask.
                      return source.generation != 0 && c.source == source.samples &&
                             c.generation == source.generation && c.count == source.count;
                  });
        // The others are copied, into the storage of an outdated copy where one fits.
        for (SSource& source : sources)
        {
            if (source.copy != SIZE_MAX) continue;
            // Runs after the exact matches of all sources are claimed. In a single pass a changed
            // mask could take the equally long copy of an unchanged one, and both would have to be
            // copied.
            claim(source, [&](const SCalcCopy& c) { return c.count == source.count; });
            if (source.copy == SIZE_MAX)
            {
                SCalcCopy fresh;
                // Left uninitialised, because the row copy below fills every sample.
                fresh.samples.reset(new std::uint16_t[source.count]);
                fresh.count = source.count;
                m_calcCopies.push_back(std::move(fresh));
                claimed.push_back(true);
                source.copy = m_calcCopies.size() - 1;
            }
            // Bound only after the push_back above, which may move the vector's elements and leave
            // an earlier reference dangling.
            SCalcCopy& copy = m_calcCopies[source.copy];
            // Samples per row times 2 bytes: a 4000 x 3000 picture gives 36,000,000 / 3000 x 2 =
            // 24,000 bytes a row.
            MP_MT_CopyRows(copy.samples.get(), source.samples, block.iMaskHeight,
                           source.count / std::size_t(block.iMaskHeight) * 2);
            copy.source = source.samples;
            copy.generation = source.generation;
            m_uiCalcCopiedBytes += source.count * 2;
        }
        // Copies of buffers this run does not read are given up.
        std::size_t kept = 0;
        for (std::size_t k = 0; k < m_calcCopies.size(); ++k)
        {
            if (!claimed[k]) continue;
            // Closes gaps and renumbers the sources to match. With copies 0, 1, 2 and 1 unclaimed,
            // copy 2 moves to place 1 and its sources now say 1. As kept is never above k, a
            // renumbered source is not met again.
            for (SSource& source : sources)
                if (source.copy == k) source.copy = kept;
            if (kept != k) m_calcCopies[kept] = std::move(m_calcCopies[k]);
            ++kept;
        }
        m_calcCopies.resize(kept);
        // Translates a live pointer into that of its copy. It relies on the final indices, so it
        // may be used only after the renumbering; null stays null.
        const auto copyOf = [&](std::uint16_t* samples) -> std::uint16_t*
        {
            for (const SSource& source : sources)
                if (samples != nullptr && source.samples == samples)
                    return m_calcCopies[source.copy].samples.get();
            return nullptr;
        };
        for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
            block.pStdMask[i] = copyOf(block.pStdMask[i]);
        for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
        {
            block.pComMask[i] = copyOf(block.pComMask[i]);
            block.pComImage[i] = copyOf(block.pComImage[i]);
        }
        for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
            block.pTxtMask[i] = copyOf(block.pTxtMask[i]);
        // Every sample of a whole-image run is written: the buffer needs no clearing.
        m_bufCalc.Create(m_bufResult.GetSize(), Helper::eCP_NO_CLEAR);
    }
    catch (const std::exception& e)
    {
        std::printf("CSePa_Painter::CalcResult() -> No background calculation: %s\n", e.what());
        // Copies may be half filled or out of step with their notes after an exception, so they
        // are discarded and the caller calculates directly.
        m_calcCopies.clear();
        return false;
    }
    if (!m_bufCalc.IsValid()) return false;
    // The worker writes to its own buffer, so the window can go on showing m_bufResult meanwhile.
    block.pOutput = m_bufCalc.GetData();
    // Kept in members because the worker reads them after this function has returned.
    m_calcData = block;
    m_iCalcTypeBits = m_iTypeBits;
    m_iCalcCode = MP_SUCCESS;
    m_bCalcPending = false;
    const quint64 worker = ++g_sepaLastWorker;
    m_uiCalcWorker = worker;
    m_pCalcThread = QThread::create(
        [this]
        {
            // A band-task group of its own, so that the GUI thread's drawing does not wait
            // for the worker's bands.
            CBandTaskGroup group;
            // Written by the worker and read after wait() has returned, so the code needs no lock.
            m_iCalcCode = g_sepaBackgroundCalc(&m_calcData, m_iCalcTypeBits);
        });
    // The queued connection brings the handler to the painter's thread. The number is captured
    // because this notice may still be in the event queue when its worker has been joined and
    // another started.
    connect(
        m_pCalcThread, &QThread::finished, this, [this, worker] { OnCalculationFinished(worker); },
        Qt::QueuedConnection);
    m_pCalcThread->start();
    return true;
}

// Blocks until the worker has ended and leaves its result unused in m_bufCalc. Clearing the number
// makes a notice still queued for this worker fall through in OnCalculationFinished.
void CSePa_Painter::JoinCalculation()
{
    if (m_pCalcThread == nullptr) return;
    m_pCalcThread->wait();
    delete m_pCalcThread;
    m_pCalcThread = nullptr;
    m_uiCalcWorker = 0;
}

void CSePa_Painter::OnCalculationFinished(quint64 worker)
{
    if (m_pCalcThread == nullptr || worker != m_uiCalcWorker) return;
    JoinCalculation();
    if (m_bCalcPending)
    {
        // Its masks are no longer the present ones: it is not shown.
        m_bCalcPending = false;
        // A new run over the present masks reports through its own finish, so nothing is emitted
        // here. If none can start, the direct run below fills m_bufResult and the update follows
        // at once.
        if (!m_bufResult.IsValid() || StartCalculation()) return;
        CalcNow(SSePa_PaintArea());
        emit SigUpdate(kSePaResultFlags);
        return;
    }
    std::printf("CSePa_Painter::CalcResult() -> Calculation: %s\n", sepaCalcName(m_iCalcCode));
    // A failed run, or one for another image size, leaves the previous preview in place and sends
    // no update.
    if (m_iCalcCode != MP_SUCCESS || !m_bufResult.IsValid() || m_bufResult.GetSize() != m_bufCalc.GetSize())
        return;
    MP_MT_CopyRows(m_bufResult.GetData(), m_bufCalc.GetData(), m_bufResult.GetHeight(),
                   std::size_t(m_bufResult.GetWidth()) * 6);
    emit SigUpdate(kSePaResultFlags);
}

// Brings m_bufResult up to date before returning, for callers that need the finished picture now.
void CSePa_Painter::WaitForCalculation()
{
    if (m_pCalcThread == nullptr) return;
    m_pCalcThread->wait();
    if (m_bCalcPending)
    {
        JoinCalculation();
        m_bCalcPending = false;
        // Calculated on this thread and not by a new worker, which would leave the caller with an
        // unfinished result again.
        if (m_bufResult.IsValid()) CalcNow(SSePa_PaintArea());
        emit SigUpdate(kSePaResultFlags);
        return;
    }
    // Takes the result over directly; the queued notice that arrives later no longer matches and
    // is ignored.
    OnCalculationFinished(m_uiCalcWorker);
}

// Does not interrupt the engine: it waits for the run to end, then drops its result and any
// request noted meanwhile.
void CSePa_Painter::CancelCalculation()
{
    JoinCalculation();
    m_bCalcPending = false;
}
