/*
 * Implements the kit's value controls and the rules they share. COpacitySlider and CSpinBoxExt set
 * values through SetReportedValue, which clamps, skips equal values, keeps Qt's valueChanged quiet
 * and emits SigValueChanged only for a value other than the last one reported or quietly set. User
 * edits come in through Qt's valueChanged and reach each class's ValueChanged, which applies the
 * same last-value test. CSlider owns one value, m_iValue: every slider or number-field change
 * passes through UpdateValue, which snaps it and writes it quietly back into both children.
 * ReportFinished then decides whether SigValueChanged and SigControlFinished go out. TakesWheel
 * and UpdateWheelFocusPolicy give every control the same wheel-only-with-focus behaviour.
 */
#include "gui/GUI_Sliders.h"

#include "gui/GUI_Helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>

namespace GUI
{

bool TakesWheel(QWidget* control, QWheelEvent* e)
{
    if (control->hasFocus()) return true;
    e->ignore();
    return false;
}

void UpdateWheelFocusPolicy(QWidget* control, bool focused)
{
    control->setFocusPolicy(focused ? Qt::WheelFocus : Qt::StrongFocus);
}

void SetSpinBoxValue(QSpinBox* box, int value, bool quiet)
{
    if (quiet) box->blockSignals(true);
    box->setValue(value);
    // Tests the box's state rather than quiet, so signals that were already blocked before the
    // call are unblocked afterwards too.
    if (box->signalsBlocked()) box->blockSignals(false);
}

// The value rule of the opacity slider and the extended spin box: clamp into the range,
// nothing on an equal value, set without Qt's signals, report a value not reported before
// (unless quiet), and renew the change mark when visible. True when the value changed.
template <class W, class Report, class Restyle>
static bool SetReportedValue(W* w, int value, bool quiet, int& lastValue, Report report, Restyle restyle)
{
    value = ClampInt(value, w->minimum(), w->maximum());
    if (value == w->value()) return false;
    // blockSignals returns the previous state, so a block the caller already held survives the
    // call. With signals blocked, Qt's valueChanged never reaches ValueChanged, so the report
    // happens only here.
    const bool blocked = w->blockSignals(true);
    w->setValue(value);
    w->blockSignals(blocked);
    // Quiet sets still move lastValue, so ValueChanged later measures a user edit against the
    // quietly set value rather than against the last one emitted.
    if (value != lastValue)
    {
        if (!quiet) report();
        lastValue = value;
    }
    // Hidden widgets skip the restyle; showEvent restyles them when they appear.
    if (w->isVisible()) restyle();
    return true;
}

// ---- COpacitySlider -----------------------------------------------------------------------

COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget* parent)
    : COpacityBase<QSlider>(Qt::Horizontal, parent), m_iDefaultValue((minimum + maximum) / 2),
      m_iReferenceValue(m_iDefaultValue), m_iLastValue(m_iDefaultValue), m_pKeyTimer(new QTimer(this))
{
    // The initializer list has already put default, reference and last value at the integer
    // midpoint (0 and 255 give 127). The connects come after setValue, so this first move runs no
    // ValueChanged.
    setRange(minimum, maximum);
    setValue(m_iDefaultValue);
    setSingleStep(1);
    // With page step 0, page actions from the groove or the Page keys add nothing; the jump to a
    // clicked point is done in mouseReleaseEvent.
    setPageStep(0);
    setFocusPolicy(Qt::StrongFocus);
    // Without WA_Hover no hover events reach event(), and UpdateHover would never run.
    setAttribute(Qt::WA_Hover);
    // The single-shot 100 ms timer is the throttle that keyPressEvent checks.
    m_pKeyTimer->setSingleShot(true);
    m_pKeyTimer->setInterval(100);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

bool COpacitySlider::SetValue(int value, bool quiet)
{
    return SetReportedValue(
        this, value, quiet, m_iLastValue, [this] { emit SigValueChanged(); }, [this] { UpdateStyle(); });
}

void COpacitySlider::SetGrooveGradient(const QString& stops)
{
    // An empty stops string removes the groove rule. Otherwise stops is placed inside a
    // left-to-right qlineargradient, so it has to be a valid list of gradient stops.
    m_strStyle = stops.isEmpty()
                     ? QString()
                     : QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, "
                                      "y1:0, x2:1, y2:0, ") +
                           stops + QStringLiteral("); }");
    if (isVisible()) UpdateStyle();
}

void COpacitySlider::SetDefaultValue(int value)
{
    // Clamped into the current range, e.g. 300 on a 0..255 slider becomes 255.
    m_iDefaultValue = ClampInt(value, minimum(), maximum());
}

void COpacitySlider::SetReferenceValue(int value)
{
    m_iReferenceValue = ClampInt(value, minimum(), maximum());
}

void COpacitySlider::SetMarkChanged(bool on)
{
    // Only stores the flag; the handle colour changes at the next UpdateStyle, which runs on a
    // value change, a release or a show.
    m_bMarkChanged = on;
}

void COpacitySlider::UpdateStyle()
{
    QString style = m_strStyle;
    // While marking is on and the value differs from the reference value, the handle is drawn in
    // m_Color, and in a tint lightened to 130 % on hover. Otherwise only the groove rule applies.
    if (m_bMarkChanged && value() != m_iReferenceValue)
    {
        style += QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
        style.replace("COLOR_TAG0", m_Color.name());
        style.replace("COLOR_TAG1", m_Color.lighter(130).name());
    }
    ApplyStyleSheet(this, style);
}

// Runs for user changes such as a drag, keys, the wheel, the double-click reset and triggerAction;
// SetValue blocks this path and reports by itself.
void COpacitySlider::ValueChanged()
{
    UpdateStyle();
    if (value() != m_iLastValue)
    {
        emit SigValueChanged();
        m_iLastValue = value();
    }
}

// CSlider connects this signal to SliderUpdated, so a drag that ends without a new value still
// delivers the pending finish.
void COpacitySlider::SliderReleased()
{
    UpdateStyle();
    emit SigSliderReleased();
}

QRect COpacitySlider::HandleRect() const
{
    // Both rectangles come from the current style and this slider's state, in widget coordinates,
    // so they follow the value and the widget size.
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect COpacitySlider::GrooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

void COpacitySlider::UpdateHover(QPointF pos)
{
    // Repaints only when the pointer crosses the handle edge; paintEvent hands m_iHoverControl to
    // the style as the active sub-control.
    const int control = HandleRect().contains(pos.toPoint()) ? int(QStyle::SC_SliderHandle) : 0;
    if (control != m_iHoverControl)
    {
        m_iHoverControl = control;
        update();
    }
}

bool COpacitySlider::event(QEvent* e)
{
    switch (e->type())
    {
    case QEvent::KeyPress:
    {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Left and Right are taken here, before keyPressEvent would be called. They therefore step
        // through SingleStepMinus/Plus, with first-step quantisation and a non-quiet SetValue, and
        // bypass the key timer.
        if (key == Qt::Key_Left || key == Qt::Key_Right)
        {
            if (key == Qt::Key_Left)
                SingleStepMinus();
            else
                SingleStepPlus();
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        // After the hover update, the break still passes the event to QSlider::event, so the base
        // class sees it too.
        UpdateHover(static_cast<QHoverEvent*>(e)->position());
        break;
    default:
        break;
    }
    return QSlider::event(e);
}

void COpacitySlider::mousePressEvent(QMouseEvent* e)
{
    // Cleared at every press, so only a jump made by the latest click blocks the double-click
    // reset.
    m_bJumped = false;
    QSlider::mousePressEvent(e);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* e)
{
    const QRect handle = HandleRect();
    // A release away from the handle jumps the value to the clicked point, unless this release
    // ends a double-click that has just reset the value.
    if (!handle.contains(e->position().toPoint()) && !m_bResetByDoubleClick)
    {
        const QRect groove = GrooveRect();
        const int first = groove.left();
        // last is the rightmost x the handle's left edge can reach: the groove's right end minus
        // the handle width. Example: groove 0..199 with a 20 px handle gives first 0 and last 179.
        int last = groove.right() - (handle.right() - handle.left() + 1);
        if (last < first) last = first;
        // A groove no wider than the handle has no free track to map a position onto.
        if (last > first)
        {
            // offset is the distance from the handle's left edge to its centre, so the click point
            // places the handle's centre. A handle at 40..59 gives offset 9.
            const int offset = (handle.left() + handle.right()) / 2 - handle.left();
            const int pos = ClampInt(int(e->position().x()) - offset, first, last);
            // Example: range 0..255, first 0, last 179, click at x 99. Then pos is 90, fraction is
            // 90/179 ≈ 0.503, and the value is Round(255 × 0.503) = 128.
            const double fraction = double(pos - first) / double(last - first);
            // Non-quiet SetValue emits SigValueChanged directly, because its blocked setValue
            // never reaches ValueChanged.
            SetValue(minimum() + Round(float(double(maximum() - minimum()) * fraction)), false);
            UpdateHover(e->position());
            // Keeps the double-click that follows this click from also resetting the value once
            // the handle has moved under the pointer.
            m_bJumped = true;
        }
    }
    // Cleared at every release, so only the release right after a reset is exempt from the jump.
    m_bResetByDoubleClick = false;
    QSlider::mouseReleaseEvent(e);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (HandleRect().contains(e->position().toPoint()) && !m_bJumped)
    {
        // Qt's setValue, not SetValue, so the reset flows through valueChanged and ValueChanged
        // and is reported like a user change.
        setValue(m_iDefaultValue);
        UpdateHover(e->position());
        m_bResetByDoubleClick = true;
    }
    // QWidget's default handler passes the event to mousePressEvent. The second click therefore
    // still presses the slider and clears m_bJumped, and the release that follows sees
    // m_bResetByDoubleClick and skips the jump.
    QWidget::mouseDoubleClickEvent(e);
}

void COpacitySlider::wheelEvent(QWheelEvent* e)
{
    if (TakesWheel(this, e)) QSlider::wheelEvent(e);
}

void COpacitySlider::keyPressEvent(QKeyEvent* e)
{
    // Auto-repeat acts at most once per interval: each step may recompute the preview.
    if (m_pKeyTimer->isActive()) return;
    QSlider::keyPressEvent(e);
    // The timer starts after the base handling, so the first press acts at once and repeats
    // arriving within 100 ms are dropped.
    m_pKeyTimer->start();
}

void COpacitySlider::focusInEvent(QFocusEvent* e)
{
    UpdateWheelFocusPolicy(this, true);
    QSlider::focusInEvent(e);
}

void COpacitySlider::focusOutEvent(QFocusEvent* e)
{
    UpdateWheelFocusPolicy(this, false);
    QSlider::focusOutEvent(e);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Only groove and handle are drawn, with the whole painter at m_fOpacity.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iHoverControl);
    painter.setOpacity(m_fOpacity);
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

void COpacitySlider::showEvent(QShowEvent* e)
{
    // Catches up on the restyles skipped while the slider was hidden.
    UpdateStyle();
    QSlider::showEvent(e);
}

void COpacitySlider::SingleStepMinus()
{
    // A disabled slider ignores steps; SetValue clamps, so a step below the minimum stays at the
    // minimum.
    if (isEnabled()) SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled()) return;
    const int step = singleStep();
    int target = value() + step;
    // Only the first step up from the minimum is snapped to a multiple of the step. Example: range
    // 1..255, step 10: from 1 the target is 11, 11 % 10 ≠ 0, so the target becomes 10.
    if (m_bQuantizeFirstStep && step != 0 && value() == minimum() && target % step != 0)
    {
        WriteLine(QStringLiteral("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised."));
        target = step * (target / step);
    }
    SetValue(target, false);
}

// ---- CSpinBoxExt --------------------------------------------------------------------------

const QString CSpinBoxExt::s_strNoButtonsStyle = QStringLiteral(
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : QSpinBox(parent), m_iDefaultValue((minimum + maximum) / 2), m_iReferenceValue(m_iDefaultValue),
      m_iLastValue(m_iDefaultValue), m_strStyle(s_strNoButtonsStyle)
{
    // The range and the value are set before the connect, so construction emits nothing.
    setRange(minimum, maximum);
    setValue(m_iDefaultValue);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Invalid typed text reverts to the previous value instead of being corrected.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // With keyboard tracking off, valueChanged fires only when an edit is committed, not at each
    // keystroke.
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

bool CSpinBoxExt::SetValue(int value, bool quiet)
{
    return SetReportedValue(
        this, value, quiet, m_iLastValue, [this] { emit SigValueChanged(); }, [this] { UpdateStyle(); });
}

void CSpinBoxExt::SetDefaultValue(int value)
{
    m_iDefaultValue = ClampInt(value, minimum(), maximum());
}

void CSpinBoxExt::SetReferenceValue(int value)
{
    m_iReferenceValue = ClampInt(value, minimum(), maximum());
}

void CSpinBoxExt::ResetToDefault(bool quiet)
{
    if (value() != m_iDefaultValue) SetValue(m_iDefaultValue, quiet);
}

void CSpinBoxExt::UpdateStyle()
{
    QString style = m_strStyle;
    // On a marked change the text is drawn in m_Color, added on top of m_strStyle, which starts as
    // the no-buttons rule and can be replaced through SetStyle.
    if (m_bMarkChanged && value() != m_iReferenceValue)
        style += QStringLiteral("QSpinBox { color: COLOR_TAG; }").replace("COLOR_TAG", m_Color.name());
    ApplyStyleSheet(this, style);
}

void CSpinBoxExt::ValueChanged()
{
    // Unlike the slider, a hidden box is not restyled here; showEvent catches up.
    if (isVisible()) UpdateStyle();
    if (value() != m_iLastValue)
    {
        emit SigValueChanged();
        m_iLastValue = value();
    }
}

void CSpinBoxExt::wheelEvent(QWheelEvent* e)
{
    if (TakesWheel(this, e)) QSpinBox::wheelEvent(e);
}

void CSpinBoxExt::focusInEvent(QFocusEvent* e)
{
    UpdateWheelFocusPolicy(this, true);
    QSpinBox::focusInEvent(e);
}

void CSpinBoxExt::focusOutEvent(QFocusEvent* e)
{
    UpdateWheelFocusPolicy(this, false);
    QSpinBox::focusOutEvent(e);
}

void CSpinBoxExt::showEvent(QShowEvent* e)
{
    UpdateStyle();
    QSpinBox::showEvent(e);
}

// ---- CSpinBox, CDoubleSpinBox -------------------------------------------------------------

CSpinBox::CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}

CSpinBox::CSpinBox(QWidget* parent, int minimum, int maximum) : CSpinBoxBase<QSpinBox>(parent)
{
    // Buttons are hidden both by the style sheet and by the button symbols, as in CSpinBoxExt.
    setStyleSheet(CSpinBoxExt::s_strNoButtonsStyle);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setRange(minimum, maximum);
}

CDoubleSpinBox::CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

// ---- CSlider ------------------------------------------------------------------------------

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText)
    : QWidget(parent), m_iMinimum(0), m_iMaximum(100), m_iValue(50), m_iLastSentValue(50),
      m_bHasSpinBox(false)
{
    // The short form has range 0..100, value 50 and no number field; with empty caption texts the
    // captions read "0" and "100".
    Init(title, minText, maxText, QString(), 0);
}

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
                 const QString& unit, int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent), m_iMinimum(minimum), m_iMaximum(maximum), m_iValue((minimum + maximum) / 2),
      m_iLastSentValue(m_iValue), m_bHasSpinBox(true)
{
    Init(title, minText, maxText, unit, spinBoxWidth);
}

static int SingleStepForRange(int d)
{
    int step = 1;
    // Examples: a range of 255 gives step 10, 1000 gives 50, 20000 gives 1000, and anything under
    // 30 gives 1.
    if (d > 14999)
        step = 1000;
    else if (d > 7499)
        step = 500;
    else if (d >= 3000)
        step = 250;
    else if (d >= 1500)
        step = 100;
    else if (d >= 750)
        step = 50;
    else if (d >= 300)
        step = 25;
    else if (d >= 150)
        step = 10;
    else if (d >= 60)
        step = 5;
    else if (d >= 30)
        step = 2;
    return ClampInt(step, 1, 1000);
}

void CSlider::Init(const QString& title, const QString& minText, const QString& maxText, const QString& unit,
                   int spinBoxWidth)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout is a top spacing, then a caption row of three cells (left, centre, right), then
    // the slider below it.
    layout->addSpacing(4);
    auto* captions = new QGridLayout();
    captions->setContentsMargins(0, 0, 0, 0);
    captions->setSpacing(0);
    QHBoxLayout* parts[3];
    for (int i = 0; i < 3; ++i)
    {
        parts[i] = new QHBoxLayout();
        parts[i]->setContentsMargins(0, 0, 0, 0);
        parts[i]->setSpacing(0);
        captions->addLayout(parts[i], 0, i);
    }
    QHBoxLayout* left = parts[0];
    QHBoxLayout* centre = parts[1];
    QHBoxLayout* right = parts[2];
    layout->addLayout(captions);

    auto makeLabel = [this](const QString& text, int px)
    {
        auto* label = new COpacityLabel(text, this);
        label->SetStyle(QStringLiteral("font: %1px;").arg(px));
        return label;
    };
    // An empty caption text falls back to the number of the range end.
    m_pMinLabel = makeLabel(minText.isEmpty() ? QString::number(m_iMinimum) : minText, 9);
    m_pMaxLabel = makeLabel(maxText.isEmpty() ? QString::number(m_iMaximum) : maxText, 9);
    m_pTitleLabel = makeLabel(title, 12);

    left->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    left->addStretch();
    // With a number field, the title goes into the left cell after the stretch, and the spin box
    // and unit go into the right cell. Without one, the title is centred.
    if (m_bHasSpinBox)
    {
        m_pUnitLabel = makeLabel(unit, 10);
        centre->addSpacing(2);
        left->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, m_iMinimum, m_iMaximum);
        if (spinBoxWidth > 0) m_pSpinBox->setFixedWidth(spinBoxWidth);
        // Both children are set quietly and before their connects, so building the control emits
        // nothing.
        m_pSpinBox->SetValue(m_iValue, true);
        right->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        right->addSpacing(2);
        right->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    }
    else
    {
        centre->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    }
    right->addStretch();
    right->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(m_iMinimum, m_iMaximum, this);
    m_pSlider->SetValue(m_iValue, true);
    layout->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);
    // This step also drives SingleStepPlus/Minus and therefore the Left and Right keys.
    m_pSlider->setSingleStep(SingleStepForRange(m_iMaximum - m_iMinimum));
}

bool CSlider::UpdateValue(int value)
{
    // c is the minimum rounded to a multiple of the step, and snapping is done relative to the
    // minimum. Example: minimum 3, step 10, value 47: c = 0, Round(4.4) = 4, giving 43.
    if (m_iStep >= 2)
    {
        const float s = float(m_iStep);
        const int c = Round(float(m_iMinimum) / s) * m_iStep;
        value = Round(float(value + c - m_iMinimum) / s) * m_iStep + m_iMinimum - c;
    }
    value = ClampInt(value, m_iMinimum, m_iMaximum);
    // Both children are set quietly, so neither echoes back into SliderUpdated or SpinBoxUpdated.
    bool changed = m_pSlider->SetValue(value, true);
    // The spin box's SetValue is written before the || so it always runs, even when changed is
    // already true.
    if (m_pSpinBox) changed = m_pSpinBox->SetValue(value, true) || changed;
    // Also true when a child had to be corrected: a slider dragged to 47 with step 10 is pulled
    // back to 43 even if m_iValue already was 43.
    if (value != m_iValue)
    {
        m_iValue = value;
        return true;
    }
    return changed;
}

void CSlider::ReportFinished(bool quiet)
{
    // A new value emits SigValueChanged and then SigControlFinished. An unchanged value still
    // emits the finish if a tracked drag left one pending. Quiet calls update the state without
    // emitting.
    if (m_iValue != m_iLastSentValue)
    {
        if (!quiet) emit SigValueChanged();
        m_iLastSentValue = m_iValue;
        m_bFinishPending = true;
    }
    if (m_bFinishPending)
    {
        if (!quiet) emit SigControlFinished();
        m_bFinishPending = false;
    }
}

void CSlider::SliderUpdated()
{
    UpdateValue(m_pSlider->value());
    // Example with tracking off: dragging 50→60→70 emits nothing until release, then
    // SigValueChanged and SigControlFinished go out once for 70.
    if (!m_pSlider->isSliderDown())
    {
        ReportFinished(false);
    }
    else if (m_bTracking && m_iValue != m_iLastSentValue)
    {
        emit SigValueChanged();
        m_iLastSentValue = m_iValue;
        m_bFinishPending = true;
    }
}

void CSlider::SpinBoxUpdated()
{
    // The number field commits only on Enter or focus loss, so each update here is a finished
    // edit.
    UpdateValue(m_pSpinBox->value());
    ReportFinished(false);
}

void CSlider::SetValue(int value, bool quiet)
{
    // Reports only when UpdateValue moved something. A quiet call still records the value as sent,
    // so later user edits compare against it.
    if (UpdateValue(value)) ReportFinished(quiet);
}

void CSlider::SetRelativeValue(float r, bool quiet)
{
    SetValue(Interpolate(m_iMinimum, m_iMaximum, r), quiet);
}

float CSlider::GetRelativeValue() const
{
    return RelativePosition(m_iMinimum, m_iMaximum, m_iValue);
}

void CSlider::SetDefaultValue(int value)
{
    m_pSlider->SetDefaultValue(value);
}

int CSlider::SetRelativeDefaultValue(float r)
{
    m_pSlider->SetDefaultValue(Interpolate(m_iMinimum, m_iMaximum, r));
    // Returns the default as stored, which the slider has already clamped into the range.
    return m_pSlider->DefaultValue();
}

void CSlider::SetRelativeReferenceValue(float r)
{
    m_pSlider->SetReferenceValue(Interpolate(m_iMinimum, m_iMaximum, r));
}

void CSlider::SetMarkChanged(bool on)
{
    m_pSlider->SetMarkChanged(on);
}
void CSlider::SetColor(const QColor& color)
{
    m_pSlider->SetColor(color);
}
void CSlider::SetQuantizeFirstStep(bool on)
{
    m_pSlider->SetQuantizeFirstStep(on);
}
void CSlider::SetGrooveGradient(const QString& stops)
{
    m_pSlider->SetGrooveGradient(stops);
}
void CSlider::TriggerAction(int action)
{
    // action is a QAbstractSlider::SliderAction value; the resulting valueChanged reaches
    // SliderUpdated like a user change.
    m_pSlider->triggerAction(QAbstractSlider::SliderAction(action));
}

bool CSlider::IsAtReferenceValue() const
{
    // Reads the slider's state only; CSlider passes reference value and marking to the slider
    // alone.
    return m_pSlider->MarkChanged() && m_pSlider->value() == m_pSlider->ReferenceValue();
}

void CSlider::SetEnabled(bool enabled)
{
    m_pSlider->setEnabled(enabled);
    if (m_pSpinBox) m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    return m_pSlider->isEnabled() || (m_pSpinBox && m_pSpinBox->isEnabled());
}

void CSlider::SetOpacity(float opacity)
{
    // A control with a number field stays fully opaque: its number must stay readable.
    if (m_bHasSpinBox) opacity = 1.0f;
    if (m_pSlider->SetOpacityValue(opacity)) m_pSlider->update();
    // Null labels, such as the unit label when there is no number field, are skipped.
    for (COpacityLabel* label : {m_pMinLabel, m_pTitleLabel, m_pMaxLabel, m_pUnitLabel})
        if (label && label->SetOpacityValue(opacity)) label->update();
}

void CSlider::SingleStepMinus()
{
    m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus()
{
    m_pSlider->SingleStepPlus();
}

bool CSlider::event(QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QWidget::event(e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Enter and Return are always consumed here, so no parent widget receives them. If the number
    // field has the focus, moving the focus to the slider ends the edit there.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
    {
        if (m_pSpinBox && m_pSpinBox->hasFocus())
        {
            m_pSlider->setFocus(Qt::OtherFocusReason);
            WriteLine(QStringLiteral("GUI::CSlider::event() -> Focus of spinbox removed."));
        }
        e->accept();
        return true;
    }
    // Other key presses skip QWidget::event, so keyPressEvent does not run; being ignored, they
    // travel on to the parent.
    e->ignore();
    return false;
}

} // namespace GUI
