// Projects through the real main window: a denoised photograph saved, reset and reopened,
// the save question of the reset, undo points with their timeline, and the recovery
// project after a fatal error.

#include "../MessageBoxTesting.h"
#include "../ModalWatchdog.h"
#include "../project/ProjectTestSupport.h"
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatisticWindow.h"
#include "display/HDRTimelineDockWidget.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRProgressWindow.h"
#include "model/ExposureSeries.h"
#include "model/ProjectParticipants.h"
#include "model/engine/MP_BufferPacking.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PresetTile.h"
#include "project/FolderOperations.h"
#include "tools/CSequencePlayer.h"
#include "tools/HDRPanoramaView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace MainWindowTest;

namespace
{
// The full-size plane of the series' first image: what a project keeps of it.
std::vector<std::uint16_t> seriesPlane(HDRMainWindow& window)
{
    const CExposureSeries* series = window.exposureSeries();
    if (series == nullptr || series->GetExposureCount() == 0) return {};
    const std::uint16_t* plane = series->GetExposureBuffer(0);
    return std::vector<std::uint16_t>(plane, plane + size_t(series->m_iWidth) * series->m_iHeight * 3);
}

// The plane as a project keeps it: packed in the storage mode of a project being written
// (8, the block transform in zig-zag order), which is not exact, and unpacked again.
std::vector<std::uint16_t> throughProjectPacking(HDRMainWindow& window, std::vector<std::uint16_t> plane)
{
    const CExposureSeries* series = window.exposureSeries();
    std::vector<std::uint16_t> packed(plane.size());
    if (series == nullptr || !MP_PackRGB48BufferInto(plane.data(), series->m_iWidth, series->m_iHeight, 8,
                                                     packed.data()))
        return {};
    return plane;
}

int chosenPreset()
{
    return g_pPresetsDock != nullptr ? g_pPresetsDock->indexOfPreset(g_pPresetsDock->activePresetBox()) : -2;
}

QStringList warnings;

// A main window in a home of its own with a denoised noisy photograph, small: every preset
// chosen and every undo point shown computes the whole picture again.
struct SOpenPhoto
{
    CPrivateHome home;
    QTemporaryDir dir;
    PictureTest::CProgramTranslations translations;
    CProgressRecorder progress;
    std::unique_ptr<HDRMainWindow> window;

    SOpenPhoto()
    {
        cleanStart();
        warnings.clear();
        HDRMainWindow::setProjectWarning(+[](const QString& text) { warnings << text; });
        CRuntimeSettings::instance()->bPreviewMode = false;
        const QString input = dir.filePath("noisy.tif");
        PictureTest::WriteNoisyPicture(input, 240, 160);
        window = std::make_unique<HDRMainWindow>(0, QString(), QString());
        g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
        // Undo points are limited by their number only, whatever the test drive holds.
        g_pOptionsWindow->m_pUndoSafetySpinBox->setValue(0.0);
        window->receiveMessage(input);
    }
    ~SOpenPhoto()
    {
        HDRMainWindow::setProjectWarning(nullptr);
        HDRMainWindow::setSaveQuestion(nullptr);
        HDRMainWindow::setUndoSpaceQuestion(nullptr);
        if (window) window->clearUndo();
        window.reset();
        FileCommandHooks() = SFileCommandHooks();
    }
    QString project(const char* name = "work") const { return dir.filePath(QString(name) + ".nivorelProject"); }
    // Another preset tile than the current one becomes the result.
    void choosePreset(int index)
    {
        HDRPresetGroupBox* tile = g_pPresetsDock->presetBox(index);
        g_pPresetsDock->selectPreset(tile);
    }
};
} // namespace

TEST(Projects, SavedProjectReopensAsItWas)
{
    SOpenPhoto f;
    HDRMainWindow& window = *f.window;
    ASSERT_NE(g_pExposureSeries, nullptr);
    const int preset = chosenPreset();
    ASSERT_GE(preset, 0);
    const float sourceNoise =
        qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget)->sourceNoise();
    EXPECT_TRUE(window.saveProjectAct->isEnabled());

    window.setProjectPath(f.project());
    window.updateWindowTitle();
    EXPECT_TRUE(window.windowTitle().contains('*'));
    window.saveProject();
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
    EXPECT_FALSE(window.windowTitle().contains('*'));
    const std::vector<std::uint16_t> plane = seriesPlane(window);
    ASSERT_FALSE(plane.empty());
    const QString master = g_pExposureSeries->GetExposureFileName(0);

    ASSERT_TRUE(window.resetProject());
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_TRUE(window.projectPath().isEmpty());

    ASSERT_TRUE(window.openProject(f.project()));
    ASSERT_NE(g_pExposureSeries, nullptr);
    EXPECT_EQ(window.exposureSeries(), g_pExposureSeries);
    EXPECT_EQ(seriesPlane(window), plane);
    EXPECT_EQ(g_pExposureSeries->GetExposureFileName(0), master);
    EXPECT_EQ(chosenPreset(), preset);
    EXPECT_FLOAT_EQ(qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget)->sourceNoise(),
                    sourceNoise);
    EXPECT_EQ(window.projectPath(), f.project());
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
    EXPECT_FALSE(window.windowTitle().contains('*'));
    EXPECT_TRUE(warnings.isEmpty());

    // A newer file version is refused; the program stays empty.
    {
        QSettings settings(f.project(), QSettings::IniFormat);
        settings.setValue("Version", 201);
    }
    EXPECT_FALSE(window.openProject(f.project()));
    EXPECT_EQ(warnings,
              QStringList{QCoreApplication::translate("HDRMainWindow", "Projektdateien sind nicht kompatibel.")});
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_TRUE(window.projectPath().isEmpty());

    // A project named by a second start (or the command line) opens as a project.
    {
        QSettings settings(f.project(), QSettings::IniFormat);
        settings.setValue("Version", 200);
    }
    window.receiveMessage(f.project());
    ASSERT_NE(window.exposureSeries(), nullptr);
    EXPECT_EQ(seriesPlane(window), plane);
    EXPECT_EQ(window.projectPath(), f.project());
}

TEST(Projects, ExampleProjectsOpenAndAreNeverOverwritten)
{
    SOpenPhoto f;
    HDRMainWindow& window = *f.window;
    const QString example = HDRMainWindow::exampleProjectPath(2);
    ASSERT_TRUE(QFile::exists(example)) << example.toStdString();
    const QByteArray before = AppTest::ReadFile(example).toUtf8();
    // The open photograph has unsaved changes: the example asks about them first.
    static int questions = 0;
    HDRMainWindow::setSaveQuestion(+[](bool)
                                   {
                                       ++questions;
                                       return 0;
                                   });
    MP_UI_SetProjectChanged(1);
    window.exampleProject2Act->trigger();
    EXPECT_EQ(questions, 1);
    ASSERT_NE(window.exposureSeries(), nullptr);
    EXPECT_GT(window.exposureSeries()->GetExposureCount(), 0);
    EXPECT_TRUE(window.isExampleProject());
    EXPECT_GE(chosenPreset(), 0);
    // No question for an example, and no save over it.
    window.saveProjectAct->setEnabled(true);
    EXPECT_EQ(window.askSaveProject(true), 0);
    EXPECT_EQ(questions, 1);
    QString text;
    AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->noButton()->click(); });
    window.saveProject();
    EXPECT_EQ(text, QCoreApplication::translate("HDRMainWindow", "Beispielprojekte können nicht überschrieben werden."));
    EXPECT_EQ(AppTest::ReadFile(example).toUtf8(), before);
    ASSERT_TRUE(window.resetProject());
    EXPECT_FALSE(window.isExampleProject());
}

TEST(Projects, ResetAsksWhetherUnsavedWorkIsSaved)
{
    enum class EAnswer
    {
        eYes,
        eNo,
        eCancel,
        eClose
    };
    struct SCase
    {
        EAnswer answer;
        bool reset;
        bool saved;
    };
    SOpenPhoto f;
    HDRMainWindow& window = *f.window;
    for (const SCase& c : {SCase{EAnswer::eCancel, false, false}, SCase{EAnswer::eClose, false, false},
                           SCase{EAnswer::eNo, true, false}, SCase{EAnswer::eYes, true, true}})
    {
        SCOPED_TRACE(int(c.answer));
        if (g_pExposureSeries == nullptr)
        {
            window.receiveMessage(f.dir.filePath("noisy.tif"));
            ASSERT_NE(g_pExposureSeries, nullptr);
        }
        QFile::remove(f.project());
        window.setProjectPath(f.project());
        window.saveProjectAct->setEnabled(true);
        MP_UI_SetProjectChanged(1);
        QString text;
        QTimer::singleShot(0,
                           [&]
                           {
                               auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                               ASSERT_NE(box, nullptr);
                               text = box->informativeText();
                               const QList<QAbstractButton*> buttons = box->buttons();
                               ASSERT_EQ(buttons.size(), 3);
                               if (c.answer == EAnswer::eClose)
                                   box->reject();
                               else
                                   buttons[c.answer == EAnswer::eYes ? 0 : c.answer == EAnswer::eNo ? 1 : 2]
                                       ->click();
                           });
        EXPECT_EQ(window.resetProject(), c.reset);
        EXPECT_EQ(text, QCoreApplication::translate("HDRMainWindow", "Projekt nicht gespeichert. Speichern?"));
        EXPECT_EQ(g_pExposureSeries == nullptr, c.reset);
        EXPECT_EQ(QFile::exists(f.project()), c.saved);
        if (!c.reset)
        {
            EXPECT_TRUE(window.saveProjectAct->isEnabled());
        }
    }
}

TEST(Projects, UndoPointsTimelineAndTakingThemBack)
{
    SOpenPhoto f;
    HDRMainWindow& window = *f.window;
    const QString user = window.userFolder();
    QDir().mkpath(user + "template"); // not an undo folder: it survives everything below
    HDRTimelineDockWidget* timeline = window.m_pTimelineDock;
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->objectName(), "timeline_window");
    window.saveProjectAct->setEnabled(false);

    const int first = chosenPreset();
    window.setUndoAct->trigger();
    f.choosePreset(first == 0 ? 1 : 0);
    const int second = chosenPreset();
    const std::vector<std::uint16_t> shownPlane = seriesPlane(window);
    ASSERT_FALSE(shownPlane.empty());
    window.saveProjectAct->setEnabled(false);
    window.setUndoAct->trigger();
    // The point keeps the source plane packed, which is not exact (in a block or two of a
    // plane that has been through it once already, samples may still move by a few
    // levels): the plane on screen becomes what the point gives back, the shown one
    // through one packing. Going back must give exactly that plane.
    const std::vector<std::uint16_t> secondPlane = seriesPlane(window);
    EXPECT_EQ(secondPlane, throughProjectPacking(window, shownPlane));
    for (const char* folder : {"temp0", "temp1"})
    {
        const QStringList entries =
            QDir(user + folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        EXPECT_EQ(entries, (QStringList{"datetime.ini", "undo.dat", "undo.nivorelProject", "undo.nivoreldata",
                                        "undo.png"}))
            << folder;
        EXPECT_TRUE(QSettings(user + folder + "/undo.nivorelProject", QSettings::IniFormat)
                        .value("IsActualProjectUndo")
                        .toBool());
    }
    EXPECT_EQ(window.undoLevel(), 1);
    EXPECT_TRUE(window.getUndoAct->isEnabled());
    EXPECT_EQ(window.getUndoAct->icon().name(), "UndoLaden02");
    EXPECT_EQ(timeline->entryCount(), 2);
    EXPECT_TRUE(window.timelineWindowAct->isChecked());
    // An undo point is a state more that a save of the project keeps: "Save project" is on.
    EXPECT_TRUE(window.saveProjectAct->isEnabled());
    EXPECT_TRUE(window.projectPath().isEmpty());
    EXPECT_FALSE(window.redoUndoAct->isEnabled());

    // Back and forth with the keyboard: Ctrl+Z keeps the changed state as a point of its
    // own and goes back; Ctrl+Shift+Z and Ctrl+Y go forward again along the timeline.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    f.choosePreset(2);
    const int third = chosenPreset();
    const auto key = [&window](Qt::Key k, Qt::KeyboardModifiers modifiers)
    { QTest::keyClick(&window, k, modifiers); };
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), second);
    EXPECT_EQ(seriesPlane(window), secondPlane);
    EXPECT_EQ(window.undoLevel(), 2);
    EXPECT_EQ(timeline->entryCount(), 3);
    EXPECT_TRUE(QFileInfo::exists(user + "temp2"));
    EXPECT_TRUE(window.redoUndoAct->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), first);
    // The oldest point: nothing further back.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), first);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(chosenPreset(), second);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), third);
    EXPECT_FALSE(window.redoUndoAct->isEnabled());
    EXPECT_EQ(window.undoLevel(), 2);
    EXPECT_EQ(timeline->entryCount(), 3);
    // The menu's command goes back the same way.
    window.getUndoAct->trigger();
    EXPECT_EQ(chosenPreset(), second);
    window.hide();

    // The rest starts without points.
    window.clearUndo();
    window.setUndoLevel(-1);
    EXPECT_FALSE(window.getUndoAct->isEnabled());
    EXPECT_EQ(window.getUndoAct->icon().name(), "UndoLaden");
    EXPECT_EQ(timeline->entryCount(), 0);

    // With a limit of one point the older one goes once the question is answered "Ja".
    g_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(0);
    static int questions = 0;
    HDRMainWindow::setUndoSpaceQuestion(+[] { return ++questions > 0; });
    window.setUndoAct->trigger();
    window.setUndoAct->trigger();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(window.undoLevel(), 0);
    EXPECT_EQ(timeline->entryCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(user + "temp0"));
    EXPECT_FALSE(QFileInfo::exists(user + "temp1"));
    g_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(5);

    // A project saved with undo saving on brings its points back.
    window.setUndoAct->trigger();
    MP_UI_SetUndoSave(1);
    window.setProjectPath(f.project());
    window.saveProject();
    EXPECT_TRUE(QFileInfo::exists(f.dir.filePath("work.nivoreldata/temp1/undo.dat")));
    ASSERT_TRUE(window.resetProject());
    window.clearUndo();
    EXPECT_FALSE(QFileInfo::exists(user + "temp0"));
    ASSERT_TRUE(window.openProject(f.project()));
    EXPECT_EQ(window.undoLevel(), 1);
    EXPECT_EQ(timeline->entryCount(), 2);
    EXPECT_TRUE(QFileInfo::exists(user + "temp1/undo.nivorelProject"));

    // Closing takes every undo folder and nothing else.
    MP_UI_SetProjectChanged(0);
    window.close();
    EXPECT_FALSE(QFileInfo::exists(user + "temp0"));
    EXPECT_FALSE(QFileInfo::exists(user + "temp1"));
    EXPECT_TRUE(QFileInfo::exists(user + "template"));
    EXPECT_TRUE(QFileInfo::exists(f.project()));
    MP_UI_SetProjectChanged(1);
}

// A photograph with four undo points, each of another preset, its window shown and
// active for the keys.
struct SFourUndoPoints
{
    SOpenPhoto photo;
    int chosen[4] = {};

    SFourUndoPoints()
    {
        HDRMainWindow& window = *photo.window;
        for (int i = 0; i < 4; ++i)
        {
            photo.choosePreset(i);
            chosen[i] = chosenPreset();
            window.setUndoAct->trigger();
        }
        window.show();
        window.activateWindow();
        // Whether it became active, ready() tells the test.
        static_cast<void>(QTest::qWaitForWindowActive(&window));
    }
    // Four points of four presets, and the keys reach the window.
    bool ready() const
    {
        const HDRMainWindow& window = *photo.window;
        if (window.m_pTimelineDock == nullptr || window.m_pTimelineDock->entryCount() != 4 ||
            window.undoLevel() != 3 || !window.isActiveWindow())
            return false;
        for (int i = 1; i < 4; ++i)
            if (chosen[i] == chosen[i - 1]) return false;
        return true;
    }
};

// A point older than the one shown is deleted in the timeline: the later points move down
// by one, and the keys still go from the shown point to its neighbours.
TEST(Projects, DeletingAnOlderPointKeepsTheKeysOnTheShownPoint)
{
    SFourUndoPoints points;
    ASSERT_TRUE(points.ready());
    HDRMainWindow& window = *points.photo.window;
    HDRTimelineDockWidget* timeline = window.m_pTimelineDock;
    const int* chosen = points.chosen;
    const auto key = [&window](Qt::Key k, Qt::KeyboardModifiers modifiers)
    { QTest::keyClick(&window, k, modifiers); };
    // Back to the third point; the first goes with its delete button in the timeline.
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(chosenPreset(), chosen[2]);
    ASSERT_EQ(timeline->entryCount(), 4);
    QString question;
    AnswerNextMessageBox(question, [](HDRMessageBox* box) { box->yesButton()->click(); });
    timeline->deleteButtons()[0]->click();
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(window.undoLevel(), 2);
    EXPECT_EQ(timeline->entryCount(), 3);
    EXPECT_TRUE(window.redoUndoAct->isEnabled());
    // The question took the focus: the keys go to the main window again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Forward: the point after the shown one, then nothing further.
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[3]);
    EXPECT_FALSE(window.redoUndoAct->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(chosenPreset(), chosen[3]);
    // Back: the shown point's older neighbours, down to the oldest left.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[2]);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[1]);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[1]);
    // And forward again from there.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(chosenPreset(), chosen[2]);
    EXPECT_EQ(window.undoLevel(), 2);
    window.hide();
}

// The shown point itself is deleted: the state shown lies between its neighbours, so
// forward reaches the point that followed it and back the one before it; deleting the
// newest point while it is shown leaves back on the point before it.
TEST(Projects, DeletingTheShownPointLeavesTheKeysOnItsNeighbours)
{
    SFourUndoPoints points;
    ASSERT_TRUE(points.ready());
    HDRMainWindow& window = *points.photo.window;
    HDRTimelineDockWidget* timeline = window.m_pTimelineDock;
    const int* chosen = points.chosen;
    const auto key = [&window](Qt::Key k, Qt::KeyboardModifiers modifiers)
    { QTest::keyClick(&window, k, modifiers); };
    const auto deletePoint = [&](int level)
    {
        QString question;
        AnswerNextMessageBox(question, [](HDRMessageBox* box) { box->yesButton()->click(); });
        timeline->deleteButtons()[level]->click();
        EXPECT_FALSE(question.isEmpty());
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    };
    // Back to the second point, which then goes.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(chosenPreset(), chosen[1]);
    deletePoint(1);
    ASSERT_EQ(timeline->entryCount(), 3);
    EXPECT_TRUE(window.redoUndoAct->isEnabled());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[2]);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[0]);

    // Again, now going back first.
    key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(chosenPreset(), chosen[2]);
    deletePoint(1);
    ASSERT_EQ(timeline->entryCount(), 2);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[0]);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[3]);
    EXPECT_FALSE(window.redoUndoAct->isEnabled());

    // The newest point, shown, goes: back is the point before it, forward has nothing.
    deletePoint(1);
    ASSERT_EQ(timeline->entryCount(), 1);
    EXPECT_FALSE(window.redoUndoAct->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chosenPreset(), chosen[0]);
    window.hide();
}

TEST(Projects, RecoveryProjectAfterAFatalError)
{
    std::vector<std::uint16_t> plane;
    {
        SOpenPhoto f;
        ASSERT_TRUE(f.window->saveRecoveryProject(f.window->recoveryProjectPath()));
        plane = seriesPlane(*f.window); // as the save left it: what the project gives back
        ASSERT_FALSE(plane.empty());
        ASSERT_TRUE(QFile::exists(userFile("Recover.nivorelProject")));
        ASSERT_TRUE(QFileInfo(userFile("Recover.nivoreldata")).isDir());

        // The next start offers it and reopens it once the window shows.
        HDRMainWindow::setRecoveryQuestion(+[] { return true; });
        f.window.reset();
        // The program ended with the error: its picture went with the window.
        EXPECT_EQ(g_pExposureSeries, nullptr);
        HDRMainWindow window(0, QString(), QString());
        HDRMainWindow::setRecoveryQuestion(nullptr);
        window.show();
        ASSERT_TRUE(AppTest::WaitFor(
            [&] { return window.exposureSeries() != nullptr && window.exposureSeries()->GetExposureCount() > 0; },
            60000));
        EXPECT_EQ(seriesPlane(window), plane);
        // Taken over as new, unsaved work.
        EXPECT_TRUE(window.projectPath().isEmpty());
        EXPECT_TRUE(window.saveProjectAct->isEnabled());
        EXPECT_FALSE(QFile::exists(userFile("Recover.nivorelProject")));
        window.clearUndo();
        MP_UI_SetProjectChanged(0);
        window.close();
        MP_UI_SetProjectChanged(1);
    }
}

// The timeline as the user sees it with two undo points. With NIVOREL_SCREENSHOT set to a
// file path ("x.png") the dock is saved there and the whole window beside it ("x-window.png").
TEST(Projects, TimelineShowsTwoUndoPoints)
{
    SOpenPhoto f;
    HDRMainWindow& window = *f.window;
    window.resize(1400, 900);
    window.show();
    window.setUndoAct->trigger();
    f.choosePreset(chosenPreset() == 0 ? 1 : 0);
    window.setUndoAct->trigger();
    AppTest::Pump(300);
    HDRTimelineDockWidget* timeline = window.m_pTimelineDock;
    ASSERT_TRUE(timeline->isVisible());
    EXPECT_EQ(timeline->entryCount(), 2);
    EXPECT_TRUE(timeline->windowTitle().contains(" - 2 ")) << timeline->windowTitle().toStdString();
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_FALSE(timeline->labels()[i]->pixmap().isNull());
        EXPECT_FALSE(timeline->loadButtons()[i]->icon().isNull());
    }
    const QString base = qEnvironmentVariable("NIVOREL_SCREENSHOT");
    if (!base.isEmpty())
    {
        EXPECT_TRUE(timeline->grab().save(base));
        const QFileInfo info(base);
        EXPECT_TRUE(window.grab().save(info.path() + "/" + info.completeBaseName() + "-window.png"));
    }
}

namespace
{
// The menu entry of an action anywhere in the menu bar, with the path of menu titles to it.
QAction* menuEntryOf(QMenu* menu, const QAction* action, QStringList& path)
{
    for (QAction* entry : menu->actions())
    {
        if (entry == action)
        {
            path << menu->title();
            return entry;
        }
        if (entry->menu() != nullptr)
            if (QAction* found = menuEntryOf(entry->menu(), action, path))
            {
                path.prepend(menu->title());
                return found;
            }
    }
    return nullptr;
}

// A main window of a fresh start in a home of its own, without a picture; with
// recordProgress the progress goes to a recorder instead of the progress window.
struct SEmptyWindow
{
    CPrivateHome home;
    PictureTest::CProgramTranslations translations;
    std::unique_ptr<CProgressRecorder> progress;
    std::unique_ptr<HDRMainWindow> window;

    explicit SEmptyWindow(bool recordProgress)
    {
        if (recordProgress) progress = std::make_unique<CProgressRecorder>();
        cleanStart();
        window = std::make_unique<HDRMainWindow>(0, QString(), QString());
        g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))
            ->setChecked(false);
    }
};
} // namespace

// The commands left to this program's choice are offered in the menus with their icons,
// and each does its work when chosen there.
TEST(Projects, ChosenCommandsWorkFromTheirMenus)
{
    SEmptyWindow f(true);
    HDRMainWindow& window = *f.window;
    const auto fromMenu = [&window](QAction* action, const char* menuTitle)
    {
        QStringList path;
        QAction* entry = nullptr;
        for (QAction* top : window.menuBar()->actions())
            if (entry == nullptr && top->menu() != nullptr) entry = menuEntryOf(top->menu(), action, path);
        EXPECT_NE(entry, nullptr) << action->text().toStdString();
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        EXPECT_TRUE(path.contains(QCoreApplication::translate("HDRMainWindow", menuTitle)))
            << path.join(" > ").toStdString();
        EXPECT_TRUE(entry == nullptr || entry->isEnabled()) << action->text().toStdString();
        if (entry != nullptr) entry->trigger();
    };
    // What the next modal window was (a question: its text), closed as soon as it shows.
    QWidget* modal = nullptr;
    QString modalText;
    const auto closeNextModal = [&]
    {
        modal = nullptr;
        modalText.clear();
        QTimer::singleShot(0,
                           [&]
                           {
                               modal = QApplication::activeModalWidget();
                               if (auto* box = qobject_cast<QMessageBox*>(modal)) modalText = box->text();
                               if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                           });
    };

    fromMenu(window.exampleProject3Act, "Datei");
    ASSERT_NE(window.exposureSeries(), nullptr);
    EXPECT_TRUE(window.isExampleProject());

    closeNextModal();
    fromMenu(window.sequencePlayerAct, "Ansicht");
    EXPECT_EQ(modal, static_cast<QWidget*>(window.m_pSequencePlayer));
    closeNextModal();
    fromMenu(window.panoramaViewAct, "Ansicht");
    EXPECT_EQ(modal, static_cast<QWidget*>(window.m_pPanoramaView));
    closeNextModal();
    fromMenu(window.statisticAct, "Information");
    EXPECT_EQ(modal, static_cast<QWidget*>(window.m_pStatisticWindow));
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    closeNextModal();
    fromMenu(window.resetGfxCalcSettingsAct, "Zurücksetzen");
    EXPECT_NE(modal, nullptr);
    EXPECT_EQ(modalText, HDRMainWindow::tr(
                             "Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"));

    // An undo point, a change, and the menu's command takes the point's state back.
    window.setUndoAct->trigger();
    MP_UI_SetProjectChanged(0);
    ASSERT_NE(g_pPresetsDock, nullptr);
    const int chosen = chosenPreset();
    g_pPresetsDock->selectPreset(g_pPresetsDock->presetBox(chosen == 1 ? 2 : 1));
    ASSERT_NE(chosenPreset(), chosen);
    fromMenu(window.getUndoAct, "Extras");
    EXPECT_EQ(chosenPreset(), chosen);
    fromMenu(window.redoUndoAct, "Extras");
    EXPECT_NE(chosenPreset(), chosen);
    window.clearUndo();
    MP_UI_SetProjectChanged(0);
}

namespace
{
// The series taking part in projects now.
int registeredSeries()
{
    int count = 0;
    for (IProject* participant : g_vecProjectParticipants)
        count += dynamic_cast<CExposureSeries*>(participant) != nullptr ? 1 : 0;
    return count;
}

// The progress window that waits for "continue", null when none does.
HDRProgressWindow* progressWindowWaiting()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* progressWindow = qobject_cast<HDRProgressWindow*>(top))
            if (progressWindow->isVisible() && progressWindow->continueButton()->isVisible())
                return progressWindow;
    return nullptr;
}
} // namespace

// A window that showed a photograph of another size leaves nothing of it behind: the next
// window opens a project at the project's own size, without an error.
TEST(Projects, AProjectOpensAtItsOwnSizeAfterAnEarlierWindowShowedAnotherPicture)
{
    {
        SOpenPhoto f;
        ASSERT_NE(g_pExposureSeries, nullptr);
        ASSERT_NE(g_pExposureSeries->m_iWidth, 900);
    }
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_EQ(registeredSeries(), 0);

    SEmptyWindow f(true);
    f.window->exampleProject3Act->trigger();
    const CExposureSeries* series = f.window->exposureSeries();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series, g_pExposureSeries);
    EXPECT_EQ(series->m_iWidth, 900);
    EXPECT_EQ(series->m_iHeight, 600);
    EXPECT_EQ(series->GetExposureCount(), 1);
    EXPECT_EQ(registeredSeries(), 1);
    EXPECT_EQ(f.progress->countOfType(2), 0);
}

// A project that cannot be loaded: the progress window shows the reason in its log with the
// continue button, and after "continue" the program is empty and nothing modal is left.
TEST(Projects, AProjectThatCannotBeLoadedShowsTheReasonAndLetsTheUserGoOn)
{
    SEmptyWindow f(false);
    QTemporaryDir dir;
    const QString example = HDRMainWindow::exampleProjectPath(3);
    const QString project = dir.filePath("broken.nivorelProject");
    ASSERT_TRUE(QFile::copy(example, project));
    ASSERT_TRUE(
        copyDir(QFileInfo(example).path() + "/3.nivoreldata", dir.filePath("broken.nivoreldata"), false));
    ASSERT_TRUE(QFile::remove(dir.filePath("broken.nivoreldata/CMap0000.dat")));

    QString log;
    bool logShown = false, continueShown = false;
    test_support::CModalWatchdog watchdog(60);
    test_support::WhenReady([] { return progressWindowWaiting() != nullptr; },
                            [&]
                            {
                                HDRProgressWindow* progressWindow = progressWindowWaiting();
                                log = progressWindow->messageLog()->toPlainText();
                                logShown = progressWindow->messageLog()->isVisible();
                                continueShown = true;
                                progressWindow->continueButton()->click();
                            });
    EXPECT_FALSE(f.window->openProject(project));
    EXPECT_TRUE(continueShown);
    EXPECT_TRUE(logShown);
    EXPECT_TRUE(log.contains("CMap0000.dat")) << log.toStdString();
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(f.window->exposureSeries(), nullptr);
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<HDRProgressWindow*>(top), nullptr);
}
