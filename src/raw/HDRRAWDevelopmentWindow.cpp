/*
 * Builds and runs the RAW development dialog, whose widgets say how RAW files are imported. The
 * constructor creates the group boxes through the build helpers, wires the white-balance widgets,
 * then applies defaultClicked followed by loadSettings. importSettings links the widgets to the
 * loaders: on the window's thread it reads them into an SRawImportSettings and caches it under
 * m_SnapshotMutex, and other threads receive that cached copy. settingsKeys lists widgets in file
 * order for saveSettings and loadSettings, which go through widgetState and applyState. The list,
 * colour bar and spin box all end in updateWhiteBalancePreview.
 */
#include "raw/HDRRAWDevelopmentWindow.h"
#include "gui/GUI_ToolTips.h"

#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/SafeFile.h"
#include "engine/SystemFolders.h"
#include "engine/operators/display/MP_Graphs.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>

// Points at the live window from the end of its constructor; the destructor clears it only while
// it still points at that window, so a newer window's entry survives.
HDRRAWDevelopmentWindow* g_pRawDevelopmentWindow = nullptr;

namespace
{

// Icon for type button i, whose object name and settings key is Typ(i+1)Button.
constexpr GUI::IconName kTypeIcons[9] = {
    "ImageType_01_Landschaft", "ImageType_02_Architektur", "ImageType_03_Nachtaufnahme",
    "ImageType_04_Portrait",   "ImageType_05_Gewoelbe",    "ImageType_06_Innenraum",
    "ImageType_07_Botanik",    "ImageType_08_Gewaesser",   "ImageType_09_Makroaufnahme"};

// Source texts only; buildImageType translates them with tr in the same context.
const char* const kTypeToolTips[9] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Landschaft"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Architektur"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Nachtaufnahme"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Portrait"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType alteGewölbe"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Innenaufnahmen"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Botanik"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Gewaesser"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Makroaufnahme")};

// The combo index is stored in the settings file and handed on as iColorSpace, so the order of
// these 24 entries is part of both.
const char* const kColorSpaces[24] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ProPhoto RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Best RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Wide Gamut RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Colormatch RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Beta RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Don RGB 4"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ECI RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Ekta Space PS5"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB-C"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB-E")};

// defaultClicked selects index 4; the index goes out as iScalingMethod.
const char* const kScalings[6] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "1st order BSpline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bilinear"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "cubic bspline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "cubic"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "O-Spline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "sinc filter")};

// defaultClicked selects index 6, the last entry.
const char* const kInterpolations[7] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation keine"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation linear"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation quadratisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation kubisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve quadratisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve kubisch")};

// Indices 0, 1 and 2 reach the engine as MTB size 2, 4 and 6 through handMtbSizeToEngine.
const char* const kMtbSizes[3] = {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 2"),
                                  QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 4"),
                                  QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 6")};

// defaultClicked selects index 2.
const char* const kMotifs[4] = {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Landschaft/Himmel"),
                                QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Straßen/Gebäude"),
                                QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Menschen/Tiere"),
                                QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Sportwagen/Feuer")};

struct SWhiteBalancePreset
{
    const char* text;
    // Stored in the list row's UserRole; -1 marks the automatic row.
    int kelvin;
};
// Rows appear in the list in this order. Row 0 has to stay the automatic one, because
// whiteBalanceSelected(int) hides the spin box's number for row 0 and buildWhiteBalance tints only
// from row 1 on.
const SWhiteBalancePreset kWhiteBalancePresets[14] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000}};

// Appended each time the spin box's style sheet is replaced, since setStyleSheet replaces the
// whole sheet.
const char* const kSpinBoxButtonsHidden =
    " QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
// Holds #STYLE_BACKGROUND codes that GUI::ApplyStyleCodes resolves; only whiteBalanceSelected(int)
// appends it.
const char* const kToolTipBackground = " QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                       "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";

// The widgets behind the settings file's keys, in the file's order.
enum class EKind
{
    // Checked state of a QGroupBox or of any QAbstractButton.
    eBool,
    // Current index of a QComboBox.
    eInt,
    // Value of a QDoubleSpinBox.
    eDouble,
    // Relative value of an HDRSlider.
    eFloat
};
} // namespace

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    // Maps the press position linearly over the label's width onto 1000..16500 K. x = 0 gives 1000
    // K, the full width gives 16500 K, and x = 130 on a 260-pixel label gives 8750 K. std::max
    // stops a zero width from dividing by zero.
    emit valueSelected(float(1000.0 + 15500.0 * e->position().x() / double(std::max(1, width()))));
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    // Plain hovering emits nothing; only dragging with a button held keeps selecting.
    if (e->buttons() != Qt::NoButton)
        emit valueSelected(float(1000.0 + 15500.0 * e->position().x() / double(std::max(1, width()))));
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* e)
{
    QSpinBox::focusInEvent(e);
    // Connected to whiteBalanceSpinboxChanged, which makes the number visible again once the user
    // enters the box after the automatic row hid it.
    emit gotFocus();
}

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowIcon(GUI::ThemeIcon("rawdevelopment"));
    setWindowTitle(tr("RAW-Entwicklung nivorel"));
    // The dialog takes its layout's size and cannot be resized by the user.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);

    // A top row for the image type, two columns of groups below it, and the button row last.
    auto* main = new QVBoxLayout;
    m_pMainLayout->addLayout(main);
    auto* typeRow = new QHBoxLayout;
    typeRow->setAlignment(Qt::AlignLeft);
    main->addLayout(typeRow);
    auto* columns = new QHBoxLayout;
    columns->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    main->addLayout(columns);

    // Scale and white balance go into the left column; every other group goes into the right one.
    buildImageType(typeRow);
    buildScale(left);
    buildColorspace(right);
    buildWhiteBalance(left);
    buildRawOptions(right);
    buildDenoise(right);
    buildOptimize(right);
    buildAlignment(right);
    buildDeGhost(right);
    left->addStretch(1);
    right->addStretch(1);
    buildBottomRow(main);

    // qOverload picks the int overload for list rows and the f32 overload for clicks on the colour
    // bar.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    // Mirrors the checkbox into an atomic, so importSettings called from another thread reports
    // its current state rather than the snapshot's.
    connect(m_pRAWjpgprvlumCheckBox, &QCheckBox::toggled, this,
            [this](bool on) { m_bCameraDisplayAdjust.store(on); });

    // Defaults come first, so loadSettings only overrides the keys present in the file.
    defaultClicked();
    adjustSize();
    g_pRawDevelopmentWindow = this;
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    addInfoPanel();
    // Loading ends by refreshing the snapshot, so other threads see the loaded state from the
    // start.
    loadSettings(QStringLiteral("rawdev"));
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRawDevelopmentWindow == this) g_pRawDevelopmentWindow = nullptr;
}

// ---- Building ----

namespace
{
QGroupBox* makeGroup(QWidget* parent, const QString& title, const QString& tip, bool checkable, int width)
{
    auto* box = new QGroupBox(title, parent);
    box->setToolTip(GUI::HeadingToolTip(tip));
    box->setCheckable(checkable);
    // The design's width at least; wider where the user's language and font need it.
    if (width > 0) box->setMinimumWidth(width);
    return box;
}

QCheckBox* makeCheck(QWidget* parent, QLayout* layout, const QString& text, const QString& tip,
                     const char* objectName)
{
    // Unlike makeToggle and makeCombo, this helper adds the box to the layout itself.
    auto* box = new QCheckBox(text, parent);
    box->setToolTip(GUI::HeadingToolTip(tip));
    box->setObjectName(QLatin1String(objectName));
    layout->addWidget(box);
    return box;
}

QPushButton* makeToggle(QWidget* parent, const QString& text, const QString& tip, const char* objectName)
{
    // Checkable, with a fixed 22-pixel height; the caller places it and keeps the group exclusive
    // through its clicked slot.
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFixedHeight(22);
    button->setToolTip(GUI::HeadingToolTip(tip));
    button->setObjectName(QLatin1String(objectName));
    return button;
}

GUI::CComboBox* makeCombo(QWidget* parent, const char* const* items, int count, const QString& tip,
                          const char* objectName)
{
    auto* combo = new GUI::CComboBox(parent, false);
    // Items are translated in the HDRRAWDevelopmentWindow context, the same one the
    // QT_TRANSLATE_NOOP tables use.
    for (int i = 0; i < count; ++i) combo->addItem(QCoreApplication::translate("HDRRAWDevelopmentWindow", items[i]));
    combo->setToolTip(GUI::HeadingToolTip(tip));
    combo->setObjectName(QLatin1String(objectName));
    return combo;
}

HDRSlider* makeSlider(QWidget* parent, QLayout* layout, const QString& title, const QString& low,
                      const QString& high, const QString& unit, int min, int max, const QString& tip,
                      const char* objectName)
{
    // The caller supplies the range min..max and the unit; the other HDRSlider arguments are the
    // same for every slider in this window.
    auto* slider = new HDRSlider(parent, title, low, high, unit, min, max, 5, 1, false, QString(), false);
    slider->setToolTip(GUI::HeadingToolTip(tip));
    slider->setObjectName(QLatin1String(objectName));
    layout->addWidget(slider);
    return slider;
}

QWidget* transparentSpacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    // A fixed 5x5 gap that paints nothing.
    spacer->setFixedSize(5, 5);
    spacer->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    return spacer;
}
} // namespace

void HDRRAWDevelopmentWindow::buildImageType(QBoxLayout* row)
{
    // The group keeps at least 606 pixels and is hidden at the end, yet its buttons still feed
    // imageType and the settings file.
    m_pImageTypeGroupBox = makeGroup(this, tr("ImageType"), tr("Tooltip Groupbox ImageType"), false, 606);
    auto* layout = new QHBoxLayout(m_pImageTypeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < 9; ++i)
    {
        auto* button = new QPushButton(m_pImageTypeGroupBox);
        button->setCheckable(true);
        button->setFixedSize(60, 34);
        button->setIcon(GUI::ThemeIcon(kTypeIcons[i]));
        button->setToolTip(GUI::HeadingToolTip(tr(kTypeToolTips[i])));
        // Typ1Button..Typ9Button match the keys settingsKeys uses for these buttons.
        button->setObjectName(QStringLiteral("Typ%1Button").arg(i + 1));
        // imageTypeClicked unchecks the other buttons, so at most one of the nine is checked.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        layout->addWidget(button);
        m_apTypeButtons[i] = button;
    }
    row->addWidget(m_pImageTypeGroupBox);
    m_pImageTypeGroupBox->hide();
}

void HDRRAWDevelopmentWindow::buildScale(QBoxLayout* column)
{
    m_pScaleGroupBox = makeGroup(this, tr("Skalierung"), tr("RAW Skalierung Groupbox"), false, 300);
    auto* layout = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new QDoubleSpinBox(m_pScaleGroupBox);
    m_pScaleSpinBox->setMinimumWidth(80);
    m_pScaleSpinBox->setFixedHeight(24);
    m_pScaleSpinBox->setDecimals(0);
    // 10 to 900 percent in steps of 10, shown without decimals; the value goes out as
    // fScalingPercent even though the group is hidden.
    m_pScaleSpinBox->setRange(10, 900);
    m_pScaleSpinBox->setSingleStep(10);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScaleSpinBox->setToolTip(GUI::HeadingToolTip(tr("RAW Skalierung Spinbox")));
    layout->addWidget(m_pScaleSpinBox);
    m_pScaleComboBox =
        makeCombo(m_pScaleGroupBox, kScalings, 6, tr("RAW Skalierung Methode"), "m_pScaleComboBox");
    m_pScaleComboBox->setMinimumWidth(175);
    m_pScaleComboBox->setFixedHeight(24);
    m_pScaleComboBox->setMaxVisibleItems(6);
    layout->addWidget(m_pScaleComboBox);
    column->addWidget(m_pScaleGroupBox);
    m_pScaleGroupBox->hide();
}

void HDRRAWDevelopmentWindow::buildColorspace(QBoxLayout* column)
{
    // Checkable: the group's checked state switches the colour space on and is read as
    // bColorSpace.
    m_pColorspaceGroupBox = makeGroup(this, tr("Farbraum"), tr("RAW Farbraum Groupbox"), true, 300);
    auto* layout = new QVBoxLayout(m_pColorspaceGroupBox);
    m_pColorspaceComboBox =
        makeCombo(m_pColorspaceGroupBox, kColorSpaces, 24, tr("RAW Farbraum"), "m_pColorspaceComboBox");
    m_pColorspaceComboBox->setMinimumWidth(280);
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    layout->addWidget(m_pColorspaceComboBox);
    column->addWidget(m_pColorspaceGroupBox);
}

void HDRRAWDevelopmentWindow::buildWhiteBalance(QBoxLayout* column)
{
    m_pWhiteBalanceGroupBox = makeGroup(this, tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), true, 300);
    auto* layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(GUI::HeadingToolTip(tr("RAW WhiteBalance Listbox")));
    layout->addWidget(m_pWhiteBalanceListWidget);

    auto* container = new QWidget(m_pWhiteBalanceGroupBox);
    container->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto* grid = new QGridLayout(container);
    // The end labels show the spin box's range, 1000 K and 16500 K.
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000), container);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pWhiteBalanceTextLabel = new QLabel(tr("Farbtemperatur"), container);
    m_pWhiteBalanceTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(container);
    m_pWhiteBalanceSpinBox->setMinimumWidth(40);
    m_pWhiteBalanceSpinBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The same range the colour bar maps onto and whiteBalanceSelected(f32) clamps to.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setToolTip(GUI::HeadingToolTip(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500), container);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(container);
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setFixedSize(m_pWhiteBalanceGroupBox->width() - 40, 30);
    m_pWhiteBalanceLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    // The caption with its value above the colour bar, the bar's ends below it: the caption
    // has the whole width in every language and never runs into the ends' values.
    grid->setVerticalSpacing(2);
    auto* caption = new QHBoxLayout();
    caption->addStretch(1);
    caption->addWidget(m_pWhiteBalanceTextLabel);
    caption->addWidget(m_pWhiteBalanceSpinBox);
    caption->addStretch(1);
    grid->addLayout(caption, 0, 0, 1, 2);
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(m_pWhiteBalanceMinLabel, 2, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 2, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(container);

    for (const SWhiteBalancePreset& preset : kWhiteBalancePresets) createWhiteBalanceItem(tr(preset.text), preset.kelvin);
    // A hidden last row with kelvin 0 stands for a custom temperature. The bar and the spin box
    // select it, and whiteBalanceSelected(int) skips it through its count - 1 bound.
    createWhiteBalanceItem(QStringLiteral("###invisible###"), 0);
    const int rows = m_pWhiteBalanceListWidget->count();
    m_pWhiteBalanceListWidget->item(rows - 1)->setHidden(true);
    // Row 0, the automatic row, gets no tint; each later row is tinted with the colour of its
    // temperature at alpha 64 of 255.
    for (int row = 1; row < rows; ++row)
    {
        QListWidgetItem* item = m_pWhiteBalanceListWidget->item(row);
        float r = 0, g = 0, b = 0;
        GetRGBFromTemperatur(float(item->data(Qt::UserRole).toInt()), &r, &g, &b);
        item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
    }
    // Wide enough for the longest name with the scroll bar beside it.
    m_pWhiteBalanceListWidget->setMinimumWidth(
        m_pWhiteBalanceListWidget->sizeHintForColumn(0) + 2 * m_pWhiteBalanceListWidget->frameWidth() +
        m_pWhiteBalanceListWidget->verticalScrollBar()->sizeHint().width());
    column->addWidget(m_pWhiteBalanceGroupBox);
}

void HDRRAWDevelopmentWindow::createWhiteBalanceItem(const QString& text, int kelvin)
{
    // Created with the list as parent, so it is appended as the last row.
    auto* item = new QListWidgetItem(text, m_pWhiteBalanceListWidget);
    // A name longer than the list ends in "…"; its tool tip shows it whole.
    item->setToolTip(text);
    // whiteBalanceSelected(int) and the tint loop read the kelvin value back from UserRole.
    item->setData(Qt::UserRole, kelvin);
}

void HDRRAWDevelopmentWindow::buildRawOptions(QBoxLayout* column)
{
    m_pRAWOptionsGroupBox = makeGroup(this, tr("RAW-Optionen"), tr("RAW Optionen Groupbox"), false, 300);
    auto* layout = new QVBoxLayout(m_pRAWOptionsGroupBox);
    layout->setSpacing(4);
    QWidget* g = m_pRAWOptionsGroupBox;
    // These four states go out as bAutoNormalize, bCameraDisplayAdjust, bAutoOptimize and
    // bAutoRotate.
    m_pRAWNormalizeCheckBox = makeCheck(g, layout, tr("automatische Farb-Normalisierung"),
                                        tr("tooltip RAW auto-Normalize "), "m_pRAWNormalizeCheckBox");
    m_pRAWjpgprvlumCheckBox =
        makeCheck(g, layout, tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"), "m_pRAWjpgprvlumCheckBox");
    m_pRAWOptimizeCheckBox = makeCheck(g, layout, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "),
                                       "m_pRAWOptimizeCheckBox");
    m_pOrientationCheckBox = makeCheck(g, layout, tr("automatische Drehung"),
                                       tr("RAW Exif Orientation Automatic Rotate"), "m_pOrientationCheckBox");
    column->addWidget(m_pRAWOptionsGroupBox);
}

void HDRRAWDevelopmentWindow::buildDenoise(QBoxLayout* column)
{
    m_pDenoiseGroupBox = makeGroup(this, tr("Entrauschen"), tr("RAW DeNoise Groupbox"), true, 300);
    auto* layout = new QVBoxLayout(m_pDenoiseGroupBox);
    QWidget* g = m_pDenoiseGroupBox;
    m_pDenoiseQualityButton1 =
        makeToggle(g, tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"), "m_pDenoiseQualityButton1");
    m_pDenoiseQualityButton2 =
        makeToggle(g, tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"), "m_pDenoiseQualityButton2");
    m_pDenoiseQualityButton3 =
        makeToggle(g, tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"), "m_pDenoiseQualityButton3");
    // Each button goes through denoiseQualityClicked, which leaves exactly the clicked one
    // checked.
    for (QPushButton* b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
    {
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    }
    m_pDenoiseSlider = makeSlider(g, layout, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"), 1, 100,
                                  tr("RAW DeNoise Slider Schärfe"), "m_pDenoiseSlider");
    // 25 is the value resetToDefault returns to.
    m_pDenoiseSlider->setDefaultValue(25);
    m_pDenoiseDarkCheckBox = makeCheck(g, layout, tr("dunkle Bilder stärker entrauschen"),
                                       tr("RAW DeNoise dunklere Bilder"), "m_pDenoiseDarkCheckBox");
    m_pDenoiseHotPixelCheckBox = makeCheck(g, layout, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"),
                                           "m_pDenoiseHotPixelCheckBox");
    // The whole group is hidden below, and its inner widgets as well, but importSettings still
    // reads their states and saveSettings still stores them.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDenoiseQualityButton1, m_pDenoiseQualityButton2,
                                                      m_pDenoiseQualityButton3, m_pDenoiseSlider,
                                                      m_pDenoiseDarkCheckBox, m_pDenoiseHotPixelCheckBox})
        w->hide();
    column->addWidget(m_pDenoiseGroupBox);
    m_pDenoiseGroupBox->hide();
}

void HDRRAWDevelopmentWindow::buildOptimize(QBoxLayout* column)
{
    m_pOptimizeGroupBox =
        makeGroup(this, tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), true, 300);
    auto* layout = new QVBoxLayout(m_pOptimizeGroupBox);
    QWidget* g = m_pOptimizeGroupBox;
    m_pOptimizeExposureCheckBox = makeCheck(g, layout, tr("Belichtung optimieren"),
                                            tr("RAW Optimize Belichtung optimieren"), "m_pOptimizeExposureCheckBox");
    m_pOptimizeDarkGreyCheckBox = makeCheck(g, layout, tr("dunkle Bereiche farblich optimieren"),
                                            tr("RAW Optimize Darkgrey"), "m_pOptimizeDarkGreyCheckBox");
    m_pOptimizeLightsCheckBox = makeCheck(g, layout, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"),
                                          "m_pOptimizeLightsCheckBox");
    m_pOptimizeUseSensorDataCheckBox =
        makeCheck(g, layout, tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"),
                  "m_pOptimizeUseSensorDataCheckBox");
    // Only the dark-areas box stays shown inside the group, and the group itself is hidden below.
    m_pOptimizeExposureCheckBox->hide();
    m_pOptimizeLightsCheckBox->hide();
    m_pOptimizeUseSensorDataCheckBox->hide();
    column->addWidget(m_pOptimizeGroupBox);
    m_pOptimizeGroupBox->hide();
}

void HDRRAWDevelopmentWindow::buildAlignment(QBoxLayout* column)
{
    m_pAlignmentGroupBox = makeGroup(this, tr("Ausrichtung"), tr("RAW Alignment Groupbox"), true, 300);
    auto* layout = new QVBoxLayout(m_pAlignmentGroupBox);
    QWidget* g = m_pAlignmentGroupBox;
    // Index i of these arrays is the value alignmentQuality returns when button i is the highest
    // one checked.
    const QString texts[5] = {tr("Qualität schnell"), tr("Qualität normal"), tr("Qualität hoch"), tr("Qualität ultra"),
                              tr("Qualität ultra PLUS")};
    const QString tips[5] = {tr("Tooltip Align Quality low"), tr("Tooltip Align Quality normal"),
                             tr("Tooltip Align Quality high"), tr("Tooltip Align Quality Ultra"),
                             tr("Tooltip Align Quality Ultra plus")};
    auto* qualityRow = new QHBoxLayout;
    for (int i = 0; i < 5; ++i)
    {
        // The QByteArray keeps the Latin-1 name alive for the call, and setObjectName copies it.
        const QByteArray name = QStringLiteral("m_pAlignmentQualityButton%1").arg(i + 1).toLatin1();
        m_apAlignmentQualityButtons[i] = makeToggle(g, texts[i], tips[i], name.constData());
        connect(m_apAlignmentQualityButtons[i], &QPushButton::clicked, this,
                &HDRRAWDevelopmentWindow::alignQualityClicked);
        qualityRow->addWidget(m_apAlignmentQualityButtons[i]);
    }
    layout->addLayout(qualityRow);
    // Not added to any layout; it is hidden below and used only for its index.
    m_pAlignmentMTBsizeComboBox =
        makeCombo(g, kMtbSizes, 3, tr("RAW tooltip Ausrichtung MTBsize"), "m_pAlignmentMTBsizeComboBox");
    m_pAlignmentAutoCropCheckBox = makeCheck(g, layout, tr("automatischer Beschnitt ausgerichteter Bilder"),
                                             tr("RAW automatischer Beschnitt"), "m_pAlignmentAutoCropCheckBox");
    auto* interpolationRow = new QHBoxLayout;
    auto* interpolationLabel = new QLabel(tr("Interpolation:"), g);
    interpolationLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pAlignmentReduceArtifactsComboBox = makeCombo(g, kInterpolations, 7,
                                                    tr("RAW tooltip Ausrichtungsartefakte reduzieren"),
                                                    "m_pAlignmentReduceArtifactsComboBox");
    m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    interpolationRow->addWidget(interpolationLabel);
    interpolationRow->addWidget(m_pAlignmentReduceArtifactsComboBox);
    layout->addLayout(interpolationRow);
    layout->addWidget(transparentSpacer(g));
    m_pAlignmentDisplacementCheckBox = makeCheck(g, layout, tr("Verschiebung korrigieren"),
                                                 tr("RAW Align Verschiebung"), "m_pAlignmentDisplacementCheckBox");
    m_pAlignmentRotateCheckBox = makeCheck(g, layout, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"),
                                           "m_pAlignmentRotateCheckBox");
    m_pAlignmentZoomCheckBox =
        makeCheck(g, layout, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"), "m_pAlignmentZoomCheckBox");
    m_pAlignmentDetailCheckBox = makeCheck(g, layout, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                           tr("RAW Align Ghosting/Details"), "m_pAlignmentDetailCheckBox");
    m_pAlignmentMicroDetailsCheckBox = makeCheck(g, layout, tr("Mikrodetails korrigieren"),
                                                 tr("RAW Align Mikrodetails"), "m_pAlignmentMicroDetailsCheckBox");
    m_pAlignmentAccuracySlider =
        makeSlider(g, layout, tr("Genauigkeit"), tr("gering"), tr("hoch"), QStringLiteral("%"), 1, 100,
                   tr("RAW Align Genauigkeit Slider"), "m_pAlignmentAccuracySlider");
    m_pAlignmentAccuracySlider->setRelativeDefaultValue(0.5f);
    m_pAlignmentSearchRadiusSlider =
        makeSlider(g, layout, tr("Suchradius"), tr("gering"), tr("hoch"), QStringLiteral("px"), 0, 100,
                   tr("RAW Align Suchradius Slider"), "m_pAlignmentSearchRadiusSlider");
    m_pAlignmentSearchRadiusSlider->setRelativeDefaultValue(0.5f);
    layout->addWidget(transparentSpacer(g));
    m_pAlignmentAlignGeneticCheckBox = makeCheck(g, layout, tr("genetischen Algorithmus verwenden"),
                                                 tr("RAW genetischer Algorithmus"), "m_pAlignmentAlignGeneticCheckBox");
    // A change to any of these five boxes enables or disables the genetic-algorithm box.
    for (QCheckBox* b : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(b, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    // Inside the group, only quality buttons 1..4, the interpolation row and the spacers stay
    // shown.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_apAlignmentQualityButtons[4], m_pAlignmentMTBsizeComboBox, m_pAlignmentAutoCropCheckBox,
             m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
             m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox, m_pAlignmentAccuracySlider,
             m_pAlignmentSearchRadiusSlider, m_pAlignmentAlignGeneticCheckBox})
        w->hide();
    column->addWidget(m_pAlignmentGroupBox);
}

void HDRRAWDevelopmentWindow::buildDeGhost(QBoxLayout* column)
{
    m_pDeGhostGroupBox = makeGroup(this, tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), true, 300);
    // The group's own checkbox also refreshes the motif combo's enabled state, which depends on
    // both checks.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    QWidget* g = m_pDeGhostGroupBox;
    auto* localRow = new QHBoxLayout;
    m_pDeGhostLocalCheckBox =
        makeCheck(g, localRow, tr("use local MTB"), tr("tooltip use local MTB"), "m_pDeGhostLocalCheckBox");
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    m_pDeGhostLocalComboBox = makeCombo(g, kMotifs, 4, tr("LocalMTB Method"), "m_pDeGhostLocalComboBox");
    m_pDeGhostLocalComboBox->setMinimumWidth(130);
    m_pDeGhostLocalComboBox->setFixedHeight(24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    localRow->addWidget(m_pDeGhostLocalComboBox);
    layout->addLayout(localRow);
    m_pDeGhostBlendSlider = makeSlider(g, layout, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"),
                                       0, 200, tr("RAW DeGhost Slider Intensität"), "m_pDeGhostBlendSlider");
    m_pDeGhostBlendSlider->setRelativeDefaultValue(0.5f);
    m_pDeGhostSlider = makeSlider(g, layout, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100,
                                  tr("RAW DeGhost Slider Schärfe"), "m_pDeGhostSlider");
    m_pDeGhostSlider->setRelativeDefaultValue(0.5f);
    m_pDeGhostPanoramaCheckBox = makeCheck(g, layout, tr("panorama checkbox"), tr("tooltip panorama checkbox"),
                                           "m_pDeGhostPanoramaCheckBox");
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                      m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                      m_pDeGhostPanoramaCheckBox})
        w->hide();
    column->addWidget(m_pDeGhostGroupBox);
    m_pDeGhostGroupBox->hide();
}

void HDRRAWDevelopmentWindow::buildBottomRow(QBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setObjectName(QStringLiteral("m_pDefaultButton"));
    m_pDefaultButton->setIcon(GUI::ThemeIcon("SetDefault"));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(GUI::HeadingToolTip(tr("RAW auf Standardwerte zurücksetzen")));
    // Resets every widget through defaultClicked without writing the settings file.
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAgainCheckBox->setObjectName(QStringLiteral("m_pShowAgainCheckBox"));
    m_pShowAgainCheckBox->setToolTip(GUI::HeadingToolTip(tr("Tooltip Fenster immer anzeigen")));
    row->addWidget(m_pShowAgainCheckBox, 1, Qt::AlignCenter);
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setObjectName(QStringLiteral("m_pConfirmButton"));
    m_pConfirmButton->setIcon(GUI::ThemeIcon("Continue"));
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setToolTip(GUI::HeadingToolTip(tr("RAW Bestätigen")));
    // confirmClicked closes the window, which ends in done, where the settings are saved.
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight);
    column->addLayout(row);
}

// ---- Getters ----

int HDRRAWDevelopmentWindow::imageType() const
{
    // The first checked button gives 1..9; with none checked the result is 0.
    for (int i = 0; i < 9; ++i)
        if (m_apTypeButtons[i]->isChecked()) return i + 1;
    return 0;
}

int HDRRAWDevelopmentWindow::denoiseQuality() const
{
    // The highest checked quality wins: 2 for ultra, 1 for high, 0 for normal; with none checked
    // the result is 1.
    if (m_pDenoiseQualityButton3->isChecked()) return 2;
    if (m_pDenoiseQualityButton2->isChecked()) return 1;
    if (m_pDenoiseQualityButton1->isChecked()) return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::alignmentQuality() const
{
    // Buttons 4 down to 1 are checked first, so the highest checked index wins, then button 0;
    // with none checked the result is 1, the index defaultClicked checks.
    for (int i = 4; i >= 1; --i)
        if (m_apAlignmentQualityButtons[i]->isChecked()) return i;
    if (m_apAlignmentQualityButtons[0]->isChecked()) return 0;
    return 1;
}

bool HDRRAWDevelopmentWindow::showAgain() const
{
    return m_pShowAgainCheckBox->isChecked();
}

QGroupBox* HDRRAWDevelopmentWindow::groupBoxOf(int index) const
{
    // Indices 0..6 in this order also index m_abCheckStates; the RAW options group is not
    // checkable, so callers skip it through isCheckable.
    QGroupBox* const boxes[7] = {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox,
                                 m_pDenoiseGroupBox,    m_pOptimizeGroupBox,     m_pAlignmentGroupBox,
                                 m_pDeGhostGroupBox};
    return boxes[index];
}

void HDRRAWDevelopmentWindow::saveCheckStates()
{
    // Stores all seven states, including the unchecked state of the non-checkable group.
    for (int i = 0; i < 7; ++i) m_abCheckStates[i] = groupBoxOf(i)->isChecked();
}

void HDRRAWDevelopmentWindow::clearCheckStates()
{
    // Unchecks every checkable group, then refreshes the snapshot so loaders on other threads see
    // the change.
    for (int i = 0; i < 7; ++i)
        if (groupBoxOf(i)->isCheckable()) groupBoxOf(i)->setChecked(false);
    importSettings();
}

void HDRRAWDevelopmentWindow::restoreCheckStates()
{
    // Puts back the states stored by saveCheckStates and refreshes the snapshot.
    for (int i = 0; i < 7; ++i)
        if (groupBoxOf(i)->isCheckable()) groupBoxOf(i)->setChecked(m_abCheckStates[i]);
    importSettings();
}

SRawImportSettings HDRRAWDevelopmentWindow::importSettings() const
{
    // The widgets are read only on their own thread. Any other thread gets the last copy made
    // there, with the camera-display flag taken from the atomic that follows the checkbox live.
    if (QThread::currentThread() != thread())
    {
        QMutexLocker lock(&m_SnapshotMutex);
        SRawImportSettings s = m_Snapshot;
        s.bCameraDisplayAdjust = m_bCameraDisplayAdjust.load();
        return s;
    }
    // Only these states reach the loaders; the image type, the alignment quality and several
    // alignment and de-ghost controls are not part of them.
    SRawImportSettings s;
    s.bDenoise = m_pDenoiseGroupBox->isChecked();
    s.iDenoiseQuality = denoiseQuality();
    s.fDenoiseSharpness = m_pDenoiseSlider->relativeValue();
    s.bDenoiseDarkStronger = m_pDenoiseDarkCheckBox->isChecked();
    s.bHotPixels = m_pDenoiseHotPixelCheckBox->isChecked();
    s.bOptimize = m_pOptimizeGroupBox->isChecked();
    s.bOptimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    s.bOptimizeDarkAreas = m_pOptimizeDarkGreyCheckBox->isChecked();
    s.bWhiteBalance = m_pWhiteBalanceGroupBox->isChecked();
    // The temperature the engine returned for the preview strip, not the spin box's value.
    s.fColorTemperature = m_fWhiteBalanceTemperature;
    s.bColorSpace = m_pColorspaceGroupBox->isChecked();
    s.iColorSpace = m_pColorspaceComboBox->currentIndex();
    s.bAlignment = m_pAlignmentGroupBox->isChecked();
    s.bAlignDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    s.bAlignRotate = m_pAlignmentRotateCheckBox->isChecked();
    s.bAlignZoom = m_pAlignmentZoomCheckBox->isChecked();
    s.bAlignDetail = m_pAlignmentDetailCheckBox->isChecked();
    s.bAlignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    s.bDeGhost = m_pDeGhostGroupBox->isChecked();
    s.fDeGhostBlend = m_pDeGhostBlendSlider->relativeValue();
    s.bAutoNormalize = m_pRAWNormalizeCheckBox->isChecked();
    s.bCameraDisplayAdjust = m_pRAWjpgprvlumCheckBox->isChecked();
    s.bAutoOptimize = m_pRAWOptimizeCheckBox->isChecked();
    s.bAutoRotate = m_pOrientationCheckBox->isChecked();
    s.fScalingPercent = m_pScaleSpinBox->value();
    s.iScalingMethod = m_pScaleComboBox->currentIndex();
    // The snapshot is replaced under the mutex, so a reader on another thread never sees a
    // half-written copy.
    QMutexLocker lock(&m_SnapshotMutex);
    m_Snapshot = s;
    return s;
}

// ---- Slots ----

void HDRRAWDevelopmentWindow::defaultClicked()
{
    // Puts every widget back to its default; the settings file is untouched until saveSettings
    // runs.
    m_pScaleSpinBox->setValue(100);
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(true);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(false);
    m_pRAWNormalizeCheckBox->setChecked(false);
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(0);
    for (QPushButton* b : m_apTypeButtons) b->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    // setCurrentRow emits currentRowChanged only when the row changes, so whiteBalanceSelected(0)
    // is called directly to make the preview and spin box follow.
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    whiteBalanceSelected(0);
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(true);
    // Quality button 1, normal quality, is the only one checked.
    for (int i = 0; i < 5; ++i) m_apAlignmentQualityButtons[i]->setChecked(i == 1);
    for (QCheckBox* b : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        b->setChecked(false);
    m_pAlignmentAccuracySlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->resetToDefault();
    // setChecked does not emit clicked, so the de-ghost combo's enabled state is refreshed here.
    deGhostLocalClicked();
}

void HDRRAWDevelopmentWindow::resetSettings()
{
    // Unlike defaultClicked, this also writes the defaults to the file and signals
    // deGhostHandOver.
    defaultClicked();
    saveSettings(QStringLiteral("rawdev"));
    emit deGhostHandOver();
}

SDeGhostControls HDRRAWDevelopmentWindow::deGhostControls() const
{
    // The six de-ghost widgets bundled together; syncFromOperatorDock writes settings into them
    // through this bundle.
    return {m_pDeGhostGroupBox,    m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider,        m_pDeGhostPanoramaCheckBox};
}

bool HDRRAWDevelopmentWindow::syncFromOperatorDock(const SDeGhostSettings& settings)
{
    // The de-ghost widgets take the operator dock's settings, and the return value tells the
    // caller whether panorama is on.
    deGhostControls().write(settings, false);
    importSettings(); // the loaders' copy follows
    return m_pDeGhostPanoramaCheckBox->isChecked();
}

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    // The clicked button keeps the state its click gave it, so clicking the checked button leaves
    // no type selected and imageType returns 0.
    for (QPushButton* b : m_apTypeButtons)
        if (b != sender()) b->setChecked(false);
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // All three are unchecked, then the clicked one is checked again, so a click on the checked
    // button keeps it checked.
    for (QPushButton* b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        b->setChecked(false);
    if (clicked != nullptr) clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // isChecked already holds the state after the click, so the warning appears only when ultra
    // PLUS is being switched on.
    if (clicked == m_apAlignmentQualityButtons[4] && clicked->isChecked())
    {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        box.exec();
    }
    for (QPushButton* b : m_apAlignmentQualityButtons) b->setChecked(false);
    if (clicked != nullptr) clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    // The genetic option is enabled only while at least one of the five corrections is on.
    const bool any = m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
                     m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
                     m_pAlignmentMicroDetailsCheckBox->isChecked();
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    // The motif combo is enabled only when both the group and the local MTB box are checked.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    // The panorama choice reaches the engine only on confirm; closing any other way leaves the
    // engine's value as it was.
    MP_UI_SetSeriesPanorama(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    m_bConfirmed = true;
    // close ends in done, which saves and signals; m_bConfirmed separates a confirmed close from
    // any other.
    close();
}

void HDRRAWDevelopmentWindow::done(int r)
{
    // Puts back the info dock text that showEvent saved before it showed the dialog's help.
    if (GUI::IInfoDockHooks* dock = GUI::InfoDockHooks()) dock->SetHtml(m_strInfoDockText);
    HDRInfoDialog::done(r);
    // Settings are saved on every close, confirmed or not. The snapshot is refreshed before the
    // signals go out, so receivers read the final state.
    saveSettings(QStringLiteral("rawdev"));
    importSettings(); // the loaders' copy follows
    emit deGhostHandOver();
    emit closed();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* e)
{
    if (GUI::IInfoDockHooks* dock = GUI::InfoDockHooks())
    {
        // The dock's current text is kept so done can restore it.
        m_strInfoDockText = dock->Html();
        dock->SetHtml(tr("HDRRAWDevelopmentWindow nivorel Topic") + tr("HDRRAWDevelopmentWindow nivorel VERSION_NORMAL") +
                      tr("HDRRAWDevelopmentWindow Exif-Orientation"));
    }
    // Every showing starts unconfirmed.
    m_bConfirmed = false;
    // The panorama box starts from the engine's value each time the window is shown, not from the
    // settings file.
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetSeriesPanorama() == 1);
    HDRInfoDialog::showEvent(e);
}

// ---- White balance ----

void HDRRAWDevelopmentWindow::updateWhiteBalancePreview(float kelvin)
{
    // The temperature mapped onto 0..1 over 1000..16500 K, so 5500 K gives 4500 / 15500 ≈ 0.29;
    // the automatic row's -1 gives a value below 0.
    const float position = (kelvin - 1000.0f) / 15500.0f;
    QImage strip(100, 30, QImage::Format_ARGB32);
    // The engine draws the 100x30 strip into the image's pixels and returns the temperature it
    // used, which becomes the window's temperature.
    m_fWhiteBalanceTemperature = MP_UI_CalcWhiteBalancePreview(reinterpret_cast<uint32_t*>(strip.bits()), 100, 30,
                                                               100, 1000.0f, 16500.0f, position);
    // Keeps the image as well as the pixmap shown on the bar.
    m_WhiteBalanceStrip = strip;
    m_pWhiteBalanceLabel->setPixmap(QPixmap::fromImage(strip));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // Rejects -1, which currentRowChanged sends when the list has no current row, and the hidden
    // custom row.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1) return;
    updateWhiteBalancePreview(float(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toInt()));
    // The value is set before the style sheet below: setValue can emit valueChanged, whose slot
    // turns the text black, and the sheet set afterwards has to win.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
    // The automatic row hides the number with a transparent text colour; the preset rows show it.
    const QString color = row == 0 ? QStringLiteral("QSpinBox { color: transparent; }")
                                   : QStringLiteral("QSpinBox { color: #STYLE_TEXTCOLOR; }");
    m_pWhiteBalanceSpinBox->setStyleSheet(GUI::ApplyStyleCodes(
        color + QLatin1String(kSpinBoxButtonsHidden) + QLatin1String(kToolTipBackground), INT_MAX));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    // Clicks and drags are clamped to 1000..16500 K before the preview is drawn.
    updateWhiteBalancePreview(std::clamp(fValue, 1000.0f, 16500.0f));
    // Selecting the hidden custom row emits currentRowChanged, which whiteBalanceSelected(int)
    // ignores, so the preview keeps this value.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    updateWhiteBalancePreview(float(m_pWhiteBalanceSpinBox->value()));
    // Marks the value as custom through the hidden last row, which whiteBalanceSelected(int)
    // ignores.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    // Makes the number visible again after the automatic row hid it; this sheet carries no
    // tool-tip style.
    m_pWhiteBalanceSpinBox->setStyleSheet(QStringLiteral("QSpinBox { color: black; }") +
                                          QLatin1String(kSpinBoxButtonsHidden));
}

// ---- Settings file ----

QString HDRRAWDevelopmentWindow::settingsPath(const QString& name)
{
    // The name is appended to the user folder together with ".ini"; "rawdev" gives the window's
    // own file.
    return SystemFolders::userFolder() + name + QStringLiteral(".ini");
}

void HDRRAWDevelopmentWindow::handMtbSizeToEngine()
{
    // Sets 4 first, then 2 for index 0 and 6 for index 2, so index 1 and any other index leave 4.
    MP_UI_SetAlignMTBSize(4);
    const int index = m_pAlignmentMTBsizeComboBox->currentIndex();
    if (index == 0) MP_UI_SetAlignMTBSize(2);
    if (index == 2) MP_UI_SetAlignMTBSize(6);
}

namespace
{
// One key of the settings file: the widget's member name and how its state is held.
struct SKey
{
    // Key in the file, equal to the object name the build helpers gave the widget.
    QString name;
    QObject* widget;
    EKind kind;
};

// The list order is the order in which keys are written. The pointers are read from the window, so
// this can only run after the build helpers.
QVector<SKey> settingsKeys(HDRRAWDevelopmentWindow& w)
{
    QVector<SKey> keys;
    // Typ1Button..Typ9Button come first, then the single widgets, with the five alignment quality
    // buttons in between.
    for (int i = 0; i < 9; ++i) keys.append({QStringLiteral("Typ%1Button").arg(i + 1), w.m_apTypeButtons[i], EKind::eBool});
    auto add = [&](const char* name, QObject* widget, EKind kind) { keys.append({QLatin1String(name), widget, kind}); };
    add("m_pColorspaceGroupBox", w.m_pColorspaceGroupBox, EKind::eBool);
    add("m_pColorspaceComboBox", w.m_pColorspaceComboBox, EKind::eInt);
    add("m_pOrientationCheckBox", w.m_pOrientationCheckBox, EKind::eBool);
    add("m_pRAWjpgprvlumCheckBox", w.m_pRAWjpgprvlumCheckBox, EKind::eBool);
    add("m_pRAWOptimizeCheckBox", w.m_pRAWOptimizeCheckBox, EKind::eBool);
    add("m_pRAWNormalizeCheckBox", w.m_pRAWNormalizeCheckBox, EKind::eBool);
    add("m_pScaleSpinBox", w.m_pScaleSpinBox, EKind::eDouble);
    add("m_pScaleComboBox", w.m_pScaleComboBox, EKind::eInt);
    add("m_pWhiteBalanceGroupBox", w.m_pWhiteBalanceGroupBox, EKind::eBool);
    add("m_pDenoiseGroupBox", w.m_pDenoiseGroupBox, EKind::eBool);
    add("m_pDenoiseQualityButton1", w.m_pDenoiseQualityButton1, EKind::eBool);
    add("m_pDenoiseQualityButton2", w.m_pDenoiseQualityButton2, EKind::eBool);
    add("m_pDenoiseQualityButton3", w.m_pDenoiseQualityButton3, EKind::eBool);
    add("m_pDenoiseSlider", w.m_pDenoiseSlider, EKind::eFloat);
    add("m_pDenoiseDarkCheckBox", w.m_pDenoiseDarkCheckBox, EKind::eBool);
    add("m_pDenoiseHotPixelCheckBox", w.m_pDenoiseHotPixelCheckBox, EKind::eBool);
    add("m_pOptimizeGroupBox", w.m_pOptimizeGroupBox, EKind::eBool);
    add("m_pOptimizeExposureCheckBox", w.m_pOptimizeExposureCheckBox, EKind::eBool);
    add("m_pOptimizeDarkGreyCheckBox", w.m_pOptimizeDarkGreyCheckBox, EKind::eBool);
    add("m_pOptimizeLightsCheckBox", w.m_pOptimizeLightsCheckBox, EKind::eBool);
    add("m_pOptimizeUseSensorDataCheckBox", w.m_pOptimizeUseSensorDataCheckBox, EKind::eBool);
    add("m_pAlignmentGroupBox", w.m_pAlignmentGroupBox, EKind::eBool);
    for (int i = 0; i < 5; ++i)
        keys.append({QStringLiteral("m_pAlignmentQualityButton%1").arg(i + 1), w.m_apAlignmentQualityButtons[i],
                     EKind::eBool});
    add("m_pAlignmentMTBsizeComboBox", w.m_pAlignmentMTBsizeComboBox, EKind::eInt);
    add("m_pAlignmentAutoCropCheckBox", w.m_pAlignmentAutoCropCheckBox, EKind::eBool);
    add("m_pAlignmentReduceArtifactsComboBox", w.m_pAlignmentReduceArtifactsComboBox, EKind::eInt);
    add("m_pAlignmentDisplacementCheckBox", w.m_pAlignmentDisplacementCheckBox, EKind::eBool);
    add("m_pAlignmentRotateCheckBox", w.m_pAlignmentRotateCheckBox, EKind::eBool);
    add("m_pAlignmentZoomCheckBox", w.m_pAlignmentZoomCheckBox, EKind::eBool);
    add("m_pAlignmentDetailCheckBox", w.m_pAlignmentDetailCheckBox, EKind::eBool);
    add("m_pAlignmentMicroDetailsCheckBox", w.m_pAlignmentMicroDetailsCheckBox, EKind::eBool);
    add("m_pAlignmentAlignGeneticCheckBox", w.m_pAlignmentAlignGeneticCheckBox, EKind::eBool);
    add("m_pDeGhostGroupBox", w.m_pDeGhostGroupBox, EKind::eBool);
    add("m_pDeGhostLocalCheckBox", w.m_pDeGhostLocalCheckBox, EKind::eBool);
    add("m_pDeGhostLocalComboBox", w.m_pDeGhostLocalComboBox, EKind::eInt);
    add("m_pDeGhostBlendSlider", w.m_pDeGhostBlendSlider, EKind::eFloat);
    add("m_pDeGhostSlider", w.m_pDeGhostSlider, EKind::eFloat);
    add("m_pDeGhostPanoramaCheckBox", w.m_pDeGhostPanoramaCheckBox, EKind::eBool);
    add("m_pShowAgainCheckBox", w.m_pShowAgainCheckBox, EKind::eBool);
    return keys;
}

QVariant widgetState(const SKey& key)
{
    switch (key.kind)
    {
    case EKind::eBool:
        // QGroupBox is not a QAbstractButton, so it is tried first.
        if (auto* box = qobject_cast<QGroupBox*>(key.widget)) return box->isChecked();
        return qobject_cast<QAbstractButton*>(key.widget)->isChecked();
    case EKind::eInt:
        return qobject_cast<QComboBox*>(key.widget)->currentIndex();
    case EKind::eDouble:
        return qobject_cast<QDoubleSpinBox*>(key.widget)->value();
    case EKind::eFloat:
        // Stored as a float through QVariant::fromValue.
        return QVariant::fromValue(qobject_cast<HDRSlider*>(key.widget)->relativeValue());
    }
    return {};
}

// A stored state that does not fit the widget (an index outside its list, a number that
// is none) is ignored: the widget keeps its default.
void applyState(const SKey& key, const QVariant& value)
{
    bool ok = false;
    switch (key.kind)
    {
    case EKind::eBool:
        // Bools take whatever toBool gives, with no further check.
        if (auto* box = qobject_cast<QGroupBox*>(key.widget)) box->setChecked(value.toBool());
        else qobject_cast<QAbstractButton*>(key.widget)->setChecked(value.toBool());
        return;
    case EKind::eInt:
    {
        auto* combo = qobject_cast<QComboBox*>(key.widget);
        const int index = value.toInt(&ok);
        // A stored 7 for the seven-entry interpolation combo, for example, is out of range and
        // leaves the current index.
        if (ok && index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
        return;
    }
    case EKind::eDouble:
    {
        const double number = value.toDouble(&ok);
        // Values outside the spin box's range are clamped by QDoubleSpinBox::setValue.
        if (ok && std::isfinite(number)) qobject_cast<QDoubleSpinBox*>(key.widget)->setValue(number);
        return;
    }
    case EKind::eFloat:
    {
        const float number = value.toFloat(&ok);
        if (ok && std::isfinite(number)) qobject_cast<HDRSlider*>(key.widget)->setRelativeValue(number);
        return;
    }
    }
}
} // namespace

void HDRRAWDevelopmentWindow::saveSettings(const QString& name)
{
    const QVector<SKey> keys = settingsKeys(*this);
    // Creates the ini's folder first, so the write has somewhere to go.
    QDir().mkpath(QFileInfo(settingsPath(name)).path());
    const SafeFile::SOutcome outcome = SafeFile::writeIni(settingsPath(name), [&](QSettings& settings) {
        for (const SKey& key : keys)
        {
            settings.setValue(key.name, widgetState(key));
            // The MTB size reaches the engine while the keys are written, at the point where its
            // combo comes up.
            if (key.widget == m_pAlignmentMTBsizeComboBox) handMtbSizeToEngine();
        }
    });
    // A failed write is only printed with its reason; the window carries on.
    if (!outcome.ok())
        std::printf("HDRRAWDevelopmentWindow::saveSettings() -> %s: %s\n", qPrintable(settingsPath(name)),
                    qPrintable(outcome.reason));
}

void HDRRAWDevelopmentWindow::loadSettings(const QString& name)
{
    const QString path = settingsPath(name);
    // Without a file the widgets keep what they held, which from the constructor means the
    // defaults.
    if (QFile::exists(path))
    {
        QSettings settings(path, QSettings::IniFormat);
        // Only keys present in the file are applied; every other widget keeps its current state.
        for (const SKey& key : settingsKeys(*this))
            if (settings.contains(key.name)) applyState(key, settings.value(key.name));
    }
    // The MTB size, the de-ghost combo's enabled state and the snapshot are updated from the
    // loaded widgets, since applyState sets them without these side effects.
    handMtbSizeToEngine();
    deGhostLocalClicked();
    importSettings();
}
