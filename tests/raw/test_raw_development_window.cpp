// The RAW development options dialog through its real controls, offscreen, with its
// settings file "rawdev.ini" in the tests' scratch user folder. With NIVOREL_SCREENSHOT set
// to a file path, the dialog is saved there for a person to look at.
#include "raw/HDRRAWDevelopmentWindow.h"

#include "engine/MP_Settings.h"
#include "engine/operators/display/MP_Graphs.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
// The settings file is deleted before and after each test, so each test starts from the dialog's
// built-in defaults unless it writes a file itself.
class RawDevelopmentWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parent folder is created first, so the dialog and WriteFile can create the file.
        QDir().mkpath(QFileInfo(Path()).path());
        QFile::remove(Path());
    }
    void TearDown() override { QFile::remove(Path()); }
    static QString Path() { return HDRRAWDevelopmentWindow::settingsPath("rawdev"); }
    // Truncates any earlier content, so only the given text is in the file.
    static void WriteFile(const QByteArray& text)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Each call builds a new, parentless dialog that reads the settings file as it exists at that
    // moment.
    static std::unique_ptr<HDRRAWDevelopmentWindow> Make() { return std::make_unique<HDRRAWDevelopmentWindow>(nullptr); }
};

// Returns the RGB of column x at row 15, with alpha masked off, for comparing two strips column by
// column.
int columnOf(const QImage& image, int x)
{
    return int(image.pixel(x, 15) & 0xffffff);
}
} // namespace

TEST_F(RawDevelopmentWindowTest, DefaultsWithoutAFile)
{
    // The MTB size is set to 4 before construction. The later check for 2 shows that building the
    // dialog writes its own value to the engine.
    MP_UI_SetAlignMTBSize(4);
    auto w = Make();
    // Constructing the dialog registers it as the global instance.
    EXPECT_EQ(g_pRawDevelopmentWindow, w.get());
    EXPECT_EQ(w->imageType(), 0);
    EXPECT_EQ(w->denoiseQuality(), 0);
    EXPECT_EQ(w->alignmentQuality(), 1);
    EXPECT_FALSE(w->m_pDeGhostLocalComboBox->isEnabled()); // the de-ghost group is off
    EXPECT_TRUE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    // A negative temperature means automatic white balance, the same state the default button
    // returns to.
    EXPECT_LT(w->whiteBalanceTemperature(), 0.0f);
    EXPECT_EQ(w->m_pDenoiseSlider->value(), 25);
    // The import sees the dialog's defaults: no denoising, alignment off for want of a correction.
    const SRawImportSettings s = w->importSettings();
    EXPECT_FALSE(s.bDenoise);
    EXPECT_FALSE(s.AlignmentRequested());
    EXPECT_EQ(s.iColorSpace, 1);
    EXPECT_EQ(s.iScalingMethod, 4);
    EXPECT_TRUE(s.bCameraDisplayAdjust);
    EXPECT_TRUE(w->cameraDisplayAdjust());
    // Visible groups and hidden ones.
    w->show();
    EXPECT_TRUE(w->m_pColorspaceGroupBox->isVisible());
    EXPECT_TRUE(w->m_pAlignmentGroupBox->isVisible());
    EXPECT_FALSE(w->m_pDenoiseGroupBox->isVisible());
    EXPECT_FALSE(w->m_pImageTypeGroupBox->isVisible());
    EXPECT_FALSE(w->m_pAlignmentDisplacementCheckBox->isVisible());
    EXPECT_TRUE(w->m_pAlignmentReduceArtifactsComboBox->isVisible());
    w->reject();
}

TEST_F(RawDevelopmentWindowTest, ButtonGroupsKeepOneChoice)
{
    auto w = Make();
    // Type button i gives image type i + 1. Clicking the chosen type again clears it to 0, which
    // is why two clicks on button 2 end at 0.
    w->m_apTypeButtons[2]->click();
    EXPECT_EQ(w->imageType(), 3);
    w->m_apTypeButtons[4]->click();
    EXPECT_EQ(w->imageType(), 5);
    EXPECT_FALSE(w->m_apTypeButtons[2]->isChecked());
    w->m_apTypeButtons[4]->click();
    EXPECT_EQ(w->imageType(), 0);
    w->m_apTypeButtons[2]->click();
    w->m_apTypeButtons[2]->click();
    EXPECT_EQ(w->imageType(), 0);

    w->m_pDenoiseGroupBox->setChecked(true); // an unchecked group keeps its buttons disabled
    w->m_pDenoiseQualityButton3->click();
    // Button 3 gives quality 2, so qualities count from 0.
    EXPECT_EQ(w->denoiseQuality(), 2);
    w->m_pDenoiseQualityButton3->click(); // clicking the chosen one keeps it
    EXPECT_EQ(w->denoiseQuality(), 2);
    w->m_apAlignmentQualityButtons[3]->click();
    EXPECT_EQ(w->alignmentQuality(), 3);
    EXPECT_FALSE(w->m_apAlignmentQualityButtons[1]->isChecked());

    // Ultra PLUS warns first and stays chosen.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) box->accept();
    });
    w->m_apAlignmentQualityButtons[4]->click();
    EXPECT_EQ(w->alignmentQuality(), 4);

    // The genetic search needs an algorithm; switching one on and off again disables it.
    w->m_pAlignmentRotateCheckBox->setChecked(true);
    EXPECT_TRUE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());
    w->m_pAlignmentRotateCheckBox->setChecked(false);
    EXPECT_FALSE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());

    // The motif list follows the de-ghost group and its local check box.
    w->m_pDeGhostGroupBox->setChecked(true);
    // The slot is called directly, since only the group was checked.
    w->deGhostLocalClicked();
    EXPECT_TRUE(w->m_pDeGhostLocalComboBox->isEnabled());

    // Saved states survive clearing: restore brings back the checked groups.
    w->saveCheckStates();
    w->clearCheckStates();
    EXPECT_FALSE(w->m_pAlignmentGroupBox->isChecked());
    EXPECT_FALSE(w->m_pDeGhostGroupBox->isChecked());
    w->restoreCheckStates();
    EXPECT_TRUE(w->m_pAlignmentGroupBox->isChecked());
    EXPECT_TRUE(w->m_pDeGhostGroupBox->isChecked());
}

TEST_F(RawDevelopmentWindowTest, ClosingWritesAllKeysAndConfirmDecides)
{
    auto w = Make();
    w->show();
    EXPECT_FALSE(w->confirmed());
    // Slider positions are stored as floats. Per the checks below, 1 reads back as 0.0 and 100 as
    // 1.0.
    w->m_pDenoiseSlider->setValue(1);
    w->m_pDeGhostSlider->setValue(100);
    w->close(); // window close: saved, not confirmed
    EXPECT_FALSE(w->confirmed());
    {
        QSettings file(Path(), QSettings::IniFormat);
        // Closing writes all 52 keys. The check for keys such as Typ9Button and
        // m_pShowAgainCheckBox shows that the set is complete.
        EXPECT_EQ(file.allKeys().size(), 52);
        EXPECT_FLOAT_EQ(file.value("m_pDenoiseSlider").toFloat(), 0.0f);
        EXPECT_FLOAT_EQ(file.value("m_pDeGhostSlider").toFloat(), 1.0f);
        EXPECT_EQ(file.value("m_pColorspaceComboBox").toInt(), 1);
        EXPECT_TRUE(file.value("m_pAlignmentGroupBox").toBool());
        EXPECT_TRUE(file.contains("Typ9Button"));
        EXPECT_TRUE(file.contains("m_pShowAgainCheckBox"));
    }
    w->show();
    w->m_pDeGhostPanoramaCheckBox->setChecked(true);
    // Confirming copies the panorama box to the engine's series panorama and hides the dialog.
    w->m_pConfirmButton->click();
    EXPECT_TRUE(w->confirmed());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MP_UI_GetSeriesPanorama(), 1);
    MP_UI_SetSeriesPanorama(0);
    w->show(); // every show starts unconfirmed, the panorama box from the engine
    EXPECT_FALSE(w->confirmed());
    EXPECT_FALSE(w->m_pDeGhostPanoramaCheckBox->isChecked());
    w->reject();
}

TEST_F(RawDevelopmentWindowTest, FileValuesOverTheDefaults)
{
    const struct
    {
        const char* file;
        // Each case's checks run on a new dialog that has read that case's file.
        std::function<void(HDRRAWDevelopmentWindow&)> check;
    } cases[] = {
        {"[General]\nm_pAlignmentGroupBox=false\n",
         [](HDRRAWDevelopmentWindow& w) {
             EXPECT_FALSE(w.m_pAlignmentGroupBox->isChecked());
             EXPECT_TRUE(w.m_pOrientationCheckBox->isChecked());
             EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
             EXPECT_EQ(w.m_pScaleSpinBox->value(), 100.0);
         }},
        // Indices outside their lists are ignored: the defaults stay.
        {"[General]\nm_pColorspaceComboBox=24\nm_pScaleComboBox=-1\nm_pAlignmentReduceArtifactsComboBox=7\n"
         "m_pAlignmentMTBsizeComboBox=3\nm_pDeGhostLocalComboBox=9\n",
         [](HDRRAWDevelopmentWindow& w) {
             EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
             EXPECT_EQ(w.m_pScaleComboBox->currentIndex(), 4);
             // An out-of-range stored index leaves the default; here the default is index 6.
             EXPECT_EQ(w.m_pAlignmentReduceArtifactsComboBox->currentIndex(), 6);
             EXPECT_EQ(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 0);
             EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 2);
             EXPECT_EQ(w.importSettings().iColorSpace, 1);
         }},
        {"[General]\nm_pColorspaceComboBox=23\nm_pAlignmentMTBsizeComboBox=2\nm_pScaleSpinBox=250\n"
         "m_pDenoiseSlider=0.2424\nm_pDeGhostBlendSlider=abc\n",
         [](HDRRAWDevelopmentWindow& w) {
             EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 23);
             // Index 2 of the MTB size list sets an engine MTB size of 6.
             EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
             EXPECT_EQ(w.m_pScaleSpinBox->value(), 250.0);
             // 0.2424 comes back as position 25, and the text abc leaves the default of 100.
             EXPECT_EQ(w.m_pDenoiseSlider->value(), 25);
             EXPECT_EQ(w.m_pDeGhostBlendSlider->value(), 100);
         }},
        // Several quality buttons: the getters take the highest.
        {"[General]\nm_pDenoiseQualityButton1=true\nm_pDenoiseQualityButton2=true\n"
         "m_pAlignmentQualityButton1=true\nm_pAlignmentQualityButton3=true\nm_pDeGhostGroupBox=true\n",
         [](HDRRAWDevelopmentWindow& w) {
             EXPECT_EQ(w.denoiseQuality(), 1);
             EXPECT_EQ(w.alignmentQuality(), 2);
             EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled());
         }},
    };
    for (const auto& c : cases)
    {
        // The file is written before the dialog is made, because the dialog reads it on
        // construction.
        WriteFile(c.file);
        auto w = Make();
        c.check(*w);
    }
    // A slider value written by the dialog itself reads back in the settings' variant form.
    {
        // The scope destroys this dialog before the next one reads the file it saved.
        auto w = Make();
        w->m_pDeGhostSlider->setValue(77);
        w->saveSettings("rawdev");
    }
    auto w = Make();
    EXPECT_EQ(w->m_pDeGhostSlider->value(), 77);
}

TEST_F(RawDevelopmentWindowTest, WhiteBalancePresetsStripAndKelvinField)
{
    auto w = Make();
    w->show();
    const QImage automatic = w->m_WhiteBalanceStrip;
    // There are 15 presets. The last row is hidden and becomes current when a temperature is set
    // by hand.
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->count(), 15);
    EXPECT_TRUE(w->m_pWhiteBalanceListWidget->item(14)->isHidden());
    // In automatic mode, the Kelvin field's text is transparent.
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().contains("color: transparent"));

    w->m_pWhiteBalanceListWidget->setCurrentRow(9); // "Mittagssonne"
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->item(9)->text(), "Mittagssonne");
    EXPECT_FLOAT_EQ(w->whiteBalanceTemperature(), 5700.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 5700);
    EXPECT_FALSE(w->m_pWhiteBalanceSpinBox->styleSheet().contains("transparent"));
    std::set<int> changed;
    for (int x = 0; x < 100; ++x)
        if (columnOf(w->m_WhiteBalanceStrip, x) != columnOf(automatic, x)) changed.insert(x);
    // Only columns 28 to 32 change. 5700 lies (5700 - 1000) / 15500 of the way along the 100-pixel
    // strip, about 30.3.
    EXPECT_EQ(changed, std::set<int>({28, 29, 30, 31, 32}));
    QImage expected(100, 30, QImage::Format_ARGB32);
    // The expected strip is drawn by the same preview function with the marker at 4700 / 15500, so
    // the comparison is pixel-exact.
    MP_UI_CalcWhiteBalancePreview(reinterpret_cast<uint32_t*>(expected.bits()), 100, 30, 100, 1000.0f, 16500.0f,
                                  4700.0f / 15500.0f);
    EXPECT_EQ(w->m_WhiteBalanceStrip, expected);

    w->m_pWhiteBalanceGroupBox->setChecked(true); // the strip takes the mouse in an active group only

    // The strip: left edge 1000, a drag beyond the right edge 16500; no preset stays chosen.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 10), QPointF(0, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A press at x = 0 selects the left end of the range, 1000 K, and moves the list to the hidden
    // row.
    QApplication::sendEvent(w->m_pWhiteBalanceLabel, &press);
    EXPECT_FLOAT_EQ(w->whiteBalanceTemperature(), 1000.0f);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 14);
    // Dragging past the right edge clamps to the top of the range, 16500 K.
    QMouseEvent drag(QEvent::MouseMove, QPointF(w->m_pWhiteBalanceLabel->width() + 50, 10),
                     QPointF(w->m_pWhiteBalanceLabel->width() + 50, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->m_pWhiteBalanceLabel, &drag);
    EXPECT_FLOAT_EQ(w->whiteBalanceTemperature(), 16500.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 16500);

    // Typing alone changes the style only; finishing the edit takes the value.
    w->m_pWhiteBalanceListWidget->setCurrentRow(3);
    w->m_pWhiteBalanceSpinBox->setValue(4321);
    EXPECT_FLOAT_EQ(w->whiteBalanceTemperature(), 2800.0f);
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().startsWith("QSpinBox { color: black; }"));
    emit w->m_pWhiteBalanceSpinBox->editingFinished();
    EXPECT_FLOAT_EQ(w->whiteBalanceTemperature(), 4321.0f);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 14);
    // The temperature taken from the field also reaches the import settings.
    EXPECT_FLOAT_EQ(w->importSettings().fColorTemperature, 4321.0f);

    // The default button goes back to automatic; the temperature is never stored.
    w->m_pDefaultButton->click();
    EXPECT_LT(w->whiteBalanceTemperature(), 0.0f);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 0);
    w->close();
    QSettings file(Path(), QSettings::IniFormat);
    // None of the saved keys mention the white balance temperature.
    for (const QString& key : file.allKeys()) EXPECT_FALSE(key.contains("WhiteBalanceTemperature"));
}

TEST_F(RawDevelopmentWindowTest, Screenshot)
{
    const QString path = qEnvironmentVariable("NIVOREL_SCREENSHOT");
    // Without the environment variable, the test is skipped rather than failed.
    if (path.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT not set";
    GUI::UseIconTheme();
    auto w = Make();
    w->m_pWhiteBalanceGroupBox->setChecked(true);
    w->m_pWhiteBalanceListWidget->setCurrentRow(9);
    w->show();
    // Several rounds of event processing let layout and painting finish before the window is
    // grabbed.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
    w->reject();
}
