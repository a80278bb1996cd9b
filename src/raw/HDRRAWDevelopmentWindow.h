#pragma once
// The RAW development options: how camera RAW files and exposure series are developed
// and prepared when they are opened. One instance for the whole run, made by the main
// window; import, loading and the series read its state through rawImportSettings() and
// its getters. Every close writes "rawdev.ini" in the user folder; construction reads it.

#include "gui/DeGhostSettings.h"
#include "gui/GUI_Dialogs.h"
#include "model/ModelHost.h"

#include <QLabel>
#include <QMutex>
#include <QSpinBox>

#include <atomic>

class HDRSlider;
class QBoxLayout;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QPushButton;
namespace GUI
{
class CComboBox;
}
using f32 = float;

// The temperature strip: a press or a drag reports 1000 + 15500 x / width.
class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void valueSelected(f32 fValue);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// The Kelvin field; it says when it gets the focus.
class HDRWhiteBalanceSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;

    int imageType() const;        // 1..9 for the first chosen motif, 0 for none
    int denoiseQuality() const;   // 0..2, 1 when no button is checked
    int alignmentQuality() const; // 0..4, 1 when no button is checked

    void saveCheckStates();
    void clearCheckStates();
    void restoreCheckStates();
    // Defaults, then the settings file is written.
    void resetSettings();

    // Every option the import reads. On the GUI thread as the widgets stand now; on other
    // threads (the image loaders) as they stood the last time the GUI thread asked, with
    // "Kameradislay Anpassung" always current.
    SRawImportSettings importSettings() const;
    // "Kameradislay Anpassung", readable from the loader threads.
    bool cameraDisplayAdjust() const { return m_bCameraDisplayAdjust.load(); }
    bool showAgain() const;
    bool confirmed() const { return m_bConfirmed; }
    float whiteBalanceTemperature() const { return m_fWhiteBalanceTemperature; }

    void saveSettings(const QString& name);
    void loadSettings(const QString& name);
    // The settings file of that name in the user folder.
    static QString settingsPath(const QString& name);

    // The six de-ghost controls as one set (the fusion dock keeps the same six).
    SDeGhostControls deGhostControls() const;
    // Takes over the fusion dock's de-ghost settings; returns the panorama state.
    bool syncFromOperatorDock(const SDeGhostSettings& settings);

signals:
    void closed();
    // The de-ghost settings are to go to the fusion dock: on every close and on a reset.
    void deGhostHandOver();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

public:
    // The widgets, read by tests and by the code that reads the options.
    QPushButton* m_apTypeButtons[9] = {};
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QGroupBox* m_pScaleGroupBox = nullptr;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    QPushButton* m_apAlignmentQualityButtons[5] = {};
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTextLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    // The strip as last drawn (100 x 30).
    QImage m_WhiteBalanceStrip;

private:
    void buildImageType(QBoxLayout* row);
    void buildScale(QBoxLayout* column);
    void buildColorspace(QBoxLayout* column);
    void buildWhiteBalance(QBoxLayout* column);
    void buildRawOptions(QBoxLayout* column);
    void buildDenoise(QBoxLayout* column);
    void buildOptimize(QBoxLayout* column);
    void buildAlignment(QBoxLayout* column);
    void buildDeGhost(QBoxLayout* column);
    void buildBottomRow(QBoxLayout* column);
    void updateWhiteBalancePreview(float kelvin);
    void createWhiteBalanceItem(const QString& text, int kelvin);
    void handMtbSizeToEngine();
    QGroupBox* groupBoxOf(int index) const;

    float m_fWhiteBalanceTemperature = -1.0f;
    bool m_bConfirmed = false;
    bool m_abCheckStates[7] = {false, false, false, false, false, true, false};
    std::atomic<bool> m_bCameraDisplayAdjust{true};
    mutable QMutex m_SnapshotMutex;
    mutable SRawImportSettings m_Snapshot;
    QString m_strInfoDockText;
};

extern HDRRAWDevelopmentWindow* g_pRawDevelopmentWindow;
