// The film grain section of the post-processing dock and its pure helpers.

#include "postprocessing/GrainSection.h"

#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "gui/GUI_Hooks.h"
#include "gui/GUI_Widgets.h"
#include "gui/HDRSlider.h"

#include "engine/MP_RandomGenerator.h"
#include "engine/MP_Settings.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <cmath>

// Input and result both lie in 0 to 1, so each result can serve as the next seed. Starting from
// the 0.5 that the resets restore, repeated clicks on a random button walk through the same
// sequence again.
float NextGrainSeed(float seed)
{
    // The product needs up to 31 bits, more than a float can hold exactly, hence double. Seed 0.5
    // gives (8192 + 11111) * 65537 = 1265060711 and seed 1 gives 1801939815, both below the int
    // limit of 2147483647. A seed above about 1.32 would no longer fit the cast.
    const double engineSeed = (double(seed) * 16384.0 + 11111.0) * 65537.0;
    MP_RandomGenerator random(static_cast<int>(engineSeed));
    const int r = random.next();
    // The mask keeps 15 bits, 0 to 32767, and drops the sign, so the quotient covers 0 to 1 with
    // both ends included.
    return float(r & 0x7FFF) / 32767.0f;
}

QString GrainIsoGrooveStops()
{
    // Products such as 3 * 0.05 carry binary rounding. Three decimals printed with 'g' turn the
    // sum into a plain 0.151.
    auto position = [](double p) { return QString::number(std::round(p * 1000.0) / 1000.0, 'g', 4); };
    QStringList stops;
    for (int k = 0; k < 20; ++k)
    {
        // The bands alternate around mid grey and drift further from it to the right: k = 1 gives
        // 127 - 4 = 123, k = 2 gives 127 + 4 + 1 = 132, k = 3 gives 119, and k = 19 ends at 127 -
        // 40 = 87.
        const int j = (k + 1) / 2;
        const int grey = k == 0 ? 0x7f : (k % 2 == 1 ? 0x7f - 4 * j : 0x7f + 4 * j + 1);
        const QString colour = QString::asprintf("#%02x%02x%02x", grey, grey, grey);
        // Each band has a stop of its own colour at both ends, so it stays flat. Neighbours lie
        // only 0.002 apart (0.049 to 0.051 for the first pair), which makes the change look like a
        // hard edge instead of a gradient.
        const double from = k == 0 ? 0.0 : k * 0.05 + 0.001;
        const double to = (k + 1) * 0.05 - 0.001;
        stops << QStringLiteral("stop:%1 %2").arg(position(from), colour)
              << QStringLiteral("stop:%1 %2").arg(position(to), colour);
    }
    return stops.join(QStringLiteral(", "));
}

// Noise 10 gives exactly 1, noise 1 gives about 0.126 and noise 0 gives 0. The result is not
// limited here, so noise above 10 yields more than 1, and a negative noise yields NaN because the
// exponent is not whole.
float AnalogGrainIsoDefault(float sourceNoise)
{
    return float(std::pow(double(sourceNoise) / 10.0, 0.9));
}

// Same curve with twice the divisor: 1 is reached at noise 20, and for equal noise the value is
// about 0.54 times the analog one.
float FractalGrainIsoDefault(float sourceNoise)
{
    return float(std::pow(double(sourceNoise) / 20.0, 0.9));
}

namespace
{
// toolTip is an untranslated key that is looked up here, so callers wrap it in QT_TRANSLATE_NOOP
// to have it collected for translation. The default must be set before resetToDefault, which
// applies it. Callers connect valueUpdated only afterwards, so this first reset reaches no slot.
HDRSlider* makeGrainSlider(QWidget* parent, const QString& name, const QString& unit, int max,
                           const QString& groove, float relativeDefault, const char* toolTip)
{
    auto* slider = new HDRSlider(parent, name, QStringLiteral("-"), QStringLiteral("+"), unit, 0, max, 10, 1,
                                 false, groove, false);
    slider->setToolTip(DockToolTip(HDRPostProcessingDockWidget::tr(toolTip)));
    slider->setRelativeDefaultValue(relativeDefault);
    slider->resetToDefault();
    ThrottleSliderKeys(slider);
    return slider;
}

// The three buttons come back through the references, which the caller binds to dock members, and
// belong to parent. The returned row has no parent yet; the caller's addLayout takes it over. Only
// the on/off button is checkable, as its checked state is what says whether the generator runs.
QHBoxLayout* makeGeneratorRow(QWidget* parent, QPushButton*& reset, QPushButton*& onOff, QPushButton*& random,
                              const char* resetTip, const QString& text, GUI::IconName icon,
                              const char* onOffTip)
{
    auto* row = new QHBoxLayout();
    reset = MakeDockButton(parent, "FarbfilterToDefault", HDRPostProcessingDockWidget::tr(resetTip), false,
                           false, 18, 18);
    onOff = MakeDockButton(parent, icon, HDRPostProcessingDockWidget::tr(onOffTip), false, true, 0, 24);
    onOff->setText(QStringLiteral("  ") + text);
    random =
        MakeDockButton(parent, "GrainRandom", HDRPostProcessingDockWidget::tr("Tooltip AnalogGrain Random"),
                       false, false, 24, 24);
    row->addWidget(reset);
    row->addWidget(onOff);
    row->addWidget(random);
    return row;
}

// The position in this list is the button index, and grainFormValue derives the form number from
// that index. Reordering the icons would therefore change which form a picture selects.
constexpr GUI::IconName kGrainFormIcons[HDRPostProcessingDockWidget::GRAIN_FORM_COUNT] = {
    "GrainForm1", "GrainForm2", "GrainForm3", "GrainForm4", "GrainForm5", "GrainForm6"};
// Everywhere, highlights, shadows, highlights and shadows.
constexpr GUI::IconName kGrainZoneIcons[HDRPostProcessingDockWidget::GRAIN_ZONE_COUNT] = {
    "GrainMask1", "GrainMask2", "GrainMask3", "GrainMask4"};

// Relative values are floats, so an exact comparison could report a difference after a mere reset;
// 0.001 absorbs that.
bool differsFromDefault(const HDRSlider* slider)
{
    return std::fabs(slider->relativeValue() - slider->relativeDefaultValue()) > 0.001f;
}
} // namespace

// Builds both generators' controls in one group box and ends by putting them in their default
// state. The resets and enableGrainEngineControls use the widgets of both generators without null
// checks, so they may run only after everything here has been created.
void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    m_pGrainGroupBox = new QGroupBox(tr("Filmkorn FAMILY_NIVOREL"), content());
    m_pGrainGroupBox->setFixedWidth(kColumnWidth);
    m_pGrainGroupBox->setToolTip(DockToolTip(tr("tooltip Natural Grain Engine")));
    QWidget* box = m_pGrainGroupBox;
    auto* layout = new QVBoxLayout(box);

    layout->addLayout(
        makeGeneratorRow(box, m_pGrainAnalogResetButton, m_pGrainAnalogButton, m_pGrainAnalogRandomButton,
                         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain Reset"),
                         tr("Natürliches Filmkorn"), "InfoArea_Grain",
                         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain")));
    m_pGrainFormLabel = MakeDockLabel(box, tr("Form"), 0, 0, QString());
    layout->addWidget(m_pGrainFormLabel);
    auto* row = new QHBoxLayout();
    for (int i = 0; i < GRAIN_FORM_COUNT; ++i)
    {
        m_apGrainFormButtons[i] = MakeDockButton(
            box, kGrainFormIcons[i], tr("Tooltip AnalogGrain Formbutton"), true, true, 0, i == 0 ? 25 : 24);
        connect(m_apGrainFormButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked);
        row->addWidget(m_apGrainFormButtons[i]);
    }
    layout->addLayout(row);
    // Built once and used for both ISO sliders. Their relative defaults differ: 1/64 of 6400 is
    // 100 for the analog grain, 1/32 of it is 200 for the fractal grain.
    const QString isoGroove = GrainIsoGrooveStops();
    m_pGrainAnalogIsoSlider =
        makeGrainSlider(box, tr("ISO"), QStringLiteral(" "), 6400, isoGroove, 1.0f / 64.0f,
                        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip AnalogGrain Iso Slider"));
    m_pGrainAnalogSizeSlider = makeGrainSlider(
        box, tr("Größe"), QStringLiteral("%"), 100,
        QStringLiteral(
            "stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, stop:0.26 #575757, "
            "stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, stop:0.68 #5f5f5f, "
            "stop:0.82 #9f9f9f, stop:1 #5b5b5b"),
        0.05f, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip AnalogGrain Size Slider"));
    connect(m_pGrainAnalogIsoSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged);
    connect(m_pGrainAnalogSizeSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged);
    layout->addWidget(m_pGrainAnalogIsoSlider);
    layout->addWidget(m_pGrainAnalogSizeSlider);
    m_pGrainZoneLabel = MakeDockLabel(box, tr("Wirkungsbereich"), 0, 0, QString());
    layout->addWidget(m_pGrainZoneLabel);
    row = new QHBoxLayout();
    // The order matches kGrainZoneIcons and the zone numbers of grainSettings, where button index
    // 0 becomes mask 1.
    const char* const zoneTips[GRAIN_ZONE_COUNT] = {
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton vollständig"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton schatten"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter+schatten")};
    for (int i = 0; i < GRAIN_ZONE_COUNT; ++i)
    {
        m_apGrainZoneButtons[i] = MakeDockButton(box, kGrainZoneIcons[i], tr(zoneTips[i]), true, true, 0, 25);
        connect(m_apGrainZoneButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked);
        row->addWidget(m_apGrainZoneButtons[i]);
    }
    layout->addLayout(row);
    layout->addSpacing(8);

    layout->addLayout(
        makeGeneratorRow(box, m_pGrainFraktalResetButton, m_pGrainFraktalButton, m_pGrainFraktalRandomButton,
                         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip FraktalGrain Reset"),
                         tr("Fraktales Filmkorn"), "InfoArea_GrainFraktal",
                         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip FraktalGrain")));
    m_pGrainFraktalIsoSlider =
        makeGrainSlider(box, tr("ISO"), QStringLiteral(" "), 6400, isoGroove, 1.0f / 32.0f,
                        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip FraktalGrain Iso Slider"));
    m_pGrainFraktalIterationSlider = makeGrainSlider(
        box, tr("Qualität"), QStringLiteral("%"), 100, QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"),
        0.5f, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip FraktalGrain Iteration Slider"));
    connect(m_pGrainFraktalIsoSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged);
    connect(m_pGrainFraktalIterationSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged);
    layout->addWidget(m_pGrainFraktalIsoSlider);
    layout->addWidget(m_pGrainFraktalIterationSlider);

    // clicked comes from the user's clicks and not from setChecked, so the resets can switch these
    // buttons without setting off the slots again.
    connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked);
    connect(m_pGrainAnalogButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainAnalogButtonClicked);
    connect(m_pGrainAnalogRandomButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked);
    connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked);
    connect(m_pGrainFraktalButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainFraktalButtonClicked);
    connect(m_pGrainFraktalRandomButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked);
    contentLayout()->addWidget(m_pGrainGroupBox);

    m_fGrainAnalogRandomValue = 0.5f;
    m_fGrainFraktalRandomValue = 0.5f;
    resetGrainEngine();
    resetFractalGrain();
    enableGrainEngineControls();
}

// The analog generator's default is not simply off: it is on when the engine's active mode is 1,
// so a reset can switch the grain on. Form and zone go back to their first button. Nothing is
// recalculated here; that is left to the caller.
void HDRPostProcessingDockWidget::resetGrainEngine()
{
    m_pGrainAnalogButton->setChecked(MP_UI_GetGrainEngineActiveMode() == 1);
    for (int i = 0; i < GRAIN_FORM_COUNT; ++i)
        m_apGrainFormButtons[i]->setChecked(i == 0);
    m_fGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogIsoSlider->resetToDefault();
    m_pGrainAnalogSizeSlider->resetToDefault();
    for (int i = 0; i < GRAIN_ZONE_COUNT; ++i)
        m_apGrainZoneButtons[i]->setChecked(i == 0);
}

// Unlike the analog generator, this one has a fixed default of off, whatever the engine's mode.
void HDRPostProcessingDockWidget::resetFractalGrain()
{
    m_pGrainFraktalButton->setChecked(false);
    m_fGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalIsoSlider->resetToDefault();
    m_pGrainFraktalIterationSlider->resetToDefault();
}

// Derives visibility and enabled states purely from the buttons and sliders, so it can be called
// at any time after a change. Slots call it after they have altered a control, since an earlier
// call would judge the old state.
void HDRPostProcessingDockWidget::enableGrainEngineControls()
{
    const bool analog = m_pGrainAnalogButton->isChecked();
    m_pGrainAnalogRandomButton->setEnabled(analog);
    for (QPushButton* button : m_apGrainFormButtons)
        button->setVisible(analog);
    for (QPushButton* button : m_apGrainZoneButtons)
        button->setVisible(analog);
    m_pGrainAnalogIsoSlider->setVisible(analog);
    m_pGrainAnalogSizeSlider->setVisible(analog);
    m_pGrainFormLabel->setVisible(false);
    m_pGrainZoneLabel->setVisible(false);
    const int mode = MP_UI_GetGrainEngineActiveMode();
    // The on/off button counts as changed when it is off in mode 1 or on in mode 0. In any other
    // mode its state alone does not enable the reset.
    m_pGrainAnalogResetButton->setEnabled(
        differsFromDefault(m_pGrainAnalogIsoSlider) || differsFromDefault(m_pGrainAnalogSizeSlider) ||
        !m_apGrainFormButtons[0]->isChecked() || (!analog && mode == 1) || (analog && mode == 0));

    const bool fractal = m_pGrainFraktalButton->isChecked();
    m_pGrainFraktalRandomButton->setEnabled(fractal);
    m_pGrainFraktalIsoSlider->setVisible(fractal);
    m_pGrainFraktalIterationSlider->setVisible(fractal);
    // Being switched on is itself a departure from the default here, so the reset is available
    // even with both sliders untouched.
    m_pGrainFraktalResetButton->setEnabled(differsFromDefault(m_pGrainFraktalIsoSlider) ||
                                           differsFromDefault(m_pGrainFraktalIterationSlider) || fractal);
}

// Form numbers go up in steps of 3, so the button at index 4 gives 12. The result 0 stands both
// for the first button and for no checked button.
int HDRPostProcessingDockWidget::grainFormValue() const
{
    for (int i = GRAIN_FORM_COUNT - 1; i > 0; --i)
        if (m_apGrainFormButtons[i]->isChecked()) return 3 * i;
    return 0;
}

// Takes a snapshot of the controls. Sliders hidden because their generator is off still deliver
// their values, so the two flags decide whether those values matter.
SGrainSettings HDRPostProcessingDockWidget::grainSettings() const
{
    SGrainSettings grain;
    grain.bAnalog = m_pGrainAnalogButton->isChecked();
    grain.fAnalogRandom = m_fGrainAnalogRandomValue;
    grain.iForm = grainFormValue();
    grain.fIso = m_pGrainAnalogIsoSlider->relativeValue();
    grain.fSize = m_pGrainAnalogSizeSlider->relativeValue();
    // Zones are numbered from 1, and 1 also serves when no zone button is checked. If several were
    // checked, the highest would win.
    grain.iMask = 1;
    for (int zone = 2; zone <= GRAIN_ZONE_COUNT; ++zone)
        if (m_apGrainZoneButtons[zone - 1]->isChecked()) grain.iMask = zone;
    grain.bFractal = m_pGrainFraktalButton->isChecked();
    grain.fFractalRandom = m_fGrainFraktalRandomValue;
    grain.fFractalIso = m_pGrainFraktalIsoSlider->relativeValue();
    grain.fFractalIterations = m_pGrainFraktalIterationSlider->relativeValue();
    return grain;
}

// ---- Slots --------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked()
{
    // The reset comes first because the enabled state of the reset button is worked out from the
    // values it leaves. Recalculation is unconditional, as the reset may have turned the generator
    // on or off.
    resetGrainEngine();
    enableGrainEngineControls();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainAnalogButtonClicked()
{
    enableGrainEngineControls();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked()
{
    // Only the seed changes, which gives another grain pattern with the same settings. The button
    // is enabled only while the generator is on.
    m_fGrainAnalogRandomValue = NextGrainSeed(m_fGrainAnalogRandomValue);
    enableGrainEngineControls();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (clicked == nullptr) return;
    // The controls are refreshed in either case, but the costly recalculation runs only when
    // chooseExclusive reports a choice.
    const bool chosen = chooseExclusive(clicked, m_apGrainFormButtons, GRAIN_FORM_COUNT);
    enableGrainEngineControls();
    if (chosen) requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (clicked == nullptr) return;
    const bool chosen = chooseExclusive(clicked, m_apGrainZoneButtons, GRAIN_ZONE_COUNT);
    enableGrainEngineControls();
    if (chosen) requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged()
{
    enableGrainEngineControls();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged()
{
    enableGrainEngineControls();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked()
{
    // Must be read before the reset, which unchecks the button. If the fractal grain was off, its
    // sliders had no part in the result and no recalculation is needed.
    const bool wasOn = m_pGrainFraktalButton->isChecked();
    resetFractalGrain();
    enableGrainEngineControls();
    if (wasOn) requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainFraktalButtonClicked()
{
    enableGrainEngineControls();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked()
{
    m_fGrainFraktalRandomValue = NextGrainSeed(m_fGrainFraktalRandomValue);
    enableGrainEngineControls();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged()
{
    enableGrainEngineControls();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged()
{
    enableGrainEngineControls();
    requestRecalculation();
}
