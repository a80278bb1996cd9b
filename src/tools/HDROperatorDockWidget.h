#pragma once
// The fusion dock: how an exposure series is fused. It shows the fusion presets (and, when
// the program runs inside a host photo application, the buttons that hand the result back);
// the operator list with its parameter pages, the smoothing presets, the fusion-mode,
// fusion-sum, de-ghost, depth-map and dynamics groups are built hidden and carry state.
// Every change of the chosen operator is published (model/FusionOperator) on the GUI
// thread, so the series and the batch threads read copies; operatorUpdated() and
// operatorUpdatedForced() ask the main window to fuse again.

#include "gui/DeGhostSettings.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_ListWidgets.h"
#include "model/FusionOperator.h"
#include "model/ProjectParticipants.h"
#include "tools/FusionCatalogue.h"

#include <QListWidget>
#include <QVector>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
namespace GUI
{
class CComboBox;
}

// What the dock asks of the main window. The defaults do nothing; the shell installs its own.
class IOperatorDockHost
{
public:
    virtual ~IOperatorDockHost() = default;
    // Recompute the ghost maps (then fuse again when forced) / clear them.
    virtual void deGhostUpdated(bool /*forceOperatorUpdate*/) {}
    virtual void deGhostReset(bool /*forceOperatorUpdate*/) {}
    // Fuse again now, when there is a series.
    virtual void forceOperatorUpdate() {}
    // The RAW development options' de-ghost settings; false when there is no such window.
    virtual bool rawDevelopmentDeGhost(SDeGhostSettings& /*settings*/) { return false; }
    // Hands the dock's de-ghost settings to the RAW development options.
    virtual void syncRawDevelopmentDeGhost(const SDeGhostSettings& /*settings*/) {}
    // The mean luminance (0..1) of the series' fused image; false without one.
    virtual bool seriesMeanLuminance(float& /*mean*/) { return false; }
    // The series' dynamic range; false when there is no series.
    virtual bool seriesDynamicRange(float& /*range*/) { return false; }
    // The preview-size mode and the preview's button that switches it.
    virtual bool previewMode() { return true; }
    virtual bool previewModeButtonVisible() { return false; }
    virtual void togglePreviewModeButton() {}
    virtual void saveViewState() {}
    virtual void restoreViewState() {}
    virtual bool safetyQuestions() { return false; }
    // Adds 1 to a usage counter.
    virtual void count(const char* /*counter*/) {}
    virtual void saveDepthMap() {}
    virtual void returnToHostApplication() {}
    virtual void closeProgram() {}
    virtual void styleExportButtons(QPushButton* const (&/*green*/)[3], QPushButton* /*red*/) {}
    // The installed add-ons, whose catalogues add fusion operators, and the user folder that
    // holds their "Addons/xml/"; none without a main window.
    virtual const CAddonTable* addonTable() const { return nullptr; }
    virtual QString addonFolder() const { return QString(); }
};
IOperatorDockHost& OperatorDockHost();
void SetOperatorDockHost(IOperatorDockHost* host);

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    // The current operator, as last published: kernel name ("" without a current row) and
    // parameter array (zeros then). Copies; callable from any thread.
    QString getCurrentOperatorKernel() const;
    void getCurrentOperatorParameters(float* array) const;

    void updateHostExportButtons(const QString& application, const QString& mode);
    void applyStyle();
    void updateStyleSheet();
    // Every operator's sliders to their defaults, row 1 (or 0) current, dynamics to default.
    void resetOperators();
    void ResetPreset();
    // Both depth-map sliders to their defaults and the invert button off, quietly.
    void resetDepthMap();
    void SetDeGhostValuesFromRAWDevelopment();
    void updateDynamicRangeLabel();
    // Searches the dynamics value from the fused image's brightness, raised to `power`.
    void optimizeDynamics(float power);
    SDeGhostSettings deGhostSettings() const { return deGhostControls().read(); }

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    int acceptedOperatorCount() const { return m_iOperatorCount; }
    HDRSlider* parameterSlider(int row, int k) const;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void comboBoxIndexChanged(int index);
    void operatorSelected(int index);
    void parameterSliderValueChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);
    void hdrFusionButtonClicked();
    void fusionComboBoxIndexChanged(int index);
    void fusionMetricComboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();
    void depthmapInvertButtonClicked();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapSaveButtonClicked();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();

protected:
    void infoText(QString& text) override;

public:
    // Host export controls.
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;
    // Fusion mode.
    QGroupBox* m_pHDRFusionGroupBox = nullptr;
    QPushButton* m_pHDRMode1Button = nullptr;
    QPushButton* m_pHDRMode2Button = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    // Fusion sums.
    QGroupBox* m_pFusionSumGroupBox = nullptr;
    QPushButton* m_pFusionSumButtons[3] = {};
    QPushButton* m_pFusionSharpButton = nullptr;
    // Presets, operators, smoothing and parameter pages.
    QGroupBox* m_pPresetGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pParameterGroupBox = nullptr;
    QStackedWidget* m_pParameterStack = nullptr;
    // De-ghosting.
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    // Depth map.
    QGroupBox* m_pDepthMapGroupBox = nullptr;
    QPushButton* m_pDepthMapInvertButton = nullptr;
    HDRSlider* m_pDepthMapSmoothSlider = nullptr;
    HDRSlider* m_pDepthMapErodeSlider = nullptr;
    QPushButton* m_pDepthMapSaveButton = nullptr;
    // Dynamics.
    QGroupBox* m_pDynamicsGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pWeightCurveLabel = nullptr;
    QLabel* m_pDynamicRangeLabel = nullptr;

private:
    void createHostExportButtons();
    void buildFusionModeGroup();
    void buildFusionSumGroup();
    void buildPresetGroup();
    void buildDeGhostGroup();
    void buildDepthMapGroup();
    void buildDynamicsGroup();
    void readCatalogue();
    bool presetDiffers() const;
    void resetOperatorParameters(int row);
    void updateSmoothingPresets();
    void updateFusionModeButtons();
    void updateWeightCurve();
    void setPresetIndexActive(int index);
    // Publishes the current operator (kernel and parameter array) for the fusion.
    void publishOperator();
    void emitOperatorUpdated();
    void deGhostChanged();
    SDeGhostControls deGhostControls() const;

    QList<SFusionOperator> m_Operators;
    QVector<FusionSliderRow> m_vecSliderRows;
    int m_iOperatorCount = 0;
};

// The fusion dock, set by its constructor; null before and after it.
extern HDROperatorDockWidget* g_pOperatorDock;
