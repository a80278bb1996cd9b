#pragma once
// The post-processing dock beside the preview: the frame with its two editing modes, the
// operator lists of the catalogue, the denoise panel with its ISO equivalents and
// automatic denoise, the film grain section and the expert information area. The
// pipeline reads the dock through IPostProcessingDock, the image model writes the
// measured noise through IDenoiseSourceDisplay; the windows around it are reached
// through IPostProcessingDockHost.

#include "postprocessing/AutoDenoise.h"
#include "postprocessing/FilmTypes.h"
#include "postprocessing/PostProcessingHost.h"

#include "model/ProjectParticipants.h"

#include "model/ModelHost.h"

#include "postprocessing/ParameterPages.h"

#include "gui/GUI_Dialogs.h"

#include <QList>
#include <QTimer>
#include <QVector>

#include <functional>

#include <array>
#include <memory>
#include <vector>

class COperatorCatalogue;
struct SVariantRows;
class CPostProcessing;
class HDRCollapsible;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class _QListWidget;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
namespace GUI
{
class CComboBox;
class CLineEdit;
}

class HDRPostProcessingDockWidget : public HDRDockWidget,
                                    public IPostProcessingDock,
                                    public IDenoiseSourceDisplay,
                                    public IProject
{
    Q_OBJECT
public:
    // Colour-space buttons of the denoise panel, in layout order.
    enum EColorSpace
    {
        eCSMittelwert,
        eCSAuge,
        eCSWeiss,
        eCSRot,
        eCSOrange,
        eCSGelb,
        eCSGruen,
        eCSCyan,
        eCSBlau,
        eCSViolett,
        eCSCount
    };
    static constexpr int CHANNEL_MODE_COUNT = 7;
    static constexpr int AUTO_LEVEL_COUNT = 5;
    static constexpr int GRAIN_FORM_COUNT = 6;
    static constexpr int GRAIN_ZONE_COUNT = 4;

    HDRPostProcessingDockWidget(const QString& title, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    // ---- Frame ----
    void setSettingsFolder(const QString& folder) { m_strSettingsFolder = folder; }
    QString settingsFolder() const { return m_strSettingsFolder; }
    void setCurrentPostProcessing(CPostProcessing* pp);
    CPostProcessing* currentPostProcessing() const { return m_pCurrentPostProcessing; }
    // Catalogue index of an operator identifier, of a stack row; -1 when the catalogue
    // has no such operator (or the row does not exist).
    int rowOfOperator(unsigned operatorId) const;
    int rowOfListItem(int row) const;
    void RecalcExpertInfoArea();
    void updateListHeader();
    void SetupDockWidgetByMode();
    void SetDynamicStyleSheets();
    // The look after a change of the program's style: the dock's colour sheets again.
    void applyButtonStyles();
    void saveSectionStates();
    void restoreSectionStates();
    void resetGrainEngine();
    void resetFractalGrain();
    void ResetAllFilterButtons();
    // Back to the default mode, finishing: its button checked, the expert button not, and
    // the sections laid out for it.
    void checkDefaultMode();
    // Appends a stack row for a catalogue item, ticked; with select, the row is selected
    // and its page shown. The caller keeps the operator vector in step. Returns the row.
    QListWidgetItem* addOperator(QListWidgetItem* pListWidgetItem, bool bSelect);
    QListWidgetItem* addOperator(QListWidgetItem* pListWidgetItem)
    {
        return addOperator(pListWidgetItem, true);
    }
    // A new operator with the page's defaults for a catalogue index: ticked, parameters in
    // the catalogue's row order. An invalid index gives a record without a kernel.
    SOperator newOperatorRecord(int catalogueIndex) const;
    bool isExpertMode() const;
    // The type switch of an operator type 1..7 (null for others).
    QPushButton* typeSwitch(int type) const;

    // The four colours of the denoise panel's colour buttons for a view background 0xRRGGBB.
    static std::array<std::array<int, 3>, 4> denoiseButtonColors(int background);

    // ---- Denoise panel ----
    float deNoisePrimeFactor() const override;
    bool isDeNoiseColorSpaceAuto() const override;
    int deNoiseChannelMode() const override;
    float differenceRelative() const override;
    void setResultNoiseText(const QString& text) override;
    void clickDeNoiseAutoButton();
    void requestRecalculation();
    void resetDeNoiseAnalysis();
    void resetDeNoiseAutoLevel();
    void resetDeNoiseChannelMode();
    void resetDeNoiseColorSpace();
    void resetDeNoisePrime();
    void applyDeNoiseColorSpace();
    void updateDeNoiseAutoButtonsEnabled();
    void updateDeNoiseAutoLevelVisibility();
    void updateDeNoiseAnalyticSection();
    void updateDeNoiseAutomaticSection();
    void updateDeNoiseRGBSection();
    void updateDeNoiseShowSection();
    // The option "automatics/m_pAutoDenoiseCheckBox" (on without an options window).
    void takeAutoDenoiseOption();

    // ---- ISO equivalents ----
    void showNoiseIsoIcon(bool source, float noise) override;
    void clearNoiseIsoIcon(bool source);
    void setShotIsoText(int iso) override;

    // ---- Automatic denoise ----
    void SetDeNoiseAutoGrainValues(bool updateControls);

    // ---- Film grain ----
    void enableGrainEngineControls();
    int grainFormValue() const;
    SGrainSettings grainSettings() const override;

    // ---- Film types ----
    // The film-type index of the combo's current row; 0 for a separator or an empty combo.
    int currentFilmType() const override;
    float filmIntensity() const override;
    float filmGraining() const override;
    const CFilmTypeCatalogue* filmTypes() const override { return &m_filmTypes; }
    // Applies the current film type to the section and to the presets, without recomputing.
    void handleFilmTypIndexChanged();
    void SetFilmTypPrePost();
    // Reads a film-type catalogue into the table and the combo (the dock reads the
    // program's own while it is built).
    void loadFilmTypeCatalogue(const QString& path);
    GUI::CComboBox* filmTypComboBox() const { return m_pFilmTypComboBox; }
    QGroupBox* filmTypGroupBox() const { return m_pFilmTypGroupBox; }
    QPushButton* filmTypResetButton() const { return m_pFilmTypResetButton; }
    QPushButton* filmTypBrowserButton() const { return m_pFilmTypBrowserButton; }
    QPushButton* filmTypPreButton() const { return m_pFilmTypPreButton; }
    QPushButton* filmTypPostButton() const { return m_pFilmTypPostButton; }
    HDRSlider* filmTypIntensitySlider() const { return m_pFilmTypIntensitySlider; }
    HDRSlider* filmTypGrainingSlider() const { return m_pFilmTypGrainingSlider; }

    // ---- Grey conversion and colour tones ----
    void GreyScaleChanged();
    void updateGreyScaleResetButton();
    QGroupBox* greyGroupBox() const { return m_pGreyGroupBox; }
    QPushButton* greyResetButton() const { return m_pGreyResetButton; }
    // 0 white ... 7 violet
    QPushButton* colourFilterButton(int i) const { return m_apColourFilterButtons[i]; }
    HDRSlider* greyHueSlider() const { return m_pGreyHueSlider; }
    HDRSlider* greyIntensitySlider() const { return m_pGreyIntensitySlider; }
    QGroupBox* colourTonesGroupBox() const { return m_pColourTonesGroupBox; }
    QPushButton* colourTonesResetButton() const { return m_pColourTonesResetButton; }
    QPushButton* toningButton(int i) const { return m_apToningButtons[i]; } // 0..7 for tonings 1..8
    HDRSlider* toningOpacitySlider() const { return m_pToningOpacitySlider; }
    HDRSlider* toningSaturationSlider() const { return m_pToningSaturationSlider; }
    HDRSlider* toningHueSlider() const { return m_pToningHueSlider; }
    // The saturation groove of a toning hue (relative 0..1).
    static QString toningSaturationGroove(float hue);

    // ---- Export area (the host application's buttons in the title bar) ----
    // Shows the export button of the host (compared whole) and "Abbrechen" for the filter
    // plug-in mode "FILTER"; hides the others.
    void setImportApplication(const QString& application, const QString& mode);
    QPushButton* exportLRButton() const { return m_pExportLRButton; }
    QPushButton* exportPSButton() const { return m_pExportPSButton; }
    QPushButton* exportPSEButton() const { return m_pExportPSEButton; }
    QPushButton* exportCancelButton() const { return m_pExportCancelButton; }

    // ---- Correction and painter sections ----
    QGroupBox* stencilGroupBox() const { return m_pStencilGroupBox; }
    QPushButton* stencilOpenButton() const { return m_pStencilOpenButton; }
    QPushButton* stencilActiveButton() const { return m_pStencilActiveButton; }
    QGroupBox* selectivePainterGroupBox() const { return m_pSelectivePainterGroupBox; }
    QPushButton* selectivePainterOpenButton() const { return m_pSelectivePainterOpenButton; }
    QPushButton* selectivePainterActiveButton() const { return m_pSelectivePainterActiveButton; }
    // Enables the open buttons of the painters the host has; the others say they follow later.
    void updatePainterOpenButtons();

    // ---- Optimizer assistant ----
    enum EOptimizeChannel
    {
        eOptDenoise,
        eOptGamma,
        eOptContrast,
        eOptColor,
        eOptSharpen,
        eOptChannels
    };
    static QString optimizerGrooveGradient(float automatic, float current);
    void setOptimizeAutomatic(int channel, float automatic);
    void resetOptimizerTrends();
    QGroupBox* optimizerGroupBox() const { return m_pOptimizerGroupBox; }
    QPushButton* optimizeButton(int channel) const { return m_apOptimizeButtons[channel]; }
    HDRSlider* optimizeSlider(int channel) const { return m_apOptimizeSliders[channel]; }
    float optimizeTrend(int channel) const { return m_afOptimizeTrends[channel]; }
    float optimizeAutomatic(int channel) const { return m_afOptimizerValues[channel]; }
    GUI::CComboBox* optimizeTypComboBox() const { return m_pOptimizeTypComboBox; }
    HDRSlider* optimizeOpacitySlider() const { return m_pOptimizeOpacitySlider; }
    QPushButton* optimizeResetButton() const { return m_pOptimizeResetButton; }
    QPushButton* optimizeAllActiveButton() const { return m_pOptimizeAllActiveButton; }
    QPushButton* optimizeAllInActiveButton() const { return m_pOptimizeAllInActiveButton; }

    // ---- Structure detection ----
    void setStructureDetectionType(int type);
    int structureDetectionType() const;
    void setStructureSliderValues(float smooth, float v1, float v2, float v3, float v4);
    QGroupBox* structureGroupBox() const { return m_pStructureGroupBox; }
    QPushButton* structureTypButton(int type) const { return m_apStructureTypButtons[type]; }
    QPushButton* structureShowButton() const { return m_pStructureShowButton; }
    QPushButton* structureToZeroButton() const { return m_pStructureTypToZeroButton; }
    QPushButton* structureToFullButton() const { return m_pStructureTypToFullButton; }
    HDRSlider* structureValueSlider(int i) const { return m_apStructureValueSliders[i]; }
    HDRSlider* structureSmoothSlider() const { return m_pStructureSmoothSlider; }
    unsigned structureColour(int i) const { return m_auiStructureColors[i]; }

    // ---- Light effect and multiple tone mapping ----
    void applyTonemappingMultipleMode();
    void showTonemappingMultipleMode();
    QGroupBox* tonemappingMultipleGroupBox() const { return m_pTonemappingMultipleGroupBox; }
    QPushButton* tonemappingDaylightButton() const { return m_pTonemappingDaylightButton; }
    QPushButton* tonemappingDuskButton() const { return m_pTonemappingDuskButton; }
    QPushButton* tonemappingNightButton() const { return m_pTonemappingNightButton; }
    HDRSlider* tonemappingEdgeProtectSlider() const { return m_pTonemappingEdgeProtectSlider; }

    // ---- Loupe ----
    void updateRadarLabel(float x, float y);
    void clearRadarLabel();
    void resetRadarPosition();
    void updateRadarToolTip(const QString& text);
    HDRCollapsible* radarSection() const { return m_pRadarSection; }
    QLabel* radarLabel() const { return m_pRadarLabel; }
    QPushButton* radarWindowButton() const { return m_pRadarWindowButton; }
    // The compare button is on offer once the host has a compare window (built after the dock).
    void updateCompareWindowButton();
    int radarMode() const { return m_iRadarMode; }
    float radarX() const { return m_fRadarX; }
    float radarY() const { return m_fRadarY; }
    bool radarLocked() const { return m_bRadarLocked; }

    // ---- Web animation ----
    QGroupBox* webAnimGroupBox() const { return m_pWebAnimGroupBox; }
    GUI::CLineEdit* webAnimTitleEdit() const { return m_pWebAnimTitleEdit; }
    GUI::CLineEdit* webAnimAuthorEdit() const { return m_pWebAnimAuthorEdit; }
    HDRSlider* webAnimQualitySlider() const { return m_pWebAnimQualitySlider; }
    QPushButton* webAnimSaveButton() const { return m_pWebAnimSaveButton; }

    // ---- Project ----
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    // ---- What the pipeline and the model read and write ----
    float sourceNoise() const override { return m_fSourceNoise; }
    float resultNoise() const { return m_fResultNoise; }
    // The ISO step of the measured source noise (0 before a measurement).
    float sourceIso() const { return m_fDeNoiseBeforeIso; }
    void showResultNoise(float x) override;
    void clearResultNoise() override;
    bool isKnownKernel(const QString& kernel) const override;
    QString kernelTitle(const QString& kernel) const override;
    void setSourceNoiseValue(float noise) override { m_fSourceNoise = noise; }
    void setSourceNoiseText(const QString& text) override;
    void setColorNoiseText(const QString& text) override;
    // Kept until the colour-noise row is shown (measured at once when it is).
    void setColorNoiseMeasure(std::function<QString()> measure) override;

    // ---- Widgets other sections and tests reach ----
    QPushButton* finishButton() const { return m_pFinishButton; }
    QPushButton* expertButton() const { return m_pExpertButton; }
    // The operator catalogue's list items, item c for catalogue index c.
    QList<QListWidgetItem*>& catalogueItems() { return m_vecCatalogueItems; }
    const COperatorCatalogue& catalogue() const { return *m_pCatalogue; }
    HDRCollapsible* tonemappingSection() const { return m_pTonemappingSection; }
    HDRCollapsible* postProcessSection() const { return m_pPostProcessSection; }
    HDRTonemappingListWidget* tonemappingList() const { return m_pTonemappingList; }
    HDRPostProcessListWidget* postProcessList() const { return m_pPostProcessList; }
    QGroupBox* chosenGroup() const { return m_pChosenGroup; }
    _QListWidget* chosenList() const { return m_pChosenList; }
    QStackedWidget* parameterPages() const { return m_pParameterPages; }
    // Widget group c of the parameter page of catalogue index c (the page is built first if
    // it was not yet).
    const OperatorWidgetGroup& widgetGroup(int c) const { return pageWidgets(c); }
    int widgetGroupCount() const { return int(m_vecWidgetGroups.size()); }
    QLayout* filterButtonLayout() const { return m_pFilterButtonLayout; }
    QPushButton* tmImportanceButton(int i) const { return m_apTMImportanceButtons[i]; }
    QPushButton* importanceButton(int i) const { return m_apImportanceButtons[i]; }
    QPushButton* filterAllButton() const { return m_pFilterAllButton; }
    QPushButton* filterNoneButton() const { return m_pFilterNoneButton; }
    QPushButton* filterPanoramaButton() const { return m_pFilterPanoramaButton; }
    GUI::CLineEdit* filterSearchEdit() const { return m_pFilterSearchEdit; }
    // 0 all active, 1 up to the selected row, 2 only the selected rows, 3 all inactive.
    QPushButton* stackButton(int i) const { return m_apStackButtons[i]; }
    QCheckBox* panoramaModeCheckBox() const { return m_pPanoramaModeCheckBox; }
    QPushButton* radiusDisplayButton() const { return m_pRadiusDisplayButton; }
    QPushButton* copyToOriginalButton() const { return m_pCopyToOriginalButton; }
    const QVector<bool>& activeSnapshot() const { return m_vecActiveSnapshot; }

    QGroupBox* deNoiseGroupBox() const { return m_pDeNoiseGroupBox; }
    QPushButton* deNoiseAnalyticPlusButton() const { return m_pDeNoiseAnalyticPlusButton; }
    QPushButton* deNoiseAutomaticPlusButton() const { return m_pDeNoiseAutomaticPlusButton; }
    QPushButton* deNoiseRGBPlusButton() const { return m_pDeNoiseRGBPlusButton; }
    QPushButton* deNoiseShowPlusButton() const { return m_pDeNoiseShowPlusButton; }
    QPushButton* deNoisePrimeButton(int level) const { return m_apDeNoisePrimeButtons[level]; }
    QPushButton* deNoiseShowButton() const { return m_pDeNoiseShowButton; }
    QPushButton* deNoiseAutoButton() const { return m_pDeNoiseAutoButton; }
    QPushButton* deNoiseSharpenAutoButton() const { return m_pDeNoiseSharpenAutoButton; }
    QPushButton* deNoiseOriginalButton() const { return m_pDeNoiseOriginalButton; }
    QPushButton* deNoiseAutoLevelButton(int level) const { return m_apDeNoiseAutoLevelButtons[level]; }
    QPushButton* deNoiseColorSpaceButton(int index) const { return m_apDeNoiseRGBButtons[index]; }
    QPushButton* deNoiseChannelButton(int mode) const { return m_apDeNoiseChannelButtons[mode]; }
    HDRSlider* deNoiseChannelDifferenceSlider() const { return m_pDeNoiseChannelDifferenceSlider; }
    QLabel* shotIsoLabel() const { return m_pShotIsoLabel; }
    QLabel* sourceNoiseCaption() const { return m_pDeNoiseBeforeCaption; }
    QLabel* sourceNoiseLabel() const { return m_pDeNoiseBeforeLabel; }
    QLabel* resultNoiseLabel() const { return m_pDeNoiseAfterLabel; }
    QLabel* sourceIsoIconLabel() const { return m_pDeNoiseBeforeIsoLabel; }
    QLabel* resultIsoIconLabel() const { return m_pDeNoiseAfterIsoLabel; }
    QLabel* colorNoiseLabel() const { return m_pColorNoiseLabel; }

    QGroupBox* grainGroupBox() const { return m_pGrainGroupBox; }
    QPushButton* grainAnalogResetButton() const { return m_pGrainAnalogResetButton; }
    QPushButton* grainAnalogButton() const { return m_pGrainAnalogButton; }
    QPushButton* grainAnalogRandomButton() const { return m_pGrainAnalogRandomButton; }
    QPushButton* grainFormButton(int index) const { return m_apGrainFormButtons[index]; }
    QPushButton* grainZoneButton(int index) const { return m_apGrainZoneButtons[index]; }
    HDRSlider* grainAnalogIsoSlider() const { return m_pGrainAnalogIsoSlider; }
    HDRSlider* grainAnalogSizeSlider() const { return m_pGrainAnalogSizeSlider; }
    QPushButton* grainFraktalResetButton() const { return m_pGrainFraktalResetButton; }
    QPushButton* grainFraktalButton() const { return m_pGrainFraktalButton; }
    QPushButton* grainFraktalRandomButton() const { return m_pGrainFraktalRandomButton; }
    HDRSlider* grainFraktalIsoSlider() const { return m_pGrainFraktalIsoSlider; }
    HDRSlider* grainFraktalIterationSlider() const { return m_pGrainFraktalIterationSlider; }

    QGroupBox* infoAreaGroupBox() const { return m_pInfoAreaGroupBox; }
    QPushButton* infoAreaGrainAnalogClearButton() const { return m_pInfoAreaGrainAnalogClearButton; }
    QPushButton* infoAreaGrainFraktalClearButton() const { return m_pInfoAreaGrainFraktalClearButton; }
    QPushButton* infoAreaGrainAnalogButton() const { return m_pInfoAreaGrainAnalogButton; }
    QLabel* infoAreaGrainAnalogLabel() const { return m_pInfoAreaGrainAnalogLabel; }
    QLabel* infoAreaGrainFraktalLabel() const { return m_pInfoAreaGrainFraktalLabel; }
    QLabel* infoAreaNothingLabel() const { return m_pInfoAreaNothingLabel; }
    QList<QWidget*> infoAreaRow(int row) const; // 0 colour filter ... 6 fractal grain

    // Public state of the denoise panel.
    float m_fSourceNoise = 0.0f;
    float m_fResultNoise = 0.0f;
    float m_fDeNoiseBeforeIso = 0.0f;
    bool m_bAutoDenoisePending = true;
    // The steps the last automatic search measured, in its order, with their result noise.
    std::vector<SAutoDenoiseStep> m_vecAutoDenoiseSteps;
    // What the last full run could not apply ("<step>: <reason>"), empty when it all ran;
    // the automatic denoise's closing message names it.
    void setRunFailureText(const QString& text) { m_strRunFailure = text; }
    QString autoDenoiseMessageText() const;
    float m_fGrainAnalogRandomValue = 0.5f;
    float m_fGrainFraktalRandomValue = 0.5f;

    // Data of sections that keep it in the dock.
    float m_afGeometrySets[32][8] = {};
    float m_afStructureValues[44] = {};
    float m_afOptimizerValues[5] = {};

signals:
    void updateCurrentPostProcessing();

public slots:
    // ---- Operator stack ----
    void addNewOperator(QListWidgetItem* pListWidgetItem);
    void copyOperator(QListWidgetItem* pListWidgetItem);
    void removeOperator(QListWidgetItem* pListWidgetItem);
    void removeAllOperators();
    void resetOperator(QListWidgetItem* pListWidgetItem);
    void operatorItemChanged(QListWidgetItem* pListWidgetItem);
    void selectOperator(int row);
    void operatorOrderChanged();
    void choosenFilterButtonClicked();
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void listItemEntered(QListWidgetItem* item);
    void geometryButtonPressed();
    void textureButtonPressed();
    // Real-time playback of a slider of the current operator's page (SliderPlayback.cpp):
    // sliderButtonPressed plays the slider of the sending texture button's index, playSlider
    // slider k; the slider's context menu offers it.
    void sliderButtonPressed();
    void playSlider(int k);
    void layermodeTypBrowserButtonClicked();
    // The result replaces the series' images; operators, painters and grain are cleared.
    void copyToOriginalClicked();
    // The export area: the result goes back to the host / the program closes without it.
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

    // ---- Catalogue list filters ----
    void updateFilterList();
    void updateFilterTMList();
    void filterButtonClicked();
    void filterImportanceButtonClicked();
    void filterTMImportanceButtonClicked();

    void modeButtonClicked();
    void finishModeButtonClicked();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void removeFilterButtonMargins();

    void deNoiseAnalyticPlusButtonClicked();
    void deNoiseAutomaticPlusButtonClicked();
    void deNoiseRGBPlusButtonClicked();
    void deNoiseShowPlusButtonClicked();
    void deNoisePrimeButtonClicked();
    void deNoiseShowButtonClicked();
    void deNoiseOriginalButtonClicked();
    void denoiseRGBButtonClicked();
    void denoiseChannelModeButtonClicked();
    void deNoiseChannelDifferenceSliderChanged();
    void deNoiseAutoButtonClicked();
    void deNoiseSharpenAutoButtonClicked();
    void deNoiseAutoLevelButtonClicked();

    void GrainAnalogResetButtonClicked();
    void GrainAnalogButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();

    void infoAreaClearButtonClicked();

    void filmTypResetButtonClicked();
    void filmTypIndexChanged();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypeTypBrowserButtonClicked();

    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void colortonesButtonClicked();
    void ColorTonesChanged();

    void stencilActiveButtonClicked();
    void selectivePainterActiveButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    void stencilOpenButtonClicked();
    void selectivePainterOpenButtonClicked();

    void optimizeChannelButtonClicked();
    void optimizeChannelSliderChanged();
    void optimizeOpacitySliderChanged();
    void optimizeTypComboBoxChanged(int index);
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeResetButtonClicked();
    void optimizeTypBrowserButtonClicked();

    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();

    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();

    void RadarLabelClicked();
    void OnRadarLock();
    void RadarWindowButtonClicked();

    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();

protected:
    void infoText(QString& text) override;

private:
    // Construction steps.
    void ClearData();
    void AddEffectsToStackedWidget();
    void AddEffectsToListWidgets();
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeExpertInfoArea();
    void InitializeDeNoiseArea();
    void InitializeTonemappingPostprocessList();
    void InitializeGrainEngine();
    void InitializeFilterStack();
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeColorTones();
    // A section of the dock's column: a group box 254 pixels wide with a vertical layout.
    QGroupBox* addSectionGroup(const QString& title, const QString& toolTip);
    // Opens a retouching window: the undo point its option asks for, the usage count,
    // the switches set for the window (prepare), the preview size it works at, the
    // switches it sees (beforeShow), the window, the switches put back (afterShow) and,
    // when accepted, the previous preview size.
    struct SRetouchWindow
    {
        const char* undoOption;
        const char* counter;
        bool fullSize;
        std::function<void()> prepare, beforeShow, afterShow;
        std::function<bool()> show;
    };
    void openRetouchWindow(const SRetouchWindow& window);
    // The choices of a combo box for a variants browser; render selects the row quietly
    // and computes its result.
    static SVariantRows comboVariantRows(GUI::CComboBox* combo, std::function<void(int)> render);
    // Stops the tile previews, recomputes the current object and the current tile's picture.
    void requestSectionRecompute();
    void updateColorTonesControls();
    // The ten colour-space buttons in the order of their project keys.
    QList<QPushButton*> deNoiseColorSpaceButtonsInFileOrder() const;
    void InitializeStencilPainter();
    void InitializeSelectivePainter();
    void SetupOptimizerTrends();
    void InitializeOptimizerArea();
    void InitializeStructureDetection();
    void handOnStructure(int type);
    void setStructureValuesQuiet(float value);
    void InitializeMultipleTonemapping();
    void InitializeRadarLabel();
    void InitializeWebAnimArea();
    // Both web exports: the quality, author and title handed to the series tools.
    void startWebExport(bool video);

    // Parameter pages are built when first needed, not at start-up (the few hundred
    // operators' pages would take half of the program's start): AddParameterPage holds
    // the place of a page in the stack, pageWidgets builds it on first use.
    void AddParameterPage();
    void buildParameterPage(int index);
    const OperatorWidgetGroup& pageWidgets(int c) const;
    HDRCollapsible* makeListSection(const QString& title, const QString& tip);
    // The column's width: the design's kColumnWidth pixels, wider where a shown text needs
    // more room in the user's language and font. Measured after the layouts have run.
    void fitColumnToTexts();
    void setColumnWidth(int width);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateLayerIcons();
    // Fits a stack row to the list's width.
    void fitStackRow(QListWidgetItem* row);
    void setLayerEffectIcon(QListWidgetItem* item, int modeFlags);
    QString operatorDescription(int catalogueIndex) const;
    void rebuildActiveSnapshot();
    void showParameterArea(bool rowsRemain);
    // Loads parameter values of a record into page c's widgets, without change signals.
    void loadPageValues(int c, const SOperator& op);
    // Asks a yes/no question while the safety questions are on; true for yes or without asking.
    bool confirmSafetyQuestion(const QString& title, const QString& text);
    void showSliderMenu(HDRSlider* slider, const QPoint& at);
    void setDenoiseButtonColors();
    void markCurrentChanged();
    // Shows or hides the colour-noise row; shown, it first measures a pending photograph.
    void showColorNoiseRow(bool on);
    // A denoise preset of the presets dock: category 2 ("percent") or 3 ("sharpen") and
    // an ISO step; a highlighted tile is left alone when asked.
    void selectIsoPreset(int category, int isoStep, bool skipHighlighted);
    // The automatic denoise's first selection and search with every step measured on
    // cut-outs; only the preset the search ends with is computed in full. False, with
    // nothing changed, when the steps must be computed as usual.
    bool searchOnCutOuts(float target);
    // The automatic denoise once no tile preview holds selections back; a call while it
    // runs is run after it.
    void runAutoDenoise();
    void runAutoDenoiseOnce();
    // The target of the checked level buttons.
    float autoDenoiseTarget() const;
    bool m_bAutoDenoiseRunning = false;
    bool m_bAutoDenoiseAgain = false;
    // Counts the images closed: a search that waited or ran across a close ends.
    unsigned m_uAutoDenoiseImage = 0;
    void showAutoDenoiseMessage();
    // Checks exactly one button of an exclusive group; false when the clicked one had
    // been the active one (Qt toggled it off).
    static bool chooseExclusive(QPushButton* clicked, QPushButton* const* group, int count);

    QString m_strRunFailure;
    QString m_strInfoText;
    QString m_strSettingsFolder;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;

    QPushButton* m_pFinishButton = nullptr;
    QPushButton* m_pExpertButton = nullptr;
    QHBoxLayout* m_pTitleButtonRow = nullptr; // the export area's row in the title bar
    std::unique_ptr<COperatorCatalogue> m_pCatalogue;
    QList<QListWidgetItem*> m_vecCatalogueItems;
    int m_iMaxVisibleChosenRows = 30;

    // Catalogue containers.
    HDRCollapsible* m_pTonemappingSection = nullptr;
    HDRCollapsible* m_pPostProcessSection = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;
    QGroupBox* m_pChosenGroup = nullptr;
    _QListWidget* m_pChosenList = nullptr;
    static constexpr int kColumnWidth = 254;
    int m_iColumnWidth = kColumnWidth;
    QTimer* m_pColumnFitTimer = nullptr;
    QStackedWidget* m_pParameterPages = nullptr;
    QLayout* m_pFilterButtonLayout = nullptr;
    QPushButton* m_apTMImportanceButtons[3] = {};
    QPushButton* m_apImportanceButtons[4] = {};
    QPushButton* m_pFilterAllButton = nullptr;
    QPushButton* m_pFilterNoneButton = nullptr;
    QPushButton* m_apTypeButtons[SOPERATOR_TYPES] = {}; // by operator type; 0 stays null
    QPushButton* m_pFilterPanoramaButton = nullptr;
    GUI::CLineEdit* m_pFilterSearchEdit = nullptr;
    QPushButton* m_apStackButtons[4] = {};
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QPushButton* m_pCopyToOriginalButton = nullptr;
    QList<OperatorWidgetGroup> m_vecWidgetGroups;
    QList<bool> m_vecPageBuilt; // whether the page of catalogue index c is built
    bool m_bPagesFollowObject = false; // an object was set: pages show its image
    QVector<bool> m_vecActiveSnapshot;

    // Denoise panel.
    QGroupBox* m_pDeNoiseGroupBox = nullptr;
    QPushButton* m_pDeNoiseAnalyticPlusButton = nullptr;
    QPushButton* m_pDeNoiseAutomaticPlusButton = nullptr;
    QPushButton* m_pDeNoiseRGBPlusButton = nullptr;
    QPushButton* m_pDeNoiseShowPlusButton = nullptr;
    QLabel* m_pShotIsoLabel = nullptr;
    QLabel* m_pDeNoiseBeforeCaption = nullptr;
    QLabel* m_pDeNoiseBeforeLabel = nullptr;
    QLabel* m_pDeNoiseBeforeIsoLabel = nullptr;
    QLabel* m_pDeNoiseAfterLabel = nullptr;
    QLabel* m_pDeNoiseAfterIsoLabel = nullptr;
    QPushButton* m_apDeNoisePrimeButtons[2] = {};
    QPushButton* m_pDeNoiseShowButton = nullptr;
    QPushButton* m_pDeNoiseAutoButton = nullptr;
    QPushButton* m_pDeNoiseSharpenAutoButton = nullptr;
    QPushButton* m_pDeNoiseOriginalButton = nullptr;
    QPushButton* m_apDeNoiseAutoLevelButtons[AUTO_LEVEL_COUNT] = {};
    QLabel* m_pColorNoiseLabel = nullptr;
    QPushButton* m_apDeNoiseRGBButtons[eCSCount] = {};
    QPushButton* m_apDeNoiseChannelButtons[CHANNEL_MODE_COUNT] = {};
    HDRSlider* m_pDeNoiseChannelDifferenceSlider = nullptr;
    QList<QWidget*> m_vecAnalyticRows;  // rows 2 to 5
    QList<QWidget*> m_vecAutomaticRows; // rows 7 to 9
    QList<QWidget*> m_vecColorNoiseRow; // row 11
    std::function<QString()> m_colorNoiseMeasure; // a new photograph's, until the row is shown

    // Film grain.
    QGroupBox* m_pGrainGroupBox = nullptr;
    QPushButton* m_pGrainAnalogResetButton = nullptr;
    QPushButton* m_pGrainAnalogButton = nullptr;
    QPushButton* m_pGrainAnalogRandomButton = nullptr;
    QLabel* m_pGrainFormLabel = nullptr;
    QPushButton* m_apGrainFormButtons[GRAIN_FORM_COUNT] = {};
    HDRSlider* m_pGrainAnalogIsoSlider = nullptr;
    HDRSlider* m_pGrainAnalogSizeSlider = nullptr;
    QLabel* m_pGrainZoneLabel = nullptr;
    QPushButton* m_apGrainZoneButtons[GRAIN_ZONE_COUNT] = {};
    QPushButton* m_pGrainFraktalResetButton = nullptr;
    QPushButton* m_pGrainFraktalButton = nullptr;
    QPushButton* m_pGrainFraktalRandomButton = nullptr;
    HDRSlider* m_pGrainFraktalIsoSlider = nullptr;
    HDRSlider* m_pGrainFraktalIterationSlider = nullptr;

    // Expert information area.
    QGroupBox* m_pInfoAreaGroupBox = nullptr;
    QPushButton* m_pInfoAreaColorFilterButton = nullptr;
    QLabel* m_pInfoAreaColorFilterLabel = nullptr;
    QPushButton* m_pInfoAreaColorFilterClearButton = nullptr;
    QPushButton* m_pInfoAreaFilmTypeButton = nullptr;
    QLabel* m_pInfoAreaFilmTypeLabel = nullptr;
    QPushButton* m_pInfoAreaFilmTypeClearButton = nullptr;
    QPushButton* m_pInfoAreaOptimizerButton = nullptr;
    QLabel* m_pInfoAreaOptimizerLabel = nullptr;
    QPushButton* m_pInfoAreaOptimizerClearButton = nullptr;
    QPushButton* m_pInfoAreaHSLBlendButton = nullptr;
    QLabel* m_pInfoAreaHSLBlendLabel = nullptr;
    QPushButton* m_pInfoAreaHSLBlendClearButton = nullptr;
    QPushButton* m_pInfoAreaColorToneButton = nullptr;
    QLabel* m_pInfoAreaColorToneLabel = nullptr;
    QPushButton* m_pInfoAreaColorToneClearButton = nullptr;
    QPushButton* m_pInfoAreaGrainAnalogButton = nullptr;
    QLabel* m_pInfoAreaGrainAnalogLabel = nullptr;
    QPushButton* m_pInfoAreaGrainAnalogClearButton = nullptr;
    QPushButton* m_pInfoAreaGrainFraktalButton = nullptr;
    QLabel* m_pInfoAreaGrainFraktalLabel = nullptr;
    QPushButton* m_pInfoAreaGrainFraktalClearButton = nullptr;
    QLabel* m_pInfoAreaNothingLabel = nullptr;

    // Film types.
    CFilmTypeCatalogue m_filmTypes;
    QGroupBox* m_pFilmTypGroupBox = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    QPushButton* m_pFilmTypBrowserButton = nullptr;
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;

    // Grey conversion.
    QGroupBox* m_pGreyGroupBox = nullptr;
    QPushButton* m_pGreyResetButton = nullptr;
    QPushButton* m_apColourFilterButtons[8] = {};
    HDRSlider* m_pGreyHueSlider = nullptr;
    HDRSlider* m_pGreyIntensitySlider = nullptr;

    // Colour tones.
    QGroupBox* m_pColourTonesGroupBox = nullptr;
    QPushButton* m_pColourTonesResetButton = nullptr;
    QPushButton* m_apToningButtons[8] = {};
    HDRSlider* m_pToningOpacitySlider = nullptr;
    HDRSlider* m_pToningSaturationSlider = nullptr;
    HDRSlider* m_pToningHueSlider = nullptr;

    // Correction and painter sections.
    QGroupBox* m_pStencilGroupBox = nullptr;
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    QGroupBox* m_pSelectivePainterGroupBox = nullptr;
    QPushButton* m_pSelectivePainterOpenButton = nullptr;
    QPushButton* m_pSelectivePainterActiveButton = nullptr;

    // Optimizer assistant (the automatic values are m_afOptimizerValues).
    QGroupBox* m_pOptimizerGroupBox = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;
    QPushButton* m_apOptimizeButtons[eOptChannels] = {};
    HDRSlider* m_apOptimizeSliders[eOptChannels] = {};
    float m_afOptimizeTrends[eOptChannels] = {};

    // Structure detection (the remembered values are m_afStructureValues, four per type).
    QGroupBox* m_pStructureGroupBox = nullptr;
    QPushButton* m_apStructureTypButtons[11] = {};
    QPushButton* m_pStructureShowButton = nullptr;
    QPushButton* m_pStructureTypToZeroButton = nullptr;
    QPushButton* m_pStructureTypToFullButton = nullptr;
    QWidget* m_pStructureSeparatorTop = nullptr;
    QWidget* m_pStructureSeparatorBottom = nullptr;
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    HDRSlider* m_apStructureValueSliders[4] = {};
    unsigned m_auiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

    // Light effect.
    QGroupBox* m_pTonemappingMultipleGroupBox = nullptr;
    QPushButton* m_pTonemappingDaylightButton = nullptr;
    QPushButton* m_pTonemappingDuskButton = nullptr;
    QPushButton* m_pTonemappingNightButton = nullptr;
    HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;

    // Loupe.
    HDRCollapsible* m_pRadarSection = nullptr;
    QPushButton* m_pRadarWindowButton = nullptr;
    QLabel* m_pRadarLabel = nullptr;
    int m_iRadarMode = 0;
    float m_fRadarX = 0.5f;
    float m_fRadarY = 0.5f;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f;
    float m_fRadarLastY = 0.5f;

    // Web animation.
    QGroupBox* m_pWebAnimGroupBox = nullptr;
    GUI::CLineEdit* m_pWebAnimTitleEdit = nullptr;
    GUI::CLineEdit* m_pWebAnimAuthorEdit = nullptr;
    HDRSlider* m_pWebAnimQualitySlider = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;
};

// The one post-processing dock, set while its constructor runs; null before and after.
extern HDRPostProcessingDockWidget* g_pPostProcessingDock;

// Tool tips of the dock: the text wrapped for the program's tool-tip style.
QString DockToolTip(const QString& text);
