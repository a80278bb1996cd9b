// The presets dock's background previews and its part of a project.
#include "postprocessing/HDRPresetsDockWidget.h"

#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetFiles.h"

#include "engine/MP_Progress.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

// Returns true when no preview is on the call stack, so the caller may start engine work at once.
// On false the timer is stopped all the same, and the caller has to put its work off, as
// updatePresetPreviews does.
bool HDRPresetsDockWidget::stopPreviewTimer()
{
    m_PreviewTimer.stop();
    // A preview under way is further down this very call stack (its events brought us
    // here); waiting for it cannot succeed, and starting engine work would nest in it.
    return m_iPreviewsRunning == 0;
}

// Runs the work before returning when no preview is active, otherwise queues it behind earlier
// work. Callers therefore cannot tell whether it has happened yet, and whatever the closure
// captures must still be valid later.
void HDRPresetsDockWidget::deferUntilPreviewReturns(std::function<void()> work)
{
    if (m_iPreviewsRunning == 0)
        work();
    else
        m_vecDeferredWork.append(std::move(work));
}

void HDRPresetsDockWidget::runDeferredWork()
{
    // The counter is tested before each job because a job can let events run and so start another
    // preview. takeFirst removes the job before it is called, so a nested run of this loop cannot
    // execute it twice.
    while (m_iPreviewsRunning == 0 && !m_vecDeferredWork.isEmpty())
        m_vecDeferredWork.takeFirst()();
}

void HDRPresetsDockWidget::createOnePreview()
{
    ++m_iPreviewsRunning;
    // The body is a lambda so that each early return inside it still reaches the decrement and the
    // deferred work below.
    [this]
    {
        if (m_bPreviewsHeld)
        {
            m_PreviewTimer.stop();
            return;
        }
        if (!isVisible()) return;
        // Engine work already under way (its progress lets timers run): never nest in it.
        const CEngineOperationGuard guard;
        if (!guard.acquired()) return;
        // The key stays empty when only the "all" button is checked, and the first pass then
        // accepts tiles of any category.
        QString key;
        for (int b = 1; b < int(m_aCategoryButtons.size()); ++b)
            if (m_aCategoryButtons[b]->isChecked())
            {
                key = m_aCategoryButtons[b]->m_strKey;
                break;
            }
        // The checked category goes first, then any category. The inner break leaves only the tile
        // loop, so one tick can compute two tiles: with "raw" checked, the first unfinished raw
        // tile and then the first unfinished tile of the whole list.
        for (const QString& pass : {key, QString()})
        {
            for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
            {
                if (tile->m_bPreviewDone ||
                    (!pass.isEmpty() && tile->postProcessing()->m_strCategory != pass))
                    continue;
                tile->calculatePreview();
                tile->m_bPreviewDone = true;
                m_PreviewTimer.start(PREVIEW_INTERVAL_MS);
                break;
            }
        }
    }();
    // The guard ended with the lambda, so deferred work does not find it still held by this
    // preview. In a nested call the counter stays above zero here, and the queue waits for the
    // outermost preview.
    --m_iPreviewsRunning;
    runDeferredWork();
}

// Holding only sets the flag; the next tick of createOnePreview sees it and stops the timer.
// Releasing has to start the timer again for that reason.
void HDRPresetsDockWidget::holdPreviews(bool hold)
{
    m_bPreviewsHeld = hold;
    if (!hold) startPreviewTimer();
}

// Chooses the highlighted tile, computes its preview and the main result at once and leaves the
// other tiles to the timer. During a running preview it queues itself and changes nothing else.
void HDRPresetsDockWidget::updatePresetPreviews()
{
    if (!stopPreviewTimer())
    {
        m_vecDeferredWork.append([this] { updatePresetPreviews(); });
        return;
    }
    bool any = false;
    for (auto it = m_vecPresetBoxes.rbegin(); it != m_vecPresetBoxes.rend(); ++it)
        if ((*it)->m_bApplied)
        {
            (*it)->setHighlighted(true);
            any = true;
        }
    // With no applied tile, as after loading a project saved without a selection (index -1), the
    // first tile that passes the filters is highlighted instead.
    if (!any)
        for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
            if (tile->m_bVisible)
            {
                tile->setHighlighted(true);
                break;
            }
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        tile->m_bPreviewDone = false;
    // The last highlighted tile wins: with tiles 2 and 5 highlighted, 5 is taken. Without any
    // highlight, for instance when the filters hide everything, it stays at tile 0.
    int selected = 0;
    for (int i = 0; i < m_vecPresetBoxes.size(); ++i)
        if (m_vecPresetBoxes[i]->isHighlighted()) selected = i;
    if (!m_vecPresetBoxes.isEmpty())
    {
        HDRPresetGroupBox* tile = m_vecPresetBoxes[selected];
        emit updatePostProcessing(tile->postProcessing(), tile, true);
        // Marked between the two requests so that the timer skips this tile. The second request,
        // with false, is the form emitMainComputation uses for the main result.
        tile->m_bPreviewDone = true;
        emit updatePostProcessing(tile->postProcessing(), tile, false);
    }
    startPreviewTimer();
    // Positions read by LoadProject are applied once; -1 means that nothing is pending, so later
    // updates leave the user's scrolling alone.
    if (m_iScrollVerPos >= 0)
    {
        m_pTilesArea->verticalScrollBar()->setValue(m_iScrollVerPos);
        m_iScrollVerPos = -1;
    }
    if (m_iScrollHorPos >= 0)
    {
        m_pTilesArea->horizontalScrollBar()->setValue(m_iScrollHorPos);
        m_iScrollHorPos = -1;
    }
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        tile->clearPreview();
}

void HDRPresetsDockWidget::SaveProject(QSettings* settings, const QString& dataFolder)
{
    int selected = -1;
    for (int i = 0; i < m_vecPresetBoxes.size(); ++i)
        if (m_vecPresetBoxes[i]->isHighlighted()) selected = i;
    // The selection is stored as a position in the tile list, with -1 for none, so it depends on
    // the order of the tiles when the project is loaded.
    settings->setValue("PresetsDock/Selected", selected);
    settings->setValue("PresetsDock/ScrollVerPos", m_pTilesArea->verticalScrollBar()->value());
    settings->setValue("PresetsDock/ScrollHorPos", m_pTilesArea->horizontalScrollBar()->value());
    for (int b = 0; b < int(m_aCategoryButtons.size()); ++b)
        settings->setValue(QStringLiteral("Filter/Button%1").arg(b), m_aCategoryButtons[b]->isChecked());
    // Older copies go first, so a preset no longer changed is not restored. Add-on preset
    // names need not start with "nivorelpp_": their copies are recognised by "_va_".
    const QDir data(dataFolder);
    for (const QString& name : data.entryList({"nivorelpp_*.ini", "*_va_*.ini"}, QDir::Files))
        QFile::remove(data.filePath(name));
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
    {
        // An enabled reset marks a preset as changed. Unchanged presets get no copy, and a copy
        // that cannot be written is only reported while the rest are still saved.
        if (!tile->isResetEnabled()) continue;
        CPostProcessing* pp = tile->postProcessing();
        const QString path = dataFolder + "/" + presetFileName(pp->m_strFilePath);
        if (!pp->savePresetTo(path, false))
            std::printf(" - Preset could not be saved: %s\n", path.toLocal8Bit().constData());
    }
}

void HDRPresetsDockWidget::LoadProject(QSettings* settings, const QString& dataFolder)
{
    const int selected = settings->value("PresetsDock/Selected", 0).toInt();
    for (int i = 0; i < m_vecPresetBoxes.size(); ++i)
    {
        // Only m_bApplied is set here; updatePresetPreviews turns it into the highlight. A stored
        // -1 matches no tile.
        m_vecPresetBoxes[i]->m_bApplied = (i == selected);
        m_vecPresetBoxes[i]->setHighlighted(false);
    }
    m_iScrollVerPos = settings->value("PresetsDock/ScrollVerPos", 0).toInt();
    m_iScrollHorPos = settings->value("PresetsDock/ScrollHorPos", 0).toInt();

    // A changed preset is stored under its own file's name, which no two presets share
    // (time stamps may repeat: copies made within one second, imports of one file).
    const QDir data(dataFolder);
    const QStringList files = data.entryList(
        {systemPresetFilter(), QLatin1String(USER_PRESET_FILTER), "*_va_*.ini"}, QDir::Files, QDir::Name);
    for (const QString& name : files)
    {
        for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        {
            CPostProcessing* pp = tile->postProcessing();
            if (presetFileName(pp->m_strFilePath) != name) continue;
            const QString own = pp->m_strFilePath;
            // The path points at the project's copy just for the load and is then put back, so
            // that later saves and name comparisons use the preset's own file.
            pp->setFilePath(data.filePath(name));
            tile->m_bLoadFailed = !pp->loadPreset();
            pp->setFilePath(own);
            tile->setResetEnabled(true);
            break;
        }
    }

    for (int b = 0; b < int(m_aCategoryButtons.size()); ++b)
        m_aCategoryButtons[b]->setChecked(
            settings->value(QStringLiteral("Filter/Button%1").arg(b), false).toBool());
    // Has to follow the loading, since a tile whose load failed belongs to no category, and
    // precede the isEnabled tests below, which rely on the fresh states.
    EnableFilterButtons();

    _QPushButton* all = m_aCategoryButtons[0];
    _QPushButton* user = m_aCategoryButtons[1];
    _QPushButton* favourites = m_aCategoryButtons[m_iFavouritesButton];
    bool fallBack = !favourites->isEnabled() && favourites->isChecked();
    // An applied preset that is not a favourite would be hidden by the favourites filter, so the
    // view falls back to all presets.
    if (favourites->isEnabled() && favourites->isChecked())
        for (const HDRPresetGroupBox* tile : m_vecPresetBoxes)
            if (tile->m_bApplied && !tile->favouriteButton()->isChecked()) fallBack = true;
    if (fallBack)
    {
        favourites->setChecked(false);
        all->setChecked(true);
        user->setChecked(false);
    }
    if (!user->isEnabled() && user->isChecked())
    {
        all->setChecked(true);
        user->setChecked(false);
    }
    filterButtonClicked();
}
