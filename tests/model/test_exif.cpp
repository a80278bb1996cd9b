/*
 * Tests how CExposure turns EXIF tags on a FreeImage bitmap into typed fields and per-model HTML
 * tables. Tags are set with test helpers on a small allocated bitmap. The bitmap then goes through
 * ReadMetadataModel, which reads one model under a given heading, or ReadMetadata, which reads all
 * of them. Capture-time parsing, GPS conversion to decimal degrees and GetExif's one-time load of
 * a file, including unreadable and crashing files, are checked separately.
 */
#include "model/Exposure.h"

#include "ModelTestSupport.h"
#include "fuzz/HostileImages.h"

#include <gtest/gtest.h>

// The stored seconds are the exact quotient n/d, while the table shows a rounded usual speed:
// 1/249 appears as "1/250 sec", 1/8 as "1/10 sec", and 10/5 reduces to "2 sec".
TEST(Exif, ExposureTimeIsRoundedToUsualShutterSpeeds)
{
    const struct
    {
        DWORD n, d;
        const char* shown; // value column of the table
        float seconds;
    } cases[] = {
        {1, 249, "1/250 sec", 1.0f / 249.0f},
        {1, 8, "1/10 sec", 0.125f},
        {1, 4, "1/4 sec", 0.25f},
        {2, 1, "2 sec", 2.0f},
        {10, 5, "2 sec", 2.0f},
        {1, 1100, "1/1000 sec", 1.0f / 1100.0f},
    };
    for (const auto& c : cases)
    {
        BitmapPtr bitmap(FreeImage_Allocate(4, 4, 24));
        SetRationalTag(bitmap.get(), FIMD_EXIF_EXIF, "ExposureTime", 0x829A, {c.n, c.d}, "Exposure time");
        CExposure exposure;
        exposure.ReadMetadataModel(bitmap.get(), "Exif - advanced info", FIMD_EXIF_EXIF);
        EXPECT_NEAR(exposure.m_fExposureTime, c.seconds, 1e-6) << c.n << "/" << c.d;
        const QString table = exposure.m_Exif.tables[FIMD_EXIF_EXIF];
        // The displayed value sits in a value cell of width 200, so the whole cell markup is
        // matched.
        EXPECT_TRUE(table.contains(QString("<TD width=\"200\">%1</TD>").arg(c.shown))) << table.toStdString();
        EXPECT_TRUE(table.contains("Exposure time"));
        EXPECT_EQ(exposure.m_Exif.headings[FIMD_EXIF_EXIF], "Exif - advanced info");
    }
}

TEST(Exif, KnownTagsAreKeptAndValuesEscaped)
{
    BitmapPtr bitmap(FreeImage_Allocate(4, 4, 24));
    SetAsciiTag(bitmap.get(), FIMD_EXIF_MAIN, "Make", 0x010F, "Maker <b>&</b>");
    SetAsciiTag(bitmap.get(), FIMD_EXIF_MAIN, "Model", 0x0110, "Cam 1");
    const WORD iso = 800;
    SetTag(bitmap.get(), FIMD_EXIF_EXIF, "ISOSpeedRatings", 0x8827, FIDT_SHORT, 1, &iso, 2);
    // 11811 dots per metre times 0.0254 gives 299.99, which is expected as 300 dpi.
    FreeImage_SetDotsPerMeterX(bitmap.get(), 11811);
    FreeImage_SetDotsPerMeterY(bitmap.get(), 11811);

    CExposure exposure;
    exposure.ReadMetadata(bitmap.get());
    EXPECT_EQ(exposure.m_iResolutionX, 300);
    EXPECT_EQ(exposure.m_iISO, 800);
    EXPECT_EQ(exposure.GetCameraModel(), "Cam 1");
    EXPECT_EQ(exposure.m_strMake, "Maker <b>&</b>");
    const QString table = exposure.m_Exif.tables[FIMD_EXIF_MAIN];
    EXPECT_TRUE(table.startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
    EXPECT_TRUE(table.endsWith("</table>"));
    // Tag text is HTML-escaped in the table, while m_strMake keeps the raw characters.
    EXPECT_TRUE(table.contains("Maker &lt;b&gt;&amp;&lt;/b&gt;"));
    EXPECT_FALSE(table.contains("<b>"));
    // At least one value cell renders as a non-breaking space.
    EXPECT_TRUE(table.contains("<TD width=\"200\">&nbsp;</TD>"));
    EXPECT_FALSE(exposure.m_Exif.tables.contains(FIMD_EXIF_GPS)); // no tags, no entry
}

// The makernote table appears only once a Make tag exists, and its heading is the make followed by
// " Makernote".
TEST(Exif, MakerNoteNeedsTheMakerName)
{
    const char note[] = "x";
    BitmapPtr bitmap(FreeImage_Allocate(4, 4, 24));
    SetTag(bitmap.get(), FIMD_EXIF_MAKERNOTE, "Note", 1, FIDT_ASCII, 2, note, 2);
    CExposure without;
    without.ReadMetadata(bitmap.get());
    EXPECT_FALSE(without.m_Exif.tables.contains(FIMD_EXIF_MAKERNOTE));

    SetAsciiTag(bitmap.get(), FIMD_EXIF_MAIN, "Make", 0x010F, "Acme");
    FreeImage_SetDotsPerMeterX(bitmap.get(), 0);
    FreeImage_SetDotsPerMeterY(bitmap.get(), 0);
    CExposure with;
    with.ReadMetadata(bitmap.get());
    EXPECT_EQ(with.m_Exif.headings[FIMD_EXIF_MAKERNOTE], "Acme Makernote");
    // Dots-per-metre fields of 0 keep 300.
    EXPECT_EQ(with.m_iResolutionY, 300);
}

// Seconds count from 1980-01-01 00:00:00. 1980 is a leap year, so March 1 is 31 + 29 = 60 days, or
// 5184000 s. The 2050 value exceeds 2^31, and dates in 2055, before 1980 or with month 13 give -1.
TEST(Exif, CaptureTimeCountsSecondsSince1980)
{
    const struct
    {
        const char* text;
        qint64 seconds;
    } cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", 5184000},
        {"1981:01:01 00:00:01", 366 * 86400 + 1},
        {"2050:06:01 12:00:00", 2222164800}, // beyond a 32-bit second count
        {"2055:01:01 00:00:00", -1},
        {"1979:12:31 23:59:59", -1},
        {"2001:13:01 00:00:00", -1},
        {"garbage", -1},
    };
    for (const auto& c : cases)
    {
        BitmapPtr bitmap(FreeImage_Allocate(4, 4, 24));
        SetAsciiTag(bitmap.get(), FIMD_EXIF_MAIN, "DateTime", 0x0132, c.text);
        CExposure exposure;
        exposure.ParseExifDateTime(bitmap.get());
        EXPECT_EQ(exposure.m_iCaptureTime, c.seconds) << c.text;
    }
    // Without a DateTime tag, an earlier value (here 5) is reset to -1, not left in place.
    BitmapPtr none(FreeImage_Allocate(4, 4, 24));
    CExposure exposure;
    exposure.m_iCaptureTime = 5;
    exposure.ParseExifDateTime(none.get());
    EXPECT_EQ(exposure.m_iCaptureTime, -1);
}

// The references are upper-cased. The latitude is 48 + 51/60 + 30.24/3600 = 48.8584.
TEST(Exif, GpsAsDecimalDegrees)
{
    CExposure exposure;
    EXPECT_EQ(exposure.GetGpsLatitude(), "");
    exposure.SetGps("n", "w", "48:51:30.24", "2:2:30.5");
    EXPECT_EQ(exposure.m_strGpsLatitudeRef, "N");
    EXPECT_EQ(exposure.m_strGpsLongitudeRef, "W");
    EXPECT_NEAR(exposure.GetGpsLatitude().toDouble(), 48.8584, 1e-4);
    // Minutes equal to the degrees, and seconds with one decimal.
    EXPECT_NEAR(exposure.GetGpsLongitude().toDouble(), 2.0 + 2.0 / 60 + 30.5 / 3600, 1e-5);
    exposure.SetGps("", "", "", "");
    EXPECT_EQ(exposure.m_strGpsLatitudeRef, "N"); // empty arguments change nothing

    // The same from the library's own text of a GPS rational tag.
    BitmapPtr bitmap(FreeImage_Allocate(4, 4, 24));
    // Three rationals 48/1, 48/1 and 3050/100 give 48°48'30.5".
    SetRationalTag(bitmap.get(), FIMD_EXIF_GPS, "GPSLatitude", 0x0002, {48, 1, 48, 1, 3050, 100});
    CExposure fromTag;
    fromTag.ReadMetadataModel(bitmap.get(), "Exif GPS", FIMD_EXIF_GPS);
    EXPECT_NEAR(fromTag.GetGpsLatitude().toDouble(), 48.0 + 48.0 / 60 + 30.5 / 3600, 1e-5);
}

// An orientation of 6 written into the JPEG shows up as an Orientation row in the main table.
TEST(Exif, LoadExifReadsTheFileOnce)
{
    QTemporaryDir dir;
    BitmapPtr source = MakeRgb24(64, 32, [](int, int) { return 0x808080u; });
    const QString jpeg = dir.filePath("o.jpg");
    WriteJpegWithOrientation(jpeg, source.get(), 6);
    CExposure exposure;
    exposure.SetPath(jpeg);
    const CExposure::SExifMaps& maps = exposure.GetExif();
    EXPECT_TRUE(exposure.m_bExifLoaded);
    EXPECT_TRUE(maps.tables[FIMD_EXIF_MAIN].contains("Orientation"));

    const QString text = dir.filePath("text.jpg");
    WriteBytes(text, "no picture");
    // For a file that is no picture, the load still counts as done, and the fields keep their
    // defaults: ISO -1, resolution 0.
    CExposure broken;
    broken.SetPath(text);
    EXPECT_TRUE(broken.GetExif().tables.isEmpty());
    EXPECT_TRUE(broken.m_bExifLoaded);
    EXPECT_EQ(broken.m_iISO, -1);
    EXPECT_EQ(broken.m_iResolutionX, 0);

    // EXIF that crashes the library's reader is left unread.
    const QString crashing = dir.filePath("crashing.jpg");
    WriteBytes(crashing, HostileImages::ExifJpeg());
    CExposure hostile;
    hostile.SetPath(crashing);
    EXPECT_TRUE(hostile.GetExif().tables.isEmpty());
    EXPECT_TRUE(hostile.m_bExifLoaded);
}
