#pragma once
// What the post-processing dock reads from, and asks of, the windows around it: the main
// window (fusion, collapsible memory, button styles), the options window, the presets
// dock and the operator catalogue's share of the dock (its lists and parameter pages).
// The application installs its implementation before it builds the dock; without one the
// dock works on its own: no presets to select, no options window, weights go straight to
// the engine and only the built-in operator catalogue is listed.

#include <QString>

class CAddonTable;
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
};

IPostProcessingDockHost& PostProcessingDockHost();
void SetPostProcessingDockHost(IPostProcessingDockHost* host); // null restores the windowless host
