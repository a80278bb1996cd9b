#pragma once
// The options dialog, which is also the program's option store: the widgets below hold the
// current options for the whole run, "options.ini" in the user folder is their persistent
// copy. Nothing is copied into a structure: code that needs an option reads the widget (or
// the accessor) at the moment it needs the value, through g_pOptionsWindow.
//
// Threads: the window is built, shown, loaded and applied on the GUI thread only. The
// progress watcher reads progressBarIndex() and the batch and RAW preview threads call
// applyLuminanceWeights() without a lock; only the GUI thread changes the widgets.

#include "gui/GUI_Dialogs.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class HDRSlider;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSettings;
class QTabWidget;
class QWidget;

namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    static constexpr int PATH_COUNT = 5;
    static constexpr int EDITOR_COUNT = 12;
    static constexpr int SAMPLE_RATE_COUNT = 6;
    // undoLevelLimit() for "beliebig": 2^27 - 1.
    static constexpr int UNLIMITED_UNDO_LEVELS = 134217727;

    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    // ---- the file -----------------------------------------------------------------------
    // "options.ini" in the user folder.
    static QString optionsFilePath();
    // Reads the file into the widgets; keys that are missing or unreadable follow the rule
    // of their key (left unchanged, or a fixed value).
    void loadOptions();
    // Resets the widgets of each chosen group.
    void setDefaultOptions(bool program, bool exportGroup, bool calculation, bool fileFormats,
                           bool automatics);

    // ---- accessors ----------------------------------------------------------------------
    // Default folders: 0 projects, 1 series, 2 single images, 3 results, 4 presets. The
    // field's text; the current folder when that names no existing folder; empty stays empty.
    QString getPath(int i) const;
    QString projectsPath() const { return getPath(0); }
    QString getSeriesPath() const { return getPath(1); }
    QString getSinglePath() const { return getPath(2); }
    QString getResultsPath() const { return getPath(3); }
    QString presetsPath() const { return getPath(4); }

    // The program of editor i when it is an existing executable regular file, else empty.
    QString getEditorPath(int i) const;
    QString externalEditorPath() const { return getEditorPath(m_iExternalEditorIndex); }
    QString externalEditorName(int i) const;
    int externalEditorIndex() const { return m_iExternalEditorIndex; }
    // Selects editor i (0..11); other values change nothing.
    void setExternalEditorIndex(int i);

    // Export file names: prefix + "_" + name + "_" + suffix, each part only when not empty.
    QString exportPrefix() const;
    QString exportSuffix() const;
    bool exportToOriginalPath() const;
    // 0 ".tif" (8-bit TIFF), 1 ".jpg", 2 ".tiff" (16-bit TIFF).
    int exportFormatIndex() const;

    bool gammaView() const;
    bool multithreadCompression() const;
    int undoLevelLimit() const;
    // Free space in GB that undo data must leave on the drive.
    double undoSafetySpaceGB() const;
    bool toolTipsEnabled() const;
    // 0 never, 1 after 500 ms, 2 after 1000 ms, 3 after the caller's delay.
    int progressBarIndex() const;

    // JPEG quality is 10 + 90 x this relative value.
    float jpegQualityRelative() const;
    bool jpegOptimize() const;
    bool jpegProgressive() const;
    int tifCompressionIndex() const;
    int pngCompressionIndex() const;
    bool pngInterlace() const;

    bool resetGrainEngine() const;
    bool autoDenoise() const;
    bool denoiseQualityReset() const;
    bool safetyQueries() const;
    bool infoBoxes() const;
    bool autoUndoRAW() const;
    bool autoUndoStencil() const;
    bool autoUndoSelectivePaint() const;
    bool rawDevelopmentOnImport() const;
    bool cropWindowOnSave() const;
    bool batchRecursive() const;
    bool batchAutoLoad() const;

    // Hands the three luminance sliders (value / 100) to the engine, which normalises them.
    void applyLuminanceWeights();
    // Sets the three luminance sliders without signals and hands them to the engine.
    void setLuminanceWeights(float r, float g, float b);

    // Selects the language entry of the current locale; without a match nothing changes.
    void selectCurrentLanguage();

    // A check box option by its key in "options.ini" (such as
    // "automatics/m_pAutoDenoiseCheckBox"); false for a key that names no check box.
    bool isOptionChecked(const QString& key) const;
    // The check box behind such a key, null when none.
    QCheckBox* optionCheckBox(const QString& key) const { return checkBoxOfKey(key); }

    // ---- what the window tells the rest of the program ------------------------------------
    // Called when editor names change outside an apply (renaming, cancelling). By default
    // the main window renames its send-to actions (HDRMainWindow::onOptionsRenamed).
    void setEditorNamesChangedHandler(std::function<void()> handler);
    // Called by every apply with the automatic-denoise option. By default the
    // post-processing dock, when it exists, copies it into its pending flag.
    void setAutoDenoiseHandler(std::function<void(bool)> handler);

    // The progress display option and the widget kit's safety-question switch read this
    // window (through g_pOptionsWindow) once installed; start-up installs them.
    static void installHooks();
    static void removeHooks();

    // True once applyClicked has run since the window was last shown.
    bool m_bApplied = false;

    // ---- the widgets (the option store) ----------------------------------------------------
    QWidget* m_pProgramPage = nullptr;
    QWidget* m_pExportPage = nullptr;
    QWidget* m_pCalcPage = nullptr;
    QWidget* m_pFileFormatPage = nullptr;
    QWidget* m_pAutomaticsPage = nullptr;

    QLabel* m_pPathLabel[PATH_COUNT] = {};
    GUI::CLineEdit* m_pPathLineEdit[PATH_COUNT] = {};
    QPushButton* m_pPathButton[PATH_COUNT] = {};

    int m_iExternalEditorIndex = 0;

    QCheckBox* m_pExportOriginalPathCheckBox = nullptr;
    QLabel* m_pExportFormatLabel = nullptr;
    GUI::CComboBox* m_pExportFormatComboBox = nullptr;

    QString m_strExternalEditorName[EDITOR_COUNT];
    QCheckBox* m_pExternalEditorCheckBox[EDITOR_COUNT] = {};
    QPushButton* m_pRenameExternalButton[EDITOR_COUNT] = {};
    GUI::CLineEdit* m_pExternalEditorLineEdit[EDITOR_COUNT] = {};
    QPushButton* m_pSelectExternalButton[EDITOR_COUNT] = {};

    QLabel* m_pExportPrefixLabel = nullptr;
    GUI::CLineEdit* m_pExportPrefixLineEdit = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    GUI::CLineEdit* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportExampleLabel = nullptr;

    QDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
    QPushButton* m_pPreview1to1Button = nullptr;
    QPushButton* m_pPreviewFastButton = nullptr;

    QLabel* m_pLanguageLabel = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QLabel* m_pRestartLabel = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;

    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    QDoubleSpinBox* m_pUndoSafetySpinBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QLabel* m_pProgressBarLabel = nullptr;
    GUI::CComboBox* m_pProgressBarComboBox = nullptr;

    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    QPushButton* m_pSampleRateButton[SAMPLE_RATE_COUNT] = {};
    QLabel* m_pBlurModeLabel = nullptr;
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QLabel* m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;

    // The colour chart of the luminance page, drawn once (32-bit ARGB pixels).
    uint32_t* m_pLuminanceWheelBuffer = nullptr;

    HDRSlider* m_pFFjpgQualitySlider = nullptr;
    QCheckBox* m_pFFjpgProgressiveCheckBox = nullptr;
    QCheckBox* m_pFFjpgOptimizeCheckBox = nullptr;
    QLabel* m_pFFtifCompressionLabel = nullptr;
    GUI::CComboBox* m_pFFtifCompressionComboBox = nullptr;
    QLabel* m_pFFpngCompressionLabel = nullptr;
    GUI::CComboBox* m_pFFpngCompressionComboBox = nullptr;
    QCheckBox* m_pFFpngInterlaceCheckBox = nullptr;

    QLabel* m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox* m_pAutoDenoiseCheckBox = nullptr;
    QCheckBox* m_pDenoiseQualityResetCheckBox = nullptr;
    QCheckBox* m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox* m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox* m_pBatchAutoLoadCheckBox = nullptr;

    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void anythingChanged();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildProgramPage();
    void buildExportPage();
    void buildCalcPage();
    void buildFileFormatPage();
    void buildAutomaticsPage();
    void buildButtonRow(QLayout* parentLayout);
    void buildLanguageList();
    void setCalculationDefaults();
    // Editor 0, the three host applications' slots, and "---" for the others.
    void setDefaultEditorNames();
    // The size of the drive of the user folder in GB, -1 when it cannot be had.
    static double userDriveSizeGB();
    void setUndoSafetyDefault(double driveSizeGB);
    // Prefix, suffix and example are offered only for exports beside the source image.
    void showExportNameFields();

    struct SAutomaticsOption
    {
        const char* name;
        QCheckBox* box;
        bool defaultChecked;
        bool checkedWhenAbsent;
    };
    // The check boxes of the automatics group in the order of the file.
    std::vector<SAutomaticsOption> automaticsOptions() const;
    QCheckBox* checkBoxOfKey(const QString& key) const;

    // Writes every key from the widgets and pushes the engine settings (applyClicked).
    void writeOptions(QSettings& settings);
    // A modal warning box with one "Ok" button.
    void showWarning(const QString& text);
    // Redraws a calculation-page preview label with an engine drawing routine.
    void showPreview(QLabel* label, int width, int height, const std::function<void(uint32_t*)>& draw);
    // Spreads the rest of the luminance weight over the two sliders that did not move.
    void rebalanceLuminance(HDRSlider* moved);
    void setEditorCheckBoxes(int index);
    int senderIndex(QPushButton* const* buttons, int count) const;
    void notifyEditorNamesChanged();

    // Set while anythingChanged rewrites fields: the changes it causes are handled by the
    // pass that is already running.
    bool m_bRewritingFields = false;
    // The user picked a language in the box since it last showed the running one; only
    // then does applying store it (a language standing in for a missing one is not kept).
    bool m_bLanguageChosen = false;
    // The information dock's text from before the window was shown.
    QString m_strSavedInfoHtml;
    std::function<void()> m_onEditorNamesChanged;
    std::function<void(bool)> m_onAutoDenoise;
};

// The one options window; null before it is built and after it is gone.
extern HDROptionsWindow* g_pOptionsWindow;
