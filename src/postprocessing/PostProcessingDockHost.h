#pragma once
// What the post-processing dock reads from, and asks of, the windows around it: the main
// window (fusion, collapsible memory, button styles), the options window, the presets
// dock and the operator catalogue's share of the dock (its lists and parameter pages).
// The application installs its implementation before it builds the dock; without one the
// dock works on its own: no presets to select, no options window, weights go straight to
// the engine and only the built-in operator catalogue is listed.

#include <QString>

#include <cstdint>
#include <functional>

class CAddonTable;
class CStencilList;
class HDRPositionPicker;
class QAbstractSlider;
class CPostProcessing;
class HDRPostProcessingDockWidget;
class QPushButton;

class IPostProcessingDockHost
{
public:
    virtual ~IPostProcessingDockHost() = default;

    // ---- Main window ----
    virtual bool hasMainWindow() const { return false; }
    // Recomputes the series' fusion, showing it or not.
    virtual void recalcFusion(bool /*show*/) {}
    // "collapsibles.ini" in the user folder: false when the key is absent.
    virtual bool readSectionState(const QString& /*key*/, bool& /*expanded*/) const { return false; }
    virtual void writeSectionState(const QString& /*key*/, bool /*expanded*/) {}
    // Button styles of the current interface style: a colour button gets four colours
    // (r, g, b each) in the order the main window's SetColorButtonStyleSheet takes them:
    // checked, hover, hover-checked, plain.
    virtual void setColorButtonStyleSheet(QPushButton* /*button*/, const int (&/*colours*/)[4][3]) {}
    virtual void setGreenButtonStyleSheet(QPushButton* /*button*/) {}
    virtual void setRedButtonStyleSheet(QPushButton* /*button*/) {}

    // ---- Options window ----
    virtual bool hasOptionsWindow() const { return false; }
    // A check box of the options window by its key, such as "automatics/m_pAutoDenoiseCheckBox".
    virtual bool isOptionChecked(const QString& /*key*/) const { return false; }
    // The options window's luminance weights, which it hands on to the engine.
    virtual void setLuminanceWeights(float r, float g, float b);

    // ---- Presets dock; tiles are named by an index, -1 for none ----
    virtual QString presetName(int /*category*/) const { return QString(); }
    virtual int findPresetByTitle(const QString& /*title*/) const { return -1; }
    virtual bool isPresetHighlighted(int /*tile*/) const { return false; }
    // Highlights the tile and makes its preset current; the main window computes the
    // result with it before this returns.
    virtual void selectPreset(int /*tile*/) {}
    virtual void ensureSelectedVisible() {}
    virtual bool isFilterButtonChecked(int /*category*/) const { return false; }
    virtual void clickFilterButton(int /*category*/) {}
    virtual void selectFirstVisible() {}

    // ---- Measuring presets without showing them (the automatic denoise's search) ----
    // Runs the work at once, or, while a tile preview of the presets dock is computed
    // further down this call stack (its progress let the caller in), right after that
    // preview returns: the dock holds every selection back until then.
    virtual void afterPresetPreviews(std::function<void()> work) { work(); }
    // Starts a search whose steps measure the result noise of a preset on cut-outs around
    // the noise rectangles instead of computing and showing it: false when every step must
    // be selected and computed as usual.
    virtual bool beginPresetProbes() { return false; }
    // What selecting the tile would bring: 1 when it computes a result, with the noise the
    // run would show in *noise (its noise measure, not yet limited to the source's noise);
    // 0 when the selection computes nothing (its preset is current already); -1 when the
    // preset cannot be measured so, nor any other step of this search.
    virtual int probePreset(int /*tile*/, float* /*noise*/) { return -1; }
    virtual void endPresetProbes() {}
    // The next selection of the tile computes its result even when its preset is current.
    virtual void forcePresetComputation(int /*tile*/) {}
    // While the automatic denoise searches, the results of its steps are computed and
    // measured but not shown; after the search this shows the last one computed, unless a
    // later step showed its own.
    virtual void showPendingResult() {}

    // ---- Operator catalogue: add-ons ----
    // The main window's add-on table and the folder above its "Addons/" (ending in "/");
    // without a table only the built-in catalogue is read.
    virtual const CAddonTable* addonTable() const { return nullptr; }
    virtual QString addonFolder() const { return QString(); }
    // The main window's texture selector: whether there is one, and the slot chosen for
    // the slider's range (the slider's own value when nothing was chosen; -1 without one).
    virtual bool hasTextureSelector() const { return false; }
    virtual int chooseTexture(QAbstractSlider* slider)
    {
        (void)slider;
        return -1;
    }

    // ---- Operator stack and parameter pages ----
    // Marks the dock as the active one (a click into its lists and switches).
    virtual void highlightDock() {}
    // The user folder (ending in "/"), home of the curve clipboard "spline.ini"; empty
    // without a main window.
    virtual QString userFolder() const { return QString(); }
    // The main window's curve-file dialogs: the chosen path, empty when cancelled.
    virtual QString openCurveFileName() { return QString(); }
    virtual QString saveCurveFileName() { return QString(); }
    // Runs the gradient preset chooser: the chosen preset 0..55, -1 when closed without one.
    virtual int chooseGradientPreset();

    // ---- Slider playback ----
    // Whether the image preview computes the small preview (without a window there is
    // nothing else), and the switch to it (its button, toggled).
    virtual bool isPreviewMode() const { return true; }
    virtual void switchToPreviewMode() {}
    // Adds one to a usage counter of the statistics.
    virtual void countUsage(const QString& /*counter*/) {}
    // The result changed: the save action, the change count, the timeline and the title follow.
    virtual void noteResultChanged() {}

    // ---- The presets' tiles follow the dock's sections ----
    virtual void setTilesGreyScale(float /*colour*/, float /*saturation*/) {}
    virtual void setTilesFilmType(int /*index*/) {}
    virtual void setTilesStructure(int /*type*/, const float (&/*values*/)[5], bool /*show*/,
                                   const unsigned (&/*colours*/)[4])
    {
    }
    virtual void stopPresetPreviews() {}
    // Recomputes the current tile's picture when the presets dock is shown.
    virtual void updateCurrentPresetPreview() {}

    // ---- Retouching windows ----
    // Saves an undo point of the current result.
    virtual void saveUndoPoint() {}
    // The preview-size mode's switch (the preview's button, toggled: it recomputes) and
    // the preview's zoom and scroll positions.
    virtual void togglePreviewMode() {}
    virtual void saveViewState() {}
    virtual void restoreViewState() {}
    // The stencil painter and the selective painter: whether the window exists, and
    // running it modally on the result (true when the user accepted). The selective
    // painter takes the mask types it offers as bits.
    virtual bool hasStencilPainter() const { return false; }
    virtual bool showStencilPainter() { return false; }
    virtual bool hasSelectivePainter() const { return false; }
    virtual bool showSelectivePainter(unsigned /*maskTypes*/) { return false; }
    // The stencil painter's stencils; null without a painter.
    virtual CStencilList* stencils() { return nullptr; }
    // The geometry painter on an operator's geometry parameter, with the operator's name
    // as caption: whether it exists, and running it (false when the program closed it).
    virtual bool hasGeometryPainter() const { return false; }
    virtual bool showGeometryPainter(HDRPositionPicker* /*owner*/, const QString& /*caption*/) { return false; }
    // Empties the selective painter's masks.
    virtual void clearSelectivePainter() {}

    // ---- Copying the result to the source ----
    // The preview's real-time button, and its switch (toggled).
    virtual bool isRealtimeMode() const { return false; }
    virtual void toggleRealtimeMode() {}
    // The picture the main window shows (16-bit RGB); null without one.
    virtual const std::uint16_t* displayImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }

    // ---- Host application (export area) ----
    // Hands the result back to the host that started the program.
    virtual void returnToHostApplication() {}
    // Closes the program (the main window's exit).
    virtual void closeProgram() {}

    // ---- Loupe ----
    // The unprocessed image and the result (16-bit RGB) at the current preview mode; null
    // without an image.
    virtual const std::uint16_t* originalImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    virtual const std::uint16_t* resultImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    // The mouse is over the image preview's picture.
    virtual bool isMouseOverPreview() const { return false; }
    // The compare window: whether it exists, and running it on the series image and the
    // result around (0.5, 0.5) with a title.
    virtual bool hasCompareWindow() const { return false; }
    virtual int showCompareWindow(const QString& /*title*/) { return 0; }

    // ---- Optimizer ----
    // The main window shows the post-processing result (its post-processing action).
    virtual bool showsPostProcessing() const { return false; }

    // ---- Series tools: the web animation and the video of the result ----
    virtual bool hasWebExport() const { return false; }
    // Arguments as the series tools take them: loop, frames per step, JPEG quality, frame
    // width (0: chosen by the export) and four reserved values, then author and title as
    // plain text (the page writer escapes them).
    virtual void saveWebAnimation(bool /*loop*/, int /*step*/, int /*quality*/, int /*width*/, int, int, int,
                                  int, const QString& /*author*/, const QString& /*title*/)
    {
    }
    virtual void saveVideo(bool /*loop*/, int /*step*/, int /*quality*/, int /*width*/, int, int, int, int,
                           const QString& /*author*/, const QString& /*title*/)
    {
    }
};

IPostProcessingDockHost& PostProcessingDockHost();
void SetPostProcessingDockHost(IPostProcessingDockHost* host); // null restores the windowless host
