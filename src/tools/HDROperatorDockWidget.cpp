// The fusion dock: construction, presets, operators, smoothing, the hidden fusion-mode,
// fusion-sum and depth-map controls, the host export buttons, de-ghosting, dynamics and
// the dock's project keys.
#include "tools/HDROperatorDockWidget.h"

#include "tools/FusionPresets.h"

#include "postprocessing/AddonPackages.h"

#include "engine/MP_Settings.h"
#include "engine/operators/fusion/MP_Fusion.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

// Lets the user choose a fusion operator and tune it, and hands the result to the fusion as a
// published kernel name with its parameters. A change of preset, operator, parameter or smoothing
// first brings these four views of the same sliders into step, then goes through
// emitOperatorUpdated, which publishes before it signals. Fusion mode, sums, depth map and
// compression signal operatorUpdatedForced instead, and de-ghosting talks to the dock host. The
// catalogue must be read before the list, the presets and the parameter pages are built, because
// list row, slider row and page share one index.
HDROperatorDockWidget* g_pOperatorDock = nullptr;

namespace
{
// Stands in until a host is installed, so the pointer below refers to an object from the start and
// callers need no null check.
IOperatorDockHost s_defaultOperatorDockHost;
IOperatorDockHost* s_pOperatorDockHost = &s_defaultOperatorDockHost;

// Size of the weight curve in pixels. The label and the image drawn in updateWeightCurve share it,
// so the pixmap fills the label without scaling.
constexpr int kCurveWidth = 236;
constexpr int kCurveHeight = 150;
const char* const kDockGroup = "OperatorDock/";

// The markup makes Qt treat the tooltip as rich text, which it wraps into several lines; plain
// text would stay on one long line. The text is not escaped, so markup inside a translation takes
// effect.
QString wrapToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The slash makes a QSettings group: "Preset" becomes "OperatorDock/Preset".
QString dockKey(const char* name)
{
    return QLatin1String(kDockGroup) + QLatin1String(name);
}

// Row 3, parameter 4 gives "OperatorDock/Operator0003/Parameter0004". The key holds the row and
// not the kernel name, so stored values belong to a position in the catalogue; another operator
// order would assign them to other operators.
QString parameterKey(int row, int k)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, k);
}

// A float of the project: the float variant of the writer and a plain number alike.
bool readFloat(QSettings* settings, const QString& key, float& value)
{
    // On failure value keeps what the caller put there, so the caller chooses the fallback before
    // the call. LoadProject relies on this.
    const QVariant v = settings->value(key);
    if (!v.isValid()) return false;
    bool ok = false;
    const float f = v.toFloat(&ok);
    // A text such as "nan" or "inf" can convert without error, so the finite test is needed to
    // keep such values away from the sliders.
    if (!ok || !std::isfinite(f)) return false;
    value = f;
    return true;
}

// An index of the project inside 0 .. count - 1; false for anything else.
bool readIndex(QSettings* settings, const QString& key, int count, int& index)
{
    // Like readFloat, this leaves index untouched on failure. With a count of 0 no stored index is
    // accepted.
    const QVariant v = settings->value(key);
    if (!v.isValid()) return false;
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok || i < 0 || i >= count) return false;
    index = i;
    return true;
}

// The button is checkable, so a click has already switched its checked state when the clicked slot
// runs.
QPushButton* iconButton(QWidget* parent, GUI::IconName icon, int w, int h, const QString& toolTip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(GUI::ThemeIcon(icon));
    b->setFixedSize(w, h);
    b->setCheckable(true);
    b->setToolTip(wrapToolTip(toolTip));
    return b;
}

// Filling an empty combo box moves its index from -1 to 0 and sends currentIndexChanged. Callers
// therefore connect their slots after this call, or construction would trigger updates.
GUI::CComboBox* textCombo(QWidget* parent, const QStringList& items, int visible, const QString& toolTip)
{
    auto* c = new GUI::CComboBox(parent, false);
    c->addItems(items);
    c->setMaxVisibleItems(visible);
    if (!toolTip.isEmpty()) c->setToolTip(wrapToolTip(toolTip));
    return c;
}
} // namespace

IOperatorDockHost& OperatorDockHost()
{
    return *s_pOperatorDockHost;
}

// Null brings back the default host. The pointer is neither owned nor deleted here, so an
// installed host must stay alive until another one, or null, is set.
void SetOperatorDockHost(IOperatorDockHost* host)
{
    s_pOperatorDockHost = host != nullptr ? host : &s_defaultOperatorDockHost;
}

// ---- construction ------------------------------------------------------------------------------

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), IProject(true)
{
    {
        // The catalogues come first because the list, the preset count and the parameter pages are
        // derived from m_Operators. A host without an add-on table is served by an empty one,
        // which is static so that the reference stays valid.
        const IOperatorDockHost& host = OperatorDockHost();
        static const CAddonTable noAddons;
        const CAddonTable* addons = host.addonTable();
        m_Operators = ReadFusionCatalogues(addons != nullptr ? *addons : noAddons, host.addonFolder());
    }
    QVBoxLayout* layout = contentLayout();
    // The content takes the size its layout asks for, so it shrinks and grows as groups are hidden
    // and shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);

    // The build functions append their own widgets to the content layout, so the order of the
    // calls is the order on screen: these three go above the presets, while de-ghosting, depth map
    // and dynamics follow below the parameters.
    createHostExportButtons();
    buildFusionModeGroup();
    buildFusionSumGroup();

    m_pOperatorList = new _QListWidgetWithContextMenu(content());
    // Qt sends itemEntered only with mouse tracking on; listItemEntered needs it to set the
    // tooltip of the item under the pointer.
    m_pOperatorList->setMouseTracking(true);
    // Must run before buildPresetGroup, which uses the operator count to decide how many presets
    // to offer, and before the pages, which are stored in the rows created here.
    readCatalogue();
    buildPresetGroup();
    layout->addWidget(m_pPresetGroupBox);
    layout->addWidget(m_pOperatorList);

    m_pSmoothingGroupBox = new QGroupBox(QString(), content());
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(wrapToolTip(tr("tooltip HDRSmoothing Groupbox")));
    auto* smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox, false);
    m_pSmoothingComboBox->setMinimumWidth(245);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::smoothingSelected);
    layout->addWidget(m_pSmoothingGroupBox);

    m_pParameterGroupBox = new QGroupBox(QString(), content());
    auto* parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    parameterLayout->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(m_pParameterGroupBox);
    parameterLayout->addWidget(m_pParameterStack);
    layout->addWidget(m_pParameterGroupBox);
    // Connected before operatorSelected, and Qt calls slots in the order of connection, so the
    // matching page is in front when the operator slot runs. Page and row numbers agree because
    // the loop below adds one page per row in order.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack,
            &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // The reset entry of the context menu does the same as a double click, for the item it was
    // opened on.
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    // The parameter pages, one per accepted operator.
    for (int row = 0; row < m_iOperatorCount; ++row)
    {
        auto* page = new QWidget(m_pParameterStack);
        m_pParameterStack->addWidget(page);
        // The returned row can hold null entries for parameters the operator lacks, hence the test
        // in the loop below and in the users of parameterSlider.
        m_vecSliderRows[row] = BuildFusionParameterPage(page, m_Operators[row]);
        for (HDRSlider* slider : m_vecSliderRows[row])
            if (slider != nullptr)
                connect(slider, &HDRSlider::valueUpdated, this,
                        &HDROperatorDockWidget::parameterSliderValueChanged);
    }
    updateStyleSheet();

    buildDeGhostGroup();
    buildDepthMapGroup();
    buildDynamicsGroup();

    m_pPresetComboBox->setFixedWidth(width() - 40);
    // After these calls the preset group is the one group the constructor leaves unhidden, and the
    // fixed height is chosen to go with that state.
    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    setFixedHeight(90);
    m_pDynamicsGroupBox->hide();
    {
        // Blocks the signals of the dock itself, so listeners hear nothing of the first reset. The
        // list and sliders are not blocked: their slots still run and fill the title and the
        // smoothing box. The reset needs the compression slider and curve label, so it follows
        // buildDynamicsGroup.
        const QSignalBlocker own(this);
        resetOperators();
    }
    // Set once the controls exist, so code that reaches the dock through the global pointer does
    // not meet null widgets.
    g_pOperatorDock = this;
    publishOperator();
    content()->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // A dock created later has taken over the global pointer; the older one must then leave
    // pointer and published operator alone. Otherwise an empty kernel name and zero parameters
    // replace the values of the dock that is going away.
    if (g_pOperatorDock == this)
    {
        g_pOperatorDock = nullptr;
        FusionParameterArray none = {};
        PublishFusionOperator(QString(), none);
    }
}

void HDROperatorDockWidget::infoText(QString& text)
{
    text = tr("HDROperatorDockWidget nivorel");
}

// Builds the three export buttons from one table and the cancel button by hand. They start hidden,
// and updateHostExportButtons decides which of them appear.
void HDROperatorDockWidget::createHostExportButtons()
{
    struct SButton
    {
        // Pointer to the dock member that receives the button, so one loop can fill three
        // different members.
        QPushButton* HDROperatorDockWidget::*member;
        // Holds the untranslated text: QT_TR_NOOP only marks it for the translation tools, and tr
        // in the loop below translates it.
        const char* text;
        QString toolTip;
        void (HDROperatorDockWidget::*slot)();
    };
    const SButton buttons[] = {
        {&HDROperatorDockWidget::m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"),
         tr("tooltip Abschließen and Export to LR"), &HDROperatorDockWidget::exportLRButtonClicked},
        {&HDROperatorDockWidget::m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"),
         tr("tooltip Abschließen and Export to Photoshop"), &HDROperatorDockWidget::exportPSButtonClicked},
        {&HDROperatorDockWidget::m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"),
         tr("tooltip Abschließen and Export to Photoshop Elements"),
         &HDROperatorDockWidget::exportPSEButtonClicked},
    };
    for (const SButton& b : buttons)
    {
        auto* button =
            new QPushButton(GUI::ThemeIcon("PluginSendTo"), QStringLiteral("  ") + tr(b.text), content());
        button->setFlat(true);
        button->setFixedHeight(46);
        button->setToolTip(wrapToolTip(b.toolTip));
        connect(button, &QPushButton::clicked, this, b.slot);
        contentLayout()->addWidget(button);
        button->hide();
        this->*b.member = button;
    }
    m_pExportCancelButton =
        new QPushButton(GUI::ThemeIcon("PluginCancel"), QStringLiteral("  ") + tr("Abbrechen"), content());
    m_pExportCancelButton->setFlat(true);
    m_pExportCancelButton->setFixedHeight(36);
    m_pExportCancelButton->setToolTip(wrapToolTip(tr("tooltip Export Abbrechen")));
    connect(m_pExportCancelButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportCancelButtonClicked);
    contentLayout()->addWidget(m_pExportCancelButton);
    m_pExportCancelButton->hide();
    // Hands the four button pointers to the host, so it must come after the last of them is
    // assigned.
    applyStyle();
}

// The fusion combo box holds the mode and the two buttons are its visible face: a click sets the
// combo box, and updateFusionModeButtons carries its index back to them.
void HDROperatorDockWidget::buildFusionModeGroup()
{
    m_pHDRFusionGroupBox = new QGroupBox(tr("HDR Methode"), content());
    m_pHDRFusionGroupBox->setToolTip(wrapToolTip(tr("tooltip HDRFusion Groupbox")));
    auto* layout = new QVBoxLayout(m_pHDRFusionGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* buttons = new QHBoxLayout();
    m_pHDRMode1Button = iconButton(m_pHDRFusionGroupBox, "HDRMode1", 115, 32, tr("tooltip 32-Bit HDR"));
    m_pHDRMode2Button = iconButton(m_pHDRFusionGroupBox, "HDRMode2", 115, 32, tr("tooltip 64-Bit ultra HDR"));
    m_pHDRMode2Button->setChecked(true);
    for (QPushButton* b : {m_pHDRMode1Button, m_pHDRMode2Button})
    {
        buttons->addWidget(b);
        // Connected to clicked and not to toggled, so setChecked from code does not run the slot
        // and cannot start a loop between buttons and combo box.
        connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    }
    layout->addLayout(buttons);
    auto* scenario = new QHBoxLayout();
    m_pScenarioLabel = new QLabel(tr("Szenario"), m_pHDRFusionGroupBox);
    m_pScenarioLabel->setFixedWidth(80);
    scenario->addWidget(m_pScenarioLabel);
    m_pFusionMetricComboBox =
        textCombo(m_pHDRFusionGroupBox,
                  {tr("Metrik: Tageslicht"), tr("Metrik: Landschaft"), tr("Metrik: blaue Stunde"),
                   tr("Metrik: Architektur"), tr("Metrik: Innenraum"), tr("Metrik: Nachtaufnahme"),
                   tr("Metrik: Innen & Außen")},
                  20, tr("tooltip HDRFusion Metric Combobox"));
    scenario->addWidget(m_pFusionMetricComboBox);
    layout->addLayout(scenario);
    m_pFusionComboBox = textCombo(m_pHDRFusionGroupBox,
                                  {tr("Diskrete Fusion (standard)"), tr("Integrale Fusion (Ultra HDR)")}, 10,
                                  tr("tooltip HDRFusion Combobox"));
    m_pFusionComboBox->setMinimumWidth(245);
    layout->addWidget(m_pFusionComboBox);
    // The box is filled before it is connected, so setting it up sends no forced update.
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    contentLayout()->addWidget(m_pHDRFusionGroupBox);
    m_pFusionComboBox->hide();
    m_pScenarioLabel->hide();
    m_pFusionMetricComboBox->hide();
    m_pHDRFusionGroupBox->hide();
}

// Three sum buttons, of which at most one stays on after a click, and a sharpness button that is
// independent of them. hdrFusionSumButtonClicked keeps this rule, as there is no QButtonGroup.
void HDROperatorDockWidget::buildFusionSumGroup()
{
    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion Sums Groupbox"), content());
    m_pFusionSumGroupBox->setToolTip(wrapToolTip(tr("tooltip Fusion Sums Groupbox")));
    auto* row = new QHBoxLayout(m_pFusionSumGroupBox);
    m_pFusionSumButtons[0] =
        iconButton(m_pFusionSumGroupBox, "FusionSum", 54, 36, tr("tooltip Fusion Sums Focus Squared"));
    m_pFusionSumButtons[1] =
        iconButton(m_pFusionSumGroupBox, "FusionSum2", 54, 36, tr("tooltip Fusion Sums Focus Cubed"));
    m_pFusionSumButtons[2] =
        iconButton(m_pFusionSumGroupBox, "FusionSum3", 54, 36, tr("tooltip Fusion Sums Focus Infinity"));
    for (QPushButton* b : m_pFusionSumButtons)
        row->addWidget(b);
    row->addSpacing(20);
    m_pFusionSharpButton =
        iconButton(m_pFusionSumGroupBox, "FusionSharp", 36, 36, tr("tooltip Fusion Razor Sharp"));
    row->addWidget(m_pFusionSharpButton);
    for (QPushButton* b :
         {m_pFusionSumButtons[0], m_pFusionSumButtons[1], m_pFusionSumButtons[2], m_pFusionSharpButton})
        connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    contentLayout()->addWidget(m_pFusionSumGroupBox);
    m_pFusionSumGroupBox->hide();
}

// Adds one item per operator in catalogue order. List row, index in m_Operators, index in
// m_vecSliderRows and page number are therefore the same number, and code throughout the dock
// depends on that; the list must not be sorted or filtered.
void HDROperatorDockWidget::readCatalogue()
{
    m_iOperatorCount = int(m_Operators.size());
    for (const SFusionOperator& op : m_Operators)
    {
        auto* item = new QListWidgetItem(op.name, m_pOperatorList);
        // The kernel name travels with the item, apart from the visible name. publishOperator and
        // the tooltip lookup read it from here.
        item->setData(Qt::UserRole, op.kernel);
        // The opacity serves as the alpha of a white background. Values over 255 are cut to 255,
        // and 0 or less leaves the item without a background.
        if (op.whiteOpacity > 0) item->setBackground(QColor(255, 255, 255, std::min(op.whiteOpacity, 255)));
    }
    if (m_iOperatorCount > 0)
    {
        // The first row is chosen silently so that the list has a current operator; the
        // constructor publishes one later, when the sliders exist.
        const QSignalBlocker quiet(m_pOperatorList);
        m_pOperatorList->setCurrentRow(0);
    }
    const int rowHeight = m_iOperatorCount > 0 ? m_pOperatorList->sizeHintForRow(0) : 0;
    // Leaves room for one row more than there are operators: 5 operators of 18 pixels give 18 * 6
    // = 108. With an empty catalogue the row height is 0, the minimum of 8 applies, and the height
    // is 8 * 1 = 8.
    m_pOperatorList->setFixedHeight(std::max(8, rowHeight) * (m_iOperatorCount + 1));
    // The slider rows exist before the pages do, so parameterSlider can be asked early and returns
    // null.
    m_vecSliderRows = QVector<FusionSliderRow>(m_iOperatorCount, FusionSliderRow{});
}

void HDROperatorDockWidget::buildPresetGroup()
{
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), content());
    m_pPresetGroupBox->setFixedHeight(50);
    m_pPresetGroupBox->setToolTip(wrapToolTip(tr("tooltip HDRPreset Groupbox")));
    auto* layout = new QVBoxLayout(m_pPresetGroupBox);
    layout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetGroupBox, false);
    // The number of presets offered follows from the number of operators. Combo box index i stands
    // for preset entry i + 1, a shift that comboBoxIndexChanged and presetDiffers repeat.
    const int offered = OfferedFusionPresetCount(m_iOperatorCount);
    for (int i = 0; i < offered; ++i)
        m_pPresetComboBox->addItem(
            QIcon(), QCoreApplication::translate("HDROperatorDockWidget", FusionPresetEntry(i + 1).text));
    m_pPresetComboBox->setMaxVisibleItems(41);
    m_pPresetComboBox->setMinimumWidth(245);
    // The limit keeps the start index inside the offered entries; with none offered it becomes -1,
    // no selection. Connecting afterwards means this choice does not yet move any slider.
    m_pPresetComboBox->setCurrentIndex(std::min(kResetFusionPreset, offered - 1));
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::comboBoxIndexChanged);
    layout->addWidget(m_pPresetComboBox);
}

void HDROperatorDockWidget::buildDeGhostGroup()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), content());
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setToolTip(wrapToolTip(tr("RAW DeGhost Groupbox")));
    // Connected to clicked, so setChecked from code, as after a refused question, does not run the
    // slot and ask again.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* localRow = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(wrapToolTip(tr("tooltip use local MTB")));
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox = textCombo(
        m_pDeGhostGroupBox,
        {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")}, 4,
        tr("LocalMTB Method"));
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    // The method can be chosen only while both the group and the local check box are on;
    // deGhostLocalCheckBoxClicked switches it on.
    m_pDeGhostLocalComboBox->setEnabled(false);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    layout->addLayout(localRow);
    m_pDeGhostBlendSlider =
        new HDRSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"),
                      0, 200, 0, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pDeGhostBlendSlider->setRelativeDefaultValue(0.5f);
    // Here and for the second slider the default is applied before the connections below, so
    // construction reports no change to the host.
    m_pDeGhostBlendSlider->resetToDefault();
    m_pDeGhostBlendSlider->setToolTip(wrapToolTip(tr("RAW DeGhost Slider Intensität")));
    layout->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostSlider = new HDRSlider(
        m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 0, 1,
        false,
        QStringLiteral(
            "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
            "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, "
            "stop:0.95 #ffffff, stop:1.00 #3f3f3f"),
        false);
    m_pDeGhostSlider->setRelativeDefaultValue(0.5f);
    m_pDeGhostSlider->resetToDefault();
    m_pDeGhostSlider->setToolTip(wrapToolTip(tr("RAW DeGhost Slider Schärfe")));
    layout->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(wrapToolTip(tr("tooltip panorama checkbox")));
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostSliderValueChanged);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    contentLayout()->addWidget(m_pDeGhostGroupBox);
    m_pDeGhostGroupBox->hide();
}

// The depth map controls are not part of the published operator: their slots only send
// operatorUpdatedForced.
void HDROperatorDockWidget::buildDepthMapGroup()
{
    m_pDepthMapGroupBox = new QGroupBox(tr("Tiefenkarte"), content());
    auto* layout = new QVBoxLayout(m_pDepthMapGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthMapInvertButton =
        new QPushButton(GUI::ThemeIcon("ExposureSeriesInvertOrder"),
                        QStringLiteral("  ") + tr("Tiefenkarte invertieren"), m_pDepthMapGroupBox);
    m_pDepthMapInvertButton->setFixedHeight(28);
    m_pDepthMapInvertButton->setCheckable(true);
    m_pDepthMapInvertButton->setToolTip(wrapToolTip(tr("tooltip Tiefenkarte invertieren checkbox")));
    connect(m_pDepthMapInvertButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapInvertButtonClicked);
    layout->addWidget(m_pDepthMapInvertButton);
    m_pDepthMapSmoothSlider = new HDRSlider(
        m_pDepthMapGroupBox, tr("Depthmap Glättung"), QStringLiteral("-"), QStringLiteral("+"),
        QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral(
            "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
            "stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, "
            "stop:0.82 #8f8f8f, stop:1 #6f6f6f"),
        false);
    m_pDepthMapSmoothSlider->setRelativeValue(0.5f);
    // The default is taken from the value that the relative position has just produced, so it is
    // in the slider's own units. The order matters: set earlier, the default would be the slider's
    // previous value, and resetDepthMap would return to that.
    m_pDepthMapSmoothSlider->setDefaultValue(m_pDepthMapSmoothSlider->value());
    m_pDepthMapSmoothSlider->setToolTip(wrapToolTip(tr("Tooltip Depthmap Smooth Slider")));
    connect(m_pDepthMapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    layout->addWidget(m_pDepthMapSmoothSlider);
    m_pDepthMapErodeSlider = new HDRSlider(
        m_pDepthMapGroupBox, tr("Depthmap Erode"), QStringLiteral("-"), QStringLiteral("+"),
        QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral(
            "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, "
            "stop:0.65 #9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, "
            "stop:0.95 #9f9f9f, stop:1 #5f5f5f"),
        false);
    m_pDepthMapErodeSlider->setRelativeValue(0.0f);
    m_pDepthMapErodeSlider->setDefaultValue(m_pDepthMapErodeSlider->value());
    m_pDepthMapErodeSlider->setToolTip(wrapToolTip(tr("Tooltip Depthmap Erode Slider")));
    connect(m_pDepthMapErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    layout->addWidget(m_pDepthMapErodeSlider);
    m_pDepthMapSaveButton = new QPushButton(GUI::ThemeIcon("TiefenkarteSpeichern"),
                                            tr("Tiefenkarte speichern"), m_pDepthMapGroupBox);
    m_pDepthMapSaveButton->setFixedHeight(30);
    m_pDepthMapSaveButton->setToolTip(wrapToolTip(tr("tooltip Tiefenkarte speichern button")));
    connect(m_pDepthMapSaveButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapSaveButtonClicked);
    layout->addWidget(m_pDepthMapSaveButton);
    contentLayout()->addWidget(m_pDepthMapGroupBox);
    m_pDepthMapGroupBox->hide();
}

void HDROperatorDockWidget::buildDynamicsGroup()
{
    m_pDynamicsGroupBox = new QGroupBox(tr("HDR-Dynamik"), content());
    auto* layout = new QVBoxLayout(m_pDynamicsGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSigmoidSlider =
        new HDRSlider(m_pDynamicsGroupBox, tr("Kompression"), QStringLiteral("-"), QStringLiteral("+"),
                      QStringLiteral("%"), -100, 100, 10, 1, false, QString(), false);
    m_pSigmoidSlider->setRelativeValue(0.5f);
    m_pSigmoidSlider->setDefaultValue(m_pSigmoidSlider->value());
    m_pSigmoidSlider->setToolTip(wrapToolTip(tr("HDR Dynamik Slider Tooltip")));
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::sigmoidSliderValueChanged);
    layout->addWidget(m_pSigmoidSlider);
    auto* buttons = new QHBoxLayout();
    // Makes one of the three buttons under the slider. The member is taken by reference, so the
    // assignment inside fills the dock's own pointer.
    auto button = [&](QPushButton*& member, const QString& text, const QString& toolTip, Qt::Alignment align,
                      void (HDROperatorDockWidget::*slot)())
    {
        member = new QPushButton(text, m_pDynamicsGroupBox);
        member->setFixedSize(75, 20);
        member->setToolTip(wrapToolTip(toolTip));
        connect(member, &QPushButton::clicked, this, slot);
        buttons->addWidget(member, 0, align);
    };
    button(m_pSigmoidDarkButton, tr("Hochkontrast"), tr("Tooltip Sigmoid Hochkontrast Button"), Qt::AlignLeft,
           &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    button(m_pSigmoidOptimalButton, tr("Optimal"), tr("Tooltip Sigmoid Optimal Button"), Qt::AlignHCenter,
           &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    button(m_pSigmoidBrightButton, tr("Komprimiert"), tr("Tooltip Sigmoid Komprimiert Button"),
           Qt::AlignRight, &HDROperatorDockWidget::sigmoidBrightButtonClicked);
    layout->addLayout(buttons);
    m_pWeightCurveLabel = new QLabel(m_pDynamicsGroupBox);
    m_pWeightCurveLabel->setFixedSize(kCurveWidth, kCurveHeight);
    m_pWeightCurveLabel->setToolTip(wrapToolTip(tr("tooltip HDR Dynamik Label Tooltip")));
    layout->addWidget(m_pWeightCurveLabel);
    m_pDynamicRangeLabel = new QLabel(m_pDynamicsGroupBox);
    m_pDynamicRangeLabel->setFixedSize(kCurveWidth, 20);
    m_pDynamicRangeLabel->setToolTip(wrapToolTip(tr("tooltip HDR Dynamik anzeige")));
    layout->addWidget(m_pDynamicRangeLabel);
    contentLayout()->addWidget(m_pDynamicsGroupBox);
    // Draws the first curve and also publishes the start value of the compression; it needs the
    // slider and the label created above.
    updateWeightCurve();
    m_pDynamicRangeLabel->hide();
    m_pDynamicsGroupBox->hide();
}

// ---- the current operator -------------------------------------------------------------------

HDRSlider* HDROperatorDockWidget::parameterSlider(int row, int k) const
{
    // Null stands for a row or parameter out of range as well as for a parameter the operator
    // lacks. Callers can thus pass currentRow directly, which is -1 without a selection.
    if (row < 0 || row >= m_vecSliderRows.size() || k < 0 || k >= kFusionParameterCount) return nullptr;
    return m_vecSliderRows[row][std::size_t(k)];
}

// Copies the current operator from the widgets to the published place. It sends no signal, so it
// also serves where listeners must not be told, such as construction and loading.
void HDROperatorDockWidget::publishOperator()
{
    FusionParameterArray parameters = {};
    const int row = m_pOperatorList->currentRow();
    QListWidgetItem* item = m_pOperatorList->currentItem();
    // Without a valid current row an empty kernel name and zero parameters are published, so the
    // previous operator does not linger.
    if (row < 0 || row >= m_vecSliderRows.size() || item == nullptr)
    {
        PublishFusionOperator(QString(), parameters);
        return;
    }
    FusionParametersOf(m_vecSliderRows[row], parameters);
    PublishFusionOperator(item->data(Qt::UserRole).toString(), parameters);
}

QString HDROperatorDockWidget::getCurrentOperatorKernel() const
{
    // Reads the published name and not the list, so the answer is what was last published even
    // while widgets are being changed.
    return PublishedFusionKernel();
}

void HDROperatorDockWidget::getCurrentOperatorParameters(float* array) const
{
    // The array must have room for a whole FusionParameterArray; the copy takes that full size and
    // no length is passed in.
    FusionParameterArray parameters;
    PublishedFusionParameters(parameters);
    std::memcpy(array, parameters, sizeof(parameters));
}

void HDROperatorDockWidget::emitOperatorUpdated()
{
    // Publishing comes first because listeners of the signal that read the published operator
    // would otherwise still get the old one.
    publishOperator();
    emit operatorUpdated();
}

// ---- presets, operators and smoothing ------------------------------------------------------------

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    // Index 0 means entry 1. An entry whose row lies outside the catalogue ends here and leaves
    // operator and sliders as they are.
    const SFusionPreset& preset = FusionPresetEntry(index + 1);
    const int row = preset.row;
    if (row < 0 || row >= m_iOperatorCount) return;
    for (int k = 0; k < 5; ++k)
        if (HDRSlider* slider = parameterSlider(row, k)) slider->setRelativeValue(preset.values[k]);
    // The sliders are set before the row. Changing the row runs operatorSelected, which compares
    // the sliders with the preset and would fall back to index 0 if they still held the old
    // values.
    m_pOperatorList->setCurrentRow(row);
    updateSmoothingPresets();
    emitOperatorUpdated();
}

// Tells whether operator and sliders have left the chosen preset. Another selected row is enough;
// otherwise the first five parameters of that row are compared, and parameters without a slider do
// not count.
bool HDROperatorDockWidget::presetDiffers() const
{
    const SFusionPreset& preset = FusionPresetEntry(m_pPresetComboBox->currentIndex() + 1);
    const int row = preset.row;
    if (row != m_pOperatorList->currentRow()) return true;
    if (row < 0) return false;
    for (int k = 0; k < 5; ++k)
        if (HDRSlider* slider = parameterSlider(row, k))
            if (slider->relativeValue() != preset.values[k]) return true;
    return false;
}

void HDROperatorDockWidget::setPresetIndexActive(int index)
{
    // A real change of index runs comboBoxIndexChanged. If the index is already current Qt sends
    // nothing, so repeated calls with 0 while a slider is being dragged stay cheap.
    m_pPresetComboBox->setCurrentIndex(index);
}

// Runs for a click in the list and for rows set by code. After comboBoxIndexChanged has set the
// sliders the comparison finds no difference and the preset stays; after a choice by hand it
// usually falls back to index 0.
void HDROperatorDockWidget::operatorSelected(int /*index*/)
{
    if (presetDiffers()) setPresetIndexActive(0);
    updateSmoothingPresets();
    if (QListWidgetItem* item = m_pOperatorList->currentItem()) m_pParameterGroupBox->setTitle(item->text());
    emitOperatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    if (presetDiffers()) setPresetIndexActive(0);
    // Parameter 4 is the smoothing, so moving its slider can change which entry of the smoothing
    // box applies.
    updateSmoothingPresets();
    emitOperatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    if (item == nullptr) return;
    // The row comes from the item and not from the current selection, so a reset through the
    // context menu affects the operator it was opened on.
    resetOperatorParameters(m_pOperatorList->row(item));
    if (presetDiffers()) setPresetIndexActive(0);
    updateSmoothingPresets();
    emitOperatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (item == nullptr) return;
    // Builds a key such as "tooltip " followed by the kernel name. Without a translation Qt
    // returns the key itself. The byte array is a named variable because its data must live until
    // the lookup is done.
    const QByteArray key = "tooltip " + item->data(Qt::UserRole).toString().toUtf8();
    m_pOperatorList->setToolTip(
        wrapToolTip(QCoreApplication::translate(FUSION_CATALOGUE_CONTEXT, key.constData())));
}

// Resets the sliders with their signals blocked, so several parameters do not cause several
// updates. The caller must refresh preset and smoothing and publish afterwards. A row out of range
// is ignored.
void HDROperatorDockWidget::resetOperatorParameters(int row)
{
    if (row < 0 || row >= m_iOperatorCount || row >= m_vecSliderRows.size()) return;
    for (HDRSlider* slider : m_vecSliderRows[row])
        if (slider != nullptr)
        {
            const QSignalBlocker quiet(slider);
            slider->resetToDefault();
        }
}

void HDROperatorDockWidget::resetOperators()
{
    for (int row = 0; row < m_iOperatorCount; ++row)
        resetOperatorParameters(row);
    // Starts on the second operator when there is one, otherwise on the first. The sliders have
    // been reset before, so operatorSelected already sees the default values.
    m_pOperatorList->setCurrentRow(m_iOperatorCount > 1 ? 1 : 0);
    m_pSigmoidSlider->resetToDefault();
    updateWeightCurve();
    // Needed in addition to the slot: if the row was already current, setCurrentRow sends no
    // signal and the reset sliders would stay unpublished.
    publishOperator();
}

void HDROperatorDockWidget::ResetPreset()
{
    // The values are loaded by comboBoxIndexChanged. If this preset is already current, no signal
    // comes and the sliders stay as they are.
    m_pPresetComboBox->setCurrentIndex(kResetFusionPreset);
}

void HDROperatorDockWidget::resetDepthMap()
{
    m_pDepthMapSmoothSlider->resetToDefault();
    m_pDepthMapErodeSlider->resetToDefault();
    // setChecked sends no clicked signal, so this line alone causes no forced update.
    m_pDepthMapInvertButton->setChecked(false);
}

// Rebuilds the smoothing box for the current operator and selects the entry that matches slider 4.
// It only reads the slider and never writes to it.
void HDROperatorDockWidget::updateSmoothingPresets()
{
    QListWidgetItem* item = m_pOperatorList->currentItem();
    const int row = m_pOperatorList->currentRow();
    m_pSmoothingGroupBox->setTitle((item != nullptr ? item->text() : QString()) + QStringLiteral(" ") +
                                   tr("Glättung"));
    // Clearing and filling the box changes its index several times. Unblocked, smoothingSelected
    // could take these for a user's choice and write a fixed step over the slider.
    const QSignalBlocker quiet(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    // Entry 0 stands for any value that matches no step. Its -1 lies outside the relative range,
    // and smoothingSelected never applies it.
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0);
    HDRSlider* smoothing = parameterSlider(row, 4);
    // The first operator has no smoothing; neither has an operator without parameter 4.
    if (row <= 0 || smoothing == nullptr)
    {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    m_pSmoothingComboBox->addItem(tr("scharf"), 0.0);
    m_pSmoothingComboBox->addItem(tr("normal"), 0.25);
    m_pSmoothingComboBox->addItem(tr("weich"), 0.5);
    m_pSmoothingComboBox->addItem(tr("sehr weich"), 0.75);
    const float v = smoothing->relativeValue();
    // A tolerance of 0.01 allows for rounding: 0.255 is 0.005 away from 0.25 and selects entry 2,
    // while 0.30 matches none and leaves entry 0 selected.
    for (int i = 1; i <= 4; ++i)
        if (std::fabs(m_pSmoothingComboBox->itemData(i).toFloat() - v) < 0.01f)
        {
            m_pSmoothingComboBox->setCurrentIndex(i);
            break;
        }
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // Entry 0 names no value to set, and -1 means no selection; both leave the slider alone.
    if (index <= 0) return;
    HDRSlider* smoothing = parameterSlider(m_pOperatorList->currentRow(), 4);
    if (smoothing == nullptr) return;
    smoothing->setRelativeValue(m_pSmoothingComboBox->itemData(index).toFloat());
    // The preset goes to index 0 without a comparison, unlike after a slider movement, even if the
    // chosen step equals the preset's value.
    m_pPresetComboBox->SetCurrentIndex(0, true);
    emitOperatorUpdated();
}

// ---- fusion mode, sums, depth map and the host ----------------------------------------------------

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // sender is only set while a signal is being delivered, so a direct call would change no mode
    // and merely refresh the buttons.
    if (sender() == m_pHDRMode1Button)
        m_pFusionComboBox->setCurrentIndex(0);
    else if (sender() == m_pHDRMode2Button)
        m_pFusionComboBox->setCurrentIndex(1);
    // Needed even without a change of mode: clicking the active button unchecks it, and since the
    // combo box index stays the same, this call alone checks it again.
    updateFusionModeButtons();
}

void HDROperatorDockWidget::updateFusionModeButtons()
{
    const bool first = m_pFusionComboBox->currentIndex() == 0;
    m_pHDRMode1Button->setChecked(first);
    m_pHDRMode2Button->setChecked(!first);
    // Scenario label and metric box appear only for the second mode.
    m_pScenarioLabel->setVisible(!first);
    m_pFusionMetricComboBox->setVisible(!first);
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetTimingOutput() != 0) std::printf("fusionComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetTimingOutput() != 0) std::printf("fusionMetricComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    // A button that was just switched on switches the other two off. Clicking the active one
    // leaves none on, which is allowed. The sharpness button is not in the array, so it passes
    // through the loop without effect; the update is sent in either case.
    for (QPushButton* b : m_pFusionSumButtons)
        if (b == sender() && b->isChecked())
            for (QPushButton* other : m_pFusionSumButtons)
                if (other != b) other->setChecked(false);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapInvertButtonClicked()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapErodeSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    OperatorDockHost().saveDepthMap();
}

void HDROperatorDockWidget::exportLRButtonClicked()
{
    // The three export slots make the same host call; which program receives the image is not
    // passed on from here.
    OperatorDockHost().returnToHostApplication();
}

void HDROperatorDockWidget::exportPSButtonClicked()
{
    OperatorDockHost().returnToHostApplication();
}

void HDROperatorDockWidget::exportPSEButtonClicked()
{
    OperatorDockHost().returnToHostApplication();
}

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // The changed mark is cleared before the program closes, so edits that are being abandoned no
    // longer count as unsaved when closeProgram runs.
    MP_UI_SetProjectChanged(0);
    OperatorDockHost().closeProgram();
}

void HDROperatorDockWidget::updateHostExportButtons(const QString& application, const QString& mode)
{
    std::printf("Set ImportApplication: %s\n", application.toLocal8Bit().constData());
    // The names are compared exactly, including case, so at most one export button shows and an
    // unknown name hides all three. The cancel button depends on the mode alone.
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
}

void HDROperatorDockWidget::applyStyle()
{
    QPushButton* const green[3] = {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton};
    OperatorDockHost().styleExportButtons(green, m_pExportCancelButton);
}

void HDROperatorDockWidget::updateStyleSheet()
{
    // Before the constructor has created the stack there is nothing to style.
    if (m_pParameterStack == nullptr) return;
    m_pParameterStack->setStyleSheet(GUI::ApplyStyleCodes(
        QStringLiteral(
            "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, "
            "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: "
            "#STYLE_TEXTCOLOR+1; font: 11px; font-family: \"Arial\"; border-style: outset; border: 1px "
            "solid; border-color: #STYLE_MAINCOLOR+1; border-radius: STYLE_BORDERRADIUS; }"),
        INT_MAX));
}

// ---- de-ghosting -------------------------------------------------------------------------------

SDeGhostControls HDROperatorDockWidget::deGhostControls() const
{
    // Bundles the six widgets for the shared read and write code. The values are matched by
    // position, so their order must follow the fields of SDeGhostControls.
    return {m_pDeGhostGroupBox,    m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox};
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    // Carries values from the RAW development to this dock, the opposite way to deGhostChanged. If
    // the host has none, the controls keep their state.
    SDeGhostSettings settings;
    if (!OperatorDockHost().rawDevelopmentDeGhost(settings)) return;
    deGhostControls().write(settings, true);
}

void HDROperatorDockWidget::deGhostChanged()
{
    // Passes the dock's settings on to the RAW development. The de-ghost slots call it before they
    // ask for new results, so both places agree by then.
    OperatorDockHost().syncRawDevelopmentDeGhost(deGhostSettings());
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    deGhostChanged();
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() &&
                                        m_pDeGhostGroupBox->isChecked());
    OperatorDockHost().deGhostUpdated(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int /*index*/)
{
    deGhostChanged();
    OperatorDockHost().deGhostUpdated(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    deGhostChanged();
    OperatorDockHost().deGhostUpdated(true);
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    deGhostChanged();
    OperatorDockHost().deGhostUpdated(true);
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    deGhostChanged();
    // Intensity is the one de-ghost control that asks for an operator update; the others go
    // through deGhostUpdated or deGhostReset.
    OperatorDockHost().forceOperatorUpdate();
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    deGhostChanged();
    deGhostControls().updateLocalMethodEnabled();
    // While the group is not visible the new state is only passed on, without a question and
    // without computing.
    if (!m_pDeGhostGroupBox->isVisible()) return;
    // Qt has switched the box before the slot runs, so this is the state the user wants, not the
    // one before the click.
    const bool checked = m_pDeGhostGroupBox->isChecked();
    IOperatorDockHost& host = OperatorDockHost();
    // With the safety questions turned off the change counts as confirmed.
    bool confirmed = true;
    if (host.safetyQuestions())
    {
        HDRMessageBox box(this, QMessageBox::Question,
                          checked ? tr("automatische Geisterbildkorrektur aktivieren?")
                                  : tr("automatische Geisterbildkorrektur deaktivieren?"),
                          checked ? tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                       "Geisterbildkorrektur aktiviert werden?")
                                  : tr("Sollen die aktuellen Gewichte wirklich gelöscht und die "
                                       "Geisterbildkorrektur deaktiviert werden?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        confirmed = box.isYesClicked();
    }
    if (!confirmed)
    {
        // A No puts the box back. The new state was already passed to the RAW development at the
        // top, so deGhostChanged must run again to restore it there too.
        m_pDeGhostGroupBox->setChecked(!checked);
        deGhostControls().updateLocalMethodEnabled();
        deGhostChanged();
        return;
    }
    if (checked)
        host.deGhostUpdated(true);
    else
        host.deGhostReset(true);
}

// ---- dynamics ----------------------------------------------------------------------------------

void HDROperatorDockWidget::updateWeightCurve()
{
    // Every change of the slider comes here: the series fusion, the writer and the series
    // export read the value from where it is published.
    PublishFusionCompression(m_pSigmoidSlider->relativeValue());
    QImage image(kCurveWidth, kCurveHeight, QImage::Format_ARGB32);
    // The stride is given in pixels: a row of 236 pixels with 4 bytes each has 944 bytes, and 944
    // / 4 = 236.
    MP_UI_DrawFusionWeightCurve(reinterpret_cast<int*>(image.bits()), kCurveWidth, kCurveHeight,
                                int(image.bytesPerLine() / 4), m_pSigmoidSlider->relativeValue());
    m_pWeightCurveLabel->setPixmap(QPixmap::fromImage(image));
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    // Publishes the compression as well as drawing it, so it must come before the signal that
    // starts the fusion.
    updateWeightCurve();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    OperatorDockHost().count("m_iHDRDynamicHighUsed");
    // The power shapes the slider position computed in optimizeDynamics. For a mean luminance of
    // 0.5 a power of 6 gives about 0.016, 2.2 gives about 0.22 and 0.5 gives about 0.71.
    optimizeDynamics(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    OperatorDockHost().count("m_iHDRDynamicOptimalUsed");
    optimizeDynamics(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    OperatorDockHost().count("m_iHDRDynamicCompressedUsed");
    optimizeDynamics(0.5f);
}

// Finds the compression by feedback: read the mean luminance, set the slider from it, let
// listeners fuse again, and repeat until the mean settles. It relies on them doing this during the
// signal; if the mean does not change, the second round ends the loop.
void HDROperatorDockWidget::optimizeDynamics(float power)
{
    IOperatorDockHost& host = OperatorDockHost();
    host.saveViewState();
    // Remembers whether this call switched the preview on, so that only then it is switched off
    // again. Declining the question runs the search in the current mode.
    bool toggled = false;
    if (!host.previewMode())
    {
        HDRMessageBox box(
            this, QMessageBox::Question, tr("HDR-Dynamik Optimierung"),
            tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll "
               "dieser zwischenzeitlich aktiviert werden?"),
            tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        if (box.isYesClicked())
        {
            host.togglePreviewModeButton();
            toggled = true;
        }
    }
    // Lies at least 1 away from any mean within 0..1, so the first round cannot end the loop by
    // itself.
    float previous = -1.0f;
    for (int i = 0; i < 10; ++i)
    {
        float mean = 0.0f;
        // Without a mean the search stops, but by break and not by return: preview mode and view
        // state must still be restored below.
        if (!host.seriesMeanLuminance(mean)) break;
        // A brighter series gets a lower position. The mean has to be within 0..1, since a
        // negative base with a broken power yields no number.
        m_pSigmoidSlider->setRelativeValue(std::pow(1.0f - mean, power));
        updateWeightCurve();
        emit operatorUpdatedForced();
        // Means of 0.50, 0.46 and 0.455 differ by 0.04 and then 0.005, so the loop ends in the
        // third round, with the last mean already applied. Ten rounds are the limit if the values
        // keep swinging.
        if (std::fabs(previous - mean) <= 0.01f) break;
        previous = mean;
    }
    if (toggled) host.togglePreviewModeButton();
    host.restoreViewState();
}

void HDROperatorDockWidget::updateDynamicRangeLabel()
{
    float d = 1.0f;
    IOperatorDockHost& host = OperatorDockHost();
    // Without a dynamic range the label keeps its previous text.
    if (!host.seriesDynamicRange(d)) return;
    if (host.previewMode() && host.previewModeButtonVisible())
    {
        m_pDynamicRangeLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    // The added 1 keeps a range of 0 at 0 EV instead of minus infinity. A range of 1023 gives
    // log2(1024) = 10 and reads "1023:1 (10.00 EV)".
    const float ev = std::log2(d + 1.0f);
    m_pDynamicRangeLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", double(d)) +
                                  QStringLiteral("(") + QString::asprintf("%5.2f", double(ev)) +
                                  QStringLiteral(" EV)"));
}

// ---- project -----------------------------------------------------------------------------------

void HDROperatorDockWidget::SaveProject(QSettings* settings, const QString& /*dataFolder*/)
{
    // Preset and operator are stored as indices and the sliders as relative positions, so loading
    // depends on the same order of presets and operators but not on the sliders' units.
    settings->setValue(dockKey("Preset"), m_pPresetComboBox->currentIndex());
    settings->setValue(dockKey("Operator"), m_pOperatorList->currentRow());
    for (int row = 0; row < m_vecSliderRows.size(); ++row)
        for (int k = 0; k < kFusionParameterCount; ++k)
            if (HDRSlider* slider = parameterSlider(row, k))
                settings->setValue(parameterKey(row, k), QVariant::fromValue(slider->relativeValue()));
    // fromValue stores a float variant, the form readFloat takes back along with plain numbers.
    settings->setValue(dockKey("Sigmoid"), QVariant::fromValue(m_pSigmoidSlider->relativeValue()));
    settings->setValue(dockKey("DepthSmooth"), QVariant::fromValue(m_pDepthMapSmoothSlider->relativeValue()));
    settings->setValue(dockKey("DepthErode"), QVariant::fromValue(m_pDepthMapErodeSlider->relativeValue()));
    settings->setValue(dockKey("DepthInverted"), m_pDepthMapInvertButton->isChecked());
    const SDeGhostSettings deGhost = deGhostSettings();
    settings->setValue(dockKey("m_pDeGhostGroupBox"), deGhost.enabled);
    settings->setValue(dockKey("m_pDeGhostLocalCheckBox"), deGhost.local);
    settings->setValue(dockKey("m_pDeGhostLocalComboBox"), deGhost.localMethod);
    settings->setValue(dockKey("m_pDeGhostBlendSlider"), QVariant::fromValue(deGhost.blend));
    settings->setValue(dockKey("m_pDeGhostSlider"), QVariant::fromValue(deGhost.sharpness));
    settings->setValue(dockKey("m_pDeGhostPanoramaCheckBox"), deGhost.panorama);
}

void HDROperatorDockWidget::LoadProject(QSettings* settings, const QString& /*dataFolder*/)
{
    // Listeners get no update signal while a project loads, so whoever loads it must start the
    // fusion. The slots of the child widgets still run and keep preset, smoothing and published
    // operator in step.
    const QSignalBlocker own(this);
    for (int row = 0; row < m_vecSliderRows.size(); ++row)
        for (int k = 0; k < kFusionParameterCount; ++k)
            if (HDRSlider* slider = parameterSlider(row, k))
            {
                // A missing or unreadable parameter sets its slider to 0, not to the slider's
                // default as for the compression and depth map below.
                float value = 0.0f;
                readFloat(settings, parameterKey(row, k), value);
                slider->setRelativeValue(value);
            }
    // Rows and presets out of range fall back to the first; the list always keeps a row.
    int row = 0;
    readIndex(settings, dockKey("Operator"), m_iOperatorCount, row);
    // Comes after the sliders, because the slot it triggers compares and publishes their values.
    if (m_iOperatorCount > 0) m_pOperatorList->setCurrentRow(row);
    int preset = 0;
    readIndex(settings, dockKey("Preset"), m_pPresetComboBox->count(), preset);
    // Must follow the row, since operatorSelected can set the preset back to 0. If this changes
    // the index, comboBoxIndexChanged loads the preset's own values over the parameters read
    // above.
    m_pPresetComboBox->setCurrentIndex(preset);

    float value = 0.0f;
    if (readFloat(settings, dockKey("Sigmoid"), value))
        m_pSigmoidSlider->setRelativeValue(value);
    else
        m_pSigmoidSlider->resetToDefault();
    // Called directly so that the loaded compression is drawn and published in either branch.
    updateWeightCurve();
    if (readFloat(settings, dockKey("DepthSmooth"), value))
        m_pDepthMapSmoothSlider->setRelativeValue(value);
    else
        m_pDepthMapSmoothSlider->resetToDefault();
    if (readFloat(settings, dockKey("DepthErode"), value))
        m_pDepthMapErodeSlider->setRelativeValue(value);
    else
        m_pDepthMapErodeSlider->resetToDefault();
    m_pDepthMapInvertButton->setChecked(settings->value(dockKey("DepthInverted"), false).toBool());
    {
        // The project has no keys for mode and scenario, so both return to their first entry. The
        // blockers keep the two slots of these boxes from running.
        const QSignalBlocker metric(m_pFusionMetricComboBox);
        const QSignalBlocker fusion(m_pFusionComboBox);
        m_pFusionMetricComboBox->setCurrentIndex(0);
        m_pFusionComboBox->setCurrentIndex(0);
    }
    // The mode buttons do not follow the combo box by themselves, so they are refreshed here.
    updateFusionModeButtons();

    // De-ghosting: the defaults, then every stored key; the panorama box keeps its state
    // when the project has none.
    SDeGhostSettings deGhost;
    deGhost.panorama = m_pDeGhostPanoramaCheckBox->isChecked();
    // Intensity and sharpness start from the defaults of their sliders, so a project without these
    // keys gets the same values as a fresh dock.
    deGhost.blend = m_pDeGhostBlendSlider->relativeDefaultValue();
    deGhost.sharpness = m_pDeGhostSlider->relativeDefaultValue();
    deGhost.enabled = settings->value(dockKey("m_pDeGhostGroupBox"), deGhost.enabled).toBool();
    deGhost.local = settings->value(dockKey("m_pDeGhostLocalCheckBox"), deGhost.local).toBool();
    readIndex(settings, dockKey("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->count(),
              deGhost.localMethod);
    readFloat(settings, dockKey("m_pDeGhostBlendSlider"), deGhost.blend);
    readFloat(settings, dockKey("m_pDeGhostSlider"), deGhost.sharpness);
    deGhost.panorama = settings->value(dockKey("m_pDeGhostPanoramaCheckBox"), deGhost.panorama).toBool();
    deGhostControls().write(deGhost, true);
    // Must follow the write, because it reads the settings back from the controls to pass them to
    // the RAW development.
    deGhostChanged();
    // If row and preset were already current, no slot has published the loaded sliders; this last
    // call makes sure they are.
    publishOperator();
}
