#pragma once
// The main window's docks and tool windows, one row each, in the fixed order in which the
// window builds them. createDocksAndWindows builds every row that has a factory, gives it
// its object name and prints its start-up profile line; createActions makes each row's
// command and createMenus puts it at the row's menu place; the destructor lets each row
// take back what its factory installed. A row without a factory is a window that is not
// part of this build yet: it keeps its place in the order, and its command is disabled
// with the "later version" tool tip.
//
// A new window adds one file holding its factory (and the slice of the main window's
// services it needs, as a small host class there), declares the factory below and fills
// in its row.

#include "gui/ThemeIcons.h"

#include <QString>

#include <span>

class HDRMainWindow;
class QAction;
class QObject;

// The menus a command can be placed in.
enum class EMainMenu
{
    None,
    File,
    Edit,
    View,
    Extras,
    Reset, // the "Zurücksetzen" sub-menu of Extras
    Addons,
    Information,
};

// A place in a menu: the menu and a rank. The menus' own entries have ranks in steps of
// ten (see createMenus); an entry goes between the ranks around it.
struct SMenuPlace
{
    EMainMenu menu = EMainMenu::None;
    int rank = 0;
};

// The command that shows a window.
struct SToolWindowCommand
{
    QAction* HDRMainWindow::*action = nullptr; // null: the window has no command
    GUI::IconName icon;                        // theme icon name
    const char* text = nullptr;                // source text, translated in context HDRMainWindow
    void (HDRMainWindow::*slot)() = nullptr;
    bool checkable = false;
    bool enabled = true; // its start state once the window is part of the build
    SMenuPlace menu;
};

struct SToolWindowRow
{
    int order;              // place in the construction order, from 1
    const char* id;         // the main window's member that keeps the window
    const char* objectName; // null: the window gets none
    const char* timingName; // the step of the start-up profile; null: no line
    // Builds the window with the main window as parent, stores it in its member, makes
    // its connections and installs the services it needs; returns it (null when the step
    // builds nothing that carries an object name). Null: not part of this build yet.
    QObject* (*create)(HDRMainWindow& window);
    // Takes back what create installed in other layers; may be null.
    void (*release)(HDRMainWindow& window);
    SToolWindowCommand command;
};

// The factories of the windows this build has. Each is defined in the window's own file
// (or the file of the main-window part it belongs to).
class CToolWindows
{
public:
    static QObject* createHistogramDock(HDRMainWindow& window);
    static QObject* createRAWDevelopmentWindow(HDRMainWindow& window);
    static QObject* createRawformatWindow(HDRMainWindow& window);
    static QObject* createRAWModule(HDRMainWindow& window);
    static void releaseRAWModule(HDRMainWindow& window);
    static QObject* createPostProcessingDock(HDRMainWindow& window);
    static void releasePostProcessingDock(HDRMainWindow& window);
    static QObject* createPresetsDock(HDRMainWindow& window);
    static void releasePresetsDock(HDRMainWindow& window);
    static QObject* createStartScreen(HDRMainWindow& window);
    static QObject* createInfoDock(HDRMainWindow& window);
    static void releaseInfoDock(HDRMainWindow& window);
    static QObject* createInfoDockStart(HDRMainWindow& window);
    static QObject* createImagePreview(HDRMainWindow& window);
    static QObject* createTimelineDock(HDRMainWindow& window);
    static QObject* createShortcutWindow(HDRMainWindow& window);
    static QObject* createStatisticWindow(HDRMainWindow& window);
    static QObject* createBenchmarkWindow(HDRMainWindow& window);
    static QObject* createHistoryWindow(HDRMainWindow& window);
    static QObject* createAboutWindow(HDRMainWindow& window);
    static QObject* createBatchWindow(HDRMainWindow& window);
    static void releaseBatchWindow(HDRMainWindow& window);
    static QObject* createStyleSelectWindow(HDRMainWindow& window);
    static QObject* createGrainDefaultWindow(HDRMainWindow& window);
    static QObject* createTMStyleWindow(HDRMainWindow& window);
    static void releaseTimelineDock(HDRMainWindow& window);
    static QObject* createCropWindow(HDRMainWindow& window);
    static QObject* createCompareDock(HDRMainWindow& window);
    static QObject* createHDROperatorDock(HDRMainWindow& window);
    static void releaseHDROperatorDock(HDRMainWindow& window);
    static void releaseCompareDock(HDRMainWindow& window);
    static QObject* createSRCompareWindow(HDRMainWindow& window);
    static void releaseCropWindow(HDRMainWindow& window);
    static QObject* createAlgorithmBrowserWindow(HDRMainWindow& window);
    static void releaseAlgorithmBrowserWindow(HDRMainWindow& window);
    static QObject* createPresetCombineWindow(HDRMainWindow& window);
    static QObject* createSelectivePainter(HDRMainWindow& window);
    static QObject* createExposureDock(HDRMainWindow& window);
    static void releaseExposureDock(HDRMainWindow& window);
    static QObject* createExifDock(HDRMainWindow& window);
    static QObject* createPanoramaWindow(HDRMainWindow& window);
    static QObject* createSequencePlayerWindow(HDRMainWindow& window);
    static QObject* createGeometryPainterWindow(HDRMainWindow& window);
    static QObject* createStencilPainterWindow(HDRMainWindow& window);
};

// A window's dock, built hidden with the main window as parent and kept in its member.
template <class Dock, class Member, class Window>
Dock* BuildHiddenDock(Window& window, Member*& member, const QString& title)
{
    auto* dock = new Dock(title, &window);
    member = dock;
    dock->setVisible(false);
    return dock;
}

// Every row, in construction order.
std::span<const SToolWindowRow> ToolWindowRows();
// The row of a member name; null when there is none.
const SToolWindowRow* ToolWindowRow(const char* id);
