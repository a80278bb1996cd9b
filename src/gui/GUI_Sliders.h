/*
 * Declares the kit's value controls and the helpers they share. COpacitySlider and CSpinBoxExt
 * keep default, reference and last-reported values, and colour themselves while they differ from
 * the reference. CSlider wraps a COpacitySlider, and optionally a CSpinBoxExt, around one value it
 * keeps in sync. CSpinBoxBase gives plain spin boxes the same wheel and commit rules. The hide
 * capsules put controls on pages of a QStackedWidget behind an empty page 0, and only the selected
 * control is enabled.
 */
#pragma once
// The value controls of the widget kit: the opacity slider, the composite slider with its
// captions and number field, spin boxes that take the wheel only with the focus, and the
// hide capsules that swap a control for an empty page of the same size.

#include "gui/GUI_Hooks.h"
#include "gui/GUI_Widgets.h"

#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVector>

class QTimer;

namespace GUI
{

// The wheel rule of spin boxes and sliders: a wheel event counts only while the control
// has the focus; otherwise it is ignored and travels to the parent.
bool TakesWheel(QWidget* control, QWheelEvent* e);
// Focused controls take wheel focus; unfocused ones only strong focus, so the wheel never
// takes the focus for a control that does not have it.
void UpdateWheelFocusPolicy(QWidget* control, bool focused);

// Sets the value with the box's signals blocked when quiet; afterwards they are unblocked.
void SetSpinBoxValue(QSpinBox* box, int value, bool quiet);

class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget* parent);
    // Returns true only when the value changed, and emits SigValueChanged unless quiet.
    bool SetValue(int value, bool quiet);
    void SetGrooveGradient(const QString& stops);
    void SetDefaultValue(int value);
    int DefaultValue() const { return m_iDefaultValue; }
    void SetReferenceValue(int value);
    int ReferenceValue() const { return m_iReferenceValue; }
    void SetMarkChanged(bool on);
    bool MarkChanged() const { return m_bMarkChanged; }
    void SetColor(const QColor& color) { m_Color = color; }
    // When on, the first step up from the minimum snaps to a multiple of the single step.
    void SetQuantizeFirstStep(bool on) { m_bQuantizeFirstStep = on; }
    QRect HandleRect() const;
    QRect GrooveRect() const;

signals:
    // Emitted only for a value other than the last one emitted or quietly set.
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void UpdateStyle();
    void UpdateHover(QPointF pos);

    bool m_bQuantizeFirstStep = false;
    // Set by a double-click reset so that the release that follows does not also jump.
    bool m_bResetByDoubleClick = false;
    // Set when a release jumped the value; it blocks the reset for that click pair.
    bool m_bJumped = false;
    bool m_bMarkChanged = false;
    int m_iDefaultValue;
    int m_iReferenceValue;
    // Last value reported or quietly set; both SetValue and ValueChanged compare against it.
    int m_iLastValue;
    // Throttle for the keys that reach keyPressEvent; Left and Right bypass it.
    QTimer* m_pKeyTimer;
    // Either 0 or QStyle::SC_SliderHandle, according to whether the pointer is over the handle.
    int m_iHoverControl = 0;
    QColor m_Color = Qt::red;
    // The groove gradient rule; UpdateStyle appends the handle colour to it.
    QString m_strStyle;
};

class CSpinBoxExt : public QSpinBox
{
    Q_OBJECT
public:
    // Collapses the up and down buttons to zero size; CSpinBox uses it as well.
    static const QString s_strNoButtonsStyle;

    CSpinBoxExt(QWidget* parent, int minimum, int maximum);
    bool SetValue(int value, bool quiet);
    void SetDefaultValue(int value);
    void SetReferenceValue(int value);
    // Does nothing when the value already equals the default.
    void ResetToDefault(bool quiet);
    bool IsDefault() const { return value() == m_iDefaultValue; }
    void SetMarkChanged(bool on) { m_bMarkChanged = on; }
    void SetColor(const QColor& color) { m_Color = color; }
    void SetStyle(const QString& style) { m_strStyle = style; }
    bool IsAtReferenceValue() const { return m_bMarkChanged && value() == m_iReferenceValue; }

signals:
    void SigValueChanged();

private slots:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void UpdateStyle();

    int m_iDefaultValue;
    int m_iReferenceValue;
    int m_iLastValue;
    bool m_bMarkChanged = false;
    QColor m_Color = Qt::red;
    QString m_strStyle;
};

// The composite slider: title, minimum and maximum captions, optional number field and unit.
class CSlider : public QWidget
{
    Q_OBJECT
public:
    CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText);
    CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
            const QString& unit, int minimum, int maximum, int spinBoxWidth);

    // The snapped, clamped value that the slider and the number field both show.
    int Value() const { return m_iValue; }
    void SetValue(int value, bool quiet);
    void SetRelativeValue(float r, bool quiet);
    float GetRelativeValue() const;
    void SetDefaultValue(int value);
    int SetRelativeDefaultValue(float r);
    void SetRelativeReferenceValue(float r);
    void SetMarkChanged(bool on);
    void SetColor(const QColor& color);
    void SetQuantizeFirstStep(bool on);
    void SetGrooveGradient(const QString& stops);
    void TriggerAction(int action);
    bool IsAtReferenceValue() const;
    // When on, values are reported during a drag; otherwise only on release.
    void SetTracking(bool on) { m_bTracking = on; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetOpacity(float opacity);
    // Values snap to multiples of the step (counted from the minimum) when it is 2 or more.
    void SetStep(int step) { m_iStep = step; }
    COpacitySlider* Slider() const { return m_pSlider; }
    CSpinBoxExt* SpinBox() const { return m_pSpinBox; }

signals:
    void SigValueChanged();
    // Follows a change once the user lets go, commits the number, or a non-quiet SetValue lands.
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* e) override;

private:
    void Init(const QString& title, const QString& minText, const QString& maxText, const QString& unit,
              int spinBoxWidth);
    bool UpdateValue(int value);
    void ReportFinished(bool quiet);

    int m_iMinimum;
    int m_iMaximum;
    int m_iStep = 1;
    int m_iValue;
    // The last value emitted or quietly recorded; ReportFinished and tracking compare against it.
    int m_iLastSentValue;
    bool m_bHasSpinBox;
    bool m_bTracking = false;
    // A value went out during a tracked drag and its finish signal is still owed.
    bool m_bFinishPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pMinLabel = nullptr;
    COpacityLabel* m_pTitleLabel = nullptr;
    COpacityLabel* m_pMaxLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

template <class T> class CSpinBoxBase : public T
{
public:
    // Plain spin boxes get no context menu, revert invalid text, change only on commit and take
    // the wheel only with focus.
    explicit CSpinBoxBase(QWidget* parent) : T(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        if (TakesWheel(this, e)) T::wheelEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        UpdateWheelFocusPolicy(this, true);
        T::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        UpdateWheelFocusPolicy(this, false);
        T::focusOutEvent(e);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
public:
    explicit CSpinBox(QWidget* parent);
    CSpinBox(QWidget* parent, int minimum, int maximum);
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
public:
    explicit CDoubleSpinBox(QWidget* parent);
};

// A stack that shows one of its controls, or an empty page of the same size (page 0).
template <class T> class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* parent) : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    int AddWidget(T* control)
    {
        // Null gives -1, and a control added twice keeps its first index.
        if (!control) return -1;
        if (!m_Controls.contains(control))
        {
            // The first control also creates the empty page 0 with its size policy and limits, and
            // puts those on the stack, so hiding a control keeps the layout size.
            if (count() == 0)
            {
                setSizePolicy(control->sizePolicy());
                setMinimumSize(control->minimumSize());
                setMaximumSize(control->maximumSize());
                auto* placeholder = new QWidget(this);
                placeholder->setAttribute(Qt::WA_NoSystemBackground);
                placeholder->setAttribute(Qt::WA_TranslucentBackground);
                placeholder->setSizePolicy(control->sizePolicy());
                placeholder->setMinimumSize(control->minimumSize());
                placeholder->setMaximumSize(control->maximumSize());
                placeholder->setVisible(true);
                addWidget(placeholder);
            }
            m_Controls.append(control);
            control->setVisible(true);
            addWidget(control);
        }
        // A control at index i sits on page i + 1.
        return int(m_Controls.indexOf(control));
    }

    T* GetObject(int index) const
    {
        // A bad index is logged and gives null rather than throwing.
        if (index < 0 || index >= m_Controls.size())
        {
            WriteLine(QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
            return nullptr;
        }
        return m_Controls[index];
    }

    // Only the selected control stays enabled; an invalid index shows the empty page.
    void selectIndex(int index)
    {
        for (int i = 0; i < m_Controls.size(); ++i)
            if (IsControlEnabled(i) != (i == index)) SetControlEnabled(i, i == index);
        // Example with three controls: selectIndex(1) enables only the second and shows page 2,
        // while selectIndex(-1) disables all three and shows page 0.
        const int page = (index >= 0 && index < m_Controls.size()) ? index + 1 : 0;
        if (page != currentIndex() && page < count()) setCurrentIndex(page);
    }

    // Subclasses map enabling onto the control's own calls; CSlider's SetEnabled covers both the
    // slider and the number field.
    virtual void SetControlEnabled(int index, bool enabled) = 0;
    virtual bool IsControlEnabled(int index) = 0;

protected:
    QVector<T*> m_Controls;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
public:
    using CHideCapsuleBase<CSlider>::CHideCapsuleBase;
    void SetControlEnabled(int index, bool enabled) override { m_Controls[index]->SetEnabled(enabled); }
    bool IsControlEnabled(int index) override { return m_Controls[index]->IsEnabled(); }
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
public:
    using CHideCapsuleBase<QPushButton>::CHideCapsuleBase;
    void SetControlEnabled(int index, bool enabled) override { m_Controls[index]->setEnabled(enabled); }
    bool IsControlEnabled(int index) override { return m_Controls[index]->isEnabled(); }
};

} // namespace GUI
