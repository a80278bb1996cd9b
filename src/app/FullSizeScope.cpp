/*
 * Holds the main window at full size for the lifetime of a scope object. The constructor saves the
 * view, switches preview mode off and pauses preset previews as needed. The destructor undoes only
 * the steps it recorded.
 */
#include "app/FullSizeScope.h"

#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "display/HDRImagePreview.h"
#include "engine/MP_Settings.h"
#include "postprocessing/HDRPresetsDockWidget.h"

#include <QAction>

CFullSizeScope::CFullSizeScope(HDRMainWindow& window, bool holdPresetPreviews) : m_window(window)
{
    if (window.m_pImagePreview != nullptr) window.m_pImagePreview->saveViewState();
    if (CRuntimeSettings::instance()->bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f)
    {
        window.togglePreviewModeButton();
        m_bToggled = true;
    }
    m_bPresetsHeld = holdPresetPreviews && window.postProcessingAct->isChecked() && g_pPresetsDock != nullptr;
    if (m_bPresetsHeld) g_pPresetsDock->stopPreviewTimer();
}

CFullSizeScope::~CFullSizeScope()
{
    if (m_bToggled) m_window.togglePreviewModeButton();
    if (m_window.m_pImagePreview != nullptr) m_window.m_pImagePreview->restoreViewState();
    // The dock is checked again because it may be gone by the time the scope ends.
    if (m_bPresetsHeld && g_pPresetsDock != nullptr) g_pPresetsDock->updatePresetPreviews();
}
