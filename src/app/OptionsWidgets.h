#pragma once
// Small builders shared by the pages of the options window.

#include <QString>

class HDRSlider;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace OptionsWidgets
{
// The wrapped form of every tool tip of the program.
QString wrapToolTip(const QString& text);

// A label: an empty one holds a place of exactly `width`, one with a text is at least
// `width` wide (no width for 0).
QLabel* label(const QString& text, int width, QWidget* parent);

// A group box added to the page layout, with a vertical layout (margins 12, 4, 12, 4).
QGroupBox* group(const QString& title, QWidget* page, QVBoxLayout* pageLayout, QVBoxLayout** inner);

// A new row added to the layout.
QBoxLayout* row(QBoxLayout* layout);

// A page: a plain widget with a vertical layout of margins 1 and fixed size.
QWidget* page(const QString& objectName, QWidget* parent, QVBoxLayout** layout);

// An HDRSlider of fixed width that holds its default value; step 5 derives the step from
// the range.
HDRSlider* slider(QWidget* parent, const QString& caption, const QString& low, const QString& high,
                  const QString& unit, int min, int max, int step, int defaultValue, int width,
                  const QString& gradient, const QString& tip);
} // namespace OptionsWidgets
