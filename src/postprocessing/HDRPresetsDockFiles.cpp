// The presets dock's file operations: new, copy, import, export, delete, reorder and
// favourites.
#include "postprocessing/HDRPresetsDockWidget.h"

#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetFiles.h"

#include "gui/GUI_Dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace
{
// A new preset's time stamp: now, or later than every stamp the dock holds, so that no
// two presets share one (stamps are shown and compared, never used as file names).
std::uint32_t uniqueTimeStamp(const QVector<HDRPresetGroupBox*>& tiles)
{
    // Makes a single pass and raises the stamp past every stamp that reaches it, so the result is
    // the larger of now and the highest stamp + 1. With now = 100 and stamps 100 and 105, the
    // result is 106.
    std::uint32_t stamp = CPostProcessing::currentTimeStampUtc();
    for (const HDRPresetGroupBox* tile : tiles)
        if (tile->postProcessing()->m_uiTimeStamp >= stamp) stamp = tile->postProcessing()->m_uiTimeStamp + 1;
    return stamp;
}

// System, add-on or user preset: reordering stays within one of them.
int presetKind(const HDRPresetGroupBox* tile)
{
    // 0 means the preset is not editable, 2 an editable user file, and 1 any other editable
    // preset.
    return !tile->m_bEditable ? 0 : (tile->m_bUserFile ? 2 : 1);
}
} // namespace

int HDRPresetsDockWidget::checkPresetFile(const QString& path) const
{
    // Passes the system settings folder and the user folder to the free function. Its ePRESET_
    // result codes drive importPresetFiles.
    return ::checkPresetFile(path, PresetsHost().systemSettingsFolder(), PresetsHost().userFolder());
}

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    // Only computes the next free user preset path; no file is created here.
    return nextUserPresetPath(PresetsHost().userFolder());
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath)
{
    HDRPresetGroupBox* tile = createPresetGroupBox(FilePath, true);
    EnableFilterButtons();
    // If category button 0 or 1 is already checked, relaying out is enough. Otherwise button 1 is
    // clicked with m_bAutoSelect off for the duration of the click.
    if (m_aCategoryButtons[0]->isChecked() || m_aCategoryButtons[1]->isChecked())
        layoutPresetGroupBoxes();
    else
    {
        m_bAutoSelect = false;
        m_aCategoryButtons[1]->click();
        m_bAutoSelect = true;
    }
    tile->reloadClicked(true, false);
    // Scrolls to the end of the list, where the new tile is shown.
    scrollToEnd();
}

// The copy is written straight to its new file with its own name, category and time
// stamp, then read back; the source preset keeps everything it had.
void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    // The source's name, category and stamp are swapped in only for the write and restored
    // afterwards, whether or not the write succeeded.
    const QString path = createNewPresetFilePath();
    CPostProcessing* source = pPresetGroupBox->postProcessing();
    const QString name = source->m_strDisplayName;
    const QString category = source->m_strCategory;
    const std::uint32_t stamp = source->m_uiTimeStamp;
    source->m_strDisplayName = DisplayName;
    source->m_strCategory = QStringLiteral("user");
    source->m_uiTimeStamp = uniqueTimeStamp(m_vecPresetBoxes);
    const bool written = source->savePresetTo(path, false);
    source->m_strDisplayName = name;
    source->m_strCategory = category;
    source->m_uiTimeStamp = stamp;

    // The copy is accepted only if it was written, passes presetFileDamage and reads back the new
    // name and the "user" category. Otherwise the file is deleted and no tile is made.
    bool sound = written && presetFileDamage(path).isEmpty();
    if (sound)
    {
        const QSettings copy(path, QSettings::IniFormat);
        sound = copy.value("DisplayName").toString() == DisplayName &&
                copy.value("Category").toString() == QLatin1String("user");
    }
    if (!sound)
    {
        QFile::remove(path);
        std::printf(" - Preset copy failed: %s\n", path.toLocal8Bit().constData());
        return;
    }
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int index = indexOfPreset(pPresetGroupBox);
    // A tile the dock does not hold is ignored.
    if (index < 0) return;
    // Read before removal, so the selection can move to the first visible preset afterwards.
    const bool highlighted = pPresetGroupBox->isHighlighted();
    QFile::remove(pPresetGroupBox->postProcessing()->m_strFilePath);
    m_vecPresetBoxes.removeAt(index);
    m_pTilesLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    // The request may come from one of the tile's own buttons: it goes once that returns.
    pPresetGroupBox->deleteLater();
    EnableFilterButtons();
    _QPushButton* favourites = m_aCategoryButtons[m_iFavouritesButton];
    _QPushButton* user = m_aCategoryButtons[1];
    // If the checked favourites or user category has just become empty, which disables its button,
    // the view switches to category 0.
    if ((!favourites->isEnabled() && favourites->isChecked()) || (!user->isEnabled() && user->isChecked()))
        m_aCategoryButtons[0]->click();
    else
    {
        layoutPresetGroupBoxes();
        if (highlighted) selectFirstVisible();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*)
{
    EnableFilterButtons();
    _QPushButton* favourites = m_aCategoryButtons[m_iFavouritesButton];
    // When the favourites view has just become empty, it switches to category 0. When it is still
    // shown, unchecking it and calling click() toggles it back on and emits clicked, so the view
    // filters again.
    if (!favourites->isEnabled() && favourites->isChecked())
        m_aCategoryButtons[0]->click();
    else if (favourites->isChecked())
    {
        favourites->setChecked(false);
        favourites->click();
    }
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    movePreset(pPresetGroupBox, -1);
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    movePreset(pPresetGroupBox, 1);
}

// A preset's place is its file name, so two presets change places by changing files. Only
// presets of one kind and category change places: a user preset never lands in the
// installation folder, nor a system preset in the user folder.
void HDRPresetsDockWidget::movePreset(HDRPresetGroupBox* tile, int direction)
{
    const int i = indexOfPreset(tile);
    if (i < 0) return;
    const QString category = tile->postProcessing()->m_strCategory;
    // Skips neighbours of another kind or category. In the list [user x, add-on, user x], moving
    // the last preset up skips the add-on and swaps it with the first.
    int j = i + direction;
    while (j >= 0 && j < m_vecPresetBoxes.size() &&
           (presetKind(m_vecPresetBoxes[j]) != presetKind(tile) ||
            m_vecPresetBoxes[j]->postProcessing()->m_strCategory != category))
        j += direction;
    // With no matching neighbour in that direction, nothing changes.
    if (j < 0 || j >= m_vecPresetBoxes.size()) return;
    HDRPresetGroupBox* other = m_vecPresetBoxes[j];
    CPostProcessing* a = tile->postProcessing();
    CPostProcessing* b = other->postProcessing();
    const QString pathA = a->m_strFilePath;
    const QString pathB = b->m_strFilePath;
    // Each preset takes the other's file path. Saving then writes each preset into the other's
    // file.
    a->setFilePath(pathB);
    b->setFilePath(pathA);
    // Each file is replaced whole; when the second cannot be written the first is put back.
    if (!a->savePreset(false))
    {
        a->setFilePath(pathA);
        b->setFilePath(pathB);
        std::printf(" - Preset could not be moved: %s\n", pathA.toLocal8Bit().constData());
        return;
    }
    if (!b->savePreset(false))
    {
        a->setFilePath(pathA);
        b->setFilePath(pathB);
        // b could not take pathA, which still holds a's old contents. Re-saving b to pathB
        // restores the file that a overwrote.
        b->savePreset(false);
        std::printf(" - Preset could not be moved: %s\n", pathB.toLocal8Bit().constData());
        return;
    }
    // The list order is swapped only after both files hold their new contents.
    m_vecPresetBoxes.swapItemsAt(i, j);
    layoutPresetGroupBoxes();
}

QString HDRPresetsDockWidget::importPresetFiles(const QStringList& paths)
{
    const QString good = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString bad = QStringLiteral("<font color=\"#bf5f5f\">");
    const QString headings[] = {good + tr("Importierte Presets:"), bad + tr("Bereits vorhandene Presets:"),
                                bad + tr("Inkompatible Presets:"), bad + tr("Fehlerhafte Presets:"),
                                bad + tr("Zu Addons gehörende Presets:")};
    // Each group starts with its heading. Index 0 collects imported files, 1 existing ones, 2
    // incompatible ones, 3 faulty ones and 4 add-on presets.
    QString lists[5];
    for (int k = 0; k < 5; ++k)
        lists[k] = headings[k];
    for (QString path : paths)
    {
        // Backslashes become forward slashes before the name is taken and the file is checked.
        path.replace('\\', '/');
        const QString name = presetFileName(path);
        const int code = checkPresetFile(path);
        switch (code)
        {
        case ePRESET_OK:
        {
            PresetsHost().countUsage("m_iPresetsImported");
            // Each accepted file gets its own new user path and is copied byte for byte.
            const QString target = createNewPresetFilePath();
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly) || !writeFileAtomically(target, source.readAll()))
            {
                // No tile for a file that is not there.
                lists[3] += "<br/> - " + name;
                break;
            }
            createNewPresetFromFilePath(target);
            lists[0] += "<br/> - " + name;
            break;
        }
        case ePRESET_EXISTS:
            lists[1] += "<br/> - " + name;
            break;
        case ePRESET_INCOMPATIBLE:
            lists[2] += "<br/> -  " + name;
            break;
        case ePRESET_ADDON:
            lists[4] += "<br/> - " + name;
            break;
        // Any other code is listed as faulty.
        default:
            lists[3] += "<br/> - " + name;
            break;
        }
    }
    QString text;
    for (int k = 0; k < 5; ++k)
    {
        // A group that still equals its heading received no files and is left out. An empty path
        // list gives an empty text.
        if (lists[k] == headings[k]) continue;
        if (!text.isEmpty()) text += "<br/><br/>";
        // Each listed group closes the font tag its heading opened.
        text += lists[k] + "</font>";
    }
    FillFilterTagComboBoxFromPresets();
    return text;
}

void HDRPresetsDockWidget::importButtonClicked()
{
    // Cancelling the dialog returns an empty list, which ends the import.
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Presets importieren"),
                                                            PresetsHost().dialogStartFolder(), "ini (*.ini)");
    if (paths.isEmpty()) return;
    const QString text = importPresetFiles(paths);
    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), text, QString(),
                      tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

bool HDRPresetsDockWidget::exportPreset(HDRPresetGroupBox* tile, const QString& path)
{
    // Usage is counted before the save, so a failed export is counted too.
    PresetsHost().countUsage("m_iPresetsExported");
    return tile->postProcessing()->savePresetTo(path, true);
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* selected = nullptr;
    // If several tiles are highlighted, the last one in list order is exported.
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        if (tile->isHighlighted()) selected = tile;
    if (selected == nullptr) return;
    QString proposed = selected->postProcessing()->fullDisplayName();
    // An empty display name falls back to a default proposal.
    if (proposed.isEmpty()) proposed = tr("MyPreset");
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Preset exportieren"), PresetsHost().dialogStartFolder() + "/" + proposed, "ini (*.ini)");
    if (path.isEmpty()) return;
    if (!exportPreset(selected, path))
        std::printf(" - Preset could not be exported: %s\n", path.toLocal8Bit().constData());
}
