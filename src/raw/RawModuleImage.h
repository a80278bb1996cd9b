#pragma once
// The views of the RAW adjustment window that show a developed exposure: the common label
// (request, one worker at a time, spinner and progress ring, display), its worker thread,
// and the large image view with zoom, pan, before/after, grid, white-balance pipette and
// horizon picker.

#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"
#include "model/RawModuleData.h"

#include <QImage>
#include <QLine>
#include <QThread>

#include <atomic>
#include <memory>

class CExposureSeries;
class CShortcutRegistry;
class QTimer;

struct SRawModuleBuffer
{
    unsigned short* pData = nullptr;
    int iWidth = 0;
    int iHeight = 0;
};

struct SRawModuleCalcJob
{
    SRawModuleBuffer Source;
    SRawModuleBuffer Result;
    SRawModuleData Data;
};

class CRawModuleCalcThread : public QThread
{
    Q_OBJECT
public:
    // The series is taken on the GUI thread; the worker reads no widget.
    CRawModuleCalcThread(QObject* parent, const SRawModuleCalcJob& job, CExposureSeries* series);
    ~CRawModuleCalcThread() override;

    // Asks the worker to stop before its next kernel pass (any thread).
    void Cancel() { m_bCancel.store(true); }
    bool IsCancelled() const { return m_bCancel.load(); }
    // Whether every pass ran; read once the worker has finished.
    bool IsCompleted() const { return m_bCompleted.load(); }

protected:
    void run() override;

private:
    SRawModuleBuffer m_Source;
    SRawModuleBuffer m_Result;
    SRawModuleData m_Data;
    CExposureSeries* m_pSeries;
    std::atomic<bool> m_bCancel{false};
    std::atomic<bool> m_bCompleted{false};
};

// The one preview worker of the program (the image view's or a thumbnail's).
extern CRawModuleCalcThread* g_pRawModuleCalcThread;
// Cancels the preview worker, waits for it and leaves its label pending, so that the next
// update develops again: before the window's values are handed over or its buffers go.
void StopRawModuleCalculation();
extern Helper::CRGB48Buffer g_RawModuleImageBuffer;
extern Helper::CRGB48Buffer g_RawModuleThumbnailBuffer;
extern Helper::CARGB32Buffer g_RawModuleDisplayBuffer;

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CRawModuleLabel(QWidget* parent, bool bThumbnail);
    ~CRawModuleLabel() override;

    virtual Helper::CRGB48Buffer& GetCalcBuffer() = 0;
    virtual void OnResultShown(const SRawModuleBuffer& buffer) = 0;

    // A request (bCalculate) or a retry of a pending one.
    void RequestUpdate(bool bCalculate, int iExposure, const SRawModuleData& data, bool bMayStart);
    void StartCalculation(int iExposure, const SRawModuleData& data);
    void StartThread(const SRawModuleCalcJob& job);
    void ShowBuffer(const SRawModuleBuffer& buffer);
    // Ends the worker with the number `worker` when it is this label's current one; a
    // repeated or late call does nothing. Its result is shown only when it is complete and
    // no request came after the one it was started for.
    void FinishCalculation(quint64 worker);
    // Ends this label's worker at once (cancelled, waited for); its request stays pending.
    void AbandonCalculation();
    // Forgets the state of a development (a new series).
    void ResetCalcState();

    bool m_bThumbnail;
    bool m_bCalcPending = false;
    bool m_bCalculating = false;
    bool m_bSpinnerVisible = false;
    int m_iSpinnerStep = 0;
    int m_iExposure = -1;
    // Every request counts up; the worker remembers the count it was started for, so a
    // request made while it runs cancels it, stays pending and is developed next.
    quint64 m_uiRequest = 0;
    quint64 m_uiRunningRequest = 0;
    quint64 m_uiWorker = 0;
    SRawModuleBuffer m_Source;
    SRawModuleBuffer m_Result;
    QTimer* m_pDelayTimer;
    QTimer* m_pSpinnerTimer;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnProgressTimeout();

protected:
    // The spinner and the progress ring over the content.
    void PaintSpinner(QPainter& painter);
};

class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT
public:
    enum EMode
    {
        eMODE_NONE,
        eMODE_MOVE,
        eMODE_PICK_COLOR,
        eMODE_PICK_ROTATE
    };

    explicit CRawModuleImage(QWidget* parent);
    ~CRawModuleImage() override;

    Helper::CRGB48Buffer& GetCalcBuffer() override;
    void OnResultShown(const SRawModuleBuffer& buffer) override;

    void Reset();
    void ClearImages();
    void Update(bool bCalculate, int iExposure, const SRawModuleData& data);
    void CreateShortcuts(CShortcutRegistry* registry);

    // Zoom, view and display brightness.
    float GetMaxZoom() const;
    void SetZoom(float zoom);
    void ZoomBy(float factor);
    void ZoomToPoint(QPointF relative, float scale);
    float GetZoomPosition() const;
    void SetZoomPosition(float position);
    bool IsZoomable() const;
    void SetBrightnessPosition(float position);
    void UpdateImageRect();
    QPointF ImagePosition(QPointF point) const;
    bool IsOnImage(QPointF point) const;
    bool SampleColor(QColor& color, QPointF relative) const;
    // The deviation from the nearest axis of a line, as a proposed rotation in arc minutes.
    void CalcRotateFromLine();
    QRectF DrawingRect() const;
    QSizeF PixmapSize() const;

    EMode m_eMode = eMODE_NONE;
    float m_fZoom = 1.0f;
    double m_dCenterX = 0.5, m_dCenterY = 0.5;
    double m_dFitRatioX = 1.0, m_dFitRatioY = 1.0;
    double m_dPanLastX = 0.0, m_dPanLastY = 0.0;
    float m_fBrightness = 1.0f;
    float m_fGammaLutValue = -1.0f;
    unsigned char m_aucGammaLut[256] = {};
    QRectF m_ImageRect;
    bool m_bGridDrawn = false;
    bool m_bMouseOverImage = false;
    int m_iRotatePickState = 0;
    QLineF m_RotateLine;
    int m_iRotateStart = 0;
    int m_iRotateMax = 0;
    int m_iRotateNew = 0;
    int m_iRotateAxis = 0;
    bool m_bRotateInBounds = false;
    std::unique_ptr<QImage> m_Canvas;
    std::unique_ptr<QImage> m_Overlay;

signals:
    void SigPickColor(bool bState);
    void SigSetColor(QColor color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);
    void SigMouseColor(bool bVisible, QColor color);

public slots:
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void DrawImageLayer(QPainter& painter);
    void ApplyGamma();
    bool DrawGrid(QPainter& painter);
    void DrawRotateGuide(QPainter& painter);
    void DrawRotateLine(QPainter& painter);
    void StartPickingRotate();
    void PickRotate(QPointF point);
    void EmitMouseColor();
    void UpdatePickCursor();
};
