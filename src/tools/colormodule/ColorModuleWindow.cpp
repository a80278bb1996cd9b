/*
 * Runs the colour-adjustment window's update pass and its background calculation. Every section's
 * update word reaches OnUpdate, which first takes the application image again. It asks
 * ResultReadyForPass whether the result is current. If not, it holds back the result-showing flags
 * in m_uiDeferredFlags and hands the rest to each section in turn. A large result is calculated by
 * a QThread into m_CalcBuffer. The thread's queued end calls EndCalculation and RunDeferredPass,
 * whose pass copies the buffer into the result image if it still matches the present layers.
 */
#include "tools/colormodule/ColorModuleWindow.h"

#include "engine/MP_Tasks.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Widgets.h"
#include "tools/colormodule/ColorControls.h"
#include "tools/colormodule/ColorLayer.h"
#include "tools/colormodule/ColorModuleImage.h"
#include "tools/colormodule/DisplayControls.h"
#include "tools/colormodule/HistogrammControls.h"
#include "tools/colormodule/ImageControls.h"
#include "tools/colormodule/PageControls.h"
#include "tools/colormodule/RadarControls.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <exception>

using ColorModule::CColorControls;
using ColorModule::CColorLayer;

namespace
{
// Recalculate, picture and mask overlay: these flags come out of a pass while the worker owns the
// result, and their word waits in m_uiDeferredFlags.
constexpr uint kCmResultFlags = 0x01u | 0x02u | 0x40u;
qint64 g_cmBackgroundPixels = 1000000;
// The function the worker thread calls. Tests can replace it through SetBackgroundCalcFunction.
CColorModule::CalcFunction g_cmBackgroundCalc = &MP_UI_CalcCMEffects;
// Counts started workers so that each gets its own id; a finished signal carrying an older id is
// ignored.
quint64 g_cmLastWorker = 0;
} // namespace

void CColorModule::SetBackgroundPixels(qint64 pixels)
{
    g_cmBackgroundPixels = pixels;
}

void CColorModule::SetBackgroundCalcFunction(CalcFunction function)
{
    g_cmBackgroundCalc = function != nullptr ? function : &MP_UI_CalcCMEffects;
}

CColorModule::CColorModule(ImageSource appImage, QWidget* parent)
    : GUI::CDialog(parent), m_AppImage(std::move(appImage))
{
    setWindowTitle(tr("Farbanpassung"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    m_pImageControls = new ColorModule::CImageControls(this, this);
    layout->addWidget(m_pImageControls, 1);

    auto* column = new QVBoxLayout();
    column->setSpacing(6);
    layout->addLayout(column);
    // The radar is given the image view so it can show and set the view's visible area.
    m_pRadarControls = new ColorModule::CRadarControls(this, ImageView(), this);
    column->addWidget(m_pRadarControls);
    m_pDisplayControls = new ColorModule::CDisplayControls(this);
    column->addWidget(m_pDisplayControls);
    m_pHistogrammControls = new ColorModule::CHistogrammControls(this, this);
    column->addWidget(m_pHistogrammControls);
    m_pColorControls = new CColorControls(this, this);
    m_pColorControls->setFixedWidth(380);
    m_pColorControls->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    column->addWidget(m_pColorControls, 1);
    m_pPageControls = new ColorModule::CPageControls(this);
    column->addWidget(m_pPageControls);
    // Placed in the page section's row after a stretch, so it sits at the row's right end.
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), m_pPageControls);
    m_pPageControls->Row()->addStretch(1);
    m_pPageControls->Row()->addWidget(m_pCloseButton);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CColorModule::OnClose);

    // Every section reports through the same slot, so all changes go through one ordered pass.
    connect(m_pImageControls, &ColorModule::CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadarControls, &ColorModule::CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplayControls, &ColorModule::CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pHistogrammControls, &ColorModule::CHistogrammControls::SigUpdate, this,
            &CColorModule::OnUpdate);
    connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPageControls, &ColorModule::CPageControls::SigUpdate, this, &CColorModule::OnUpdate);

    // The image section passes the view's own words on.
    ColorModule::CImage* view = ImageView();
    connect(view, &ColorModule::CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
    connect(view, &ColorModule::CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);
    connect(view, &ColorModule::CImage::SigMouseColor, m_pHistogrammControls,
            &ColorModule::CHistogrammControls::OnSetMouseColor);

    // The pick shortcut ends a pick; it is live only while a layer picks a colour.
    m_pPickShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pPickShortcut->setContext(Qt::WindowShortcut);
    // Starts disabled; SetPickShortcutEnabled switches it while a layer picks.
    m_pPickShortcut->setEnabled(false);
    connect(m_pPickShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);
    CreateShortcuts();

    // Bounded to 95 % of the primary screen's free area. For example, a 1280 x 800 area gives 1216
    // x 760.
    QSize size(1400, 920);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
}

CColorModule::~CColorModule()
{
    // The worker writes into this window's buffer.
    EndCalculation();
}

void CColorModule::CreateShortcuts()
{
    // Pairs a key sequence with a CColorControls slot, so one loop can create and connect every
    // shortcut.
    struct SShortcut
    {
        QKeySequence keys;
        void (CColorControls::*slot)();
    };
    const SShortcut shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), &CColorControls::OnSCNewLayer},
        {QKeySequence(Qt::Key_Delete), &CColorControls::OnSCDeleteLayer},
        {QKeySequence(Qt::Key_S), &CColorControls::OnSCPickSourceColor},
        {QKeySequence(Qt::Key_D), &CColorControls::OnSCPickDestinationColor},
        {QKeySequence(Qt::Key_I), &CColorControls::OnSCInvertSelection},
        {QKeySequence(Qt::CTRL | Qt::Key_C), &CColorControls::OnSCCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_V), &CColorControls::OnSCPaste},
        {QKeySequence(Qt::Key_M), &CColorControls::OnSCShowMask},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &CColorControls::OnSCSaveMask},
        {QKeySequence(Qt::CTRL | Qt::Key_R), &CColorControls::OnSCResetLayer},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), &CColorControls::OnSCMoveLayerUp},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), &CColorControls::OnSCMoveLayerDown},
    };
    for (const SShortcut& s : shortcuts)
    {
        auto* shortcut = new QShortcut(s.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, m_pColorControls, s.slot);
    }
    // Keys 1 to 6 open and close the panels.
    for (int i = 0; i < CColorControls::kMaxLayers; ++i)
    {
        // Key codes 1 to 9 follow one another, so Qt::Key_1 + i gives the key for panel i; the
        // lambda captures i by value.
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_1 + i), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, m_pColorControls,
                [this, i] { m_pColorControls->OnSCOpenLayer(i); });
    }
}

ColorModule::CImage* CColorModule::ImageView() const
{
    return m_pImageControls->Image();
}

ColorModule::SSourceImage CColorModule::AppImage() const
{
    // Without a source, a default-constructed SSourceImage is used.
    return m_AppImage ? m_AppImage() : ColorModule::SSourceImage();
}

void CColorModule::RefreshAppImage()
{
    const ColorModule::SSourceImage app = AppImage();
    m_Data.SetApplicationImage(app);
    // The working images are fitted only to a valid view; an invalid image leaves their sizes as
    // they were.
    if (app.view.IsValid()) m_Data.FitImages(QSize(app.view.width, app.view.height));
}

void CColorModule::Init()
{
    RefreshAppImage();
}

void CColorModule::showEvent(QShowEvent* e)
{
    GUI::CDialog::showEvent(e);
    // Only the first show runs the full pass; later shows keep the present state.
    if (m_bShownOnce) return;
    m_bShownOnce = true;
    // Everything once: result, picture, radar thumbnail, wheels, histogram and the view's
    // colour wheel at the view's real size.
    OnUpdate(0xFF);
}

ColorModule::SBaseData& CColorModule::PrepareBaseData(int iCount, bool bMask)
{
    QList<ColorModule::SLayerData> layers;
    // The layer data is read from the list every time, so the record always reflects the panels'
    // present settings.
    m_pColorControls->GetLayerData(layers);
    return m_Data.PrepareBaseData(iCount, bMask, layers);
}

bool CColorModule::CalcImage(const ColorModule::SBaseData& record)
{
    return m_Data.CalcImage(record);
}

void CColorModule::SetPickShortcutEnabled(bool on)
{
    if (m_pPickShortcut->isEnabled() != on) m_pPickShortcut->setEnabled(on);
}

void CColorModule::SetWheelMode(bool on)
{
    ImageView()->SetWheelMode(on);
}

void CColorModule::ConnectSaveModifiedMask(CColorLayer* layer)
{
    connect(layer, &CColorLayer::SigSaveModifiedMask, ImageView(), &ColorModule::CImage::OnSaveModifiedMask);
}

void CColorModule::DisconnectSaveModifiedMask(CColorLayer* layer)
{
    disconnect(layer, &CColorLayer::SigSaveModifiedMask, ImageView(),
               &ColorModule::CImage::OnSaveModifiedMask);
}

void CColorModule::Trace(const char* section) const
{
    if (m_UpdateTrace) m_UpdateTrace(section);
}

// ---- What the views and sections ask ---------------------------------------------------------

Helper::SImageView CColorModule::GetResultImage()
{
    return m_Data.ResultView();
}

Helper::SImageView CColorModule::GetMaskBaseImage()
{
    return m_Data.MaskBaseView();
}

Helper::SImageView CColorModule::GetPostProcessingImage()
{
    return m_Data.ApplicationImage().view;
}

bool CColorModule::CalcModuleImage(int iLayerCount, bool bMask)
{
    // The engine's colour-module tables serve one calculation at a time.
    WaitForCalculation();
    // An exception from preparing or calculating is printed and reported as false, so the caller
    // sees a failed calculation.
    try
    {
        return CalcImage(PrepareBaseData(iLayerCount, bMask));
    }
    catch (const std::exception& e)
    {
        std::printf("CColorModule::CalcModuleImage() -> %s\n", e.what());
        std::fflush(stdout);
        return false;
    }
}

int CColorModule::GetOpenLayer() const
{
    // Before the list exists, no layer is open or picking: -1.
    return m_pColorControls ? m_pColorControls->GetOpenLayer() : -1;
}

int CColorModule::GetSrcPickingLayer() const
{
    return m_pColorControls ? m_pColorControls->GetSrcPickingLayer() : -1;
}

int CColorModule::GetDstPickingLayer() const
{
    return m_pColorControls ? m_pColorControls->GetDstPickingLayer() : -1;
}

ColorModule::SLayerData CColorModule::GetLayerRecord(int iIdx) const
{
    if (m_pColorControls) return m_pColorControls->GetLayerRecord(iIdx);
    return ColorModule::SLayerData();
}

QColor CColorModule::GetMMColor() const
{
    // Without the display section, MMColor(-1) gives white, since -1 lies outside the table.
    return m_pDisplayControls ? m_pDisplayControls->GetMMColor() : ColorModule::CDisplayControls::MMColor(-1);
}

QColor CColorModule::GetPMColor() const
{
    // Without the display section, PMColor(-1) gives black: only index 1 is white.
    return m_pDisplayControls ? m_pDisplayControls->GetPMColor() : ColorModule::CDisplayControls::PMColor(-1);
}

bool CColorModule::IsRealtimeUpdate() const
{
    return m_pDisplayControls != nullptr && m_pDisplayControls->IsRealtimeUpdate();
}

bool CColorModule::ResultReadyForPass()
{
    const Helper::SImageView result = m_Data.ResultView();
    // A picture below the threshold is calculated by the view itself. For example, 1000 x 999 =
    // 999000 pixels stays under the default 1000000. The product is taken in qint64 so large sizes
    // do not overflow int.
    if (!result.IsValid() || qint64(result.width) * result.height < g_cmBackgroundPixels) return true;
    ColorModule::SBaseData record;
    try
    {
        record = PrepareBaseData(ImageView()->ResultLayerCount(), false);
    }
    catch (const std::exception&)
    {
        // Returning true lets the view call CalcModuleImage, which meets the same exception and
        // returns false.
        return true; // the view's own calculation reports it
    }
    if (record.pSrc == nullptr || record.pDst == nullptr) return true;
    // The record equals the last shown result, so nothing needs calculating.
    if (m_Data.m_bLastResultValid && m_Data.m_LastResultData == record) return true;
    // Three 16-bit channels per pixel. For example, 2000 x 1000 gives 6000000 samples, which is
    // 12000000 bytes to copy.
    const size_t samples = size_t(record.iWidth) * size_t(record.iHeight) * 3;
    // The buffer is taken over only when the worker has ended and its target equals the record of
    // the present layers. If the layers changed meanwhile, the comparison fails and a new
    // calculation starts below with the new record.
    if (m_pCalcThread == nullptr && m_bCalcReady && m_CalcTarget == record)
    {
        // The worker's result is that of the present layers: it becomes the result image.
        m_bCalcReady = false;
        // m_bCalcReady is already cleared, so the failed buffer is never copied later.
        if (m_iCalcCode != 0) return true; // the view calculates again and reports the failure
        std::memcpy(record.pDst, m_CalcBuffer.RawData(), samples * sizeof(unsigned short));
        m_Data.m_LastResultData = record;
        m_Data.m_bLastResultValid = true;
        return true;
    }
    // The deferred flags run from OnCalculationFinished once this worker ends.
    if (m_pCalcThread != nullptr) return false; // its end brings the pass back
    // Cleared before the buffer is rebuilt, so a failure below never leaves a stale buffer marked
    // ready.
    m_bCalcReady = false;
    try
    {
        m_CalcBuffer.Create(QSize(record.iWidth, record.iHeight), Helper::eCP_ON_FIRST_USE);
    }
    catch (const std::exception&)
    {
        return true; // the view calculates in place
    }
    if (!m_CalcBuffer.IsValid()) return true;
    // m_CalcTarget keeps the result image as destination, for the comparison and copy on a later
    // pass. m_CalcRecord is the worker's copy and writes into the buffer.
    m_CalcTarget = record;
    m_CalcRecord = record;
    // Every sample is written by the engine: the buffer needs no clearing.
    m_CalcRecord.pDst = m_CalcBuffer.RawData();
    m_iCalcCode = 0;
    const quint64 worker = ++g_cmLastWorker;
    m_uiCalcWorker = worker;
    m_pCalcThread = QThread::create(
        [this]
        {
            // A band-task group of its own, so that the GUI thread's drawing does not wait
            // for the worker's bands.
            CBandTaskGroup group;
            // The code is read on the GUI thread only after EndCalculation has waited for this
            // thread to end.
            m_iCalcCode = g_cmBackgroundCalc(&m_CalcRecord);
        });
    // Queued, so the slot runs on the GUI thread; the captured id identifies which worker ended.
    connect(
        m_pCalcThread, &QThread::finished, this, [this, worker] { OnCalculationFinished(worker); },
        Qt::QueuedConnection);
    m_pCalcThread->start();
    return false;
}

// Blocks until the worker has ended, then frees the thread and marks the buffer ready.
// ResultReadyForPass then still compares the record before using the buffer.
void CColorModule::EndCalculation()
{
    if (m_pCalcThread == nullptr) return;
    m_pCalcThread->wait();
    delete m_pCalcThread;
    m_pCalcThread = nullptr;
    m_uiCalcWorker = 0;
    m_bCalcReady = true;
}

void CColorModule::OnCalculationFinished(quint64 worker)
{
    // A finished signal whose thread was already ended by EndCalculation (from WaitForCalculation
    // or done), or that carries an older id, finds no thread or a different id and does nothing.
    if (m_pCalcThread == nullptr || worker != m_uiCalcWorker) return;
    EndCalculation();
    RunDeferredPass();
}

void CColorModule::WaitForCalculation()
{
    if (m_pCalcThread == nullptr) return;
    EndCalculation();
    // Queued so the held-back pass runs after the waiting caller returns, not inside its
    // calculation.
    QMetaObject::invokeMethod(
        this, [this] { RunDeferredPass(); }, Qt::QueuedConnection);
}

void CColorModule::RunDeferredPass()
{
    const uint flags = m_uiDeferredFlags;
    // Cleared before the pass, so that a pass which has to wait again collects a fresh word.
    m_uiDeferredFlags = 0;
    if (flags != 0) OnUpdate(flags);
}

void CColorModule::OnUpdate(uint uiUpdateFlags)
{
    // A post-processing run between two passes gives a new image (or a new revision).
    RefreshAppImage();
    // Only a word with recalculate asks about the worker. The whole word is held back, but only
    // the result flags leave this pass. For example, 0x23 is held back, and 0x20 still refreshes
    // the histogram now.
    if ((uiUpdateFlags & 0x01u) != 0 && !ResultReadyForPass())
    {
        // The result comes from the worker: what shows it waits for it.
        m_uiDeferredFlags |= uiUpdateFlags;
        uiUpdateFlags &= ~kCmResultFlags;
    }
    // Even without recalculation, the overlay waits while a worker runs and comes back with the
    // deferred pass.
    if (m_pCalcThread != nullptr && (uiUpdateFlags & 0x40u) != 0)
    {
        // The masks share the engine's colour-module tables with the worker.
        m_uiDeferredFlags |= 0x40u;
        uiUpdateFlags &= ~0x40u;
    }
    // Taken before the sections update; the page section reads the picking state again after them.
    const bool locked = m_pColorControls->IsConnected() && IsPicking();
    // Fixed order: radar, display, list, view, histogram, pages. Trace names each section before
    // it is updated.
    Trace("radar");
    m_pRadarControls->Update(uiUpdateFlags);
    Trace("display");
    // The display section updates from its own state; it takes no flags.
    m_pDisplayControls->Update();
    m_pDisplayControls->setEnabled(!locked);
    Trace("list");
    m_pColorControls->UpdateLayerWheels(uiUpdateFlags);
    Trace("view");
    ImageView()->Update(uiUpdateFlags);
    Trace("histogram");
    m_pHistogrammControls->Update(uiUpdateFlags);
    Trace("pages");
    m_pPageControls->setEnabled(!(m_pColorControls->IsConnected() && IsPicking()));
}

void CColorModule::done(int r)
{
    // Held-back flags are dropped, so no pass runs on a closing window.
    EndCalculation();
    m_uiDeferredFlags = 0;
    GUI::CDialog::done(r);
}

void CColorModule::reject()
{
    GUI::CDialog::reject();
}

void CColorModule::OnAbort()
{
    std::fputs("CColorModule;:OnAbort()\n", stdout);
    std::fflush(stdout);
    // Escape does something only while some layer is picking.
    if (IsPicking()) m_pColorControls->CancelAllPicking();
}

void CColorModule::OnClose()
{
    // Closes with accept, which passes through done and so ends a running calculation.
    accept();
}
