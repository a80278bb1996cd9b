#pragma once
// What the image model reads from, and reports to, the windows above it: the RAW
// development options, the options window, the main window and the post-processing
// dock. The application installs its implementation at start-up; without one the model
// runs as if none of those windows existed (the RAW options at their defaults, no
// notifications, no dock to show values in).

#include <QString>

#include <functional>

// The RAW development options that image import, loading and the series read. The
// defaults are the dialog's own defaults.
struct SRawImportSettings
{
    // Out of line: the start values are compiled once, not in every file that makes one.
    SRawImportSettings();

    bool bDenoise = false;                   // group "Entrauschen"
    int iDenoiseQuality = 0;                 // 0 "Qualität normal", 1 "Qualität hoch", 2 "Qualität ultra"
    float fDenoiseSharpness = 24.0f / 99.0f; // slider "Schärfe" (1..100 at 25), relative value
    bool bDenoiseDarkStronger = true;        // "dunkle Bilder stärker entrauschen"
    bool bHotPixels = false;                 // "Hotpixel korrigieren"
    bool bOptimize = false;                  // group "Optimierung der Belichtung"
    bool bOptimizeExposure = true;           // "Belichtung optimieren"
    bool bOptimizeDarkAreas = false;         // "dunkle Bereiche farblich optimieren"
    bool bWhiteBalance = false;              // group "Weißabgleich"
    float fColorTemperature = -1.0f;         // kelvin, -1 until a white balance is chosen
    bool bColorSpace = false;                // group "Farbraum"
    int iColorSpace = 1;                     // index of the colour-space list
    bool bAlignment = true;                  // group "Ausrichtung"
    bool bAlignDisplacement = false;         // "Verschiebung korrigieren"
    bool bAlignRotate = false;               // "Kamerarotation korrigieren"
    bool bAlignZoom = false;                 // "Kamerazoom korrigieren"
    bool bAlignDetail = false;               // "Bewegung/ Scherung/ Drehung korrigieren"
    bool bAlignMicroDetails = false;         // "Mikrodetails korrigieren"
    int iAlignQuality = 1;                   // quality buttons, 0 "Qualität schnell" .. 4 "Qualität ultra PLUS"
    float fAlignSearchRadius = 0.5f;         // slider "Suchradius", relative value
    float fAlignPrecision = 0.5f;            // slider "Genauigkeit", relative value
    bool bAlignAutoCrop = false;             // "automatischer Beschnitt ausgerichteter Bilder"
    int iAlignInterpolation = 6;             // interpolation list index, "Interpolation keine" .. "S-Kurve kubisch"
    bool bAlignGenetic = false;              // "genetischen Algorithmus verwenden"
    bool bDeGhost = false;                   // group "Geisterbildkorrektur"
    float fDeGhostBlend = 0.5f;              // slider "Intensität", relative value
    float fDeGhostSharpness = 0.5f;          // slider "Schärfe" (weich .. scharf), relative value
    bool bDeGhostLocal = true;               // "use local MTB"
    bool bAutoNormalize = false;             // "automatische Farb-Normalisierung"
    bool bCameraDisplayAdjust = true;        // "Kameradislay Anpassung"
    bool bAutoOptimize = false;              // "automatische Optimieren"
    bool bAutoRotate = true;                 // "automatische Drehung"
    double fScalingPercent = 100.0;          // scaling spin box
    int iScalingMethod = 4;                  // scaling-method list index

    // Any of the five alignment corrections asked for in an enabled alignment group.
    bool AlignmentRequested() const
    {
        return bAlignment &&
               (bAlignDisplacement || bAlignRotate || bAlignZoom || bAlignDetail || bAlignMicroDetails);
    }
};

// The post-processing dock's noise labels.
class IDenoiseSourceDisplay
{
public:
    virtual ~IDenoiseSourceDisplay() = default;
    virtual void setSourceNoiseValue(float noise) = 0;
    virtual void setSourceNoiseText(const QString& text) = 0;
    virtual void setResultNoiseText(const QString& text) = 0;
    virtual void setColorNoiseText(const QString& text) = 0;
    // The colour noise of a new photograph: measure gives the label's text (empty when
    // nothing could be measured). A display may call it later, when the label is shown;
    // this one shows it at once.
    virtual void setColorNoiseMeasure(std::function<QString()> measure)
    {
        const QString text = measure();
        if (!text.isEmpty()) setColorNoiseText(text);
    }
    virtual void showNoiseIsoIcon(bool sourceLabel, float noise) = 0;
    virtual void setShotIsoText(int iso) = 0;
};

class IModelHost
{
public:
    virtual ~IModelHost() = default;

    // Runtime settings: whether operations work on the preview-size planes, and whether
    // results are recomputed on every change. Both are on at start.
    virtual bool previewMode() const { return m_bPreviewMode; }
    virtual void setPreviewMode(bool on) { m_bPreviewMode = on; }
    virtual bool realtimeMode() const { return m_bRealtimeMode; }
    virtual void setRealtimeMode(bool on) { m_bRealtimeMode = on; }

    // RAW development options dialog.
    virtual SRawImportSettings rawImportSettings() const { return SRawImportSettings(); }

    // Options window: hand its luminance weights to the engine; its check box
    // "HDR-Gamma in der Bildanzeige".
    virtual void applyLuminanceWeights() {}
    virtual bool displayGammaChecked() const { return false; }
    // Its compression check box "alle Prozessorkerne nutzen": buffer files are written in
    // as many parts at once as there are band threads.
    virtual bool multithreadCompression() const { return true; }

    // Main window.
    virtual bool isFilterMode() const { return false; }
    // The program that handed the images over ("Lightroom" when started from it), empty
    // when started on its own.
    virtual QString hostApplication() const { return QString(); }
    virtual void countStatistic(const QString& /*name*/, int /*value*/) {}
    // A series calculation starts: result action, calculation counter, timeline, title.
    virtual void seriesCalculationStarted() {}
    virtual void fitPreviewOnce() {}
    virtual bool postProcessingDockVisible() const { return false; }
    virtual void compareDockRefresh() {}
    // Current index of the exposure dock's weighting list, -1 without an exposure dock.
    virtual int exposureWeightingIndex() const { return -1; }

    // The post-processing dock, null before it exists.
    virtual IDenoiseSourceDisplay* denoiseSourceDisplay() { return nullptr; }

protected:
    bool m_bPreviewMode = true;
    bool m_bRealtimeMode = true;
};

// The installed host, or one that stands for "no windows".
IModelHost& ModelHost();
// Installs a host (null restores the windowless one). The caller keeps ownership.
void SetModelHost(IModelHost* host);
