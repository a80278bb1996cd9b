/*
 * Stacks a chosen set of frames into one image and saves it. The questions come first, then the
 * storage plan, then the frame loop on a worker thread, and last the saving and the closing
 * message. Each block of frames is loaded, prepared, aligned and added to the stack before the
 * next one starts, so only one block is held in memory. The first accepted light frame sets the
 * luminance and the level planes that later light frames are matched to. Engine settings changed
 * for the run are put back at its end or, after an early return, by the destructor.
 */
#include "batch/StackingRun.h"
#include "gui/MainWindowText.h"

#include "batch/SeriesExports.h"

#include "project/FileDialogMemory.h"
#include "project/ImageOpening.h"
#include "project/ImageWriter.h"
#include "project/OpenSaveHost.h"
#include "project/ResultSaving.h"

#include "model/AlignmentThread.h"
#include "model/BitmapConversion.h"
#include "model/ExposureSeries.h"
#include "model/ImageDecoding.h"
#include "model/ImageFileAccess.h"
#include "model/KernelRunner.h"
#include "model/ModelHost.h"
#include "model/engine/MP_Align.h"
#include "model/engine/MP_MTB.h"
#include "model/engine/MP_SeriesGeometry.h"

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Hooks.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/SafeFile.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace
{
// Texts of the question boxes.
struct StackQuestionText
{
    // Puts tr() into the translation context CExposureSeries. The question texts are looked up
    // there, while the other messages use CMainWindowText, so a text moved from one to the other
    // loses its translation.
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
};
constexpr int kStackStage = 1;

// The function-local static is built on first use, so the hook can be set at any time without
// depending on the order in which global objects are constructed.
std::function<void()>& stackingFrameBlockHook()
{
    static std::function<void()> hook;
    return hook;
}

// Runs `work` on a thread of its own while the GUI thread goes on drawing and taking
// input (the progress window's stop button) until it is done. Slots that run meanwhile
// start no second engine operation. Off the GUI thread the work runs in place.
void stackingBesideTheGuiThread(const std::function<void()>& work)
{
    // Without an application object, or on another thread, there is no event loop to keep alive
    // here, so the work simply runs on the caller's thread.
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
    {
        work();
        return;
    }
    // The flag needs no lock. The queued connection delivers the lambda to the thread of the
    // context object, which is the thread that also reads the flag in the loop below. The queued
    // event also wakes the loop out of WaitForMoreEvents; a direct connection would set the flag
    // without waking it.
    bool done = false;
    QObject context;
    const std::unique_ptr<QThread> worker(QThread::create(
        [&work]
        {
            CBandTaskGroup group;
            work();
        }));
    QObject::connect(
        worker.get(), &QThread::finished, &context, [&done] { done = true; }, Qt::QueuedConnection);
    const CEngineOperationGuard guard;
    worker->start();
    while (!done)
        progressProcessEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // The finished signal is sent shortly before the thread has really ended. Waiting here is
    // required because destroying a QThread that still runs aborts the program.
    worker->wait();
}
constexpr int kSaveStage = 4;
const char* const kStackFormatKey = "lastSavedStackFormat";
const char* const kStackSeparator = "----------------------------------------------------\n";

// The STYLE codes are filled in by GUI::ApplyStyleCodes. AskStackingQuestion() searches this sheet
// for the exact text "min-width:120px" to set the button width, so changing its spelling here
// silently disables the width argument.
const char* const kStackQuestionSheet =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:120px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, "
    "x2: "
    "0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
    "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }";

// The cast gives null for a missing application and for a plain QCoreApplication, both of which
// cannot show widgets. The boxes are then skipped.
bool StackWidgetsAvailable()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The file name after the last slash or backslash, for the log.
QString StackLogName(const QString& path)
{
    // Turning the backslashes into slashes first lets one separator serve both path styles:
    // "C:\a\b.tif" and "/a/b.tif" both give "b.tif". A path without a separator comes back whole.
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.section(QLatin1Char('/'), -1);
}

// Re-exposes a frame in place through the kernel service (the OpenCL device when used).
// False when the kernel failed: the frame is then unchanged.
[[nodiscard]] bool StackReExpose(std::uint16_t* frame, int width, int height, float from, float to)
{
    std::unique_ptr<MP_Params> params = MakeLuminanceParams();
    MP_controlsOf(params.get())[MP_Controls::ReExposePicture::from] = from;
    MP_controlsOf(params.get())[MP_Controls::ReExposePicture::to] = to;
    return RunImageKernel(MP_Kernel::ReExposePicture, width, height, frame, frame, params.get()) ==
           MP_SUCCESS;
}

// The smoothed level plane of a frame.
void StackLevelPlane(const std::uint16_t* frame, std::uint8_t* plane, std::uint8_t* scratch, int width,
                     int height)
{
    // The plane and the scratch buffer each hold one byte per pixel, and both are overwritten. The
    // frame is only read.
    MP_CalcMTB(0, frame, plane, width, height);
    MP_BlurMTB(0, 2, width, height, plane, scratch);
}

// The completion box (the seam's message when a test answers it).
void StackInformation(QWidget* parent, const QString& title, const QString& text)
{
    // The text is printed in every case, so a run without widgets and without a message handler
    // still leaves a trace of its outcome.
    std::printf("%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    if (SeriesToolDialogs().message)
    {
        SeriesToolDialogs().message(title, text);
        return;
    }
    if (!StackWidgetsAvailable()) return;
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), CMainWindowText::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:100px; min-height: 20px}"));
    box.exec();
}
} // namespace

namespace ImageStacking
{
// ---- plan -----------------------------------------------------------------------------------

SStackPlan PlanStacking(const SStackPlanInput& in)
{
    SStackPlan plan;
    plan.workers = std::max(1, in.workers);
    plan.lines.append(QString::fromLatin1(kStackSeparator));
    plan.lines.append(QString::asprintf("Threads: %d \n", plan.workers));
    // The plan counts with the enlarged size because the frames are enlarged before they are
    // stacked. A pixel takes 6 bytes, three channels of 16 bits: 6000 x 4000 at scale 1 gives 144
    // MB, at scale 2 it is 12000 x 8000 and 576 MB.
    const int w = int(in.scale * float(in.width)), h = int(in.scale * float(in.height));
    plan.frameMB = double(w) * double(h) * 6.0 / 1000000.0;
    plan.lines.append(QString::asprintf("ImageSize: %d/%d - %8.2f MB \n", w, h, plan.frameMB));
    plan.lines.append(QString::asprintf("Needed RAM: %8.2f MB \n",
                                        2.0 * double(std::min(plan.workers, in.count)) * plan.frameMB));
    plan.lines.append(QString::asprintf("Needed HD:  %8.2f MB \n", double(in.count) * plan.frameMB));
    plan.lines.append(
        QString::asprintf("RAM Available %8.2f MB of %8.2f MB \n", double(in.usableMB), double(in.totalMB)));
    // A frame of no size fits any number of times.
    const double fits = plan.frameMB > 0.0 ? double(in.usableMB) / (2.0 * plan.frameMB) : double(INT_MAX);
    // Two frames are reckoned per worker. With 1000 MB usable and frames of 144 MB, 1000 / 288 =
    // 3.47, cut to 3. The clamp comes before the cast because converting a double beyond the int
    // range is undefined.
    plan.framesInMemory = int(std::clamp(fits, 0.0, double(INT_MAX)));
    plan.lines.append(QString::asprintf("Enough RAM for %d images \n", plan.framesInMemory));
    if (plan.framesInMemory < plan.workers)
    {
        // At least one worker remains even when not a single frame fits by this estimate. The run
        // is then tried, and a refused allocation is reported for the frame concerned.
        plan.workers = std::max(1, std::min(plan.workers, plan.framesInMemory));
        plan.lines.append(QString::asprintf("Reduced to %d threads \n", plan.workers));
    }
    plan.lines.append(QString::fromLatin1(kStackSeparator));
    // A total or free size of zero counts as unknown. The disk lines are then left out and the
    // plan reports no shortage.
    if (in.diskTotalGB > 0.0 && in.diskFreeGB > 0.0)
    {
        plan.lines.append(QString::asprintf("Total HD:  %8.2f GB \n", in.diskTotalGB));
        plan.lines.append(QString::asprintf("Free HD:   %8.2f GB \n", in.diskFreeGB));
        // The frames' megabytes are turned into gigabytes and 2 GB are added as a reserve: 20
        // frames of 144 MB give 2880 / 1024 + 2 = 4.81 GB.
        plan.neededDiskGB = double(in.count) * plan.frameMB / 1024.0 + 2.0;
        // Only outlier rejection can make the plan report a shortage, since plain averaging works
        // without band files.
        if (in.rejection != eREJECT_NONE)
        {
            plan.lines.append(QString::asprintf("Needed HD: %8.2f GB \n", plan.neededDiskGB));
            plan.diskShort = plan.neededDiskGB > in.diskFreeGB;
        }
    }
    plan.lines.append(QString::fromLatin1(kStackSeparator));
    return plan;
}

// ---- host defaults ------------------------------------------------------------------------

QString IStackingHost::imageOpenFilter() const
{
    return ImageOpening::ImageFileFilter();
}

void IStackingHost::setLuminanceWeights(float r, float g, float b)
{
    MP_UI_SetLuminanceWeights(r, g, b);
}

QString IStackingHost::temporaryRoot() const
{
    return QDir::tempPath();
}

void IStackingHost::diskSpace(double* totalGB, double* freeGB) const
{
    // The space is asked for temporaryRoot(), the same folder that frameLoop() hands to the
    // stacker. The path is encoded as the file system expects it.
    MP_UI_GetDiskSpace(QFile::encodeName(temporaryRoot()).constData(), totalGB, freeGB);
}

// Returns the index of the pressed button in the given list, or -1 when no box can be shown. The
// last button is taken as the cancel button, so callers must put it there and treat both its index
// and -1 as a refusal. When a question handler is set, its answer is returned unchanged and no box
// appears.
int AskStackingQuestion(IStackingHost& host, const QString& text, const QString& informative,
                        const QStringList& buttons, int minimumWidth, int greenButton, const QString& title)
{
    if (SeriesToolDialogs().question)
        return SeriesToolDialogs().question(title.isEmpty() ? text : title, informative, buttons);
    if (!StackWidgetsAvailable()) return -1;
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? text : title, text, QMessageBox::NoButton);
    box.setInformativeText(informative);
    QString sheet = QString::fromLatin1(kStackQuestionSheet);
    sheet.replace(QLatin1String("min-width:120px"), QString::asprintf("min-width:%dpx", minimumWidth));
    box.setStyleSheet(GUI::ApplyStyleCodes(sheet, INT_MAX));
    // The frame-kind box: the three calibration kinds narrower than the light frames.
    const bool kindBox = buttons.size() == 5 && minimumWidth == 120;
    QList<QAbstractButton*> added;
    for (qsizetype i = 0; i < buttons.size(); ++i)
    {
        // The reject role ties this button to the Escape key and to closing the box, so both end
        // up as the last index.
        const bool cancel = i == buttons.size() - 1;
        QPushButton* button =
            box.addButton(buttons[i], cancel ? QMessageBox::RejectRole : QMessageBox::ActionRole);
        if (kindBox)
            button->setStyleSheet(
                GUI::ApplyStyleCodes(i < 3 ? QStringLiteral("QPushButton { min-width:120px; }")
                                           : QStringLiteral("QPushButton { min-width:150px; }"),
                                     INT_MAX));
        if (cancel) host.styleButton(button, false);
        if (i == greenButton) host.styleButton(button, true);
        added.append(button);
    }
    box.exec();
    // The index is looked up in the buttons kept in the order they were added, because the box may
    // arrange them differently on each platform.
    return int(added.indexOf(box.clickedButton()));
}

// ---- the run ------------------------------------------------------------------------------

struct CStackingRun::STimes
{
    // Milliseconds, summed over the frames of the run. finishRun() prints them as seconds.
    double load = 0, exif = 0, convert = 0, previewLum = 0, luminance = 0, rotation = 0, alignment = 0,
           drizzle = 0, clipping = 0, files = 0, memory = 0;
};

CStackingRun::CStackingRun(IStackingHost& host) : m_host(host), m_pTimes(std::make_unique<STimes>()) {}

CStackingRun::~CStackingRun()
{
    // The pool goes first because its jobs hold plain pointers to the frames and to the reference
    // plane that are freed below.
    m_pAlignPool.reset();
    freeFrames();
    for (std::uint8_t* map : {pRefMapNormalised, pRefMap, pMapScratch, pFrameMap})
        MP_Free(map);
    MP_Free(pMatchImage);
    restoreSettings();
}

void CStackingRun::error(const QString& text)
{
    // Reporting does not end the run. A frame that fails is left out and the remaining ones are
    // still stacked.
    std::printf("%s\n", text.toLocal8Bit().constData());
    errors.append(text);
    progressMessage(kStackStage, text, 2);
}

void CStackingRun::freeFrames()
{
    // Each slot is set to null after its release, so this can run at the end of the frame loop and
    // again in the destructor without freeing anything twice.
    for (FIBITMAP*& bitmap : pBitmap)
    {
        if (bitmap != nullptr) FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    for (std::uint16_t*& frame : pFrame)
    {
        MP_Free(frame);
        frame = nullptr;
    }
}

void CStackingRun::restoreSettings()
{
    // finishRun() and the destructor both come here. The flag makes the second call do nothing, so
    // settings changed after the run are not overwritten, and a run cancelled during the questions
    // touches no setting.
    if (!m_bSettingsChanged) return;
    m_bSettingsChanged = false;
    MP_UI_SetAlignQuality(iAlignQuality);
    m_host.setLuminanceWeights(m_afSavedWeights[0], m_afSavedWeights[1], m_afSavedWeights[2]);
    MP_UI_SetTimingOutput(m_iSavedTiming);
}

bool CStackingRun::askQuestions()
{
    const QString cancel = StackQuestionText::tr("Abbrechen");
    const int kind = AskStackingQuestion(
        m_host, StackQuestionText::tr("Bildsequenz stapeln"),
        StackQuestionText::tr("Welche Art von Bildern wollen Sie stapeln?"),
        {StackQuestionText::tr("Biasframes"), StackQuestionText::tr("Darkframes"),
         StackQuestionText::tr("Flatframes"), StackQuestionText::tr("Lightframes"), cancel},
        120, -1);
    // The four kinds are the indexes 0 to 3. Index 4 is the cancel button and -1 stands for no
    // answer.
    if (kind < 0 || kind > 3) return false;
    // The button order must match the order of the frame kinds in the enumeration. chooseFiles()
    // also takes its caption from eKind - 1, so the numbering has to start at 1.
    eKind = eFRAMES_BIAS + kind;
    // Only light frames are aligned, so the calibration kinds are not asked for a mode and keep
    // the value they had.
    if (eKind == eFRAMES_LIGHT)
    {
        const int mode = AskStackingQuestion(
            m_host, StackQuestionText::tr("Bildausrichtungs-Modus"),
            StackQuestionText::tr("Welchen Ausrichtungs-Typ möchten Sie verwenden?"),
            {StackQuestionText::tr("Drehung"), StackQuestionText::tr("Verschiebung"), cancel}, 180, 0);
        if (mode < 0 || mode > 1) return false;
        eAlignMode = mode == 0 ? eALIGN_ROTATION_FIRST : eALIGN_SHIFT_FIRST;
    }
    iAlignQuality = ModelHost().rawImportSettings().iAlignQuality;
    return true;
}

bool CStackingRun::chooseFiles()
{
    IOpenSaveHost& host = OpenSaveHost();
    // The start folder is the path of the single open image if there is one, otherwise the last
    // one used, otherwise the pictures folder of the system.
    QString folder = lastDialogPath(QStringLiteral("lastDialogPath"));
    if (!host.singleImagePath().isEmpty()) folder = host.singleImagePath();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The macro only marks the captions for the translation tools. The lookup happens at
    // CMainWindowText::tr() below, with the language in use at that moment.
    static const char* const captions[] = {QT_TRANSLATE_NOOP("HDRMainWindow", "BIASframes auswählen"),
                                           QT_TRANSLATE_NOOP("HDRMainWindow", "DARKframes auswählen"),
                                           QT_TRANSLATE_NOOP("HDRMainWindow", "FLATframes auswählen"),
                                           QT_TRANSLATE_NOOP("HDRMainWindow", "LIGHTframes auswählen")};
    strFiles = SeriesToolUi::OpenFileNames(m_host.dialogParent(), CMainWindowText::tr(captions[eKind - 1]),
                                           folder, m_host.imageOpenFilter());
    if (strFiles.isEmpty()) return false;
    if (host.seriesPath().isEmpty())
        saveLastDialogPath(strFiles.first(), QStringLiteral("lastDialogPath"), true);

    fScale = 1.0f;
    const int mtb = MP_UI_GetAlignMTBSize();
    // This filter is used in stackPrepareFrame() and only when the user picks the doubled
    // resolution.
    iRescaleFilter = mtb == 4 || mtb == 6 ? FILTER_CATMULLROM : FILTER_BILINEAR;
    const QString cancel = StackQuestionText::tr("Abbrechen");
    if (eKind == eFRAMES_LIGHT && strFiles.size() >= 2)
    {
        const int answer = AskStackingQuestion(
            m_host, StackQuestionText::tr("Auflösung erhöhen"),
            StackQuestionText::tr("Wollen Sie die Auflösung des gestackten Bildes erhöhen? (max 200)"),
            {StackQuestionText::tr("Originalauflösung"), StackQuestionText::tr("Faktor 2"), cancel}, 150, 0);
        if (answer < 0 || answer > 1) return false;
        fScale = answer == 0 ? 1.0f : 2.0f;
    }
    // Rejection compares a pixel across the frames and is offered from three files on. With fewer
    // files the question is skipped.
    if (strFiles.size() >= 3)
    {
        const int answer = AskStackingQuestion(
            m_host, StackQuestionText::tr("Störungen entfernen"),
            StackQuestionText::tr("Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?"),
            {StackQuestionText::tr("Keins"), StackQuestionText::tr("Median"),
             StackQuestionText::tr("Sigma-Clipping"), StackQuestionText::tr("Nicht lineare Anpassung"),
             cancel},
            150, -1);
        if (answer < 0 || answer > 3) return false;
        // The answer is stored directly as the method, so the order of the buttons must match the
        // enumeration, with no rejection in first place.
        eRejection = answer;
    }
    // The order decides the result: the first frame that is accepted becomes the reference for
    // size and luminance, and run() cuts the list at kMaxFrames. Sorting by path makes both
    // independent of the order the dialog returned.
    std::sort(strFiles.begin(), strFiles.end());
    return true;
}

bool CStackingRun::planStorage()
{
    // The first frame's size, read through the checked decoder like every frame.
    SImageLoadResult first = ImageDecoding::Load(strFiles.first(), false);
    const int width = first.bitmap != nullptr ? int(FreeImage_GetWidth(first.bitmap)) : 0;
    const int height = first.bitmap != nullptr ? int(FreeImage_GetHeight(first.bitmap)) : 0;
    // The bitmap is released before the memory status is read, so that it does not reduce the
    // amount reported as usable.
    first.release();
    if (width <= 0 || height <= 0) return true; // the frame loop reports the file

    SStackPlanInput in;
    in.width = width;
    in.height = height;
    in.scale = fScale;
    in.workers = iWorkers;
    in.count = iCount;
    MP_UI_GetMemoryStatus(&in.totalMB, &in.usableMB);
    m_host.diskSpace(&in.diskTotalGB, &in.diskFreeGB);
    in.rejection = eRejection;
    const SStackPlan plan = PlanStacking(in);
    for (const QString& line : plan.lines)
        std::printf("%s", line.toLatin1().constData());
    iWorkers = plan.workers;
    if (!plan.diskShort) return true;

    QString text = CMainWindowText::tr("Zu wenig Festplattenplatz für temporäre Dateien.");
    // arg() fills the lowest numbered marker, so the size goes in first and the folder takes the
    // marker left over. The tests allow for a translation that lacks one of them. The size is cut
    // to whole gigabytes, 4.81 becoming 4.
    if (text.contains(QLatin1String("%1"))) text = text.arg(int(plan.neededDiskGB), 0, 10, QLatin1Char(' '));
    if (text.contains(QLatin1String("%1")) || text.contains(QLatin1String("%2")))
        text = text.arg(m_host.temporaryRoot(), 0, QLatin1Char(' '));
    const int answer =
        AskStackingQuestion(m_host, CMainWindowText::tr("Warnung"), text,
                            {StackQuestionText::tr("Weiter"), StackQuestionText::tr("Abbrechen")}, 280, -1);
    // Index 0 is the button that continues. Any other answer ends the run before a frame has been
    // loaded.
    if (answer != 0) return false;
    eRejection = eREJECT_NONE; // averaged without band files
    return true;
}

void CStackingRun::run()
{
    // Both steps come before the first change to the engine, so a cancelled question leaves
    // nothing to restore.
    if (!askQuestions() || !chooseFiles()) return;

    // Engine settings for the run.
    MP_UI_GetLuminanceWeights(&m_afSavedWeights[0], &m_afSavedWeights[1], &m_afSavedWeights[2]);
    m_iSavedTiming = MP_UI_GetTimingOutput();
    m_bSettingsChanged = true;
    m_host.setLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    const SRawImportSettings raw = ModelHost().rawImportSettings();
    // Squeezes the lower half of the setting into 0.2 to 0.5 and leaves the rest alone: 0 becomes
    // 0.2, 0.25 becomes 0.35 and 0.5 stays 0.5, so the two parts meet without a jump.
    const auto relative = [](float v) { return v < 0.5f ? 0.6f * v + 0.2f : v; };
    fSearchRadius = relative(raw.fAlignSearchRadius);
    fPrecision = relative(raw.fAlignPrecision);
    iInterpolation = raw.iAlignInterpolation;
    bCameraDisplayAdjust = raw.bCameraDisplayAdjust;
    MP_UI_SetAlignQuality(iAlignQuality);
    MP_UI_CalcZoomTable(iInterpolation);

    const bool outliers = eRejection != eREJECT_NONE;
    // With rejection the frames fill the first 90 percent of the bar and the rejection the rest.
    // The two parts add up to 1 either way, so the last value sent fills the bar.
    fProgressSpan = outliers ? 0.9f : 1.0f;
    fProgressTail = outliers ? 0.1f : 0.0f;
    *m_pTimes = STimes();
    MP_UI_SetTimingOutput(1);
    m_dRunStart = MP_TimerStart();
    iCount = std::min(kMaxFrames, int(strFiles.size()));
    // Null marks a slot without a frame. The later steps test for it, and freeFrames() depends on
    // it for slots that were never filled.
    pFrame.assign(std::size_t(iCount), nullptr);
    pBitmap.assign(std::size_t(iCount), nullptr);
    // A negative value means that no preview luminance is known, and the correction towards the
    // preview is then skipped.
    fPreviewLum.assign(std::size_t(iCount), -1.0f);
    iWorkers = std::min(std::min(1, std::max(1, MP_UI_GetIdealThreadCount())), 32);

    if (!planStorage()) return; // settings restored by the destructor
    frameLoop();
}

void CStackingRun::setFrameBlockHook(std::function<void()> hook)
{
    // An empty function removes the hook again, because the frame loop calls it only when it is
    // set.
    stackingFrameBlockHook() = std::move(hook);
}

void CStackingRun::frameLoop()
{
    SStackResult result;
    bool combined = false;
    {
        // The progress scope closes at the end of this block, before finishRun() opens the save
        // dialog or the closing message.
        const std::unique_ptr<CProgressScope> progress =
            OpenSaveHost().openProgress(1, m_host.progressDelay());
        progress->offerStop([this] { requestStop(); });
        progressRegisterStage(kStackStage, 0);
        m_strTitle = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
        progressSetTitle(m_strTitle);
        progressSendValue(kStackStage, 0.0f);
        m_pStacker = std::make_unique<CStacker>(eRejection, m_host.temporaryRoot());
        // Capturing local variables by reference is fine because the call returns only after the
        // work is done.
        stackingBesideTheGuiThread([&] { combined = combineFrames(result); });
    }
    finishRun(result, combined);
}

bool CStackingRun::combineFrames(SStackResult& result)
{
    {
        for (int i = 0; i < iCount; ++i)
        {
            // A new block starts at each multiple of the worker count, and the last one may be
            // shorter: 10 frames with 4 workers give 0-3, 4-7 and 8-9.
            if (i % iWorkers == 0)
            {
                // The hook runs before the stop flag is tested, so a stop requested from within it
                // takes effect before this block is loaded.
                if (const std::function<void()>& hook = stackingFrameBlockHook()) hook();
                // The flag is tested only between blocks. A block that has begun is finished and
                // added, and no result is made from the frames stacked so far.
                if (m_bStopRequested) break;
                const int end = std::min(i + iWorkers, iCount);
                progressSetTitle(m_strTitle + QString::asprintf(" - %d/%d", i, iCount));
                progressSendValue(kStackStage, float(i) / float(iCount) * fProgressSpan);
                MP_ClearBuffer();
                std::printf("\n");
                stackLoadBlock(i, end);
                // The preparation goes through the frames one after the other because the first
                // accepted one sets the size, the luminance and the planes the next ones are
                // compared with.
                for (int j = i; j < end; ++j)
                    stackPrepareFrame(j);
                stackAlignBlock();
                addBlockToStack(i, end);
            }
            progressSendValue(kStackStage, float(i + 1) / float(iCount) * fProgressSpan);
        }
        freeFrames();
        if (m_bStopRequested) return false;

        if (outliersInUse())
        {
            progressSetTitle(m_strTitle + " - " + CMainWindowText::tr("Störungen entfernen"));
            progressSendValue(kStackStage, fProgressSpan);
        }
        const double clipStart = MP_TimerStart();
        const bool combined = m_pStacker->finish(result);
        m_pTimes->clipping += MP_TimerElapsedMs(clipStart);
        for (const QString& line : result.errors)
            error(line);
        if (result.rejectionUsed)
        {
            const double pixels = double(iCount) * double(iHeight) * double(iWidth);
            const char* names[3] = {"R", "G", "B"};
            for (int c = 0; c < 3; ++c)
                std::printf("Rejected %s: %d - %f%%\n", names[c], result.rejected[c],
                            pixels > 0.0 ? double(result.rejected[c]) / pixels * 100.0 : 0.0);
        }
        if (!combined) error(CMainWindowText::tr("Es konnte kein Bild gestapelt werden."));
        progressSendValue(kStackStage, fProgressSpan + fProgressTail);
        return combined;
    }
}

void CStackingRun::finishRun(const SStackResult& result, bool combined)
{
    // The planes are released before the result is saved. The pointers are cleared because the
    // destructor frees the same members again.
    for (std::uint8_t** map : {&pRefMapNormalised, &pRefMap, &pMapScratch, &pFrameMap})
    {
        MP_Free(*map);
        *map = nullptr;
    }
    MP_Free(pMatchImage);
    pMatchImage = nullptr;
    MP_ClearBuffer();
    const STimes& t = *m_pTimes;
    std::printf("-------------------------------------\n");
    const std::pair<const char*, double> lines[] = {{"Load Images", t.load},
                                                    {"Exif Rotation", t.exif},
                                                    {"Convert to 16-Bit", t.convert},
                                                    {"PrvLum Correction", t.previewLum},
                                                    {"Luminance Correction", t.luminance},
                                                    {"Biasframe Calibration", 0.0},
                                                    {"Darkframe Calibration", 0.0},
                                                    {"Flatframe Calibration", 0.0},
                                                    {"180° Rotation", t.rotation},
                                                    {"Alignment", t.alignment},
                                                    {"Drizzling", t.drizzle},
                                                    {"Sigma-Clipping", t.clipping},
                                                    {"Temp-File handling", t.files},
                                                    {"Memory handling", t.memory}};
    for (const auto& [name, ms] : lines)
        std::printf("%10.3f sec - %s\n", ms / 1000.0, name);
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - Full Stacking Time\n", MP_TimerElapsedMs(m_dRunStart) / 1000.0);

    // The stacker must still exist here, as saveResult() asks it for the number of accepted frames
    // to build the file name.
    if (combined) saveResult(result);
    m_pStacker.reset();
    // The settings are back in place before the closing message opens and keeps the event loop
    // running.
    restoreSettings();
    if (m_bStopRequested)
        StackInformation(
            m_host.dialogParent(), CMainWindowText::tr("Stacking angehalten"),
            CMainWindowText::tr("Der Stacking Vorgang wurde angehalten, es wurde nichts gespeichert."));
    else
        StackInformation(m_host.dialogParent(), CMainWindowText::tr("Stacking abgeschlossen"),
                         CMainWindowText::tr("Der Stacking Vorgang ist abgeschlossen."));
}

bool CStackingRun::outliersInUse() const
{
    // Counts the frames the stacker has taken, not the files chosen: of three files with one
    // unreadable only two remain, and the rejection step is not announced in the title.
    return eRejection != eREJECT_NONE && iHeight > 0 && m_pStacker != nullptr && m_pStacker->accepted() >= 3;
}

void CStackingRun::stackLoadBlock(int first, int end)
{
    const double start = MP_TimerStart();
    {
        CAlignmentThreadPool pool(iWorkers);
        for (int j = first; j < end; ++j)
        {
            fPreviewLum[std::size_t(j)] = -1.0f;
            pBitmap[std::size_t(j)] = nullptr;
            pool.AddJob(eAJ_LOAD_IMAGE)->m_strPath = strFiles[j];
        }
        pool.Run();
        for (int k = 0; k < pool.m_vJobs.size(); ++k)
        {
            CAlignmentThread* job = pool.m_vJobs[k];
            // The jobs were added in file order, so job k belongs to frame first + k.
            const std::size_t j = std::size_t(first + k);
            fPreviewLum[j] = job->m_fLoadedLuminance;
            pBitmap[j] = job->m_pBitmap;
            // The bitmap now belongs to the run. Clearing the job's pointer leaves a single owner,
            // since the pool and its jobs are gone at the end of this block.
            job->m_pBitmap = nullptr;
            if (pBitmap[j] == nullptr)
                error(ImageDecoding::NotLoadedMessage(strFiles[int(j)], job->m_strFailure));
        }
    }
    m_pTimes->load += MP_TimerElapsedMs(start);
    progressSendValue(kStackStage, float(first) / float(iCount) * fProgressSpan);
    // A fresh pool for each block. stackPrepareFrame() fills it, stackAlignBlock() runs it and
    // addBlockToStack() removes it, so no job outlives the frames it points to.
    m_pAlignPool = std::make_unique<CAlignmentThreadPool>(iWorkers);
}

void CStackingRun::stackPrepareFrame(int j)
{
    const std::size_t s = std::size_t(j);
    if (pBitmap[s] == nullptr) return;
    double start = MP_TimerStart();
    // The rotation has to come before the size comparison, because a quarter turn swaps width and
    // height and a portrait frame would otherwise not match. The returned bitmap takes the place
    // of the old one.
    pBitmap[s] = rotateByExifOrientation(pBitmap[s]);
    m_pTimes->exif += MP_TimerElapsedMs(start);

    if (fScale > 1.0f)
    {
        start = MP_TimerStart();
        const int w = int(float(FreeImage_GetWidth(pBitmap[s])) * fScale);
        const int h = int(float(FreeImage_GetHeight(pBitmap[s])) * fScale);
        // When the enlargement fails, the bitmap keeps its original size. If an earlier frame was
        // enlarged, this one then fails the size test below and is left out.
        if (FIBITMAP* larger = FreeImage_Rescale(pBitmap[s], w, h, FREE_IMAGE_FILTER(iRescaleFilter)))
        {
            FreeImage_CloneMetadata(larger, pBitmap[s]);
            FreeImage_Unload(pBitmap[s]);
            pBitmap[s] = larger;
        }
        m_pTimes->drizzle += MP_TimerElapsedMs(start);
    }

    const int w = int(FreeImage_GetWidth(pBitmap[s])), h = int(FreeImage_GetHeight(pBitmap[s]));
    // The first decoded frame fixes the size for the whole run, and its file gives the result its
    // name. Both values are set once and stay.
    if (iWidth == 0 && iHeight == 0)
    {
        iWidth = w;
        iHeight = h;
        strNameSource = strFiles[j];
    }
    const QString name = StackLogName(strFiles[j]);
    // A frame of another size gives a message but no entry in the error list. Its slot stays null
    // and addBlockToStack() passes over it.
    if (w != iWidth || h != iHeight)
        progressMessage(
            kStackStage,
            name + " " + CMainWindowText::tr("hat eine andere Bildgröße und wird nicht gestapelt."), 1);
    else
    {
        start = MP_TimerStart();
        // The size is computed in 64 bits: 24000 x 16000 pixels at 6 bytes are 2,304,000,000
        // bytes, more than a 32-bit int can hold.
        pFrame[s] = static_cast<std::uint16_t*>(MP_Alloc(std::uint64_t(w) * std::uint64_t(h) * 6));
        m_pTimes->memory += MP_TimerElapsedMs(start);
        if (pFrame[s] == nullptr)
            error(name + ": " + CMainWindowText::tr("Nicht genug Speicher für die Bildverrechnung"));
        else
        {
            std::printf("---------------------------- convert to buffer \n");
            start = MP_TimerStart();
            ConvertBitmapToRGB48(pBitmap[s], pFrame[s], true);
            m_pTimes->convert += MP_TimerElapsedMs(start);
            // Bias, dark and flat frames go to the stack as converted. Changing their brightness
            // or position would falsify the sensor pattern they record.
            if (eKind == eFRAMES_LIGHT)
            {
                if (bCameraDisplayAdjust && fPreviewLum[s] >= 0.0f) correctTowardsPreview(j);
                matchLuminance(j, name);
                if (iAccepted == 0)
                    buildReferenceMaps(j);
                else if (pRefMapNormalised != nullptr)
                {
                    // The half turn comes before the alignment, which is set up to search within a
                    // radius around the present position. The pixels are turned in place, so the
                    // job queued next sees the turned frame.
                    testUpsideDown(j, name);
                    CAlignmentThread* job = m_pAlignPool->AddJob(
                        eAlignMode == eALIGN_ROTATION_FIRST ? eAJ_ROTATE_FIRST : eAJ_SCROLL_FIRST);
                    // Both image pointers name the same buffer, so the aligned pixels replace the
                    // frame. It must stay allocated until the pool has run.
                    job->m_pImageA = pFrame[s];
                    job->m_pImageB = pFrame[s];
                    job->m_iWidth = w;
                    job->m_iHeight = h;
                    job->m_fPrecision = fPrecision;
                    job->m_fRadius = fSearchRadius;
                    job->m_fMinFraction = 0.9f;
                    job->m_iInterpolation = iInterpolation;
                    job->m_iExposureIndex = j;
                    job->m_iGroup = iSlot + 1;
                    job->m_pReferencePlane = pRefMapNormalised;
                    job->m_iPass = 1;
                    // The group numbers run from 1 to the worker count and start over: with 4
                    // workers the jobs get 1, 2, 3, 4, 1.
                    iSlot = iSlot + 1 >= iWorkers ? 0 : iSlot + 1;
                }
            }
            // Raised only after the steps above, which take a count of zero as the sign that this
            // frame is the reference.
            ++iAccepted;
        }
    }
    start = MP_TimerStart();
    // The 16-bit copy is all that is needed from here on. Frames that were turned down lose their
    // bitmap here too.
    FreeImage_Unload(pBitmap[s]);
    pBitmap[s] = nullptr;
    m_pTimes->memory += MP_TimerElapsedMs(start);
}

void CStackingRun::correctTowardsPreview(int j)
{
    const double start = MP_TimerStart();
    std::uint16_t* frame = pFrame[std::size_t(j)];
    const float c = MP_UI_GetAverageLuminance(float(iWidth), float(iHeight), frame);
    const float d = fPreviewLum[std::size_t(j)] - c;
    const float sign = d > 0.0f ? 1.0f : d < 0.0f ? -1.0f : 0.0f;
    // The small exponent turns even a slight difference into a clear change: a preview brighter by
    // 0.1 gives 0.1^0.175 = 0.67 and a target of 0.83, one darker by 0.1 gives 0.17, and no
    // difference gives 0.5, the starting exposure. The clamp keeps the target above zero when the
    // difference reaches -1.
    const float v = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
    if (!StackReExpose(frame, iWidth, iHeight, 0.5f, v))
        std::printf("Frame %d keeps its luminance: the re-exposure failed\n", j);
    m_pTimes->previewLum += MP_TimerElapsedMs(start);
}

void CStackingRun::matchLuminance(int j, const QString& name)
{
    const double start = MP_TimerStart();
    std::uint16_t* frame = pFrame[std::size_t(j)];
    const int w = iWidth, h = iHeight;
    const QByteArray logName = name.toLatin1();
    if (iAccepted == 0)
    {
        fRefLum = MP_GetMeanLuminance(float(w), float(h), frame);
        std::printf("%s - %f", logName.constData(), double(fRefLum));
    }
    else
    {
        std::printf("%s - ", logName.constData());
        // The search works on a quarter-size copy, since it measures the luminance up to ten
        // times. A frame of 6000 x 4000 is measured at 1500 x 1000, and no side goes below 32.
        const int qw = std::max(32, w >> 2), qh = std::max(32, h >> 2);
        // A frame under 32 pixels on a side is measured enlarged; both planes hold it.
        const std::uint64_t pixels =
            std::max(std::uint64_t(w) * std::uint64_t(h), std::uint64_t(qw) * std::uint64_t(qh));
        // Allocated for the first frame that needs it and then reused, which works because all
        // stacked frames have the same size.
        if (pMatchImage == nullptr) pMatchImage = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
        auto* small = pMatchImage != nullptr ? static_cast<std::uint16_t*>(MP_Alloc(pixels * 6)) : nullptr;
        // A reduced frame that cannot be had is treated as one whose memory was refused.
        if (small != nullptr &&
            MP_MT_ResampleRGB16Rect(float(qw), float(qh), float(qw), float(w), float(h), 0.0f, 0.0f, float(w),
                                    float(h), frame, small) != MP_SUCCESS)
        {
            MP_Free(small);
            small = nullptr;
        }
        // Without the reduced copy the frame keeps its own luminance and is still stacked.
        if (small != nullptr)
        {
            std::unique_ptr<MP_Params> params = MakeLuminanceParams();
            // Interval search for the curve value that brings the mean to the reference. It starts
            // in the middle and halves the step each time: too bright at 0.5 leads to 0.25, then
            // too dark leads to 0.375. The steps add up to less than 0.5, so the value stays
            // between 0 and 1.
            float e = 0.5f, step = 0.25f, l = 0.0f;
            for (int evaluations = 0;;)
            {
                MP_setPowerCurve(*params, 0.5f, e);
                MP_ApplyPowerCurveRGB48(qw, qh, small, pMatchImage, params.get());
                l = MP_MT_GetAverageLuminance(float(qw), float(qh), pMatchImage);
                std::printf(" %f ", double(l));
                if (std::fabs(l - fRefLum) < 0.001f) break;
                e = l > fRefLum ? e - step : e + step;
                step *= 0.5f;
                // After ten measurements the last step was about 0.0005, so going on would change
                // little. The bound also ends the search when the reference cannot be reached, for
                // example with a black frame.
                if (++evaluations >= 10) break;
            }
            // The value may have moved once more after the last measurement, so the curve is set
            // again before it is applied to the full frame.
            MP_setPowerCurve(*params, 0.5f, e);
            MP_ApplyPowerCurveRGB48(w, h, frame, frame, params.get());
            std::printf("-> %f (changed)", double(l));
            MP_Free(small);
        }
    }
    const double ms = MP_TimerElapsedMs(start);
    std::printf(" -> %f ms \n", ms);
    m_pTimes->luminance += ms;
}

void CStackingRun::buildReferenceMaps(int j)
{
    std::uint16_t* frame = pFrame[std::size_t(j)];
    const int w = iWidth, h = iHeight;
    const std::uint64_t bytes = std::uint64_t(w) * std::uint64_t(h);
    pRefMapNormalised = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    pRefMap = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    pMapScratch = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    pFrameMap = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    // This plane comes from the frame as it is and serves testUpsideDown(), which makes the same
    // kind of plane from each later frame. The normalised one below is for the alignment jobs.
    if (pRefMap != nullptr && pMapScratch != nullptr) StackLevelPlane(frame, pRefMap, pMapScratch, w, h);
    if (pRefMapNormalised == nullptr || pMapScratch == nullptr) return;
    // The normalised plane comes from a re-exposed copy, so the reference itself keeps
    // every level; without room for the copy the frame is re-exposed and back in place.
    const float l = MP_UI_GetAverageLuminance(float(w), float(h), frame);
    auto* copy = static_cast<std::uint16_t*>(MP_Alloc(bytes * 6));
    if (copy != nullptr)
    {
        // The count is in 16-bit samples, three per pixel, which matches the six bytes per pixel
        // allocated above.
        std::copy(frame, frame + bytes * 3, copy);
        // A copy that could not be re-exposed levels as it is.
        static_cast<void>(StackReExpose(copy, w, h, 0.5f, 1.0f - l));
        StackLevelPlane(copy, pRefMapNormalised, pMapScratch, w, h);
        MP_Free(copy);
    }
    else
    {
        // Only a frame that was re-exposed is exposed back.
        const bool reExposed = StackReExpose(frame, w, h, 0.5f, 1.0f - l);
        StackLevelPlane(frame, pRefMapNormalised, pMapScratch, w, h);
        if (reExposed && !StackReExpose(frame, w, h, 1.0f - l, 0.5f))
            std::printf("Frame %d keeps the re-exposure of its levelling: exposing back failed\n", j);
    }
}

void CStackingRun::testUpsideDown(int j, const QString& name)
{
    // Without one of the planes the test is skipped and the frame keeps its orientation.
    if (pFrameMap == nullptr || pMapScratch == nullptr || pRefMap == nullptr) return;
    const double start = MP_TimerStart();
    std::uint16_t* frame = pFrame[std::size_t(j)];
    StackLevelPlane(frame, pFrameMap, pMapScratch, iWidth, iHeight);
    float asIs = 0.0f, turned = 0.0f;
    MP_MT_CalcFlipCongruence(pRefMap, pFrameMap, iWidth, iHeight, &asIs, &turned);
    // The frame is turned only when the turned position matches strictly better. On a tie it stays
    // as it is.
    const bool flip = asIs < turned;
    if (flip)
    {
        // Mirroring and flipping together make a half turn: the pixel at (x, y) ends up at (w - 1
        // - x, h - 1 - y). Either step alone would leave a mirrored image.
        MP_MT_MirrorRGB48(frame, iWidth, iHeight);
        MP_MT_FlipRGB48(frame, iWidth, iHeight);
    }
    std::printf("%s: 180 Congruence: %f - %f%s", name.toLatin1().constData(), double(asIs), double(turned),
                flip ? " - flipped" : " - not flipped");
    const double ms = MP_TimerElapsedMs(start);
    std::printf(" -> %f ms \n", ms);
    m_pTimes->rotation += ms;
}

void CStackingRun::stackAlignBlock()
{
    if (!m_pAlignPool) return;
    const double start = MP_TimerStart();
    m_pAlignPool->Run();
    // The result code is only printed. A frame goes to the stack in whatever state its job left
    // it.
    for (const CAlignmentThread* job : m_pAlignPool->m_vJobs)
        std::printf("%d to Reference - from %f to %f - Error:%d\n", job->m_iExposureIndex,
                    double(job->m_fBefore), double(job->m_fAfter), job->m_iResult);
    m_pTimes->alignment += MP_TimerElapsedMs(start);
}

void CStackingRun::addBlockToStack(int first, int end)
{
    for (int j = first; j < end; ++j)
    {
        const std::size_t s = std::size_t(j);
        // Null slots are files that could not be read, had another size or got no memory. They
        // still move the progress on below.
        if (pFrame[s] != nullptr)
        {
            const double start = MP_TimerStart();
            QString why;
            // The count is taken before the call so that a failure can be told apart: no frame
            // accepted and no width yet means that the result image itself could not be set up.
            // Any other reason is reported with the file name.
            const int before = m_pStacker->accepted();
            if (!m_pStacker->addFrame(pFrame[s], iWidth, iHeight, &why) && !why.isEmpty())
                error(before == 0 && m_pStacker->width() == 0
                          ? CMainWindowText::tr("Nicht genug Speicher für das Stacking-Ergebnisbild")
                          : StackLogName(strFiles[j]) + ": " + why);
            const double ms = MP_TimerElapsedMs(start);
            std::printf("Add to Stack: %f ms\n", ms);
            (eRejection != eREJECT_NONE ? m_pTimes->files : m_pTimes->memory) += ms;
        }
        progressSetTitle(m_strTitle + QString::asprintf(" - %d/%d", j + 1, iCount));
        progressSendValue(kStackStage, float(j + 1) / float(iCount) * fProgressSpan);
        // The frame is released as soon as the stacker has taken or refused it, which keeps the
        // memory in use down to one block.
        MP_Free(pFrame[s]);
        pFrame[s] = nullptr;
    }
    // The jobs still point to the frames just freed, so the pool must go before anything could run
    // it again.
    m_pAlignPool.reset();
}

void CStackingRun::saveResult(const SStackResult& result)
{
    IOpenSaveHost& host = OpenSaveHost();
    const QString iniFile = LastSaveFormatFile();
    int stored = 2;
    if (!iniFile.isEmpty() && QFile::exists(iniFile))
    {
        QSettings settings(iniFile, QSettings::IniFormat);
        bool ok = false;
        // A missing entry or one that is not a number gives 2, the same as a missing file. Large
        // values are capped at 1000 while still unsigned, so the conversion to int cannot turn
        // negative.
        const uint value = settings.value(kStackFormatKey, 2u).toUInt(&ok);
        stored = ok ? int(std::min<uint>(value, 1000u)) : 2;
    }
    QString selected = ResultSaving::PreselectedResultFilter(stored);
    const QString results = host.resultsPath();
    // A results folder set by the host takes precedence. In that case the folder picked in the
    // dialog is not remembered below either.
    const QString folder = results.isEmpty() ? lastDialogPath(QStringLiteral("lastDialogPath")) : results;
    std::printf("%s\n", folder.toLatin1().constData());
    const QString name =
        StackResultName(strNameSource, m_pStacker->accepted(), CMainWindowText::tr(KindSuffix(eKind)));
    // The dialog may change the selected filter through the pointer. The suffix added below
    // depends on it when the name was typed without one.
    QString path = SeriesToolUi::SaveFileName(
        m_host.dialogParent(), CMainWindowText::tr("gestapeltes Bild speichern"),
        folder.isEmpty() ? name : folder + "/" + name, ResultSaving::ResultFileFilter(), &selected);
    if (path.isEmpty()) return;
    if (results.isEmpty()) saveLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    path = WithDefaultSuffix(path, selected);
    bool written = false;
    {
        const std::unique_ptr<CProgressScope> progress = host.openProgress(1, 0);
        progressRegisterStage(kSaveStage, 0);
        progressSetTitle(
            QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
        written = SaveImageToFile(path, result.image.data(), 100, true, result.floatImage.data(),
                                  result.width, result.height, strNameSource, nullptr);
    }
    // The format comes from the completed path, so a suffix typed by the user counts more than the
    // filter. A path without a known format gives a negative number and the stored choice stays.
    // The choice is remembered even when the writing failed.
    const int format = StackFormatOfPath(path);
    if (!iniFile.isEmpty() && format >= 0)
        SafeFile::updateIni(iniFile,
                            [format](QSettings& settings) { settings.setValue(kStackFormatKey, format); });
    // After a failed write the saved path is not set and no result is shown.
    if (!written) return;
    savedPath = WrittenImagePath(path);
    m_host.showResult(savedPath);
}

void loadAndStackImages(IStackingHost& host)
{
    IOpenSaveHost& openSave = OpenSaveHost();
    if (openSave.isFilterMode())
    {
        openSave.showFilterPluginModeMessage(1);
        return;
    }
    // An open series has to be closed first. The user's refusal ends the call before any question
    // about the stack. The compare view stays locked only while the project is being reset, and is
    // unlocked whichever way that ends.
    if (g_pExposureSeries != nullptr)
    {
        openSave.setCompareUpdateLocked(true);
        const bool closed = openSave.resetProject();
        openSave.setCompareUpdateLocked(false);
        if (!closed) return;
    }
    // Read before the run and set again after the inner block, when the run's destructor has
    // already restored the other settings. This also covers a run that was cancelled.
    const int mtb = MP_UI_GetAlignMTBSize();
    {
        CStackingRun run(host);
        run.run();
    }
    MP_UI_SetAlignMTBSize(mtb);
}
} // namespace ImageStacking
