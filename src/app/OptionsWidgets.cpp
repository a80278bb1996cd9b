/*
 * Builders for option pages whose widgets and layouts are parented into the caller's widget or
 * layout, so Qt owns them. page makes a fixed-size page and passes back its vertical layout
 * through an out-parameter. group adds a box to that layout and passes back the box's own layout,
 * row adds a horizontal row to any box layout, and label and slider make the controls placed in
 * them.
 */
#include "app/OptionsWidgets.h"

#include "gui/HDRSlider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace OptionsWidgets
{

QString wrapToolTip(const QString& text)
{
    // The text becomes a heading-sized rich-text paragraph followed by an empty one.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QLabel* label(const QString& text, int width, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    // An empty label holds a place of its width; a text widens its label where the
    // language or the font needs more room.
    if (width > 0 && text.isEmpty())
        result->setFixedWidth(width);
    else if (width > 0)
        result->setMinimumWidth(width);
    return result;
}

QGroupBox* group(const QString& title, QWidget* page, QVBoxLayout* pageLayout, QVBoxLayout** inner)
{
    auto* box = new QGroupBox(title, page);
    auto* layout = new QVBoxLayout(box);
    // These margins apply to every group, so all pages share the same inset.
    layout->setContentsMargins(12, 4, 12, 4);
    pageLayout->addWidget(box);
    *inner = layout;
    return box;
}

QBoxLayout* row(QBoxLayout* layout)
{
    auto* result = new QHBoxLayout();
    layout->addLayout(result);
    return result;
}

QWidget* page(const QString& objectName, QWidget* parent, QVBoxLayout** layout)
{
    auto* result = new QWidget(parent);
    result->setObjectName(objectName);
    auto* pageLayout = new QVBoxLayout(result);
    pageLayout->setContentsMargins(1, 1, 1, 1);
    // SetFixedSize gives the page its layout's size hint, so it follows its contents rather than
    // the window's size.
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    *layout = pageLayout;
    return result;
}

HDRSlider* slider(QWidget* parent, const QString& caption, const QString& low, const QString& high,
                  const QString& unit, int min, int max, int step, int defaultValue, int width,
                  const QString& gradient, const QString& tip)
{
    auto* result = new HDRSlider(parent, caption, low, high, unit, min, max, step, 1, false, gradient, true);
    result->setDefaultValue(defaultValue);
    // Moves the slider to the default just set, so a new slider starts at defaultValue.
    result->resetToDefault();
    result->setFixedWidth(width);
    result->setToolTip(wrapToolTip(tip));
    return result;
}

} // namespace OptionsWidgets
