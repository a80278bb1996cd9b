/*
 * Builds the dock that shows presets as tiles, filters them by category and search text, and asks
 * the main window to compute the chosen one. The constructor reads system, add-on and user presets
 * into one tile list, which the filters, the layout and the selection all work on. Button clicks
 * and search input lead to setAllVisibleStates, which sets each tile's m_bVisible;
 * layoutPresetGroupBoxes then places the visible ones. Selections go through emitMainComputation,
 * which waits for a running preview. The category buttons are addressed by index, so their order
 * is part of the logic.
 */
#include "postprocessing/HDRPresetsDockWidget.h"

#include "postprocessing/AddonPackages.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetFiles.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/ThemeIcons.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Does not own the dock. It is set near the end of the constructor, after the tiles exist, and
// cleared by the destructor.
HDRPresetsDockWidget* g_pPresetsDock = nullptr;
// Static, so it is shared by all docks of the process: only the very first setAllVisibleStates
// skips the layout, not the first one of each dock.
bool HDRPresetsDockWidget::s_bFirstVisibleStates = true;

namespace
{
// The key is compared with a preset's m_strCategory and stays untranslated; the title is
// translated when the button is made. A height of 0 leaves the button its natural height.
struct SCategory
{
    const char* key;
    const char* title;
    int row;
    int height;
};
// The order matters. Index 0 must be "all" and 1 "user", as LoadProject expects, and the
// favourites must be last at FAVOURITES_BUTTON, because setAllVisibleStates treats the entries
// between 0 and that index as plain categories. Projects store the checked states by index too, so
// moving an entry changes what a saved project restores. Entries of one row must be neighbours, as
// createTopWidget fills columns in sequence.
constexpr SCategory kCategories[] = {
    {"", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle"), 1, 20},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "user"), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer"), 1,
     20},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "percent"),
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Prozentual"), 2, 0},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "sharpen"), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Schärfen"),
     2, 0},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "jpg"), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "APS-C"), 3, 0},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "raw"), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Vollformat"), 3,
     0},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "mobile"), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Mobile"), 4,
     0},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "web"), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Web"), 4, 0},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "nightshot"),
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Nachtaufnahme"), 5, 0},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "astro"), QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Astronomie"),
     5, 0},
    {QT_TRANSLATE_NOOP("PPPresetCategory", "favourites"),
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Favouriten"), 6, 20}};

// One construction step's timing line: " <ms> ms - <step>".
void timingLine(double& start, const char* step)
{
    std::printf(" %d ms - %s\n", int(MP_TimerElapsedMs(start)), step);
    // Restarting the clock here makes each line show the time since the previous line, not since
    // the start of the construction.
    start = MP_TimerStart();
}
} // namespace

// The title is kept apart from the button text because updateCategoryCounts appends a number to
// the text.
_QPushButton::_QPushButton(QWidget* parent, const QString& title, const QString& key)
    : QPushButton(title, parent), m_strKey(key), m_strTitle(title)
{
}

// ---- Construction ----

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    double start = MP_TimerStart();
    contentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    contentLayout()->setContentsMargins(5, 11, 5, 11);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setStyleSheet(GUI::ApplyStyleCodes(
        QStringLiteral(
            "QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }"),
        0));
    setMinimumHeight(300);

    // Assigned before the event filter is installed, because eventFilter recognises the widget by
    // this pointer.
    m_pTopWidget = createTopWidget();
    contentLayout()->addWidget(m_pTopWidget);
    m_pTopWidget->installEventFilter(this);

    m_pTilesArea = new QScrollArea(this);
    contentLayout()->addWidget(m_pTilesArea);
    m_pTilesArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTilesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTilesArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTilesArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* tiles = new QWidget();
    m_pTilesLayout = new QGridLayout(tiles);
    m_pTilesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTilesLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pTilesLayout->setContentsMargins(2, 2, 2, 2);
    m_pTilesLayout->setSpacing(5);
    // QScrollArea wants the widget's layout in place before setWidget. The area then owns the
    // widget, which createPresetGroupBox uses as the parent of the tiles, so this must come before
    // any tile is created.
    m_pTilesArea->setWidget(tiles);

    const IPresetsHost& host = PresetsHost();
    // Read once here and handed to all three groups of presets below.
    const QStringList favourites = readFavourites(host.userFolder());
    const QStringList system = listPresetFiles(host.systemSettingsFolder(), systemPresetFilter());
    timingLine(start, "System getPresetsFromFolder");
    // An empty system folder ends the program after the message. std::exit does not unwind the
    // stack, so this dock's destructor does not run.
    if (system.isEmpty())
    {
        QMessageBox box(QMessageBox::Critical, tr("Critical error"),
                        tr("No post-processing presets found! Please reinstall..."));
        box.exec();
        std::exit(-1);
    }
    // System presets are created as not editable; add-on and user presets below are editable. The
    // order of the three groups is also the order of the tiles.
    createPresetGroupBoxes(system, false, favourites);
    timingLine(start, "System CreatePresetGroupBoxes");

    if (const CAddonTable* addons = host.addonTable())
    {
        // Keeps a file from getting two tiles when the prefixes of two add-ons both match it: with
        // prefixes "ab" and "abc", the file "abc1.ini" goes to whichever add-on comes first in the
        // table.
        QSet<QString> used;
        for (unsigned i = 0; i < unsigned(ADDON_TABLE_SIZE); ++i)
        {
            const QString prefix = addons->addonPresets(i);
            // An empty prefix would turn the pattern into "*.ini" and claim the presets of all
            // add-ons.
            if (!addons->isAddonActive(i) || prefix.isEmpty()) continue;
            QStringList fresh;
            for (const QString& path :
                 listPresetFiles(host.userFolder() + "Addons/settings/", prefix + "*.ini"))
                if (!used.contains(path))
                {
                    used.insert(path);
                    fresh.append(path);
                }
            createPresetGroupBoxes(fresh, true, favourites);
            const QString line = "Addon " + addons->addonPpXml(i) + " CreatePresetGroupBoxes";
            timingLine(start, line.toLocal8Bit().constData());
        }
    }

    const QStringList user = listPresetFiles(host.userFolder(), QLatin1String(USER_PRESET_FILTER));
    timingLine(start, "User getPresetsFromFolder");
    createPresetGroupBoxes(user, true, favourites);
    timingLine(start, "User CreatePresetGroupBoxes");

    connectToMainWindow(parent);
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    timingLine(start, "Connect");
    // From here on the steps need the complete tile list: the tags, the enabled states and the
    // counts are all derived from it, and the visible states come last.
    FillFilterTagComboBoxFromPresets();
    timingLine(start, "FillFilterTagComboBoxFromPresets");
    g_pPresetsDock = this;
    resetLabelHighlights();
    timingLine(start, "resetLabelHighlights");
    EnableFilterButtons();
    timingLine(start, "EnableFilterButtons");
    setAllVisibleStates();
    timingLine(start, "ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double start = MP_TimerStart();
    m_PreviewTimer.stop();
    // Each tile leaves the list before it is deleted, so code reached from its destructor finds no
    // dangling pointer there. Deleting a tile also detaches it from its parent widget, which
    // therefore does not delete it again.
    while (!m_vecPresetBoxes.isEmpty())
        delete m_vecPresetBoxes.takeLast();
    freePostProcessingImages();
    // Tested first so that a dock created in the meantime keeps its registration.
    if (g_pPresetsDock == this) g_pPresetsDock = nullptr;
    std::printf("~HDRPresetsDockWidget: %d ms\n", int(MP_TimerElapsedMs(start)));
}

// The main window sits above this library: its slots are found by signature, so the dock
// connects to any parent that offers them.
void HDRPresetsDockWidget::connectToMainWindow(QObject* mainWindow)
{
    if (mainWindow == nullptr) return;
    const QMetaObject* meta = mainWindow->metaObject();
    // indexOfSlot compares normalised signatures, so these strings must not have blanks after the
    // commas.
    const char* two = "updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)";
    const char* three = "updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)";
    if (meta->indexOfSlot(two) >= 0)
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)), mainWindow,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)));
    if (meta->indexOfSlot(three) >= 0)
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)), mainWindow,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)));
    if (meta->indexOfSlot("presetCombineClicked()") >= 0)
        connect(this, SIGNAL(combineClicked()), mainWindow, SLOT(presetCombineClicked()));
}

// Appends the button to m_aCategoryButtons, so the order of calls decides the index by which the
// other methods address it.
_QPushButton* HDRPresetsDockWidget::createCategoryButton(QWidget* parent, const char* title,
                                                         const QString& key, int height)
{
    auto* button = new _QPushButton(parent, tr(title), key);
    // Half the column, or as wide as the translated text needs at the user's font.
    button->setMinimumWidth(126);
    button->setCheckable(true);
    // Only the first button, "all", starts checked, which gives setAllVisibleStates a valid filter
    // during construction.
    button->setChecked(m_aCategoryButtons.isEmpty());
    if (MP_UI_GetTimingOutput())
        std::printf(" Create Preset Category: %s\n", button->m_strTitle.toLocal8Bit().constData());
    if (height > 0) button->setFixedHeight(height);
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    // The titles are collected without counts; categoryTitle returns them by the same index as the
    // buttons.
    m_listCategoryTitles.append(button->m_strTitle);
    m_aCategoryButtons.append(button);
    return button;
}

// Creates the category buttons, the import, shop and export row, the view buttons and the search
// row. The tile list is still empty at this point, so the tags and the counts are filled in later
// by the constructor.
QWidget* HDRPresetsDockWidget::createTopWidget()
{
    auto* top = new QWidget(this);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The categories in two columns of equal width; the favourites fill a row of their own.
    auto* categories = new QGridLayout();
    categories->setContentsMargins(0, 0, 0, 0);
    categories->setHorizontalSpacing(2);
    categories->setVerticalSpacing(1);
    categories->setColumnStretch(0, 1);
    categories->setColumnStretch(1, 1);
    layout->addLayout(categories);
    int rowNumber = kCategories[0].row;
    int column = 0;
    for (const SCategory& category : kCategories)
    {
        // A new row number starts again at column 0: "percent" goes to row 2, column 0, and
        // "sharpen" to row 2, column 1.
        if (category.row != rowNumber)
        {
            rowNumber = category.row;
            column = 0;
        }
        _QPushButton* button =
            createCategoryButton(top, category.title, QString::fromUtf8(category.key), category.height);
        // The button has already been appended, so size() - 1 is its own index.
        const bool wholeRow = m_aCategoryButtons.size() - 1 == FAVOURITES_BUTTON;
        categories->addWidget(button, rowNumber, column++, 1, wholeRow ? 2 : 1);
    }
    m_iFavouritesButton = FAVOURITES_BUTTON;
    _QPushButton* favourites = m_aCategoryButtons[m_iFavouritesButton];
    // Two half columns and the spacing of 2 between them: 2 * 126 + 2 = 254.
    favourites->setMinimumWidth(2 * 126 + 2);
    // Both columns as wide as the widest category in the user's language.
    int half = 126;
    // The favourites button spans both columns and would otherwise force each column to its full
    // width. If the widest of the others needs 140 pixels, both columns get 140; below 126 the
    // minimum of 126 holds.
    for (const _QPushButton* button : std::as_const(m_aCategoryButtons))
        if (button != favourites) half = std::max(half, button->sizeHint().width());
    categories->setColumnMinimumWidth(0, half);
    categories->setColumnMinimumWidth(1, half);
    favourites->setFixedHeight(20);
    favourites->setIcon(GUI::ThemeIcon("PresetFavourite"));

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(2);
    auto* import = new QPushButton(tr("Preset Import"), top);
    import->setToolTip(presetToolTip(tr("Tooltip Preset Import")));
    import->setMinimumWidth(109);
    import->setFixedHeight(24);
    connect(import, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    auto* shop = new QPushButton(top);
    shop->setIcon(GUI::ThemeIcon("ShopPage"));
    shop->setToolTip(presetToolTip(tr("Tooltip Shop")));
    shop->setFixedSize(32, 24);
    shop->setObjectName(QStringLiteral("shopButton"));
    connect(shop, &QPushButton::clicked, this, &HDRPresetsDockWidget::shopButtonClicked);
    auto* exportButton = new QPushButton(tr("Preset Export"), top);
    exportButton->setToolTip(presetToolTip(tr("Tooltip Preset Export")));
    exportButton->setMinimumWidth(109);
    exportButton->setFixedHeight(24);
    connect(exportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);
    buttons->addWidget(import);
    buttons->addWidget(shop);
    buttons->addWidget(exportButton);
    layout->addLayout(buttons);

    // Every shown preset at once: in the variants browser, as a web gallery, or two of
    // them combined into a new one.
    auto* views = new QHBoxLayout();
    views->setSpacing(2);
    // One table row per button keeps icon, texts, object name and slot together. The texts are
    // only marked for translation here and pass through tr() in the loop.
    struct SViewButton
    {
        GUI::IconName icon;
        const char* text;
        const char* toolTip;
        const char* name;
        void (HDRPresetsDockWidget::*slot)();
    };
    const SViewButton viewButtons[] = {
        {"HDRBrowser", QT_TR_NOOP("Browser"), QT_TR_NOOP("Tooltip Preset Browser"), "presetBrowserButton",
         &HDRPresetsDockWidget::presetBrowserButtonClicked},
        {"PresetGallery", QT_TR_NOOP("Galerie"), QT_TR_NOOP("Tooltip Preset Galerie"), "presetGalleryButton",
         &HDRPresetsDockWidget::galleryButtonClicked},
        {"PresetCombine", QT_TR_NOOP("Kombinieren"), QT_TR_NOOP("Tooltip Preset Kombinieren"), "presetCombineButton",
         &HDRPresetsDockWidget::combineButtonClicked}};
    for (const SViewButton& b : viewButtons)
    {
        auto* button = new QPushButton(GUI::ThemeIcon(b.icon), tr(b.text), top);
        button->setToolTip(presetToolTip(tr(b.toolTip)));
        // As wide as the translated text needs: the row may widen the dock a little.
        button->setFixedHeight(24);
        button->setObjectName(QLatin1String(b.name));
        connect(button, &QPushButton::clicked, this, b.slot);
        views->addWidget(button);
    }
    layout->addLayout(views);

    auto* search = new QHBoxLayout();
    search->setContentsMargins(0, 0, 0, 0);
    m_pSearchEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, "LineeditSearch", top);
    m_pSearchEdit->setToolTip(presetToolTip(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchEdit->setMaxLength(100);
    m_pSearchEdit->setMinimumWidth(126);
    m_pSearchEdit->setFixedHeight(24);
    m_pSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged also fires when code sets the text, which filterTagComboBoxIndexChanged relies
    // on. Code that must not trigger the filter has to block the signals, as resetSearchFilter
    // does.
    connect(m_pSearchEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    m_pTagComboBox = new GUI::CComboBox(top, false);
    m_pTagComboBox->setToolTip(presetToolTip(tr("Tooltip PP Preset SearchTag Combobox")));
    m_pTagComboBox->setMaxVisibleItems(20);
    m_pTagComboBox->setMinimumWidth(127);
    m_pTagComboBox->setFixedHeight(24);
    connect(m_pTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    search->addWidget(m_pSearchEdit);
    search->addWidget(m_pTagComboBox);
    layout->addLayout(search);
    return top;
}

// For single tiles added later: the favourite state is looked up for this one path, whereas the
// bulk creation passes in a list it has already read.
HDRPresetGroupBox* HDRPresetsDockWidget::createPresetGroupBox(const QString& path, bool editable)
{
    return createPresetGroupBox(path, editable, HDRPresetGroupBox::isFavourite(path));
}

// Creates the tile, connects it and appends it to the list. It updates neither filters, counts nor
// layout; the constructor does that after adding all tiles, and other callers need to see to it as
// well.
HDRPresetGroupBox* HDRPresetsDockWidget::createPresetGroupBox(const QString& path, bool editable, bool favourite)
{
    auto* tile = new HDRPresetGroupBox(m_pTilesArea->widget(), editable);
    tile->setToolTip(presetToolTip(tr("tooltip Preset Groupbox")));
    tile->setPresetFile(path, favourite);
    // Qt calls slots in the order of connection: a click first requests the computation through
    // labelClicked, and then resetLabelHighlights clears the highlights. Swapping the two
    // connections changes what the main window sees highlighted during the request.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this,
            &HDRPresetsDockWidget::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this,
            &HDRPresetsDockWidget::movePresetDownClicked);
    // The first tile sets the size for all others, because layoutPresetGroupBoxes derives the
    // column pitch from that tile alone.
    if (!m_vecPresetBoxes.isEmpty()) tile->setFixedSize(m_vecPresetBoxes.first()->size());
    m_vecPresetBoxes.append(tile);
    return tile;
}

// A damaged file gets no tile: it is reported and the others are read as usual. The
// favourites are read once for the whole listing, not once per tile.
void HDRPresetsDockWidget::createPresetGroupBoxes(const QStringList& paths, bool editable,
                                                  const QStringList& favourites)
{
    for (const QString& path : paths)
    {
        const QString damage = presetFileDamage(path);
        if (!damage.isEmpty())
        {
            std::printf(" - Damaged preset skipped: %s (%s)\n", path.toLocal8Bit().constData(),
                        damage.toLocal8Bit().constData());
            continue;
        }
        createPresetGroupBox(path, editable, favourites.contains(path));
    }
}

// ---- Filters ----

bool HDRPresetsDockWidget::belongsTo(const HDRPresetGroupBox* tile, int button) const
{
    if (tile->m_bLoadFailed) return false;
    if (button == 0) return true;
    if (button == m_iFavouritesButton) return tile->favouriteButton()->isChecked();
    return tile->postProcessing()->m_strCategory == m_aCategoryButtons[button]->m_strKey;
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    // Null when LoadProject calls this directly outside any signal. The checked states are then
    // kept as they were loaded, only the visibility is refreshed and the selection is left alone.
    auto* sender = qobject_cast<_QPushButton*>(QObject::sender());
    // "All" keeps the search text, because updateSearchFilterList clicks that button while the
    // user is typing.
    if (sender != nullptr && sender != m_aCategoryButtons[0]) resetSearchFilter();
    // Makes the separately checkable buttons act as a group with exactly one checked. It also
    // checks a button again that the click has just switched off.
    if (sender != nullptr)
        for (_QPushButton* button : m_aCategoryButtons)
            button->setChecked(button == sender);
    setAllVisibleStates();
    if (sender == nullptr) return;
    HDRPresetGroupBox* highlighted = activePresetBox();
    // A highlighted tile that passes the new filter keeps the selection and is scrolled into view.
    // Otherwise the first visible tile is selected, which starts a computation.
    if (highlighted != nullptr && highlighted->m_bVisible)
        ensureSelectedVisible();
    else
        selectFirstVisible();
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // Hides every tile first; layoutPresetGroupBoxes shows those that pass. m_bVisible holds the
    // filter result and can be true while the widget itself is still hidden.
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        tile->hide();
    const bool all = m_aCategoryButtons[0]->isChecked();
    const bool favourites = m_aCategoryButtons[m_iFavouritesButton]->isChecked();
    const QString text = m_pSearchEdit->text();
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
    {
        bool visible = false;
        // "All" takes precedence over the favourites. Otherwise a tile passes if it belongs to any
        // checked category, so several checked buttons add up.
        if (all || favourites)
            visible = belongsTo(tile, all ? 0 : m_iFavouritesButton);
        else
            for (int b = 1; b < m_iFavouritesButton && !visible; ++b)
                visible = m_aCategoryButtons[b]->isChecked() && belongsTo(tile, b);
        // The search text narrows the category result further: it has to occur in the display name
        // or in the tag text, whatever the case.
        if (visible && !text.isEmpty())
            visible = tile->postProcessing()->fullDisplayName().contains(text, Qt::CaseInsensitive) ||
                      tile->postProcessing()->m_strSearchTagText.contains(text, Qt::CaseInsensitive);
        tile->m_bVisible = visible;
    }
    // On this one call the flags are set but the tiles stay hidden until the layout next runs, for
    // example from resizeEvent.
    if (s_bFirstVisibleStates)
    {
        s_bFirstVisibleStates = false;
        return;
    }
    layoutPresetGroupBoxes();
}

// Disables categories without tiles, the favourites included; "all" is not touched. Disabling does
// not uncheck a button, which is why LoadProject looks for buttons that are checked but disabled.
// To be called whenever tiles, favourites or load results change.
void HDRPresetsDockWidget::EnableFilterButtons()
{
    for (int b = 1; b < int(m_aCategoryButtons.size()); ++b)
    {
        bool any = false;
        for (const HDRPresetGroupBox* tile : m_vecPresetBoxes)
            any = any || belongsTo(tile, b);
        m_aCategoryButtons[b]->setEnabled(any);
    }
    updateCategoryCounts();
}

void HDRPresetsDockWidget::updateCategoryCounts()
{
    for (int b = 0; b < int(m_aCategoryButtons.size()); ++b)
    {
        // Counts by category alone, without regard to the search text. Three tiles under "Web"
        // give "Web: 3"; a count of zero shows the plain title.
        const int count = int(std::count_if(m_vecPresetBoxes.cbegin(), m_vecPresetBoxes.cend(),
                                            [&](const HDRPresetGroupBox* t) { return belongsTo(t, b); }));
        _QPushButton* button = m_aCategoryButtons[b];
        button->setText(count > 0 ? button->m_strTitle + QStringLiteral(": %1").arg(count)
                                  : button->m_strTitle);
    }
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    // This list runs parallel to the rows of the combo box. The two empty strings stand for the
    // two fixed rows, so the real tags begin at index 2.
    m_listTagTexts = {QString(), QString()};
    // Adding the first item to an empty combo box changes its current index; unblocked, that would
    // reach filterTagComboBoxIndexChanged and clear the search text.
    const QSignalBlocker blocker(m_pTagComboBox);
    m_pTagComboBox->clear();
    m_pTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pTagComboBox->addItem(tr("SearchTag leer"));
    // With Unicode properties, letters such as umlauts count as part of a word and do not split a
    // tag.
    static const QRegularExpression separators(QStringLiteral("\\W+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    for (const HDRPresetGroupBox* tile : m_vecPresetBoxes)
    {
        const QString tag = tile->postProcessing()->m_strSearchTagText;
        if (tag.isEmpty() || m_listTagTexts.contains(tag)) continue;
        m_listTagTexts.append(tag);
        m_pTagComboBox->addItem(GUI::ThemeIcon("AddonItem"), tag);
        // The tag "Film-Look warm" gives four rows: the whole text, "Film", "Look" and "warm". For
        // a tag of one word the only part equals the tag and is skipped as already listed.
        for (const QString& part : tag.split(separators, Qt::SkipEmptyParts))
        {
            if (m_listTagTexts.contains(part)) continue;
            m_listTagTexts.append(part);
            m_pTagComboBox->addItem(GUI::ThemeIcon("AddonItemPart"), part);
        }
    }
    m_pTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchEdit->text();
    // A search covers all categories, so typing switches to "all". The click runs
    // filterButtonClicked, and m_bAutoSelect keeps that from selecting another tile, and starting
    // its computation, while the user types.
    if (!m_aCategoryButtons[0]->isChecked() && !text.isEmpty())
    {
        m_bAutoSelect = false;
        m_aCategoryButtons[0]->click();
        m_bAutoSelect = true;
    }
    {
        // Blocked so that moving the combo box along does not write back into the search field
        // being edited.
        const QSignalBlocker blocker(m_pTagComboBox);
        int index = 1;
        if (!text.isEmpty())
        {
            // The search starts at 2 to pass over the fixed rows. Text that equals a listed tag
            // exactly, case included, selects its row; other text selects row 0, and an empty
            // field row 1.
            index = int(m_listTagTexts.indexOf(text, 2));
            if (index < 0) index = 0;
        }
        m_pTagComboBox->setCurrentIndex(index);
    }
    setAllVisibleStates();
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    if (index < 0 || index >= m_listTagTexts.size()) return;
    // Both fixed rows clear the text. The filtering itself happens in updateSearchFilterList,
    // which the text change triggers.
    m_pSearchEdit->setText(index < 2 ? QString() : m_listTagTexts[index]);
}

// Clears text and tag with signals blocked, so no filtering runs from here; the caller has to call
// setAllVisibleStates afterwards, as filterButtonClicked does.
void HDRPresetsDockWidget::resetSearchFilter()
{
    {
        const QSignalBlocker blocker(m_pSearchEdit);
        m_pSearchEdit->clear();
    }
    const QSignalBlocker blocker(m_pTagComboBox);
    m_pTagComboBox->setCurrentIndex(1);
}

// ---- Layout ----

void HDRPresetsDockWidget::layoutPresetGroupBoxes()
{
    if (m_vecPresetBoxes.isEmpty()) return;
    const int w = width();
    const int pitch = m_vecPresetBoxes.first()->width() + 8;
    // All tiles leave the grid first, since both the column count and the set of visible tiles may
    // have changed since the last layout.
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        m_pTilesLayout->removeWidget(tile);
    // A floating dock narrower than one tile still shows one column.
    const int columns = isFloating() ? std::max(1, w / std::max(1, pitch)) : 1;
    // Counts only the placed tiles, so hidden ones leave no gaps: with two columns, the fourth
    // visible tile (k = 3) goes to row 1, column 1.
    int k = 0;
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
    {
        if (!tile->m_bVisible) continue;
        m_pTilesLayout->addWidget(tile, k / columns, k % columns);
        tile->show();
        ++k;
    }
    // Width and height are set only when positive, as a dock still being sized can be smaller than
    // the amounts subtracted.
    if (w - 12 > 0) m_pTilesArea->setFixedWidth(w - 12);
    const int h = height() - m_pTopWidget->height() - (isFloating() ? 30 : 55);
    if (h > 0) m_pTilesArea->setFixedHeight(h);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* e)
{
    HDRDockWidget::resizeEvent(e);
    layoutPresetGroupBoxes();
}

// Called on showing and on each resize of the top rows, so it has to be cheap and must settle once
// the width is right.
void HDRPresetsDockWidget::fitColumnToTop()
{
    // The design's column of 254 pixels (with the top's margins 258), wider where the user's
    // font and language need it. The top rows take their final size only once the style sheet
    // has polished their buttons, which may be after the dock is first shown.
    const int top = std::max(m_pTopWidget->sizeHint().width(), m_pTopWidget->width());
    // The top rows' extra width is added to the column: a top of 300 gives 300 - 258 + 282 = 324,
    // while anything up to 258 stays at 282.
    const int column = std::max(282, top - 258 + 282);
    if (isFloating())
    {
        // Returning when nothing changes ends the cycle in which adjustSize resizes the top widget
        // and eventFilter calls this method again. The test includes the maximum, so a change
        // between docked and floating is noticed even at an equal width.
        if (minimumWidth() == column && maximumWidth() == 16777215) return;
        setMinimumWidth(column);
        // Lifts the fixed width of the docked state, so that a floating dock can be widened to
        // several columns.
        setMaximumWidth(16777215);
    }
    else
    {
        if (minimumWidth() == column && maximumWidth() == column) return;
        setFixedWidth(column);
    }
    content()->adjustSize();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* e)
{
    fitColumnToTop();
    HDRDockWidget::showEvent(e);
}

bool HDRPresetsDockWidget::eventFilter(QObject* watched, QEvent* e)
{
    // The event is only observed; it still goes on to the base class and the widget.
    if (watched == m_pTopWidget && e->type() == QEvent::Resize) fitColumnToTop();
    return HDRDockWidget::eventFilter(watched, e);
}

// ---- Selection ----

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        tile->setHighlighted(false);
}

// Clears the applied marks, which updatePresetPreviews would otherwise turn back into highlights.
void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        tile->m_bApplied = false;
}

// Asking for the main result never nests inside a tile preview: the request waits for it.
void HDRPresetsDockWidget::emitMainComputation(HDRPresetGroupBox* tile, bool twoArguments)
{
    // A queued request may run after its tile has been deleted. QPointer then becomes null and the
    // request is dropped.
    QPointer<HDRPresetGroupBox> guarded(tile);
    deferUntilPreviewReturns(
        [this, guarded, twoArguments]
        {
            if (guarded.isNull()) return;
            // The two forms have different signatures and can reach different slots of the main
            // window, see connectToMainWindow.
            if (twoArguments)
                emit updatePostProcessing(guarded->postProcessing(), guarded.data());
            else
                emit updatePostProcessing(guarded->postProcessing(), guarded.data(), false);
        });
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    emitMainComputation(pPresetGroupBox, true);
}

// The tile must not be null. With no preview running, the main window's slot is called before the
// new highlight is set, so during that call no tile is highlighted.
void HDRPresetsDockWidget::selectPreset(HDRPresetGroupBox* tile)
{
    resetLabelHighlights();
    emitMainComputation(tile, true);
    tile->setHighlighted(true);
}

void HDRPresetsDockWidget::selectFirstVisible()
{
    // Switched off while updateSearchFilterList clicks the "all" button. If no tile is visible,
    // the method also returns below and the old selection stays.
    if (!m_bAutoSelect || m_vecPresetBoxes.isEmpty()) return;
    const auto it = std::find_if(m_vecPresetBoxes.cbegin(), m_vecPresetBoxes.cend(),
                                 [](const HDRPresetGroupBox* t) { return t->m_bVisible; });
    if (it == m_vecPresetBoxes.cend()) return;
    // Both marks of the old selection go first: the applied state, so that it cannot return with
    // the next preview update, and the highlight. The new tile is highlighted before the request,
    // unlike in selectPreset.
    resetCalculatedStates();
    resetLabelHighlights();
    (*it)->setHighlighted(true);
    emitMainComputation(*it, true);
    ensureSelectedVisible();
}

void HDRPresetsDockWidget::ensureSelectedVisible()
{
    if (m_vecPresetBoxes.isEmpty()) return;
    // Without a tile that is both visible and highlighted, the area scrolls to the first tile of
    // the list.
    HDRPresetGroupBox* target = m_vecPresetBoxes.first();
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        if (tile->m_bVisible && tile->isHighlighted())
        {
            target = tile;
            break;
        }
    m_pTilesArea->ensureWidgetVisible(target, 50, 50);
}

// Returns the first highlighted tile, whether or not the filters show it, and null when there is
// none; callers must check.
HDRPresetGroupBox* HDRPresetsDockWidget::activePresetBox() const
{
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        if (tile->isHighlighted()) return tile;
    return nullptr;
}

// The comparison is exact, and among equal titles the first tile in list order is returned; null
// when nothing matches.
HDRPresetGroupBox* HDRPresetsDockWidget::findPresetByTitle(const QString& title) const
{
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
        if (tile->title() == title) return tile;
    return nullptr;
}

int HDRPresetsDockWidget::indexOfPreset(const HDRPresetGroupBox* tile) const
{
    // Gives -1 for a tile that is not in the list. The cast is needed only because the list stores
    // non-const pointers; the tile is not changed.
    return int(m_vecPresetBoxes.indexOf(const_cast<HDRPresetGroupBox*>(tile)));
}

_QPushButton* HDRPresetsDockWidget::categoryButton(int index) const
{
    // Null for an index out of range, which clickFilterButton and isFilterButtonChecked depend on.
    return (index >= 0 && index < int(m_aCategoryButtons.size())) ? m_aCategoryButtons[index] : nullptr;
}

QString HDRPresetsDockWidget::categoryTitle(int index) const
{
    return (index >= 0 && index < m_listCategoryTitles.size()) ? m_listCategoryTitles[index] : QString();
}

QString HDRPresetsDockWidget::checkedCategoryTitle() const
{
    QString title;
    // Returns the title without its count. If several buttons are checked, the last one wins; with
    // none checked the result is empty.
    for (const _QPushButton* button : m_aCategoryButtons)
        if (button->isChecked()) title = button->m_strTitle;
    return title;
}

int HDRPresetsDockWidget::clickFilterButton(int index)
{
    // Goes through click(), so it has the full effect of a user's click, and none on a disabled
    // button. The index is returned unchanged, even if it was out of range and nothing was
    // clicked.
    if (_QPushButton* button = categoryButton(index)) button->click();
    return index;
}

bool HDRPresetsDockWidget::isFilterButtonChecked(int index) const
{
    const _QPushButton* button = categoryButton(index);
    return button != nullptr && button->isChecked();
}

void HDRPresetsDockWidget::resetScrollPosition()
{
    m_pTilesArea->verticalScrollBar()->setValue(0);
    m_pTilesArea->horizontalScrollBar()->setValue(0);
}

void HDRPresetsDockWidget::scrollToEnd()
{
    m_pTilesArea->verticalScrollBar()->setValue(m_pTilesArea->verticalScrollBar()->maximum());
    m_pTilesArea->horizontalScrollBar()->setValue(m_pTilesArea->horizontalScrollBar()->maximum());
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox* tile : m_vecPresetBoxes)
    {
        // Reloads from the preset's own file, which drops changes not saved there. With the reset
        // disabled, SaveProject then writes no copy of the preset. Visibility, counts and previews
        // are not refreshed here.
        tile->m_bLoadFailed = !tile->postProcessing()->loadPreset();
        tile->setResetEnabled(false);
    }
}

// Passes the values to every tile's post-processing, hidden tiles included, but requests no
// computation; setFilmType and setStructureParams work the same way.
void HDRPresetsDockWidget::setGreyScaleParams(float colour, float saturation)
{
    for (auto it = m_vecPresetBoxes.rbegin(); it != m_vecPresetBoxes.rend(); ++it)
    {
        (*it)->postProcessing()->setGreyScaleColor(colour);
        (*it)->postProcessing()->setGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::setFilmType(int index)
{
    for (auto it = m_vecPresetBoxes.rbegin(); it != m_vecPresetBoxes.rend(); ++it)
        (*it)->postProcessing()->setFilmType(index);
}

void HDRPresetsDockWidget::setStructureParams(int type, float v0, float v1, float v2, float v3, float v4,
                                              bool flag, unsigned c0, unsigned c1, unsigned c2, unsigned c3)
{
    for (auto it = m_vecPresetBoxes.rbegin(); it != m_vecPresetBoxes.rend(); ++it)
        (*it)->postProcessing()->setStructureParams(type, v0, v1, v2, v3, v4, flag, c0, c1, c2, c3);
}

void HDRPresetsDockWidget::infoText(QString& text)
{
    // The text goes to the caller through the reference, and a copy is kept in m_strInfoText.
    text = tr("HDRPresetsDockWidget nivorel") + tr("HDRPresetsDockWidget PresetImportExport") + "</br>";
    m_strInfoText = text;
}

void HDRPresetsDockWidget::shopButtonClicked()
{
    PresetsHost().openHomepage();
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    PresetsHost().countUsage("m_iPresetCombinerOpened");
    // Opening the window is left to the parent: if it has no presetCombineClicked slot, the click
    // is counted and nothing more follows from that connection.
    emit combineClicked();
}
