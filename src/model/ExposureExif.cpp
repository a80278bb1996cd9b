/*
 * Builds HTML tables of a picture's metadata, one per metadata model, for GetExif, and copies
 * selected tags (exposure time, ISO, make, model, aperture, focal length, dates, GPS) into the
 * exposure's fields along the way. GetExif loads only once: LoadExif opens the file with as few
 * pixels as the format allows. ReadMetadata then walks a fixed list of models, and
 * ReadMetadataModel turns each tag of a model into one table row. GPS parts arrive as separate
 * tags and are gathered by SetGps; the GPS getters turn them into decimal degrees.
 * ParseExifDateTime turns a bitmap's DateTime tag into seconds since the start of 1980.
 */
#include "model/Exposure.h"
#include "model/ImageDecoding.h"
#include "model/ImageFileAccess.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QStringList>

#include <cmath>
#include <cstdio>

namespace
{
// Shutter speeds a camera reports: a denominator k close to one of them becomes it.
int SnapShutterSpeed(int k)
{
    struct SPass
    {
        int first, last, step, tolerance;
    };
    // Example: 124 is within 4 of 120 in the second pass and becomes 120. 1240 is within 249 of
    // 1000 in the last pass and becomes 1000. 7 lies within no stop's tolerance and stays 7.
    static const SPass passes[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249},
    };
    int snapped = k;
    // A later matching stop overwrites an earlier one, also across passes, so where two ranges
    // meet (500, 1000) the later pass decides.
    for (const SPass& pass : passes)
        for (int step = pass.first; step <= pass.last; step += pass.step)
            if (std::abs(k - step) <= pass.tolerance) snapped = step;
    return snapped;
}

// Every cell text is HTML-escaped. Without a description the third cell holds a non-breaking
// space, so each row keeps three columns.
QString TableRow(const QString& key, const QString& value, const char* description)
{
    if (description != nullptr)
        return QString::asprintf(
            "<TR><TD width=\"125\">%s</TD><TD width=\"200\">%s</TD><TD width=\"200\">%s</TD></TR>",
            key.toHtmlEscaped().toUtf8().constData(), value.toHtmlEscaped().toUtf8().constData(),
            QString::fromUtf8(description).toHtmlEscaped().toUtf8().constData());
    return QString::asprintf(
        "<TR><TD width=\"125\">%s</TD><TD width=\"200\">%s</TD><TD width=\"200\">&nbsp;</TD></TR>",
        key.toHtmlEscaped().toUtf8().constData(), value.toHtmlEscaped().toUtf8().constData());
}

// degrees:minutes:seconds with decimal parts anywhere, as decimal degrees.
QString GpsToDecimalDegrees(const QString& text)
{
    // Empty text gives an empty string rather than a formatted zero.
    if (text.isEmpty()) return QString();
    const QStringList parts = text.split(':');
    float value = 0.0f;
    float unit = 1.0f;
    // Each further part is divided by a unit sixty times the previous one, and parts after the
    // third are ignored. Example: "48:8:30" gives 48 + 8/60 + 30/3600, about 48.1417.
    for (int i = 0; i < parts.size() && i < 3; ++i, unit *= 60.0f)
        value += parts[i].trimmed().toFloat() / unit; // an unparsable part counts as 0
    return QString::asprintf("%.8f", value);
}
} // namespace

const CExposure::SExifMaps& CExposure::GetExif()
{
    if (!m_bExifLoaded) LoadExif();
    return m_Exif;
}

void CExposure::LoadExif()
{
    const double start = MP_TimerStart();
    // The type is taken from the file's content first, and from its name only when the content is
    // not recognised.
    FREE_IMAGE_FORMAT format = FreeImageGetFileTypeU(m_strFilePath);
    if (format == FIF_UNKNOWN) format = FreeImageGetFIFFromFilenameU(m_strFilePath);
    // Metadata is read only where the decoder runs in this process, and only when the
    // helper has read it without harm.
    const bool metadataFormat = ImageDecoding::MetadataReadable(m_strFilePath);
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format) && metadataFormat)
    {
        // RAW files are opened through their embedded preview, and other formats without pixels
        // where the decoder supports that, so mainly the header and tags are read.
        int flags = 0;
        if (format == FIF_RAW)
            flags = RAW_PREVIEW;
        else if (FreeImage_FIFSupportsNoPixels(format))
            flags = FIF_LOAD_NOPIXELS;
        if (FIBITMAP* bitmap = FreeImageLoadU(format, m_strFilePath, flags))
        {
            ReadMetadata(bitmap);
            // The bitmap is needed only for its tags and is freed at once.
            FreeImage_Unload(bitmap);
        }
    }
    m_bExifLoaded = true; // also without metadata, so the file is not read again
    if (MP_UI_GetTimingOutput()) std::printf("%11.4f ms LoadExif()\n", MP_TimerElapsedMs(start));
}

void CExposure::ReadMetadata(FIBITMAP* bitmap)
{
    // 300 dpi is the fallback when the bitmap carries no density.
    m_iResolutionX = m_iResolutionY = 300;
    // Dots per metre become dots per inch, rounded. Example: 11811 per metre is 118.11 per
    // centimetre, times 2.54 is about 300.
    const int dpiX = int(double(FreeImage_GetDotsPerMeterX(bitmap)) / 100.0 * 2.54 + 0.5);
    const int dpiY = int(double(FreeImage_GetDotsPerMeterY(bitmap)) / 100.0 * 2.54 + 0.5);
    // The larger of the two densities is used for both axes; XResolution or YResolution tags read
    // later replace it.
    const int dpi = std::max(dpiX, dpiY);
    if (dpi > 0) m_iResolutionX = m_iResolutionY = dpi;

    struct SModel
    {
        FREE_IMAGE_MDMODEL model;
        const char* heading; // null: the maker note, named after the camera maker
    };
    static const SModel models[] = {
        {FIMD_COMMENTS, "Comments"},
        {FIMD_EXIF_MAIN, "Exif - main info"},
        {FIMD_EXIF_EXIF, "Exif - advanced info"},
        {FIMD_EXIF_GPS, "Exif GPS"},
        {FIMD_EXIF_INTEROP, "Exif interoperability"},
        {FIMD_EXIF_MAKERNOTE, nullptr},
        {FIMD_IPTC, "IPTC/NAA"},
        {FIMD_GEOTIFF, "GEOTIFF"},
    };
    for (const SModel& m : models)
    {
        // A model without tags gets neither a heading nor a table.
        if (FreeImage_GetMetadataCount(m.model, bitmap) == 0) continue;
        QString heading = QString::fromLatin1(m.heading);
        // The maker note's heading needs the Make tag; without that tag the maker note is skipped
        // even when it has tags.
        if (m.heading == nullptr)
        {
            FITAG* make = nullptr;
            if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || make == nullptr) continue;
            heading = QString::fromUtf8(FreeImage_TagToString(FIMD_EXIF_MAIN, make)) + " Makernote";
        }
        ReadMetadataModel(bitmap, heading, m.model);
    }
}

void CExposure::ReadMetadataModel(FIBITMAP* bitmap, const QString& heading, int model)
{
    const FREE_IMAGE_MDMODEL mdModel = FREE_IMAGE_MDMODEL(model);
    QString table = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
    FITAG* tag = nullptr;
    FIMETADATA* search = FreeImage_FindFirstMetadata(mdModel, bitmap, &tag);
    if (search != nullptr)
    {
        do
        {
            const QString original = QString::fromUtf8(FreeImage_TagToString(mdModel, tag));
            const QString key = QString::fromUtf8(FreeImage_GetTagKey(tag));
            QString value = original;
            // The displayed exposure time is rounded to a usual shutter speed, while
            // m_strExposureTime keeps the text as read.
            if (key == "ExposureTime")
            {
                m_strExposureTime = original;
                // The numerator is the text before the slash; the denominator lies between the
                // slash and the last blank, or runs to the end when there is no blank. Example:
                // "1/124 sec" gives n 1, d 124 and unit "sec", shown as "1/120 sec"; "30/10 sec"
                // is shown as "3 sec".
                const int slash = original.indexOf('/');
                const int blank = original.lastIndexOf(' ');
                const int n = original.section('/', 0, 0).toInt();
                const int d = original.mid(slash + 1, blank < 0 ? -1 : blank - slash - 1).toInt();
                const QString unit = blank < 0 ? QString() : original.mid(blank + 1);
                if (n > 0 && d > 0)
                {
                    const float t = float(n) / float(d);
                    if (n < d)
                        value = QString::asprintf("1/%i ", SnapShutterSpeed(int(1.0f / t))) + unit;
                    else
                        value = QString::asprintf("%i ", int(t)) + unit;
                }
                m_fExposureTime = n == 0 ? float(d) : (d != 0 ? float(n) / float(d) : 0.0f);
            }
            else if (key == "XResolution" || key == "YResolution")
                m_iResolutionX = m_iResolutionY = original.toInt();
            else if (key == "ISOSpeedRatings" || key == "Tag 0x8832")
                m_iISO = original.toInt();
            else if (key == "Make")
                m_strMake = original;
            else if (key == "Model")
                m_strModel = original;
            else if (key == "FNumber")
                m_strFNumber = original;
            else if (key == "FocalLength")
                m_strFocalLength = original;
            else if (key == "DateTime")
                m_strDateTime = original;
            else if (key == "DateTimeOriginal")
                m_strDateTimeOriginal = original;
            else if (key == "GPSLatitudeRef")
                SetGps(original, QString(), QString(), QString());
            else if (key == "GPSLongitudeRef")
                SetGps(QString(), original, QString(), QString());
            else if (key == "GPSLatitude")
                SetGps(QString(), QString(), original, QString());
            else if (key == "GPSLongitude")
                SetGps(QString(), QString(), QString(), original);

            // Only a row with a description shows the rounded exposure time; a row without one
            // shows the text as read.
            const char* description = FreeImage_GetTagDescription(tag);
            table +=
                description != nullptr ? TableRow(key, value, description) : TableRow(key, original, nullptr);
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    table += "</table>";
    // Keyed by the model's number, so reading the same model again replaces its heading and table.
    m_Exif.headings[model] = heading;
    m_Exif.tables[model] = table;
}

void CExposure::SetGps(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                       const QString& longitude)
{
    // Only non-empty arguments change a field. Lower-case references are upper-cased, and any
    // other text is kept unchanged.
    if (!latitudeRef.isEmpty())
        m_strGpsLatitudeRef = latitudeRef == "n" ? "N" : latitudeRef == "s" ? "S" : latitudeRef;
    if (!longitudeRef.isEmpty())
        m_strGpsLongitudeRef = longitudeRef == "w" ? "W" : longitudeRef == "e" ? "E" : longitudeRef;
    if (!latitude.isEmpty()) m_strGpsLatitude = latitude;
    if (!longitude.isEmpty()) m_strGpsLongitude = longitude;
}

QString CExposure::GetGpsLatitude() const
{
    return GpsToDecimalDegrees(m_strGpsLatitude);
}

QString CExposure::GetGpsLongitude() const
{
    return GpsToDecimalDegrees(m_strGpsLongitude);
}

void CExposure::ParseExifDateTime(FIBITMAP* bitmap)
{
    // Reset first, so every early return leaves the capture time unknown.
    m_iCaptureTime = -1;
    FITAG* tag = nullptr;
    if (bitmap == nullptr || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) ||
        tag == nullptr)
        return;
    // The blank between date and time becomes a colon, so "2000:03:01 12:00:00" splits into six
    // parts.
    QStringList parts =
        QString::fromUtf8(FreeImage_TagToString(FIMD_EXIF_MAIN, tag)).replace(' ', ':').split(':');
    // Taken from the right: second, minute, hour, day, month, year; missing parts count 0.
    int fields[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 6 && !parts.isEmpty(); ++i)
        fields[i] = parts.takeLast().toInt();
    const int second = fields[0], minute = fields[1], hour = fields[2], day = fields[3], month = fields[4],
              year = fields[5];
    // Years outside 1980..2054 and invalid months are refused; the day is not checked.
    if (year < 1980 || year > 2054 || month < 1 || month > 12) return;
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    qint64 days = qint64(year - 1980) * 365;
    // Every fourth year from 1980 adds a leap day. Within the accepted years this agrees with the
    // calendar, 2000 included.
    for (int y = 1980; y < year; ++y)
        days += y % 4 == 0 ? 1 : 0;
    // The current year's leap day counts only from March on.
    if (year % 4 == 0 && month >= 3) days += 1;
    for (int m = 0; m < month - 1; ++m)
        days += monthDays[m];
    days += day - 1;
    // Example: 2000:03:01 00:00:00 gives 20 × 365 + 5 leap days + 1 for this year's February 29 +
    // 59 days of January and February = 7365 days, times 86400 seconds.
    m_iCaptureTime = days * 86400 + qint64(hour) * 3600 + qint64(minute) * 60 + second;
}
