// Options that change what the main window and the calculations do: the tool-tip switch,
// the default folders of the file dialogs, the luminance weights and the display gamma.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/HDROptionsWindow.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/HDRSlider.h"
#include "model/Exposure.h"
#include "project/FileDialogMemory.h"
#include "project/ImageOpening.h"

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QHelpEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using MainWindowTest::cleanStart;

namespace
{
// Counts the tool-tip events that reach the object it watches.
struct SToolTipCounter : QObject
{
    int toolTips = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) ++toolTips;
        return false;
    }
};

// Asks the button for its tool tip as the mouse resting on it would.
void hover(QWidget* widget)
{
    const QPoint at(widget->width() / 2, widget->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
}

// Notes the folder each file dialog opens in and cancels it.
class CDialogFolders : public QObject
{
public:
    CDialogFolders()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this,
                         [this]
                         {
                             if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                             {
                                 folders << dialog->directory().absolutePath();
                                 dialog->reject();
                             }
                         });
        m_timer.start();
    }
    QStringList folders;

private:
    QTimer m_timer;
};

QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// An 8 x 8 picture of one 8-bit colour.
struct SBitmap
{
    explicit SBitmap(RGBQUAD colour) : bitmap(FreeImage_Allocate(8, 8, 24))
    {
        FreeImage_FillBackground(bitmap, &colour);
    }
    ~SBitmap() { FreeImage_Unload(bitmap); }
    FIBITMAP* bitmap;
};

// The average luminance that importing a pure red picture measures.
float importedRedLuminance()
{
    SBitmap red(RGBQUAD{0, 0, 255, 0});
    CExposure exposure;
    EXPECT_TRUE(exposure.SetImage("/pictures/red.png", red.bitmap));
    EXPECT_TRUE(exposure.Prepare(FreeImage_Clone(red.bitmap), -1.0f));
    return exposure.m_fAverageLuminance;
}
} // namespace

TEST(MainWindowOptions, ToolTipSwitchIsObeyedEverywhere)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    QCheckBox* toolTips = g_pOptionsWindow->m_pToolTipsCheckBox;
    ASSERT_TRUE(toolTips->isChecked());

    // A control of the window and one of a separate dialog.
    QPushButton inWindow("a", &window);
    inWindow.setToolTip("in the window");
    QDialog dialog;
    QPushButton inDialog("b", &dialog);
    inDialog.setToolTip("in a dialog");
    window.show();
    dialog.show();
    SToolTipCounter windowTips, dialogTips;
    inWindow.installEventFilter(&windowTips);
    inDialog.installEventFilter(&dialogTips);

    hover(&inWindow);
    hover(&inDialog);
    EXPECT_EQ(windowTips.toolTips, 1);
    EXPECT_EQ(dialogTips.toolTips, 1);
    EXPECT_EQ(QToolTip::text(), "in a dialog");
    QToolTip::hideText();

    toolTips->click();
    ASSERT_FALSE(toolTips->isChecked());
    hover(&inWindow);
    hover(&inDialog);
    EXPECT_EQ(windowTips.toolTips, 1);
    EXPECT_EQ(dialogTips.toolTips, 1);
    EXPECT_NE(QToolTip::text(), "in the window");

    toolTips->click();
    hover(&inWindow);
    EXPECT_EQ(windowTips.toolTips, 2);
    EXPECT_EQ(QToolTip::text(), "in the window");
    QToolTip::hideText();
}

TEST(MainWindowOptions, DefaultFoldersReachTheFileDialogs)
{
    const MainWindowTest::CPrivateHome home;
    cleanStart();
    QTemporaryDir singles, series, presets, remembered;
    HDRMainWindow window(0, QString(), QString());
    window.show();
    HDROptionsWindow* options = g_pOptionsWindow;
    for (int i = 0; i < HDROptionsWindow::PATH_COUNT; ++i)
        options->m_pPathLineEdit[i]->clear();
    saveLastDialogPath(remembered.path() + "/last.jpg", "lastDialogPath", true);

    QWidget* presetsDock = window.m_pPresetsDockWidget;
    QPushButton* import = buttonWithText(presetsDock, "Preset Import");
    ASSERT_NE(import, nullptr);

    // Without default folders the dialogs start in the folder chosen last.
    {
        CDialogFolders dialogs;
        window.loadImageAct->trigger();
        import->click();
        EXPECT_EQ(dialogs.folders, QStringList({remembered.path(), remembered.path()}));
    }

    options->m_pPathLineEdit[1]->setText(series.path());
    options->m_pPathLineEdit[2]->setText(singles.path());
    options->m_pPathLineEdit[4]->setText(presets.path());
    {
        CDialogFolders dialogs;
        window.loadImageAct->trigger();
        ImageOpening::loadExposureLatitude(QStringList(), true);
        import->click();
        EXPECT_EQ(dialogs.folders, QStringList({singles.path(), series.path(), presets.path()}));
    }
    // A default folder is not remembered over: the folder chosen last stays.
    EXPECT_EQ(lastDialogPath("lastDialogPath"), remembered.path());

    // The results folder, and a default folder that no longer exists (the current one).
    options->m_pPathLineEdit[3]->setText(singles.path());
    EXPECT_EQ(window.resultsPath(), singles.path());
    options->m_pPathLineEdit[2]->setText(singles.path() + "/gone");
    EXPECT_EQ(window.singleImagePath(), QDir::currentPath());

    // Without any remembered folder the presets dialogs start in the user folder.
    options->m_pPathLineEdit[4]->clear();
    QFile::remove(LastSaveFormatFile());
    {
        CDialogFolders dialogs;
        import->click();
        ASSERT_EQ(dialogs.folders.size(), 1);
        EXPECT_EQ(QDir(dialogs.folders[0]), QDir(window.userFolder()));
    }
}

TEST(MainWindowOptions, LuminanceWeightsReachTheImport)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    HDROptionsWindow* options = g_pOptionsWindow;
    // The red share of the options' weights, as a pure red 8-bit picture measures it.
    auto expectedRed = [options]
    {
        const float r = options->m_pLuminanceRSlider->relativeValue();
        const float sum =
            r + options->m_pLuminanceGSlider->relativeValue() + options->m_pLuminanceBSlider->relativeValue();
        return r / sum * 65280.0f / 65535.0f;
    };

    // Whatever another operation left in the engine, the import measures with the options'
    // weights.
    MP_UI_SetLuminanceWeights(0.0f, 1.0f, 0.0f);
    EXPECT_GT(expectedRed(), 0.1f);
    EXPECT_NEAR(importedRedLuminance(), expectedRed(), 0.005f);

    // "Linear": a third each.
    options->m_pLuminancePresetsComboBox->setCurrentIndex(1);
    MP_UI_SetLuminanceWeights(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(importedRedLuminance(), 65280.0f / 65535.0f / 3.0f, 0.005f);

    // Weights set by the user on the sliders.
    options->m_pLuminanceRSlider->spinBox()->setValue(60);
    MP_UI_SetLuminanceWeights(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(importedRedLuminance(), 0.6f * 65280.0f / 65535.0f, 0.005f);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, 0.6f, 0.005f);
    EXPECT_NEAR(g + b, 0.4f, 0.005f);
}

TEST(MainWindowOptions, DisplayGammaChangesThePreviewPicture)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    const int editMode = MP_UI_GetExposureEditMode();
    MP_UI_SetExposureEditMode(1);

    SBitmap grey(RGBQUAD{64, 64, 64, 0});
    CExposure exposure;
    ASSERT_TRUE(exposure.SetImage("/pictures/grey.png", grey.bitmap));
    ASSERT_TRUE(exposure.Prepare(FreeImage_Clone(grey.bitmap), -1.0f));
    auto shade = [&] { return qRed(exposure.GetPreviewPixmap(8, 8).toImage().pixel(4, 4)); };

    QCheckBox* gamma = g_pOptionsWindow->m_pGammaViewCheckBox;
    ASSERT_FALSE(gamma->isChecked());
    const int plain = shade();
    EXPECT_NEAR(plain, 64, 1);
    gamma->click();
    const int withGamma = shade();
    EXPECT_GT(std::abs(withGamma - plain), 20) << withGamma;
    gamma->click();
    EXPECT_EQ(shade(), plain);

    MP_UI_SetExposureEditMode(editMode);
}
