/*
 * Builds the strip of exposure thumbnails. Rebuild creates one group box entry per exposure of the
 * current series that is not synthetic, dark or flat, and each entry remembers its series index.
 * Each entry's label asks for its own development through RequestUpdate with that index, then
 * paints the result centred, framed when the entry is selected. A left click goes from the entry's
 * SigClicked to OnExposureClicked, which moves the selection and emits SigUpdate(5). Selection
 * lives only in the entries' m_bSelected flags. Rebuild and OnExposureClicked each leave at most
 * one entry selected.
 */
#include "raw/RawModuleExposures.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControls.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// Tries ever shorter cuts and returns the first that fits. For a too-wide "abcdefgh", n starts at
// 7 and gives "abc...efgh", then n 6 gives "abc...fgh", and so on down to "a...h". A name of two
// characters or fewer that is too wide skips the loop and yields an empty string.
QString RawModuleElideMiddle(const QString& name, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(name) <= width) return name;
    for (int n = int(name.size()) - 1; n >= 2; --n)
    {
        // With an odd n the right side gets the extra character, so the end of the name stays
        // longer.
        const QString text = name.left(n / 2) + "..." + name.right(n - n / 2);
        if (metrics.horizontalAdvance(text) <= width) return text;
    }
    return QString();
}

// ---- thumbnail ---------------------------------------------------------------------------

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* entry)
    : CRawModuleLabel(entry, true), m_pEntry(entry)
{
    setFixedSize(160, 120);
}

Helper::CRGB48Buffer& CRawModuleExposureLabel::GetCalcBuffer()
{
    // Every thumbnail label returns the same global buffer, so all thumbnails share one
    // calculation buffer.
    return g_RawModuleThumbnailBuffer;
}

void CRawModuleExposureLabel::Update(bool bCalculate, const SRawModuleData& data)
{
    // The last argument tells RequestUpdate whether any part of the label is currently exposed,
    // which is false, for example, when it is scrolled out of the viewport.
    RequestUpdate(bCalculate, m_pEntry->m_iIndex, data, !visibleRegion().isEmpty());
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect contents = contentsRect();
    // Source mode makes the background fill replace the old pixels instead of blending. It is set
    // back to SourceOver before the spinner is drawn.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(contents, GetBackgroundColor());
    const QPixmap map = pixmap();
    if (!map.isNull())
    {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QSize fit = GUI::MatchAspect(contents.size(), map.size());
        // Centres the fitted pixmap. For example, a fit of 160x106 in 160x120 contents gives x 0
        // and y 7. max(0, …) keeps a fit larger than the contents anchored at the top left.
        const int x = std::max(0, (contents.width() - fit.width()) / 2);
        const int y = std::max(0, (contents.height() - fit.height()) / 2);
        painter.drawPixmap(QRect(contents.left() + x, contents.top() + y, fit.width(), fit.height()), map);
    }
    QColor select;
    // The frame is drawn only when the style defines the select colour. Insets 1 and 2 draw a
    // two-pixel highlight, framed by dark lines at insets 0 and 3.
    if (m_pEntry->m_bSelected && GUI::StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), select))
        for (int inset = 0; inset < 4; ++inset)
        {
            painter.setPen(inset == 1 || inset == 2 ? select : QColor(46, 46, 46));
            painter.setBrush(Qt::NoBrush);
            // The extra -1 keeps each outline inside the contents, because drawRect with a
            // one-pixel pen also covers right() and bottom() plus one.
            painter.drawRect(contents.adjusted(inset, inset, -inset - 1, -inset - 1));
        }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintSpinner(painter);
}

// ---- entry -------------------------------------------------------------------------------

CRawModuleExposure::CRawModuleExposure(QWidget* strip) : QGroupBox(strip)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    m_pLabel = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    // Stays hidden here because m_bMaster is only set after construction. showEvent applies it.
    m_pMasterLabel->hide();
    if (g_pRawModule != nullptr)
        connect(m_pLabel, &CRawModuleLabel::SigUpdate, g_pRawModule, &CRawModule::OnUpdate);
    // Placeholder title until UpdateTitle can read the file name for m_iIndex.
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* e)
{
    // Only the left button selects, but every press still reaches QGroupBox.
    if (e->button() == Qt::LeftButton) emit SigClicked();
    QGroupBox::mousePressEvent(e);
}

void CRawModuleExposure::showEvent(QShowEvent* e)
{
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(e);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* e)
{
    // The elided title depends on the box width, so it is recomputed on every resize.
    UpdateTitle();
    QGroupBox::resizeEvent(e);
}

void CRawModuleExposure::UpdateTitle()
{
    const CExposureSeries* series = CRawModule::CurrentSeries();
    // An index that is unset or outside the current series leaves the title and tool tip
    // unchanged.
    if (series == nullptr || m_iIndex < 0 || m_iIndex >= series->GetExposureCount()) return;
    const CExposure* exposure = series->GetExposure(m_iIndex);
    if (exposure == nullptr) return;
    const QString name = exposure->GetFileName();
    const QFontMetrics metrics(font());
    // Leaves a margin of two average character widths inside the box width.
    setTitle(RawModuleElideMiddle(name, metrics, width() - 2 * metrics.averageCharWidth()));
    setToolTip(RawModuleToolTip(name));
}

// ---- strip -------------------------------------------------------------------------------

CRawModuleExposureSeries::CRawModuleExposureSeries(CRawModule* parent) : GUI::CScrollArea(parent, false)
{
    setFixedWidth(210);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* content = new QWidget(this);
    m_pLayout = new QVBoxLayout(content);
    // The fixed-size constraint makes the content widget take exactly the size its entries need,
    // so the scroll range follows the entry count.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries()
{
    RemoveEntries();
}

void CRawModuleExposureSeries::Rebuild()
{
    RemoveEntries();
    if (const CExposureSeries* series = CRawModule::CurrentSeries())
        for (int i = 0; i < series->GetExposureCount(); ++i)
        {
            const CExposure* exposure = series->GetExposure(i);
            // Skipped exposures make an entry's position differ from its series index.
            // EntryExposure maps a position back to the index.
            if (exposure == nullptr || exposure->m_bSynthetic || exposure->m_bDark || exposure->m_bFlat) continue;
            auto* entry = new CRawModuleExposure(widget());
            entry->m_iIndex = i;
            entry->m_bMaster = exposure->m_bMaster;
            m_pLayout->addWidget(entry);
            m_vecEntries.append(entry);
        }
    for (int p = 0; p < m_vecEntries.size(); ++p)
    {
        CRawModuleExposure* entry = m_vecEntries[p];
        // Captures the position rather than the entry. Rebuild recreates every entry, so the
        // captured positions match the new list.
        connect(entry, &CRawModuleExposure::SigClicked, this, [this, p] { OnExposureClicked(p); });
        // Selection follows the master flag. With several masters the last one stays selected, and
        // with none nothing is selected.
        if (entry->m_bMaster)
        {
            for (CRawModuleExposure* other : m_vecEntries)
                other->m_bSelected = false;
            entry->m_bSelected = true;
        }
    }
    // A strip with one or no entries is hidden, which also stops UpdateThumbnails.
    setVisible(m_vecEntries.size() > 1);
}

void CRawModuleExposureSeries::RemoveEntries()
{
    while (!m_vecEntries.isEmpty())
    {
        CRawModuleExposure* entry = m_vecEntries.front();
        // Takes the entry out of the layout before deleting it, so the layout keeps no pointer to
        // a deleted widget.
        m_pLayout->removeWidget(entry);
        m_vecEntries.remove(0);
        delete entry;
    }
}

int CRawModuleExposureSeries::GetSelectedEntry() const
{
    // Returns the first selected position, or -1 when none is selected.
    for (int p = 0; p < m_vecEntries.size(); ++p)
        if (m_vecEntries[p]->m_bSelected) return p;
    return -1;
}

int CRawModuleExposureSeries::EntryExposure(int entry) const
{
    return entry >= 0 && entry < m_vecEntries.size() ? m_vecEntries[entry]->m_iIndex : -1;
}

void CRawModuleExposureSeries::UpdateThumbnails(bool bCalculate, const SRawModuleData& data)
{
    if (!isVisible()) return;
    for (CRawModuleExposure* entry : m_vecEntries)
        entry->m_pLabel->Update(bCalculate, data);
}

void CRawModuleExposureSeries::OnExposureClicked(int position)
{
    if (position < 0 || position >= m_vecEntries.size()) return;
    for (int p = 0; p < m_vecEntries.size(); ++p)
    {
        // Clears every other flag and repaints every label, so the old frame disappears as well.
        m_vecEntries[p]->m_bSelected = p == position;
        m_vecEntries[p]->m_pLabel->update();
    }
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // Emits at most one SigUpdate(4) per scroll change, and only while some thumbnail still has a
    // calculation pending.
    for (CRawModuleExposure* entry : m_vecEntries)
        if (entry->m_pLabel->m_bCalcPending)
        {
            emit SigUpdate(4);
            return;
        }
}

void CRawModuleExposureSeries::showEvent(QShowEvent* e)
{
    const int selected = GetSelectedEntry();
    if (selected >= 0)
    {
        // Scrolling to the bottom first makes ensureWidgetVisible scroll up only as far as needed.
        // The selected entry then lands about 50 pixels below the top unless it is near the end.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_vecEntries[selected], 50, 50);
    }
    else
    {
        // With no selection the strip starts at the top.
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
    GUI::CScrollArea::showEvent(e);
}
