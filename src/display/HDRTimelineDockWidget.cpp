/*
 * Shows the undo points as a horizontal strip of framed thumbnails in a scroll area. Parallel
 * vectors of labels, texts, tooltips, three buttons and group boxes share one index, which is also
 * the level of the folder "temp<level>" in the host's user folder. Entries come from addEntry or
 * from rebuildEntries, which reads each folder's thumbnail and note; a button finds its entry by
 * searching its vector for the sender. Deleting a level removes its folder and renames the later
 * ones down, or rebuilds from the folders present when that fails. The title shows entry count,
 * data size and free space from a replaceable disk query.
 */
#include "display/HDRTimelineDockWidget.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "gui/GUI_Dialogs.h"
#include "gui/ThemeIcons.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Null means the engine's MP_UI_GetDiskSpace is used; tests install their own query through
// setDiskSpaceFunction.
HDRTimelineDockWidget::DiskSpaceFn s_diskSpace = nullptr;

constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;
// The progress stage that both rebuildEntries and cleanupUndoData report to.
constexpr int kCleanupStage = 17;
const char* const kButtonSheet = "QPushButton{min-width:50px; min-height: 20px}";

QString wrappedToolTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// Finds the sender in one of the entry lists; -1 when it is not there.
template <typename T>
int indexOfSender(const QVector<T*>& list, const QObject* sender)
{
    // Linear search by pointer; a sender that belongs to no entry yields -1, and every slot
    // returns early on that.
    for (int i = 0; i < list.size(); ++i)
        if (list[i] == sender) return i;
    return -1;
}
} // namespace

// ---- the thumbnail label -----------------------------------------------------------------

CTimelineLabel::CTimelineLabel(QWidget* parent) : QLabel(parent)
{
    setHighlighted(false);
}

void CTimelineLabel::setHighlighted(bool highlighted)
{
    m_bHighlighted = highlighted;
    setStyleSheet(highlighted ? QStringLiteral("QLabel { border: 2px solid #f0a030; }")
                              : QStringLiteral("QLabel { border: 2px solid #505050; }"));
}

void CTimelineLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void CTimelineLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}

void CTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    // Entries are loaded through their load button only.
    event->ignore();
}

// ---- the dock ----------------------------------------------------------------------------

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strBaseTitle(title)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(188);

    m_pContent = new QWidget();
    m_pRowLayout = new QHBoxLayout(m_pContent);
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pContent);
    setWidget(m_pScrollArea);

    for (auto* list : {&m_vecTexts, &m_vecToolTips})
        list->reserve(100);
    m_vecLabels.reserve(100);
    m_vecLoadButtons.reserve(100);
    m_vecNoteButtons.reserve(100);
    m_vecDeleteButtons.reserve(100);
    m_vecGroupBoxes.reserve(100);
    updateHeader();
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

void HDRTimelineDockWidget::setDiskSpaceFunction(DiskSpaceFn function)
{
    s_diskSpace = function;
}

QString HDRTimelineDockWidget::undoFolder(int level) const
{
    // Without a host the root is empty, so the folder name becomes the bare relative
    // "temp<level>".
    const QString root = m_pHost != nullptr ? m_pHost->userFolder() : QString();
    return root + QStringLiteral("temp%1").arg(level);
}

double HDRTimelineDockWidget::freeSpaceGB() const
{
    double total = -1.0;
    double free = -1.0;
    if (m_pHost == nullptr) return -1.0;
    const QByteArray path = m_pHost->userFolder().toLocal8Bit();
    (s_diskSpace != nullptr ? s_diskSpace : &MP_UI_GetDiskSpace)(path.constData(), &total, &free);
    return free;
}

QString HDRTimelineDockWidget::shortTitle(const QString& text)
{
    // A 30-character text becomes its first 22 characters plus "...", 25 in all; 25 or fewer stay
    // whole.
    return text.size() > 25 ? text.left(22) + "..." : text;
}

void HDRTimelineDockWidget::addEntry(const std::uint16_t* thumbnail, int width, int height, int level,
                                     const QString& text, bool updateHeader)
{
    auto* box = new QGroupBox(shortTitle(text), this);
    auto* entryLayout = new QHBoxLayout(box);
    entryLayout->setContentsMargins(1, 1, 1, 1);
    m_pRowLayout->addWidget(box);
    m_vecGroupBoxes.append(box);

    auto* label = new CTimelineLabel(this);
    entryLayout->addWidget(label);
    label->setFixedSize(kThumbnailWidth, kThumbnailHeight);
    QString toolTip;
    // Without a thumbnail the label stays an empty framed box with an empty tooltip and no hover
    // signals; updateToolTips skips such entries.
    if (thumbnail != nullptr && width > 0 && height > 0)
    {
        std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
        // The image below wraps the converted buffer without owning it, so the pixmap has to be
        // made while the vector still lives.
        MP_MT_ConvertRGB48ToARGB32(width, height, thumbnail, pixels.data());
        const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, 4 * width,
                           QImage::Format_ARGB32);
        label->setPixmap(QPixmap::fromImage(image));
        label->setScaledContents(true);
        toolTip = entryToolTip(level, text);
        connect(label, &CTimelineLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
        connect(label, &CTimelineLabel::left, this, &HDRTimelineDockWidget::labelLeft);
    }
    // Runs before the new entry is appended, so it refreshes only the existing entries' tooltips.
    updateToolTips();
    m_vecLabels.append(label);
    m_vecTexts.append(text);
    m_vecToolTips.append(toolTip);

    auto* column = new QVBoxLayout();
    entryLayout->addLayout(column);
    const auto button = [this, column](GUI::IconName icon, const char* tip, Qt::Alignment alignment,
                                       void (HDRTimelineDockWidget::*slot)())
    {
        auto* created = new QPushButton(this);
        created->setCheckable(false);
        created->setFixedSize(26, 26);
        created->setIcon(GUI::ThemeIcon(icon));
        created->setToolTip(wrappedToolTip(tr(tip)));
        column->addWidget(created, 0, alignment);
        connect(created, &QPushButton::clicked, this, slot);
        return created;
    };
    m_vecLoadButtons.append(button("TimelineLoad", QT_TR_NOOP("tooltip Timeline-Punkt einladen"),
                                   Qt::AlignHCenter | Qt::AlignTop, &HDRTimelineDockWidget::loadButtonClicked));
    m_vecNoteButtons.append(button("TimelineEdit", QT_TR_NOOP("tooltip Timeline-Notiz editieren"),
                                   Qt::AlignCenter, &HDRTimelineDockWidget::noteButtonClicked));
    m_vecDeleteButtons.append(button("TimelineDelete", QT_TR_NOOP("tooltip Timeline-Punkt löschen"),
                                     Qt::AlignHCenter | Qt::AlignBottom,
                                     &HDRTimelineDockWidget::deleteButtonClicked));

    // The new entry becomes the only highlighted one.
    for (CTimelineLabel* other : std::as_const(m_vecLabels))
        other->setHighlighted(other == label);

    m_pContent->resize(m_pContent->sizeHint());
    // Lets the layout grow the content first, so the scroll bar's maximum already includes the new
    // entry when the strip is scrolled to its right end.
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
    // The entry's level is taken as the new highest level, so entries are expected to arrive in
    // ascending order.
    m_iHighestLevel = level;
    if (updateHeader) this->updateHeader();
}

void HDRTimelineDockWidget::removeEntryWidgets(int index)
{
    // Each widget is deleted; deleting the group box also removes it from the row layout.
    delete m_vecLabels.takeAt(index);
    delete m_vecLoadButtons.takeAt(index);
    delete m_vecNoteButtons.takeAt(index);
    delete m_vecDeleteButtons.takeAt(index);
    delete m_vecGroupBoxes.takeAt(index);
    m_vecTexts.removeAt(index);
    m_vecToolTips.removeAt(index);
}

void HDRTimelineDockWidget::clear()
{
    // A set keep-once flag makes this call leave the entries alone and clears the flag, so only
    // one call is skipped.
    if (!m_bKeepEntriesOnce)
    {
        while (!m_vecLabels.isEmpty())
            removeEntryWidgets(int(m_vecLabels.size()) - 1);
        m_iHighestLevel = -1;
    }
    m_bKeepEntriesOnce = false;
    updateHeader();
}

bool HDRTimelineDockWidget::readThumbnail(const QString& path, std::uint16_t* thumbnail, int background)
{
    // Each 8-bit channel of 0xRRGGBB is shifted into the high byte of a 16-bit channel: 0xFF8000
    // gives 0xFF00, 0x8000, 0x0000.
    const std::uint16_t rgb[3] = {std::uint16_t(((background >> 16) & 0xFF) << 8),
                                  std::uint16_t(((background >> 8) & 0xFF) << 8),
                                  std::uint16_t((background & 0xFF) << 8)};
    constexpr int kPixels = kThumbnailWidth * kThumbnailHeight;
    for (int i = 0; i < kPixels; ++i)
        std::copy(rgb, rgb + 3, thumbnail + 3 * i);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The file holds raw RGB48, 6 bytes per pixel, 160 x 120 x 6 = 115200 bytes; a shorter read
    // leaves the background in the remaining pixels.
    const qint64 read = file.read(reinterpret_cast<char*>(thumbnail), qint64(kPixels) * 6);
    return read == qint64(kPixels) * 6;
}

void HDRTimelineDockWidget::rebuildEntries(int level)
{
    // The flag is cleared first, so the clear below always empties the strip.
    m_bKeepEntriesOnce = false;
    clear();
    std::vector<std::uint16_t> thumbnail(std::size_t(kThumbnailWidth) * kThumbnailHeight * 3);
    for (int i = 0; i <= level; ++i)
    {
        const QString folder = undoFolder(i);
        // A missing or short file is ignored and the entry shows the background colour instead.
        readThumbnail(folder + "/undo.dat", thumbnail.data(), MP_UI_GetViewBackgroundColor());
        const QSettings dateTime(folder + "/datetime.ini", QSettings::IniFormat);
        // Only the last entry updates the title, which saves a folder scan for every level.
        addEntry(thumbnail.data(), kThumbnailWidth, kThumbnailHeight, i, dateTime.value("datetime").toString(),
                 i == level);
        // Fills the last fifth of the stage: with level 3 the values are 0.85, 0.9, 0.95 and 1.0.
        progressSetValue(kCleanupStage, 0.8f + 0.2f * float(i + 1) / float(level + 1));
    }
}

void HDRTimelineDockWidget::resetHighlights()
{
    for (CTimelineLabel* label : std::as_const(m_vecLabels))
        label->setHighlighted(false);
}

void HDRTimelineDockWidget::highlightEntry(int level)
{
    if (level >= 0 && level < m_vecLabels.size()) m_vecLabels[level]->setHighlighted(true);
}

void HDRTimelineDockWidget::updateHeader()
{
    QString title = m_strBaseTitle;
    const int n = entryCount();
    if (n > 0)
    {
        // With three entries, 1.25 GB of data and 40 GB free, the title reads "<base> - 3 <plural>
        // - 1.25 GB (40.00 GB <free>)". A size or free value that is not positive is left out.
        title += QString::asprintf(" - %d ", n) + (n == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double size = undoDataSize();
        if (size > 0.0) title += QString::asprintf(" - %.2f GB ", size);
        const double free = freeSpaceGB();
        if (free >= 0.0) title += QString::asprintf("(%.2f GB ", free) + tr("verfügbar") + ")";
    }
    setWindowTitle(title);
}

double HDRTimelineDockWidget::undoDataSize() const
{
    double bytes = -1.0;
    for (int i = 0; i <= m_iHighestLevel; ++i)
    {
        // Links are not followed: an undo folder holds only what the program wrote.
        QDirIterator it(undoFolder(i), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QFileInfo info(it.next());
            if (!info.isSymLink()) bytes += double(info.size());
        }
    }
    // Bytes are divided by 2^30, so the result is in binary gigabytes.
    return bytes / double(1 << 30);
}

int HDRTimelineDockWidget::undoLevelsToRemove(int levelLimit, double minimumFreeGB) const
{
    const double size = undoDataSize();
    const double free = freeSpaceGB();
    const int highest = m_iHighestLevel;
    // Returns -1 when size or free space is unknown, when both limits are already met, or when
    // there is at most one level.
    if (size <= 0.0 || free <= 0.0 || (free >= minimumFreeGB && highest < levelLimit) || highest < 1) return -1;
    // Levels beyond the limit: highest 12 with limit 10 gives 3, since levels 0 to 12 are 13
    // points.
    const int over = highest >= levelLimit ? highest - levelLimit + 1 : 0;
    if (free >= minimumFreeGB) return over;
    // Missing space is divided by the average size of one level: 10 GB over 5 levels with 2 GB
    // free and a 5 GB reserve gives 3 / 2 = 1.5, truncated to 1.
    const double missing = (minimumFreeGB - free) / (size / double(highest + 1));
    // Far beyond any level count: the count of levels is the most there is to remove.
    const int bySpace = missing >= double(highest + 1) ? highest + 1 : int(missing);
    return std::max(over, bySpace);
}

void HDRTimelineDockWidget::cleanupUndoData(int levelLimit, double minimumFreeGB, int planned)
{
    // The planned count only scales the progress; with none planned nothing is deleted at all.
    if (planned <= 0) return;
    int deleted = 0;
    for (;;)
    {
        const double size = undoDataSize();
        const double free = freeSpaceGB();
        // The same stop rules as undoLevelsToRemove, but measured again after each deletion, and
        // the last remaining level is never deleted.
        if (size <= 0.0 || free <= 0.0 || (free >= minimumFreeGB && m_iHighestLevel < levelLimit) ||
            m_iHighestLevel <= 0)
            break;
        const int before = m_iHighestLevel;
        // Always removes the oldest level; the later folders move down, so level 0 is the next
        // oldest again.
        deleteUndoLevels(0);
        if (m_iHighestLevel >= before) break; // nothing could be deleted: stop instead of looping
        ++deleted;
        progressSetValue(kCleanupStage, float(deleted) / float(planned));
    }
    progressSetValue(kCleanupStage, 1.0f);
}

void HDRTimelineDockWidget::deleteUndoLevels(int level)
{
    if (m_pHost == nullptr || level < 0 || level >= entryCount()) return;
    // Deleting level 1 of 0 to 3 removes temp1 and renames temp2 to temp1 and temp3 to temp2; the
    // first failing step ends the loop.
    bool renumbered = m_pHost->removeUndoFolder(undoFolder(level));
    for (int c = level; renumbered && c < m_iHighestLevel; ++c)
        renumbered = QDir().rename(undoFolder(c + 1), undoFolder(c));
    if (!renumbered)
    {
        // The folders no longer match the entries: the entries follow the folders present.
        const int present = m_pHost->undoLevelsPresent();
        m_pHost->setUndoLevel(present);
        // Entries and host are realigned with what is actually on disk, not with the plan.
        rebuildEntries(present);
        m_pHost->syncTimelineAction();
        return;
    }
    // Widgets go only after the folders have been renumbered, so indexes and folder numbers stay
    // the same.
    removeEntryWidgets(level);
    m_pHost->undoPointRemoved(level);
    --m_iHighestLevel;
    updateHeader();
    m_pHost->syncTimelineAction();
    // Tooltip paths contain the level, so they are rebuilt for the shifted entries.
    updateToolTips();
}

QString HDRTimelineDockWidget::entryToolTip(int level, const QString& text) const
{
    QString path = undoFolder(level) + "/undo.png";
    // The PNG preview is preferred; the JPG path is used whenever no PNG exists, even if the JPG
    // is missing too.
    if (!QFileInfo::exists(path)) path = undoFolder(level) + "/undo.jpg";
    // Text and path are HTML-escaped, and single quotes become &#39; because the src attribute is
    // quoted with them.
    return "<H3>" + text.toHtmlEscaped() + "<br/>" + "</H3>" + "<img src = '" + path.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;")) + "'" + ">";
}

void HDRTimelineDockWidget::updateToolTips()
{
    for (int i = 0; i < m_vecLabels.size(); ++i)
    {
        if (m_vecToolTips[i].isEmpty()) continue; // an entry without a thumbnail has none
        // Rebuilt from the index, because a deletion shifts each later entry to a lower level and
        // folder.
        m_vecToolTips[i] = entryToolTip(i, m_vecTexts[i]);
    }
}

void HDRTimelineDockWidget::adjustFloatingDock(bool adjust)
{
    if (isFloating() && adjust) resize(sizeHint());
}

void HDRTimelineDockWidget::labelEntered()
{
    const int index = indexOfSender(m_vecLabels, sender());
    if (index < 0 || m_pHost == nullptr) return;
    const QSize preview = m_pHost->undoPreviewSize();
    const QRect frame = m_pHost->hostGeometry();
    // The tooltip is centred over the main window: width 1920 at left 0 with a preview 800 wide
    // gives x = 960 - 410 = 550.
    const int centreX = frame.left() + (frame.width() + 1) / 2;
    const int centreY = frame.top() + (frame.height() + 1) / 2;
    QToolTip::showText(QPoint(centreX - (preview.width() + 20) / 2, centreY - (preview.height() + 30) / 2),
                       m_vecToolTips[index], m_vecLabels[index]);
}

void HDRTimelineDockWidget::labelLeft() {}

void HDRTimelineDockWidget::loadButtonClicked()
{
    if (m_pHost == nullptr) return;
    const int index = indexOfSender(m_vecLoadButtons, sender());
    // Unsaved work becomes an undo point of its own before an older one is loaded.
    if (m_pHost->changeCount() > 3) m_pHost->saveUndoPoint();
    if (index < 0) return;
    // The clear that follows loading keeps the strip, so the loaded entry can be highlighted
    // below.
    m_bKeepEntriesOnce = true;
    m_pHost->loadUndoPoint(index);
    resetHighlights();
    highlightEntry(index);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    const int index = indexOfSender(m_vecNoteButtons, sender());
    if (index < 0) return;
    HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), m_vecTexts[index],
                          tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet("QPushButton{min-width:80px; min-height: 25px}");
    if (dialog.exec() != QDialog::Accepted) return;
    const QString note = dialog.textValue();
    // The note replaces the "datetime" value, so it becomes the entry's title after any later
    // rebuild as well.
    SafeFile::writeIni(undoFolder(index) + "/datetime.ini",
                       [&note](QSettings& dateTime) { dateTime.setValue("datetime", note); });
    m_vecGroupBoxes[index]->setTitle(shortTitle(note));
    m_vecTexts[index] = note;
    updateToolTips();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int index = indexOfSender(m_vecDeleteButtons, sender());
    if (index < 0) return;
    // The question is asked only when the host wants safety questions; without a host the level is
    // deleted straight away, and deleteUndoLevels then returns early.
    if (m_pHost != nullptr && m_pHost->safetyQuestions())
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setTextFormat(Qt::PlainText);
        box.setStyleSheet(kButtonSheet);
        box.exec();
        if (!box.isYesClicked()) return;
    }
    deleteUndoLevels(index);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
