// The options file and the option accessors of HDROptionsWindow.

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/OptionsIni.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace
{
// One key per path line edit, in the same order as m_pPathLineEdit. Loading and writing both use
// this table, so they always agree on the key names.
const char* const kPathKeys[HDROptionsWindow::PATH_COUNT] = {"paths/projects", "paths/series", "paths/single",
                                                             "paths/results", "paths/presets"};

// Editors 1 to 3 are the host applications' slots and keep their historic key names.
QString editorKey(int i)
{
    // Indices 0 to 3 map to the fixed names. From index 4 on, the key carries the one-based slot
    // number, so index 4 gives "external/editor5".
    static const char* const hosts[] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                        "external/editor_ele11"};
    return i < 4 ? QString::fromLatin1(hosts[i]) : QStringLiteral("external/editor%1").arg(i + 1);
}

QString editorNameKey(int i)
{
    // Same scheme as editorKey: index 5 gives "external/editorname6".
    static const char* const hosts[] = {"external/editorname", "external/editorname_cs6",
                                        "external/editorname_lr4", "external/editorname_ele11"};
    return i < 4 ? QString::fromLatin1(hosts[i]) : QStringLiteral("external/editorname%1").arg(i + 1);
}

QString fileFormatKey(const char* widgetName)
{
    // The key is the group name plus the widget name, for example
    // "fileformat/m_pFFjpgQualitySlider". checkBoxOfKey compares against these literal strings.
    return QStringLiteral("fileformat/") + QLatin1String(widgetName);
}

QString automaticsKey(const char* widgetName)
{
    return QStringLiteral("automatics/") + QLatin1String(widgetName);
}

// Sets the combo box to a stored index; false (and no change) for a missing key or an index
// that names no item.
bool loadIndex(const QSettings& settings, const QString& key, QComboBox* combo)
{
    int index = 0;
    // Rejects negative indices and indices past the last item, such as a stored 7 in a combo box
    // with 4 items.
    if (!OptionsIni::readInt(settings, key, index) || index < 0 || index >= combo->count()) return false;
    combo->setCurrentIndex(index);
    return true;
}

// Like loadIndex, it leaves the widget alone and returns false when the key is missing. The caller
// uses that result to decide whether to apply its own default.
bool loadChecked(const QSettings& settings, const QString& key, QCheckBox* box)
{
    bool checked = false;
    if (!OptionsIni::readBool(settings, key, checked)) return false;
    box->setChecked(checked);
    return true;
}

bool loadText(const QSettings& settings, const QString& key, QLineEdit* edit)
{
    QString text;
    if (!OptionsIni::readString(settings, key, text)) return false;
    edit->setText(text);
    return true;
}

// The slider receives the stored relative value as it is. Any range handling is left to HDRSlider.
bool loadRelative(const QSettings& settings, const QString& key, HDRSlider* slider)
{
    float relative = 0.0f;
    if (!OptionsIni::readFloat(settings, key, relative)) return false;
    slider->setRelativeValue(relative);
    return true;
}

// The progress display choice, read by the progress service on the GUI thread.
int progressOptionOfWindow()
{
    // Without an options window this answers 3, the same index that loadOptions and
    // setDefaultOptions use as the default.
    return g_pOptionsWindow ? g_pOptionsWindow->progressBarIndex() : 3;
}

// The safety-question switch as the widget kit asks for it.
class COptionsKitHooks : public GUI::IOptionsHooks
{
public:
    bool IsSafetyQueryEnabled() const override
    {
        // Without an options window, safety queries count as enabled.
        return !g_pOptionsWindow || g_pOptionsWindow->safetyQueries();
    }
};
// A single static instance. installHooks registers its address, and removeHooks unregisters it
// only while it is still the registered one.
COptionsKitHooks s_kitHooks;
} // namespace

// ---- the file ----------------------------------------------------------------------------------

QString HDROptionsWindow::optionsFilePath()
{
    // The file name is appended without a separator, so userFolder() has to end with one.
    return AppPaths::userFolder() + QStringLiteral("options.ini");
}

// Each key is applied only when it can be read; otherwise the widget keeps its current state. The
// exceptions set explicit fallbacks: editor 0 is cleared, gamma view and OpenCL are unchecked, the
// progress display goes to 3, and some automatics are checked. A damaged file is reported, and
// loading continues anyway.
void HDROptionsWindow::loadOptions()
{
    using namespace OptionsIni;
    const QSettings settings(optionsFilePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        std::printf("HDROptionsWindow::loadOptions() -> options.ini is damaged; unreadable options keep "
                    "their defaults.\n");

    // A missing or unreadable folder becomes empty.
    for (int i = 0; i < PATH_COUNT; ++i)
    {
        QString text;
        readString(settings, QLatin1String(kPathKeys[i]), text);
        m_pPathLineEdit[i]->setText(text);
    }

    loadChecked(settings, QStringLiteral("external/useoriginalpath"), m_pExportOriginalPathCheckBox);
    loadIndex(settings, QStringLiteral("external/saveformat"), m_pExportFormatComboBox);

    // Reset first, so that a missing or out-of-range "external/index" leaves editor 0 selected.
    m_iExternalEditorIndex = 0;
    // Only the first editor path is cleared when its key is missing. The others keep whatever text
    // they already hold.
    if (!loadText(settings, editorKey(0), m_pExternalEditorLineEdit[0]))
        m_pExternalEditorLineEdit[0]->clear();
    for (int i = 1; i < EDITOR_COUNT; ++i)
        loadText(settings, editorKey(i), m_pExternalEditorLineEdit[i]);
    for (int i = 0; i < EDITOR_COUNT; ++i)
    {
        readString(settings, editorNameKey(i), m_strExternalEditorName[i]);
        // Each checkbox caption follows the stored editor name.
        m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
    }

    int index = 0;
    if (readInt(settings, QStringLiteral("external/index"), index))
        m_iExternalEditorIndex = index >= 0 && index < EDITOR_COUNT ? index : 0;
    // The checkboxes follow the index even when the key is missing.
    setEditorCheckBoxes(m_iExternalEditorIndex);

    loadText(settings, QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit);
    loadText(settings, QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit);
    float gamma = 0.0f;
    // The spin box is set only when the key is present; QDoubleSpinBox clamps the value to its own
    // range.
    if (readFloat(settings, QStringLiteral("gamma/value"), gamma)) m_pGammaSpinBox->setValue(gamma);
    if (!loadChecked(settings, QStringLiteral("gamma/view"), m_pGammaViewCheckBox))
        m_pGammaViewCheckBox->setChecked(false);

    selectCurrentLanguage();

    // A working OpenCL device turns the option on at every start; the stored choice only
    // matters while the engine is held on the processor.
    if (m_pOpenCLCheckBox->isEnabled())
    {
        // With OpenCL available and the key missing, the option ends up off.
        bool openCL = false;
        readBool(settings, QStringLiteral("OpenCL/activated"), openCL);
        m_pOpenCLCheckBox->setChecked(openCL);
    }
    else
        m_pOpenCLCheckBox->setChecked(false);
    // Engine force mode 0 checks the box no matter what the file or the enabled state says.
    // writeOptions stores force mode 0 only when the box is fully checked, so the two agree.
    if (MP_UI_GetCalcForceMode() == 0) m_pOpenCLCheckBox->setChecked(true);

    if (loadRelative(settings, QStringLiteral("compression/level"), m_pCompressionSlider))
    {
        // The relative value is scaled to 0 to 5 and truncated: 0.5 gives 2, 1.0 gives 5. The
        // engine is told about it only when the key is present.
        MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
        anythingChanged();
    }
    loadChecked(settings, QStringLiteral("compression/multithreadcompression"),
                m_pMultithreadCompressionCheckBox);
    if (loadChecked(settings, QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox))
    {
        // The undo setting reaches the engine only when its key was read.
        MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
        anythingChanged();
    }
    loadIndex(settings, QStringLiteral("compression/undoamountindex"), m_pUndoMaxAmount);
    double safety = 0.0;
    if (readDouble(settings, QStringLiteral("compression/undosafetymem"), safety))
        m_pUndoSafetySpinBox->setValue(safety);
    loadChecked(settings, QStringLiteral("ToolTips/enabled"), m_pToolTipsCheckBox);

    {
        // Signals are blocked so that loading the index does not fire the combo box's change
        // handlers. The earlier blocking state is restored rather than simply cleared.
        const bool blocked = m_pProgressBarComboBox->blockSignals(true);
        if (!loadIndex(settings, QStringLiteral("ProgressBar/m_pProgressBarComboBox"),
                       m_pProgressBarComboBox))
            m_pProgressBarComboBox->setCurrentIndex(3);
        m_pProgressBarComboBox->blockSignals(blocked);
    }

    loadRelative(settings, fileFormatKey("m_pFFjpgQualitySlider"), m_pFFjpgQualitySlider);
    loadChecked(settings, fileFormatKey("m_pFFjpgProgressiveCheckBox"), m_pFFjpgProgressiveCheckBox);
    loadChecked(settings, fileFormatKey("m_pFFjpgOptimizeCheckBox"), m_pFFjpgOptimizeCheckBox);
    loadIndex(settings, fileFormatKey("m_pFFtifCompressionComboBox"), m_pFFtifCompressionComboBox);
    loadIndex(settings, fileFormatKey("m_pFFpngCompressionComboBox"), m_pFFpngCompressionComboBox);
    loadChecked(settings, fileFormatKey("m_pFFpngInterlaceCheckBox"), m_pFFpngInterlaceCheckBox);

    loadIndex(settings, automaticsKey("m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox);
    // A missing key checks the box only for options marked checkedWhenAbsent. The rest keep their
    // current state.
    for (const SAutomaticsOption& option : automaticsOptions())
        if (!loadChecked(settings, automaticsKey(option.name), option.box) && option.checkedWhenAbsent)
            option.box->setChecked(true);
}

void HDROptionsWindow::applyClicked()
{
    // Set before the write, so it stays true even when the write fails.
    m_bApplied = true;
    if (!OptionsIni::writeAtomically(optionsFilePath(),
                                     [this](QSettings& settings) { writeOptions(settings); }))
        std::printf(
            "HDROptionsWindow::applyClicked() -> %s could not be written; the previous file is kept.\n",
            QFile::encodeName(optionsFilePath()).constData());
    // Disabled whether or not the write succeeded.
    m_pApplyButton->setEnabled(false);
}

// Besides storing every option, this pushes gamma, force mode, compression level and undo saving
// to the engine, and it reports the auto-denoise choice through m_onAutoDenoise. It therefore has
// effects even if the file write later fails.
void HDROptionsWindow::writeOptions(QSettings& settings)
{
    for (int i = 0; i < PATH_COUNT; ++i)
        settings.setValue(QLatin1String(kPathKeys[i]), m_pPathLineEdit[i]->text());
    settings.setValue(QStringLiteral("external/useoriginalpath"), m_pExportOriginalPathCheckBox->isChecked());
    settings.setValue(QStringLiteral("external/saveformat"), m_pExportFormatComboBox->currentIndex());
    for (int i = 0; i < EDITOR_COUNT; ++i)
        settings.setValue(editorKey(i), m_pExternalEditorLineEdit[i]->text());
    for (int i = 0; i < EDITOR_COUNT; ++i)
        settings.setValue(editorNameKey(i), m_strExternalEditorName[i]);
    // Refreshes the checkbox captions from the stored names.
    for (int i = 0; i < EDITOR_COUNT; ++i)
        m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
    settings.setValue(QStringLiteral("external/index"), m_iExternalEditorIndex);
    settings.setValue(QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit->text());
    settings.setValue(QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit->text());

    settings.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
    MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
    settings.setValue(QStringLiteral("gamma/view"), m_pGammaViewCheckBox->isChecked());
    // The locale is saved only after the user has picked a language.
    if (m_bLanguageChosen)
        CRuntimeSettings::instance()->saveLocale(m_pLanguageComboBox->currentData().toString());
    // Any state other than fully checked, including partially checked, sets force mode 1. Force
    // mode 0 is sent only for a full check.
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->checkState() != Qt::Checked ? 1 : 0);
    // Stored as the integer check state rather than a bool, as is the tooltip switch below.
    settings.setValue(QStringLiteral("OpenCL/activated"), int(m_pOpenCLCheckBox->checkState()));

    // Uses the same truncation to 0 to 5 as loadOptions, so a stored value maps to the same engine
    // level on both paths.
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
    settings.setValue(QStringLiteral("compression/level"), m_pCompressionSlider->relativeValue());
    settings.setValue(QStringLiteral("compression/multithreadcompression"),
                      m_pMultithreadCompressionCheckBox->isChecked());
    settings.setValue(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
    MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
    settings.setValue(QStringLiteral("compression/undoamountindex"), m_pUndoMaxAmount->currentIndex());
    settings.setValue(QStringLiteral("compression/undosafetymem"), m_pUndoSafetySpinBox->value());
    settings.setValue(QStringLiteral("ToolTips/enabled"), int(m_pToolTipsCheckBox->checkState()));
    settings.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"),
                      m_pProgressBarComboBox->currentIndex());

    settings.setValue(fileFormatKey("m_pFFjpgQualitySlider"), m_pFFjpgQualitySlider->relativeValue());
    settings.setValue(fileFormatKey("m_pFFjpgProgressiveCheckBox"), m_pFFjpgProgressiveCheckBox->isChecked());
    settings.setValue(fileFormatKey("m_pFFjpgOptimizeCheckBox"), m_pFFjpgOptimizeCheckBox->isChecked());
    settings.setValue(fileFormatKey("m_pFFtifCompressionComboBox"),
                      m_pFFtifCompressionComboBox->currentIndex());
    settings.setValue(fileFormatKey("m_pFFpngCompressionComboBox"),
                      m_pFFpngCompressionComboBox->currentIndex());
    settings.setValue(fileFormatKey("m_pFFpngInterlaceCheckBox"), m_pFFpngInterlaceCheckBox->isChecked());

    settings.setValue(automaticsKey("m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox->currentIndex());
    for (const SAutomaticsOption& option : automaticsOptions())
    {
        settings.setValue(automaticsKey(option.name), option.box->isChecked());
        // The callback fires only for the auto-denoise entry, and only when one is set.
        if (option.box == m_pAutoDenoiseCheckBox && m_onAutoDenoise) m_onAutoDenoise(option.box->isChecked());
    }
}

// The list is built fresh on each call from the current widget pointers, so it is valid only once
// those widgets exist. loadOptions, writeOptions, setDefaultOptions and checkBoxOfKey all walk
// this same list.
std::vector<HDROptionsWindow::SAutomaticsOption> HDROptionsWindow::automaticsOptions() const
{
    // In the order of the file: key name, widget, default, state when the key is missing.
    return {{"m_pResetGrainEngineCheckBox", m_pResetGrainEngineCheckBox, true, false},
            {"m_pAutoDenoiseCheckBox", m_pAutoDenoiseCheckBox, true, true},
            {"m_pDenoiseQualityResetCheckBox", m_pDenoiseQualityResetCheckBox, true, true},
            {"m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox, true, false},
            {"m_pAutoInfoBoxCheckBox", m_pAutoInfoBoxCheckBox, true, true},
            {"m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox, false, false},
            {"m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox, false, false},
            {"m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox, false, false},
            {"m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox, false, false},
            {"m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox, false, false},
            {"m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox, true, false},
            {"m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox, true, false},
            {"m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox, false, false},
            {"m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox, false, false}};
}

// Searches the fixed table first, then the automatics. Keys have to match the exact strings
// writeOptions stores; an unknown key gives nullptr.
QCheckBox* HDROptionsWindow::checkBoxOfKey(const QString& key) const
{
    const std::pair<const char*, QCheckBox*> boxes[] = {
        {"external/useoriginalpath", m_pExportOriginalPathCheckBox},
        {"gamma/view", m_pGammaViewCheckBox},
        {"OpenCL/activated", m_pOpenCLCheckBox},
        {"compression/multithreadcompression", m_pMultithreadCompressionCheckBox},
        {"compression/undosave", m_pUndoSaveCheckBox},
        {"ToolTips/enabled", m_pToolTipsCheckBox},
        {"fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox},
        {"fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox},
        {"fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox}};
    for (const auto& [name, box] : boxes)
        if (key == QLatin1String(name)) return box;
    for (const SAutomaticsOption& option : automaticsOptions())
        if (key == automaticsKey(option.name)) return option.box;
    return nullptr;
}

bool HDROptionsWindow::isOptionChecked(const QString& key) const
{
    const QCheckBox* box = checkBoxOfKey(key);
    // An unknown key counts as unchecked.
    return box != nullptr && box->isChecked();
}

// Each flag resets one group of options independently. Groups whose flag is false are left
// untouched.
void HDROptionsWindow::setDefaultOptions(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                         bool automatics)
{
    if (program)
    {
        for (GUI::CLineEdit* edit : m_pPathLineEdit)
            edit->clear();
        // The OpenCL default follows whether the checkbox is enabled.
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->setRelativeValue(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        m_pUndoMaxAmount->setCurrentIndex(5);
        // The undo safety default depends on the user drive's size.
        setUndoSafetyDefault(userDriveSizeGB());
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreview1to1Button->setChecked(false);
        m_pPreviewFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        // Blocked for the same reason as in loadOptions.
        const bool blocked = m_pProgressBarComboBox->blockSignals(true);
        m_pProgressBarComboBox->setCurrentIndex(3);
        m_pProgressBarComboBox->blockSignals(blocked);
    }
    if (exportGroup)
    {
        m_pExportFormatComboBox->setCurrentIndex(2);
        m_pExportOriginalPathCheckBox->setChecked(true);
        for (GUI::CLineEdit* edit : m_pExternalEditorLineEdit)
            edit->clear();
        setDefaultEditorNames();
        for (int i = 0; i < EDITOR_COUNT; ++i)
            m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[i]);
        m_iExternalEditorIndex = 0;
        setEditorCheckBoxes(0);
        m_pExportPrefixLineEdit->clear();
        m_pExportSuffixLineEdit->setText(QStringLiteral("NIVOREL"));
        showExportNameFields();
    }
    // The calculation group is reset by setCalculationDefaults.
    if (calculation) setCalculationDefaults();
    if (fileFormats)
    {
        m_pFFjpgQualitySlider->resetToDefault();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        m_pFFtifCompressionComboBox->setCurrentIndex(0);
        m_pFFpngCompressionComboBox->setCurrentIndex(2);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }
    if (automatics)
    {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        // Each automatic option goes back to its defaultChecked value from automaticsOptions.
        for (const SAutomaticsOption& option : automaticsOptions())
            option.box->setChecked(option.defaultChecked);
    }
}

// ---- accessors ------------------------------------------------------------------------------

QString HDROptionsWindow::getPath(int i) const
{
    // An out-of-range index gives an empty string.
    if (i < 0 || i >= PATH_COUNT) return QString();
    // A folder that does not exist is replaced by the process's current folder instead of being
    // returned as typed.
    const QString text = m_pPathLineEdit[i]->text();
    // An empty text names the current folder, which exists: it stays empty.
    return QDir(text).exists() ? text : QDir::currentPath();
}

QString HDROptionsWindow::getEditorPath(int i) const
{
    if (i < 0 || i >= EDITOR_COUNT) return QString();
    const QString path = m_pExternalEditorLineEdit[i]->text();
    const QFileInfo program(path);
    // The path is returned only if it names an existing file that can be executed; anything else
    // gives an empty string.
    return !path.isEmpty() && program.isFile() && program.isExecutable() ? path : QString();
}

QString HDROptionsWindow::externalEditorName(int i) const
{
    // An out-of-range index gives an empty name.
    return i >= 0 && i < EDITOR_COUNT ? m_strExternalEditorName[i] : QString();
}

void HDROptionsWindow::setExternalEditorIndex(int i)
{
    // Out-of-range indices are ignored and change nothing.
    if (i < 0 || i >= EDITOR_COUNT) return;
    setEditorCheckBoxes(i);
    m_iExternalEditorIndex = i;
}

QString HDROptionsWindow::exportPrefix() const
{
    return m_pExportPrefixLineEdit->text();
}

QString HDROptionsWindow::exportSuffix() const
{
    return m_pExportSuffixLineEdit->text();
}

bool HDROptionsWindow::exportToOriginalPath() const
{
    return m_pExportOriginalPathCheckBox->isChecked();
}

int HDROptionsWindow::exportFormatIndex() const
{
    return m_pExportFormatComboBox->currentIndex();
}

bool HDROptionsWindow::gammaView() const
{
    return m_pGammaViewCheckBox->isChecked();
}

bool HDROptionsWindow::multithreadCompression() const
{
    return m_pMultithreadCompressionCheckBox->isChecked();
}

int HDROptionsWindow::undoLevelLimit() const
{
    // The combo index maps to a level limit: 0→1, 1→5, 2→10, 3→20, 4→50, 5→unlimited. The default
    // index 5 set by setDefaultOptions therefore means unlimited.
    static const int limits[] = {1, 5, 10, 20, 50, UNLIMITED_UNDO_LEVELS};
    const int index = m_pUndoMaxAmount->currentIndex();
    // An index outside 0 to 5, such as -1 for an empty combo box, also gives unlimited.
    return index >= 0 && index < 6 ? limits[index] : UNLIMITED_UNDO_LEVELS;
}

double HDROptionsWindow::undoSafetySpaceGB() const
{
    return m_pUndoSafetySpinBox->value();
}

bool HDROptionsWindow::toolTipsEnabled() const
{
    // A partially checked box counts as off.
    return m_pToolTipsCheckBox->checkState() == Qt::Checked;
}

int HDROptionsWindow::progressBarIndex() const
{
    // progressOptionOfWindow forwards this index to the progress service.
    return m_pProgressBarComboBox->currentIndex();
}

float HDROptionsWindow::jpegQualityRelative() const
{
    return m_pFFjpgQualitySlider->relativeValue();
}

bool HDROptionsWindow::jpegOptimize() const
{
    return m_pFFjpgOptimizeCheckBox->isChecked();
}

bool HDROptionsWindow::jpegProgressive() const
{
    return m_pFFjpgProgressiveCheckBox->isChecked();
}

int HDROptionsWindow::tifCompressionIndex() const
{
    return m_pFFtifCompressionComboBox->currentIndex();
}

int HDROptionsWindow::pngCompressionIndex() const
{
    return m_pFFpngCompressionComboBox->currentIndex();
}

bool HDROptionsWindow::pngInterlace() const
{
    return m_pFFpngInterlaceCheckBox->isChecked();
}

bool HDROptionsWindow::resetGrainEngine() const
{
    return m_pResetGrainEngineCheckBox->isChecked();
}

bool HDROptionsWindow::autoDenoise() const
{
    return m_pAutoDenoiseCheckBox->isChecked();
}

bool HDROptionsWindow::denoiseQualityReset() const
{
    return m_pDenoiseQualityResetCheckBox->isChecked();
}

bool HDROptionsWindow::safetyQueries() const
{
    // COptionsKitHooks answers the widget kit's safety-query question from this checkbox.
    return m_pAutoSafeBoxCheckBox->isChecked();
}

bool HDROptionsWindow::infoBoxes() const
{
    return m_pAutoInfoBoxCheckBox->isChecked();
}

bool HDROptionsWindow::autoUndoRAW() const
{
    return m_pAutoUndoRAWCheckBox->isChecked();
}

bool HDROptionsWindow::autoUndoStencil() const
{
    return m_pAutoUndoStencilCheckBox->isChecked();
}

bool HDROptionsWindow::autoUndoSelectivePaint() const
{
    return m_pAutoUndoSelectivePaintCheckBox->isChecked();
}

bool HDROptionsWindow::rawDevelopmentOnImport() const
{
    return m_pAutoRawDevOnImportCheckBox->isChecked();
}

bool HDROptionsWindow::cropWindowOnSave() const
{
    return m_pAutoSaveImageCropWindowCheckBox->isChecked();
}

bool HDROptionsWindow::batchRecursive() const
{
    return m_pBatchRecsursiveCheckBox->isChecked();
}

bool HDROptionsWindow::batchAutoLoad() const
{
    return m_pBatchAutoLoadCheckBox->isChecked();
}

// Registers both hooks at once: the progress display choice and the widget kit's safety-query
// switch.
void HDROptionsWindow::installHooks()
{
    progressSetOptionHook(&progressOptionOfWindow);
    GUI::SetOptionsHooks(&s_kitHooks);
}

void HDROptionsWindow::removeHooks()
{
    // The progress hook is cleared unconditionally. The kit hooks are cleared only if they still
    // point at this file's instance, so another registrant is left in place.
    progressSetOptionHook(nullptr);
    if (GUI::OptionsHooks() == &s_kitHooks) GUI::SetOptionsHooks(nullptr);
}
