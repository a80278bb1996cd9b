/*
 * Draws the histogram of the host's result image into an ARGB buffer the size of the widget, then
 * keeps a deep QImage copy of it that paintEvent scales over the background colour.
 */
#include "tools/colormodule/HistogrammImage.h"

#include "engine/operators/display/MP_Graphs.h"
#include "tools/colormodule/ColorModuleHost.h"

#include <QPainter>

#include <cstring>

namespace ColorModule
{

CHistogrammImage::CHistogrammImage(IModuleHost* pHost, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pHost(pHost)
{
}

bool CHistogrammImage::UpdateHistogram()
{
    if (m_pHost == nullptr) return false;
    const Helper::SImageView image = m_pHost->GetResultImage();
    if (!image.IsValid()) return false;
    const int w = rect().width(), h = rect().height();
    // A widget that has not been given a size yet keeps the previous picture.
    if (w <= 0 || h <= 0) return false;
    m_bufHistogram.Create(QSize(w, h), Helper::eCP_ON_FIRST_USE);
    // Cleared at 4 bytes per pixel; a 288×120 widget clears 138240 bytes.
    std::memset(m_bufHistogram.GetData(), 0, std::size_t(w) * std::size_t(h) * 4);
    // A nonzero return is failure; the buffer may then hold a partial drawing, but m_imgHistogram
    // is left untouched.
    if (MP_UI_DrawGraph(image.data, m_bufHistogram.GetData(), w, image.width, image.height, w, h, 1, 1, 1, 1,
                        0, 1) != 0)
        return false;
    // A copy, so that a later failing drawing leaves this picture.
    m_imgHistogram =
        QImage(reinterpret_cast<const uchar*>(m_bufHistogram.GetData()), w, h, w * 4, QImage::Format_RGB32)
            .copy();
    return true;
}

void CHistogrammImage::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), GetBackgroundColor());
    // Until the first successful update only the background is drawn.
    if (!m_imgHistogram.isNull()) painter.drawImage(QRectF(rect()), m_imgHistogram);
}

} // namespace ColorModule
