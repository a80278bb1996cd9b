// The RAW development options dialog and what the main window asks of it: the RAW
// command, the options that image import reads, the question before a RAW load, and the
// reset of the calculation settings.

#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Hooks.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "raw/HDRRawformatWindow.h"
#include "raw/RawModule.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "display/HDRImagePreview.h"
#include "engine/MP_State.h"
#include "engine/MP_Progress.h"
#include "gui/HDRProgressThread.h"
#include "tools/HDROperatorDockWidget.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

#include <cstdio>

// Builds the RAW development dialog hidden, so it first appears only through rawDevelopment or the
// load question in ensureExposureSeries. The de-ghost hand-over is wired only when the operator
// dock exists as an HDROperatorDockWidget. That dock is row 2 and this dialog is row 10, so it has
// already been built by now. Without it, the dialog's deGhostHandOver signal reaches no receiver.
QObject* CToolWindows::createRAWDevelopmentWindow(HDRMainWindow& window)
{
    auto* dialog = new HDRRAWDevelopmentWindow(&window);
    window.SetGreenButtonStyleSheet(dialog->m_pConfirmButton);
    window.m_pRawDevelopmentWindow = dialog;
    // The fusion dock keeps the de-ghost settings the dialog hands over.
    if (auto* dock = qobject_cast<HDROperatorDockWidget*>(window.m_pHDROperatorDock))
        QObject::connect(dialog, &HDRRAWDevelopmentWindow::deGhostHandOver, dock,
                         &HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment);
    dialog->hide();
    return dialog;
}

QObject* CToolWindows::createRawformatWindow(HDRMainWindow& window)
{
    auto* cameras = new HDRRawformatWindow(&window);
    window.m_pRawformatWindow = cameras;
    cameras->hide();
    return cameras;
}

// The module reaches the main window only through three callbacks that capture the window pointer.
// The series callback reads m_pExposureSeries at each call, so a series loaded after start-up is
// seen. The host is installed before the module is constructed, and releaseRAWModule takes it
// back.
QObject* CToolWindows::createRAWModule(HDRMainWindow& window)
{
    SRawModuleHost host;
    HDRMainWindow* w = &window;
    host.series = [w] { return w->m_pExposureSeries; };
    host.develop = [w](SRawModuleValues values) { w->developRawWithProgress(values); };
    host.greenButton = [w](QPushButton* button) { w->SetGreenButtonStyleSheet(button); };
    CRawModule::SetHost(host);
    auto* module = new CRawModule(&window);
    window.m_pRawModule = module;
    module->hide();
    return module;
}

// An empty host replaces the one set in createRAWModule, so the module's static hook keeps no
// callbacks pointing at the window that is going away.
void CToolWindows::releaseRAWModule(HDRMainWindow&)
{
    CRawModule::SetHost(SRawModuleHost());
}

// Does nothing without a module or a loaded series. With auto-undo for RAW on, an undo point is
// saved before anything changes. The preview's view state is saved before Prepare and restored
// after it. The post-processing state is read once, so the preset preview timer is restarted with
// delay 0 only if it was stopped.
void HDRMainWindow::rawModule()
{
    if (m_pRawModule == nullptr || m_pExposureSeries == nullptr) return;
    if (m_pOptionsWindow != nullptr && m_pOptionsWindow->autoUndoRAW())
    {
        saveUndoPoint();
        askCleanUndoSpace(true);
    }
    countStatistic(QStringLiteral("m_iRawWindowOpened"), 1);
    MP_ClearBuffer();
    if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
    const bool postProcessing = postProcessingAct->isChecked();
    if (postProcessing && m_pPresetPreviewTimer != nullptr) m_pPresetPreviewTimer->stopPreviewTimer();
    m_pRawModule->Prepare();
    if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
    if (postProcessing && m_pPresetPreviewTimer != nullptr) m_pPresetPreviewTimer->startPreviewTimer(0);
}

// The braces limit the progress object's lifetime to the development itself, so it has ended
// before geometryClicked runs. Progress jumps from 0 to 1 around DevelopRAW; this method reports
// no steps in between.
void HDRMainWindow::developRawWithProgress(SRawModuleValues values)
{
    if (m_pExposureSeries == nullptr) return;
    constexpr int kStage = 22;
    {
        HDRProgressThread progress(1, 0);
        progressRegisterStage(kStage, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        progressSetValue(kStage, 0.0f);
        m_pExposureSeries->DevelopRAW(values);
        progressSetValue(kStage, 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::rawformat()
{
    if (m_pRawformatWindow != nullptr) m_pRawformatWindow->exec();
}

// Runs the dialog modally. With timing output on, it prints 1 if the dialog was confirmed and 0 if
// not.
void HDRMainWindow::rawDevelopment()
{
    if (m_pRawDevelopmentWindow == nullptr) return;
    m_pRawDevelopmentWindow->exec();
    if (MP_UI_GetTimingOutput() != 0)
        std::printf("rawDevelopment: %d\n", m_pRawDevelopmentWindow->confirmed() ? 1 : 0);
}

void HDRMainWindow::rawDevelopmentActionClicked()
{
    rawDevelopment();
}

// Without a dialog, image import gets default-constructed settings.
SRawImportSettings HDRMainWindow::rawImportSettings() const
{
    return m_pRawDevelopmentWindow != nullptr ? m_pRawDevelopmentWindow->importSettings() : SRawImportSettings();
}

// The question comes only before the first series exists, and only while RAW development is active
// (1) and the dialog's show-again option is on. Cancelling it returns false before the base class
// creates a series. In every other case the base class decides alone.
bool HDRMainWindow::ensureExposureSeries()
{
    if (g_pExposureSeries == nullptr && MP_UI_GetRawDevelopmentActive() == 1 && m_pRawDevelopmentWindow != nullptr &&
        m_pRawDevelopmentWindow->showAgain())
    {
        rawDevelopment();
        if (!m_pRawDevelopmentWindow->confirmed()) return false;
    }
    return IOpenSaveHost::ensureExposureSeries();
}

// This getter and its siblings below report false when the dialog was not built.
bool HDRMainWindow::alignmentGroupChecked() const
{
    return m_pRawDevelopmentWindow != nullptr && m_pRawDevelopmentWindow->m_pAlignmentGroupBox->isChecked();
}

// Without a dialog the request is dropped and nothing is checked.
void HDRMainWindow::setAlignmentGroupChecked(bool checked)
{
    if (m_pRawDevelopmentWindow == nullptr) return;
    m_pRawDevelopmentWindow->m_pAlignmentGroupBox->setChecked(checked);
    m_pRawDevelopmentWindow->importSettings(); // the loader threads' copy follows
}

bool HDRMainWindow::exposureOptimisationChecked() const
{
    return m_pRawDevelopmentWindow != nullptr && m_pRawDevelopmentWindow->m_pOptimizeGroupBox->isChecked();
}

bool HDRMainWindow::ghostCorrectionChecked() const
{
    return m_pRawDevelopmentWindow != nullptr && m_pRawDevelopmentWindow->m_pDeGhostGroupBox->isChecked();
}

// -1 stands for "no dialog".
int HDRMainWindow::rawImageType() const
{
    return m_pRawDevelopmentWindow != nullptr ? m_pRawDevelopmentWindow->imageType() : -1;
}

