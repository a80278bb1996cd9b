/*
 * Factory helpers for the dock's widgets: buttons and labels with an optional icon, tooltip and
 * size, a switch that shows or hides many widgets at once, and sliders with throttled keys.
 * MakeDockSlider builds an HDRSlider, sets its tooltip and then calls ThrottleSliderKeys. The
 * throttle is an event filter whose parent is the slider.
 */
#include "postprocessing/DockWidgets.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "gui/GUI_Hooks.h"
#include "gui/HDRSlider.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

// A width or height of zero or less leaves that size free; the new button belongs to parent.
QPushButton* MakeDockButton(QWidget* parent, GUI::IconName icon, const QString& toolTip, bool flat,
                            bool checkable, int width, int height)
{
    auto* button = new QPushButton(parent);
    if (!icon.isNull()) button->setIcon(GUI::ThemeIcon(icon));
    if (!toolTip.isEmpty()) button->setToolTip(DockToolTip(toolTip));
    button->setFlat(flat);
    button->setCheckable(checkable);
    if (width > 0) button->setFixedWidth(width);
    if (height > 0) button->setFixedHeight(height);
    return button;
}

QLabel* MakeDockLabel(QWidget* parent, const QString& text, int width, int height, const QString& toolTip)
{
    auto* label = new QLabel(text, parent);
    // The width is a least width: a longer text (another language, another font) widens
    // the label instead of being cut.
    if (width > 0) label->setMinimumWidth(width);
    if (height > 0) label->setFixedHeight(height);
    if (!toolTip.isEmpty()) label->setToolTip(DockToolTip(toolTip));
    return label;
}

void SetWidgetsVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

namespace
{
class CKeyThrottle : public QObject
{
public:
    explicit CKeyThrottle(QObject* parent) : QObject(parent) {}

protected:
    // Swallows a key press that comes within 400 ms of the last accepted one by returning true;
    // all other events pass through. Example: presses at 0, 300 and 450 ms give 0 and 450, because
    // 300 is dropped and does not reset the timer.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
        {
            const double now = GUI::NowMs();
            if (now - m_dLast < 400.0) return true;
            m_dLast = now;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Starts far in the past, so the first key press always passes.
    double m_dLast = -1.0e9;
};
} // namespace

void ThrottleSliderKeys(HDRSlider* slider)
{
    // The filter's parent is the slider, so Qt deletes it together with the slider.
    slider->innerSlider()->installEventFilter(new CKeyThrottle(slider));
}

HDRSlider* MakeDockSlider(QWidget* parent, const QString& name, const QString& low, const QString& high,
                          const QString& unit, int max, const char* groove, const QString& toolTip)
{
    auto* slider =
        new HDRSlider(parent, name, low, high, unit, 0, max, 10, 1, false, QString::fromLatin1(groove), false);
    slider->setToolTip(DockToolTip(toolTip));
    ThrottleSliderKeys(slider);
    return slider;
}
