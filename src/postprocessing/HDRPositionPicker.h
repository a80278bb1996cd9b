#pragma once
// The editor of every operator parameter that is not a plain slider or layer combo: a
// position, a line, three points, a six-knot curve, a colour on the colour wheel or the
// 32 geometry records. It holds the 256 values of one parameter (current and default),
// shows them in a picture the engine draws, and announces each finished edit with
// valueUpdated(); it never computes the image itself. Positions and colours can also be
// picked from the image preview: the picker then takes the program's clicks and keys
// until the user clicks elsewhere or presses a key.

#include "gui/CGlobalState.h"

#include <QLabel>
#include <QWidget>

namespace GUI
{
class CComboBox;
}
class QPushButton;
class QSpinBox;
class QStackedWidget;

constexpr int PICKER_VALUES = 256;
constexpr int SPLINE_CATEGORIES = 2;
constexpr int SPLINE_PRESETS = 12; // the custom entry and eleven curves
constexpr int SPLINE_POINTS = 6;
// Points (x, y), x ascending, of preset p (1..11) of a curve family; entry 0 is the
// custom entry and has none.
extern const float g_afSplinePresets[SPLINE_CATEGORIES][SPLINE_PRESETS][2 * SPLINE_POINTS];
// The combo box texts (translation keys, context "HDRPositionPicker").
extern const char* const g_apszSplinePresetNames[SPLINE_CATEGORIES][SPLINE_PRESETS];

// The picture: reports the pointer as fractions 0..1 of its size.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget* parent);

signals:
    void mouseMove(float fx, float fy);
    void mouseDrag(float fx, float fy);
    void mousePress(float fx, float fy);
    void mouseRelease(float fx, float fy);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPointF fraction(const QMouseEvent* e) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT
public:
    enum EMode
    {
        ePosition = 0,
        eLine = 1,
        eThreePoints = 2,
        eSpline = 3,
        eColour = 4,
        eGeometry = 5
    };
    static constexpr float SPLINE_GAP = 0.02f;
    static constexpr float LINE_GAP = 0.05f;

    HDRPositionPicker(int iMode, const QString& strName, QWidget* pParent, int iSplineCategory = 0);
    ~HDRPositionPicker() override;

    int mode() const { return m_iMode; }
    int splineCategory() const { return m_iSplineCategory; }
    int pointCount() const;

    // ---- Setup ----
    void setDefaultPoint(float x, float y, int i);
    void setPositionType(int type) { m_iPositionType = type; }
    void setSplineColour(int colour) { m_iSplineColour = colour; }
    void setSplinePreset(int iCategory, int iPreset);
    void setDefaultColour(float r, float g, float b);
    void setDefaultColourRGB(int r, int g, int b);
    void applyPointValues(bool bRedraw);

    // ---- Values ----
    void copyValuesTo(float* pfDst) const;
    void copyDefaultsTo(float* pfDst) const;
    const float* values() const { return m_afValues; }
    const float* defaults() const { return m_afDefaults; }
    void setPoint(float x, float y, int i);
    void setColour(float r, float g, float b);
    void setColourRGB(int r, int g, int b);
    // Adjusts a proposed point i to the mode's rules; returns the point to store.
    QPointF constrainPoint(float x, float y, int i) const;
    void movePoint(float x, float y, int i);
    void updateView();
    void syncPresetCombo();
    void updateImageRanges();
    void getGeometryPoints(float* pX0, float* pY0, float* pX1, float* pY1, float* pX2, float* pY2, float* pX3,
                           float* pY3, int n) const;
    void setGeometryPoints(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                           int n);
    void emitValueUpdated() { emit valueUpdated(); }

    // ---- Curve files: "x1".."x6", "y1".."y6" (y upward) ----
    // Written through a temporary file; false when the file could not be written.
    bool writeCurveFile(const QString& path) const;
    // Points whose two keys exist are read; a curve is then clamped to 0..1 and put in
    // order (first x 0, last x 1, x ascending at least SPLINE_GAP apart).
    void readCurveFile(const QString& path);
    static QString clipboardFile();

    // ---- Controls (tests drive them) ----
    HDRPositionPickerLabel* pictureLabel() const { return m_pPicture; }
    QSpinBox* spinBox(int i) const { return m_apSpinBoxes[i]; }
    GUI::CComboBox* presetCombo() const;
    QPushButton* pipetteButton() const { return m_pPipetteButton; }
    QPushButton* positionButton() const { return m_pPositionButton; }
    QPushButton* splineButton(int i) const { return m_apSplineButtons[i]; }
    int hoverIndex() const { return m_iHoverIndex; }

    // ---- Picking from the preview ----
    void startGlobalState() override;
    void endGlobalState() override;
    bool filterGlobalEvent(QObject* watched, QEvent* event) override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(float fx, float fy);
    void mouseDrag(float fx, float fy);
    void mousePress(float fx, float fy);
    void mouseRelease(float fx, float fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setMode(int mode);
    void startPick(QPushButton* button, bool& underMouseAtEnd);
    void clearPresetCombos();
    void wheelPosToRGB(float x, float y, int& r, int& g, int& b) const;

    bool m_bShown = false;
    int m_iMode = -1;
    float m_afValues[PICKER_VALUES] = {};
    float m_afDefaults[PICKER_VALUES] = {};
    int m_iSplineCategory = 0;
    int m_iDefaultPreset = 1;
    int m_iSplineColour = 0;
    int m_iPositionType = 0;
    int m_iHoverIndex = -1;
    QLabel* m_pNameLabel = nullptr;
    QStackedWidget* m_pControls = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_apRowLabels[3] = {};
    QSpinBox* m_apSpinBoxes[3] = {};
    GUI::CComboBox* m_apPresetCombos[SPLINE_CATEGORIES] = {};
    QPushButton* m_apSplineButtons[6] = {};
    HDRPositionPickerLabel* m_pPicture = nullptr;
    QWidget* m_pPage = nullptr;
    bool m_bPressedOnPreview = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
};
