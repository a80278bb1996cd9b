#pragma once
// The exposure dock: one panel per image of the current exposure series (at most three).
// A panel shows the image's name with a check box that takes it into the fusion or out of
// it, a colour and a weight-map thumbnail, the master mark, a delete button and the global
// weight and exposure-value sliders. Panels change nothing themselves: each user action is
// a signal with the image, which the main window carries out before it refreshes the dock.
// The dock also keeps the series' weight preset (a hidden list that the fusion reads) and
// offers the series tools: reverse the order, analyse the series, remove unused images.

#include "gui/GUI_Dialogs.h"
#include "model/ProjectParticipants.h"

#include <QGroupBox>

class CExposure;
class CExposureSeries;
class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;
namespace GUI
{
class CComboBox;
}

// What the dock asks of the main window. The defaults do nothing; the shell installs its own.
class IExposureDockHost
{
public:
    virtual ~IExposureDockHost() = default;
    // Clears the display marks of the panels (the main window shows the fused image).
    virtual void clearExposureLabelMarks() {}
    // Fuses the series again; with show the result is shown.
    virtual void recalcFusion(bool /*show*/) {}
    virtual void removeUnusedExposures() {}
    virtual void calcExposureSeriesAnalysis() {}
    // Adds 1 to a usage counter.
    virtual void count(const char* /*counter*/) {}
};
IExposureDockHost& ExposureDockHost();
void SetExposureDockHost(IExposureDockHost* host);

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget* parent);

    // Shows the image (null: the panel empties and hides); with refreshOnly only the
    // thumbnails are drawn again.
    void setExposure(CExposure* exposure, bool refreshOnly);
    void setLabelHighlights(bool colour, bool weightMap);

    CExposure* m_pExposure = nullptr;
    HDRExposureLabel* m_pColourLabel = nullptr;
    HDRExposureLabel* m_pWeightMapLabel = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;
    QWidget* m_pSpacerWidget = nullptr;
    bool m_bDisplayState = false;
    bool m_bStyled = false;

signals:
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, float fExposureValue);

public slots:
    void activateClicked(bool checked);
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void enableControls(bool enabled);
    void swapWith(int offset);
};

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    static constexpr int kPanels = 3;
    static constexpr int kPresets = 5;
    static constexpr int kStartPreset = 1;

    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;

    // Fills the panels from the series (null or empty: all panels empty), or with
    // refreshOnly only draws their thumbnails again.
    void setExposureSeries(CExposureSeries* series, bool refreshOnly);
    void resetDisplayStates(CExposureSeries* series);
    void scrollToTop();
    int indexOfGroupBox(const HDRExposureGroupBox* panel) const;
    // The weight preset the fusion applies before it fuses (0 custom .. 4).
    int weightPreset() const;

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    HDRExposureGroupBox* m_pExposureGroupBoxes[kPanels] = {};
    int m_iUsedGroupBoxes = 0;
    GUI::CComboBox* m_pWeightPresetComboBox = nullptr;
    QGroupBox* m_pWeightPresetGroupBox = nullptr;
    // The two series tools on the dock.
    QPushButton* m_pAnalyseButton = nullptr;
    QPushButton* m_pRemoveUnusedButton = nullptr;

public slots:
    void resetLabelHighlights();
    void ResetPresetToIndex(int idx);
    void GetAnalyseExposureValues(float* sharpness, float* shadow, float* light);
    void comboBoxIndexChanged(int index);
    void invertOrder();
    void removeUnused();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();

protected:
    void infoText(QString& text) override;
};
