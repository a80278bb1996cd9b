#pragma once
// The exchange file (".lif") through which a host photo application hands images to the
// program: the host, the images, the folder of its source images and, for the filter
// plug-in, the folder and file name in which it expects the finished image back.
//
// The file is XML; only start tags of the known elements and their text count (root,
// nesting and attributes play no role). Each text is read as an HTML fragment and turned
// into plain text. The images are the elements "Image" + four digits whose number is
// below ImageCount, in file order; ImageCount must stand before them.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace HostExchange
{
struct SExchangeData
{
    QString strSourceApplication;
    int iImageCount = 0;
    QString strImportPath;
    QString strExportPath;
    QString strPluginType;
    QString strExportImage;
    QString strSourcePath;  // as written ("NA" for none)
    QStringList listImages; // ImportPath + "/" + the element's text
};

// The file's bytes as text: a byte-order mark selects UTF-8 or UTF-16, otherwise the
// bytes are the system's local 8-bit text.
QString DecodeExchangeText(const QByteArray& bytes);

// Parses the text; an XML error ends the parsing and what was read before it stays.
SExchangeData ParseExchangeText(const QString& text);

// Reads and parses the file (a file that cannot be opened gives empty values) and writes
// the values to the diagnostic output.
SExchangeData ReadExchangeFile(const QString& path);

// Writes an exchange file as hosts do (UTF-8 with its mark; texts escaped for HTML and
// XML); false when it could not be written.
bool WriteExchangeFile(const QString& path, const SExchangeData& data);

// The file the filter plug-in writes for the host: ExportPath + "/" + ExportImage. Empty
// when ExportImage is no bare file name (empty, a folder separator, ".."), ExportPath no
// existing folder, or the name's extension none the image writer supports.
QString FilterExportTarget(const QString& exportPath, const QString& exportImage);
} // namespace HostExchange
