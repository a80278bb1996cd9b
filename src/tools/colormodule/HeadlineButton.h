#pragma once
// The flat headline button of a colour layer panel's parameter groups, styled from the
// interface style's background steps each time it is shown.

#include "gui/GUI_Widgets.h"

namespace ColorModule
{

class CHeadlineButton : public GUI::CPushButton
{
    Q_OBJECT

public:
    explicit CHeadlineButton(QWidget* parent, const QString& text = QString());

    // The style sheet before the style's placeholders are expanded.
    static QString StyleTemplate();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace ColorModule
