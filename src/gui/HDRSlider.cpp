/*
 * Builds a labelled slider control: a row of low, name, spin box, unit and high labels above an
 * inner _QSlider. HDRSlider is itself a QAbstractSlider whose value mirrors both children.
 * setSteppedValue snaps a value to the value step and writes it to all three with signals blocked,
 * so the children never feed each other. Changes reach the owner through valueUpdated, emitted
 * only when the value differs from m_iLastValue, and through controlUpdated while a live slider is
 * dragged and controlFinished when it is let go. A radius slider rescales its maximum, keeping its
 * relative position, on each paint.
 */
#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Sliders.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <climits>
#include <cstdint>

// ---- _QSlider -----------------------------------------------------------------------------

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

// Asks the current style for the handle's rectangle in widget coordinates, using the slider's
// present state.
QRect _QSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

// The x position maps onto max-min+2 slots starting at min-1, and setValue clamps the result.
// Example with range 0..100, width 200 and x 100: 100/200*102-1 = 50. At x 0 the result is -1,
// which clamps to 0.
void _QSlider::mouseReleaseEvent(QMouseEvent* e)
{
    // A press on the groove (not on the handle) jumps to the release position.
    if (!isSliderDown() && width() > 0)
        setValue(int(e->position().x() / double(width()) * double(maximum() - minimum() + 2) +
                     double(minimum() - 1)));
    QSlider::mouseReleaseEvent(e);
}

void _QSlider::wheelEvent(QWheelEvent* e)
{
    // Scrolling moves the value only when GUI::TakesWheel accepts the event; otherwise the event
    // is dropped without a change.
    if (GUI::TakesWheel(this, e)) QAbstractSlider::wheelEvent(e);
}

void _QSlider::keyPressEvent(QKeyEvent* e)
{
    // Auto-repeat moves at most ten steps a second: every step may recompute the preview.
    const double now = GUI::NowMs();
    // A key arriving sooner than m_dKeyInterval after the last accepted key is ignored altogether.
    if (now - m_dLastKey >= m_dKeyInterval)
    {
        m_dLastKey = now;
        QAbstractSlider::keyPressEvent(e);
    }
}

// ---- HDRSlider ----------------------------------------------------------------------------

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high,
                     const QString& unit, int min, int max, int step, int valueStep, bool live,
                     const QString& gradient, bool centred)
    : QAbstractSlider(parent)
{
    init(name, low, high, unit, min, max, step, valueStep, gradient, true, centred, live);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high,
                     bool centred)
    : QAbstractSlider(parent)
{
    // A percent slider: range 0..100, an automatic step (5) and a value step of 1.
    init(name, low, high, tr("%"), 0, 100, 5, 1, QString(), true, centred, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& low, const QString& high) : QAbstractSlider(parent)
{
    // Values are hidden, so the name and unit placeholders are never shown.
    init(QStringLiteral("UNDEFINED"), low, high, QStringLiteral("UNDEFINED"), 0, 100, 5, 1, QString(), false,
         false, false);
}

// Picks a single step of roughly a twentieth of the range, rounded to a 1-2-2.5-5 style band. For
// 0..100, d = int(5+0.1) = 5, and 5 ≤ 7 gives 5. For 0..1000, d = 50, which falls in the 74 band
// and gives 50. For 0..40, d = 2, which is returned as it is. Ranges under 20 give 1, and d above
// 5999 gives 8000.
static int SingleStepFromRange(int min, int max)
{
    const int d = int((double(max) - double(min)) / 20.0 + 0.1);
    struct SBand
    {
        int upTo;
        int step;
    };
    static const SBand bands[] = {{7, 5},     {15, 10},   {36, 25},     {74, 50},     {174, 100},
                                  {374, 250}, {749, 500}, {1499, 1000}, {2999, 2000}, {5999, 4000}};
    if (d < 1) return 1;
    if (d <= 2) return d;
    for (const SBand& band : bands)
        if (d <= band.upTo) return band.step;
    return 8000;
}

void HDRSlider::init(const QString& name, const QString& low, const QString& high, const QString& unit,
                     int min, int max, int step, int valueStep, const QString& gradient, bool showValues,
                     bool centred, bool live)
{
    setRange(min, max);
    m_iRangeMin = min;
    m_iRangeMax = max;
    m_bLive = live;
    // A step argument of 5 asks for a step that suits the range.
    const int singleStep = step == 5 ? SingleStepFromRange(min, max) : step;
    setSingleStep(singleStep);
    setPageStep(0);
    // Runs after setRange, so the default starts at the middle: min + int((max-min)*0.5).
    setRelativeDefaultValue(0.5f);
    // A value step of 0 would divide by zero in setSteppedValue, so it becomes 1.
    m_iValueStep = valueStep == 0 ? 1 : valueStep;

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row1 = new QHBoxLayout();
    row1->setSpacing(0);
    row1->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row1);

    m_strName = name;
    m_strUnit = unit;
    m_pLowLabel = new QLabel(low, this);
    m_pNameLabel = new QLabel(m_strName, this);
    m_pUnitLabel = new QLabel(m_strUnit, this);
    m_pHighLabel = new QLabel(high, this);
    m_pSpinBox = new GUI::CSpinBox(this);
    // At least 40 pixels, wider where the range's values need it in the user's font.
    m_pSpinBox->setMinimumWidth(40);
    m_pSpinBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(min, max);
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Without keyboard tracking the spin box reports a typed value only on Enter or loss of focus,
    // not on each digit.
    m_pSpinBox->setKeyboardTracking(false);
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);

    row1->addWidget(m_pLowLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (centred)
    {
        auto* middle = new QHBoxLayout();
        middle->addStretch(8);
        middle->addWidget(m_pNameLabel, 0, Qt::AlignVCenter);
        // The spacers exist only in the centred layout; setSpinBoxVisible checks for them before
        // use.
        m_pSpacer1 = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        middle->addSpacerItem(m_pSpacer1);
        m_pSpinBox->setAlignment(Qt::AlignVCenter);
        middle->addWidget(m_pSpinBox);
        m_pSpacer2 = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        middle->addSpacerItem(m_pSpacer2);
        middle->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        middle->addStretch(8);
        row1->addLayout(middle);
    }
    else
    {
        m_pNameLabel->setMinimumWidth(90);
        row1->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        row1->addSpacing(2);
        row1->addWidget(m_pSpinBox);
        row1->addSpacing(2);
        row1->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    row1->addWidget(m_pHighLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    if (!showValues)
    {
        m_pNameLabel->hide();
        // This runs before m_pSlider exists; setSpinBoxVisible uses only the spin box, the unit
        // label and the spacers.
        setSpinBoxVisible(false);
    }

    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(min, max);
    m_pSlider->setSingleStep(singleStep);
    m_pSlider->setPageStep(0);
    m_pSlider->setTracking(true);
    if (gradient.length() > 1) setGrooveGradient(gradient);
    column->addWidget(m_pSlider);

    // Each slider move updates the spin box at once; sliderUpdated decides whether it counts as a
    // change yet.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    // A press on the handle goes to sliderClicked, which handles the double-press reset.
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

void HDRSlider::setSteppedValue(int v)
{
    // Unsigned arithmetic: non-negative values round to the nearest multiple, halves up.
    const uint32_t s = uint32_t(m_iValueStep);
    // Adds half a step, then drops the remainder. With step 5: 7 becomes 9 and then 5, while 8
    // becomes 10 and stays 10. With step 1 the value is unchanged.
    const uint32_t u = uint32_t(v) + uint32_t(m_iValueStep / 2);
    const int stepped = int(u - (s ? u % s : 0));
    // Signals are blocked on this control and on both children, so this write emits nothing and
    // starts no feedback loop; callers emit valueUpdated themselves.
    bool blocked = blockSignals(true);
    QAbstractSlider::setValue(stepped);
    blockSignals(blocked);
    blocked = m_pSpinBox->blockSignals(true);
    m_pSpinBox->setValue(stepped);
    m_pSpinBox->blockSignals(blocked);
    blocked = m_pSlider->blockSignals(true);
    m_pSlider->setValue(stepped);
    m_pSlider->blockSignals(blocked);
}

float HDRSlider::relativeValue() const
{
    return float(double(value() - minimum()) / double(maximum() - minimum()));
}

float HDRSlider::relativeValueClamped() const
{
    if (maximum() - minimum() <= 0) return 0.0f;
    return GUI::Clamp(relativeValue(), 0.0f, 1.0f);
}

void HDRSlider::setRelativeValue(float r)
{
    r = GUI::Clamp(r, 0.0f, 1.0f);
    // Scales by max-min+1 with truncation: for 0..100 and r 0.5, 101*0.5 = 50.5 gives 50. An r of
    // 1 gives 101, which the setValue calls clamp to 100.
    setSteppedValue(minimum() + int(float(maximum() - minimum() + 1) * r));
}

void HDRSlider::initRelativeValue(float r)
{
    setRelativeValue(r);
    // Marks the current value as already reported, so the next update at this value emits no
    // valueUpdated.
    m_iLastValue = m_pSlider->value();
}

void HDRSlider::setRelativeValueRounded(float r)
{
    // Rounds instead of truncating and clamps to the range. For 0..100 and r 0.5 this gives 50.
    setSteppedValue(
        GUI::ClampInt(minimum() + GUI::Round(float(maximum() - minimum()) * r), minimum(), maximum()));
}

void HDRSlider::setDefaultValue(int v)
{
    // The default is clamped to the range, so it may change if the range is set later without a
    // new default.
    m_iDefault = GUI::ClampInt(v, minimum(), maximum());
}

float HDRSlider::relativeDefaultValue() const
{
    return float(m_iDefault - minimum()) / float(maximum() - minimum());
}

void HDRSlider::setRelativeDefaultValue(float r)
{
    r = GUI::Clamp(r, 0.0f, 1.0f);
    setDefaultValue(minimum() + int(float(maximum() - minimum()) * r));
}

void HDRSlider::setRelativeDefaultValueRounded(float r)
{
    setDefaultValue(minimum() + GUI::Round(float(maximum() - minimum()) * r));
}

void HDRSlider::resetToDefault()
{
    setSteppedValue(m_iDefault);
    // The value is written silently; INT_MAX makes the next slider or spin box update see a change
    // and emit valueUpdated.
    m_iLastValue = INT_MAX;
}

void HDRSlider::setText(const QString& name)
{
    m_strName = name;
    m_pNameLabel->setText(name);
}

void HDRSlider::setGrooveGradient(const QString& stops)
{
    // The stops are inserted as they are into a horizontal qlineargradient, for example "stop:0
    // red, stop:1 blue". Strings of one character or fewer are ignored.
    if (m_pSlider && stops.length() > 1)
        m_pSlider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, "
                           "y1:0, x2:1, y2:0, ") +
            stops + QStringLiteral("); }"));
}

void HDRSlider::setSpinBoxVisible(bool on)
{
    if (m_pSpinBox && m_pUnitLabel)
    {
        m_pSpinBox->setVisible(on);
        m_pUnitLabel->setVisible(on);
    }
    if (m_pSpacer1 && m_pSpacer2)
    {
        // Shrinking the spacers to 0 keeps the hidden spin box from leaving an 8px gap in the
        // centred row.
        m_pSpacer1->changeSize(on ? 4 : 0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacer2->changeSize(on ? 4 : 0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (layout()) layout()->invalidate();
    }
}

void HDRSlider::setSpinBoxFixedWidth(int w)
{
    m_pSpinBox->setFixedWidth(w);
}

void HDRSlider::setEnabledQuiet(bool on)
{
    // Enabling and disabling run with this control's signals blocked, and the spin box style
    // follows the new state.
    const bool blocked = blockSignals(true);
    setEnabled(on);
    blockSignals(blocked);
    updateSpinBoxStyle();
}

void HDRSlider::updateSpinBoxStyle()
{
    // Every call starts again from the plain no-buttons style, so re-enabling clears the
    // hidden-text colour.
    QString style = GUI::CSpinBoxExt::s_strNoButtonsStyle;
    if (!m_pSpinBox->isEnabled())
    {
        // The number disappears into its background.
        const QColor c = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        style += QStringLiteral(" ") + QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }",
                                                         c.red(), c.green(), c.blue(), c.alpha());
    }
    m_pSpinBox->setStyleSheet(style);
}

void HDRSlider::setLabelFontSizes(int namePx, int unitPx, int lowPx, int highPx)
{
    // The sizes are applied only once, in the first showEvent, so later calls have no effect after
    // that point.
    m_iNameFontPx = namePx;
    m_iUnitFontPx = unitPx;
    m_iLowFontPx = lowPx;
    m_iHighFontPx = highPx;
}

void HDRSlider::updateSpinBoxValue(int v)
{
    const bool blocked = m_pSpinBox->blockSignals(true);
    m_pSpinBox->setValue(v);
    m_pSpinBox->blockSignals(blocked);
}

void HDRSlider::sliderUpdated()
{
    // While the handle is held, a slider that is not live ignores moves and applies the value only
    // on release. A live slider applies each move and emits controlUpdated. When the handle is not
    // held, as with keys, the wheel or a groove click, the value is applied and controlFinished
    // follows.
    const bool held = m_pSlider->isSliderDown();
    if (!held || m_bLive)
    {
        // Snapping may move the slider off the value it reported, so the comparison below reads
        // the slider again.
        setSteppedValue(m_pSlider->value());
        if (m_pSlider->value() != m_iLastValue)
        {
            m_iLastValue = m_pSlider->value();
            emit valueUpdated();
        }
    }
    if (!held)
        emit controlFinished();
    else if (m_bLive)
        emit controlUpdated();
}

void HDRSlider::spinboxUpdated()
{
    setSteppedValue(m_pSpinBox->value());
    // The spin box stays blocked while receivers run, so a receiver that sets its value does not
    // re-enter here. controlFinished is always emitted, even when the value did not change.
    const bool blocked = m_pSpinBox->blockSignals(true);
    if (m_pSlider->value() != m_iLastValue)
    {
        m_iLastValue = m_pSlider->value();
        emit valueUpdated();
    }
    emit controlFinished();
    m_pSpinBox->blockSignals(blocked);
}

void HDRSlider::sliderClicked()
{
    if (!m_bResetOnDoubleClick) return;
    const double now = GUI::NowMs();
    // A second press within 200 ms of the previous one resets to the default, but only when
    // m_bResetOnDoubleClick is set.
    if (now - m_dLastPress <= 200.0)
    {
        // The following release reports the default.
        setSteppedValue(m_iDefault);
        m_iLastValue = INT_MAX;
    }
    m_dLastPress = now;
}

void HDRSlider::wheelEvent(QWheelEvent* e)
{
    if (GUI::TakesWheel(this, e)) QAbstractSlider::wheelEvent(e);
}

void HDRSlider::paintEvent(QPaintEvent* e)
{
    if (m_bIsRadius)
    {
        // The new maximum is twice the unit kernel multiplier times the base maximum, rounded.
        // Example: 1.5*50*2+0.5 = 150.5 gives 150. The range is changed only when this differs
        // from the current maximum, so repeated paints do nothing.
        const int newMax = int(MP_UI_GetUnitKernelMultiplier() * float(m_iRangeMax) * 2.0f + 0.5f);
        const int oldMax = maximum();
        if (newMax != oldMax)
        {
            GUI::WriteLine(QStringLiteral("SliderMax from %1 to %2").arg(oldMax).arg(newMax));
            const bool b1 = blockSignals(true);
            const bool b2 = m_pSlider->blockSignals(true);
            const bool b3 = m_pSpinBox->blockSignals(true);
            // The relative position is read before the range changes and applied again afterwards,
            // so the handle keeps its place. All three signal sources are blocked, so nothing is
            // reported.
            const float r = relativeValue();
            const int oldDefault = m_iDefault;
            setRange(m_iRangeMin, newMax);
            // The default is scaled by newMax/oldMax and rounded. With min 0, a maximum going from
            // 100 to 150 and a default of 50, this gives 75.5, so 75. The guard skips a division
            // by a maximum of 0.
            if (oldMax > 0)
                setDefaultValue(int(float(oldDefault - minimum()) * (float(newMax) / float(oldMax)) +
                                    float(m_iRangeMin) + 0.5f));
            m_pSlider->setRange(m_iRangeMin, newMax);
            m_pSpinBox->setRange(m_iRangeMin, newMax);
            setRelativeValue(r);
            m_pSpinBox->blockSignals(b3);
            m_pSlider->blockSignals(b2);
            blockSignals(b1);
        }
        // Each paint of a radius slider passes its name to the main window's slider info text.
        if (GUI::IMainWindowHooks* mainWindow = GUI::MainWindowHooks())
            mainWindow->SetSliderInfoText(m_strName);
    }
    QWidget::paintEvent(e);
}

void HDRSlider::showEvent(QShowEvent* e)
{
    if (!m_bStyled)
    {
        m_bStyled = true;
        auto fontStyle = [](QLabel* label, int px)
        {
            // A size of 0 or below leaves that label's font as it is.
            if (label && px > 0) label->setStyleSheet(QString::asprintf("font: %dpx;", px));
        };
        fontStyle(m_pNameLabel, m_iNameFontPx);
        m_pSpinBox->setStyleSheet(GUI::CSpinBoxExt::s_strNoButtonsStyle);
        fontStyle(m_pUnitLabel, m_iUnitFontPx);
        fontStyle(m_pLowLabel, m_iLowFontPx);
        fontStyle(m_pHighLabel, m_iHighFontPx);
    }
    QWidget::showEvent(e);
}
