#pragma once
// The hue, saturation and value sliders of a colour layer's source (mode 0) or destination
// (mode 1). Each slider reports only when the user has finished moving it.

#include <QWidget>

namespace GUI
{
class CSlider;
}

namespace ColorModule
{

class CColorBaseControls : public QWidget
{
    Q_OBJECT

public:
    // The hue slider runs over 0..359 degrees; a hue of 1 is the full turn.
    static constexpr float kHueScale = 1.0027856f;

    CColorBaseControls(int iMode, QWidget* parent);

    int Mode() const { return m_iMode; }
    // The hue (0..1) as the hue slider's position, without reporting it.
    void SetHue(float h);
    void SetHueDefault(float h);
    // Saturation and value (0..1) as absolute slider values, without reporting them.
    void SetSat(float s);
    void SetSatDefault(float s);
    void SetVal(float v);
    void SetValDefault(float v);
    // The slider positions as fractions: hue as the slider's relative position / scale,
    // saturation and value as the slider value / its maximum.
    float Hue() const;
    float Sat() const;
    float Val() const;

    GUI::CSlider* HueSlider() const { return m_pHue; }
    GUI::CSlider* SatSlider() const { return m_pSat; }
    GUI::CSlider* ValSlider() const { return m_pVal; }

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

public slots:
    void OnHue();
    void OnSat();
    void OnVal();

private:
    static constexpr int kMaximum = 100;

    int m_iMode;
    GUI::CSlider* m_pHue = nullptr;
    GUI::CSlider* m_pSat = nullptr;
    GUI::CSlider* m_pVal = nullptr;
};

// The program's tool-tip frame around a translated text.
QString ToolTipText(const QString& text);

} // namespace ColorModule
