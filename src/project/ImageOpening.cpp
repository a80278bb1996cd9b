#include "project/ImageOpening.h"
#include "gui/MainWindowText.h"

#include "project/FileDialogMemory.h"
#include "project/OpenSaveHost.h"

#include "model/Exposure.h"
#include "model/ImageFileAccess.h"
#include "model/ImageLoader.h"
#include "model/LoadFailure.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <vector>

namespace ImageOpening
{
namespace
{
// The image-sized blocks that a photograph opened anew fills on its way to the result of
// its automatic denoise are faulted in on idle cores before the steps ask for them
// (MP_PrepareLargeBlocks). The decoded file is given up once it is imported, so the
// blocks of the later steps are made ready only then: both at once would raise what the
// open holds at its peak. Each block goes to the first request of its size, so the
// blocks that the import asks for but mostly leaves untouched (the weight map of a
// single photograph, the preview scratch; faulting them in would only add to the memory
// held) must have theirs before blocks of the same size are made ready:
// - while the file decodes: its full plane and preview plane (6 bytes a pixel), its ghost
//   map (2 bytes, asked for before the weight map), the series image with its preview;
std::vector<std::size_t> decodeTimeBlocks(int width, int height, float previewMegapixels)
{
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_CalcSizeForMegapixelLimit(float(width), float(height), previewMegapixels, &previewWidth, &previewHeight,
                                 nullptr);
    const std::size_t preview = std::size_t(previewWidth) * std::size_t(previewHeight);
    return {pixels * 6, preview * 6, pixels * 2, pixels * 6, preview * 6};
}

// - once the photograph is imported: the picture shown (4 bytes), the post-processing
//   image and the luminance filter's engine scratch (6 bytes), the colour denoise's work
//   plane (2 bytes) and the result shown (4 bytes).
std::vector<std::size_t> importedPhotographBlocks(int width, int height)
{
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    return {pixels * 4, pixels * 6, pixels * 6, pixels * 2, pixels * 4};
}

const char* const kDialogPathKey = "lastDialogPath";
const int kRefuseNewImageData = 1;

bool seriesLoaded()
{
    return g_pExposureSeries != nullptr;
}

// New image data cannot come in while the program serves a host as its filter.
bool refusedInFilterMode()
{
    IOpenSaveHost& host = OpenSaveHost();
    if (!host.isFilterMode()) return false;
    host.showFilterPluginModeMessage(kRefuseNewImageData);
    return true;
}

// The reset of a load: compare dock locked around it. False when the user cancelled.
bool resetWithCompareLocked()
{
    IOpenSaveHost& host = OpenSaveHost();
    host.setCompareUpdateLocked(true);
    const bool reset = host.resetProject();
    host.setCompareUpdateLocked(false);
    return reset;
}

// The options' folder when set, else the remembered one, else the pictures folder.
QString startFolder(const QString& optionFolder)
{
    if (!optionFolder.isEmpty()) return optionFolder;
    const QString remembered = lastDialogPath(kDialogPathKey);
    if (!remembered.isEmpty()) return remembered;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

// The files whose type the program opens (check) or whose picture decodes as well: a
// file whose type is known but whose picture cannot be read (cut short, empty, too
// large, text under an image name) must not cost the current series. The loader reports
// files that are no image; every other failure is reported here with its reason.
QStringList acceptedFiles(const QStringList& files, bool decode)
{
    CImageLoader loader;
    for (const QString& file : files)
        loader.addImage(file, decode);
    loader.loadAll();
    QStringList passed;
    for (int i = 0; i < files.size() && i < loader.m_vecResults.size(); ++i)
    {
        SImageLoadResult& result = loader.m_vecResults[i];
        if (result.readable())
        {
            passed.append(files[i]);
            // The load that follows takes the picture instead of decoding it again.
            if (result.bitmap != nullptr)
            {
                ImageDecoding::Keep(files[i], result);
                result.bitmap = nullptr;
            }
        }
        else if (decode && result.status != EImageLoadStatus::NotAnImage &&
                 result.status != EImageLoadStatus::Unsupported)
            progressMessage(1, ImageDecoding::NotLoadedMessage(files[i], result.reason), 2);
    }
    return passed;
}

// The files that pass the check, under a progress display; with decode only those whose
// picture reads as well.
QStringList readableFiles(const QStringList& files, bool decode)
{
    const std::unique_ptr<CProgressScope> progress = OpenSaveHost().openProgress(1, 1000);
    return acceptedFiles(files, decode);
}

// Releases the pictures an open kept for its load, whichever way it ends.
struct SKeptPicturesDropped
{
    SKeptPicturesDropped() = default;
    SKeptPicturesDropped(const SKeptPicturesDropped&) = delete;
    SKeptPicturesDropped& operator=(const SKeptPicturesDropped&) = delete;
    ~SKeptPicturesDropped() { ImageDecoding::DropKept(); }
};
} // namespace

QString ImageFileFilter()
{
    return CMainWindowText::tr("Alle Dateien") + " (*.*)" +
           ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)"
           ";;TIFF (*.tif *.tiff *.tif32)"
           ";;Jpeg-XR (*.jxr *.hdp *.wdp)"
           ";;BMP (*.bmp)"
           ";;PNG (*.png)"
           ";;PSD (*.psd)"
           ";;PCX (*.pcx)"
           ";;TARGA (*.tga)"
           ";;Open EXR (*.exr)"
           ";;Radiance RGBE (*.hdr)"
           ";;Portable Floatmap (*.pfm)"
           ";;Digital Negative (*.dng)"
           ";;Canon RAW (*.cr2 *.crw)"
           ";;Fuji RAW (*.raf)"
           ";;Hasselblad RAW (*.fff *.3fr)"
           ";;Leica RAW (*.rwl)"
           ";;Kodak RAW (*.kdc *.dcr)"
           ";;Mamiya Leaf RAW (*.iiq)"
           ";;Minolta RAW (*.mrw)"
           ";;Nikon RAW (*.nef *.nrw *.nrf)"
           ";;Olympus RAW (*.orf)"
           ";;Panasonic RAW (*.rw2 *.raw *.rwl)"
           ";;Pentax RAW (*.pef)"
           ";;Sigma RAW (*.x3f)"
           ";;Samsung RAW (*.srw)"
           ";;Sony RAW (*.sr2 *.srf *.arw)"
           ";;Photo CD (*.pcd)"
           ";;Portable Pixmap (*.ppm)"
           ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)";
}

void loadImage(const QString& filePath, bool forceNewProject)
{
    if (refusedInFilterMode()) return;
    const SKeptPicturesDropped dropped;
    IOpenSaveHost& host = OpenSaveHost();
    QString path = filePath;
    if (forceNewProject && seriesLoaded())
    {
        // A given file is examined before the project is given up: one that cannot be
        // read must not cost the current image. A dialog comes after the reset.
        if (!path.isEmpty() && readableFiles({path}, true).isEmpty())
        {
            host.countStatistic("m_iSingleImagesLoaded", 1);
            return;
        }
        if (!host.newProject()) return;
    }
    if (path.isEmpty())
    {
        const QString optionFolder = host.singleImagePath();
        QString selectedFilter = lastFileFilter();
        path = host.getOpenFileName(CMainWindowText::tr("Nivorel Einzelbild laden"),
                                    startFolder(optionFolder), ImageFileFilter(), &selectedFilter);
        saveLastFileFilter(selectedFilter);
        if (!path.isEmpty() && optionFolder.isEmpty()) saveLastDialogPath(path, kDialogPathKey, true);
    }
    if (path.isEmpty()) return;
    host.countStatistic("m_iSingleImagesLoaded", 1);
    loadExposureLatitude(QStringList{path}, forceNewProject);
}

void loadImageFromAction(const QString& filePath, bool forceNewProject)
{
    if (refusedInFilterMode()) return;
    loadImage(filePath, forceNewProject);
}

void loadExposureLatitude(const QStringList& filePaths, bool forceNewProject)
{
    const SKeptPicturesDropped dropped;
    IOpenSaveHost& host = OpenSaveHost();
    QStringList files = filePaths;
    const bool fromDialog = files.isEmpty();
    // A dialog load gives up the current series before the dialog; a list passed in only
    // once one of its files has proved readable.
    if (fromDialog && forceNewProject && seriesLoaded() && !resetWithCompareLocked()) return;

    if (fromDialog)
    {
        const QString optionFolder = host.seriesPath();
        QString selectedFilter = lastFileFilter();
        files = host.getOpenFileNames(CMainWindowText::tr("Bildsequenz laden"), startFolder(optionFolder),
                                      ImageFileFilter(), &selectedFilter);
        saveLastFileFilter(selectedFilter);
        if (!files.isEmpty())
        {
            if (optionFolder.isEmpty()) saveLastDialogPath(files.first(), kDialogPathKey, true);
            const int n = int(files.size());
            host.countStatistic("m_iExposureSeriesLoaded", 1);
            host.countStatistic("m_iExposureSeriesImagesLoaded", n);
            host.countStatistic("m_iSeriesHighestImageAmount", n);
        }
    }
    if (files.isEmpty()) return;
    if (files.size() > kMaxImages)
    {
        host.showTooManyImagesWarning(kMaxImages);
        files = files.mid(0, kMaxImages);
    }

    const bool keepCurrentUntilRead = !fromDialog && forceNewProject && seriesLoaded();
    double stepStart = MP_TimerStart();
    const QStringList readable = readableFiles(files, keepCurrentUntilRead);
    if (MP_UI_GetTimingOutput())
        std::printf("%11.4f ms %s\n", MP_TimerElapsedMs(stepStart),
                    keepCurrentUntilRead ? "Files read before the project is given up" : "Files checked");
    if (readable.isEmpty()) return;
    stepStart = MP_TimerStart();
    if (keepCurrentUntilRead && !resetWithCompareLocked()) return;
    if (keepCurrentUntilRead && MP_UI_GetTimingOutput())
        std::printf("%11.4f ms Project given up\n", MP_TimerElapsedMs(stepStart));

    VecSExp records;
    for (const QString& file : readable)
    {
        SExp record;
        record.path = file;
        records.append(record);
    }
    loadExposureLatitudeVecSExp(records, forceNewProject);
}

void loadExposureLatitudeFromAction(const QStringList& filePaths, bool forceNewProject)
{
    if (refusedInFilterMode()) return;
    loadExposureLatitude(filePaths, forceNewProject);
}

void loadExposureLatitudeVecSExp(VecSExp& vSExp, bool forceNewProject)
{
    const double start = MP_TimerStart();
    const MP_LargeBlockCounts blocksBefore = MP_GetLargeBlockCounts();
    // The blocks the picture given up left behind go back first: a photograph of another
    // size would not take them, and they would add to what this one holds at its peak.
    if (forceNewProject) MP_ReleaseKeptBlocks(0.0);
    IOpenSaveHost& host = OpenSaveHost();
    if (!host.ensureExposureSeries() || g_pExposureSeries == nullptr)
    {
        resetWithCompareLocked();
        return;
    }
    CExposureSeries* series = g_pExposureSeries;

    // The preparation of the loaded images runs without alignment.
    const bool alignment = host.alignmentGroupChecked();
    host.setAlignmentGroupChecked(false);
    const int stages =
        3 + (host.exposureOptimisationChecked() ? 1 : 0) + (host.ghostCorrectionChecked() ? 1 : 0);
    {
        const std::unique_ptr<CProgressScope> progress = host.openProgress(stages, 0);
        series->StoreCalcState();
        ImageDecoding::SizeKnown prepare;
        if (forceNewProject)
            // Called on the decoding thread: the settings are read here.
            prepare = [previewMegapixels = MP_UI_GetMaxMegapixel()](int width, int height)
            { MP_PrepareLargeBlocks(decodeTimeBlocks(width, height, previewMegapixels)); };
        series->LoadImages(vSExp, prepare);
        host.setAlignmentGroupChecked(alignment);
    }
    if (MP_UI_GetTimingOutput())
        std::printf("%11.4f ms Images loaded and prepared\n", MP_TimerElapsedMs(start));

    if (series->GetExposureCount() == 0)
    {
        delete series; // clears g_pExposureSeries
        host.exposureSeriesDeleted();
        return;
    }
    if (forceNewProject && series->GetExposureCount() == 1)
        MP_PrepareLargeBlocks(importedPhotographBlocks(series->m_iWidth, series->m_iHeight));
    const int motif = host.rawImageType();
    if (motif >= 0 && motif <= 9) host.countStatistic(QString("m_iRawDevMotiv%1").arg(motif), 1);
    // A freshly opened image gets its noise measured before the optimal preset is chosen.
    const double measuring = MP_TimerStart();
    if (forceNewProject) series->SetDenoiseSourceValue();
    const bool timing = MP_UI_GetTimingOutput() != 0;
    if (timing && forceNewProject)
        std::printf("%11.4f ms SetDenoiseSourceValue()\n", MP_TimerElapsedMs(measuring));
    host.activateExposureSeries(forceNewProject);
    const double history = MP_TimerStart();
    host.addHistoryEntry(false);
    if (timing) std::printf("%11.4f ms History entry\n", MP_TimerElapsedMs(history));
    if (timing)
    {
        std::printf("%11.4f ms Open -> result\n", MP_TimerElapsedMs(start));
        const MP_LargeBlockCounts blocks = MP_GetLargeBlockCounts();
        std::printf(
            "Large blocks: %llu of %llu made ready ahead, %llu given back before, %llu new; %.1f MB kept\n",
            (unsigned long long)(blocks.madeReady - blocksBefore.madeReady),
            (unsigned long long)(blocks.prepared - blocksBefore.prepared),
            (unsigned long long)(blocks.givenBack - blocksBefore.givenBack),
            (unsigned long long)(blocks.fresh - blocksBefore.fresh), double(MP_KeptBlockBytes()) / 1e6);
    }
    // What the open gave back and no step of it asked for again goes back to the system
    // now: a photograph just opened is what the memory should hold.
    MP_ReleaseKeptBlocks(0.0);
}

bool OpenImageFiles(const QStringList& filePaths, bool forceNewProject)
{
    if (filePaths.isEmpty()) return false;
    loadExposureLatitude(filePaths, forceNewProject);
    if (g_pExposureSeries == nullptr) return false;
    for (int i = 0; i < g_pExposureSeries->GetExposureCount(); ++i)
        if (filePaths.contains(g_pExposureSeries->GetExposure(i)->GetFilePath())) return true;
    return false;
}
} // namespace ImageOpening
