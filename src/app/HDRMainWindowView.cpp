// The window's layout and view commands: "window.ini", the default arrangement, full
// screen, the dock switches, "collapsibles.ini", the application-wide event filter and
// the window title.
#include "app/HDRMainWindow.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "app/MainWindowSeams.h"
#include "app/OptionsIni.h"
#include "app/WindowStateFiles.h"

#include "display/HDRHistogramDockWidget.h"
#include "display/HDRImagePreview.h"
#include "display/HDRTimelineDockWidget.h"
#include "display/HDRInfoDockWidget.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Hooks.h"
#include "gui/HDRWelcomeWindow.h"
#include "gui/GUI_Inputs.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "raw/HDRRAWDevelopmentWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <cstdio>

namespace
{
// Keeps docks, view actions and the stored layout in step. The check mark of a view action is the
// lasting record: window.ini stores it, the default layout shows docks by it, and the slots for
// closed docks clear it. Values from the two ini files are checked one by one before use, and both
// files are written whole. Full screen is entered and left through one slot that keeps the earlier
// geometry and dock visibility in members, so it must be left before the layout is saved. The
// window title is composed from the project, the series and the save action's state.
QScreen* primaryScreen()
{
    return QGuiApplication::primaryScreen();
}

// The dock is first made non-floating and given its area, and only then floated if asked. A
// floating dock so still has a home area to return to when it is docked again. Docks that do not
// exist are passed over.
void setDocked(QMainWindow* window, QDockWidget* dock, Qt::DockWidgetArea area, bool floating)
{
    if (dock == nullptr) return;
    dock->setFloating(false);
    window->addDockWidget(area, dock);
    dock->setFloating(floating);
}
} // namespace

// ---- window.ini ------------------------------------------------------------------------

// Every value is checked before it is used: a damaged file costs its values, never the
// start. A value that fails is reported and skipped; the file is written anew at the end.
void HDRMainWindow::readWriteWindowSettings(bool bWrite)
{
    using namespace WindowStateFiles;
    const QString path = m_strUserFolder + "window.ini";
    // May be null. It is then written as unchecked, and a stored value is not applied.
    QPushButton* additional = m_pImagePreview ? m_pImagePreview->m_pAdditionalButton : nullptr;
    if (bWrite)
    {
        // The callback only fills in the values; the return value tells whether the file was
        // written. A failure is printed and nothing more, so it cannot stop the program from
        // closing.
        const bool written = OptionsIni::writeAtomically(
            path,
            [&](QSettings& settings)
            {
                // Taken once into a variable so that the state and its checksum come from the same
                // bytes. The version 0 must be the same here, in stateProblem() and in
                // restoreState(), or Qt refuses the stored state.
                const QByteArray state = saveState(0);
                settings.setValue("window/geometry", saveGeometry());
                settings.setValue("window/state", state);
                settings.setValue(STATE_CHECKSUM_KEY, stateChecksum(state));
                if (m_pPresetsDockWidget)
                {
                    settings.setValue("presetsdock/width", m_pPresetsDockWidget->width());
                    settings.setValue("presetsdock/height", m_pPresetsDockWidget->height());
                }
                settings.setValue("infoact/checked", showInfoAct->isChecked());
                settings.setValue("infodock/width", m_pInfoDockWidget->width());
                settings.setValue("infodock/height", m_pInfoDockWidget->height());
                settings.setValue("exifact/checked", showExifAct->isChecked());
                settings.setValue("histogramact/checked", showHistogramAct->isChecked());
                settings.setValue("framecoloract/checked", frameColorAct->isChecked());
                settings.setValue("imagepreview/additional/checked", additional && additional->isChecked());
                settings.setValue("comparewindowact/checked", compareWindowAct->isChecked());
                settings.setValue("timelinewindowact/checked", timelineWindowAct->isChecked());
            });
        if (!written) std::printf("window.ini could not be written: %s\n", path.toLocal8Bit().constData());
        std::fflush(stdout);
        return;
    }

    // At most one of the two info docks is shown. With the action disabled it is the start page
    // dock; with it enabled it is the normal one if the action is checked, and neither if not.
    auto showInfoDocks = [this]
    {
        m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
        m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    };
    // Without a usable file the layout stays as it is, but the info docks still have to be set,
    // since nothing further down will run.
    if (!readableSize(path))
    {
        showInfoDocks();
        return;
    }
    const QSettings settings(path, QSettings::IniFormat);
    const QString file = QStringLiteral("window.ini");
    if (settings.contains("window/geometry"))
    {
        const QVariant value = settings.value("window/geometry");
        // Two hurdles: an empty text means the check found no problem, and after that the window
        // itself may still refuse the bytes. Either way the rest of the file is read on.
        const QString problem = geometryProblem(value);
        if (!problem.isEmpty())
            reportIgnored(file, "window/geometry", problem);
        else if (!restoreGeometry(value.toByteArray()))
            reportIgnored(file, "window/geometry", "not taken by the window");
    }
    // restoreState() can itself show, hide and resize docks, so the single sizes and flags are
    // applied after it.
    if (settings.contains("window/state"))
    {
        const QVariant value = settings.value("window/state");
        const QString problem = stateProblem(value, settings.value(STATE_CHECKSUM_KEY), 0);
        if (!problem.isEmpty())
            reportIgnored(file, "window/state", problem);
        else if (!restoreState(value.toByteArray(), 0))
            reportIgnored(file, "window/state", "not taken by the window");
    }
    // A dock is resized only when both of its lengths are usable.
    auto readSize = [&settings](const char* widthKey, const char* heightKey, QSize& size)
    {
        if (!settings.contains(widthKey) || !settings.contains(heightKey)) return false;
        int width = 0, height = 0;
        // Both lengths are read before the results are joined. A single && expression would stop
        // at a bad width and leave a bad height unexamined.
        const bool widthRead = readLength(settings, widthKey, width);
        const bool heightRead = readLength(settings, heightKey, height);
        size = QSize(width, height);
        return widthRead && heightRead;
    };
    QSize size;
    if (m_pPresetsDockWidget && readSize("presetsdock/width", "presetsdock/height", size))
        m_pPresetsDockWidget->resize(size);
    bool checked = false;
    if (readFlag(settings, "infoact/checked", checked)) showInfoAct->setChecked(checked);
    if (readSize("infodock/width", "infodock/height", size)) m_pInfoDockWidget->resize(size);
    if (readFlag(settings, "exifact/checked", checked)) showExifAct->setChecked(checked);
    if (readFlag(settings, "histogramact/checked", checked))
    {
        // Two actions stand for the histogram dock but only one value is stored, so both are set
        // from it.
        showHistogramAct->setChecked(checked);
        showHistogramMenuAct->setChecked(checked);
    }
    // toggle() flips whatever is there, so it may run only when the stored value differs. Without
    // the comparison a stored "on" would switch off an action that is already on.
    if (readFlag(settings, "framecoloract/checked", checked) && checked != frameColorAct->isChecked())
        frameColorAct->toggle();
    if (additional && readFlag(settings, "imagepreview/additional/checked", checked))
        additional->setChecked(checked);
    // Needs the restored mark of showInfoAct and must come after restoreState(), whose own idea of
    // the info docks it overrides.
    showInfoDocks();
    if (readFlag(settings, "comparewindowact/checked", checked)) compareWindowAct->setChecked(checked);
    if (readFlag(settings, "timelinewindowact/checked", checked)) timelineWindowAct->setChecked(checked);
    // The timeline dock arrives with the undo history; it then shows exactly when there
    // are undo entries ("syncTimelineAction").
}

void HDRMainWindow::saveWindowState()
{
    m_bWindowStateSaved = true;
    // The geometry from before full screen is the one kept.
    if (showFullscreenAct->isChecked()) showFullscreenAct->trigger();
    if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
        dock->saveSectionStates();
    readWriteWindowSettings(true);
}

// Works in three stages that depend on each other: docks go to their areas, the window gets its
// size and place, and then the floating docks are moved relative to it.
void HDRMainWindow::restoreDefaultWindowState()
{
    countStatistic("m_iWindowsResetted", 1);
    toolBar->show();
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);
    setDocked(this, m_pHDROperatorDock, Qt::LeftDockWidgetArea, false);
    setDocked(this, m_pExposureSeriesDock, Qt::LeftDockWidgetArea, false);
    setDocked(this, m_pPresetsDockWidget, Qt::LeftDockWidgetArea, false);
    setDocked(this, m_pPostProcessingDockWidget, Qt::RightDockWidgetArea, false);
    if (m_pExifDock)
    {
        setDocked(this, m_pExifDock, Qt::LeftDockWidgetArea, true);
        m_pExifDock->setVisible(showExifAct->isChecked());
        // A widget is not made smaller than its minimum size, so this shrinks the dock as far as
        // it goes. It happens before the moves below, which use the dock's width and height.
        m_pExifDock->resize(0, 0);
    }
    setDocked(this, m_pHistogramDock, Qt::LeftDockWidgetArea, true);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    setDocked(this, m_pInfoDockWidget, Qt::BottomDockWidgetArea, false);
    // Unchecked first, so the line after it hides the dock. The default layout therefore starts
    // without the info dock, while the Exif and histogram docks follow their present marks.
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    m_pInfoDockWidget->setAutoResize(m_pExposureSeries != nullptr);
    setDocked(this, m_pInfoDockWidgetStart, Qt::TopDockWidgetArea, false);
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (frameColorAct->isChecked()) frameColorAct->toggle();
    if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(false);

    if (const QScreen* screen = primaryScreen())
    {
        const QRect all = screen->geometry();
        // Four fifths of the whole screen: 1920 by 1080 gives 1536 by 864. The centre is then
        // taken from the available area, which leaves out task bars.
        resize(int(all.width() * 0.8), int(all.height() * 0.8));
        const QRect available = screen->availableGeometry();
        // The frame is used because it includes the title bar and borders and move() places the
        // frame's corner. Centring the inner area would leave the window too low.
        QRect frame = frameGeometry();
        frame.moveCenter(
            QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
        move(frame.topLeft());
    }
    // Keeps 40 pixels from the right edge: a window at x 192 and 1536 wide with a dock 300 wide
    // gives 192 + 1536 - 300 - 40 = 1388.
    if (m_pExifDock) m_pExifDock->move(pos().x() + width() - m_pExifDock->width() - 40, pos().y() + 120);
    // Placed below the Exif dock, which starts at 120: with an Exif height of 200 it ends at 320
    // and the histogram starts at 370, a gap of 50. Without an Exif dock the offset is 170.
    m_pHistogramDock->move(pos().x() + width() - m_pHistogramDock->width() - 40,
                           pos().y() + (m_pExifDock ? m_pExifDock->height() : 0) + 170);
    if (m_pCompareDock)
    {
        setDocked(this, m_pCompareDock, Qt::LeftDockWidgetArea, true);
        m_pCompareDock->setVisible(compareWindowAct->isChecked());
        m_pCompareDock->move(pos().x() + 40, pos().y() + 120);
    }
    if (m_pTimelineDock)
    {
        setDocked(this, m_pTimelineDock, Qt::BottomDockWidgetArea, false);
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
        m_pTimelineDock->move(pos().x() + 40, pos().y() + 120);
        // Puts the timeline behind the info dock as a tab. Both were docked at the bottom before,
        // so they share one place.
        tabifyDockWidget(m_pInfoDockWidget, m_pTimelineDock);
    }
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow != nullptr) m_pWelcomeWindow->enableShowAlways();
}

namespace
{
// The safety question of a reset command; true without asking when the questions are off.
bool agreesToReset(QWidget* parent, const QString& title, const QString& text)
{
    // If no options hooks are set, the question is asked, so nothing is reset without consent just
    // because the setting cannot be read.
    const GUI::IOptionsHooks* options = GUI::OptionsHooks();
    if (options != nullptr && !options->IsSafetyQueryEnabled()) return true;
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein"));
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    box.exec();
    return box.isYesClicked();
}
} // namespace

void HDRMainWindow::resetInterfaceSettings()
{
    if (!agreesToReset(this, tr("Interface zurücksetzen"),
                       tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    // Entry 2 is the preset 0x676767 with its border on. The font size pick that follows also
    // turns the border on, so it does not alter what the preset has just set.
    styleSheetActs[2]->trigger();
    fontSizeActs[2]->trigger();
    // The default layout is laid out in the default look.
    applyPendingStyle();
    restoreDefaultWindowStateAct->trigger();
}

// Ends in one of two ways: in post-processing mode the preset previews are updated, otherwise the
// HDR image is calculated again and shown. The RAW settings are reset in both cases, even with no
// series loaded.
void HDRMainWindow::resetGfxCalcSettings()
{
    if (!agreesToReset(this, tr("Berechnungseinstellungen zurücksetzen"),
                       tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    auto* presets = qobject_cast<HDRPresetsDockWidget*>(m_pPresetsDockWidget);
    const bool postProcessingMode = postProcessingAct->isChecked();
    // The preview timer is stopped before the settings change; the previews are updated further
    // down, once the reset is complete.
    if (postProcessingMode && presets != nullptr) presets->stopPreviewTimer();
    if (m_pRawDevelopmentWindow != nullptr) m_pRawDevelopmentWindow->resetSettings();
    if (postProcessingMode)
    {
        if (presets != nullptr) presets->updatePresetPreviews();
        return;
    }
    if (m_pExposureSeries == nullptr) return;
    // The order matters: the change is reported to the series, then the image is calculated, and
    // only then is the result displayed.
    m_pExposureSeries->CalcStateChanged(true);
    m_pExposureSeries->CalculateHDR(false);
    showSeriesImage(true, true, false);
}

void HDRMainWindow::showStartState()
{
    refreshExposureDock(false); // no panel keeps an image that is gone
    if (m_pExposureSeriesDock)
    {
        m_pExposureSeriesDock->raise();
        m_pExposureSeriesDock->hide();
    }
    if (m_pHDROperatorDock) m_pHDROperatorDock->hide();
    if (m_pPresetsDockWidget)
    {
        m_pPresetsDockWidget->raise();
        m_pPresetsDockWidget->hide();
    }
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->hide();
    // Only the pointer is dropped; nothing is deleted here. Code that tests it, such as
    // showHistogram() and applyPendingStyle(), then skips its post-processing part.
    m_pPostProcessing = nullptr;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pExifDock, m_pHistogramDock, m_pImagePreview,
                                                           toolBarImage, m_pCompareDock, m_pTimelineDock})
        if (widget) widget->hide();
}

// Gives a 4:3 box one fifth of the screen wide: 1920 becomes 384 by 288. Division rounds down, so
// 1366 gives 273 by 204. With no screen both are 0. undoPreviewSize() uses this as the canvas for
// undo thumbnails.
void HDRMainWindow::screenGeometryForLabel(int& width, int& height)
{
    const QScreen* screen = primaryScreen();
    width = screen ? screen->geometry().width() / 5 : 0;
    height = width * 3 / 4;
}

// ---- collapsibles.ini --------------------------------------------------------------------

namespace
{
// A section key as the sections' owners name them: printable text.
bool plausibleSectionKey(const QString& key)
{
    if (key.isEmpty()) return false;
    for (const QChar c : key)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

// The stored state of a section; false when none is stored or the stored value is not a
// flag (then reported and ignored).
bool readSectionState(const QString& path, const QString& key, bool& expanded)
{
    if (key.isEmpty() || !WindowStateFiles::readableSize(path)) return false;
    const QSettings settings(path, QSettings::IniFormat);
    return WindowStateFiles::readFlag(settings, key, expanded);
}
} // namespace

// The file is rewritten whole on every change: values that are not flags, and keys that
// no section names, are dropped, so a damaged file is clean after the next change.
void HDRMainWindow::saveCollapsibleState(const QString& key, bool expanded)
{
    if (key.isEmpty()) return;
    const QString path = m_strUserFolder + "collapsibles.ini";
    // The entries to keep are copied out before writing begins, so the old file is no longer open
    // for reading when the new one is written.
    QList<std::pair<QString, bool>> kept;
    if (WindowStateFiles::readableSize(path))
    {
        const QSettings previous(path, QSettings::IniFormat);
        for (const QString& other : previous.allKeys())
        {
            bool value = false;
            // The key being saved is left out because its new value is added at the end. With
            // a=true, a damaged b and c=false stored, saving c as true writes a=true and c=true.
            if (other != key && plausibleSectionKey(other) && OptionsIni::readBool(previous, other, value))
                kept.append({other, value});
        }
    }
    const bool written = OptionsIni::writeAtomically(path,
                                                     [&](QSettings& settings)
                                                     {
                                                         for (const auto& [other, value] : kept)
                                                             settings.setValue(other, value);
                                                         settings.setValue(key, expanded);
                                                     });
    if (!written)
    {
        std::printf("collapsibles.ini could not be written: %s\n", path.toLocal8Bit().constData());
        std::fflush(stdout);
    }
}

bool HDRMainWindow::loadCollapsibleState(const QString& key) const
{
    bool expanded = true;
    // Sections are expanded by default. The variable is used only after a successful read, so its
    // content after a failed one does not matter.
    return readSectionState(m_strUserFolder + "collapsibles.ini", key, expanded) ? expanded : true;
}

// Tells a section stored as expanded from one with nothing stored; loadCollapsibleState() answers
// true for both.
bool HDRMainWindow::hasCollapsibleState(const QString& key) const
{
    bool expanded = true;
    return readSectionState(m_strUserFolder + "collapsibles.ini", key, expanded);
}

// ---- dock switches -----------------------------------------------------------------------

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    // Qt also reports a tabbed dock as visible when its tab is brought to the front, so choosing a
    // tab switches the mode. A dock that disappears changes nothing. The sender picks the mode, so
    // a plain call without a signal has no effect.
    if (!visible) return;
    const QObject* from = sender();
    if (from == nullptr) return;
    if (from == m_pExposureSeriesDock)
        setDockMode(1);
    else if (from == m_pHDROperatorDock)
        setDockMode(2);
    else if (from == m_pPresetsDockWidget)
        setDockMode(3);
    else if (from == m_pPostProcessingDockWidget)
        setDockMode(4);
}

// Outside post-processing the histogram comes from the displayed exposure, or from the whole
// series if none is singled out. In post-processing no source is passed, only the size, which is
// the preview's or the full image's depending on the preview mode.
void HDRMainWindow::showHistogram()
{
    if (m_pExposureSeries == nullptr) return;
    if (!isPostProcessingMode())
        updateHistogramPixmaps(m_pDisplayedExposure ? m_pDisplayedExposure : m_pExposureSeries, false, -1, -1,
                               false);
    else if (m_pPostProcessing != nullptr)
    {
        const bool preview = previewMode();
        updateHistogramPixmaps(
            nullptr, true, preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth,
            preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight, false);
    }
    else
        return;
    m_pImagePreview->setFitToScreen(true);
}

void HDRMainWindow::OnCompareWindowAct()
{
    if (m_pCompareDock == nullptr) return;
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    // Asked of the dock after the switch, so the statistic counts only when the dock has really
    // become visible, not merely been requested.
    if (m_pCompareDock->isVisible()) countStatistic("m_iCompareWindowViewed", 1);
}

// Clears the mark only, so that the action, and with it the value stored in window.ini, agrees
// with the closed dock. The other slots for closed docks work the same way.
void HDRMainWindow::OnCompareWindowClosed()
{
    compareWindowAct->setChecked(false);
}

// syncTimelineAction() also calls this directly after setting the mark, because setChecked() does
// not emit triggered().
void HDRMainWindow::OnTimelineWindowAct()
{
    if (m_pTimelineDock) m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    timelineWindowAct->setChecked(false);
}

void HDRMainWindow::showInfoClicked()
{
    // The same rule as when window.ini is read: a disabled action hides the dock even if it is
    // checked.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool bShow)
{
    showInfoAct->setChecked(bShow);
}

void HDRMainWindow::infoDockClosed()
{
    showInfoAct->setChecked(false);
}

void HDRMainWindow::showExifClicked()
{
    // Counted by the check mark, unlike the compare and histogram docks, which are counted by
    // their visibility.
    if (showExifAct->isChecked()) countStatistic("m_iExifViewed", 1);
    if (m_pExifDock) m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed()
{
    showExifAct->setChecked(false);
}

// The toolbar and the menu each have a histogram action, and the one not used is set to match.
// window.ini stores only showHistogramAct, so a menu pick that was not copied over would be lost
// at the next start.
void HDRMainWindow::showHistogramClicked()
{
    const QObject* from = sender();
    QAction* other = from == showHistogramAct       ? showHistogramMenuAct
                     : from == showHistogramMenuAct ? showHistogramAct
                                                    : nullptr;
    if (other == nullptr) return;
    // The cast holds because the sender has just been found to be one of the two actions.
    const bool checked = static_cast<const QAction*>(from)->isChecked();
    other->setChecked(checked);
    m_pHistogramDock->setVisible(checked);
    if (m_pHistogramDock->isVisible()) countStatistic("m_iHistogramViewed", 1);
}

void HDRMainWindow::histogramDockClosed()
{
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::showFullscreenClicked()
{
    // The position in this list is the index into m_abFullscreenVisible, so both branches must
    // walk the same order. A tenth entry would need that array and both loops enlarged. Entries
    // may be null.
    QWidget* remembered[9] = {
        m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
        m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    toolBar,
        m_pTimelineDock};
    // Disabled during full screen, because a dock shown or a layout reset in between would no
    // longer fit the visibility remembered on entry.
    QAction* switched[] = {postProcessingAct, showInfoAct,          showExifAct,
                           showHistogramAct,  showHistogramMenuAct, restoreDefaultWindowStateAct};
    if (showFullscreenAct->isChecked())
    {
        // Geometry and maximized state are read before showFullScreen(), which changes both.
        m_FullscreenGeometry = geometry();
        m_bFullscreenMaximized = isMaximized();
        showFullScreen();
        // Fit is switched on only if it is off, since toggle() on a checked button would turn it
        // off.
        if (m_pImagePreview && m_pImagePreview->m_pFitButton && !m_pImagePreview->m_pFitButton->isChecked())
            m_pImagePreview->m_pFitButton->toggle();
        for (int i = 0; i < 9; ++i)
        {
            // The visibility is noted before the widget is hidden; the other way round, all nine
            // would be remembered as hidden.
            m_abFullscreenVisible[i] = remembered[i] && remembered[i]->isVisible();
            if (remembered[i]) remembered[i]->hide();
        }
        for (QAction* action : switched)
            action->setEnabled(false);
    }
    else
    {
        setGeometry(m_FullscreenGeometry);
        if (m_bFullscreenMaximized)
            showMaximized();
        else
            showNormal();
        // showNormal() brings back the size from before full screen; the remembered
        // geometry is set again for platforms that keep the full-screen one.
        if (!m_bFullscreenMaximized) setGeometry(m_FullscreenGeometry);
        if (m_pImagePreview && m_pImagePreview->m_pActualSizeButton)
            m_pImagePreview->m_pActualSizeButton->click();
        for (int i = 0; i < 9; ++i)
            if (remembered[i]) remembered[i]->setVisible(m_abFullscreenVisible[i]);
        for (QAction* action : switched)
            action->setEnabled(true);
    }
}

void HDRMainWindow::frameColorClicked(bool bAmbient)
{
    frameColorAct->setText(bAmbient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

// Returning true swallows the event before the watched object sees it. Events not handled here go
// on to the base class.
bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::ToolTip:
        // Tool tips show only while the options' switch is fully checked.
        if (m_pOptionsWindow != nullptr && !m_pOptionsWindow->toolTipsEnabled()) return true;
        break;
    case QEvent::Wheel:
        // Keeps the wheel from changing the value of a plain combo box that happens to lie under
        // the pointer while scrolling. GUI::CComboBox and classes derived from it still receive
        // the event.
        if (qobject_cast<QComboBox*>(watched) != nullptr && qobject_cast<GUI::CComboBox*>(watched) == nullptr)
        {
            std::printf("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught.\n");
            std::fflush(stdout);
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (showFullscreenAct->isChecked() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        {
            // The mark is cleared first because showFullscreenClicked() reads it to choose between
            // entering and leaving. Escape is swallowed here, so in full screen it does nothing
            // else.
            showFullscreenAct->setChecked(false);
            showFullscreenClicked();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- window title --------------------------------------------------------------------------

QString HDRMainWindow::buildWordSizeText()
{
    static_assert(sizeof(void*) == 4 || sizeof(void*) == 8, "a 32-bit or 64-bit build");
    return sizeof(void*) == 8 ? tr("64-Bit") : tr("32-Bit");
}

// The first source that applies names the document: nothing in FILTER mode, then the project path,
// then the series. An unsaved project at "C:/a/b" gives " - *C:/a/b". With neither project nor
// series the title ends after the caption suffix.
QString HDRMainWindow::composeWindowTitle(const QString& mode, const QString& projectPath, bool unsaved,
                                          const CExposureSeries* series, const QString& captionSuffix)
{
    QString document;
    if (mode == QLatin1String("FILTER"))
        document.clear();
    else if (!projectPath.isEmpty())
        document = QStringLiteral(" - ") + (unsaved ? "*" : "") + projectPath;
    else if (series != nullptr)
    {
        document = QStringLiteral(" - ");
        if (series->GetMaster() != nullptr) document += series->GetMaster()->GetFilePath();
        // The master is already named, so only the others are counted: five exposures give "
        // (+4)", a single one gives no addition.
        if (series->GetExposureCount() >= 2)
            document += QString(" (+%1)").arg(series->GetExposureCount() - 1);
    }
    // All eight texts go into one arg() call, which replaces the marks in a single pass. With
    // chained calls, a "%1" inside a file path could be taken for a mark.
    QString title =
        QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
            .arg(QCoreApplication::translate("Program", "VERSION_NAME NIVOREL"),
                 QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL"), "(" + buildWordSizeText() + ")",
                 QString(), QStringLiteral("V3.32.03498"), QString(), captionSuffix, document);
    // Empty parts can leave several spaces in a row. Each pass about halves a run, 5 to 3 to 2 to
    // 1, so five passes bring runs of up to 32 spaces down to one.
    for (int pass = 0; pass < 5; ++pass)
        title.replace(QLatin1String("  "), QLatin1String(" "));
    return title;
}

// In batch mode the title is left alone. An enabled save action is what marks the project as
// unsaved, so this has to be called again after that action changes; without the action the
// project counts as saved.
void HDRMainWindow::updateWindowTitle()
{
    if (MP_UI_GetBatchMode() != 0) return;
    setWindowTitle(composeWindowTitle(m_strPluginType, m_strProjectPath,
                                      saveProjectAct && saveProjectAct->isEnabled(), g_pExposureSeries,
                                      m_strCaptionSuffix));
}
