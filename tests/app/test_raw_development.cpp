// Opening a camera RAW file through the main window with the RAW development options: the
// dialog comes first when "Fenster immer anzeigen" is on, its confirm button loads the
// file with its choices, cancelling loads nothing. The RAW file is a small DNG made here.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "../ModalWatchdog.h"
#include "../TinyDng.h"

#include "app/HDROptionsWindow.h"
#include "gui/GUI_Dialogs.h"
#include "engine/MP_Settings.h"
#include "project/ImageOpening.h"
#include "raw/HDRRAWDevelopmentWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace MainWindowTest;

namespace
{
// Closes the automatic denoise's closing message once it is up.
void closeNextMessageBox(int tries = 3000)
{
    QTimer::singleShot(10, [tries] {
        if (auto* box = qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
        else if (tries > 0)
            closeNextMessageBox(tries - 1);
    });
}

// Answers the dialog once it is shown: confirm or cancel; counts the shows.
void answerWhenShown(bool confirm, int* shown)
{
    QTimer::singleShot(0, [confirm, shown] {
        HDRRAWDevelopmentWindow* w = g_pRawDevelopmentWindow;
        if (w == nullptr || !w->isVisible())
        {
            answerWhenShown(confirm, shown); // not up yet
            return;
        }
        ++*shown;
        if (confirm)
        {
            closeNextMessageBox();
            w->m_pConfirmButton->click();
        }
        else w->reject();
    });
}

// Mean red over mean blue of the master's full-size plane.
double redOverBlue(const CExposureSeries& series)
{
    const CExposure* master = series.GetExposure(0);
    const unsigned short* plane = series.GetExposureBuffer(0);
    double r = 0, b = 0;
    for (long long i = 0; i < (long long)master->m_iWidth * master->m_iHeight; ++i)
        r += plane[3 * i], b += plane[3 * i + 2];
    return r / std::max(1.0, b);
}

// The small DNG of the tests in the folder; empty when it could not be written.
QString writeRawTestDng(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("tiny.dng");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(TinyDng::Make(64, 64)) <= 0) return QString();
    return path;
}
} // namespace

TEST(RawDevelopment, TheDialogComesFirstAndItsChoicesReachTheImport)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    HDRRAWDevelopmentWindow* dialog = g_pRawDevelopmentWindow;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(window.rawDevelopmentAct->isEnabled());
    QTemporaryDir dir;
    const QString path = writeRawTestDng(dir);
    ASSERT_FALSE(path.isEmpty());
    MP_UI_SetRawDevelopmentActive(1);
    dialog->m_pShowAgainCheckBox->setChecked(true);
    dialog->m_pWhiteBalanceGroupBox->setChecked(true);

    // Cancelled: nothing is loaded.
    int shown = 0;
    answerWhenShown(false, &shown);
    ImageOpening::loadExposureLatitude({path}, true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(g_pExposureSeries, nullptr);

    // Confirmed at two colour temperatures: the file loads, developed with each.
    double ratios[2] = {};
    const int rows[2] = {1, 13}; // candlelight, north skylight
    for (int i = 0; i < 2; ++i)
    {
        dialog->m_pWhiteBalanceListWidget->setCurrentRow(rows[i]);
        answerWhenShown(true, &shown);
        ImageOpening::loadExposureLatitude({path}, true);
        ASSERT_NE(g_pExposureSeries, nullptr) << i;
        ASSERT_EQ(g_pExposureSeries->GetExposureCount(), 1);
        EXPECT_GE(g_pExposureSeries->GetExposure(0)->m_iWidth, 64); // small pictures are scaled up
        EXPECT_TRUE(window.rawImportSettings().bWhiteBalance);
        EXPECT_FLOAT_EQ(window.rawImportSettings().fColorTemperature,
                        float(dialog->m_pWhiteBalanceListWidget->item(rows[i])->data(Qt::UserRole).toInt()));
        ratios[i] = redOverBlue(*g_pExposureSeries);
        MP_UI_SetProjectChanged(0); // no save question
        ASSERT_TRUE(window.resetProject());
        EXPECT_EQ(g_pExposureSeries, nullptr);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_GT(std::abs(ratios[0] - ratios[1]), 0.05 * std::max(ratios[0], ratios[1]))
        << ratios[0] << " " << ratios[1];

    // Without "Fenster immer anzeigen" the file loads straight away.
    dialog->m_pShowAgainCheckBox->setChecked(false);
    closeNextMessageBox();
    ImageOpening::loadExposureLatitude({path}, true);
    EXPECT_EQ(shown, 3);
    ASSERT_NE(g_pExposureSeries, nullptr);
    MP_UI_SetProjectChanged(0);
    window.resetProject();
}

TEST(RawDevelopment, TheMessageOrTheImportOptionAsksForIt)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    HDRRAWDevelopmentWindow* dialog = g_pRawDevelopmentWindow;
    ASSERT_NE(dialog, nullptr);
    QCheckBox* always =
        g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoRawDevOnImportCheckBox"));
    ASSERT_NE(always, nullptr);
    QTemporaryDir dir;
    const QString path = writeRawTestDng(dir);
    ASSERT_FALSE(path.isEmpty());
    dialog->m_pShowAgainCheckBox->setChecked(true);
    dialog->m_pWhiteBalanceGroupBox->setChecked(true);
    dialog->m_pWhiteBalanceListWidget->setCurrentRow(1); // candlelight
    test_support::CModalWatchdog watchdog(120);

    // Without the request and with the option off the picture opens without the dialog
    // and without its preparation groups; either asks for the dialog and its choices.
    const struct
    {
        bool token, option, developed;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    double ratios[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        always->setChecked(cases[i].option);
        MP_UI_SetRawDevelopmentActive(0);
        int shown = 0;
        if (cases[i].developed)
            answerWhenShown(true, &shown);
        else
            closeNextMessageBox();
        window.receiveMessage((cases[i].token ? QStringLiteral("-rawdevelopment ") : QString()) + path);
        EXPECT_EQ(shown, cases[i].developed ? 1 : 0);
        ASSERT_NE(g_pExposureSeries, nullptr);
        ratios[i] = redOverBlue(*g_pExposureSeries);
        // Afterwards the flag and the groups are as they were.
        EXPECT_EQ(MP_UI_GetRawDevelopmentActive(), 0);
        EXPECT_TRUE(dialog->m_pWhiteBalanceGroupBox->isChecked());
        EXPECT_TRUE(window.rawImportSettings().bWhiteBalance);
        MP_UI_SetProjectChanged(0);
        ASSERT_TRUE(window.resetProject());
    }
    ASSERT_FALSE(watchdog.Fired());
    EXPECT_NEAR(ratios[1], ratios[2], 1e-9 * ratios[1]);
    EXPECT_GT(std::abs(ratios[0] - ratios[1]), 0.05 * std::max(ratios[0], ratios[1]))
        << ratios[0] << " " << ratios[1];
    always->setChecked(false);
    MP_UI_SetRawDevelopmentActive(1);
}

TEST(RawDevelopment, TheMenuCommandRunsTheOptionsThroughASlotOfItsOwn)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    ASSERT_NE(g_pRawDevelopmentWindow, nullptr);
    // The menu command is wired to its own slot, not to the dialog command itself.
    EXPECT_GE(window.metaObject()->indexOfSlot("rawDevelopmentActionClicked()"), 0);
    EXPECT_FALSE(QObject::disconnect(window.rawDevelopmentAct, &QAction::triggered, &window,
                                     &HDRMainWindow::rawDevelopment));
    ASSERT_TRUE(QObject::disconnect(window.rawDevelopmentAct, &QAction::triggered, &window,
                                    &HDRMainWindow::rawDevelopmentActionClicked));
    QObject::connect(window.rawDevelopmentAct, &QAction::triggered, &window,
                     &HDRMainWindow::rawDevelopmentActionClicked);

    // Triggered, it shows the options modally; cancelled, the timing line says so.
    int shown = 0;
    const int timing = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(1);
    answerWhenShown(false, &shown);
    testing::internal::CaptureStdout();
    window.rawDevelopmentAct->trigger();
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetTimingOutput(timing);
    EXPECT_EQ(shown, 1);
    EXPECT_NE(out.find("rawDevelopment: 0\n"), std::string::npos) << out;
}
