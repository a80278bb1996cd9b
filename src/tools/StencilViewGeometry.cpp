/*
 * Places the image inside the drawing area at the current zoom and zoom centre, and converts
 * between slider position, zoom and screen or image coordinates. Update must run again after the
 * zoom, the centre or the area changes. The R, fitted and scale values it sets feed ToImage, the
 * zoom limits and the inline conversions in the class.
 */
#include "tools/StencilViewGeometry.h"

#include "gui/GUI_Helpers.h"

#include <algorithm>
#include <cmath>

void CStencilViewGeometry::Reset()
{
    *this = CStencilViewGeometry();
}

void CStencilViewGeometry::Update(const QRectF& drawing, int width, int height)
{
    // The negated comparison also rejects a NaN zoom. A rejected call leaves every earlier result
    // in place.
    if (width <= 0 || height <= 0 || drawing.isEmpty() || !(zoom > 0.0)) return;
    drawingRect = drawing;
    imageWidth = width;
    imageHeight = height;
    fitted = GUI::MatchAspectF(drawing.size(), QSizeF(width, height));
    scaleX = drawing.width() / fitted.width();
    scaleY = drawing.height() / fitted.height();
    const double W = fitted.width() * zoom, H = fitted.height() * zoom;
    // When the magnified image is larger than the area, the centre is kept far enough from the
    // edges that the image still covers the area. With an area of 400 and a shown size of 1000 the
    // margin is 0.2, so the centre stays within 0.2..0.8.
    const auto clampCentre = [](double c, double shown, double area)
    {
        if (shown <= area) return 0.5;
        const double margin = (area / 2.0) / shown;
        return std::clamp(c, margin, 1.0 - margin);
    };
    centerX = clampCentre(centerX, W, drawing.width());
    centerY = clampCentre(centerY, H, drawing.height());
    R = QRectF(drawing.x() + drawing.width() / 2.0 - W * centerX, drawing.y() + drawing.height() / 2.0 - H * centerY,
               W, H);
}

double CStencilViewGeometry::MaxZoom() const
{
    if (drawingRect.isEmpty()) return 1.0;
    return std::max({10.0 * imageWidth / drawingRect.width(), 10.0 * imageHeight / drawingRect.height(), 1.0});
}

double CStencilViewGeometry::FitZoom() const
{
    const double side = std::min(fitted.width(), fitted.height());
    // 666.6667 is EDIT_PIXELS / SMALLEST_RADIUS, the shorter side that CanEdit needs. A fitted
    // shorter side of 400 therefore gives a zoom of 1.667.
    return side > 0.0 ? std::max(666.6667 / side, 1.0) : 1.0;
}

double CStencilViewGeometry::InitialZoom() const
{
    const double fit = FitZoom();
    return std::clamp(fit > 1.0 ? 1.1 * fit : 1.0, 1.0, MaxZoom());
}

double CStencilViewGeometry::ZoomOfSlider(double position) const
{
    const double maximum = MaxZoom();
    // The result equals the maximum raised to the clamped position. A maximum of 100 at position
    // 0.5 gives 10, and SliderOfZoom undoes this as log(zoom) / log(maximum).
    const double exponent = std::clamp(position, 0.0, 1.0) * std::log(maximum) / std::log(ZOOM_STEP);
    return std::clamp(std::pow(ZOOM_STEP, exponent), 1.0, maximum);
}

double CStencilViewGeometry::SliderOfZoom() const
{
    const double maximum = MaxZoom();
    return maximum > 1.0 ? std::log(zoom) / std::log(maximum) : 0.0;
}

void CStencilViewGeometry::Step(int delta)
{
    zoom = std::clamp(delta >= 0 ? zoom * ZOOM_STEP : zoom / ZOOM_STEP, 1.0, MaxZoom());
}

QPointF CStencilViewGeometry::ToImage(QPointF screen) const
{
    // (-1, -1) marks that no image has been placed yet. Otherwise the result is a fraction of R,
    // 0..1 inside it.
    if (R.isEmpty()) return {-1.0, -1.0};
    return {(screen.x() - R.x()) / R.width(), (screen.y() - R.y()) / R.height()};
}
