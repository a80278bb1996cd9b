// The presets dock's two views of every shown preset at once: the variants browser,
// which applies the preset picked there, and the HTML gallery, which writes the source
// image and each preset's result as JPEG files with a page that shows them.
#include "postprocessing/HDRPresetsDockWidget.h"

#include "postprocessing/AddonPackages.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetFiles.h"
#include "postprocessing/PresetGallery.h"
#include "postprocessing/VariantBrowserLoop.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/DesktopServices.h"
#include "gui/HDRAlgorithmBrowser.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QSaveFile>
#include <QTime>
#include <QUrl>

#include <cstdio>

namespace
{
// Joins two translated program texts with a space. The result becomes the gallery page's program
// line.
QString programText()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME NIVOREL"),
                                       QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL"));
}
} // namespace

// Returns the dock indices of the first `limit` visible presets, in dock order. A limit of 0 or
// less gives an empty list.
QVector<int> HDRPresetsDockWidget::shownPresets(int limit) const
{
    QVector<int> shown;
    for (int i = 0; i < m_vecPresetBoxes.size() && shown.size() < limit; ++i)
        if (m_vecPresetBoxes[i]->m_bVisible) shown.append(i);
    return shown;
}

// Highlights are cleared before the new one is set, so only this tile ends up highlighted. The
// emitted signal makes the image follow the preset.
void HDRPresetsDockWidget::applyPreset(HDRPresetGroupBox* tile)
{
    resetLabelHighlights();
    emit updatePostProcessing(tile->postProcessing(), tile);
    tile->setHighlighted(true);
    ensureSelectedVisible();
}

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    IVariantBrowserHost& host = VariantBrowserHost();
    if (host.browser() == nullptr) return;
    // The browser never receives more rows than HDRAlgorithmBrowser::kMaxVariants.
    const QVector<int> shown = shownPresets(HDRAlgorithmBrowser::kMaxVariants);
    if (shown.isEmpty())
    {
        host.information(this, tr("Leere Auswahl"), tr("Aktuell sind keine Voreinstellungen ausgewählt"));
        return;
    }
    // Asks only when safety questions are on and more than 100 presets are shown. A "no" abandons
    // the browser before anything is computed.
    if (PresetsHost().safetyQuestions() && shown.size() > 100 &&
        !host.askYesNo(this, tr("Viele Bilder zur Berechnung"),
                       tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                          "wirklich berechnen lassen?")))
        return;

    // The session forces preview mode here. The restore calls below undo the mode and view
    // changes.
    CVariantBrowserSession session(host);
    session.forcePreviewMode();
    const int highlighted = indexOfPreset(activePresetBox());
    SVariantRows rows;
    rows.count = int(shown.size());
    // The starting row is the highlighted preset's position among the shown ones, or -1 when it is
    // not shown or nothing is highlighted.
    rows.current = int(shown.indexOf(highlighted));
    // Rows map through shown to dock indices. With shown = {2, 5, 9}, row 1 means tile 5.
    rows.text = [this, &shown](int row) { return m_vecPresetBoxes[shown[row]]->postProcessing()->fullDisplayName(); };
    // Rendering a row applies that preset for real, including its highlight, so the final choice
    // below reapplies it explicitly.
    rows.render = [this, &shown](int row) { applyPreset(m_vecPresetBoxes[shown[row]]); };
    const int row = session.run(rows);
    if (row == kBrowserCancelled) return;
    // Closed without a choice: the preset highlighted before, shown or not.
    const int target = row >= 0 ? shown[row] : highlighted;
    // A highlighted value of -1, meaning no preset was highlighted, fails this check, so nothing
    // is applied.
    if (target >= 0 && target < m_vecPresetBoxes.size()) applyPreset(m_vecPresetBoxes[target]);
    session.restoreMode();
    session.restoreView();
    // Previews are refreshed only while the dock is visible.
    if (isVisible()) updatePresetPreviews();
}

void HDRPresetsDockWidget::galleryButtonClicked()
{
    IVariantBrowserHost& host = VariantBrowserHost();
    int width = 0, height = 0;
    // An original image is required. width and height are output values filled by each image call.
    if (host.originalImage(width, height) == nullptr) return;
    PresetsHost().countUsage("m_iPresetGalleryCreated");
    CVariantBrowserSession session(host);
    // Asks only when safety questions are on and the host is not already in preview mode. The mode
    // is checked again after the question before toggling it.
    if (PresetsHost().safetyQuestions() && !host.isPreviewMode() &&
        host.askYesNo(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
        !host.isPreviewMode())
        host.togglePreviewMode();
    const QString folder = host.chooseFolder(tr("Speicherpfad auswählen"), host.lastDialogFolder());
    // Cancelling the folder choice undoes a preview toggle made just above.
    if (folder.isEmpty())
    {
        session.restoreMode();
        return;
    }

    const QDate today = QDate::currentDate();
    // Qt::TextDate gives a time such as 14:30:05; with the colons removed it becomes 143005, which
    // fits the yyyymmdd_hhmmss part of the gallery name.
    const QString time = QTime::currentTime().toString(Qt::TextDate).remove(QLatin1Char(':'));
    const QString G = QCoreApplication::translate("Program", "VERSION_NAME NIVOREL") + " Gallery " +
                      QString::asprintf("%04d%02d%02d", today.year(), today.month(), today.day()) + "_" + time;
    stopPreviewTimer();
    // Sets the preview-creation mode used during the loop and clears any earlier Escape press, so
    // the first check in the loop only sees new ones.
    MP_UI_SetPreviewCreationMode(2);
    MP_UI_SetEscapePressed(0);

    // Remembered because applyPreset moves the highlight to every preset in turn. It is reapplied
    // after the loop.
    HDRPresetGroupBox* highlighted = activePresetBox();
    // Unlike the browser, the gallery takes every visible preset with no cap.
    const QVector<int> shown = shownPresets(int(m_vecPresetBoxes.size()));
    const int N = int(shown.size());
    const QString category = galleryCategoryName(checkedCategoryTitle());
    const QString galleryFolder = folder + "/" + galleryFileName(G);
    const QString imageFolder = galleryFolder + "/" + galleryImageFolder(category);
    QDir().mkpath(imageFolder);

    QStringList files;
    // The "000_" prefix makes the original sort first; the presets follow from "001_". The name is
    // listed even if the JPEG below is not written.
    const QString original = "000_" + galleryFileName(tr("Originalbild")) + ".jpg";
    files.append(original);
    if (const std::uint16_t* source = host.originalImage(width, height))
        host.writeJpeg(imageFolder + original, source, width, height);

    MP_UI_SetPreviewCreationTotal(0.0f);
    const double start = MP_TimerStart();
    double paused = 0.0;
    int k = 0;
    for (const int index : shown)
    {
        // Progress is k/N before the increment. With N = 4 the steps are 0, 0.25, 0.5 and 0.75,
        // and max(1, N) keeps the divisor positive.
        MP_UI_SetPreviewCreationProgress(float(k) / float(std::max(1, N)));
        ++k;
        HDRPresetGroupBox* tile = m_vecPresetBoxes[index];
        applyPreset(tile);
        // k has already been incremented, so the first preset is named "001_".
        const QString name =
            QString::asprintf("%03d_", k) + galleryFileName(tile->postProcessing()->fullDisplayName()) + ".jpg";
        files.append(name);
        if (const std::uint16_t* result = host.displayImage(width, height))
            host.writeJpeg(imageFolder + name, result, width, height);
        // Processing events lets the view repaint and lets an Escape press register before the
        // check below.
        QApplication::processEvents();
        MP_UI_SetPreviewCreationTotal(float(MP_TimerElapsedMs(start) - paused));
        if (MP_UI_GetEscapePressed() != 0)
        {
            // The time spent in the question is measured and later subtracted, so the displayed
            // total covers only computation.
            const double asked = MP_TimerStart();
            MP_UI_SetPreviewCreationMode(0);
            // A "yes" stops the loop. The page is still written, listing only the images made so
            // far.
            if (host.askYesNo(this, tr("Berechnung abbrechen?"),
                              tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            MP_UI_SetEscapePressed(0);
            MP_UI_SetPreviewCreationMode(2);
            paused += MP_TimerElapsedMs(asked);
        }
    }
    MP_UI_SetPreviewCreationMode(0);
    // Puts back the preset that was highlighted before the gallery started.
    if (highlighted != nullptr) applyPreset(highlighted);
    session.restoreMode();
    session.restoreView();
    updatePresetPreviews();

    SGalleryPage page;
    page.program = programText();
    page.gallery = tr("Gallery");
    page.category = category;
    const QString model = host.cameraModel();
    const int iso = host.cameraIso();
    // A camera line appears only when the model has more than one character or the ISO is
    // positive. For example, model "X" with ISO 200 gives "Kamera: ISO 200".
    if (model.size() > 1 || iso > 0)
    {
        page.camera = tr("Kamera") + ": ";
        if (model.size() > 1) page.camera += model;
        if (model.size() > 1 && iso >= 1) page.camera += " - ";
        if (iso > 0) page.camera += tr("ISO") + " " + QString::number(iso);
    }
    page.createdWith = tr("created with");
    page.homepage = host.homepage();
    page.version = QString::fromLatin1(PROGRAM_VERSION_TEXT);
    page.date = today.toString(Qt::TextDate);
    page.files = files;
    const QString pagePath = galleryFolder + "/" + category + ".html";
    // QSaveFile replaces the page only on commit, so a failed write leaves no partial page behind.
    QSaveFile out(pagePath);
    const bool pageWritten = out.open(QIODevice::WriteOnly | QIODevice::Text) &&
                             out.write(presetGalleryPage(page).toUtf8()) >= 0 && out.commit();
    // The gallery runs for a while: its end is told, with where it lies, also when the
    // desktop's browser takes the page.
    const QString where = QDir::toNativeSeparators(galleryFolder);
    // On failure the path is reported on stdout and in a dialog, and no browser is opened.
    if (!pageWritten)
    {
        std::printf("Gallery page not written: %s\n", pagePath.toLocal8Bit().constData());
        std::fflush(stdout);
        host.information(this, tr("Galerie"),
                         tr("Die Seite der Galerie konnte nicht geschrieben werden: %1")
                             .arg(QDir::toNativeSeparators(pagePath)));
        return;
    }
    GUI::AllowLocalFile(pagePath);
    const bool opened = host.openPage(QUrl::fromLocalFile(pagePath));
    // The count includes the original image, so three presets give four images.
    QString done = tr("Die Galerie ist fertig: %1 Bilder in %2").arg(files.size()).arg(where);
    if (!opened) done += QStringLiteral(" ") + tr("Die Seite konnte nicht im Browser geöffnet werden.");
    host.information(this, tr("Galerie"), done);
}
