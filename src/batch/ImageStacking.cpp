/*
 * Combines frames of one size into one picture. Each addFrame call adds the frame into a 32-bit
 * sum buffer. With an outlier method it also first writes the frame to band files in a lazily
 * created temporary folder. A single finish call then either reads the bands back band by band for
 * the per-pixel pass, or divides the sum by the frame count. The destructor and finish both call
 * removeBands, so no band files outlive the stacker.
 */
#include "batch/ImageStacking.h"
#include "gui/MainWindowText.h"

#include "model/engine/MP_Stacking.h"
#include "project/ResultSaving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace ImageStacking
{

int StackFormatOfPath(const QString& path)
{
    return ResultSaving::ResultFormatOfPath(path);
}

// The ending is cut before the path is reduced to its last part. Example: "C:\img\a.tif" with 5
// accepted frames and suffix "Masterdark" gives "a_plus_4_Masterdark".
QString StackResultName(const QString& nameSource, int accepted, const QString& suffix)
{
    QString name = nameSource;
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    if (dot >= 0) name = name.left(dot);
    name += QString::asprintf("_plus_%d", accepted - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    if (name.isEmpty()) name = CMainWindowText::tr("MyImage");
    return name + "_" + suffix;
}

// Light frames and any unknown kind fall to the default. The strings are only marked for
// translation; the caller translates them.
const char* KindSuffix(int kind)
{
    switch (kind)
    {
    case eFRAMES_BIAS:
        return QT_TRANSLATE_NOOP("HDRMainWindow", "Masterbias");
    case eFRAMES_DARK:
        return QT_TRANSLATE_NOOP("HDRMainWindow", "Masterdark");
    case eFRAMES_FLAT:
        return QT_TRANSLATE_NOOP("HDRMainWindow", "Masterflat");
    default:
        return QT_TRANSLATE_NOOP("HDRMainWindow", "Masterlight");
    }
}

CStacker::CStacker(int rejection, const QString& tempRoot) : m_rejection(rejection), m_tempRoot(tempRoot) {}

CStacker::~CStacker()
{
    removeBands();
}

QString CStacker::bandFolder() const
{
    return m_folder ? m_folder->path() : QString();
}

QString CStacker::bandPath(int frame, int firstRow) const
{
    return bandFolder() + QString::asprintf("/temp_%05d_%05d.dat", frame, firstRow);
}

void CStacker::removeBands()
{
    // Deletes every band a stacker of m_accepted frames and m_height rows has written, then the
    // folder.
    if (!m_folder) return;
    for (int i = 0; i < m_accepted; ++i)
        for (int y0 = 0; y0 < m_height; y0 += kBandRows)
            QFile::remove(bandPath(i, y0));
    m_folder.reset(); // the folder itself (holding only our files)
}

bool CStacker::addFrame(const std::uint16_t* frame, int width, int height, QString* error)
{
    // Null frames, non-positive sizes and frames beyond kMaxFrames are refused without an error
    // text.
    if (frame == nullptr || width <= 0 || height <= 0 || m_accepted >= kMaxFrames) return false;
    if (m_accepted > 0 && (width != m_width || height != m_height)) return false;
    const std::size_t samples = std::size_t(width) * std::size_t(height) * 3;
    // The first frame allocates width x height x 3 sums. If allocation fails, m_width stays 0, so
    // the next frame tries again as a first frame.
    if (m_sum.empty())
    {
        try
        {
            m_sum.assign(samples, 0);
        }
        catch (const std::bad_alloc&)
        {
            if (error != nullptr) *error = CMainWindowText::tr("Nicht genug Arbeitsspeicher verfügbar.");
            return false;
        }
        m_width = width;
        m_height = height;
    }
    if (m_rejection != eREJECT_NONE)
    {
        if (!m_folder)
        {
            // The folder is only made when an outlier method needs band files.
            m_folder = std::make_unique<QTemporaryDir>(m_tempRoot + "/nivorel-stacking-XXXXXX");
            if (!m_folder->isValid())
            {
                if (error != nullptr)
                    *error = CMainWindowText::tr("Dateifehler:") + " " + m_folder->path() + " " +
                             CMainWindowText::tr("konnte nicht erstellt werden");
                m_folder.reset();
                return false;
            }
        }
        // Every accepted frame gets its bands; the files are new (never an old run's).
        for (int y0 = 0; y0 < height; y0 += kBandRows)
        {
            const int y1 = std::min(y0 + kBandRows, height);
            QFile band(bandPath(m_accepted, y0));
            // Six bytes per pixel (three 16-bit channels). Example: 4000 wide and 3000 high gives
            // full bands of 12,288,000 bytes and a last band from row 2560 of 440 rows.
            const qint64 bytes = qint64(y1 - y0) * width * 6;
            if (!band.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
                band.write(reinterpret_cast<const char*>(frame + std::size_t(y0) * width * 3), bytes) !=
                    bytes ||
                !band.flush())
            {
                if (error != nullptr)
                    *error = CMainWindowText::tr("Dateifehler:") + " " + band.fileName() + " " +
                             CMainWindowText::tr("konnte nicht erstellt werden");
                band.close();
                // Removes this frame's bands up to and including the failed one. Since the sum is
                // added later, the frame leaves no trace.
                for (int y = 0; y <= y0; y += kBandRows)
                    QFile::remove(bandPath(m_accepted, y));
                return false;
            }
        }
    }
    // Runs only after all bands are written, so the sum and m_accepted stay in step with the band
    // files.
    MP_MT_AddToSumBuffer(width, height, m_sum.data(), frame);
    ++m_accepted;
    return true;
}

bool CStacker::finish(SStackResult& result)
{
    result = SStackResult();
    // With no frame there is nothing to divide by. Any folder is still removed.
    if (m_accepted == 0 || m_sum.empty())
    {
        removeBands();
        return false;
    }
    result.width = m_width;
    result.height = m_height;
    std::vector<std::int32_t> combined;
    int divisor = m_accepted;
    // Fewer than three frames, or no band folder, falls back to the plain mean with divisor
    // m_accepted.
    if (m_rejection != eREJECT_NONE && m_accepted >= 3 && m_folder)
    {
        combined.assign(m_sum.size(), 0);
        std::vector<std::vector<std::uint16_t>> buffers;
        buffers.resize(std::size_t(m_accepted));
        for (auto& buffer : buffers)
            buffer.resize(std::size_t(m_width) * kBandRows * 3);
        for (int y0 = 0; y0 < m_height; y0 += kBandRows)
        {
            const int y1 = std::min(y0 + kBandRows, m_height);
            const qint64 bytes = qint64(y1 - y0) * m_width * 6;
            // Only the bands actually read take part, in frame order.
            std::vector<const std::uint16_t*> read;
            for (int i = 0; i < m_accepted; ++i)
            {
                QFile band(bandPath(i, y0));
                // The buffer is picked by the count read so far. An unreadable band uses no slot,
                // so read stays packed for the stacking call.
                std::uint16_t* target = buffers[std::size_t(read.size())].data();
                if (band.open(QIODevice::ReadOnly) &&
                    band.read(reinterpret_cast<char*>(target), bytes) == bytes)
                    read.push_back(target);
            }
            const int p = int(read.size());
            // If no frame's band could be read, these rows of combined stay zero and an error is
            // listed.
            if (p == 0)
            {
                result.errors.append(CMainWindowText::tr("Dateifehler:") + " " + bandPath(0, y0) + " " +
                                     CMainWindowText::tr("konnte nicht gelesen werden"));
                continue; // the band stays 0
            }
            // One factor from the method and the count read serves as both thresholds.
            const float k = MP_StackFactor(m_rejection, p);
            MP_MT_StackPixels(m_rejection, p, y0, y1, m_width, read.data(), combined.data(),
                              &result.rejected[0], &result.rejected[1], &result.rejected[2], k, k);
        }
        // The per-pixel pass writes final values, so they are not divided again.
        divisor = 1;
        result.rejectionUsed = true;
    }
    removeBands();
    const std::vector<std::int32_t>& source = result.rejectionUsed ? combined : m_sum;
    result.image.resize(source.size());
    result.floatImage.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        // Example: a sum of 196605 over 3 frames gives 65535 and 1.0. The 16-bit value is clipped
        // at 65535; the float value is not.
        const std::uint32_t v = std::uint32_t(source[i]);
        result.image[i] = std::uint16_t(std::min<std::uint32_t>(v / std::uint32_t(divisor), 65535u));
        result.floatImage[i] = float(v) / 65535.0f / float(divisor);
    }
    return true;
}
} // namespace ImageStacking
