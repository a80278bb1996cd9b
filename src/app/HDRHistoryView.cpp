/*
 * Draws a carousel of history thumbnails frame by frame and lets the user pick an entry by
 * double-click. Each of the two lists, images and projects, keeps its own position and target:
 * input only moves the target, and a timer-driven calcView eases the position towards it, paints
 * the frame and records which entry lies under the pointer. The scroll area turns mouse events
 * into signals and holds the pointer position that calcView reads. showEvent must load and filter
 * the lists before the first frame, because the index limits come from the filter. The chosen
 * entry is left in m_strSelectedEntry when the dialog closes.
 */
#include "app/HDRHistoryView.h"
#include "gui/GUI_Widgets.h"

#include "app/ThreadSafePixmap.h"
#include "display/DisplayHelpers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/CShortcutRegistry.h"
#include "gui/ThemeIcons.h"
#include "project/HistoryStore.h"

#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include <cmath>
#include <cstdio>

namespace
{
constexpr double kPi = 3.14159265358979323846;

struct SDaysBack
{
    GUI::IconName icon;
    const char* text;
    // Greatest age in days that is still shown; 0 keeps only entries from today on.
    int days;
};
// The row number is the combo box index: filterEntryLists looks the days up by it and the
// constructor preselects row 5, so reordering rows means changing that number too.
constexpr SDaysBack kDaysBack[] = {
    {"HistoryDays_1", QT_TRANSLATE_NOOP("HDRHistoryView", "heute"), 0},
    {"HistoryDays_7", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Woche"), 7},
    {"HistoryDays_30", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Monat"), 30},
    {"HistoryDays_90", QT_TRANSLATE_NOOP("HDRHistoryView", "3 Monate"), 90},
    {"HistoryDays_365", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Jahr"), 365},
    {"HistoryDays_all", QT_TRANSLATE_NOOP("HDRHistoryView", "alle"), CHistoryStore::kNoDay},
};

// Every clamp of the viewer tests the lower bound first: an empty list (maximum -1) clamps
// every value of 0 or more to -1.
float clampLowFirst(float v, float low, float high)
{
    // std::clamp is undefined when high is below low, which happens here for an empty list. A
    // negative value still gives low in that case.
    if (v < low) return low;
    if (v > high) return high;
    return v;
}

// Resolves a style code to a hex number and parses it; text that is no hex number gives dark grey.
// The parsed value has no alpha set, so calcView adds it before filling pixels.
QRgb historyStyleColour(const char* code)
{
    bool ok = false;
    const uint rgb = GUI::ApplyStyleCodes(QString::fromLatin1(code), 0).toUInt(&ok, 16);
    return ok ? QRgb(rgb) : QRgb(0x303030);
}

QPushButton* historyButton(const QString& text, const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(106, 34);
    button->setToolTip(WrapToolTip(toolTip));
    GUI::WidenToText(button);
    return button;
}
} // namespace

// ---- input surface and label -----------------------------------------------------------

historyviewQScrollArea::historyviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Stores the press point as the last position, so the first move of a drag reports only the
// distance from there. Any button starts a drag.
void historyviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_iLastPosX = p.x();
    m_iLastPosY = p.y();
    m_bPressed = true;
    emit mousePressed(p.x(), p.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

// The pointer position is recorded with or without a button, since calcView uses it to find the
// picture being hovered over.
void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_iPosX = p.x();
    m_iPosY = p.y();
    if (m_bPressed)
    {
        // The difference is old minus new: dragging left gives a positive delta and moves to later
        // entries. The order of the two signals matters, because inside the position strip
        // mousePressed sets an absolute target that must replace the relative one.
        emit cursorDrag(m_iLastPosX - p.x(), m_iLastPosY - p.y());
        emit mousePressed(p.x(), p.y());
    }
    m_iLastPosX = p.x();
    m_iLastPosY = p.y();
    QScrollArea::mouseMoveEvent(event);
}

// The wheel neither scrolls nor moves the carousel.
void historyviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) emit wheelZoom(event->angleDelta().y());
    event->accept();
}

historyviewQLabel::historyviewQLabel(QWidget* parent) : QLabel(parent) {}

// Replaces the QLabel painting: the frame is copied without blending and stretched to the widget.
// Before the first frame there is no pixmap and nothing is drawn.
void historyviewQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap frame = pixmap();
    if (!frame.isNull()) painter.drawPixmap(rect(), frame);
}

// ---- the dialog ----------------------------------------------------------------------------

QSize HDRHistoryView::viewSizeFor(int screenWidth, int screenHeight)
{
    // The view is twice as wide as high and starts at 90 percent of the screen width: 1920 x 1080
    // gives 1728 x 864. On a 3440 x 1440 screen the height would be 1548, so the share falls in
    // steps of 5 points until it fits, at about 80 percent. The second condition ends the loop on
    // extremely flat screens.
    float t = 0.9f;
    int w = static_cast<int>(screenWidth * t), h = static_cast<int>(screenWidth * t * 0.5f);
    while (h >= screenHeight && t - 0.05f > 0.05f)
    {
        t -= 0.05f;
        w = static_cast<int>(screenWidth * t);
        h = static_cast<int>(screenWidth * t * 0.5f);
    }
    return {w, h};
}

// Rounds a drawing time up to a step of roughly whole 60 Hz frames, at most 100 ms; 20 ms gives
// 33.33. The result also scales the motion in calcView, so slower machines take larger steps
// instead of moving more slowly.
float HDRHistoryView::frameIntervalFor(float measuredMs)
{
    if (measuredMs < 16.0f) return 16.66f;
    if (measuredMs < 32.0f) return 33.33f;
    if (measuredMs < 49.0f) return 50.0f;
    if (measuredMs < 65.0f) return 66.66f;
    return 100.0f;
}

// Keeps both ends, so the start of a path and its file name stay readable. With maxChars 123 each
// end has 123 / 2 - 2 = 59 characters, and the 5 of the separator bring the result back to 123. At
// least 3 characters remain at each end.
QString HDRHistoryView::shortenedCaption(const QString& text, int maxChars)
{
    if (text.size() <= maxChars) return text;
    const int n = std::max(3, maxChars / 2 - 2);
    return text.left(n) + " ... " + text.right(n);
}

HDRHistoryView::HDRHistoryView(QWidget* parent, const CHistoryStore* store) : HDRInfoDialog(parent), m_pStore(store)
{
    setWindowTitle(tr("History Viewer"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->size() : QSize(1920, 1080);
    const QSize view = viewSizeFor(screenSize.width(), screenSize.height());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    auto* column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* top = new QHBoxLayout();
    column->addLayout(top);
    m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, "LineeditSearch", this);
    m_pSearchLineEdit->setFixedSize(226, 24);
    m_pSearchLineEdit->setToolTip(WrapToolTip(tr("Tooltip Historyview Suchfilter")));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    top->addWidget(m_pSearchLineEdit, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    m_pImageButton = new QPushButton(tr("Bilder"), this);
    m_pImageButton->setFixedSize(116, 34);
    m_pImageButton->setToolTip(WrapToolTip(tr("tooltip Histoyview ImageButton")));
    m_pImageButton->setCheckable(true);
    // showsProjects reads this button alone, so the viewer starts with the images.
    m_pImageButton->setChecked(true);
    top->addWidget(m_pImageButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    m_pProjectButton = new QPushButton(tr("Projekte"), this);
    m_pProjectButton->setFixedSize(116, 34);
    m_pProjectButton->setToolTip(WrapToolTip(tr("tooltip Histoyview ProjectButton")));
    m_pProjectButton->setCheckable(true);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    m_pDaysBackComboBox = new GUI::CComboBox(this, false);
    m_pDaysBackComboBox->setToolTip(WrapToolTip(tr("Tooltip History Daysback")));
    m_pDaysBackComboBox->setMaxVisibleItems(20);
    for (const SDaysBack& item : kDaysBack)
        m_pDaysBackComboBox->addItem(GUI::ThemeIcon(item.icon), "  " + tr(item.text), QVariant());
    // The design's 130 pixels, wider where a period's name in the user's language needs it.
    m_pDaysBackComboBox->setFixedSize(std::max(130, m_pDaysBackComboBox->sizeHint().width()), 34);
    // Selects the row without an age limit. This happens before the signal is connected, so the
    // filter does not run during construction.
    m_pDaysBackComboBox->setCurrentIndex(5);
    top->addWidget(m_pDaysBackComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pDaysBackComboBox, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);

    m_pScrollArea = new historyviewQScrollArea(this);
    column->addWidget(m_pScrollArea);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(QCursor(Qt::OpenHandCursor)); // the main window gives it the program's own
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setMouseTracking(true);
    m_pViewLabel = new historyviewQLabel(m_pScrollArea);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    // Without tracking, moves would arrive only while a button is held and hovering would not
    // highlight a picture.
    m_pViewLabel->setMouseTracking(true);
    m_pScrollArea->setWidget(m_pViewLabel);
    connect(m_pScrollArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pScrollArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pScrollArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pScrollArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);

    auto* bottom = new QHBoxLayout();
    column->addLayout(bottom);
    m_pClearButton = historyButton(tr("History löschen"), tr("tooltip History löschen"), this);
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    m_pAutomaticButton = historyButton(tr("Automatisch"), tr("tooltip History automatisch"), this);
    m_pAutomaticButton->setCheckable(true);
    bottom->addWidget(m_pAutomaticButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    m_pExitButton = historyButton(tr("History Exit"), tr("tooltip Historyview verlassen"), this);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);

    clearThumbnailCache();
}

HDRHistoryView::~HDRHistoryView() = default;

void HDRHistoryView::setupShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    registry->setSection(QStringLiteral("HistoryViewer"));
    using TSlot = void (HDRHistoryView::*)();
    // The order here is also the index into m_aShortcuts. The signal carries no argument, so each
    // target is a slot without parameters.
    const std::pair<const char*, TSlot> actions[] = {
        {"previousPage", &HDRHistoryView::previousPage}, {"nextPage", &HDRHistoryView::nextPage},
        {"toStart", &HDRHistoryView::toStart},           {"toEnd", &HDRHistoryView::toEnd},
        {"toPrev", &HDRHistoryView::toPrev},             {"toNext", &HDRHistoryView::toNext},
    };
    for (std::size_t i = 0; i < std::size(actions); ++i)
        if (QShortcut* shortcut =
                registry->createShortcut(this, QString::fromLatin1(actions[i].first), CShortcutRegistry::eNONE))
        {
            m_aShortcuts[i] = shortcut;
            connect(shortcut, &QShortcut::activated, this, actions[i].second);
        }
}

// A negative position marks a list as not yet placed; the next filterEntryLists then puts it at
// its newest entry.
void HDRHistoryView::resetListPosition(bool bProject)
{
    (bProject ? m_fProjectPos : m_fImagePos) = -1.0f;
}

// An empty path marks a slot as free. The images themselves stay in memory until their slot is
// loaded again.
void HDRHistoryView::clearThumbnailCache()
{
    for (QString& path : m_aThumbnailPaths)
        path.clear();
    m_iNextThumbnailSlot = 0;
}

// Returns the slot holding the thumbnail and loads the file on a miss, first into a free slot,
// then round robin over the oldest loads. A file that cannot be read is kept as a null image under
// its path, so it is not tried again in each frame. calcView asks for up to eleven pictures per
// frame; with fewer slots than that, files would be reloaded constantly.
int HDRHistoryView::thumbnailSlot(const QString& path)
{
    for (int i = kThumbnailSlots - 1; i >= 0; --i)
        if (m_aThumbnailPaths[i] == path && !path.isEmpty()) return i;
    int slot = -1;
    for (int i = 0; i < kThumbnailSlots && slot < 0; ++i)
        if (m_aThumbnailPaths[i].isEmpty()) slot = i;
    if (slot < 0)
    {
        slot = m_iNextThumbnailSlot;
        m_iNextThumbnailSlot = (m_iNextThumbnailSlot + 1) % kThumbnailSlots;
    }
    m_aThumbnails[slot] = QImage(path);
    m_aThumbnailPaths[slot] = path;
    return slot;
}

bool HDRHistoryView::showsProjects() const
{
    return !m_pImageButton->isChecked();
}

// Returns a reference into the list shown at the time of the call. Switching between images and
// projects therefore keeps the place in both.
float& HDRHistoryView::currentPos()
{
    return showsProjects() ? m_fProjectPos : m_fImagePos;
}

float& HDRHistoryView::currentTarget()
{
    return showsProjects() ? m_fProjectTarget : m_fImageTarget;
}

float HDRHistoryView::currentMax() const
{
    return showsProjects() ? m_fProjectMax : m_fImageMax;
}

const QStringList& HDRHistoryView::shownEntries() const
{
    return showsProjects() ? m_lstProjectEntries : m_lstImageEntries;
}

float HDRHistoryView::position() const
{
    return showsProjects() ? m_fProjectPos : m_fImagePos;
}

float HDRHistoryView::target() const
{
    return showsProjects() ? m_fProjectTarget : m_fImageTarget;
}

// Moves only the target; the visible position follows over the next frames.
void HDRHistoryView::setTarget(float value)
{
    currentTarget() = value;
    clampTargets();
}

void HDRHistoryView::clampTargets()
{
    m_fImageTarget = clampLowFirst(m_fImageTarget, 0.0f, m_fImageMax);
    m_fProjectTarget = clampLowFirst(m_fProjectTarget, 0.0f, m_fProjectMax);
}

// Prepares everything before the dialog becomes usable. m_bPreparing covers the whole preparation,
// so that a close arriving meanwhile is postponed by done.
void HDRHistoryView::showEvent(QShowEvent* event)
{
    m_bPreparing = true;
    m_strLastCaption.clear();
    m_fCaptionOpacity = 0.0f;
    // An inverted rectangle, top at the largest int and bottom at 0: mousePressed rejects all
    // presses until calcView has drawn the strip and stored its real place.
    m_rectPositionStrip[0] = m_rectPositionStrip[1] = 2147483647;
    m_rectPositionStrip[2] = m_rectPositionStrip[3] = 0;
    m_strFocusEntry.clear();
    m_strSelectedEntry.clear();
    m_lstAllProjectEntries.clear();
    m_lstAllImageEntries.clear();
    if (m_pStore != nullptr) m_pStore->CreateHistoryLists(&m_lstAllProjectEntries, &m_lstAllImageEntries, true, true, true);
    filterEntryLists();
    m_pAutomaticButton->setChecked(false);
    // Close to phase 0, where the automatic run stands at the newest entry, so it begins there and
    // travels back.
    m_fAutoPhase = 0.01f;
    const bool timing = MP_UI_GetTimingOutput() != 0;
    if (timing)
        std::printf("History Viewer initialized... Image Entries found: %d Project Entries found: %d\n",
                    int(m_lstImageEntries.size()), int(m_lstProjectEntries.size()));

    // The frame interval follows the drawing time of this machine.
    calcView();
    // The call above is left out of the average, as it may have to load the thumbnails from disk.
    // The five measured calls already move the position a little.
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i)
    {
        calcView();
        sum += m_pViewLabel->m_fLastRenderMs;
    }
    // Half as much again is kept as reserve: a mean of 14 ms becomes 21 and selects the 33.33 ms
    // interval.
    const float measured = sum / 5.0f * 1.5f;
    m_fFrameIntervalMs = frameIntervalFor(measured);
    if (timing) std::printf("Synctime %f to %f\n", measured, m_fFrameIntervalMs);
    std::fflush(stdout);
    // The dialog can be shown more than once, and a second timer would double the speed of the
    // animation.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    m_pFrameTimer->start(static_cast<int>(m_fFrameIntervalMs));
    m_pExitButton->setFocus();
    QDialog::showEvent(event);
    m_bPreparing = false;
    if (m_bDonePending)
    {
        m_bDonePending = false;
        // Runs from the event loop after this event has finished. The result is copied into the
        // call, and having the viewer as context drops the call if the viewer is destroyed first.
        QTimer::singleShot(0, this, [this, r = m_iPendingResult] { done(r); });
    }
}

// Rebuilds both shown lists from the full ones by age and search text, then brings limits,
// positions, targets and the counts on the buttons into line. It reads no files from the store, so
// it can run on each keystroke.
void HDRHistoryView::filterEntryLists()
{
    m_lstImageEntries.clear();
    m_lstProjectEntries.clear();
    const qint64 today = QDate::currentDate().toJulianDay();
    const int index = m_pDaysBackComboBox->currentIndex();
    // An index outside the table, such as -1 for no selection, is treated like the row without an
    // age limit.
    const int daysBack = index >= 0 && index < int(std::size(kDaysBack)) ? kDaysBack[index].days : CHistoryStore::kNoDay;
    const QString search = m_pSearchLineEdit->text();
    const auto filter = [&](const QStringList& all, QStringList& shown)
    {
        for (const QString& path : all)
        {
            // The limit is inclusive: with 7 days an entry exactly a week old stays and one of 8
            // days goes. A date in the future gives a negative age and passes.
            if (today - CHistoryStore::historyEntryDayNumber(path) > daysBack) continue;
            // One matching image path is enough, and the break keeps the entry from being added
            // twice. An empty search text matches any path, but an entry without image paths is
            // not shown.
            for (const QString& image : CHistoryStore::historyEntryImagePaths(path))
                if (image.contains(search, Qt::CaseInsensitive))
                {
                    shown.append(path);
                    break;
                }
        }
    };
    filter(m_lstAllImageEntries, m_lstImageEntries);
    filter(m_lstAllProjectEntries, m_lstProjectEntries);
    // The highest valid index, kept as a float for the motion arithmetic; -1 when the list is
    // empty.
    m_fImageMax = float(m_lstImageEntries.size()) - 1.0f;
    m_fProjectMax = float(m_lstProjectEntries.size()) - 1.0f;
    // A kind not yet placed glides the last quarter step onto its newest entry.
    if (m_fImagePos < 0.0f)
    {
        // With 10 entries the position starts at 8.75 and the target is 9. With a single entry the
        // -0.25 is raised to 0 by the clamp below, so nothing glides.
        m_fImagePos = m_fImageMax - 0.25f;
        m_fImageTarget = clampLowFirst(m_fImageMax, 0.0f, m_fImageMax);
    }
    if (m_fProjectPos < 0.0f)
    {
        m_fProjectPos = m_fProjectMax - 0.25f;
        m_fProjectTarget = clampLowFirst(m_fProjectMax, 0.0f, m_fProjectMax);
    }
    // A narrower filter can leave the position past the end: at index 9 with 4 entries left it
    // drops to 3.
    m_fImagePos = clampLowFirst(m_fImagePos, 0.0f, m_fImageMax);
    m_fProjectPos = clampLowFirst(m_fProjectPos, 0.0f, m_fProjectMax);
    clampTargets();
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", int(m_lstImageEntries.size())));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", int(m_lstProjectEntries.size())));
}

// Produces one frame: advances the motion, paints background, pictures, captions and strip, and
// hands the result to the label. It also refreshes the focused entry and the strip bounds that the
// mouse slots rely on.
void HDRHistoryView::calcView()
{
    const double start = MP_TimerStart();
    const int W = m_iViewWidth, H = m_iViewHeight;
    const float T = m_fFrameIntervalMs;
    const float M = currentMax();
    if (m_pAutomaticButton->isChecked())
    {
        // The cosine swings the target from the newest entry (phase 0) to the oldest (phase 0.5)
        // and back, slowing down at both ends.
        currentTarget() = static_cast<float>((std::cos(2.0 * kPi * m_fAutoPhase) + 1.0) * 0.5 * M);
        // Dividing by the highest index keeps the average speed the same for any list length: with
        // 11 entries a full swing takes about 43 seconds, whatever the frame interval. The lower
        // limit of 1 prevents a division by zero for a single entry.
        m_fAutoPhase += (T / 30.0f * 0.007f) / std::max(1.0f, M);
        if (m_fAutoPhase > 1.0f) m_fAutoPhase -= 1.0f;
    }
    float& pos = currentPos();
    // Covers the fraction T / 300 of the remaining distance: at 33.33 ms about 11 percent, so a
    // gap of 3 entries shrinks by 0.33. At the longest interval it is a third, so the motion
    // cannot overshoot.
    pos = clampLowFirst(pos - (pos - currentTarget()) * T / 30.0f * 0.1f, 0.0f, M);
    const float p = pos;

    // Four bytes per pixel, multiplied in 64 bits so that large views do not overflow.
    auto* buffer = static_cast<uchar*>(MP_GetBuffer(std::uint64_t(W) * H * 4));
    if (buffer == nullptr || W <= 0 || H <= 0)
    {
        // Without a frame no entry may count as focused, or a double-click could choose one that
        // is not shown. The time is still recorded because showEvent averages it.
        m_strFocusEntry.clear();
        m_pViewLabel->m_fLastRenderMs = static_cast<float>(MP_TimerElapsedMs(start));
        return;
    }
    // The image wraps the buffer without copying it, so the buffer must remain valid until the
    // pixmap is made at the end.
    QImage frame(buffer, W, H, W * 4, QImage::Format_RGB32);

    // Background: the style colour above the middle, blending down towards a lighter one.
    const QRgb a = historyStyleColour("STYLE_BACKGROUND"), b = historyStyleColour("STYLE_BACKGROUND+6");
    const int half = H / 2;
    for (int y = 0; y < H; ++y)
    {
        QRgb c = a;
        if (y >= half && half > 0)
        {
            // Integer blend over the lower half: the first colour at the middle line, nearly the
            // second at the bottom edge.
            const auto mix = [&](int ca, int cb) { return ca + (cb - ca) * (y - half) / half; };
            c = qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
        }
        auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
        // The 32-bit RGB format expects the top byte to be 0xFF, which the plain style colour
        // lacks.
        std::fill(row, row + W, c | 0xFF000000u);
    }

    const QStringList& entries = shownEntries();
    const int count = int(entries.size());
    QPainter painter(&frame);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The position is not negative here, so truncation gives the entry at or left of the centre
    // and frac the part already scrolled past it.
    const int i0 = static_cast<int>(p);
    const float frac = p - static_cast<float>(i0);
    int focus = -1;
    for (int k = -5; k <= 5; ++k)
    {
        const int idx = i0 + k;
        if (idx < 0 || idx >= count) continue;
        // The reference is good only until the next thumbnailSlot call, which may overwrite the
        // slot.
        const QImage& image = m_aThumbnails[thumbnailSlot(CHistoryStore::thumbnailPathOf(entries[idx]))];
        const float x = W / 2 + (float(k) - frac) * float(W) / 6.0f;
        const float d = x - float(W / 2);
        // A parabola that is 1 at the centre, 0 at the left and right edges and negative beyond;
        // it drives shift, height, size and opacity. With W = 1728 the neighbour sits 288 pixels
        // out and gets 1 - 288² / 864² = 0.89.
        const float s = 1.0f - d * d / (float(W) * float(W) / 4.0f);
        // Spreads pictures away from the large central one: the neighbour at 288 pixels moves out
        // by 128 to 416, while one right at the edge is not shifted.
        const float xb = x + d * s * 0.5f;
        const float yb = float(H / 2) + 0.15f * s * float(H);
        // Must come before the aspect ratio is computed, since a null image has zero width and
        // height.
        if (image.isNull()) continue;
        const float iw = float(image.width()), ih = float(image.height());
        // Evens out the visual size of different shapes: 4:3 gives 1, 16:9 about 0.93 and a 3:4
        // portrait about 1.15.
        const float f = std::clamp(std::pow((4.0f / 3.0f) / (iw / ih), 0.25f), 0.5f, 1.5f);
        // The lower bound keeps the scale positive where s is zero or negative, at and beyond the
        // edges.
        const float scale = std::clamp(float(W) / 3000.0f * f * 2.59f * s, 0.001f, 999.0f);
        const QImage scaled =
            image.scaled(int(iw * scale), int(ih * scale), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const int sw = scaled.width(), sh = scaled.height();
        float opacity = 0.75f - (1.0f - s) * 0.7f;
        const int mx = m_pScrollArea->m_iPosX, my = m_pScrollArea->m_iPosY;
        // xb is the horizontal centre and yb the bottom edge of the picture. Where pictures
        // overlap, the later one takes the focus, which is also the one painted on top.
        if (int(xb - sw * 0.5f) <= mx && mx < int(xb + sw * 0.5f) && int(yb - sh) <= my && my < int(yb))
        {
            focus = idx;
            opacity = 1.0f;
        }
        painter.setOpacity(opacity);
        painter.drawImage(int(xb - sw * 0.5f), int(yb - sh), scaled);
        if (!scaled.isNull())
        {
            painter.setOpacity(0.09f - (1.0f - s) * 0.085f);
            // The faint reflection: half the height, flipped upside down and placed below the
            // picture, with the gap shrinking towards the edges.
            const QImage mirrored = scaled.scaled(sw, int(sh * 0.5f), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                        .mirrored(false, true);
            painter.drawImage(int(xb - sw * 0.5f), int(yb + 40.0f * s), mirrored);
        }
    }
    painter.setOpacity(1.0f);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor(255, 255, 255, 240));

    if (focus >= 0)
    {
        const QString& entry = entries[focus];
        QString text = CHistoryStore::historyEntryProjectPath(entry);
        if (text.isEmpty())
        {
            const QStringList images = CHistoryStore::historyEntryImagePaths(entry);
            text = images.isEmpty() ? QString() : images.first();
            // The first path stands for the whole entry: three images read as the path followed by
            // (+2).
            const int n = CHistoryStore::historyEntryImageCount(entry);
            if (n >= 2) text += QString::asprintf(" (+%d)", n - 1);
        }
        text = shortenedCaption(text, W / 14);
        // Fades the caption in by elapsed drawing time: if the previous frame took 20 ms, the
        // opacity grows by 0.1. A different text starts again from invisible.
        if (text == m_strLastCaption)
            m_fCaptionOpacity = std::clamp(m_fCaptionOpacity + 0.005f * m_pViewLabel->m_fLastRenderMs, 0.0f, 1.0f);
        else
        {
            m_strLastCaption = text;
            m_fCaptionOpacity = 0.0f;
        }
        painter.setOpacity(m_fCaptionOpacity);
        painter.setFont(QFont(QStringLiteral("Arial"), W / 240 + 12));
        const auto line = [&](double top, const QString& caption)
        { painter.drawText(QRect(0, int(top * H), W, int(0.05 * H)), Qt::AlignCenter, caption); };
        line(0.03, tr("Eintrag") + QString::asprintf(" %d / %d", focus + 1, count));
        line(0.08, text);
        const int width = CHistoryStore::historyEntryWidth(entry), height = CHistoryStore::historyEntryHeight(entry);
        // Entries without a known size get no resolution line. The cast to double comes before the
        // product, so large pictures cannot overflow an int.
        if (width > 0 && height > 0)
            line(0.13, tr("Auflösung") + QString::asprintf(": %d x %d ", width, height) +
                           QString::asprintf(" - %.2f ", double(width) * height / 1000000.0) + tr("Megapixel"));
        const QString camera = CHistoryStore::historyEntryCameraData(entry);
        if (!camera.isEmpty() && !camera.contains(QLatin1String("unknown"), Qt::CaseInsensitive))
            line(0.85, tr("Kameradaten") + ": " + camera);
        line(0.9, tr("Hinzugefügt") + ": " + CHistoryStore::historyEntryDateTime(entry));
        painter.setOpacity(1.0f);
    }
    else
    {
        // Forgetting the caption makes it fade in afresh when the pointer returns to the same
        // picture.
        m_strLastCaption.clear();
        m_fCaptionOpacity = 0.0f;
    }

    if (count == 0)
    {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setFont(QFont(QStringLiteral("Arial"), 24));
        painter.drawText(QRect(0, int(0.45 * H), W, int(0.1 * H)), Qt::AlignCenter, tr("keine Einträge gefunden"));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    // The position strip: a line, and a dot at the current position.
    const int L = int(0.98 * H);
    painter.setOpacity(0.5);
    painter.drawLine(0, L, W, L);
    painter.setOpacity(1.0);
    if (count >= 2)
    {
        painter.setBrush(QColor(255, 255, 255, 240));
        // Needs two entries or more, as the divisor would otherwise be zero. With W = 1728, 11
        // entries and position 5 this gives 858; the 11 pixels taken off keep the dot inside the
        // view at the last entry.
        const int c = int(float(W - 11) * p / float(count - 1));
        painter.drawEllipse(QRect(QPoint(c + 1, L - 3), QPoint(c + 6, L + 2)));
    }
    painter.end();
    m_rectPositionStrip[0] = 0;
    // The sensitive band is much taller than the line so that it is easy to hit: for H = 864 the
    // line is at 846 and the band starts at 819.
    m_rectPositionStrip[1] = int(0.96 * H) - 10;
    m_rectPositionStrip[2] = W;
    m_rectPositionStrip[3] = H + 10;

    const SThreadSafePixmap pixmap(&frame);
    m_pViewLabel->setPixmap(pixmap.pixmap);
    // A copy of the entry, not an index, so it still names the same picture if the filter changes
    // before the double-click.
    m_strFocusEntry = focus >= 0 ? entries[focus] : QString();
    m_pViewLabel->m_fLastRenderMs = static_cast<float>(MP_TimerElapsedMs(start));
}

// A click toggles a checkable button, so clicking the active one would switch it off. Setting both
// states makes the pair behave like radio buttons.
void HDRHistoryView::imageButtonClicked()
{
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    clampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pImageButton->setChecked(false);
    m_pProjectButton->setChecked(true);
    clampTargets();
}

void HDRHistoryView::daysBackIndexChanged()
{
    filterEntryLists();
}

bool HDRHistoryView::askClearHistory(QWidget* parent)
{
    HDRMessageBox box(parent, QMessageBox::Question, tr("History löschen?"),
                      tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
    box.setYesDefault();
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    box.exec();
    return box.isYesClicked();
}

void HDRHistoryView::clearClicked()
{
    // A function set in m_ClearQuestion answers in place of the message box.
    if (!(m_ClearQuestion ? m_ClearQuestion() : askClearHistory(this))) return;
    if (m_pStore != nullptr) m_pStore->clearHistory();
    // Otherwise thumbnails of the removed entries would still be found by their paths. The entry
    // lists are rebuilt at the next showEvent.
    clearThumbnailCache();
    close();
}

void HDRHistoryView::exitClicked()
{
    close();
}

// Goes to the whole entry before the target: 5 becomes 4.49 and then 4, while 5.6 becomes 5. The
// extra 0.01 makes an exact index move a full step; at 0 the target stays 0.
void HDRHistoryView::toPrev()
{
    setTarget(std::trunc(target() - 0.51f));
}

// Truncating after adding 1 lands on the next whole entry: 5 and 5.4 both lead to 6.
void HDRHistoryView::toNext()
{
    setTarget(std::trunc(target() + 1.0f));
}

// A page is three entries: 10 becomes 7.49 and then 7. The fraction works as in toPrev.
void HDRHistoryView::previousPage()
{
    setTarget(std::trunc(target() - 2.51f));
}

void HDRHistoryView::nextPage()
{
    setTarget(std::trunc(target() + 3.0f));
}

void HDRHistoryView::toStart()
{
    currentTarget() = 0.0f;
}

void HDRHistoryView::toEnd()
{
    currentTarget() = currentMax();
}

void HDRHistoryView::doubleClick()
{
    // Stored before closing, so the choice can be read afterwards; it lasts until the viewer is
    // shown again. With no picture under the pointer the dialog stays open.
    m_strSelectedEntry = m_strFocusEntry;
    if (m_strSelectedEntry.isEmpty()) return;
    m_pAutomaticButton->setChecked(false);
    close();
}

void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::cursorDrag(qint32 iDeltaX, qint32)
{
    // The automatic run has to stop first, as calcView would overwrite the dragged target in the
    // next frame.
    m_pAutomaticButton->setChecked(false);
    // One entry per 280 pixels of dragging, since 280 / 350 x 1.25 = 1.
    setTarget(target() + float(iDeltaX) / 350.0f * 1.25f);
}

// Called for the press and for each move of a drag, so the strip can be used like a slider; points
// outside its height are ignored.
void HDRHistoryView::mousePressed(qint32 iPosX, qint32 iPosY)
{
    if (iPosY < m_rectPositionStrip[1] || iPosY > m_rectPositionStrip[3]) return;
    m_pAutomaticButton->setChecked(false);
    const float x1 = float(m_rectPositionStrip[0]), x2 = float(m_rectPositionStrip[2]);
    // The share of the width, limited for drags that leave the view: x = 432 of 1728 is 0.25,
    // which with 9 entries sets the target to 2.
    const float f = std::clamp((float(iPosX) - x1) / (x2 - x1), 0.0f, 1.0f);
    setTarget(f * float(shownEntries().size() - 1));
}

void HDRHistoryView::done(int r)
{
    // Building the lists lets events run, and one of them may close the viewer. Hidden
    // before its event loop has started, a modal run would wait for good: the close is
    // carried out once the dialog runs.
    if (m_bPreparing)
    {
        m_bDonePending = true;
        // If several closes arrive during the preparation, the last result counts.
        m_iPendingResult = r;
        return;
    }
    // Stops the frames while the viewer is hidden; showEvent creates a new timer. The pointer is
    // nulled so that a later delete does no harm.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    QDialog::done(r);
}
