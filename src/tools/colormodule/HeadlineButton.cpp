/*
 * A flat push button that ignores its text width for horizontal sizing and rebuilds its style
 * sheet from a fixed template every time it is shown, so the disabled, enabled and hover
 * backgrounds follow the current interface style.
 */
#include "tools/colormodule/HeadlineButton.h"

#include "gui/GUI_Hooks.h"

#include <climits>

namespace ColorModule
{

CHeadlineButton::CHeadlineButton(QWidget* parent, const QString& text) : GUI::CPushButton(text, parent, true)
{
    // Ignored horizontal policy lets the layout give the button whatever width the group has,
    // whatever its text needs.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFlat(true);
}

QString CHeadlineButton::StyleTemplate()
{
    return QStringLiteral("QPushButton:disabled { background-color: #STYLE_BACKGROUND+3; border: none; } ") +
           QStringLiteral("QPushButton:enabled { background-color: #STYLE_BACKGROUND+4; border: none; } ") +
           QStringLiteral("QPushButton:hover { background-color: #STYLE_BACKGROUND+5; border: none; } ");
}

void CHeadlineButton::showEvent(QShowEvent* e)
{
    // Expanded at show time, not in the constructor, so the colours come from the style in force
    // when the button appears.
    setStyleSheet(GUI::ApplyStyleCodes(StyleTemplate(), INT_MAX));
    QWidget::showEvent(e);
}

} // namespace ColorModule
