// "options.ini": first start, loading with missing and damaged keys, apply and cancel, the
// safe write, and the accessors other code reads.

#include "OptionsTestSupport.h"

#include "app/OptionsIni.h"

#include "engine/MP_Progress.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPushButton>

using OptionsTest::ModalCloser;
using OptionsTest::OptionsFixture;

namespace
{
// The full, sorted key set a written options.ini must contain: 49 keys listed here plus 16 from
// the loop, giving the 65 that FirstStartWritesEveryKeyWithItsDefault checks. Every test that
// compares storedKeys() against it proves that no key was lost and none was added.
const QStringList kAllKeys = []
{
    QStringList keys = {"paths/projects",
                        "paths/series",
                        "paths/single",
                        "paths/results",
                        "paths/presets",
                        "external/useoriginalpath",
                        "external/saveformat",
                        "external/editor",
                        "external/editor_cs6",
                        "external/editor_lr4",
                        "external/editor_ele11",
                        "external/editorname",
                        "external/editorname_cs6",
                        "external/editorname_lr4",
                        "external/editorname_ele11",
                        "external/index",
                        "external/exportprefix",
                        "external/exportsuffix",
                        "gamma/value",
                        "gamma/view",
                        "OpenCL/activated",
                        "compression/level",
                        "compression/multithreadcompression",
                        "compression/undosave",
                        "compression/undoamountindex",
                        "compression/undosafetymem",
                        "ToolTips/enabled",
                        "ProgressBar/m_pProgressBarComboBox",
                        "fileformat/m_pFFjpgQualitySlider",
                        "fileformat/m_pFFjpgProgressiveCheckBox",
                        "fileformat/m_pFFjpgOptimizeCheckBox",
                        "fileformat/m_pFFtifCompressionComboBox",
                        "fileformat/m_pFFpngCompressionComboBox",
                        "fileformat/m_pFFpngInterlaceCheckBox",
                        "automatics/m_pAutoFirstImageComboBox",
                        "automatics/m_pResetGrainEngineCheckBox",
                        "automatics/m_pAutoDenoiseCheckBox",
                        "automatics/m_pDenoiseQualityResetCheckBox",
                        "automatics/m_pAutoSafeBoxCheckBox",
                        "automatics/m_pAutoInfoBoxCheckBox",
                        "automatics/m_pAutoUndoRAWCheckBox",
                        "automatics/m_pAutoUndoHDRpaintCheckBox",
                        "automatics/m_pAutoUndoStencilCheckBox",
                        "automatics/m_pAutoUndoSelectivePaintCheckBox",
                        "automatics/m_pAutoUndoColorModuleCheckBox",
                        "automatics/m_pAutoRawDevOnImportCheckBox",
                        "automatics/m_pAutoSaveImageCropWindowCheckBox",
                        "automatics/m_pBatchRecsursiveCheckBox",
                        "automatics/m_pBatchAutoLoadCheckBox"};
    // Eight numbered slots, 5 through 12, each with a path key and a name key. editorname9 shows
    // up as slot 8 in StoredValuesAreReadBack, so key n feeds slot n minus 1 for these. That gives
    // 8 × 2 = 16 keys.
    for (int i = 5; i <= 12; ++i)
    {
        keys << QStringLiteral("external/editor%1").arg(i) << QStringLiteral("external/editorname%1").arg(i);
    }
    // Sorted, because the tests compare the whole list with storedKeys() for equality, and order
    // counts in that comparison.
    keys.sort();
    return keys;
}();
} // namespace

// With no file present, creating the window must write every key with its default and push the
// applied values into the engine.
TEST_F(OptionsFixture, FirstStartWritesEveryKeyWithItsDefault)
{
    ASSERT_FALSE(QFile::exists(iniPath()));
    makeWindow();

    EXPECT_EQ(kAllKeys.size(), 65);
    EXPECT_EQ(storedKeys(), kAllKeys);
    EXPECT_EQ(stored("paths/projects").toString(), QString());
    EXPECT_EQ(stored("external/useoriginalpath").toString(), "true");
    EXPECT_EQ(stored("external/saveformat").toInt(), 2);
    EXPECT_EQ(stored("external/index").toInt(), 0);
    EXPECT_EQ(stored("external/editorname").toString(), "Bildbearbeiter");
    EXPECT_EQ(stored("external/editorname_ele11").toString(), "Bildbearbeiter ELE11");
    EXPECT_EQ(stored("external/editorname12").toString(), "---");
    EXPECT_EQ(stored("external/exportprefix").toString(), QString());
    EXPECT_EQ(stored("external/exportsuffix").toString(), "NIVOREL");
    EXPECT_DOUBLE_EQ(stored("gamma/value").toDouble(), 2.2);
    EXPECT_EQ(stored("gamma/view").toString(), "false");
    EXPECT_EQ(stored("OpenCL/activated").toInt(), int(Qt::Checked));
    EXPECT_FLOAT_EQ(stored("compression/level").toFloat(), 0.2f);
    EXPECT_EQ(stored("compression/undoamountindex").toInt(), 5);
    EXPECT_EQ(stored("ToolTips/enabled").toInt(), int(Qt::Checked));
    EXPECT_EQ(stored("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
    EXPECT_FLOAT_EQ(stored("fileformat/m_pFFjpgQualitySlider").toFloat(), 85.0f / 90.0f);
    EXPECT_EQ(stored("fileformat/m_pFFtifCompressionComboBox").toInt(), 0);
    EXPECT_EQ(stored("fileformat/m_pFFpngCompressionComboBox").toInt(), 2);
    EXPECT_EQ(stored("automatics/m_pAutoFirstImageComboBox").toInt(), 1);
    EXPECT_EQ(stored("automatics/m_pAutoSafeBoxCheckBox").toString(), "true");
    EXPECT_EQ(stored("automatics/m_pAutoUndoStencilCheckBox").toString(), "false");
    EXPECT_EQ(stored("automatics/m_pBatchRecsursiveCheckBox").toString(), "false");

    // The engine follows the applied options.
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    // Level 0.2 on the 0..5 scale gives 0.2 × 5 = 1, matching the slider default of 1 seen in the
    // damaged-file test.
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetUndoSave(), 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
}

// Loading a file that lacks most keys does not treat them alike. Paths, the editor index, gamma
// view, progress bar, denoise and info-box options go back to their defaults. Editor slot 4, the
// export suffix, batch recursion and the safety box keep what the window held.
TEST_F(OptionsFixture, MissingKeysFollowTheirRule)
{
    HDROptionsWindow* w = makeWindow();
    // Values that differ from what a missing key gives.
    w->m_pPathLineEdit[3]->setText(QDir::tempPath());
    w->m_pExternalEditorLineEdit[0]->setText("/opt/editor");
    w->m_pExternalEditorLineEdit[4]->setText("/opt/other");
    w->setExternalEditorIndex(6);
    w->m_pGammaViewCheckBox->setChecked(true);
    w->m_pProgressBarComboBox->setCurrentIndex(0);
    w->m_pAutoDenoiseCheckBox->setChecked(false);
    w->m_pDenoiseQualityResetCheckBox->setChecked(false);
    w->m_pAutoInfoBoxCheckBox->setChecked(false);
    w->m_pBatchRecsursiveCheckBox->setChecked(true);
    w->m_pAutoSafeBoxCheckBox->setChecked(false);
    w->m_pExportSuffixLineEdit->setText("KEPT");

    // Only two keys are present: gamma 3.5 and the second editor slot's path, which lands in line
    // edit 1.
    writeIni("[gamma]\nvalue=3.5\n[external]\neditor_cs6=/opt/host\n");
    w->loadOptions();

    EXPECT_EQ(w->m_pPathLineEdit[3]->text(), QString());
    EXPECT_EQ(w->m_pExternalEditorLineEdit[0]->text(), QString());
    EXPECT_EQ(w->m_pExternalEditorLineEdit[1]->text(), "/opt/host");
    EXPECT_EQ(w->m_pExternalEditorLineEdit[4]->text(), "/opt/other");
    EXPECT_EQ(w->externalEditorIndex(), 0);
    EXPECT_TRUE(w->m_pExternalEditorCheckBox[0]->isChecked());
    EXPECT_FALSE(w->m_pExternalEditorCheckBox[6]->isChecked());
    EXPECT_DOUBLE_EQ(w->m_pGammaSpinBox->value(), 3.5);
    EXPECT_FALSE(w->gammaView());
    EXPECT_EQ(w->progressBarIndex(), 3);
    EXPECT_TRUE(w->autoDenoise());
    EXPECT_TRUE(w->denoiseQualityReset());
    EXPECT_TRUE(w->infoBoxes());
    EXPECT_TRUE(w->batchRecursive());
    EXPECT_FALSE(w->safetyQueries());
    EXPECT_EQ(w->exportSuffix(), "KEPT");

    // Applying a sparse load still writes all 65 keys.
    w->applyClicked();
    EXPECT_EQ(storedKeys(), kAllKeys);
}

// A hand-added section survives until the next apply, which rewrites the file with the known keys
// only. Cancel reloads from disk, restoring both the suffix and the slot 5 name and its check box
// label, and it calls the rename handler once.
TEST_F(OptionsFixture, ApplyRemovesUnknownKeysAndCancelReloads)
{
    HDROptionsWindow* w = makeWindow();
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\n[handmade]\nextra=1\n");
    file.close();
    ASSERT_TRUE(storedKeys().contains("handmade/extra"));

    int renamed = 0;
    w->setEditorNamesChangedHandler([&] { ++renamed; });
    w->m_pExportSuffixLineEdit->setText("CHANGED");
    // The name array is edited directly, bypassing any widget, so only the reload can restore it.
    w->m_strExternalEditorName[5] = "Renamed";
    w->cancelClicked();
    EXPECT_EQ(w->exportSuffix(), "NIVOREL");
    EXPECT_EQ(w->externalEditorName(5), "---");
    EXPECT_EQ(w->m_pExternalEditorCheckBox[5]->text(), "---");
    EXPECT_EQ(renamed, 1);

    w->m_pExportSuffixLineEdit->setText("APPLIED");
    w->applyClicked();
    EXPECT_TRUE(w->m_bApplied);
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    EXPECT_EQ(storedKeys(), kAllKeys);
    EXPECT_EQ(stored("external/exportsuffix").toString(), "APPLIED");
}

// Non-default values written before the window exists must come back through the accessors. Undo
// index 2 gives 10 levels, matching the table in UndoLevelLimitByIndex. The JPEG fraction 0.5 maps
// to slider 10 + int(91 × 0.5) = 55.
TEST_F(OptionsFixture, StoredValuesAreReadBack)
{
    writeIni("[external]\nindex=7\nsaveformat=1\nuseoriginalpath=false\neditorname9=Viewer\n"
             "[compression]\nlevel=1.0\nundosave=false\nundoamountindex=2\nundosafetymem=3\n"
             "multithreadcompression=false\n"
             "[OpenCL]\nactivated=0\n[ToolTips]\nenabled=0\n[ProgressBar]\nm_pProgressBarComboBox=1\n"
             "[fileformat]\nm_pFFjpgQualitySlider=0.5\nm_pFFpngInterlaceCheckBox=true\n"
             "m_pFFtifCompressionComboBox=3\n"
             "[automatics]\nm_pAutoDenoiseCheckBox=false\nm_pBatchAutoLoadCheckBox=true\n");
    HDROptionsWindow* w = makeWindow();

    EXPECT_EQ(w->externalEditorIndex(), 7);
    EXPECT_TRUE(w->m_pExternalEditorCheckBox[7]->isChecked());
    EXPECT_FALSE(w->m_pExternalEditorCheckBox[0]->isChecked());
    EXPECT_EQ(w->exportFormatIndex(), 1);
    EXPECT_FALSE(w->exportToOriginalPath());
    // With useoriginalpath false, the prefix field is hidden, as this test asserts.
    EXPECT_TRUE(w->m_pExportPrefixLineEdit->isHidden());
    EXPECT_EQ(w->externalEditorName(8), "Viewer");
    EXPECT_EQ(w->m_pExternalEditorCheckBox[8]->text(), "Viewer");
    // Level 1.0 is the top of 0..5.
    EXPECT_EQ(w->m_pCompressionSlider->value(), 5);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 5);
    EXPECT_EQ(MP_UI_GetUndoSave(), 0);
    EXPECT_EQ(w->undoLevelLimit(), 10);
    EXPECT_DOUBLE_EQ(w->undoSafetySpaceGB(), 3.0);
    EXPECT_FALSE(w->multithreadCompression());
    // A working OpenCL device turns the option on whatever the file says.
    EXPECT_TRUE(w->m_pOpenCLCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_FALSE(w->toolTipsEnabled());
    EXPECT_EQ(w->progressBarIndex(), 1);
    EXPECT_EQ(w->m_pFFjpgQualitySlider->value(), 10 + int(91 * 0.5f));
    EXPECT_TRUE(w->pngInterlace());
    EXPECT_EQ(w->tifCompressionIndex(), 3);
    EXPECT_FALSE(w->autoDenoise());
    EXPECT_TRUE(w->batchAutoLoad());
}

// Both an index past the slots and a negative one load as slot 0. The window starts on slot 4 each
// time, so the reset is visible, and the loop confirms that only box 0 stays checked.
TEST_F(OptionsFixture, EditorIndexOutsideTheSlotsBecomesZero)
{
    HDROptionsWindow* w = makeWindow();
    for (const char* text : {"[external]\nindex=12\n", "[external]\nindex=-1\n"})
    {
        w->setExternalEditorIndex(4);
        writeIni(text);
        w->loadOptions();
        EXPECT_EQ(w->externalEditorIndex(), 0) << text;
        for (int i = 0; i < HDROptionsWindow::EDITOR_COUNT; ++i)
            EXPECT_EQ(w->m_pExternalEditorCheckBox[i]->isChecked(), i == 0) << text << " box " << i;
    }
}

// Turning OpenCL off sets the engine's force mode to 1 and stores Qt::Unchecked. A reload then
// keeps the box off instead of switching it on again as a working device otherwise would.
TEST_F(OptionsFixture, OpenCLOffHoldsTheEngineOnTheProcessor)
{
    HDROptionsWindow* w = makeWindow();
    ASSERT_TRUE(w->m_pOpenCLCheckBox->isEnabled());
    w->m_pOpenCLCheckBox->setChecked(false);
    w->applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_EQ(stored("OpenCL/activated").toInt(), int(Qt::Unchecked));
    // While the engine is held on the processor the stored choice stands.
    w->loadOptions();
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked());
}

// When force mode is already 1 before the window exists, the box is disabled and off and its group
// is hidden. This holds even though the file stores Qt::Checked (2), and the force mode stays at
// 1.
TEST_F(OptionsFixture, WithoutOpenCLTheGroupIsHiddenAndTheBoxOff)
{
    MP_UI_SetCalcForceMode(1);
    writeIni("[OpenCL]\nactivated=2\n");
    HDROptionsWindow* w = makeWindow();
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isEnabled());
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked());
    EXPECT_TRUE(w->m_pOpenCLCheckBox->parentWidget()->isHidden());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
}

// Three broken files: raw garbage, a text cut off inside a value, and keys with wrong types or
// out-of-range values. Each unreadable key must load its default and still leave a complete file
// behind.
TEST_F(OptionsFixture, DamagedFileLoadsDefaultsForWhatItCannotRead)
{
    const QByteArray damaged[] = {
        // Garbage.
        QByteArray("\x01\x02\xff\xfe[[[=\n\0\0=\x80\n", 14) + QByteArray(300, '\xa5') + "\n[unterminated\n",
        // Cut off in the middle of a value.
        "[external]\nexportsuffix=SHO",
        // Wrong types and values that name nothing.
        "[external]\nindex=abc\nsaveformat=9\nuseoriginalpath=maybe\n[gamma]\nvalue=nan\nview=2.5x\n"
        "[compression]\nlevel=xyz\nundoamountindex=-3\nundosafetymem=inf\n"
        "[ProgressBar]\nm_pProgressBarComboBox=17\n[fileformat]\nm_pFFjpgQualitySlider=@Variant("
        "\\0\\0\\0\\x87>)\n"
        "m_pFFpngCompressionComboBox=2.5\n[paths]\nprojects=a,b\n"
        "[automatics]\nm_pAutoSafeBoxCheckBox=perhaps\n"};
    for (const QByteArray& text : damaged)
    {
        writeIni(text);
        HDROptionsWindow* w = makeWindow();
        EXPECT_EQ(w->externalEditorIndex(), 0);
        EXPECT_EQ(w->exportFormatIndex(), 2);
        EXPECT_TRUE(w->exportToOriginalPath());
        EXPECT_NEAR(w->m_pGammaSpinBox->value(), 2.2, 1e-9);
        EXPECT_EQ(w->m_pCompressionSlider->value(), 1);
        EXPECT_EQ(w->undoLevelLimit(), HDROptionsWindow::UNLIMITED_UNDO_LEVELS);
        EXPECT_EQ(w->progressBarIndex(), 3);
        EXPECT_EQ(w->pngCompressionIndex(), 2);
        EXPECT_EQ(w->projectsPath(), QString());
        EXPECT_TRUE(w->safetyQueries());
        EXPECT_TRUE(std::isfinite(w->undoSafetySpaceGB()));
        // A cut-off text is still text.
        EXPECT_EQ(w->exportSuffix(), text.startsWith("[external]\nexportsuffix") ? "SHO" : "NIVOREL");
        // The start leaves a clean, complete file behind.
        EXPECT_EQ(storedKeys(), kAllKeys);
        // Drops the fixture's window, so the next damaged text is read by a freshly started
        // window.
        window.reset();
    }
}

// writeAtomically calls the fill function and then replaces the target. A second write overwrites
// the first, giving value 2. No helper file remains next to options.ini afterwards.
TEST(OptionsIni, FailedWriteLeavesTheOldFileAndNoLeftovers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + "/options.ini";

    int filled = 0;
    auto fill = [&](QSettings& settings)
    {
        ++filled;
        settings.setValue("group/key", filled);
    };
    ASSERT_TRUE(OptionsIni::writeAtomically(path, fill));
    ASSERT_TRUE(OptionsIni::writeAtomically(path, fill));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("group/key").toInt(), 2);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"options.ini"});

    // A target that cannot be replaced (a folder with contents) stays as it is.
    const QString blocked = folder.path() + "/blocked.ini";
    ASSERT_TRUE(QDir().mkpath(blocked + "/inside"));
    // The fill still runs, so filled reaches 3, but the replace fails: the call returns false, the
    // folder and its contents remain, and nothing extra is left in the directory.
    EXPECT_FALSE(OptionsIni::writeAtomically(blocked, fill));
    EXPECT_EQ(filled, 3);
    EXPECT_TRUE(QFileInfo(blocked + "/inside").isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"options.ini"});
}

// getEditorPath returns a slot's path only when it names an existing executable file. A plain
// file, a missing path, a folder and an empty text all give an empty string, as does slot 12,
// which lies outside the slots.
TEST_F(OptionsFixture, EditorPathsMustBeExecutableFiles)
{
    HDROptionsWindow* w = makeWindow();
    const QString folder = AppPaths::userFolder();
    QFile program(folder + "editor");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    // Only the execute bit separates this file from notes.txt in the case table.
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile text(folder + "notes.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();

    const struct
    {
        QString path;
        bool accepted;
    } cases[] = {{program.fileName(), true},
                 {text.fileName(), false},
                 {folder + "missing", false},
                 {folder, false},
                 {QString(), false}};
    for (const auto& c : cases)
    {
        w->m_pExternalEditorLineEdit[2]->setText(c.path);
        EXPECT_EQ(w->getEditorPath(2), c.accepted ? c.path : QString()) << c.path.toStdString();
    }
    w->setExternalEditorIndex(2);
    w->m_pExternalEditorLineEdit[2]->setText(program.fileName());
    // externalEditorPath() goes through the selected slot, here 2.
    EXPECT_EQ(w->externalEditorPath(), program.fileName());
    EXPECT_EQ(w->getEditorPath(12), QString());
}

// An existing folder comes back as set. The single-image path falls back to the current directory,
// the results path is empty here, and index 5, past the five folder keys, gives an empty string.
TEST_F(OptionsFixture, FolderAccessors)
{
    HDROptionsWindow* w = makeWindow();
    w->m_pPathLineEdit[0]->setText(AppPaths::userFolder());
    w->m_pPathLineEdit[2]->setText(AppPaths::userFolder() + "gone");
    EXPECT_EQ(w->projectsPath(), AppPaths::userFolder());
    EXPECT_EQ(w->getSinglePath(), QDir::currentPath());
    EXPECT_EQ(w->getResultsPath(), QString());
    EXPECT_EQ(w->getPath(5), QString());
}

TEST_F(OptionsFixture, UndoLevelLimitByIndex)
{
    HDROptionsWindow* w = makeWindow();
    // Index 5, the default stored at first start, gives 134217727 (2^27 − 1). The damaged-file
    // test expects the same value under the name UNLIMITED_UNDO_LEVELS.
    const int expected[] = {1, 5, 10, 20, 50, 134217727};
    for (int i = 0; i < 6; ++i)
    {
        w->m_pUndoMaxAmount->setCurrentIndex(i);
        EXPECT_EQ(w->undoLevelLimit(), expected[i]);
    }
}

TEST_F(OptionsFixture, EditorSelection)
{
    HDROptionsWindow* w = makeWindow();
    w->setExternalEditorIndex(9);
    EXPECT_EQ(w->externalEditorIndex(), 9);
    // Out-of-range indices passed to the setter are ignored and the window stays on 9. Loading the
    // same values from the file resets to 0 instead.
    w->setExternalEditorIndex(12);
    w->setExternalEditorIndex(-1);
    EXPECT_EQ(w->externalEditorIndex(), 9);

    w->m_pExternalEditorCheckBox[3]->click();
    EXPECT_EQ(w->externalEditorIndex(), 3);
    for (int i = 0; i < HDROptionsWindow::EDITOR_COUNT; ++i)
        EXPECT_EQ(w->m_pExternalEditorCheckBox[i]->isChecked(), i == 3);
    // Clicking the checked box again falls back to the first editor.
    w->m_pExternalEditorCheckBox[3]->click();
    EXPECT_EQ(w->externalEditorIndex(), 0);
    for (int i = 0; i < HDROptionsWindow::EDITOR_COUNT; ++i)
        EXPECT_EQ(w->m_pExternalEditorCheckBox[i]->isChecked(), i == 0);
}

// Before any window exists, the hooks give the defaults: progress option 3 and safety queries on.
// Once a window exists they read its widgets live; combo index 2 gives a delay of 1000. Removing
// the hooks brings back the defaults and a null hook pointer.
TEST_F(OptionsFixture, HooksReadTheWindow)
{
    HDROptionsWindow::installHooks();
    EXPECT_EQ(progressDisplayOption(), 3);
    ASSERT_NE(GUI::OptionsHooks(), nullptr);
    EXPECT_TRUE(GUI::OptionsHooks()->IsSafetyQueryEnabled());

    HDROptionsWindow* w = makeWindow();
    w->m_pProgressBarComboBox->setCurrentIndex(0);
    EXPECT_TRUE(progressDisplayOff());
    w->m_pProgressBarComboBox->setCurrentIndex(2);
    EXPECT_EQ(progressDisplayDelay(0), 1000);
    w->m_pAutoSafeBoxCheckBox->setChecked(false);
    EXPECT_FALSE(GUI::OptionsHooks()->IsSafetyQueryEnabled());

    HDROptionsWindow::removeHooks();
    EXPECT_EQ(GUI::OptionsHooks(), nullptr);
    EXPECT_EQ(progressDisplayOption(), 3);
}

// isOptionChecked follows each check box's current state by its key. A key that belongs to a
// non-check-box option, or one that is unknown, reads as false.
TEST_F(OptionsFixture, CheckBoxOptionsByKey)
{
    HDROptionsWindow* w = makeWindow();
    const struct
    {
        const char* key;
        QCheckBox* box;
    } cases[] = {{"automatics/m_pAutoDenoiseCheckBox", w->m_pAutoDenoiseCheckBox},
                 {"automatics/m_pBatchRecsursiveCheckBox", w->m_pBatchRecsursiveCheckBox},
                 {"compression/multithreadcompression", w->m_pMultithreadCompressionCheckBox},
                 {"gamma/view", w->m_pGammaViewCheckBox},
                 {"fileformat/m_pFFpngInterlaceCheckBox", w->m_pFFpngInterlaceCheckBox}};
    for (const auto& c : cases)
    {
        for (bool on : {true, false})
        {
            c.box->setChecked(on);
            EXPECT_EQ(w->isOptionChecked(c.key), on) << c.key;
        }
    }
    EXPECT_FALSE(w->isOptionChecked("external/saveformat"));
    EXPECT_FALSE(w->isOptionChecked("automatics/unknown"));
}

// The handler receives the applied value on each apply, in order. Here that is off and then on.
TEST_F(OptionsFixture, ApplyHandsAutoDenoiseToItsReader)
{
    HDROptionsWindow* w = makeWindow();
    QList<bool> received;
    w->setAutoDenoiseHandler([&](bool on) { received << on; });
    w->m_pAutoDenoiseCheckBox->setChecked(false);
    w->applyClicked();
    w->m_pAutoDenoiseCheckBox->setChecked(true);
    w->applyClicked();
    EXPECT_EQ(received, (QList<bool>{false, true}));
}
