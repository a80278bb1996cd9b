#pragma once
// The page section of the colour-adjustment window: a row for the window's own buttons.
// It only passes update words on.

#include "gui/GUI_Widgets.h"

class QHBoxLayout;

namespace ColorModule
{

class CPageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CPageControls(QWidget* parent);

    // The row the window puts its buttons in.
    QHBoxLayout* Row() const { return m_pRow; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags);

private:
    QHBoxLayout* m_pRow = nullptr;
};

} // namespace ColorModule
