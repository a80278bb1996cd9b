/*
 * Declares the composite numeric control and the QSlider subclass it embeds. HDRSlider is itself a
 * QAbstractSlider, but its visible parts are members: a _QSlider, a GUI::CSpinBox, labels for the
 * name, the unit and both ends, and two spacer items. A value can be set as an integer, as a
 * stepped integer or as a float relative to the range. A default value is kept for
 * resetToDefault(). The three constructors take fewer and fewer captions, and init() carries the
 * full parameter set.
 */
#pragma once
// The program's standard numeric control: captions at both ends, a name, a small number
// field, a unit and a horizontal slider. Owners listen to valueUpdated(), controlUpdated()
// and controlFinished(), never to Qt's valueChanged.

#include <QAbstractSlider>
#include <QSlider>

class QLabel;
class QSpacerItem;

namespace GUI
{
class CSpinBox;
}

// The visible slider inside an HDRSlider: click-to-position and throttled key repeat.
class _QSlider : public QSlider
{
    Q_OBJECT
public:
    explicit _QSlider(QWidget* parent);
    QRect handleRect() const;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // This is the throttle state for key repeat: the spacing that key presses are measured against
    // and the time stamp of the previous one, both doubles in one unit.
    double m_dKeyInterval = 100.0;
    double m_dLastKey = 0.0;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT
public:
    HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high,
              const QString& unit, int min, int max, int step, int valueStep, bool live,
              const QString& gradient, bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high, bool centred);
    HDRSlider(QWidget* parent, const QString& low, const QString& high);

    // setSteppedValue sits beside m_iValueStep, which defaults to 1.
    void setSteppedValue(int v);
    float relativeValue() const;
    float relativeValueClamped() const;
    void setRelativeValue(float r);
    void initRelativeValue(float r);
    void setRelativeValueRounded(float r);
    void setDefaultValue(int v);
    int defaultValue() const { return m_iDefault; }
    float relativeDefaultValue() const;
    void setRelativeDefaultValue(float r);
    void setRelativeDefaultValueRounded(float r);
    void resetToDefault();

    QString text() const { return m_strName; }
    void setText(const QString& name);
    void setGrooveGradient(const QString& stops);
    void setSpinBoxVisible(bool on);
    void setSpinBoxFixedWidth(int w);
    void setEnabledQuiet(bool on);
    void updateSpinBoxStyle();
    // Radius sliders follow the engine's kernel-size multiplier at every paint.
    void setIsRadius(bool on) { m_bIsRadius = on; }
    bool isRadius() const { return m_bIsRadius; }
    void setResetOnDoubleClick(bool on) { m_bResetOnDoubleClick = on; }
    void setLabelFontSizes(int namePx, int unitPx, int lowPx, int highPx);

    _QSlider* innerSlider() const { return m_pSlider; }
    GUI::CSpinBox* spinBox() const { return m_pSpinBox; }

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();

private slots:
    void updateSpinBoxValue(int v);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void init(const QString& name, const QString& low, const QString& high, const QString& unit, int min,
              int max, int step, int valueStep, const QString& gradient, bool showValues, bool centred,
              bool live);

    // All child pointers stay null until construction creates the parts, so nothing may use them
    // before that.
    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bStyled = false;
    double m_dLastPress = 0.0;
    int m_iDefault = 0;
    int m_iValueStep = 1;
    bool m_bLive = false;
    // Reset on double click is on by default; setResetOnDoubleClick() switches it.
    bool m_bResetOnDoubleClick = true;
    QLabel* m_pLowLabel = nullptr;
    QLabel* m_pHighLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_strName;
    QString m_strUnit;
    QSpacerItem* m_pSpacer1 = nullptr;
    QSpacerItem* m_pSpacer2 = nullptr;
    // Both range bounds start at 0 until a constructor sets them.
    int m_iRangeMin = 0;
    int m_iRangeMax = 0;
    // This starts at INT_MAX, so any stored value below INT_MAX differs from it.
    int m_iLastValue = INT_MAX;
    bool m_bIsRadius = false;
    // Pixel sizes of the four captions, in the same order as the parameters of
    // setLabelFontSizes(): name 12, unit 10, low 9, high 9.
    int m_iNameFontPx = 12;
    int m_iUnitFontPx = 10;
    int m_iLowFontPx = 9;
    int m_iHighFontPx = 9;
};
