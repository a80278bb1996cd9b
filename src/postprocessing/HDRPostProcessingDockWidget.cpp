/*
 * Builds and runs a dock with two modes: expert mode shows the filter list, the stack of chosen
 * operators and their parameter pages, while finish mode shows the denoise, grain and painter
 * areas. The constructor builds the areas in a fixed order, then loads the operator catalogue and
 * fills pages and lists from it. Menu entries of the lists press hidden buttons, whose slots do
 * the work. An object handed to setCurrentPostProcessing is mirrored into the stack, and later
 * requests flag that object as changed and emit updateCurrentPostProcessing. A zero-delay timer
 * widens the column when a text does not fit.
 */
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "postprocessing/AddonPackages.h"
#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/OperatorCatalogueLists.h"
#include "postprocessing/OperatorListWidgets.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "model/ExposureSeries.h"

#include "gui/GUI_Inputs.h"
#include "gui/GUI_ListWidgets.h"
#include "gui/GUI_Widgets.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <initializer_list>

// Points to the dock constructed last. The constructor sets it midway, before the areas are built,
// so code called from there can already reach a dock that is only partly set up.
HDRPostProcessingDockWidget* g_pPostProcessingDock = nullptr;

// The markup makes Qt treat the tip as rich text, which it wraps over several lines; a plain
// string would show as one long line. The text goes in unescaped, so a "<" or "&" in it is read as
// markup.
QString DockToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Everything is built here in one go. The catalogue object exists from the initialiser list on but
// holds no operators until AddEffectsToStackedWidget loads them.
HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pCatalogue(std::make_unique<COperatorCatalogue>())
{
    m_strInfoText.clear();
    // A plain title bar: the dock's title and, below it, the row of a host application's
    // buttons, which takes no room while they are hidden.
    auto* titleBar = new QWidget(this);
    // The title bar is 10 pixels narrower than the dock. setColumnWidth keeps the same gap, with
    // 282 for the dock and 272 for the bar at the design width.
    titleBar->setFixedWidth(width() - 10);
    auto* titleLayout = new QVBoxLayout(titleBar);
    titleLayout->setContentsMargins(6, 2, 6, 2);
    titleLayout->setSpacing(2);
    auto* titleLabel = new QLabel(title, titleBar);
    titleLabel->setObjectName(QStringLiteral("dockTitle"));
    titleLayout->addWidget(titleLabel);
    m_pTitleButtonRow = new QHBoxLayout();
    titleLayout->addLayout(m_pTitleButtonRow);
    setTitleBarWidget(titleBar);
    // With a custom title bar Qt no longer draws the title, so the label has to follow it.
    // setCurrentPostProcessing relies on this when it changes the window title.
    connect(this, &QDockWidget::windowTitleChanged, titleLabel, &QLabel::setText);

    QVBoxLayout* main = contentLayout();
    main->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The content is pinned to the size its layout asks for, so it grows and shrinks as sections
    // are shown, hidden, expanded or collapsed.
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setSpacing(5);
    main->setContentsMargins(9, 11, 7, 11);
    g_pPostProcessingDock = this;

    QElapsedTimer timer;
    timer.start();
    // Prints the time since the previous call and restarts the timer, so each printed figure
    // covers one step and not the sum so far. The flush gets the line out even if the next step
    // hangs or crashes.
    auto step = [&timer](const char* name)
    {
        std::printf(" %lld ms - %s\n", static_cast<long long>(timer.elapsed()), name);
        std::fflush(stdout);
        timer.restart();
    };
    // The order from here on matters. InitializeFilterStack connects lists and switches made by
    // InitializeTonemappingPostprocessList, the catalogue must be loaded before list items are
    // made from it, and the mode and style steps touch widgets of nearly all the areas, so they
    // come at the end.
    ClearData();
    step("Clear Data");
    SetupOptimizerTrends();
    step("SetupOptimizerTrends");
    InitializeEditingMode();
    step("InitializeEditingMode");
    InitializeExportArea();
    step("InitializeExportArea");
    InitializeRadarLabel();
    step("InitializeRadarLabel");
    InitializeExpertInfoArea();
    step("InitializeExpertInfoArea");
    InitializeDeNoiseArea();
    step("InitializeDeNoiseArea");
    InitializeTonemappingPostprocessList();
    step("InitializeTonemappingPostprocessList");
    InitializeGreyConversion();
    step("InitializeGreyConversion");
    InitializeFilmtypes();
    step("InitializeFilmtypes");
    InitializeMultipleTonemapping();
    step("InitializeMultipleTonemapping");
    InitializeStructureDetection();
    step("InitializeStructureDetection");
    InitializeOptimizerArea();
    step("InitializeOptimizerArea");
    InitializeColorTones();
    step("InitializeColorTones");
    InitializeGrainEngine();
    step("InitializeGrainEngine");
    InitializeSelectivePainter();
    step("InitializeSelectivePainter");
    InitializeStencilPainter();
    step("InitializeStencilPainter");
    InitializeWebAnimArea();
    step("InitializeWebAnimArea");
    InitializeFilterStack();
    step("InitializeFilterStack");
    AddEffectsToStackedWidget();
    step("AddEffectsToStackedWidget");
    // The add-on catalogues were read together with the built-in one.
    step("Addons AddEffectsToStackedWidget");
    // Must follow AddEffectsToStackedWidget: the items are created from the catalogue that step
    // loads, and with an empty catalogue there would be nothing to create them from.
    AddEffectsToListWidgets();
    step("AddEffectsToListWidgets");
    RecalcExpertInfoArea();
    step("RecalcExpertInfoArea");
    updateListHeader();
    updateFilterTMList();
    step("updateListHeader");
    SetDynamicStyleSheets();
    step("SetDynamicStyleSheets");
    // Presses the "all" switch by code, which runs the slots connected to it, so lists, items and
    // connections have to exist by now.
    ResetAllFilterButtons();
    step("ResetAllFilterButtons");
    SetupDockWidgetByMode();
    step("SetupDockWidgetByMode");

    // The column follows the texts it shows: measured once the layouts have run.
    m_pColumnFitTimer = new QTimer(this);
    // Single shot with a zero interval: the timer fires once control is back in the event loop. A
    // burst of layout requests just restarts it, so many changes lead to one measurement.
    m_pColumnFitTimer->setSingleShot(true);
    m_pColumnFitTimer->setInterval(0);
    connect(m_pColumnFitTimer, &QTimer::timeout, this, &HDRPostProcessingDockWidget::fitColumnToTexts);
    // The filters go in last, so the layout requests raised while the dock is being built do not
    // start the timer.
    content()->installEventFilter(this);
    titleBar->installEventFilter(this);
}

// Only watches: the event is passed on to the base class and never swallowed here. The null test
// on the timer covers events that arrive before the constructor has created it.
bool HDRPostProcessingDockWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == content() || watched == titleBarWidget()) && m_pColumnFitTimer != nullptr &&
        (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        m_pColumnFitTimer->start();
    return HDRDockWidget::eventFilter(watched, event);
}

// Finds the largest shortfall among the visible texts and widens the column by that amount once.
// Widening raises new layout requests and so another run; this ends when nothing is missing or
// when setColumnWidth reaches its upper limit and returns without a change.
void HDRPostProcessingDockWidget::fitColumnToTexts()
{
    // A control inside a container of a fixed width of its own (a slider's, a picker's) does
    // not grow with the column: it is its container's matter.
    const auto growsWithColumn = [this](const QWidget* w, const QWidget* top)
    {
        // Walks from the control up to, but not including, the top widget. Equal minimum and
        // maximum widths mean a fixed width, which blocks growth unless it is the column's own
        // width or the 24 pixels less used for the lists, since setColumnWidth changes those two.
        for (const QWidget* p = w; p != nullptr && p != top; p = p->parentWidget())
            if (p->minimumWidth() == p->maximumWidth() && p->maximumWidth() != m_iColumnWidth &&
                p->maximumWidth() != m_iColumnWidth - 24)
                return false;
        return true;
    };
    int missing = 0;
    // The rightmost x a control may reach inside the content. With a content 282 wide and a right
    // margin of 7 the edge is 275, so a control ending at 290 is 15 pixels short.
    const int edge = content()->layout() != nullptr
                         ? content()->width() - content()->layout()->contentsMargins().right()
                         : content()->width();
    for (QWidget* top : {content(), titleBarWidget()})
    {
        if (top == nullptr || !top->isVisible()) continue;
        // The search is recursive, so it also finds controls deep inside sections. Hidden ones are
        // skipped because their geometry may be stale; they get measured after a later show or
        // layout request.
        for (const QWidget* w : top->findChildren<QWidget*>())
        {
            if (!w->isVisible()) continue;
            bool showsText = false;
            // Labels that wrap, are blank or look like rich text do not count: a wrapping label
            // can take more height instead of more width, and the width hint of rich text is no
            // measure of one line.
            if (const auto* label = qobject_cast<const QLabel*>(w))
                showsText = !label->wordWrap() && !label->text().trimmed().isEmpty() &&
                            !Qt::mightBeRichText(label->text());
            else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                showsText = !button->text().trimmed().isEmpty();
            else
                showsText = qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
                            qobject_cast<const QComboBox*>(w) != nullptr;
            if (!showsText) continue;
            // A row wider than the column (a page as wide as its widest row) pushes its last
            // controls past the column's edge.
            if (top == content())
                missing = std::max(missing, w->mapTo(top, QPoint(w->width(), 0)).x() - edge);
            // The overhang test above also covers controls in fixed-width containers, as such a
            // container can itself be pushed out. The size hint is compared only for controls that
            // would gain from a wider column; otherwise the column would grow without helping
            // them.
            if (!growsWithColumn(w, top)) continue;
            // A button 100 pixels wide whose hint asks for 118 is 18 short. The maximum is kept
            // and not the sum, because one widening serves all rows at once.
            missing = std::max(missing, w->sizeHint().width() - w->width());
        }
    }
    // Only widens. Shorter texts shown later do not bring the column back through this method.
    if (missing > 0) setColumnWidth(m_iColumnWidth + missing);
}

// Applies one new width to everything that follows the column: sections, lists, stack rows, the
// dock and its title bar.
void HDRPostProcessingDockWidget::setColumnWidth(int width)
{
    // Never narrower than the design, and never wider than twice it, whatever a text asks.
    width = std::clamp(width, int(kColumnWidth), 2 * kColumnWidth);
    const int old = m_iColumnWidth;
    // Also reached when the request was clamped back to the current width. Returning here stops
    // the cycle of measuring, widening and laying out again.
    if (width == old) return;
    // Stored before any widget is resized, so code that reads the member during the changes below
    // sees the new width; the old one lives on in the local variable.
    m_iColumnWidth = width;
    QVBoxLayout* column = contentLayout();
    // Widgets belonging to the column are recognised by a maximum width equal to the old column
    // width. A new section therefore has to be created with kColumnWidth as its maximum, or it
    // will be left behind. Nested layouts, such as the row of mode buttons, have no widget and are
    // passed over.
    for (int i = 0; i < column->count(); ++i)
        if (QWidget* w = column->itemAt(i)->widget(); w != nullptr && w->maximumWidth() == old)
        {
            w->setMinimumWidth(width);
            w->setMaximumWidth(width);
        }
    // The lists sit inside sections and are not direct items of the column, so the loop above does
    // not reach them. The 24 must match the value used where the lists are created and in
    // fitColumnToTexts.
    for (QListWidget* list :
         std::initializer_list<QListWidget*>{m_pTonemappingList, m_pPostProcessList, m_pChosenList})
        if (list != nullptr) list->setFixedWidth(width - 24);
    // Done after the list has its new width, so the rows are fitted to that and not to the old
    // one.
    for (int r = 0; r < m_pChosenList->count(); ++r)
        fitStackRow(m_pChosenList->item(r));
    // The dock keeps a constant surplus over the column. For a column 20 pixels above the design
    // width, the dock becomes 302 and the title bar 292 wide.
    setFixedWidth(width + 282 - kColumnWidth);
    if (QWidget* titleBar = titleBarWidget()) titleBar->setFixedWidth(width + 272 - kColumnWidth);
}

// Runs while the child widgets still exist, since Qt deletes them only in the base class
// destructor. That is why an item can still be asked for its list here; items that have one are
// deleted by that list.
HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Catalogue items that no list took are still ours.
    for (QListWidgetItem* item : m_vecCatalogueItems)
        if (item->listWidget() == nullptr) delete item;
    m_vecCatalogueItems.clear();
    // The row of type switches is placed in no widget: it is ours to delete.
    delete m_pFilterButtonLayout;
    // Clears the global only if it still refers to this dock, so destroying an older dock does not
    // cut off a newer one.
    if (g_pPostProcessingDock == this) g_pPostProcessingDock = nullptr;
}

void HDRPostProcessingDockWidget::infoText(QString& text)
{
    m_strInfoText = tr("HDRPostProcessingDockWidget nivorel VERSION_NORMAL") + QStringLiteral("</br>");
    text = m_strInfoText;
}

// Resets only the stored values. No widget is touched, which lets the constructor call it before
// any area exists.
void HDRPostProcessingDockWidget::ClearData()
{
    for (auto& set : m_afGeometrySets)
        std::fill(std::begin(set), std::end(set), 0.0f);
    std::fill(std::begin(m_afStructureValues), std::end(m_afStructureValues), 1.0f);
    std::fill(std::begin(m_afOptimizerValues), std::end(m_afOptimizerValues), 0.5f);
}

// Loads the built-in and add-on operators into the catalogue and adds one parameter page per
// entry, in catalogue order.
void HDRPostProcessingDockWidget::AddEffectsToStackedWidget()
{
    const IPostProcessingDockHost& host = PostProcessingDockHost();
    // The loader takes the table by reference, so a host without add-ons (null) needs an empty
    // table to refer to.
    static const CAddonTable noAddons;
    const CAddonTable* addons = host.addonTable();
    loadOperatorCatalogues(*m_pCatalogue, addons != nullptr ? *addons : noAddons, host.addonFolder());
    for (int c = 0; c < m_pCatalogue->count(); ++c)
        AddParameterPage();
}

// The vector keeps a pointer to every catalogue item, whichever list takes it, and its index is
// the catalogue row that rowOfOperator returns. The leading "::" is needed: without it the name
// would resolve to this method and not to the free function.
void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    m_vecCatalogueItems = createOperatorListItems(*m_pCatalogue);
    ::AddEffectsToListWidgets(*m_pCatalogue, m_vecCatalogueItems, m_pTonemappingList, m_pPostProcessList);
}

// ---- Editing modes ------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* row = new QHBoxLayout();
    m_pFinishButton = new QPushButton(tr("Finalisieren"), content());
    m_pExpertButton = new QPushButton(tr("Experte"), content());
    m_pFinishButton->setToolTip(DockToolTip(tr("tooltip Finalisieren Button")));
    m_pExpertButton->setToolTip(DockToolTip(tr("tooltip Expertenmodus Button")));
    for (QPushButton* button : {m_pFinishButton, m_pExpertButton})
    {
        button->setCheckable(true);
        button->setFixedHeight(24);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    // The dock starts in finish mode. Set directly, as setChecked emits no clicked signal; the
    // constructor applies the mode at its end.
    m_pFinishButton->setChecked(true);
    contentLayout()->addLayout(row);
}

bool HDRPostProcessingDockWidget::isExpertMode() const
{
    return m_pExpertButton->isChecked();
}

// A click has already toggled the button before this slot runs. Setting both states outright keeps
// one of them checked, even when the user clicks the active one, which would otherwise switch
// itself off.
void HDRPostProcessingDockWidget::modeButtonClicked()
{
    if (sender() == m_pExpertButton)
    {
        m_pExpertButton->setChecked(true);
        m_pFinishButton->setChecked(false);
        // Refreshed only on entering expert mode, since the info area is hidden in the other one.
        RecalcExpertInfoArea();
    }
    else if (sender() == m_pFinishButton)
    {
        m_pExpertButton->setChecked(false);
        m_pFinishButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

// Does not look at the sender, so it can also be called from code, as checkDefaultMode does.
void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertButton->setChecked(false);
    m_pFinishButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::checkDefaultMode()
{
    finishModeButtonClicked();
}

// Derives the visibility of the sections from the two mode buttons. It can be called repeatedly,
// and areas that do not exist are skipped by the null test in the helper.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    const bool expert = m_pExpertButton->isChecked();
    // With neither button checked there is no mode to apply, and the current visibility stays.
    if (!expert && !m_pFinishButton->isChecked()) return;
    auto show = [](QWidget* widget, bool visible)
    {
        if (widget != nullptr) widget->setVisible(visible);
    };
    show(m_pTonemappingSection, false);
    show(m_pPostProcessSection, expert);
    show(m_pChosenGroup, expert);
    // The pages need at least one chosen operator. The count is read at the moment of the call, so
    // a stack that becomes empty or gets its first row needs this visibility settled again.
    show(m_pParameterPages, expert && m_pChosenList->count() > 0);
    show(m_pInfoAreaGroupBox, expert);
    show(m_pDeNoiseGroupBox, !expert);
    show(m_pGrainGroupBox, !expert);
    show(m_pStencilGroupBox, !expert);
    show(m_pSelectivePainterGroupBox, !expert);
    // These areas stay hidden in both modes; they are built, but the mode switch never shows them.
    for (QWidget* section : {m_pGreyGroupBox, m_pFilmTypGroupBox, m_pTonemappingMultipleGroupBox,
                             m_pStructureGroupBox, m_pOptimizerGroupBox, m_pWebAnimGroupBox})
        show(section, false);
}

// ---- Catalogue containers -----------------------------------------------------------------

namespace
{
// An empty tip is left unset on purpose: DockToolTip would wrap it in markup, and the resulting
// non-empty string would count as a tooltip.
QPushButton* makeSwitch(QWidget* parent, GUI::IconName icon, const QString& tip, bool checkable, int w, int h)
{
    auto* button = new QPushButton(GUI::ThemeIcon(icon), QString(), parent);
    if (!tip.isEmpty()) button->setToolTip(DockToolTip(tip));
    button->setCheckable(checkable);
    button->setFixedSize(w, h);
    return button;
}

void listScrollBars(QListWidget* list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Leaves the context menu request to the scroll bar's parent, so the bar's own scroll menu
    // does not appear.
    list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}
} // namespace

HDRCollapsible* HDRPostProcessingDockWidget::makeListSection(const QString& title, const QString& tip)
{
    auto* section = new HDRCollapsible(content());
    section->setTitle(title);
    // Minimum and maximum are both the column width, which marks the section as one that
    // setColumnWidth resizes.
    section->setMinimumWidth(kColumnWidth);
    section->setMaximumWidth(kColumnWidth);
    section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    section->setToolTip(DockToolTip(tip));
    contentLayout()->addWidget(section);
    section->moveToolTipToHeader();
    return section;
}

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    // Captures nothing and asks for the host on each click, so the host in place at that moment is
    // the one used.
    auto highlight = [] { PostProcessingDockHost().highlightDock(); };

    m_pTonemappingSection = makeListSection(tr("Tonemapping"), tr("tooltip Tonemapping groupBox"));
    auto* tmRow = new QHBoxLayout();
    m_pTonemappingSection->addLayout(tmRow, true);
    const GUI::IconName tmIcons[3] = {"FilterListTM_ImportanceAll", "FilterListTM_Importance1",
                                      "FilterListTM_Importance2"};
    // QT_TR_NOOP only marks the strings for translation; the array holds the raw keys and tr()
    // looks them up when each button is made.
    const char* const tmTips[3] = {QT_TR_NOOP("Tooltip gewählteTM priority 0 aktivieren"),
                                   QT_TR_NOOP("Tooltip gewählteTM priority 1 aktivieren"),
                                   QT_TR_NOOP("Tooltip gewählteTM priority 2 aktivieren")};
    for (int i = 0; i < 3; ++i)
    {
        QPushButton* button = makeSwitch(content(), tmIcons[i], tr(tmTips[i]), true, 74, 20);
        button->setFlat(true);
        // The tonemapping row starts with its second button checked, whereas the filter row below
        // starts with its first.
        button->setChecked(i == 1);
        tmRow->addWidget(button);
        m_apTMImportanceButtons[i] = button;
        connect(button, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::filterTMImportanceButtonClicked);
    }
    m_pTonemappingList = new HDRTonemappingListWidget(m_pTonemappingSection);
    m_pTonemappingSection->addWidget(m_pTonemappingList, true, true);
    m_pTonemappingList->setFixedWidth(kColumnWidth - 24);
    listScrollBars(m_pTonemappingList);
    m_pTonemappingSection->hide();

    m_pPostProcessSection =
        makeListSection(tr("Post-Processing Filter"), tr("tooltip Post-Processing Filter groupBox"));
    auto* row = new QHBoxLayout();
    m_pPostProcessSection->addLayout(row, true);
    const GUI::IconName icons[4] = {"FilterList_ImportanceAll", "FilterList_Importance1",
                                    "FilterList_Importance2", "FilterList_Importance3"};
    const char* const tips[4] = {QT_TR_NOOP("Tooltip gewählteFilter priority 0 aktivieren"),
                                 QT_TR_NOOP("Tooltip gewählteFilter priority 1 aktivieren"),
                                 QT_TR_NOOP("Tooltip gewählteFilter priority 2 aktivieren"),
                                 QT_TR_NOOP("Tooltip gewählteFilter priority 3 aktivieren")};
    for (int i = 0; i < 4; ++i)
    {
        QPushButton* button = makeSwitch(content(), icons[i], tr(tips[i]), true, 56, 20);
        button->setFlat(true);
        button->setChecked(i == 0);
        row->addWidget(button);
        m_apImportanceButtons[i] = button;
        connect(button, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::filterImportanceButtonClicked);
    }

    // The type switches: worked through the filter list's menu, placed in no panel.
    auto* typeRow = new QHBoxLayout();
    typeRow->setSpacing(0);
    typeRow->setContentsMargins(0, 0, 0, 0);
    // This layout has no parent widget, so nothing in Qt owns it and the destructor deletes it.
    // The buttons in it are children of the dock and are not deleted along with the layout.
    m_pFilterButtonLayout = typeRow;
    // The order of calls gives the order in the row. Slots run in the order they were connected,
    // so the filter is applied before the dock is highlighted.
    auto connectSwitch = [&](QPushButton* button)
    {
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        connect(button, &QPushButton::clicked, this, highlight);
        typeRow->addWidget(button);
    };
    m_pFilterAllButton = makeSwitch(this, "FilterListAllActive", tr("alle aktivieren"), false, 18, 18);
    connectSwitch(m_pFilterAllButton);
    // In row order: mask, enhance, geometry, exposure, colour, smooth, artistic.
    const std::pair<int, const char*> types[] = {
        {7, QT_TR_NOOP("Masken Filter")},       {1, QT_TR_NOOP("Kantenfilter")},
        {2, QT_TR_NOOP("Geometriefilter")},     {3, QT_TR_NOOP("Belichtungsfilter")},
        {4, QT_TR_NOOP("Farbfilter")},          {5, QT_TR_NOOP("Glättungsfilter")},
        {6, QT_TR_NOOP("künstlerische Filter")}};
    auto colourSheet = [](const QColor& c)
    {
        return QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", c.red(), c.green(),
                                 c.blue(), c.alpha());
    };
    // Position in the row and type number are independent: type 7 is placed first among the types
    // yet stored in m_apTypeButtons[7]. Slot 0 is not filled here, which is why typeSwitch rejects
    // it.
    for (const auto& [type, tip] : types)
    {
        QPushButton* button = makeSwitch(this, GUI::IconName(), tr(tip), true, 18, 18);
        button->setStyleSheet(colourSheet(operatorTypeColor(type)));
        m_apTypeButtons[type] = button;
        connectSwitch(button);
    }
    m_pFilterPanoramaButton = makeSwitch(this, GUI::IconName(), QString(), true, 18, 18);
    // Gives the sheet "QPushButton { background: rgba(128,128,128,28); }". This switch has no type
    // number and so lives outside the type array.
    m_pFilterPanoramaButton->setStyleSheet(colourSheet(QColor(128, 128, 128, 28)));
    connectSwitch(m_pFilterPanoramaButton);
    m_pFilterNoneButton = makeSwitch(this, "FilterListAllInActive", tr("alle deaktivieren"), false, 18, 18);
    connectSwitch(m_pFilterNoneButton);

    m_pFilterSearchEdit = new GUI::CLineEdit(1, "LineeditSearch", m_pPostProcessSection);
    m_pPostProcessSection->addWidget(m_pFilterSearchEdit, true, true);
    m_pFilterSearchEdit->setToolTip(DockToolTip(tr("Tooltip PP Effekt Suchfilter")));
    m_pFilterSearchEdit->setMaxLength(100);
    m_pFilterSearchEdit->setFixedHeight(24);
    m_pFilterSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged fires on every keystroke and also when code sets or clears the text, so the list
    // follows both.
    connect(m_pFilterSearchEdit, &QLineEdit::textChanged, this,
            &HDRPostProcessingDockWidget::updateFilterList);

    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessSection->addWidget(m_pPostProcessList, true, true);
    m_pPostProcessList->setFixedSize(kColumnWidth - 24, 225);
    listScrollBars(m_pPostProcessList);
    // Starts collapsed; restoreSectionStates may expand it later if a state was stored.
    m_pPostProcessSection->setExpanded(false);
}

// Builds the stack of chosen operators and wires up all three lists. Needs the lists and switches
// from InitializeTonemappingPostprocessList, because their pointers are used in the connections.
void HDRPostProcessingDockWidget::InitializeFilterStack()
{
    auto highlight = [] { PostProcessingDockHost().highlightDock(); };

    m_pChosenGroup = new QGroupBox(tr("gewählte Filter"), content());
    m_pChosenGroup->setFixedWidth(kColumnWidth);
    contentLayout()->addWidget(m_pChosenGroup);
    auto* layout = new QVBoxLayout(m_pChosenGroup);
    layout->setContentsMargins(11, 5, 11, 11);
    m_pChosenGroup->setToolTip(DockToolTip(tr("tooltip gewählte Filter groupBox")));
    auto* switchRow = new QHBoxLayout();
    layout->addLayout(switchRow);
    layout->setSpacing(3);
    const GUI::IconName icons[4] = {"StacklistAllActive", "StacklistUptothis", "StacklistOnlythis",
                                    "StacklistAllInActive"};
    const char* const tips[4] = {QT_TR_NOOP("alle gewählten Filter aktivieren"),
                                 QT_TR_NOOP("alle bis zum selektierten Filter einschalten"),
                                 QT_TR_NOOP("nur selektierten Filter einschalten"),
                                 QT_TR_NOOP("alle gewählten Filter deaktivieren")};
    for (int i = 0; i < 4; ++i)
    {
        m_apStackButtons[i] = makeSwitch(m_pChosenGroup, icons[i], tr(tips[i]), false, 18, 18);
        switchRow->addWidget(m_apStackButtons[i]);
        connect(m_apStackButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        connect(m_apStackButtons[i], &QPushButton::clicked, this, highlight);
    }

    m_pChosenList = new _QListWidget(this);
    layout->addWidget(m_pChosenList);
    m_pChosenList->setDragEnabled(true);
    m_pChosenList->setDragDropMode(QAbstractItemView::InternalMove);
    m_iMaxVisibleChosenRows = 30;
    // Only a starting height: updateListHeader replaces it with one that depends on the number of
    // rows.
    m_pChosenList->setFixedHeight(538);
    m_pChosenList->setFixedWidth(kColumnWidth - 24);
    listScrollBars(m_pChosenList);

    auto add = &HDRPostProcessingDockWidget::addNewOperator;
    connect(m_pTonemappingList, &QListWidget::itemDoubleClicked, this, add);
    connect(m_pTonemappingList, &HDRTonemappingListWidget::contextItemAdd, this, add);
    connect(m_pPostProcessSection, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    connect(m_pPostProcessList, &QListWidget::itemDoubleClicked, this, add);
    // The signal is declared in the tonemapping list class, from which the filter list inherits
    // it.
    connect(m_pPostProcessList, &HDRTonemappingListWidget::contextItemAdd, this, add);
    using FilterSignal = void (HDRPostProcessListWidget::*)();
    // Each menu signal presses the matching switch. Going through click() toggles the check state
    // and makes the switch the sender, exactly as a mouse click would. click() works on a hidden
    // button, though not on a disabled one, so the switches can stay out of sight.
    const std::pair<FilterSignal, QPushButton*> filters[] = {
        {&HDRPostProcessListWidget::contextFilterAll, m_pFilterAllButton},
        {&HDRPostProcessListWidget::contextFilterEnhance, m_apTypeButtons[1]},
        {&HDRPostProcessListWidget::contextFilterGeometry, m_apTypeButtons[2]},
        {&HDRPostProcessListWidget::contextFilterExposure, m_apTypeButtons[3]},
        {&HDRPostProcessListWidget::contextFilterColorize, m_apTypeButtons[4]},
        {&HDRPostProcessListWidget::contextFilterSmooth, m_apTypeButtons[5]},
        {&HDRPostProcessListWidget::contextFilterArtistic, m_apTypeButtons[6]},
        {&HDRPostProcessListWidget::contextFilterMask, m_apTypeButtons[7]},
        {&HDRPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton},
        {&HDRPostProcessListWidget::contextFilterNone, m_pFilterNoneButton}};
    for (const auto& [signal, button] : filters)
    {
        connect(m_pPostProcessList, signal, button, &QPushButton::click);
        button->hide();
    }
    // Direct connections run the slot inside the emitting call, so the operator records are dealt
    // with before the list carries on.
    const auto direct = Qt::DirectConnection;
    connect(m_pChosenList, &_QListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators, direct);
    connect(m_pChosenList, &QListWidget::itemDoubleClicked, this,
            &HDRPostProcessingDockWidget::removeOperator, direct);
    connect(m_pChosenList, &_QListWidget::itemContextRemoveClicked, this,
            &HDRPostProcessingDockWidget::removeOperator, direct);
    connect(m_pChosenList, &_QListWidget::itemContextCopyClicked, this,
            &HDRPostProcessingDockWidget::copyOperator, direct);
    connect(m_pChosenList, &_QListWidget::itemContextResetClicked, this,
            &HDRPostProcessingDockWidget::resetOperator, direct);
    // itemChanged also fires when code sets a row's text or check state. Code that fills the list
    // has to block its signals, as setCurrentPostProcessing does, or the change is taken for one
    // made by the user.
    connect(m_pChosenList, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
            direct);
    connect(m_pChosenList, &QListWidget::currentRowChanged, this,
            &HDRPostProcessingDockWidget::selectOperator, direct);
    connect(m_pChosenList, &_QListWidget::orderChanged, this,
            &HDRPostProcessingDockWidget::operatorOrderChanged, direct);
    using StackSignal = void (_QListWidget::*)();
    // Paired by index with the icons, tips and m_apStackButtons above: entry 1 is "up to the
    // selected one", entry 2 "only the selected one". Reordering one array means reordering all of
    // them.
    const StackSignal stackSignals[4] = {
        &_QListWidget::contextFilterAllActivate, &_QListWidget::contextFilterAllToggle,
        &_QListWidget::contextFilterAllSingle, &_QListWidget::contextFilterAllDeactivate};
    for (int i = 0; i < 4; ++i)
    {
        connect(m_pChosenList, stackSignals[i], m_apStackButtons[i], &QPushButton::click);
        m_apStackButtons[i]->hide();
    }
    for (QListWidget* list :
         {static_cast<QListWidget*>(m_pTonemappingList), static_cast<QListWidget*>(m_pPostProcessList),
          static_cast<QListWidget*>(m_pChosenList)})
        connect(list, &QListWidget::itemClicked, this, highlight);
    for (QListWidget* list :
         {static_cast<QListWidget*>(m_pTonemappingList), static_cast<QListWidget*>(m_pPostProcessList),
          static_cast<QListWidget*>(m_pChosenList)})
    {
        // Without mouse tracking itemEntered is emitted only while a mouse button is held, and
        // hovering would go unnoticed.
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    auto* optionRow = new QHBoxLayout();
    layout->addLayout(optionRow);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pChosenGroup);
    optionRow->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaModeCheckBox->setToolTip(DockToolTip(tr("tooltip 360 Grad Panorama mode")));
    // Connected to clicked and not to toggled, so setting the box from code starts no
    // recalculation.
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this,
            &HDRPostProcessingDockWidget::panoramaModeClicked);
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton =
        makeSwitch(m_pChosenGroup, "RadiusDisplay", tr("Tooltip Radiusanzeige ein/aus"), true, 18, 18);
    optionRow->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::radiusDisplayClicked);
    m_pRadiusDisplayButton->hide();

    layout->addSpacing(4);
    m_pCopyToOriginalButton = new QPushButton(GUI::ThemeIcon("Copy2Original"),
                                              QStringLiteral("  ") + tr("copy2original"), m_pChosenGroup);
    m_pCopyToOriginalButton->setToolTip(DockToolTip(tr("Tooltip CopyToOriginalButton")));
    m_pCopyToOriginalButton->setFlat(true);
    m_pCopyToOriginalButton->setFixedHeight(26);
    layout->addWidget(m_pCopyToOriginalButton);
    connect(m_pCopyToOriginalButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::copyToOriginalClicked);

    m_pParameterPages = new QStackedWidget(content());
    // Fixed at the column width so that setColumnWidth recognises it. The stack is still empty
    // here; AddEffectsToStackedWidget adds the pages.
    m_pParameterPages->setFixedWidth(kColumnWidth);
    contentLayout()->addWidget(m_pParameterPages);
}

// Valid types run from 1 to SOPERATOR_TYPES - 1. Any other number gives null, so the result has to
// be checked before use.
QPushButton* HDRPostProcessingDockWidget::typeSwitch(int type) const
{
    return type >= 1 && type < SOPERATOR_TYPES ? m_apTypeButtons[type] : nullptr;
}

// Rewrites the counts in the three titles and fits the stack's height to its rows. Has to be
// called after rows are added, removed, hidden or checked, as nothing here tracks such changes.
void HDRPostProcessingDockWidget::updateListHeader()
{
    auto counts = [](const QListWidget* list, bool checkedOnly)
    {
        int shown = 0;
        for (int i = 0; i < list->count(); ++i)
        {
            const QListWidgetItem* item = list->item(i);
            // The catalogue lists count rows that are not hidden, the stack counts checked ones. A
            // list of 40 with 12 hidden reads " (28/40)"; a stack of 5 with 2 unchecked reads "
            // (3/5)".
            if (checkedOnly ? item->checkState() == Qt::Checked : !item->isHidden()) ++shown;
        }
        return QStringLiteral(" (%1/%2)").arg(shown).arg(list->count());
    };
    m_pTonemappingSection->setTitle(tr("Tonemapping") + counts(m_pTonemappingList, false));
    m_pPostProcessSection->setTitle(tr("Post-Processing Filter") + counts(m_pPostProcessList, false));
    m_pChosenGroup->setTitle(tr("gewählte Filter") + counts(m_pChosenList, true));
    // One spare row is added, and an empty stack still gets one. From 29 operators on the height
    // stays at 30 rows and the list scrolls beyond that.
    const int rows = std::clamp(m_pChosenList->count() + 1, 1, m_iMaxVisibleChosenRows);
    // The design's 17.9 pixels a row, or what a row takes in the list's font and style when
    // that is more: every row shown is shown whole.
    const int rowHeight = m_pChosenList->count() > 0 ? m_pChosenList->sizeHintForRow(0) : 0;
    // For 4 operators there are 5 rows: the design gives 2 + int(89.5) = 91 pixels. If a row needs
    // 20 pixels and the frame is 1 wide, the list needs 2 + 100 = 102, and the larger value wins.
    m_pChosenList->setFixedHeight(
        std::max(2 + int(17.9 * rows), 2 * m_pChosenList->frameWidth() + rowHeight * rows));
}

// Returns the index in the catalogue vector, not the row in one of the visible lists, and -1 for
// an id the catalogue lacks. The search is linear and the first match wins.
int HDRPostProcessingDockWidget::rowOfOperator(unsigned operatorId) const
{
    for (int i = 0; i < m_vecCatalogueItems.size(); ++i)
        if (m_vecCatalogueItems[i]->data(Qt::UserRole).toUInt() == operatorId) return i;
    return -1;
}

// Translates a row of the stack into a catalogue row. A row out of range and an operator unknown
// to the catalogue both give -1; the same operator chosen twice gives the same result for both
// rows.
int HDRPostProcessingDockWidget::rowOfListItem(int row) const
{
    const QListWidgetItem* item = m_pChosenList->item(row);
    if (item == nullptr) return -1;
    return rowOfOperator(item->data(Qt::UserRole).toUInt());
}

// Switches the dock to another object and rebuilds the stack from its operator records, one row
// per record in the same order. A null pointer is ignored and the previous object stays current.
void HDRPostProcessingDockWidget::setCurrentPostProcessing(CPostProcessing* pp)
{
    if (pp == nullptr) return;
    m_strTitle = tr("Expertenmodus") + QStringLiteral(": ") + pp->displayName();
    setWindowTitle(m_strTitle);
    m_pCurrentPostProcessing = pp;
    // The grey and film settings go from the dock to the object, not the other way: the new object
    // takes over what the controls show now.
    pp->setGreyScaleColor(m_pGreyHueSlider->relativeValue());
    pp->setGreyScaleSaturation(m_pGreyIntensitySlider->relativeValue());
    pp->setFilmType(currentFilmType());

    {
        // Clearing and filling the list would otherwise run the slots for selection and item
        // changes on a half-built stack. The block ends with this scope, before a row is selected
        // below.
        const QSignalBlocker block(m_pChosenList);
        m_pChosenList->clear();
        for (const SOperator& op : std::as_const(pp->m_vecOperators))
        {
            const int c = rowOfOperator(unsigned(op.iKernelId));
            // A kernel the catalogue lacks still gets its row, so list and records stay in step.
            // Presets and projects keep no names: a row shows the record's name, else the
            // catalogue's name of its kernel in the user's language, else the kernel.
            const QString title = !op.strName.isEmpty() ? op.strName
                                  : c >= 0              ? m_vecCatalogueItems[c]->text()
                                                        : op.strKernel;
            // A temporary item that lives for one pass of the loop. It carries the kernel id under
            // the same role as the catalogue items, so both kinds of source item look alike to
            // addOperator.
            QListWidgetItem unknown(title);
            unknown.setData(Qt::UserRole, QVariant(static_cast<uint>(op.iKernelId)));
            QListWidgetItem* item = addOperator(c >= 0 ? m_vecCatalogueItems[c] : &unknown, false);
            item->setText(title);
            fitStackRow(item);
            // Only inactive operators are changed, so this counts on addOperator returning a row
            // that is already checked.
            if (!op.bActive) item->setCheckState(Qt::Unchecked);
        }
    }
    // The pictures of the pages show the new object's image (a page built later takes it
    // then).
    m_bPagesFollowObject = true;
    for (const OperatorWidgetGroup& group : std::as_const(m_vecWidgetGroups))
        group.updateImageRanges();
    updateLayerIcons();
    // Called by hand because signals were blocked while the list was filled. It also runs when the
    // object has no operators and row 0 does not exist.
    selectOperator(0);
    updateListHeader();
}

// Uses click() and not a direct call, because filterButtonClicked is connected to several switches
// and has to be able to tell which one was pressed.
void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    m_pFilterAllButton->click();
}

bool HDRPostProcessingDockWidget::isKnownKernel(const QString& kernel) const
{
    return m_pCatalogue->isKnownKernel(kernel);
}

// Looks the kernel up by its id and then compares the full name, so another kernel that happens to
// share the id does not lend its title. An unknown kernel gives an empty string.
QString HDRPostProcessingDockWidget::kernelTitle(const QString& kernel) const
{
    const int index = m_pCatalogue->indexOfKernelId(operatorKernelId(kernel));
    if (index < 0 || m_pCatalogue->entry(index).record.strKernel != kernel) return QString();
    return m_pCatalogue->entry(index).record.strName;
}

// ---- Styles and section memory ------------------------------------------------------------

std::array<std::array<int, 3>, 4> HDRPostProcessingDockWidget::denoiseButtonColors(int background)
{
    // The background is packed as 0xRRGGBB; anything above the lower 24 bits is ignored.
    const int r = (background >> 16) & 0xFF, g = (background >> 8) & 0xFF, b = background & 0xFF;
    // The base colour is (111, 143, 111). The second entry is one fifth background and four fifths
    // base (444 = 4 * 111), the fourth 65 % background and 35 % base (3885 = 35 * 111). For
    // 0x404040, that is 64 per channel, they are (101, 127, 101) and (80, 91, 80), as integer
    // division drops the fraction.
    return {{{111, 143, 111},
             {(r + 444) / 5, (g + 572) / 5, (b + 444) / 5},
             {122, 157, 122},
             {(65 * r + 3885) / 100, (65 * g + 5005) / 100, (65 * b + 3885) / 100}}};
}

void HDRPostProcessingDockWidget::setDenoiseButtonColors()
{
    // Taken from the view background at this moment, so a change of background shows on the
    // buttons only after another call.
    const auto colours = denoiseButtonColors(MP_UI_GetViewBackgroundColor());
    // The host takes a plain two-dimensional array, so the std::array values are copied over
    // first.
    int table[4][3];
    for (int i = 0; i < 4; ++i)
        std::copy(colours[i].begin(), colours[i].end(), table[i]);
    // The host styles the buttons first; the padding rule is then appended to the sheet each
    // toggle has at that point, so the two loops cannot change places.
    for (QPushButton* button :
         {m_apDeNoisePrimeButtons[0], m_apDeNoisePrimeButtons[1], m_pDeNoiseShowButton, m_pDeNoiseAutoButton,
          m_pDeNoiseAnalyticPlusButton, m_pDeNoiseAutomaticPlusButton, m_pDeNoiseRGBPlusButton,
          m_pDeNoiseShowPlusButton})
        PostProcessingDockHost().setColorButtonStyleSheet(button, table);
    // The 20-pixel section toggles have no room for the usual padding around their sign.
    for (QPushButton* plus : {m_pDeNoiseAnalyticPlusButton, m_pDeNoiseAutomaticPlusButton,
                              m_pDeNoiseRGBPlusButton, m_pDeNoiseShowPlusButton})
        plus->setStyleSheet(plus->styleSheet() + QStringLiteral("QPushButton { padding: 0px; }"));
}

// Needs the denoise and export buttons to exist, so the constructor calls it after all areas are
// built.
void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    setDenoiseButtonColors();
    IPostProcessingDockHost& host = PostProcessingDockHost();
    for (QPushButton* button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        host.setGreenButtonStyleSheet(button);
    host.setRedButtonStyleSheet(m_pExportCancelButton);
}

void HDRPostProcessingDockWidget::applyButtonStyles()
{
    SetDynamicStyleSheets();
}

namespace
{
// Saving and restoring share these keys, which also name the stored values: after a key is
// renamed, a state stored under the old one is no longer found.
const char* const kKeyPostProcess = "PostProcessingDock/PostProcess";
const char* const kKeyRadar = "PostProcessingDock/Radar";
const char* const kKeyAnalytic = "PostProcessingDock/DeNoiseAnalytic";
const char* const kKeyAutomatic = "PostProcessingDock/DeNoiseAutomatic";
const char* const kKeyRGB = "PostProcessingDock/DeNoiseRGB";
const char* const kKeyShow = "PostProcessingDock/DeNoiseShow";
} // namespace

void HDRPostProcessingDockWidget::saveSectionStates()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    // Without a main window nothing is written and the stored states stay as they were.
    if (!host.hasMainWindow()) return;
    if (m_pPostProcessSection != nullptr)
        host.writeSectionState(QString::fromLatin1(kKeyPostProcess), m_pPostProcessSection->isExpanded());
    if (m_pRadarSection != nullptr)
        host.writeSectionState(QString::fromLatin1(kKeyRadar), m_pRadarSection->isExpanded());
    const std::pair<const char*, QPushButton*> toggles[] = {{kKeyAnalytic, m_pDeNoiseAnalyticPlusButton},
                                                            {kKeyAutomatic, m_pDeNoiseAutomaticPlusButton},
                                                            {kKeyRGB, m_pDeNoiseRGBPlusButton},
                                                            {kKeyShow, m_pDeNoiseShowPlusButton}};
    for (const auto& [key, button] : toggles)
        if (button != nullptr) host.writeSectionState(QString::fromLatin1(key), button->isChecked());
}

// Sections with no stored state keep their current one, since a failed read skips the change. This
// also makes it harmless that one variable serves all the reads.
void HDRPostProcessingDockWidget::restoreSectionStates()
{
    const IPostProcessingDockHost& host = PostProcessingDockHost();
    bool expanded = false;
    if (m_pPostProcessSection != nullptr &&
        host.readSectionState(QString::fromLatin1(kKeyPostProcess), expanded))
        m_pPostProcessSection->setExpanded(expanded);
    if (m_pRadarSection != nullptr && host.readSectionState(QString::fromLatin1(kKeyRadar), expanded))
        m_pRadarSection->setExpanded(expanded);
    using Update = void (HDRPostProcessingDockWidget::*)();
    const std::tuple<const char*, QPushButton*, Update> toggles[] = {
        {kKeyAnalytic, m_pDeNoiseAnalyticPlusButton,
         &HDRPostProcessingDockWidget::updateDeNoiseAnalyticSection},
        {kKeyAutomatic, m_pDeNoiseAutomaticPlusButton,
         &HDRPostProcessingDockWidget::updateDeNoiseAutomaticSection},
        {kKeyRGB, m_pDeNoiseRGBPlusButton, &HDRPostProcessingDockWidget::updateDeNoiseRGBSection},
        {kKeyShow, m_pDeNoiseShowPlusButton, &HDRPostProcessingDockWidget::updateDeNoiseShowSection}};
    for (const auto& [key, button, update] : toggles)
    {
        if (!host.readSectionState(QString::fromLatin1(key), expanded)) continue;
        // setChecked emits no clicked signal, so the section's update method is called right after
        // it to bring the section in line with its toggle.
        button->setChecked(expanded);
        (this->*update)();
    }
}

// ---- Recompute requests and small slots ---------------------------------------------------

void HDRPostProcessingDockWidget::markCurrentChanged()
{
    if (m_pCurrentPostProcessing == nullptr) return;
    // Both flags are raised together here, and neither is lowered in this method.
    m_pCurrentPostProcessing->m_bChanged = true;
    m_pCurrentPostProcessing->m_bChangedSinceUpdate = true;
}

// The flags are set before the signal goes out, so a directly connected receiver already finds the
// object marked. Without a current object nothing is emitted.
void HDRPostProcessingDockWidget::requestRecalculation()
{
    if (m_pCurrentPostProcessing == nullptr) return;
    markCurrentChanged();
    emit updateCurrentPostProcessing();
}

// The mode is taken from the button that sent the signal. When called without such a sender the
// mode stays as it is, but the recalculation still runs.
void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    const auto* button = qobject_cast<const QAbstractButton*>(sender());
    if (button != nullptr) MP_UI_SetPanoramaMode(button->isChecked() ? 1 : 0);
    // The exposure series is calculated first and the post-processing request follows, so the
    // request is not sent ahead of the new HDR result.
    if (g_pExposureSeries != nullptr) g_pExposureSeries->CalculateHDR(true);
    requestRecalculation();
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    const auto* button = qobject_cast<const QAbstractButton*>(sender());
    // Changes only the display setting, so unlike the panorama mode it needs no new calculation of
    // the exposure series.
    if (button != nullptr) MP_UI_SetRadiusDisplay(button->isChecked() ? 1 : 0);
    requestRecalculation();
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (m_pFilterButtonLayout == nullptr) return;
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

// Keeps one button of a group checked and tells whether the choice is a new one. Meant to be
// called from a slot of the click, when a checkable button has already toggled itself.
bool HDRPostProcessingDockWidget::chooseExclusive(QPushButton* clicked, QPushButton* const* group, int count)
{
    // Read before the loop overwrites it. If the button was off, the click has turned it on and
    // the result is true. If it was the chosen one already, the click has turned it off: the
    // result is false and the loop checks it again.
    const bool changed = clicked->isChecked();
    for (int i = 0; i < count; ++i)
        GUI::SetChecked(group[i], group[i] == clicked, true);
    return changed;
}
