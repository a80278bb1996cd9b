#pragma once
// The selective painter's paint engine: the current tool, the open stroke, the
// compositor's parameter block rebuilt from the containers, the brush, pick and fill
// strokes on the selected mask and the preview of the masks' effects. GUI thread only.
// A whole-image preview of a large picture is calculated on a worker thread over copies of
// the masks and composite pictures it reads (the series and post-processing images stay
// unchanged while the window is open): the request returns at once and the preview follows
// with SigUpdate(render | radar) when the worker ends. A request made meanwhile, a brush
// area's included, is calculated next over the latest masks; a result of older masks is
// never shown. Strokes go on while the worker runs, as it reads none of the live masks.

#include "engine/operators/painter/MP_PainterBrush.h"
#include "engine/operators/painter/MP_PainterData.h"
#include "engine/operators/painter/MP_PainterMaskTools.h"
#include "model/HelperBuffers.h"
#include "tools/painter/SePaPaintParam.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QThread;

class CSePa_MaskContainer;
class CSePa_ImageContainer;
class ISePa_PainterHost;

class CSePa_Painter : public QObject
{
    Q_OBJECT

public:
    // Paint modes: 0 none, 1 add, 2 add to the opacity's level, 3 subtract, 4 subtract to
    // the level, 5 smooth, 6 pick, 7 pick mask value, 8 fill.
    // Open strokes: 0 none, 1 brush, 2 pick, 3 mask value pick, 4 fill.
    CSePa_Painter(CSePa_MaskContainer* masks, CSePa_ImageContainer* images, CSePa_PaintParamTable* params,
                  ISePa_PainterHost* host = nullptr);
    ~CSePa_Painter() override;

    void SetHost(ISePa_PainterHost* host) { m_pHost = host; }

    void SetActive(int mode, int dataId);
    int GetMode() const { return m_iMode; }
    int GetBlock() const { return m_iBlock; }
    int GetDataId() const { return m_iDataId; }
    int GetStampCount() const { return m_iStampCount; }
    bool IsPaintMode() const { return m_iMode >= 1 && m_iMode <= 5; }
    // The brush area in brush modes, else the always empty one.
    const SSePa_PaintArea& GetCurrentArea() const { return IsPaintMode() ? m_brushArea : m_otherArea; }

    // Prepares a run of the window: throws CSePa_ExceptionMasksNotAvailable when the masks
    // are not prepared for editing, Helper::CExceptionInvalidImageMetric when the series and
    // post-processing images are missing or differ in size.
    void Init(int typeBits);
    // Drops the result and cursor buffers (the window closed).
    void ReleaseBuffers();
    // Drops the image the pick tools prepared; the next pick prepares it again.
    void ReleaseMaskTools();

    // Rebuilds the block from the containers; internal binds it to the painter's images.
    void PrepareData(bool internal);
    SSePa_PaintData* GetParamBlock() { return &m_data; }
    void ResetParamBlock() { MP_SPResetPaintData(m_data); }
    Helper::CRGB48Buffer& GetResult() { return m_bufResult; }

    // Strokes, positions in mask pixels.
    void SetPaintPosition(const QPoint& widgetPos, const QPoint& maskPos);
    void BeginDrawBlock();
    void Draw();
    bool EndDrawBlock();
    void BeginPickBlock();
    void Pick(const QPoint& maskPos, bool preview);
    bool EndPickBlock();
    void BeginPickMaskBlock();
    void PickMask(const QPoint& maskPos);
    bool EndPickMaskBlock();
    void BeginFillBlock();
    void Fill(const QPoint& maskPos);
    bool EndFillBlock();

    // Recomputes the preview (an empty area: the whole image); the compositor's result, 0
    // when the worker takes the request (its result is reported when it ends).
    int CalcResult(const SSePa_PaintArea& area);

    // Whole-image previews of at least this many pixels (default a megapixel) are
    // calculated on the worker.
    static void SetBackgroundPixels(qint64 pixels);
    // The compositor call of the worker (tests hold it at a gate); null restores the engine's.
    using CalcFunction = int (*)(const SSePa_PaintData* data, int typeBits);
    static void SetBackgroundCalcFunction(CalcFunction function);
    // Bytes the GUI thread copied for the latest preview it gave the worker: masks and
    // pictures unchanged since the worker's copies of them were taken are not copied again.
    std::size_t GetLastCopiedBytes() const { return m_uiCalcCopiedBytes; }
    // Whether the worker calculates a preview now.
    bool IsCalculating() const { return m_pCalcThread != nullptr; }
    // Waits for the worker and brings the preview up to the latest masks (a request made
    // meanwhile is calculated here, on the calling thread); nothing runs afterwards.
    void WaitForCalculation();
    // Waits for the worker and drops its result and any request made meanwhile.
    void CancelCalculation();
    // Brush diameter / 4, within 1..5; a dab is due when the stroke has none yet or the
    // last lies at least that far away.
    int GetDabSpacing();
    bool IsDabDue(const QPoint& maskPos);

signals:
    void SigUpdate(quint32 flags);
    void SigPixelPicked(int dataId, Helper::CMono16Buffer::SPixel pixel);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    void PrepareStandardData();
    void PrepareCompositeData();
    void PrepareTextureData();
    bool BeginBlock(int block, const char* name, const char* disabledText);
    CSePa_PaintParam& SelectedParam();
    Helper::SImageView PostProcessingImage() const;
    // A whole-image preview on the worker: false when the picture is small or nothing can
    // be copied (the caller calculates at once).
    bool StartCalculation();
    // Joins the ended (or ending) worker and frees its copies.
    void JoinCalculation();
    void OnCalculationFinished(quint64 worker);
    int CalcNow(const SSePa_PaintArea& area);

    CSePa_MaskContainer* m_pMasks;
    CSePa_ImageContainer* m_pImages;
    CSePa_PaintParamTable* m_pParams;
    ISePa_PainterHost* m_pHost;

    int m_iMode = 0;
    int m_iBlock = 0;
    bool m_bMaskOff = false;
    int m_iStampCount = 0;
    int m_iTypeBits = SEPA_ALL_TYPES;
    int m_iDataId = -1;
    QPoint m_lastStamp{-1, -1};
    SSePa_PaintData m_data;
    SSePa_PaintArea m_brushArea;
    SSePa_PaintArea m_otherArea;
    Helper::CRGB48Buffer m_bufResult;
    Helper::CARGB32Buffer m_bufStamp;
    MP_BrushState m_brush; // the stamp and its planes, taken by the first dab
    // The pick tools' prepared image, kept between picks.
    MP_MaskToolCache m_maskTools;

    QThread* m_pCalcThread = nullptr;
    quint64 m_uiCalcWorker = 0;
    bool m_bCalcPending = false; // a request arrived while the worker ran
    SSePa_PaintData m_calcData;  // the worker's block (copies, own output)
    int m_iCalcTypeBits = 0;
    int m_iCalcCode = 0;
    // The worker's copies, kept for the next run while the window is open (a fresh block
    // would be faulted in page by page on the GUI thread): each holds the samples of one
    // buffer at one generation, and is taken again only when the buffer has a newer one.
    struct SCalcCopy
    {
        std::unique_ptr<std::uint16_t[]> samples;
        std::size_t count = 0;
        const std::uint16_t* source = nullptr;
        unsigned long long generation = 0;
    };
    std::vector<SCalcCopy> m_calcCopies;
    // The generation of every buffer the block points to, as PrepareData found them.
    std::vector<std::pair<const std::uint16_t*, unsigned long long>> m_dataGenerations;
    std::size_t m_uiCalcCopiedBytes = 0;
    Helper::CRGB48Buffer m_bufCalc;
};
