/*
 * Builds the column of three sliders for a layer's source or destination, and converts between
 * their integer positions and 0..1 fractions. The constructor creates the sliders only for mode 0
 * or 1. Every setter and getter checks its slider for null, so any other mode leaves an empty
 * widget whose getters return 0. Each slider's SigControlFinished is relayed through OnHue, OnSat
 * and OnVal as the matching finished signal.
 */
#include "tools/colormodule/ColorBaseControls.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Sliders.h"

#include <QVBoxLayout>

namespace ColorModule
{

namespace
{
const char* const kHueGroove = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                               "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000";
const char* const kSatGroove =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
    "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
    "stop:0.875 #7fef7f, stop:1 #7f7fef";
const char* const kValGroove = "stop:0 #0f0f0f, stop:1 #efefef";
} // namespace

QString ToolTipText(const QString& text)
{
    // The text is wrapped in an H4 paragraph followed by an empty paragraph.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

CColorBaseControls::CColorBaseControls(int iMode, QWidget* parent) : QWidget(parent), m_iMode(iMode)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, layout->contentsMargins().top(), 0, layout->contentsMargins().bottom());
    // The layout already exists before this return, so an unknown mode still yields a laid-out
    // widget, only with no sliders.
    if (iMode != 0 && iMode != 1) return;

    const bool source = iMode == 0;
    // The default of each slider is the colour red: hue 0, full saturation and value.
    auto makeSlider = [this, layout](const QString& label, const QString& unit, int minimum, int maximum,
                                     const char* groove, const QString& toolTip)
    {
        auto* slider = new GUI::CSlider(this, label, QString(), QString(), unit, minimum, maximum, -1);
        slider->SetGrooveGradient(QString::fromLatin1(groove));
        slider->setFixedWidth(322);
        // With tracking off, intermediate handle positions are not reported. Only
        // SigControlFinished, connected at the end of the constructor, reaches the listeners.
        slider->SetTracking(false);
        slider->setToolTip(ToolTipText(toolTip));
        layout->addWidget(slider, 0, Qt::AlignHCenter);
        return slider;
    };
    m_pHue =
        makeSlider(source ? tr("Quell Farbton") : tr("Ziel Farbton"), QStringLiteral("°"), 0, 359, kHueGroove,
                   source ? tr("tooltip Color Adjust Window Quell Farbton")
                          : tr("tooltip Color Adjust Window Ziel Farbton"));
    m_pHue->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->setStretchFactor(m_pHue, 1);
    m_pHue->SetRelativeDefaultValue(0.0f);
    // Source saturation and value cannot go below 10 of 100, while the destination ones can reach
    // 0.
    m_pSat = makeSlider(source ? tr("Quell Sättigung") : tr("Ziel Sättigung"), QStringLiteral("%"),
                        source ? 10 : 0, kMaximum, kSatGroove,
                        source ? tr("tooltip Color Adjust Window Quell Sättigung")
                               : tr("tooltip Color Adjust Window Ziel Sättigung"));
    m_pSat->SetDefaultValue(kMaximum);
    m_pVal = makeSlider(source ? tr("Quell Belichtung") : tr("Ziel Belichtung"), QStringLiteral("%"),
                        source ? 10 : 0, kMaximum, kValGroove,
                        source ? tr("tooltip Color Adjust Window Quell Belichtung")
                               : tr("tooltip Color Adjust Window Ziel Belichtung"));
    m_pVal->SetDefaultValue(kMaximum);

    connect(m_pHue, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
    connect(m_pSat, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
    connect(m_pVal, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

void CColorBaseControls::SetHue(float h)
{
    // The hue is clamped to 0..1 and multiplied by kHueScale before it becomes the relative
    // position. Hue() divides by the same factor on the way back.
    if (m_pHue) m_pHue->SetRelativeValue(GUI::Clamp(h, 0.0f, 1.0f) * kHueScale, true);
}

void CColorBaseControls::SetHueDefault(float h)
{
    if (m_pHue) m_pHue->SetRelativeDefaultValue(GUI::Clamp(h, 0.0f, 1.0f) * kHueScale);
}

void CColorBaseControls::SetSat(float s)
{
    // The fraction becomes a whole slider value out of 100. For example 0.456 rounds to 46, and
    // Sat() then reads back 0.46.
    if (m_pSat) m_pSat->SetValue(GUI::Round(float(kMaximum) * s), true);
}

void CColorBaseControls::SetSatDefault(float s)
{
    if (m_pSat) m_pSat->SetDefaultValue(GUI::Round(float(kMaximum) * s));
}

void CColorBaseControls::SetVal(float v)
{
    if (m_pVal) m_pVal->SetValue(GUI::Round(float(kMaximum) * v), true);
}

void CColorBaseControls::SetValDefault(float v)
{
    if (m_pVal) m_pVal->SetDefaultValue(GUI::Round(float(kMaximum) * v));
}

float CColorBaseControls::Hue() const
{
    return m_pHue ? m_pHue->GetRelativeValue() / kHueScale : 0.0f;
}

float CColorBaseControls::Sat() const
{
    return m_pSat ? float(m_pSat->Value()) / float(kMaximum) : 0.0f;
}

float CColorBaseControls::Val() const
{
    return m_pVal ? float(m_pVal->Value()) / float(kMaximum) : 0.0f;
}

void CColorBaseControls::OnHue()
{
    emit SigHueFinished();
}

void CColorBaseControls::OnSat()
{
    emit SigSatFinished();
}

void CColorBaseControls::OnVal()
{
    emit SigValFinished();
}

} // namespace ColorModule
