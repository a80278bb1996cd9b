#pragma once
// Free helpers of the widget kit: numbers, geometry, colours, painting, text, cursors.

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <exception>

class QFont;
class QPainter;
class QPixmap;

// The application cursors: arrows until GUI::InitCursors gives them their pictures.
extern QCursor g_cursorArrow;
extern QCursor g_cursorPipette;
extern QCursor g_cursorClosedHand;
extern QCursor g_cursorOpenHand;
extern QCursor g_cursorCross;
extern QCursor g_cursorPaint;
extern QCursor g_cursorPaintStamp;
extern QCursor g_cursorSmooth;
extern QCursor g_cursorSmoothStamp;
extern QCursor g_cursorDeGhost;
extern QCursor g_cursorClear;
extern QCursor g_cursorClearStamp;
extern QCursor g_cursorDragDirection;
extern QCursor g_cursorFill;

namespace GUI
{

// Numbers. Ranges given by two bounds accept them in either order.
int Round(float x);
float RoundToDecimals(float x, int n);
float Clamp(float v, float a, float b);
int ClampInt(int v, int a, int b);
float Abs(float x);
float Max(float a, float b);
float Wrap(float v, float min, float max, bool maxToMin);
float WrapHue(float h);
int WrapInt(int v, int min, int max);
int Interpolate(int a, int b, float t);
int InterpolateUShort(ushort a, ushort b, float t);
int InterpolateTriangle(int a, int b, float t);
float NormalizedPosition(float a, float b, float v);
float RelativePosition(int a, int b, int v);
float CyclePhase(float t, float period, float offset);
bool FuzzyCompare(float a, float b);
float LogBase(float base, float x);

// Predicates.
bool IsValidPixmap(const QPixmap* p);
bool IsLeftButton(Qt::MouseButton b);
bool IsRightButton(Qt::MouseButton b);
bool HasLeftButton(Qt::MouseButtons bs);
bool IsInRange(int v, int min, int max);
bool IsValidIndex(int i, int count);
bool IsInsideSize(QPoint p, QSize s);
bool IsInsideRectSize(QRect r, QPoint p);
bool ContainsSize(QRect r, QSize s);

// Geometry.
float SquaredDistance(QPointF p1, QPointF p2);
float Distance(QPointF p1, QPointF p2);
float AngleDegrees(QPointF p1, QPointF p2);
QSizeF MatchAspectF(QSizeF size, QSizeF ref);
QSize MatchAspect(QSize size, QSize ref);
QSize ToSize(QSizeF s, bool round);
void ClampRectInto(QRect& r, QRect bounds);
// The primary screen's rectangle; 1024 x 768 at the origin when there is no screen.
QRect PrimaryScreenGeometry();
QPoint ClampToBottomRight(QPoint p, QPoint limit);
QPoint ClampToTopLeft(QRect r, QPoint p);
QPoint ClampPoint(QPoint p, QPoint c1, QPoint c2);
QPointF ClampPointF(QPointF p, QPointF c1, QPointF c2);

// Colours.
QColor InterpolateColor(const QColor& c1, const QColor& c2, float t);
QColor BlendColorTriangle(const QColor& c1, const QColor& c2, float t);
int ColorDistance(const QColor& c1, const QColor& c2);
QColor MaximizeColor(const QColor& c);

// Text.
QString AppendChar(const QString& text, char c);
QString TranslateText(const QString& context, const QString& source);
// The program's name as it calls itself in titles ("Nivorel 3"), for windows and message
// boxes that have no title of their own.
QString ProgramName();
QString TranslateSplitList(const QString& context, const QString& text, const QString& separator,
                           const QString& joiner);
QString ElideText(const QString& text, const QString& separator, int n);
QString ElideToWidth(const QString& text, const QString& separator, const QFont& font, int width);
QString FormatMemorySize(unsigned bytes);
// "1" or "0", as the trace lines write a switch.
QString BitText(bool b);

// A style colour: the placeholder (such as "STYLE_BORDERCOLOR") expanded by the main
// window and read as six hexadecimal digits; false when the expansion is no number.
bool StyleColor(const QString& placeholder, QColor& color);

// Other helpers.
void ShowSystemError(const std::exception& e);
void SetOverrideCursor(const QCursor& c);
void InitCursors();

// Painting. The shadowed forms draw a dark copy one pixel down and right first.
void DrawRects(QPainter* p, QRect r, const QColor& c);
void DrawTwoColorRect(QPainter* p, QRect r, const QColor& c1, const QColor& c2);
void DrawEllipseF(QPainter* p, QPointF c, float rx, float ry);
void DrawCircle(QPainter* p, QPoint c, int r);
void DrawCircleF(QPainter* p, QPointF c, float r);
void DrawArc(QPainter* p, QPoint c, int r, int startDeg, int spanDeg);
void DrawArcF(QPainter* p, QPointF c, float r, float startDeg, float spanDeg);
void DrawPolygon(QPainter* p, const QPoint* points, unsigned count);
void DrawCross(QPainter* p, QPointF pos, float size);
void DrawPlus(QPainter* p, QPointF pos, float size);
void DrawShadowedLine(QPainter* p, QLine l, int width);
void DrawShadowedArc(QPainter* p, QPoint c, int r, int startDeg, int spanDeg, int width);
void DrawArcInRect(QPainter* p, QRect rect, int startDeg, int spanDeg, int width);
void DrawShadowedCross(QPainter* p, QPointF pos, float size, int width);
void DrawShadowedPlus(QPainter* p, QPointF pos, float size, int width);
void DrawPointMarker(QPainter* p, QPoint c, int r, int width);

// Image fillers; false when nothing was drawn (the image is then untouched).
bool ToGrayscale(QImage& image);
bool DrawCheckerboard(QImage& image, int count, const QColor& background, const QColor& cells);
bool DrawHueWheel(QImage& image, float margin, float innerRadius, float satOuter, float satInner, float value,
                  bool fill, bool opaque);

} // namespace GUI
