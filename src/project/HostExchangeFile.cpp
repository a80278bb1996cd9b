/*
 * Carries the XML exchange file between a host application and this program. ReadExchangeFile
 * decodes the bytes, then ParseExchangeText pulls the known elements into SExchangeData and joins
 * numbered image elements to the import path. WriteExchangeFile writes the same elements,
 * HTML-escaped, with the count and import path ahead of the images, and stores them through
 * SafeFile::write. FilterExportTarget checks a host-supplied export folder and file name before
 * the two are joined into a path.
 */
#include "project/HostExchangeFile.h"

#include "project/ImageWriter.h"

#include "engine/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

#include <cstdio>

namespace HostExchange
{
namespace
{
// An element's text as the host meant it: the XML text read as an HTML fragment.
QString plainTextOf(const QString& xmlText)
{
    return QTextDocumentFragment::fromHtml(xmlText).toPlainText();
}

// The number of an element "Image" + four digits, -1 for any other name.
int imageNumberOf(QStringView name)
{
    // Exactly four digits: "Image0012" gives 12, "Image12" and "Image00a1" give -1; the highest is
    // 9999.
    if (name.size() != 9 || !name.startsWith(QLatin1String("Image"))) return -1;
    int number = 0;
    for (QChar c : name.mid(5))
    {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

// The text for the file: escaped for HTML (blanks as non-breaking spaces, so none is
// folded away), then the XML writer escapes it once more.
QString hostText(const QString& text)
{
    // Example: "a b<c" becomes "a&nbsp;b&lt;c", and the XML writer stores it as
    // "a&amp;nbsp;b&amp;lt;c"; reading undoes the XML layer, then plainTextOf the HTML layer.
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}

void printLine(const char* key, const QString& value)
{
    std::printf("%s%s\n", key, value.toLocal8Bit().constData());
}
} // namespace

QString DecodeExchangeText(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    // Without a mark no guess is made: the bytes are local 8-bit text.
    QStringDecoder decoder(marked.has_value() ? *marked : QStringConverter::System);
    return decoder.decode(bytes);
}

SExchangeData ParseExchangeText(const QString& text)
{
    SExchangeData data;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The loop ends at the first bad token, or when the reader reports an error; whatever was
        // read before that is kept.
        if (token == QXmlStreamReader::Invalid)
        {
            std::printf("Invalid token found\n");
            break;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QString name = reader.name().toString();
        // The value of a known element; its text ends at its end tag (child elements are
        // read through).
        auto value = [&reader]
        { return plainTextOf(reader.readElementText(QXmlStreamReader::IncludeChildElements)); };
        if (name == QLatin1String("SourceApplication"))
            data.strSourceApplication = value();
        else if (name == QLatin1String("ImageCount"))
        {
            bool ok = false;
            // Base 10 and trimmed: " 3 " gives 3; "abc" gives 0, so no image element is accepted.
            const int count = value().trimmed().toInt(&ok, 10);
            data.iImageCount = ok ? count : 0;
        }
        else if (name == QLatin1String("ImportPath"))
            data.strImportPath = value();
        else if (name == QLatin1String("ExportPath"))
            data.strExportPath = value();
        else if (name == QLatin1String("PluginType"))
            data.strPluginType = value();
        else if (name == QLatin1String("ExportImage"))
            data.strExportImage = value();
        else if (name == QLatin1String("SourcePath"))
            data.strSourcePath = value();
        else
        {
            // The number stands in the name: a huge ImageCount costs nothing.
            const int number = imageNumberOf(name);
            // Elements are read in document order: an image counts only when ImageCount has
            // already been read, and it is joined to whatever ImportPath has been read before it.
            // WriteExchangeFile writes both ahead of the images.
            if (number >= 0 && number < data.iImageCount)
                data.listImages.append(data.strImportPath + QLatin1Char('/') + value());
        }
    }
    return data;
}

SExchangeData ReadExchangeFile(const QString& path)
{
    QString text;
    QFile file(path);
    // A file that cannot be opened is parsed as empty text.
    if (file.open(QIODevice::ReadOnly)) text = DecodeExchangeText(file.readAll());
    SExchangeData data = ParseExchangeText(text);
    printLine("SourceApplication: ", data.strSourceApplication);
    printLine("ImageCount: ", QString::number(data.iImageCount));
    printLine("ImportPath: ", data.strImportPath);
    printLine("ExportPath: ", data.strExportPath);
    printLine("SourcePath: ", data.strSourcePath);
    printLine("PluginType: ", data.strPluginType);
    printLine("ExportFile: ", data.strExportImage);
    for (int i = 0; i < data.listImages.size(); ++i)
        std::printf("Path of Image %d: %s\n", i, data.listImages.at(i).toLocal8Bit().constData());
    std::fflush(stdout);
    return data;
}

bool WriteExchangeFile(const QString& path, const SExchangeData& data)
{
    QByteArray bytes("\xEF\xBB\xBF");
    {
        // The writer ends with this block, before its bytes are handed to SafeFile::write.
        QXmlStreamWriter writer(&bytes);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("LIF"));
        writer.writeTextElement(QStringLiteral("SourceApplication"), hostText(data.strSourceApplication));
        writer.writeTextElement(QStringLiteral("PluginType"), hostText(data.strPluginType));
        writer.writeTextElement(QStringLiteral("ImportPath"), hostText(data.strImportPath));
        writer.writeTextElement(QStringLiteral("ExportPath"), hostText(data.strExportPath));
        writer.writeTextElement(QStringLiteral("ExportImage"), hostText(data.strExportImage));
        writer.writeTextElement(QStringLiteral("SourcePath"), hostText(data.strSourcePath));
        // The count written is the number of list entries, so it always matches the image elements
        // that follow.
        writer.writeTextElement(QStringLiteral("ImageCount"), QString::number(data.listImages.size()));
        // The images are named inside ImportPath.
        const QString folder = data.strImportPath + QLatin1Char('/');
        for (int i = 0; i < data.listImages.size(); ++i)
        {
            QString name = data.listImages.at(i);
            // Example: with ImportPath "/in", "/in/a.tif" is written as "a.tif", while
            // "/other/b.tif" is written whole. The reader puts "/in/" back in front of every name.
            if (name.startsWith(folder)) name = name.mid(folder.size());
            writer.writeTextElement(QString::asprintf("Image%04d", i), hostText(name));
        }
        writer.writeEndElement();
        writer.writeEndDocument();
    }
    return SafeFile::write(path, bytes).ok();
}

QString FilterExportTarget(const QString& exportPath, const QString& exportImage)
{
    // Refuses slashes, backslashes and control characters, so the name is a single file name
    // inside the folder.
    static const QRegularExpression unsafeName(QStringLiteral("[/\\\\\\x00-\\x1f]"));
    if (exportImage.isEmpty() || exportImage.contains(unsafeName) ||
        exportImage.contains(QLatin1String("..")))
        return QString();
    QString folder = exportPath;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return QString();
    // The name must have an image format that ImageFileFormatOf recognises.
    if (ImageFileFormatOf(exportImage) == nullptr) return QString();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    // Example: "C:\out" and "a.tif" give "C:/out/a.tif" when that folder exists.
    return folder + exportImage;
}
} // namespace HostExchange
