#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "postprocessing/AddonPackages.h"
#include "postprocessing/DockWidgets.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/OperatorCatalogueLists.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "model/ExposureSeries.h"

#include "gui/GUI_Widgets.h"
#include "gui/HDRCollapsible.h"

#include "engine/MP_Settings.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

HDRPostProcessingDockWidget* g_pPostProcessingDock = nullptr;

QString DockToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pCatalogue(std::make_unique<COperatorCatalogue>())
{
    m_strInfoText.clear();
    // A plain title bar that holds the dock's title.
    auto* titleBar = new QWidget(this);
    titleBar->setFixedWidth(width() - 10);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(6, 2, 6, 2);
    auto* titleLabel = new QLabel(title, titleBar);
    titleLabel->setObjectName(QStringLiteral("dockTitle"));
    titleLayout->addWidget(titleLabel);
    setTitleBarWidget(titleBar);
    connect(this, &QDockWidget::windowTitleChanged, titleLabel, &QLabel::setText);

    QVBoxLayout* main = contentLayout();
    main->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setSpacing(5);
    main->setContentsMargins(9, 11, 7, 11);
    g_pPostProcessingDock = this;

    IPostProcessingDockHost& host = PostProcessingDockHost();
    QElapsedTimer timer;
    timer.start();
    auto step = [&timer](const char* name)
    {
        std::printf(" %lld ms - %s\n", static_cast<long long>(timer.elapsed()), name);
        std::fflush(stdout);
        timer.restart();
    };
    // Sections of other parts of the dock (optimizer, export area, loupe, grey conversion,
    // film types, multiple tone mapping, structure detection, colour tones, painter
    // launchers, web animation) join this sequence where they are built.
    ClearData();
    step("Clear Data");
    InitializeEditingMode();
    step("InitializeEditingMode");
    InitializeExpertInfoArea();
    step("InitializeExpertInfoArea");
    InitializeDeNoiseArea();
    step("InitializeDeNoiseArea");
    InitializeTonemappingPostprocessList();
    step("InitializeTonemappingPostprocessList");
    InitializeGrainEngine();
    step("InitializeGrainEngine");
    InitializeFilterStack();
    step("InitializeFilterStack");
    AddEffectsToStackedWidget();
    step("AddEffectsToStackedWidget");
    // The add-on catalogues were read together with the built-in one.
    host.addParameterPages(*this);
    step("Addons AddEffectsToStackedWidget");
    AddEffectsToListWidgets();
    step("AddEffectsToListWidgets");
    RecalcExpertInfoArea();
    step("RecalcExpertInfoArea");
    updateListHeader();
    host.updateFilterTMList(*this);
    step("updateListHeader");
    SetDynamicStyleSheets();
    step("SetDynamicStyleSheets");
    ResetAllFilterButtons();
    step("ResetAllFilterButtons");
    SetupDockWidgetByMode();
    step("SetupDockWidgetByMode");
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Catalogue items that no list took are still ours.
    for (QListWidgetItem* item : m_vecCatalogueItems)
        if (item->listWidget() == nullptr) delete item;
    m_vecCatalogueItems.clear();
    if (g_pPostProcessingDock == this) g_pPostProcessingDock = nullptr;
}

void HDRPostProcessingDockWidget::infoText(QString& text)
{
    m_strInfoText = tr("HDRPostProcessingDockWidget nivorel VERSION_NORMAL") + QStringLiteral("</br>");
    text = m_strInfoText;
}

void HDRPostProcessingDockWidget::ClearData()
{
    for (auto& set : m_afGeometrySets)
        std::fill(std::begin(set), std::end(set), 0.0f);
    std::fill(std::begin(m_afStructureValues), std::end(m_afStructureValues), 1.0f);
    std::fill(std::begin(m_afOptimizerValues), std::end(m_afOptimizerValues), 0.5f);
}

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget()
{
    const IPostProcessingDockHost& host = PostProcessingDockHost();
    static const CAddonTable noAddons;
    const CAddonTable* addons = host.addonTable();
    loadOperatorCatalogues(*m_pCatalogue, addons != nullptr ? *addons : noAddons, host.addonFolder());
}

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
    m_pFinishButton->setChecked(true);
    contentLayout()->addLayout(row);
}

bool HDRPostProcessingDockWidget::isExpertMode() const
{
    return m_pExpertButton->isChecked();
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    if (sender() == m_pExpertButton)
    {
        m_pExpertButton->setChecked(true);
        m_pFinishButton->setChecked(false);
        RecalcExpertInfoArea();
    }
    else if (sender() == m_pFinishButton)
    {
        m_pExpertButton->setChecked(false);
        m_pFinishButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertButton->setChecked(false);
    m_pFinishButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    const bool expert = m_pExpertButton->isChecked();
    if (!expert && !m_pFinishButton->isChecked()) return;
    auto show = [](QWidget* widget, bool visible)
    {
        if (widget != nullptr) widget->setVisible(visible);
    };
    show(m_pTonemappingSection, false);
    show(m_pPostProcessSection, expert);
    show(m_pChosenGroup, expert);
    show(m_pParameterPages, expert && m_pChosenList->count() > 0);
    show(m_pInfoAreaGroupBox, expert);
    show(m_pDeNoiseGroupBox, !expert);
    show(m_pGrainGroupBox, !expert);
}

// ---- Catalogue containers -----------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    auto makeSection = [this](const QString& title, QListWidget*& list)
    {
        auto* section = new HDRCollapsible(content());
        section->setTitle(title);
        section->setMinimumWidth(254);
        section->setMaximumWidth(254);
        list = new QListWidget(section);
        list->setFixedHeight(200);
        section->addWidget(list, true, true);
        contentLayout()->addWidget(section);
        return section;
    };
    m_pTonemappingSection = makeSection(tr("Tonemapping"), m_pTonemappingList);
    m_pPostProcessSection = makeSection(tr("Post-Processing Filter"), m_pPostProcessList);
}

void HDRPostProcessingDockWidget::InitializeFilterStack()
{
    m_pChosenGroup = new QGroupBox(tr("gewählte Filter"), content());
    m_pChosenGroup->setFixedWidth(254);
    auto* layout = new QVBoxLayout(m_pChosenGroup);
    m_pChosenList = new QListWidget(m_pChosenGroup);
    layout->addWidget(m_pChosenList);
    contentLayout()->addWidget(m_pChosenGroup);
    m_pParameterPages = new QStackedWidget(content());
    m_pParameterPages->setFixedWidth(254);
    contentLayout()->addWidget(m_pParameterPages);
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    auto counts = [](const QListWidget* list, bool checkedOnly)
    {
        int shown = 0;
        for (int i = 0; i < list->count(); ++i)
        {
            const QListWidgetItem* item = list->item(i);
            if (checkedOnly ? item->checkState() == Qt::Checked : !item->isHidden()) ++shown;
        }
        return QStringLiteral(" (%1/%2)").arg(shown).arg(list->count());
    };
    m_pTonemappingSection->setTitle(tr("Tonemapping") + counts(m_pTonemappingList, false));
    m_pPostProcessSection->setTitle(tr("Post-Processing Filter") + counts(m_pPostProcessList, false));
    m_pChosenGroup->setTitle(tr("gewählte Filter") + counts(m_pChosenList, true));
    const int rows = std::clamp(m_pChosenList->count() + 1, 1, m_iMaxVisibleChosenRows);
    m_pChosenList->setFixedHeight(2 + int(17.9 * rows));
}

int HDRPostProcessingDockWidget::rowOfOperator(unsigned operatorId) const
{
    for (int i = 0; i < m_vecCatalogueItems.size(); ++i)
        if (m_vecCatalogueItems[i]->data(Qt::UserRole).toUInt() == operatorId) return i;
    return 0;
}

int HDRPostProcessingDockWidget::rowOfListItem(int row) const
{
    const QListWidgetItem* item = m_pChosenList->item(row);
    if (item == nullptr) return 0;
    return rowOfOperator(item->data(Qt::UserRole).toUInt());
}

void HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item, bool last)
{
    if (item == nullptr) return;
    auto* chosen = new QListWidgetItem(*item);
    chosen->setFlags(chosen->flags() | Qt::ItemIsUserCheckable);
    chosen->setCheckState(Qt::Checked);
    m_pChosenList->addItem(chosen);
    if (last) updateListHeader();
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    if (row < 0 || row >= m_pChosenList->count()) return;
    m_pChosenList->setCurrentRow(row);
    if (row < m_pParameterPages->count()) m_pParameterPages->setCurrentIndex(row);
}

void HDRPostProcessingDockWidget::setCurrentPostProcessing(CPostProcessing* pp)
{
    if (pp == nullptr) return;
    m_strTitle = tr("Expertenmodus") + QStringLiteral(": ") + pp->displayName();
    setWindowTitle(m_strTitle);
    m_pCurrentPostProcessing = pp;
    // Without a grey-conversion section the object keeps its grey values.
    pp->setFilmType(currentFilmType());

    m_pChosenList->clear();
    const int count = pp->m_vecOperators.size();
    for (int i = 0; i < count; ++i)
    {
        const int row = rowOfOperator(unsigned(pp->m_vecOperators[i].iKernelId));
        addOperator(m_vecCatalogueItems.value(row), i == count - 1);
    }
    for (int i = 0; i < count; ++i)
    {
        QListWidgetItem* item = m_pChosenList->item(i);
        if (item == nullptr) continue;
        const SOperator& op = pp->m_vecOperators[i];
        item->setText(op.strName);
        if (!op.bActive)
        {
            const bool blocked = m_pChosenList->blockSignals(true);
            item->setCheckState(Qt::Unchecked);
            m_pChosenList->blockSignals(blocked);
        }
    }
    PostProcessingDockHost().refreshParameterPages(*this, pp);
    selectOperator(0);
    updateListHeader();
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    PostProcessingDockHost().clickAllFiltersButton(*this);
}

bool HDRPostProcessingDockWidget::isKnownKernel(const QString& kernel) const
{
    return m_pCatalogue->isKnownKernel(kernel);
}

QString HDRPostProcessingDockWidget::kernelTitle(const QString& kernel) const
{
    const int index = m_pCatalogue->indexOfKernelId(operatorKernelId(kernel));
    if (index < 0 || m_pCatalogue->entry(index).record.strKernel != kernel) return QString();
    return m_pCatalogue->entry(index).record.strName;
}

// ---- Styles and section memory ------------------------------------------------------------

std::array<std::array<int, 3>, 4> HDRPostProcessingDockWidget::denoiseButtonColors(int background)
{
    const int r = (background >> 16) & 0xFF, g = (background >> 8) & 0xFF, b = background & 0xFF;
    return {{{111, 143, 111},
             {(r + 444) / 5, (g + 572) / 5, (b + 444) / 5},
             {122, 157, 122},
             {(65 * r + 3885) / 100, (65 * g + 5005) / 100, (65 * b + 3885) / 100}}};
}

void HDRPostProcessingDockWidget::setDenoiseButtonColors()
{
    const auto colours = denoiseButtonColors(MP_UI_GetViewBackgroundColor());
    int table[4][3];
    for (int i = 0; i < 4; ++i)
        std::copy(colours[i].begin(), colours[i].end(), table[i]);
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

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    setDenoiseButtonColors();
    // The export area's buttons take the green and red styles where that area is built.
}

namespace
{
const char* const kKeyPostProcess = "PostProcessingDock/PostProcess";
const char* const kKeyAnalytic = "PostProcessingDock/DeNoiseAnalytic";
const char* const kKeyAutomatic = "PostProcessingDock/DeNoiseAutomatic";
const char* const kKeyRGB = "PostProcessingDock/DeNoiseRGB";
const char* const kKeyShow = "PostProcessingDock/DeNoiseShow";
} // namespace

void HDRPostProcessingDockWidget::saveSectionStates()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    if (!host.hasMainWindow()) return;
    // The loupe and the painter launchers add their keys where they are built.
    if (m_pPostProcessSection != nullptr)
        host.writeSectionState(QString::fromLatin1(kKeyPostProcess), m_pPostProcessSection->isExpanded());
    const std::pair<const char*, QPushButton*> toggles[] = {{kKeyAnalytic, m_pDeNoiseAnalyticPlusButton},
                                                            {kKeyAutomatic, m_pDeNoiseAutomaticPlusButton},
                                                            {kKeyRGB, m_pDeNoiseRGBPlusButton},
                                                            {kKeyShow, m_pDeNoiseShowPlusButton}};
    for (const auto& [key, button] : toggles)
        if (button != nullptr) host.writeSectionState(QString::fromLatin1(key), button->isChecked());
}

void HDRPostProcessingDockWidget::restoreSectionStates()
{
    const IPostProcessingDockHost& host = PostProcessingDockHost();
    bool expanded = false;
    if (m_pPostProcessSection != nullptr &&
        host.readSectionState(QString::fromLatin1(kKeyPostProcess), expanded))
        m_pPostProcessSection->setExpanded(expanded);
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
        button->setChecked(expanded);
        (this->*update)();
    }
}

// ---- Recompute requests and small slots ---------------------------------------------------

void HDRPostProcessingDockWidget::markCurrentChanged()
{
    if (m_pCurrentPostProcessing == nullptr) return;
    m_pCurrentPostProcessing->m_bChanged = true;
    m_pCurrentPostProcessing->m_bChangedSinceUpdate = true;
}

void HDRPostProcessingDockWidget::requestRecalculation()
{
    if (m_pCurrentPostProcessing == nullptr) return;
    markCurrentChanged();
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    const auto* button = qobject_cast<const QAbstractButton*>(sender());
    if (button != nullptr) MP_UI_SetPanoramaMode(button->isChecked() ? 1 : 0);
    if (g_pExposureSeries != nullptr) g_pExposureSeries->CalculateHDR(true);
    requestRecalculation();
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    const auto* button = qobject_cast<const QAbstractButton*>(sender());
    if (button != nullptr) MP_UI_SetRadiusDisplay(button->isChecked() ? 1 : 0);
    requestRecalculation();
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (m_pFilterButtonLayout == nullptr) return;
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

bool HDRPostProcessingDockWidget::chooseExclusive(QPushButton* clicked, QPushButton* const* group, int count)
{
    const bool changed = clicked->isChecked();
    for (int i = 0; i < count; ++i)
        GUI::SetChecked(group[i], group[i] == clicked, true);
    return changed;
}
