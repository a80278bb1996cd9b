#pragma once
// A tour of the windows a user meets, for the tests that read every text on them: the main
// window with a photograph, in expert mode with three operators stacked, and every window a
// menu command or the dock opens, each shown for real and closed again without a change.

#include "../ModalWatchdog.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_ListWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "raw/RawModule.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFont>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace WindowTour
{
// The program's translation of a language for the length of a test.
class CLanguage
{
public:
    explicit CLanguage(const QString& language)
    {
        m_bLoaded = m_translator.load(QCoreApplication::applicationDirPath() + "/translations/brimvale_" +
                                      language + ".qm");
        if (m_bLoaded) QCoreApplication::installTranslator(&m_translator);
    }
    ~CLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;
    bool loaded() const { return m_bLoaded; }

private:
    QTranslator m_translator;
    bool m_bLoaded = false;
};

// The application font enlarged by a factor for the length of a test: what a desktop's text
// scaling does to every font given in points (sizes the style sheets give in pixels stay).
class CFontScale
{
public:
    explicit CFontScale(double factor) : m_previous(QApplication::font())
    {
        if (factor == 1.0) return;
        QFont font = m_previous;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else
            font.setPixelSize(int(font.pixelSize() * factor + 0.5));
        QApplication::setFont(font);
    }
    ~CFontScale() { QApplication::setFont(m_previous); }
    CFontScale(const CFontScale&) = delete;
    CFontScale& operator=(const CFontScale&) = delete;

private:
    QFont m_previous;
};

// Rounds of the event loop, so that a window's layout, polish and deferred work have come
// before its texts are read. A millisecond between rounds: every window of the tour showed
// the same texts, sizes and states with ten.
inline void Settle(int rounds = 10)
{
    for (int i = 0; i < rounds; ++i)
    {
        QApplication::processEvents();
        QThread::msleep(1);
    }
}

// The operators the tour stacks when the opened photograph's preset stacks fewer than
// three, by kernel: a denoiser, a mask and one with a long name.
inline const char* const kStackedKernels[] = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelMaskHighlights",
                                              "MP_calcPixelChromaticAberration"};

// Whether the presets dock computes its tiles' previews in the background: a tour that reads
// texts holds them back (they took half of its time and hold no text), a picture of the
// window shows them.
enum class ETilePreviews
{
    Computed,
    Held
};

// The main window with a 320 x 240 photograph opened as a user opens one (its automatic
// denoise chooses a preset), the dock in expert mode with three operators stacked: the
// preset's, topped up from kStackedKernels.
class CPhotoWindow
{
public:
    explicit CPhotoWindow(ETilePreviews previews = ETilePreviews::Computed)
    {
        MainWindowTest::cleanStart();
        // The RAW adjustment window takes its size from the screen: the tests' platform has
        // a small one, a user's desktop 1920 x 1200.
        CRawModule::SetScreenSizeOverride(QSize(1920, 1200));
        CRuntimeSettings::instance()->bPreviewMode = false;
        const QString input = m_dir.filePath("photo.tif");
        PictureTest::WriteNoisyPicture(input, 320, 240);
        m_window = std::make_unique<HDRMainWindow>(0, QString(), QString());
        if (previews == ETilePreviews::Held)
            qobject_cast<HDRPresetsDockWidget*>(m_window->m_pPresetsDockWidget)->holdPreviews(true);
        g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))
            ->setChecked(false);
        m_window->resize(1600, 1000);
        m_window->show();
        m_window->receiveMessage(input);
        Settle();
        HDRPostProcessingDockWidget* d = dock();
        d->setVisible(true);
        if (!d->isExpertMode()) d->expertButton()->click();
        for (const char* kernel : kStackedKernels)
            for (int c = 0; c < d->catalogue().count() && d->chosenList()->count() < 3; ++c)
                if (d->catalogue().entry(c).record.strKernel == QLatin1String(kernel))
                {
                    d->addNewOperator(d->catalogueItems()[c]);
                    break;
                }
        Settle();
    }
    ~CPhotoWindow()
    {
        m_window.reset();
        freePostProcessingImages();
        CRawModule::SetScreenSizeOverride(QSize());
    }
    CPhotoWindow(const CPhotoWindow&) = delete;
    CPhotoWindow& operator=(const CPhotoWindow&) = delete;

    HDRMainWindow& window() { return *m_window; }
    HDRPostProcessingDockWidget* dock() const
    {
        return qobject_cast<HDRPostProcessingDockWidget*>(m_window->m_pPostProcessingDockWidget);
    }

private:
    MainWindowTest::CPrivateHome m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<HDRMainWindow> m_window;
};

// The menu commands that open a window, and what they open. Commands that end the program,
// open a web page or start a file manager or editor open none of the program's windows and
// are not here; nor are the system's file and print dialogs, which are the toolkit's own, nor
// the film grain's reset, whose question the application tests answer without a window.
struct SMenuWindow
{
    const char* name;
    QAction* HDRMainWindow::*action;
};

// clang-format off
inline const SMenuWindow kMenuWindows[] = {
    {"new project question", &HDRMainWindow::newProjectAct},
    {"batch processing", &HDRMainWindow::batchProcessingAct},
    {"history", &HDRMainWindow::historyShowAct},
    {"RAW development", &HDRMainWindow::rawDevelopmentAct},
    {"RAW adjustment", &HDRMainWindow::rawModuleAct},
    {"benchmark", &HDRMainWindow::benchmarkAct},
    {"options", &HDRMainWindow::propertiesAct},
    {"interface style", &HDRMainWindow::styleSheetFreeAct},
    {"reset interface question", &HDRMainWindow::resetInterfaceSettingsAct},
    {"manual", &HDRMainWindow::helpAct},
    {"shortcuts", &HDRMainWindow::shortcutAct},
    {"RAW formats", &HDRMainWindow::rawformatAct},
    {"statistics", &HDRMainWindow::statisticAct},
    {"about", &HDRMainWindow::aboutAct},
    {"remove add-on", &HDRMainWindow::removeAddonAct},
    {"add-on information", &HDRMainWindow::infoAddonAct},
};
// clang-format on

// Whether the action stands in one of the window's menus (or their sub-menus).
inline bool InWindowMenus(HDRMainWindow& window, QAction* action)
{
    std::function<bool(const QList<QAction*>&)> search = [&](const QList<QAction*>& actions)
    {
        for (QAction* a : actions)
            if (a == action || (a->menu() != nullptr && search(a->menu()->actions()))) return true;
        return false;
    };
    return search(window.menuBar()->actions());
}

// Closes a window of the tour without a change: a question with its "no", a dialog with its
// rejection, any other window as its close box does.
inline void CloseWithoutChange(QWidget* w)
{
    if (auto* box = qobject_cast<HDRMessageBox*>(w); box != nullptr && box->noButton() != nullptr)
        box->noButton()->click();
    else if (auto* message = qobject_cast<QMessageBox*>(w);
             message != nullptr && message->escapeButton() != nullptr)
        message->escapeButton()->click();
    else if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}

// A window that may be resized gets at least the size its layout asks for, up to the main
// window's 1600 x 1000: as a desktop shows it, not as the small screen of the tests' platform
// squeezes it.
inline void ShowAtItsSize(QWidget* w)
{
    if (w->minimumSize() == w->maximumSize()) return;
    const QSize wanted = w->size().expandedTo(w->sizeHint()).boundedTo(QSize(1600, 1000));
    if (wanted != w->size()) w->resize(wanted);
}

// Shown top-level windows other than the main window.
inline QList<QWidget*> ShownWindows(const QWidget* main)
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !(w->windowFlags() & Qt::Popup) &&
            (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            shown << w;
    return shown;
}

// Triggers each command of kMenuWindows and hands every window it opens to visit (with the
// command's name, the window and how many windows this command opened before it), then closes
// it without a change. A command that opens nothing is a failure.
inline void VisitMenuWindows(HDRMainWindow& window,
                             const std::function<void(const QString& name, QWidget* shown)>& visit)
{
    for (const SMenuWindow& row : kMenuWindows)
    {
        SCOPED_TRACE(row.name);
        QAction* action = window.*(row.action);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(InWindowMenus(window, action)) << "not in a menu";
        if (!action->isEnabled())
        {
            ADD_FAILURE() << "the command is off";
            continue;
        }
        const QList<QWidget*> before = ShownWindows(&window);
        QList<QPointer<QWidget>> visited;
        int opened = 0;
        const auto visitNew = [&]
        {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr)
                for (QWidget* candidate : ShownWindows(&window))
                    if (!before.contains(candidate)) w = candidate;
            if (w == nullptr || qobject_cast<QFileDialog*>(w) != nullptr) return;
            for (const QPointer<QWidget>& seen : visited)
                if (seen == w) return;
            visited << w;
            ShowAtItsSize(w);
            Settle();
            const QString name =
                QString::fromLatin1(row.name) + (opened > 0 ? QString(" %1").arg(opened + 1) : "");
            ++opened;
            visit(name, w);
            CloseWithoutChange(w);
        };
        test_support::CModalWatchdog watchdog(120);
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, visitNew);
        poll.start();
        action->trigger();
        // A window that is not modal is open once the command returns.
        QElapsedTimer clock;
        clock.start();
        while (opened == 0 && clock.elapsed() < 5000)
        {
            visitNew();
            Settle(1);
        }
        poll.stop();
        // What stays open (a second window the command opened later) closes too.
        for (QWidget* w : ShownWindows(&window))
            if (!before.contains(w)) w->close();
        EXPECT_GT(opened, 0) << "no window opened";
        EXPECT_FALSE(watchdog.Fired());
        Settle();
    }
}
} // namespace WindowTour
