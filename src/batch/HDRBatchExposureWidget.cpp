/*
 * Shows one bracketed series of the batch list as a checkable group of thumbnails with a larger
 * preview, and keeps both in step with the series it owns. Images enter through addExposure, which
 * refreshes the thumbnails at intervals and derives the title; CalculatePreview later replaces the
 * large picture with the processed result. The hover slots of all these widgets share one popup,
 * one source pointer and one menu flag, so a widget has to clear the pointer before its labels go
 * away. The code here only reads m_bReady: until the owner sets it, hovering, opening and removing
 * do nothing. updateFileList has to run before releaseSeries, because it reads the paths from the
 * live series.
 */
#include "batch/HDRBatchExposureWidget.h"

#include "batch/BatchFiles.h"
#include "gui/GUI_Hooks.h"
#include "gui/ThemeIcons.h"
#include "model/ExposureSeries.h"
#include "postprocessing/PostProcessing.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

// Null means there is no magnifier; labelEntered then returns early and hideHoverPopup only resets
// the source.
QLabel* g_pBatchHoverPopup = nullptr;
// Borrowed pointer to a label that belongs to one of the series widgets, null while nothing is
// magnified.
QLabel* g_pBatchHoverSource = nullptr;
bool g_bBatchContextMenuOpen = false;

namespace
{
// Resets the source even without a popup, so that the next labelEntered on the same label is not
// taken for a repeat.
void hideHoverPopup()
{
    if (g_pBatchHoverPopup != nullptr)
    {
        g_pBatchHoverPopup->clear();
        g_pBatchHoverPopup->hide();
    }
    g_pBatchHoverSource = nullptr;
}
} // namespace

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    HDRExposureLabel::mouseDoubleClickEvent(event);
}

HDRBatchExposureWidget::HDRBatchExposureWidget(bool browserMode)
    : m_pSeries(std::make_unique<CExposureSeries>(CExposureSeries::SDetached{})), m_bBrowserMode(browserMode)
{
    // Set before the first image is added, so that whatever the series computes later already runs
    // with the batch's options.
    m_pSeries->m_KernelRun = BatchKernelRun();
    setCheckable(!browserMode);
    setChecked(true);
    setToolTip(QStringLiteral("<H4><p>") +
               (browserMode ? tr("gefundene Belichtungsreihe nivorel Browser")
                            : tr("gefundene Belichtungsreihe nivorel")) +
               QStringLiteral("</p></H4><p></p>"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    outer->addLayout(column);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(row);
    for (int i = 0; i < LABEL_COUNT; ++i)
    {
        auto* label = new _HDRExposureLabel(this);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        label->m_bHighlightEnabled = false;
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered,
                Qt::DirectConnection);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft,
                Qt::DirectConnection);
        row->addWidget(label);
        m_vecExposureLabels.append(label);
    }
    outer->addSpacing(57);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->m_bHighlightEnabled = false;
    m_pPreviewLabel->setStyleSheet(GUI::ApplyStyleCodes(
        QStringLiteral(
            "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
            "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: "
            "#STYLE_MAINCOLOR-2; }"),
        0));
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this,
            &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    outer->addWidget(m_pPreviewLabel);

    m_pActionOpenProject = new QAction(GUI::ThemeIcon("BatchSeriesLoad"), tr("Als Projekt öffnen"), this);
    m_pActionDeactivate = new QAction(GUI::ThemeIcon("BatchSeriesDeactivate"), tr("Bild deaktivieren"), this);
    m_pActionRemoveSeries = new QAction(GUI::ThemeIcon("BatchSeriesDelete"), tr("Bild entfernen"), this);
    for (QAction* action : {m_pActionOpenProject, m_pActionDeactivate, m_pActionRemoveSeries})
        connect(action, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    // The child labels still exist here and are deleted by the base class destructor afterwards,
    // so this is the last moment to drop a shared pointer to one of them.
    if (g_pBatchHoverSource != nullptr && isAncestorOf(g_pBatchHoverSource)) hideHoverPopup();
}

bool HDRBatchExposureWidget::addExposure(IExposure* image)
{
    auto* exposure = dynamic_cast<CExposure*>(image);
    if (m_pSeries == nullptr || exposure == nullptr) return false;
    // A refusal is recognised by the count: if it has not grown after the append, the image was
    // not taken, and neither master nor thumbnails are touched.
    const int before = m_pSeries->GetExposureCount();
    m_pSeries->AppendExposure(exposure);
    if (m_pSeries->GetExposureCount() <= before) return false;
    m_pSeries->UpdateMaster();
    updatePreviews(false);
    return true;
}

void HDRBatchExposureWidget::updatePreviews(bool force)
{
    const int n = m_pSeries != nullptr ? m_pSeries->GetExposureCount() : 0;
    // Redrawing gets rarer as the series grows: with 12 images the step is 3 and 12 % 3 is 0, so
    // it redraws; with 13 it does not. A caller that has added its last image needs force to be
    // sure that the thumbnails and title are current.
    const int step = n < 10    ? 1
                     : n < 16  ? 3
                     : n < 25  ? 4
                     : n < 36  ? 5
                     : n < 50  ? 6
                     : n < 75  ? 10
                     : n < 100 ? 15
                     : n < 150 ? 25
                               : 50;
    if (!force && n % step != 0) return;
    // Puts the second and third labels back to blank first, since a series of one or two images
    // does not reach them in the loop below.
    for (int k : {1, 2})
    {
        m_vecExposureLabels[k]->setStyleSheet(QString());
        m_vecExposureLabels[k]->clear();
        m_vecExposureLabels[k]->setLineWidth(0);
    }
    m_vecExposureLabels[1]->show();
    m_vecExposureLabels[2]->hide();
    QPixmap last;
    for (int k = 0; k < n && k < LABEL_COUNT; ++k)
    {
        CExposure* exposure = m_pSeries->GetExposure(k);
        // Asked for in the exposure's own preview size rather than that of the small label.
        last = exposure->GetPreviewPixmap(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight);
        _HDRExposureLabel* label = m_vecExposureLabels[k];
        label->setStyleSheet(GUI::ApplyStyleCodes(
            QStringLiteral(
                "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
                "background: rgb(%1, %2, %3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  "
                "background: #STYLE_MAINCOLOR-2; } QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }")
                .arg(46)
                .arg(46)
                .arg(46),
            0));
        label->setPixmap(last);
        label->setLineWidth(2);
        label->show();
    }
    // Stands in until CalculatePreview delivers the processed picture, and overwrites that picture
    // if called later. It is the last thumbnail shown, so for a series of 40 images it is the
    // 15th.
    if (n > 0 && !last.isNull()) m_pPreviewLabel->setPixmap(last);
    if (n > 0) updateTitle();
}

void HDRBatchExposureWidget::updateTitle()
{
    if (m_pSeries == nullptr || m_pSeries->GetExposureCount() == 0) return;
    // Kept as text of any script: the title is also the name of the result file.
    m_strTitle = BatchSeriesTitle(m_pSeries->GetExposure(0)->GetFileName());
    setTitle(m_strTitle);
}

void HDRBatchExposureWidget::releaseSeries()
{
    // The popup may be showing a picture of this series, so it is closed before the series goes.
    if (g_pBatchHoverSource != nullptr && isAncestorOf(g_pBatchHoverSource)) hideHoverPopup();
    m_pSeries.reset();
}

void HDRBatchExposureWidget::updateFileList()
{
    // Emptied before the null check: calling this after releaseSeries loses the list the full-size
    // run loads from.
    m_vecFiles.clear();
    if (m_pSeries == nullptr) return;
    for (int i = 0; i < m_pSeries->GetExposureCount(); ++i)
        m_vecFiles.append(m_pSeries->GetExposure(i)->GetFilePath());
}

void HDRBatchExposureWidget::CalculatePreview(bool recompute, const SBatchRunSettings& settings,
                                              IBatchPresets& presets)
{
    // A widget that is not visible is skipped, so its preview stays as it was.
    if (m_pSeries == nullptr || m_pSeries->GetExposureCount() == 0 || !isVisible()) return;
    if (recompute) m_pSeries->CalculateHDR(true);
    BatchCalculatePP(*m_pSeries, settings, presets, true);
    // Takes no series: it reads the preview working image that BatchCalculatePP has just filled,
    // so no other calculation may come between the two calls.
    const QPixmap pixmap = postProcessingImageToPixmap(false, true);
    if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
}

QLabel* HDRBatchExposureWidget::findLabel(QObject* sender) const
{
    if (sender == m_pPreviewLabel) return m_pPreviewLabel;
    // Thumbnails beyond the number of images give null, which keeps blank labels from opening the
    // magnifier.
    const int n = m_pSeries != nullptr ? m_pSeries->GetExposureCount() : 0;
    for (int k = 0; k < n && k < LABEL_COUNT; ++k)
        if (sender == m_vecExposureLabels[k]) return m_vecExposureLabels[k];
    return nullptr;
}

void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bReady || g_bBatchContextMenuOpen || g_pBatchHoverPopup == nullptr) return;
    QLabel* label = findLabel(sender());
    if (label == nullptr || label == g_pBatchHoverSource) return;
    const QPixmap picture = label->pixmap();
    g_pBatchHoverPopup->setPixmap(picture);
    // Sized before the move below, whose position depends on the popup's width and height.
    if (!picture.isNull()) g_pBatchHoverPopup->setFixedSize(picture.size());
    g_pBatchHoverPopup->show();
    const QPoint g = label->mapToGlobal(QPoint(0, 0));
    // Centred above the label with a gap of 10 pixels: a label 44 wide at x = 500 and a popup 200
    // wide give 500 + 22 - 100 = 422.
    g_pBatchHoverPopup->move(g.x() + label->width() / 2 - g_pBatchHoverPopup->width() / 2,
                             g.y() - g_pBatchHoverPopup->height() - 10);
    g_pBatchHoverSource = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bReady || g_bBatchContextMenuOpen) return;
    // Only the label being magnified may close the popup; a leave signal from another one is
    // ignored.
    if (findLabel(sender()) == g_pBatchHoverSource && g_pBatchHoverSource != nullptr) hideHoverPopup();
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bReady) emit openSeriesAsProject();
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    hideHoverPopup();
    // exec below blocks in its own event loop, where enter and leave signals still arrive; the
    // flag makes both hover slots ignore them until the menu closes.
    g_bBatchContextMenuOpen = true;
    // Opening the menu activates a deactivated series, so closing it without a choice leaves the
    // series checked.
    setChecked(true);
    QMenu menu(this);
    if (m_bReady)
    {
        menu.addAction(m_pActionOpenProject);
        menu.addSeparator();
        if (!m_bBrowserMode)
        {
            menu.addAction(m_pActionDeactivate);
            menu.addAction(m_pActionRemoveSeries);
        }
    }
    else if (!m_bBrowserMode)
        menu.addAction(m_pActionDeactivate);
    menu.exec(event->globalPos());
    g_bBatchContextMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject* action = sender();
    if (action == m_pActionOpenProject)
    {
        // Checked again because the actions are also handed out by accessors and can be triggered
        // without the menu.
        if (m_bReady) emit openSeriesAsProject();
    }
    else if (action == m_pActionDeactivate)
        setChecked(false);
    else if (action == m_pActionRemoveSeries)
    {
        if (m_bReady) emit removeSeries();
    }
}
