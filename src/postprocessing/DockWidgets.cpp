#include "postprocessing/DockWidgets.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QLabel>
#include <QPushButton>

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
