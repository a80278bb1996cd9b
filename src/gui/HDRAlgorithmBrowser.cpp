/*
 * Paints a set of variant pictures as a grid that can be zoomed and panned, and records which one
 * the user picks. The scroll area turns mouse input into signals; the zoom and pan slots move only
 * target values, and calcView, run by a frame timer, eases the view towards them, repaints the
 * canvas and finds the picture under the pointer. Count and pixels have to be set before each
 * show, because done() drops the pixel pointers. The dialog ends through reject() even after a
 * pick, so the outcome lies in m_iSelected: an index, -1 for none, -2 for cancelled.
 */
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/GUI_ToolTips.h"

#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// Bound of the first row in each table, so that every count matches at least one row.
constexpr int kAny = std::numeric_limits<int>::max();

// One step of the grid tables. Apart from kAny, each bound equals columns times rows; a larger
// bound would push the last pictures below the grid.
struct SGridRow
{
    int bound; // the row serves up to this many variants
    int columns;
    int rows;
};

// From the largest grid down; the smallest bound that still holds n wins.
constexpr SGridRow kLandscape[] = {
    {kAny, 42, 13}, {480, 40, 12}, {440, 40, 11}, {400, 40, 10}, {350, 35, 10}, {315, 35, 9},
    {270, 30, 9},              {200, 25, 8},  {175, 25, 7},  {120, 20, 6},  {90, 18, 5},   {80, 16, 5},
    {75, 15, 5},               {60, 15, 4},   {56, 14, 4},   {48, 12, 4},   {40, 10, 4},   {30, 10, 3},
    {27, 9, 3},                {24, 8, 3},    {21, 7, 3},    {14, 7, 2},    {12, 6, 2},    {10, 5, 2},
    {8, 4, 2},                 {4, 4, 1},     {3, 3, 1}};
// Used when the first picture with pixels is taller than wide; its cells are wider in number per
// row only where the count needs it, for example 4 pictures give 2 x 2 here but 4 x 1 in the
// landscape table.
constexpr SGridRow kPortrait[] = {
    {kAny, 32, 16}, {450, 30, 15}, {392, 28, 14}, {378, 27, 14}, {351, 27, 13}, {338, 26, 13},
    {312, 26, 12},             {300, 25, 12}, {253, 23, 11}, {242, 22, 11}, {220, 22, 10}, {210, 21, 10},
    {180, 20, 9},              {171, 19, 9},  {162, 18, 9},  {144, 18, 8},  {136, 17, 8},  {128, 16, 8},
    {120, 15, 8},              {105, 15, 7},  {98, 14, 7},   {84, 12, 7},   {72, 12, 6},   {66, 11, 6},
    {60, 10, 6},               {54, 9, 6},    {48, 8, 6},    {45, 9, 5},    {40, 8, 5},    {35, 7, 5},
    {30, 6, 5},                {24, 6, 4},    {20, 5, 4},    {18, 6, 3},    {15, 5, 3},    {12, 4, 3},
    {8, 4, 2},                 {6, 3, 2},     {4, 2, 2}};

// The lower bound is tested first: a range whose top lies below its bottom ends at the bottom.
float clampLowFirst(float v, float low, float high)
{
    // With one column or row the pan range shrinks to 0.5 to 0.5, which pins the view to the
    // middle.
    if (v < low) return low;
    if (v > high) return high;
    return v;
}

// Expands the placeholder and reads it as hexadecimal RGB. If the text is no number, ok becomes
// false and the colour is black, so the caller needs a fallback of its own.
QColor styleColour(const char* code, bool* ok)
{
    const uint rgb = GUI::ApplyStyleCodes(QString::fromLatin1(code), 0).toUInt(ok, 16);
    return QColor::fromRgb(QRgb(rgb));
}
} // namespace

// ---- Input surface ----

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Starts a drag with the left button. The last position feeds the move deltas, while the origin
// stays where the drag began, so that the release can tell a click from a drag.
void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
    {
        const QPoint p = e->position().toPoint();
        m_iLastX = p.x();
        m_iLastY = p.y();
        if (!m_bDragging)
        {
            m_iOriginX = p.x();
            m_iOriginY = p.y();
            m_bDragging = true;
        }
        emit mousePressed(p.x(), p.y());
    }
    QScrollArea::mousePressEvent(e);
}

// Ends the drag. A release less than 5 pixels from the origin on both axes counts as a click: 4
// right and 4 down still does, 5 right does not.
void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
    {
        m_bDragging = false;
        const QPoint p = e->position().toPoint();
        if (std::abs(p.x() - m_iOriginX) < 5 && std::abs(p.y() - m_iOriginY) < 5)
            emit mouseReferenceReleased(p.x(), p.y());
    }
    QScrollArea::mouseReleaseEvent(e);
}

// Keeps the pointer position that calcView polls for its hover test, and reports drag steps as
// last minus current, so a move to the right gives a negative x delta.
void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    m_iMouseX = p.x();
    m_iMouseY = p.y();
    if (m_bDragging)
    {
        emit cursorDrag(m_iLastX - p.x(), m_iLastY - p.y());
        emit mousePressed(p.x(), p.y());
    }
    // Updated after the emit, since the delta above needs the previous position; each step then
    // covers only the way since the last event.
    m_iLastX = p.x();
    m_iLastY = p.y();
    QScrollArea::mouseMoveEvent(e);
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(e);
}

// The canvas never scrolls: the wheel only zooms, and not while the left button is held.
void algorithmviewQScrollArea::wheelEvent(QWheelEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton)) emit wheelZoom(e->angleDelta().y());
    e->accept();
}

// Copies the finished canvas over the whole label. Source mode replaces what is there instead of
// blending with it.
void algorithmviewQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    if (!shown.isNull()) painter.drawPixmap(rect(), shown);
}

// ---- Browser ----

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    const QRect screen = GUI::PrimaryScreenGeometry();
    // Looks for the largest 2:1 view that is lower than the screen, from 90 % of the screen width
    // down in steps of 5 %. A 1920 x 1080 screen takes the first try, 1728 x 864; a 3440 x 1440
    // screen needs two steps down, to about 2752 x 1376.
    float f = 0.9f;
    do
    {
        m_iViewWidth = int(float(screen.width()) * f);
        m_iViewHeight = int(float(screen.width()) * f * 0.5f);
        f -= 0.05f;
    } while (m_iViewHeight >= screen.height() && f > 0.05f);
    // 0.5 is the hidden state: the visibility tests ask for more than 0.5, so no slot shows until
    // setVariantCount raises it.
    m_fVariantOpacity.fill(0.5f);
    m_fVariantGrow.fill(0.05f);

    setWindowTitle(tr("Varianten-Browser"));
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(layout);

    m_pScrollArea = new algorithmviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(g_cursorOpenHand);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    // Tracking is needed on area, viewport and label alike: without it moves arrive only while a
    // button is held, and hovering would not be noticed.
    m_pScrollArea->setMouseTracking(true);
    m_pScrollArea->viewport()->setMouseTracking(true);
    // Without a frame and with a label of the same size, pointer coordinates equal canvas
    // coordinates, which the hover test in calcView relies on.
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    connect(m_pScrollArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pScrollArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pScrollArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
    layout->addWidget(m_pScrollArea);

    m_pViewLabel = new algorithmviewQLabel(m_pScrollArea);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setMouseTracking(true);
    m_pScrollArea->setWidget(m_pViewLabel);

    auto* buttons = new QHBoxLayout();
    m_pCloseButton = new QPushButton(tr("Browser schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(GUI::HeadingToolTip(tr("tooltip VariantenBrowser schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(buttons);
}

// Picks columns and rows for n visible pictures. Bounds fall along the table, so each later match
// replaces a larger grid: 50 landscape pictures pass 60 (15 x 4), stop at 56 (14 x 4) and fail at
// 48. Counts of 2 and of 1 or less override the table, so neither dimension is ever 0.
QSize HDRAlgorithmBrowser::gridFor(int n, bool landscape)
{
    const SGridRow* first = landscape ? std::begin(kLandscape) : std::begin(kPortrait);
    const SGridRow* last = landscape ? std::end(kLandscape) : std::end(kPortrait);
    QSize grid(first->columns, first->rows);
    for (const SGridRow* row = first; row != last; ++row)
        if (n <= row->bound) grid = QSize(row->columns, row->rows);
    if (n <= 2) grid = QSize(2, 1);
    if (n <= 1) grid = QSize(1, 1);
    return grid;
}

// Stores the pointer, not a copy: the caller keeps the pixels alive until the dialog is done. They
// are read as packed RGB, three bytes per pixel without row padding. A null pointer or an index
// out of range is ignored, and a replaced picture grows in again from 5 %.
void HDRAlgorithmBrowser::setVariant(const unsigned char* pixels, int index, int width, int height)
{
    if (pixels == nullptr || index < 0 || index >= kMaxVariants) return;
    m_pVariantPixels[size_t(index)] = pixels;
    m_iVariantWidth[size_t(index)] = width;
    m_iVariantHeight[size_t(index)] = height;
    m_fVariantGrow[size_t(index)] = 0.05f;
}

void HDRAlgorithmBrowser::setVariantList(const QList<QString>& names)
{
    m_VariantNames = names;
}

// Limits the count to the slots available and makes exactly the first n visible. Opacity is a
// percentage, so 100 paints solid. Pixels set earlier for slots below n are kept, those from n on
// are dropped.
void HDRAlgorithmBrowser::setVariantCount(int n)
{
    m_iVariantCount = std::clamp(n, 0, kMaxVariants);
    for (int i = 0; i < kMaxVariants; ++i)
        m_fVariantOpacity[size_t(i)] = i < m_iVariantCount ? 100.0f : 0.5f;
    // A slot beyond the count may still point at pixels an earlier caller has freed.
    clearSlots(m_iVariantCount);
}

// Empties the slots from the given index to the end; a negative index starts at 0. Opacity and
// count stay, so a counted slot is then drawn as an empty box.
void HDRAlgorithmBrowser::clearSlots(int from)
{
    for (int i = std::max(0, from); i < kMaxVariants; ++i)
    {
        m_pVariantPixels[size_t(i)] = nullptr;
        m_iVariantWidth[size_t(i)] = 0;
        m_iVariantHeight[size_t(i)] = 0;
    }
}

// Has to use the same test as the paint loop in calcView, or the grid would not match the number
// of cells filled there.
int HDRAlgorithmBrowser::visibleVariantCount() const
{
    int n = 0;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (m_fVariantOpacity[size_t(i)] > 0.5f) ++n;
    return n;
}

const unsigned char* HDRAlgorithmBrowser::variantPixels(int index) const
{
    return index >= 0 && index < kMaxVariants ? m_pVariantPixels[size_t(index)] : nullptr;
}

void HDRAlgorithmBrowser::installShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    // Set before the shortcuts are created, so that the registry has this section as its current
    // one when the names arrive.
    registry->setSection(QStringLiteral("HDRAlgorithmBrowser"));
    struct SAction
    {
        const char* name;
        void (HDRAlgorithmBrowser::*slot)();
    };
    static constexpr SAction kActions[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},     {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect}};
    for (size_t k = 0; k < std::size(kActions); ++k)
    {
        QShortcut* shortcut = registry->createShortcut(this, QLatin1String(kActions[k].name), 0);
        m_pShortcuts[k] = shortcut;
        // The registry may return null for a name; the slot in m_pShortcuts then stays null and
        // nothing is connected.
        if (shortcut != nullptr) connect(shortcut, &QShortcut::activated, this, kActions[k].slot);
    }
}

void HDRAlgorithmBrowser::cancelSelection()
{
    // -2 sets a cancelled dialog apart from one closed without a choice, which leaves -1.
    m_iSelected = -2;
    reject();
}

// ---- Show, frames and close ----

void HDRAlgorithmBrowser::showEvent(QShowEvent* e)
{
    // Resets the selection and view, as the same dialog can be shown repeatedly. Target and
    // current values are set equal, so the view opens at rest.
    m_iHovered = -1;
    m_iSelected = -1;
    m_fZoomMax = 2.2f;
    m_fZoomTarget = m_fZoom = 1.0f;
    m_fPanXTarget = m_fPanYTarget = m_fPanX = m_fPanY = 0.5f;
    // This first frame is left out of the timing, so one-off setup cost does not distort the
    // average of the five that follow.
    calcView();
    double sum = 0.0;
    for (int k = 0; k < 5; ++k)
    {
        const double start = MP_TimerStart();
        calcView();
        sum += MP_TimerElapsedMs(start);
    }
    // Half as much again is added as headroom for the event loop. An average of 10 ms gives 15 and
    // a 16.66 ms interval; 12 ms gives 18 and therefore 33.33 ms.
    const double measured = sum / 5.0 * 1.5;
    if (MP_UI_GetTimingOutput()) std::printf("Synctime %f", measured);
    float interval = 100.0f;
    if (measured < 16.0)
        interval = 16.66f;
    else if (measured < 32.0)
        interval = 33.33f;
    else if (measured < 49.0)
        interval = 50.0f;
    else if (measured < 65.0)
        interval = 66.66f;
    // calcView uses the interval as its time step, so animations take about the same time at each
    // frame rate.
    m_fFrameInterval = interval;
    if (MP_UI_GetTimingOutput()) std::printf(" to %f\n", double(interval));
    // A repeated show would otherwise leave the former timer running beside the new one.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pFrameTimer->start(int(interval));
    QDialog::showEvent(e);
}

// Accept, reject and close all pass through here. The timer goes first, so no further frame can
// run once the slots are emptied.
void HDRAlgorithmBrowser::done(int r)
{
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    // The callers free their pixels once the dialog returns.
    clearSlots(0);
    QDialog::done(r);
}

// Computes and paints one frame: easing, grid, pictures with captions, then the hovered index. It
// runs on the timer and also directly from showEvent, before the timer exists.
void HDRAlgorithmBrowser::calcView()
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    const float t = m_fFrameInterval;
    // Moves a fixed share of the remaining way per frame: at 16.66 ms about 8 % for zoom and 13 %
    // for pan. At the longest interval of 100 ms the shares are 50 % and 80 %, still below 1, so
    // the view does not overshoot.
    m_fZoom += (m_fZoomTarget - m_fZoom) * t * 0.005f;
    m_fPanX += (m_fPanXTarget - m_fPanX) * t * 0.008f;
    m_fPanY += (m_fPanYTarget - m_fPanY) * t * 0.008f;

    auto* canvasBytes = static_cast<uchar*>(MP_GetBuffer(std::uint64_t(W) * std::uint64_t(H) * 4));
    if (canvasBytes == nullptr || W <= 0 || H <= 0) return;
    QImage canvas(canvasBytes, W, H, W * 4, QImage::Format_RGB32);

    bool ok = false;
    const QColor background = styleColour("STYLE_BACKGROUND+1", &ok);
    const QColor border = styleColour("STYLE_BORDERCOLOR", &ok);
    canvas.fill(ok ? background : QColor(46, 46, 46));

    // The first slot with pixels decides for the whole grid; a square picture counts as landscape.
    bool landscape = true;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (m_pVariantPixels[size_t(i)] != nullptr)
        {
            landscape = m_iVariantWidth[size_t(i)] >= m_iVariantHeight[size_t(i)];
            break;
        }
    const QSize grid = gridFor(visibleVariantCount(), landscape);
    m_iColumns = grid.width();
    m_iRows = grid.height();
    // Half a cell, which lets the view centre travel from the middle of the first column to the
    // middle of the last. With 10 columns pan runs from 0.05 to 0.95.
    m_fPanMarginX = 0.5f / float(std::max(1, m_iColumns));
    m_fPanMarginY = 0.5f / float(std::max(1, m_iRows));

    QPainter painter(&canvas);
    const int mouseX = m_pScrollArea->mouseX();
    const int mouseY = m_pScrollArea->mouseY();
    int hovered = -1;
    // k numbers the cells and i the slots, so a hidden slot leaves no gap in the grid.
    int k = 0;
    for (int i = 0; i < m_iVariantCount; ++i)
    {
        const size_t s = size_t(i);
        if (!(m_fVariantOpacity[s] > 0.5f)) continue;
        const int column = k % m_iColumns;
        const int row = k / m_iColumns;
        ++k;
        const float u = (0.5f + float(column)) / float(m_iColumns);
        const float v = (0.5f + float(row)) / float(m_iRows);
        // Centre of the cell on the canvas; the view centre sits at 1 - pan. With W = 1000, four
        // columns and pan 0.5, column 0 has u = 0.125 and lands at 125 for zoom 1, and at -250,
        // off the canvas, for zoom 2.
        const float X = float(W) * (0.5f + (u - (1.0f - m_fPanX)) * m_fZoom);
        const float Y = float(H) * (0.5f + (v - (1.0f - m_fPanY)) * m_fZoom);
        const int cellW = W / m_iColumns;
        const int cellH = H / m_iRows;
        const int iw = m_iVariantWidth[s];
        const int ih = m_iVariantHeight[s];
        // Wraps the caller's pixels without copying. The row length is passed explicitly because
        // QImage otherwise expects rows aligned to four bytes.
        const QImage image = m_pVariantPixels[s] != nullptr && iw > 0 && ih > 0
                                 ? QImage(m_pVariantPixels[s], iw, ih, iw * 3, QImage::Format_RGB888)
                                 : QImage();
        // Leaving the loop early here also skips the hover test, so an empty box cannot be
        // selected.
        if (image.isNull())
        {
            // A counted slot without pixels: a faint box of the size its cell gives.
            const float scale = std::clamp(0.95f * m_fZoom, 0.0f, 1.0f);
            const QRectF box(X - float(cellW) * scale / 2, Y - float(cellH) * scale / 2, float(cellW) * scale,
                             float(cellH) * scale);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(0.1);
            painter.fillRect(box, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(QPen(border, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            continue;
        }
        // Scale that fits the whole picture into its cell. The zoom limit is the point where one
        // picture pixel covers one canvas pixel: an 800 x 600 picture in a 200 x 100 cell has S =
        // 1/6 and a limit of about 6.3. The last picture drawn sets the limit for all.
        const float S = std::min(float(cellW) / float(iw), float(cellH) / float(ih));
        m_fZoomMax = 1.0f / S / 0.95f;
        // Grows each picture from 5 % to full size, earlier slots faster. At 16.66 ms slot 0 gains
        // 0.033 per frame and is done in about half a second; the last of 100 slots gains 0.4
        // times that and takes about 1.2 seconds.
        float g = m_fVariantGrow[s] +
                  std::pow(float(m_iVariantCount - i) / float(m_iVariantCount), 0.2f) * t * 0.002f;
        g = std::clamp(g, 0.05f, 1.0f);
        m_fVariantGrow[s] = g;
        // Capped at 1, so a picture is not enlarged beyond its own pixels.
        const float scale = std::clamp(S * 0.95f * m_fZoom, 0.0f, 1.0f) * g;
        const int dw = int(float(iw) * scale);
        const int dh = int(float(ih) * scale);
        const int x0 = int(X - float(dw) / 2);
        const int y0 = int(Y - float(dh) / 2);
        const int x1 = int(X + float(dw) / 2);
        const int y1 = int(Y + float(dh) / 2);
        const bool under = mouseX >= x0 && mouseX < x1 && mouseY >= y0 && mouseY < y1;
        // Stores the slot, not the cell. Where pictures overlap the later one wins, which is also
        // the one painted on top.
        if (under) hovered = i;
        if (x1 < 0 || x0 > W || y1 < 0 || y0 > H) continue;
        const qreal opacity = m_fVariantOpacity[s] / 100.0;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(opacity);
        painter.drawImage(QRect(x0, y0, dw, dh), image);
        painter.setOpacity(1.0);

        const QRect captionBox(int(X) - int(0.4f * float(W)), int(Y - 0.45f * float(dh)) - int(0.05f * float(H)),
                               int(0.8f * float(W)), int(0.1f * float(H)));
        // The caption grows with the drawn picture, one point per 70 pixels of width, on top of W
        // / 240. For W = 1728 and a width of 420 that is 7 + 6 = 13 points.
        int baseSize = std::min(12, dw / 70);
        int grey = 176;
        if (under)
        {
            painter.setOpacity(0.75);
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(x0, y0, dw, dh);
            baseSize = std::min(14, dw / 70);
            grey = 255;
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(std::max(1, W / 240 + baseSize));
        painter.setFont(font);
        painter.setOpacity(opacity);
        const QString caption = i < m_VariantNames.size() ? m_VariantNames[i] : QString();
        // A dark copy two pixels down and right goes first, to keep the caption readable on bright
        // pictures.
        painter.setPen(QColor(16, 16, 16));
        painter.drawText(captionBox.translated(2, 2), Qt::AlignCenter, caption);
        painter.setPen(QColor(grey, grey, grey));
        painter.drawText(captionBox, Qt::AlignCenter, caption);
        painter.setOpacity(1.0);
    }
    // The painter has to let go of the canvas before the canvas is turned into a pixmap.
    painter.end();
    // Published once per frame, after the loop, so the slots that read it see the result of a
    // complete pass.
    m_iHovered = hovered;
    const QPixmap pixmap = QPixmap::fromImage(canvas);
    if (!pixmap.isNull()) m_pViewLabel->setPixmap(pixmap);
}

void HDRAlgorithmBrowser::exitClicked()
{
    close();
}

void HDRAlgorithmBrowser::doubleClick()
{
    shortcutSelect();
}

// Takes the hovered picture as the choice. Over empty space m_iSelected becomes -1 and the dialog
// stays open.
void HDRAlgorithmBrowser::shortcutSelect()
{
    m_iSelected = m_iHovered;
    if (m_iSelected >= 0) reject();
}

// One wheel notch, normally a delta of 120, adds about 0.2 to the zoom target at 16.66 ms per
// frame; the step grows with the interval.
void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta)
{
    m_fZoomTarget = clampLowFirst(m_fZoomTarget + m_fFrameInterval * float(iDelta) * 0.0001f, 1.0f, m_fZoomMax);
}

void HDRAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    m_fPanXTarget = clampLowFirst(m_fPanXTarget - float(iDeltaX) / float(m_iViewWidth) / m_fZoom, m_fPanMarginX,
                                  1.0f - m_fPanMarginX);
    m_fPanYTarget = clampLowFirst(m_fPanYTarget - float(iDeltaY) / float(m_iViewHeight) / m_fZoom, m_fPanMarginY,
                                  1.0f - m_fPanMarginY);
}

void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

// A click marks the hovered picture as current without closing; the position is not needed, as
// calcView has already done the hit test.
void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    if (m_iHovered >= 0) m_iCurrent = m_iHovered;
}

// Crosses the range from 1 to the limit in two steps, or in four with more than 150 variants. With
// a limit of 6 the steps lead from 1 to 3.5 to 6.
void HDRAlgorithmBrowser::zoomStep(float sign)
{
    const float step = (m_fZoomMax - 1.0f) * (m_iVariantCount > 150 ? 0.25f : 0.5f);
    m_fZoomTarget = clampLowFirst(m_fZoomTarget + sign * step, 1.0f, m_fZoomMax);
}

void HDRAlgorithmBrowser::shortcutZoomIn()
{
    zoomStep(1.0f);
}

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    zoomStep(-1.0f);
}

// Raising pan shifts the pictures right, so the view moves one column to the left, whatever the
// zoom. The other three moves work alike.
void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    m_fPanXTarget = clampLowFirst(m_fPanXTarget + 1.0f / float(std::max(1, m_iColumns)), m_fPanMarginX,
                                  1.0f - m_fPanMarginX);
}

void HDRAlgorithmBrowser::shortcutMoveRight()
{
    m_fPanXTarget = clampLowFirst(m_fPanXTarget - 1.0f / float(std::max(1, m_iColumns)), m_fPanMarginX,
                                  1.0f - m_fPanMarginX);
}

void HDRAlgorithmBrowser::shortcutMoveUp()
{
    m_fPanYTarget =
        clampLowFirst(m_fPanYTarget + 1.0f / float(std::max(1, m_iRows)), m_fPanMarginY, 1.0f - m_fPanMarginY);
}

void HDRAlgorithmBrowser::shortcutMoveDown()
{
    m_fPanYTarget =
        clampLowFirst(m_fPanYTarget - 1.0f / float(std::max(1, m_iRows)), m_fPanMarginY, 1.0f - m_fPanMarginY);
}

// Returns to the view showEvent starts with, but eased, since only the targets change.
void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fZoomTarget = 1.0f;
    m_fPanXTarget = m_fPanYTarget = 0.5f;
}

// Centres the grid and leaves the zoom as it is.
void HDRAlgorithmBrowser::shortcutToCenter()
{
    m_fPanXTarget = m_fPanYTarget = 0.5f;
}
