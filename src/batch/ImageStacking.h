#pragma once
// The combining side of the image stacking tool: frames of one size are added into a
// 32-bit sum (the plain mean) and, with an outlier method, also written to band files of
// 512 rows in a private folder of the run, from which every pixel is combined by median,
// sigma clipping or the non-linear adjustment. The result comes out as 16-bit and float
// pictures for the image writer.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

namespace ImageStacking
{
enum EFrameKind
{
    eFRAMES_BIAS = 1,
    eFRAMES_DARK = 2,
    eFRAMES_FLAT = 3,
    eFRAMES_LIGHT = 4
};
enum ERejection
{
    eREJECT_NONE = 0,
    eREJECT_MEDIAN = 1,
    eREJECT_SIGMA_CLIPPING = 2,
    eREJECT_NONLINEAR = 3
};
constexpr int kBandRows = 512;
constexpr int kMaxFrames = 30000;

// The value of "lastSavedStackFormat" for a chosen path: the result formats' values (the last
// row whose ending matches); -1 for none.
int StackFormatOfPath(const QString& path);
// "<file name of nameSource without ending>_plus_<accepted - 1>_<suffix>", the suffix
// translated by the caller ("Masterdark" ...).
QString StackResultName(const QString& nameSource, int accepted, const QString& suffix);
// The untranslated suffix of a frame kind.
const char* KindSuffix(int kind);

struct SStackResult
{
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> image; // width x height x 3
    std::vector<float> floatImage;    // the same samples / 65535
    int rejected[3] = {0, 0, 0};      // per channel, outlier pass only
    bool rejectionUsed = false;       // false: the plain mean
    QStringList errors;               // bands that could not be combined
};

class CStacker
{
public:
    // Band files go into a new private folder below tempRoot.
    explicit CStacker(int rejection, const QString& tempRoot);
    ~CStacker();
    CStacker(const CStacker&) = delete;
    CStacker& operator=(const CStacker&) = delete;

    // Adds a frame (engine RGB48). The first frame fixes the size; a frame of another size
    // is refused (false, nothing changed). False with error when memory or the band files
    // fail; the frame then does not take part.
    bool addFrame(const std::uint16_t* frame, int width, int height, QString* error = nullptr);
    int accepted() const { return m_accepted; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The folder of the band files ("temp_%05d_%05d.dat" by frame and first row).
    QString bandFolder() const;
    // Combines: with an outlier method and at least three frames the per-pixel pass,
    // otherwise the plain mean. False without an accepted frame (nothing to divide by).
    // The band files are removed.
    bool finish(SStackResult& result);

private:
    QString bandPath(int frame, int firstRow) const;
    void removeBands();

    int m_rejection;
    QString m_tempRoot;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_width = 0;
    int m_height = 0;
    int m_accepted = 0;
    std::vector<std::int32_t> m_sum;
};
} // namespace ImageStacking
