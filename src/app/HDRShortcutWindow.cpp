/*
 * Builds a read-only page that lists every keyboard shortcut the registry holds, grouped under a
 * fixed list of categories, and lets it be saved as "shortcuts.html" and opened in the desktop's
 * web browser. The constructor sizes the text browser to the primary screen. buildShortcutPage
 * walks CATEGORIES in order and, for each entry, asks keyText for its sequences; keySequenceText
 * turns each sequence into words. The finished HTML is kept in m_strPage, which browserClicked
 * writes to the file that pageFilePath names.
 */
#include "app/HDRShortcutWindow.h"
#include "gui/GUI_Widgets.h"

#include "app/HDRMainWindow.h"

#include "gui/CShortcutRegistry.h"
#include "gui/DesktopServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

namespace
{
// One category of the page: its section, its heading and its entries in page order.
struct SCategory
{
    // The registry section the entries are looked up in; it also forms the "[section]" part of
    // each entry's translation key.
    const char* section;
    // A translation key (context "HDRShortcutWindow") that is passed through tr() when the page is
    // built, not text shown as it stands.
    const char* heading;
    // Action names in page order; the same name can occur in several categories because the lookup
    // is always paired with the section.
    std::initializer_list<const char*> actions;
};

// The entry keys are "[section]action" (translated in the window's context); the page
// lists exactly these, in this order.
const SCategory CATEGORIES[] = {
    {"Menu",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"),
     {"helpAct",
      "htmlhelpAct",
      "newProjectAct",
      "openProjectAct",
      "saveProjectAct",
      "saveProjectAsAct",
      "loadImageAct",
      "loadExposureLatitudeAct",
      "saveResultImageAct",
      "printResultImageAct",
      "clipboardResultImageAct",
      "sendResultImageToAct",
      "exportExposureSeriesAct",
      "setUndoAct",
      "getUndoAct",
      "redoUndoAct",
      "timelineWindowAct",
      "exitAct",
      "postProcessingAct",
      "rawDevelopmentAct",
      "restoreDefaultWindowStateAct",
      "propertiesAct",
      "homepageAct",
      "aboutAct",
      "showExifAct",
      "showHistogramMenuAct",
      "showFullscreenAct",
      "frameColorAct"}},
    {"Other",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"),
     {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"}},
    {"HistoryViewer",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]"),
     {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
    {"SelectivePainter",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"),
     {"zoomIn",
      "zoomOut",
      "zoom1To1",
      "paintModeAdd",
      "paintModeAddClip",
      "paintModeSubtract",
      "paintModeSubtractClip",
      "paintModeSmooth",
      "paintModePick",
      "paintModeFill",
      "brushModeFill",
      "brushModeRaycast",
      "brushSizeMinusB",
      "brushSizePlusB",
      "brushOpacityMinus",
      "brushOpacityPlus",
      "brushEdgeDetectMinus",
      "brushEdgeDetectPlus",
      "brushSoftnessMinus",
      "brushSoftnessPlus",
      "undo",
      "toggleMaskOpacity"}},
    {"StencilPainter",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]"),
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext",
      "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"}},
    {"GeometryPainter",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]"),
     {"moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext", "deleteSelected",
      "displayNone", "displaySelected", "displayAll"}},
    {"CropWindow",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]"),
     {"moveLeft", "moveRight", "moveUp", "moveDown"}},
};

// The descriptions of the entries, for the catalogue tools.
[[maybe_unused]] const char* const ENTRY_TEXTS[] = {
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]printResultImageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]clipboardResultImageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]redoUndoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showExifAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]frameColorAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]realtimeMode"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]previousPage"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]nextPage"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toStart"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toEnd"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toPrev"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toNext"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveLeft"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveRight"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveDown"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectPrevious"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectNext"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]enableStencils"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]newStencil"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]deleteSelected"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizePlus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizeMinus"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveLeft"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveRight"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveDown"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectPrevious"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectNext"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]deleteSelected"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayNone"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displaySelected"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayAll"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveLeft"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveRight"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveDown"),
};

// Wraps a tooltip in a level-4 heading followed by an empty paragraph; both buttons' tooltips go
// through it.
QString tip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}
} // namespace

// Only builds the widgets; the page stays empty until buildShortcutPage is called with a registry.
HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    // The browser's size from the screen: 70 % of its width and half of that high,
    // smaller in steps while that would not fit a very wide screen's height.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, sizing falls back to a 1600 x 1000 area, which gives a 1120 x 560
    // browser at the first factor.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1600, 1000);
    // The width starts at 70 % of the screen width; the height is always half of the width.
    float factor = 0.7f;
    for (;;)
    {
        m_iWidth = int(float(area.width()) * factor);
        m_iHeight = int(float(area.width()) * factor * 0.5f);
        factor -= 0.05f;
        // The loop stops at the first factor whose height is below the screen height, or once the
        // factor is no longer above 0.05. For a 1920 x 1080 screen the first pass gives 1344 x 672
        // and stops. For 3840 x 1080 the factor falls from 0.7 through 0.65 and 0.6 to 0.55,
        // giving roughly 2112 x 1056. The factor is lowered after each size is computed, so the
        // size kept is the one the break tested.
        if (m_iHeight < area.height() || !(factor > 0.05f)) break;
    }

    auto* column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setReadOnly(true);
    // A fixed size keeps the dialog's layout from growing with a long page; the browser scrolls
    // instead.
    m_pBrowser->setFixedSize(m_iWidth, m_iHeight);
    // Context menus are turned off on the browser and on both of its scroll bars.
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pBrowser);

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    // The buttons start at a fixed 126 x 34, and GUI::WidenToText is then applied to each of them.
    m_pBrowserButton->setFixedSize(126, 34);
    GUI::WidenToText(m_pBrowserButton);
    m_pBrowserButton->setToolTip(tip(tr("Tooltip im Browser öffnen")));
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(126, 34);
    GUI::WidenToText(m_pCloseButton);
    m_pCloseButton->setToolTip(tip(tr("Shortcut Window verlassen")));
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    // Closing only hides the dialog through close(); the page and the widgets stay for the next
    // showing.
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

// Static, so it can be used without a window; its words come from this class's translation
// context.
QString HDRShortcutWindow::keySequenceText(const QKeySequence& sequence)
{
    // One after another over the whole text, whatever the letter case; the first steps
    // keep the page keys out of the way of the arrow keys' words.
    const std::pair<const char*, const char*> protect[] = {
        {"Ctrl+", "Ctrl "},    {"Shift+", "Shift "},  {"Alt+", "Alt "},       {"Cmd+", "Cmd "},
        {"PgUp", "KEY_PgU"},   {"PgDown", "KEY_PgD"}, {"Up", "KEY_Up"},       {"Down", "KEY_Down"},
        {"Left", "KEY_Left"},  {"Right", "KEY_Right"}};
    const std::pair<const char*, const char*> words[] = {
        {"KEY_PgU", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU")},
        {"KEY_PgD", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD")},
        {"KEY_Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up")},
        {"KEY_Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down")},
        {"KEY_Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left")},
        {"KEY_Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right")},
        {"Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift")},
        {"Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt")},
        {"Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl")},
        {"Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del")},
        {"Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space")},
        {"Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter")},
        {"Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home")},
        {"End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End")}};
    // PortableText gives the English key names the tables match; a multi-chord sequence arrives
    // with its chords already separated by ", ".
    QString text = sequence.toString(QKeySequence::PortableText);
    for (const auto& [from, to] : protect)
        text.replace(QLatin1String(from), QLatin1String(to), Qt::CaseInsensitive);
    for (const auto& [from, key] : words)
        text.replace(QLatin1String(from), tr(key), Qt::CaseInsensitive);
    return text;
}

// Adds nothing to the page for an action with no sequences, so unassigned shortcuts simply don't
// appear.
void HDRShortcutWindow::keyText(const QString& section, const QString& action, const QString& description,
                                const CShortcutRegistry* registry)
{
    // The count and each sequence are looked up by section and action together, the same pair
    // CATEGORIES lists.
    const int count = registry->sequenceCount(section, action);
    if (count <= 0) return;
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << keySequenceText(registry->sequenceAt(section, action, i));
    // All sequences of one action go on a single bold line, joined by ", ", below the action's
    // translated description.
    m_strPage += "<center><p><font size=5>" + description + "</font><br><font size=4><b>" + keys.join(", ") +
                 "</b></font></p></center>";
}

void HDRShortcutWindow::buildShortcutPage(CShortcutRegistry* registry)
{
    // The page text is emptied before the null check, so with a null registry m_strPage ends up
    // empty, while the browser keeps whatever it showed before.
    m_strPage.clear();
    if (registry == nullptr) return;
    m_strPage += "<center><p><font size=6><b>" + tr("Shortcut Title") + "</b></font></p></center>";
    // The fourth argument is a fixed string, and the third and fifth are empty, so those two
    // placeholders add nothing.
    const QString version = QStringLiteral("%1 %2 -%3 %4%5")
                                .arg(QCoreApplication::translate("Program", "VERSION_NAME NIVOREL"),
                                     QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL"), QString(),
                                     QStringLiteral("V3.32.03498"), QString());
    m_strPage += "<center><p><font size=5>" + version + "</font></p></center>";
    // Categories and their entries appear on the page exactly in the order of CATEGORIES; each
    // category gets its translated heading, underlined.
    for (const SCategory& category : CATEGORIES)
    {
        m_strPage += "<br><center><p><font size=6><u>" + tr(category.heading) + "</u></font></p></center>";
        const QString section = QLatin1String(category.section);
        for (const char* action : category.actions)
        {
            // The new-project entry's key is spelled in lower case.
            const QString name = QLatin1String(action);
            // The description key is "[section]action", except for newProjectAct, whose key is
            // "[Menu]newprojectact" to match the spelling in ENTRY_TEXTS. The registry lookup
            // still uses the name as listed.
            const QString key = "[" + section + "]" +
                                (name == QLatin1String("newProjectAct") ? QStringLiteral("newprojectact") : name);
            keyText(section, name, tr(key.toUtf8().constData()), registry);
        }
    }
    m_strPage += "<br>";
    // The browser shows the page as set here; browserClicked later writes m_strPage, which is this
    // same text.
    m_pBrowser->setText(m_strPage);
}

QString HDRShortcutWindow::pageFilePath()
{
    // Empty when there is no main window; browserClicked then does nothing. The file name is
    // appended directly to whatever userFolder() returns.
    return g_pMainWindow ? g_pMainWindow->userFolder() + "shortcuts.html" : QString();
}

void HDRShortcutWindow::browserClicked()
{
    const QString path = pageFilePath();
    if (path.isEmpty()) return;
    // The old file is removed first because opening in ReadWrite mode does not truncate it;
    // without this, a shorter page would leave the tail of an older, longer one in the file.
    QFile::remove(path);
    QFile file(path);
    // Failing to open the file ends the click silently, with no message and no browser.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) return;
    {
        // The inner block ends the stream before close(), so the stream's buffered text reaches
        // the file first.
        QTextStream stream(&file);
        // The font face is added only to the written file, not to the text shown in the dialog.
        stream << "<font face=Arial,Verdana>" << m_strPage << "\n";
    }
    file.close();
    openPage(path);
}

void HDRShortcutWindow::openPage(const QString& path)
{
    // Hands the file URL to the desktop only when GUI::AllowLocalFile accepts the path; otherwise
    // nothing happens.
    if (GUI::AllowLocalFile(path)) GUI::OpenExternal(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked()
{
    // Called by the close button; hides the dialog and keeps the built page.
    close();
}
