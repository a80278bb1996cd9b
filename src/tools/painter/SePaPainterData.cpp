/*
 * Keeps the painter's masks, images, parameters and paint engine in step as one unit, from opening
 * the window to saving the project. The engine's parameter block points into the containers'
 * buffers, so transforms and loading end by rebuilding it, and Clear resets it before the buffers
 * go. Geometry changes run masks and images in one guarded step, and a failure empties the
 * painter. A save writes a complete staging folder and swaps it in with two renames; loading
 * recognises a swap stopped halfway and takes the earlier folder back.
 */
#include "tools/painter/SePaPainterData.h"

#include "engine/SafeFile.h"
#include "engine/operators/painter/MP_PainterMaskTools.h"
#include "gui/GUI_Helpers.h"
#include "tools/painter/SePaHost.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace
{
bool drawCheckerboard(QImage& image, int count, QColor background, QColor cells)
{
    return GUI::DrawCheckerboard(image, count, background, cells);
}

// The staging and retired folders of a save, beside "SelectivePainter".
QString stagingName()
{
    // The fixed names let a later save or load find what a stopped one left. Being in the same
    // parent folder as the target, the swap needs only renames, no copying.
    return QStringLiteral(".SelectivePainter.nivorel-new");
}
QString retiredName()
{
    return QStringLiteral(".SelectivePainter.nivorel-old");
}

// Removes the painter's own files from a folder (never following a link, never
// recursing) and then the folder itself; false when something else stays in it.
bool removePainterFolder(const QString& path)
{
    const QFileInfo info(path);
    // Tested before exists(), which follows links: a link to a missing target would otherwise
    // count as an absent folder and return true.
    if (info.isSymLink()) return false;
    if (!info.exists()) return true;
    if (!info.isDir()) return false;
    QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    // Besides its own names: the writers' temporary files and the buffer files staged
    // for one of its names (".~<name>.staged") that a killed save left.
    const auto staged = [](const QString& name)
    {
        // The 9 is the length of ".~" plus ".staged". For ".~StandardMask01.dat.staged", 27
        // characters, mid(2, 18) gives "StandardMask01.dat", which the pattern accepts.
        return name.startsWith(QLatin1String(".~")) && name.endsWith(QLatin1String(".staged")) &&
               CSePa_PainterData::IsPainterFileName(name.mid(2, name.size() - 9));
    };
    for (const QFileInfo& entry : entries)
        if (CSePa_PainterData::IsPainterFileName(entry.fileName()) ||
            entry.fileName().startsWith(SafeFile::temporaryPrefix()) || staged(entry.fileName()))
            QFile::remove(entry.absoluteFilePath());
    // rmdir removes only an empty folder, so a foreign file, a link or a subfolder makes it fail
    // and stays untouched. The painter's own files are already deleted by then.
    return QDir().rmdir(path);
}
} // namespace

CSePa_PainterData::CSePa_PainterData(QObject* parent)
    : QObject(parent), m_masks(this), m_images(this), m_painter(&m_masks, &m_images, &m_params)
{
    Helper::SetCheckerboardPainter(&drawCheckerboard);
    // The empty area asks for the whole image. Without a result buffer no preview is open, and
    // mask changes then cost no calculation.
    m_masks.SetRecompute([this] {
        if (m_painter.GetResult().IsValid()) m_painter.CalcResult(SSePa_PaintArea());
    });
    Clear();
}

CSePa_PainterData::~CSePa_PainterData() = default;

void CSePa_PainterData::SetHost(ISePa_PainterHost* host)
{
    m_pHost = host;
    m_masks.SetHost(host);
    m_painter.SetHost(host);
}

void CSePa_PainterData::Clear()
{
    std::printf("CSelectivePainter::Clear()\n");
    // The preview's worker reads the images the painter is about to drop or replace.
    m_painter.CancelCalculation();
    m_params.ResetPaintParams();
    // The block goes back to its defaults while the buffers still exist, so it holds no pointer
    // into the masks and images destroyed below.
    m_painter.ResetParamBlock();
    m_masks.ResetDisplay();
    m_masks.ResetSelection();
    m_masks.DestroyMasks();
    m_images.DestroyImages();
    m_images.EndAvailable();
}

void CSePa_PainterData::PrepareEditing(int typeBits)
{
    // Without a host the view is a default one, and its size is passed on to the containers and
    // ranges as it is.
    const Helper::SImageView image = m_pHost != nullptr ? m_pHost->postProcessingImage() : Helper::SImageView();
    const QSize size(image.width, image.height);
    m_masks.tCreateMasks(size);
    m_masks.InitDisplay();
    m_images.tCreateImages(size);
    m_images.CheckAvailable();
    m_params.InitRanges(image.width, image.height);
    // Last, because Init throws unless the masks are already prepared for editing and the host's
    // images agree in size.
    m_painter.Init(typeBits);
}

void CSePa_PainterData::FinishEditing()
{
    // Rebuilt without the binding to the painter's own images before those buffers are released.
    // Unlike Clear, this destroys neither masks nor composite images.
    m_painter.PrepareData(false);
    m_painter.ReleaseMaskTools();
    m_painter.ReleaseBuffers();
    m_images.EndAvailable();
    m_masks.ResetDisplay();
}

// ---- Geometry ----------------------------------------------------------------------------------

bool CSePa_PainterData::Transform(const std::function<void()>& task)
{
    m_strLastError.clear();
    // A preview still being calculated would have the geometry from before the change.
    m_painter.CancelCalculation();
    try
    {
        task();
        m_painter.PrepareData(false);
        return true;
    }
    catch (const std::exception& e)
    {
        m_strLastError = QString::fromLatin1(e.what());
        // The task may have failed between its two halves, for example with the masks cropped and
        // the images not, so both are dropped. Clear leaves the error text alone.
        Clear();
        return false;
    }
}

bool CSePa_PainterData::PerformCrop(int left, int top, int right, int bottom)
{
    // Both corners are inclusive: left 10 and right 19 give a crop 10 pixels wide.
    const QRect crop(QPoint(left, top), QPoint(right, bottom));
    return Transform([&] {
        m_masks.Crop(-1, crop);
        m_images.Crop(-1, crop);
    });
}

bool CSePa_PainterData::TransformAll(MaskCommand maskCommand, ImageCommand imageCommand)
{
    return Transform([&] {
        (m_masks.*maskCommand)(-1);
        (m_images.*imageCommand)(-1);
    });
}

bool CSePa_PainterData::PerformMirror()
{
    return TransformAll(&CSePa_MaskContainer::Mirror, &CSePa_ImageContainer::Mirror);
}

bool CSePa_PainterData::PerformFlip()
{
    return TransformAll(&CSePa_MaskContainer::Flip, &CSePa_ImageContainer::Flip);
}

bool CSePa_PainterData::PerformRotateLeft()
{
    return TransformAll(&CSePa_MaskContainer::RotateLeft, &CSePa_ImageContainer::RotateLeft);
}

bool CSePa_PainterData::PerformRotateRight()
{
    return TransformAll(&CSePa_MaskContainer::RotateRight, &CSePa_ImageContainer::RotateRight);
}

// ---- Project data --------------------------------------------------------------------------------

bool CSePa_PainterData::IsPainterFileName(const QString& name)
{
    // Also decides what removePainterFolder may delete, so any new file name a save writes must
    // match here, or the old folder can no longer be removed. "CompositeImage12.dat3" matches;
    // "StandardMask1.dat" does not, as two digits are required.
    static const QRegularExpression pattern(QStringLiteral(
        "^(SelectivePainter\\.ini|(Standard|Composite|Texture|3D|Colorfilter|Colorize)Mask\\d{2}\\.dat\\d*|"
        "CompositeImage\\d{2}\\.dat\\d*)$"));
    return pattern.match(name).hasMatch();
}

void CSePa_PainterData::WriteFolder(const QString& folder)
{
    const SafeFile::SOutcome outcome = SafeFile::writeIni(GetIniFileName(folder), [&](QSettings& settings) {
        settings.setValue(QStringLiteral("VersionMajor"), 2);
        settings.setValue(QStringLiteral("VersionMinor"), 0);
        std::printf("CSelectivePainter::SaveProject() -> Saving data version  V2.0\n");
        m_masks.tSave(&settings, folder);
        m_images.tSave(&settings, folder);
        m_params.tSave(&settings);
    });
    // Turned into an exception so that SaveProject drops the staging folder before the existing
    // data has been touched.
    if (!outcome.ok()) throw Helper::CExceptionIOFailure();
}

void CSePa_PainterData::SaveProject(const QString& dataFolder)
{
    std::printf("CSelectivePainter::SaveProject() -> %s\n", qPrintable(dataFolder));
    // A preview the worker still calculates is finished first, over the masks being saved.
    m_painter.WaitForCalculation();
    const QFileInfo data(dataFolder);
    if (data.isSymLink() || !data.isDir()) throw Helper::CExceptionIOFailure();
    const QString target = dataFolder + QLatin1Char('/') + FolderName();
    const QString staging = dataFolder + QLatin1Char('/') + stagingName();
    const QString retired = dataFolder + QLatin1Char('/') + retiredName();
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink() || (targetInfo.exists() && !targetInfo.isDir())) throw Helper::CExceptionIOFailure();
    // Left-overs of a save that did not finish.
    if (!removePainterFolder(staging) || !removePainterFolder(retired) || !QDir().mkdir(staging))
        throw Helper::CExceptionIOFailure();
    try
    {
        WriteFolder(staging);
    }
    catch (...)
    {
        removePainterFolder(staging);
        throw;
    }
    const bool hadOld = targetInfo.exists();
    // From here until the second rename no folder has the target name; LoadProject handles a stop
    // in between.
    if (hadOld && SafeFile::renameEntry(target, retired) != 0)
    {
        removePainterFolder(staging);
        throw Helper::CExceptionIOFailure();
    }
    if (SafeFile::renameEntry(staging, target) != 0)
    {
        // Puts the earlier data back under its own name before the error is reported.
        if (hadOld) SafeFile::renameEntry(retired, target);
        removePainterFolder(staging);
        throw Helper::CExceptionIOFailure();
    }
    SafeFile::syncFolder(dataFolder);
    // The earlier data goes only once the new folder is in place. The result is ignored, as the
    // next load or save tries the removal again.
    if (hadOld) removePainterFolder(retired);
}

void CSePa_PainterData::LoadProject(const QString& dataFolder)
{
    std::printf("CSelectivePainter::LoadProject() -> %s\n", qPrintable(dataFolder));
    // Done before any check, so a project without painter data ends with an empty painter rather
    // than the previous project's masks.
    Clear();
    const QString folder = dataFolder + QLatin1Char('/') + FolderName();
    // A save stopped between its two renames left the earlier folder retired and no
    // folder of its own: the earlier one is the painter's data again. Once the new folder
    // is in place the retired one is only a leftover, as is a new folder never renamed.
    const QString retired = dataFolder + QLatin1Char('/') + retiredName();
    const QFileInfo folderInfo(folder);
    const QFileInfo retiredInfo(retired);
    if (!folderInfo.exists() && !folderInfo.isSymLink() && retiredInfo.isDir() && !retiredInfo.isSymLink())
        SafeFile::renameEntry(retired, folder);
    else
        removePainterFolder(retired);
    removePainterFolder(dataFolder + QLatin1Char('/') + stagingName());
    const QFileInfo iniInfo(GetIniFileName(folder));
    // A new QFileInfo is needed, since folderInfo may have cached the state before the rename
    // above. A missing folder or ini is no error.
    if (!QFileInfo(folder).isDir() || !iniInfo.isFile()) return;
    try
    {
        ReadFolder(folder);
    }
    catch (...)
    {
        // Drops whatever was loaded before the failure.
        Clear();
        throw;
    }
}

void CSePa_PainterData::ReadFolder(const QString& folder)
{
    QSettings settings(GetIniFileName(folder), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) throw Helper::CExceptionIOFailure();
    SSePa_DataVersion version;
    version.major = settings.value(QStringLiteral("VersionMajor"), -1).toInt();
    version.minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt();
    std::printf("CSelectivePainter::LoadProject() -> Found data version  V%d.%d\n", version.major, version.minor);
    // A missing version reads as -1 and ends here like any unknown major number, without an
    // exception and with the painter still empty.
    if (version.major != 1 && version.major != 2) return;
    m_masks.tLoad(&settings, folder, version);
    m_images.tLoad(&settings, folder, version);
    m_params.tLoad(&settings);
    m_painter.PrepareData(false);
}
