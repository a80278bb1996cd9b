// The series tools of the main window.
#include "app/SeriesTools.h"
#include "model/SeriesTexts.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"

#include "batch/SeriesCreation.h"
#include "batch/SeriesExports.h"
#include "batch/StackingRun.h"

#include "app/CRuntimeSettings.h"
#include "app/FullSizeScope.h"

#include "display/HDRImagePreview.h"

#include "model/ExposureSeries.h"
#include "model/KernelRunner.h"

#include "project/ImageOpening.h"
#include "project/ImageWriter.h"
#include "project/OpenSaveHost.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "project/CropStage.h"
#include "project/FileDialogMemory.h"

namespace
{
// The exports' view of the main window.
class CSeriesExportHost : public ISeriesExportHost
{
public:
    // Keeps a reference to the window; the host is created on the stack for a single export.
    explicit CSeriesExportHost(HDRMainWindow& window) : m_window(window) {}
    // The displayed image, as opposed to seriesImage() below. The size comes back through the
    // references, which are handed on as pointers.
    const std::uint16_t* resultImage(int& width, int& height) override
    {
        return m_window.getDisplayImage(&width, &height);
    }
    const std::uint16_t* seriesImage(int& width, int& height) override
    {
        return m_window.getSeriesImage(&width, &height);
    }
    // The last dialog folder, or the options' results folder when one is set.
    QString startFolder() const override
    {
        const QString results = m_window.resultsPath();
        return results.isEmpty() ? lastDialogPath(QStringLiteral("lastDialogPath")) : results;
    }
    QWidget* dialogParent() override { return &m_window; }
    bool runCropWindow(ResultSaving::SSaveCropChoice& choice) override
    {
        return m_window.runCropWindow(choice);
    }
    SCropStageData captionStage(const QString& caption) override { return FrameCaptionStage(caption); }
    // Adds one per call.
    void countStatistic(const QString& name) override { m_window.countStatistic(name, 1); }
    QString homepageUrl() const override { return m_window.homepageUrl(); }

private:
    HDRMainWindow& m_window;
};
} // namespace

void SeriesTools::saveVideo(HDRMainWindow& window, int quality, const QString& title, const QString& author)
{
    // The host ends with this function, so the export has to be finished with it on return. The
    // leading :: below selects the global function of the same name that takes a host.
    CSeriesExportHost host(window);
    ::saveVideo(host, quality, title, author);
}

void SeriesTools::saveWebAnimation(HDRMainWindow& window, int quality, const QString& title,
                                   const QString& author)
{
    // Same arrangement as for the video: a host for the duration of the call, and the global
    // function does the work.
    CSeriesExportHost host(window);
    ::saveWebAnimation(host, quality, title, author);
}

namespace
{
// A stage is registered under its number before messages and values are sent to it; the constants
// keep those calls in agreement.
constexpr int kCreateStage = 18;
constexpr int kExportSeriesStage = 4;

// Asks one of the creation questions; the chosen index, -1 for "Abbrechen" or a closed box.
int AskSeriesQuestion(QWidget* parent, const char* text, const QStringList& choices)
{
    // The cancel button goes last so that the indices of the choices don't shift. The text
    // parameter is an untranslated key, while the choices arrive already translated.
    QStringList buttons = choices;
    buttons.append(CExposureSeriesText::tr("Abbrechen"));
    const int answer = SeriesToolUi::Question(parent, CExposureSeriesText::tr("Belichtungsreihe erzeugen"),
                                              CExposureSeriesText::tr(text), buttons);
    // Maps the cancel button to -1: with five choices it has index 5, which is not below 5.
    return answer >= 0 && answer < int(choices.size()) ? answer : -1;
}
} // namespace

namespace
{
// The numbered series' path from the save dialog, with the chosen filter's ending when
// none was typed; empty when cancelled.
QString AskSeriesPath(HDRMainWindow& window, const QString& filter)
{
    // A results folder from the options takes precedence over the last dialog folder.
    const QString results = window.resultsPath();
    const QString start = results.isEmpty() ? lastDialogPath(QStringLiteral("lastDialogPath")) : results;
    const CExposureSeries* series = window.exposureSeries();
    QString name = series != nullptr ? series->BuildResultName(30) : QString();
    // Covers both a missing series and an empty generated name.
    if (name.isEmpty()) name = HDRMainWindow::tr("MyImage");
    const QString tiff16 = QStringLiteral("TIFF 16-Bit (*.tiff)");
    // Goes in as the preselected filter and comes back as the one the user chose.
    QString selected = tiff16;
    QString path = SeriesToolUi::SaveFileName(&window, HDRMainWindow::tr("Belichtungsreihe exportieren"),
                                              start + "/" + name, filter, &selected);
    if (path.isEmpty()) return path;
    // Skipped when a results folder is set, so saving there doesn't replace the remembered dialog
    // folder.
    if (results.isEmpty()) saveLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    // Falls back to the 16-bit TIFF filter when the dialog reports none.
    return WithDefaultSuffix(path, selected.isEmpty() ? tiff16 : selected);
}

// Starts the options' external editor (asking for the program once) with the files.
bool StartSeriesEditor(HDRMainWindow& window, const QStringList& files)
{
    // Tested first, so that nobody is asked for an editor when there is nothing to open.
    if (files.isEmpty()) return false;
    const QString editor = window.selectedExternalEditor(true);
    if (editor.isEmpty()) return false;
    // Counted before the program starts, so a failed start is included.
    window.countStatistic(QStringLiteral("m_iExposureSeriesExported"), 1);
    return SeriesToolUi::StartProgram(editor, files);
}
} // namespace

// Derives several exposures from the displayed image and writes them as numbered files. The three
// questions and the path come first, so cancelling one of them ends the tool before anything is
// computed. A path passed in skips the file dialog.
void SeriesTools::createExposureSeries(HDRMainWindow& window, QString FilePath)
{
    using namespace SeriesCreation;
    HDRMainWindow* const self = &window;
    int width = 0, height = 0;
    // Just checks that there is an image. Size and pointer are fetched again further down, once
    // the full-size scope is active.
    if (window.getDisplayImage(&width, &height) == nullptr || width <= 0 || height <= 0)
    {
        SeriesToolUi::NoImageMessage(self);
        return;
    }
    const int count = AskSeriesQuestion(
        self,
        QT_TRANSLATE_NOOP("CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
        {CExposureSeriesText::tr("Drei"), CExposureSeriesText::tr("Fünf"), CExposureSeriesText::tr("Sieben"),
         CExposureSeriesText::tr("Neun"), CExposureSeriesText::tr("Elf")});
    if (count < 0) return;
    QStringList rangeTexts;
    // The answers are built from kRanges itself, so the returned index fits that table directly.
    for (const SRange& range : kRanges)
        rangeTexts.append(CExposureSeriesText::tr(range.text));
    const int rangeIndex = AskSeriesQuestion(
        self,
        QT_TRANSLATE_NOOP("CExposureSeries",
                          "Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"),
        rangeTexts);
    if (rangeIndex < 0) return;
    const int method = AskSeriesQuestion(
        self, QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren soll verwendet werden?"),
        {CExposureSeriesText::tr("Belichtung (EV)"), CExposureSeriesText::tr("Gamma Korrektur")});
    if (method < 0) return;
    const bool exposureMethod = method == 0;
    // The count question's answer is used as an index here, so the order of its choices must match
    // kImageCounts.
    const int n = kImageCounts[count];
    const SRange& range = kRanges[rangeIndex];

    if (FilePath.isEmpty())
        FilePath = AskSeriesPath(
            window, QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"));
    if (FilePath.isEmpty()) return;

    // Both outlive the block below, because the editor question is asked after the progress
    // display and the full-size scope have ended.
    QStringList files;
    bool failed = false;
    {
        // Has to precede getDisplayImage(), whose pointer and size are used for the rendering. The
        // progress object is created later and therefore destroyed first.
        CFullSizeScope fullSize(window);
        QString base, extension;
        SplitOutputPath(FilePath, base, extension);
        const std::unique_ptr<CProgressScope> progress = OpenSaveHost().openProgress(1, 0);
        progressRegisterStage(kCreateStage, 1);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        progressSendMessage(kCreateStage, HDRMainWindow::tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);
        int w = 0, h = 0;
        std::uint16_t* source = window.getDisplayImage(&w, &h);
        // Three 16-bit values per pixel: 6000 x 4000 needs 72,000,000 values, or 144 MB. A missing
        // source leaves the pointer empty as well, so one test covers both cases.
        std::unique_ptr<std::uint16_t[]> work(
            source != nullptr ? new (std::nothrow) std::uint16_t[std::size_t(w) * std::size_t(h) * 3]
                              : nullptr);
        if (!work)
        {
            progressMessage(kCreateStage, HDRMainWindow::tr("Nicht genug Arbeitsspeicher verfügbar."), 2);
            failed = true;
        }
        // The image's own size is the fallback. With a master its size is used, and the preview
        // scaling factor below is computed from the two sizes.
        int fullWidth = w, fullHeight = h;
        if (window.exposureSeries() != nullptr && window.exposureSeries()->GetMaster() != nullptr)
        {
            fullWidth = window.exposureSeries()->GetMaster()->m_iWidth;
            fullHeight = window.exposureSeries()->GetMaster()->m_iHeight;
        }
        // Testing failed here keeps the loop from starting when there is no work buffer.
        for (int i = 0; i < n && !failed; ++i)
        {
            const QString name = NumberedName(base, i, extension);
            if (exposureMethod)
            {
                // 0.5 is the neutral position, as the log formula shows: p = 0.6 is printed as
                // (0.6 - 0.5) * 2 * 10 = 2 EV, and p = 0.5 as 0 EV.
                const float p = ExposureParameterOf(range, i, n);
                std::printf("Creating EV: %f -> param: %f \n", double((p - 0.5f) * 2.0f * 10.0f), double(p));
                // Created anew for each exposure, so no setting carries over from the previous
                // one.
                std::unique_ptr<MP_Params> params = MakeUsualParams();
                params->previewscalingfactor = MP_CalcPreviewScalingFactor(fullWidth, fullHeight, w, h);
                using C = MP_Controls::ExposureValue;
                // A view into params: the values have to be written before the kernel receives
                // params below.
                const auto controls = MP_controlsOf(params.get());
                controls[C::exposure] = p;
                controls[C::adjust] = 0.5f;
                controls[C::layer] = 0.0f;
                controls.at(C::layer, 1) = 100.0f;
                // Reads from source and writes to work, so each exposure starts from the unchanged
                // image and the steps don't add up. A negative result means failure.
                if (RunImageKernel(MP_Kernel::ExposureValue, w, h, source, work.get(), params.get()) < 0)
                {
                    progressMessage(kCreateStage,
                                    HDRMainWindow::tr("Die Belichtung konnte nicht berechnet werden."), 2);
                    failed = true;
                    // Files written by earlier rounds stay on disk, but the editor question is
                    // skipped.
                    break;
                }
            }
            else
            {
                const float g = GammaOf(range, i, n);
                std::printf("Creating Gamma: %f \n", double(g));
                // One entry for each possible 16-bit value, 0 to 65535, so a pixel can be used as
                // an index without a range check.
                std::vector<int> table(65536);
                FillGammaTable(g, table.data());
                ApplyGammaTable(table.data(), source, work.get(), w, h);
            }
            // A file that can't be saved doesn't stop the series; it is just missing from the
            // list. Native separators are used because the paths are passed to an external
            // program.
            if (SaveImageToFile(name, work.get(), 100, false, nullptr, w, h, QString(), nullptr))
                files.append(QDir::toNativeSeparators(name));
            std::printf("Exportiere %s\n", name.toLatin1().constData());
            // The first of five images reports 0.2.
            progressSendValue(kCreateStage, float(i + 1) / float(n));
        }
        progressSendValue(kCreateStage, 1.0f);
    }
    // Partial output after a failed calculation is not offered to the editor.
    if (failed || files.isEmpty()) return;
    const int open = SeriesToolUi::Question(
        self, HDRMainWindow::tr("Automatisch öffnen"),
        HDRMainWindow::tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"),
        {HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein")});
    // Answer 0 is "Ja"; other results, such as "Nein", start nothing.
    if (open == 0) StartSeriesEditor(window, files);
}

// Writes the loaded exposures with their weight and ghost maps as numbered TIFF files and passes
// those written to the external editor. The plugin's filter mode is turned away before the series
// is looked at.
void SeriesTools::exportExposureSeries(HDRMainWindow& window, QString FilePath)
{
    HDRMainWindow* const self = &window;
    CExposureSeries* const series = window.exposureSeries();
    if (window.isFilterMode())
    {
        window.showFilterPluginModeMessage(5);
        return;
    }
    int width = 0, height = 0;
    // The order matters: the null test protects the count, and the image is requested when there
    // is at least one exposure.
    if (series == nullptr || series->GetExposureCount() == 0 ||
        window.getSeriesImage(&width, &height) == nullptr)
    {
        SeriesToolUi::NoImageMessage(self);
        return;
    }
    if (FilePath.isEmpty())
        FilePath = AskSeriesPath(window, QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"));
    if (FilePath.isEmpty()) return;
    // Also checks a path supplied by the caller, not just the dialog's. The lower-case copy serves
    // the comparison alone, so "Serie.TIF" is accepted and keeps its spelling.
    const QString lower = FilePath.toLower();
    if (!lower.endsWith(QLatin1String(".tif")) && !lower.endsWith(QLatin1String(".tiff")))
    {
        SeriesToolUi::Message(
            self, HDRMainWindow::tr("Hinweis"),
            HDRMainWindow::tr("Eine Belichtungsreihe kann nur als .tif oder .tiff exportiert werden."));
        return;
    }

    QStringList files;
    {
        // Must be active before the size and the exposure buffers are fetched, so that they match.
        CFullSizeScope fullSize(window);
        const std::unique_ptr<CProgressScope> progress = OpenSaveHost().openProgress(1, 0);
        progressRegisterStage(kExportSeriesStage, 0);
        progressMessage(kExportSeriesStage, HDRMainWindow::tr("Belichtungsreihe wird exportiert."), 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
        progressSendValue(kExportSeriesStage, 0.0f);
        QString base, extension;
        SeriesCreation::SplitOutputPath(FilePath, base, extension);
        int w = 0, h = 0;
        // Called for the size; the returned pointer is not needed.
        window.getSeriesImage(&w, &h);
        // Empty when the series has no master. The same path is passed along with every exported
        // file.
        const QString master =
            series->GetMaster() != nullptr ? series->GetMaster()->GetFilePath() : QString();
        const int n = series->GetExposureCount();
        for (int i = 0; i < n; ++i)
        {
            const QString name = SeriesCreation::NumberedName(base, i, extension);
            const std::uint16_t* image = series->GetExposureBuffer(i);
            const std::uint16_t* weights = series->GetExposureWeightMap(i);
            // The same memory viewed as signed 16-bit values; nothing is copied or converted.
            const auto* ghosts = reinterpret_cast<const std::int16_t*>(series->GetExposureGhostMap(i));
            // The null test comes first, so an exposure without a buffer is skipped. Its number is
            // used up all the same: if the second of three is missing, the names for i = 0 and i =
            // 2 remain. The flag i > 0 is false for the first exposure alone.
            if (image != nullptr &&
                exportExposureSeriesFiles(name, image, weights, ghosts, w, h, i > 0, master))
                files.append(QDir::toNativeSeparators(name));
            // Logged for skipped and failed files too, so the line doesn't prove that a file was
            // written.
            std::printf("Exportiere %s\n", name.toLatin1().constData());
            progressSendValue(kExportSeriesStage, float(i + 1) / float(n));
        }
        progressSendValue(kExportSeriesStage, 1.0f);
    }
    // Runs after the block, when the progress display is closed and the full-size scope has ended.
    // An empty list starts nothing.
    StartSeriesEditor(window, files);
}

namespace
{
// The stacking tool's view of the main window.
class CStackingHost : public ImageStacking::IStackingHost
{
public:
    // Refers to the window without owning it; both users below create the host as a local
    // variable.
    explicit CStackingHost(HDRMainWindow& window) : m_window(window) {}
    QWidget* dialogParent() override { return &m_window; }
    int progressDelay() const override { return m_window.progressDelay(); }
    // Through the options window, whose sliders follow.
    void setLuminanceWeights(float r, float g, float b) override
    {
        // Without an options window the base class's implementation takes over, so the weights are
        // still handled.
        if (g_pOptionsWindow != nullptr)
            g_pOptionsWindow->setLuminanceWeights(r, g, b);
        else
            IStackingHost::setLuminanceWeights(r, g, b);
    }
    void styleButton(QPushButton* button, bool green) override
    {
        if (green)
            m_window.SetGreenButtonStyleSheet(button);
        else
            m_window.SetRedButtonStyleSheet(button);
    }
    // The opening function takes a list, hence the single path wrapped in one.
    void showResult(const QString& path) override { ImageOpening::OpenImageFiles(QStringList{path}); }

private:
    HDRMainWindow& m_window;
};
} // namespace

void HDRMainWindow::loadAndStackImages()
{
    // Lives for this call, so the stacking must be finished with the host when it returns.
    CStackingHost host(*this);
    ImageStacking::loadAndStackImages(host);
}

void HDRMainWindow::stackImages()
{
    // Declared before the run, so it is destroyed after it and the run can use the host for its
    // whole lifetime.
    CStackingHost host(*this);
    ImageStacking::CStackingRun run(host);
    run.run();
}
