#pragma once
// An image with a full-size and a preview-size 16-bit RGB plane (IExposure), one loaded
// photograph with its metadata, flags and weight and ghost maps (CExposure), and the
// variant the batch window keeps (CExposureBatch).

#include "engine/MP_RunOptions.h"

#include <FreeImage.h>

#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <cstddef>
#include <cstdint>

// Bytes of a width x height plane of bytesPerPixel bytes a pixel; 0 for an empty size.
inline std::size_t PlaneBytes(int width, int height, int bytesPerPixel)
{
    if (width <= 0 || height <= 0) return 0;
    return std::size_t(width) * std::size_t(height) * std::size_t(bytesPerPixel);
}

class IExposure
{
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    virtual bool AllocateBuffers();
    virtual void ClearMasks() {}

    // In preview mode the full plane is dropped (batch images keep only the preview).
    void ReleaseFullBuffer();
    // Drops both planes, whatever the mode; AllocateBuffers makes them again.
    void FreeBuffers();

    // The planes of the current size mode (preview or full).
    unsigned short* GetWorkingBuffer() const;
    int GetWorkingWidth() const;
    int GetWorkingHeight() const;
    // Fits a requested size into the working size (see FitSizeIntoBounds).
    bool GetSizeForMode(int* w, int* h) const;

    QPixmap GetHistogramPixmap(int w, int h, int s1, int s2, int s3, int s4, int s5) const;

    // The display scratch shared by all images, grown to hold at least the given number of
    // pixels; null when that memory cannot be had.
    static uint32_t* PreviewScratch(size_t pixels);
    static size_t PreviewScratchPixels() { return s_iPreviewScratchPixels; }

    // What every kernel run on the image's planes takes besides its block (a batch's images:
    // the panorama switch off); what it leaves unset follows the user's settings. A series
    // hands its own to the images it takes in.
    SKernelRunOptions m_KernelRun;

    int m_iWidth = -1;
    int m_iHeight = -1;
    unsigned short* m_pFullBuffer = nullptr;
    int m_iPreviewWidth = -1;
    int m_iPreviewHeight = -1;
    unsigned short* m_pPreviewBuffer = nullptr;

    struct SBorderColor
    {
        unsigned char r = 0, g = 0, b = 0;
    };

    static int s_iInstanceCount;
    static uint32_t* s_pPreviewScratch;
    static SBorderColor s_BorderColor;

protected:
    // Reports the model's out-of-memory message.
    static void ReportOutOfMemory();

private:
    static size_t s_iPreviewScratchPixels;
};

class CExposure : public IExposure
{
public:
    // Out of line: the members' start values are compiled once, not in every file that makes one.
    CExposure();
    ~CExposure() override;

    bool AllocateBuffers() override;
    void ClearMasks() override;
    virtual bool SetImage(const QString& path, FIBITMAP* bitmap);
    virtual bool Prepare(FIBITMAP* bitmap, float previewLuminance);
    virtual bool Import(FIBITMAP** bitmap, float previewLuminance);

    QString GetFilePath() const { return m_strFilePath; }
    QString GetFileName() const { return m_strFileName; }
    QString GetCameraModel() const { return m_strModel; }
    void SetPath(const QString& path);

    // Working weight and ghost maps.
    unsigned short* GetWorkingWeightMap() const;
    unsigned short* GetWorkingGhostMap() const;

    // Import steps.
    // False when one of their kernels failed (reported; the full plane is then not to be used).
    [[nodiscard]] bool AdjustRawLuminance(float previewLuminance);
    [[nodiscard]] bool BalanceShadowLight(float strength);
    // False when the re-exposure kernel is not available or fails (the full plane then
    // unchanged).
    bool ReExpose(float exposureValue);
    bool MakeSynthetic(CExposure* source, float exposureValue);
    bool Reload();

    // ---- Plane operations of the series' worker jobs ----
    // Crops the full plane and full ghost map to [x0, x1) x [y0, y1) and recomputes the
    // preview size (new preview planes only when it grows; the preview ghost map is
    // cleared, and with rebuild the preview planes are rebuilt). False, with nothing
    // changed, for a rectangle outside the image or when the larger preview planes
    // cannot be had.
    bool Crop(int x0, int y0, int x1, int y1, bool rebuild);
    // Mirror (x becomes width - 1 - x), flip (y becomes height - 1 - y) and quarter
    // turns of the full plane, full ghost map, preview plane and preview ghost map; the
    // turns swap width with height and preview width with preview height. False, with
    // nothing changed, when the turn's scratch cannot be had.
    bool MirrorPlanes();
    bool FlipPlanes();
    bool RotatePlanesLeft();
    bool RotatePlanesRight();
    // Resamples the full plane and ghost map into the preview plane and ghost map.
    // False when the preview could not be resampled (its plane then keeps what it held).
    bool RebuildPreviewPlanes();

    // Pixmaps.
    QPixmap GetPreviewPixmap(int w, int h) const;
    QPixmap GetMapPixmap(int w, int h) const;

    // Metadata.
    struct SExifMaps
    {
        QMap<int, QString> headings;
        QMap<int, QString> tables;
    };
    const SExifMaps& GetExif();
    void LoadExif();
    void ReadMetadata(FIBITMAP* bitmap);
    void ReadMetadataModel(FIBITMAP* bitmap, const QString& heading, int model);
    void SetGps(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                const QString& longitude);
    QString GetGpsLatitude() const;
    QString GetGpsLongitude() const;
    void ParseExifDateTime(FIBITMAP* bitmap);

    QString m_strFilePath;
    QString m_strFileName;
    SExifMaps m_Exif;
    bool m_bExifLoaded = false;
    float m_fAverageLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    qint64 m_iCaptureTime = -1; // seconds since 1980-01-01 00:00, -1 unknown
    int m_iISO = -1;
    int m_iResolutionX = 0;
    int m_iResolutionY = 0;
    QString m_strMake;
    QString m_strModel;
    QString m_strFNumber;
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime;
    QString m_strGpsLatitudeRef;
    QString m_strGpsLongitudeRef;
    QString m_strGpsLatitude;
    QString m_strGpsLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    QString m_strFocalLength;
    unsigned short* m_pFullWeightMap = nullptr;
    unsigned short* m_pFullGhostMap = nullptr;
    unsigned short* m_pPreviewWeightMap = nullptr;
    unsigned short* m_pPreviewGhostMap = nullptr;
    bool m_bGhostMapsCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreviewMode = false;

protected:
    // Frees the RGB planes and both weight maps; the ghost maps stay.
    void FreeImportPlanes();
    // Resamples the whole full plane into the preview plane.
    // False when the preview plane could not be resampled.
    [[nodiscard]] bool FillPreviewPlane(bool threaded);
};

class CExposureBatch : public CExposure
{
public:
    CExposureBatch() = default;
    ~CExposureBatch() override = default;

    bool AllocateBuffers() override;
    void ClearMasks() override;
    bool SetImage(const QString& path, FIBITMAP* bitmap) override;
    bool Prepare(FIBITMAP* bitmap, float previewLuminance) override;
    bool Import(FIBITMAP** bitmap, float previewLuminance) override;
};

// The colour temperature of the RAW options mirrored on the 1000..16500 K scale about
// 6484.7 K, as the import's white balance reads it. A negative temperature means
// "automatic" and is passed on unchanged, so the gains come from the image.
float MirrorColorTemperature(float kelvin);
// The import's refusal of a picture beyond the size limit (without the file name): the
// 32-bit build's maximum size with the size as its reason, or the memory a 64-bit build
// has, with both sizes.
QString TooLargeMessage(long long width, long long height);

// The largest image the program holds, in megapixels: larger files are scaled down on
// import, and sizes read from projects and buffer files beyond it are refused.
double MaxImageMegapixels();

// The last section of a path, whichever separator it uses.
QString ExtractFileName(const QString& path);

// Fits a requested size (w, h; values <= 0 mean "not given") into the source size with
// the source's aspect ratio. Returns whether a size was requested.
bool FitSizeIntoBounds(int* w, int* h, int sourceWidth, int sourceHeight);
// The smallest size of the source's aspect ratio that still covers 160 x 120.
void FitThumbnailSize(int width, int height, int* outWidth, int* outHeight);
QPixmap CreatePreviewPixmapFromRGB48(const unsigned short* plane, int pw, int ph, int w, int h);
// The same picture as an image whose pixels were drawn in place (null when it cannot be
// made); PixmapFromPreviewImage hands them to the pixmap without a copy.
QImage CreatePreviewImageFromRGB48(const unsigned short* plane, int pw, int ph, int w, int h);
QPixmap PixmapFromPreviewImage(QImage&& image);
// The frame colour around a displayed picture: the average of its border pixels.
void SetBorderColorFromPicture(const QImage& picture);
QPixmap CreateHistogramPixmap(const unsigned short* plane, int pw, int ph, int w, int h, int s1, int s2,
                              int s3, int s4, int s5);
