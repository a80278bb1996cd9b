#pragma once
// Reading the program's translation catalogues (the .ts files of the sources) in tests.

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace TranslationTest
{
inline QString CatalogueFolder()
{
    return QStringLiteral(NIVOREL_SOURCE_DIR) + "/resources/translations";
}

struct STsEntry
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// The messages of a .ts file; language receives the file's language ("fr_FR").
inline QList<STsEntry> ReadCatalogue(const QString& path, QString* language)
{
    QList<STsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    STsEntry entry;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd())
    {
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"TS")
            *language = xml.attributes().value("language").toString();
        else if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            entry = STsEntry{context, {}, {}, {}};
        else if (name == u"source")
            entry.source = xml.readElementText();
        else if (name == u"translation")
        {
            entry.type = xml.attributes().value("type").toString();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.append(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}
} // namespace TranslationTest
