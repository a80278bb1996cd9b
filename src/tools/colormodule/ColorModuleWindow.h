#pragma once
// The colour-adjustment window: the application's post-processing image with up to six
// colour layers applied, the layer list and the sections for the radar, the histogram, the
// display settings and the pages. Every section and panel reports a change as a word of
// update flags; OnUpdate hands the word to every section in a fixed order:
//   0x01 recalculate the result image     0x10 refresh the layer wheels
//   0x02 refresh the picture in the view  0x20 refresh the histogram
//   0x04 repaint the view                 0x40 refresh the view's mask overlay
//   0x08 refresh the radar thumbnail      0x80 redraw the view's colour-wheel picture
// A result of a large picture is calculated on a worker thread: the pass goes on at once
// without the parts that show the result (0x01, 0x02, 0x40), which run when the result is
// there. A change made meanwhile is calculated next; a result of older layers is never shown.
// The engine calculates one colour-module result at a time: a mask calculation waits for
// the worker.

#include "gui/GUI_Dialogs.h"
#include "model/HelperBuffers.h"
#include "tools/colormodule/ColorModuleData.h"
#include "tools/colormodule/ColorModuleHost.h"

#include <functional>

class QThread;

class QPushButton;
class QShortcut;

namespace ColorModule
{
class CColorControls;
class CColorLayer;
class CDisplayControls;
class CHistogrammControls;
class CImage;
class CImageControls;
class CPageControls;
class CRadarControls;
} // namespace ColorModule

class CColorModule : public GUI::CDialog, public ColorModule::IModuleHost
{
    Q_OBJECT

public:
    // The application's post-processing image with its change count, asked for at the start
    // of every update pass.
    using ImageSource = std::function<ColorModule::SSourceImage()>;

    CColorModule(ImageSource appImage, QWidget* parent);
    ~CColorModule() override;

    // Sizes the working images to the application image and shows everything once.
    void Init();

    // The data set's calculation record for the first count layers (all when negative),
    // for the result or the mask base, and its calculation (skipped when nothing changed).
    ColorModule::SBaseData& PrepareBaseData(int iCount, bool bMask);
    bool CalcImage(const ColorModule::SBaseData& record);

    ColorModule::SData& Data() { return m_Data; }
    // The application image as the source gives it now.
    ColorModule::SSourceImage AppImage() const;

    // What the views and sections ask of the window.
    Helper::SImageView GetResultImage() override;
    Helper::SImageView GetMaskBaseImage() override;
    Helper::SImageView GetPostProcessingImage() override;
    bool CalcModuleImage(int iLayerCount, bool bMask) override;
    int GetOpenLayer() const override;
    int GetSrcPickingLayer() const override;
    int GetDstPickingLayer() const override;
    ColorModule::SLayerData GetLayerRecord(int iIdx) const override;
    QColor GetMMColor() const override;
    QColor GetPMColor() const override;
    bool IsRealtimeUpdate() const override;

    ColorModule::CImageControls* ImageControls() const { return m_pImageControls; }
    ColorModule::CImage* ImageView() const;
    ColorModule::CRadarControls* RadarControls() const { return m_pRadarControls; }
    ColorModule::CHistogrammControls* HistogrammControls() const { return m_pHistogrammControls; }
    ColorModule::CDisplayControls* DisplayControls() const { return m_pDisplayControls; }
    ColorModule::CColorControls* LayerList() const { return m_pColorControls; }
    ColorModule::CPageControls* PageControls() const { return m_pPageControls; }
    QShortcut* PickShortcut() const { return m_pPickShortcut; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

    // What the layer panels switch through the list.
    void SetPickShortcutEnabled(bool on);
    void SetWheelMode(bool on);
    void ConnectSaveModifiedMask(ColorModule::CColorLayer* layer);
    void DisconnectSaveModifiedMask(ColorModule::CColorLayer* layer);

    // Pictures of at least this many pixels (default a megapixel) are calculated on the worker.
    static void SetBackgroundPixels(qint64 pixels);
    // The engine call of the worker (tests hold it at a gate); null restores the engine's.
    using CalcFunction = int (*)(const ColorModule::SBaseData* record);
    static void SetBackgroundCalcFunction(CalcFunction function);
    // Whether the worker calculates a result now.
    bool IsCalculating() const { return m_pCalcThread != nullptr; }
    // Waits for the worker; the flags of its pass follow from the event loop.
    void WaitForCalculation();

    // Called with the name of every section the update pass reaches, in order (tests).
    void SetUpdateTrace(std::function<void(const char*)> trace) { m_UpdateTrace = std::move(trace); }

public slots:
    // Every end of the window: a running calculation ends first and its pass is dropped.
    void done(int r) override;
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(uint uiUpdateFlags);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Trace(const char* section) const;
    void CreateShortcuts();
    // Takes the application image again and fits the working images to it.
    void RefreshAppImage();
    // For a pass that recalculates the result: true when the result is current (nothing to
    // do, the worker's finished result taken over, or a small picture the view calculates
    // itself), false when the worker calculates it (started now or already running).
    bool ResultReadyForPass();
    // The worker's end, delivered on the GUI thread.
    void OnCalculationFinished(quint64 worker);
    void EndCalculation();
    void RunDeferredPass();

    ImageSource m_AppImage;
    ColorModule::SData m_Data;
    ColorModule::CImageControls* m_pImageControls = nullptr;
    ColorModule::CRadarControls* m_pRadarControls = nullptr;
    ColorModule::CHistogrammControls* m_pHistogrammControls = nullptr;
    ColorModule::CDisplayControls* m_pDisplayControls = nullptr;
    ColorModule::CColorControls* m_pColorControls = nullptr;
    ColorModule::CPageControls* m_pPageControls = nullptr;
    QShortcut* m_pPickShortcut = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    bool m_bShownOnce = false;
    std::function<void(const char*)> m_UpdateTrace;

    QThread* m_pCalcThread = nullptr;
    quint64 m_uiCalcWorker = 0;
    ColorModule::SBaseData m_CalcTarget; // the record as prepared (destination the result image)
    ColorModule::SBaseData m_CalcRecord; // the worker's copy (destination m_CalcBuffer)
    Helper::CRGB48Buffer m_CalcBuffer;
    int m_iCalcCode = 0;
    bool m_bCalcReady = false; // m_CalcBuffer holds the result of m_CalcTarget
    uint m_uiDeferredFlags = 0;
};
