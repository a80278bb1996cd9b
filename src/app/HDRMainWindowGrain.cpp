// The default mode of the natural film-grain engine: asked once after the first start,
// stored in "graindefaultmode.ini", asked again from the reset menu.
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "display/HDRImagePreview.h"
#include "engine/MP_Settings.h"
#include "engine/SafeFile.h"
#include "gui/HDRPresetChoosers.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include <QAction>
#include <QFile>
#include <QSettings>

namespace
{
// Hook that replaces the chooser dialog when set; chooseGrainEngineMode calls it and takes its
// return value as the chosen mode, and a negative value counts as no choice.
HDRMainWindow::GrainEngineQuestion s_grainQuestion = nullptr;
} // namespace

// The chooser is parented to the main window, so Qt deletes it with the window. The pointer stored
// here is what chooseGrainEngineMode opens when no question hook is set.
QObject* CToolWindows::createGrainDefaultWindow(HDRMainWindow& window)
{
    auto* chooser = new HDRGrainDefaultWindow(&window);
    window.m_pGrainDefaultWindow = chooser;
    return chooser;
}

void HDRMainWindow::setGrainEngineQuestion(GrainEngineQuestion question)
{
    // Passing nullptr brings the chooser dialog back into use.
    s_grainQuestion = question;
}

QString HDRMainWindow::grainEngineModeFile() const
{
    // The user folder is joined without a separator, so it has to end with one for the file to
    // land inside it.
    return m_strUserFolder + "graindefaultmode.ini";
}

void HDRMainWindow::loadGrainEngineMode()
{
    // A missing file, a missing key or a value that is not a number makes toInt report invalid, so
    // the mode falls back to 1. For example, "graindefault=abc" gives mode 1.
    const QSettings settings(grainEngineModeFile(), QSettings::IniFormat);
    bool valid = false;
    const int mode = settings.value("graindefault").toInt(&valid);
    MP_UI_SetGrainEngineActiveMode(valid ? mode : 1);
}

void HDRMainWindow::saveGrainEngineMode()
{
    const int mode = MP_UI_GetGrainEngineActiveMode();
    // The mode is read back from the engine rather than taken from the caller, so the file holds
    // what the engine actually has.
    SafeFile::updateIni(grainEngineModeFile(), [mode](QSettings& settings) { settings.setValue("graindefault", mode); });
}

void HDRMainWindow::removeGrainEngineModeFile()
{
    // The result is not checked. Once the file is gone, chooseGrainEngineMode asks again.
    QFile::remove(grainEngineModeFile());
}

void HDRMainWindow::setDefaultGrainEngineMode()
{
    // Called after every question. When no answer was given, this writes mode 1 to the file, so
    // the first-start question is not repeated.
    if (QFile::exists(grainEngineModeFile())) return;
    MP_UI_SetGrainEngineActiveMode(1);
    saveGrainEngineMode();
    loadGrainEngineMode();
}

void HDRMainWindow::chooseGrainEngineMode(bool initial)
{
    // The first-start call does nothing in filter mode or under these three hosts, and its early
    // return also skips the dock refresh. Calls from the menu always go on.
    if (initial)
    {
        const QString host = m_strImportApplication;
        if (isFilterMode() || host == QLatin1String("Lightroom") || host == QLatin1String("Photoshop") ||
            host == QLatin1String("Photoshop Elements"))
            return;
    }
    if (!QFile::exists(grainEngineModeFile()))
    {
        // Stays -1 when neither the hook nor the window exists, so nothing is set here and
        // setDefaultGrainEngineMode writes 1.
        int answer = -1;
        if (s_grainQuestion != nullptr)
            answer = s_grainQuestion();
        else if (m_pGrainDefaultWindow != nullptr)
        {
            m_pGrainDefaultWindow->exec();
            answer = m_pGrainDefaultWindow->selected();
        }
        if (answer >= 0)
        {
            // Set, save and reload, so the engine ends up with the value as the file parses it
            // back.
            MP_UI_SetGrainEngineActiveMode(answer);
            saveGrainEngineMode();
            loadGrainEngineMode();
        }
    }
    setDefaultGrainEngineMode();
    // qobject_cast gives null for a missing dock or one of another type, and then the grain
    // controls are not touched.
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
    {
        dock->resetGrainEngine();
        dock->enableGrainEngineControls();
    }
}

void HDRMainWindow::showInitialGrainEngineModeWindow()
{
    chooseGrainEngineMode(true);
}

void HDRMainWindow::showInitialGrainEngineModeWindowFromMenu()
{
    chooseGrainEngineMode(false);
}

void HDRMainWindow::resetGrainEngineModeSettings()
{
    auto* presets = qobject_cast<HDRPresetsDockWidget*>(m_pPresetsDockWidget);
    // Evaluated twice, before and after the question, so the refresh below depends on the state as
    // it is after the dialog.
    const auto resultShown = [this, presets]
    { return m_pExposureSeries != nullptr && postProcessingAct->isChecked() && presets != nullptr; };
    // Preset previews stop while the mode file is removed and the question is asked, and they are
    // rebuilt at the end only if a result is still shown.
    if (resultShown()) presets->stopPreviewTimer();
    removeGrainEngineModeFile();
    chooseGrainEngineMode(false);
    if (!resultShown()) return;
    // The flag is raised only around this one update and lowered right after, so later updates run
    // without it.
    if (m_pPostProcessing != nullptr) m_pPostProcessing->m_bForceUpdate = true;
    updateCurrentPostProcessing();
    if (m_pPostProcessing != nullptr) m_pPostProcessing->m_bForceUpdate = false;
    presets->updatePresetPreviews();
    if (m_pImagePreview != nullptr) m_pImagePreview->setModified(false);
}
