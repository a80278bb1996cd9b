/*
 * Gathers small free functions for arithmetic, geometry, colour, text, cursors and painting that
 * the GUI code can call. The simple ones carry the larger: Round and Clamp sit under the
 * interpolation, colour and drawing functions, Wrap under the hue and angle ones, and the shadowed
 * shapes run their plain counterparts twice through DrawShadowed. Nearly everything works only on
 * its arguments; the shared state is the set of global cursors, which InitCursors fills and which
 * needs the application object to exist first. Empty or out-of-range input mostly yields a neutral
 * result (zero, an empty string, nothing drawn, or false) rather than an error.
 */
#include "gui/GUI_Helpers.h"

#include "gui/GUI_Hooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

// These start as default cursors and receive their images in InitCursors; a copy taken before that
// call keeps the default shape.
QCursor g_cursorArrow;
QCursor g_cursorPipette;
QCursor g_cursorClosedHand;
QCursor g_cursorOpenHand;
QCursor g_cursorCross;
QCursor g_cursorPaint;
QCursor g_cursorPaintStamp;
QCursor g_cursorSmooth;
QCursor g_cursorSmoothStamp;
QCursor g_cursorDeGhost;
QCursor g_cursorClear;
QCursor g_cursorClearStamp;
QCursor g_cursorDragDirection;
QCursor g_cursorFill;

// Outside the namespace: the resource initialiser must be reachable from a static library.
static void InitCursorResources()
{
    Q_INIT_RESOURCE(gui_cursors);
}

namespace GUI
{

int Round(float x)
{
    const float y = x >= 0.0f ? x + 0.5f : x - 0.5f;
    return int(y);
}

float RoundToDecimals(float x, int n)
{
    if (n < 0 || n > 8) return x;
    if (n == 0) return float(Round(x));
    float f = 1.0f;
    for (int i = 0; i < n; ++i)
        f *= 10.0f;
    float y = x * f;
    y = x >= 0.0f ? y + 0.5f : y - 0.5f;
    return float(int(y)) / f;
}

// The bounds may come in either order. A NaN fails both comparisons and is returned as it is.
float Clamp(float v, float a, float b)
{
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    return v < lo ? lo : (v > hi ? hi : v);
}

int ClampInt(int v, int a, int b)
{
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    return v < lo ? lo : (v > hi ? hi : v);
}

float Abs(float x)
{
    return std::fabs(x);
}

float Max(float a, float b)
{
    return a > b ? a : b;
}

// Shifts v by whole periods into min..max. For 0..360, 370 gives floor(-10/360) = -1 period and so
// 10, while -30 gives one period up and so 330. A value equal to max stays there unless maxToMin
// is set.
float Wrap(float v, float min, float max, bool maxToMin)
{
    const float p = max - min;
    // An empty period cannot wrap anything (and would divide by zero).
    if (p == 0.0f) return Clamp(v, min, max);
    float s = 0.0f;
    if (v < min)
        s = std::ceil((min - v) / p) * p;
    else if (v > max)
        s = std::floor((max - v) / p) * p;
    float w = v + s;
    // Both ends name the same position on a cycle; this picks min for it, so 720 on 0..360 first
    // lands on 360 and then becomes 0.
    if (maxToMin && w == max) w = min;
    // Catches a result that float rounding left just outside the range.
    return Clamp(w, min, max);
}

float WrapHue(float h)
{
    return Wrap(h, 0.0f, 360.0f, true);
}

// Unlike Wrap, both ends are distinct values, so the period is one more than the span: on 0..9, 10
// becomes 0 and -1 becomes 9.
int WrapInt(int v, int min, int max)
{
    // 64-bit arithmetic keeps the span and the shifted value from overflowing when the bounds lie
    // near the int limits.
    int64_t w = v;
    const int64_t span = int64_t(max) - int64_t(min);
    // Reversed bounds, or a span covering the whole int range, skip the wrapping and are only
    // clamped below.
    if (span >= 0 && span <= 2147483646)
    {
        const int64_t p = span + 1;
        if (w < min) w += p * int64_t(std::ceil(float(int64_t(min) - w) / float(p)));
        if (w > max) w += p * int64_t(std::floor(float(int64_t(max) - w) / float(p)));
    }
    const int64_t lo = std::min(min, max);
    const int64_t hi = std::max(min, max);
    return int(std::clamp(w, lo, hi));
}

// The clamp stops t outside 0..1 at the nearer end, and it works for a descending pair too because
// ClampInt orders its bounds. From 10 to 20 at 0.25 the 12.5 rounds to 13.
int Interpolate(int a, int b, float t)
{
    const float r = float(a) + (float(b) - float(a)) * t;
    return ClampInt(Round(r), a, b);
}

int InterpolateUShort(ushort a, ushort b, float t)
{
    return Interpolate(a, b, t);
}

int InterpolateTriangle(int a, int b, float t)
{
    t = Clamp(t, 0.0f, 1.0f);
    // Rises from a at 0 to b at 0.5 and falls back to a at 1; t = 0.75 gives f = 0.5, halfway
    // between them.
    const float f = t <= 0.5f ? 2.0f * t : 1.0f - (t - 0.5f) * 2.0f;
    return Interpolate(a, b, f);
}

float NormalizedPosition(float a, float b, float v)
{
    const float d = b - a;
    // An empty or reversed range reports 0, which also keeps the division below from seeing zero.
    if (d <= 0.0f) return 0.0f;
    return Clamp((v - a) / d, 0.0f, 1.0f);
}

float RelativePosition(int a, int b, int v)
{
    // Subtracts in 64 bits, as the difference of two extreme ints would overflow an int.
    if (int64_t(b) - int64_t(a) <= 0) return 0.0f;
    const float r = (float(v) - float(a)) / (float(b) - float(a));
    return Clamp(r, 0.0f, 1.0f);
}

// The offset decides what happens past the first period. With t = 5 and period = 4, an offset of 0
// gives 1.25, held at 1; an offset of 0.5 gives 1.75, of which only the fraction 0.75 is kept.
float CyclePhase(float t, float period, float offset)
{
    // Written as a negation so that a NaN in either value also returns 0.
    if (!(t > 0.0f && period > 0.0f)) return 0.0f;
    float r = t / period;
    if (offset > 0.0f)
    {
        r += offset;
        r -= std::floor(r);
    }
    return Clamp(r, 0.0f, 1.0f);
}

// The tolerance is absolute, so it suits small values: from 16 upward neighbouring floats already
// lie further apart than this, and only identical numbers compare equal.
bool FuzzyCompare(float a, float b)
{
    return std::fabs(a - b) < 1.1920929e-6f;
}

// Never negative: x below 1 and a base of 1 or less both give 0, which also keeps log away from
// zero and negative input.
float LogBase(float base, float x)
{
    if (base > 1.0f && x >= 1.0f) return std::log(x) / std::log(base);
    return 0.0f;
}

bool IsValidPixmap(const QPixmap* p)
{
    return p && !p->isNull();
}
bool IsLeftButton(Qt::MouseButton b)
{
    return b == Qt::LeftButton;
}
bool IsRightButton(Qt::MouseButton b)
{
    return b == Qt::RightButton;
}
bool HasLeftButton(Qt::MouseButtons bs)
{
    return bs.testFlag(Qt::LeftButton);
}
bool IsInRange(int v, int min, int max)
{
    return min <= v && v <= max;
}
bool IsValidIndex(int i, int count)
{
    return 0 <= i && i <= count - 1;
}

bool IsInsideSize(QPoint p, QSize s)
{
    return 0 <= p.x() && p.x() <= s.width() - 1 && 0 <= p.y() && p.y() <= s.height() - 1;
}

// QRect's right and bottom are inclusive, so a rectangle one pixel wide has right equal to left,
// and a default QRect, whose right is left - 1, fails.
static bool IsValidRect(const QRect& r)
{
    return r.right() >= r.left() && r.bottom() >= r.top();
}

bool IsInsideRectSize(QRect r, QPoint p)
{
    return IsValidRect(r) && p.x() < r.width() && p.y() < r.height();
}

bool ContainsSize(QRect r, QSize s)
{
    return IsValidRect(r) && r.width() >= s.width() && r.height() >= s.height();
}

float SquaredDistance(QPointF p1, QPointF p2)
{
    const float dx = float(p2.x() - p1.x());
    const float dy = float(p2.y() - p1.y());
    return dx * dx + dy * dy;
}

float Distance(QPointF p1, QPointF p2)
{
    return std::sqrt(SquaredDistance(p1, p2));
}

// The direction from p1 to p2, counterclockwise from the positive x axis. Screen y grows downward,
// hence the negated dy: a p2 straight above p1 gives 90. WrapHue turns atan2's negative half into
// 180..360, and coinciding points give 0.
float AngleDegrees(QPointF p1, QPointF p2)
{
    if (p1 == p2) return 0.0f;
    const float dy = float(p2.y() - p1.y());
    const float dx = float(p2.x() - p1.x());
    return WrapHue(std::atan2(-dy, dx) * 57.2957763671875f);
}

// Only ever shrinks one side, so the result is the largest size with ref's proportions that fits
// in size. 200x100 becomes 100x100 for a square ref and 200x50 for a 4:1 one. If either size has
// an empty side, size comes back unchanged.
QSizeF MatchAspectF(QSizeF size, QSizeF ref)
{
    if (!(size.width() > 0 && size.height() > 0 && ref.width() > 0 && ref.height() > 0)) return size;
    const float rRef = float(ref.width()) / float(ref.height());
    const float rSize = float(size.width()) / float(size.height());
    if (rRef < rSize)
        size.setWidth(rRef * float(size.height()));
    else if (rRef > rSize)
        size.setHeight(float(size.width()) / rRef);
    return size;
}

QSize MatchAspect(QSize size, QSize ref)
{
    return MatchAspectF(QSizeF(size), QSizeF(ref)).toSize();
}

QSize ToSize(QSizeF s, bool round)
{
    if (round) return QSize(Round(float(s.width())), Round(float(s.height())));
    return QSize(int(s.width()), int(s.height()));
}

// Each edge is clamped by itself, so the rectangle is cut rather than moved. One lying wholly
// outside collapses onto the nearest edge: 150..200 within 0..99 becomes 99..99, one pixel wide.
void ClampRectInto(QRect& r, QRect bounds)
{
    r.setLeft(ClampInt(r.left(), bounds.left(), bounds.right()));
    r.setRight(ClampInt(r.right(), bounds.left(), bounds.right()));
    r.setTop(ClampInt(r.top(), bounds.top(), bounds.bottom()));
    r.setBottom(ClampInt(r.bottom(), bounds.top(), bounds.bottom()));
}

QRect PrimaryScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Limits only from above; ClampToTopLeft is the counterpart that limits only from below.
QPoint ClampToBottomRight(QPoint p, QPoint limit)
{
    return QPoint(std::min(p.x(), limit.x()), std::min(p.y(), limit.y()));
}

QPoint ClampToTopLeft(QRect r, QPoint p)
{
    return QPoint(std::max(p.x(), r.left()), std::max(p.y(), r.top()));
}

QPoint ClampPoint(QPoint p, QPoint c1, QPoint c2)
{
    return QPoint(ClampInt(p.x(), c1.x(), c2.x()), ClampInt(p.y(), c1.y(), c2.y()));
}

QPointF ClampPointF(QPointF p, QPointF c1, QPointF c2)
{
    // Works in double, since going through Clamp would round the coordinates to float. std::clamp
    // requires ordered bounds, hence the min and max.
    auto clampD = [](double v, double a, double b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
    return QPointF(clampD(p.x(), c1.x(), c2.x()), clampD(p.y(), c1.y(), c2.y()));
}

// Applies f to the 8-bit channels, alpha included, and builds an RGB colour. f must return 0..255;
// the interpolators used here do, as they stay between the two channel values.
static QColor MapChannels(const QColor& c1, const QColor& c2, const std::function<int(int, int)>& f)
{
    return QColor(f(c1.red(), c2.red()), f(c1.green(), c2.green()), f(c1.blue(), c2.blue()),
                  f(c1.alpha(), c2.alpha()));
}

QColor InterpolateColor(const QColor& c1, const QColor& c2, float t)
{
    return MapChannels(c1, c2, [t](int a, int b) { return Interpolate(a, b, t); });
}

QColor BlendColorTriangle(const QColor& c1, const QColor& c2, float t)
{
    return MapChannels(c1, c2, [t](int a, int b) { return InterpolateTriangle(a, b, t); });
}

// The sum of the channel differences, from 0 to 765; alpha is ignored.
int ColorDistance(const QColor& c1, const QColor& c2)
{
    return std::abs(c1.red() - c2.red()) + std::abs(c1.green() - c2.green()) +
           std::abs(c1.blue() - c2.blue());
}

QColor MaximizeColor(const QColor& c)
{
    QColor result = c;
    // Only plain RGB colours are brightened; a colour held in another model (HSV, HSL,
    // CMYK, or an invalid one) differs from its RGB form and is handed back as it is.
    if (c != c.toRgb()) return result;
    const float m = std::max({float(c.redF()), float(c.greenF()), float(c.blueF())});
    // Black has no channel to scale up and stays black. Otherwise one common factor keeps the
    // proportions: (0.2, 0.4, 0.1) times 2.5 becomes (0.5, 1, 0.25).
    if (m > 0.0f)
    {
        const float s = 1.0f / m;
        result.setRgbF(Clamp(float(c.redF()) * s, 0.0f, 1.0f), Clamp(float(c.greenF()) * s, 0.0f, 1.0f),
                       Clamp(float(c.blueF()) * s, 0.0f, 1.0f), c.alphaF());
    }
    return result;
}

QString AppendChar(const QString& text, char c)
{
    return text + QLatin1Char(c);
}

QString TranslateText(const QString& context, const QString& source)
{
    if (context.isEmpty() || source.isEmpty()) return QString();
    // Qt 6 reads source texts as UTF-8, so an untranslated text comes back as it was.
    return QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
}

QString ProgramName()
{
    return QCoreApplication::translate("Program", "VERSION_NAME NIVOREL");
}

QString TranslateSplitList(const QString& context, const QString& text, const QString& separator,
                           const QString& joiner)
{
    if (context.isEmpty() || text.isEmpty() || separator.isEmpty()) return QString();
    // Empty parts are kept, and TranslateText returns them empty, so the joined text has as many
    // entries as the source.
    QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString& part : parts)
        part = TranslateText(context, part);
    return parts.join(joiner);
}

// n counts the characters kept from the text; the separator comes on top. "abcdefgh" with "..."
// and n = 5 keeps two in front and three behind: "ab...fgh". An odd n favours the end.
QString ElideText(const QString& text, const QString& separator, int n)
{
    if (n >= text.length()) return text;
    if (n <= 1) return QString();
    return text.left(n / 2) + separator + text.right(n - n / 2);
}

QString ElideToWidth(const QString& text, const QString& separator, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    // Leaves the width of one average character free on each side.
    const int avail = width - 2 * metrics.averageCharWidth();
    if (avail <= 0) return QString();
    QString s;
    // Tries the whole text first, then one character fewer each time. At n = 1 at the latest
    // ElideText returns an empty string, which has no width and ends the search.
    for (int n = int(text.length()); n >= 0; --n)
    {
        s = ElideText(text, separator, n);
        if (metrics.horizontalAdvance(s) <= avail) break;
    }
    return s;
}

QString FormatMemorySize(unsigned bytes)
{
    const float mb = float(uint32_t(bytes)) / 1048576.0f;
    float value = mb;
    QString unit = QStringLiteral("MB");
    // The unit changes at 1000 MB although a GB counts 1024, so the display never needs four
    // digits before the point; 1000 MB is 0.98 GB and shows as "1 GB", since the 'g' format drops
    // trailing zeros.
    if (mb >= 1000.0f)
    {
        value = mb / 1024.0f;
        unit = QStringLiteral("GB");
    }
    const float scaled = value * 10.0f;
    value = float(int(scaled >= 0.0f ? scaled + 0.5f : scaled - 0.5f)) / 10.0f;
    return QStringLiteral("%1 %2").arg(double(value), 0, 'g', 6).arg(unit);
}

QString BitText(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The styled text must parse completely as a hexadecimal number; otherwise color keeps its former
// value and the result is false. The colour is opaque, as fromRgb ignores the alpha bits.
bool StyleColor(const QString& placeholder, QColor& color)
{
    bool ok = false;
    const uint value = ApplyStyleCodes(placeholder, INT_MAX).toUInt(&ok, 16);
    if (ok) color = QColor::fromRgb(QRgb(value));
    return ok;
}

void ShowSystemError(const std::exception& e)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Critical Error"),
                    QStringLiteral("A system error has occurred: %1.").arg(QString::fromLatin1(e.what())),
                    QMessageBox::Ok);
    box.exec();
}

// Custom cursors all share one shape value, so the hot spot and the pixmap's cache key are needed
// to tell them apart.
static bool SameCursor(const QCursor& a, const QCursor& b)
{
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot() &&
           a.pixmap().cacheKey() == b.pixmap().cacheKey();
}

// Qt stacks override cursors. Pushing only onto an empty stack and replacing the top otherwise
// means one restoreOverrideCursor undoes any number of these calls.
void SetOverrideCursor(const QCursor& c)
{
    const QCursor* current = QGuiApplication::overrideCursor();
    if (!current)
        QGuiApplication::setOverrideCursor(c);
    else if (!SameCursor(*current, c))
        QGuiApplication::changeOverrideCursor(c);
}

void InitCursors()
{
    // Must come before the pixmaps are loaded: until the resources are registered the ":/cursor/"
    // paths do not resolve and the pixmaps would be null.
    InitCursorResources();
    struct Entry
    {
        QCursor* cursor;
        const char* name;
        // x and y are the hot spot, in pixels from the image's top left corner.
        int x;
        int y;
    };
    const Entry entries[] = {
        {&g_cursorArrow, "Arrow", 1, 0},
        {&g_cursorPipette, "Pipette", 0, 29},
        {&g_cursorClosedHand, "ClosedHand", 9, 9},
        {&g_cursorOpenHand, "OpenHand", 9, 9},
        {&g_cursorCross, "Cross", 16, 15},
        {&g_cursorPaint, "Paint", 2, 2},
        {&g_cursorPaintStamp, "PaintStamp", 2, 2},
        {&g_cursorSmooth, "Smooth", 6, 3},
        {&g_cursorSmoothStamp, "SmoothStamp", 6, 3},
        {&g_cursorDeGhost, "DeGhost", 3, 3},
        {&g_cursorClear, "Clear", 6, 5},
        {&g_cursorClearStamp, "ClearStamp", 6, 5},
        {&g_cursorDragDirection, "DragDirection", 12, 12},
        {&g_cursorFill, "Fill", 10, 21},
    };
    for (const Entry& e : entries)
        *e.cursor =
            QCursor(QPixmap(QStringLiteral(":/cursor/Cursor_%1.png").arg(QLatin1String(e.name))), e.x, e.y);
}

// ---- painting ---------------------------------------------------------------------------

void DrawRects(QPainter* p, QRect r, const QColor& c)
{
    p->save();
    if (IsValidRect(r))
    {
        p->setPen(QPen(c));
        p->setBrush(Qt::NoBrush);
        // With a one-pixel pen, drawRect's outline reaches one pixel beyond the rectangle's right
        // and bottom. Taking one off puts the outline on r's own last column and row.
        p->drawRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
    }
    p->restore();
}

void DrawTwoColorRect(QPainter* p, QRect r, const QColor& c1, const QColor& c2)
{
    p->save();
    if (IsValidRect(r))
    {
        // The right and bottom sides go first, so the top right and bottom left corner pixels,
        // which both colours touch, end up in c1.
        p->setPen(c2);
        p->drawLine(r.right(), r.bottom(), r.right(), r.top());
        p->drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        p->setPen(c1);
        p->drawLine(r.left(), r.top(), r.right(), r.top());
        p->drawLine(r.left(), r.top(), r.left(), r.bottom());
    }
    p->restore();
}

void DrawEllipseF(QPainter* p, QPointF c, float rx, float ry)
{
    if (rx > 0.0f && ry > 0.0f) p->drawEllipse(QRectF(c.x() - rx, c.y() - ry, 2.0f * rx, 2.0f * ry));
}

// The integer rectangle includes both end points and is 2r + 1 wide, 7 for r = 3, whereas
// DrawCircleF uses exactly 2r.
void DrawCircle(QPainter* p, QPoint c, int r)
{
    if (r > 0) p->drawEllipse(QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)));
}

void DrawCircleF(QPainter* p, QPointF c, float r)
{
    DrawEllipseF(p, c, r, r);
}

// QPainter takes angles in sixteenths of a degree, counterclockwise from three o'clock: 90 degrees
// are passed as 1440.
void DrawArc(QPainter* p, QPoint c, int r, int startDeg, int spanDeg)
{
    if (r > 0)
        p->drawArc(QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)), startDeg * 16,
                   spanDeg * 16);
}

void DrawArcF(QPainter* p, QPointF c, float r, float startDeg, float spanDeg)
{
    // Rounding after the multiplication keeps fractions of a degree, so half a degree arrives as
    // 8.
    if (r > 0.0f)
        p->drawArc(QRectF(c.x() - r, c.y() - r, 2.0f * r, 2.0f * r), Round(startDeg * 16.0f),
                   Round(spanDeg * 16.0f));
}

void DrawPolygon(QPainter* p, const QPoint* points, unsigned count)
{
    p->save();
    // With the odd-even rule, areas that a self-crossing outline encloses twice stay unfilled.
    if (count > 0 && points) p->drawPolygon(points, int(count), Qt::OddEvenFill);
    p->restore();
}

void DrawCross(QPainter* p, QPointF pos, float size)
{
    const float h = size / 2.0f;
    // The centre snaps to whole coordinates; the arm length h may still be fractional.
    const float x = float(Round(float(pos.x())));
    const float y = float(Round(float(pos.y())));
    p->drawLine(QPointF(x - h, y - h), QPointF(x + h, y + h));
    p->drawLine(QPointF(x + h, y - h), QPointF(x - h, y + h));
}

void DrawPlus(QPainter* p, QPointF pos, float size)
{
    const float h = size / 2.0f;
    const float x = float(Round(float(pos.x())));
    const float y = float(Round(float(pos.y())));
    p->drawLine(QPointF(x - h, y), QPointF(x + h, y));
    p->drawLine(QPointF(x, y - h), QPointF(x, y + h));
}

// Draws the shape once shifted by (1, 1) with a dark copy of the pen, then in place.
static void DrawShadowed(QPainter* p, int width, const std::function<void()>& draw)
{
    p->save();
    const QPen pen = p->pen();
    QPen shadow = pen;
    shadow.setColor(QColor(0x2E, 0x2E, 0x2E));
    // Only the shadow takes this width; the shape on top keeps the painter's own pen. A width of 0
    // or less leaves the shadow as wide as that pen.
    if (width > 0) shadow.setWidth(width);
    p->setPen(shadow);
    p->translate(1, 1);
    // The callback runs twice and must draw with the current pen and transform; setting its own
    // pen would lose the shadow colour.
    draw();
    p->translate(-1, -1);
    p->setPen(pen);
    draw();
    p->restore();
}

void DrawShadowedLine(QPainter* p, QLine l, int width)
{
    DrawShadowed(p, width, [&] { p->drawLine(l); });
}

void DrawShadowedArc(QPainter* p, QPoint c, int r, int startDeg, int spanDeg, int width)
{
    DrawShadowed(p, width, [&] { DrawArc(p, c, r, startDeg, spanDeg); });
}

void DrawArcInRect(QPainter* p, QRect rect, int startDeg, int spanDeg, int width)
{
    DrawShadowed(p, width, [&] { p->drawArc(rect, startDeg * 16, spanDeg * 16); });
}

void DrawShadowedCross(QPainter* p, QPointF pos, float size, int width)
{
    DrawShadowed(p, width, [&] { DrawCross(p, pos, size); });
}

void DrawShadowedPlus(QPainter* p, QPointF pos, float size, int width)
{
    DrawShadowed(p, width, [&] { DrawPlus(p, pos, size); });
}

void DrawPointMarker(QPainter* p, QPoint c, int r, int width)
{
    if (r <= 0) return;
    DrawShadowed(p, width, [&] { DrawCircle(p, c, r); });
}

// ---- image fillers ------------------------------------------------------------------------

bool ToGrayscale(QImage& image)
{
    // Pixels are read as 32-bit words: any other depth would be read past its rows.
    if (image.isNull() || image.depth() != 32) return false;
    for (int y = 0; y < image.height(); ++y)
    {
        // scanLine detaches an image that shares its pixels, so other copies keep their colours.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb c = line[x];
            // The weights add up to 32, which the shift divides out: white stays 255 and pure red
            // becomes 2805 >> 5 = 87.
            const int g = (11 * qRed(c) + 16 * qGreen(c) + 5 * qBlue(c)) >> 5;
            line[x] = qRgba(g, g, g, qAlpha(c));
        }
    }
    return true;
}

bool DrawCheckerboard(QImage& image, int count, const QColor& background, const QColor& cells)
{
    if (image.isNull() || count < 1 || !background.isValid() || !cells.isValid()) return false;
    const int w = image.width();
    const int h = image.height();
    QPainter painter(&image);
    // Colours replace the pixels instead of blending, so translucent ones reach the image with
    // their own alpha.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, w, h), background);
    // The longer side sets the cell size, so cells stay square and a shorter side shows fewer
    // rows. The 16-pixel minimum can cut the count: 100 pixels with count 10 show 7 columns, the
    // last one partial.
    const float cell = Max(float(std::max(w, h)) / float(count), 16.0f);
    for (int i = 0; i < count; ++i)
    {
        // Even rows start at column 1 and odd ones at column 0, which leaves the top left cell in
        // the background colour.
        for (int j = (i % 2 == 0) ? 1 : 0; j < count; j += 2)
        {
            const float x = float(j) * cell;
            const float y = float(i) * cell;
            if (x < float(w) && y < float(h))
            {
                // The last column and row reach one pixel further, so that rounding of a
                // fractional cell size leaves no gap at the far edge.
                const float ex = (j == count - 1) ? 1.0f : 0.0f;
                const float ey = (i == count - 1) ? 1.0f : 0.0f;
                painter.fillRect(QRectF(x, y, cell + ex, cell + ey), cells);
            }
        }
    }
    painter.end();
    return true;
}

// Colours each pixel whose distance from the centre lies between innerRadius and R, running from
// satInner to satOuter. The rest keeps its content unless fill clears it first. value goes on
// unclamped and must lie in 0..1.
bool DrawHueWheel(QImage& image, float margin, float innerRadius, float satOuter, float satInner, float value,
                  bool fill, bool opaque)
{
    const float rIn = std::max(innerRadius, 0.0f);
    const float sOut = Clamp(satOuter, 0.0f, 1.0f);
    const float sIn = Clamp(satInner, 0.0f, 1.0f);
    if (image.isNull()) return false;
    const int w = image.width();
    const int h = image.height();
    const float R = float(Round(float(std::min(w, h)) * 0.5f)) - std::max(margin, 0.0f);
    // Refuses a margin that uses up the radius or an inner radius beyond it, before the image is
    // touched; R is a divisor below.
    if (!(R > 0.0f && R >= rIn)) return false;
    const QPointF centre(Round(float(w) * 0.5f), Round(float(h) * 0.5f));
    if (fill) image.fill(QColor(0, 0, 0, opaque ? 255 : 0));
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const QPointF pos(x, y);
            const float d = Distance(pos, centre);
            if (d < rIn || d > R) continue;
            // A ring of no width (R equal to the inner radius) has no saturation ramp.
            const float t = R > rIn ? (d - rIn) / (R - rIn) : 0.0f;
            const float S = Clamp(Clamp(t * R, 0.0f, R) / R, 0.0f, 1.0f);
            // The angle is measured from the pixel to the centre. A pixel above the centre gives
            // 270, and 360 - 270 - 90 = 0 puts red at the top; one to the right gives 180 and so
            // hue 90, making hues run clockwise. Wrap brings back negative results.
            const float hue = Wrap(360.0f - AngleDegrees(pos, centre) - 90.0f, 0.0f, 360.0f, true) / 360.0f;
            // Clamp accepts sIn above sOut, so the saturation may also fall towards the rim.
            const float saturation = Clamp(sIn + (sOut - sIn) * S, sIn, sOut);
            QColor c;
            c.setHsvF(Clamp(hue, 0.0f, 1.0f), saturation, value, 1.0f);
            image.setPixelColor(x, y, c);
        }
    }
    return true;
}

} // namespace GUI
