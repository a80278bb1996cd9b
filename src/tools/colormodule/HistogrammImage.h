#pragma once
// The histogram of the colour module's current image (luminance, red, green and blue) at
// the widget's size.

#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"

#include <QImage>

namespace ColorModule
{

class IModuleHost;

class CHistogrammImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    CHistogrammImage(IModuleHost* pHost, QWidget* parent);

    // Draws the histogram of the module's image; false (the previous picture kept) when
    // there is no image or the graph could not be drawn.
    bool UpdateHistogram();
    const QImage& Histogram() const { return m_imgHistogram; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    IModuleHost* m_pHost;
    Helper::CARGB32Buffer m_bufHistogram;
    QImage m_imgHistogram;
};

} // namespace ColorModule
