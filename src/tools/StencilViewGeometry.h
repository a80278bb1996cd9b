#pragma once
// Where the stencil painter's view shows its picture: the image fitted into the drawing
// area, magnified by the zoom around the zoom centre (an image-relative point shown at the
// centre of the area), and the conversions between image and screen that follow from it.

#include <QPointF>
#include <QRectF>

class CStencilViewGeometry
{
public:
    static constexpr double EDIT_PIXELS = 6.0;       // the smallest stencil must measure this on screen
    static constexpr double SMALLEST_RADIUS = 0.009; // relative radius of the smallest stencil
    static constexpr double ZOOM_STEP = 1.1;

    // Zoom 1, centre in the middle, nothing placed.
    void Reset();
    // Recomputes the displayed rectangle for an image of width x height in the drawing
    // rectangle; the zoom centre is clamped into its allowed range. Nothing happens for an
    // empty image or area or a zoom that is not positive.
    void Update(const QRectF& drawing, int width, int height);

    // One image pixel becomes at most ten screen pixels.
    double MaxZoom() const;
    // The zoom at which the smallest stencil just becomes editable, at least 1.
    double FitZoom() const;
    // The zoom on every show: 1.1 x the fit zoom when that exceeds 1, else 1, within 1..maximum.
    double InitialZoom() const;
    // Slider position 0..1 <-> zoom, on a logarithmic scale to base 1.1.
    double ZoomOfSlider(double position) const;
    double SliderOfZoom() const;
    // One wheel step in (delta >= 0) or out, within 1..maximum.
    void Step(int delta);

    bool CanEdit() const { return SMALLEST_RADIUS * ShorterSide() >= EDIT_PIXELS; }
    double ShorterSide() const { return R.isEmpty() ? 0.0 : std::min(R.width(), R.height()); }
    QPointF ToScreen(double x, double y) const { return {R.x() + R.width() * x, R.y() + R.height() * y}; }
    double RadiusOnScreen(double radius) const { return ShorterSide() * radius; }
    QPointF ToImage(QPointF screen) const;

    double zoom = 1.0;
    double centerX = 0.5, centerY = 0.5;
    double scaleX = 1.0, scaleY = 1.0; // drawing size / fitted size
    QRectF drawingRect;
    QRectF R; // the displayed image on screen
    QSizeF fitted;
    int imageWidth = 0, imageHeight = 0;
};
