// The exchange file of host applications: which elements count, how the text is decoded,
// what a huge image count costs, and which export targets the filter plug-in accepts.
#include "project/HostExchangeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
QString lifDocument(const QString& body)
{
    // Wraps the body in an XML declaration and a LIF root element, as every document below needs.
    return QStringLiteral("<?xml version=\"1.0\"?>\n<LIF>") + body + QStringLiteral("</LIF>\n");
}
} // namespace

TEST(HostExchangeFile, ImagesAreTheNumberedElementsBelowTheCountThatFollowIt)
{
    struct SCase
    {
        const char* name;
        const char* body;
        QStringList images;
    };
    // An image element counts only when ImageCount was read before it, its name is "Image" in that
    // case with exactly four digits, and its number lies below the count; each is joined to
    // ImportPath with a slash.
    const SCase cases[] = {
        {"count first",
         "<ImportPath>/in</ImportPath><ImageCount>2</ImageCount><Image0000>a.jpg</Image0000>"
         "<Image0001>b.jpg</Image0001>",
         {"/in/a.jpg", "/in/b.jpg"}},
        {"count after the images",
         "<ImportPath>/in</ImportPath><Image0000>a.jpg</Image0000><ImageCount>1</ImageCount>",
         {}},
        {"one beyond the count",
         "<ImportPath>/in</ImportPath><ImageCount>3</ImageCount><Image0000>a</Image0000>"
         "<Image0001>b</Image0001><Image0002>c</Image0002><Image0003>d</Image0003>",
         {"/in/a", "/in/b", "/in/c"}},
        {"not four digits",
         "<ImportPath>/in</ImportPath><ImageCount>3</ImageCount><Image1>a</Image1>"
         "<Image00001>b</Image00001><Image000x>c</Image000x><image0000>d</image0000>",
         {}},
        {"file order, nested and with attributes",
         "<Paths><ImportPath kind=\"x\">/in</ImportPath></Paths><ImageCount>9</ImageCount>"
         "<Image0005>f</Image0005><List><Image0002 a=\"1\">c</Image0002></List>",
         {"/in/f", "/in/c"}},
        {"count no number",
         "<ImportPath>/in</ImportPath><ImageCount>two</ImageCount><Image0000>a</Image0000>",
         {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Images come in file order, not number order, and nested elements or ones with attributes
        // are read too; a count that is not a number admits no image.
        const HostExchange::SExchangeData data =
            HostExchange::ParseExchangeText(lifDocument(QString::fromUtf8(c.body)));
        EXPECT_EQ(data.listImages, c.images);
    }
}

TEST(HostExchangeFile, AHugeCountCostsNothingAndTheFieldsAreRead)
{
    // Every element used to be compared with each number below the count.
    QElapsedTimer clock;
    clock.start();
    // Image9999 lies below the count and is kept; the five second bound fails if the work grows
    // with the count.
    const HostExchange::SExchangeData data = HostExchange::ParseExchangeText(lifDocument(
        "<SourceApplication>Lightroom</SourceApplication><PluginType>FILTER</PluginType>"
        "<ImportPath>/in</ImportPath><ExportPath>/out</ExportPath><ExportImage>result.tif</ExportImage>"
        "<SourcePath>NA</SourcePath><ImageCount>2147483647</ImageCount><Image9999>last.tif</Image9999>"
        "<Other>ignored</Other>"));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(data.iImageCount, 2147483647);
    // The unknown Other element is skipped and does not disturb the fields.
    EXPECT_EQ(data.listImages, QStringList({"/in/last.tif"}));
    EXPECT_EQ(data.strSourceApplication, "Lightroom");
    EXPECT_EQ(data.strPluginType, "FILTER");
    EXPECT_EQ(data.strExportPath, "/out");
    EXPECT_EQ(data.strExportImage, "result.tif");
    EXPECT_EQ(data.strSourcePath, "NA");
}

TEST(HostExchangeFile, TextsAreHtmlAndAnXmlErrorKeepsWhatCameBefore)
{
    // "&amp;amp;" is an ampersand escaped for HTML and then for XML: one ampersand.
    HostExchange::SExchangeData data = HostExchange::ParseExchangeText(
        lifDocument("<ImportPath>/in/Tom &amp;amp; Jerry</ImportPath><ImageCount>1</ImageCount>"
                    "<Image0000>&lt;b&gt;x.jpg&lt;/b&gt;</Image0000>"));
    EXPECT_EQ(data.strImportPath, "/in/Tom & Jerry");
    EXPECT_EQ(data.listImages, QStringList({"/in/Tom & Jerry/x.jpg"}));

    data = HostExchange::ParseExchangeText(
        "<LIF><SourceApplication>Photoshop</SourceApplication><Broken<PluginType>FILTER</PluginType></LIF>");
    EXPECT_EQ(data.strSourceApplication, "Photoshop");
    EXPECT_TRUE(data.strPluginType.isEmpty());
    // Empty text and a file that cannot be opened both give empty data.
    EXPECT_TRUE(HostExchange::ParseExchangeText(QString()).listImages.isEmpty());
    EXPECT_TRUE(
        HostExchange::ReadExchangeFile(QStringLiteral("/nonexistent/x.lif")).strSourceApplication.isEmpty());
}

TEST(HostExchangeFile, AByteOrderMarkChoosesTheEncodingElseTheBytesAreLocalText)
{
    const QString name = QStringLiteral("<ExportImage>Bl\u00fcte \u00e9t\u00e9.tif</ExportImage>");
    struct SCase
    {
        const char* name;
        QByteArray bytes;
    };
    // Each UTF-16 form is built by hand from the code units after its two-byte mark, low byte
    // first for LE and high byte first for BE.
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (QChar c : lifDocument(name))
    {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const SCase cases[] = {
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF") + lifDocument(name).toUtf8()},
        {"UTF-16 LE", utf16le},
        {"UTF-16 BE", utf16be},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each mark has to lead to the same name with its accented letters.
        EXPECT_EQ(HostExchange::ParseExchangeText(HostExchange::DecodeExchangeText(c.bytes)).strExportImage,
                  QStringLiteral("Bl\u00fcte \u00e9t\u00e9.tif"));
    }
    // Without a mark the declaration inside plays no role: the bytes are local 8-bit text.
    const QByteArray local = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><LIF><ExportImage>" +
                             QStringLiteral("Bl\u00fcte.tif").toLocal8Bit() + "</ExportImage></LIF>";
    // The declaration claims UTF-16 though the bytes are not, and the decoded text still equals
    // the local 8-bit reading, so the declaration is ignored.
    EXPECT_EQ(HostExchange::DecodeExchangeText(local), QString::fromLocal8Bit(local));
    EXPECT_EQ(HostExchange::ParseExchangeText(HostExchange::DecodeExchangeText(local)).strExportImage,
              QString::fromLocal8Bit(QStringLiteral("Bl\u00fcte.tif").toLocal8Bit()));
}

TEST(HostExchangeFile, WhatTheWriterWritesReadsBackTheSame)
{
    QTemporaryDir dir;
    HostExchange::SExchangeData data;
    data.strSourceApplication = QStringLiteral("Photoshop Elements");
    data.strPluginType = QStringLiteral("FILTER");
    // The import folder has double spaces, an ampersand and angle brackets, and one image name
    // holds a literal "&amp;", so the round trip holds only if the writer escapes for both the
    // HTML and the XML pass.
    data.strImportPath = dir.filePath(QStringLiteral("in  &  <out>"));
    data.strExportPath = dir.path();
    data.strExportImage = QStringLiteral("r\u00e9sultat final.tif");
    data.strSourcePath = QStringLiteral("NA");
    data.listImages = QStringList{data.strImportPath + QStringLiteral("/My Photo.JPG"),
                                  data.strImportPath + QStringLiteral("/b &amp; c.tif")};
    const QString path = dir.filePath(QStringLiteral("hand.lif"));
    ASSERT_TRUE(HostExchange::WriteExchangeFile(path, data));
    const HostExchange::SExchangeData read = HostExchange::ReadExchangeFile(path);
    EXPECT_EQ(read.strSourceApplication, data.strSourceApplication);
    EXPECT_EQ(read.strPluginType, data.strPluginType);
    EXPECT_EQ(read.strImportPath, data.strImportPath);
    EXPECT_EQ(read.strExportPath, data.strExportPath);
    EXPECT_EQ(read.strExportImage, data.strExportImage);
    EXPECT_EQ(read.strSourcePath, data.strSourcePath);
    // The count read back is the number of images written.
    EXPECT_EQ(read.iImageCount, 2);
    EXPECT_EQ(read.listImages, data.listImages);
}

TEST(HostExchangeFile, TheFilterWritesOnlyABareNameOfAKnownFormatIntoAnExistingFolder)
{
    QTemporaryDir dir;
    // A plain file, used below as a path that exists but is not a folder.
    ASSERT_TRUE(QFile(dir.filePath("plain")).open(QIODevice::WriteOnly));
    struct SCase
    {
        QString folder;
        const char* image;
        QString target; // empty: refused
    };
    const QString folder = dir.path();
    // Accepted: a bare name with a known extension in either case, in a folder given with or
    // without a trailing slash or with backslashes, which come back as slashes. Refused: any path
    // part, "..", an empty name, an unknown or missing extension, a missing folder, a file in
    // place of a folder and an empty folder.
    const SCase cases[] = {
        {folder, "result.tif", folder + "/result.tif"},
        {folder + "/", "result.JPG", folder + "/result.JPG"},
        {QString(folder).replace('/', '\\'), "result.tiff", folder + "/result.tiff"},
        {folder, "sub/result.tif", QString()},
        {folder, "..\\result.tif", QString()},
        {folder, "..", QString()},
        {folder, "", QString()},
        {folder, "result.doc", QString()},
        {folder, "result", QString()},
        {folder + "/missing", "result.tif", QString()},
        {folder + "/plain", "result.tif", QString()},
        {QString(), "result.tif", QString()},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.folder.toStdString() + " " + c.image);
        EXPECT_EQ(HostExchange::FilterExportTarget(c.folder, QString::fromUtf8(c.image)), c.target);
    }
}
