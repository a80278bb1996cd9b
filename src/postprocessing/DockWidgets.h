#pragma once
// Small builders for the post-processing dock's controls.

#include "gui/ThemeIcons.h"

#include <QList>
#include <QString>

class HDRSlider;
class QLabel;
class QPushButton;
class QWidget;

// A push button with a theme icon (none for IconName()) and a wrapped tool tip (none for
// an empty key text). Flat and checkable as asked; a size of 0 leaves that dimension free.
QPushButton* MakeDockButton(QWidget* parent, GUI::IconName icon, const QString& toolTip, bool flat,
                            bool checkable, int width, int height);
// A label at least `width` wide, as wide as its text needs, of a fixed height (0: free),
// with a wrapped tool tip when one is given.
QLabel* MakeDockLabel(QWidget* parent, const QString& text, int width, int height, const QString& toolTip);
// Shows or hides every widget of a list.
void SetWidgetsVisible(const QList<QWidget*>& widgets, bool visible);
// Keyboard steps of a slider come at most every 400 ms: each one may recompute the
// whole image.
void ThrottleSliderKeys(HDRSlider* slider);
// A section slider of the dock: range 0..max, step 10, value step 1, the groove's stops,
// a wrapped tool tip and throttled keyboard steps.
HDRSlider* MakeDockSlider(QWidget* parent, const QString& name, const QString& low, const QString& high,
                          const QString& unit, int max, const char* groove, const QString& toolTip);
