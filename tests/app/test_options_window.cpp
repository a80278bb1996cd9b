// The options window's pages and slots, and the luminance weights of its calculation page.

#include "OptionsTestSupport.h"

#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/HDRSlider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using OptionsTest::ModalCloser;
using OptionsTest::OptionsFixture;

namespace
{
// Slider positions on the luminance page are whole percentages, so a weight of 0.21 reads back
// here as 21.
int percent(const HDRSlider* slider)
{
    return slider->value();
}

// A change made by the user on the slider's number field.
void userSets(HDRSlider* slider, int value)
{
    // Changing the number field makes the window react as to an edit by the user; the rebalance
    // below relies on this, while setLuminanceWeights from code does not rebalance or touch the
    // preset box.
    slider->spinBox()->setValue(value);
}

// Keeps the HTML the window writes, so tests can see which page text the info dock shows and
// whether the earlier text is put back; Hide does nothing.
class InfoDock : public GUI::IInfoDockHooks
{
public:
    QString Html() const override { return html; }
    void SetHtml(const QString& text) override { html = text; }
    void Hide() override {}
    QString html;
};
} // namespace

TEST_F(OptionsFixture, ExportNamesAreRestrictedAndShownInTheExample)
{
    HDROptionsWindow* w = makeWindow();
    EXPECT_FALSE(w->m_pExportPrefixLineEdit->isHidden());
    // Defaults: empty prefix, suffix NIVOREL joined with an underscore, TIFF format.
    EXPECT_EQ(w->m_pExportExampleLabel->text(), "-> <b>Dateiname_NIVOREL.tiff</b>");

    w->m_pExportPrefixLineEdit->setText("a/b:c#(1)+ -ü");
    // Characters such as '/', ':' and 'ü' become '_', while '#', '(', ')', '+', '-' and spaces are
    // kept.
    EXPECT_EQ(w->exportPrefix(), "a_b_c#(1)+ -_");
    w->m_pExportPrefixLineEdit->setText("Pre");
    w->m_pExportSuffixLineEdit->clear();
    w->m_pExportFormatComboBox->setCurrentIndex(1);
    // Prefix "Pre", empty suffix, and format index 1, which gives the .jpg extension.
    EXPECT_EQ(w->m_pExportExampleLabel->text(), "-> <b>Pre_Dateiname.jpg</b>");

    // Names are only offered for exports beside the source image.
    w->m_pExportOriginalPathCheckBox->click();
    // The click turns export beside the source off; asserted so that the hidden checks below rest
    // on that state.
    ASSERT_FALSE(w->exportToOriginalPath());
    for (QWidget* field : std::initializer_list<QWidget*>{w->m_pExportPrefixLabel, w->m_pExportPrefixLineEdit,
                                                          w->m_pExportSuffixLabel, w->m_pExportSuffixLineEdit,
                                                          w->m_pExportExampleLabel})
        EXPECT_TRUE(field->isHidden());
}

TEST_F(OptionsFixture, OwnProgramIsNoEditor)
{
    HDROptionsWindow* w = makeWindow();
    ModalCloser closer;
    // The window's check must recognise the test's own executable in this uppercase, backslash
    // form.
    QString self = QCoreApplication::applicationFilePath().toUpper();
    self.replace('/', '\\');
    // Two fields hold it when the check runs: both are cleared, one message is shown.
    for (int i : {2, 7})
    {
        // With signals blocked, filling slots 2 and 7 starts no check; the check runs only when
        // slot 4 changes below.
        const bool blocked = w->m_pExternalEditorLineEdit[i]->blockSignals(true);
        w->m_pExternalEditorLineEdit[i]->setText(self);
        w->m_pExternalEditorLineEdit[i]->blockSignals(blocked);
    }
    w->m_pExternalEditorLineEdit[4]->setText("/usr/bin/true");
    EXPECT_EQ(w->m_pExternalEditorLineEdit[2]->text(), QString());
    EXPECT_EQ(w->m_pExternalEditorLineEdit[7]->text(), QString());
    EXPECT_EQ(w->m_pExternalEditorLineEdit[4]->text(), "/usr/bin/true");
    // Both offending slots are cleared, yet only one message is shown, and slot 4 keeps its valid
    // path.
    EXPECT_EQ(closer.messages, QStringList{"Unzulässiger Export exe Pfad gefunden"});
}

TEST_F(OptionsFixture, RenamingAnEditorReachesTheMenusAtOnceAndCancelUndoesIt)
{
    HDROptionsWindow* w = makeWindow();
    int renamed = 0;
    // Counts each time the editor names are reported to the menus.
    w->setEditorNamesChangedHandler([&] { ++renamed; });
    ModalCloser closer;
    // The closer answers the rename input dialog with this text.
    closer.inputText = "Viewer";
    w->m_pRenameExternalButton[5]->click();
    EXPECT_EQ(closer.inputs, 1);
    EXPECT_EQ(w->externalEditorName(5), "Viewer");
    EXPECT_EQ(w->m_pExternalEditorCheckBox[5]->text(), "Viewer");
    EXPECT_EQ(renamed, 1);

    // A cancelled input changes nothing.
    closer.inputText.reset();
    w->m_pRenameExternalButton[5]->click();
    EXPECT_EQ(w->externalEditorName(5), "Viewer");
    EXPECT_EQ(renamed, 1);

    // Cancel restores the name held when the window opened and reports the change once more, so
    // the count reaches 2.
    w->cancelClicked();
    EXPECT_EQ(w->externalEditorName(5), "---");
    EXPECT_EQ(w->m_pExternalEditorCheckBox[5]->text(), "---");
    EXPECT_EQ(renamed, 2);
    // The host applications' slots cannot be renamed.
    for (int i : {1, 2, 3})
        EXPECT_FALSE(w->m_pRenameExternalButton[i]->isEnabled());
}

TEST_F(OptionsFixture, ChoosersFillTheFieldOfTheirRow)
{
    HDROptionsWindow* w = makeWindow();
    const QString program = "/usr/bin/env";
    const QString folder = QDir(AppPaths::userFolder()).absolutePath();
    ModalCloser closer;
    closer.chosenFile = program;
    // Called by the send-to commands: the selected editor.
    w->setExternalEditorIndex(5);
    // Without a row of its own, this slot fills the field of the editor chosen just before, slot
    // 5.
    w->selectExternalClicked();
    EXPECT_EQ(w->m_pExternalEditorLineEdit[5]->text(), program);
    w->m_pSelectExternalButton[7]->click();
    EXPECT_EQ(w->m_pExternalEditorLineEdit[7]->text(), program);

    closer.chosenFile = folder;
    w->m_pPathButton[3]->click();
    EXPECT_EQ(w->m_pPathLineEdit[3]->text().toStdString(), folder.toStdString());

    // Cancelled choosers change nothing.
    closer.chosenFile.reset();
    w->m_pSelectExternalButton[7]->click();
    w->m_pPathButton[3]->click();
    EXPECT_EQ(w->m_pExternalEditorLineEdit[7]->text(), program);
    EXPECT_EQ(w->m_pPathLineEdit[3]->text().toStdString(), folder.toStdString());
    // Five dialogs in all: three answered, two cancelled.
    EXPECT_EQ(closer.fileDialogs, 5);
}

TEST_F(OptionsFixture, DefaultsButtonResetsOnlyTheVisiblePage)
{
    HDROptionsWindow* w = makeWindow();
    w->m_pExportSuffixLineEdit->setText("X");
    w->m_pExportPrefixLineEdit->setText("Y");
    w->m_pExternalEditorLineEdit[3]->setText("/opt/x");
    // The name array is written directly, without the rename dialog.
    w->m_strExternalEditorName[6] = "Six";
    w->setExternalEditorIndex(6);
    w->m_pFFpngCompressionComboBox->setCurrentIndex(0);
    w->m_pGammaSpinBox->setValue(4.0);

    w->m_pTabWidget->setCurrentWidget(w->m_pExportPage);
    // On the export page the defaults reset prefix, suffix, editor paths, names and the selected
    // editor, but not PNG compression or gamma.
    w->m_pDefaultButton->click();
    EXPECT_EQ(w->exportSuffix(), "NIVOREL");
    EXPECT_EQ(w->exportPrefix(), QString());
    EXPECT_EQ(w->m_pExternalEditorLineEdit[3]->text(), QString());
    EXPECT_EQ(w->externalEditorName(6), "---");
    EXPECT_EQ(w->externalEditorIndex(), 0);
    EXPECT_EQ(w->pngCompressionIndex(), 0);
    EXPECT_DOUBLE_EQ(w->m_pGammaSpinBox->value(), 4.0);

    w->m_pTabWidget->setCurrentWidget(w->m_pFileFormatPage);
    w->m_pDefaultButton->click();
    // Only the file format page restores PNG compression, here to index 2; gamma, on yet another
    // page, still stays at 4.0.
    EXPECT_EQ(w->pngCompressionIndex(), 2);
    EXPECT_DOUBLE_EQ(w->m_pGammaSpinBox->value(), 4.0);
}

TEST_F(OptionsFixture, EngineSwitchesFollowTheirControlsAtOnce)
{
    HDROptionsWindow* w = makeWindow();
    // Compression, undo saving and the 3D mode reach the engine as soon as their controls change.
    userSets(w->m_pCompressionSlider, 4);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 4);
    w->m_pUndoSaveCheckBox->click();
    EXPECT_EQ(MP_UI_GetUndoSave(), 0);
    userSets(w->m_pTM3dRSlider, 10);
    EXPECT_EQ(MP_UI_GetTM3dMode(), 10);
    w->m_pGammaSpinBox->setValue(1.8);
    // Gamma waits for Apply; until then the engine keeps 2.2.
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    w->applyClicked();
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 1.8f);
}

TEST_F(OptionsFixture, SafetyWarningOnlyWhileTheWindowIsOpen)
{
    HDROptionsWindow* w = makeWindow();
    ModalCloser closer;
    // While the window is hidden, switching the safety prompts off shows no warning.
    w->m_pAutoSafeBoxCheckBox->setChecked(false);
    EXPECT_TRUE(closer.messages.isEmpty());
    w->m_pAutoSafeBoxCheckBox->setChecked(true);
    w->show();
    w->m_pAutoSafeBoxCheckBox->setChecked(false);
    EXPECT_EQ(closer.messages, QStringList{"Das Abschalten der Sicherheitsabfragen ist gefährlich."});
    w->hide();
}

TEST_F(OptionsFixture, ShowingAndClosing)
{
    InfoDock dock;
    dock.html = "main window text";
    // The window writes its page help through these hooks.
    GUI::SetInfoDockHooks(&dock);
    HDROptionsWindow* w = makeWindow();
    ASSERT_EQ(w->m_pTabWidget->count(), 4);
    EXPECT_EQ(w->m_pTabWidget->tabText(0), "Programm");
    EXPECT_EQ(w->m_pTabWidget->tabText(3), "Automatiken");
    EXPECT_EQ(w->m_pTabWidget->indexOf(w->m_pCalcPage), -1);
    EXPECT_EQ(g_pOptionsWindow, w);

    w->m_pTabWidget->setCurrentIndex(2);
    // Applied and left on tab 2 before showing, to prove that show resets both.
    w->applyClicked();
    // The dock's text is set again so that its return after confirm can be checked.
    dock.html = "main window text";
    w->show();
    // Showing clears the applied flag, goes back to the first tab, disables Apply and writes that
    // tab's help.
    EXPECT_FALSE(w->m_bApplied);
    EXPECT_EQ(w->m_pTabWidget->currentIndex(), 0);
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    EXPECT_TRUE(dock.html.startsWith("HDROptionsWindow Programm nivorel"));
    w->m_pToolTipsCheckBox->setChecked(false);
    // Any change enables Apply again.
    EXPECT_TRUE(w->m_pApplyButton->isEnabled());
    w->m_pTabWidget->setCurrentIndex(3);
    EXPECT_EQ(dock.html, "HDROptionsWindow Automatics");
    w->confirmClicked();
    EXPECT_TRUE(w->m_bApplied);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(dock.html, "main window text");
    // Confirm stores the tool tip box state in the settings.
    EXPECT_EQ(stored("ToolTips/enabled").toInt(), int(Qt::Unchecked));

    GUI::SetInfoDockHooks(nullptr);
    // Destroying the window clears the global pointer to it.
    window.reset();
    EXPECT_EQ(g_pOptionsWindow, nullptr);
}

TEST_F(OptionsFixture, PreviewSizeButtonsExcludeEachOther)
{
    HDROptionsWindow* w = makeWindow();
    w->m_pPreview1to1Button->click();
    // Size 1:1 disables the size field; the fast button clears 1:1, and its second click brings
    // the field back.
    EXPECT_FALSE(w->m_pPreviewSizeSpinBox->isEnabled());
    w->m_pPreviewFastButton->click();
    EXPECT_FALSE(w->m_pPreview1to1Button->isChecked());
    w->m_pPreviewFastButton->click();
    EXPECT_TRUE(w->m_pPreviewSizeSpinBox->isEnabled());
}

TEST_F(OptionsFixture, SampleRatesAreExclusiveAndWarnAtTheTop)
{
    HDROptionsWindow* w = makeWindow();
    // Index 1 is checked by default.
    EXPECT_TRUE(w->m_pSampleRateButton[1]->isChecked());
    ModalCloser closer;
    w->m_pSampleRateButton[4]->click();
    for (int i = 0; i < HDROptionsWindow::SAMPLE_RATE_COUNT; ++i)
        EXPECT_EQ(w->m_pSampleRateButton[i]->isChecked(), i == 4);
    w->m_pSampleRateButton[2]->click();
    // One warning for both clicks, naming level 5, the button at index 4.
    EXPECT_EQ(closer.messages, QStringList{"Achtung: Abtastdichte Stufe 5"});
}

TEST_F(OptionsFixture, LuminanceWeightsStartAtTheHdtvPreset)
{
    HDROptionsWindow* w = makeWindow();
    // Preset index 3 holds the weights 21, 72 and 7 percent.
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 3);
    EXPECT_EQ(percent(w->m_pLuminanceRSlider), 21);
    EXPECT_EQ(percent(w->m_pLuminanceGSlider), 72);
    EXPECT_EQ(percent(w->m_pLuminanceBSlider), 7);

    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
    // The slider percentages go to the engine as fractions, replacing the 1, 1, 1 set just before.
    w->applyLuminanceWeights();
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.21f);
    EXPECT_FLOAT_EQ(g, 0.72f);
    EXPECT_FLOAT_EQ(b, 0.07f);
    // The previews of the page are drawn.
    EXPECT_FALSE(w->m_pLuminanceGrayLabel->pixmap().isNull());
    EXPECT_FALSE(w->m_pLuminanceColorLabel->pixmap().isNull());
    EXPECT_FALSE(w->m_pQualityLabel->pixmap().isNull());
}

TEST_F(OptionsFixture, LuminancePresetsAndRebalance)
{
    HDROptionsWindow* w = makeWindow();
    const struct
    {
        int index;
        int r, g, b;
    } presets[] = {{1, 33, 33, 33}, {2, 30, 59, 11}, {3, 21, 72, 7}};
    for (const auto& p : presets)
    {
        w->m_pLuminancePresetsComboBox->setCurrentIndex(p.index);
        EXPECT_EQ(percent(w->m_pLuminanceRSlider), p.r) << p.index;
        EXPECT_EQ(percent(w->m_pLuminanceGSlider), p.g) << p.index;
        EXPECT_EQ(percent(w->m_pLuminanceBSlider), p.b) << p.index;
    }

    // Setting weights from code leaves the preset box alone.
    w->setLuminanceWeights(0.2f, 0.6f, 0.2f);
    // The box stays at 3 though 20/60/20 is none of its presets.
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 3);
    ASSERT_EQ(percent(w->m_pLuminanceRSlider), 20);
    ASSERT_EQ(percent(w->m_pLuminanceGSlider), 60);
    ASSERT_EQ(percent(w->m_pLuminanceBSlider), 20);

    // Red to 60: the other two share the remaining 40 in their old ratio 3 : 1.
    userSets(w->m_pLuminanceRSlider, 60);
    EXPECT_EQ(percent(w->m_pLuminanceRSlider), 60);
    EXPECT_EQ(percent(w->m_pLuminanceGSlider), 30);
    EXPECT_EQ(percent(w->m_pLuminanceBSlider), 10);
    // A change by the user moves the box to index 0.
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 0);

    // With the other two at zero they share the rest equally.
    w->setLuminanceWeights(0.0f, 1.0f, 0.0f);
    // Green drops from 100 to 40; red and blue, both zero, take 30 each of the remaining 60.
    userSets(w->m_pLuminanceGSlider, 40);
    EXPECT_EQ(percent(w->m_pLuminanceRSlider), 30);
    EXPECT_EQ(percent(w->m_pLuminanceBSlider), 30);
    EXPECT_EQ(percent(w->m_pLuminanceGSlider), 40);

    w->setLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    // 33.3 percent is shown as 33.
    EXPECT_EQ(percent(w->m_pLuminanceRSlider), 33);
}
