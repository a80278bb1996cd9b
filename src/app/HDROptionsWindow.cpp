/*
 * Builds the options dialog: the pages with their controls, four of them as tabs, and a default,
 * OK, Cancel and Apply row. The constructor builds everything, registers the window in
 * g_pOptionsWindow, fills defaults one group at a time, writes a file first when none exists, then
 * loads and applies. Every editable control reports to anythingChanged, which rewrites dependent
 * fields under a re-entry flag and enables Apply. showEvent keeps the info dock's HTML and
 * disables Apply, and done puts that HTML back. Two replaceable std::function handlers pass editor
 * renames and automatic denoising to the main window and the post-processing dock.
 */
#include "app/HDROptionsWindow.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/OptionsWidgets.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

// The constructor sets this once its widgets exist, and the destructor clears it only while it
// still points at that window.
HDROptionsWindow* g_pOptionsWindow = nullptr;

using OptionsWidgets::wrapToolTip;

namespace
{
// Export prefixes and suffixes become parts of file names: anything else turns into "_".
const QString kAllowedNameCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");

// Each disallowed character becomes '_' and the length is kept: "a/b.c" becomes "a_b_c".
QString restrictToAllowed(QString text)
{
    for (QChar& c : text)
        if (!kAllowedNameCharacters.contains(c)) c = QLatin1Char('_');
    return text;
}

// These follow the order of the export format combo's entries; anythingChanged indexes this array
// by the combo's current index.
const char* const kExportExtensions[] = {".tif", ".jpg", ".tiff"};

// This is the default rename handler. Without a main window it does nothing.
void renameSendToActions()
{
    if (g_pMainWindow) g_pMainWindow->onOptionsRenamed();
}

// This is the default auto-denoise handler. It only marks the flag as pending on the
// post-processing dock, when that dock exists.
void copyAutoDenoiseToDock(bool on)
{
    if (g_pPostProcessingDock) g_pPostProcessingDock->m_bAutoDenoisePending = on;
}
} // namespace

// Both handlers start as the free functions above and can be replaced through the two setters.
HDROptionsWindow::HDROptionsWindow(QWidget* parent)
    : HDRInfoDialog(parent), m_onEditorNamesChanged(&renameSendToActions),
      m_onAutoDenoise(&copyAutoDenoiseToDock)
{
    setWindowIcon(GUI::ThemeIcon("properties"));
    setWindowTitle(tr("Einstellungen"));

    // The pages are built before the tab widget, which takes the finished page widgets.
    buildProgramPage();
    buildExportPage();
    buildCalcPage();
    buildFileFormatPage();
    buildAutomaticsPage();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm"));
    m_pTabWidget->addTab(m_pExportPage, tr("Export"));
    m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate"));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken"));
    // Switching tabs refreshes the info text through tabChanged; showEvent relies on this when it
    // changes the index.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);
    column->addWidget(m_pTabWidget);
    buildButtonRow(column);

    g_pOptionsWindow = this;

    // Defaults are set one group at a time, in the parameter order program, export, calculation,
    // file format and automatics.
    setDefaultOptions(true, false, false, false, false);
    setDefaultOptions(false, true, false, false, false);
    setDefaultOptions(false, false, true, false, false);
    setDefaultOptions(false, false, false, true, false);
    setDefaultOptions(false, false, false, false, true);

    // Without an options file the defaults just set are applied first, so loadOptions has a file
    // to read.
    if (!QFile::exists(optionsFilePath())) applyClicked();
    loadOptions();
    // Leaves a complete file in the current form, and the engine in step with it.
    applyClicked();

    m_pOkButton->setFocus(Qt::OtherFocusReason);
    addInfoPanel();
}

HDROptionsWindow::~HDROptionsWindow()
{
    // The buffer is freed as an array and the pointer is cleared after it.
    delete[] m_pLuminanceWheelBuffer;
    m_pLuminanceWheelBuffer = nullptr;
    if (g_pOptionsWindow == this) g_pOptionsWindow = nullptr;
}

// ---- pages ---------------------------------------------------------------------------------

void HDROptionsWindow::buildProgramPage()
{
    using namespace OptionsWidgets;
    // page() hands back the page and sets pageLayout, and group() sets inner to the new group's
    // layout. Every widget added afterwards lands in the most recent group.
    QVBoxLayout* pageLayout = nullptr;
    m_pProgramPage = page(QStringLiteral("properties_program"), this, &pageLayout);
    QWidget* p = m_pProgramPage;
    QVBoxLayout* inner = nullptr;

    // Default folders.
    QGroupBox* pathGroup = group(tr("Standardpfade"), p, pageLayout, &inner);
    QBoxLayout* pathRow = row(inner);
    pathRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* pathColumn = new QVBoxLayout();
    pathRow->addLayout(pathColumn);
    pathRow->addSpacing(25);
    // These two arrays are sized PATH_COUNT and read with the same index as the label, line edit
    // and button arrays.
    const QString pathNames[PATH_COUNT] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                           tr("Ergebnisbilder"), tr("Voreinstellungen")};
    const QString pathTips[PATH_COUNT] = {tr("PATH_PROJECTS"), tr("PATH_SERIES"), tr("PATH_SINGLE"),
                                          tr("PATH_RESULTS"), tr("PATH_PRESETS")};
    for (int i = 0; i < PATH_COUNT; ++i)
    {
        auto* line = new QHBoxLayout();
        line->setSpacing(10);
        line->setContentsMargins(0, 0, 0, 0);
        pathColumn->addLayout(line);
        m_pPathLabel[i] = label(pathNames[i], 160, p);
        m_pPathLineEdit[i] = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, GUI::IconName(), p);
        m_pPathLineEdit[i]->setFixedSize(400, 24);
        m_pPathLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pPathLineEdit[i]->setToolTip(wrapToolTip(pathTips[i]));
        connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        m_pPathButton[i] = new QPushButton(QStringLiteral("..."), p);
        m_pPathButton[i]->setFixedSize(64, 24);
        m_pPathButton[i]->setToolTip(wrapToolTip(tr("Pfad auswählen")));
        connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
        line->addWidget(m_pPathLabel[i]);
        line->addWidget(m_pPathLineEdit[i]);
        line->addWidget(m_pPathButton[i], 0, Qt::AlignRight);
    }
    // Series have no folder of their own in this program.
    m_pPathLabel[1]->hide();
    m_pPathLineEdit[1]->hide();
    m_pPathButton[1]->hide();

    // Gamma.
    group(tr("Gamma Optionen"), p, pageLayout, &inner);
    QBoxLayout* gammaRow = row(inner);
    gammaRow->addWidget(label(tr("HDR Gamma-Wert"), 160, p));
    m_pGammaSpinBox = new QDoubleSpinBox(p);
    m_pGammaSpinBox->setFixedSize(50, 24);
    m_pGammaSpinBox->setDecimals(1);
    // The range is 0.1 to 9.9 with one decimal, changed in steps of 0.1.
    m_pGammaSpinBox->setRange(0.1, 9.9);
    m_pGammaSpinBox->setSingleStep(0.1);
    m_pGammaSpinBox->setAccelerated(true);
    m_pGammaSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pGammaSpinBox->setToolTip(wrapToolTip(tr("Tooltip HDR Gamma Wert")));
    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    gammaRow->addWidget(m_pGammaSpinBox);
    gammaRow->addSpacing(110);
    gammaRow->addWidget(label(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), 0, p));
    m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), p);
    m_pGammaViewCheckBox->setChecked(false);
    m_pGammaViewCheckBox->setToolTip(wrapToolTip(tr("Tooltip HDR Gamma View")));
    connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    gammaRow->addWidget(m_pGammaViewCheckBox);
    // The box stays connected to anythingChanged, so a value loaded into it still counts as a
    // change.
    m_pGammaViewCheckBox->hide();

    // Language.
    QGroupBox* languageGroup = group(tr("Sprache"), p, pageLayout, &inner);
    QBoxLayout* languageRow = row(inner);
    m_pLanguageLabel = label(tr("Anzeigesprache"), 160, p);
    m_pLanguageComboBox = new GUI::CComboBox(p, false);
    m_pLanguageComboBox->setFixedWidth(150);
    m_pRestartLabel = label(tr("Erfordert einen Neustart des Programms."), 0, p);
    languageRow->addWidget(m_pLanguageLabel);
    languageRow->addWidget(m_pLanguageComboBox);
    languageRow->addSpacing(10);
    languageRow->addWidget(m_pRestartLabel);
    // buildLanguageList fills the combo and connects it only after the current language is
    // selected.
    buildLanguageList();

    // OpenCL: offered only when the engine is not already held on the processor.
    QGroupBox* openCLGroup = group(tr("GPU Beschleunigung"), p, pageLayout, &inner);
    m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), p);
    m_pOpenCLCheckBox->setToolTip(wrapToolTip(tr("OpenCL aktivieren/deaktivieren")));
    connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    inner->addWidget(m_pOpenCLCheckBox);
    // The checkbox is usable only while the engine's force mode is 0. Otherwise its group is
    // retitled and hidden.
    m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == 0);
    if (!m_pOpenCLCheckBox->isEnabled())
    {
        openCLGroup->setTitle(openCLGroup->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar") +
                              QStringLiteral(")"));
        openCLGroup->hide();
    }

    // Tool tips.
    group(tr("Groupbox ToolTips"), p, pageLayout, &inner);
    m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), p);
    m_pToolTipsCheckBox->setChecked(true);
    m_pToolTipsCheckBox->setToolTip(wrapToolTip(tr("ToolTips aktivieren/deaktivieren")));
    connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    inner->addWidget(m_pToolTipsCheckBox);

    // Progress display.
    group(tr("Fortschrittsanzeige"), p, pageLayout, &inner);
    QBoxLayout* progressRow = row(inner);
    m_pProgressBarLabel = label(tr("Fortschrittsbalken:"), 160, p);
    m_pProgressBarComboBox = new GUI::CComboBox(p, false);
    m_pProgressBarComboBox->setFixedWidth(250);
    m_pProgressBarComboBox->addItems({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                      tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")});
    // The default is the last of the four entries.
    m_pProgressBarComboBox->setCurrentIndex(3);
    m_pProgressBarComboBox->setToolTip(wrapToolTip(tr("tooltip ProgressBar ComboBox")));
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::anythingChanged);
    progressRow->addWidget(m_pProgressBarLabel);
    progressRow->addWidget(m_pProgressBarComboBox);
    progressRow->addStretch();

    // Project compression.
    group(tr("Projekte"), p, pageLayout, &inner);
    QBoxLayout* compressionRow = row(inner);
    compressionRow->addWidget(label(tr("Kompression"), 160, p));
    m_pCompressionSlider = slider(p, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1, 2, 220,
                                  QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"),
                                  tr("Tooltip Projektkompression"));
    // Unlike most controls, the compression level goes to the engine immediately in
    // CompressionLevelChanged, before any Apply.
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
    compressionRow->addWidget(m_pCompressionSlider);
    compressionRow->addWidget(label(QString(), 40, p));
    m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"), p);
    m_pMultithreadCompressionCheckBox->setToolTip(wrapToolTip(tr("Tooltip MultithreadCompressionCheckBox")));
    connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    compressionRow->addWidget(m_pMultithreadCompressionCheckBox);
    compressionRow->addSpacing(110);

    // Undo.
    group(tr("Undo"), p, pageLayout, &inner);
    QBoxLayout* undoRow = row(inner);
    undoRow->addWidget(label(tr("Undo-Speicherung"), 160, p));
    m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), p);
    m_pUndoSaveCheckBox->setChecked(true);
    m_pUndoSaveCheckBox->setToolTip(wrapToolTip(tr("Tooltip Undo in Projekten speichern")));
    // The undo-save flag also goes to the engine at once in UndoSaveChanged, then counts as a
    // change.
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
    undoRow->addWidget(m_pUndoSaveCheckBox);
    undoRow->addSpacing(110);
    QBoxLayout* undoLimitRow = row(inner);
    undoLimitRow->addWidget(label(QString(), 160, p));
    undoLimitRow->addWidget(label(tr("maximale Undo-Stufen"), 140, p));
    m_pUndoMaxAmount = new GUI::CComboBox(p, false);
    m_pUndoMaxAmount->setMinimumWidth(100);
    // The combo has six entries.
    m_pUndoMaxAmount->addItems({tr("1"), tr("5"), tr("10"), tr("20"), tr("50"), tr("beliebig")});
    m_pUndoMaxAmount->setToolTip(wrapToolTip(tr("tooltip m_pUndoMaxAmount")));
    connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    undoLimitRow->addWidget(m_pUndoMaxAmount);
    undoLimitRow->addWidget(label(QString(), 20, p));
    undoLimitRow->addWidget(label(tr("minimal freier Speicherplatz"), 147, p));
    m_pUndoSafetySpinBox = new QDoubleSpinBox(p);
    // At least 60 pixels, wider where the drive's size in the user's font needs it.
    m_pUndoSafetySpinBox->setMinimumWidth(60);
    m_pUndoSafetySpinBox->setFixedHeight(24);
    m_pUndoSafetySpinBox->setDecimals(0);
    m_pUndoSafetySpinBox->setSingleStep(1.0);
    m_pUndoSafetySpinBox->setAccelerated(true);
    m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
    m_pUndoSafetySpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pUndoSafetySpinBox->setToolTip(wrapToolTip(tr("Tooltip UndoSafetySpeicherplatz")));
    // The range first: the value must not be cut by the spin box's initial range. A failed
    // drive query (-1) leaves 1 GB as the only value.
    const double driveSizeGB = userDriveSizeGB();
    // With a drive of 476.9 GB the range becomes 1 to 476, and setUndoSafetyDefault then sets
    // trunc(47.69) = 47.
    m_pUndoSafetySpinBox->setRange(1.0, std::trunc(driveSizeGB));
    setUndoSafetyDefault(driveSizeGB);
    connect(m_pUndoSafetySpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    undoLimitRow->addWidget(m_pUndoSafetySpinBox);
    undoLimitRow->addStretch();

    // Preview size (not offered).
    QGroupBox* previewGroup = group(tr("Groupbox Previewgröße"), p, pageLayout, &inner);
    QBoxLayout* previewRow = row(inner);
    previewRow->addWidget(label(tr("Previewgröße"), 160, p));
    m_pPreview1to1Button = new QPushButton(tr("1:1 Pixel"), p);
    m_pPreviewFastButton = new QPushButton(tr("schnell"), p);
    m_pPreview1to1Button->setToolTip(wrapToolTip(tr("Tooltip 1:1 Pixel")));
    m_pPreviewFastButton->setToolTip(wrapToolTip(tr("Tooltip Schnell")));
    // previewSizeClicked makes the two buttons exclusive while allowing both to be off. The spin
    // box is enabled only while both are off.
    for (QPushButton* button : {m_pPreview1to1Button, m_pPreviewFastButton})
    {
        button->setCheckable(true);
        button->setFixedSize(120, 18);
        connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        previewRow->addWidget(button);
    }
    previewRow->addSpacing(30);
    previewRow->addWidget(label(QString(), 0, p));
    m_pPreviewSizeSpinBox = new QDoubleSpinBox(p);
    m_pPreviewSizeSpinBox->setFixedSize(150, 24);
    m_pPreviewSizeSpinBox->setDecimals(2);
    // The range is 0.3 to 2.5 megapixels with two decimals.
    m_pPreviewSizeSpinBox->setRange(0.3, 2.5);
    m_pPreviewSizeSpinBox->setSingleStep(0.1);
    m_pPreviewSizeSpinBox->setAccelerated(true);
    m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
    m_pPreviewSizeSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPreviewSizeSpinBox->setToolTip(wrapToolTip(tr("Tooltip HDR Preview Size")));
    connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    previewRow->addWidget(m_pPreviewSizeSpinBox);
    // The whole preview group is hidden, but its controls still exist and stay connected.
    previewGroup->hide();

    // The narrower groups line up with the folder group (the calculation page's too).
    const int width = pathGroup->sizeHint().width();
    languageGroup->setFixedWidth(width);
    openCLGroup->setFixedWidth(width);
}

void HDROptionsWindow::buildLanguageList()
{
    // Each candidate pairs a locale code, stored as the item's data, with its translated display
    // name.
    struct SLanguage
    {
        const char* locale;
        QString name;
    };
    const SLanguage candidates[] = {{"de_DE", tr("Deutsch")},    {"en_GB", tr("English GB")},
                                    {"en_US", tr("English US")}, {"fr_FR", tr("French")},
                                    {"it_IT", tr("Italian")},    {"es_ES", tr("Espanol")},
                                    {"jp_JP", tr("Japanese")},   {"ru_RU", tr("Russian")}};
    const CRuntimeSettings* runtime = CRuntimeSettings::instance();
    // Only candidates with an available translation are offered, in the order listed.
    for (const SLanguage& language : candidates)
        if (runtime->isTranslationAvailable(QLatin1String(language.locale)))
            m_pLanguageComboBox->addItem(language.name, QString::fromLatin1(language.locale));
    // When no translation is available, the second candidate alone is offered, so the combo is
    // never empty.
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(candidates[1].name, QString::fromLatin1(candidates[1].locale));
    selectCurrentLanguage();
    // Connected only now: choosing the current language is no change.
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    // activated fires only on a choice made in the popup, not on setCurrentIndex. The flag
    // therefore marks a language chosen by the user, and selectCurrentLanguage clears it.
    connect(m_pLanguageComboBox, &QComboBox::activated, this, [this] { m_bLanguageChosen = true; });
}

void HDROptionsWindow::selectCurrentLanguage()
{
    // When the runtime locale is not among the items, the selection stays where it was, which is
    // the first item right after filling.
    const int index = m_pLanguageComboBox->findData(CRuntimeSettings::instance()->strLocale);
    if (index >= 0) m_pLanguageComboBox->setCurrentIndex(index);
    m_bLanguageChosen = false;
}

double HDROptionsWindow::userDriveSizeGB()
{
    double sizeGB = -1.0;
    // The drive holding the user folder is queried. When the call writes nothing, -1 is returned.
    MP_UI_GetDiskSpace(QFile::encodeName(AppPaths::userFolder()).constData(), &sizeGB, nullptr);
    return sizeGB;
}

void HDROptionsWindow::setUndoSafetyDefault(double driveSizeGB)
{
    // A tenth of the drive; a failed query (-1) leaves the value alone.
    if (driveSizeGB > 0.0) m_pUndoSafetySpinBox->setValue(std::trunc(driveSizeGB / 10.0));
}

void HDROptionsWindow::showExportNameFields()
{
    // The prefix, suffix and example controls are shown only while files are exported to the
    // original path.
    const bool show = m_pExportOriginalPathCheckBox->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pExportPrefixLabel, m_pExportPrefixLineEdit, m_pExportSuffixLabel,
                                         m_pExportSuffixLineEdit, m_pExportExampleLabel})
        w->setVisible(show);
}

void HDROptionsWindow::buildExportPage()
{
    using namespace OptionsWidgets;
    QVBoxLayout* pageLayout = nullptr;
    // The export page uses the same object name as the program page.
    m_pExportPage = page(QStringLiteral("properties_program"), this, &pageLayout);
    QWidget* p = m_pExportPage;
    QVBoxLayout* inner = nullptr;
    group(tr("Externe Programme"), p, pageLayout, &inner);
    QBoxLayout* outer = row(inner);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* column = new QVBoxLayout();
    outer->addLayout(column);
    outer->addSpacing(25);

    QBoxLayout* formatRow = row(column);
    m_pExportFormatLabel = label(tr("Exportformat:"), 164, p);
    m_pExportFormatComboBox = new GUI::CComboBox(p, false);
    m_pExportFormatComboBox->setMinimumWidth(130);
    // Each item's data is its extension, taken from kExportExtensions in the same order.
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QString::fromLatin1(kExportExtensions[0]));
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QString::fromLatin1(kExportExtensions[1]));
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QString::fromLatin1(kExportExtensions[2]));
    // The default is the third entry, 16-bit TIFF.
    m_pExportFormatComboBox->setCurrentIndex(2);
    m_pExportFormatComboBox->setToolTip(wrapToolTip(tr("tooltip Exportformat")));
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::anythingChanged);
    m_pExportOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), p);
    m_pExportOriginalPathCheckBox->setToolTip(wrapToolTip(tr("Tooltip im Originalpfad speichern")));
    connect(m_pExportOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    formatRow->addWidget(m_pExportFormatLabel);
    formatRow->addWidget(m_pExportFormatComboBox);
    formatRow->addStretch();
    formatRow->addWidget(m_pExportOriginalPathCheckBox);
    column->addSpacing(10);

    QBoxLayout* nameRow = row(column);
    m_pExportPrefixLabel = label(tr("Datei-Prefix:"), 70, p);
    m_pExportPrefixLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, GUI::IconName(), p);
    m_pExportPrefixLineEdit->setToolTip(wrapToolTip(tr("Prefix eingeben")));
    m_pExportSuffixLabel = label(tr("Datei-Suffix:"), 70, p);
    m_pExportSuffixLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, GUI::IconName(), p);
    m_pExportSuffixLineEdit->setToolTip(wrapToolTip(tr("Suffix eingeben")));
    for (GUI::CLineEdit* edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit})
    {
        edit->setFixedSize(110, 24);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        connect(edit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    }
    // The label's text is written by anythingChanged from the prefix, suffix and format.
    m_pExportExampleLabel = label(QString(), 210, p);
    m_pExportExampleLabel->setToolTip(wrapToolTip(tr("Suffix Extend on FileExist")));
    nameRow->addWidget(m_pExportPrefixLabel);
    nameRow->addWidget(m_pExportPrefixLineEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportSuffixLabel);
    nameRow->addWidget(m_pExportSuffixLineEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportExampleLabel);
    column->addSpacing(10);

    // The names are set before the checkboxes below take them as their text.
    setDefaultEditorNames();

    for (int i = 0; i < EDITOR_COUNT; ++i)
    {
        auto* line = new QHBoxLayout();
        line->setSpacing(10);
        line->setContentsMargins(0, 0, 0, 0);
        column->addLayout(line);
        m_pExternalEditorCheckBox[i] = new QCheckBox(m_strExternalEditorName[i], p);
        m_pExternalEditorCheckBox[i]->setMinimumWidth(160);
        connect(m_pExternalEditorCheckBox[i], &QCheckBox::clicked, this,
                &HDROptionsWindow::selectExternalCheckboxClicked);
        // Editors 1 to 3 are the host applications: their names are fixed.
        const bool renamable = i == 0 || i >= 4;
        m_pRenameExternalButton[i] = new QPushButton(p);
        m_pRenameExternalButton[i]->setFixedSize(24, 24);
        m_pRenameExternalButton[i]->setIcon(GUI::ThemeIcon(
            renamable ? GUI::IconName("RenameExternalEditor") : GUI::IconName("RenameExternalEditorNo")));
        m_pRenameExternalButton[i]->setToolTip(
            wrapToolTip(renamable ? tr("tooltip Externe Anwendung umbenennen")
                                  : tr("tooltip Externe Anwendung kann nicht umbenannt werden")));
        // Buttons for fixed names are shown with the "No" icon and cannot be clicked.
        m_pRenameExternalButton[i]->setEnabled(renamable);
        connect(m_pRenameExternalButton[i], &QPushButton::clicked, this,
                &HDROptionsWindow::selectRenameExternalClicked);
        m_pExternalEditorLineEdit[i] = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, GUI::IconName(), p);
        m_pExternalEditorLineEdit[i]->setFixedSize(376, 24);
        m_pExternalEditorLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        connect(m_pExternalEditorLineEdit[i], &QLineEdit::textChanged, this,
                &HDROptionsWindow::anythingChanged);
        m_pSelectExternalButton[i] = new QPushButton(QStringLiteral("..."), p);
        m_pSelectExternalButton[i]->setFixedSize(64, 24);
        m_pSelectExternalButton[i]->setToolTip(wrapToolTip(tr("Programm auswählen")));
        connect(m_pSelectExternalButton[i], &QPushButton::clicked, this,
                &HDROptionsWindow::selectExternalClicked);
        line->addWidget(m_pExternalEditorCheckBox[i]);
        line->addWidget(m_pRenameExternalButton[i], 0, Qt::AlignLeft);
        line->addWidget(m_pExternalEditorLineEdit[i]);
        line->addWidget(m_pSelectExternalButton[i], 0, Qt::AlignRight);
    }
    // Only the first editor's path field gets a tool tip.
    m_pExternalEditorLineEdit[0]->setToolTip(wrapToolTip(tr("EXTERNAL_EDITOR")));
}

void HDROptionsWindow::setDefaultEditorNames()
{
    m_strExternalEditorName[0] = tr("Bildbearbeiter");
    m_strExternalEditorName[1] = tr("Bildbearbeiter CS6");
    m_strExternalEditorName[2] = tr("Bildbearbeiter LR4");
    m_strExternalEditorName[3] = tr("Bildbearbeiter ELE11");
    // Every editor from index 4 up starts with the placeholder "---".
    for (int i = 4; i < EDITOR_COUNT; ++i)
        m_strExternalEditorName[i] = QStringLiteral("---");
}

void HDROptionsWindow::buildFileFormatPage()
{
    using namespace OptionsWidgets;
    QVBoxLayout* pageLayout = nullptr;
    m_pFileFormatPage = page(QStringLiteral("properties_fileformat"), this, &pageLayout);
    QWidget* p = m_pFileFormatPage;
    QVBoxLayout* inner = nullptr;

    // All groups on this page share a minimum width of 689 px, and so do those of the automatics
    // page.
    group(tr("Jpeg"), p, pageLayout, &inner)->setMinimumWidth(689);
    QBoxLayout* jpegRow = row(inner);
    m_pFFjpgQualitySlider =
        slider(p, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), 10, 100, 1, 95, 250,
               QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), tr("Tooltip jpg qualität"));
    connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    m_pFFjpgOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"), p);
    m_pFFjpgOptimizeCheckBox->setToolTip(wrapToolTip(tr("Tooltip Jpeg optimize")));
    m_pFFjpgProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"), p);
    m_pFFjpgProgressiveCheckBox->setToolTip(wrapToolTip(tr("Tooltip Jpeg progressive")));
    jpegRow->addWidget(m_pFFjpgQualitySlider);
    for (QCheckBox* box : {m_pFFjpgOptimizeCheckBox, m_pFFjpgProgressiveCheckBox})
    {
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        jpegRow->addStretch();
        jpegRow->addWidget(box);
    }

    group(tr("Tiff"), p, pageLayout, &inner)->setMinimumWidth(689);
    QBoxLayout* tifRow = row(inner);
    m_pFFtifCompressionLabel = label(tr("Kompression"), 120, p);
    m_pFFtifCompressionComboBox = new GUI::CComboBox(p, false);
    m_pFFtifCompressionComboBox->setFixedWidth(200);
    m_pFFtifCompressionComboBox->addItems(
        {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")});
    m_pFFtifCompressionComboBox->setToolTip(wrapToolTip(tr("Tooltip Fileformat Tif Compression Type")));
    connect(m_pFFtifCompressionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::anythingChanged);
    tifRow->addWidget(m_pFFtifCompressionLabel);
    tifRow->addWidget(m_pFFtifCompressionComboBox);
    tifRow->addStretch();

    group(tr("Png"), p, pageLayout, &inner)->setMinimumWidth(689);
    QBoxLayout* pngRow = row(inner);
    m_pFFpngCompressionLabel = label(tr("Kompression"), 120, p);
    m_pFFpngCompressionComboBox = new GUI::CComboBox(p, false);
    m_pFFpngCompressionComboBox->setFixedWidth(200);
    m_pFFpngCompressionComboBox->addItems({tr("nicht komprimiert"), tr("png compress schnell"),
                                           tr("png compress normal"), tr("png compress maximal")});
    m_pFFpngCompressionComboBox->setToolTip(wrapToolTip(tr("Tooltip Fileformat Png Compression Type")));
    connect(m_pFFpngCompressionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::anythingChanged);
    m_pFFpngInterlaceCheckBox = new QCheckBox(tr("Interlaced"), p);
    m_pFFpngInterlaceCheckBox->setToolTip(wrapToolTip(tr("Tooltip png interlace")));
    connect(m_pFFpngInterlaceCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    pngRow->addWidget(m_pFFpngCompressionLabel);
    pngRow->addWidget(m_pFFpngCompressionComboBox);
    pngRow->addStretch();
    pngRow->addWidget(m_pFFpngInterlaceCheckBox);
}

void HDROptionsWindow::buildAutomaticsPage()
{
    using namespace OptionsWidgets;
    QVBoxLayout* pageLayout = nullptr;
    m_pAutomaticsPage = page(QStringLiteral("properties_automatics"), this, &pageLayout);
    QWidget* p = m_pAutomaticsPage;
    QVBoxLayout* inner = nullptr;

    // Each call replaces inner, so addBox always fills the most recent group. The returned widget
    // is the group, found as the parent of its inner layout. spaced sets 12 px between that
    // group's rows.
    auto addGroup = [&](const QString& title, bool spaced)
    {
        group(title, p, pageLayout, &inner)->setMinimumWidth(689);
        if (spaced) inner->setSpacing(12);
        return inner->parentWidget();
    };
    // Every box created here reports to anythingChanged when toggled.
    auto addBox = [&](const QString& text, const QString& tip)
    {
        auto* box = new QCheckBox(text, p);
        box->setToolTip(wrapToolTip(tip));
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        inner->addWidget(box);
        return box;
    };

    QWidget* firstImageGroup = addGroup(tr("Primäre Anzeige"), false);
    QBoxLayout* firstImageRow = row(inner);
    m_pAutoFirstImageLabel = label(tr("Erste Bildanzeige:"), 150, p);
    m_pAutoFirstImageComboBox = new GUI::CComboBox(p, false);
    m_pAutoFirstImageComboBox->setFixedWidth(200);
    m_pAutoFirstImageComboBox->addItems({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")});
    m_pAutoFirstImageComboBox->setToolTip(wrapToolTip(tr("Tooltip AutoFirstImage ComboBox")));
    connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::anythingChanged);
    firstImageRow->addWidget(m_pAutoFirstImageLabel);
    firstImageRow->addWidget(m_pAutoFirstImageComboBox);
    firstImageRow->addStretch();
    // The first-image group is hidden, but its combo still exists and stays connected.
    firstImageGroup->hide();

    addGroup(tr("Entrauschungsverhalten"), true);
    m_pAutoDenoiseCheckBox = addBox(tr("Automatische Entrauschungsoptimierung aktiv"),
                                    tr("tooltip Automatische Entrauschungsoptimierung aktivieren"));
    m_pDenoiseQualityResetCheckBox = addBox(tr("Automatisch Entrauschungsqualität zurücksetzen"),
                                            tr("tooltip Automatisch Entrauschungsqualität zurücksetzen"));

    addGroup(tr("Post-Processing Automatik Groupbox"), false);
    m_pResetGrainEngineCheckBox = addBox(tr("Körnungs-Engine auf Standardwerte zurücksetzen"),
                                         tr("tooltip Körnungs-Engine zurücksetzen"));

    addGroup(tr("Sicherheitsabfragen"), true);
    m_pAutoSafeBoxCheckBox =
        addBox(tr("Sicherheitsabfragen immer anzeigen"), tr("Tooltip Sicherheitsabfragen CheckBox"));
    m_pAutoInfoBoxCheckBox =
        addBox(tr("Informationsdialoge immer anzeigen"), tr("Tooltip Informationsdialoge CheckBox"));

    addGroup(tr("automatische Undo-Punkte"), true);
    m_pAutoUndoRAWCheckBox =
        addBox(tr("automatischen Undo-Punkt vor der RAW-Entwicklung"), tr("Tooltip AutoUndoRAW CheckBox"));
    m_pAutoUndoHDRpaintCheckBox =
        addBox(tr("automatischen Undo-Punkt vor dem HDR-Painter"), tr("Tooltip AutoUndoHDRpaint CheckBox"));
    m_pAutoUndoStencilCheckBox = addBox(tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                                        tr("Tooltip AutoUndoStencil CheckBox"));
    m_pAutoUndoSelectivePaintCheckBox = addBox(tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
                                               tr("Tooltip AutoUndoSelectivePaint CheckBox"));
    m_pAutoUndoColorModuleCheckBox =
        addBox(tr("automatischen Undo-Punkt vor dem Farbmodul"), tr("Tooltip AutoUndoColorModule CheckBox"));
    // These three boxes are hidden but still exist and stay connected like the others.
    m_pAutoUndoRAWCheckBox->hide();
    m_pAutoUndoHDRpaintCheckBox->hide();
    m_pAutoUndoColorModuleCheckBox->hide();

    addGroup(tr("Bildvorbereitung"), false);
    m_pAutoRawDevOnImportCheckBox =
        addBox(tr("Bildvorbereitung bei Import anzeigen"), tr("Tooltip BildvorbereitungImport CheckBox"));

    addGroup(tr("Bildspeicherung"), true);
    m_pAutoSaveImageCropWindowCheckBox = addBox(tr("Beim Speichern CropWindow anzeigen"),
                                                tr("Tooltip AutoSaveImageCropWindowCheckBox CheckBox"));

    addGroup(tr("Bilddatenbrowser / Stapelverarbeitung"), true);
    m_pBatchAutoLoadCheckBox =
        addBox(tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
               tr("Tooltip BatchAutoLoad CheckBox"));
    m_pBatchRecsursiveCheckBox =
        addBox(tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
               tr("Tooltip BatchRecursive CheckBox"));
}

void HDROptionsWindow::buildButtonRow(QLayout* parentLayout)
{
    auto* buttons = new QHBoxLayout();
    // The caller must pass a box layout; the constructor passes its QVBoxLayout column.
    static_cast<QBoxLayout*>(parentLayout)->addLayout(buttons);

    m_pDefaultButton = new QPushButton(GUI::ThemeIcon("SetDefault"), QString(), this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(wrapToolTip(tr("Einstellungen auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addStretch();

    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setToolTip(wrapToolTip(tr("Einstellungen Bestätigen")));
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(wrapToolTip(tr("Einstellungen Abbrechen")));
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pApplyButton->setToolTip(wrapToolTip(tr("Einstellungen Übernehmen")));
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
    for (QPushButton* button : {m_pOkButton, m_pCancelButton, m_pApplyButton})
    {
        // 76 wide unless the text needs more.
        button->setFixedHeight(34);
        button->setMinimumWidth(76);
        buttons->addWidget(button);
    }
    // The coloured styles are applied only when the main window already exists.
    if (g_pMainWindow)
    {
        g_pMainWindow->SetRedButtonStyleSheet(m_pCancelButton);
        g_pMainWindow->SetGreenButtonStyleSheet(m_pApplyButton);
    }
}

// ---- keeping the widgets consistent --------------------------------------------------------

void HDROptionsWindow::anythingChanged()
{
    // Rewriting a field below reports a change of its own; this pass covers it.
    if (m_bRewritingFields) return;
    m_bRewritingFields = true;

    // Any change of the language combo warns about the restart, since the language is applied only
    // on the next start.
    if (sender() == m_pLanguageComboBox)
        showWarning(tr("Messagebox Erfordert einen Neustart des Programms."));
    // The warning shows only while the dialog is visible, so loading an unchecked value does not
    // warn.
    if (sender() == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        showWarning(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    showExportNameFields();

    for (GUI::CLineEdit* edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit})
    {
        const QString allowed = restrictToAllowed(edit->text());
        // setText fires textChanged and re-enters this method. The re-entry returns at once
        // because of the flag.
        if (allowed != edit->text()) edit->setText(allowed);
    }

    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    const int format = m_pExportFormatComboBox->currentIndex();
    // With prefix "HDR", suffix "v2" and the third format, the label shows "-> " and then, in
    // bold, "HDR_", the translated file-name word and "_v2.tiff". A format index outside 0 to 2,
    // such as -1 for an empty combo, adds no extension.
    m_pExportExampleLabel->setText(
        QStringLiteral("-> <b>") + (prefix.isEmpty() ? QString() : prefix + QStringLiteral("_")) +
        tr("Dateiname") + (suffix.isEmpty() ? QString() : QStringLiteral("_") + suffix) +
        (format >= 0 && format < 3 ? QString::fromLatin1(kExportExtensions[format]) : QString()) +
        QStringLiteral("</b>"));

    // The checkboxes take the names again, so a rename from selectRenameExternalClicked shows at
    // once.
    for (int i = 0; i < EDITOR_COUNT; ++i)
        m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);

    // No editor may be this program itself.
    QString self = QCoreApplication::applicationFilePath();
    // Paths are compared with forward slashes and without regard to case. Any editor path
    // containing this program's own path is cleared. An empty application path is skipped, since
    // it would match every path.
    self.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool cleared = false;
    for (GUI::CLineEdit* edit : m_pExternalEditorLineEdit)
    {
        QString path = edit->text();
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!self.isEmpty() && path.contains(self, Qt::CaseInsensitive))
        {
            edit->clear();
            cleared = true;
        }
    }
    if (cleared) showWarning(tr("Unzulässiger Export exe Pfad gefunden"));

    // Apply is enabled after every change; showEvent disables it again.
    m_pApplyButton->setEnabled(true);
    m_bRewritingFields = false;
}

void HDROptionsWindow::showWarning(const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Warning, QString(), text, QString(), tr("Ok"));
    box.exec();
}

int HDROptionsWindow::senderIndex(QPushButton* const* buttons, int count) const
{
    // This gives -1 when the sender is none of the buttons, as on a direct call.
    for (int i = 0; i < count; ++i)
        if (sender() == buttons[i]) return i;
    return -1;
}

void HDROptionsWindow::tabChanged(int index)
{
    QString text;
    // The first two tabs share the program text, and an index beyond 3 leaves the text empty.
    if (index == 0 || index == 1)
        text = tr("HDROptionsWindow Programm nivorel") + tr("HDROptionsWindow ToolTips") +
               tr("HDROptionsWindow GammaConversion") + tr("HDROptionsWindow Compression") +
               tr("HDROptionsWindow Undo");
    else if (index == 2)
        text = tr("HDROptionsWindow Fileformat");
    else if (index == 3)
        text = tr("HDROptionsWindow Automatics");
    // The text passes through the info dock, and what the dock gives back is what this dialog's
    // own browser shows.
    if (GUI::IInfoDockHooks* dock = GUI::InfoDockHooks())
    {
        dock->SetHtml(text);
        text = dock->Html();
    }
    if (m_pInfoBrowser) m_pInfoBrowser->setHtml(text);
}

void HDROptionsWindow::selectPathClicked()
{
    const int found = senderIndex(m_pPathButton, PATH_COUNT);
    // A sender that is not a path button falls back to the first path.
    const int i = found < 0 ? 0 : found;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Pfad auswählen"), m_pPathLineEdit[i]->text(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string and leaves the path unchanged.
    if (!folder.isEmpty()) m_pPathLineEdit[i]->setText(folder);
}

void HDROptionsWindow::setEditorCheckBoxes(int index)
{
    // Exactly the given index ends up checked; an index outside the range unchecks every box.
    for (int i = 0; i < EDITOR_COUNT; ++i)
        m_pExternalEditorCheckBox[i]->setChecked(i == index);
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    // A sender that is not an editor checkbox is treated as the first one.
    int index = 0;
    for (int i = 0; i < EDITOR_COUNT; ++i)
        if (sender() == m_pExternalEditorCheckBox[i]) index = i;
    m_iExternalEditorIndex = index;
    // The boxes act as one exclusive group in which exactly one stays checked.
    for (int i = 0; i < EDITOR_COUNT; ++i)
        if (i != index) m_pExternalEditorCheckBox[i]->setChecked(false);
    // Clicking the checked box again leaves the first editor selected.
    if (!m_pExternalEditorCheckBox[index]->isChecked())
    {
        m_pExternalEditorCheckBox[0]->setChecked(true);
        m_iExternalEditorIndex = 0;
    }
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    const int i = senderIndex(m_pRenameExternalButton, EDITOR_COUNT);
    if (i < 0) return;
    HDRInputDialog input(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                         m_pExternalEditorCheckBox[i]->text(), tr("OK"), tr("Abbrechen"));
    input.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    // Only an accepted dialog renames; the name is stored as typed, even when it is empty.
    if (input.exec() != 1) return;
    m_strExternalEditorName[i] = input.textValue();
    anythingChanged();
    // The main window is told at once, so its send-to commands show the new name before any Apply.
    notifyEditorNamesChanged();
}

void HDROptionsWindow::selectExternalClicked()
{
    int i = senderIndex(m_pSelectExternalButton, EDITOR_COUNT);
    if (i < 0)
    {
        // Called by the send-to commands: the selected editor.
        i = m_iExternalEditorIndex;
        // When several boxes are checked, the last one wins. When none is, the stored index is
        // used.
        for (int k = 0; k < EDITOR_COUNT; ++k)
            if (m_pExternalEditorCheckBox[k]->isChecked()) i = k;
    }
    // Any executable file can be an editor here; there is no name pattern to filter by.
    const QString program =
        QFileDialog::getOpenFileName(this, tr("Programm auswählen"), m_pExternalEditorLineEdit[i]->text());
    // The chosen program is stored with the platform's native separators.
    if (!program.isEmpty()) m_pExternalEditorLineEdit[i]->setText(QDir::toNativeSeparators(program));
}

void HDROptionsWindow::CompressionLevelChanged()
{
    // The slider's relative value is scaled by 5 and truncated: 0.5 gives level 2.
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    // Checking one preview button unchecks the other; unchecking a button leaves the other as it
    // is.
    if (sender() == m_pPreview1to1Button && m_pPreview1to1Button->isChecked())
        m_pPreviewFastButton->setChecked(false);
    if (sender() == m_pPreviewFastButton && m_pPreviewFastButton->isChecked())
        m_pPreview1to1Button->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreview1to1Button->isChecked() &&
                                      !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

// ---- show, apply, cancel, defaults ----------------------------------------------------------

void HDROptionsWindow::defaultClicked()
{
    QWidget* current = m_pTabWidget->currentWidget();
    // Only the group of the visible tab is reset. The calculation group is never reset from this
    // button.
    setDefaultOptions(current == m_pProgramPage, current == m_pExportPage, false,
                      current == m_pFileFormatPage, current == m_pAutomaticsPage);
}

void HDROptionsWindow::confirmClicked()
{
    // Apply runs before the dialog closes, so OK always applies even without a change.
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    // Reloading the options discards every edit made since the last apply.
    loadOptions();
    // Names changed since the last apply are undone in the menus too.
    notifyEditorNamesChanged();
    close();
}

void HDROptionsWindow::notifyEditorNamesChanged()
{
    // An empty handler, set through the setter, makes this do nothing.
    if (m_onEditorNamesChanged) m_onEditorNamesChanged();
}

void HDROptionsWindow::setEditorNamesChangedHandler(std::function<void()> handler)
{
    m_onEditorNamesChanged = std::move(handler);
}

void HDROptionsWindow::setAutoDenoiseHandler(std::function<void(bool)> handler)
{
    m_onAutoDenoise = std::move(handler);
}

void HDROptionsWindow::showEvent(QShowEvent* e)
{
    // Each showing starts on the first tab. When that tab is already current no currentChanged
    // fires, so tabChanged is called directly.
    m_bApplied = false;
    if (GUI::IInfoDockHooks* dock = GUI::InfoDockHooks()) m_strSavedInfoHtml = dock->Html();
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    // Apply stays disabled until anythingChanged reports a change.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(e);
}

void HDROptionsWindow::done(int r)
{
    // Every path that ends the dialog through done gives back the info dock HTML saved in
    // showEvent.
    if (GUI::IInfoDockHooks* dock = GUI::InfoDockHooks()) dock->SetHtml(m_strSavedInfoHtml);
    HDRInfoDialog::done(r);
}
